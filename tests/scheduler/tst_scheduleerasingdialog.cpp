#include "startup/Startup.h"
#include "app/VantorApp.h"
#include "cloud/VantorCloudService.h"
#include "engine/MainWipeThread.h"
#include "engine/WipeNote.h"
#include "pages/WipingWizard.h"
#include "platform/PlistFormat.h"
#include "platform/RunLock.h"
#include "records/LocalDb.h"
#include "records/RecordsJournal.h"
#include "run/CloudPoster.h"
#include "scheduler/ScheduleErasingDialog.h"
#include "scheduler/SchedulerTask.h"
#include "support/CloudLimits.h"
#include "support/LaunchRecorder.h"
#include "support/LoopbackHttpServer.h"
#include "support/ModalAnswerer.h"
#include "support/ScratchMounts.h"
#include "support/TestRoot.h"

#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

class TestScheduleErasingDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void runsSavedFilesTask();
    void stopYesIsAborted();
    void cloudUnusable_data();
    void cloudUnusable();
    void waitsForRunningErasureThenSkips();
    void launcherThenPrivilegedStart();
    void unattendedRunEndsByItself_data();
    void unattendedRunEndsByItself();
    void folderSwappedForLinkIsNotFollowed();
    void scheduledListChecked_data();
    void scheduledListChecked();

private:
    bool runToEnd(ScheduleErasingDialog& run, int timeoutMs = 30000);
    LocalDb& db() { return VantorApp::GetInstance()->m_localDb; }

    TestRoot m_root;
    LoopbackHttpServer m_server;
    QString m_docs;
};

namespace {

// Row values of the records database that the readers do not return.
QStringList fileEndTimes(const QString& processId)
{
    QStringList times;
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE", "test-read");
        connection.setDatabaseName(LocalDb::databasePath());
        if (connection.open()) {
            QSqlQuery query(connection);
            query.prepare("SELECT FileEndTime FROM VantorFileData WHERE ProcessID = ?");
            query.addBindValue(processId);
            query.exec();
            while (query.next())
                times << query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase("test-read");
    return times;
}

// "path|status|error" of each file row of a process.
QStringList fileRows(const QString& processId)
{
    QStringList rows;
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE", "test-rows");
        connection.setDatabaseName(LocalDb::databasePath());
        if (connection.open()) {
            QSqlQuery query(connection);
            query.prepare("SELECT FilePath, FileStatus, Error FROM VantorFileData WHERE ProcessID = ?");
            query.addBindValue(processId);
            query.exec();
            while (query.next())
                rows << query.value(0).toString() + '|' + query.value(1).toString() + '|' +
                            query.value(2).toString();
        }
    }
    QSqlDatabase::removeDatabase("test-rows");
    return rows;
}

const uid_t kOtherUser = 65534;

int savedCounter()
{
    return PlistFormat::toInt(
        QSettings(VantorApp::GetInstance()->m_settingsPath, PlistFormat::format()).value("CloudDummyID"));
}

} // namespace

void TestScheduleErasingDialog::initTestCase()
{
    QVERIFY(m_root.isValid());
    QVERIFY(m_server.isListening());
    qputenv("VANTOR_CLOUD_API", m_server.url("/api/").toUtf8());
    CloudLimits::generous();
    MainWipeThread::s_startPauseMs = 0;
    MainWipeThread::s_livePauseMs = 0;
    MainWipeThread::s_deletedPauseMs = 0;
    ScheduleErasingDialog::s_busyPollMs = 50;
    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
    QVERIFY(QDir().mkpath(app->m_dataPath));
    QCOMPARE(app->m_localDb.initDb().type(), QSqlError::NoError);
}

