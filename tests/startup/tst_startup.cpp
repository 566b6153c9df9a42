#include "startup/Startup.h"
#include "app/VantorApp.h"
#include "engine/MainWipeThread.h"
#include "platform/DataFolder.h"
#include "platform/PlistFormat.h"
#include "platform/RunLock.h"
#include "platform/UserTempFolder.h"
#include "engine/WipeNote.h"
#include "records/LocalDb.h"
#include "scheduler/SchedulerTask.h"
#include "settings/Setting.h"
#include "shell/LicenseAgreement.h"
#include "shell/VantorMain.h"
#include "support/BundleFixture.h"
#include "support/LaunchRecorder.h"
#include "support/ModalAnswerer.h"
#include "support/OtherProcessLock.h"
#include "support/TestRoot.h"
#include "volumes/ErasableVolumes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <functional>
#include <grp.h>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

Q_DECLARE_METATYPE(Startup::Role)
Q_DECLARE_METATYPE(Startup::RequestKind)

class tst_Startup : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void roles_data();
    void roles();
    void markerRecords_data();
    void markerRecords();
    void plantedLinkIsNotFollowed();
    void linkedRequestIsNotTaken();
    void launchRequest_data();
    void launchRequest();
    void launcherKind_data();
    void launcherKind();
    void requestOfEachKind_data();
    void requestOfEachKind();
    void handOffThenPrivilegedStart();
    void relaunchTouchesNothing();
    void ownOuterBundleStarted_data();
    void ownOuterBundleStarted();
    void launchRequestTakenOnlyByItsRun_data();
    void launchRequestTakenOnlyByItsRun();
    void dataFolderIsPrivate();
    void rootStartRefusesWhatOthersCanChange_data();
    void rootStartRefusesWhatOthersCanChange();
    void rootStartRefusedBeforeQtReadsTheFolder_data();
    void rootStartRefusedBeforeQtReadsTheFolder();
    void languageFlags_data();
    void languageFlags();
    void translators_data();
    void translators();
    void firstStartTheme_data();
    void firstStartTheme();
    void storedThemeIsKept();
    void defaultFiles();
    void firstStartLanguage_data();
    void firstStartLanguage();
    void secondInstance_data();
    void secondInstance();
    void secondInstanceLeavesTheFillAlone_data();
    void secondInstanceLeavesTheFillAlone();
    void endedFillsGoOnEveryVolume();
    void consentAskedOnceAccepted();
    void runThatNeverEndedIsClosedRightAfterTheHomeScreen();
    void valuesOutOfRangeFallBack_data();
    void valuesOutOfRangeFallBack();
    void damagedSettingsAreKeptAside_data();
    void damagedSettingsAreKeptAside();
    void sharedTempFilesOfOthersAreNotRead_data();
    void sharedTempFilesOfOthersAreNotRead();
    void dataFolderIsLockedWhateverTheTemporaryFolder();
    void instanceMark_data();
    void instanceMark();
    void dataFolderThatCannotBeMade_data();
    void dataFolderThatCannotBeMade();
    void ordinaryUserMakesOwnDataFolder();
    void foreignDataFolderIsRefused_data();
    void foreignDataFolderIsRefused();
    void scheduledStartLogsDamagedSettings();
    void ownTempFolder_data();
    void ownTempFolder();
    void startByHandNamesWhoBlocks();
    void scheduledStartThatCannotGoOn_data();
    void scheduledStartThatCannotGoOn();

private:
    void writeSettings(const QVariantMap& values);
    std::unique_ptr<TestRoot> m_root;
    LaunchRecorder m_launches;
    // The temporary folder the test was started with; each case's own one goes with the case.
    const QByteArray m_outerTmp = qgetenv("TMPDIR");
};

namespace {

const QString kMacOsDir = QStringLiteral(VANTOR_INNER_MACOS_DIR);
const QString kResourcesDir = QStringLiteral(VANTOR_INNER_RESOURCES_DIR);
// A user other than the one the tests run as ("nobody").
const uid_t kOtherUser = 65534;

QByteArray fileBytes(const QString& path)
{
    return TestRoot::readFile(path);
}

mode_t modeOf(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

} // namespace

void tst_Startup::init()
{
    m_root = std::make_unique<TestRoot>(TestRoot::Short); // other users go through it
    QVERIFY(m_root->isValid());
    // The single-instance keys are tied to files in the temporary folder; a
    // private one keeps parallel test runs apart.
    qputenv("TMPDIR", QFile::encodeName(m_root->base()));
    // A first start takes its language from the locale; the tests choose it.
    qputenv("LC_ALL", "C");
    m_launches.clear();
    bFileEraserLauncher = bTracesLauncher = bFileFolderEraserLauncher = false;
    QDir().mkpath(m_root->path(QStringLiteral("/var/tmp")));
    // A notice an earlier case left untold (it read the settings without a start) is not this one's.
    VantorApp::GetInstance()->takeSettingsNotice();
}

void tst_Startup::cleanup()
{
    Startup::removeTranslators(VantorApp::GetInstance());
    // Before the case's folder goes: a TMPDIR naming a folder that is gone
    // makes the next temporary folder land in the file system's root.
    if (m_outerTmp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_outerTmp);
    m_root.reset();
}

void tst_Startup::writeSettings(const QVariantMap& values)
{
    QDir().mkpath(VantorApp::dataFolder());
    QSettings s(VantorApp::dataFolder() + QStringLiteral("/vxf_setting.plist"), PlistFormat::format());
    for (auto it = values.begin(); it != values.end(); ++it)
        s.setValue(it.key(), it.value());
}

void tst_Startup::roles_data()
{
    using Startup::Role;
    QTest::addColumn<QByteArray>("argument");
    QTest::addColumn<bool>("present");
    QTest::addColumn<Role>("role");
    QTest::addColumn<QString>("taskName");

    QTest::newRow("no argument") << QByteArray() << false << Role::Relaunch << QString();
    QTest::newRow("only the debug flag")
        << QByteArray("-NSDocumentRevisionsDebugMode") << true << Role::Relaunch << QString();
    QTest::newRow("document path") << QByteArray("/tmp/a file") << true << Role::Relaunch << "/tmp/a file";
    QTest::newRow("marker") << QByteArray("***ElevatedStartToken***") << true << Role::Privileged
                            << "***ElevatedStartToken***";
    QTest::newRow("marker other case")
        << QByteArray("***elevatedstarttoken***") << true << Role::Privileged << "***elevatedstarttoken***";
    QTest::newRow("traces word") << QByteArray("VantorLauncher") << true << Role::HandOff << "VantorLauncher";
    QTest::newRow("files word") << QByteArray("VantorLauncherFileFolder") << true << Role::HandOff
                                << "VantorLauncherFileFolder";
    QTest::newRow("word lower case") << QByteArray("vantorlauncher") << true << Role::Privileged
                                     << "vantorlauncher";
    QTest::newRow("files word upper case")
        << QByteArray("VANTORLAUNCHERFILEFOLDER") << true << Role::Privileged << "VANTORLAUNCHERFILEFOLDER";
    QTest::newRow("word with debug flag") << QByteArray("VantorLauncher-NSDocumentRevisionsDebugMode") << true
                                          << Role::HandOff << "VantorLauncher";
    QTest::newRow("debug flag other case stays")
        << QByteArray("VantorLauncher-nsdocumentrevisionsdebugmode") << true << Role::Relaunch
        << "VantorLauncher-nsdocumentrevisionsdebugmode";
    QTest::newRow("word with trailing blank")
        << QByteArray("VantorLauncher ") << true << Role::Relaunch << "VantorLauncher ";
}

void tst_Startup::roles()
{
    QFETCH(QByteArray, argument);
    QFETCH(bool, present);
    QFETCH(Startup::Role, role);
    QFETCH(QString, taskName);
    const QString name = Startup::taskNameFromArgument(present ? argument.constData() : nullptr);
    QCOMPARE(name, taskName);
    QCOMPARE(Startup::roleOf(name), role);
}

void tst_Startup::markerRecords_data()
{
    QTest::addColumn<bool>("fileFolder");
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("traces") << false << QByteArray("TracesErase\0", 12);
    QTest::newRow("files and folders") << true << QByteArray("FileFolderE\0", 12);
}

void tst_Startup::markerRecords()
{
    QFETCH(bool, fileFolder);
    QFETCH(QByteArray, kind);
    // A leftover longer file must not leave bytes behind the new record.
    QVERIFY(TestRoot::writeFile(Startup::launcherNamePath(fileFolder), QByteArray(40, 'x')));
    QVERIFY(TestRoot::writeFile(Startup::launchRequestPath(fileFolder), QByteArray(40, 'y')));
    Startup::writeHandOffRecords(fileFolder);
    QCOMPARE(fileBytes(Startup::launcherNamePath(fileFolder)), kind);
    QCOMPARE(fileBytes(Startup::launchRequestPath(fileFolder)), QByteArray("YziveuDjhpscmczj-4\0", 19));
    QCOMPARE(modeOf(Startup::launcherNamePath(fileFolder)), mode_t(0644));
    QCOMPARE(modeOf(Startup::launchRequestPath(fileFolder)), mode_t(0644));
    // The other kind's pair is not touched.
    QVERIFY(!QFileInfo::exists(Startup::launchRequestPath(!fileFolder)));
}

void tst_Startup::plantedLinkIsNotFollowed()
{
    const QString victim = m_root->base() + QStringLiteral("/victim.txt");
    QVERIFY(TestRoot::writeFile(victim, "keep me"));
    QCOMPARE(UserTempFolder::make(), QString());
    QVERIFY(QFile::link(victim, Startup::launcherNamePath(false)));
    QVERIFY(QFile::link(victim, Startup::launchRequestPath(false)));
    Startup::writeHandOffRecords(false);
    QCOMPARE(fileBytes(victim), QByteArray("keep me"));
    QVERIFY(!QFileInfo(Startup::launcherNamePath(false)).isSymLink());
    QVERIFY(!QFileInfo(Startup::launchRequestPath(false)).isSymLink());
    QCOMPARE(fileBytes(Startup::launcherNamePath(false)), QByteArray("TracesErase\0", 12));
}

void tst_Startup::linkedRequestIsNotTaken()
{
    // A link to a file holding a pending request is not a request, and taking
    // it removes the link only.
    const QString planted = m_root->base() + QStringLiteral("/planted");
    QVERIFY(TestRoot::writeFile(planted, QByteArray("YziveuDjhpscmczj-4\0", 19)));
    QCOMPARE(UserTempFolder::make(), QString());
    QVERIFY(QFile::link(planted, Startup::launchRequestPath(false)));
    QVERIFY(!Startup::takeLaunchRequest(Startup::RequestKind::Any));
    QCOMPARE(fileBytes(planted), QByteArray("YziveuDjhpscmczj-4\0", 19));
    QVERIFY(!QFileInfo::exists(Startup::launchRequestPath(false)) &&
            !QFileInfo(Startup::launchRequestPath(false)).isSymLink());
}

void tst_Startup::launchRequest_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("pending");
    QTest::newRow("pending") << true << QByteArray("YziveuDjhpscmczj-4\0", 19) << true;
    QTest::newRow("pending without NUL") << true << QByteArray("YziveuDjhpscmczj-4") << true;
    QTest::newRow("already taken") << true << QByteArray("EtmlnpYmcjmtkmoo-5\0", 19) << false;
    QTest::newRow("truncated") << true << QByteArray("YziveuDjhpscmczj-") << false;
    QTest::newRow("with newline") << true << QByteArray("YziveuDjhpscmczj-4\n") << false;
    QTest::newRow("other text") << true << QByteArray("hello") << false;
    QTest::newRow("empty") << true << QByteArray() << false;
    QTest::newRow("missing") << false << QByteArray() << false;
}

