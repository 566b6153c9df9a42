/*
 * Drives the page that schedules erasure tasks through its window, on a throwaway home folder,
 * with system commands recorded in place of being run. A typical test opens the page, switches
 * between the traces mode and the two-step files mode, presses Next or OK, and then checks the
 * messages shown, the list file, the agent plist and the recorded commands. Tests share the
 * application singleton, the window singleton and a few global flags, so init() must put files and
 * settings back first and cleanup() must destroy the window afterwards. The remaining tests build
 * the page without a window and check its table, texts and layout.
 */
#include "app/VantorApp.h"
#include "pages/EraseTraces.h"
#include "pages/FileFolder.h"
#include "platform/CommandRunner.h"
#include "platform/FileNames.h"
#include "platform/PlistFormat.h"
#include "scheduler/Scheduler.h"
#include "scheduler/SchedulerTask.h"
#include "settings/Setting.h"
#include "shell/TracesMain.h"
#include "support/ModalAnswerer.h"
#include "support/RecordingCommandRunner.h"
#include "support/TestRoot.h"
#include "ui_TracesMain.h"
#include "widgets/MessageBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTimeEdit>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <unistd.h>

// Qt Test calls the private slots by name through the meta-object: initTestCase() once at the
// start, init() and cleanup() around each test function and each of its data rows. A slot ending
// in _data supplies the rows for the slot of the same name without that ending, so the two must be
// renamed together.
class TestScheduler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensInTracesMode();
    void nextThenLeaveWritesNothing();
    void pageReachesItsHost();
    void noneCheckedKeepsList();
    void filesTaskOnOk_data();
    void filesTaskOnOk();
    void noPasswordAsked_data();
    void noPasswordAsked();
    void tracesTask_data();
    void tracesTask();
    void failedWriteIsReported_data();
    void failedWriteIsReported();
    void lateMonthDayAsksFirst_data();
    void lateMonthDayAsksFirst();
    void typedTimeDigits_data();
    void typedTimeDigits();
    void rowsAndSizes();
    void sizesAsOnTheFilesPage();
    void languagePlaces_data();
    void languagePlaces();
    void accountWording_data();
    void accountWording();
    void datesInTheUsersFormat_data();
    void datesInTheUsersFormat();

private:
    // The window belongs to the TracesMain singleton, so callers must not delete it; cleanup()
    // does that.
    TracesMain* openPage();
    // Creates a file of the given size below Docs in the test's home and returns its full path.
    // The name may contain folders, as in "Photos.old/deep/p2".
    QString fixture(const QString& name, int bytes);

    // Constructed with the test object, so the root is in place before initTestCase() computes the
    // application's paths.
    TestRoot m_root;
    // CommandRunner holds a bare pointer to this between init() and cleanup(), so it has to
    // outlive each test. One recorder serves all tests, which is why init() clears it.
    RecordingCommandRunner m_commands;
};

