/*
 * Follows an erasure from the pages of the working window to the confirmation dialog and, in some
 * tests, on through the run to its records, report, cloud posts and summary. Most tests create
 * files in a test home, choose them on a page and call request(), which presses Erase Now while a
 * DialogScript reads and answers the dialogs; the Seen it returns is compared with expected item
 * lines. Window, application object and home folder are shared, so init() resets them before each
 * row. Because filesRoad() destroys the window, it has to be declared last.
 */
#include "app/VantorApp.h"
#include "engine/MainWipeThread.h"
#include "pages/EraseTraces.h"
#include "pages/EraseUnusedSpace.h"
#include "pages/ErasureSummary.h"
#include "pages/FileFolder.h"
#include "pages/ResultSummaries.h"
#include "pages/WipingWizard.h"
#include "platform/CommandRunner.h"
#include "platform/DiskTool.h"
#include "platform/FileNames.h"
#include "platform/PlistFormat.h"
#include "reports/ReportData.h"
#include "run/CloudPoster.h"
#include "run/EraseRequest.h"
#include "run/RunController.h"
#include "scheduler/SchedulerTask.h"
#include "settings/Setting.h"
#include "shell/FullDiskAccess.h"
#include "widgets/BusyWork.h"
#include "widgets/MessageBox.h"
#include "shell/TracesMain.h"
#include "shell/VantorMain.h"
#include "support/DbRows.h"
#include "support/FixtureVolume.h"
#include "support/LaunchRecorder.h"
#include "support/ScriptedDiskTool.h"
#include "support/RecordingCommandRunner.h"
#include "support/TestRoot.h"
#include "pages/DiskCardWidget.h"
#include "traces/TraceCatalog.h"

#include "pages/DialogScript.h"
#include "ui_TracesMain.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSemaphore>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// What the confirmation dialog saw when it opened.
struct Seen
{
    // Stays false when Erase Now was turned down before the confirmation opened.
    bool confirmation = false;
    QString confirmationText; // what the confirmation shows, label by label
    // Lines made by describe() and sorted by request(), so expected lists have to be written in
    // sorted order too. The list inside "request" keeps its own order.
    QStringList items;
    EraseRequest request; // the request the confirmation asks about
    // Copies of the application's selection lists, taken while the confirmation is open.
    QStringList files, volumes, traces;
    // One entry for each dialog other than the confirmation: its visible label texts joined with
    // "|".
    QStringList messages;
};

// Builds one catalog entry. parentId hangs it below another entry or a category, and the default
// empty path list suits an entry that just groups others. The same list goes into both paths and
// patterns.
APPLICATIONINFO record(const QString& name, int parentId, int id, const QVector<PATHINFO>& paths = {})
{
    APPLICATIONINFO r;
    r.name = name;
    r.parentId = parentId;
    r.id = id;
    r.installed = true;
    r.paths = paths;
    r.patterns = paths;
    return r;
}

PATHINFO pattern(const QString& path)
{
    PATHINFO p;
    p.path = path;
    return p;
}

// A property list goes into "second" and leaves "path" empty. The items made from it are of kind 2
// and carry the file in their name, as the expected lines in traces_data() show.
PATHINFO plist(const QString& path)
{
    PATHINFO p;
    p.second = path;
    return p;
}

// Mode, owner, size, time and content of every entry below a folder, links not followed.
QStringList fingerprint(const QString& folder)
{
    QStringList out;
    // System is needed to list FIFOs and dangling links, Hidden for names that start with a dot.
    // Without FollowSymlinks the iterator does not enter the link loops of the fixtures.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st;
        // lstat() describes a link itself, not its target. An entry that is gone by now is left
        // out.
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        QByteArray hash;
        // Content is read from regular files only, as opening a FIFO for reading would wait for a
        // writer.
        if (S_ISREG(st.st_mode))
            hash = QCryptographicHash::hash(TestRoot::readFile(path), QCryptographicHash::Sha1).toHex();
        // The mode is printed in octal with its type bits, so a regular file with mode 0600 reads
        // 100600. The time counts in whole seconds, and the hash is empty for anything but a
        // regular file.
        out << QStringLiteral("%1 %2 %3:%4 %5 %6 %7")
                   .arg(path)
                   .arg(st.st_mode, 0, 8)
                   .arg(st.st_uid)
                   .arg(st.st_gid)
                   .arg(st.st_size)
                   .arg(st.st_mtim.tv_sec)
                   .arg(QString::fromLatin1(hash));
    }
    // A directory is listed in no fixed order, so two fingerprints can be compared only once
    // sorted.
    out.sort();
    return out;
}

} // namespace

class TestEraseRequest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void files_data();
    void files();
    void scheduledAsInteractive_data();
    void scheduledAsInteractive();
    void traces_data();
    void traces();
    void rootToldWhoseTraces_data();
    void rootToldWhoseTraces();
    void freeSpace_data();
    void freeSpace();
    void freeSpaceCardsHeldUnderConfirmation();
    void cancelLeavesEverything();
    void proceedReplacesScheduleList();
    void refusedWhileRunning();
    void withoutFullDiskAccess();
    void droppedFolderWithNameNotUtf8();
    void hardLinkedFileCountsOnce();
    void finishedRunReleasedOnFilesPage();
    void windowAnswersWhileFolderLooked_data();
    void windowAnswersWhileFolderLooked();
    void actionsDuringRun_data();
    void actionsDuringRun();
    // Last: it ends with the working window out of use.
    void filesRoad();

private:
    // Shortens a path for comparison: "~" for the home folder, "@" for the base of the test root.
    QString rel(const QString& path) const;
    QString describe(const APPWIPINGINFO& item) const;
    // Presses Erase Now; answers the confirmation with confirmAnswer and
    // every message with OK, recording what was shown.
    Seen request(int confirmAnswer = 0);
    // Presses Erase Now, confirms, and waits for the run and its result
    // message; false when it did not come to its end.
    bool eraseFromPageToEnd();
    // Fills the home folder and the catalog, then opens the traces page; call it before
    // checkTraces(), which ticks entries in the tree that page shows.
    void makeTraceFixtures();
    // Takes labels below the top category: "App/Logs" ticks "Application Traces/App/Logs".
    void checkTraces(const QStringList& labels);

    TestRoot m_root;
    QString m_home;
    TracesMain* m_window = nullptr;
    // This and m_runner replace the disk tool and the command runner of the whole program. Both
    // are handed over by address, so cleanupTestCase() has to take them back before this object
    // goes.
    ScriptedDiskTool m_disks;
    RecordingCommandRunner m_runner;
};

void TestEraseRequest::initTestCase()
{
    // These tests hold the catalog to its macOS tables.
    SetCatalogPlatform(TracePlatform::MacOS);
    FileNames::useExactNames(); // as the program does at its start
    QVERIFY(m_root.isValid());
    m_home = m_root.home();
    // With the three pauses at zero, a run of a few small files ends well within the 20 seconds
    // the tests wait for it.
    MainWipeThread::s_startPauseMs = 0;
    MainWipeThread::s_livePauseMs = 0;
    MainWipeThread::s_deletedPauseMs = 0;
    // Answers the restart question with no and opens no dialog, so it uses up none of the answers
    // a test has scripted.
    WipingWizard::setRestartPrompt([](const QString&) { return false; });
    // Both replacements are in place before the window is created below, so nothing it does at its
    // start reaches the real tools.
    DiskTool::setInstance(&m_disks);
    CommandRunner::setInstance(&m_runner);
    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
    app->m_homePath = m_home;
    // The database lies in this folder, which has to exist before initDb() can open it.
    QVERIFY(QDir().mkpath(app->m_dataPath));
    QCOMPARE(app->m_localDb.initDb().type(), QSqlError::NoError);
    m_window = TracesMain::GetInstance();
    QVERIFY(m_window);
}

void TestEraseRequest::cleanupTestCase()
{
    // Volume sources and prompts are static and outlive this object; nullptr takes each
    // replacement out again.
    EraseUnusedSpace::setVolumeSource(nullptr);
    DiskTool::setInstance(nullptr);
    CommandRunner::setInstance(nullptr);
    WipingWizard::setRestartPrompt(nullptr);
}

void TestEraseRequest::init()
{
    VantorApp* app = VantorApp::GetInstance();
    // withoutFullDiskAccess() leaves this false, which would keep later tests from reaching the
    // confirmation.
    app->bFullDiskAccess = true;
    app->m_bErasureRunning = false;
    // The help action in actionsDuringRun() leaves 11 here.
    app->ErasureKind = 2;
    app->setCloudConnected(0);
    app->m_fileRowCounter = 1;
    m_disks.clear();
    m_runner.clear();
    EraseUnusedSpace::setVolumeSource(nullptr);
    // Takes the files, schedule lists and database of the previous row away together; folder and
    // database are then made again.
    QDir(m_home).removeRecursively();
    // The data folder lives in the home folder: the records start anew with it.
    QVERIFY(QDir().mkpath(app->m_dataPath));
    QCOMPARE(app->m_localDb.initDb().type(), QSqlError::NoError);
    // The window outlives the row, so paths listed by the previous one would otherwise be part of
    // the next request.
    m_window->fileFolderPage()->reset();
}