void tst_Startup::launchRequest()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, content);
    QFETCH(bool, pending);
    if (present)
        QVERIFY(TestRoot::writeFile(Startup::launchRequestPath(false), content));
    QCOMPARE(Startup::takeLaunchRequest(Startup::RequestKind::Any), pending);
    QVERIFY(!QFileInfo::exists(Startup::launchRequestPath(false)));
}

void tst_Startup::launcherKind_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("traces");
    QTest::addColumn<bool>("fileFolder");
    QTest::newRow("traces") << true << QByteArray("TracesErase\0", 12) << true << false;
    QTest::newRow("files") << true << QByteArray("FileFolderE\0", 12) << false << true;
    QTest::newRow("garbage") << true << QByteArray("FileFolder") << false << false;
    QTest::newRow("missing") << false << QByteArray() << false << false;
}

void tst_Startup::launcherKind()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, content);
    QFETCH(bool, traces);
    QFETCH(bool, fileFolder);
    if (present)
        QVERIFY(TestRoot::writeFile(Startup::launcherNamePath(false), content));
    QVERIFY(TestRoot::writeFile(Startup::launchRequestPath(false), "x"));
    Startup::readLauncherKind(false);
    QCOMPARE(bTracesLauncher, traces);
    QCOMPARE(bFileFolderEraserLauncher, fileFolder);
    QVERIFY(!QFileInfo::exists(Startup::launcherNamePath(false)));
    QVERIFY(!QFileInfo::exists(Startup::launchRequestPath(false)));
}

void tst_Startup::requestOfEachKind_data()
{
    QTest::addColumn<Startup::RequestKind>("kind");
    QTest::addColumn<bool>("files"); // the request taken first is the files task's
    QTest::newRow("a start the traces hand-off opened") << Startup::RequestKind::Traces << false;
    QTest::newRow("a start the files hand-off opened") << Startup::RequestKind::FileFolder << true;
    QTest::newRow("a start no hand-off opened") << Startup::RequestKind::Any << false;
}

// A traces task and a files task due in the same minute hand off through a
// pair of records each: the start one hand-off opened takes its own kind's
// request, and the other's stays whole for the start its hand-off opened.
void tst_Startup::requestOfEachKind()
{
    QFETCH(Startup::RequestKind, kind);
    QFETCH(bool, files);
    QVERIFY(Startup::writeHandOffRecords(false));
    QVERIFY(Startup::writeHandOffRecords(true));
    bool taken = !files;
    QVERIFY(Startup::takeLaunchRequest(kind, &taken));
    QCOMPARE(taken, files);
    Startup::readLauncherKind(taken);
    QCOMPARE(bFileFolderEraserLauncher, files);
    QCOMPARE(bTracesLauncher, !files);
    QCOMPARE(fileBytes(Startup::launchRequestPath(!files)), QByteArray("YziveuDjhpscmczj-4\0", 19));
    QCOMPARE(fileBytes(Startup::launcherNamePath(!files)),
             files ? QByteArray("TracesErase\0", 12) : QByteArray("FileFolderE\0", 12));
    QVERIFY(Startup::takeLaunchRequest(Startup::RequestKind::Any, &taken));
    QCOMPARE(taken, !files);
    Startup::readLauncherKind(taken);
    QCOMPARE(bFileFolderEraserLauncher, !files);
    QVERIFY(!Startup::takeLaunchRequest(Startup::RequestKind::Any));
}

void tst_Startup::handOffThenPrivilegedStart()
{
    // First process: the scheduler's start with the launcher word. While it
    // waits to quit, the outer bundle's start must not find it running.
    bool claimedMeanwhile = false;
    QTimer::singleShot(0, [&] {
        Startup::SingleInstance next;
        claimedMeanwhile = next.claim();
    });
    QCOMPARE(Startup::start(QStringLiteral("VantorLauncherFileFolder"), kMacOsDir), 0);
    QVERIFY(claimedMeanwhile);
    QCOMPARE(m_launches.opened().size(), 1);
    QCOMPARE(m_launches.opened().first().toLocalFile(),
             QDir::cleanPath(kMacOsDir + QStringLiteral("/../../../../..")) +
                 QStringLiteral("/Contents/MacOS/KestrelFileEraser"));
    QVERIFY(QFileInfo::exists(Startup::launchRequestPath(true)));

    // Second process: the outer bundle's privileged start, which inherits the
    // hand-off's mark, takes the request.
    qputenv("VANTOR_HANDED_OFF", "VantorLauncherFileFolder");
    QCOMPARE(Startup::start(QString::fromLatin1(Startup::privilegedMarker()), kMacOsDir), 0);
    QVERIFY(bFileEraserLauncher);
    QVERIFY(bFileFolderEraserLauncher);
    QVERIFY(!bTracesLauncher);
    QVERIFY(VantorApp::GetInstance()->m_bLauncherMode);
    QVERIFY(!QFileInfo::exists(Startup::launchRequestPath(true)));
    QVERIFY(!QFileInfo::exists(Startup::launcherNamePath(true)));
    QCOMPARE(m_launches.opened().size(), 1);
    VantorApp::GetInstance()->m_bLauncherMode = false;
}

void tst_Startup::relaunchTouchesNothing()
{
    QCOMPARE(Startup::start(QString(), kMacOsDir), 0);
    QCOMPARE(m_launches.opened().size(), 1);
    QCOMPARE(m_launches.opened().first().toLocalFile(),
             QDir::cleanPath(kMacOsDir + QStringLiteral("/../../../../..")) +
                 QStringLiteral("/Contents/MacOS/KestrelFileEraser"));
    QVERIFY(!QFileInfo::exists(VantorApp::dataFolder()));
    QVERIFY(!QFileInfo::exists(Startup::launchRequestPath(false)));
    QVERIFY(!QFileInfo::exists(Startup::launchRequestPath(true)));
}

void tst_Startup::ownOuterBundleStarted_data()
{
    QTest::addColumn<QString>("task");   // the start's argument
    QTest::addColumn<QString>("layout"); // where the program lies
    QTest::newRow("relaunch, renamed bundle in a shared folder") << QString() << "renamed";
    QTest::newRow("hand-off, renamed bundle in a shared folder") << "VantorLauncherFileFolder" << "renamed";
    QTest::newRow("relaunch, no bundle around the program") << QString() << "loose";
}

// The relaunch and the hand-off start the outer bundle the program came in,
// found from the program's own folder whatever the bundle is called; what
// another user put beside it in a shared folder, under the usual bundle's
// name or the folder's, is never started.
void tst_Startup::ownOuterBundleStarted()
{
    QFETCH(QString, task);
    QFETCH(QString, layout);
    const QString shared = m_root->base() + QStringLiteral("/shared");
    QVERIFY(QDir().mkpath(shared));
    QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    for (const QString& planted : {shared + QStringLiteral("/KestrelFileEraser.app/Contents/MacOS/KestrelFileEraser"),
                                   shared + QStringLiteral("/Contents/MacOS/shared")})
        QVERIFY(TestRoot::writeFile(planted, "#!/bin/sh\necho planted\n"));
    const BundleFixture bundle{shared + QStringLiteral("/Eraser.app")};
    QString programFolder = bundle.macOs();
    if (layout == QLatin1String("renamed"))
        QVERIFY(bundle.make());
    else
        QVERIFY(QDir().mkpath(programFolder = shared + QStringLiteral("/a/b/c/d/e")));
    const int result = Startup::start(task, programFolder);
    QCOMPARE(result, layout == QLatin1String("renamed") ? 0 : 1);
    QStringList opened;
    for (const QUrl& url : m_launches.opened())
        opened << url.toLocalFile();
    QCOMPARE(opened, layout == QLatin1String("renamed") ? QStringList{bundle.launcher()} : QStringList());
    QCOMPARE(Startup::outerBundlePath(programFolder), layout == QLatin1String("renamed") ? bundle.outer : QString());
}

void tst_Startup::launchRequestTakenOnlyByItsRun_data()
{
    QTest::addColumn<int>("age"); // seconds since the request was left
    QTest::newRow("a request just left") << 0;
    QTest::newRow("a request left long ago") << 3600;
}

// A start by hand opens the window, whatever request it finds: a request is
// the run's its hand-off opened. One that no such run took in time is removed
// and the log says so; one just left stays for its run.
void tst_Startup::launchRequestTakenOnlyByItsRun()
{
    QFETCH(int, age);
    QVERIFY(Startup::writeHandOffRecords(true));
    const QString request = Startup::launchRequestPath(true);
    if (age > 0) {
        const QDateTime then = QDateTime::currentDateTime().addSecs(-age);
        QFile file(request);
        QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(then, QFileDevice::FileModificationTime));
    }
    ModalAnswerer answerer; // refuses the agreement
    QCOMPARE(Startup::start(QString::fromLatin1(Startup::privilegedMarker()), kMacOsDir), 0);
    QCOMPARE(answerer.messages().size(), 1); // the agreement of a start by hand, not a scheduled run
    QVERIFY(!bFileEraserLauncher);
    QVERIFY(!VantorApp::GetInstance()->m_bLauncherMode);
    const QByteArray log = fileBytes(VantorApp::dataFolder() + QStringLiteral("/Scheduler.log"));
    if (age == 0) {
        QCOMPARE(fileBytes(request), QByteArray("YziveuDjhpscmczj-4\0", 19));
        QVERIFY(log.isEmpty());
    } else {
        QVERIFY(!QFileInfo::exists(request));
        QVERIFY(!QFileInfo::exists(Startup::launcherNamePath(true)));
        QVERIFY2(log.contains("Scheduled task (files and folders) not run: its request " + QFile::encodeName(request) +
                              " was left by a start that did not reach the program, and was removed."),
                 log.constData());
    }
}

