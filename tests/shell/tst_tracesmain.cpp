/*
 * Drives the working window, TracesMain, through its slots and the widgets of its form, and checks
 * pages, buttons, texts, looks, erasure runs, cloud state and closing. Tests compare what the
 * window shows with the state it shares through the VantorApp singleton, above all CurrentProcess
 * and ErasureKind. That singleton outlives each test, so init puts its fields back and cleanup
 * destroys the window, while freshWindow gives a test a newly built one. Cloud requests, opened
 * links and the volume list go to a loopback server, a recorder and a fixture volume, which have
 * to be in place before a window is made.
 */
#include "app/VantorApp.h"
#include "cloud/VantorCloudService.h"
#include "engine/MainWipeThread.h"
#include "pages/EraseTraces.h"
#include "pages/EraseUnusedSpace.h"
#include "pages/FileFolder.h"
#include "pages/ResultSummaries.h"
#include "pages/WipingWizard.h"
#include "run/CloudPoster.h"
#include "run/EraseRequest.h"
#include "platform/PlistFormat.h"
#include "reports/reportview.h"
#include "run/RunRecords.h"
#include "scheduler/Scheduler.h"
#include "settings/Setting.h"
#include "shell/AboutWizard.h"
#include "widgets/MessageBox.h"
#include "shell/TracesMain.h"
#include "shell/VantorMain.h"
#include "shell/connecttocloud.h"
#include "theme/Theme.h"
#include "volumes/DriveInsertEjectInfo.h"
#include "support/FixtureVolume.h"
#include "support/Contrast.h"
#include "support/LaunchRecorder.h"
#include "support/CloudLimits.h"
#include "support/LoopbackHttpServer.h"
#include "support/ModalAnswerer.h"
#include "support/TestRoot.h"
#include "ui_TracesMain.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlError>
#include <QTranslator>
#include <QTableWidget>
#include <QTreeWidget>
#include <QWindow>
#include <QtTest>

#include <cmath>

namespace {

// Title and text joined by a bar, the form in which ModalAnswerer::messages() gives a box. The
// space at the end belongs to the text.
const char kRunningMessage[] = "Exit|App running !!\nPlease halt the current process to exit. ";

// Frees what deleteLater() left pending. processEvents() by itself leaves deferred deletes alone
// when they were posted at the current loop level, so they are sent explicitly first.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The German catalogue in use (or out of use again), the language set to
// match, and the windows told, as a language change in the settings does.
void useGerman(QTranslator& translator, bool german)
{
    if (german)
        QCoreApplication::installTranslator(&translator);
    else
        QCoreApplication::removeTranslator(&translator);
    VantorApp::GetInstance()->setLanguageType(german ? LangGerman : LangEnglish);
    // Installing or removing a translator only posts LanguageChange to the windows. The events are
    // delivered here, after setLanguageType, so that handlers find the catalogue and the language
    // setting in agreement and the texts are new when this function returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// A fresh window, as the home screen's tiles get it.
TracesMain* freshWindow()
{
    // DestroyInstance leaves the old window to the event loop, so it is flushed away before the
    // next one is built. Otherwise both would be alive for a while, and counts over
    // QApplication::allWidgets() would include the old window's pages.
    TracesMain::DestroyInstance();
    flushDeletes();
    return TracesMain::GetInstance();
}

QTableWidget* filesTable(TracesMain* window)
{
    return window->fileFolderPage()->findChild<QTableWidget*>(QStringLiteral("tableWidget_FilesFolders"));
}

// Gives the one page of the container that is not hidden, or null when there is none or more than
// one. It asks isHidden() and not isVisible(), because the chosen page of a window that is not on
// screen is not visible either.
QWidget* shownPage(TracesMain* window)
{
    QWidget* shown = nullptr;
    for (QObject* child : window->form()->containerWidget->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !w->isHidden()) {
            if (shown)
                return nullptr; // two pages at once is never right
            shown = w;
        }
    }
    return shown;
}

// Counts the summary pages alive anywhere in the process, hidden ones and those about to be
// deleted included. Callers run flushDeletes() first when they want only the pages that stay.
int liveSummaryPages()
{
    int count = 0;
    for (QWidget* w : QApplication::allWidgets())
        count += qobject_cast<EraseFileFolder*>(w) ? 1 : 0;
    return count;
}

} // namespace

// A slot with a _data twin runs once per row, and init and cleanup run around each row, so rows do
// not inherit a window from one another. The three members at the end are made once and shared by
// all tests.
class TestTracesMain : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void singleton();
    void pageSlots_data();
    void pageSlots();
    void leftPanelIdempotent();
    void processCompleted_data();
    void processCompleted();
    void okAfterUnusedSpaceOpensFiles();
    void schedulerVisitedLeavesFilesButtons_data();
    void schedulerVisitedLeavesFilesButtons();
    void languageChangeResetsButtonsAndLists_data();
    void languageChangeResetsButtonsAndLists();
    void summaryReplacedNotStacked();
    void realRunShowsSummary();
    void summaryMadeAfterLanguageChange_data();
    void summaryMadeAfterLanguageChange();
    void pagesMadeLateHeardOfChanges_data();
    void pagesMadeLateHeardOfChanges();
    void addButtonClearOfEraseNow_data();
    void addButtonClearOfEraseNow();
    void refusedWhileRunning_data();
    void refusedWhileRunning();
    void refusalEndsWithRun();
    void closeAsksOnce();
    void closeWithPostsWaiting_data();
    void closeWithPostsWaiting();
    void themeClamped_data();
    void themeClamped();
    void menuBarAttached();
    void helpEntriesSayWhereTheirPageIs_data();
    void helpEntriesSayWhereTheirPageIs();
    void helpMenuFollowsLook_data();
    void helpMenuFollowsLook();
    void pointerFeedback_data();
    void pointerFeedback();
    void leftCaptionsKeepTheirSize_data();
    void leftCaptionsKeepTheirSize();
    void cloudCheckDoesNotBlock();
    void cloudStateIsTheNextRuns();
    void backRounds();
    void schedulerLinkOpensTracesSettings();
    void tracesTreeKeptUnderSettings();
    void tabOrderOfFilesPage_data();
    void tabOrderOfFilesPage();
    void focusIsVisible_data();
    void focusIsVisible();
    void messageKeptAboveWindow();
    void reportsListReadOncePerOpening_data();
    void reportsListReadOncePerOpening();

private:
    void storeCloudAccount(const QString& user, const QString& password);

    TestRoot m_root;
    // Its default answer and its hold carry over from test to test, so a test that needs the cloud
    // sets the answer itself and releases what it has held.
    LoopbackHttpServer m_server;
    // Records the addresses the program wants to open. init clears it before each test; a test
    // that makes it refuse has to switch that back itself.
    LaunchRecorder m_launches;
};

void TestTracesMain::initTestCase()
{
    QVERIFY(m_root.isValid());
    QVERIFY(m_server.isListening());
    // Set before the first window exists, so every request of the tests goes to the loopback
    // server.
    qputenv("VANTOR_CLOUD_API", m_server.url("/api/").toUtf8());
    CloudLimits::generous();
    // A probe may take as long as the bound for a hang, so a slow machine is not mistaken for a
    // cloud that does not answer.
    TracesMain::cloudProbeTimeoutMs = TimeBounds::kHangMs;
    // The worker's pauses are statics and stay at 0 for all runs, to keep them short;
    // refusalEndsWithRun raises the first one for a moment and sets it back to 0.
    MainWipeThread::s_startPauseMs = 0;
    MainWipeThread::s_livePauseMs = 0;
    MainWipeThread::s_deletedPauseMs = 0;
    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
    QVERIFY(QDir().mkpath(app->m_dataPath));
    QCOMPARE(app->m_localDb.initDb().type(), QSqlError::NoError);
}

// Puts back the shared state that a test may have left changed. A failing QVERIFY or QCOMPARE
// returns from its test at once and skips whatever restoring was to follow, so the next test
// cannot rely on it.
void TestTracesMain::init()
{
    VantorApp* app = VantorApp::GetInstance();
    app->m_bErasureRunning = false;
    app->setLanguageType(LangEnglish);
    app->m_bDarkTheme = false;
    app->m_themeState = 0;
    app->m_themeIndex = 0;
    app->setCloudConnected(0);
    app->bFullDiskAccess = false;
    // A confirmed exit raises this counter and the question is then not asked again, so tests
    // about closing depend on starting from 0.
    app->m_exitCounter = 0;
    bSkipTheme = false;
    // Empty texts mean no account; a test that needs the cloud stores one before it makes its
    // window.
    storeCloudAccount(QString(), QString());
    QSettings(app->m_settingsPath, PlistFormat::format()).setValue("VXF_State", 0);
    m_launches.clear();
    // The free-space page lists a volume of the test's own, and hears of no
    // drive, whatever this machine mounts or unmounts meanwhile.
    const QString mount = m_root.base() + "/vol";
    QVERIFY(QDir().mkpath(mount));
    // The path is captured by value because the function is called long after init has returned.
    EraseUnusedSpace::setVolumeSource([mount] { return QList<VolumeFacts>{fixtureVolume(mount)}; });
    const QString table = m_root.base() + "/mountinfo";
    // One line as in Linux's mountinfo: the mount point is the fifth field, and the file system
    // type and the device follow the dash.
    QVERIFY(TestRoot::writeFile(table, "22 1 8:1 / " + TestRoot::mountTableField(mount) + " rw - ext4 /dev/fixture1 rw\n"));
    // The table is set before startWatching(), so the watcher begins with the test's own table and
    // not with the machine's.
    DriveInsertEjectInfo::setMountTable(table);
    m_driveInsertEjectInfo.startWatching();
}

