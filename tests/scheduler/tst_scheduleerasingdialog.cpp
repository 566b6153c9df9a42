/*
 * Drives the scheduled-erasure window and the program starts behind it, from a saved task list to
 * erased files, database rows and log lines. Most tests write a list with
 * SchedulerTask::writeList, run a ScheduleErasingDialog until it emits finished, then compare the
 * disk with the rows stored under the run's process id. A ModalAnswerer stands by to show that an
 * unattended run asks nothing, or to answer the Stop question. The tests share one application
 * object, one database, a scratch root and a loopback server that plays the cloud, so init()
 * rebuilds the documents folder and resets the shared switches before each test and each data row.
 * Static limits, themes, message handlers and mounts outlive a test, which is why they are put
 * back by scope guards or by hand.
 */
#include "app/VantorApp.h"
#include "cloud/VantorCloudService.h"
#include "engine/MainWipeThread.h"
#include "engine/WipeNote.h"
#include "pages/WipingWizard.h"
#include "platform/PlistFormat.h"
#include "platform/RunLock.h"
#include "records/LocalDb.h"
#include "records/RecordsJournal.h"
#include "records/UnendedRuns.h"
#include "reports/ReportData.h"
#include "run/CloudPoster.h"
#include "run/RunController.h"
#include "run/WipeWorkerLink.h"
#include "scheduler/ScheduleErasingDialog.h"
#include "scheduler/SchedulerTask.h"
#include "startup/Startup.h"
#include "support/CloudLimits.h"
#include "support/IdleWorker.h"
#include "support/LaunchRecorder.h"
#include "support/LoopbackHttpServer.h"
#include "support/ModalAnswerer.h"
#include "support/ScratchMounts.h"
#include "support/TestRoot.h"
#include "theme/Theme.h"
#include "traces/SchedulerList.h"

#include <QDirIterator>
#include <QFrame>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlDatabase>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QtTest>

#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// QtTest runs the private slots in the order declared here and pairs a slot with its "_data" twin
// by name. Renaming one of the two alone leaves the test without its rows.
class TestScheduleErasingDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void form_data();
    void form();
    void looks_data();
    void looks();
    void progressDisplay_data();
    void progressDisplay();
    void firstFigureFromTheStart();
    void keysNeverCloseIt();
    void dragMovesIt();
    void runsSavedFilesTask();
    void stopAnswer_data();
    void stopAnswer();
    void cloudUnusable_data();
    void cloudUnusable();
    void cloudRunLogsItsIdFirst();
    void waitsForRunningErasureThenSkips();
    void launcherThenPrivilegedStart();
    void schedulerLogReadable();
    void unattendedRunEndsByItself_data();
    void unattendedRunEndsByItself();
    void folderSwappedForLinkIsNotFollowed();
    void scheduledListChecked_data();
    void scheduledListChecked();
    void unreadableListFails_data();
    void unreadableListFails();
    void entriesThatAreNoFullPath();
    void refusalSaidInOneLanguage();
    void fiftyThousandEntries();
    void missingTraceIsLeftOut();

private:
    // Returns false when the run has not ended within timeoutMs; the caller checks it with
    // QVERIFY, because a QVERIFY in here could not stop the test that called.
    bool runToEnd(ScheduleErasingDialog& run, int timeoutMs = 30000);
    // The application's own database object, not a second one. Its select fills m_processDataInfo
    // in place, so a test reads or copies the row it wants before it selects another process.
    LocalDb& db() { return VantorApp::GetInstance()->m_localDb; }

    // Declared first and so destroyed last, after the server and the strings that were made while
    // it existed.
    TestRoot m_root;
    LoopbackHttpServer m_server;
    // The documents folder below the scratch home, refilled by init(): a.txt of 3000 bytes,
    // folder/b.dat of 5000, folder/deep/c.dat of 700, and keep.txt, which a run must leave unless
    // a list names it by its full path.
    QString m_docs;
};

namespace {

// The files task of one file, run by a worker that erases nothing and never
// reports, for as long as this is in scope: the window shows its own figures.
class IdleFilesTask
{
public:
    // The list is written before the factory is swapped. A QVERIFY in this constructor would leave
    // the constructor alone and let the test go on, so the outcome is kept in "listed" for the
    // test to check.
    explicit IdleFilesTask(const QString& file)
        : listed(SchedulerTask::writeList(VantorApp::GetInstance()->m_fileSchedulerPath, {file}))
    {
        // The factory is a static setting shared by all runs of the process. Declare this object
        // before the dialog, so that the dialog is destroyed first and the factory is put back
        // after it.
        WipeWorkerLink::setFactory([](QObject* parent) { return new IdleWorker(parent); });
    }
    ~IdleFilesTask() { WipeWorkerLink::setFactory(nullptr); }
    // A copy would reset the factory a second time, possibly while another object still relies on
    // it.
    Q_DISABLE_COPY(IdleFilesTask)