QString TestEraseRequest::rel(const QString& path) const
{
    QString out = path;
    // Home goes first: should it lie below the base, replacing the base first would break up the
    // longer path and no "~" would appear.
    out.replace(m_home, QStringLiteral("~"));
    out.replace(m_root.base(), QStringLiteral("@"));
    return out;
}

QString TestEraseRequest::describe(const APPWIPINGINFO& item) const
{
    // A five-byte file chosen from the home folder gives "0 name= path=~/a.txt size=5". The first
    // digit is the kind of item: in the expected lists 0 is a file, link or FIFO, 1 a folder, 2 a
    // property list and 3 the free space of a volume.
    QString text = QStringLiteral("%1 name=%2 path=%3 size=%4")
                       .arg(item.type)
                       .arg(rel(item.name), rel(item.path))
                       .arg(item.size);
    // Free-space items alone get these extra fields. The category is not passed through rel(), so
    // it shows the real base path.
    if (item.type == APPWIPINGINFO::UnusedSpace)
        text += QStringLiteral(" total=%1 count=%2 category=%3")
                    .arg(item.totalSize)
                    .arg(item.count)
                    .arg(item.category);
    return text;
}

Seen TestEraseRequest::request(int confirmAnswer)
{
    Seen seen;
    DialogScript script;
    // One answer serves both sorts of dialog and tells them apart by type: the confirmation is
    // recorded in full and closed with confirmAnswer, anything else is noted as a message and
    // closed with 0.
    auto answer = [this, &seen, confirmAnswer](QDialog* dialog) {
        if (qobject_cast<ErasureSummary*>(dialog)) {
            VantorApp* app = VantorApp::GetInstance();
            seen.confirmation = true;
            for (QLabel* label : dialog->findChildren<QLabel*>()) {
                // isVisibleTo() asks whether the label would show once its dialog does, which
                // keeps hidden labels out. Tool tips are added because a long name may be whole
                // only there.
                if (label->isVisibleTo(dialog))
                    seen.confirmationText += label->text() + QLatin1Char('|') + label->toolTip() + QLatin1Char('|');
            }
            // Copied now, as the dialog and the request it holds may be gone once done() has been
            // called.
            seen.request = qobject_cast<ErasureSummary*>(dialog)->request();
            for (const APPWIPINGINFO& item : qAsConst(seen.request.items))
                seen.items << describe(item);
            seen.files = app->m_selectedFilesFolders;
            seen.volumes = app->m_selectedVolumes;
            seen.traces = app->m_selectedTraces;
            // 0 cancels and 1 proceeds, as from the dialog's own buttons.
            dialog->done(confirmAnswer);
            return;
        }
        QStringList texts;
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (!label->text().isEmpty() && label->isVisibleTo(dialog))
                texts << label->text();
        }
        seen.messages << texts.join(QLatin1Char('|'));
        dialog->done(0);
    };
    // Each act() answers one dialog, so six leave room for messages around the confirmation.
    for (int i = 0; i < 6; ++i)
        script.act(answer);
    // The dialogs are modal and run inside this call, so "seen" is filled by the time it returns.
    m_window->OnBtnClickedEraseNow();
    seen.items.sort();
    return seen;
}

bool TestEraseRequest::eraseFromPageToEnd()
{
    DialogScript script;
    // Presses the real Proceed button. A different dialog is just dismissed, since looking for
    // next_btn in it could give null.
    script.act([](QDialog* d) {
        if (qobject_cast<ErasureSummary*>(d))
            QTest::mouseClick(d->findChild<QPushButton*>("next_btn"), Qt::LeftButton);
        else
            d->done(0);
    });
    script.answer(0); // the result message
    m_window->OnBtnClickedEraseNow();
    // Read only after Erase Now has returned, when the progress window exists if the run was
    // started. A null pointer makes the result false.
    QPointer<WipingWizard> wizard = m_window->wipingWizard();
    // Both conditions are needed: the run has to be complete, and the result message has to have
    // been answered, or it would stay open into the next test.
    return wizard && QTest::qWaitFor([&] { return wizard->isComplete() && script.pending() == 0; }, 20000);
}

// ---------------------------------------------------------------- files page

void TestEraseRequest::files_data()
{
    // Names below the home folder, handed to the page in this order. An empty "message" column
    // means that no message may appear at all.
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("message");

    // Folder d brings in its file, itself and its empty subfolder e. Folders count 0 bytes, so the
    // sizes here add up to 5 + 3 = 8.
    QTest::newRow("file, folder, empty folder")
        << QStringList{"a.txt", "d"}
        << QStringList{"0 name= path=~/a.txt size=5", "0 name= path=~/d/b.txt size=3",
                       "1 name= path=~/d size=0", "1 name= path=~/d/e size=0"}
        << QString();
    // Choosing a path again must add neither a second item nor its bytes.
    QTest::newRow("same file twice") << QStringList{"a.txt", "a.txt"}
                                     << QStringList{"0 name= path=~/a.txt size=5"} << QString();
    // The loop is handed over as the link it is; the FIFO as an entry of its
    // own, whose name alone goes.
    QTest::newRow("link loop and FIFO in a folder")
        << QStringList{"odd"}
        << QStringList{"0 name= path=~/odd/f.txt size=4", "0 name= path=~/odd/fifo size=0",
                       "0 name= path=~/odd/loop size=0", "1 name= path=~/odd size=0"}
        << QString();
    QTest::newRow("only a FIFO") << QStringList{"pipe"} << QStringList{"0 name= path=~/pipe size=0"} << QString();
    // A file's bytes count once, under the first of its names that is chosen.
    QTest::newRow("two names of one file")
        << QStringList{"l.txt", "l2"}
        << QStringList{"0 name= path=~/l.txt size=7", "0 name= path=~/l2 size=0"} << QString();
    // l.txt is chosen first and gets the 7 bytes; h/l3 is the same file and gets 0. The zero line
    // comes first only because the list is sorted by path.
    QTest::newRow("second name in a folder")
        << QStringList{"l.txt", "h"}
        << QStringList{"0 name= path=~/h/l3 size=0", "0 name= path=~/l.txt size=7", "1 name= path=~/h size=0"}
        << QString();
}

void TestEraseRequest::files()
{
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, items);
    QFETCH(QString, message);

    // Each row gets the whole set of files, so one that was not chosen would show up as an extra
    // item.
    QVERIFY(TestRoot::writeFile(m_home + "/a.txt", "aaaaa"));
    QVERIFY(TestRoot::writeFile(m_home + "/d/b.txt", "bbb"));
    QVERIFY(QDir().mkpath(m_home + "/d/e"));
    QVERIFY(TestRoot::writeFile(m_home + "/odd/f.txt", "ffff"));
    // odd/loop points back at odd, so a walk that followed links would go round in it.
    QVERIFY(QFile::link(m_home + "/odd", m_home + "/odd/loop"));
    QCOMPARE(::mkfifo(QFile::encodeName(m_home + "/odd/fifo").constData(), 0600), 0);
    QCOMPARE(::mkfifo(QFile::encodeName(m_home + "/pipe").constData(), 0600), 0);
    QVERIFY(TestRoot::writeFile(m_home + "/l.txt", "lllllll"));
    QVERIFY(QDir().mkpath(m_home + "/h"));
    const QByteArray first = QFile::encodeName(m_home + "/l.txt");
    // Together with l.txt this makes three names for one file of 7 bytes.
    for (const char* name : {"/l2", "/h/l3"})
        QCOMPARE(::link(first.constData(), QFile::encodeName(m_home + name).constData()), 0);

    // Opens the files page, to which the paths are then added and from which Erase Now takes its
    // choice.
    m_window->OnClickedFilesFolders();
    for (const QString& name : chosen)
        m_window->fileFolderPage()->ProcessFileFolderPath(m_home + "/" + name);

    const Seen seen = request();
    QCOMPARE(seen.items, items);
    QCOMPARE(seen.confirmation, !items.isEmpty());
    if (message.isEmpty())
        QVERIFY2(seen.messages.isEmpty(), qPrintable(seen.messages.join('\n')));
    else
        QVERIFY2(seen.messages.join('\n').contains(message), qPrintable(seen.messages.join('\n')));
    // request() cancelled the confirmation, so the file has to be there still.
    QVERIFY(QFileInfo::exists(m_home + "/a.txt"));
}

