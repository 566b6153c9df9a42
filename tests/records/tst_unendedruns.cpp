#include "startup/Startup.h"
#include "records/ErasingList.h"
#include "app/VantorApp.h"
#include "engine/MainWipeThread.h"
#include "reports/reportview.h"
#include "run/EraseRequest.h"
#include "run/RunController.h"
#include "scheduler/SchedulerTask.h"
#include "support/ChildProcess.h"
#include "support/LaunchRecorder.h"
#include "support/ModalAnswerer.h"
#include "support/RootProcesses.h"
#include "support/ScratchMounts.h"
#include "support/TestRoot.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QtTest>

#include <csignal>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/types.h>
#include <sys/xattr.h>

namespace {

const char kChildVariable[] = "VANTOR_TEST_ERASING_CHILD";
const QString kProgram = QStringLiteral(VANTOR_INNER_MACOS_DIR) + QStringLiteral("/VantorFileEraser");
const char kFolderVariable[] = "VANTOR_TEST_ERASING_FOLDER";

QString smallFile()
{
    return QDir::homePath() + QStringLiteral("/docs/small.txt");
}

QString bigFile()
{
    return QDir::homePath() + QStringLiteral("/docs/big.bin");
}

APPWIPINGINFO fileItem(const QString& path)
{
    APPWIPINGINFO item;
    item.name = path;
    item.path = path;
    item.type = APPWIPINGINFO::File;
    item.size = QFileInfo(path).size();
    item.algorithmId = 9; // 35 passes: the big file keeps the run busy until it is killed
    item.verification = 2;
    return item;
}

// The folder of many small files the second child erases, as chosen on the files page.
QString manyFolder()
{
    return QDir::homePath() + QStringLiteral("/many");
}

// The child: an ordinary run of the program's own run controller, in the
// parent's temporary root, that the parent kills half-way: a small and a big
// file, or (with "many") a folder of many small files.
int runErasureUntilKilled()
{
    MainWipeThread::s_startPauseMs = 0;
    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
    QDir().mkpath(app->m_dataPath);
    if (app->m_localDb.initDb().type() != QSqlError::NoError)
        return 2;
    app->setCloudConnected(0);
    RunController::Options options;
    options.processType = 2;
    options.page = PageFilesFolders;
    EraseRequest request;
    const QByteArray kind = qgetenv(kChildVariable);
    if (kind == "space") {
        // The unused space of the volume mounted at the folder, one random pass.
        const QString volume = qEnvironmentVariable(kFolderVariable);
        struct statvfs vfs;
        if (::statvfs(QFile::encodeName(volume).constData(), &vfs) != 0)
            return 5;
        EraseRequestBuilder builder(0, 0);
        builder.addVolume(volume, qint64(vfs.f_bavail) * qint64(vfs.f_frsize),
                          qint64(vfs.f_blocks) * qint64(vfs.f_frsize), QStringLiteral("Scratch"), 1);
        request = builder.finish();
        options.processType = 1;
        options.page = PageUnusedSpace;
    } else if (kind == "many" || kind == "held") {
        // One random pass: thousands of files go by while the parent looks.
        EraseRequestBuilder builder(0, 0);
        if (!builder.addChosenPath(qEnvironmentVariable(kFolderVariable, manyFolder())))
            return 5;
        request = builder.finish();
    } else {
        request = EraseRequestBuilder::countBytes({fileItem(smallFile()), fileItem(bigFile())});
    }
    RunController run(std::move(request), options);
    // "held": started, never let go of its first item.
    run.hold(kind == "held");
    if (!run.start())
        return 3;
    QObject::connect(&run, &RunController::finished, qApp, [] { QCoreApplication::exit(4); });
    return QCoreApplication::exec();
}

// The paths of the item rows of that status.
QSet<QString> rowPaths(const QString& status)
{
    LocalDb::Connection c(QStringLiteral("check"));
    QSqlQuery q(c.db());
    q.prepare(QStringLiteral("SELECT FilePath FROM VantorFileData WHERE FileStatus = ?"));
    q.addBindValue(status);
    q.exec();
    QSet<QString> paths;
    while (q.next())
        paths.insert(q.value(0).toString());
    return paths;
}

QStringList processRows()
{
    LocalDb::Connection c(QStringLiteral("check"));
    QSqlQuery q(c.db());
    q.exec(QStringLiteral("SELECT ProcessID, TotalFiles, SuccesfullErased, FailedToErase, Status, "
                          "ProcessStartTime <= ProcessEndTime FROM ProcessInfo"));
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1|%2|%3|%4|%5|%6")
                    .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                         q.value(3).toString(), q.value(4).toString(), q.value(5).toString());
    return rows;
}