void TestScheduleErasingDialog::init()
{
    VantorApp* app = VantorApp::GetInstance();
    app->m_bLauncherMode = true;
    app->m_cloudConnected = 0;
    app->m_algorithmId = 0;
    app->m_processId.clear();
    m_server.setMode(LoopbackHttpServer::Normal);
    m_server.setDelay(0);
    m_server.clearRequests();
    m_docs = m_root.home() + "/Docs";
    QDir(m_docs).removeRecursively();
    QVERIFY(TestRoot::writeFile(m_docs + "/a.txt", QByteArray(3000, 'a')));
    QVERIFY(TestRoot::writeFile(m_docs + "/folder/b.dat", QByteArray(5000, 'b')));
    QVERIFY(TestRoot::writeFile(m_docs + "/folder/deep/c.dat", QByteArray(700, 'c')));
    QVERIFY(TestRoot::writeFile(m_docs + "/keep.txt", "keep"));
}

void TestScheduleErasingDialog::cleanup()
{
    VantorApp* app = VantorApp::GetInstance();
    app->m_bLauncherMode = false;
    app->m_bErasureRunning = false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool TestScheduleErasingDialog::runToEnd(ScheduleErasingDialog& run, int timeoutMs)
{
    QSignalSpy finished(&run, &ScheduleErasingDialog::finished);
    run.InitScheduleProcess();
    return finished.count() > 0 || finished.wait(timeoutMs);
}

void TestScheduleErasingDialog::runsSavedFilesTask()
{
    VantorApp* app = VantorApp::GetInstance();
    QVERIFY(SchedulerTask::writeList(app->m_fileSchedulerPath,
                                     {m_docs + "/a.txt", m_docs + "/folder", m_docs + "/a.txt"}));
    ModalAnswerer answers; // must stay unused: nobody is there to answer
    ScheduleErasingDialog run(ScheduledKind::FilesFolders);
    QVERIFY(runToEnd(run));
    QVERIFY(answers.messages().isEmpty());
    QVERIFY(!run.wasSkipped());
    QVERIFY(!QFileInfo::exists(m_docs + "/a.txt"));
    QVERIFY(!QFileInfo::exists(m_docs + "/folder"));
    QVERIFY(QFileInfo::exists(m_docs + "/keep.txt"));
    QCOMPARE(app->ErasureKind, 2);

    QVERIFY(app->m_processId.startsWith("Local"));
    QVERIFY(db().OnSelectFromProcessInfo(app->m_processId));
    QCOMPARE(db().m_processDataInfo.size(), 1);
    const ProcessDataInfo row = db().m_processDataInfo.first();
    QCOMPARE(row.EraserType, QStringLiteral("2"));
    QCOMPARE(row.ProcessType, QStringLiteral("2"));
    QCOMPARE(row.Status, QStringLiteral("Completed"));
    QCOMPARE(row.FailedToErase, QStringLiteral("0"));
    const QStringList ends = fileEndTimes(app->m_processId);
    QVERIFY(!ends.isEmpty());
    // The end of the process is written when the worker is done, not when it starts.
    for (const QString& end : ends)
        QVERIFY2(row.ProcessEndTime >= end, qPrintable(row.ProcessEndTime + " < " + end));
}

void TestScheduleErasingDialog::stopYesIsAborted()
{
    VantorApp* app = VantorApp::GetInstance();
    app->m_algorithmId = 9; // many passes: time to press Stop
    QStringList entries;
    for (int i = 0; i < 30; ++i) {
        const QString path = m_docs + QStringLiteral("/many/f%1.bin").arg(i, 2, 10, QLatin1Char('0'));
        QVERIFY(TestRoot::writeFile(path, QByteArray(256 * 1024, 'x')));
        entries << path;
    }
    QVERIFY(SchedulerTask::writeList(app->m_fileSchedulerPath, entries));
    ModalAnswerer answers({2}); // Yes, stop
    ScheduleErasingDialog run(ScheduledKind::FilesFolders);
    QSignalSpy finished(&run, &ScheduleErasingDialog::finished);
    run.InitScheduleProcess();
    QVERIFY(run.progressWindow());
    auto* stop = run.progressWindow()->findChild<QPushButton*>("StopButton");
    QTRY_VERIFY_WITH_TIMEOUT(run.progressWindow()->findChild<QLabel*>("ErasingLabel")->text().contains("%"),
                             TimeBounds::kHangMs);
    QTimer::singleShot(0, stop, [stop] { stop->click(); });
    QVERIFY(finished.wait(60000));
    QCOMPARE(answers.messages().size(), 1);
    QVERIFY(QFileInfo::exists(entries.last()));
    QVERIFY(db().OnSelectFromProcessInfo(app->m_processId));
    QCOMPARE(db().m_processDataInfo.first().Status, QStringLiteral("Aborted"));
    QCOMPARE(db().m_processDataInfo.first().EraserType, QStringLiteral("2"));
}

void TestScheduleErasingDialog::cloudUnusable_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("down") << int(LoopbackHttpServer::Close);
    QTest::newRow("slow") << int(LoopbackHttpServer::Slow);
    QTest::newRow("garbage") << int(LoopbackHttpServer::Garbage);
}