// The data folder is its user's alone, made so at every start whatever the
// umask made it; what the program keeps there that names the user's files
// (the scheduled runs' log, task lists, the saved selection, the report
// preview) and the pictures it copied are the user's alone too.
void tst_Startup::dataFolderIsPrivate()
{
    const mode_t before = ::umask(022);
    const auto restore = qScopeGuard([before] { ::umask(before); });
    const QString data = VantorApp::dataFolder();
    QVERIFY(QDir().mkpath(data));
    QCOMPARE(::chmod(QFile::encodeName(data).constData(), 0755), 0);
    const QStringList kept{QStringLiteral("Scheduler.log"), QStringLiteral("vxf_scheduler.plist"),
                           QStringLiteral("vxf_tracesscheduler.plist"), QStringLiteral("selection.plist"),
                           QStringLiteral("ReportPreview.html")};
    for (const QString& name : kept) {
        QVERIFY(TestRoot::writeFile(data + QLatin1Char('/') + name, "names the user's files"));
        QCOMPARE(::chmod(QFile::encodeName(data + QLatin1Char('/') + name).constData(), 0644), 0);
    }
    // A hand-off: the shortest start that prepares the data folder.
    QCOMPARE(Startup::start(QStringLiteral("VantorLauncherFileFolder"), kMacOsDir), 0);
    QCOMPARE(modeOf(data), mode_t(0700));
    for (const QString& name : kept + QStringList{QStringLiteral("WaterMark.png"), QStringLiteral("left-logo.png"),
                                                  QStringLiteral("right-logo.png")})
        QVERIFY2(modeOf(data + QLatin1Char('/') + name) == 0600, qPrintable(name));
    // Lists written afresh are the user's alone from the start.
    QVERIFY(SchedulerTask::writeList(data + QStringLiteral("/vxf_scheduler.plist"), {m_root->home()}));
    QCOMPARE(modeOf(data + QStringLiteral("/vxf_scheduler.plist")), mode_t(0600));
}

void tst_Startup::rootStartRefusesWhatOthersCanChange_data()
{
    QTest::addColumn<QString>("task");   // the start's argument
    QTest::addColumn<QString>("handedOff"); // the hand-off mark the start inherits
    QTest::addColumn<QString>("change");
    QTest::newRow("start by hand, a module of another user") << "privileged" << "" << "module";
    QTest::newRow("start by hand, a translation every user may write") << "privileged" << "" << "translation";
    QTest::newRow("relaunch, an outer launcher of another user") << "" << "" << "launcher";
    QTest::newRow("hand-off, an outer launcher of another user") << "VantorLauncher" << "" << "launcher";
    QTest::newRow("scheduled run, a module of another user") << "privileged" << "VantorLauncher" << "module";
}

// Root runs and loads nothing another user can change: a start of a bundle
// holding such a file says so and stops before it reads anything of the
// bundle; a scheduled one says it in the log, opens nothing and runs no task.
void tst_Startup::rootStartRefusesWhatOthersCanChange()
{
    QFETCH(QString, task);
    QFETCH(QString, handedOff);
    QFETCH(QString, change);
    if (::geteuid() != 0)
        QSKIP("needs root: a start as the administrator");
    if (task == QLatin1String("privileged"))
        task = QString::fromLatin1(Startup::privilegedMarker());
    const BundleFixture bundle{m_root->base() + QStringLiteral("/apps/Eraser.app")};
    QVERIFY(bundle.make());
    QString changed;
    if (change == QLatin1String("module")) {
        changed = bundle.module();
        QCOMPARE(::chown(QFile::encodeName(changed).constData(), kOtherUser, kOtherUser), 0);
    } else if (change == QLatin1String("launcher")) {
        changed = bundle.launcher();
        QCOMPARE(::chown(QFile::encodeName(changed).constData(), kOtherUser, kOtherUser), 0);
    } else {
        changed = bundle.translation();
        QCOMPARE(::chmod(QFile::encodeName(changed).constData(), 0666), 0);
    }
    const QString who = change == QLatin1String("translation") ? QStringLiteral("every user")
                                                               : QStringLiteral("the user nobody");
    const bool relaunch = task.isEmpty(); // says it on standard error, with no window
    const bool scheduled = (!relaunch && !task.startsWith(QLatin1Char('*'))) || !handedOff.isEmpty();
    if (!handedOff.isEmpty())
        qputenv("VANTOR_HANDED_OFF", handedOff.toLatin1());
    const auto restore = qScopeGuard([] { qunsetenv("VANTOR_HANDED_OFF"); });
    if (scheduled)
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Scheduled erasure not run: the administrator's tasks run as "
                                                       "root, and %1 can change the file %2: the task would run as "
                                                       "root whatever is put there. Install Vantor File Eraser in a "
                                                       "folder only the administrator can change (such as /opt) and "
                                                       "schedule the task from there")
                                            .arg(who, changed)));
    ModalAnswerer answerer;
    QCOMPARE(Startup::start(task, bundle.macOs()), 1);
    QCOMPARE(answerer.messages(),
             scheduled || relaunch ? QStringList()
                       : QStringList{QStringLiteral("Vantor File Eraser|Vantor File Eraser does not start as root: %1 "
                                                    "can change the file %2, and whatever is put there would run as "
                                                    "root. Install Vantor File Eraser in a folder only the "
                                                    "administrator can change (such as /opt) and start it from there.")
                                         .arg(who, changed)});
    QCOMPARE(m_launches.opened(), QList<QUrl>());
    QVERIFY(!QFileInfo::exists(Startup::launchRequestPath(false)));
    // Nothing of the bundle was copied into the data folder.
    QVERIFY(!QFileInfo::exists(VantorApp::dataFolder() + QStringLiteral("/vxf_setting.plist")));
}

void tst_Startup::rootStartRefusedBeforeQtReadsTheFolder_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("said"); // how the refusal begins
    QTest::newRow("relaunch") << "" << "Vantor File Eraser does not start as root: ";
    QTest::newRow("start by hand") << QString::fromLatin1(Startup::privilegedMarker())
                                   << "Vantor File Eraser does not start as root: ";
    QTest::newRow("hand-off") << "VantorLauncher" << "Scheduled erasure not run: the administrator's tasks run as root";
}

// The real program started as root from a bundle where another user put a
// qt.conf beside it: Qt's application object would take its plug-ins from
// where that file says (here a folder with none, so it could not even
// start). The start is refused before Qt reads anything of the folder.
void tst_Startup::rootStartRefusedBeforeQtReadsTheFolder()
{
    QFETCH(QString, argument);
    QFETCH(QString, said);
    if (::geteuid() != 0)
        QSKIP("needs root: a start as the administrator");
    const QString macOs =
        m_root->base() + QStringLiteral("/apps/Eraser.app/Contents/Resources/VantorFileEraser.app/Contents/MacOS");
    QVERIFY(QDir().mkpath(macOs));
    for (QString folder = macOs; folder != m_root->base(); folder = QFileInfo(folder).path())
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    const QString program = macOs + QStringLiteral("/VantorFileEraser");
    QVERIFY(QFile::copy(kMacOsDir + QStringLiteral("/VantorFileEraser"), program));
    QCOMPARE(::chmod(QFile::encodeName(program).constData(), 0755), 0);
    const QString noPlugins = m_root->base() + QStringLiteral("/no-plugins");
    QVERIFY(QDir().mkpath(noPlugins + QStringLiteral("/platforms")));
    const QString conf = macOs + QStringLiteral("/qt.conf");
    QVERIFY(TestRoot::writeFile(conf, "[Paths]\nPlugins=" + QFile::encodeName(noPlugins) + "\n"));
    QCOMPARE(::chown(QFile::encodeName(conf).constData(), kOtherUser, kOtherUser), 0);

    QProcess start;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    start.setProcessEnvironment(environment);
    start.setProcessChannelMode(QProcess::MergedChannels);
    start.start(program, argument.isEmpty() ? QStringList() : QStringList{argument});
    QVERIFY(start.waitForFinished(60000));
    // A scheduled start says it in its log, the others on their output.
    const QString output = QString::fromLocal8Bit(
        start.readAll() + fileBytes(VantorApp::dataFolder() + QStringLiteral("/Scheduler.log")));
    QVERIFY2(start.exitStatus() == QProcess::NormalExit && start.exitCode() == 1, qPrintable(output));
    QVERIFY2(output.contains(said) && output.contains(QStringLiteral("the user nobody can change the file ") + conf),
             qPrintable(output));
}

void tst_Startup::languageFlags_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("language");
    for (int i = 0; i <= 6; ++i)
        QTest::addRow("LanguageType %d", i) << QVariant(i) << i;
    QTest::newRow("as text") << QVariant(QStringLiteral("3")) << int(LangItalian);
    QTest::newRow("7") << QVariant(7) << int(LangEnglish);
    QTest::newRow("-1") << QVariant(-1) << int(LangEnglish);
    QTest::newRow("missing") << QVariant() << int(LangEnglish);
}

void tst_Startup::languageFlags()
{
    QFETCH(QVariant, stored);
    QFETCH(int, language);
    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
    app->setLanguageType(LangDutch);
    app->m_bStartupComplete = false;
    if (stored.isValid())
        writeSettings({{QStringLiteral("LanguageType"), stored}});
    else
        writeSettings({{QStringLiteral("VXF_Language"), 2}});
    Startup::applyLanguage(app);
    QCOMPARE(app->languageType(), language);
    const int set = int(app->m_bGerman) + app->m_bFrench + app->m_bItalian + app->m_bSpanish +
                    app->m_bJapanese + app->m_bDutch;
    QCOMPARE(set, language == LangEnglish ? 0 : 1);
    QVERIFY(app->m_bStartupComplete);
}