int completedFileRows()
{
    LocalDb::Connection c(QStringLiteral("check"));
    QSqlQuery q(c.db());
    q.exec(QStringLiteral("SELECT COUNT(*) FROM VantorFileData WHERE FileStatus = 'Completed'"));
    return q.next() ? q.value(0).toInt() : -1;
}

int rowsWithNote(const QString& note)
{
    LocalDb::Connection c(QStringLiteral("check"));
    QSqlQuery q(c.db());
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM VantorFileData WHERE Error = ?"));
    q.addBindValue(note);
    q.exec();
    return q.next() ? q.value(0).toInt() : -1;
}

// A child run of the folder's files ("many"), or one that holds before its first ("held").
void startChild(ChildProcess& child, const QString& kind, const QString& folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kChildVariable), kind);
    environment.insert(QLatin1String(kFolderVariable), folder);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
}

// Whether the data folder holds the list of a run under way.
// Whether a run has begun its list kept ahead: the file is made, its room
// taken (zeros) and then its first line written, which names the run. A kill
// before that line lands before the run began, and leaves no run to close.
bool runListed()
{
    const QFileInfo base(LocalDb::databasePath());
    const QDir folder(base.absolutePath());
    for (const QString& name : folder.entryList({base.fileName() + QStringLiteral(".erasing-*")})) {
        QFile list(folder.filePath(name));
        if (list.open(QIODevice::ReadOnly) && list.readLine().endsWith('\n'))
            return true;
    }
    return false;
}

// How many items the lists of unended runs keep that their run never
// reached: each line of an item carries its mark second ('-': not reached).
int itemsKeptUnreached()
{
    const QFileInfo base(LocalDb::databasePath());
    const QDir folder(base.absolutePath());
    int count = 0;
    for (const QString& name : folder.entryList({base.fileName() + QStringLiteral(".erasing-*")})) {
        QFile list(folder.filePath(name));
        if (!list.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> lines = list.readAll().split('\n');
        for (int i = 1; i < lines.size(); ++i)
            count += lines.at(i).size() > 2 && lines.at(i).at(0) != 'T' && lines.at(i).at(1) == '-' ? 1 : 0;
    }
    return count;
}

// Empties the data folder for a case and makes a new records database in it.
bool freshRecords()
{
    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
    QDir(app->m_dataPath).removeRecursively();
    return QDir().mkpath(app->m_dataPath) && app->m_localDb.initDb().type() == QSqlError::NoError;
}

// A new file system (mkfs with its options) on an image of that many MiB,
// mounted at the folder; the loop device goes with its last user. False with
// *skip when the tool cannot make one here; false alone when a step failed.
bool mountScratch(const QString& image, int mebibytes, const QString& mkfs, const QStringList& options,
                  const QString& folder, QString* skip)
{
    QFile imageFile(image);
    if (!QDir().mkpath(folder) || !imageFile.open(QIODevice::WriteOnly) ||
        !imageFile.resize(qint64(mebibytes) * 1024 * 1024))
        return false;
    imageFile.close();
    QString discardStaysOn;
    const QString device = attachWithoutDiscard(image, &discardStaysOn);
    if (device.isEmpty())
        return false;
    if (!runTool(mkfs, options + QStringList{device})) {
        detachLoop(device);
        *skip = QStringLiteral("not installed: %1 (or it fails here)").arg(mkfs);
        return false;
    }
    return runTool(QStringLiteral("mount"), {device, folder}) && detachWhenUnused(device);
}

// What a start said in the log (a scheduled start has nobody to click).
QStringList s_logged;
void keepLogged(QtMsgType, const QMessageLogContext&, const QString& text)
{
    s_logged << text;
}

} // namespace