void TestScheduleErasingDialog::cloudUnusable()
{
    QFETCH(int, mode);
    VantorApp* app = VantorApp::GetInstance();
    m_server.setMode(LoopbackHttpServer::Mode(mode));
    m_server.setDelay(TimeBounds::kNeverMs);
    const CloudLimits::Short limits(500);
    m_server.setDefaultResponse(200, "Success|X55");
    app->m_cloudConnected = 1;
    const int before = app->m_cloudDummyId;
    QSettings(app->m_settingsPath, PlistFormat::format()).setValue("CloudDummyID", QString::number(before));
    QVERIFY(SchedulerTask::writeList(app->m_fileSchedulerPath, {m_docs + "/a.txt"}));
    ScheduleErasingDialog run(ScheduledKind::FilesFolders);
    QVERIFY(runToEnd(run, TimeBounds::kHangMs));
    QVERIFY2(app->m_processId.startsWith("Local"), qPrintable(app->m_processId));
    QCOMPARE(savedCounter(), before + 1);
    QCOMPARE(app->m_cloudDummyId, before + 1);
    QVERIFY(!QFileInfo::exists(m_docs + "/a.txt"));
    QVERIFY(db().OnSelectFromProcessInfo(app->m_processId));
    QCOMPARE(db().m_processDataInfo.first().EraserType, QStringLiteral("2"));
    QVERIFY(CloudPoster::instance()->waitForIdle(TimeBounds::kHangMs));
}

void TestScheduleErasingDialog::waitsForRunningErasureThenSkips()
{
    VantorApp* app = VantorApp::GetInstance();
    QVERIFY(SchedulerTask::writeList(app->m_fileSchedulerPath, {m_docs + "/a.txt"}));
    RunLock other;
    QVERIFY(other.tryAcquire());
    QVERIFY(RunLock::busy());
    const int wait = ScheduleErasingDialog::s_busyWaitMs;
    ScheduleErasingDialog::s_busyWaitMs = 300;
    ModalAnswerer answers;
    ScheduleErasingDialog run(ScheduledKind::FilesFolders);
    const bool ended = runToEnd(run, TimeBounds::kHangMs);
    ScheduleErasingDialog::s_busyWaitMs = wait;
    QVERIFY(ended);
    QVERIFY(run.wasSkipped());
    QVERIFY(answers.messages().isEmpty());
    QVERIFY(QFileInfo::exists(m_docs + "/a.txt"));
    QVERIFY(db().OnSelectFromProcessInfo(app->m_processId));
    QCOMPARE(db().m_processDataInfo.first().Status, QStringLiteral("Skipped"));

    // Once the other erasure ends while the run waits, it goes ahead.
    ScheduleErasingDialog::s_busyWaitMs = TimeBounds::kNeverMs;
    ScheduleErasingDialog second(ScheduledKind::FilesFolders);
    QSignalSpy finished(&second, &ScheduleErasingDialog::finished);
    second.InitScheduleProcess();
    QVERIFY(QFileInfo::exists(m_docs + "/a.txt"));
    other.release();
    QVERIFY(finished.wait(TimeBounds::kHangMs));
    ScheduleErasingDialog::s_busyWaitMs = wait;
    QVERIFY(!second.wasSkipped());
    QVERIFY(!QFileInfo::exists(m_docs + "/a.txt"));
}

