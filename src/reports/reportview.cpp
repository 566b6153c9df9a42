#include "reports/reportview.h"
#include "theme/Images.h"
#include "theme/Theme.h"

#include "app/VantorApp.h"
#include "widgets/PageFormat.h"
#include "reports/Preview.h"
#include "reports/ReportData.h"
#include "reports/ReportSettings.h"
#include "reports/ReportsaveDialog.h"
#include "widgets/AnimationWindow.h"
#include "widgets/BusyWork.h"
#include "widgets/MessageBox.h"
#include "widgets/TypedSections.h"
#include "platform/Logging.h"
#include "platform/FileNames.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QApplication>
#include <QPainter>
#include <QTableWidget>
#include <QTextBoundaryFinder>
#include <QThread>

#include <algorithm>
#include <memory>
#include <numeric>

using PageFormat::makeChild;

namespace {

const char kReportImages[] = ":/images/images/Report/";

QString reportImage(const char* name)
{
    return QLatin1String(kReportImages) + QLatin1String(name);
}

// The Upload cell of a run the cloud has whole.
const int kSentRole = Qt::UserRole + 7;

const char kUploadFailed[] = QT_TRANSLATE_NOOP(
    "reportview", "Failed to sync erasure report. Connect the app to Vantor cloud account and "
                  "sync again.");

void tellUser(const QString& title, const QString& text)
{
    MessageBox box(title, text, MessageIcon::Information, ButtonRole::Ok, nullptr);
    box.exec();
}

// The width at which a drop-down list shows its longest entry whole, and
// never less than `least`: the arrow and the padding of the list's sheet take
// the same room at every width, and the fonts differ from one system to another.
int widthForEntries(QComboBox* combo, int least)
{
    combo->ensurePolished();
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.subControls = QStyle::SC_All;
    const int room = combo->style()
                         ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                         .width();
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = qMax(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
    // The label is drawn a pixel in from each side of its field.
    return qMax(least, combo->width() - room + widest + 2);
}

// A link cell whose word would not fit beside its icon shows it under the
// icon: both stay, and the column needs only the wider of the two.
const int kStackedRole = Qt::UserRole + 8;

class LinkDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.data(kStackedRole).toBool()) {
            option->decorationPosition = QStyleOptionViewItem::Top;
            option->decorationAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
            option->displayAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
        }
    }
};

// The rows' tick boxes, outlined in the dark look so an empty one shows on
// the dark table. Drawn here rather than by a sheet rule for the indicator:
// such a rule makes every cell of the table set its text further in, and
// the columns, fitted to their texts, then cut them.
class TickDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (!Theme::isDark() || !index.data(Qt::CheckStateRole).isValid())
            return;
        QStyleOptionViewItem box = option;
        initStyleOption(&box, index);
        const QWidget* widget = option.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        const QRectF rect = QRectF(style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &box, widget))
                                .adjusted(0.5, 0.5, -0.5, -0.5);
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Theme::color(checked ? QStringLiteral("link") : QStringLiteral("checkBorder"), true));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(rect, 3, 3);
        painter->restore();
    }
};

} // namespace