// Runs after a failed test as well, so a running flag or a window it left behind does not reach
// the next one.
void TestTracesMain::cleanup()
{
    EraseUnusedSpace::setVolumeSource(nullptr);
    DriveInsertEjectInfo::setMountTable(QString());
    VantorApp::GetInstance()->m_bErasureRunning = false;
    TracesMain::DestroyInstance();
    flushDeletes();
}

// Writes the account to the settings file and not to the singleton. The QSettings object saves
// when it goes out of scope, so the values are on disk by the time the caller builds a window.
void TestTracesMain::storeCloudAccount(const QString& user, const QString& password)
{
    QSettings settings(VantorApp::GetInstance()->m_settingsPath, PlistFormat::format());
    settings.setValue("CloudUserId", user);
    settings.setValue("CloudPassword", password);
}

void TestTracesMain::singleton()
{
    VantorApp* app = VantorApp::GetInstance();
    TracesMain* first = freshWindow();
    QCOMPARE(TracesMain::GetInstance(), first);
    // Moves away from the files page, so that finding the second window on it shows a real return
    // to the start and not a value left untouched.
    first->OnClickedTraces();
    QCOMPARE(app->CurrentProcess, 2);

    // Taken out of use at once, freed only by the event loop: a slot of the
    // old window that is still running keeps its object.
    QPointer<TracesMain> old(first);
    TracesMain::DestroyInstance();
    QCOMPARE(TracesMain::existingInstance(), nullptr);
    QVERIFY(old);
    flushDeletes();
    QVERIFY(!old);

    TracesMain* second = TracesMain::GetInstance();
    // A new window sets the shared numbers itself: CurrentProcess goes from 2 back to 0 and
    // ErasureKind to 2, the pair that belongs to the files page.
    QCOMPARE(app->CurrentProcess, 0);
    QCOMPARE(app->ErasureKind, 2);
    QCOMPARE(shownPage(second), static_cast<QWidget*>(second->fileFolderPage()));
    QVERIFY(!second->form()->pushButton_EraseNow->isHidden());
    QVERIFY(second->form()->pushButton_OK->isHidden());
    QVERIFY(second->form()->pushButton_Stop->isHidden());
}

void TestTracesMain::pageSlots_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("page");
    // The kind is numbered differently from the page: files are page 0 but kind 2, traces are page
    // 2 but kind 0, and only free space has 1 for both.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("eraseNow");
    QTest::addColumn<int>("shown"); // 0 files, 1 unused space, 2 traces, 3 scheduler, -1 none

    QTest::newRow("files") << QByteArray("OnClickedFilesFolders") << 0 << 2 << false << true << 0;
    QTest::newRow("free space") << QByteArray("OnClickedFreeSpace") << 1 << 1 << false << true << 1;
    QTest::newRow("traces") << QByteArray("OnClickedTraces") << 2 << 0 << false << true << 2;
    QTest::newRow("scheduler") << QByteArray("OnClickedScheduler") << 3 << 4 << true << false << 4;
    QTest::newRow("reports") << QByteArray("OnClickedReports") << 4 << 5 << false << false << 3;
}

void TestTracesMain::pageSlots()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, page);
    QFETCH(int, kind);
    QFETCH(bool, ok);
    QFETCH(bool, eraseNow);
    QFETCH(int, shown);

    TracesMain* window = freshWindow();
    // Start from another page so every switch really happens.
    window->OnClickedFreeSpace();
    if (page == 1)
        window->OnClickedTraces();
    // Lowered first, so that finding it raised afterwards proves that the slot did it.
    CheckCloudConnected = false;
    // Returns false when the window has no slot of that name, so a misspelt row fails here. Within
    // one thread the slot has finished when the call returns.
    QVERIFY(QMetaObject::invokeMethod(window, slot.constData()));

    VantorApp* app = VantorApp::GetInstance();
    QCOMPARE(app->CurrentProcess, page);
    QCOMPARE(app->ErasureKind, kind);
    QVERIFY(CheckCloudConnected);
    QCOMPARE(!window->form()->pushButton_OK->isHidden(), ok);
    QCOMPARE(!window->form()->pushButton_EraseNow->isHidden(), eraseNow);
    QVERIFY(window->form()->pushButton_Next->isHidden());
    // The shown column is an index into this array, so the two must stay in step: 3 is the reports
    // page and 4 the scheduler.
    QWidget* pages[] = {window->fileFolderPage(), window->unusedSpacePage(), window->tracesPage(),
                        window->reportPage(), window->schedulerPage()};
    QCOMPARE(shownPage(window), shown < 0 ? nullptr : pages[shown]);
}

// Marking the same page twice must leave the same sheet as marking it once; otherwise a sheet
// would grow with each switch of pages.
void TestTracesMain::leftPanelIdempotent()
{
    TracesMain* window = freshWindow();
    QPushButton* traces = window->form()->pushButton_EraseTraces;
    QPushButton* files = window->form()->pushButton_EraseFilesFolders;
    // Taken while the files page is the selected one, so the sheet names the selected image, which
    // the last check needs as its starting point.
    const QString filesBefore = files->styleSheet();

    // A bare sheet gets the colour and font prefixes once.
    traces->setStyleSheet("border-image: url(:/images/images/Traces/Erase-TracesUnselect.png);");
    window->updateLeftPanel(2);
    const QString once = traces->styleSheet();
    QVERIFY(once.contains("color: #175C9F;"));
    QVERIFY(once.contains("font-size: 12px;"));
    QVERIFY(once.contains("Erase-TracesSelect.png)"));
    window->updateLeftPanel(2);
    QCOMPARE(traces->styleSheet(), once);

    // The window's own sheets name colour and font already: only the images swap.
    QVERIFY(filesBefore.contains("EraseFilesFoldersSelect.png)"));
    // The expected sheet is made from the earlier one by swapping just the image name, so a change
    // to anything else in the sheet fails as well.
    QString expected = filesBefore;
    expected.replace("EraseFilesFoldersSelect.png)", "EraseFilesFoldersUnselect.png)");
    QCOMPARE(files->styleSheet(), expected);
}

void TestTracesMain::processCompleted_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("summary"); // 0 files, 1 free space, 2 traces, -1 no summary

    QTest::newRow("files") << 0 << 0;
    QTest::newRow("free space") << 1 << 1;
    QTest::newRow("traces") << 2 << 2;
    QTest::newRow("scheduler") << 3 << -1;
    QTest::newRow("reports") << 4 << -1;
}

// Calls OnProcessCompleted directly, without an erasure. The slot chooses the summary by the page
// the window is on; on the scheduler and reports pages it changes the buttons but leaves the page
// and CurrentProcess as they were.
void TestTracesMain::processCompleted()
{
    QFETCH(int, page);
    QFETCH(int, summary);

    TracesMain* window = freshWindow();
    // Indexed by the page column, so the order has to be that of the CurrentProcess numbers.
    const char* pageSlotNames[] = {"OnClickedFilesFolders", "OnClickedFreeSpace", "OnClickedTraces",
                                   "OnClickedScheduler", "OnClickedReports"};
    QVERIFY(QMetaObject::invokeMethod(window, pageSlotNames[page]));
    QWidget* before = shownPage(window);
    const QString leftSheet = window->form()->pushButton_EraseTraces->styleSheet();

    window->OnProcessCompleted();

    VantorApp* app = VantorApp::GetInstance();
    QVERIFY(window->form()->pushButton_EraseNow->isHidden());
    QVERIFY(!window->form()->pushButton_OK->isHidden());
    QVERIFY(window->form()->pushButton_OK->isEnabled());
    QCOMPARE(window->form()->pushButton_OK->geometry(), QRect(812, 502, 79, 24));
    QVERIFY(window->form()->pushButton_Next->isHidden());
    // The left panel keeps the page of the finished erasure.
    QCOMPARE(window->form()->pushButton_EraseTraces->styleSheet(), leftSheet);
    if (summary < 0) {
        QCOMPARE(app->CurrentProcess, page);
        QCOMPARE(shownPage(window), before);
        return;
    }
    // CurrentProcess is 5 while a summary is shown, whichever of the three it is.
    QCOMPARE(app->CurrentProcess, 5);
    EraseFileFolder* summaryPage = window->summaryPage();
    QCOMPARE(shownPage(window), static_cast<QWidget*>(summaryPage));
    QCOMPARE(summaryPage->geometry(), QRect(0, 0, 738, 520));
    QWidget* parts[] = {summaryPage->fileFolderSummary(), summaryPage->freeSpaceSummary(),
                        summaryPage->tracesSummary()};
    // Exactly one part may be on view: for free space, part 1 is shown while parts 0 and 2 stay
    // hidden.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(!parts[i]->isHidden(), i == summary);
}

void TestTracesMain::schedulerVisitedLeavesFilesButtons_data()
{
    QTest::addColumn<bool>("german"); // the change: German, else the dark look
    QTest::newRow("German") << true;
    QTest::newRow("dark look") << false;
}

// The scheduler page stays in the window once shown and hears every look and
// language change; on the files page the bottom buttons stay the page's own.
void TestTracesMain::schedulerVisitedLeavesFilesButtons()
{
    QFETCH(bool, german);
    VantorApp* app = VantorApp::GetInstance();
    const bool startupComplete = app->m_bStartupComplete;
    app->m_bStartupComplete = true;
    TracesMain* window = freshWindow();
    // Visiting the scheduler first makes its page exist, hidden, when the change arrives. Without
    // this visit the page would not be there to react.
    window->OnClickedScheduler();
    window->OnClickedFilesFolders();
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("LANG_DE"), QStringLiteral(VANTOR_INNER_RESOURCES_DIR "/Translation/DE")));
    if (german) {
        useGerman(translator, true);
    } else {
        Theme::apply(1);
        window->theme();
    }
    // The states are read into variables, and look, language and start-up flag are put back before
    // anything is checked, because a failing check returns at once and would leave the change to
    // later tests.
    const bool eraseNow = !window->form()->pushButton_EraseNow->isHidden();
    const bool ok = !window->form()->pushButton_OK->isHidden();
    const bool next = !window->form()->pushButton_Next->isHidden();
    if (german)
        useGerman(translator, false);
    else
        Theme::apply(0);
    app->m_bStartupComplete = startupComplete;
    QVERIFY(eraseNow);
    QVERIFY(!ok);
    QVERIFY(!next);
}