void TestScheduleErasingDialog::launcherThenPrivilegedStart()
{
    // The cron entry starts the program with the launcher word; it hands off to
    // the privileged start, which runs the saved task and returns when it ends.
    LaunchRecorder launches;
    const QString tmp = m_root.base() + "/tmp";
    QVERIFY(QDir().mkpath(tmp));
    qputenv("TMPDIR", QFile::encodeName(tmp));
    QVERIFY(QDir().mkpath(m_root.path("/var/tmp")));
    VantorApp* app = VantorApp::GetInstance();
    app->m_bLauncherMode = false;
    bFileFolderEraserLauncher = false;
    const QString macOs = QStringLiteral(VANTOR_INNER_MACOS_DIR);
    QVERIFY(SchedulerTask::writeList(app->m_fileSchedulerPath, {m_docs + "/a.txt", m_docs + "/folder"}));
    // An open program holds the single-instance mark: the scheduled start must not ask anything.
    Startup::SingleInstance open;
    QVERIFY(open.claim());
    ModalAnswerer answers;
    QCOMPARE(Startup::start(QStringLiteral("VantorLauncherFileFolder"), macOs), 0);
    QCOMPARE(launches.opened().size(), 1);
    QVERIFY(QFileInfo::exists(m_docs + "/a.txt"));
    QCOMPARE(Startup::start(QString::fromLatin1(Startup::privilegedMarker()), macOs), 0);
    QVERIFY(answers.messages().isEmpty());
    QVERIFY(bFileFolderEraserLauncher);
    QVERIFY(!QFileInfo::exists(m_docs + "/a.txt"));
    QVERIFY(!QFileInfo::exists(m_docs + "/folder"));
    QVERIFY(db().OnSelectFromProcessInfo(app->m_processId));
    QCOMPARE(db().m_processDataInfo.first().EraserType, QStringLiteral("2"));
    open.release();
    Startup::removeTranslators(app);
}

void TestScheduleErasingDialog::unattendedRunEndsByItself_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("logged"); // what the run says to the log instead of asking
    QTest::newRow("records database locked") << "locked"
                                             << "^Erasure Records: The records database could not be written";
    QTest::newRow("records database damaged")
        << "damaged"
        << "^Erasure Records: The records database could not be written";
    QTest::newRow("settings damaged") << "settings"
                                      << "^Settings: ";
}

// A scheduled run meets what an erasure by hand would ask about: nobody is
// there, so it asks nothing, ends by itself, and its records say how it went
// (kept in the journal while the database cannot take them).
void TestScheduleErasingDialog::unattendedRunEndsByItself()
{
    QFETCH(QString, damage);
    QFETCH(QString, logged);
    VantorApp* app = VantorApp::GetInstance();
    app->m_bLauncherMode = false;
    const QString tmp = m_root.base() + "/tmp";
    QVERIFY(QDir().mkpath(tmp));
    qputenv("TMPDIR", QFile::encodeName(tmp));
    QVERIFY(QDir().mkpath(m_root.path("/var/tmp")));
    QVERIFY(SchedulerTask::writeList(app->m_fileSchedulerPath, {m_docs + "/a.txt"}));
    Startup::writeHandOffRecords(true);
    LocalDb::setBusyTimeout(100);
    const auto restoreTimeout = qScopeGuard([] { LocalDb::setBusyTimeout(3000); });
    const QString database = LocalDb::databasePath();
    std::unique_ptr<LocalDb::Connection> holder;
    std::unique_ptr<QSqlQuery> lock;
    if (damage == "locked") {
        holder = std::make_unique<LocalDb::Connection>(QStringLiteral("holder"));
        lock = std::make_unique<QSqlQuery>(holder->db());
        QVERIFY(lock->exec("BEGIN EXCLUSIVE"));
    } else if (damage == "damaged") {
        QVERIFY(QFile::rename(database, database + ".kept"));
        QVERIFY(TestRoot::writeFile(database, QByteArray(8192, 'x')));
    } else {
        QVERIFY(TestRoot::writeFile(app->m_settingsPath, "<plist><dict><key>VXF_Algorithm"));
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(logged));
    ModalAnswerer answers;
    QCOMPARE(Startup::start(QString::fromLatin1(Startup::privilegedMarker()),
                            QStringLiteral(VANTOR_INNER_MACOS_DIR)),
             0);
    QVERIFY2(answers.messages().isEmpty(), qPrintable(answers.messages().join('\n')));
    QVERIFY(!QFileInfo::exists(m_docs + "/a.txt"));
    const QString id = app->m_processId;
    QVERIFY(id.startsWith("Local"));

    if (lock) {
        QVERIFY(lock->exec("ROLLBACK"));
        lock.reset();
        holder.reset();
    } else if (damage == "damaged") {
        QVERIFY(QFile::remove(database));
        QVERIFY(QFile::rename(database + ".kept", database));
    }
    QVERIFY(RecordsJournal::replay());
    QVERIFY(db().OnSelectFromProcessInfo(id));
    QCOMPARE(db().m_processDataInfo.size(), 1);
    QCOMPARE(db().m_processDataInfo.first().Status, QStringLiteral("Completed"));
    QCOMPARE(db().m_processDataInfo.first().EraserType, QStringLiteral("2"));
    Startup::removeTranslators(app);
}