void tst_Startup::translators_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("qt");
    // A language switched to after the start, and its own and Qt's text.
    QTest::addColumn<int>("later");
    QTest::addColumn<QString>("laterOwn");
    QTest::addColumn<QString>("laterQt");
    QTest::newRow("English") << int(LangEnglish) << "Cancel"
                             << "&Yes" << int(LangDutch) << "Annuleren"
                             << "&Ja";
    QTest::newRow("German") << int(LangGerman) << "Abbrechen"
                            << "&Ja" << int(LangJapanese) << "キャンセル"
                            << "はい(&Y)";
    QTest::newRow("French") << int(LangFrench) << "Annuler"
                            << "&Oui" << int(LangItalian) << "Annulla"
                            << "&Sì";
    QTest::newRow("Italian") << int(LangItalian) << "Annulla"
                             << "&Sì" << int(LangFrench) << "Annuler"
                             << "&Oui";
    QTest::newRow("Spanish") << int(LangSpanish) << "Cancelar"
                             << "&Sí" << int(LangGerman) << "Abbrechen"
                             << "&Ja";
    QTest::newRow("Japanese") << int(LangJapanese) << "キャンセル"
                              << "はい(&Y)" << int(LangSpanish) << "Cancelar"
                              << "&Sí";
    QTest::newRow("Dutch") << int(LangDutch) << "Annuleren"
                           << "&Ja" << int(LangFrench) << "Annuler"
                           << "&Oui";
}

void tst_Startup::translators()
{
    QFETCH(int, language);
    QFETCH(QString, own);
    QFETCH(QString, qt);
    VantorApp* app = VantorApp::GetInstance();
    app->setLanguageType(language);
    Startup::loadTranslators(app, kResourcesDir);
    QCOMPARE(QCoreApplication::translate("MessageBox", "Cancel"), own);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), qt);
    QVERIFY(!app->m_appTranslators[LangEnglish].isEmpty());
    // The start read only its own language's catalogues; a later language's
    // are read when it is asked for.
    QFETCH(int, later);
    QFETCH(QString, laterOwn);
    QFETCH(QString, laterQt);
    app->loadCatalogues(later, true);
    QCOMPARE(app->m_appTranslators[later].translate("MessageBox", "Cancel"), laterOwn);
    QCOMPARE(app->m_qtTranslators[later].translate("QPlatformTheme", "&Yes"), laterQt);
}

void tst_Startup::firstStartTheme_data()
{
    QTest::addColumn<int>("lightness");
    QTest::addColumn<int>("dark");
    QTest::newRow("black") << 0 << 1;
    QTest::newRow("127") << 127 << 1;
    QTest::newRow("128") << 128 << 0;
    QTest::newRow("white") << 255 << 0;
}

void tst_Startup::firstStartTheme()
{
    QFETCH(int, lightness);
    QFETCH(int, dark);
    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
    writeSettings({{QStringLiteral("LanguageType"), 0}});
    QPalette palette;
    palette.setColor(QPalette::Window, QColor::fromHsl(0, 0, lightness));
    Startup::applyThemeRule(app, palette);
    QCOMPARE(app->m_bDarkTheme, dark != 0);
    QSettings s(app->m_settingsPath, PlistFormat::format());
    QCOMPARE(s.value(QStringLiteral("VXF_Theme")).toInt(), dark);
    QCOMPARE(s.value(QStringLiteral("VXF_State")).toInt(), dark);
}

void tst_Startup::storedThemeIsKept()
{
    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
    writeSettings({{QStringLiteral("VXF_Theme"), 0}, {QStringLiteral("VXF_State"), 7}});
    QPalette black;
    black.setColor(QPalette::Window, Qt::black);
    Startup::applyThemeRule(app, black);
    QVERIFY(!app->m_bDarkTheme);
    QSettings s(app->m_settingsPath, PlistFormat::format());
    QCOMPARE(s.value(QStringLiteral("VXF_Theme")).toInt(), 0);
    QCOMPARE(s.value(QStringLiteral("VXF_State")).toInt(), 7);
}

void tst_Startup::defaultFiles()
{
    VantorApp* app = VantorApp::GetInstance();
    const QString data = VantorApp::dataFolder();
    QVERIFY(TestRoot::writeFile(data + QStringLiteral("/left-logo.png"), "mine"));
    // The password an earlier version saved for scheduled tasks.
    QVERIFY(TestRoot::writeFile(data + QStringLiteral("/.Launcher/.VantorFileEraser"), "old secret"));
    // Even a start with an empty umask makes no folder that others may write to.
    const mode_t oldMask = ::umask(0);
    Startup::prepareDataFolder(app, kMacOsDir);
    ::umask(oldMask);
    for (const char* folder : {"", "/LocalReport"})
        QVERIFY2((modeOf(m_root->data(QLatin1String(folder))) & 0022) == 0, folder);
    QCOMPARE(fileBytes(data + QStringLiteral("/left-logo.png")), QByteArray("mine"));
    for (const char* name : {"WaterMark.png", "right-logo.png", "vxf_setting.plist"})
        QCOMPARE(fileBytes(data + QLatin1Char('/') + QLatin1String(name)),
                 fileBytes(kResourcesDir + QLatin1Char('/') + QLatin1String(name)));
    QCOMPARE(modeOf(app->m_settingsPath), mode_t(0600));
    QVERIFY(QFileInfo(data + QStringLiteral("/LocalReport")).isDir());
    // No password is kept for scheduled tasks: an old one goes, with its folder.
    QVERIFY(!QFileInfo::exists(m_root->data(QStringLiteral("/.Launcher"))));
    QCOMPARE(app->m_bundleResourcesPath, QDir(kResourcesDir).absolutePath());
    QCOMPARE(app->m_agreementPath, QDir(kResourcesDir).absolutePath());
    QCOMPARE(app->m_localReportPath, data + QStringLiteral("/LocalReport"));
    QCOMPARE(app->m_updateSchedule, 1);
    QVERIFY(app->m_bCheckUpdate);
}

void tst_Startup::firstStartLanguage_data()
{
    QTest::addColumn<QString>("language"); // LANGUAGE
    QTest::addColumn<QString>("all");      // LC_ALL
    QTest::addColumn<QString>("messages"); // LC_MESSAGES
    QTest::addColumn<QString>("lang");     // LANG
    QTest::addColumn<int>("expected");
    QTest::newRow("German") << ""
                            << ""
                            << ""
                            << "de_DE.UTF-8" << int(LangGerman);
    QTest::newRow("German, euro") << ""
                                  << ""
                                  << ""
                                  << "de_AT@euro" << int(LangGerman);
    QTest::newRow("French, Canada") << ""
                                    << ""
                                    << ""
                                    << "fr_CA.UTF-8" << int(LangFrench);
    QTest::newRow("Italian, Switzerland") << ""
                                          << ""
                                          << ""
                                          << "it_CH.UTF-8" << int(LangItalian);
    QTest::newRow("Spanish, Mexico") << ""
                                     << ""
                                     << ""
                                     << "es_MX.UTF-8" << int(LangSpanish);
    QTest::newRow("Japanese") << ""
                              << ""
                              << ""
                              << "ja_JP.UTF-8" << int(LangJapanese);
    QTest::newRow("Dutch, Belgium") << ""
                                    << ""
                                    << ""
                                    << "nl_BE.UTF-8" << int(LangDutch);
    QTest::newRow("English, UK") << ""
                                 << ""
                                 << ""
                                 << "en_GB.UTF-8" << int(LangEnglish);
    QTest::newRow("Portuguese") << ""
                                << ""
                                << ""
                                << "pt_BR.UTF-8" << int(LangEnglish);
    QTest::newRow("C") << ""
                       << ""
                       << ""
                       << "C.UTF-8" << int(LangEnglish);
    QTest::newRow("none") << ""
                          << ""
                          << ""
                          << "" << int(LangEnglish);
    QTest::newRow("LC_ALL before LANG") << ""
                                        << "fr_FR.UTF-8"
                                        << ""
                                        << "de_DE.UTF-8" << int(LangFrench);
    QTest::newRow("LC_MESSAGES before LANG") << ""
                                             << ""
                                             << "ja_JP.UTF-8"
                                             << "de_DE.UTF-8" << int(LangJapanese);
    QTest::newRow("LANGUAGE list") << "pt_BR:it:de"
                                   << ""
                                   << ""
                                   << "pt_BR.UTF-8" << int(LangItalian);
    QTest::newRow("LANGUAGE under C") << "de"
                                      << ""
                                      << ""
                                      << "C" << int(LangEnglish);
}

void tst_Startup::firstStartLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, all);
    QFETCH(QString, messages);
    QFETCH(QString, lang);
    QFETCH(int, expected);
    const char* const names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    const QString values[] = {language, all, messages, lang};
    QByteArray saved[4];
    for (int i = 0; i < 4; ++i) {
        saved[i] = qgetenv(names[i]);
        qputenv(names[i], values[i].toUtf8());
    }
    VantorApp* app = VantorApp::GetInstance();
    Startup::prepareDataFolder(app, kMacOsDir);
    Startup::applyLanguage(app);
    QCOMPARE(app->languageType(), expected);
    // The settings window shows the same language.
    QCOMPARE(Setting::languageTypeOf(app->m_languageIndex), expected);

    // A later start keeps the stored language whatever the locale says now.
    qputenv("LC_ALL", expected == LangDutch ? "de_DE.UTF-8" : "nl_NL.UTF-8");
    Startup::prepareDataFolder(app, kMacOsDir);
    Startup::applyLanguage(app);
    QCOMPARE(app->languageType(), expected);
    for (int i = 0; i < 4; ++i)
        qputenv(names[i], saved[i]);
}

void tst_Startup::secondInstance_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << 0 << false << "Warning"
                             << "Another instance is already running.";
    QTest::newRow("German") << 1 << false << "Warnung"
                            << "Eine andere Instanz läuft bereits.";
    QTest::newRow("French") << 2 << false << "Avertissement"
                            << "Une autre instance est déjà en cours d'exécution.";
    QTest::newRow("Italian") << 3 << false << "Avviso"
                             << "Un'altra istanza è già in esecuzione.";
    QTest::newRow("Spanish") << 4 << false << "Advertencia"
                             << "Ya hay otra instancia en ejecución.";
    QTest::newRow("Japanese") << 5 << false << "警告"
                              << "別のインスタンスがすでに実行中です。";
    QTest::newRow("Dutch") << 6 << false << "Waarschuwing"
                           << "Er is al een andere instantie actief.";
    QTest::newRow("out of range") << 9 << false << "Warning"
                                  << "Another instance is already running.";
    // The running instance's first start has not stored a language yet: the
    // warning speaks the session's language, as that start does.
    QTest::newRow("none stored, German session") << -1 << false << "Warnung"
                                                 << "Eine andere Instanz läuft bereits.";
    // The user chose the dark look: the warning shows it, as the home screen does.
    QTest::newRow("dark look") << 0 << true << "Warning"
                               << "Another instance is already running.";
}