void TestTracesMain::languageChangeResetsButtonsAndLists_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("eraseNow"); // the window's bottom buttons in the new language
    QTest::addColumn<bool>("ok");
    QTest::newRow("files") << "files" << true << false;
    QTest::newRow("files with a list") << "files listed" << true << false;
    QTest::newRow("free space") << "free space" << true << false;
    QTest::newRow("traces") << "traces" << true << false;
    // The scheduler page goes back to traces mode, saved with OK.
    QTest::newRow("scheduler") << "scheduler" << false << true;
    QTest::newRow("scheduler, files") << "scheduler files" << false << true;
    QTest::newRow("scheduler, files' account") << "scheduler account" << false << true;
    // Opening the reports page hides Erase Now and finishing an erasure puts OK in its place, yet
    // both rows expect Erase Now: the language change brings it back whatever the page had chosen.
    QTest::newRow("reports") << "reports" << true << false;
    QTest::newRow("summary") << "summary" << true << false;
}

// A language change puts the working window's bottom buttons back to Erase
// Now, empties the files page's list and the scheduler's file list, and
// takes the scheduler page back to traces mode; the page shown stays.
void TestTracesMain::languageChangeResetsButtonsAndLists()
{
    QFETCH(QString, page);
    QFETCH(bool, eraseNow);
    QFETCH(bool, ok);
    VantorApp* app = VantorApp::GetInstance();
    const bool startupComplete = app->m_bStartupComplete;
    app->m_bStartupComplete = true;
    // A guard and not a last line, since the checks on the way may return early.
    const auto restore = qScopeGuard([app, startupComplete] { app->m_bStartupComplete = startupComplete; });
    TracesMain* window = freshWindow();
    const QString file = m_root.home() + "/listed.txt";
    QVERIFY(TestRoot::writeFile(file, QByteArray(10, 'x')));
    if (page == QLatin1String("files listed")) {
        window->fileFolderPage()->ProcessFileFolderPath(file);
        QCOMPARE(filesTable(window)->rowCount(), 1);
    } else if (page == QLatin1String("free space")) {
        window->OnClickedFreeSpace();
    } else if (page == QLatin1String("traces")) {
        window->OnClickedTraces();
    } else if (page.startsWith(QLatin1String("scheduler"))) {
        window->OnClickedScheduler();
        // The rows with files switch the scheduler to its files mode and list a file. Without
        // that, an empty list and traces mode after the change would prove nothing, as the page
        // would have had them before.
        if (page != QLatin1String("scheduler")) {
            window->schedulerPage()->OnBtnClickedEraseFilesFolders();
            window->schedulerPage()->addItem(file);
        }
        if (page == QLatin1String("scheduler account"))
            window->form()->pushButton_Next->click();
    } else if (page == QLatin1String("reports")) {
        window->OnClickedReports();
    } else if (page == QLatin1String("summary")) {
        window->OnProcessCompleted();
    }
    // Kept to be compared after the change: the same page object has to be on view, not just one
    // of the same kind.
    QWidget* const shown = shownPage(window);
    QVERIFY(shown);

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("LANG_DE"), QStringLiteral(VANTOR_INNER_RESOURCES_DIR "/Translation/DE")));
    useGerman(translator, true);
    const QString german = window->form()->pushButton_EraseNow->text();
    const bool eraseNowShown = !window->form()->pushButton_EraseNow->isHidden();
    const bool okShown = !window->form()->pushButton_OK->isHidden();
    const bool nextShown = !window->form()->pushButton_Next->isHidden();
    const int filesRows = filesTable(window)->rowCount();
    // isVisibleTo() tells whether the drop area would be seen within its page, which also works on
    // rows where another page is in front.
    const bool dropArea = window->fileFolderPage()
                              ->findChild<QWidget*>(QStringLiteral("groupBox_DragDrop"))
                              ->isVisibleTo(window->fileFolderPage());
    // The scheduler page is made when it is first asked for, so the other rows do not ask and
    // count 0 rows instead.
    const int scheduledRows =
        page.startsWith(QLatin1String("scheduler")) ? window->schedulerPage()->fileTable()->rowCount() : 0;
    const bool filesMode = bEraseFileFolder;
    QWidget* const shownInGerman = shownPage(window);
    useGerman(translator, false);
    // Shows that the German texts really were in use; without this the remaining checks could pass
    // on a change that did not happen.
    QVERIFY(german != QLatin1String("Erase Now"));
    QCOMPARE(shownInGerman, shown);
    QCOMPARE(eraseNowShown, eraseNow);
    QCOMPARE(okShown, ok);
    QVERIFY(!nextShown);
    QCOMPARE(filesRows, 0);
    QVERIFY(dropArea);
    QCOMPARE(scheduledRows, 0);
    QVERIFY(!filesMode);
}

// OK on the free space summary does not lead back to the free space page: it opens the files page,
// with its numbers 0 and 2 and with Erase Now in place of OK.
void TestTracesMain::okAfterUnusedSpaceOpensFiles()
{
    TracesMain* window = freshWindow();
    window->OnClickedFreeSpace();
    window->OnProcessCompleted();
    QCOMPARE(VantorApp::GetInstance()->CurrentProcess, 5);

    QTest::mouseClick(window->form()->pushButton_OK, Qt::LeftButton);

    VantorApp* app = VantorApp::GetInstance();
    QCOMPARE(app->CurrentProcess, 0);
    QCOMPARE(app->ErasureKind, 2);
    QCOMPARE(shownPage(window), static_cast<QWidget*>(window->fileFolderPage()));
    QVERIFY(!window->form()->pushButton_EraseNow->isHidden());
    QVERIFY(window->form()->pushButton_OK->isHidden());
}

void TestTracesMain::summaryReplacedNotStacked()
{
    TracesMain* window = freshWindow();
    flushDeletes();
    // The summary page is made when a summary is first shown.
    QCOMPARE(liveSummaryPages(), 0);
    // Three rounds, because pages left behind would add up: a count above 0 at the end of a round
    // means that a summary outlived the switch to another page.
    for (int round = 0; round < 3; ++round) {
        window->OnClickedFilesFolders();
        window->OnProcessCompleted();
        EraseFileFolder* shown = window->summaryPage();
        // A theme change while the summary is up leaves the shown result in place.
        window->theme();
        QCOMPARE(shownPage(window), static_cast<QWidget*>(shown));
        // The shown result stays, but the window no longer counts it as its summary page and gives
        // out another object. Leaving the summary has to drop the old page as well as the new one.
        QVERIFY(window->summaryPage() != shown);
        window->OnClickedTraces();
        flushDeletes();
        QCOMPARE(shownPage(window), static_cast<QWidget*>(window->tracesPage()));
        QCOMPARE(liveSummaryPages(), 0);
    }
}

void TestTracesMain::realRunShowsSummary()
{
    VantorApp* app = VantorApp::GetInstance();
    TracesMain* window = freshWindow();
    const QString file = m_root.home() + "/erase-me.txt";
    QVERIFY(TestRoot::writeFile(file, QByteArray(4096, 'x')));
    APPWIPINGINFO item;
    item.name = file;
    item.path = file;
    item.type = APPWIPINGINFO::File;
    item.size = 4096;

    // Answers the boxes the run brings up. They are modal, so the run would stand still behind the
    // first one with nobody to press a button.
    ModalAnswerer answers;
    auto* wizard = new WipingWizard(EraseRequestBuilder::countBytes({item}));
    window->attachWipingWizard(wizard);
    // Nothing but show() sets the run going, so the spy is in place before it and cannot miss the
    // end of a short run.
    QSignalSpy finished(wizard, &WipingWizard::finished);
    wizard->show();
    // The window manager keeps the progress window above the working window.
    QCOMPARE(wizard->windowHandle()->transientParent(), window->windowHandle());
    QCOMPARE(wizard->windowType(), Qt::Dialog);
    QCOMPARE(wizard->windowHandle()->type(), Qt::Dialog);
    // Waits at most 20 seconds and gives false if the signal has not come by then, so a stuck run
    // fails here and not on the file that is still there.
    QVERIFY(finished.wait(20000));

    QVERIFY(!QFileInfo::exists(file));
    QCOMPARE(app->CurrentProcess, 5);
    QCOMPARE(shownPage(window), static_cast<QWidget*>(window->summaryPage()));
    QVERIFY(!window->summaryPage()->fileFolderSummary()->isHidden());
    QVERIFY(!window->form()->pushButton_OK->isHidden());
}

void TestTracesMain::summaryMadeAfterLanguageChange_data()
{
    QTest::addColumn<int>("page");
    // The part is an index into the three summaries in the order files, free space, traces, used
    // for both the earlier and the new page.
    QTest::addColumn<int>("part");
    QTest::newRow("files") << int(PageFilesFolders) << 0;
    QTest::newRow("unused space") << int(PageUnusedSpace) << 1;
    QTest::newRow("traces") << int(PageTraces) << 2;
}