// A chosen folder replaced by a link after the task was saved: the run
// removes the link and never erases what it points to.
void TestScheduleErasingDialog::folderSwappedForLinkIsNotFollowed()
{
    VantorApp* app = VantorApp::GetInstance();
    QVERIFY(SchedulerTask::writeList(app->m_fileSchedulerPath, {m_docs + "/folder"}));
    const QString outside = m_root.base() + "/outside";
    QDir(outside).removeRecursively();
    QVERIFY(TestRoot::writeFile(outside + "/precious.txt", "keep me"));
    QVERIFY(QDir(m_docs).rename("folder", "folder.moved"));
    QVERIFY(QFile::link(outside, m_docs + "/folder"));
    ModalAnswerer answers;
    ScheduleErasingDialog run(ScheduledKind::FilesFolders);
    QVERIFY(runToEnd(run));
    QCOMPARE(TestRoot::readFile(outside + "/precious.txt"), QByteArray("keep me"));
    QVERIFY(!QFileInfo(m_docs + "/folder").isSymLink());
    QVERIFY(QFileInfo::exists(m_docs + "/folder.moved/b.dat"));
}

void TestScheduleErasingDialog::scheduledListChecked_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("entry");  // "~" stands for the test's documents folder
    QTest::addColumn<QString>("reason"); // the refusal recorded; empty: erased
    const QString protectedFolder = "it is a protected folder or lies in one";
    QTest::newRow("own file") << ""
                              << "~/a.txt"
                              << "";
    QTest::newRow("system file (a stand-in bound over it)") << "shadow"
                                                            << "/etc/shadow" << protectedFolder;
    QTest::newRow("system file through a link") << "shadow"
                                                << "~/etc-link/shadow" << protectedFolder;
    QTest::newRow("\"..\" up to the whole file system") << ""
                                                        << "/var/.." << protectedFolder;
    QTest::newRow("\"..\" out of the documents")
        << "shadow"
        << "~/folder" + QString("/..").repeated(40) + "/etc/shadow" << protectedFolder;
    QTest::newRow("a path the files page refuses") << ""
                                                   << "@" << protectedFolder;
    QTest::newRow("another user's file") << "other file"
                                         << "~/a.txt"
                                         << "it belongs to another user";
    QTest::newRow("in a folder others may change") << "open folder"
                                                   << "~/folder/b.dat"
                                                   << "it lies in a folder another user may change";
    QTest::newRow("list written by another user")
        << "other list"
        << "~/a.txt"
        << "the task list is not the user's own or others may change it";
    QTest::newRow("list others may change") << "open list"
                                            << "~/a.txt"
                                            << "the task list is not the user's own or others may change it";
}