    const bool listed;
};

// Row values of the records database that the readers do not return.
QStringList fileEndTimes(const QString& processId)
{
    // Stays empty when the database cannot be opened or the process has no rows, so a caller has
    // to check for emptiness before it loops over the times; a loop over nothing would pass.
    QStringList times;
    {
        // The inner block makes the query and the connection object go out of scope before
        // removeDatabase(). Qt warns that the connection is still in use if either of them is
        // alive at that point.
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
    // Frees the name for the next call. Without it addDatabase would find "test-read" taken and
    // replace the old connection with a warning.
    QSqlDatabase::removeDatabase("test-read");
    return times;
}

// "path|status|error" of each file row of a process.
QStringList fileRows(const QString& processId)
{
    // The rows come back without an ORDER BY. A test that expects several rows either sorts them
    // first or relies on the order in which SQLite hands them out.
    QStringList rows;
    {
        // Has a connection name of its own, apart from those of the other readers here, and the
        // same inner block so that nothing uses it when it is removed.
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

// The process stored last: that of a run made inside the program's start.
QString newestProcessId()
{
    // Stays empty when no process is stored. It serves the tests that go through Startup::start
    // and have no dialog object to ask for the id.
    QString id;
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE", "test-newest");
        connection.setDatabaseName(LocalDb::databasePath());
        if (connection.open()) {
            QSqlQuery query(connection);
            // Sorted by rowid, the order of insertion, and not by the id: as text "Local10" comes
            // before "Local9", so the greatest id need not be the newest.
            if (query.exec("SELECT ProcessID FROM ProcessInfo ORDER BY rowid DESC LIMIT 1") && query.next())
                id = query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase("test-newest");
    return id;
}

// Owner and group given to a file or a list in the "other" rows of scheduledListChecked. What
// counts is that it differs from the user running the test; giving a file away with chown takes
// root.
const uid_t kOtherUser = 65534;

// The classes of the windows shown while it lives.
class ShownWindows : public QObject
{
public:
    // A filter on the application object sees the events of all objects in its thread, so windows
    // that the code under test creates by itself are noticed without a pointer to them.
    ShownWindows() { qApp->installEventFilter(this); }
    ~ShownWindows() override { qApp->removeEventFilter(this); }
    QStringList classes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Null for objects that are no widgets; the condition below tests the pointer before it
        // uses it.
        auto* widget = qobject_cast<QWidget*>(watched);
        // Child widgets get a Show event too, so isWindow() keeps the list to top-level windows. A
        // window shown twice is listed twice, which lets a test compare the whole list and not
        // just look for a name.
        if (event->type() == QEvent::Show && widget && widget->isWindow())
            classes << QString::fromLatin1(widget->metaObject()->className());
        // False passes the event on. Returning true would swallow it and change the behaviour
        // being watched.
        return false;
    }
};

// grab() paints the window and its children into a pixmap, whatever covers it on the screen. The
// coordinates index that image, so they equal window coordinates at a device pixel ratio of 1.
QColor pixel(QWidget& window, int x, int y)
{
    return window.grab().toImage().pixelColor(x, y);
}

// Reads the counter as the settings hold it, apart from m_cloudDummyId in memory, so that
// cloudUnusable can check that both moved on together.
int savedCounter()
{
    return PlistFormat::toInt(
        QSettings(VantorApp::GetInstance()->m_settingsPath, PlistFormat::format()).value("CloudDummyID"));
}

} // namespace

// Runs once, before the first test. The cloud address goes into the environment before the
// application object is first asked for here, and the data folder is made before initDb(), since
// SQLite creates a database file but not the folder it lies in.
void TestScheduleErasingDialog::initTestCase()
{
    QVERIFY(m_root.isValid());
    QVERIFY(m_server.isListening());
    qputenv("VANTOR_CLOUD_API", m_server.url("/api/").toUtf8());
    CloudLimits::generous();
    // These pauses pace the worker for a person watching. At zero a run of a few files takes no
    // longer than its erasing.
    MainWipeThread::s_startPauseMs = 0;
    MainWipeThread::s_livePauseMs = 0;
    MainWipeThread::s_deletedPauseMs = 0;
    // Makes a waiting run look for the lock often enough that waitsForRunningErasureThenSkips can
    // work with a wait of 300 ms.
    ScheduleErasingDialog::s_busyPollMs = 50;
    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
    QVERIFY(QDir().mkpath(app->m_dataPath));
    QCOMPARE(app->m_localDb.initDb().type(), QSqlError::NoError);
}

// QtTest calls this before each data row as well, so a row finds the documents whole even when the
// row before erased them.
void TestScheduleErasingDialog::init()
{
    VantorApp* app = VantorApp::GetInstance();
    // Most tests create the dialog directly, without the program start that would put the
    // application in launcher mode. The tests that go through Startup::start turn it off again
    // first.
    app->m_bLauncherMode = true;
    app->setCloudConnected(0);
    // stopAnswer picks a slow algorithm and does not put it back itself; this line does, for the
    // test that follows.
    app->m_algorithmId = 0;
    m_server.setMode(LoopbackHttpServer::Normal);
    m_server.setDelay(0);
    m_server.clearRequests();
    m_docs = m_root.home() + "/Docs";
    // Removes what an earlier test left in the folder, such as links, folders it renamed or the 30
    // files of stopAnswer, before the four known files are written.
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
    // Objects handed to deleteLater() wait for an event loop to delete them. Sending those events
    // here destroys them now, so that they do not live on into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool TestScheduleErasingDialog::runToEnd(ScheduleErasingDialog& run, int timeoutMs)
{
    // The spy is attached before the run starts, because a run may end inside
    // InitScheduleProcess() and its signal would then be gone.
    QSignalSpy finished(&run, &ScheduleErasingDialog::finished);
    run.InitScheduleProcess();
    // wait() reports just the signals that arrive after it is called, so the count is looked at
    // first. Without that check a run that had already ended would wait out the whole timeout and
    // be taken for one that hangs.
    return finished.count() > 0 || finished.wait(timeoutMs);
}

// One row for each object of the form: its name, exact class, parent and place. A geometry is
// relative to the parent, so the Stop button at y 166 in the body is at 30 + 166 = 196 in the
// window.
void TestScheduleErasingDialog::form_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::newRow("title strip") << "widget" << "QWidget" << "ScheduleErasingDialog" << QRect(0, 0, 562, 30) << "";
    QTest::newRow("title") << "label_ScheduleErasing" << "QLabel" << "widget" << QRect(272, 10, 138, 18)
                           << "Erasing";
    QTest::newRow("logo") << "label_2" << "QLabel" << "widget" << QRect(230, 10, 40, 16) << "";
    // The body reaches to 30 + 270 = 300 while the window is 239 high. geometry() gives the
    // rectangle as it was set, not the part that can be seen, so the row holds the full height.
    QTest::newRow("body") << "widget_2" << "QWidget" << "ScheduleErasingDialog" << QRect(0, 30, 562, 270) << "";
    QTest::newRow("stop") << "pushButton_Stop" << "QPushButton" << "widget_2" << QRect(442, 166, 100, 25) << "Stop";
    QTest::newRow("picture") << "label" << "QLabel" << "widget_2" << QRect(0, 20, 50, 40) << "";
    QTest::newRow("heading") << "label_3" << "QLabel" << "widget_2" << QRect(60, 30, 140, 22) << "Erasing....";
    QTest::newRow("percentage") << "TotalErasing_Label" << "QLabel" << "widget_2" << QRect(60, 70, 300, 22)
                                << "Total";
    QTest::newRow("bar") << "progressBar" << "QProgressBar" << "widget_2" << QRect(60, 100, 481, 14) << "";
    QTest::newRow("path") << "Schedulewiping_label" << "QLabel" << "widget_2" << QRect(60, 120, 481, 20) << "";
    // Lies on the window itself at y 30, where the strip ends and the body begins, and is wider
    // than the window's 562 pixels; again the rectangle as set.
    QTest::newRow("line") << "line" << "QFrame" << "ScheduleErasingDialog" << QRect(0, 30, 670, 2) << "";
}

// The window as it opens: its objects where the form puts them, with their
// texts, before anything was erased.
void TestScheduleErasingDialog::form()
{
    QFETCH(QString, object);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    ScheduleErasingDialog dialog(ScheduledKind::FilesFolders);
    QCOMPARE(dialog.objectName(), QStringLiteral("ScheduleErasingDialog"));
    QCOMPARE(dialog.size(), QSize(562, 239));
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(dialog.windowFlags().testFlag(Qt::Window));
    auto* widget = dialog.findChild<QWidget*>(object);
    QVERIFY2(widget, qPrintable(object));
    // Compares the exact class name. A subclass with its own Q_OBJECT would pass the casts below
    // but fail here.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QCOMPARE(widget->parentWidget()->objectName(), parentName);
    QCOMPARE(widget->geometry(), geometry);
    // The casts choose which checks apply to the row. The plain widgets and the line match none of
    // them and are done after their geometry.
    if (auto* label = qobject_cast<QLabel*>(widget))
        QCOMPARE(label->text(), text);
    if (auto* button = qobject_cast<QPushButton*>(widget))
        QCOMPARE(button->text(), text);
    if (auto* bar = qobject_cast<QProgressBar*>(widget)) {
        QCOMPARE(bar->value(), 0);
        QVERIFY(!bar->isTextVisible());
    }
}

void TestScheduleErasingDialog::looks_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("strip");
    QTest::addColumn<QColor>("body");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("button");
    QTest::newRow("light") << false << QColor(235, 235, 235) << QColor(255, 255, 255) << QColor(0, 0, 0)
                           << ":/images/images/Traces/Erase-TracesUnselect.png" << "button 1.png";
    QTest::newRow("dark") << true << QColor(37, 37, 37) << QColor(37, 37, 37) << QColor(255, 255, 255)
                          << ":/images/images/Traces/Erase file U.png" << "button 2 DT.png";
}

// Each look as it is drawn: the title strip, the body, the texts, the picture and the Stop button.
void TestScheduleErasingDialog::looks()
{
    QFETCH(bool, dark);
    QFETCH(QColor, strip);
    QFETCH(QColor, body);
    QFETCH(QColor, text);
    QFETCH(QString, picture);
    QFETCH(QString, button);
    // Made before the theme is changed, so the light look comes back even when a comparison below
    // leaves the test early. It is also declared before the dialog and therefore runs after the
    // dialog is gone.
    const auto restore = qScopeGuard([] { Theme::apply(0); });
    Theme::apply(dark ? 1 : 0);
    ScheduleErasingDialog dialog(ScheduledKind::FilesFolders);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The point (5, 5) is in the strip, left of the logo that starts at x 230, so it shows the
    // bare background.
    QCOMPARE(pixel(dialog, 5, 5), strip);
    // Bare body as well: the path label ends at 30 + 120 + 20 = 170, above y 220, and the Stop
    // button starts at x 442, right of x 300.
    QCOMPARE(pixel(dialog, 300, 220), body);
    // The line under the strip, grey in both looks.
    QCOMPARE(pixel(dialog, 5, 30), QColor(128, 128, 128));
    for (const char* name : {"label_ScheduleErasing", "label_3", "TotalErasing_Label", "Schedulewiping_label"})
        QCOMPARE(dialog.findChild<QLabel*>(name)->palette().color(QPalette::WindowText), text);
    const QImage expected = QPixmap(picture).toImage();
    // Two null images compare equal, so a picture absent from the resources would pass the next
    // comparison without this check.
    QVERIFY(!expected.isNull());
    QCOMPARE(dialog.findChild<QLabel*>("label")->pixmap(Qt::ReturnByValue).toImage(), expected);
    QVERIFY2(dialog.findChild<QPushButton*>("pushButton_Stop")->styleSheet().contains(button),
             qPrintable(dialog.findChild<QPushButton*>("pushButton_Stop")->styleSheet()));
    QVERIFY(!dialog.findChild<QLabel*>("label_2")->pixmap(Qt::ReturnByValue).isNull());
}

// The percentage is cut, not rounded: 2999 of 3000 bytes is 99.97 % and shows 99, so 100 appears
// once all bytes are done. The component lengths in the row names count the slash before the name.
void TestScheduleErasingDialog::progressDisplay_data()
{
    QTest::addColumn<qint64>("done");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("percentText");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("shown");
    // The run's total is 3000 bytes (one file).
    const QString p64 = "/Users/someone/Documents/Project/reports/2024/q1/summary-final.t"; // 64 characters
    const QString p65 = p64 + "x";
    // The longest path that is shown whole. The six characters of "Path: " are not part of the 64.
    QTest::newRow("nothing done, 64 characters shown whole")
        << qint64(0) << p64 << "Erasing In Progress [ 0% ]" << 0 << "Path: " + p64;
    // One character more and the path is cut: the folder "q1" gives way to "...", while the start
    // of the path and the whole file name stay.
    QTest::newRow("a third, 65 characters cut at a folder")
        << qint64(1000) << p65 << "Erasing In Progress [ 33% ]" << 33
        << "Path: /Users/someone/Documents/Project/reports/2024/.../summary-final.tx";
    // 29 letters and the slash make 30, so the name is kept and the last folder, "reports", is
    // what gets replaced.
    QTest::newRow("last component of 30 characters kept")
        << qint64(2999) << "/Users/someone/Documents/Project/reports/" + QString(29, 'a')
        << "Erasing In Progress [ 99% ]" << 99
        << "Path: /Users/someone/Documents/Project/.../" + QString(29, 'a');
    // 22 letters, 8 digits and the slash make 31, one too many. Now the folders stay and the name
    // shrinks to "..." and its last 8 characters, "12345678".
    QTest::newRow("last component of 31 characters: its last 8")
        << qint64(3000) << "/Users/someone/Documents/Project/reports/" + QString(22, 'a') + "12345678"
        << "Erasing In Progress [ 100% ]" << 100
        << "Path: /Users/someone/Documents/Project/reports/...12345678";
    // With no slash there is no folder to keep, so of the 70 letters the last 8 remain behind the
    // dots.
    QTest::newRow("long name without any folder")
        << qint64(1500) << QString(70, 'n') << "Erasing In Progress [ 50% ]" << 50 << "Path: ..." + QString(8, 'n');
    // A file can grow after it was counted. 6000 of 3000 bytes would be 200 %, and both the text
    // and the bar stop at 100.
    QTest::newRow("more bytes than counted at the start")
        << qint64(6000) << "/tmp/grown" << "Erasing In Progress [ 100% ]" << 100 << "Path: /tmp/grown";
}

// What the window shows for the worker's byte count and path: the percentage
// of the run's total (untranslated), the bar, and the path cut to fit.
void TestScheduleErasingDialog::progressDisplay()
{
    QFETCH(qint64, done);
    QFETCH(QString, path);
    QFETCH(QString, percentText);
    QFETCH(int, bar);
    QFETCH(QString, shown);
    // The idle worker reports nothing, so the labels read below come from the one call to
    // UpdateWipingStatus and cannot be overwritten in between.
    const IdleFilesTask task(m_docs + "/a.txt");
    QVERIFY(task.listed);
    ScheduleErasingDialog dialog(ScheduledKind::FilesFolders);
    dialog.InitScheduleProcess();
    // The total is the size of a.txt, taken when the run starts. The percentages in the rows rest
    // on it, so a change of that file in init() breaks them.
    QCOMPARE(dialog.totalBytes(), qint64(3000));
    dialog.UpdateWipingStatus(done, path);
    QCOMPARE(dialog.findChild<QLabel*>("TotalErasing_Label")->text(), percentText);
    QCOMPARE(dialog.findChild<QProgressBar*>("progressBar")->value(), bar);
    QCOMPARE(dialog.findChild<QLabel*>("Schedulewiping_label")->text(), shown);
}

// Before the worker reports anything (it pauses before its first item) the
// window shows what the progress window of a run started by hand shows: 0 %
// and the first item, never an empty bar with no figure.
void TestScheduleErasingDialog::firstFigureFromTheStart()
{
    const IdleFilesTask task(m_docs + "/a.txt");
    QVERIFY(task.listed);
    ScheduleErasingDialog dialog(ScheduledKind::FilesFolders);
    dialog.InitScheduleProcess();
    QVERIFY(dialog.run() && !dialog.run()->isFinished());
    QCOMPARE(dialog.findChild<QLabel*>("TotalErasing_Label")->text(), QStringLiteral("Erasing In Progress [ 0% ]"));
    const QString path = dialog.findChild<QLabel*>("Schedulewiping_label")->text();
    // Only the two ends are compared, because the scratch path differs from run to run and may be
    // long enough to be cut in the middle.
    QVERIFY2(path.startsWith("Path: ") && path.endsWith("/a.txt"), qPrintable(path));
}

// Escape is left unhandled and every other key is swallowed: no key closes
// the window, stops the run or presses Stop.
void TestScheduleErasingDialog::keysNeverCloseIt()
{
    const IdleFilesTask task(m_docs + "/a.txt");
    QVERIFY(task.listed);
    ModalAnswerer answers;
    ScheduleErasingDialog dialog(ScheduledKind::FilesFolders);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.InitScheduleProcess();
    QSignalSpy finished(&dialog, &ScheduleErasingDialog::finished);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    // Sent as a hand-made event because its accepted flag can be read afterwards; QTest::keyClick
    // gives no access to the event it sends.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &escape);
    QVERIFY(!escape.isAccepted());
    // In a QDialog, Return and Enter press the default button by themselves, and Space presses the
    // button that has the focus. An accepted event shows that the window took the key before that
    // could happen.
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_S}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &press);
        QVERIFY(press.isAccepted());
    }
    // Escape once more, this time as a full press and release along the usual route, since a plain
    // QDialog answers it with reject().
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.close()); // nor the desktop's close while the run goes on
    // Lets anything the keys may have queued take effect before the window, the signals and the
    // run are checked.
    QCoreApplication::processEvents();
    QVERIFY(dialog.isVisible());
    QCOMPARE(rejected.count(), 0);
    QCOMPARE(finished.count(), 0);
    QVERIFY(answers.messages().isEmpty());
    QVERIFY(dialog.run() && !dialog.run()->isFinished());
}

