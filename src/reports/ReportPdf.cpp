// The PDF and XML report writers and the PDF page layout.
#include "reports/ReportsaveDialog.h"

#include "app/VantorApp.h"
#include "platform/PlistFormat.h"
#include "platform/FileNames.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSettings>
#include <QTextLayout>

#include <climits>

namespace {

// The report settings as they are now in the settings file; the writers
// always take the latest ones.
QString reportSetting(const char* key)
{
    QSettings s(VantorApp::GetInstance()->m_settingsPath, PlistFormat::format());
    return s.value(QLatin1String(key)).toString();
}

// An image the user chose, or the built-in one when none is set or the path
// does not load as an image (a folder, a damaged or missing file, one too large).
QImage imageOr(const QString& path, const char* builtIn, const QSize& box, QString* used, QStringList* refused)
{
    if (!path.isEmpty()) {
        QImage image = ReportsaveDialog::readReportImage(path, box, refused);
        if (!image.isNull()) {
            *used = path;
            return image;
        }
    }
    *used = QLatin1String(builtIn);
    return QImage(QLatin1String(builtIn));
}

// A picture drawn whole into its place, its proportions kept, rather than
// cut to the place's size: a logo of another size than the hint asks for
// still shows entirely.
void drawFitted(QPainter& painter, const QRectF& target, const QImage& image)
{
    if (image.isNull())
        return;
    const QSizeF size = QSizeF(image.size()).scaled(target.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(target.topLeft(), size), image);
}

// The width of a text as a placeholder of that size and weight draws it, in
// page units (72 per inch, so a point is a unit).
int measure(const QString& text, int pointSize = 12, bool bold = true)
{
    QFont font(QString::fromLatin1(QPdfPlaceholder::kFontFamily));
    font.setBold(bold);
    font.setPixelSize(pointSize);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return QFontMetrics(font).horizontalAdvance(text);
}

// The height the item's text takes inside its width.
int textHeight(const QPdfPlaceholder& item)
{
    QFont font(QString::fromLatin1(QPdfPlaceholder::kFontFamily));
    font.setBold(item.bold);
    font.setPixelSize(item.pointSize > 0 ? item.pointSize : 10);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, item.rect.width(), 2000), item.flags, item.text)
        .height();
}

// Keeps a text inside `width`: a smaller type down to 8 points first, then
// lines broken between words or, for a word longer than the width (an
// identifier, a path), anywhere.
void fit(QPdfPlaceholder& item, int width)
{
    item.rect.setWidth(qMax(1, width));
    const int room = item.rect.width() - 2;
    while (item.pointSize > 8 && measure(item.text, item.pointSize, item.bold) > room)
        --item.pointSize;
    if (measure(item.text, item.pointSize, item.bold) > room)
        item.flags = item.text.contains(QLatin1Char(' ')) ? int(Qt::TextWordWrap) : int(Qt::TextWrapAnywhere);
}

// Keeps a text inside `width` in its own size: a text longer than the width
// breaks into lines, between words or, for one word, anywhere.
void wrapWithin(QPdfPlaceholder& item, int width)
{
    item.rect.setWidth(qMax(1, width));
    if (measure(item.text, item.pointSize, item.bold) > item.rect.width() - 2)
        item.flags = item.text.contains(QLatin1Char(' ')) ? int(Qt::TextWordWrap) : int(Qt::TextWrapAnywhere);
}

QFont itemFont(const QPdfPlaceholder& item)
{
    QFont font(QString::fromLatin1(QPdfPlaceholder::kFontFamily));
    font.setBold(item.bold);
    font.setPixelSize(item.pointSize > 0 ? item.pointSize : 10);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// The height of one line of the item's text.
int oneLineHeight(const QPdfPlaceholder& item)
{
    return QFontMetrics(itemFont(item)).lineSpacing();
}

// Keeps as many of the item's lines, broken as it draws them, as fit in
// maxHeight (one at least); the last one kept ends with an ellipsis.
void clipToHeight(QPdfPlaceholder& item, int maxHeight)
{
    if (textHeight(item) <= maxHeight)
        return;
    const QFont font = itemFont(item);
    const QFontMetrics metrics(font);
    const int keep = qMax(1, maxHeight / metrics.lineSpacing());
    const int width = item.rect.width();
    QString text = item.text;
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(item.flags & Qt::TextWrapAnywhere ? QTextOption::WrapAnywhere
                                                         : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    int rest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() == keep - 1) {
            rest = line.textStart();
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator);
        rest = line.textStart() + line.textLength();
    }
    layout.endLayout();
    QString last = text.mid(rest);
    last.replace(QChar::LineSeparator, QLatin1Char(' '));
    lines << metrics.elidedText(last, Qt::ElideRight, width - 2);
    item.text = lines.join(QLatin1Char('\n'));
    item.flags = 0; // its lines are written in
}

constexpr int kRowsPerPage = 26;