// The same files chosen on the files page and saved in a scheduled files task
// make the same items: paths, kinds, order, sizes and what each path led to.
void TestEraseRequest::scheduledAsInteractive_data()
{
    QTest::addColumn<QStringList>("chosen");
    QTest::newRow("plain file") << QStringList{"plain.txt"};
    QTest::newRow("nested folders with an empty folder") << QStringList{"tree"};
    QTest::newRow("file with two names") << QStringList{"one.txt", "names"};
    // Covers both places for a link: inside a chosen folder, and chosen itself.
    QTest::newRow("link to a folder outside") << QStringList{"with-link", "to-outside"};
    // b.txt is reached twice, through its folder and by its own name. Both ways of making a
    // request have to treat the overlap alike.
    QTest::newRow("folder and a file inside it") << QStringList{"tree", "tree/x/y/b.txt", "plain.txt"};
}

void TestEraseRequest::scheduledAsInteractive()
{
    QFETCH(QStringList, chosen);
    // The scheduled run takes each entry as the file system knows it.
    const QString home = QFileInfo(m_home).canonicalFilePath();
    // Lies beside the home folder, so init() does not remove it between rows; kept.txt is simply
    // written again.
    const QString outside = QFileInfo(m_root.base()).canonicalFilePath() + "/outside-folder";
    QVERIFY(TestRoot::writeFile(home + "/plain.txt", "plain"));
    QVERIFY(TestRoot::writeFile(home + "/tree/a.txt", "aaaa"));
    QVERIFY(TestRoot::writeFile(home + "/tree/x/y/b.txt", "bbbbbbbb"));
    QVERIFY(TestRoot::writeFile(home + "/tree/.hidden", "hh"));
    QVERIFY(QDir().mkpath(home + "/tree/x/empty"));
    QVERIFY(TestRoot::writeFile(home + "/one.txt", QByteArray(300, '1')));
    QVERIFY(QDir().mkpath(home + "/names/sub"));
    // Gives the 300-byte file a second name inside a folder, so both requests have to agree on
    // which name carries the bytes.
    QCOMPARE(::link(QFile::encodeName(home + "/one.txt").constData(),
                    QFile::encodeName(home + "/names/sub/second").constData()),
             0);
    QVERIFY(TestRoot::writeFile(outside + "/kept.txt", "kept"));
    QVERIFY(TestRoot::writeFile(home + "/with-link/own.txt", "own"));
    QVERIFY(QFile::link(outside, home + "/with-link/out"));
    QVERIFY(QFile::link(outside, home + "/to-outside"));

    QStringList paths;
    for (const QString& name : chosen)
        paths << home + "/" + name;
    VantorApp* app = VantorApp::GetInstance();
    // The list goes through the task file on disk, written and read back as a scheduled run would
    // find it. Making the request erases nothing, so the files page can look at the same files
    // afterwards.
    QVERIFY(SchedulerTask::writeList(app->m_fileSchedulerPath, paths));
    const EraseRequest scheduled =
        SchedulerTask::scheduledRun(app->m_fileSchedulerPath, false, app->m_algorithmId, app->m_verification);

    m_window->OnClickedFilesFolders();
    for (const QString& path : paths)
        m_window->fileFolderPage()->ProcessFileFolderPath(path);
    const Seen seen = request(0);
    QVERIFY(seen.confirmation);

    // Adds device, inode, method, verification and note to the usual line. Unlike seen.items, this
    // list is not sorted, so the order of erasure is compared as well.
    auto itemsOf = [this](const EraseRequest& request) {
        QStringList out;
        for (const APPWIPINGINFO& item : request.items)
            out << describe(item) + QStringLiteral(" dev=%1 ino=%2 method=%3/%4 note=%5")
                                        .arg(item.device)
                                        .arg(item.inode)
                                        .arg(item.algorithmId)
                                        .arg(item.verification)
                                        .arg(item.note);
        return out;
    };
    // Guards the comparison below, which two empty lists would pass.
    QVERIFY(!scheduled.items.isEmpty());
    QCOMPARE(itemsOf(scheduled), itemsOf(seen.request));
    QCOMPARE(scheduled.totalBytes, seen.request.totalBytes);
    QCOMPARE(scheduled.folders, seen.request.folders);
    // Nothing was erased, and what the link points to is no item of either.
    QCOMPARE(TestRoot::readFile(outside + "/kept.txt"), QByteArray("kept"));
    // The link may be an item, but the file behind it may not be one.
    QVERIFY(!itemsOf(scheduled).join('\n').contains("kept.txt"));
}

// ---------------------------------------------------------------- traces page

void TestEraseRequest::makeTraceFixtures()
{
    const QString h = m_home;
    QVERIFY(TestRoot::writeFile(h + "/cache/one.bin", QByteArray(100, '1')));
    QVERIFY(TestRoot::writeFile(h + "/cache/sub/two.bin", QByteArray(50, '2')));
    // This link and cache/sub/again each point to a folder that contains them, so following either
    // would never come to an end.
    QVERIFY(QFile::link(h + "/cache", h + "/cache/loop"));
    QVERIFY(QFile::link(h + "/cache/sub", h + "/cache/sub/again"));
    QVERIFY(TestRoot::writeFile(h + "/p1.plist", "<plist/>"));
    QVERIFY(TestRoot::writeFile(h + "/p2.plist", "<plist/>"));
    QVERIFY(TestRoot::writeFile(h + "/logs/a.log", "aaaaaaa"));
    QVERIFY(TestRoot::writeFile(h + "/logs/b.log", "bbbbbbbb"));
    QVERIFY(TestRoot::writeFile(h + "/logs/c.txt", "ccccccccc"));
    QCOMPARE(::mkfifo(QFile::encodeName(h + "/fifo").constData(), 0600), 0);
    QVERIFY(TestRoot::writeFile(h + "/Library/Containers/com.apple.QuickTimePlayerX/Data/history", "recent"));
    // No catalog entry below names this file. The row "player and its preferences" expects it all
    // the same, along with the player's history.
    QVERIFY(TestRoot::writeFile(h + "/Library/Preferences/com.apple.QuickTimePlayerX.plist", "<prefs/>"));
    QVERIFY(TestRoot::writeFile(h + "/Caches/CacheA/x", "xxxxx"));
    QVERIFY(TestRoot::writeFile(h + "/Caches/CacheB/y", "yyyyyy"));
    QVERIFY(TestRoot::writeFile(h + "/Caches/Other/z", "z"));

    VantorApp* app = VantorApp::GetInstance();
    CATEGORYINFO top;
    top.name = QStringLiteral("Application Traces");
    // The parent id of the "App" entry. The entries 101 to 108 hang below App's own id, 100, which
    // gives paths such as "Application Traces/App/Logs".
    top.id = 4;
    app->m_categoryList = {top};
    const QVector<APPLICATIONINFO> records = {
        record("App", 4, 100),
        record("Cache", 100, 101, {pattern(h + "/cache/*")}),
        record("Prefs", 100, 102, {plist(h + "/p1.plist")}),
        record("More prefs", 100, 103, {plist(h + "/p2.plist")}),
        record("Logs", 100, 104, {pattern(h + "/logs/*.log")}),
        record("Pipe", 100, 105, {pattern(h + "/fifo"), pattern(h + "/gone")}),
        record("Player", 100, 106,
               {pattern(h + "/Library/Containers/com.apple.QuickTimePlayerX/Data/history")}),
        record("Browser caches", 100, 107, {pattern(h + "/Caches/Cache*/*")}),
        record("All caches", 100, 108, {pattern(h + "/Caches/*")}),
    };
    app->m_appList = records;
    app->m_applicationTracesList = records;
    // With the other two lists empty, what the tests find and tick comes from the records above.
    app->m_internetTracesList.clear();
    app->m_systemTracesList.clear();
    // Removes the saved selection, so that ticks from an earlier row do not return when the page
    // opens.
    QFile::remove(EraseTraces::selectionFilePath());
    m_window->OnClickedTraces();
}

void TestEraseRequest::checkTraces(const QStringList& labels)
{
    QTreeWidget* tree = EraseTraces::shownTree(0);
    QVERIFY(tree);
    for (const QString& label : labels) {
        bool found = false;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            // Compares the whole path, so an entry of the same name below another parent is not
            // ticked by mistake.
            if (m_window->getItemFullPath(*it) == "Application Traces/" + label) {
                (*it)->setCheckState(0, Qt::Checked);
                found = true;
            }
        }
        QVERIFY2(found, qPrintable(label));
    }
}