void tst_Startup::secondInstance()
{
    QFETCH(int, language);
    QFETCH(bool, dark);
    QFETCH(QString, title);
    QFETCH(QString, text);
    if (language >= 0) {
        writeSettings({{QStringLiteral("LanguageType"), language},
                       {QStringLiteral("ThemeIndex"), dark ? 1 : 0}});
    } else {
        writeSettings({{QStringLiteral("ThemeIndex"), 0}});
        qputenv("LC_ALL", "de_DE.UTF-8");
    }

    // The running instance, another process, holds the mark.
    OtherProcessLock running(Startup::SingleInstance::markPath());
    QVERIFY(running.held());

    QString shownTitle, shownText;
    QImage shownIcon;
    // The second start checks and rewrites nothing of the running one's
    // settings: a language out of range gives English, without a notice.
    QStringList notices;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        const QString boxTitle = box->findChild<QLabel*>(QStringLiteral("label"))->text();
        const QString boxText = box->findChild<QLabel*>(QStringLiteral("MessageString"))->text();
        if (boxTitle == QLatin1String("Settings")) {
            notices << boxText;
        } else {
            shownTitle = boxTitle;
            shownText = boxText;
            const QLabel* icon = box->findChild<QLabel*>(QStringLiteral("IconLabel"));
            shownIcon = icon->pixmap(Qt::ReturnByValue).toImage();
        }
        box->findChild<QPushButton*>()->click();
    });
    answer.start(0);
    // A start by hand that finds another instance leaves no marker behind.
    QCOMPARE(Startup::start(QString::fromLatin1(Startup::privilegedMarker()), kMacOsDir), 1);
    answer.stop();
    QVERIFY2(notices.isEmpty(), qPrintable(notices.join("/")));
    QCOMPARE(shownTitle, title);
    // The box may break a Japanese line earlier to keep its lines even.
    if (language == LangJapanese)
        shownText.remove(QLatin1Char('\n'));
    QCOMPARE(shownText, text);
    QCOMPARE(shownIcon, QPixmap(dark ? QStringLiteral(":/images/images/Message/WarningD.png")
                                     : QStringLiteral(":/images/images/Message/Warning.png"))
                            .toImage());
    for (const bool files : {false, true}) {
        QVERIFY(!QFileInfo::exists(Startup::launchRequestPath(files)));
        QVERIFY(!QFileInfo::exists(Startup::launcherNamePath(files)));
    }
    QVERIFY(m_launches.opened().isEmpty());
}

// The running instance fills a volume's unused space; a second start by hand
// (on the same or another temporary folder) warns and leaves the fill alone.
void tst_Startup::secondInstanceLeavesTheFillAlone_data()
{
    QTest::addColumn<bool>("sameTemporaryFolder");
    QTest::newRow("same temporary folder") << true;
    QTest::newRow("another temporary folder") << false;
}

void tst_Startup::secondInstanceLeavesTheFillAlone()
{
    QFETCH(bool, sameTemporaryFolder);
    const QString volume = m_root->path(QStringLiteral("/media/scratch"));
    const QString fill = volume + QLatin1Char('/') + MainWipeThread::workFolderName() + QLatin1Char('/') +
                         MainWipeThread::tempFilePrefix() + QStringLiteral("1");
    QVERIFY(TestRoot::writeFile(fill, QByteArray(64 * 1024, 'f')));
    ErasableVolumes::setVolumeSource([volume] {
        VolumeFacts facts;
        facts.mountPoint = volume;
        facts.device = QStringLiteral("/dev/sdz1");
        facts.fileSystem = QStringLiteral("ext4");
        return QList<VolumeFacts>{facts};
    });
    auto restoreVolumes = qScopeGuard([] { ErasableVolumes::setVolumeSource(nullptr); });

    // The first instance, in another process, holds the run lock for its fill.
    QVERIFY(QDir().mkpath(VantorApp::dataFolder()));
    OtherProcessLock run(RunLock::lockPath());
    QVERIFY(run.held());
    const OtherProcessLock other(sameTemporaryFolder ? Startup::SingleInstance::markPath() : VantorApp::dataFolder());
    QVERIFY(other.held());

    bool fillWhileWarning = false;
    QString shownText;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        shownText = box->findChild<QLabel*>(QStringLiteral("MessageString"))->text();
        fillWhileWarning = TestRoot::readFile(fill) == QByteArray(64 * 1024, 'f');
        box->findChild<QPushButton*>()->click();
    });
    QCOMPARE(Startup::start(QString::fromLatin1(Startup::privilegedMarker()), kMacOsDir), 1);
    QCOMPARE(shownText, QStringLiteral("Another instance is already running."));
    QVERIFY(fillWhileWarning);
    QCOMPARE(TestRoot::readFile(fill), QByteArray(64 * 1024, 'f'));
}

void tst_Startup::consentAskedOnceAccepted()
{
    const QString marker = QString::fromLatin1(Startup::privilegedMarker());
    // First start: the agreement is shown and refused; the program ends with 0.
    int shown = 0;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        ++shown;
        dialog->findChild<QPushButton*>(QStringLiteral("Disagree_Btn"))->click();
    });
    QCOMPARE(Startup::start(marker, kMacOsDir), 0);
    QCOMPARE(shown, 1);
    QVERIFY(!LicenseAgreement::agreementAccepted());

    // An accepted start runs on through the splash to the home screen; the
    // test ends the event loop once that is shown.
    QTimer homeWatch;
    bool homeShown = false;
    connect(&homeWatch, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<VantorMain*>(window) && window->isVisible()) {
                homeShown = true;
                QCoreApplication::quit();
            }
        }
    });
    homeWatch.start(10);

    // Next start: shown again, accepted.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        ++shown;
        dialog->findChild<QPushButton*>(QStringLiteral("Agree_Btn"))->click();
    });
    QCOMPARE(Startup::start(marker, kMacOsDir), 0);
    QCOMPARE(shown, 2);
    QVERIFY(homeShown);
    QVERIFY(LicenseAgreement::agreementAccepted());

    // Then it is not asked any more.
    bool modal = false;
    homeShown = false;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<LicenseAgreement*>(QApplication::activeModalWidget())) {
            modal = true;
            dialog->close();
        }
    });
    QCOMPARE(Startup::start(marker, kMacOsDir), 0);
    QCoreApplication::processEvents();
    QVERIFY(!modal);
    QVERIFY(homeShown);
    QCOMPARE(shown, 2);
}

namespace {

// Calls `seen` at the first paint of a part of the home screen.
class HomePaint : public QObject
{
public:
    explicit HomePaint(std::function<void()> seen) : m_seen(std::move(seen)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            qobject_cast<VantorMain*>(static_cast<QWidget*>(watched)->window()) && m_seen) {
            m_seen();
            m_seen = nullptr;
        }
        return false;
    }

private:
    std::function<void()> m_seen;
};

} // namespace

// A run an earlier start did not live to end is closed as aborted right after
// the home screen is first drawn: the records are not touched before that,
// and whatever reads them once the home screen is there finds the run closed.
void tst_Startup::runThatNeverEndedIsClosedRightAfterTheHomeScreen()
{
    QVERIFY(QDir().mkpath(VantorApp::dataFolder()));
    {
        LocalDb store;
        QCOMPARE(store.initDb().type(), QSqlError::NoError);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("unended"));
        db.setDatabaseName(LocalDb::databasePath());
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("INSERT INTO ProcessInfo (ProcessID, ProcessStartTime) "
                                      "VALUES ('Local41', '2026-01-02 10:00:00')")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("unended"));
    // Straight from the file, past the program's own readers.
    auto storedStatus = [] {
        QString status = QStringLiteral("no row");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("status"));
            db.setDatabaseName(LocalDb::databasePath());
            QSqlQuery q(db);
            if (db.open() && q.exec(QStringLiteral("SELECT Status FROM ProcessInfo WHERE ProcessID = 'Local41'")) &&
                q.next())
                status = q.value(0).toString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("status"));
        return status;
    };

    QString statusAtPaint = QStringLiteral("not painted");
    HomePaint paint([&] { statusAtPaint = storedStatus(); });
    qApp->installEventFilter(&paint);
    QString statusRead;
    QTimer homeWatch;
    connect(&homeWatch, &QTimer::timeout, [&] {
        if (auto* agreement = qobject_cast<LicenseAgreement*>(QApplication::activeModalWidget()))
            agreement->findChild<QPushButton*>(QStringLiteral("Agree_Btn"))->click();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // The status is read once; the quit is asked at every tick, since
            // one asked before the event loop runs would be lost.
            if (qobject_cast<VantorMain*>(window) && window->isVisible() &&
                statusAtPaint != QLatin1String("not painted")) {
                if (statusRead.isEmpty()) {
                    LocalDb reader;
                    reader.OnSelectFromProcessInfo(QStringLiteral("Local41"));
                    statusRead = reader.m_processDataInfo.value(0).Status;
                }
                QCoreApplication::quit();
            }
        }
    });
    homeWatch.start(5);
    QCOMPARE(Startup::start(QString::fromLatin1(Startup::privilegedMarker()), kMacOsDir), 0);
    qApp->removeEventFilter(&paint);
    QCOMPARE(statusAtPaint, QString());
    QCOMPARE(statusRead, QStringLiteral("Aborted"));
    QCOMPARE(storedStatus(), QStringLiteral("Aborted"));
}