reportview::reportview(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("reportview"));
    resize(738, 520);
    setMinimumSize(730, 520);
    setFont(PageFormat::pageFont(15));

    label_Report = makeChild<QLabel>(this, "label_Report", QRect(16, 20, 620, 30));
    label_Report->setFont(PageFormat::pageFont(15, QFont::Bold));
    label = makeChild<QLabel>(this, "label", QRect(16, 48, 658, 16));
    label->setFont(PageFormat::pageFont(12));
    label->setWordWrap(true);
    label_5 = makeChild<QLabel>(this, "label_5", QRect(16, 66, 101, 16));
    label_2 = makeChild<QLabel>(this, "label_2", QRect(120, 66, 14, 14));
    label_2->setScaledContents(true);
    label_7 = makeChild<QLabel>(this, "label_7", QRect(140, 66, 220, 16));
    label_6 = makeChild<QLabel>(this, "label_6", QRect(16, 100, 321, 16));
    for (QLabel* l : {label_5, label_7, label_6})
        l->setFont(PageFormat::pageFont(12));

    report_frame = makeChild<QFrame>(this, "report_frame", QRect(16, 132, 658, 383));
    report_frame->setFrameShape(QFrame::StyledPanel);
    report_frame->setFrameShadow(QFrame::Raised);
    widget_Report_dateTime =
        makeChild<QWidget>(report_frame, "widget_Report_dateTime", QRect(14, 4, 623, 33));
    label_From = makeChild<QLabel>(widget_Report_dateTime, "label_From", QRect(0, 11, 42, 16));
    dateEdit_ReportFrom =
        makeChild<QDateEdit>(widget_Report_dateTime, "dateEdit_ReportFrom", QRect(58, 8, 136, 25));
    label_To = makeChild<QLabel>(widget_Report_dateTime, "label_To", QRect(220, 11, 23, 16));
    dateEdit_ReportTo =
        makeChild<QDateEdit>(widget_Report_dateTime, "dateEdit_ReportTo", QRect(265, 8, 136, 25));
    comboBox_Report = makeChild<QComboBox>(widget_Report_dateTime, "comboBox_Report", QRect(433, 8, 164, 25));
    comboBox_Report->setFont(PageFormat::pageFont(13));
    Theme::frameDropDownList(comboBox_Report);
    pushButton_Search =
        makeChild<QPushButton>(widget_Report_dateTime, "pushButton_Search", QRect(604, 12, 15, 15));
    for (QDateEdit* d : {dateEdit_ReportFrom, dateEdit_ReportTo}) {
        d->setCalendarPopup(true);
        d->setFont(PageFormat::pageFont(12));
        TypedSections::selectOnClick(d);
    }
    for (QLabel* l : {label_From, label_To})
        l->setFont(PageFormat::pageFont(12));
    tableWidget_Report = makeChild<QTableWidget>(report_frame, "tableWidget_Report", QRect(17, 45, 625, 286));
    tableWidget_Report->setFont(PageFormat::pageFont(11));
    // The size the table's sheet draws the sections in: the header measures
    // and elides its texts with this font.
    QFont headerFont = PageFormat::pageFont(11);
    headerFont.setPixelSize(11);
    tableWidget_Report->horizontalHeader()->setFont(headerFont);
    pushButton_ReportSetting =
        makeChild<QPushButton>(report_frame, "pushButton_ReportSetting", QRect(18, 345, 115, 22));
    pushButton_ReportSetting->setFont(PageFormat::pageFont(12));
    pushButton_ReportSave =
        makeChild<QPushButton>(report_frame, "pushButton_ReportSave", QRect(563, 345, 79, 24));
    pushButton_ReportSave->setFont(PageFormat::pageFont(13));
    for (QPushButton* b : {pushButton_Search, pushButton_ReportSetting, pushButton_ReportSave})
        b->setFlat(true);
    retranslateUi();
    nameKindsAndColumns();

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);

    QTableWidget* table = tableWidget_Report;
    table->setColumnCount(ColumnCount);
    table->verticalHeader()->hide();
    table->setShowGrid(false);
    table->setAlternatingRowColors(false);
    table->horizontalHeader()->setHighlightSections(false);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->setSortingEnabled(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    for (int c : {int(ColPreview), int(ColUpload)})
        table->setItemDelegateForColumn(c, new LinkDelegate(table));
    table->setItemDelegateForColumn(ColCheck, new TickDelegate(table));

    applyTheme(Theme::isDark());
    applyLanguageLayout(false);
    table->setHorizontalHeaderLabels(m_headerTexts);
    // A cell's text takes a second line before it is cut; a heading is set
    // on its lines by fitColumns(), measured in its own font.
    table->setWordWrap(true);
    table->horizontalHeader()->setTextElideMode(Qt::ElideNone);
    dateEdit_ReportFrom->setDate(QDate(2022, 12, 1));
    dateEdit_ReportTo->setDate(QDate::currentDate());
    setColumnWidths(Theme::isDark());

    connect(pushButton_ReportSetting, &QPushButton::clicked, this, &reportview::OnClickedReportSettings);
    connect(pushButton_ReportSave, &QPushButton::clicked, this, &reportview::OnClickedReportSave);
    connect(tableWidget_Report, &QTableWidget::cellClicked, this,
            &reportview::on_myTableWidgetWindow_cellClicked);
    connect(pushButton_Search, &QPushButton::clicked, this, &reportview::OnSearchReportButton);
}

reportview::~reportview()
{
    // A running upload may rename the stored rows; it is let finish, never cut off.
    if (m_uploadThread) {
        m_uploadThread->disconnect(this);
        m_uploadThread->wait();
        delete m_uploadThread;
    }
    delete m_busy;
}

void reportview::retranslateUi()
{
    setWindowTitle(tr("Vantor File Eraser"));
    label_Report->setText(tr("Reports"));
    label->setText(
        tr("<html><head/><body><p>Tamper Proof erasure reports are listed below. You can choose date "
           "range or erasure type to find erasure reports.</p></body></html>"));
    label_5->setText(tr("<html><head/><body><p>Click the preview </p></body></html>"));
    label_2->setText(QString());
    label_6->setText(
        tr("<html><head/><body><p>Select &amp; Save the report in desired format. </p></body></html>"));
    label_7->setText(tr("<html><head/><body><p>icon to view the report in a new window.</p></body></html>"));
    label_From->setText(tr("  From"));
    label_To->setText(tr("  To"));
    // The form's plain tooltip; the page dresses it when it is made.
    pushButton_Search->setToolTip(tr("Search Report"));
    pushButton_Search->setText(QString());
    pushButton_ReportSetting->setText(tr("Report Settings"));
    pushButton_ReportSave->setText(tr("Save"));
}