class TestUnendedRuns : public QObject
{
    Q_OBJECT

private slots:
    // A start speaks the session's language; the texts checked here are English.
    void initTestCase() { qputenv("LANGUAGE", "en"); }
    void killedRunIsClosedAtNextStart();
    void everyFileGoneHasItsRowAfterAKill_data();
    void everyFileGoneHasItsRowAfterAKill();
    void recoveredBesideAnotherInstance();
    void killedWhileXfsWritesTheCoverHome();
    void killedWhileFillingUnusedSpace();

private:
    TestRoot m_root;
};

void TestUnendedRuns::killedRunIsClosedAtNextStart()
{
    QVERIFY(m_root.isValid());
    QVERIFY(TestRoot::writeFile(smallFile(), QByteArray(3000, 's')));
    QVERIFY(TestRoot::writeFile(bigFile(), QByteArray(64 * 1024 * 1024, 'b')));
    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
    QVERIFY(QDir().mkpath(app->m_dataPath));
    QCOMPARE(app->m_localDb.initDb().type(), QSqlError::NoError);

    ChildProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForStarted());
    // Killed once the small file is recorded, while the big one is being overwritten.
    QTRY_VERIFY_WITH_TIMEOUT(completedFileRows() == 1 || child.state() == QProcess::NotRunning, 60000);
    QCOMPARE(child.state(), QProcess::Running);
    QCOMPARE(::kill(pid_t(child.processId()), SIGKILL), 0);
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    const QStringList left = processRows();
    QCOMPARE(left.size(), 1);
    const QString id = left.first().section(QLatin1Char('|'), 0, 0);
    QCOMPARE(left.first().section(QLatin1Char('|'), 4, 4), QString()); // the run never ended

    // The next start closes it, honestly.
    {
        LaunchRecorder launches;
        ModalAnswerer answerer;
        QCOMPARE(Startup::start(QStringLiteral("VantorLauncher"), QStringLiteral(VANTOR_INNER_MACOS_DIR)), 0);
        QCOMPARE(answerer.messages(), QStringList());
    }
    // The big file the run was overwriting when it was killed has its row too.
    QCOMPARE(processRows(), QStringList{id + QStringLiteral("|2|1|1|Aborted|1")});
    QCOMPARE(rowPaths(QStringLiteral("Aborted")), QSet<QString>{bigFile()});

    // The report list shows it as such.
    reportview page;
    page.OnSearchReport();
    QCOMPARE(page.tableWidget_Report->rowCount(), 1);
    QCOMPARE(page.tableWidget_Report->item(0, reportview::ColStatus)->text(), QStringLiteral("Aborted"));
    QCOMPARE(page.tableWidget_Report->item(0, reportview::ColTotal)->text(), QStringLiteral("2"));

    // The big file the killed run left is still there for the user to erase again.
    QVERIFY(QFileInfo::exists(bigFile()));
}

void TestUnendedRuns::everyFileGoneHasItsRowAfterAKill_data()
{
    QTest::addColumn<int>("erasedBeforeKill");
    // What became of the files the run left before the next start.
    QTest::addColumn<QString>("afterwards");
    QTest::newRow("before the first file") << 0 << QString();
    QTest::newRow("at the first file") << 1 << QString();
    QTest::newRow("a few hundred in") << 300 << QString();
    QTest::newRow("late in the run") << 1500 << QString();
    QTest::newRow("the rest removed by hand") << 300 << "rm -rf";
    QTest::newRow("the rest moved away") << 300 << "mv";
    QTest::newRow("its volume not there") << 300 << "unmount";
}