namespace {

// Flattens each recorded call into one "program arg arg" string, so that a test can count or
// compare whole commands.
QStringList commandLines(const RecordingCommandRunner& runner)
{
    QStringList lines;
    for (const auto& call : runner.calls())
        lines << call.program + ' ' + call.args.join(' ');
    return lines;
}

// The search goes through nested children too, so buttons are found wherever they sit in the
// window. An unknown name gives null, and callers use the result without a check: a button renamed
// in the form crashes the test rather than failing it.
QPushButton* button(TracesMain* window, const char* name)
{
    return window->findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

// The order matters: the default paths are computed first, then the data folder is made, and only
// then is a setting stored at the path that came out of it.
void TestScheduler::initTestCase()
{
    QVERIFY(m_root.isValid());
    // The session's zone is the cron daemon's (none under the test's root: UTC).
    qputenv("TZ", "UTC");
    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
    QVERIFY(QDir().mkpath(app->m_dataPath));
    // The QSettings object is a temporary; its destructor at the end of the statement writes the
    // value to disk.
    QSettings(app->m_settingsPath, PlistFormat::format()).setValue("VXF_Algorithm", 0);
}

// Runs before each data row as well, so no row sees a task saved by the one before it. The tests
// rely on this when they read "no agent file" as "this run created none".
void TestScheduler::init()
{
    CommandRunner::setInstance(&m_commands);
    m_commands.clear();
    VantorApp* app = VantorApp::GetInstance();
    // Several tests switch the language and do not switch it back; the English messages compared
    // elsewhere depend on this reset.
    app->setLanguageType(LangEnglish);
    app->m_bDarkTheme = false;
    app->m_themeState = app->m_themeIndex = 0;
    QFile::remove(app->m_fileSchedulerPath);
    QFile::remove(SchedulerTask::passwordFilePath());
    QFile::remove(SchedulerTask::agentPath(SchedulerTask::Files));
    QFile::remove(SchedulerTask::agentPath(SchedulerTask::Traces));
    // Without a stored selection a traces task is refused, so tests that need one write it
    // themselves before opening the page.
    QFile::remove(EraseTraces::selectionFilePath());
    // The list the chosen traces made on this computer: a traces task runs it.
    QVERIFY(SchedulerTask::writeList(app->m_tracesSchedulerPath, {"/nowhere/trace"}));
}

void TestScheduler::cleanup()
{
    // Taken out before the window goes, so the recorder is no longer installed while the window is
    // being destroyed.
    CommandRunner::setInstance(nullptr);
    TracesMain::DestroyInstance();
    // Objects passed to deleteLater() normally wait for an event loop. Delivering the deferred
    // deletes here makes them go now, not in the middle of the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestScheduler::accountWording_data()
{
    QTest::addColumn<int>("language");
    // Walks the language constants as integers, which works as long as they stay consecutive from
    // LangEnglish to LangDutch. A language added after LangDutch is not covered until this bound
    // moves.
    for (int language = LangEnglish; language <= LangDutch; ++language)
        QTest::newRow(qPrintable(QString::number(language))) << language;
}

// The page speaks of this system and shows the account that saves the task,
// not the last part of its home folder (here "home").
void TestScheduler::accountWording()
{
    QFETCH(int, language);
    VantorApp::GetInstance()->setLanguageType(language);
    TracesMain* window = openPage();
    Scheduler* page = window->schedulerPage();
    // Looks up the account by effective user id, independently of HOME, which is what separates
    // the account name from the folder name here.
    const passwd* account = ::getpwuid(::geteuid());
    QVERIFY(account);
    auto* user = page->findChild<QLineEdit*>(QStringLiteral("lineEditUserName"));
    QCOMPARE(user->text(), QString::fromLocal8Bit(account->pw_name));
    QStringList texts;
    // Hidden labels are collected too, so the texts of both modes are checked whichever one is
    // showing.
    for (const QLabel* label : page->findChildren<QLabel*>())
        texts << label->text();
    // Must exist before the clicks that bring up messages; it answers them and keeps their texts,
    // which then go through the same word checks as the labels.
    ModalAnswerer answers;
    page->OnBtnClickedEraseFilesFolders();
    page->addItem(fixture("a.txt", 10));
    button(window, "pushButton_Next")->click();
    button(window, "pushButton_OK")->click();
    texts << answers.messages();
    for (const QString& text : texts) {
        QVERIFY2(!text.contains(QLatin1String("Mac")), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("are generate ")), qPrintable(text));
    }
}

QString TestScheduler::fixture(const QString& name, int bytes)
{
    const QString path = m_root.home() + "/Docs/" + name;
    TestRoot::writeFile(path, QByteArray(bytes, 'x'));
    return path;
}

// Calls the window's handlers directly instead of clicking. It goes by way of the files page, so
// the scheduler page is entered from there, as opensInTracesMode() checks through
// m_filefolderclick.
TracesMain* TestScheduler::openPage()
{
    TracesMain* window = TracesMain::GetInstance();
    window->OnClickedFilesFolders();
    window->OnClickedScheduler();
    return window;
}

// Leaves the page halfway through the files mode and comes back: the second visit must start in
// traces mode with an empty table, not where the first one stopped.
void TestScheduler::opensInTracesMode()
{
    TracesMain* window = openPage();
    Scheduler* page = window->schedulerPage();
    page->OnBtnClickedEraseFilesFolders();
    page->addItem(fixture("a.txt", 10));
    window->OnClickedFilesFolders();
    window->OnClickedScheduler();
    QVERIFY(page->isVisible());
    QVERIFY(!bEraseFileFolder);
    QVERIFY(m_filefolderclick);
    QCOMPARE(page->fileTable()->rowCount(), 0);
    // isHidden() reads the button's own state, whereas isVisible() also needs all its parents to
    // be shown. OK ends a traces task at once; Next belongs to the first step of a files task.
    QVERIFY(!button(window, "pushButton_OK")->isHidden());
    QVERIFY(button(window, "pushButton_Next")->isHidden());
    QVERIFY(button(window, "pushButton_Scheduler")->isEnabled());
}

// Next only moves to the second step. The list, the agent and the command that loads it must wait
// for OK, so walking away in between leaves no trace on disk.
void TestScheduler::nextThenLeaveWritesNothing()
{
    TracesMain* window = openPage();
    Scheduler* page = window->schedulerPage();
    page->OnBtnClickedEraseFilesFolders();
    QVERIFY(!button(window, "pushButton_Next")->isHidden());
    page->addItem(fixture("a.txt", 10));
    button(window, "pushButton_Next")->click();
    QVERIFY(m_pathAdd);
    QVERIFY(m_filefolderclick);
    QVERIFY(page->filesFrequency()->isVisible());
    QVERIFY(!button(window, "pushButton_OK")->isHidden());
    // Leaving the page now: the task was never confirmed.
    window->OnClickedFilesFolders();
    QVERIFY(!QFileInfo::exists(VantorApp::GetInstance()->m_fileSchedulerPath));
    QVERIFY(!QFileInfo::exists(SchedulerTask::passwordFilePath()));
    QVERIFY(!QFileInfo::exists(SchedulerTask::agentPath(SchedulerTask::Files)));
    // The recorder was cleared in init(), so zero calls means that nothing was run since the page
    // was opened.
    QCOMPARE(m_commands.calls().size(), 0);
    const QSettings settings(VantorApp::GetInstance()->m_settingsPath, PlistFormat::format());
    QVERIFY(!settings.contains("SchedulerPassword"));
    QVERIFY(!settings.contains("SchedulerUsername"));
}

// The page asks its host for what it needs; it never looks for a window by name.
void TestScheduler::pageReachesItsHost()
{
    TracesMain* window = openPage();
    Scheduler* page = window->schedulerPage();
    // A run's buttons from another page have no place here.
    button(window, "pushButton_EraseNow")->show();
    button(window, "pushButton_Stop")->show();
    // Both buttons were shown explicitly just before, so finding them hidden afterwards proves
    // that this call reached the window and hid them.
    page->OnBtnClickEraseTraces();
    QVERIFY(button(window, "pushButton_EraseNow")->isHidden());
    QVERIFY(button(window, "pushButton_Stop")->isHidden());
    // The traces link opens the settings window on its traces page.
    page->findChild<QPushButton*>("pushButton_SearchErase")->click();
    // Found by type among the window's children, so the settings window has to be parented to this
    // window for the test to see it.
    auto* setting = window->findChild<Setting*>();
    QVERIFY(setting && setting->isVisible());
    QVERIFY(setting->findChild<QFrame*>("frame")->isVisible());
    QVERIFY(!setting->findChild<QFrame*>("frame_2")->isVisible());
    setting->close();
}

// Pressing Next with nothing ticked must be refused without touching the task that is already
// scheduled: the old list survives, no command runs and the page stays on its first step.
void TestScheduler::noneCheckedKeepsList()
{
    const QString list = VantorApp::GetInstance()->m_fileSchedulerPath;
    // Stands for a task saved earlier; if the refused attempt wrote even an empty list, the
    // comparison at the end would fail.
    QVERIFY(SchedulerTask::writeList(list, {"/live/task"}));
    TracesMain* window = openPage();
    Scheduler* page = window->schedulerPage();
    page->OnBtnClickedEraseFilesFolders();
    page->addItem(fixture("a.txt", 10));
    page->addItem(fixture("b.txt", 10));
    for (int row = 0; row < 2; ++row)
        page->fileTable()->item(row, 0)->setCheckState(Qt::Unchecked);
    ModalAnswerer answers;
    button(window, "pushButton_Next")->click();
    QCOMPARE(answers.messages(), QStringList{"Schedule Erasure|Select files/ folders for scheduling erasure."});
    QVERIFY(!m_pathAdd);
    QVERIFY(!button(window, "pushButton_Next")->isHidden());
    QVERIFY(button(window, "pushButton_OK")->isHidden());
    QCOMPARE(SchedulerTask::readList(list), QStringList{"/live/task"});
    QCOMPARE(m_commands.calls().size(), 0);
}

void TestScheduler::filesTaskOnOk_data()
{
    // The frequency is the combo box position: 0 daily, 1 weekly, 2 monthly.
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QString>("calendarKey"); // the key besides Hour and Minute, if any
    QTest::newRow("English, daily") << int(LangEnglish) << 0 << QString();
    // Items are translated; the choice is their position, whatever they read.
    QTest::newRow("German, weekly") << int(LangGerman) << 1 << "Weekday";
    QTest::newRow("Japanese, monthly") << int(LangJapanese) << 2 << "Day";
}

void TestScheduler::filesTaskOnOk()
{
    QFETCH(int, language);
    QFETCH(int, frequency);
    QFETCH(QString, calendarKey);
    // Fixes the day from which the weekly and monthly tasks take their calendar entry, so the
    // expected numbers do not depend on when the test runs.
    Scheduler::s_taskDate = QDate(2026, 12, 16); // a Wednesday
    VantorApp::GetInstance()->setLanguageType(language);
    TracesMain* window = openPage();
    Scheduler* page = window->schedulerPage();
    page->OnBtnClickedEraseFilesFolders();
    const QString a = fixture("a.txt", 10);
    const QString b = fixture("b.txt", 10);
    const QString c = fixture("c.txt", 10);
    page->addItem(a);
    page->addItem(b);
    page->addItem(c);
    // Rows start out ticked. Clearing the middle one shows that the list is built from the ticks
    // and keeps the row order: of a, b and c only a and c are saved.
    page->fileTable()->item(1, 0)->setCheckState(Qt::Unchecked);
    button(window, "pushButton_Next")->click();
    page->filesFrequency()->setCurrentIndex(frequency);
    page->filesTime()->setTime(QTime(7, 45));
    ModalAnswerer answers;
    button(window, "pushButton_OK")->click();
    QCOMPARE(answers.messages().size(), 1);
    // Only the end is compared, which leaves the title before the bar open for the German and
    // Japanese rows.
    QVERIFY2(answers.messages().first().endsWith("|Task scheduled successfully."),
             qPrintable(answers.messages().first()));

    QCOMPARE(SchedulerTask::readList(VantorApp::GetInstance()->m_fileSchedulerPath), QStringList({a, c}));
    QVERIFY(!QFileInfo::exists(SchedulerTask::passwordFilePath()));
    QSettings agent(SchedulerTask::agentPath(SchedulerTask::Files), PlistFormat::format());
    QCOMPARE(agent.value("StartCalendarInterval/Hour").toInt(), 7);
    QCOMPARE(agent.value("StartCalendarInterval/Minute").toInt(), 45);
    // Weekdays count from Sunday as 0, so Wednesday is 3. A missing key also reads as 0 through
    // the default, so the daily and monthly rows check here that no weekday was written. The next
    // check does the same for the day of the month, with 16 expected in the monthly row.
    QCOMPARE(agent.value("StartCalendarInterval/Weekday", 0).toInt(), calendarKey == "Weekday" ? 3 : 0);
    QCOMPARE(agent.value("StartCalendarInterval/Day", 0).toInt(), calendarKey == "Day" ? 16 : 0);
    Scheduler::s_taskDate = QDate();
    // Only the files task's own entry is put in, in one step.
    QCOMPARE(commandLines(m_commands).size(), 1);
    const QSettings settings(VantorApp::GetInstance()->m_settingsPath, PlistFormat::format());
    QVERIFY(!settings.contains("SchedulerPassword"));
    // Saved: back to step 1 with an empty list.
    QVERIFY(bEraseFileFolder);
    QVERIFY(!m_filefolderclick);
    QCOMPARE(page->fileTable()->rowCount(), 0);
    QVERIFY(!button(window, "pushButton_Next")->isHidden());
}

void TestScheduler::noPasswordAsked_data()
{
    QTest::addColumn<bool>("files");
    QTest::newRow("traces task") << false;
    QTest::newRow("files task, second step") << true;
}

// A task runs from the user's own crontab as the user: the page shows the
// account, says that no password is needed, asks for none and keeps none, and
// OK schedules the task.
void TestScheduler::noPasswordAsked()
{
    QFETCH(bool, files);
    // Only the traces row needs this selection, since its OK is refused without one; the files row
    // simply ignores it.
    QSettings(EraseTraces::selectionFilePath(), PlistFormat::format()).setValue("selectedItems",
                                                                                 QStringList{"x/y"});
    TracesMain* window = openPage();
    Scheduler* page = window->schedulerPage();
    if (files) {
        page->OnBtnClickedEraseFilesFolders();
        page->addItem(fixture("a.txt", 10));
        button(window, "pushButton_Next")->click();
    }
    for (const char* shown : {"label_7", "label_10", "label_11", "lineEditUserName"})
        QVERIFY2(page->findChild<QWidget*>(shown)->isVisible(), shown);
    for (const char* hidden : {"label_12", "lineEditPassWord", "checkBox"})
        QVERIFY2(!page->findChild<QWidget*>(hidden)->isVisible(), hidden);
    const QString explanation = page->findChild<QLabel*>("label_10")->text();
    QVERIFY2(explanation.contains("own schedule") && explanation.contains("needs no password"),
             qPrintable(explanation));
    ModalAnswerer answers;
    button(window, "pushButton_OK")->click();
    QCOMPARE(answers.messages(), QStringList{"Schedule Erasure|Task scheduled successfully."});
    QVERIFY(QFileInfo::exists(SchedulerTask::agentPath(files ? SchedulerTask::Files : SchedulerTask::Traces)));
    QVERIFY(!QFileInfo::exists(SchedulerTask::passwordFilePath()));
    // The flag marks a saved files task only: a traces task that was scheduled just as
    // successfully leaves it false.
    QCOMPARE(m_saveTask, files);
}

void TestScheduler::tracesTask_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("created");
    // An empty selection is never written to the settings, so this row covers a missing selection
    // file, not a file with an empty list.
    QTest::newRow("nothing selected") << QStringList()
                                      << QStringList{"Schedule Erasure|Select traces to schedule erasure."} << false;
    QTest::newRow("selected") << QStringList{"System Traces/Logs"}
                              << QStringList{"Schedule Erasure|Task scheduled successfully."} << true;
}

void TestScheduler::tracesTask()
{
    QFETCH(QStringList, selection);
    QFETCH(QStringList, messages);
    QFETCH(bool, created);
    if (!selection.isEmpty())
        QSettings(EraseTraces::selectionFilePath(), PlistFormat::format()).setValue("selectedItems", selection);
    TracesMain* window = openPage();
    Scheduler* page = window->schedulerPage();
    page->tracesFrequency()->setCurrentIndex(0);
    // The two time fields get values that differ in both hour and minute, so reading the wrong one
    // shows up: the agent must say 1:02, never 5:06.
    page->tracesTime()->setTime(QTime(1, 2));
    page->filesTime()->setTime(QTime(5, 6)); // the other set is not the traces task's
    ModalAnswerer answers;
    button(window, "pushButton_OK")->click();
    QCOMPARE(answers.messages(), messages);
    QCOMPARE(QFileInfo::exists(SchedulerTask::agentPath(SchedulerTask::Traces)), created);
    QVERIFY(!QFileInfo::exists(SchedulerTask::agentPath(SchedulerTask::Files)));
    if (created) {
        QSettings agent(SchedulerTask::agentPath(SchedulerTask::Traces), PlistFormat::format());
        QCOMPARE(agent.value("StartCalendarInterval/Hour").toInt(), 1);
        QCOMPARE(agent.value("StartCalendarInterval/Minute").toInt(), 2);
        // The last program argument is what the scheduled traces run hands to the program it
        // starts.
        QCOMPARE(agent.value("ProgramArguments").toList().last().toString(), QStringLiteral("VantorLauncher"));
    }
}

// The reason column doubles as a switch. In the files rows it is a template: one with %2 means
// that the list path gets blocked, one with only %1 that the item's own name is refused. In the
// traces row it is the text the failing command prints.
void TestScheduler::failedWriteIsReported_data()
{
    QTest::addColumn<bool>("files");
    QTest::addColumn<QString>("item");   // the files task's one item
    QTest::addColumn<QString>("reason"); // what the message says after "could not be scheduled: "
    QTest::newRow("traces task, cron refuses")
        << false << QString() << "cron is not installed on this system.";
    QTest::newRow("files task, list cannot be written") << true << "a.txt"
                                                        << "%1 could not be written (%2)";
    // Saved, the list would not be the one its run reads: it is refused now, not when the task is due.
    QTest::newRow("files task, a name no list can keep")
        << true << "a\x1b[31m.txt"
        << "the name of %1 holds a control character, which a task list cannot keep. Rename it, or choose "
           "the "
           "folder that holds it";
}

// OK never leaves the user guessing: a task that could not be scheduled says
// exactly what stood in the way, and no success follows.
void TestScheduler::failedWriteIsReported()
{
    QFETCH(bool, files);
    QFETCH(QString, item);
    QFETCH(QString, reason);
    QSettings(EraseTraces::selectionFilePath(), PlistFormat::format()).setValue("selectedItems",
                                                                                 QStringList{"x/y"});
    TracesMain* window = openPage();
    Scheduler* page = window->schedulerPage();
    const QString list = VantorApp::GetInstance()->m_fileSchedulerPath;
    if (files) {
        page->OnBtnClickedEraseFilesFolders();
        const QString path = fixture(item, 10);
        page->addItem(path);
        button(window, "pushButton_Next")->click();
        if (reason.contains("%2")) {
            // A folder where the list must go: not even the administrator can replace it by a file.
            QVERIFY(QDir().mkpath(list + "/in the way"));
            // Both places are filled in one call, so a percent sign inside the path cannot be
            // taken for a place marker. The expected text is the system's own wording for EISDIR.
            reason = reason.arg(list, QString::fromLocal8Bit(std::strerror(EISDIR)));
        } else {
            // The name holds an escape character, so the expected message contains the path in the
            // form FileNames::shown() gives it, not the raw bytes.
            reason = reason.arg(FileNames::shown(path));
        }
    } else {
        // The agent's own load is refused, and the system says why: the user reads it.
        m_commands.setAnswer("launchctl", 1, reason.toUtf8());
    }
    ModalAnswerer answers;
    button(window, "pushButton_OK")->click();
    // The recorder is shared, so the refusal is lifted before the checks: a failing check returns
    // from the function at once and would otherwise leave launchctl refusing for the tests that
    // follow.
    m_commands.setAnswer("launchctl", 0);
    // The folder must go here, because init() clears the list with QFile::remove(), which does not
    // remove folders. In the rows that made none this does nothing.
    QDir(list).removeRecursively();
    QCOMPARE(answers.messages(),
             QStringList{"Schedule Erasure|The erasure task could not be scheduled: " + reason});
    QVERIFY(!m_saveTask);
    if (files)
        QVERIFY(!QFileInfo::exists(SchedulerTask::agentPath(SchedulerTask::Files)));
}

// Day 31 is missing from some months, so a monthly task on it is put to the user first. Cancelling
// must leave no agent behind; accepting schedules the task for day 31 as asked.
void TestScheduler::lateMonthDayAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("created");
    QTest::newRow("cancelled") << int(MessageBox::ResultCancel) << false;
    QTest::newRow("accepted") << int(MessageBox::ResultProceed) << true;
}

