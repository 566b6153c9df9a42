// The PDF and XML report writers and the PDF page layout.
#include "reports/ReportsaveDialog.h"

#include "app/VantorApp.h"
#include "platform/PlistFormat.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QSettings>

namespace {

QString trReport(const char* text)
{
    return QCoreApplication::translate("ReportsaveDialog", text);
}

// The report settings as they are now in the settings file; the writers
// always take the latest ones.
QString reportSetting(const char* key)
{
    QSettings s(VantorApp::GetInstance()->m_settingsPath, PlistFormat::format());
    return s.value(QLatin1String(key)).toString();
}

// An image the user chose, or the built-in one when none is set or the path
// does not load as an image (a folder, a damaged or missing file).
QImage imageOr(const QString& path, const char* builtIn, QString* used)
{
    if (!path.isEmpty()) {
        QImage image(path);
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

// The width of a text in the summary line's font, in page units (72 per inch).
int measure(const QString& text)
{
    QFont font(QString::fromLatin1(QPdfPlaceholder::kFontFamily));
    font.setBold(true);
    font.setPixelSize(12);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return QFontMetrics(font).horizontalAdvance(text);
}

// The height a file's note takes in the detail rows' note font, wrapped to width.
int noteHeight(const QString& text, int width)
{
    QFont font(QString::fromLatin1(QPdfPlaceholder::kFontFamily));
    font.setPixelSize(8);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text).height();
}

const char kWatermark[] = ":/images/images/Report/WaterMark.png";
const char kLeftLogo[] = ":/images/images/Report/left-logo.png";
const char kRightLogo[] = ":/images/images/Report/right-logo.png";

// Reads a report's records and picks the new file's path; false when the
// process has no row.
bool readReport(const QString& reportId, const QString& folder, const char* extension, ReportInput* input,
                QString* path)
{
    LocalDb db;
    if (!ReportData::load(db, reportId, input)) {
        qWarning() << "No stored process for report" << reportId;
        return false;
    }
    *path =
        ReportData::freePath(folder, ReportsaveDialog::getFileName(input->process), QLatin1String(extension));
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
    const ProcessDataInfo& p = input.process;
    const UserDataInfo& u = input.user;
    const int L = viewport.left();
    const int W = viewport.width();
    const int Q = W / 4;
    const int T = W / 3;
    const int H = W / 2;
    const QPen black(Qt::black);
    const QPen green(Qt::darkGreen);
    const QPen red(Qt::red);
    std::vector<QPdfPlaceholder> out;
    int pageNumber = 2;

    auto pageRule = [&] { out.emplace_back(QString(), 0, 60, W, 60, false, -1, QPen(Qt::darkGray)); };
    auto pageTitle = [&](const QString& text) {
        QPdfPlaceholder item(text, L + T + 10, 70, 300, 80, true, 16);
        item.flags = Qt::AlignLeft;
        out.push_back(item);
    };
    auto pageNumberItem = [&](int number) {
        out.emplace_back(QStringLiteral("Page ") + QString::number(number), W - 50, 890, H, 790, false, 8);
    };
    auto pair = [&](const char* label, const QString& value, int x, int y, int w, int h, const QPen& pen,
                    int size) {
        GeneratePlaceholder(QLatin1String(label), value, x, y, w, h, &out, pen, size);
    };
    auto heading = [&](const char* text, int y, int h) {
        out.emplace_back(trReport(text), L + 10, y, H, h, true, 12);
    };

    // ---- page 1 ----
    out.emplace_back(QString::fromLatin1(QPdfPlaceholder::kImageMarker), L + 10, 70, H, 800, false, 10);
    pageRule();
    pageTitle(title);
    pair("Process Status:", p.Status, L + 10, 110, H, 120,
         p.Status == QLatin1String("Completed") ? green : red, 12);
    const QString mode = p.EraserType == QLatin1String("0")   ? QStringLiteral("Right Click")
                         : p.EraserType == QLatin1String("1") ? QStringLiteral("Standard")
                         : p.EraserType == QLatin1String("2") ? QStringLiteral("Scheduled")
                                                              : QString();
    pair("Process Mode:", mode, L + 2 * Q + 10, 110, H, 120, green, 12);
    heading(QT_TRANSLATE_NOOP("ReportsaveDialog", "Report Information:"), 170, 155);
    pair("Report ID:", p.ProcessID, L + 10, 190, H, 172, black, 10);
    pair("Digital Identifier:", u.DigitalSignature, L + 10, 210, H - 10, 187, black, 10);
    pair("Report Date:", p.ProcessEndTime, L + 2 * Q + 10, 190, H, 172, black, 10);
    pair("Software Version:", u.SoftwareVersion, L + 2 * Q + 10, 210, H, 187, black, 10);
    heading(QT_TRANSLATE_NOOP("ReportsaveDialog", "Erasure Summary:"), 270, 160);
    const QString& type = p.ProcessType;
    const char* typeLabel = type == QLatin1String("2")   ? "Erase File & Folders:"
                            : type == QLatin1String("1") ? "Erase Free Space:"
                            : type == QLatin1String("0") ? "Erase Traces:"
                            : type == QLatin1String("4") ? "Erased by Scheduler:"
                                                         : "";
    pair(typeLabel, p.TotalFiles, L + 10, 290, H, 177, black, 10);
    pair("Successful:", p.SuccesfullErased, L + 2 * Q + 10, 290, H - 60, 177, green, 10);
    pair("Failed:", p.FailedToErase, L + 2 * T + 60, 290, H - 50, 177, red, 10);
    heading(QT_TRANSLATE_NOOP("ReportsaveDialog", "Hardware/Software Information:"), 330, 155);
    pair("OS:", u.OSName, L + 10, 350, H, 155, black, 10);
    pair("Computer Name:", u.ComputerName, L + 10, 370, H, 172, black, 10);
    pair("OS Version:", u.OSVersion, L + 2 * Q + 10, 350, H, 172, black, 10);
    pair("Mac Address:", u.MacAddress, L + 2 * Q + 10, 370, H, 172, black, 10);
    pair("Manufacturer:", u.Manufacturer, L + 10, 390, H, 202, black, 10);
    heading(QT_TRANSLATE_NOOP("ReportsaveDialog", "Process Summary:"), 450, 230);
    pair("Start Time:", p.ProcessStartTime, L + 10, 470, H, 247, black, 10);
    pair("End Time:", p.ProcessEndTime, L + 2 * Q + 10, 470, H, 247, black, 10);
    pair("Method:", ReportData::shortMethod(input.methodName), L + 10, 490, H, 262, black, 10);
    pair("Verification:", input.verificationName, L + 2 * Q + 10, 490, H, 262, black, 10);
    heading(QT_TRANSLATE_NOOP("ReportsaveDialog", "Erasure & Validation Details:"), 550, 287);
    pair("Erased By:", u.ErasurePerson, L + 10, 570, H, 304, black, 10);
    pair("Department:", u.DepartmentName, L + 2 * Q + 10, 570, H, 304, black, 10);
    pair("Validated By:", u.ValidatorPerson, L + 10, 590, H, 320, black, 10);
    pair("Department:", u.DepartmentAddress, L + 2 * Q + 10, 590, H, 320, black, 10);
    QPdfPlaceholder declaration(
        trReport(QT_TRANSLATE_NOOP("ReportsaveDialog",
                                   "I hearby state that the data erasure process has been "
                                   "carried out in accordance with given specification.")),
        L + 10, 670, W, 600, false, 10);
    declaration.flags = Qt::TextSingleLine;
    out.push_back(declaration);
    out.emplace_back(trReport(QT_TRANSLATE_NOOP("ReportsaveDialog", "Date:")) +
                         QLocale().toString(now, QStringLiteral(" MMMM' 'dd,' 'yyyy hh:mm:ss")),
                     L + 10, 790, W, 700, false, 10);
    const QString signatureLine = QStringLiteral("-----------------------------------");
    out.emplace_back(signatureLine, L + T + 7, 790, H, 700, false, 10);
    out.emplace_back(trReport(QT_TRANSLATE_NOOP("ReportsaveDialog", "Data Erasure Technician")), L + T + 10,
                     805, H, 700, false, 10);
    out.emplace_back(signatureLine, L + 2 * T - 23, 790, H, 700, false, 10);
    out.emplace_back(trReport(QT_TRANSLATE_NOOP("ReportsaveDialog", "Validator")), L + 2 * T + 10, 805, H,
                     715, false, 10);
    out.emplace_back(QString(), 0, 860, W, 860, false, -1);
    out.emplace_back(
        trReport(QT_TRANSLATE_NOOP("ReportsaveDialog",
                                   "The information contained in this report is digitally "
                                   "protected and has been generated by the Vantor profiling "
                                   "process.")) +
            trReport(QT_TRANSLATE_NOOP("ReportsaveDialog", "Vantor is an innovation from Kestrel.")),
        L + Q - 15, 880, W - 150, 780, false, 8);
    pageNumberItem(1);
    out.push_back(QPdfPlaceholder::pageBreak());

    // ---- detail pages ----
    pageRule();
    pageTitle(trReport(QT_TRANSLATE_NOOP("ReportsaveDialog", "Detailed Erasure Report")));
    QString summary;
    if (type == QLatin1String("2"))
        summary = QStringLiteral("Erase File & Folders ( Total: ");
    else if (type == QLatin1String("1"))
        summary = QStringLiteral("Erase Free Space (Total: ");
    else if (type == QLatin1String("0"))
        summary = QStringLiteral("Erase Traces (Total: ");
    else if (type == QLatin1String("4"))
        summary = QStringLiteral("Erased by Scheduler (Total: ");
    int a = 0;
    if (!summary.isEmpty()) {
        summary += p.TotalFiles + QLatin1Char(',');
        out.emplace_back(summary, L + 10, 100, W - 170, 80, true, 12);
        a = measure(summary);
    }
    const QString successful = QStringLiteral("Successful: ") + p.SuccesfullErased + QLatin1Char(',');
    out.emplace_back(successful, L + a + 33, 100, W, 80, true, 12, green);
    const int b = measure(successful);
    const QString failed = QStringLiteral("Failed: ") + p.FailedToErase;
    out.emplace_back(failed, L + a + b + 47, 100, W, 80, true, 12,
                     p.FailedToErase == QLatin1String("0") ? black : red);
    const int e = measure(failed);
    out.emplace_back(QStringLiteral(")"), L + a + b + e + 55, 100, W, 80, true, 12);

    // Rows go on from page to page; a full page gets its number and the next starts.
    int origin = 150;
    int offset = 0;
    int rowsOnPage = 0;
    auto nextRow = [&] {
        if (++rowsOnPage == kRowsPerPage) {
            pageNumberItem(pageNumber);
            out.push_back(QPdfPlaceholder::pageBreak());
            ++pageNumber;
            origin = 30;
            offset = 0;
            rowsOnPage = 0;
        }
        offset += 30;
    };
    if (type == QLatin1String("2")) {
        for (const FileDataInfo& file : input.files) {
            if (file.FilePath.isEmpty())
                continue;
            const int y = origin + offset;
            out.emplace_back(file.FileSize + QStringLiteral(" KB"), L + 3 * Q + 10, y, W - 170, 80, false,
                             10);
            out.emplace_back(file.FilePath, L + 10, y, W - 190, 80, false, 10);
            out.emplace_back(file.FileStatus, L + 3 * Q + 97, y, W - 170, 80, false, 10,
                             file.FileStatus == QLatin1String("Completed") ? green : red);
            nextRow();
            if (!file.Error.isEmpty()) {
                // The file's note under its line, whole, taking the room of as many rows as it needs.
                const int height = noteHeight(file.Error, W - 60);
                out.emplace_back(file.Error, L + 20, y + 14, W - 60, height, false, 8,
                                 QPen(QColor(0xB3, 0x59, 0x00)));
                for (int room = 30; room < 14 + height + 4; room += 30)
                    nextRow();
            }
        }
    } else if (type == QLatin1String("1")) {
        QString previous;
        for (const DeletedDataInfo& space : input.spaces) {
            const QString line = space.DriveLabel + QStringLiteral(", ") +
                                 QStringLiteral("Total Free Space: ") + space.TotalUnusedSpace +
                                 QStringLiteral(" bytes,") + QStringLiteral(" Erased Free Space: ") +
                                 space.ErasedUnusedSpace + QStringLiteral(" bytes,");
            if (line == previous)
                continue;
            previous = line;
            const int y = origin + offset;
            out.emplace_back(line, L + 10, y, W - 170, 80, false, 10);
            out.emplace_back(space.Status, L + 3 * Q + 10, y, W - 170, 80, false, 10,
                             space.Status == QLatin1String("Completed") ? green : red);
            nextRow();
        }
    }
    pageNumberItem(pageNumber);
    return out;
}

bool ReportsaveDialog::OnCreateReportsinPdf(const QString& reportId, const QString& folder, QString* written)
{
    VantorApp* app = VantorApp::GetInstance();
    ReportInput input;
    QString path;
    if (!readReport(reportId, folder, "pdf", &input, &path))
        return false;

    // Images of the report settings; the built-in ones stand in for what does not load.
    QString used;
    const QImage watermark = imageOr(reportSetting("WatermarkPath"), kWatermark, &used);
    app->m_watermarkPathCopy = used;
    const QImage topLogoPage1 = imageOr(reportSetting("TopLogoPath"), kRightLogo, &used);
    const QImage topLogoPage2 = imageOr(reportSetting("TopLogoPath"), kLeftLogo, &used);
    app->m_topLogoPathCopy = used;
    QImage signatures[2];
    const char* signatureKeys[2] = {"TechnicianSignaturePath", "ValidatorSignaturePath"};
    for (int i = 0; i < 2; ++i) {
        const QString signature = reportSetting(signatureKeys[i]);
        (i == 0 ? app->m_technicianSignaturePathCopy : app->m_validatorSignaturePathCopy) = signature;
        if (!signature.isEmpty())
            signatures[i] = QImage(signature).scaled(120, 40, Qt::KeepAspectRatio, Qt::FastTransformation);
    }
    app->m_reportHeaderCopy = reportSetting("ReportHeader");

    // Page coordinates are 72 per inch on the whole sheet, the same on every machine.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setResolution(72);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4Plus));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setCreator(QStringLiteral("Vantor File Eraser"));
    printer.setDocName(ReportData::reportTitle(app->m_reportHeaderCopy));
    printer.setOutputFileName(path);

    QPainter painter;
    if (!painter.begin(&printer)) {
        qWarning() << "Cannot write the report" << path;
        QFile::remove(path);
        return false;
    }
    const QRect viewport = painter.viewport();
    const int right = viewport.right() - 120 - viewport.left();
    drawFitted(painter, QRectF(165, 250, 250, 300), watermark);
    drawFitted(painter, QRectF(195, 745, 120, 40), signatures[0]);
    drawFitted(painter, QRectF(358, 745, 120, 40), signatures[1]);
    drawFitted(painter, QRectF(0, 0, 175, 39), QImage(QLatin1String(kLeftLogo)));
    drawFitted(painter, QRectF(right, 0, 121, 37), topLogoPage1);

    const std::vector<QPdfPlaceholder> items =
        GeneratePdfPlaceholders(viewport, input, ReportData::reportTitle(app->m_reportHeaderCopy));
    bool ok = true;
    int pageCount = 0;
    for (const QPdfPlaceholder& item : items) {
        if (!item.ceateNewPage()) {
            item.write(&painter);
            continue;
        }
        if (!printer.newPage()) {
            ok = false;
            break;
        }
        drawFitted(painter, QRectF(165, 250, 275, 300), watermark);
        if (pageCount == 0) {
            drawFitted(painter, QRectF(right, 0, 121, 38), QImage(QLatin1String(kRightLogo)));
            drawFitted(painter, QRectF(0, 0, 175, 39), topLogoPage2);
        }
        ++pageCount;
    }
    ok = painter.end() && ok;
    if (!ok || QFileInfo(path).size() == 0) {
        qWarning() << "The report could not be written completely" << path;
        QFile::remove(path);
        return false;
    }
    if (written)
        *written = path;
    return true;
}

bool ReportsaveDialog::OnCreateReportsinXML(const QString& reportId, const QString& folder, QString* written)
{
    VantorApp* app = VantorApp::GetInstance();
    ReportInput input;
    QString path;
    if (!readReport(reportId, folder, "xml", &input, &path))
        return false;
    app->m_reportHeaderCopy = reportSetting("ReportHeader");
    const QString document = ReportData::xmlReport(input, app->m_reportHeaderCopy, GetDateTime());
    QString error;
    if (!ReportData::writeNewFile(path, document.toUtf8(), &error)) {
        qWarning() << "Cannot write the report" << path << error;
        return false;
    }
    if (written)
        *written = path;
    return true;
}
