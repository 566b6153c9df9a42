#include "pages/FileFolder.h"
#include "theme/Images.h"
#include "theme/Theme.h"

#include "app/VantorApp.h"
#include "pages/FileSearchTask.h"
#include "widgets/BusyWork.h"
#include "widgets/DialogFolder.h"
#include "widgets/PageFormat.h"
#include "pages/Search_erase.h"
#include "platform/FileNames.h"
#include "run/EraseRequest.h"
#include "widgets/MessageBox.h"
#include "platform/Logging.h"

#include <QCheckBox>
#include <QDebug>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QUrl>

#include <vector>

namespace {

void inform(const QString& title, const QString& text)
{
    MessageBox box(title, text, MessageIcon::Information, ButtonRole::Ok);
    box.exec();
}

QString absoluteClean(const QString& path)
{
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
}

// True when path is folder itself or lies inside it, compared by whole path components.
bool isUnder(const QString& path, const QString& folder)
{
    if (folder == QLatin1String("/"))
        return true;
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

QStringList forms(const QString& path)
{
    const QString clean = absoluteClean(path);
    QStringList result{clean};
    const QString canonical = QFileInfo(clean).canonicalFilePath();
    if (!canonical.isEmpty() && canonical != clean)
        result << canonical;
    return result;
}

SelectedPathInfo makeRecord(const QFileInfo& info)
{
    SelectedPathInfo record;
    record.path = info.absoluteFilePath();
    record.isLink = info.isSymLink();
    record.isDir = !record.isLink && info.isDir();
    record.isFile = record.isLink || info.isFile();
    record.size = record.isLink || record.isDir ? 0 : info.size();
    return record;
}

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

FileFolder::FileFolder(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FileFolder"));
    resize(738, 540);
    widget_FilesFolders = new QWidget(this);
    widget_FilesFolders->setObjectName(QStringLiteral("widget_FilesFolders"));
    widget_FilesFolders->setGeometry(0, 0, 738, 540);

    groupBox_DragDrop = new QGroupBox(widget_FilesFolders);
    groupBox_DragDrop->setObjectName(QStringLiteral("groupBox_DragDrop"));
    groupBox_DragDrop->setGeometry(16, 100, 658, 380);
    groupBox_DragDrop->setFont(PageFormat::pageFont(16));
    label_3 = new QLabel(groupBox_DragDrop);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setGeometry(289, 90, 80, 80);
    label_3->setAlignment(Qt::AlignCenter);
    label_DragDrop = new QLabel(groupBox_DragDrop);
    label_DragDrop->setObjectName(QStringLiteral("label_DragDrop"));
    label_DragDrop->setGeometry(20, 180, 618, 40);
    label_DragDrop->setAlignment(Qt::AlignCenter);
    label_2 = new QLabel(groupBox_DragDrop);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(20, 222, 618, 20);
    label_2->setAlignment(Qt::AlignCenter);
    pushButton_AddItems = new QPushButton(groupBox_DragDrop);
    pushButton_AddItems->setObjectName(QStringLiteral("pushButton_AddItems"));
    pushButton_AddItems->setGeometry(264, 252, 130, 28);
    pushButton_AddItems->setFont(PageFormat::pageFont(13));

    pushButton_SearchErase = new QPushButton(widget_FilesFolders);
    pushButton_SearchErase->setObjectName(QStringLiteral("pushButton_SearchErase"));
    pushButton_SearchErase->setFont(PageFormat::pageFont(13));
    label_FileFolder1 = new QLabel(widget_FilesFolders);
    label_FileFolder1->setObjectName(QStringLiteral("label_FileFolder1"));
    label_FileFolder1->setGeometry(16, 14, 640, 30);
    label_FileFolder1->setFont(PageFormat::pageFont(15));
    label_FileFolder2 = new QLabel(widget_FilesFolders);
    label_FileFolder2->setObjectName(QStringLiteral("label_FileFolder2"));
    label_FileFolder2->setTextFormat(Qt::RichText);
    label_FileFolder2->setWordWrap(true);
    label_FileFolder2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_FileFolder2->setFont(PageFormat::pageFont(12));
    label_FileFolder3 = new QLabel(widget_FilesFolders);
    label_FileFolder3->setObjectName(QStringLiteral("label_FileFolder3"));
    label_FileFolder3->setWordWrap(true);
    label_FileFolder3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_FileFolder3->setFont(PageFormat::pageFont(12));
    tableWidget_FilesFolders = new QTableWidget(widget_FilesFolders);
    tableWidget_FilesFolders->setObjectName(QStringLiteral("tableWidget_FilesFolders"));
    tableWidget_FilesFolders->setFont(PageFormat::pageFont(13));
    pushButton_AddItems_2 = new QPushButton(widget_FilesFolders);
    pushButton_AddItems_2->setObjectName(QStringLiteral("pushButton_AddItems_2"));
    pushButton_AddItems_2->setFont(PageFormat::pageFont(13));
    label_FileFolder3_2 = new QLabel(widget_FilesFolders);
    label_FileFolder3_2->setObjectName(QStringLiteral("label_FileFolder3_2"));
    label_FileFolder3_2->setWordWrap(true);
    label_FileFolder3_2->hide();

    auto* table = tableWidget_FilesFolders;
    table->verticalHeader()->setVisible(false);
    table->setShowGrid(false);
    table->setWordWrap(false);
    // A path too long for its column keeps its start and its file name.
    table->setTextElideMode(Qt::ElideMiddle);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setDefaultSectionSize(21);
    table->horizontalHeader()->setDefaultSectionSize(88);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    setAcceptDrops(true);
    retranslateUi();
    m_dark = Theme::isDark();
    applyTheme(m_dark);
    layoutLanguage();
    // The name column leaves room for the longest translation of the size header.
    setupTable({50, 340, 80, 80, 30});
    if (VantorApp::GetInstance()->m_bFrench)
        table->setGeometry(16, 120, 658, 360);
    else
        table->setGeometry(16, 100, 658, 380);
    table->hide();
    pushButton_AddItems_2->hide();
    pushButton_AddItems->setIconSize(QSize(40, 22));
    pushButton_AddItems->setFlat(true);

    // Tab follows the page from top to bottom: the drop area's button or the
    // list, then the two buttons under it from left to right. A click leaves
    // the focus where it was.
    for (QPushButton* b : {pushButton_AddItems, pushButton_SearchErase, pushButton_AddItems_2})
        b->setFocusPolicy(Qt::TabFocus);
    // Tab leaves the list for the next control; the arrows move inside it.
    tableWidget_FilesFolders->setTabKeyNavigation(false);
    setTabOrder(pushButton_AddItems, tableWidget_FilesFolders);
    setTabOrder(tableWidget_FilesFolders, pushButton_SearchErase);
    setTabOrder(pushButton_SearchErase, pushButton_AddItems_2);

    connect(pushButton_AddItems, &QPushButton::clicked, this, &FileFolder::OnClickedAddItems);
    connect(pushButton_AddItems_2, &QPushButton::clicked, this, &FileFolder::OnClickedAddItems);
    connect(pushButton_SearchErase, &QPushButton::clicked, this, &FileFolder::OnClickedSearch_Erase);
}

Search_erase* FileFolder::searchDialog()
{
    if (m_search)
        return m_search;
    // Made now, it takes the look of the moment, as the page's theming would
    // give it; a language change it missed is passed on.
    m_search = new Search_erase(this);
    if (m_searchMissedLanguage) {
        m_searchMissedLanguage = false;
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(m_search, &change);
    }
    connect(m_search, &Search_erase::ProcessFileFolderPathForSearchErase, this,
            &FileFolder::ProcessFileSearchErasePath);
    connect(m_search, &Search_erase::closedByUser, this, &FileFolder::cancelSearch);
    return m_search;
}

FileFolder::~FileFolder()
{
    cancelSearch();
}

void FileFolder::retranslateUi()
{
    setWindowTitle(QStringLiteral("Vantor File Eraser"));
    label_DragDrop->setText(tr("Drag and Drop Files to Erase"));
    pushButton_AddItems->setText(tr("Select File"));
    label_2->setText(tr("or"));
    pushButton_SearchErase->setText(VantorApp::GetInstance()->m_bItalian ? tr("Cerca e cancella")
                                                                         : tr("Search && Erase"));
    label_FileFolder1->setText(tr("Erase Files & Folders"));
    label_FileFolder2->setText(
        tr("<html><head/><body><p>Drag and drop files/ folders in the box below or click "
           "'Select File' to add them.</p></body></html>"));
    label_FileFolder3->setText(tr("<html><head/><body><p>Use 'Search &amp; Erase' to locate and erase "
                                  "specific files.</p></body></html>"));
    pushButton_AddItems_2->setText(tr("Add Items"));
    label_FileFolder3_2->setText(tr("icon."));
    const QString tip = tr("Add file & folder");
    pushButton_AddItems->setToolTip(
        (m_dark ? QStringLiteral(
                      "<html><head/><body><p style='background-color: white; color: black;border:none;'>")
                : QStringLiteral(
                      "<html><head/><body><p style='background: white; color: black; border:none;'>")) +
        tip + QStringLiteral("</p></body></html>"));
}

void FileFolder::setupTable(const QList<int>& widths)
{
    auto* table = tableWidget_FilesFolders;
    table->setRowCount(0);
    table->setColumnCount(5);
    table->setHorizontalHeaderLabels({tr("No"), tr("Name"), tr("Folder"), tr("File"), tr("Size")});
    for (int c = 0; c < widths.size(); ++c)
        table->setColumnWidth(c, widths.at(c));
    for (int c = 2; c <= 4; ++c)
        table->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void FileFolder::layoutLanguage()
{
    const VantorApp* app = VantorApp::GetInstance();
    label_FileFolder3_2->hide();
    // Longer captions get wider buttons; the descriptions keep two lines above the drop area.
    const bool english = app->languageType() == LangEnglish;
    label_FileFolder2->setGeometry(16, 46, 660, english ? 24 : 34);
    label_FileFolder3->setGeometry(16, english ? 70 : 78, 660, 20);
    pushButton_SearchErase->setGeometry(16, 490, english ? 150 : 210, 28);
    // The add button ends short of the working window's Erase Now button, which
    // stands over this corner of the page.
    const int addWidth = english ? 150 : 210;
    const int addRight =
        PageFormat::eraseNowGeometry(app->languageType()).left() - PageFormat::kPageHostLeft - 12;
    pushButton_AddItems_2->setGeometry(addRight - addWidth, 490, addWidth, 28);
    pushButton_AddItems->setGeometry(english ? 264 : 224, 252, english ? 130 : 210, 28);
}

void FileFolder::applyTheme(bool dark)
{
    using PageFormat::setSheet;
    m_dark = dark;
    const Theme::Sheets sheet("FileFolder", dark);
    setSheet(widget_FilesFolders, sheet("host"));
    setSheet(label_FileFolder1, sheet("title"));
    setSheet(label_FileFolder2, sheet("text"));
    setSheet(label_FileFolder3, sheet("text"));
    setSheet(label_DragDrop, sheet("dragDrop"));
    setSheet(label_2, sheet("or"));
    label_3->setPixmap(Images::pixmap(dark ? QStringLiteral(":/images/images/Home Screen Updated/filefolderD.png")
                                           : QStringLiteral(":/images/images/Home Screen Updated/filefolder.png")));
    setSheet(label_3, QStringLiteral("background-color: transparent;"));
    setSheet(groupBox_DragDrop, sheet("dropBox"));
    setSheet(tableWidget_FilesFolders, sheet("table"));
    const QString buttons = sheet("button");
    for (QPushButton* b : {pushButton_AddItems, pushButton_AddItems_2, pushButton_SearchErase})
        setSheet(b, buttons);
}

void FileFolder::showFilled(bool filled)
{
    groupBox_DragDrop->setVisible(!filled);
    tableWidget_FilesFolders->setVisible(filled);
    // The drop area has its own button; this one belongs under a list.
    pushButton_AddItems_2->setVisible(filled);
}

void FileFolder::emptyPage()
{
    VantorApp* app = VantorApp::GetInstance();
    app->m_fileRowCounter = 1;
    app->m_fileSizeTotal = 0;
    m_selected.clear();
    tableWidget_FilesFolders->setRowCount(0);
    groupBox_DragDrop->show();
    tableWidget_FilesFolders->hide();
}

void FileFolder::render()
{
    emptyPage();
    pushButton_AddItems_2->hide();
    show();
}

void FileFolder::reset()
{
    emptyPage();
}

void FileFolder::AddfileButtonHide()
{
    pushButton_AddItems_2->hide();
    for (int c = 0; c < 5; ++c)
        tableWidget_FilesFolders->setColumnWidth(c, QList<int>{50, 280, 80, 80, 30}.at(c));
    tableWidget_FilesFolders->setGeometry(16, 100, 658, 380);
    label_3->show();
}

void FileFolder::themechange2()
{
    const bool dark = Theme::isDark();
    applyTheme(dark);
    pushButton_AddItems_2->setVisible(tableWidget_FilesFolders->rowCount() > 0);
    // A dialog made later takes the look it is made in.
    if (m_search) {
        if (dark)
            m_search->Darktheme();
        else
            m_search->whitetheme();
    }
    layoutLanguage();
    for (int c = 2; c <= 4; ++c)
        tableWidget_FilesFolders->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignRight |
                                                                            Qt::AlignVCenter);
}

QString FileFolder::formatDecimalSize(qint64 bytes)
{
    return PageFormat::formatDecimalSize(bytes);
}

SystemPathCheck::SystemPathCheck()
    : m_reserved(forms(QDir::homePath()) + forms(VantorApp::dataFolder()))
    , m_dataForms(forms(VantorApp::dataFolder()))
{
}

bool SystemPathCheck::refuses(const QString& path) const
{
    if (path.trimmed().isEmpty())
        return false;
    if (m_protected.contains(path))
        return true;
    for (const QString& candidate : forms(path)) {
        if (candidate == QLatin1String("/"))
            return true;
        // The home folder, the data folder, and any folder holding one of them.
        for (const QString& r : m_reserved) {
            if (isUnder(r, candidate))
                return true;
        }
        for (const QString& d : m_dataForms) {
            if (isUnder(candidate, d))
                return true;
        }
    }
    return false;
}

bool FileFolder::CheckSystemDirectoryPath(const QString& path)
{
    if (path.trimmed().isEmpty())
        return false;
    return SystemPathCheck().refuses(path);
}

void FileFolder::ProcessFileFolderPath(const QString& path)
{
    addRows(QStringList{path});
}

void FileFolder::addRows(const QStringList& paths)
{
    QStringList absolute;
    for (const QString& path : paths) {
        if (!path.isEmpty())
            absolute << absoluteClean(path);
    }
    if (absolute.isEmpty())
        return;
    // What each path holds is counted beside the window: a folder of a
    // million entries takes seconds to look through, and the window stays
    // live meanwhile.
    std::vector<EraseRequestBuilder::Contents> counts(size_t(absolute.size()));
    BusyWork::run([&absolute, &counts] {
        for (int i = 0; i < absolute.size(); ++i)
            counts[size_t(i)] = EraseRequestBuilder::contentsOf(absolute.at(i));
    });
    for (int i = 0; i < absolute.size(); ++i)
        addRow(absolute.at(i), counts[size_t(i)]);
}

void FileFolder::addRow(const QString& absolute, const EraseRequestBuilder::Contents& counts)
{
    VantorApp* app = VantorApp::GetInstance();
    app->m_fileSizeTotal += counts.bytes;
    app->m_addedPathList << absolute;

    auto* table = tableWidget_FilesFolders;
    // The counter is shared with the scheduler's table; never insert beyond this table's end.
    const int row = qBound(0, app->m_fileRowCounter - 1, table->rowCount());
    table->insertRow(row);
    QTableWidgetItem* number = cell(QString::number(app->m_fileRowCounter) + QLatin1Char('.'), Qt::AlignLeft);
    number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    number->setCheckState(Qt::Checked);
    table->setItem(row, 0, number);
    QTableWidgetItem* name = cell(absolute, Qt::AlignLeft);
    name->setToolTip(absolute); // the column shows long paths shortened in the middle
    table->setItem(row, 1, name);
    // A folder that could not be read to its end holds at least what was
    // counted: its figures say so, never that they are all.
    const QString more = counts.complete ? QString() : QStringLiteral("+");
    table->setItem(row, 2, cell(QString::number(counts.folders) + more, Qt::AlignRight));
    table->setItem(row, 3, cell(QString::number(counts.files) + more, Qt::AlignRight));
    table->setItem(row, 4, cell(formatDecimalSize(counts.bytes) + more, Qt::AlignRight));
    ++app->m_fileRowCounter;
    showFilled(true);
}

const QList<SelectedPathInfo>& FileFolder::getSelectedPathInfo()
{
    m_selected.clear();
    m_chosen.clear();
    // Each checked row as it is; what lies below a folder, and which paths are
    // repeats, the erase request decides, as it does for a scheduled task.
    auto* table = tableWidget_FilesFolders;
    const SystemPathCheck check;
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem* box = table->item(row, 0);
        QTableWidgetItem* name = table->item(row, 1);
        if (!box || !name || box->checkState() != Qt::Checked)
            continue;
        const QString path = name->text();
        // The path may have changed since it was added; never hand over a protected one.
        if (check.refuses(path))
            continue;
        m_chosen << path;
        m_selected << makeRecord(QFileInfo(path));
    }
    if (m_chosen.isEmpty())
        inform(tr("Select to Erase"), tr("Select files/ folders to erase."));
    return m_selected;
}

void FileFolder::addChosenPath(const QString& path)
{
    addChosenPaths(QStringList{path});
}

void FileFolder::addChosenPaths(const QStringList& paths)
{
    // Every chosen item is added; protected ones are left out, told once.
    bool refused = false;
    const SystemPathCheck check;
    QStringList taken;
    for (const QString& path : paths) {
        if (path.isEmpty())
            continue;
        if (check.refuses(path))
            refused = true;
        else
            taken << path;
    }
    addRows(taken);
    if (refused)
        inform(tr("Select to Erase"),
               tr("System files will not be add to erasure list. You can erase user data only."));
}

QStringList FileFolder::chooseFileOrDirectory()
{
    // Files or folders, as chosen in the list; "Select directory" shows folders only.
    return DialogFolder::choose(tr("Select File or Directory"), DialogFolder::Pick::FilesOrFolders);
}

void FileFolder::OnClickedAddItems()
{
    addChosenPaths(chooseFileOrDirectory());
}

void FileFolder::OnClickedSearch_Erase()
{
    Search_erase* search = searchDialog();
    search->clearLineEdit();
    search->show();
    search->raise();
}

bool FileFolder::searchRunning() const
{
    return m_searchTask && m_searchTask->isRunning();
}

void FileFolder::cancelSearch()
{
    if (!m_searchTask)
        return;
    m_searchTask->cancel();
    m_searchTask->wait();
    m_searchTask->deleteLater();
    m_searchTask = nullptr;
    m_search->setSearching(false);
}

void FileFolder::ProcessFileSearchErasePath(const QString& location, const QString& names)
{
    qCDebug(lcVantor) << "Search location:" << location;
    qCDebug(lcVantor) << "Search names:" << names;
    if (searchRunning())
        return;
    // The location itself is only searched, never erased; each match is checked on its own.
    if (VantorApp::RestrictSearchLocation(location)) {
        inform(tr("Search & Erase"),
               tr("System files will not be added to erasure list. You can erase user data only."));
        return;
    }
    m_searchTask = new FileSearchTask(location, names, this);
    connect(m_searchTask, &QThread::finished, this, &FileFolder::onSearchDone);
    searchDialog()->setSearching(true);
    m_searchTask->start();
}

void FileFolder::onSearchDone()
{
    FileSearchTask* task = m_searchTask;
    if (!task || task->cancelled())
        return;
    m_searchTask = nullptr;
    task->deleteLater();
    m_search->setSearching(false);
    m_search->close();
    const SystemPathCheck check;
    QStringList taken;
    for (const QString& match : task->matches()) {
        if (!check.refuses(match))
            taken << match;
    }
    addRows(taken);
    const int added = taken.size();
    if (added == 0)
        inform(tr("Search & Erase"), tr("No records found."));
    emit searchFinished(added);
}

void FileFolder::dragEnterEvent(QDragEnterEvent* event)
{
    groupBox_DragDrop->show();
    tableWidget_FilesFolders->hide();
    event->acceptProposedAction();
    emit changed(event->mimeData());
}

void FileFolder::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void FileFolder::dragLeaveEvent(QDragLeaveEvent* event)
{
    showFilled(tableWidget_FilesFolders->rowCount() > 0);
    event->accept();
}

void FileFolder::dropEvent(QDropEvent* event)
{
    if (addDroppedItems(event->mimeData()))
        event->acceptProposedAction();
}

bool FileFolder::addDroppedItems(const QMimeData* mime)
{
    // Each dropped item as given and the local path it names (empty when it names none).
    QList<QPair<QString, QString>> items;
    // Local files whose names cannot be carried exactly: never taken as a
    // look-alike name, which could be another file.
    QStringList inexact;
    // Lines of dropped text that may be pieces of one name with a line end inside.
    QStringList split;
    auto localPath = [&inexact](const QUrl& url) {
        const QString path = FileNames::localPath(url);
        if (path.isEmpty() && url.isLocalFile())
            inexact << FileNames::shown(url.toDisplayString(QUrl::PreferLocalFile));
        return path;
    };
    if (mime->hasUrls()) {
        // A file URL already is the exact name: trimming it would turn "notes " into "notes".
        for (const QUrl& url : mime->urls())
            items.append({url.toString(), localPath(url)});
    } else {
        // One path a line, each exactly as written: a name may begin or end
        // with a blank or a tab. Only the line end between lines goes.
        QStringList lines = mime->text().split(QLatin1Char('\n'));
        for (QString& line : lines) {
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
        }
        for (int i = 0; i < lines.size(); ++i) {
            const QString& piece = lines.at(i);
            if (piece.isEmpty())
                continue;
            const QUrl url(piece, QUrl::TolerantMode);
            QString path;
            if (url.isLocalFile() && piece.startsWith(QLatin1String("file:")))
                path = localPath(url);
            else if (piece.startsWith(QLatin1Char('/')))
                path = piece;
            // A line that names no path right after one that does may be the
            // rest of a name with a line end inside, which text cannot carry:
            // the line before is no name for sure, and is not taken.
            const QString& next = i + 1 < lines.size() ? lines.at(i + 1) : QString();
            if (!path.isEmpty() && !next.isEmpty() && !next.startsWith(QLatin1Char('/')) &&
                !next.startsWith(QLatin1String("file:"))) {
                split << FileNames::shown(piece + QLatin1Char('\n') + next);
                path.clear();
            }
            items.append({piece, path});
        }
    }
    if (!split.isEmpty())
        inform(tr("Select to Erase"), tr("These items were not added: a name dropped as text cannot hold a line "
                                         "break. Drop the files themselves, or add them with Add Items:\n%1")
                                          .arg(split.join(QLatin1Char('\n'))));
    if (!inexact.isEmpty())
        inform(tr("Select to Erase"), tr("These items were not added, because their names cannot be read "
                                         "exactly:\n%1")
                                          .arg(inexact.join(QLatin1Char('\n'))));
    // The items before a system path are added, as they come; the system
    // path and those after it are not.
    QStringList taken;
    bool refused = false;
    for (const auto& item : qAsConst(items)) {
        const QString& path = item.second;
        qCDebug(lcVantor) << "Dropped path (raw):" << item.first;
        qCDebug(lcVantor) << "Normalized path:" << path;
        // Text that names no absolute path is not something the user meant to erase.
        if (path.isEmpty())
            continue;
        if (CheckSystemDirectoryPath(path)) {
            refused = true;
            break;
        }
        taken << path;
    }
    addRows(taken);
    if (refused)
        inform(tr("Select to Erase"),
               tr("System files will not be added to erasure list. You can erase user data only."));
    showFilled(tableWidget_FilesFolders->rowCount() > 0);
    return !refused;
}

void FileFolder::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        if (!m_search)
            m_searchMissedLanguage = true;
        if (VantorApp::GetInstance()->m_bStartupComplete) {
            retranslateUi();
            layoutLanguage();
        }
        setupTable({50, 280, 80, 80, 30});
        tableWidget_FilesFolders->setGeometry(16, 150, 658, 330);
        reset();
    }
    QWidget::changeEvent(event);
}