void TestScheduler::lateMonthDayAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(bool, created);
    QSettings(EraseTraces::selectionFilePath(), PlistFormat::format()).setValue("selectedItems",
                                                                                 QStringList{"x/y"});
    Scheduler::s_taskDate = QDate(2026, 12, 31);
    TracesMain* window = openPage();
    window->schedulerPage()->tracesFrequency()->setCurrentIndex(2);
    // Replies are used in order: the first goes to the question about the day, the 0 to the
    // success message that follows when the user accepts. That makes two messages when accepted
    // and one when cancelled.
    ModalAnswerer answers({answer, 0});
    button(window, "pushButton_OK")->click();
    // Put back before the checks, since a failing one returns at once and the fixed date would
    // carry over into later tests.
    Scheduler::s_taskDate = QDate();
    QVERIFY2(answers.messages().first().contains("31"), qPrintable(answers.messages().first()));
    QCOMPARE(answers.messages().size(), created ? 2 : 1);
    QCOMPARE(QFileInfo::exists(SchedulerTask::agentPath(SchedulerTask::Traces)), created);
    if (created)
        QCOMPARE(QSettings(SchedulerTask::agentPath(SchedulerTask::Traces), PlistFormat::format())
                     .value("StartCalendarInterval/Day")
                     .toInt(),
                 31);
}