// Killed at any moment, a run leaves a "Completed" row for every file it
// erased, and for none it did not reach, whatever became of that since; the
// next start says so, counting every item the run was given.
void TestUnendedRuns::everyFileGoneHasItsRowAfterAKill()
{
    QFETCH(int, erasedBeforeKill);
    QFETCH(QString, afterwards);
    constexpr int kFiles = 2000;
    QVERIFY(m_root.isValid());
    if (afterwards == QLatin1String("unmount")) {
        const QString why = enterOwnMountNamespace();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
    }
    QVERIFY(freshRecords());
    QDir(manyFolder()).removeRecursively();
    QVERIFY(QDir().mkpath(manyFolder()));
    const QByteArray mountPoint = QFile::encodeName(manyFolder());
    if (afterwards == QLatin1String("unmount"))
        QCOMPARE(::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64m"), 0);
    QStringList files;
    for (int i = 0; i < kFiles; ++i) {
        files << manyFolder() + QStringLiteral("/d%1/file %2.txt").arg(i % 7).arg(i);
        QVERIFY(TestRoot::writeFile(files.last(), QByteArray(2000 + i, 'm')));
    }
    const auto goneNow = [&] {
        QSet<QString> gone;
        for (const QString& f : qAsConst(files)) {
            if (!QFileInfo::exists(f))
                gone.insert(f);
        }
        return gone;
    };

    ChildProcess child;
    startChild(child, erasedBeforeKill == 0 ? QStringLiteral("held") : QStringLiteral("many"), manyFolder());
    QVERIFY(child.waitForStarted());
    if (erasedBeforeKill == 0)
        QTRY_VERIFY_WITH_TIMEOUT(runListed() || child.state() == QProcess::NotRunning, 120000);
    else
        QTRY_VERIFY_WITH_TIMEOUT(kFiles - goneNow().size() <= kFiles - erasedBeforeKill ||
                                     child.state() == QProcess::NotRunning,
                                 120000);
    QCOMPARE(child.state(), QProcess::Running);
    QCOMPARE(::kill(pid_t(child.processId()), SIGKILL), 0);
    QVERIFY(child.waitForFinished(30000));
    const QSet<QString> erased = goneNow();
    QVERIFY(erased.size() < kFiles);
    QCOMPARE(erased.isEmpty(), erasedBeforeKill == 0);
    // A kill as the last item kept so far is reached leaves none unreached.
    const int unreached = itemsKeptUnreached();

    const QString elsewhere = QDir::homePath() + QStringLiteral("/moved");
    QDir(elsewhere).removeRecursively();
    if (afterwards == QLatin1String("rm -rf"))
        QVERIFY(QDir(manyFolder()).removeRecursively());
    else if (afterwards == QLatin1String("mv"))
        QVERIFY(QDir().rename(manyFolder(), elsewhere));
    else if (afterwards == QLatin1String("unmount"))
        QCOMPARE(::umount2(mountPoint.constData(), MNT_DETACH), 0);

    s_logged.clear();
    {
        LaunchRecorder launches;
        ModalAnswerer answerer;
        const QtMessageHandler previous = qInstallMessageHandler(keepLogged);
        const int started = Startup::start(QStringLiteral("VantorLauncher"), QStringLiteral(VANTOR_INNER_MACOS_DIR));
        qInstallMessageHandler(previous);
        QCOMPARE(started, 0);
    }
    const QSet<QString> completed = rowPaths(QStringLiteral("Completed"));
    if (afterwards.isEmpty()) {
        QCOMPARE(completed, erased);
    } else {
        // Beyond what the run erased, at most the file it was at when it
        // was killed (reached, and gone since) is taken as erased; an erased
        // file whose row was not stored yet, in a folder gone since, is
        // told as not checked.
        QVERIFY2(QSet<QString>(completed).subtract(erased).size() <= 1,
                 qPrintable(QStringList(QSet<QString>(completed).subtract(erased).values()).join(", ")));
        QCOMPARE(rowsWithNote(QStringLiteral("Not erased: the program ended before it reached this item.")),
                 unreached);
    }
    const QStringList left = processRows();
    QCOMPARE(left.size(), 1);
    const QString id = left.first().section(QLatin1Char('|'), 0, 0);
    QCOMPARE(left.first().section(QLatin1Char('|'), 4, 4), QStringLiteral("Aborted"));
    // Every file, every folder below the chosen one and the chosen folder.
    QCOMPARE(left.first().section(QLatin1Char('|'), 1, 1), QString::number(kFiles + 8));
    QCOMPARE(left.first().section(QLatin1Char('|'), 2, 2).toInt(), completed.size());
    // A scheduled start says it in the log: which run and what it left.
    const QString told = s_logged.filter(QStringLiteral("ended before an erasure was finished")).join('\n');
    QVERIFY2(told.contains(QStringLiteral("Erasure %1, started ").arg(id)) &&
                 told.contains(QStringLiteral(": %1 items erased").arg(completed.size())),
             qPrintable(s_logged.join('\n')));
}

// Started beside another instance of the program, a start still records a
// run whose process was killed, and leaves a run going on alone.
void TestUnendedRuns::recoveredBesideAnotherInstance()
{
    QVERIFY(freshRecords());
    const QString killedFolder = QDir::homePath() + QStringLiteral("/killed");
    const QString liveFolder = QDir::homePath() + QStringLiteral("/live");
    QStringList files;
    for (int i = 0; i < 1000; ++i) {
        files << killedFolder + QStringLiteral("/f%1.txt").arg(i);
        QVERIFY(TestRoot::writeFile(files.last(), QByteArray(1000, 'k')));
        QVERIFY(TestRoot::writeFile(liveFolder + QStringLiteral("/f%1.txt").arg(i), QByteArray(10, 'l')));
    }
    ChildProcess killed;
    startChild(killed, QStringLiteral("many"), killedFolder);
    QVERIFY(killed.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(files.at(100)) || killed.state() == QProcess::NotRunning, 120000);
    QCOMPARE(killed.state(), QProcess::Running);
    QCOMPARE(::kill(pid_t(killed.processId()), SIGKILL), 0);
    QVERIFY(killed.waitForFinished(30000));
    const QStringList killedRows = processRows();
    QCOMPARE(killedRows.size(), 1);
    const QString killedId = killedRows.first().section(QLatin1Char('|'), 0, 0);

    // Another run goes on meanwhile, in another process.
    ChildProcess live;
    startChild(live, QStringLiteral("held"), liveFolder);
    QVERIFY(live.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(processRows().size() == 2 || live.state() == QProcess::NotRunning, 120000);
    const auto stopLive = qScopeGuard([&] {
        ::kill(pid_t(live.processId()), SIGKILL);
        live.waitForFinished(30000);
    });
    QCOMPARE(live.state(), QProcess::Running);

    Startup::SingleInstance other;
    QVERIFY(other.claim());
    // A start by hand: no scheduled task's request waits from an earlier start.
    for (const bool files : {false, true})
        QFile::remove(Startup::launchRequestPath(files));
    QSet<QString> erased;
    for (const QString& f : qAsConst(files)) {
        if (!QFileInfo::exists(f))
            erased.insert(f);
    }
    {
        ModalAnswerer answerer;
        QCOMPARE(Startup::start(QString::fromLatin1(Startup::privilegedMarker()),
                                QStringLiteral(VANTOR_INNER_MACOS_DIR)),
                 1);
        // The warning, then what the killed run left.
        const QString told = answerer.messages().join('\n');
        QVERIFY2(told.contains(QStringLiteral("Another instance is already running.")) &&
                     told.contains(QStringLiteral("Erasure %1, started ").arg(killedId)),
                 qPrintable(told));
    }
    QCOMPARE(rowPaths(QStringLiteral("Completed")), erased);
    for (const QString& row : processRows()) {
        const bool killedRun = row.startsWith(killedId + QLatin1Char('|'));
        QCOMPARE(row.section(QLatin1Char('|'), 4, 4), killedRun ? QStringLiteral("Aborted") : QString());
    }
}

// Killed while it waits for XFS to write the cover of the erased files'
// extended attributes to its home place (the files still open, so their
// inodes keep the old values until then), a scheduled run of the program
// leaves those files marked as held: the next start gives each of them the
// note that its attributes may stay, never a bare "Completed".
void TestUnendedRuns::killedWhileXfsWritesTheCoverHome()
{
    if (!QFileInfo(kProgram).isExecutable())
        QSKIP("not built: the program");
    const QString why = enterOwnMountNamespace();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    QVERIFY(freshRecords());
    const QString data = VantorApp::GetInstance()->m_dataPath;
    const QString mnt = QDir::homePath() + QStringLiteral("/xfs");
    QString skip;
    const bool mounted = mountScratch(m_root.base() + QStringLiteral("/xfs.img"), 300, QStringLiteral("mkfs.xfs"),
                                      {QStringLiteral("-f"), QStringLiteral("-q")}, mnt, &skip);
    const auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(mnt).constData(), MNT_DETACH); });
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));
    QVERIFY(mounted);
    QStringList files;
    for (const char* name : {"a.pdf", "b.pdf", "c.pdf"}) {
        files << mnt + QStringLiteral("/Docs/") + QLatin1String(name);
        QVERIFY(TestRoot::writeFile(files.last(), QByteArray(5000, 'x')));
        const QByteArray url = "https://example.org/" + QByteArray(name);
        QCOMPARE(::setxattr(QFile::encodeName(files.last()).constData(), "user.xdg.origin.url", url.constData(),
                            size_t(url.size()), 0),
                 0);
    }
    QVERIFY(SchedulerTask::writeList(data + QStringLiteral("/vxf_scheduler.plist"), files));

    // The program stops itself at its first look at the log's tail after
    // the files (one look after each file is held): the run is then in its
    // end wait, every file erased and still held.
    // The loader parts LD_PRELOAD at blanks: the library is named by a link
    // in a short folder of the test's own, whatever the checkout's path.
    const QTemporaryDir preloadFolder(QStringLiteral("/tmp/vt-XXXXXX"));
    QVERIFY(preloadFolder.isValid());
    const QString preload = preloadFolder.path() + QStringLiteral("/libvantor_faults.so");
    QVERIFY(QFile::link(QStringLiteral(VANTOR_FAULTS_LIBRARY), preload));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), preload);
    environment.insert(QStringLiteral("VANTOR_FAULTS"),
                       QStringLiteral("open:log_tail_lsn:stop:%1:1").arg(files.size()));
    ChildProcess start;
    start.setProcessEnvironment(environment);
    start.setProcessChannelMode(QProcess::ForwardedChannels);
    start.start(kProgram, {QStringLiteral("VantorLauncherFileFolder")});
    const auto endAll = qScopeGuard([this] {
        for (qint64 pid : processesOfRoot(m_root.root()))
            ::kill(pid_t(pid), SIGKILL);
    });
    QVERIFY(start.waitForFinished(TimeBounds::kNeverMs));
    QCOMPARE(start.exitCode(), 0);
    const auto stoppedRun = [this] {
        for (qint64 pid : processesOfRoot(m_root.root())) {
            if (processState(pid) == 'T')
                return pid;
        }
        return qint64(0);
    };
    QTRY_VERIFY2_WITH_TIMEOUT(stoppedRun() != 0 || processesOfRoot(m_root.root()).isEmpty(),
                              qPrintable(whereProcessesOfRootWait(m_root.root())), 120000);
    const qint64 run = stoppedRun();
    QVERIFY2(run != 0, "the run ended without its end wait");
    for (const QString& file : qAsConst(files))
        QVERIFY2(!QFileInfo::exists(file), qPrintable(file));
    QCOMPARE(::kill(pid_t(run), SIGKILL), 0);
    QTRY_VERIFY_WITH_TIMEOUT(processEnded(run) && processesOfRoot(m_root.root()).isEmpty(), 30000);

    // The files the run still held when it was killed, as its list kept them.
    const QFileInfo base(LocalDb::databasePath());
    const QStringList lists = QDir(base.absolutePath()).entryList({base.fileName() + QStringLiteral(".erasing-*")});
    QCOMPARE(lists.size(), 1);
    // Each folder is written once, by the folder it lies in and its name;
    // an item by its folder and name.
    QSet<QString> held;
    QHash<QByteArray, QString> folders;
    const QByteArray list = TestRoot::readFile(base.absolutePath() + QLatin1Char('/') + lists.first());
    for (const QByteArray& line : list.split('\n')) {
        const QList<QByteArray> words = line.split('\t');
        if (line.startsWith("P\t")) {
            const QString name = QString::fromUtf8(words.value(3));
            folders.insert(words.value(1), words.value(2) == "-1" ? name
                                                                   : folders.value(words.value(2)) + '/' + name);
        }
        // Held open after its last pass: marked done and held.
        if (line.startsWith("FK\t"))
            held.insert(folders.value(words.value(2)) + '/' + QString::fromUtf8(words.value(3)));
    }
    QVERIFY(!held.isEmpty());

    {
        LaunchRecorder launches;
        ModalAnswerer answerer;
        QCOMPARE(Startup::start(QStringLiteral("VantorLauncher"), QStringLiteral(VANTOR_INNER_MACOS_DIR)), 0);
    }
    const QString note = QStringLiteral("the file system of %1 may keep the extended attributes").arg(mnt);
    LocalDb::Connection c(QStringLiteral("check"));
    QSqlQuery q(c.db());
    QVERIFY(q.exec(QStringLiteral("SELECT FilePath, FileStatus, ifnull(Error, '') FROM VantorFileData")));
    QSet<QString> noted;
    int rows = 0;
    while (q.next()) {
        ++rows;
        QCOMPARE(q.value(1).toString(), QStringLiteral("Completed"));
        if (q.value(2).toString().contains(note))
            noted.insert(q.value(0).toString());
    }
    QCOMPARE(rows, files.size());
    // As sorted lists, so that a failure shows which file is out of step, with the list as the run left it.
    QStringList notedFiles = noted.values(), heldFiles = held.values();
    notedFiles.sort();
    heldFiles.sort();
    QVERIFY2(notedFiles == heldFiles, qPrintable(QStringLiteral("noted: %1\nheld: %2\nlist:\n%3")
                                                     .arg(notedFiles.join(QLatin1String(", ")),
                                                          heldFiles.join(QLatin1String(", ")),
                                                          QString::fromUtf8(list))));
    const QStringList runs = processRows();
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs.first().section(QLatin1Char('|'), 1), QStringLiteral("3|3|0|Aborted|1"));
}