// Where the rows of one page go: each row's top and the heights its path
// and note get.
namespace PdfRows {

constexpr int kNoteGap = 2; // between a path and its note
constexpr int kLeastGap = 1; // between two rows at the closest

struct Heights
{
    int text, note;         // as tall as they are drawn whole; note 0 for none
    int leastText, leastNote; // one line of each
};
struct Place
{
    int y, textHeight, noteHeight;
};

// Rows of one line keep the spacing of a full page of such rows; taller
// rows take what the page has left, then the spacing closes up, and at the
// last the tallest rows are cut to a common height (a path keeps its lines
// before its note does), so the rows always fit between top and bottom.
std::vector<Place> place(const std::vector<Heights>& rows, int top, int bottom, int perPage)
{
    const int n = int(rows.size());
    std::vector<Place> places(rows.size());
    if (n == 0)
        return places;
    const int room = bottom - top;
    auto whole = [](const Heights& h) { return h.text + (h.note > 0 ? kNoteGap + h.note : 0); };
    auto least = [](const Heights& h) { return h.leastText + (h.note > 0 ? kNoteGap + h.leastNote : 0); };
    const int gaps = qMax(1, n - 1);
    const int usualGap = (room - perPage * rows.front().leastText) / qMax(1, perPage - 1);
    int sum = 0;
    for (const Heights& h : rows)
        sum += whole(h);
    int gap = qMin(usualGap, (room - sum) / gaps);
    int cap = INT_MAX;
    if (gap < kLeastGap) {
        // The largest common height that lets the rows fit.
        const int budget = room - (n - 1) * kLeastGap;
        auto total = [&](int c) {
            int t = 0;
            for (const Heights& h : rows)
                t += qMax(least(h), qMin(whole(h), c));
            return t;
        };
        int lo = 0;
        int hi = 0;
        for (const Heights& h : rows)
            hi = qMax(hi, whole(h));
        while (lo < hi) {
            const int mid = (lo + hi + 1) / 2;
            if (total(mid) <= budget)
                lo = mid;
            else
                hi = mid - 1;
        }
        cap = lo;
        gap = n > 1 ? qMax(0, qMin(kLeastGap, (room - total(cap)) / gaps)) : 0;
    }
    int y = top;
    for (int i = 0; i < n; ++i) {
        const Heights& h = rows[i];
        const int allowed = qMax(least(h), qMin(whole(h), cap));
        Place& p = places[i];
        p.y = y;
        p.textHeight = qMax(h.leastText, qMin(h.text, allowed - (h.note > 0 ? kNoteGap + h.leastNote : 0)));
        p.noteHeight = h.note > 0 ? qMax(h.leastNote, qMin(h.note, allowed - p.textHeight - kNoteGap)) : 0;
        y += p.textHeight + (h.note > 0 ? kNoteGap + p.noteHeight : 0) + gap;
    }
    return places;
}

} // namespace PdfRows

const char kWatermark[] = ":/images/images/Report/WaterMark.png";
const char kLeftLogo[] = ":/images/images/Report/left-logo.png";
const char kRightLogo[] = ":/images/images/Report/right-logo.png";

// The items of the page being laid out. A page break hands them to the
// writer and starts the next page empty, so a report of any length holds
// one page at a time. Items are read back and changed while their page is
// laid out.
class PageItems
{
public:
    explicit PageItems(const ReportsaveDialog::PdfPages& pages) : m_pages(pages) {}

    void push_back(const QPdfPlaceholder& item)
    {
        m_items.push_back(item);
        if (item.ceateNewPage())
            flush();
    }
    template <typename... Args>
    void emplace_back(Args&&... args)
    {
        push_back(QPdfPlaceholder(std::forward<Args>(args)...));
    }
    QPdfPlaceholder& back() { return m_items.back(); }
    QPdfPlaceholder& operator[](std::size_t i) { return m_items[i]; }
    std::size_t size() const { return m_items.size(); }

    // The rows laid out so far, told to the writer with each page.
    void rowDone() { ++m_rows; }
    // Hands the items so far to the writer; false once it asked to stop.
    bool flush()
    {
        if (m_going && !m_items.empty())
            m_going = m_pages(m_items, m_rows);
        m_items.clear();
        return m_going;
    }
    bool going() const { return m_going; }

private:
    const ReportsaveDialog::PdfPages& m_pages;
    std::vector<QPdfPlaceholder> m_items;
    qint64 m_rows = 0;
    bool m_going = true;
};

// Reads a report's records and picks the new file's path; false when the
// process has no row.
bool readReport(const QString& reportId, const QString& folder, const char* extension, ReportInput* input,
                QString* path)
{
    LocalDb db;
    if (!ReportData::loadHead(db, reportId, input)) {
        qWarning() << "No stored process for report" << reportId;
        return false;
    }
    *path =
        ReportData::reportPath(folder, ReportsaveDialog::getFileName(input->process), QLatin1String(extension));
    return true;
}

// Opens the temporary file a new report is written into. A new report gets
// the modes the user's umask allows, as any file the user saves; one written
// over an earlier report keeps that one's.
bool openReportFile(QSaveFile& file)
{
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "Cannot write the report" << file.fileName() << file.errorString();
        return false;
    }
    return true;
}

} // namespace

