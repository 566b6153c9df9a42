#include "pages/ResultSummaries.h"
#include "theme/Images.h"
#include "theme/Theme.h"

#include "app/VantorApp.h"
#include "engine/WipeNote.h"
#include "widgets/PageFormat.h"
#include "platform/FileNames.h"

#include <QAbstractTableModel>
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

QString sheet(const char* name, bool dark)
{
    return Theme::sheet(QLatin1String("ResultSummaries/") + QLatin1String(name), dark);
}

bool darkFlag()
{
    return Theme::isDark();
}

QLabel* makeIcon(QWidget* parent, const char* name)
{
    auto* icon = new QLabel(parent);
    icon->setObjectName(QLatin1String(name));
    icon->setGeometry(311, 14, 31, 31);
    icon->setPixmap(Images::fitted(QStringLiteral(":/images/images/Home Screen Updated/ProcessComplete.png"),
                                   icon->size()));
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
    title->setStyleSheet(sheet("title", false));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return title;
}

QLabel* makeTotal(QWidget* parent)
{
    auto* total = new QLabel(parent);
    total->setObjectName(QStringLiteral("label_2Process"));
    total->setGeometry(163, 72, 331, 20);
    total->setFont(PageFormat::pageFont(12));
    total->setStyleSheet(sheet("total", false));
    total->setAlignment(Qt::AlignCenter);
    total->setWordWrap(true);
    total->setMargin(1);
    total->setIndent(1);
    return total;
}

template <typename View> View* makeTable(QWidget* parent)
{
    auto* table = new View(parent);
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
    table->setStyleSheet(sheet("table", darkFlag()));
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

// Below the table, the reasons of the rows that carry one: why an item was
// not erased, or what is left to do. The table gives up room for them.
QLabel* makeNotes(QWidget* parent)
{
    auto* notes = new QLabel(parent);
    notes->setObjectName(QStringLiteral("label_Notes"));
    notes->setGeometry(16, 402, 658, 78);
    notes->setFont(PageFormat::pageFont(11));
    notes->setWordWrap(true);
    notes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notes->setTextInteractionFlags(Qt::TextSelectableByMouse);
    notes->setTextFormat(Qt::PlainText); // the notes name files: never taken for markup
    notes->hide();
    return notes;
}

void showNotes(QTableView* table, QLabel* notes, const QStringList& lines)
{
    notes->setStyleSheet(sheet("notes", darkFlag()));
    notes->setText(lines.join(QLatin1Char('\n')));
    notes->setVisible(!lines.isEmpty());
    table->setGeometry(16, 100, 658, lines.isEmpty() ? 380 : 296);
}

// The lines under the table, in the order of the rows. The items a stop came
// before all carry the same note, and a stopped run of thousands of files
// would list a line for each, which the label lays out at once: the window
// froze before the summary showed. They are said in one line with how many
// (and their rows, which follow each other); each row keeps its own note in
// its tooltip, and the records keep it per item.
class NoteLines
{
public:
    void add(int row, const APPWIPINGINFO& item, const QString& text)
    {
        if (item.note == NoteNotReached && item.volumeNote == NoteNone) {
            if (m_unreached++ == 0) {
                m_firstUnreached = row;
                m_unreachedAt = int(m_lines.size());
                m_unreachedLine = numbered(row, text.isNull() ? wipeNoteText(item) : text);
            }
            m_lastUnreached = row;
            return;
        }
        const QString note = text.isNull() ? wipeNoteText(item) : text;
        if (!note.isEmpty())
            m_lines << numbered(row, note);
    }

    QStringList lines() const
    {
        QStringList all = m_lines;
        if (m_unreached == 1) {
            all.insert(m_unreachedAt, m_unreachedLine);
        } else if (m_unreached > 1) {
            const bool together = m_lastUnreached - m_firstUnreached + 1 == m_unreached;
            const QString rows = together ? QString::number(m_firstUnreached) + QChar(0x2013) +
                                                QString::number(m_lastUnreached) + QStringLiteral(". ")
                                          : QString();
            all.insert(m_unreachedAt, rows + notReachedText(m_unreached));
        }
        return all;
    }

private:
    static QString numbered(int row, const QString& text)
    {
        return QString::number(row) + QStringLiteral(". ") + text;
    }

    QStringList m_lines;
    int m_unreached = 0;
    int m_firstUnreached = 0;
    int m_lastUnreached = 0;
    int m_unreachedAt = 0;
    QString m_unreachedLine;
};

// The row's note as its status tip, and a line under the table.
void addNote(QTableWidget* table, const APPWIPINGINFO& item, NoteLines& lines)
{
    const QString text = wipeNoteText(item);
    if (text.isEmpty())
        return;
    const int row = table->rowCount() - 1;
    for (int c = 0; c < table->columnCount(); ++c) {
        if (QTableWidgetItem* cell = table->item(row, c))
            cell->setToolTip(PageFormat::plainToolTip(text));
    }
    if (QTableWidgetItem* status = table->item(row, table->columnCount() - 1))
        status->setText(status->text() + QStringLiteral(" *"));
    lines.add(row + 1, item, text);
}

enum class RunHeading { Completed, Failed, Aborted };

// What the run's own status says: a stopped run was aborted, a run that left
// any item not erased failed, only a run that erased everything completed.
RunHeading runHeading(const RunSummary& run)
{
    if (run.aborted)
        return RunHeading::Aborted;
    PageFormat::CompletedStatus completed;
    for (int i = 0; i < run.items.size(); ++i) {
        // Asked for every item of a run: the common answer first.
        const QString status = run.items.status(i);
        if (!completed(status) && !status.trimmed().isEmpty())
            return RunHeading::Failed;
    }
    return RunHeading::Completed;
}

} // namespace