void reportview::nameKindsAndColumns()
{
    // The kinds of erasure to filter by, in the order of their index, and the
    // column headings: named once, in the language the page is made in.
    for (const QString& kind : {tr("All"), tr("Erase File Folders"), tr("Erase Traces"), tr("Erase Free Space")})
        comboBox_Report->addItem(kind);
    // The whole headings; fitColumns() puts them in the header, on more lines where they need them.
    m_headerTexts = QStringList{QStringLiteral(" "), tr("Report ID"), tr("Type"), tr("Date"),
                                tr("Total Files"), tr("Successful"), tr("Failed"), tr("Process Status"),
                                // These two headings name the columns' actions as they are in every language.
                                QStringLiteral("Preview"), QStringLiteral("Upload")};
    pushButton_Search->setToolTip(
        QStringLiteral("<html><head/><body><p style='background-color: white; color: black;'>") +
        tr("Search Report").toHtmlEscaped() + QStringLiteral("</p></body></html>"));
}

void reportview::fill(bool searchButton)
{
    // A fill asked for while one reads (the busy sign lets the window
    // repaint, change its look or language) is done once that one ends.
    if (m_filling) {
        m_fillAgain = true;
        m_fillAgainSearch = searchButton;
        return;
    }
    VantorApp* app = VantorApp::GetInstance();
    QTableWidget* table = tableWidget_Report;
    const int kind = comboBox_Report->currentIndex();
    const QString from = ReportData::searchFrom(dateEdit_ReportFrom->date());
    const QString to = ReportData::searchTo(dateEdit_ReportTo->date());
    qCDebug(lcVantor) << "Report search" << kind << from << to;
    // The records are read and put in order on a thread of their own, with
    // the busy sign while that takes long: thousands of runs keep the window
    // answering. Latest first, as the list has always been shown.
    QVector<ProcessDataInfo> records;
    m_filling = true;
    const QPointer<reportview> self(this);
    BusyWork::run([&records, searchButton, kind, from, to] {
        LocalDb db;
        if (searchButton)
            db.OnSelectAllData(from, to, kind);
        else
            db.OnSelectAllDataForAll(from, to, kind);
        records = std::move(db.m_processDataInfo);
        std::stable_sort(records.begin(), records.end(), [](const ProcessDataInfo& a, const ProcessDataInfo& b) {
            return b.ProcessStartTime < a.ProcessStartTime;
        });
    });
    if (!self)
        return;
    m_filling = false;
    if (m_fillAgain) {
        m_fillAgain = false;
        fill(m_fillAgainSearch);
        return;
    }
    app->m_localDb.m_processDataInfo = records;
    table->setUpdatesEnabled(false);
    table->clearContents();
    table->setRowCount(records.size());

    const bool dark = Theme::isDark();
    const QIcon preview(reportImage(dark ? "find file DT.png" : "find file.png"));
    const QIcon notSent(reportImage(dark ? "cloud update2 DT.png" : "cloud update2.png"));
    const QIcon sent(reportImage(dark ? "cloud update-2 DT.png" : "cloud update-2.png"));
    for (int row = 0; row < records.size(); ++row) {
        const ProcessDataInfo& p = records.at(row);
        // An empty status is a run that never ended: it is shown as stored.
        const QString texts[ColumnCount] = {QString(),
                                            p.ProcessID,
                                            ReportData::typeName(p.ProcessType),
                                            p.ProcessStartTime,
                                            p.TotalFiles,
                                            p.SuccesfullErased,
                                            p.FailedToErase,
                                            ReportData::statusText(p.Status),
                                            tr("View"),
                                            tr("Upload")};
        for (int column = 0; column < ColumnCount; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            if (column == ColCheck) {
                item->setCheckState(Qt::Unchecked);
                item->setTextAlignment(Qt::AlignCenter);
            } else {
                item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
                item->setTextAlignment(column >= ColPreview ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                                            : int(Qt::AlignCenter));
            }
            if (column == ColPreview || column == ColUpload) {
                // The link's word stays its accessible name while its cell
                // shows the icon alone (see fitColumns).
                item->setData(Qt::AccessibleTextRole, texts[column]);
                // A link's blue, readable on the table of either look.
                item->setForeground(Theme::color(QStringLiteral("link")));
                if (column == ColPreview)
                    item->setIcon(preview);
                else
                    item->setIcon(p.SendData == QLatin1String("1") ? sent : notSent);
                if (column == ColUpload) {
                    // Whether the cloud has the whole run is said, not only drawn.
                    item->setData(kSentRole, p.SendData == QLatin1String("1"));
                    item->setToolTip(sentToolTip(p.SendData == QLatin1String("1")));
                } else if (searchButton) {
                    item->setToolTip(tr("Preview Report"));
                }
            }
            table->setItem(row, column, item);
        }
    }
    fitColumns();
    table->setUpdatesEnabled(true);
    qCDebug(lcVantor) << "Report rows" << table->rowCount() << table->columnCount();
}