// A summary made after a language change is the same as one made before it,
// which heard of the change: texts and font.
void TestTracesMain::summaryMadeAfterLanguageChange()
{
    QFETCH(int, page);
    QFETCH(int, part);
    TracesMain* window = freshWindow();
    // Made while the language is English. It has no parent and is therefore a window of its own,
    // which is how the language change posted to the windows reaches it.
    EraseFileFolder earlier;
    QWidget* earlierParts[] = {earlier.fileFolderSummary(), earlier.freeSpaceSummary(), earlier.tracesSummary()};
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("LANG_DE"), QStringLiteral(VANTOR_INNER_RESOURCES_DIR "/Translation/DE")));
    useGerman(translator, true);

    // Both show the run's summary the same way.
    if (page == PageTraces) {
        window->OnClickedTraces();
        // No erasure has run in this test, so an empty RunSummary is used on this side.
        earlier.updateTracesErasureSummary(RunSummary());
    } else if (page == PageUnusedSpace) {
        window->OnClickedFreeSpace();
        earlier.updateFreeSpaceErasureSummary(RunSummary());
    } else {
        window->OnClickedFilesFolders();
        earlier.updateFileFolderErasureSummary(RunSummary());
    }
    window->OnProcessCompleted();
    EraseFileFolder* summary = window->summaryPage();
    QWidget* parts[] = {summary->fileFolderSummary(), summary->freeSpaceSummary(), summary->tracesSummary()};
    QWidget* made = parts[part];
    QWidget* before = earlierParts[part];
    QVERIFY(!made->isHidden());
    QCOMPARE(made->font(), before->font());
    const QList<QLabel*> labels = before->findChildren<QLabel*>();
    // Without a label the loop would compare nothing and the test would pass.
    QVERIFY(!labels.isEmpty());
    for (QLabel* label : labels) {
        // Labels are paired by object name and not by position, so the order in which the two
        // pages made their children does not matter.
        auto* twin = made->findChild<QLabel*>(label->objectName());
        QVERIFY2(twin, qPrintable(label->objectName()));
        QCOMPARE(twin->text(), label->text());
        QCOMPARE(twin->font(), label->font());
    }
    // Takes out the catalogue only; the language itself goes back to English in the next init.
    QCoreApplication::removeTranslator(&translator);
}

void TestTracesMain::addButtonClearOfEraseNow_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("dark");
    QTest::newRow("English") << int(LangEnglish) << false;
    QTest::newRow("German dark") << int(LangGerman) << true;
    QTest::newRow("French") << int(LangFrench) << false;
    QTest::newRow("Italian") << int(LangItalian) << false;
    QTest::newRow("Spanish") << int(LangSpanish) << false;
    QTest::newRow("Japanese") << int(LangJapanese) << false;
    QTest::newRow("Dutch") << int(LangDutch) << false;
}

// The files page's "Add Items" button and the window's Erase Now button share
// the lower right corner: both must stay whole and clickable in every language.
void TestTracesMain::addButtonClearOfEraseNow()
{
    QFETCH(int, language);
    QFETCH(bool, dark);
    VantorApp* app = VantorApp::GetInstance();
    // The order has to follow the language numbers: flag i goes up when the language is i + 1, so
    // 2 raises m_bFrench alone. A number that matches none of them leaves all six down.
    bool* flags[] = {&app->m_bGerman,  &app->m_bFrench,   &app->m_bItalian,
                     &app->m_bSpanish, &app->m_bJapanese, &app->m_bDutch};
    for (int i = 0; i < 6; ++i)
        *flags[i] = language == i + 1;
    app->m_bDarkTheme = dark;
    const QString file = m_root.home() + "/listed.txt";
    QVERIFY(TestRoot::writeFile(file, "x"));

    TracesMain* window = freshWindow();
    // With a file in the list the page shows its second add button, the one that sits near Erase
    // Now.
    window->fileFolderPage()->ProcessFileFolderPath(file);
    auto* add = window->fileFolderPage()->findChild<QPushButton*>("pushButton_AddItems_2");
    QVERIFY(add);
    QPushButton* eraseNow = window->form()->pushButton_EraseNow;
    QVERIFY(!add->isHidden());
    QVERIFY(!eraseNow->isHidden());
    // The two buttons have different parents, so both are mapped to the window before their places
    // can be compared.
    const QRect addRect(add->mapTo(window, QPoint(0, 0)), add->size());
    const QRect eraseRect(eraseNow->mapTo(window, QPoint(0, 0)), eraseNow->size());
    // Flags and look are lowered before the check, which returns from the test when it fails.
    for (bool* flag : flags)
        *flag = false;
    app->m_bDarkTheme = false;
    // Buttons that merely touch are accepted: intersects() needs at least one pixel that belongs
    // to both. The message gives both places, so a failure can be read from the log.
    QVERIFY2(!addRect.intersects(eraseRect), qPrintable(QStringLiteral("add %1,%2 %3x%4, erase now %5,%6")
                                                            .arg(addRect.x())
                                                            .arg(addRect.y())
                                                            .arg(addRect.width())
                                                            .arg(addRect.height())
                                                            .arg(eraseRect.x())
                                                            .arg(eraseRect.y())));
}

void TestTracesMain::refusedWhileRunning_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("message");
    // Each refusal says what it refuses; only closing keeps the exit wording.
    const QString running = "Erasure Running|An erasure is running.\nPlease wait until it ends, or stop it, ";
    QTest::newRow("erase now") << "erase now" << running + "before you start another erasure.";
    QTest::newRow("back") << "back" << running + "before you go back to the home screen.";
    QTest::newRow("page") << "page" << running + "before you change the page.";
    QTest::newRow("close") << "close" << QString(kRunningMessage);
}

void TestTracesMain::refusedWhileRunning()
{
    QFETCH(QString, action);
    QFETCH(QString, message);
    VantorApp* app = VantorApp::GetInstance();
    app->bFullDiskAccess = true;
    TracesMain* window = freshWindow();
    // Starting from traces makes the click on the files button a real change of page, and gives
    // the checks at the end values that are not those of a new window.
    window->OnClickedTraces();
    // Only the flag is raised and no worker runs, so the refusal follows from the flag alone.
    app->m_bErasureRunning = true;

    ModalAnswerer answers;
    if (action == "erase now")
        QTest::mouseClick(window->form()->pushButton_EraseNow, Qt::LeftButton);
    else if (action == "back")
        QTest::mouseClick(window->form()->pushButton_back, Qt::LeftButton);
    else if (action == "page")
        QTest::mouseClick(window->form()->pushButton_EraseFilesFolders, Qt::LeftButton);
    else
        QVERIFY(!window->close());

    // Exactly one box with exactly this text: a second question after the refusal would fail as
    // well.
    QCOMPARE(answers.messages(), QStringList{message});
    QVERIFY(window->isVisible());
    QCOMPARE(TracesMain::existingInstance(), window);
    QCOMPARE(app->CurrentProcess, 2);
    QCOMPARE(app->ErasureKind, 0);
    QCOMPARE(shownPage(window), static_cast<QWidget*>(window->tracesPage()));
    // A refused close does not count as a confirmed exit, or the next close would go through
    // without a question.
    QCOMPARE(app->m_exitCounter, 0);
}

// A refusal still on screen when the erasure ends goes with the run: the
// result message must not come up with "please halt the process" behind it.
void TestTracesMain::refusalEndsWithRun()
{
    VantorApp* app = VantorApp::GetInstance();
    app->bFullDiskAccess = true;
    TracesMain* window = freshWindow();
    const QString file = m_root.home() + "/erase-while-refused.txt";
    QVERIFY(TestRoot::writeFile(file, QByteArray(4096, 'x')));
    APPWIPINGINFO item;
    item.name = file;
    item.path = file;
    item.type = APPWIPINGINFO::File;
    item.size = 4096;

    // The titles of the message boxes on screen, sorted because topLevelWidgets() promises no
    // order.
    auto shownTitles = [] {
        QStringList titles;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<MessageBox*>(w);
            if (box && box->isVisible())
                titles << box->findChild<QLabel*>("label")->text();
        }
        titles.sort();
        return titles;
    };
    // Only the result is answered; the refusal is left open for the run to
    // end. A run that never ends (a full disk refuses it) has every box
    // closed after a hang's bound, so the test fails saying what was shown.
    QStringList withResult;
    QTimer watcher;
    watcher.setInterval(10);
    QElapsedTimer waited;
    waited.start();
    // Runs within the event loops of the boxes themselves. When the result is up it notes the
    // titles of all boxes shown at that moment and then closes them, so a refusal still open would
    // appear in the list beside "Erasure Complete" and fail the comparison.
    connect(&watcher, &QTimer::timeout, this, [&] {
        if (!shownTitles().contains("Erasure Complete") && !waited.hasExpired(TimeBounds::kHangMs))
            return;
        withResult = shownTitles();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<MessageBox*>(w))
                box->done(0);
        }
        if (waited.hasExpired(TimeBounds::kHangMs))
            watcher.stop();
    });
    watcher.start();

    MainWipeThread::s_startPauseMs = 300; // the refusal is up before the worker begins
    auto* wizard = new WipingWizard(EraseRequestBuilder::countBytes({item}));
    window->attachWipingWizard(wizard);
    QSignalSpy finished(wizard, &WipingWizard::finished);
    wizard->show();
    // Does not return until the refusal is closed, because the box is modal and its loop runs
    // inside the click. The run goes on meanwhile and may end there.
    QTest::mouseClick(window->form()->pushButton_back, Qt::LeftButton);
    MainWipeThread::s_startPauseMs = 0;
    // The signal may have come during the click. wait() looks only for a new one, so the count is
    // asked first.
    QVERIFY(finished.count() == 1 || finished.wait(20000));

    QCOMPARE(withResult, QStringList{"Erasure Complete"});
    QVERIFY(!QFileInfo::exists(file));
    QCOMPARE(TracesMain::existingInstance(), window);
}