void ReportsaveDialog::GeneratePlaceholder(const QString& label, const QString& value, int x, int y,
                                           int width, int height, std::vector<QPdfPlaceholder>* out,
                                           const QPen& valuePen, int labelSize)
{
    bool bold = false;
    int size = 0;
    switch (labelSize) {
    case 8:
    case 10:
        size = labelSize;
        break;
    case 12:
    case 16:
        bold = true;
        size = labelSize;
        break;
    case -1:
        size = -1;
        break;
    default:
        break;
    }
    out->emplace_back(label, x, y, width, height, bold, size);
    out->emplace_back(value, x + width / 2 - 40, labelSize == 10 ? y : y + 3, width, height, false, 10,
                      valuePen);
}

std::vector<QPdfPlaceholder> ReportsaveDialog::GeneratePdfPlaceholders(const QRect& viewport,
                                                                       const ReportInput& input,
                                                                       const QString& title,
                                                                       const QDateTime& now)
{
    std::vector<QPdfPlaceholder> all;
    LayOutPdf(viewport, input, title, now, [&all](std::vector<QPdfPlaceholder>& page, qint64) {
        all.insert(all.end(), page.begin(), page.end());
        return true;
    });
    return all;
}

bool ReportsaveDialog::LayOutPdf(const QRect& viewport, const ReportInput& input, const QString& title,
                                 const QDateTime& now, const PdfPages& pages)
{
    const ProcessDataInfo& p = input.process;
    const UserDataInfo& u = input.user;
    const int L = viewport.left();
    const int W = viewport.width();
    const int Q = W / 4;
    const int T = W / 3;
    const int H = W / 2;
    // Where the columns end: nothing runs into the next column or off the paper.
    const int leftEnd = L + 2 * Q + 4;
    const int rightEnd = L + W - 12;
    const QPen black(Qt::black);
    const QPen green(Qt::darkGreen);
    const QPen red(Qt::red);
    PageItems out(pages);
    int pageNumber = 2;

    auto add = [&out](QPdfPlaceholder item, int width) -> QPdfPlaceholder& {
        fit(item, width);
        out.push_back(item);
        return out.back();
    };
    auto pageRule = [&] { out.emplace_back(QString(), 0, 60, W, 60, false, -1, QPen(Qt::darkGray)); };
    // A title of any length stays above what follows it (at bottom): a
    // smaller type, then lines, then an ellipsis. A direction control in it
    // is shown, as in a file's name, rather than turning the text around.
    auto pageTitle = [&](const QString& text, int bottom) {
        QPdfPlaceholder item(FileNames::shown(text), L + T + 10, 70, 300, 80, true, 16);
        item.flags = Qt::AlignLeft;
        QPdfPlaceholder& added = add(item, rightEnd - item.rect.left());
        if (added.flags != int(Qt::AlignLeft))
            clipToHeight(added, bottom - added.rect.top());
    };
    // The page number keeps clear of the footer text to its left.
    const int numberX = L + W - 50;
    auto pageNumberItem = [&](int number) {
        add(QPdfPlaceholder(ReportData::pageText(number), numberX, 890, H, 790, false, 8),
            rightEnd + 8 - numberX);
    };
    // The labels of page 1 keep the size of their rows, however long a
    // translation is: a value starts right of its own label instead (the
    // others of its column stay where they are, with all their room), and
    // only a label that would leave its value less than a third of its room
    // breaks into lines.
    //
    // A value never runs into what is under it (the next row of its
    // column, or the next heading): what does not fit there is cut with an
    // ellipsis. Names are the user's own text: a direction control in them
    // is shown, as in a file's name, never obeyed.
    const std::vector<int> leftRows = {110, 190, 210, 290, 350, 370, 390, 470, 490, 570, 590};
    const std::vector<int> rightRows = {110, 190, 210, 290, 350, 370, 470, 490, 570, 590};
    const std::vector<int> headings = {170, 270, 330, 450, 550, 670};
    auto bottomOf = [&](int x, int y) {
        int next = 860;
        for (int h : headings)
            if (h > y)
                next = qMin(next, h);
        for (int r : x == L + 10 ? leftRows : rightRows)
            if (r > y)
                next = qMin(next, r);
        return next - 2;
    };
    auto pair = [&](const char* label, const QString& value, int x, int y, int w, int h, const QPen& pen,
                    int size, int end) {
        std::vector<QPdfPlaceholder> labelAndValue;
        GeneratePlaceholder(ReportData::text(label), FileNames::shown(value), x, y, w, h, &labelAndValue, pen,
                            size);
        for (const QPdfPlaceholder& item : labelAndValue)
            out.push_back(item);
        QPdfPlaceholder& v = out.back();
        QPdfPlaceholder& l = out[out.size() - 2];
        const int wanted = l.rect.left() + measure(l.text, l.pointSize, l.bold) + 8;
        const int latest = end - (end - v.rect.left()) / 3;
        const int left = qMax(v.rect.left(), qMin(wanted, latest));
        v.rect.moveLeft(left);
        // Every value keeps the size of the others, whatever its label's length.
        wrapWithin(v, end - left);
        // A value of one word (an identifier) broken anywhere is broken into
        // even lines, so no line holds a lone character or two.
        if (v.flags == int(Qt::TextWrapAnywhere)) {
            const int lines = (measure(v.text, v.pointSize, v.bold) + v.rect.width() - 3) / (v.rect.width() - 2);
            const int chunk = (v.text.size() + lines - 1) / qMax(1, lines);
            QStringList parts;
            for (int i = 0; i < v.text.size(); i += chunk)
                parts << v.text.mid(i, chunk);
            v.text = parts.join(QLatin1Char('\n'));
        }
        wrapWithin(l, left - 4 - l.rect.left());
        const int bottom = bottomOf(x, y);
        for (QPdfPlaceholder* item : {&l, &v}) {
            clipToHeight(*item, bottom - item->rect.top());
            item->rect.setHeight(bottom - item->rect.top());
        }
    };
    auto heading = [&](const char* text, int y, int h) {
        add(QPdfPlaceholder(ReportData::text(text), L + 10, y, H, h, true, 12), rightEnd - L - 10);
    };

    // ---- page 1 ----
    out.emplace_back(QString::fromLatin1(QPdfPlaceholder::kImageMarker), L + 10, 70, H, 800, false, 10);
    pageRule();
    pageTitle(title, 108);
    pair(QT_TRANSLATE_NOOP("ReportsaveDialog", "Process Status:"), ReportData::statusText(p.Status), L + 10,
         110, H, 120, p.Status == QLatin1String("Completed") ? green : red, 12, leftEnd);
    pair(QT_TRANSLATE_NOOP("ReportsaveDialog", "Process Mode:"), ReportData::modeText(p.EraserType),
         L + 2 * Q + 10, 110, H, 120, green, 12, rightEnd);
    heading(QT_TRANSLATE_NOOP("ReportsaveDialog", "Report Information:"), 170, 155);
    pair(QT_TRANSLATE_NOOP("ReportsaveDialog", "Report ID:"), p.ProcessID, L + 10, 190, H, 172, black, 10,
         leftEnd);
    pair(QT_TRANSLATE_NOOP("ReportsaveDialog", "Digital Identifier:"), u.DigitalSignature, L + 10, 210,
         H - 10, 187, black, 10, leftEnd);
    pair(QT_TRANSLATE_NOOP("ReportsaveDialog", "Report Date:"), ReportData::reportDate(p), L + 2 * Q + 10,
         190, H, 172, black, 10, rightEnd);
    pair(QT_TRANSLATE_NOOP("ReportsaveDialog", "Software Version:"), u.SoftwareVersion, L + 2 * Q + 10, 210,
         H, 187, black, 10, rightEnd);
    heading(QT_TRANSLATE_NOOP("ReportsaveDialog", "Erasure Summary:"), 270, 160);
    const QString& type = p.ProcessType;
    const char* typeLabel =
        type == QLatin1String("2")   ? QT_TRANSLATE_NOOP("ReportsaveDialog", "Erase File & Folders:")
        : type == QLatin1String("1") ? QT_TRANSLATE_NOOP("ReportsaveDialog", "Erase Free Space:")
        : type == QLatin1String("0") ? QT_TRANSLATE_NOOP("ReportsaveDialog", "Erase Traces:")
        : type == QLatin1String("4") ? QT_TRANSLATE_NOOP("ReportsaveDialog", "Erased by Scheduler:")
                                     : "";
    pair(typeLabel, p.TotalFiles, L + 10, 290, H, 177, black, 10, leftEnd);
    pair(QT_TRANSLATE_NOOP("ReportsaveDialog", "Successful:"), p.SuccesfullErased, L + 2 * Q + 10, 290,
         H - 60, 177, green, 10, L + 2 * T + 56);
    pair(QT_TRANSLATE_NOOP("ReportsaveDialog", "Failed:"), p.FailedToErase, L + 2 * T + 60, 290, H - 50, 177,
         red, 10, rightEnd);
    heading(QT_TRANSLATE_NOOP("ReportsaveDialog", "Hardware/Software Information:"), 330, 155);
    pair(QT_TRANSLATE_NOOP("ReportsaveDialog", "OS:"), u.OSName, L + 10, 350, H, 155, black, 10, leftEnd);
    pair(QT_TRANSLATE_NOOP("ReportsaveDialog", "Computer Name:"), u.ComputerName, L + 10, 370, H, 172, black,
         10, leftEnd);
    pair(QT_TRANSLATE_NOOP("ReportsaveDialog", "OS Version:"), u.OSVersion, L + 2 * Q + 10, 350, H, 172,
         black, 10, rightEnd);
    pair(QT_TRANSLATE_NOOP("ReportsaveDialog", "Mac Address:"), u.MacAddress, L + 2 * Q + 10, 370, H, 172,
         black, 10, rightEnd);
    pair(QT_TRANSLATE_NOOP("ReportsaveDialog", "Manufacturer:"), u.Manufacturer, L + 10, 390, H, 202, black,
         10, leftEnd);
    heading(QT_TRANSLATE_NOOP("ReportsaveDialog", "Process Summary:"), 450, 230);
    pair(QT_TRANSLATE_NOOP("ReportsaveDialog", "Start Time:"), p.ProcessStartTime, L + 10, 470, H, 247, black,
         10, leftEnd);
    pair(QT_TRANSLATE_NOOP("ReportsaveDialog", "End Time:"), p.ProcessEndTime, L + 2 * Q + 10, 470, H, 247,
         black, 10, rightEnd);
    pair(QT_TRANSLATE_NOOP("ReportsaveDialog", "Method:"), ReportData::shortMethod(input.methodName), L + 10,
         490, H, 262, black, 10, leftEnd);
    pair(QT_TRANSLATE_NOOP("ReportsaveDialog", "Verification:"),
         ReportData::verificationText(input.verificationName), L + 2 * Q + 10, 490, H, 262, black, 10,
         rightEnd);
    heading(QT_TRANSLATE_NOOP("ReportsaveDialog", "Erasure & Validation Details:"), 550, 287);
    pair(QT_TRANSLATE_NOOP("ReportsaveDialog", "Erased By:"), u.ErasurePerson, L + 10, 570, H, 304, black, 10,
         leftEnd);
    pair(QT_TRANSLATE_NOOP("ReportsaveDialog", "Department:"), u.DepartmentName, L + 2 * Q + 10, 570, H, 304,
         black, 10, rightEnd);
    pair(QT_TRANSLATE_NOOP("ReportsaveDialog", "Validated By:"), u.ValidatorPerson, L + 10, 590, H, 320,
         black, 10, leftEnd);
    pair(QT_TRANSLATE_NOOP("ReportsaveDialog", "Department:"), u.DepartmentAddress, L + 2 * Q + 10, 590, H,
         320, black, 10, rightEnd);
    QPdfPlaceholder declaration(
        ReportData::text(QT_TRANSLATE_NOOP("ReportsaveDialog",
                                           "I hearby state that the data erasure process has been "
                                           "carried out in accordance with given specification.")),
        L + 10, 670, W, 600, false, 10);
    declaration.flags = Qt::TextSingleLine;
    add(declaration, rightEnd - L - 10);
    const int signatureX = L + T + 7;
    // The date line keeps the size of the texts beside it; when a language's
    // month names make it longer than its place, the date goes whole under
    // its label rather than losing its time to a second line.
    const QString dateLabel = ReportData::text(QT_TRANSLATE_NOOP("ReportsaveDialog", "Date:"));
    const QString dateText = ReportData::reportLocale().toString(
        now, ReportData::text(QT_TRANSLATE_NOOP("ReportsaveDialog", " MMMM' 'dd,' 'yyyy hh:mm:ss")));
    const int dateRoom = signatureX - 4 - L - 10;
    QPdfPlaceholder dateLine(dateLabel + dateText, L + 10, 790, W, 700, false, 10);
    if (measure(dateLine.text, 10, false) > dateRoom - 2)
        dateLine.text = dateLabel.trimmed() + QLatin1Char('\n') + dateText.trimmed();
    wrapWithin(dateLine, dateRoom);
    out.push_back(dateLine);
    const QString signatureLine = QStringLiteral("-----------------------------------");
    out.emplace_back(signatureLine, signatureX, 790, H, 700, false, 10);
    const int validatorX = L + 2 * T - 23;
    add(QPdfPlaceholder(ReportData::text(QT_TRANSLATE_NOOP("ReportsaveDialog", "Data Erasure Technician")),
                        L + T + 10, 805, H, 700, false, 10),
        validatorX - 4 - L - T - 10);
    out.emplace_back(signatureLine, validatorX, 790, H, 700, false, 10);
    add(QPdfPlaceholder(ReportData::text(QT_TRANSLATE_NOOP("ReportsaveDialog", "Validator")), L + 2 * T + 10,
                        805, H, 715, false, 10),
        rightEnd - L - 2 * T - 10);
    out.emplace_back(QString(), 0, 860, W, 860, false, -1);
    add(QPdfPlaceholder(ReportData::text(QT_TRANSLATE_NOOP(
                            "ReportsaveDialog", "The information contained in this report is digitally "
                                                "protected and has been generated by the Vantor profiling "
                                                "process.")) +
                            QLatin1Char(' ') +
                            ReportData::text(QT_TRANSLATE_NOOP("ReportsaveDialog",
                                                               "Vantor is an innovation from Kestrel.")),
                        L + Q - 15, 880, W - 150, 780, false, 8),
        numberX - 8 - (L + Q - 15));
    pageNumberItem(1);
    out.push_back(QPdfPlaceholder::pageBreak());

    // ---- detail pages ----
    pageRule();
    pageTitle(ReportData::text(QT_TRANSLATE_NOOP("ReportsaveDialog", "Detailed Erasure Report")), 98);
    const char* summarySource =
        type == QLatin1String("2")   ? QT_TRANSLATE_NOOP("ReportsaveDialog", "Erase File & Folders ( Total: ")
        : type == QLatin1String("1") ? QT_TRANSLATE_NOOP("ReportsaveDialog", "Erase Free Space (Total: ")
        : type == QLatin1String("0") ? QT_TRANSLATE_NOOP("ReportsaveDialog", "Erase Traces (Total: ")
        : type == QLatin1String("4") ? QT_TRANSLATE_NOOP("ReportsaveDialog", "Erased by Scheduler (Total: ")
                                     : nullptr;
    const QString summary =
        summarySource ? ReportData::text(summarySource) + p.TotalFiles + QLatin1Char(',') : QString();
    const QString successful = ReportData::text(QT_TRANSLATE_NOOP("ReportsaveDialog", "Successful: ")) +
                               p.SuccesfullErased + QLatin1Char(',');
    const QString failed =
        ReportData::text(QT_TRANSLATE_NOOP("ReportsaveDialog", "Failed: ")) + p.FailedToErase;
    // The summary line keeps to one line on the paper: a long translation takes a smaller type.
    int size = 12;
    auto lineWidth = [&](int pt) {
        return measure(summary, pt) + measure(successful, pt) + measure(failed, pt) +
               measure(QStringLiteral(")"), pt) + 55;
    };
    while (size > 8 && lineWidth(size) > rightEnd - L)
        --size;
    const int a = summary.isEmpty() ? 0 : measure(summary, size);
    if (!summary.isEmpty())
        out.emplace_back(summary, L + 10, 100, a + 4, 80, true, size);
    const int b = measure(successful, size);
    out.emplace_back(successful, L + a + 33, 100, b + 4, 80, true, size, green);
    const int e = measure(failed, size);
    out.emplace_back(failed, L + a + b + 47, 100, e + 4, 80, true, size,
                     p.FailedToErase == QLatin1String("0") ? black : red);
    out.emplace_back(QStringLiteral(")"), L + a + b + e + 55, 100, 10, 80, true, size);

    // Rows: the status at the right edge, the size before it, the path in
    // the rest, broken into lines when it is longer, a file's note under it.
    // A page holds 26 rows whatever they carry: the rows of a page are laid
    // out together, spread evenly from under its head to the footer, and
    // when their lines would not all fit, the tallest paths and notes are
    // cut (with an ellipsis) until they do.
    int statusWidth = 0;
    for (const char* status : {"Completed", "Aborted", "Failed"})
        statusWidth =
            qMax(statusWidth, measure(ReportData::statusText(QLatin1String(status)), 10, false) + 4);
    const int statusX = rightEnd - statusWidth;
    const int sizeWidth = measure(QStringLiteral("999999999 KB"), 10, false);
    const int sizeX = statusX - 10 - sizeWidth;
    const int rowsBottom = 850;
    const int lineHeight = 14;
    const int noteX = L + 20;
    const QPen noteColour(QColor(0xB3, 0x59, 0x00));
    struct Row
    {
        QPdfPlaceholder text, size, status, note;
    };
    std::vector<Row> rows;
    int top = 150;
    auto placeRows = [&] {
        std::vector<PdfRows::Heights> heights;
        for (const Row& r : rows)
            heights.push_back({qMax(lineHeight, textHeight(r.text)), r.note.text.isEmpty() ? 0 : textHeight(r.note),
                               lineHeight, r.note.text.isEmpty() ? 0 : oneLineHeight(r.note)});
        const std::vector<PdfRows::Place> places = PdfRows::place(heights, top, rowsBottom, kRowsPerPage);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            Row& r = rows[i];
            const PdfRows::Place& at = places[i];
            if (at.textHeight < heights[i].text)
                clipToHeight(r.text, at.textHeight);
            r.text.rect = QRect(r.text.rect.left(), at.y, r.text.rect.width(), at.textHeight);
            out.push_back(r.text);
            if (!r.size.text.isEmpty()) {
                r.size.rect.moveTop(at.y);
                out.push_back(r.size);
            }
            r.status.rect.moveTop(at.y);
            out.push_back(r.status);
            if (at.noteHeight > 0) {
                if (at.noteHeight < heights[i].note)
                    clipToHeight(r.note, at.noteHeight);
                r.note.rect = QRect(noteX, at.y + at.textHeight + PdfRows::kNoteGap, rightEnd - noteX, at.noteHeight);
                out.push_back(r.note);
            }
        }
        rows.clear();
    };
    auto row = [&](QPdfPlaceholder text, int textWidth, const QString& status, const QString& stored,
                   const QString& sizeText, const QString& note) {
        if (int(rows.size()) == kRowsPerPage) {
            placeRows();
            pageNumberItem(pageNumber);
            out.push_back(QPdfPlaceholder::pageBreak());
            ++pageNumber;
            pageRule();
            pageTitle(ReportData::text(QT_TRANSLATE_NOOP("ReportsaveDialog", "Detailed Erasure Report")), 98);
            top = 110;
        }
        Row r;
        fit(text, textWidth);
        text.flags = text.text.contains(QLatin1Char(' ')) ? int(Qt::TextWordWrap) : int(Qt::TextWrapAnywhere);
        r.text = text;
        if (!sizeText.isEmpty()) {
            r.size = QPdfPlaceholder(sizeText, sizeX, 0, sizeWidth, 14, false, 10);
            r.size.flags = Qt::AlignRight;
            fit(r.size, sizeWidth);
        }
        r.status = QPdfPlaceholder(ReportData::statusText(status), statusX, 0, statusWidth, 14, false, 10,
                                   stored == QLatin1String("Completed") ? green : red);
        fit(r.status, statusWidth + 2);
        if (!note.isEmpty()) {
            // What the overwrite could not reach, why the file was left: in a small type.
            r.note = QPdfPlaceholder(note, noteX, 0, rightEnd - noteX, 10, false, 8, noteColour);
            r.note.flags = Qt::TextWordWrap;
        }
        rows.push_back(r);
    };
    bool read = true;
    if (type == QLatin1String("2") || type == QLatin1String("0") || type == QLatin1String("4")) {
        read = ReportData::forEachFile(input, [&](const FileDataInfo& file) {
            out.rowDone();
            if (file.FilePath.isEmpty())
                return true;
            row(QPdfPlaceholder(FileNames::shown(file.FilePath), L + 10, 0, W - 190, 80, false, 10),
                sizeX - 10 - (L + 10), file.FileStatus, file.FileStatus, ReportData::fileSizeText(file.FileSize),
                ReportData::noteText(file.Error));
            return out.going();
        });
    } else if (type == QLatin1String("1")) {
        QString previous;
        read = ReportData::forEachSpace(input, [&](const DeletedDataInfo& space) {
            out.rowDone();
            const QString line =
                ReportData::text(QT_TRANSLATE_NOOP("ReportsaveDialog",
                                                   "%1, Total Free Space: %2 bytes, Erased Free Space: "
                                                   "%3 bytes,"))
                    .arg(FileNames::shown(space.DriveLabel), space.TotalUnusedSpace, space.ErasedUnusedSpace);
            if (line == previous)
                return true;
            previous = line;
            row(QPdfPlaceholder(line, L + 10, 0, W - 170, 80, false, 10), statusX - 10 - (L + 10),
                space.Status, space.Status, QString(), QString());
            return out.going();
        });
    }
    if (!read)
        return false;
    placeRows();
    pageNumberItem(pageNumber);
    return out.flush();
}