// A press with the left button and a move drag the window by as much as the pointer moved.
void TestScheduleErasingDialog::dragMovesIt()
{
    ScheduleErasingDialog dialog(ScheduledKind::FilesFolders);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The position is read back afterwards instead of assumed to be (100, 100), as a window system
    // may place the window elsewhere.
    dialog.move(100, 100);
    const QPoint start = dialog.pos();
    // A point in the title strip, which is 30 high, left of the logo at x 230.
    const QPoint local(200, 15);
    const QPoint global = dialog.mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &press);
    // A move carries NoButton as the button that changed and LeftButton among those held down.
    // Local and global positions shift by the same (40, 25), as they do for a real pointer at the
    // moment it moves.
    QMouseEvent move(QEvent::MouseMove, local + QPoint(40, 25), global + QPoint(40, 25), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, local + QPoint(40, 25), global + QPoint(40, 25),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &release);
    QCOMPARE(dialog.pos(), start + QPoint(40, 25));
    // Without the button held the pointer moves alone.
    QMouseEvent hover(QEvent::MouseMove, local, global + QPoint(90, 90), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &hover);
    QCOMPARE(dialog.pos(), start + QPoint(40, 25));
}

void TestScheduleErasingDialog::runsSavedFilesTask()
{
    VantorApp* app = VantorApp::GetInstance();
    // Names a.txt twice on purpose. The second entry must not turn into a failure when the file is
    // already gone; FailedToErase "0" below checks that.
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

    QVERIFY(run.run()->processId().startsWith("Local"));
    QVERIFY(db().OnSelectFromProcessInfo(run.run()->processId()));
    QCOMPARE(db().m_processDataInfo.size(), 1);
    const ProcessDataInfo row = db().m_processDataInfo.first();
    // Files runs are stored with "2" in both columns; missingTraceIsLeftOut finds "0" as the
    // ProcessType of a traces run.
    QCOMPARE(row.EraserType, QStringLiteral("2"));
    QCOMPARE(row.ProcessType, QStringLiteral("2"));
    QCOMPARE(row.Status, QStringLiteral("Completed"));
    QCOMPARE(row.FailedToErase, QStringLiteral("0"));
    // The rows are read straight from the table, since the application's readers do not return the
    // end time of a file.
    const QStringList ends = fileEndTimes(run.run()->processId());
    QVERIFY(!ends.isEmpty());
    // The end of the process is written when the worker is done, not when it starts.
    for (const QString& end : ends)
        QVERIFY2(row.ProcessEndTime >= end, qPrintable(row.ProcessEndTime + " < " + end));
}