void TestTracesMain::closeAsksOnce()
{
    VantorApp* app = VantorApp::GetInstance();
    app->bFullDiskAccess = true;
    // The file serves as a witness: a close that the user takes back must leave it, and a
    // confirmed one removes it.
    QVERIFY(TestRoot::writeFile(app->m_infoFilePath, "Location: /Applications/X.app\n"));
    TracesMain* window = freshWindow();
    const QString question = "Exit|Are you sure you want to exit app? ";

    ModalAnswerer answers({3, 2}); // No, then Yes
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    QVERIFY(QFileInfo::exists(app->m_infoFilePath));
    QVERIFY(window->close());
    QCOMPARE(answers.messages(), QStringList({question, question}));
    // The counter is what remembers the confirmation; while it is 1 the third close asks nothing,
    // so the number of messages stays at 2.
    QCOMPARE(app->m_exitCounter, 1);
    QVERIFY(!QFileInfo::exists(app->m_infoFilePath));

    // Once confirmed, the question is not asked again in this process.
    window->show();
    QVERIFY(window->close());
    QCOMPARE(answers.messages().size(), 2);
}

void TestTracesMain::closeWithPostsWaiting_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    // Whether close() is accepted. waitingAfter is the number of posts still unsent after it: only
    // waiting for them brings it to 0.
    QTest::addColumn<int>("waitingAfter");
    QTest::newRow("cancel keeps the window") << int(MessageBox::ResultCancel) << false << 1;
    QTest::newRow("wait until sent") << int(MessageBox::ResultYes) << true << 0;
    QTest::newRow("send later") << int(MessageBox::ResultNo) << true << 1;
}

// Posts still waiting for the cloud when the user quits: the user is asked,
// and waits for them or leaves them for a later Upload.
void TestTracesMain::closeWithPostsWaiting()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(int, waitingAfter);
    VantorApp* app = VantorApp::GetInstance();
    app->bFullDiskAccess = true;
    app->m_exitCounter = 0;
    TracesMain* window = freshWindow();
    LoopbackHttpServer cloud;
    QVERIFY(cloud.isListening());
    cloud.setDefaultResponse(200, "Success");
    // Keeps back the answers, so the post stays on its way for as long as the test needs.
    cloud.hold();
    // Declared after the server and therefore run before the server is destroyed: the held answer
    // goes out and the poster becomes idle, so no request of this test is left over for the next.
    const auto release = qScopeGuard([&cloud] {
        cloud.release();
        QVERIFY(CloudPoster::waitForIdle(TimeBounds::kHangMs));
    });
    const QByteArray oldApi = qgetenv("VANTOR_CLOUD_API");
    qputenv("VANTOR_CLOUD_API", cloud.url("/api/").toUtf8());
    const auto restoreApi = qScopeGuard([oldApi] { qputenv("VANTOR_CLOUD_API", oldApi); });
    CloudPoster::instance()->post(QStringLiteral("VantorFinalData"), QStringLiteral("{}"));
    // The window is closed only when the request has reached the server, so the post is certain to
    // be waiting when the question is due.
    QVERIFY(cloud.waitForRequests(1));
    // With Yes, close() itself waits for the post, so the test cannot release the answer after it.
    // The release is put on a timer beforehand and falls into that wait.
    if (answer == MessageBox::ResultYes)
        QTimer::singleShot(300, &cloud, [&cloud] { cloud.release(); });
    // One answer and one expected message: the question about the posts takes the place of the
    // usual exit question and does not come on top of it.
    ModalAnswerer answers({answer});
    QCOMPARE(window->close(), closed);
    QCOMPARE(answers.messages(),
             QStringList{"Exit|Records of an erasure are still being sent to Vantor cloud. Wait until they are "
                         "sent, or exit now and send them later with Upload on the Reports page?"});
    QCOMPARE(CloudPoster::waiting(), waitingAfter);
    app->m_exitCounter = 0;
}

namespace {

// A page of the window, or its cloud panel, asked for by its row.
QWidget* latePage(TracesMain* window, int page)
{
    // The numbers are the row order in pagesMadeLateHeardOfChanges_data. Asking is what makes a
    // page, so the moment of the call decides whether it is built before or after a change.
    switch (page) {
    case 0:
        return window->unusedSpacePage();
    case 1:
        return window->tracesPage();
    case 2:
        return window->reportPage();
    case 3:
        return window->schedulerPage();
    default:
        return window->cloudPanel();
    }
}

// Compares the exact class name, so widgets of derived classes are not counted, while hidden ones
// are.
int widgetsOfClass(const char* className)
{
    int count = 0;
    for (QWidget* w : QApplication::allWidgets())
        count += qstrcmp(w->metaObject()->className(), className) == 0 ? 1 : 0;
    return count;
}

// What a page shows: the sheet of every widget on view, and each text with its
// font. (A font without a text to draw, such as that of a picture, is left out.)
QStringList pageState(QWidget* page)
{
    flushDeletes(); // rows and cards a rebuild dropped
    QStringList state;
    QList<QWidget*> widgets = page->findChildren<QWidget*>();
    widgets.prepend(page);
    for (QWidget* w : qAsConst(widgets)) {
        // Asked relative to the page, so a page that is not in front can be described too; the
        // page itself is taken in any case.
        if (w != page && !w->isVisibleTo(page))
            continue;
        QString text;
        bool drawsText = true;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
            drawsText = !text.isEmpty();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text = button->text();
        }
        state << QStringLiteral("%1 %2 | %3 | %4 | %5")
                     .arg(QLatin1String(w->metaObject()->className()), w->objectName(), w->styleSheet(),
                          drawsText ? w->font().toString() : QString(), text);
    }
    // Sorted, since two pages may have made the same widgets in a different order.
    state.sort();
    return state;
}

} // namespace

void TestTracesMain::pagesMadeLateHeardOfChanges_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("change"); // 0 the dark look, 1 the light look, 2 German
    const char* pages[] = {"unused space", "traces", "reports", "scheduler", "cloud panel"};
    const char* changes[] = {"dark look", "light look", "German"};
    // Five pages times three changes make 15 rows, with names such as "traces, German".
    for (int page = 0; page < 5; ++page) {
        for (int change = 0; change < 3; ++change)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(pages[page]), QLatin1String(changes[change]))))
                << page << change;
    }
}

// The window makes a page (or its cloud panel) when it is first asked for. One
// made after a look or language change shows what one made with the window
// shows once it heard of the change.
void TestTracesMain::pagesMadeLateHeardOfChanges()
{
    QFETCH(int, page);
    QFETCH(int, change);
    VantorApp* app = VantorApp::GetInstance();
    const bool startupComplete = app->m_bStartupComplete;
    app->m_bStartupComplete = true;
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("LANG_DE"), QStringLiteral(VANTOR_INNER_RESOURCES_DIR "/Translation/DE")));
    // The look to start from is the opposite of the one tested: the light row begins dark with 1
    // and changes to 1 - 1 = 0, the dark row begins with 0 and changes to 1.
    const int fromLook = change == 1 ? 1 : 0;
    auto apply = [&](TracesMain* window, bool changed) {
        if (change == 2) {
            useGerman(translator, changed);
        } else {
            // The window is null on the first call, made before there is one; later calls also
            // tell the window to take on the look.
            Theme::apply(changed ? 1 - fromLook : fromLook);
            if (window)
                window->theme();
        }
    };

    apply(nullptr, false);
    TracesMain* window = freshWindow();
    QWidget* early = latePage(window, page);
    // The name belongs to the class and not to the widget, so it stays valid after this window and
    // its page are gone.
    const char* className = early->metaObject()->className();
    apply(window, true);
    const QStringList heard = pageState(early);
    // Goes back to the starting state, so the second window is built under the same conditions as
    // the first.
    apply(window, false);

    window = freshWindow();
    // Proves that the new window has not made the page yet; otherwise the page taken below would
    // have heard of the change like the early one.
    QCOMPARE(widgetsOfClass(className), 0);
    apply(window, true);
    QWidget* late = latePage(window, page);
    const QStringList made = pageState(late);
    apply(window, false);
    Theme::apply(0);
    app->m_bStartupComplete = startupComplete;

    // Compared before the single entries, which also keeps at(i) within both lists.
    QCOMPARE(made.size(), heard.size());
    for (int i = 0; i < made.size(); ++i)
        QCOMPARE(made.at(i), heard.at(i));
}

void TestTracesMain::themeClamped_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("applied");
    QTest::newRow("7") << 7 << 0;
    QTest::newRow("-3") << -3 << 0;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
}

// Only 0 and 1 are themes. Any other stored number has to fall back to 0, and both fields of the
// singleton have to be corrected along with the look.
void TestTracesMain::themeClamped()
{
    QFETCH(int, stored);
    QFETCH(int, applied);
    VantorApp* app = VantorApp::GetInstance();
    TracesMain* window = freshWindow();
    // As the settings window leaves things before it signals a theme change.
    {
        QSettings settings(app->m_settingsPath, PlistFormat::format());
        // For 7 and -3 this flag says dark while the number names no theme; the light look is
        // still expected, so the number decides.
        settings.setValue("VXF_Theme", stored != 0);
        settings.setValue("VXF_State", stored);
        settings.setValue("ThemeIndex", stored);
    }
    app->m_themeIndex = stored;
    app->m_themeState = stored;
    app->m_bDarkTheme = stored != 0;
    window->theme();
    QCOMPARE(app->m_themeIndex, applied);
    QCOMPARE(app->m_themeState, applied);
    // The left buttons follow the applied theme: the dark images carry no "Select" mark.
    QCOMPARE(window->form()->pushButton_EraseFilesFolders->styleSheet().contains("Select.png"), applied == 0);
}