QString reportview::sentToolTip(bool sent)
{
    return sent ? tr("Synced with Vantor cloud.") : tr("Not fully sent to Vantor cloud: click to upload it.");
}

void reportview::OnSearchReportButton()
{
    fill(true);
}

void reportview::OnSearchReport()
{
    fill(false);
}

void reportview::on_myTableWidgetWindow_cellClicked(int row, int column)
{
    if (column != ColPreview && column != ColUpload)
        return;
    VantorApp* app = VantorApp::GetInstance();
    const QTableWidgetItem* idItem = tableWidget_Report->item(row, ColId);
    const QString id = idItem ? idItem->text() : QString();
    if (column == ColPreview) {
        QString error;
        if (!Preview().OnCreateHTMLPreview(id, QString(), &error)) {
            if (error.isEmpty()) { // written; only showing it failed: the message says all there is
                tellUser(tr("Preview Report"),
                         tr("The report preview was saved as %1, but no program could open it.")
                             .arg(FileNames::shown(QDir::toNativeSeparators(Preview::previewPath()))));
            } else {
                qWarning().noquote() << "Preview failed:" << error;
                tellUser(tr("Preview Report"), tr("The report preview could not be created."));
            }
        }
        return;
    }
    if (app->cloudConnected() != 1) {
        tellUser(tr("Upload Report"), tr(kUploadFailed));
        return;
    }
    const QTableWidgetItem* uploadItem = tableWidget_Report->item(row, ColUpload);
    if (uploadItem && uploadItem->data(kSentRole).toBool()) {
        tellUser(tr("Upload Report"), tr("Erasure report already synced with Vantor cloud."));
        return;
    }
    startUpload(id);
}

QString reportview::uploadFailure(const CloudReply& refusal)
{
    switch (refusal.delivery) {
    case CloudReply::Delivery::Answered: {
        // What the cloud said, cut to what a message can show.
        QString answer = refusal.text.simplified();
        if (answer.size() > 200)
            answer = answer.left(200) + QChar(0x2026);
        if (answer.isEmpty())
            return tr("Failed to sync erasure report: Vantor cloud did not accept it (HTTP status %1).")
                .arg(refusal.httpStatus);
        return tr("Failed to sync erasure report: Vantor cloud did not accept it. It answered: %1")
            .arg(FileNames::shown(answer));
    }
    case CloudReply::Delivery::NoAnswer:
        return tr("Failed to sync erasure report: Vantor cloud did not answer. Try again later.");
    case CloudReply::Delivery::NotSent:
        break;
    }
    return tr("Failed to sync erasure report: Vantor cloud could not be reached. Check the internet "
              "connection and try again.");
}

void reportview::startUpload(const QString& reportId)
{
    if (m_uploadThread)
        return;
    // The posts may take their whole time limit: they run on a thread of their
    // own with a connection of their own, and the page waits behind the busy
    // window, which takes every click meanwhile.
    auto result = std::make_shared<LocalDb::UploadResult>();
    m_uploadThread = QThread::create([reportId, result] {
        LocalDb db;
        *result = db.uploadStoredProcess(reportId);
    });
    connect(m_uploadThread, &QThread::finished, this, [this, result] {
        m_uploadThread->deleteLater();
        m_uploadThread = nullptr;
        delete m_busy;
        m_cloudId = result->cloudId;
        switch (result->outcome) {
        case LocalDb::UploadOutcome::Synced: {
            QString text = tr("Erasure report successfully synced with Vantor cloud.");
            if (result->onItsWay > 0)
                text += QLatin1Char(' ') + tr("Records sent before without an answer were not sent again, so "
                                              "that none reaches Vantor cloud twice: %1.")
                                               .arg(result->onItsWay);
            tellUser(tr("Upload Report"), text);
            break;
        }
        case LocalDb::UploadOutcome::AlreadySynced:
            tellUser(tr("Upload Report"), tr("Erasure report already synced with Vantor cloud."));
            break;
        case LocalDb::UploadOutcome::NotLoggedIn:
            tellUser(tr("Upload Report"), tr(kUploadFailed));
            break;
        case LocalDb::UploadOutcome::BeingSent:
            // The run's own posts (of this window or another process) or
            // another upload: sending now would send records twice.
            tellUser(tr("Upload Report"), tr("The records of this erasure are still being sent to Vantor cloud. "
                                             "Upload it once they are sent, if the list then offers it."));
            break;
        case LocalDb::UploadOutcome::IdRefused:
            tellUser(tr("Upload Report"),
                     result->idVerdict == CloudProcessId::Verdict::InUse
                         ? tr("Failed to sync erasure report: Vantor cloud gave it the number %1, which an "
                              "earlier erasure on this computer already has. The erasure keeps its own number "
                              "and was not sent.")
                               .arg(result->cloudId)
                         : tr("Failed to sync erasure report: Vantor cloud did not give it a number this "
                              "program can use. It answered: %1")
                               .arg(FileNames::shown(result->idAnswer)));
            break;
        case LocalDb::UploadOutcome::RecordsLocked:
            tellUser(tr("Upload Report"), tr("Failed to sync erasure report: the erasure records on this "
                                             "computer could not be changed. Try again later."));
            break;
        default:
            tellUser(tr("Upload Report"), uploadFailure(result->refusal));
            break;
        }
        OnSearchReport();
        emit uploadFinished();
    });
    m_busy = new AnimationWindow(true, nullptr);
    m_busy->setWindowModality(Qt::ApplicationModal);
    m_busy->show();
    m_uploadThread->start();
}