// The number is the answer that the ModalAnswerer gives to the question, and the status is what
// the stored process must then say.
void TestScheduleErasingDialog::stopAnswer_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("status");
    QTest::newRow("Yes stops the run") << 2 << "Aborted";
    QTest::newRow("No lets it go on") << 3 << "Completed";
}

void TestScheduleErasingDialog::stopAnswer()
{
    QFETCH(int, answer);
    QFETCH(QString, status);
    VantorApp* app = VantorApp::GetInstance();
    // init() sets the algorithm back before the next test. The 30 files of 256 KiB come to 7.5
    // MiB, each written many times over.
    app->m_algorithmId = 9; // many passes: time to press Stop
    QStringList entries;
    for (int i = 0; i < 30; ++i) {
        // Pads the number to two digits, f00.bin to f29.bin, so the names also sort in the order
        // of the list. The check on the last entry below depends on f29.bin coming last.
        const QString path = m_docs + QStringLiteral("/many/f%1.bin").arg(i, 2, 10, QLatin1Char('0'));
        QVERIFY(TestRoot::writeFile(path, QByteArray(256 * 1024, 'x')));
        entries << path;
    }
    QVERIFY(SchedulerTask::writeList(app->m_fileSchedulerPath, entries));
    // The log says how the run ended, and why.
    const char* ended = answer == 2 ? "^Run Local\\d+ ended Aborted \\(stopped with the Stop button\\): "
                                    : "^Run Local\\d+ ended Completed: 30 erased, 0 failed";
    // ignoreMessage also demands the message: QtTest fails the test if no such line is logged
    // before it ends. It has to be registered before the run starts.
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(ended));
    ModalAnswerer answers({answer});
    ScheduleErasingDialog run(ScheduledKind::FilesFolders);
    run.show();
    QSignalSpy finished(&run, &ScheduleErasingDialog::finished);
    run.InitScheduleProcess();
    QVERIFY(run.run());
    auto* stop = run.findChild<QPushButton*>("pushButton_Stop");
    // A percentage in the label shows that the run has begun. Before that the label holds the
    // form's "Total", and Stop would be pressed on a run that does not exist yet.
    QTRY_VERIFY_WITH_TIMEOUT(run.findChild<QLabel*>("TotalErasing_Label")->text().contains("%"),
                             TimeBounds::kHangMs);
    // The click is made from the event loop and not called directly, because click() does not
    // return while the question it opens is waiting for its answer. With "stop" as the context
    // object the timer is dropped if the button is destroyed first.
    QTimer::singleShot(0, stop, [stop] { stop->click(); });
    QTRY_COMPARE_WITH_TIMEOUT(answers.messages().size(), 1, TimeBounds::kHangMs);
    QCOMPARE(answers.messages().first(), QStringLiteral("Stop Process|Do you want to stop the current process?"));
    // Answered No, the run and its window go on as before.
    if (answer == 3 && !run.run()->isFinished()) {
        QVERIFY(stop->isEnabled());
        QVERIFY(run.isVisible());
    }
    QVERIFY(finished.wait(TimeBounds::kNeverMs));
    QVERIFY(!run.isVisible());
    // The last file of the list tells the two outcomes apart: it is still there if the run was
    // stopped and gone if the run went through.
    QCOMPARE(QFileInfo::exists(entries.last()), answer == 2);
    QVERIFY(db().OnSelectFromProcessInfo(run.run()->processId()));
    QCOMPARE(db().m_processDataInfo.first().Status, status);
    QCOMPARE(db().m_processDataInfo.first().EraserType, QStringLiteral("2"));
}

// The modes are stored as int, since a test column takes types known to Qt's meta-type system and
// the server's enum would have to be registered for that.
void TestScheduleErasingDialog::cloudUnusable_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("down") << int(LoopbackHttpServer::Close);
    QTest::newRow("slow") << int(LoopbackHttpServer::Slow);
    QTest::newRow("garbage") << int(LoopbackHttpServer::Garbage);
}

// When the cloud gives no usable number, the run takes a local one and erases all the same. The
// server's prepared answer would number the run 55, so an id that starts with "Local" shows that
// the answer was not used.
void TestScheduleErasingDialog::cloudUnusable()
{
    QFETCH(int, mode);
    VantorApp* app = VantorApp::GetInstance();
    m_server.setMode(LoopbackHttpServer::Mode(mode));
    m_server.setDelay(TimeBounds::kNeverMs);
    // The limits are short for the life of this object, while the server's delay is kNeverMs. The
    // run therefore has to give up on the cloud by itself instead of waiting for the slow answer.
    const CloudLimits::Short limits(500);
    m_server.setDefaultResponse(200, "Success|X55");
    app->setCloudConnected(1);
    const int before = app->m_cloudDummyId;
    // Puts the same number in the settings as in memory, so that both start equal and the two
    // comparisons below mean the same step: a local run uses up one number, for example from 7 to
    // 8.
    QSettings(app->m_settingsPath, PlistFormat::format()).setValue("CloudDummyID", QString::number(before));
    QVERIFY(SchedulerTask::writeList(app->m_fileSchedulerPath, {m_docs + "/a.txt"}));
    ScheduleErasingDialog run(ScheduledKind::FilesFolders);
    QVERIFY(runToEnd(run, TimeBounds::kHangMs));
    QVERIFY2(run.run()->processId().startsWith("Local"), qPrintable(run.run()->processId()));
    QCOMPARE(savedCounter(), before + 1);
    QCOMPARE(app->m_cloudDummyId, before + 1);
    QVERIFY(!QFileInfo::exists(m_docs + "/a.txt"));
    QVERIFY(db().OnSelectFromProcessInfo(run.run()->processId()));
    QCOMPARE(db().m_processDataInfo.first().EraserType, QStringLiteral("2"));
    // Requests may still be under way when the run ends. They are waited for here, before "limits"
    // goes out of scope and init() changes the server for the next test.
    QVERIFY(CloudPoster::instance()->waitForIdle(TimeBounds::kHangMs));
}

namespace {

// A Qt message handler is a plain function and can carry no object, so the lines it keeps are held
// here. A test clears the list before it installs the handler.
QStringList g_scheduleLines;

void keepScheduleLine(QtMsgType, const QMessageLogContext& context, const QString& text)
{
    // Keeps one logging category and drops the rest without printing it. qstrcmp accepts a null
    // category, which strcmp would not.
    if (qstrcmp(context.category, "vantor.schedule") == 0)
        g_scheduleLines << text;
}

} // namespace

// A run the cloud numbers names itself and where its records go in its first
// line; when the cloud takes none of its later documents, its end says so and
// how to send them.
void TestScheduleErasingDialog::cloudRunLogsItsIdFirst()
{
    VantorApp* app = VantorApp::GetInstance();
    // The first request is answered with a number and all others with 503, so the run gets its
    // cloud id but none of its later documents is taken. The id in the log is the answer without
    // its "X": 81002.
    m_server.setResponse("/api/VantorFileInitialData", 200, "Success|X81002");
    m_server.setDefaultResponse(503, "Service Unavailable");
    // init() resets the server's mode, delay and requests but not its default answer, so this test
    // puts that back itself.
    const auto restore = qScopeGuard([this] { m_server.setDefaultResponse(404, "not found"); });
    app->setCloudConnected(1);
    QVERIFY(SchedulerTask::writeList(app->m_fileSchedulerPath, {m_docs + "/a.txt"}));
    g_scheduleLines.clear();
    // Replaces QtTest's own handler until the guard runs. The guard is declared before the dialog,
    // so messages logged while the dialog is destroyed still reach the function above.
    const QtMessageHandler previous = qInstallMessageHandler(keepScheduleLine);
    const auto uninstall = qScopeGuard([previous] { qInstallMessageHandler(previous); });
    ScheduleErasingDialog run(ScheduledKind::FilesFolders);
    QVERIFY(runToEnd(run, TimeBounds::kHangMs));
    const QStringList runLines = g_scheduleLines.filter(QRegularExpression("^Run "));
    QVERIFY(!runLines.isEmpty());
    QCOMPARE(runLines.first(), QStringLiteral("Run 81002 started, its records go to the Vantor Cloud too."));
    QVERIFY2(g_scheduleLines.contains("Run 81002: the Vantor Cloud did not take all of its records. Upload it "
                                      "from the Reports page of Vantor File Eraser to send the rest."),
             qPrintable(g_scheduleLines.join('\n')));
}