void TestTracesMain::helpMenuFollowsLook_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The Help menu is drawn on the look's own ground (a dark one in the dark look) and its entries are readable
// on it; measured on the drawn menu.
void TestTracesMain::helpMenuFollowsLook()
{
    QFETCH(bool, dark);
    VantorApp* app = VantorApp::GetInstance();
    app->m_bDarkTheme = dark;
    app->m_themeState = dark ? 1 : 0;
    app->m_themeIndex = dark ? 1 : 0;
    TracesMain* window = freshWindow();
    window->theme();
    flushDeletes();
    // The second entry of the bar is Help; the first is the application's own menu.
    QMenu* help = window->menuBar()->actions().at(1)->menu();
    QVERIFY(help);
    // The menu is not popped up, so its style and its size have to be asked for before it can be
    // drawn.
    help->ensurePolished();
    help->adjustSize();
    const QImage image = help->grab().toImage();
    const auto contrast = Contrast::ratio;
    // The ground: the colour of the menu's right half of its first entry, where no text is.
    const QColor ground(image.pixel(image.width() - 6, image.height() / 2));
    // A ground that fits the look stands out from the opposite colour: a dark one from white, a
    // light one from black. A light menu left over in the dark look fails here.
    const QColor opposite = dark ? QColor(Qt::white) : QColor(Qt::black);
    QVERIFY2(contrast(ground, opposite) >= 4.5, qPrintable(ground.name()));
    // Starts at 1, the ratio of a colour to itself. The highest value comes from the solid strokes
    // of the text, as the smoothed pixels at their edges are closer to the ground.
    double strongest = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            strongest = std::max(strongest, contrast(QColor(image.pixel(x, y)), ground));
    QVERIFY2(strongest >= 4.5, qPrintable(QString::number(strongest)));
}

void TestTracesMain::pointerFeedback_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// What can be clicked answers the pointer: the buttons look different while it is on them.
void TestTracesMain::pointerFeedback()
{
    QFETCH(bool, dark);
    VantorApp* app = VantorApp::GetInstance();
    app->m_bDarkTheme = dark;
    app->m_themeState = dark ? 1 : 0;
    app->m_themeIndex = dark ? 1 : 0;
    TracesMain* window = freshWindow();
    window->OnClickedFilesFolders();
    window->show();
    Ui_TracesMain* ui = window->form();
    // The files button is not in the list, as it is the selected one on this page.
    QPushButton* buttons[] = {ui->pushButton_EraseTraces, ui->pushButton_EraseUnusedSpace,
                              ui->pushButton_Reports,     ui->pushButton_EraseNow,
                              ui->pushButton_help,        ui->pushButton_about,
                              ui->pushButton_update,      ui->pushButton_cloud,
                              ui->pushButton_setting};
    // The pointer can only be brought over a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    for (QPushButton* button : buttons) {
        QVERIFY2(button->isVisible(), qPrintable(button->objectName()));
        // The lower left corner of the window. Without this move the pointer would still rest on
        // the button before, and events of leaving and entering would come together.
        QTest::mouseMove(window, QPoint(2, window->height() - 2));
        QCoreApplication::processEvents();
        const QImage away = button->grab().toImage();
        QTest::mouseMove(button, button->rect().center());
        QCoreApplication::processEvents();
        // Makes sure that the move has arrived; two equal pictures would otherwise blame the
        // button for a pointer that was not there.
        QVERIFY2(button->underMouse(), qPrintable(button->objectName()));
        const QImage over = button->grab().toImage();
        QVERIFY2(away != over, qPrintable(button->objectName()));
    }
}

void TestTracesMain::leftCaptionsKeepTheirSize_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<int>("language");
    QTest::newRow("EN") << "EN" << int(LangEnglish);
    QTest::newRow("DE") << "DE" << int(LangGerman);
    QTest::newRow("FR") << "FR" << int(LangFrench);
    QTest::newRow("IT") << "IT" << int(LangItalian);
    QTest::newRow("ES") << "ES" << int(LangSpanish);
    QTest::newRow("JA") << "JA" << int(LangJapanese);
    QTest::newRow("DU") << "DU" << int(LangDutch);
}

// The five page buttons are set in one size per language, however long a caption is, and every line of a
// caption ends inside its button.
void TestTracesMain::leftCaptionsKeepTheirSize()
{
    QFETCH(QString, catalogue);
    QFETCH(int, language);
    VantorApp* app = VantorApp::GetInstance();
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("LANG_") + catalogue,
                            QStringLiteral(VANTOR_INNER_RESOURCES_DIR "/Translation/") + catalogue));
    QCoreApplication::installTranslator(&translator);
    app->setLanguageType(language);
    TracesMain* window = freshWindow();
    window->show();
    Ui_TracesMain* ui = window->form();
    // In pixels: 12 for English and 10 for every other language, which goes for all five buttons
    // and not just for those with long captions.
    const int size = language == LangEnglish ? 12 : 10;
    for (QPushButton* button :
         {ui->pushButton_EraseFilesFolders, ui->pushButton_EraseUnusedSpace, ui->pushButton_EraseTraces,
          ui->pushButton_Scheduler, ui->pushButton_Reports}) {
        // A style sheet is applied only when a widget is polished; before that, font() may still
        // give the inherited size.
        button->ensurePolished();
        QCOMPARE(button->font().pixelSize(), size);
        const QFontMetrics metrics(button->font());
        // A doubled ampersand is drawn as a single one, so the width is measured on the text as
        // the user sees it.
        const QStringList lines = button->text().replace(QLatin1String("&&"), QLatin1String("&")).split('\n');
        QVERIFY(lines.size() <= 2);
        QVERIFY(metrics.lineSpacing() * lines.size() <= button->height());
        // The icon takes 34 pixels on the left and 4 stay free on the right: on a button 120 wide,
        // a line may be up to 82 wide.
        for (const QString& line : lines) {
            // Right of the icon's room, left of the button's edge.
            QVERIFY2(34 + metrics.horizontalAdvance(line) <= button->width() - 4, qPrintable(line));
        }
    }
    QCoreApplication::removeTranslator(&translator);
}

void TestTracesMain::menuBarAttached()
{
    VantorApp* app = VantorApp::GetInstance();
    {
        QSettings settings(app->m_settingsPath, PlistFormat::format());
        settings.setValue("OnHelp_EN", "https://help.example.com/topics");
        // The number at the end is the page plus one: traces are page 2 and use _3, files are page
        // 0 and use _1. The key without a number belongs to the topics entry of the menu.
        settings.setValue("OnHelp_EN_3", "https://help.example.com/traces");
    }
    TracesMain* window = freshWindow();
    window->OnChangeCloudIcon(); // rebuilds the bar
    // Lets a bar that the rebuild replaced be deleted, so the count below finds just the one in
    // use.
    flushDeletes();

    const QList<QMenuBar*> bars = window->findChildren<QMenuBar*>();
    QCOMPARE(bars.size(), 1);
    QMenuBar* bar = window->menuBar();
    QCOMPARE(bars.first(), bar);
    QVERIFY(bar->isVisible());
    // The form keeps its full height under the bar.
    QCOMPARE(window->form()->centralwidget->height(), 654);

    QStringList titles;
    for (QAction* a : bar->actions())
        titles << a->text();
    QCOMPARE(titles, QStringList({"Vantor File Eraser", "Help"}));
    QList<QAction*> appActions = bar->actions().at(0)->menu()->actions();
    QCOMPARE(appActions.size(), 1);
    QCOMPARE(appActions.first()->text(), QString("About Vantor File Eraser"));
    appActions.first()->trigger();
    // Looked for among the window's children, so the about box also has to belong to this window
    // and goes with it.
    const QList<AboutWizard*> abouts = window->findChildren<AboutWizard*>();
    QCOMPARE(abouts.size(), 1);
    QVERIFY(abouts.first()->isVisible());
    QStringList help;
    QList<QAction*> helpActions = bar->actions().at(1)->menu()->actions();
    for (QAction* a : helpActions)
        help << a->text();
    QCOMPARE(help, QStringList({"Help topics", "Email to Kestrel Support", "View Support Section",
                                "Submit Enquiry", "View Knowledgebase Articles"}));

    // The header help button follows the page; the menu's topics entry opens topic 11.
    window->OnClickedTraces();
    QTest::mouseClick(window->form()->pushButton_help, Qt::LeftButton);
    helpActions.first()->trigger();
    QCOMPARE(m_launches.opened(),
             QList<QUrl>({QUrl("https://help.example.com/traces"), QUrl("https://help.example.com/topics")}));
    // ErasureKind is shared with the help entries: the topics entry leaves 11 there, although
    // opening the traces page had set it to 0.
    QCOMPARE(app->ErasureKind, 11);
}

void TestTracesMain::helpEntriesSayWhereTheirPageIs_data()
{
    QTest::addColumn<QString>("domain");
    // When false, the recorder refuses every address, as a machine without a browser would.
    QTest::addColumn<bool>("browser");
    QTest::newRow("nothing opens a page") << QStringLiteral("help.example.com") << false;
    QTest::newRow("a stand-in address") << QStringLiteral("vantor.example") << true;
}