// Killed while it fills a volume's unused space, a run leaves its fill
// there: the next start gives the volume its row, not erased, removes the
// fill, and tells the run.
void TestUnendedRuns::killedWhileFillingUnusedSpace()
{
    const QString why = enterOwnMountNamespace();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    QVERIFY(freshRecords());
    const QString mnt = QDir::homePath() + QStringLiteral("/space");
    QString skip;
    const bool mounted = mountScratch(m_root.base() + QStringLiteral("/space.img"), 64, QStringLiteral("mkfs.ext4"),
                                      {QStringLiteral("-q"), QStringLiteral("-F")}, mnt, &skip);
    const auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(mnt).constData(), MNT_DETACH); });
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));
    QVERIFY(mounted);
    const auto fills = [&mnt] {
        return QDir(mnt).entryList({MainWipeThread::workFolderName() + QLatin1Char('*')},
                                   QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const auto freeBytes = [&mnt] {
        struct statvfs vfs;
        return ::statvfs(QFile::encodeName(mnt).constData(), &vfs) == 0 ? qint64(vfs.f_bavail) * qint64(vfs.f_frsize)
                                                                       : qint64(-1);
    };
    const qint64 freeBefore = freeBytes();

    ChildProcess child;
    startChild(child, QStringLiteral("space"), mnt);
    QVERIFY(child.waitForStarted());
    // Killed once the fill has taken a part of the volume.
    QTRY_VERIFY_WITH_TIMEOUT(freeBytes() < freeBefore - 8 * 1024 * 1024 || child.state() == QProcess::NotRunning,
                             60000);
    QCOMPARE(child.state(), QProcess::Running);
    QCOMPARE(::kill(pid_t(child.processId()), SIGKILL), 0);
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(fills().size(), 1);

    s_logged.clear();
    {
        LaunchRecorder launches;
        ModalAnswerer answerer;
        const QtMessageHandler previous = qInstallMessageHandler(keepLogged);
        const int started = Startup::start(QStringLiteral("VantorLauncher"), QStringLiteral(VANTOR_INNER_MACOS_DIR));
        qInstallMessageHandler(previous);
        QCOMPARE(started, 0);
    }
    QCOMPARE(fills(), QStringList());
    QVERIFY(freeBytes() >= freeBefore - 1024 * 1024);
    const QStringList runs = processRows();
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs.first().section(QLatin1Char('|'), 1), QStringLiteral("1|0|1|Aborted|1"));
    LocalDb::Connection c(QStringLiteral("check"));
    QSqlQuery q(c.db());
    QVERIFY(q.exec(QStringLiteral("SELECT DriveLabel, Status FROM VantorDeletedData")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), mnt);
    QCOMPARE(q.value(1).toString(), QStringLiteral("Aborted"));
    QVERIFY(!q.next());
    const QString told = s_logged.join(QLatin1Char('\n'));
    QVERIFY2(told.contains(QStringLiteral("0 items erased, 1 left partly overwritten")), qPrintable(told));
}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(kChildVariable))
        return runErasureUntilKilled();
    TestUnendedRuns test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_unendedruns.moc"