void TestEraseRequest::traces_data()
{
    // Labels as checkTraces() takes them. Ticking the parent "App" stands for all its children.
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("madeLater"); // files made after the page was shown

    const QString p1 = "2 name=~/p1.plist path= size=0";
    const QString p2 = "2 name=~/p2.plist path= size=0";
    // A pattern for a folder's contents: every entry below it an item of its own, the folder kept.
    const QStringList cache{"0 name= path=~/cache/loop size=0", "0 name= path=~/cache/one.bin size=100",
                            "0 name= path=~/cache/sub/again size=0", "0 name= path=~/cache/sub/two.bin size=50",
                            "1 name= path=~/cache/sub size=0"};
    // c.txt lies in the same folder but does not match "*.log", so it must not be listed.
    const QStringList logs{"0 name= path=~/logs/a.log size=7", "0 name= path=~/logs/b.log size=8"};
    const QStringList caches{"0 name= path=~/Caches/CacheA/x size=5", "0 name= path=~/Caches/CacheB/y size=6"};
    const QString history =
        "0 name= path=~/Library/Containers/com.apple.QuickTimePlayerX/Data/history size=6";
    const QString playerPrefs = "2 name=~/Library/Preferences/com.apple.QuickTimePlayerX.plist path= size=0";

    QTest::newRow("two property lists")
        << QStringList{"App/Prefs", "App/More prefs"} << QStringList{p1, p2} << QString() << QStringList();
    QTest::newRow("folder pattern with link loops") << QStringList{"App/Cache"} << cache << QString() << QStringList();
    QTest::newRow("file wildcard") << QStringList{"App/Logs"} << logs << QString() << QStringList();
    QTest::newRow("folder wildcard") << QStringList{"App/Browser caches"} << caches << QString() << QStringList();
    QTest::newRow("player and its preferences")
        << QStringList{"App/Player"} << QStringList{history, playerPrefs} << QString() << QStringList();
    // The browsers' caches lie inside all caches: what an unchecked entry
    // names is left, folders and all; checked too, it goes.
    const QStringList otherCaches{"0 name= path=~/Caches/Other/z size=1",
                                  "1 name= path=~/Caches/Other size=0"};
    const QStringList cacheFolders{"1 name= path=~/Caches/CacheA size=0",
                                   "1 name= path=~/Caches/CacheB size=0"};
    QTest::newRow("all caches, the browsers' left")
        << QStringList{"App/All caches"} << otherCaches << QString() << QStringList();
    // Makes 17 items: 4 for property lists and player, 5 for the cache, 2 logs, 2 browser cache
    // files, 2 for Other and 2 cache folders. CacheA/x is named by two entries and still appears
    // once; the Pipe entry adds nothing.
    QStringList all =
        QStringList{p1, p2, history, playerPrefs} + cache + logs + caches + otherCaches + cacheFolders;
    // request() sorts what it saw, so the joined list has to be sorted in the same way.
    all.sort();
    QTest::newRow("parent and all children, each once") << QStringList{"App"} << all << QString() << QStringList();
    // On this page a FIFO makes no item, unlike on the files page, where it is erased as an entry.
    // With the second path not there either, nothing is left to confirm.
    QTest::newRow("FIFO and missing path")
        << QStringList{"App/Pipe"} << QStringList{}
        << QStringLiteral("The selection holds nothing that can be erased.") << QStringList();
    QTest::newRow("nothing checked") << QStringList{} << QStringList{}
                                     << QStringLiteral("Select traces you want to erase.") << QStringList();
    // Patterns have to be resolved when Erase Now is pressed, not when the page is shown. The new
    // files hold "later", hence size=5; "gone" turns from a missing path into an item.
    QTest::newRow("made after the page was shown")
        << QStringList{"App/Logs", "App/Pipe", "App/Browser caches"}
        << QStringList{"0 name= path=~/Caches/CacheA/x size=5", "0 name= path=~/Caches/CacheB/y size=6",
                       "0 name= path=~/Caches/CacheC/w size=5", "0 name= path=~/gone size=5",
                       "0 name= path=~/logs/a.log size=7", "0 name= path=~/logs/b.log size=8",
                       "0 name= path=~/logs/d.log size=5"}
        << QString() << QStringList{"logs/d.log", "gone", "Caches/CacheC/w"};
}

void TestEraseRequest::traces()
{
    QFETCH(QStringList, checked);
    QFETCH(QStringList, items);
    QFETCH(QString, message);
    QFETCH(QStringList, madeLater);

    makeTraceFixtures();
    checkTraces(checked);
    // Written after the page was built and the entries ticked, which is the point of the rows that
    // use this column.
    for (const QString& file : madeLater)
        QVERIFY(TestRoot::writeFile(m_home + '/' + file, "later"));
    const Seen seen = request();
    QCOMPARE(seen.items, items);
    QCOMPARE(seen.confirmation, !items.isEmpty());
    // The application keeps the ticked entries by their full path, top category included.
    if (!items.isEmpty())
        QVERIFY(seen.traces.contains("Application Traces/" + checked.first()));
    if (message.isEmpty())
        QVERIFY2(seen.messages.isEmpty(), qPrintable(seen.messages.join('\n')));
    else
        QVERIFY2(seen.messages.join('\n').contains(message), qPrintable(seen.messages.join('\n')));
}

// The administrator erasing another account's traces is told whose they
// are before Proceed.
void TestEraseRequest::rootToldWhoseTraces_data()
{
    QTest::addColumn<uint>("owner");
    QTest::addColumn<bool>("told");
    // The id needs an entry in the user database, as the test looks up its name.
    QTest::newRow("another account's") << 65534u << true;
    QTest::newRow("the administrator's own") << 0u << false;
}

void TestEraseRequest::rootToldWhoseTraces()
{
    // Giving files to another owner takes administrator rights, so without them the test is
    // skipped and does not fail.
    if (::geteuid() != 0)
        QSKIP("only the administrator erases the traces of another account");
    QFETCH(uint, owner);
    QFETCH(bool, told);
    makeTraceFixtures();
    for (const char* path : {"/logs", "/logs/a.log", "/logs/b.log"})
        QCOMPARE(::lchown(QFile::encodeName(m_home + path).constData(), owner, owner), 0);
    checkTraces({"App/Logs"});
    const Seen seen = request(0);
    QVERIFY(seen.confirmation);
    // Points to storage that a later call may overwrite, so the name is copied into "line"
    // straight away.
    const struct passwd* account = ::getpwuid(owner);
    QVERIFY(account);
    const QString line = "Traces of the account: " + QString::fromLocal8Bit(account->pw_name);
    QCOMPARE(seen.confirmationText.contains(line), told);
    // Looks for the start of the line alone: when nothing is to be told, no other account may be
    // named either.
    QCOMPARE(seen.confirmationText.contains("Traces of the account"), told);
    QVERIFY(QFileInfo::exists(m_home + "/logs/a.log"));
}

// ---------------------------------------------------------------- free-space page

void TestEraseRequest::freeSpace_data()
{
    // Ticks the card; goneBeforeRequest then takes the volume away before Erase Now.
    QTest::addColumn<bool>("check");
    QTest::addColumn<bool>("goneBeforeRequest");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("message");

    // The path is shortened to "@" by describe() but the category is not, so the expected text
    // builds in the real base path.
    QTest::newRow("checked volume")
        << true << false
        << QStringList{"3 name= path=@/vol size=600 total=1000 count=1 category=Fixture/Fixture (" + m_root.base() + "/vol)"}
        << QString();
    // The folder stays on disk after the volume is gone. Its existence alone must not count as a
    // mounted volume, or the disk below it would be filled.
    QTest::newRow("empty mount point")
        << true << true << QStringList{} << QStringLiteral("The selected volume is no longer mounted.");
    QTest::newRow("no card checked") << false << false << QStringList{}
                                     << QStringLiteral("Select a volume to erase free space.");
}