// The header's "?" and the five Help menu entries never do nothing: where
// the page cannot be opened the user reads where it is.
void TestTracesMain::helpEntriesSayWhereTheirPageIs()
{
    QFETCH(QString, domain);
    QFETCH(bool, browser);
    VantorApp* app = VantorApp::GetInstance();
    const QString site = QStringLiteral("https://") + domain;
    const QString mail = QStringLiteral("support@") + domain;
    {
        QSettings settings(app->m_settingsPath, PlistFormat::format());
        settings.setValue("OnHelp_EN", site + "/topics");
        settings.setValue("OnHelp_EN_1", site + "/files");
        settings.setValue("EmailToSupport_EN", mail);
        settings.setValue("SupportLink_EN", site + "/support");
        settings.setValue("SubmitEnquiryLink_EN", site + "/enquiry");
        settings.setValue("KBLink_EN", site + "/kb");
    }
    m_launches.refuse(!browser);
    // The recorder is shared by all tests, so it has to accept addresses again even if a check
    // below fails.
    const auto acceptAgain = qScopeGuard([this] { m_launches.refuse(false); });
    TracesMain* window = freshWindow();
    window->OnClickedFilesFolders();
    flushDeletes();
    ModalAnswerer answers;
    QTest::mouseClick(window->form()->pushButton_help, Qt::LeftButton);
    for (QAction* entry : window->menuBar()->actions().at(1)->menu()->actions())
        entry->trigger();
    // In the order of the actions: first the header button, which opens the topic of the files
    // page, then the menu entries from top to bottom. Messages are matched by position.
    const QStringList where{site + "/files", site + "/topics", mail, site + "/support", site + "/enquiry",
                            site + "/kb"};
    // One message for each action; equal sizes also keep at(i) within the list.
    QCOMPARE(answers.messages().size(), where.size());
    for (int i = 0; i < where.size(); ++i)
        QVERIFY2(answers.messages().at(i).contains(where.at(i)), qPrintable(answers.messages().at(i)));
    // A stand-in address is never handed to a browser.
    if (browser)
        QVERIFY(m_launches.opened().isEmpty());
}

void TestTracesMain::cloudCheckDoesNotBlock()
{
    VantorApp* app = VantorApp::GetInstance();
    storeCloudAccount("user@example.com", "secret");
    m_server.clearRequests();
    m_server.setDefaultResponse(200, "Running");
    m_server.hold();
    // The server belongs to all tests, so held answers are released even when a check fails.
    const auto release = qScopeGuard([this] { m_server.release(); });

    // A window dropped at once, as the home screen drops the one it builds for
    // the access probe, never asks.
    freshWindow();
    TracesMain::DestroyInstance();
    // Time enough for a request to arrive if the dropped window had left one behind; a count taken
    // at once would be 0 in any case.
    QTest::qWait(300);
    QCOMPARE(m_server.requests().size(), 0);

    // The window is up and asks while the service holds its answer.
    TracesMain* window = TracesMain::GetInstance();
    // Exactly one request: the window asks once by itself, and it was GetInstance() above that
    // made it.
    QTRY_COMPARE(m_server.requests().size(), 1);
    QCOMPARE(app->cloudConnected(), 0); // unchanged until the answer comes
    m_server.release();
    QTRY_COMPARE(app->cloudConnected(), 1);
    QVERIFY(window->form()->pushButton_cloud->toolTip().contains("Connected to Vantor Cloud"));
}

// A run whose first post went unanswered is numbered locally and the next run
// posts nothing: the toolbar and the panel say so at once, though the account
// is still stored.
void TestTracesMain::cloudStateIsTheNextRuns()
{
    VantorApp* app = VantorApp::GetInstance();
    storeCloudAccount("user@example.com", "secret");
    m_server.setDefaultResponse(200, "Running");
    // cleanup has destroyed the window of the test before, so this call makes a new one that finds
    // the account just stored.
    TracesMain* window = TracesMain::GetInstance();
    QTRY_COMPARE(app->cloudConnected(), 1);
    QPushButton* cloud = window->form()->pushButton_cloud;
    QVERIFY(cloud->toolTip().contains("Connected to Vantor Cloud"));
    const QString connectedLook = cloud->styleSheet();

    // The state and the toolbar are checked right after this call, without a turn of the event
    // loop, so the change has to be made within it.
    RunRecords::numberLocally();
    QCOMPARE(app->cloudConnected(), 0);
    QVERIFY(cloud->toolTip().contains("Connect to Vantor Cloud"));
    // The sheet is compared with the one taken while connected, so the button has to look
    // different and not just carry another tooltip.
    QVERIFY(cloud->styleSheet() != connectedLook);
    QTest::mouseClick(cloud, Qt::LeftButton);
    auto* panel = window->findChild<connecttocloud*>();
    QVERIFY(panel && panel->isVisible());
    QCOMPARE(panel->findChild<QLabel*>("Cloud_Status_textLabel")->text(), QStringLiteral("Not Connected"));
    QVERIFY(panel->findChild<QPushButton*>("Cloud_Login_btn")->isVisible());
    // The stored account is ready for a new log-in.
    QCOMPARE(panel->findChild<QLineEdit*>("Cloud_UserID_textEdit")->text(),
             QStringLiteral("user@example.com"));
    panel->hide();
}

void TestTracesMain::schedulerLinkOpensTracesSettings()
{
    // The scheduler's "change traces settings" link opens the settings window
    // on its traces page.
    TracesMain* window = freshWindow();
    window->OnClickedScheduler();
    window->schedulerPage()->OnopenSettings();
    // The link hands back no window, so the settings are looked for among the windows on screen;
    // hidden ones left from other tests are passed over.
    Setting* setting = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* s = qobject_cast<Setting*>(w); s && s->isVisible())
            setting = s;
    }
    QVERIFY(setting);
    QVERIFY(setting->findChild<QFrame*>(QStringLiteral("frame"))->isVisible());
    QVERIFY(!setting->findChild<QFrame*>(QStringLiteral("frame_2"))->isVisible());
    setting->close();
}

void TestTracesMain::tracesTreeKeptUnderSettings()
{
    // The settings window opened over the traces page leaves the page's tree
    // drawn; a selection saved there with OK shows on the page's own tree
    // once the window is gone, without building the tree anew.
    VantorApp* app = VantorApp::GetInstance();
    // The lists belong to the singleton and are replaced by small ones here, so copies are kept
    // for the guard to put back.
    const auto categories = app->m_categoryList;
    const auto applications = app->m_applicationTracesList;
    const auto cleanup = qScopeGuard([&] {
        app->m_categoryList = categories;
        app->m_applicationTracesList = applications;
        QFile::remove(EraseTraces::selectionFilePath());
    });
    CATEGORYINFO category;
    category.name = QStringLiteral("Application Traces");
    category.id = 4;
    app->m_categoryList = {category};
    app->m_applicationTracesList.clear();
    // Steps of two leave the odd number to the child: application 100 hangs under category 4 and
    // its entry 101 under 100. The ids from 100 to 128 make 15 applications with one child each.
    for (int id = 100; id < 130; id += 2) {
        APPLICATIONINFO parent;
        parent.name = QStringLiteral("Application %1").arg(id);
        parent.parentId = 4;
        parent.id = id;
        parent.installed = true;
        APPLICATIONINFO child = parent;
        child.name = QStringLiteral("Cache");
        child.parentId = id;
        child.id = id + 1;
        app->m_applicationTracesList << parent << child;
    }
    // A selection left on disk would tick items in the new tree, and the item below has to start
    // unchecked.
    QFile::remove(EraseTraces::selectionFilePath());
    TracesMain* window = freshWindow();
    window->show();
    window->OnClickedTraces();
    QTreeWidget* pageTree = EraseTraces::shownTree(0);
    QVERIFY(pageTree && pageTree->isVisible());
    const int items = pageTree->topLevelItem(0)->childCount();
    QVERIFY(items > 0);
    QTreeWidgetItem* pageItem = pageTree->topLevelItem(0)->child(0);
    // Expanding serves as a mark: a tree built anew would come up collapsed, so the checks for
    // isExpanded() show that these are still the same items.
    pageTree->expandAll();
    QCOMPARE(pageItem->checkState(0), Qt::Unchecked);

    window->openSettingmenu();
    auto* setting = qobject_cast<Setting*>(window->findChild<Setting*>());
    QVERIFY(setting && setting->isVisible());
    QCoreApplication::processEvents();
    QCOMPARE(EraseTraces::shownTree(0), pageTree);
    QVERIFY(pageTree->isVisible());
    QVERIFY(pageTree->updatesEnabled());
    QCOMPARE(pageTree->topLevelItem(0)->childCount(), items);
    // A theme chosen there restyles the page's tree in place.
    auto* theme = setting->findChild<QComboBox*>(QStringLiteral("comboBox_Theme"));
    // Changes the theme and goes back to the first, so the tree is restyled twice and the test
    // ends in the look it began with.
    theme->setCurrentIndex(1);
    theme->setCurrentIndex(0);
    QCoreApplication::processEvents();
    QCOMPARE(EraseTraces::shownTree(0), pageTree);
    QVERIFY(pageTree->isVisible() && pageItem->isExpanded());

    // This is the settings window's own tree. The tick has to travel through the saved selection
    // to the item of the page's tree.
    setting->tree(0)->topLevelItem(0)->child(0)->setCheckState(0, Qt::Checked);
    setting->findChild<QPushButton*>(QStringLiteral("ok_btn"))->click();
    QCoreApplication::processEvents();
    QVERIFY(!setting->isVisible());
    QCOMPARE(EraseTraces::shownTree(0), pageTree);
    QVERIFY(pageTree->isVisible() && pageTree->updatesEnabled());
    QCOMPARE(pageItem->checkState(0), Qt::Checked);
    QVERIFY(pageItem->isExpanded());
}