// A start removes the fills of runs that ended without clearing them on
// every volume an unused-space erasure can fill, also one outside the folder
// the program is installed under; a fill at work (its lock held) stays.
void tst_Startup::endedFillsGoOnEveryVolume()
{
    // Two volumes of the program's root, and one outside it: a program run
    // under a root of its own (as every test runs it) never touches the latter.
    QTemporaryDir beyond(QStringLiteral("/tmp/tst_startup-volume-XXXXXX"));
    QVERIFY(beyond.isValid());
    QVERIFY(!beyond.path().startsWith(m_root->base()));
    const QString other = m_root->path(QStringLiteral("/media/other"));
    const QStringList volumes{m_root->path(QStringLiteral("/media/scratch")), other, beyond.path()};
    QProcess ended;
    ended.start(QStringLiteral("true"), QStringList());
    QVERIFY(ended.waitForStarted(30000));
    const qint64 endedProcess = ended.processId();
    QVERIFY(ended.waitForFinished(30000));
    const QString owner = QStringLiteral("-%1-").arg(::geteuid());
    const QString endedName = MainWipeThread::workFolderName() + owner + QString::number(endedProcess);
    QStringList endedFills;
    for (const QString& volume : volumes) {
        endedFills << volume + QLatin1Char('/') + endedName;
        QVERIFY(TestRoot::writeFile(endedFills.last() + QLatin1Char('/') + MainWipeThread::tempFilePrefix() + "1",
                                    QByteArray(4096, 'f')));
    }
    // A fill at work outside: its owner runs and holds its lock.
    QProcess working;
    working.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    QVERIFY(working.waitForStarted(30000));
    const QString workingFill = other + QLatin1Char('/') + MainWipeThread::workFolderName() + owner +
                                QString::number(working.processId());
    const QString workingFile = workingFill + QLatin1Char('/') + MainWipeThread::tempFilePrefix() + "1";
    QVERIFY(TestRoot::writeFile(workingFile, QByteArray(4096, 'w')));
    {
        const OtherProcessLock held(workingFill);
        QVERIFY(held.held());
        ErasableVolumes::setVolumeSource([volumes] {
            QList<VolumeFacts> list;
            for (const QString& point : volumes) {
                VolumeFacts facts;
                facts.mountPoint = point;
                facts.device = QStringLiteral("/dev/sdz1");
                facts.fileSystem = QStringLiteral("ext4");
                facts.valid = facts.ready = true;
                list << facts;
            }
            return list;
        });
        auto restoreVolumes = qScopeGuard([] { ErasableVolumes::setVolumeSource(nullptr); });
        // The clean-up comes right after the home screen is first drawn.
        bool painted = false;
        HomePaint paint([&painted] { painted = true; });
        qApp->installEventFilter(&paint);
        QTimer homeWatch;
        connect(&homeWatch, &QTimer::timeout, [&] {
            if (auto* agreement = qobject_cast<LicenseAgreement*>(QApplication::activeModalWidget()))
                agreement->findChild<QPushButton*>(QStringLiteral("Agree_Btn"))->click();
            if (painted)
                QCoreApplication::quit();
        });
        homeWatch.start(5);
        QCOMPARE(Startup::start(QString::fromLatin1(Startup::privilegedMarker()), kMacOsDir), 0);
        qApp->removeEventFilter(&paint);
        QVERIFY(painted);
    }
    const QString kept = endedFills.takeLast();
    for (const QString& fill : endedFills)
        QVERIFY2(!QFileInfo::exists(fill), qPrintable(fill));
    QVERIFY(QFileInfo::exists(kept + QLatin1Char('/') + MainWipeThread::tempFilePrefix() + "1"));
    QCOMPARE(TestRoot::readFile(workingFile), QByteArray(4096, 'w'));
    working.kill();
    working.waitForFinished(30000);
}

namespace {

QByteArray nested(int depth)
{
    QByteArray data = "<plist version=\"1.0\"><dict><key>VXF_AgreeMent</key><true/><key>a</key>";
    for (int i = 0; i < depth; ++i)
        data += "<array>";
    for (int i = 0; i < depth; ++i)
        data += "</array>";
    return data + "</dict></plist>";
}

} // namespace

void tst_Startup::damagedSettingsAreKeptAside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("truncated") << "truncated";
    QTest::newRow("not a property list") << "garbage";
    QTest::newRow("nested past the limit") << "deep";
    QTest::newRow("past the size limit") << "huge";
    QTest::newRow("FIFO") << "fifo";
}

// A settings file the reader refuses is never written over: it is kept under
// a new name, the program starts from the defaults and says so, once.
void tst_Startup::damagedSettingsAreKeptAside()
{
    QFETCH(QString, kind);
    VantorApp* app = VantorApp::GetInstance();
    const QString settings = VantorApp::dataFolder() + QStringLiteral("/vxf_setting.plist");
    QDir().mkpath(VantorApp::dataFolder());
    const QByteArray good = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                            "<key>CloudUserId</key><string>me@example.com</string>"
                            "<key>CloudPassword</key><string>secret</string></dict></plist>";
    QByteArray planted;
    if (kind == QLatin1String("truncated"))
        planted = good.left(good.size() - 30);
    else if (kind == QLatin1String("garbage"))
        planted = "\x01\x02 not a plist \xff";
    else if (kind == QLatin1String("deep"))
        planted = nested(200000);
    else if (kind == QLatin1String("huge"))
        planted = good.left(good.indexOf("secret")) + QByteArray(5 * 1024 * 1024, 'x') +
                  good.mid(good.indexOf("secret"));
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(settings).constData(), 0600), 0);
    else
        QVERIFY(TestRoot::writeFile(settings, planted));

    QElapsedTimer timer;
    timer.start();
    {
        // A start by hand says so first (the agreement's window follows and is closed unanswered).
        ModalAnswerer answerer;
        QCOMPARE(Startup::start(QString::fromLatin1(Startup::privilegedMarker()), kMacOsDir), 0);
        QVERIFY(!answerer.messages().isEmpty());
        QVERIFY2(answerer.messages().first().startsWith(QStringLiteral("Settings|")),
                 qPrintable(answerer.messages().first()));
    }
    QVERIFY(timer.elapsed() < TimeBounds::kHangMs);

    const QStringList kept =
        QDir(VantorApp::dataFolder())
            .entryList({QStringLiteral("vxf_setting.plist.damaged-*")}, QDir::System | QDir::Files);
    QCOMPARE(kept.size(), 1);
    const QString keptPath = VantorApp::dataFolder() + QLatin1Char('/') + kept.first();
    if (kind == QLatin1String("fifo")) {
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(keptPath).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
    } else {
        QCOMPARE(fileBytes(keptPath), planted);
    }
    // The defaults took the damaged file's place, as a real property list for its owner only.
    QCOMPARE(runPython(QStringLiteral("import plistlib,sys; d=plistlib.load(open(sys.argv[1],'rb')); "
                                      "sys.exit(0 if 'EmailToSupport_EN' in d and 'VXF_Theme' in d else 1)"),
                       {app->m_settingsPath}),
             0);
    QCOMPARE(modeOf(app->m_settingsPath), mode_t(0600));

    // The next start finds a good file and says nothing.
    ModalAnswerer answerer;
    QCOMPARE(Startup::start(QStringLiteral("VantorLauncher"), kMacOsDir), 0);
    QVERIFY(answerer.messages().isEmpty());
}

void tst_Startup::valuesOutOfRangeFallBack_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("fallback");
    QTest::newRow("method past every int") << "VXF_Algorithm" << QVariant(QStringLiteral("99999999999")) << 0;
    QTest::newRow("negative method") << "VXF_Algorithm" << QVariant(-1) << 0;
    QTest::newRow("method that is no number") << "VXF_Algorithm" << QVariant(QStringLiteral("fast")) << 0;
    QTest::newRow("method number without passes") << "VXF_Algorithm" << QVariant(21) << 0;
    QTest::newRow("verification") << "VXF_Verification" << QVariant(QStringLiteral("7")) << 0;
    QTest::newRow("language") << "LanguageType" << QVariant(42) << 0;
    QTest::newRow("update schedule") << "VXF_UpdateSchedule" << QVariant(QStringLiteral("-3")) << 1;
}

// A value no part of the program can use is replaced by its default, in the
// file, with one notice naming the key; the next start says nothing.
void tst_Startup::valuesOutOfRangeFallBack()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(int, fallback);
    writeSettings({{key, stored}, {QStringLiteral("VXF_Theme"), QStringLiteral("1")}});
    {
        // A start by hand tells it (the agreement's window follows and is closed unanswered).
        ModalAnswerer answerer;
        QCOMPARE(Startup::start(QString::fromLatin1(Startup::privilegedMarker()), kMacOsDir), 0);
        QCOMPARE(answerer.messages().filter(QRegularExpression(QStringLiteral("^Settings\\|"))).size(), 1);
        // The records' own notices may come first: the settings' message is
        // looked for among what was said.
        const QString said =
            answerer.messages().filter(QRegularExpression(QStringLiteral("^Settings\\|"))).value(0);
        QVERIFY2(said.contains(QLatin1Char('"') + key + QLatin1Char('"')), qPrintable(said));
    }
    QSettings settings(VantorApp::GetInstance()->m_settingsPath, PlistFormat::format());
    QCOMPARE(PlistFormat::toInt(settings.value(key)), fallback);
    QCOMPARE(PlistFormat::toInt(settings.value(QStringLiteral("VXF_Theme"))), 1); // good values stay
    if (key == QLatin1String("VXF_Algorithm"))
        QCOMPARE(VantorApp::GetInstance()->m_algorithmId, fallback);

    ModalAnswerer answerer;
    QCOMPARE(Startup::start(QStringLiteral("VantorLauncher"), kMacOsDir), 0);
    QCOMPARE(answerer.messages(), QStringList());
}

void tst_Startup::sharedTempFilesOfOthersAreNotRead_data()
{
    QTest::addColumn<bool>("agreement");
    QTest::addColumn<QString>("plant");
    QTest::addColumn<bool>("taken");
    QTest::newRow("agreement, ours") << true << "ours" << true;
    QTest::newRow("agreement, another user's") << true << "other user" << false;
    QTest::newRow("agreement, in another user's folder") << true << "other folder" << false;
    QTest::newRow("agreement, nested past the limit") << true << "deep" << false;
    QTest::newRow("agreement, FIFO") << true << "fifo" << false;
    QTest::newRow("launch request, ours") << false << "ours" << true;
    QTest::newRow("launch request, another user's") << false << "other user" << false;
}

// The shared temporary folders let any user plant files: only ours (or
// root's) are read, and nothing planted there hangs or crashes a start.
void tst_Startup::sharedTempFilesOfOthersAreNotRead()
{
    QFETCH(bool, agreement);
    QFETCH(QString, plant);
    QFETCH(bool, taken);
    const bool foreign = plant.startsWith(QLatin1String("other"));
    if (foreign && ::geteuid() != 0)
        QSKIP("needs root: files and folders of another user");
    const QString path =
        agreement ? LicenseAgreement::agreementStorePath() : Startup::launchRequestPath(false);
    const QByteArray content = agreement ? QByteArray("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                                                      "<key>VXF_AgreeMent</key><true/></dict></plist>")
                                         : QByteArray("YziveuDjhpscmczj-4\0", 19);
    const QByteArray native = QFile::encodeName(path);
    if (plant == QLatin1String("fifo")) {
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QCOMPARE(::mkfifo(native.constData(), 0644), 0);
    } else {
        QVERIFY(TestRoot::writeFile(path, plant == QLatin1String("deep") ? nested(200000) : content));
    }
    if (plant == QLatin1String("other user"))
        QCOMPARE(::chown(native.constData(), kOtherUser, kOtherUser), 0);
    if (plant == QLatin1String("other folder"))
        QCOMPARE(
            ::chown(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), kOtherUser, kOtherUser),
            0);

    QElapsedTimer timer;
    timer.start();
    QCOMPARE(agreement ? LicenseAgreement::agreementAccepted()
                       : Startup::takeLaunchRequest(Startup::RequestKind::Any),
             taken);
    QVERIFY(timer.elapsed() < TimeBounds::kHangMs);
}