void reportview::OnClickedReportSave()
{
    VantorApp* app = VantorApp::GetInstance();
    app->m_reportIdsToSave.clear();
    for (int row = 0; row < tableWidget_Report->rowCount(); ++row) {
        const QTableWidgetItem* check = tableWidget_Report->item(row, ColCheck);
        const QTableWidgetItem* id = tableWidget_Report->item(row, ColId);
        if (check && id && check->checkState() == Qt::Checked)
            app->m_reportIdsToSave << id->text();
    }
    if (app->m_reportIdsToSave.isEmpty()) {
        tellUser(tr("Save Report"), tr("You need to select report to save."));
        return;
    }
    auto* dialog = new ReportsaveDialog(nullptr);
    dialog->show();
}

void reportview::OnClickedReportSettings()
{
    auto* settings = new ReportSettings(nullptr);
    settings->show();
}

void reportview::setColumnWidths(bool dark)
{
    Q_UNUSED(dark);
    fitColumns();
    tableWidget_Report->horizontalHeader()->setStretchLastSection(true);
    tableWidget_Report->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

namespace {

// Where a line may end inside a text: after a blank or a hyphen, and between
// two characters of a script written without blanks.
QVector<int> breakPlaces(const QString& text)
{
    QVector<int> places;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (int at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary())
        places << at;
    // The view breaks at every blank, also where the line-break rules keep
    // two numbers together (a date and its time).
    for (int at = 1; at < text.size(); ++at) {
        if (text.at(at - 1).isSpace() && !text.at(at).isSpace())
            places << at;
    }
    places << text.size();
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    return places;
}

// The text set on lines no wider than width, each line as long as it can be;
// empty when a piece that cannot be broken is wider.
QStringList setOnLines(const QFontMetrics& metrics, const QString& text, int width)
{
    QStringList lines;
    const QVector<int> places = breakPlaces(text);
    int start = 0;
    int i = 0;
    while (start < text.size()) {
        int end = -1;
        for (; i < places.size(); ++i) {
            if (metrics.horizontalAdvance(text.mid(start, places.at(i) - start).trimmed()) > width)
                break;
            end = places.at(i);
        }
        if (end < 0)
            return {};
        lines << text.mid(start, end - start).trimmed();
        start = end;
    }
    return lines;
}

// The narrowest width that sets the text on at most maxLines lines.
int narrowest(const QFontMetrics& metrics, const QString& text, int maxLines)
{
    int hi = metrics.horizontalAdvance(text);
    int lo = 0;
    int start = 0;
    for (int end : breakPlaces(text)) {
        lo = qMax(lo, metrics.horizontalAdvance(text.mid(start, end - start).trimmed()));
        start = end;
    }
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        const QStringList set = setOnLines(metrics, text, mid);
        if (!set.isEmpty() && set.size() <= maxLines)
            hi = mid;
        else
            lo = mid + 1;
    }
    return hi;
}

// A cell's text takes at most two lines (the rows' height), a heading three.
const int kCellLines = 2;
const int kHeadingLines = 3;

} // namespace