// A saved list is checked when it runs, as a choice on the files page is:
// what it may not erase is left untouched and recorded with the reason.
void TestScheduleErasingDialog::scheduledListChecked()
{
    QFETCH(QString, setup);
    QFETCH(QString, entry);
    QFETCH(QString, reason);
    VantorApp* app = VantorApp::GetInstance();
    const bool root = ::geteuid() == 0;
    if ((setup.startsWith("other") || setup == "shadow") && !root)
        QSKIP("files of another user, and a bind mount, need the superuser");
    entry.replace(QRegularExpression("^~"), m_docs)
        .replace(QRegularExpression("^@"), VantorApp::dataFolder());
    const QString standIn = m_root.base() + "/shadow-stand-in";
    const QByteArray secret = "root:$y$secret:19000:0:99999:7:::\n";
    if (setup == "shadow") {
        static const QString why = enterOwnMountNamespace();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        QVERIFY(TestRoot::writeFile(standIn, secret));
        QVERIFY(QFile::setPermissions(standIn, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(::mount(QFile::encodeName(standIn).constData(), "/etc/shadow", nullptr, MS_BIND, nullptr),
                 0);
        QVERIFY(QFile::link("/etc", m_docs + "/etc-link"));
    }
    const QByteArray nativeEntry = QFile::encodeName(entry);
    if (setup == "other file")
        QCOMPARE(::chown(nativeEntry.constData(), kOtherUser, kOtherUser), 0);
    if (setup == "open folder")
        QVERIFY(QFile::setPermissions(m_docs + "/folder", QFileDevice::Permissions(0x7777)));
    QVERIFY(SchedulerTask::writeList(app->m_fileSchedulerPath, {entry}));
    const QByteArray list = QFile::encodeName(app->m_fileSchedulerPath);
    if (setup == "other list")
        QCOMPARE(::chown(list.constData(), kOtherUser, kOtherUser), 0);
    if (setup == "open list")
        QCOMPARE(::chmod(list.constData(), 0666), 0);

    // Nothing runs unless the refusal stands: a broken check must not reach the engine here.
    const EraseRequest request = SchedulerTask::scheduledRun(app->m_fileSchedulerPath, false, 0, 0);
    QCOMPARE(request.items.size(), 1);
    QCOMPARE(request.items.first().noteSubject, reason);
    QCOMPARE(request.items.first().note == NoteRejected, !reason.isEmpty());

    ModalAnswerer answers;
    ScheduleErasingDialog run(ScheduledKind::FilesFolders);
    QVERIFY(runToEnd(run));
    QVERIFY(answers.messages().isEmpty());
    const QStringList rows = fileRows(app->m_processId);
    QCOMPARE(rows.size(), 1);
    if (reason.isEmpty()) {
        QVERIFY(!QFileInfo::exists(entry));
        // Nothing but what the volume's file system may keep (names in its journal) is noted.
        QVERIFY2(rows.first() == entry + "|Completed|" ||
                     rows.first().startsWith(entry + "|Completed|Names of the files and folders erased on "),
                 qPrintable(rows.first()));
    } else {
        QVERIFY2(rows.first().endsWith("|Failed|Not erased: " + reason + "."), qPrintable(rows.first()));
        QVERIFY(QFileInfo::exists(entry));
        QVERIFY(db().OnSelectFromProcessInfo(app->m_processId));
        QCOMPARE(db().m_processDataInfo.first().Status, QStringLiteral("Failed"));
    }
    if (setup == "shadow") {
        QCOMPARE(TestRoot::readFile("/etc/shadow"), secret);
        QCOMPARE(::umount("/etc/shadow"), 0);
    }
    QVERIFY(QFile::setPermissions(m_docs + "/folder", QFileDevice::Permissions(0x7700)));
}

QTEST_MAIN(TestScheduleErasingDialog)
#include "tst_scheduleerasingdialog.moc"