void TestScheduler::typedTimeDigits_data()
{
    QTest::addColumn<bool>("files");
    QTest::addColumn<bool>("minutes"); // clicked in the minutes, else in the hours
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QTime>("time");
    // The field starts at 12:48. Typing from the hours fills them with two digits and moves on to
    // the minutes, so "0930" gives 9:30; typing "07" in the minutes leaves the hour alone and
    // gives 12:07.
    QTest::newRow("traces task, hours and minutes") << false << false << "0930" << QTime(9, 30);
    QTest::newRow("files task, hours and minutes") << true << false << "2205" << QTime(22, 5);
    QTest::newRow("files task, minutes") << true << true << "07" << QTime(12, 7);
}

// The time is typed where the field was clicked, as in any time field, and
// the task is scheduled for it.
void TestScheduler::typedTimeDigits()
{
    QFETCH(bool, files);
    QFETCH(bool, minutes);
    QFETCH(QString, typed);
    QFETCH(QTime, time);
    QSettings(EraseTraces::selectionFilePath(), PlistFormat::format())
        .setValue("selectedItems", QStringList{"x/y"});
    TracesMain* window = openPage();
    window->show();
    // Mouse clicks and keyboard focus need a window that is really on the screen, so the test
    // waits for it; the other tests get by with click() and setters.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    Scheduler* page = window->schedulerPage();
    if (files) {
        page->OnBtnClickedEraseFilesFolders();
        page->addItem(fixture("a.txt", 10));
        button(window, "pushButton_Next")->click();
    }
    QTimeEdit* field = files ? page->filesTime() : page->tracesTime();
    QVERIFY(field->isVisible());
    field->setTime(QTime(12, 48));
    auto* text = field->findChild<QLineEdit*>();
    QVERIFY(text);
    // Aims inside the field's inner line edit: 8 pixels from the left edge falls on the hours, 4
    // pixels from the right edge on the minutes.
    const QPoint place(minutes ? text->width() - 4 : 8, text->height() / 2);
    QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, place);
    // Typed keys go where the keyboard focus is: the field the click went into.
    QVERIFY(field->hasFocus());
    QTest::keyClicks(field, typed);
    QCOMPARE(field->time().hour(), time.hour());
    QCOMPARE(field->time().minute(), time.minute());
    ModalAnswerer answers;
    button(window, "pushButton_OK")->click();
    QCOMPARE(answers.messages(), QStringList{"Schedule Erasure|Task scheduled successfully."});
    QSettings agent(SchedulerTask::agentPath(files ? SchedulerTask::Files : SchedulerTask::Traces),
                    PlistFormat::format());
    QCOMPARE(agent.value("StartCalendarInterval/Hour").toInt(), time.hour());
    QCOMPARE(agent.value("StartCalendarInterval/Minute").toInt(), time.minute());
}