void reportview::fitColumns()
{
    QTableWidget* table = tableWidget_Report;
    QHeaderView* header = table->horizontalHeader();
    table->ensurePolished();
    // The sections draw in the header's font (the sheet gives the same size),
    // so what is measured here is what is drawn.
    const QFontMetrics headerMetrics(header->font());
    const QFontMetrics cellMetrics(table->font());
    // Room for the section's padding and divider and a little air; where
    // room is short the headings go without the air.
    const int headerPadding = 4 + 1;
    const int headerAir = 6;
    const int headerExtra = headerPadding + headerAir;
    int headingRoom = headerExtra;
    const int least = 24;
    auto isLink = [](int c) { return c == ColPreview || c == ColUpload; };
    // Runs differ mostly in their digits (ids, dates, counts): where every
    // digit is as wide as every other, as in the usual fonts, a text is
    // measured once for all texts of its shape, so thousands of runs are
    // measured in a moment.
    bool evenDigits = true;
    for (char digit = '1'; digit <= '9'; ++digit)
        evenDigits = evenDigits && cellMetrics.horizontalAdvance(QLatin1Char(digit)) ==
                                       cellMetrics.horizontalAdvance(QLatin1Char('0'));
    auto shapeOf = [evenDigits](const QString& text) {
        if (!evenDigits)
            return text;
        QString shape = text;
        for (QChar& ch : shape) {
            if (ch >= QLatin1Char('1') && ch <= QLatin1Char('9'))
                ch = QLatin1Char('0');
        }
        return shape;
    };
    QHash<QString, QPair<int, int>> measured; // a shape's width on one line and on kCellLines
    auto cellWidths = [&](const QString& text) {
        const QString shape = shapeOf(text);
        auto found = measured.constFind(shape);
        if (found == measured.constEnd())
            found = measured.insert(shape, {cellMetrics.horizontalAdvance(text), narrowest(cellMetrics, text, kCellLines)});
        return *found;
    };

    // The links show their words again where a refit finds room for them.
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int c : {int(ColPreview), int(ColUpload)}) {
            if (QTableWidgetItem* item = table->item(row, c)) {
                item->setText(item->data(Qt::AccessibleTextRole).toString());
                item->setData(kStackedRole, QVariant());
            }
        }
    }
    auto setStacked = [table](int c, bool stacked) {
        for (int row = 0; row < table->rowCount(); ++row) {
            if (QTableWidgetItem* item = table->item(row, c))
                item->setData(kStackedRole, stacked ? QVariant(true) : QVariant());
        }
    };

    QVector<int> need(ColumnCount), floor(ColumnCount), iconsOnly(ColumnCount), headerNeed(ColumnCount),
        headerLines(ColumnCount), cellExtra(ColumnCount), stackedLinks(ColumnCount);
    for (int c = 0; c < ColumnCount; ++c) {
        const QString title = m_headerTexts.value(c);
        const bool untitled = title.trimmed().isEmpty();
        headerNeed[c] = untitled ? 0 : headerMetrics.horizontalAdvance(title) + headerExtra;
        headerLines[c] = untitled ? 0 : narrowest(headerMetrics, title, kHeadingLines) + headerExtra;
        // The cells as the view's own delegate sizes them (icons, tick boxes
        // and the sheet's padding included); what is not text is the same in every row.
        int widest = 0;
        int widestLines = 0;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (const QTableWidgetItem* item = table->item(row, c)) {
                const QPair<int, int> widths = cellWidths(item->text());
                widest = qMax(widest, widths.first);
                widestLines = qMax(widestLines, widths.second);
            }
        }
        const int cells = table->rowCount() > 0 ? static_cast<QAbstractItemView*>(table)->sizeHintForColumn(c) : 0;
        cellExtra[c] = qMax(0, cells - widest);
        const int cellLeast = c == ColCheck ? 25 : least;
        need[c] = qMax(qMax(headerNeed[c], cells), cellLeast);
        // A heading may give way down to its cells, and a cell may take a
        // second line; the links keep their icon and word on one, or at the
        // last show the icon alone.
        const bool oneLine = isLink(c) || c == ColCheck;
        floor[c] = qMax(table->rowCount() > 0 ? (oneLine ? cells : widestLines + cellExtra[c]) : 0, cellLeast);
        iconsOnly[c] = isLink(c) && table->rowCount() > 0 ? qMax(cellExtra[c], cellLeast) : floor[c];
        stackedLinks[c] = floor[c];
        if (isLink(c) && table->rowCount() > 0) {
            setStacked(c, true);
            stackedLinks[c] = qMax(static_cast<QAbstractItemView*>(table)->sizeHintForColumn(c), cellLeast);
            setStacked(c, false);
        }
    }

    // What the viewport offers: the table less its frame and the vertical scroll bar, always shown.
    const int room = table->contentsRect().width() - table->verticalScrollBar()->sizeHint().width();
    auto total = [](const QVector<int>& w) { return std::accumulate(w.cbegin(), w.cend(), 0); };
    // Shrinks the widest columns first, to a common cap, never below low;
    // the cap is the largest one that lets the columns fit.
    auto capped = [&](const QVector<int>& high, const QVector<int>& low) {
        int lo = 0;
        int hi = *std::max_element(high.cbegin(), high.cend());
        QVector<int> widths(ColumnCount);
        auto apply = [&](int cap) {
            for (int c = 0; c < ColumnCount; ++c)
                widths[c] = qMax(low[c], qMin(high[c], cap));
            return total(widths);
        };
        while (lo < hi) {
            const int mid = (lo + hi + 1) / 2;
            if (apply(mid) <= room)
                lo = mid;
            else
                hi = mid - 1;
        }
        apply(lo);
        return widths;
    };
    // Giving way in turn: first long cells take a second line, then the
    // headings take more lines, then the links set their words under their
    // icons, then they show their icons alone; only
    // when that is not enough are the headings cut, and at the last the cells.
    QVector<int> headingsWhole(ColumnCount), headingsOnLines(ColumnCount), linksAsIcons(ColumnCount),
        wordsUnderIcons(ColumnCount), snugHeadings(ColumnCount);
    for (int c = 0; c < ColumnCount; ++c) {
        headingsWhole[c] = qMax(floor[c], headerNeed[c]);
        headingsOnLines[c] = qMax(floor[c], headerLines[c]);
        wordsUnderIcons[c] = qMax(stackedLinks[c], headerLines[c]);
        snugHeadings[c] = qMax(stackedLinks[c], headerLines[c] > 0 ? headerLines[c] - headerAir : 0);
        linksAsIcons[c] = qMax(iconsOnly[c], headerLines[c]);
    }
    QVector<int> widths = need;
    bool icons = false;
    bool stacked = false;
    if (total(need) <= room) {
        widths = need;
    } else if (total(headingsWhole) <= room) {
        widths = capped(need, headingsWhole);
    } else if (total(headingsOnLines) <= room) {
        widths = capped(headingsWhole, headingsOnLines);
    } else if (total(wordsUnderIcons) <= room) {
        stacked = true;
        widths = capped(headingsOnLines, wordsUnderIcons);
    } else if (total(snugHeadings) <= room) {
        stacked = true;
        headingRoom = headerPadding;
        widths = capped(wordsUnderIcons, snugHeadings);
    } else {
        icons = true;
        QVector<int> linksLeast = floor;
        for (int c : {int(ColPreview), int(ColUpload)})
            linksLeast[c] = iconsOnly[c];
        if (total(linksAsIcons) <= room)
            widths = capped(headingsOnLines, linksAsIcons);
        else if (total(linksLeast) <= room)
            widths = capped(linksAsIcons, linksLeast);
        else
            widths = capped(linksLeast, QVector<int>(ColumnCount, least));
    }
    for (int c = 0; c < ColumnCount; ++c)
        table->setColumnWidth(c, widths[c]);

    // A heading that does not fit on one line takes more where it can; what
    // is still cut ends in an ellipsis and shows whole in its tooltip.
    int headingLines = 1;
    for (int c = 0; c < ColumnCount; ++c) {
        if (QTableWidgetItem* head = table->horizontalHeaderItem(c)) {
            const QString title = m_headerTexts.value(c);
            QString shown = title;
            bool cut = false;
            if (headerNeed[c] - headerExtra + headingRoom > widths[c]) {
                if (headerLines[c] - headerExtra + headingRoom <= widths[c]) {
                    const QStringList lines = setOnLines(headerMetrics, title, widths[c] - headingRoom);
                    shown = lines.join(QLatin1Char('\n'));
                    headingLines = qMax(headingLines, int(lines.size()));
                } else {
                    shown = headerMetrics.elidedText(title, Qt::ElideRight, widths[c] - headingRoom);
                    cut = true;
                }
            }
            head->setText(shown);
            head->setToolTip(cut ? title : QString());
        }
        for (int row = 0; row < table->rowCount(); ++row) {
            QTableWidgetItem* item = table->item(row, c);
            if (!item)
                continue;
            if (isLink(c)) {
                if (stacked)
                    item->setData(kStackedRole, true);
                // The icon alone: its tooltip says what it does.
                if (icons) {
                    item->setText(QString());
                    if (c == ColPreview && item->toolTip().isEmpty())
                        item->setToolTip(tr("Preview Report"));
                }
                continue; // the links keep the tooltips that say what they do
            }
            const bool cut = cellWidths(item->text()).second + cellExtra[c] > widths[c];
            item->setToolTip(cut ? item->text() : QString());
        }
    }
    // The sheet gives the header one line's height; headings on more lines get room for all.
    header->setMinimumHeight(headingLines > 1 ? headingLines * headerMetrics.lineSpacing() + 8 : 0);
}