void TestEraseRequest::freeSpace()
{
    QFETCH(bool, check);
    QFETCH(bool, goneBeforeRequest);
    QFETCH(QStringList, items);
    QFETCH(QString, message);

    const QString mount = m_root.base() + "/vol";
    QVERIFY(QDir().mkpath(mount));
    const VolumeFacts volume = fixtureVolume(mount);
    // Holds its own copy of the volume, so the source stays valid until init() or
    // cleanupTestCase() takes it out.
    EraseUnusedSpace::setVolumeSource([volume] { return QList<VolumeFacts>{volume}; });
    m_disks.setInfo(mount, QStringLiteral("   Device Node:               /dev/fixture1\n"
                                          "   Mount Point:               %1\n")
                               .arg(mount));

    VantorApp* app = VantorApp::GetInstance();
    m_window->OnClickedFreeSpace();
    EraseUnusedSpace* page = m_window->unusedSpacePage();
    // The page names its single disk after the volume; give it a media name of its own.
    QCOMPARE(app->m_diskList.size(), 1);
    app->m_diskList[0].mediaName = QStringLiteral("Fixture");
    QCOMPARE(page->cards().size(), 1);
    // Set on the card as well as in the disk list above, so that both give the same "Fixture/..."
    // label.
    page->cards().first()->setProperty("mediaName", QStringLiteral("Fixture"));
    page->cards().first()->setChecked(check);
    if (goneBeforeRequest) {
        // Unmounted after the page was shown: neither the disk tool nor the volume list knows it now.
        m_disks.clear();
        EraseUnusedSpace::setVolumeSource([] { return QList<VolumeFacts>{}; });
    }

    const Seen seen = request();
    QCOMPARE(seen.items, items);
    QCOMPARE(seen.confirmation, !items.isEmpty());
    if (!items.isEmpty()) {
        QCOMPARE(seen.volumes, QStringList{"Fixture/Fixture (" + m_root.base() + "/vol)"});
        // The confirmation names the volume that will be filled (whole in its tool tip).
        QVERIFY2(seen.confirmationText.contains("Fixture (" + m_root.base() + "/vol)"),
                 qPrintable(seen.confirmationText));
    }
    if (message.isEmpty())
        QVERIFY2(seen.messages.isEmpty(), qPrintable(seen.messages.join('\n')));
    else
        QVERIFY2(seen.messages.join('\n').contains(message), qPrintable(seen.messages.join('\n')));
    // An item without a path would name no volume to fill.
    for (const APPWIPINGINFO& item : seen.request.items)
        QVERIFY(!item.path.isEmpty());
}

// A volume mounted while the user is asked to confirm changes no card under
// the question; afterwards the cards show it, and the tick is still on the
// volume the user chose, though another card now stands in its place.
void TestEraseRequest::freeSpaceCardsHeldUnderConfirmation()
{
    const QString mount = m_root.base() + "/vol";
    const QString other = m_root.base() + "/other";
    QVERIFY(QDir().mkpath(mount) && QDir().mkpath(other));
    // The source below reads this local list by reference. It has to be taken out before the
    // function returns; after a failed check, init() or cleanupTestCase() does so.
    QList<VolumeFacts> mounted{fixtureVolume(mount)};
    EraseUnusedSpace::setVolumeSource([&mounted] { return mounted; });
    m_disks.setInfo(mount, QStringLiteral("   Device Node:               /dev/fixture1\n"
                                          "   Mount Point:               %1\n")
                               .arg(mount));
    m_window->OnClickedFreeSpace();
    EraseUnusedSpace* page = m_window->unusedSpacePage();
    QCOMPARE(page->cards().size(), 1);
    page->cards().first()->setChecked(true);

    QStringList underQuestion;
    DialogScript script;
    script.act([&](QDialog* dialog) {
        if (qobject_cast<ErasureSummary*>(dialog)) {
            // Put at the front, so the new volume takes position 0, where the chosen card stood. A
            // tick remembered by position would then end up on the wrong volume.
            mounted.prepend(fixtureVolume(other, QStringLiteral("/dev/fixture2")));
            m_window->GetDriveRefresh(); // the drive notification
            // Carries out pending deleteLater() calls now, so cards already given up would be gone
            // before page->cards() is read.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            for (DiskCardWidget* card : page->cards())
                underQuestion << card->property("volumeId").toString() +
                                     (card->isChecked() ? QStringLiteral(" ticked") : QString());
        }
        dialog->done(0);
    });
    m_window->OnBtnClickedEraseNow();
    // One card, still ticked: the refresh was held back while the question was open.
    QCOMPARE(underQuestion, QStringList{mount + " ticked"});
    // The held refresh has taken place by the time Erase Now returns.
    QCOMPARE(page->cards().size(), 2);
    QCOMPARE(page->cards().at(0)->property("volumeId").toString(), other);
    QVERIFY(!page->cards().at(0)->isChecked());
    QCOMPARE(page->cards().at(1)->property("volumeId").toString(), mount);
    QVERIFY(page->cards().at(1)->isChecked());
    EraseUnusedSpace::setVolumeSource(nullptr);
}

// ---------------------------------------------------------------- confirmation

void TestEraseRequest::cancelLeavesEverything()
{
    makeTraceFixtures();
    VantorApp* app = VantorApp::GetInstance();
    // Valid, and different from what the ticked entries would write, so an early rewrite would
    // show.
    const QByteArray schedule =
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>TotalFiles</key>"
        "<integer>1</integer><key>SchedulerFilePath0</key><string>/old</string></dict></plist>";
    QVERIFY(TestRoot::writeFile(app->m_tracesSchedulerPath, schedule));
    // Taken after fixtures and schedule are written, so any difference found later comes from the
    // request.
    const QStringList before = fingerprint(m_home);
    // Makes sure the fingerprint covers the fixtures; two empty lists would be equal as well.
    QVERIFY(before.size() > 10);

    checkTraces({"App"});
    const Seen seen = request(0);
    QVERIFY(seen.confirmation);
    QVERIFY(seen.items.size() > 5);
    QCOMPARE(fingerprint(m_home), before);
    QCOMPARE(TestRoot::readFile(app->m_tracesSchedulerPath), schedule);
    QVERIFY(m_runner.calls().isEmpty()); // no command of any kind before Proceed
    // Holds because the test functions declared before this one all cancel. After a confirmed run,
    // a progress window could still be there.
    QVERIFY(!m_window->wipingWizard());
}

void TestEraseRequest::proceedReplacesScheduleList()
{
    makeTraceFixtures();
    VantorApp* app = VantorApp::GetInstance();
    // Content that cannot be read as a list must not keep the new list from being written.
    QVERIFY(TestRoot::writeFile(app->m_tracesSchedulerPath, "old, not even a plist"));
    checkTraces({"App/Prefs", "App/Cache"});
    const Seen seen = request(1);
    QVERIFY(seen.confirmation);
    QPointer<WipingWizard> wizard = m_window->wipingWizard();
    QVERIFY(wizard);
    DialogScript outcome;
    // Queued before the wait, because the result message opens while the loop below is processing
    // events.
    outcome.answer(0);
    QTRY_VERIFY_WITH_TIMEOUT(wizard->isComplete(), 20000);

    QSettings list(app->m_tracesSchedulerPath, PlistFormat::format());
    // Two ticked entries make two paths. They are stored as the catalog has them, with the pattern
    // unexpanded, and in catalog order: Cache precedes Prefs although Prefs was ticked first.
    QCOMPARE(list.value("TotalFiles").toInt(), 2);
    QCOMPARE(list.value("SchedulerFilePath0").toString(), m_home + "/cache/*");
    QCOMPARE(list.value("SchedulerFilePath1").toString(), m_home + "/p1.plist");
    QVERIFY(!QFileInfo::exists(m_home + "/p1.plist"));
    QVERIFY(!QFileInfo::exists(m_home + "/cache/one.bin"));
    QVERIFY(!QFileInfo::exists(m_home + "/cache/sub/two.bin"));
    QVERIFY(QFileInfo::exists(m_home + "/p2.plist"));
    QVERIFY(QFileInfo::exists(m_home + "/logs/a.log"));
}

void TestEraseRequest::refusedWhileRunning()
{
    VantorApp* app = VantorApp::GetInstance();
    QVERIFY(TestRoot::writeFile(m_home + "/a.txt", "aaaaa"));
    m_window->OnClickedFilesFolders();
    m_window->fileFolderPage()->ProcessFileFolderPath(m_home + "/a.txt");
    // An earlier test may have left its progress window, so the check below is for the same
    // pointer and not for null.
    const QPointer<WipingWizard> earlier = m_window->wipingWizard();
    // Only the flag is set; no run exists, so nothing has to be stopped afterwards.
    app->m_bErasureRunning = true;
    DialogScript script;
    script.answer(0);
    script.answer(1); // a confirmation, should one wrongly open
    m_window->OnclickedRegister();
    // Cleared before the checks, as a failed one leaves the function at once.
    app->m_bErasureRunning = false;
    // Exactly one text: had a confirmation followed, it would be listed here too.
    QCOMPARE(script.texts(), QStringList{"Erasure Running|An erasure is running.\nPlease wait until it ends, or "
                                         "stop it, before you start another erasure."});
    QCOMPARE(m_window->wipingWizard(), earlier.data());
}