// Two runs against a held lock. The first runs out of patience and is stored as "Skipped" with its
// file untouched; the second waits long enough to see the lock released and then erases the file.
void TestScheduleErasingDialog::waitsForRunningErasureThenSkips()
{
    VantorApp* app = VantorApp::GetInstance();
    QVERIFY(SchedulerTask::writeList(app->m_fileSchedulerPath, {m_docs + "/a.txt"}));
    // Taken in this same process, where it counts as another erasure; busy() confirms that before
    // a run is started against it.
    RunLock other;
    QVERIFY(other.tryAcquire());
    QVERIFY(RunLock::busy());
    const int wait = ScheduleErasingDialog::s_busyWaitMs;
    // With a poll every 50 ms this leaves time for about six looks at the lock.
    ScheduleErasingDialog::s_busyWaitMs = 300;
    ModalAnswerer answers;
    ScheduleErasingDialog run(ScheduledKind::FilesFolders);
    const bool ended = runToEnd(run, TimeBounds::kHangMs);
    // Put back before the first QVERIFY, which would leave the test on failure and let the short
    // wait reach later tests.
    ScheduleErasingDialog::s_busyWaitMs = wait;
    QVERIFY(ended);
    QVERIFY(run.wasSkipped());
    QVERIFY(answers.messages().isEmpty());
    QVERIFY(QFileInfo::exists(m_docs + "/a.txt"));
    QVERIFY(db().OnSelectFromProcessInfo(newestProcessId()));
    QCOMPARE(db().m_processDataInfo.first().Status, QStringLiteral("Skipped"));

    // Once the other erasure ends while the run waits, it goes ahead.
    ScheduleErasingDialog::s_busyWaitMs = TimeBounds::kNeverMs;
    ScheduleErasingDialog second(ScheduledKind::FilesFolders);
    QSignalSpy finished(&second, &ScheduleErasingDialog::finished);
    second.InitScheduleProcess();
    // InitScheduleProcess() returned while the lock was still held, so a file that is there now
    // shows that the run is waiting and has erased nothing.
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
    // init() turned launcher mode on; here the start itself has to do it, as in a program that has
    // just been opened. The same goes for the flag on the next line, which is checked after the
    // second start.
    app->m_bLauncherMode = false;
    bFileFolderEraserLauncher = false;
    const QString macOs = QStringLiteral(VANTOR_INNER_MACOS_DIR);
    QVERIFY(SchedulerTask::writeList(app->m_fileSchedulerPath, {m_docs + "/a.txt", m_docs + "/folder"}));
    // An open program holds the single-instance mark: the scheduled start must not ask anything.
    Startup::SingleInstance open;
    QVERIFY(open.claim());
    ModalAnswerer answers;
    QCOMPARE(Startup::start(QStringLiteral("VantorLauncherFileFolder"), macOs), 0);
    // The first start ends with one launch recorded and the file still there: it hands the work
    // over and erases nothing itself.
    QCOMPARE(launches.opened().size(), 1);
    QVERIFY(QFileInfo::exists(m_docs + "/a.txt"));
    ShownWindows shown;
    // The outer bundle's start inherits the hand-off's mark.
    qputenv("VANTOR_HANDED_OFF", "VantorLauncherFileFolder");
    QCOMPARE(Startup::start(QString::fromLatin1(Startup::privilegedMarker()), macOs), 0);
    QVERIFY(answers.messages().isEmpty());
    // The run's own small window, not the progress window of erasures started by hand.
    QCOMPARE(shown.classes, QStringList{"ScheduleErasingDialog"});
    QVERIFY(bFileFolderEraserLauncher);
    QVERIFY(!QFileInfo::exists(m_docs + "/a.txt"));
    QVERIFY(!QFileInfo::exists(m_docs + "/folder"));
    QVERIFY(db().OnSelectFromProcessInfo(newestProcessId()));
    QCOMPARE(db().m_processDataInfo.first().EraserType, QStringLiteral("2"));
    open.release();
    Startup::removeTranslators(app);
}

// The scheduled start as cron makes it, without a display, both processes
// appending to Scheduler.log: every line has its time, the run says its id,
// what it erased and failed, how it ended and where its report is, and none
// of the program's diagnostics is there.
void TestScheduleErasingDialog::schedulerLogReadable()
{
    const QString program = QStringLiteral(VANTOR_INNER_MACOS_DIR) + "/VantorFileEraser";
    if (!QFileInfo(program).isExecutable())
        QSKIP("not built: the program");
    VantorApp* app = VantorApp::GetInstance();
    QVERIFY(SchedulerTask::writeList(app->m_fileSchedulerPath, {m_docs + "/a.txt", m_docs + "/folder"}));
    QVERIFY(QDir().mkpath(m_root.path("/var/tmp")));
    const QString log = m_root.data("/Scheduler.log");
    QFile::remove(log);
    // Runs of the tests before, left open on purpose, are not this run's to report.
    UnendedRuns::closeAll();
    QProcess launcher;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The test's own platform plugin and display must not reach the program, or it would find a
    // screen. Logging rules set for the test could likewise add or hide lines in the log.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "QT_LOGGING_RULES"})
        env.remove(QLatin1String(name));
    launcher.setProcessEnvironment(env);
    // Appending matters because two processes write to this file; with truncation the later one
    // could wipe the lines of the first. With merged channels the error output goes to the same
    // file.
    launcher.setStandardOutputFile(log, QIODevice::Append);
    launcher.setProcessChannelMode(QProcess::MergedChannels);
    launcher.start(program, {"VantorLauncherFileFolder"});
    // Waits for the launcher alone, which ends soon after the hand-off. The erasure's own end is
    // looked for in the log below.
    QVERIFY(launcher.waitForFinished(TimeBounds::kHangMs));
    // The run goes on in the process the launcher handed off to.
    static const QRegularExpression runEnded("Run Local\\d+ ended");
    QTRY_VERIFY_WITH_TIMEOUT(QString::fromLocal8Bit(TestRoot::readFile(log)).contains(runEnded),
                             TimeBounds::kNeverMs);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_docs + "/keep.txt") && !QFileInfo::exists(m_docs + "/a.txt"),
                             TimeBounds::kHangMs);
    const QStringList lines = QString::fromLocal8Bit(TestRoot::readFile(log)).split('\n', Qt::SkipEmptyParts);
    const QString all = lines.join('\n');
    // Each line must begin with date, time and the offset from UTC, such as "03:00:00 UTC+02:00"
    // after the date, then a space and at once some text. A message that spans two lines fails, as
    // its second line has no stamp.
    static const QRegularExpression stamp("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d UTC[+-]\\d\\d:\\d\\d \\S");
    for (const QString& line : lines)
        QVERIFY2(stamp.match(line).hasMatch(), qPrintable(all));
    QCOMPARE(all.count("Scheduled task due (files and folders)"), 1);
    // The list is counted as it holds its entries (the folder is one), the items apart.
    static const QRegularExpression listed(
        "Scheduled erasure of files and folders: 2 entries in the task list; (\\d+) item\\(s\\) to erase from "
        "them, 0 refused");
    const QRegularExpressionMatch counted = listed.match(all);
    // The list has two entries, but the folder brings its own files with it. At least two items
    // are asked for, not a fixed number, so that the test does not depend on how folders are
    // counted.
    QVERIFY2(counted.hasMatch() && counted.captured(1).toInt() >= 2, qPrintable(all));
    QCOMPARE(all.count("runs a scheduled task for user"), 1);
    QVERIFY2(all.contains("No display could be reached: the erasure runs without a window."),
             qPrintable(all));
    // "\1" demands that the report is named by the id that ended, and "\2" that the files erased
    // are all there were. The multiline option lets "$" match at the end of a line inside the
    // joined log.
    static const QRegularExpression ended(
        "Run (Local\\d+) ended Completed: (\\d+) erased, 0 failed, \\2 in all\\. "
        "Its report: the Reports page of Vantor File Eraser, process \\1 \\(records in .+\\)\\.$",
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch end = ended.match(all);
    QVERIFY2(end.hasMatch(), qPrintable(all));
    QVERIFY2(all.contains("Run " + end.captured(1) +
                          " started, its records stay on this computer (not sent to the Vantor Cloud)."),
             qPrintable(all));
    // Looks the logged id up in the database, so the log and the records are shown to speak of the
    // same run and the same number of files.
    QVERIFY(db().OnSelectFromProcessInfo(end.captured(1)));
    QCOMPARE(db().m_processDataInfo.first().Status, QStringLiteral("Completed"));
    QCOMPARE(db().m_processDataInfo.first().TotalFiles, end.captured(2));
    for (const char* noise : {"Settings:", "Model Name", "MAC address", "Algorithm id", "Path does not exist",
                              "warning:", "error:"})
        QVERIFY2(!all.contains(QLatin1String(noise)), qPrintable(all));
}