void reportview::UpdateTableColumns()
{
    const bool dark = Theme::isDark();
    setColumnWidths(dark);
    applyTheme(dark);
}

void reportview::applyTheme(bool dark)
{
    const Theme::Sheets sheet("reportview", dark);
    report_frame->setStyleSheet(sheet("frame"));
    label_Report->setStyleSheet(sheet("title"));
    for (QLabel* l : {label, label_5, label_7})
        l->setStyleSheet(sheet("text"));
    label_6->setStyleSheet(sheet("hint"));
    for (QLabel* l : {label_From, label_To})
        l->setStyleSheet(sheet("dateLabel"));
    for (QDateEdit* d : {dateEdit_ReportFrom, dateEdit_ReportTo})
        d->setStyleSheet(sheet("date"));
    comboBox_Report->setStyleSheet(sheet("combo"));
    tableWidget_Report->setStyleSheet(sheet("table") + sheet("scroll"));
    pushButton_Search->setStyleSheet(sheet("search"));
    label_2->setPixmap(Images::pixmap(reportImage(dark ? "Preview_Dark.png" : "preview.png")));
    pushButton_ReportSetting->setStyleSheet(sheet("reportSetting"));
    pushButton_ReportSave->setStyleSheet(sheet("save"));
}

void reportview::DarkWhitetheme()
{
    setStyleSheet(QStringLiteral("border:0px;"));
    const bool dark = Theme::isDark();
    applyTheme(dark);
    setColumnWidths(dark);
    tableWidget_Report->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tableWidget_Report->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A page not on view lists the records when it is opened, not at every
    // change of look meanwhile.
    if (!isHidden())
        OnSearchReport();
    applyLanguageLayout(false);
}