void TestEraseRequest::withoutFullDiskAccess()
{
    VantorApp* app = VantorApp::GetInstance();
    QVERIFY(TestRoot::writeFile(m_home + "/a.txt", "aaaaa"));
    m_window->OnClickedFilesFolders();
    m_window->fileFolderPage()->ProcessFileFolderPath(m_home + "/a.txt");
    // Switched off after the file was added, so that just Erase Now meets the lack of access.
    app->bFullDiskAccess = false;
    const QPointer<WipingWizard> earlier = m_window->wipingWizard();
    // Passes 1, so a confirmation opened by mistake would go on to erase a.txt, and the check of
    // its content would notice.
    const Seen seen = request(1);
    QVERIFY(!seen.confirmation);
    QVERIFY(seen.messages.isEmpty());
    FullDiskAccess* instructions = m_window->findChild<FullDiskAccess*>();
    // Still open after request() returned and not among its messages: the instructions do not
    // block the window as the scripted dialogs do.
    QVERIFY(instructions && instructions->isVisible());
    QVERIFY(instructions->isWindow());
    QCOMPARE(m_window->wipingWizard(), earlier.data());
    QCOMPARE(TestRoot::readFile(m_home + "/a.txt"), QByteArray("aaaaa"));
    instructions->close();
}

// ---------------------------------------------------------------- a folder that takes long to look through

// Looking through a folder (counting it for the files page, listing it for
// the confirmation) can take seconds; it is done beside the window, which
// answers meanwhile behind the busy sign. The look is held here until the
// window has answered, so the order shows it.
void TestEraseRequest::windowAnswersWhileFolderLooked_data()
{
    QTest::addColumn<bool>("eraseNow"); // false: adding the folder to the files page
    QTest::newRow("adding the folder") << false;
    QTest::newRow("Erase Now") << true;
}

void TestEraseRequest::windowAnswersWhileFolderLooked()
{
    QFETCH(bool, eraseNow);
    QVERIFY(TestRoot::writeFile(m_home + "/docs/a.txt", "aaa"));
    m_window->OnClickedFilesFolders();
    FileFolder* page = m_window->fileFolderPage();
    // Added before the hook below is set, so in this row only the look made by Erase Now is held.
    if (eraseNow)
        page->ProcessFileFolderPath(m_home + "/docs");

    QStringList order;
    QSemaphore held;
    // Runs at the start of the work and holds it until the window answers. The time limit turns a
    // window that never answers into a failed comparison and not a hang.
    BusyWork::beforeWork = [&held] { held.tryAcquire(1, TimeBounds::kHangMs); };
    // Fires only when events are processed. If the look blocked the window, this would run after
    // the work had ended, and the order or the busy sign would be wrong.
    QTimer::singleShot(0, m_window, [&] {
        const QWidget* modal = QApplication::activeModalWidget();
        order << QStringLiteral("window answered, busy sign %1")
                     .arg(modal && modal->inherits("AnimationWindow") && modal->isVisible() ? "shown" : "missing");
        held.release();
    });
    DialogScript script;
    script.act([&order](QDialog* dialog) {
        order << (qobject_cast<ErasureSummary*>(dialog) ? QStringLiteral("confirmation") : QStringLiteral("message"));
        dialog->done(0);
    });
    if (eraseNow) {
        m_window->OnBtnClickedEraseNow();
    } else {
        page->ProcessFileFolderPath(m_home + "/docs");
        // Column 3 holds the number of files in the folder, here 1.
        order << QStringLiteral("row %1").arg(page->findChild<QTableWidget*>()->item(0, 3)->text());
    }
    // The hook refers to the local semaphore, so it must not outlive this function.
    BusyWork::beforeWork = nullptr;
    QCOMPARE(order, QStringList({QStringLiteral("window answered, busy sign shown"),
                                 eraseNow ? QStringLiteral("confirmation") : QStringLiteral("row 1")}));
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(TestRoot::readFile(m_home + "/docs/a.txt"), QByteArray("aaa"));
}

// ---------------------------------------------------------------- what the user does during a run

// A run is what the user confirmed: a help page, another method in the
// settings, a page, the theme or the language chosen while it goes on change
// neither what it erases and records nor the message that closes it. The run
// waits on the cloud's first answer, so each action surely falls inside it.
void TestEraseRequest::actionsDuringRun_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("answer"); // the answer to a message the action opens; -1: none
    QTest::newRow("help topics") << "help" << 0; // says where the page is
    QTest::newRow("settings OK with another method and verification") << "method" << -1;
    QTest::newRow("page change") << "page" << 0;
    QTest::newRow("theme change") << "theme" << -1;
    QTest::newRow("language change") << "language" << int(MessageBox::ResultCancel);
}