void TestScheduleErasingDialog::unattendedRunEndsByItself_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("logged"); // what the run says to the log instead of asking
    QTest::newRow("records database locked") << "locked"
                                             << "^Erasure Records: The records database could not be written";
    QTest::newRow("records database damaged") << "damaged"
                                              << "^Records: The records database .* could not be read: it is "
                                                 "not a database\\. It was kept unchanged as";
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
    // The writer gives up on a locked database after 100 ms instead of 3000, for each write the
    // run tries. The guard brings the usual value back on any way out of the test.
    LocalDb::setBusyTimeout(100);
    const auto restoreTimeout = qScopeGuard([] { LocalDb::setBusyTimeout(3000); });
    const QString database = LocalDb::databasePath();
    // Declared before the query that uses it, so that on an early return the query is destroyed
    // first and the connection after it.
    std::unique_ptr<LocalDb::Connection> holder;
    std::unique_ptr<QSqlQuery> lock;
    if (damage == "locked") {
        holder = std::make_unique<LocalDb::Connection>(QStringLiteral("holder"));
        lock = std::make_unique<QSqlQuery>(holder->db());
        // An exclusive transaction on a second connection keeps other connections from writing
        // until the ROLLBACK below, so the run has to put its records elsewhere.
        QVERIFY(lock->exec("BEGIN EXCLUSIVE"));
    } else if (damage == "damaged") {
        // The real database is moved aside, and 8192 letters take its place. They lack the header
        // of an SQLite file, so opening it for use fails as "not a database".
        QVERIFY(QFile::rename(database, database + ".kept"));
        QVERIFY(TestRoot::writeFile(database, QByteArray(8192, 'x')));
    } else {
        // Cut off inside a key, so the file cannot be parsed as a property list.
        QVERIFY(TestRoot::writeFile(app->m_settingsPath, "<plist><dict><key>VXF_Algorithm"));
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(logged));
    ModalAnswerer answers;
    qputenv("VANTOR_HANDED_OFF", "VantorLauncherFileFolder"); // the start the hand-off opened
    QCOMPARE(Startup::start(QString::fromLatin1(Startup::privilegedMarker()),
                            QStringLiteral(VANTOR_INNER_MACOS_DIR)),
             0);
    QVERIFY2(answers.messages().isEmpty(), qPrintable(answers.messages().join('\n')));
    QVERIFY(!QFileInfo::exists(m_docs + "/a.txt"));

    if (lock) {
        // Ends the transaction, then drops the query before the connection it belongs to. Until
        // this is done the journal could not be written into the database.
        QVERIFY(lock->exec("ROLLBACK"));
        lock.reset();
        holder.reset();
    } else if (damage == "damaged") {
        // Set aside at the start, never deleted; the run's rows went to the new database.
        const QFileInfo base(database);
        // The damaged file is found by its pattern because the rest of its new name is not known
        // here. Exactly one such file, with its 8192 letters intact, shows that it was renamed and
        // not rewritten.
        const QStringList kept =
            QDir(base.absolutePath()).entryList({base.fileName() + ".damaged-*"}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(TestRoot::readFile(base.absolutePath() + '/' + kept.first()), QByteArray(8192, 'x'));
        QVERIFY(QFile::remove(base.absolutePath() + '/' + kept.first()));
        QVERIFY(QFile::remove(database + ".kept"));
    }
    // Moves the rows that the journal kept into the database. For the locked case the process
    // cannot be found before this, so it comes ahead of newestProcessId().
    QVERIFY(RecordsJournal::replay());
    // The rows kept aside are now the newest in the records.
    const QString id = newestProcessId();
    QVERIFY2(id.startsWith("Local"), qPrintable(id));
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
    // The order is the point: the list was saved while "folder" was a real folder, and only then
    // does a link to "outside" take its name. The real one lives on as "folder.moved" and must
    // stay whole too.
    QVERIFY(QDir(m_docs).rename("folder", "folder.moved"));
    QVERIFY(QFile::link(outside, m_docs + "/folder"));
    ModalAnswerer answers;
    ScheduleErasingDialog run(ScheduledKind::FilesFolders);
    QVERIFY(runToEnd(run));
    QCOMPARE(TestRoot::readFile(outside + "/precious.txt"), QByteArray("keep me"));
    // True once the link itself is gone, whether or not something else has that name.
    QVERIFY(!QFileInfo(m_docs + "/folder").isSymLink());
    QVERIFY(QFileInfo::exists(m_docs + "/folder.moved/b.dat"));
}

// Each row names a preparation, one entry and the refusal expected for it. The rows that reach a
// protected place by a link or by ".." show that the resolved path is judged, not its spelling.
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
    // ".." at the root stays at the root, so 40 of them climb out of any folder less deep than
    // that and the path ends up at /etc/shadow.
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
        QSKIP("needs root: files and folders of another user");
    // Both patterns are tied to the start of the entry, so a "~" or "@" further on in a path would
    // be left as it is.
    entry.replace(QRegularExpression("^~"), m_docs)
        .replace(QRegularExpression("^@"), VantorApp::dataFolder());
    const QString standIn = m_root.base() + "/shadow-stand-in";
    const QByteArray secret = "root:$y$secret:19000:0:99999:7:::\n";
    if (setup == "shadow") {
        // Static, so the namespace is entered on the first such row and the answer is reused by
        // the later ones. A text that is not empty says why it could not be done, and the rows are
        // then skipped.
        static const QString why = enterOwnMountNamespace();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        QVERIFY(TestRoot::writeFile(standIn, secret));
        QVERIFY(QFile::setPermissions(standIn, QFile::ReadOwner | QFile::WriteOwner));
        // Covers the system's file with a scratch file, inside this process's own mount namespace,
        // before a list that names it is written or run. If a check failed to refuse the entry,
        // the scratch file would be hit and the comparison near the end would show it.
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
    // Done after the list was written, because saving it would make it the user's own again.
    if (setup == "other list")
        QCOMPARE(::chown(list.constData(), kOtherUser, kOtherUser), 0);
    if (setup == "open list")
        QCOMPARE(::chmod(list.constData(), 0666), 0);

    // Nothing runs unless the refusal stands: a broken check must not reach the engine here.
    const EraseRequest request = SchedulerTask::scheduledRun(app->m_fileSchedulerPath, false, 0, 0);
    QCOMPARE(request.items.size(), 1);
    QCOMPARE(request.items.first().noteSubject, reason);
    QCOMPARE(request.items.first().note == NoteRejected, !reason.isEmpty());

    // The log names what was not erased, and why.
    if (!reason.isEmpty())
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Run Local\\d+: Failed .+ - Not erased: " +
                                                           QRegularExpression::escape(reason) + "\\.$"));
    ModalAnswerer answers;
    ScheduleErasingDialog run(ScheduledKind::FilesFolders);
    QVERIFY(runToEnd(run));
    QVERIFY(answers.messages().isEmpty());
    const QStringList rows = fileRows(run.run()->processId());
    // One entry gives one row, whether it was erased or refused, so the checks below can look at
    // the first.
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
        QVERIFY(db().OnSelectFromProcessInfo(run.run()->processId()));
        QCOMPARE(db().m_processDataInfo.first().Status, QStringLiteral("Failed"));
    }
    if (setup == "shadow") {
        // Read while the bind mount is still in place, so it is the scratch file that is compared;
        // after umount the path leads to the system's own file again.
        QCOMPARE(TestRoot::readFile("/etc/shadow"), secret);
        QCOMPARE(::umount("/etc/shadow"), 0);
    }
    QVERIFY(QFile::setPermissions(m_docs + "/folder", QFileDevice::Permissions(0x7700)));
}