void TestScheduler::rowsAndSizes()
{
    // Built without a parent window: filling the table must work with no host behind the page.
    Scheduler page;
    page.OnBtnClickedEraseFilesFolders();
    const QString big = fixture("big.bin", 1500);
    const QString noDot = fixture("README", 999);
    fixture("Photos.old/p1", 600);
    fixture("Photos.old/deep/p2", 400);
    page.addItem(big);
    page.addItem(noDot);
    page.addItem(m_root.home() + "/Docs/Photos.old");
    // The same file a second time is accepted and gets a row of its own, number 4.
    page.addItem(big);
    QTableWidget* table = page.fileTable();
    QCOMPARE(table->columnCount(), 5);
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        // Number, size and type. The date column depends on the locale and the file time, so it is
        // compared separately below.
        for (int c : {0, 2, 4})
            cells << table->item(r, c)->text();
        cells << QString::number(table->item(r, 0)->checkState());
        rows << cells.join(',');
    }
    // Sizes count in thousands: 1500 bytes read 1.5 KB, 999 stay in bytes, and the folder's 600 +
    // 400 make 1 KB. The type is taken from the name after its dot, so the file README reads
    // Folder and the folder Photos.old reads old. The final 2 is Qt::Checked.
    QCOMPARE(rows, QStringList({"1.,1.5 KB,bin,2", "2.,999 Bytes,Folder,2", "3.,1 KB,old,2", "4.,1.5 KB,bin,2"}));
    QCOMPARE(table->item(3, 3)->text(),
             QLocale().toString(QFileInfo(big).lastModified(), QLocale::ShortFormat));
    ModalAnswerer answers;
    // A system folder is refused with one message and adds no row.
    page.addItem("/usr/bin");
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(answers.messages().size(), 1);
}