// Two instances with different temporary folders do not see each other's
// mark; the data folder's lock still keeps the second one out.
void tst_Startup::dataFolderIsLockedWhateverTheTemporaryFolder()
{
    QVERIFY(QDir().mkpath(VantorApp::dataFolder()));
    const QString otherTmp = m_root->base() + QStringLiteral("/tmp-b");
    QVERIFY(QDir().mkpath(otherTmp));

    Startup::SingleInstance first;
    QVERIFY(first.claim());
    qputenv("TMPDIR", QFile::encodeName(otherTmp));
    {
        Startup::SingleInstance second;
        QVERIFY(!second.claim());
    }
    first.release();
    Startup::SingleInstance third;
    QVERIFY(third.claim());
    third.release();
    qputenv("TMPDIR", QFile::encodeName(m_root->base()));
}

// What the temporary folder holds under the mark's name decides nothing
// but whether another instance runs: a mark a killed instance held is free
// again, and what somebody else put there is neither followed nor waited on.
void tst_Startup::instanceMark_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("claimed");
    QTest::newRow("held by a running instance") << "running" << false;
    QTest::newRow("held by an instance that was killed") << "killed" << true;
    QTest::newRow("a link") << "link" << true;
    QTest::newRow("a pipe") << "pipe" << true;
}

void tst_Startup::instanceMark()
{
    QFETCH(QString, left);
    QFETCH(bool, claimed);
    QVERIFY(QDir().mkpath(VantorApp::dataFolder()));
    const QString mark = Startup::SingleInstance::markPath();
    const QString target = m_root->path(QStringLiteral("/elsewhere"));
    QProcess holder;
    const auto stop = qScopeGuard([&holder] {
        holder.kill();
        holder.waitForFinished(30000);
    });
    if (left == QLatin1String("running") || left == QLatin1String("killed")) {
        // The shell becomes sleep and keeps the locked file open, as the program would.
        holder.start(QStringLiteral("sh"), {QStringLiteral("-c"),
                                            QStringLiteral("exec 9<>\"$1\" && flock -x 9 && echo held && exec sleep 600"),
                                            QStringLiteral("sh"), mark});
        QVERIFY(holder.waitForReadyRead(30000));
        QCOMPARE(holder.readLine(), QByteArray("held\n"));
        if (left == QLatin1String("killed")) {
            holder.kill();
            QVERIFY(holder.waitForFinished(30000));
        }
    } else if (left == QLatin1String("link")) {
        QVERIFY(QFile::link(target, mark));
    } else {
        QCOMPARE(::mkfifo(QFile::encodeName(mark).constData(), 0600), 0);
    }

    Startup::SingleInstance instance;
    QCOMPARE(instance.claim(), claimed);
    QCOMPARE(instance.holdsDataFolder(), claimed);
    QVERIFY(!QFileInfo::exists(target));
    if (claimed) {
        // Whatever became of the mark, the data folder's lock still keeps a second start out.
        Startup::SingleInstance second;
        QVERIFY(!second.claim());
    }
    instance.release();
    QVERIFY(QFile::remove(mark));
}

void tst_Startup::dataFolderThatCannotBeMade_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<bool>("pending"); // a launch request waits: the scheduled run itself
    QTest::addColumn<bool>("shown");   // said in a message box, else in the log
    const QString privileged = QString::fromLatin1(Startup::privilegedMarker());
    QTest::newRow("started by hand") << privileged << false << true;
    QTest::newRow("scheduled, hand-off") << QStringLiteral("VantorLauncherFileFolder") << false << false;
    QTest::newRow("scheduled, the run") << privileged << true << false;
}

// Without its data folder the program keeps no settings and no records: it
// says so and does not start, and a scheduled start says it to the log.
void tst_Startup::dataFolderThatCannotBeMade()
{
    QFETCH(QString, task);
    QFETCH(bool, pending);
    QFETCH(bool, shown);
    // A file where a folder of the path must be: not even the administrator can make it.
    QVERIFY(TestRoot::writeFile(m_root->home() + QStringLiteral("/.local"), "in the way"));
    // The run is the start its hand-off opened, which inherits the hand-off's mark.
    if (pending) {
        Startup::writeHandOffRecords(true);
        qputenv("VANTOR_HANDED_OFF", "VantorLauncherFileFolder");
    }
    const auto unmark = qScopeGuard([] { qunsetenv("VANTOR_HANDED_OFF"); });
    const QString why = QStringLiteral("could not be created (") + m_root->home() +
                        QStringLiteral("/.local is not a folder)");
    if (!shown)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Data Folder: The data folder ") +
                                                QRegularExpression::escape(m_root->data()) +
                                                QStringLiteral(" ") + QRegularExpression::escape(why)));
    ModalAnswerer answerer;
    QCOMPARE(Startup::start(task, kMacOsDir), 1);
    if (shown) {
        QCOMPARE(answerer.messages().size(), 1);
        QVERIFY2(answerer.messages().first().startsWith(QStringLiteral("Data Folder|")) &&
                     answerer.messages().first().contains(why),
                 qPrintable(answerer.messages().first()));
    } else {
        QVERIFY(answerer.messages().isEmpty());
    }
    QVERIFY(m_launches.opened().isEmpty());
    QVERIFY(!QFileInfo::exists(Startup::launchRequestPath(true)));
}

// An ordinary user makes a data folder of their own, without any rights beyond their own.
void tst_Startup::ordinaryUserMakesOwnDataFolder()
{
    if (::geteuid() != 0)
        QSKIP("needs root: taking another user's identity");
    const uid_t user = kOtherUser;
    // The user must be able to reach the home folder inside the test's root.
    QVERIFY(QFile::setPermissions(m_root->base(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
    QCOMPARE(::chown(QFile::encodeName(m_root->home()).constData(), user, user), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        const bool made = ::setgroups(0, nullptr) == 0 && ::setgid(user) == 0 && ::setuid(user) == 0 &&
                          DataFolder::make().isEmpty();
        ::_exit(made ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(m_root->data()).constData(), &st), 0);
    QCOMPARE(st.st_uid, user);
    QCOMPARE(st.st_mode & 0022, mode_t(0));
}

void tst_Startup::foreignDataFolderIsRefused_data()
{
    QTest::addColumn<QString>("base");     // XDG_DATA_HOME below the test's folder; empty: the default
    QTest::addColumn<QString>("folder");   // the folder made another user's or opened to others
    QTest::addColumn<int>("mode");         // its mode; -1: owned by another user instead; -2: another
                                           // user may write in it by its access list
    QTest::addColumn<QString>("task");
    QTest::addColumn<bool>("shown");       // said in a message box, else in the log
    const QString privileged = QString::fromLatin1(Startup::privilegedMarker());
    const QString handOff = QStringLiteral("VantorLauncherFileFolder");
    const QString data = QStringLiteral("home/.local/share/VantorFileEraser");
    QTest::newRow("data folder of another user") << QString() << data << -1 << privileged << true;
    QTest::newRow("data folder of another user, scheduled") << QString() << data << -1 << handOff << false;
    QTest::newRow("folder above of another user") << QString() << "home/.local" << -1 << privileged << true;
    QTest::newRow("folder above open to all") << QString() << "home/.local/share" << 0777 << privileged << true;
    QTest::newRow("folder above another user may write by its access list")
        << QString() << "home/.local" << -2 << privileged << true;
    QTest::newRow("data folder open to all, sticky") << QString() << data << 01777 << privileged << true;
    QTest::newRow("data folder open to its group") << QString() << data << 0770 << handOff << false;
    // A data folder another user made in a shared folder: its links would take the records.
    QTest::newRow("shared base, data folder of another user")
        << "shared" << "shared/VantorFileEraser" << -1 << privileged << true;
    QTest::newRow("base of another user") << "theirs" << "theirs" << -1 << handOff << false;
}

// A data folder that another user may change is refused before anything in it
// is read or written: the program says which folder is in the way and does
// not start; a scheduled start says it to the log.
void tst_Startup::foreignDataFolderIsRefused()
{
    if (::geteuid() != 0)
        QSKIP("needs root: files and folders of another user");
    QFETCH(QString, base);
    QFETCH(QString, folder);
    QFETCH(int, mode);
    QFETCH(QString, task);
    QFETCH(bool, shown);
    const QString top = m_root->base() + QLatin1Char('/');
    if (!base.isEmpty()) {
        QVERIFY(QDir().mkpath(top + base));
        // A shared folder as /tmp is: everyone may add names, only their own.
        QVERIFY(::chmod(QFile::encodeName(top + base).constData(), 01777) == 0);
        qputenv("XDG_DATA_HOME", QFile::encodeName(top + base));
    }
    const auto restore = qScopeGuard([] { qunsetenv("XDG_DATA_HOME"); });
    const QString data = DataFolder::path();
    QVERIFY(QDir().mkpath(data));
    QVERIFY(QDir().mkpath(top + folder));
    // What another user would plant: a link where the records go.
    const QString planted = data + QStringLiteral("/VantorFile.unwritten");
    QVERIFY(QFile::link(top + QStringLiteral("elsewhere"), planted));
    const QByteArray native = QFile::encodeName(top + folder);
    const bool otherOwner = mode == -1;
    if (otherOwner) {
        QCOMPARE(::chown(native.constData(), kOtherUser, kOtherUser), 0);
    } else if (mode == -2) {
        // The folder's group is the user's own, and its group bits, the
        // list's mask, let writing through to the user the list names.
        QCOMPARE(::chmod(native.constData(), 0755), 0);
        if (!TestRoot::setAccessList(top + folder, 0x02, kOtherUser, 7, 7)) {
            if (errno == ENOTSUP)
                QSKIP("the file system keeps no access lists");
            QFAIL(std::strerror(errno));
        }
    } else {
        // Opened to a group with other members than the user.
        QCOMPARE(::chown(native.constData(), uid_t(-1), kOtherUser), 0);
        QCOMPARE(::chmod(native.constData(), mode_t(mode)), 0);
    }
    // The folder in the way is named; when it is the data folder itself, once.
    const QString foreign = QDir::cleanPath(top + folder);
    const QString expected =
        foreign != data ? QStringLiteral("The data folder ") + data + QStringLiteral(" cannot be used: ") +
                              (otherOwner ? QStringLiteral("the folder ") + foreign +
                                              QStringLiteral(" belongs to another user.")
                                        : QStringLiteral("other users can change what the folder ") + foreign +
                                              QStringLiteral(" holds."))
        : otherOwner ? QStringLiteral("The data folder ") + data + QStringLiteral(" belongs to another user.")
                   : QStringLiteral("Other users can change what the data folder ") + data +
                         QStringLiteral(" holds.");
    if (!shown)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Data Folder: ") +
                                                              QRegularExpression::escape(expected)));
    ModalAnswerer answerer;
    QCOMPARE(Startup::start(task, kMacOsDir), 1);
    if (shown) {
        QCOMPARE(answerer.messages().size(), 1);
        QVERIFY2(answerer.messages().first().startsWith(QStringLiteral("Data Folder|") + expected),
                 qPrintable(answerer.messages().first()));
    } else {
        QVERIFY(answerer.messages().isEmpty());
    }
    QVERIFY(m_launches.opened().isEmpty());
    // Nothing was put into the folder, and what was planted there is as it was.
    QCOMPARE(QDir(data).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("VantorFile.unwritten")});
    QVERIFY(QFileInfo(planted).isSymLink());
    QVERIFY(!QFileInfo::exists(top + QStringLiteral("elsewhere")));
}