void TestEraseRequest::actionsDuringRun()
{
    QFETCH(QString, action);
    QFETCH(int, answer);
    VantorApp* app = VantorApp::GetInstance();
    const int method = 6, verification = 1; // "Pseudo-random", random verification
    // init() does not reset these two and the "method" row leaves 12 and 2 behind, so each row
    // sets them itself.
    app->m_algorithmId = method;
    app->m_verification = verification;
    QVERIFY(QDir().mkpath(app->m_dataPath));
    QCOMPARE(app->m_localDb.initDb().type(), QSqlError::NoError);
    QVERIFY(TestRoot::writeFile(m_home + "/docs/a.txt", QByteArray(3000, 'a')));
    QVERIFY(TestRoot::writeFile(m_home + "/docs/sub/b.txt", QByteArray(2000, 'b')));
    m_window->OnClickedFilesFolders();
    m_window->fileFolderPage()->ProcessFileFolderPath(m_home + "/docs");

    // The cloud's first answer waits for the test; every document is kept.
    static int cloudId = 700;
    // Counts on from row to row, from 701 to 705, so the queries below find the records of their
    // own run.
    const QString processId = QString::number(++cloudId);
    QSemaphore answerFirst;
    QMutex postsLock;
    QList<QPair<QString, QString>> posts;
    CloudPoster::setPostFunction([&](const QString& operation, const QString& json) {
        {
            // The inner braces release the lock before the wait below; held through it, it would
            // keep other posts from being noted.
            QMutexLocker lock(&postsLock);
            posts << qMakePair(operation, json);
        }
        if (operation != QLatin1String("VantorFileInitialData"))
            return QStringLiteral("Success");
        // Holds back the first answer and with it the run. After two minutes it gives up, so a
        // failed test cannot hang here for good.
        answerFirst.tryAcquire(1, 120000);
        // For id 701 the answer reads "Success|X701". The rows are looked up as 701, so the letter
        // is not part of the stored id.
        return QStringLiteral("Success|X") + processId;
    });
    LaunchRecorder launches;
    Setting* setting = nullptr;
    // Also runs when a check fails and returns early. The order matters: the first answer is
    // released, the poster comes to rest, and only then is the post function removed, since it
    // refers to locals of this function.
    const auto restore = qScopeGuard([&] {
        answerFirst.release();
        CloudPoster::instance()->waitForIdle(30000);
        CloudPoster::setPostFunction(nullptr);
        app->setCloudConnected(0);
        // Theme and language are not reset by init(), so they are put back here.
        if (setting && action == QLatin1String("theme"))
            setting->form()->comboBox_Theme->setCurrentIndex(0);
        if (setting && action == QLatin1String("language")) {
            setting->OnCreateLanguagesActions(0); // the restart question comes once per process
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(qApp, &change);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        }
        if (setting)
            setting->on_pushButton_close_clicked();
    });
    QCoreApplication::processEvents(); // the working window's own cloud check is done with
    app->setCloudConnected(1);

    DialogScript script;
    script.act([](QDialog* d) { QTest::mouseClick(d->findChild<QPushButton*>("next_btn"), Qt::LeftButton); });
    // Answers are used in the order they are queued: confirmation, the message of the action if
    // there is one, closing message. A row with -1 must leave the middle one out, or the closing
    // message would get the wrong answer.
    if (answer >= 0)
        script.answer(answer);
    script.answer(0); // the closing message
    m_window->OnBtnClickedEraseNow();
    QPointer<WipingWizard> wizard = m_window->wipingWizard();
    QVERIFY(wizard && wizard->run());
    // From here until answerFirst.release() the run stands still, so the action below falls inside
    // it.
    QTRY_VERIFY_WITH_TIMEOUT(wizard->run()->isContactingCloud(), 20000);

    if (action == QLatin1String("help")) {
        for (QAction* entry : m_window->menuBar()->findChildren<QAction*>()) {
            if (entry->text() == QLatin1String("Help topics"))
                entry->trigger();
        }
        // The help page changes the shared kind to 11, yet the process row checked below must
        // still hold 2.
        QCOMPARE(app->ErasureKind, 11);
    } else if (action == QLatin1String("page")) {
        m_window->OnClickedTraces();
    } else {
        m_window->form()->pushButton_setting->click();
        // Earlier settings windows may still be children of the main window; the visible one is
        // the one just opened.
        for (Setting* shown : m_window->findChildren<Setting*>()) {
            if (shown->isVisible())
                setting = shown;
        }
        QVERIFY(setting);
        if (action == QLatin1String("method")) {
            setting->form()->m_Algo_comboBox->setCurrentIndex(12); // three passes, total verification
            setting->form()->ok_btn->click();
            QCOMPARE(app->m_algorithmId, 12);
            QCOMPARE(app->m_verification, 2);
            // OK has ended this window, so the guard above must not press its close button.
            setting = nullptr;
        } else if (action == QLatin1String("theme")) {
            setting->form()->comboBox_Theme->setCurrentIndex(1);
            QVERIFY(app->m_bDarkTheme);
        } else {
            setting->form()->comboBox_Language->setCurrentIndex(3);
            // Without a running event loop the new translator tells nobody: told here as the
            // program's own loop would.
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(qApp, &change);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            // Of the three answers queued in this row, the first two are used and the one for the
            // closing message is left.
            QTRY_COMPARE(script.pending(), 1); // the restart question, asked next, was answered
            QVERIFY(app->m_bGerman);
        }
    }
    // Proves that the action took place during the run and did not end it.
    QVERIFY(RunController::active() && !wizard->run()->isFinished());
    QVERIFY(QFileInfo::exists(m_home + "/docs/a.txt")); // nothing erased before the cloud answered
    answerFirst.release();

    QTRY_VERIFY_WITH_TIMEOUT(wizard && wizard->isComplete() && script.pending() == 0, 20000);
    // The volume's file system may add a note (names in its journal): completed either way.
    const QString completed = QCoreApplication::translate("WipingWizard", "Erasure Complete") + QLatin1Char('|') +
                              QCoreApplication::translate("WipingWizard",
                                                          "Erasure process for selected files & folders completed.");
    // Both texts are translated at this point, so after the language change they are compared in
    // the new language.
    const QString completedWithNote =
        QCoreApplication::translate("WipingWizard", "Erasure Complete") + QLatin1Char('|') +
        QCoreApplication::translate("WipingWizard", "Erasure process for selected files & folders completed, with a note:");
    QVERIFY2(script.lastText() == completed || script.lastText().startsWith(completedWithNote),
             qPrintable(script.lastText()));
    QVERIFY(!QFileInfo::exists(m_home + "/docs"));

    // The rows: the process as the files page started it, the method and verification confirmed.
    const QList<QStringList> process =
        dbRows(QStringLiteral("SELECT ProcessType, EraserType, Status, TotalFiles, SuccesfullErased, "
                              "FailedToErase, ProcessStartTime, ProcessEndTime FROM ProcessInfo "
                              "WHERE ProcessID = '%1'")
                   .arg(processId));
    QCOMPARE(process.size(), 1);
    const QStringList p = process.first();
    QCOMPARE(p.mid(0, 3), (QStringList{"2", "1", "Completed"}));
    const QList<QStringList> user = dbRows(
        QStringLiteral("SELECT WipingAlgorithm, Verification, DigitalSignature, DigitalSignatureBase64 "
                       "FROM VantorUserData WHERE ProcessId = '%1'")
            .arg(processId));
    QCOMPARE(user.size(), 1);
    // Method 6 and verification 1 as confirmed, also in the row where the settings by now say 12
    // and 2.
    QCOMPARE(user.first().mid(0, 2), (QStringList{QString::number(method), QString::number(verification)}));

    // The identifier names the same run: its kind, its method, its times and counts.
    const QString identifier = app->OnCreateDigitalIdentifierString(
        QStringLiteral("Completed"), 1, processId, QString::fromLatin1(VantorVersionText()), 2,
        p.at(3).toInt(), p.at(4).toInt(), p.at(5).toInt(), p.at(6), p.at(7), method, verification);
    // Rebuilt from the counts and times in the process row, so it equals the stored one only if
    // both describe the same run.
    QVERIFY2(identifier.contains(QLatin1String("Erase File Folder")), qPrintable(identifier));
    // One column holds the identifier in Base64, the other its hash. The decoded text has to match
    // before the hash means anything.
    const QByteArray stored = QByteArray::fromBase64(user.first().at(3).toLatin1());
    QCOMPARE(QString::fromUtf8(stored.constData(), stored.size()), identifier);
    const QString signature = VantorApp::OnGetHashFromText(identifier);
    QCOMPARE(user.first().at(2), signature);

    // The report certifies that identifier and that method.
    ReportInput input;
    QVERIFY(ReportData::load(app->m_localDb, processId, &input));
    const QString xml = ReportData::xmlReport(input, QStringLiteral("Report"), QStringLiteral("2026-01-01"));
    QVERIFY2(xml.contains(signature), qPrintable(xml));
    // The names are escaped as in the report, so that a character special in XML cannot hide a
    // match.
    QVERIFY(xml.contains(ReportData::xmlText(app->OnGetAlgorithm(method))));
    QVERIFY(!xml.contains(ReportData::xmlText(app->OnGetAlgorithm(12))));

    // The cloud got the same signature.
    QVERIFY(CloudPoster::instance()->waitForIdle(30000));
    QStringList updates;
    // Read without the lock, as the poster is idle and adds nothing more.
    for (const auto& post : qAsConst(posts)) {
        if (post.first == QLatin1String("UpdateVantorUserData"))
            updates << post.second;
    }
    QCOMPARE(updates.size(), 1);
    QVERIFY2(updates.first().contains(signature), qPrintable(updates.first()));
    // Every post answered, the run is marked as sent: nothing of it is left
    // to be written once the next case has made its records anew.
    QTRY_VERIFY(wizard && wizard->run() && wizard->run()->cloudSettled());
    QCOMPARE(dbRows(QStringLiteral("SELECT SendData FROM ProcessInfo WHERE ProcessID = '%1'").arg(processId)),
             (QList<QStringList>{{"1"}}));

    // The summary of the run.
    QCOMPARE(app->CurrentProcess, int(PageSummary));
    QWidget* summary = m_window->summaryPage()->fileFolderSummary();
    QVERIFY(summary->isVisible());
    QCOMPARE(summary->findChild<QLabel*>("label_ProcessCompleted")->text(),
             QCoreApplication::translate("EraseFileFolder", "Process Completed"));
    QString rows;
    const QAbstractItemModel* table =
        summary->findChild<QTableView*>(QStringLiteral("tableWidget_ProcessCompleted"))->model();
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c)
            rows += table->index(r, c).data().toString() + QLatin1Char('|');
    }
    QVERIFY2(rows.contains(QLatin1String("a.txt")) && rows.contains(QLatin1String("b.txt")),
             qPrintable(rows));

    // The settings changed during the run are those of the next one.
    if (action == QLatin1String("method")) {
        // Built with no items and never started: it just shows which method and verification a new
        // run takes from the settings.
        const RunController next(QList<APPWIPINGINFO>{}, RunController::Options());
        QCOMPARE(next.facts().algorithmId, 12);
        QCOMPARE(next.facts().verification, 2);
    }
}

// ---------------------------------------------------------------- the whole road

void TestEraseRequest::filesRoad()
{
    QVERIFY(TestRoot::writeFile(m_home + "/docs/a.txt", QByteArray(3000, 'a')));
    QVERIFY(TestRoot::writeFile(m_home + "/docs/sub/b.txt", QByteArray(2000, 'b')));
    QVERIFY(TestRoot::writeFile(m_home + "/keep.txt", "keep"));
    VantorApp* app = VantorApp::GetInstance();
    m_window->OnClickedFilesFolders();
    m_window->fileFolderPage()->ProcessFileFolderPath(m_home + "/docs");

    DialogScript script;
    script.act([](QDialog* d) {
        QVERIFY(qobject_cast<ErasureSummary*>(d));
        QTest::mouseClick(d->findChild<QPushButton*>("next_btn"), Qt::LeftButton);
    });
    script.answer(0); // the result message
    m_window->OnBtnClickedEraseNow();
    QPointer<WipingWizard> wizard = m_window->wipingWizard();
    QVERIFY(wizard);
    // Connected before events are processed again, so the signal sent at the end of the run is not
    // missed.
    QSignalSpy completed(wizard.data(), &WipingWizard::processCompleted);
    QTRY_VERIFY_WITH_TIMEOUT(wizard->isComplete() && script.pending() == 0, 20000);
    QCOMPARE(completed.size(), 1);
    QVERIFY2(script.lastText().contains("Erasure process for selected files & folders completed"),
             qPrintable(script.texts().join('\n')));
    QVERIFY(!QFileInfo::exists(m_home + "/docs"));
    QVERIFY(QFileInfo::exists(m_home + "/keep.txt"));
    for (const APPWIPINGINFO& item : wizard->run()->items())
        QCOMPARE(item.status, QStringLiteral("Completed"));

    // The summary page of the run.
    QCOMPARE(app->CurrentProcess, int(PageSummary));
    EraseFileFolder* summary = m_window->summaryPage();
    QVERIFY(summary && summary->isVisible());
    // The table of files has to sit inside the summary page and not open as a window of its own.
    QVERIFY(summary->isAncestorOf(summary->fileFolderSummary()) && summary->fileFolderSummary()->isVisible());

    // Back to the home screen, which takes the working window out of use.
    QPointer<TracesMain> working = m_window;
    QTest::mouseClick(m_window->form()->pushButton_back, Qt::LeftButton);
    // The window is about to be deleted, so the pointer is cleared before anything can use it;
    // "working" then tells whether it went.
    m_window = nullptr;
    // No event loop runs at this point, so deleteLater() takes effect only when its events are
    // sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!working);
    QVERIFY(!TracesMain::existingInstance());
    QPointer<VantorMain> home;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Old windows may still be listed; the visible home screen is the one wanted.
        if (auto* candidate = qobject_cast<VantorMain*>(w); candidate && candidate->isVisible())
            home = candidate;
    }
    QVERIFY(home);
    home->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A folder whose name is not valid UTF-8, dropped from a file manager, beside