// A folder's size is the same on both pages: hidden files count, a file of
// two names counts once, and what a link points to not at all.
void TestScheduler::sizesAsOnTheFilesPage()
{
    const QString folder = m_root.home() + "/Docs/Mixed";
    const QString a = fixture("Mixed/a.txt", 1000);
    fixture("Mixed/.hidden", 20);
    QVERIFY(QDir().mkpath(folder + "/sub"));
    // A hard link: a second name for the 1000 bytes of a.txt, inside the same folder.
    QCOMPARE(::link(QFile::encodeName(a).constData(), QFile::encodeName(folder + "/sub/again").constData()),
             0);
    const QString target = fixture("target.bin", 7000);
    QVERIFY(QFile::link(target, folder + "/link"));

    Scheduler page;
    page.OnBtnClickedEraseFilesFolders();
    FileFolder files;
    const QStringList chosenPaths{folder, folder + "/link", a};
    for (const QString& path : chosenPaths)
        page.addItem(path);
    // Adding the three rows above moved the counter on; the files page must start again at 1 for
    // its rows to line up with these.
    VantorApp::GetInstance()->m_fileRowCounter = 1; // the pages share their row counter
    for (const QString& path : chosenPaths)
        files.ProcessFileFolderPath(path);
    QTableWidget* filesTable = files.findChild<QTableWidget*>("tableWidget_FilesFolders");
    QStringList scheduled, chosen;
    for (int r = 0; r < 3; ++r) {
        scheduled << page.fileTable()->item(r, 2)->text();
        chosen << filesTable->item(r, 4)->text();
    }
    // The folder holds 1000 + 20 = 1020 bytes, shown as 1.0 KB. Counting the second name would
    // give 2020, and following the link another 7000. Chosen by itself, the link is 0 Bytes, while
    // a.txt is exactly 1 KB.
    QCOMPARE(scheduled, QStringList({"1.0 KB", "0 Bytes", "1 KB"}));
    QCOMPARE(scheduled, chosen);
}