// Lists that must be refused as a whole. The entries point into the folder with b.dat and c.dat,
// so a reader that accepted part of one of these lists would erase files that the test looks for
// afterwards.
void TestScheduleErasingDialog::unreadableListFails_data()
{
    QTest::addColumn<QByteArray>("list"); // "~" stands for the test's documents folder; null: no list
    QTest::addColumn<QString>("reason");
    const QString damaged = "the task list could not be read: it is damaged or is not a task list";
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const QByteArray entry = "<plist version=\"1.0\"><dict><key>TotalFiles</key><integer>1</integer>"
                             "<key>SchedulerFilePath0</key><string>";
    const QByteArray tail = "</string></dict></plist>\n";
    // If the entity were just dropped, "~/folder/&x;" would shrink to "~/folder/" and the run
    // would erase the whole folder.
    QTest::newRow("external entity in an entry")
        << head + "<!DOCTYPE plist [<!ENTITY x SYSTEM \"file:///nonexistent\">]>\n" + entry + "~/folder/&x;" +
               tail
        << damaged;
    QTest::newRow("undeclared entity in an entry") << head + entry + "~/folder/&x;" + tail << damaged;
    QByteArray bomb = "<!DOCTYPE plist [<!ENTITY a0 \"~/folder/\">";
    // Each of the seven entities repeats the one before it ten times, so "&a7;" stands for 10 to
    // the power of 7 copies of the path: tens of megabytes from a list of well under a kilobyte.
    for (int i = 1; i < 8; ++i)
        bomb += "<!ENTITY a" + QByteArray::number(i) + " \"" +
                ("&a" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
    QTest::newRow("expansion bomb") << head + bomb + "]>\n" + entry + "&a7;" + tail << damaged;
    QByteArray deep = head + "<plist version=\"1.0\"><dict><key>TotalFiles</key><integer>1</integer>"
                             "<key>SchedulerFilePath0</key><string>~/folder</string><key>x</key>";
    // Opened and closed the same number of times, so the nesting is well formed; its depth alone
    // is the reason to refuse it.
    deep += QByteArray("<array>").repeated(100000) + QByteArray("</array>").repeated(100000);
    QTest::newRow("nested 100000 deep") << deep + "</dict></plist>\n" << damaged;
    QTest::newRow("cut short") << head + entry + "~/folder" << damaged;
    QTest::newRow("list gone") << QByteArray()
                               << "the task list is missing: it was removed or moved after the task was "
                                  "scheduled. Schedule the task again";
    // Never saved by the scheduler, which refuses such a list: one put there otherwise.
    QByteArray large = head + entry + "~/folder" + tail;
    // Fills the list with line ends to one byte more than the limit. The test later puts a longer
    // path in place of "~", which makes the file larger still, so it stays past the limit.
    large += QByteArray(int(SchedulerList::kMaxBytes) + 1 - large.size(), '\n');
    QTest::newRow("past the bound") << large
                                    << "the task list is larger than 32 MB, the most a task list can hold. "
                                       "Schedule the task again with fewer items";
}

// A list that cannot be read is a failed run that says why, in its records
// and its output (the log of a scheduled run), and erases nothing: never an
// empty run recorded "Completed", never the folder an entry was cut back to.
void TestScheduleErasingDialog::unreadableListFails()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, reason);
    VantorApp* app = VantorApp::GetInstance();
    QFile::remove(app->m_fileSchedulerPath); // made anew: the user's own, for the user only
    // Null means that no file is written at all, which differs from an empty list. The old file
    // was removed above in either case, so nothing of an earlier task is read.
    if (!list.isNull()) {
        list.replace("~", QFile::encodeName(m_docs));
        QVERIFY(TestRoot::writeFile(app->m_fileSchedulerPath, list));
    }
    // The message must match as a whole, path and reason included, and the test fails if it is not
    // logged.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable("Scheduled erasure: " + app->m_fileSchedulerPath + ": " + reason +
                                    "; nothing of it is erased."));

    ModalAnswerer answers;
    ScheduleErasingDialog run(ScheduledKind::FilesFolders);
    QVERIFY(runToEnd(run));
    QVERIFY(answers.messages().isEmpty());
    // The row carries the path of the list itself, since no entry could be read from it. One row
    // exactly: no entry may be listed besides.
    QCOMPARE(fileRows(run.run()->processId()),
             QStringList{app->m_fileSchedulerPath + "|Failed|Not erased: " + reason + "."});
    QVERIFY(db().OnSelectFromProcessInfo(run.run()->processId()));
    QCOMPARE(db().m_processDataInfo.first().Status, QStringLiteral("Failed"));
    // The run's report says it too.
    ReportInput input;
    QVERIFY(ReportData::load(db(), run.run()->processId(), &input));
    const QString xml = ReportData::xmlReport(input, QStringLiteral("Report"), QStringLiteral("2026-01-01"));
    // The reason is escaped as the report escapes it before the two are compared, so that
    // characters with a meaning in XML do not make it differ.
    QVERIFY2(xml.contains(ReportData::xmlText("Not erased: " + reason + ".")), qPrintable(xml));
    QCOMPARE(TestRoot::readFile(m_docs + "/folder/b.dat"), QByteArray(5000, 'b'));
    QCOMPARE(TestRoot::readFile(m_docs + "/folder/deep/c.dat"), QByteArray(700, 'c'));
    // The list is left as it was found, so the user can still look at what was wrong with it.
    QCOMPARE(TestRoot::readFile(app->m_fileSchedulerPath), list);
    QFile::remove(app->m_fileSchedulerPath);
}

// Entries that are no full path name nothing for sure: each is a failed row
// of its own, shown as written, and nothing is looked for from "/" or from
// the folder the program runs in; the entries that are full paths are erased.
void TestScheduleErasingDialog::entriesThatAreNoFullPath()
{
    VantorApp* app = VantorApp::GetInstance();
    // The test's own file, named without its leading "/": read from "/" it would be erased.
    const QString fromRoot = (m_docs + "/a.txt").mid(1);
    // Eleven entries: nine different ones that are refused, "." a second time, and one full path.
    // "~/Docs/keep.txt" would name the test's keep.txt if "~" were expanded to its home, and
    // keep.txt is checked at the end.
    const QStringList entries{
        fromRoot,           "", ".", "..", "~", "~/Docs/keep.txt", "./a.txt", "Docs/../a.txt", " ",
        m_docs + "/folder", "."};
    QVERIFY(SchedulerTask::writeList(app->m_fileSchedulerPath, entries));
    ModalAnswerer answers;
    ScheduleErasingDialog run(ScheduledKind::FilesFolders);
    QVERIFY(runToEnd(run));
    QVERIFY(answers.messages().isEmpty());
    QStringList refused, erased;
    for (const QString& row : fileRows(run.run()->processId())) {
        // Splits the rows by path: those of the folder keep just their status, the second field,
        // while the refused ones are kept whole and in order.
        if (row.startsWith(m_docs + "/folder"))
            erased << row.section('|', 1, 1);
        else
            refused << row;
    }
    const QString why = "|Failed|Not erased: this entry is not a full path.";
    // Each as written (an empty or blank one between quotes); a repeat of one is one row.
    QCOMPARE(refused,
             QStringList({fromRoot + why, "\"\"" + why, "." + why, ".." + why, "~" + why,
                          "~/Docs/keep.txt" + why, "./a.txt" + why, "Docs/../a.txt" + why, "\" \"" + why}));
    // Four rows from one entry: the folder, the folder "deep" in it, b.dat and c.dat.
    QCOMPARE(erased, QStringList({"Completed", "Completed", "Completed", "Completed"}));
    QCOMPARE(TestRoot::readFile(m_docs + "/a.txt"), QByteArray(3000, 'a'));
    QCOMPARE(TestRoot::readFile(m_docs + "/keep.txt"), QByteArray("keep"));
    QVERIFY(!QFileInfo::exists(m_docs + "/folder"));
    QVERIFY(db().OnSelectFromProcessInfo(run.run()->processId()));
    // The refused entries make the whole process "Failed", although the folder was erased
    // completely.
    QCOMPARE(db().m_processDataInfo.first().Status, QStringLiteral("Failed"));
}