// one whose name looks the same on screen: exactly the dropped folder is
// erased, and every entry in it is counted, listed and recorded.
void TestEraseRequest::droppedFolderWithNameNotUtf8()
{
    const QByteArray home = QFile::encodeName(m_home);
    // The byte 0xff occurs in no valid UTF-8 text, so this name exists only as bytes.
    const QByteArray top = home + "/top\xff";
    // These three bytes are the UTF-8 form of U+FFFD, the sign shown in place of an undecodable
    // byte. On screen the two names are alike; on disk they differ.
    const QByteArray lookAlike = home + "/top\xef\xbf\xbd";
    // The three files hold 1000 + 2000 + 500 = 3500 bytes, which the page shows as 3.5 KB,
    // counting 1000 to the KB.
    QVERIFY(TestRoot::writeBytesFile(top + "/a.txt", 1000));
    QVERIFY(TestRoot::writeBytesFile(top + "/in\xfe", 2000));
    QVERIFY(TestRoot::writeBytesFile(top + "/sub\xfd/b", 500));
    QVERIFY(TestRoot::writeBytesFile(lookAlike + "/keep", 10));

    VantorApp* app = VantorApp::GetInstance();
    m_window->OnClickedFilesFolders();
    FileFolder* page = m_window->fileFolderPage();
    QMimeData mime;
    // A file manager sends names percent-encoded, so the last byte travels as %FF. Slashes are
    // left as they are.
    mime.setData(QStringLiteral("text/uri-list"), "file://" + top.toPercentEncoding("/") + "\r\n");
    // As the window system delivers a drop: the item enters, then is let go.
    QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page, &enter);
    QDropEvent drop(QPointF(300, 300), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page, &drop);
    auto* table = page->findChild<QTableWidget*>(QStringLiteral("tableWidget_FilesFolders"));
    QCOMPARE(table->rowCount(), 1);
    // Turning the shown name back into bytes has to give the dropped name exactly; a name with the
    // bad byte replaced would lead to the look-alike.
    QCOMPARE(QFile::encodeName(table->item(0, 1)->text()), top);
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("3")); // files
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("3.5 KB"));

    QVERIFY(eraseFromPageToEnd());

    struct stat st;
    // Asks by the raw bytes, so the answer concerns the dropped folder and not the one beside it.
    QVERIFY(::lstat(top.constData(), &st) != 0);
    QCOMPARE(TestRoot::readFile(QFile::decodeName(lookAlike + "/keep")), QByteArray(10, 'x'));
    // Compared as bytes, because as shown text the two folders could not be told apart.
    QSet<QByteArray> erased;
    for (const APPWIPINGINFO& item : m_window->wipingWizard()->run()->items()) {
        QCOMPARE(item.status, QStringLiteral("Completed"));
        erased << QFile::encodeName(item.path);
    }
    // Three files and two folders; the folders are erased as items of their own.
    const QSet<QByteArray> chosen = {top + "/a.txt", top + "/in\xfe", top + "/sub\xfd/b", top + "/sub\xfd", top};
    QCOMPARE(erased, chosen);
    QCOMPARE(m_window->summaryPage()->fileFolderSummary()->findChild<QLabel*>("label_2Process")->text(),
             QStringLiteral("3.5 KB erased"));
    LocalDb& db = app->m_localDb;
    // Loads the file records of this run into m_fileDataInfo, which is read below.
    QVERIFY(db.OnSelectFromFileDataInfo(m_window->wipingWizard()->run()->processId()));
    QSet<QByteArray> recorded;
    for (const FileDataInfo& row : qAsConst(db.m_fileDataInfo))
        recorded << QFile::encodeName(row.FilePath);
    QCOMPARE(recorded, erased);
}

// Both names of a file chosen: the run and its summary count its bytes once.
void TestEraseRequest::hardLinkedFileCountsOnce()
{
    QVERIFY(TestRoot::writeFile(m_home + "/docs/a.txt", QByteArray(3000, 'a')));
    QVERIFY(TestRoot::writeFile(m_home + "/docs/b.txt", QByteArray(2000, 'b')));
    // Adds a name, not data: the folder then lists three files but holds 3000 + 2000 bytes.
    QCOMPARE(::link(QFile::encodeName(m_home + "/docs/a.txt").constData(),
                    QFile::encodeName(m_home + "/docs/a-again.txt").constData()),
             0);
    m_window->OnClickedFilesFolders();
    FileFolder* page = m_window->fileFolderPage();
    page->ProcessFileFolderPath(m_home + "/docs");
    // Chosen a second time, by its other name and from inside a folder already listed.
    page->ProcessFileFolderPath(m_home + "/docs/a-again.txt");
    auto* table = page->findChild<QTableWidget*>(QStringLiteral("tableWidget_FilesFolders"));
    // The row of the folder reads 5 KB; counting a.txt under both names would make it 8.
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("5 KB"));

    QVERIFY(eraseFromPageToEnd());
    QCOMPARE(m_window->wipingWizard()->totalBytes(), qint64(5000));
    QVERIFY(!QFileInfo::exists(m_home + "/docs"));
    for (const APPWIPINGINFO& item : m_window->wipingWizard()->run()->items())
        QCOMPARE(item.status, QStringLiteral("Completed"));
    QCOMPARE(m_window->summaryPage()->fileFolderSummary()->findChild<QLabel*>("label_2Process")->text(),
             QStringLiteral("5 KB erased"));
}

// Back on the files page, the run that ended lets go of its items: the
// progress window, its run and the summary page that showed them all go, not
// only at the next Erase Now.
void TestEraseRequest::finishedRunReleasedOnFilesPage()
{
    QVERIFY(TestRoot::writeFile(m_home + "/docs/a.txt", QByteArray(3000, 'a')));
    QVERIFY(TestRoot::writeFile(m_home + "/docs/sub/b.txt", QByteArray(2000, 'b')));
    m_window->OnClickedFilesFolders();
    m_window->fileFolderPage()->ProcessFileFolderPath(m_home + "/docs");
    QVERIFY(eraseFromPageToEnd());
    // QPointers turn null when their objects are deleted, which is how the release is seen below.
    const QPointer<WipingWizard> wizard = m_window->wipingWizard();
    const QPointer<RunController> run = wizard ? wizard->run() : nullptr;
    const QPointer<EraseFileFolder> summary = m_window->summaryPage();
    QVERIFY(run && summary);
    // Two files, the folder sub and docs itself.
    QCOMPARE(run->items().size(), 4);
    auto* rows = summary->fileFolderSummary()->findChild<QTableView*>()->model();
    QCOMPARE(rows->rowCount(), 4);

    // Leaves the summary for the files page, which is the moment the finished run should be given
    // up.
    QTest::mouseClick(m_window->form()->pushButton_OK, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(VantorApp::GetInstance()->CurrentProcess, int(PageFilesFolders));
    QVERIFY(!wizard);
    QVERIFY(!run);
    QVERIFY(!summary);
    // Asking for the summary again gives a page with an empty table, so the old rows are not kept
    // elsewhere.
    QCOMPARE(m_window->summaryPage()->fileFolderSummary()->findChild<QTableView*>()->model()->rowCount(), 0);
}

// Runs the test slots in the order they are declared, which cancelLeavesEverything() and
// filesRoad() rely on.
QTEST_MAIN(TestEraseRequest)
#include "tst_eraserequest.moc"