// The button's place is compared exactly, but the link's width only as a minimum, since the text's
// real width depends on the fonts of the machine.
void TestScheduler::languagePlaces_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QRect>("traces");
    QTest::addColumn<int>("linkWidth");
    QTest::newRow("English") << int(LangEnglish) << QRect(179, 80, 159, 25) << 298;
    QTest::newRow("German") << int(LangGerman) << QRect(130, 87, 210, 25) << 470;
    QTest::newRow("Japanese") << int(LangJapanese) << QRect(165, 87, 159, 25) << 421;
    QTest::newRow("French") << int(LangFrench) << QRect(130, 87, 210, 25) << 445;
}

void TestScheduler::languagePlaces()
{
    QFETCH(int, language);
    QFETCH(QRect, traces);
    QFETCH(int, linkWidth);
    VantorApp::GetInstance()->setLanguageType(language);
    Scheduler page;
    QCOMPARE(page.findChild<QPushButton*>("pushButton_Traces")->geometry(), traces);
    // At least the designed width, and wide enough for its text.
    auto* link = page.findChild<QPushButton*>("pushButton_SearchErase");
    QVERIFY(link->width() >= linkWidth);
    QVERIFY(link->width() >= link->fontMetrics().horizontalAdvance(link->text()));
}

void TestScheduler::datesInTheUsersFormat_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan);
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("Dutch") << QLocale(QLocale::Dutch, QLocale::Netherlands);
}