// In another interface language a refused entry's log line is written in
// one language, the log's, as its record keeps it; the windows and reports
// say the whole note in the interface language.
void TestScheduleErasingDialog::refusalSaidInOneLanguage()
{
    VantorApp* app = VantorApp::GetInstance();
    // The old translators are taken out before the language is changed and the French ones are
    // loaded; the guard goes through the same three steps to return to English for the later
    // tests.
    Startup::removeTranslators(app);
    app->setLanguageType(LangFrench);
    Startup::loadTranslators(app, QStringLiteral(VANTOR_INNER_RESOURCES_DIR));
    const auto english = qScopeGuard([app] {
        Startup::removeTranslators(app);
        app->setLanguageType(LangEnglish);
        Startup::loadTranslators(app, QStringLiteral(VANTOR_INNER_RESOURCES_DIR));
    });
    QVERIFY(SchedulerTask::writeList(app->m_fileSchedulerPath, {QStringLiteral("relative.txt")}));
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral(
                                        "^Run Local\\d+: Failed relative\\.txt - Not erased: this entry is not a full path\\.$")));
    ModalAnswerer answers;
    ScheduleErasingDialog run(ScheduledKind::FilesFolders);
    QVERIFY(runToEnd(run));
    const QStringList rows = fileRows(run.run()->processId());
    QCOMPARE(rows, QStringList{"relative.txt|Failed|Not erased: this entry is not a full path."});
    // section('|', 2) takes everything from the third field on, so a note that held a "|" itself
    // would still be whole. The stored note is English, and recordNoteText gives it in the
    // language now set.
    QCOMPARE(recordNoteText(rows.first().section('|', 2)),
             QString::fromUtf8("Non effac\u00e9\u00a0: cette entr\u00e9e n'est pas un chemin complet."));
    // The note from the run's item in memory and the one from its stored row must read the same,
    // so the window and a later report agree.
    QCOMPARE(wipeNoteText(run.run()->items().first()), recordNoteText(rows.first().section('|', 2)));
}

// A task far past the 4 MiB the reader once took (some 45,000 entries),
// saved as the scheduler page saves it, runs whole: each of its 50,000
// entries is erased and has its row. The files lie on a memory file system,
// so the test measures the list and the run, not the disk's flushes.
void TestScheduleErasingDialog::fiftyThousandEntries()
{
    static const QString why = enterOwnMountNamespace();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    VantorApp* app = VantorApp::GetInstance();
    const QString many = m_root.base() + "/many";
    QVERIFY(QDir().mkpath(many));
    // Mounted over the empty folder before any file is written, and seen by this process's mount
    // namespace alone. The size sets the room for the 50,000 files, and mode 0700 keeps the folder
    // closed to others.
    QCOMPARE(::mount("tmpfs", QFile::encodeName(many).constData(), "tmpfs", 0, "size=256m,mode=0700"), 0);
    // MNT_DETACH takes the mount out of the tree at once even if something in it is still open, so
    // an early return does not leave it behind.
    const auto unmount = qScopeGuard([many] { ::umount2(QFile::encodeName(many).constData(), MNT_DETACH); });
    QStringList entries;
    // Integer division puts 1000 files in each of 50 folders: number 999 goes to folder-0 and
    // number 1000 to folder-1.
    for (int i = 0; i < 50000; ++i)
        entries << QStringLiteral("%1/folder-%2/a-file-the-user-chose-%3.txt").arg(many).arg(i / 1000).arg(i);
    for (const QString& entry : qAsConst(entries)) {
        QFile file(entry);
        // Opening fails for the first file of each folder, as the folder is not there yet. It is
        // made then and the file opened again, so mkpath runs 50 times and not 50,000.
        if (!file.open(QIODevice::WriteOnly)) {
            QVERIFY(QDir().mkpath(QFileInfo(entry).absolutePath()));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(file.write("x"), qint64(1));
    }
    QString problem;
    QVERIFY2(SchedulerTask::writeList(app->m_fileSchedulerPath, entries, &problem), qPrintable(problem));
    // Makes sure that the list is really beyond the old limit: 4 MiB over 50,000 entries is about
    // 84 bytes each, and shorter paths would make the test prove nothing.
    QVERIFY(QFileInfo(app->m_fileSchedulerPath).size() > 4 * 1024 * 1024);

    ModalAnswerer answers;
    ScheduleErasingDialog run(ScheduledKind::FilesFolders);
    QVERIFY(runToEnd(run, TimeBounds::kNeverMs * 2));
    QVERIFY(answers.messages().isEmpty());
    QVERIFY(db().OnSelectFromProcessInfo(run.run()->processId()));
    const ProcessDataInfo row = db().m_processDataInfo.first();
    QCOMPARE(row.Status, QStringLiteral("Completed"));
    QCOMPARE(row.TotalFiles, QString::number(entries.size()));
    QCOMPARE(row.FailedToErase, QStringLiteral("0"));
    QStringList rows = fileRows(run.run()->processId());
    QCOMPARE(rows.size(), entries.size());
    rows.sort();
    entries.sort();
    // Both lists are sorted, so row and entry pair up by position. The text behind the path does
    // not disturb the order, because no path here is the beginning of another.
    for (int i = 0; i < rows.size(); ++i)
        QVERIFY2(rows.at(i).startsWith(entries.at(i) + "|Completed|"), qPrintable(rows.at(i)));
    // Hidden and special files are asked for too, since the iterator would pass over them by
    // default. Folders are not looked for, just files that were left.
    QDirIterator left(many, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    QVERIFY2(!left.hasNext(), qPrintable(left.hasNext() ? left.next() : QString()));
}

// The catalog names traces that may not be there (the Trash's
// "directorysizes" appears only once a folder was trashed): one that is
// missing is nothing to erase, so the run erases the others and is Completed.
// The Trash's folders are kept, their files erased with a row each.
void TestScheduleErasingDialog::missingTraceIsLeftOut()
{
    VantorApp* app = VantorApp::GetInstance();
    const QString trash = m_root.home() + "/.local/share/Trash";
    // Takes away whatever the Trash holds, so that "directorysizes" is certain not to be there
    // when the run looks for it.
    QDir(trash).removeRecursively();
    QVERIFY(TestRoot::writeFile(trash + "/files/old.txt", QByteArray(900, 'o')));
    QVERIFY(TestRoot::writeFile(trash + "/files/older.txt", QByteArray(300, 'p')));
    QVERIFY(TestRoot::writeFile(trash + "/info/old.txt.trashinfo", "[Trash Info]\nPath=/old.txt\n"));
    QVERIFY(SchedulerTask::writeList(app->m_tracesSchedulerPath,
                                     {trash + "/files/*", trash + "/info/*", trash + "/directorysizes"}));
    ModalAnswerer answers;
    ScheduleErasingDialog run(ScheduledKind::Traces);
    QVERIFY(runToEnd(run));
    QVERIFY(answers.messages().isEmpty());
    QStringList rows;
    for (const QString& row : fileRows(run.run()->processId()))
        rows << row.section('|', 0, 1); // path and status; a note may follow
    rows.sort();
    // Three rows for three files. The absent "directorysizes" has no row, not even a failed one,
    // and that is what allows the process to be "Completed".
    QCOMPARE(rows, QStringList({trash + "/files/old.txt|Completed", trash + "/files/older.txt|Completed",
                                trash + "/info/old.txt.trashinfo|Completed"}));
    QVERIFY(!QFileInfo::exists(trash + "/files/old.txt"));
    QVERIFY(QDir(trash + "/files").isEmpty());
    QVERIFY(QDir(trash + "/info").isEmpty());
    QVERIFY(db().OnSelectFromProcessInfo(run.run()->processId()));
    const ProcessDataInfo row = db().m_processDataInfo.first();
    QCOMPARE(row.Status, QStringLiteral("Completed"));
    QCOMPARE(row.FailedToErase, QStringLiteral("0"));
    QCOMPARE(row.ProcessType, QStringLiteral("0"));
}

// Creates the application before the test object, so the members that need one, such as the
// server, can be built. The moc file is included below because the class with Q_OBJECT is defined
// in this source and not in a header.
QTEST_MAIN(TestScheduleErasingDialog)
#include "tst_scheduleerasingdialog.moc"