void TestTracesMain::backRounds()
{
    // The back button builds the home screen, which takes the working window
    // out of use while the button's own handler still runs; the window goes
    // only when the event loop gets to it.
    VantorMain first;
    first.show();
    // Follows the home screen in use. The first one lives on the stack; the later ones are made by
    // the back button and delete themselves when closed.
    QPointer<VantorMain> home(&first);
    const char* tiles[] = {"pushButton_filefolder", "pushButton_freespace", "pushButton_traces"};
    // Twenty rounds use the three tiles in turn, so each page is left by the back button at least
    // six times.
    for (int round = 0; round < 20; ++round) {
        home->findChild<QPushButton*>(tiles[round % 3])->click();
        flushDeletes();
        QPointer<TracesMain> working = TracesMain::existingInstance();
        QVERIFY(working && working->isVisible());
        // Raised so that finding it lowered afterwards proves that going back did it.
        CheckCloudConnected = true;

        QTest::mouseClick(working->form()->pushButton_back, Qt::LeftButton);
        // The click has returned and the object is still there: its deletion was only asked for.
        // It is gone after the flushDeletes() below, which the last check of the round confirms.
        QVERIFY(working);
        QVERIFY(!working->isVisible());
        QVERIFY(!CheckCloudConnected);
        QCOMPARE(TracesMain::existingInstance(), nullptr);
        // Cleared before the search, so a missing home screen is noticed and the old one is not
        // used for another round.
        home = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* h = qobject_cast<VantorMain*>(w); h && h->isVisible())
                home = h;
        }
        QVERIFY(home);
        QVERIFY(home->testAttribute(Qt::WA_DeleteOnClose));
        flushDeletes();
        QVERIFY(!working);
    }
    home->close();
    flushDeletes();
    // The home screens may have started probes; the test does not end while one is still running.
    VantorMain::waitForCloudProbes();
}

QTEST_MAIN(TestTracesMain)
void TestTracesMain::tabOrderOfFilesPage_data()
{
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QStringList>("visits"); // pages shown before, in turn
    QTest::addColumn<QStringList>("page");
    // The first name on each list is the control that must have the focus when the page opens: the
    // add button on an empty page, the table once there is a list.
    const QStringList empty{"pushButton_AddItems", "pushButton_SearchErase"};
    const QStringList filled{"tableWidget_FilesFolders", "pushButton_SearchErase", "pushButton_AddItems_2"};
    QTest::newRow("empty page") << false << QStringList() << empty;
    QTest::newRow("page with a list") << true << QStringList() << filled;
    QTest::newRow("shown again") << false << QStringList{"files", "files"} << empty;
    QTest::newRow("back from traces") << false << QStringList{"traces", "files"} << empty;
    QTest::newRow("back from a summary") << false << QStringList{"summary", "files"} << empty;
}

void TestTracesMain::tabOrderOfFilesPage()
{
    QFETCH(bool, filled);
    QFETCH(QStringList, visits);
    QFETCH(QStringList, page);
    TracesMain* window = freshWindow();
    if (filled) {
        const QString file = m_root.home() + "/listed.txt";
        QVERIFY(TestRoot::writeFile(file, QByteArray(10, 'x')));
        window->fileFolderPage()->ProcessFileFolderPath(file);
    }
    for (const QString& visit : visits) {
        if (visit == QLatin1String("traces"))
            window->OnClickedTraces();
        else if (visit == QLatin1String("summary"))
            window->OnProcessCompleted();
        else
            window->OnClickedFilesFolders();
    }
    // Widgets dropped by the visits are deleted first, so the Tab chain is walked as it will stay.
    flushDeletes();
    // Keys and focus belong to the active window, so the test waits until this one is.
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));

    // The header from left to right, down the left side, through the page, then the bottom button.
    const QStringList expected = QStringList{"pushButton_close", "pushButton_min", "pushButton_max",
                                             "pushButton_back", "pushButton_about", "pushButton_help",
                                             "pushButton_update", "pushButton_cloud",
                                             "pushButton_EraseFilesFolders", "pushButton_EraseUnusedSpace",
                                             "pushButton_EraseTraces", "pushButton_Scheduler",
                                             "pushButton_Reports", "pushButton_setting"} +
                                 page + QStringList{"pushButton_EraseNow"};
    auto focused = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
    // The page's main control holds the focus first, never the close button:
    // the first Return does not ask to quit.
    QCOMPARE(focused(), page.first());
    // The page's controls follow 14 others, so the start is index 14. On an empty page the ring
    // has 17 names: 17 Tabs visit indexes 15 and 16, then 0 to 14, and end where they began.
    const int start = expected.indexOf(page.first());
    QStringList seen;
    for (int i = 0; i < expected.size(); ++i) {
        // Each key goes to the widget that has the focus at that moment, as it would from a
        // keyboard.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << focused();
    }
    // As many Tabs as there are controls: on through the chain, round to the start again.
    QCOMPARE(seen, expected.mid(start + 1) + expected.mid(0, start + 1));
    // One step back from the page's first control leads to the last one on the left side,
    // pushButton_setting.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focused(), expected.at(start - 1));
}

void TestTracesMain::focusIsVisible_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestTracesMain::focusIsVisible()
{
    QFETCH(bool, dark);
    Theme::apply(dark ? 1 : 0);
    TracesMain* window = freshWindow();
    const QString file = m_root.home() + "/listed.txt";
    QVERIFY(TestRoot::writeFile(file, QByteArray(10, 'x')));
    window->fileFolderPage()->ProcessFileFolderPath(file);
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    const QColor ring = Theme::color(QStringLiteral("focusRing"), dark);
    // The ring's pixels on and just around the control.
    auto ringPixels = [&ring](QWidget* w) {
        // Grabs the parent and not the control, with 4 pixels more on each side, because a ring
        // may be drawn around the control and would then be missing from its own picture.
        const QImage image = w->parentWidget()->grab(w->geometry().adjusted(-4, -4, 4, 4)).toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y).rgb() == ring.rgb() ? 1 : 0;
        }
        return count;
    };
    FileFolder* page = window->fileFolderPage();
    for (QWidget* control : {static_cast<QWidget*>(window->form()->pushButton_EraseNow),
                             static_cast<QWidget*>(window->form()->pushButton_Scheduler),
                             static_cast<QWidget*>(page->findChild<QPushButton*>("pushButton_SearchErase")),
                             static_cast<QWidget*>(page->findChild<QTableWidget*>("tableWidget_FilesFolders"))}) {
        // Moves the focus elsewhere first, so the first count holds only what has the ring's
        // colour anyway.
        window->form()->pushButton_EraseFilesFolders->setFocus(Qt::TabFocusReason);
        const int before = ringPixels(control);
        control->setFocus(Qt::TabFocusReason);
        // A control 100 wide needs more than 200 new pixels. One line above and one below make
        // just 200, so the sides have to be drawn too or the lines be thicker.
        QVERIFY2(ringPixels(control) > before + 2 * control->width(), qPrintable(control->objectName()));
    }
}

void TestTracesMain::messageKeptAboveWindow()
{
    VantorApp::GetInstance()->bFullDiskAccess = true;
    TracesMain* window = freshWindow();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Erase Now with an empty list tells the user so, over the working window.
    QWindow* owner = nullptr;
    QTimer poll;
    poll.setInterval(10);
    // click() below does not return while the box is open, so the owner is read by a timer that
    // runs in the box's own loop, which then closes the box.
    connect(&poll, &QTimer::timeout, [&owner] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            owner = dialog->windowHandle()->transientParent();
            dialog->done(0);
        }
    });
    poll.start();
    // Closes whatever modal window is still open after the bound, one that is not a dialog
    // included, so click() can return. The timer goes with poll when the test ends earlier.
    QTimer::singleShot(TimeBounds::kHangMs, &poll, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    window->form()->pushButton_EraseNow->click();
    // If no box came up, owner is still null and the comparison fails.
    QCOMPARE(owner, window->windowHandle());
}

void TestTracesMain::reportsListReadOncePerOpening_data()
{
    QTest::addColumn<bool>("lookChangedFirst");
    QTest::newRow("page made at its opening") << false;
    QTest::newRow("look changed before the page was made") << true;
}

// Opening the reports page reads the stored runs once, every time it is opened.
void TestTracesMain::reportsListReadOncePerOpening()
{
    QFETCH(bool, lookChangedFirst);
    VantorApp* app = VantorApp::GetInstance();
    for (const char* id : {"Local901", "Local902"})
        QVERIFY(app->m_localDb.OnInsertIntoProcessInfo(QLatin1String(id), 1, 1, 0, "2026-03-01 10:00:00",
                                                       "2026-03-01 10:05:00", 2, 1, "Completed", 0));
    const auto dropRuns = qScopeGuard([] {
        LocalDb::Connection c(QStringLiteral("drop"));
        // The underscore stands for one character, so this takes away Local901 and Local902 and
        // leaves the other runs in the database.
        QSqlQuery(c.db()).exec(QStringLiteral("DELETE FROM ProcessInfo WHERE ProcessID LIKE 'Local90_'"));
        Theme::apply(0);
    });
    TracesMain* window = freshWindow();
    // The look changes before the page exists. The page made afterwards must not read the list a
    // second time to catch up with it.
    if (lookChangedFirst) {
        Theme::apply(1);
        window->theme();
    }
    // The first opening makes the page and the second finds it there; both have to read once.
    for (int opening = 1; opening <= 2; ++opening) {
        // Leaves the reports page, so the next call really opens it again.
        window->OnClickedFilesFolders();
        // Asking for the number also uses it up. If this gives 7, one reading takes 8 and the next
        // question gives 9: 9 - 7 - 1 = 1 reading.
        const int before = LocalDb::nextConnectionNumber();
        window->OnClickedReports();
        // The number taken here is the one after those of the readings.
        QCOMPARE(LocalDb::nextConnectionNumber() - before - 1, 1);
        // At least the two runs stored above; runs recorded by other tests may be listed as well.
        QVERIFY(window->reportPage()->tableWidget_Report->rowCount() >= 2);
    }
}

#include "tst_tracesmain.moc"