// The list's dates are written the way the interface language writes them, and their column is wide enough
// for the whole of them.
void TestScheduler::datesInTheUsersFormat()
{
    QFETCH(QLocale, locale);
    // A default-constructed QLocale is the current default, kept here so that it can be restored.
    const QLocale before;
    // Must come before the page is built and the row added, because the date text is made with the
    // default locale at that time.
    QLocale::setDefault(locale);
    const QString path = fixture("dated.txt", 10);
    // No seconds, as the short format drops them and the time read back must be equal. The 1st of
    // December also exposes a swapped day and month, which would read as the 12th of January.
    const QDateTime when(QDate(2026, 12, 1), QTime(12, 48));
    {
        // Opened for writing because setFileTime() needs an open file; ReadWrite does not cut off
        // the content. The block closes the file before the page reads its date.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
    }
    Scheduler page;
    page.OnBtnClickedEraseFilesFolders();
    page.addItem(path);
    QTableWidget* table = page.fileTable();
    const QString text = table->item(0, 3)->text();
    QLocale::setDefault(before);
    // A short format may give the year in two digits, which Qt reads back into the 1900s.
    const QDateTime read = locale.toDateTime(text, QLocale::ShortFormat);
    QVERIFY2(read.isValid(), qPrintable(text));
    QCOMPARE(read.time(), when.time());
    QCOMPARE(read.date().month(), 12);
    QCOMPARE(read.date().day(), 1);
    // Only the last two digits are compared: 1926 and 2026 both leave 26.
    QCOMPARE(read.date().year() % 100, 26);
    // The 8 pixels leave room for the cell's margins, so the date is not cut short.
    QVERIFY2(table->fontMetrics().horizontalAdvance(text) < table->columnWidth(3) - 8, qPrintable(text));
    // The path column gave up the room and still shows something of the path.
    QVERIFY(table->columnWidth(1) >= 120);
}

// Creates the QApplication that widgets need before the test object is made, then runs the slots
// in the order they are declared. The include below it pulls in the moc output, which is needed
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestScheduler)
#include "tst_scheduler.moc"