QString ReportsaveDialog::imageRefusal(const QString& path)
{
    // The header tells the size before anything is decoded.
    return imageRefusal(path, QImageReader(path).size());
}

QString ReportsaveDialog::imageRefusal(const QString& path, const QSize& size)
{
    if (size.width() <= kLargestImage && size.height() <= kLargestImage)
        return QString();
    return tr("The image %1 was not used: it is %2 x %3 pixels, and a report takes images of up to %4 x %4 "
              "pixels.")
        .arg(FileNames::shown(QDir::toNativeSeparators(path)))
        .arg(size.width())
        .arg(size.height())
        .arg(kLargestImage);
}

QImage ReportsaveDialog::readReportImage(const QString& path, const QSize& box, QStringList* refused)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    const QString refusal = imageRefusal(path, size);
    if (!refusal.isEmpty()) {
        if (refused)
            refused->append(refusal);
        return QImage();
    }
    // Twice the page's units, so the print stays sharp: a picture larger
    // than that is made smaller as it is read, and the report holds no more.
    const QSize most = box * 2;
    if (size.isValid() && (size.width() > most.width() || size.height() > most.height()))
        reader.setScaledSize(size.scaled(most, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return reader.read();
}

ReportsaveDialog::ReportLook ReportsaveDialog::currentLook(bool pictures)
{
    VantorApp* app = VantorApp::GetInstance();
    ReportLook look;
    look.header = reportSetting("ReportHeader");
    app->m_reportHeaderCopy = look.header;
    if (!pictures)
        return look;
    // Images of the report settings, read no larger than the pages draw them;
    // the built-in ones stand in for what does not load.
    QString used;
    QStringList refused;
    look.watermark = imageOr(reportSetting("WatermarkPath"), kWatermark, QSize(275, 300), &used, &refused);
    app->m_watermarkPathCopy = used;
    const QString topLogo = reportSetting("TopLogoPath");
    look.topLogoPage1 = imageOr(topLogo, kRightLogo, QSize(121, 38), &used, &refused);
    // One refusal is enough for one file.
    QStringList again;
    look.topLogoPage2 = imageOr(topLogo, kLeftLogo, QSize(175, 39), &used, &again);
    app->m_topLogoPathCopy = used;
    const char* signatureKeys[2] = {"TechnicianSignaturePath", "ValidatorSignaturePath"};
    for (int i = 0; i < 2; ++i) {
        const QString signature = reportSetting(signatureKeys[i]);
        (i == 0 ? app->m_technicianSignaturePathCopy : app->m_validatorSignaturePathCopy) = signature;
        if (!signature.isEmpty())
            look.signatures[i] = readReportImage(signature, QSize(120, 40), &refused);
    }
    refused.removeDuplicates();
    look.refused = refused;
    return look;
}

bool ReportsaveDialog::OnCreateReportsinPdf(const QString& reportId, const QString& folder, QString* written)
{
    return writePdf(reportId, folder, currentLook(), written);
}

bool ReportsaveDialog::OnCreateReportsinXML(const QString& reportId, const QString& folder, QString* written)
{
    return writeXml(reportId, folder, currentLook(false), written);
}

bool ReportsaveDialog::writePdf(const QString& reportId, const QString& folder, const ReportLook& look,
                                QString* written, const Progress& progress)
{
    ReportInput input;
    QString path;
    if (!readReport(reportId, folder, "pdf", &input, &path))
        return false;

    // Page coordinates are 72 per inch on the whole sheet, the same on every
    // machine. Qt Gui's own PDF writer: the printing module (and the print
    // system behind it) is not loaded into every start for the reports.
    // Drawn into a temporary file that replaces a report of the same name only
    // once it is whole.
    QSaveFile file(path);
    if (!openReportFile(file))
        return false;
    QPdfWriter printer(&file);
    printer.setResolution(72);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4Plus), QPageLayout::Portrait, QMarginsF(),
                                      QPageLayout::Point));
    printer.setCreator(QStringLiteral("Vantor File Eraser"));
    printer.setTitle(ReportData::reportTitle(look.header));

    QPainter painter;
    if (!painter.begin(&printer)) {
        qWarning() << "Cannot write the report" << path;
        file.cancelWriting();
        return false;
    }
    const QRect viewport = painter.viewport();
    const int right = viewport.right() - 120 - viewport.left();
    drawFitted(painter, QRectF(165, 250, 250, 300), look.watermark);
    drawFitted(painter, QRectF(195, 745, 120, 40), look.signatures[0]);
    drawFitted(painter, QRectF(358, 745, 120, 40), look.signatures[1]);
    drawFitted(painter, QRectF(0, 0, 175, 39), QImage(QLatin1String(kLeftLogo)));
    drawFitted(painter, QRectF(right, 0, 121, 37), look.topLogoPage1);

    // Each page is drawn as soon as it is laid out.
    bool pageStarted = true;
    bool stopped = false;
    int pageCount = 0;
    const qint64 rows = ReportData::rowCount(input);
    const bool laidOut = LayOutPdf(
        viewport, input, ReportData::reportTitle(look.header), QDateTime::currentDateTime(),
        [&](std::vector<QPdfPlaceholder>& items, qint64 rowsDone) {
            for (const QPdfPlaceholder& item : items) {
                if (!item.ceateNewPage()) {
                    item.write(&painter);
                    continue;
                }
                if (!printer.newPage()) {
                    pageStarted = false;
                    return false;
                }
                // The logos head the second page, the other way round from the first;
                // later pages carry the watermark alone.
                drawFitted(painter, QRectF(165, 250, 275, 300), look.watermark);
                if (pageCount == 0) {
                    drawFitted(painter, QRectF(right, 0, 121, 38), QImage(QLatin1String(kRightLogo)));
                    drawFitted(painter, QRectF(0, 0, 175, 39), look.topLogoPage2);
                }
                ++pageCount;
            }
            stopped = progress && !progress(rowsDone, rows);
            return !stopped;
        });
    const bool ok = painter.end() && laidOut && pageStarted;
    if (!ok || file.size() == 0 || !file.commit()) {
        if (!stopped)
            qWarning() << "The report could not be written completely" << path << file.errorString();
        file.cancelWriting();
        return false;
    }
    if (written)
        *written = path;
    return true;
}

bool ReportsaveDialog::writeXml(const QString& reportId, const QString& folder, const ReportLook& look,
                                QString* written, const Progress& progress)
{
    ReportInput input;
    QString path;
    if (!readReport(reportId, folder, "xml", &input, &path))
        return false;
    // Written whole or not at all, as the PDF.
    QSaveFile file(path);
    if (!openReportFile(file))
        return false;
    const qint64 rows = ReportData::rowCount(input);
    bool stopped = false;
    const bool whole = ReportData::xmlReportTo(
        input, look.header, ReportData::reportDate(input.process), [&](const QString& piece, qint64 rowsDone) {
            const QByteArray bytes = piece.toUtf8();
            if (file.write(bytes) != bytes.size())
                return false;
            stopped = progress && !progress(rowsDone, rows);
            return !stopped;
        });
    if (!whole || !file.commit()) {
        if (!stopped)
            qWarning() << "Cannot write the report" << path << file.errorString();
        file.cancelWriting();
        return false;
    }
    if (written)
        *written = path;
    return true;
}