void reportview::applyLanguageLayout(bool)
{
    // The texts of every language are laid out by their own widths, so a
    // longer translation moves its neighbours instead of running under them.
    auto advance = [](const QLabel* l) {
        QString text = l->text();
        text.remove(QRegExp(QStringLiteral("<[^>]*>")));
        text.replace(QLatin1String("&amp;"), QLatin1String("&"));
        return l->fontMetrics().horizontalAdvance(text) + 4;
    };
    // A hint line keeps to one line: its font shrinks a little when needed.
    auto fitLine = [&advance](QLabel* l, int width) {
        for (int size = 12; size >= 9; --size) {
            l->setFont(PageFormat::pageFont(size));
            if (advance(l) <= width)
                break;
        }
    };
    label_Report->setGeometry(16, 20, 620, 30);
    // The texts keep within the frame's width: the page's container is no wider.
    const int width = report_frame->width();
    // The help text takes two lines at most, above the frame.
    for (int size = 12; size >= 10; --size) {
        label->setFont(PageFormat::pageFont(size));
        if (label->heightForWidth(width) <= 2 * label->fontMetrics().lineSpacing() + 2)
            break;
    }
    label->setGeometry(16, 48, width, label->heightForWidth(width));
    int y = label->geometry().bottom() + 4;
    fitLine(label_5, 300);
    fitLine(label_7, width - qMin(advance(label_5), 300) - 24);
    const int first = advance(label_5);
    label_5->setGeometry(16, y, first, 18);
    label_2->setGeometry(16 + first, y + 2, 14, 14);
    label_7->setGeometry(16 + first + 20, y, advance(label_7), 18);
    fitLine(label_6, width);
    label_6->setGeometry(16, qMax(100, y + 22), width, 18);

    const int filterWidth = widthForEntries(comboBox_Report, 164);
    // The row keeps within its strip, the search button last: where the
    // captions and the filter's entries are long, the date fields give way,
    // never below the room their dates take.
    const int strip = pushButton_Search->parentWidget()->width();
    const int fixed = advance(label_From) + 6 + 14 + advance(label_To) + 6 + 14 + filterWidth + 8 + 15;
    int dateWidth = 130;
    if (fixed + 2 * dateWidth > strip) {
        const QFontMetrics dates(dateEdit_ReportFrom->font());
        const int least = dates.horizontalAdvance(dateEdit_ReportFrom->text()) + 40;
        dateWidth = qMax(least, (strip - fixed) / 2);
    }
    int x = 0;
    label_From->setGeometry(x, 11, advance(label_From), 16);
    x += label_From->width() + 6;
    dateEdit_ReportFrom->setGeometry(x, 8, dateWidth, 25);
    x += dateWidth + 14;
    label_To->setGeometry(x, 11, advance(label_To), 16);
    x += label_To->width() + 6;
    dateEdit_ReportTo->setGeometry(x, 8, dateWidth, 25);
    x += dateWidth + 14;
    comboBox_Report->setGeometry(x, 8, filterWidth, 25);
    x += filterWidth + 8;
    pushButton_Search->setGeometry(x, 12, 15, 15);
    const int settingsWidth = qMax(
        115,
        pushButton_ReportSetting->fontMetrics().horizontalAdvance(pushButton_ReportSetting->text()) + 20);
    pushButton_ReportSetting->setGeometry(18, 345, settingsWidth, 24);
}

void reportview::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        applyLanguageLayout(true);
    }
    QWidget::changeEvent(event);
}