// The rows of the files summary, made when the view asks for them: a run of
// a hundred thousand files keeps its item list, not a row of widgets' texts
// per file.
class FileSummaryRows : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setHeaders(const QStringList& headers)
    {
        m_headers = headers;
        emit headerDataChanged(Qt::Horizontal, 0, int(headers.size()) - 1);
    }

    void setItems(const JobList& items)
    {
        beginResetModel();
        m_items = items;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_items.size());
    }

    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_headers.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_items.size())
            return QVariant();
        const APPWIPINGINFO item = m_items.at(index.row());
        switch (role) {
        case Qt::DisplayRole:
            return text(item, index.row(), index.column());
        case Qt::TextAlignmentRole:
            return int((index.column() < 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        case Qt::ToolTipRole: {
            // The row's note, also listed under the table.
            const QString note = wipeNoteText(item);
            // A tool tip that looks like markup is drawn as markup: the note names files.
            return note.isEmpty() ? QVariant() : QVariant(PageFormat::plainToolTip(note));
        }
        default:
            return QVariant();
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal)
            return QVariant();
        if (role == Qt::DisplayRole)
            return m_headers.value(section);
        if (role == Qt::TextAlignmentRole)
            return int((section >= 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        return QVariant();
    }

private:
    static QString text(const APPWIPINGINFO& item, int row, int column)
    {
        switch (column) {
        case 0:
            return QString::number(row + 1) + QLatin1Char('.');
        case 1:
            return FileNames::shown(item.path);
        case 2:
            return PageFormat::formatDecimalSize(item.size);
        case 3:
            // A folder row is not a file: its File column stays empty.
            return item.type == APPWIPINGINFO::Folder ? QString() : QStringLiteral("1");
        case 4:
            // A row with a note is marked; the note itself is built only for the tooltip.
            return item.note == NoteNone && item.volumeNote == NoteNone ? statusText(item.status)
                                         : statusText(item.status) + QStringLiteral(" *");
        default:
            return QString();
        }
    }

    JobList m_items;
    QStringList m_headers;
};

namespace {

QString titleText(RunHeading heading)
{
    switch (heading) {
    case RunHeading::Aborted:
        return QCoreApplication::translate("EraseFileFolder", "Process Aborted");
    case RunHeading::Failed:
        return QCoreApplication::translate("EraseFileFolder", "Process Failed");
    case RunHeading::Completed:
        break;
    }
    return QCoreApplication::translate("EraseFileFolder", "Process Completed");
}

// The green tick belongs to a completed run only; any other run shows the warning sign.
void showHeading(QLabel* icon, QLabel* title, const RunSummary& run)
{
    const RunHeading heading = runHeading(run);
    const bool completed = heading == RunHeading::Completed;
    const QString image = completed        ? QStringLiteral(":/images/images/Home Screen Updated/ProcessComplete.png")
                          : Theme::isDark() ? QStringLiteral(":/images/images/Message/WarningD.png")
                                            : QStringLiteral(":/images/images/Message/Warning.png");
    icon->setPixmap(Images::fitted(image, icon->size()));
    icon->setProperty("completed", completed);
    title->setText(titleText(heading));
}

QString erasedText(const QString& size)
{
    return size + QCoreApplication::translate("EraseFileFolder", " erased");
}

} // namespace

// ---------------------------------------------------------------------------

EraseFileFolderSummary::EraseFileFolderSummary(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EraseFileFolderSummary"));
    resize(738, 547);
    // The page's own sheet comes before its widgets: set after them, it
    // restyled each of them, and each again when the page was first shown.
    setStyleSheet(QStringLiteral("border:none;"));
    label = makeIcon(this, "label");
    label_ProcessCompleted = makeTitle(this, "label_ProcessCompleted", 24);
    label_2Process = makeTotal(this);
    tableWidget_ProcessCompleted = makeTable<QTableView>(this);
    m_rows = new FileSummaryRows(this);
    tableWidget_ProcessCompleted->setModel(m_rows);
    m_notes = makeNotes(this);
    retranslateUi();
    bSkipTheme = true;
    if (darkFlag()) {
        label_ProcessCompleted->setStyleSheet(sheet("filesTitle", true));
        label_2Process->setStyleSheet(sheet("filesTitle", true));
    }
    label_2Process->setText(erasedText(formatDecimalSize(VantorApp::GetInstance()->m_fileSizeTotal)));
}

void EraseFileFolderSummary::retranslateUi()
{
    setWindowTitle(QStringLiteral("Vantor File Eraser"));
    label_ProcessCompleted->setText(titleText(runHeading(m_run)));
    m_rows->setHeaders({tr("No"), tr("Name"), tr("Total Size"), tr("File"), tr("Status")});
    const int widths[] = {50, 244, 136, 80, 126};
    for (int c = 0; c < 5; ++c)
        tableWidget_ProcessCompleted->setColumnWidth(c, widths[c]);
}

QString EraseFileFolderSummary::formatDecimalSize(qint64 bytes)
{
    return PageFormat::formatDecimalSize(bytes);
}

void EraseFileFolderSummary::render(const RunSummary& run)
{
    m_run = run;
    render();
}

void EraseFileFolderSummary::releaseRun()
{
    m_run = RunSummary();
    m_rows->setItems(m_run.items);
}

void EraseFileFolderSummary::render()
{
    const JobList& items = m_run.items;
    m_rows->setItems(items);
    qint64 total = 0;
    NoteLines notes;
    PageFormat::CompletedStatus completed;
    for (int i = 0; i < items.size(); ++i) {
        if (items.noted(i))
            notes.add(i + 1, items.at(i), QString());
        if (completed(items.status(i)))
            total += items.itemSize(i);
    }
    showNotes(tableWidget_ProcessCompleted, m_notes, notes.lines());
    showHeading(label, label_ProcessCompleted, m_run);
    label_2Process->setText(erasedText(formatDecimalSize(total)));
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
    // Before the widgets, for the reason the files summary gives.
    setStyleSheet(QStringLiteral("border:none;"));
    label = makeIcon(this, "label");
    label_ProcessCompleted = makeTitle(this, "label_ProcessCompleted", 25);
    tableWidget_ProcessCompleted = makeTable<QTableWidget>(this);
    m_notes = makeNotes(this);
    setHeaders(tableWidget_ProcessCompleted,
               {tr("No"), tr("Volume"), tr("Free Space"), tr("Total Space"), tr("Status")},
               {50, 226, 130, 120, 100});
    label_ProcessCompleted->setText(titleText(runHeading(m_run)));
    bSkipTheme = true;
    if (darkFlag())
        label_ProcessCompleted->setStyleSheet(QStringLiteral("color:white"));
}

void FreeSpaceSummary::render(const RunSummary& run)
{
    m_run = run;
    render();
}

void FreeSpaceSummary::render()
{
    tableWidget_ProcessCompleted->clearContents();
    tableWidget_ProcessCompleted->setRowCount(0);
    int row = 0;
    const QLocale locale = this->locale();
    NoteLines notes;
    for (const APPWIPINGINFO& item : qAsConst(m_run.items)) {
        addRow(tableWidget_ProcessCompleted,
               {QString::number(++row) + QLatin1Char('.'), FileNames::shown(item.path),
                PageFormat::summarySizeText(item.size, locale),
                PageFormat::summarySizeText(item.totalSize, locale), statusText(item.status)});
        addNote(tableWidget_ProcessCompleted, item, notes);
    }
    showNotes(tableWidget_ProcessCompleted, m_notes, notes.lines());
    showHeading(label, label_ProcessCompleted, m_run);
}

void FreeSpaceSummary::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setHeaders(tableWidget_ProcessCompleted,
                   {tr("No"), tr("Volume"), tr("Free Space"), tr("Total Space"), tr("Status")},
                   {50, 226, 130, 120, 100});
        render();
    }
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------------------

TracesSummary::TracesSummary(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TracesSummary"));
    resize(741, 548);
    // Before the widgets, for the reason the files summary gives.
    setStyleSheet(QStringLiteral("border:none;"));
    label_3 = makeIcon(this, "label_3");
    label = makeTitle(this, "label", 24);
    label_2Process = makeTotal(this);
    tableWidget_ProcessCompleted = makeTable<QTableWidget>(this);
    m_notes = makeNotes(this);
    retranslateUi();
    bSkipTheme = true;
    label_2Process->setStyleSheet(sheet("tracesTotal", darkFlag()));
    if (darkFlag())
        label->setStyleSheet(sheet("tracesTitle", true));
}

void TracesSummary::retranslateUi()
{
    setWindowTitle(QStringLiteral("Vantor File Eraser"));
    label->setText(titleText(runHeading(m_run)));
    setHeaders(tableWidget_ProcessCompleted,
               {tr("No"), tr("Name"), tr("Total Size"), tr("File"), tr("Status")}, {50, 244, 136, 80, 126});
}

void TracesSummary::render(const RunSummary& run)
{
    m_run = run;
    render();
}

void TracesSummary::render()
{
    tableWidget_ProcessCompleted->clearContents();
    tableWidget_ProcessCompleted->setRowCount(0);
    qint64 total = 0;
    int row = 0;
    const QLocale locale = this->locale();
    NoteLines notes;
    for (const APPWIPINGINFO& item : qAsConst(m_run.items)) {
        if (PageFormat::isCompletedStatus(item.status))
            total += item.size;
        // Property-list traces carry their file in the name and no path; they get no row.
        if (item.path.isEmpty())
            continue;
        addRow(tableWidget_ProcessCompleted, {QString::number(++row) + QLatin1Char('.'), FileNames::shown(item.path),
                                              PageFormat::summarySizeText(item.size, locale),
                                              QStringLiteral("1"), statusText(item.status)});
        addNote(tableWidget_ProcessCompleted, item, notes);
    }
    showNotes(tableWidget_ProcessCompleted, m_notes, notes.lines());
    showHeading(label_3, label, m_run);
    label_2Process->setText(erasedText(PageFormat::summarySizeText(total, locale)));
}

void TracesSummary::DarkwhitethemeTraces()
{
    // Shown after every traces run: a sheet it holds already is not set again,
    // which would restyle the summary whole for nothing.
    const bool dark = Theme::isDark();
    PageFormat::setSheet(this, QStringLiteral("border:none;"));
    PageFormat::setSheet(tableWidget_ProcessCompleted, sheet("table", dark));
    for (int c = 2; c <= 4; ++c) {
        if (QTableWidgetItem* header = tableWidget_ProcessCompleted->horizontalHeaderItem(c))
            header->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    PageFormat::setSheet(label, sheet("tracesThemeTitle", dark));
    PageFormat::setSheet(label_2Process, sheet("tracesThemeTotal", dark));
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
    // Making the summaries set this flag; they are made later, so it is set
    // here, and left alone when they are made.
    bSkipTheme = true;
    setObjectName(QStringLiteral("EraseFileFolder"));
    resize(738, 520);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(QStringLiteral("Vantor File Eraser"));
}

template <class Summary>
Summary* EraseFileFolder::made(Summary*& summary)
{
    if (summary)
        return summary;
    const bool skipTheme = bSkipTheme;
    summary = new Summary(this);
    bSkipTheme = skipTheme;
    // A summary made with the page would have heard of the language change.
    if (m_languageChanged) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(summary, &change);
    }
    if (m_oneShown)
        summary->hide();
    return summary;
}

EraseFileFolderSummary* EraseFileFolder::fileFolderSummary()
{
    return made(m_fileFolder);
}

FreeSpaceSummary* EraseFileFolder::freeSpaceSummary()
{
    return made(m_freeSpace);
}

TracesSummary* EraseFileFolder::tracesSummary()
{
    return made(m_traces);
}

void EraseFileFolder::showOnly(QWidget* shown)
{
    m_oneShown = true;
    for (QWidget* summary : {static_cast<QWidget*>(m_fileFolder), static_cast<QWidget*>(m_freeSpace),
                             static_cast<QWidget*>(m_traces)}) {
        if (summary && summary != shown)
            summary->hide();
    }
}

void EraseFileFolder::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_languageChanged = true;
    QWidget::changeEvent(event);
}

void EraseFileFolder::render()
{
    show();
}

void EraseFileFolder::updateFileFolderErasureSummary(const RunSummary& run)
{
    showOnly(fileFolderSummary());
    m_fileFolder->render(run);
    m_fileFolder->show();
}

void EraseFileFolder::releaseRun()
{
    // Only the files summary holds many items; the others hold a few rows.
    if (m_fileFolder)
        m_fileFolder->releaseRun();
}

void EraseFileFolder::updateFreeSpaceErasureSummary(const RunSummary& run)
{
    showOnly(freeSpaceSummary());
    m_freeSpace->render(run);
    m_freeSpace->show();
}

void EraseFileFolder::updateTracesErasureSummary(const RunSummary& run)
{
    showOnly(tracesSummary());
    m_traces->render(run);
    m_traces->DarkwhitethemeTraces();
    m_traces->show();
}