// The hand-off of a scheduled start meets a damaged settings file: it is
// kept aside as by any start, the notice goes to the log, and the hand-off goes on.
void tst_Startup::scheduledStartLogsDamagedSettings()
{
    QVERIFY(
        TestRoot::writeFile(VantorApp::dataFolder() + QStringLiteral("/vxf_setting.plist"), "<plist><dict"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Settings: ")));
    ModalAnswerer answerer;
    QCOMPARE(Startup::start(QStringLiteral("VantorLauncherFileFolder"), kMacOsDir), 0);
    QVERIFY(answerer.messages().isEmpty());
    QCOMPARE(m_launches.opened().size(), 1);
    QCOMPARE(fileBytes(Startup::launcherNamePath(true)), QByteArray("FileFolderE\0", 12));
}

void tst_Startup::ownTempFolder_data()
{
    QTest::addColumn<QString>("found"); // what holds the folder's name before
    QTest::addColumn<QString>("why");   // empty when the folder is ready for the user
    QTest::newRow("nothing") << "" << "";
    QTest::newRow("ours, open to others") << "open" << "";
    QTest::newRow("a link to a folder elsewhere")
        << "link" << "could not be used (" + QString::fromLocal8Bit(std::strerror(ENOTDIR)) + ")";
    QTest::newRow("a file") << "file" << "could not be used (" + QString::fromLocal8Bit(std::strerror(ENOTDIR)) + ")";
    QTest::newRow("another user's folder")
        << "other" << ", where this user's own folder must be, is taken by the user nobody. Ask the administrator to "
                      "remove what stands there";
    QTest::newRow("another user's link")
        << "other link" << ", where this user's own folder must be, is taken by the user nobody. Ask the "
                           "administrator to remove what stands there";
}

// The hand-off records and the consent lie in a folder of the user's own in
// the shared temporary folder, for the user alone; what someone else put at
// its name first is not used, and nothing is written through a link.
void tst_Startup::ownTempFolder()
{
    QFETCH(QString, found);
    QFETCH(QString, why);
    if (found.startsWith("other") && ::geteuid() != 0)
        QSKIP("needs root: files and folders of another user");
    const QString folder = UserTempFolder::path();
    QCOMPARE(folder, m_root->path(QStringLiteral("/var/tmp/VantorFileEraser-%1").arg(::geteuid())));
    const QString elsewhere = m_root->base() + QStringLiteral("/elsewhere");
    QVERIFY(QDir().mkpath(elsewhere));
    const QByteArray native = QFile::encodeName(folder);
    if (found == "open" || found == "other") {
        QCOMPARE(::mkdir(native.constData(), 0777), 0);
        QCOMPARE(::chmod(native.constData(), 0777), 0);
    }
    if (found == "other")
        QCOMPARE(::chown(native.constData(), kOtherUser, kOtherUser), 0);
    if (found == "link" || found == "other link")
        QVERIFY(QFile::link(elsewhere, folder));
    if (found == "other link")
        QCOMPARE(::lchown(native.constData(), kOtherUser, kOtherUser), 0);
    if (found == "file")
        QVERIFY(TestRoot::writeFile(folder, "not a folder"));

    const QString problem = UserTempFolder::make();
    QVERIFY2(why.isEmpty() ? problem.isEmpty() : problem.contains(folder) && problem.contains(why),
             qPrintable(problem));
    QString recordProblem;
    QCOMPARE(Startup::writeHandOffRecords(true, &recordProblem), why.isEmpty());
    QCOMPARE(recordProblem, problem);
    if (why.isEmpty()) {
        QCOMPARE(modeOf(folder), mode_t(0700));
        QCOMPARE(fileBytes(Startup::launcherNamePath(true)), QByteArray("FileFolderE\0", 12));
        QVERIFY(Startup::takeLaunchRequest(Startup::RequestKind::Any));
    }
    QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    if (found == "other")
        QCOMPARE(modeOf(folder), mode_t(0777)); // left as its owner made it
}

// A start by hand whose temporary folder someone else took says who took
// it and what to do, before the agreement asks anything.
void tst_Startup::startByHandNamesWhoBlocks()
{
    if (::geteuid() != 0)
        QSKIP("needs root: files and folders of another user");
    const QString folder = UserTempFolder::path();
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(::chown(QFile::encodeName(folder).constData(), kOtherUser, kOtherUser), 0);
    ModalAnswerer answerer;
    QCOMPARE(Startup::start(QString::fromLatin1(Startup::privilegedMarker()), kMacOsDir), 0);
    QVERIFY(!answerer.messages().isEmpty());
    QCOMPARE(answerer.messages().first(),
             QStringLiteral("Vantor File Eraser|Scheduled erasures cannot run and the answer to the agreement cannot "
                            "be kept: the name %1, where this user's own folder must be, is taken by the user nobody. "
                            "Ask the administrator to remove what stands there.")
                 .arg(folder));
}

void tst_Startup::scheduledStartThatCannotGoOn_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QString>("reason"); // the start of the reason each entry is recorded with
    QTest::newRow("hand-off, a link at the user's folder")
        << "VantorLauncherFileFolder"
        << "link"
        << "the folder %1 could not be used";
    QTest::newRow("hand-off, another user's folder") << "VantorLauncherFileFolder"
                                                      << "other"
                                                      << "the name %1, where this user's own folder must be, is taken by the user nobody";
    QTest::newRow("hand-off, the program cannot be started") << "VantorLauncher"
                                                              << "no program"
                                                              << "the program could not be started from ";
    QTest::newRow("the run, its request taken by another start")
        << QString::fromLatin1(Startup::privilegedMarker()) << "request gone" << "the hand-off record ";
    QTest::newRow("the run, a link at the user's folder")
        << QString::fromLatin1(Startup::privilegedMarker()) << "link" << "the folder %1 could not be used";
}

// A scheduled start that cannot run its task says why in the log and records
// the run "Failed" with the reason on each entry of the task; it opens no
// window and leaves no request for a later start. The log and the records
// keep the reason in English whatever the interface language; the windows
// say it in theirs.
void tst_Startup::scheduledStartThatCannotGoOn()
{
    QFETCH(QString, task);
    QFETCH(QString, trouble);
    QFETCH(QString, reason);
    if (trouble == "other" && ::geteuid() != 0)
        QSKIP("needs root: files and folders of another user");
    MainWipeThread::s_startPauseMs = 0;
    const bool traces = task == QLatin1String("VantorLauncher");
    const QString entry = m_root->home() + QStringLiteral("/Docs/a.txt");
    QVERIFY(TestRoot::writeFile(entry, "still here"));
    QVERIFY(SchedulerTask::writeList(
        VantorApp::dataFolder() + (traces ? QStringLiteral("/vxf_tracesscheduler.plist")
                                          : QStringLiteral("/vxf_scheduler.plist")),
        {entry}));
    const QString folder = UserTempFolder::path();
    if (reason.contains(QLatin1String("%1")))
        reason = reason.arg(folder);
    if (trouble == "link")
        QVERIFY(QFile::link(m_root->base(), folder));
    if (trouble == "other") {
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), kOtherUser, kOtherUser), 0);
    }
    m_launches.refuse(trouble == "no program");
    const auto restore = qScopeGuard([this] { m_launches.refuse(false); qunsetenv("VANTOR_HANDED_OFF"); });
    if (!task.startsWith(QLatin1String("Vantor")))
        qputenv("VANTOR_HANDED_OFF", "VantorLauncherFileFolder"); // the hand-off that opened this start

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Scheduled erasure not run: ") +
                                                          QRegularExpression::escape(reason)));
    writeSettings({{QStringLiteral("LanguageType"), int(LangGerman)}});
    ModalAnswerer answerer;
    QCOMPARE(Startup::start(task, kMacOsDir), 1);
    QCOMPARE(answerer.messages(), QStringList());
    QVERIFY(!qEnvironmentVariableIsSet("VANTOR_HANDED_OFF"));
    QCOMPARE(fileBytes(entry), QByteArray("still here"));
    if (trouble != "other" && trouble != "link")
        QVERIFY(!QFileInfo::exists(Startup::launchRequestPath(!traces)));

    // The run just made is the newest process in the records.
    QString processId;
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rows"));
        db.setDatabaseName(LocalDb::databasePath());
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT ProcessID FROM ProcessInfo ORDER BY rowid DESC LIMIT 1")) && q.next());
        processId = q.value(0).toString();
        q.prepare(QStringLiteral("SELECT FilePath, FileStatus, Error FROM VantorFileData WHERE ProcessID = ?"));
        q.addBindValue(processId);
        QVERIFY(q.exec());
        while (q.next())
            rows << q.value(0).toString() + '|' + q.value(1).toString() + '|' + q.value(2).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("rows"));
    VantorApp* app = VantorApp::GetInstance();
    QVERIFY2(processId.startsWith(QLatin1String("Local")), qPrintable(processId));
    QVERIFY(app->m_localDb.OnSelectFromProcessInfo(processId));
    const ProcessDataInfo run = app->m_localDb.m_processDataInfo.first();
    QCOMPARE(run.Status, QStringLiteral("Failed"));
    QCOMPARE(run.EraserType, QStringLiteral("2"));
    QCOMPARE(run.ProcessType, traces ? QStringLiteral("0") : QStringLiteral("2"));
    QCOMPARE(rows.size(), 1);
    QVERIFY2(rows.first().startsWith(entry + "|Failed|Not erased: " + reason), qPrintable(rows.first()));
    // The reason as the entry's note holds it, without the note's closing stop.
    QString recorded = rows.first().section(QLatin1String("|Not erased: "), 1);
    recorded.chop(1);
    const QString shown = localRefusal(recorded);
    QVERIFY2(shown != recorded && !shown.startsWith(reason.left(12)), qPrintable(shown));
    ::unlink(QFile::encodeName(folder).constData());
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
