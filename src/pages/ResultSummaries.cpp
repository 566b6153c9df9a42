#include "pages/ResultSummaries.h"

#include "app/VantorApp.h"
#include "pages/PageFormat.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

// The working window's module owns the flag once it is part of the build.
#if !__has_include("shell/ShellGlobals.h")
bool bSkipTheme = false;
#endif

namespace {

const char* const kLightTable =
    "QTableWidget { border: 1px solid #C0C0C0; border-radius: 12px; background-color: white;}"
    "QHeaderView { border-top-left-radius: 13px; border-top-right-radius: 13px; background-color: "
    "transparent;}QHeaderView::section { background-color: #E9EFF6; color: #515150; font-size: 13px; "
    "padding: "
    "0px 8px; border: none; border-right: 1px solid #BAB8B8; height: 23px; min-height: 23px; max-height: "
    "23px;}QHeaderView::section:horizontal:first { border-top-left-radius: 13px;}"
    "QHeaderView::section:horizontal:last { border-top-right-radius: 13px; border-right: 0px ;}";

const char* const kDarkTable =
    "QTableWidget { background-color: rgb(30,30,30); color: white; selection-color: white; border-radius: "
    "12px; "
    "gridline-color: #E0E0E0; }"
    "QTableView::viewport { background-color: white; border-radius: 12px; }"
    // Behind the rounded corners of the first and last header section.
    "QHeaderView { background-color: transparent; }"
    "QHeaderView::section { background-color: rgb(64, 64, 64); color: white; font-size: 13px; font-weight: "
    "250; "
    "padding-left: "
    "8px; padding-right: 8px; border: none; border-right: 1px solid #D3D3D3; height: 23px; }"
    "QHeaderView::section:last { border-top-right-radius: 12px; border-right: none; }"
    "QHeaderView::section:first { border-top-left-radius: 12px; }"
    "QTableWidget::item { padding-left: 8px; }"
    "QTableWidget::item:selected { background-color: #E8F3FB; color: white; }";

bool darkFlag()
{
    return VantorApp::GetInstance()->m_bDarkTheme;
}

QLabel* makeIcon(QWidget* parent, const char* name)
{
    auto* icon = new QLabel(parent);
    icon->setObjectName(QLatin1String(name));
    icon->setGeometry(311, 14, 31, 31);
    icon->setPixmap(QPixmap(QStringLiteral(":/images/images/Home Screen Updated/ProcessComplete.png")));
    icon->setAlignment(Qt::AlignCenter);
    return icon;
}

QLabel* makeTitle(QWidget* parent, const char* name, int height)
{
    auto* title = new QLabel(parent);
    title->setObjectName(QLatin1String(name));
    // Wider than the form's 171 pixels: "Process Aborted" and the longer translations fit on one line.
    title->setGeometry(163, 50, 331, height);
    title->setFont(PageFormat::pageFont(15, QFont::Bold));
    title->setStyleSheet(QStringLiteral("color: #175C9F;"));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return title;
}

QLabel* makeTotal(QWidget* parent)
{
    auto* total = new QLabel(parent);
    total->setObjectName(QStringLiteral("label_2Process"));
    total->setGeometry(163, 72, 331, 20);
    total->setFont(PageFormat::pageFont(12));
    total->setStyleSheet(QStringLiteral("color: rgb(66,79,88);"));
    total->setAlignment(Qt::AlignCenter);
    total->setWordWrap(true);
    total->setMargin(1);
    total->setIndent(1);
    return total;
}

QTableWidget* makeTable(QWidget* parent)
{
    auto* table = new QTableWidget(parent);
    table->setObjectName(QStringLiteral("tableWidget_ProcessCompleted"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setShowGrid(false);
    table->setWordWrap(false);
    // Long paths lose their middle, not the file name that tells the rows apart.
    table->setTextElideMode(Qt::ElideMiddle);
    table->setGeometry(16, 100, 658, 380);
    // In the page's size; under a style sheet the rows would otherwise take the application's font.
    table->setFont(PageFormat::pageFont(13));
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    // The status column takes what the scroll bar leaves, so it is never cut off.
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->setStyleSheet(darkFlag() ? QLatin1String(kDarkTable) + PageFormat::darkTableScrollBar()
                                    : QString::fromLatin1(kLightTable));
    return table;
}

// Header texts and widths; the headers of the size, count and status columns are right-aligned.
void setHeaders(QTableWidget* table, const QStringList& labels, const QList<int>& widths)
{
    table->setRowCount(0);
    table->setColumnCount(labels.size());
    table->setHorizontalHeaderLabels(labels);
    for (int c = 0; c < widths.size(); ++c)
        table->setColumnWidth(c, widths.at(c));
    for (int c = 2; c <= 4 && c < labels.size(); ++c) {
        if (QTableWidgetItem* header = table->horizontalHeaderItem(c))
            header->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void addRow(QTableWidget* table, const QStringList& cells)
{
    const int row = table->rowCount();
    table->insertRow(row);
    for (int c = 0; c < cells.size(); ++c) {
        auto* item = new QTableWidgetItem(cells.at(c));
        item->setTextAlignment((c < 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        table->setItem(row, c, item);
    }
}

// The status a worker stored (English), in the language of the interface.
QString statusText(const QString& status)
{
    const QString trimmed = status.trimmed();
    if (PageFormat::isCompletedStatus(trimmed))
        return QCoreApplication::translate("EraseFileFolder", "Completed");
    if (trimmed.compare(QLatin1String("Aborted"), Qt::CaseInsensitive) == 0)
        return QCoreApplication::translate("EraseFileFolder", "Aborted");
    if (trimmed.compare(QLatin1String("Failed"), Qt::CaseInsensitive) == 0)
        return QCoreApplication::translate("EraseFileFolder", "Failed");
    return trimmed;
}

QString titleText()
{
    return VantorApp::GetInstance()->m_bAborted
               ? QCoreApplication::translate("EraseFileFolder", "Process Aborted")
               : QCoreApplication::translate("EraseFileFolder", "Process Completed");
}

QString removedText(const QString& size)
{
    return size + QCoreApplication::translate("EraseFileFolder", " removed");
}

} // namespace

// ---------------------------------------------------------------------------

EraseFileFolderSummary::EraseFileFolderSummary(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EraseFileFolderSummary"));
    resize(738, 547);
    label = makeIcon(this, "label");
    label_ProcessCompleted = makeTitle(this, "label_ProcessCompleted", 24);
    label_2Process = makeTotal(this);
    tableWidget_ProcessCompleted = makeTable(this);
    retranslateUi();
    bSkipTheme = true;
    setStyleSheet(QStringLiteral("border:none;"));
    if (darkFlag()) {
        label_ProcessCompleted->setStyleSheet(QStringLiteral("QLabel {color: rgb(251,251,251); }"));
        label_2Process->setStyleSheet(QStringLiteral("QLabel {color: rgb(251,251,251); }"));
    }
    label_2Process->setText(removedText(formatDecimalSize(VantorApp::GetInstance()->m_fileSizeTotal)));
}

void EraseFileFolderSummary::retranslateUi()
{
    setWindowTitle(QStringLiteral("Vantor File Eraser"));
    label_ProcessCompleted->setText(titleText());
    setHeaders(tableWidget_ProcessCompleted,
               {tr("No"), tr("Name"), tr("Total Size"), tr("File"), tr("Status")}, {50, 244, 136, 80, 126});
}

QString EraseFileFolderSummary::formatDecimalSize(qint64 bytes)
{
    return PageFormat::formatDecimalSize(bytes);
}

void EraseFileFolderSummary::render()
{
    tableWidget_ProcessCompleted->clearContents();
    tableWidget_ProcessCompleted->setRowCount(0);
    qint64 total = 0;
    int row = 0;
    for (const APPWIPINGINFO& item : VantorApp::GetInstance()->m_wipingList) {
        // A folder row is not a file: its File column stays empty.
        const QString files = item.type == APPWIPINGINFO::Folder ? QString() : QStringLiteral("1");
        addRow(tableWidget_ProcessCompleted,
               {QString::number(++row) + QLatin1Char('.'), item.path, formatDecimalSize(item.size),
                files, statusText(item.status)});
        if (PageFormat::isCompletedStatus(item.status))
            total += item.size;
    }
    label_ProcessCompleted->setText(titleText());
    label_2Process->setText(removedText(formatDecimalSize(total)));
}

void EraseFileFolderSummary::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        render();
        setFont(PageFormat::languageChangeFont(true));
        emit languageChanged();
    }
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------------------

FreeSpaceSummary::FreeSpaceSummary(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FreeSpaceSummary"));
    resize(738, 550);
    label = makeIcon(this, "label");
    label_ProcessCompleted = makeTitle(this, "label_ProcessCompleted", 25);
    tableWidget_ProcessCompleted = makeTable(this);
    setHeaders(tableWidget_ProcessCompleted,
               {tr("No"), tr("Volume"), tr("Free Space"), tr("Total Space"), tr("Status")},
               {50, 226, 130, 120, 100});
    label_ProcessCompleted->setText(titleText());
    bSkipTheme = true;
    setStyleSheet(QStringLiteral("border:none;"));
    if (darkFlag())
        label_ProcessCompleted->setStyleSheet(QStringLiteral("color:white"));
}

void FreeSpaceSummary::render()
{
    tableWidget_ProcessCompleted->clearContents();
    tableWidget_ProcessCompleted->setRowCount(0);
    int row = 0;
    const QLocale locale = this->locale();
    for (const APPWIPINGINFO& item : VantorApp::GetInstance()->m_wipingList) {
        addRow(tableWidget_ProcessCompleted,
               {QString::number(++row) + QLatin1Char('.'), item.path,
                PageFormat::summarySizeText(item.size, locale),
                PageFormat::summarySizeText(item.totalSize, locale), statusText(item.status)});
    }
    label_ProcessCompleted->setText(titleText());
}

void FreeSpaceSummary::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setHeaders(tableWidget_ProcessCompleted,
                   {tr("No"), tr("Volume"), tr("Free Space"), tr("Total Space"), tr("Status")},
                   {50, 226, 130, 120, 100});
        tableWidget_ProcessCompleted->setGeometry(16, 100, 658, 380);
        render();
    }
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------------------

TracesSummary::TracesSummary(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TracesSummary"));
    resize(741, 548);
    label_3 = makeIcon(this, "label_3");
    label = makeTitle(this, "label", 24);
    label_2Process = makeTotal(this);
    tableWidget_ProcessCompleted = makeTable(this);
    retranslateUi();
    bSkipTheme = true;
    setStyleSheet(QStringLiteral("border:none;"));
    if (darkFlag()) {
        label_2Process->setStyleSheet(QStringLiteral("QLabel {color: rgb(255,255,255); font: bold;}"));
        label->setStyleSheet(QStringLiteral("color: rgb(255,255,255);"));
    } else {
        label_2Process->setStyleSheet(QStringLiteral("QLabel {color: rgb(0,0,0); font: bold;}"));
    }
}

void TracesSummary::retranslateUi()
{
    setWindowTitle(QStringLiteral("Vantor File Eraser"));
    label->setText(titleText());
    setHeaders(tableWidget_ProcessCompleted,
               {tr("No"), tr("Name"), tr("Total Size"), tr("File"), tr("Status")}, {50, 244, 136, 80, 126});
}

void TracesSummary::render()
{
    tableWidget_ProcessCompleted->clearContents();
    tableWidget_ProcessCompleted->setRowCount(0);
    qint64 total = 0;
    int row = 0;
    const QLocale locale = this->locale();
    for (const APPWIPINGINFO& item : VantorApp::GetInstance()->m_wipingList) {
        if (PageFormat::isCompletedStatus(item.status))
            total += item.size;
        // Property-list traces carry their file in the name and no path; they get no row.
        if (item.path.isEmpty())
            continue;
        addRow(tableWidget_ProcessCompleted, {QString::number(++row) + QLatin1Char('.'), item.path,
                                              PageFormat::summarySizeText(item.size, locale),
                                              QStringLiteral("1"), statusText(item.status)});
    }
    label->setText(titleText());
    label_2Process->setText(removedText(PageFormat::summarySizeText(total, locale)));
}

void TracesSummary::DarkwhitethemeTraces()
{
    const VantorApp* app = VantorApp::GetInstance();
    const bool dark = app->m_themeState == 1 || app->m_bDarkTheme;
    setStyleSheet(QStringLiteral("border:none;"));
    tableWidget_ProcessCompleted->setStyleSheet(dark ? QLatin1String(kDarkTable) +
                                                           PageFormat::darkTableScrollBar()
                                                     : QString::fromLatin1(kLightTable));
    for (int c = 2; c <= 4; ++c) {
        if (QTableWidgetItem* header = tableWidget_ProcessCompleted->horizontalHeaderItem(c))
            header->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (dark) {
        const QString white = QStringLiteral("QLabel {color: rgb(255,255,255); font: bold;}");
        label->setStyleSheet(white);
        label_2Process->setStyleSheet(white);
    } else {
        label->setStyleSheet(QStringLiteral("color: #175C9F;"));
        label_2Process->setStyleSheet(QStringLiteral("QLabel {color: rgb(66,79,88); font: bold;}"));
    }
}

void TracesSummary::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        if (VantorApp::GetInstance()->m_bStartupComplete)
            retranslateUi();
        render();
        setFont(PageFormat::languageChangeFont(true));
        emit languageChanged();
    }
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------------------

EraseFileFolder::EraseFileFolder(QWidget* parent) : QWidget(parent)
{
    m_fileFolder = new EraseFileFolderSummary(this);
    m_freeSpace = new FreeSpaceSummary(this);
    m_traces = new TracesSummary(this);
    setObjectName(QStringLiteral("EraseFileFolder"));
    resize(738, 520);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(QStringLiteral("Vantor File Eraser"));
}

void EraseFileFolder::render()
{
    show();
}

void EraseFileFolder::updateFileFolderErasureSummary()
{
    m_freeSpace->hide();
    m_traces->hide();
    m_fileFolder->render();
    m_fileFolder->show();
}

void EraseFileFolder::updateFreeSpaceErasureSummary()
{
    m_fileFolder->hide();
    m_traces->hide();
    m_freeSpace->render();
    m_freeSpace->show();
}

void EraseFileFolder::updateTracesErasureSummary()
{
    m_freeSpace->hide();
    m_fileFolder->hide();
    m_traces->render();
    m_traces->DarkwhitethemeTraces();
    m_traces->show();
}
