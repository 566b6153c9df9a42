#include "app/VantorApp.h"
#include "engine/WipeNote.h"
#include "engine/WipeTypes.h"
#include "platform/CommandRunner.h"
#include "platform/DataFolder.h"
#include "platform/FileNames.h"
#include "platform/LaunchAgentCron.h"
#include "platform/PlistFormat.h"
#include "platform/Root.h"
#include "run/EraseRequest.h"
#include "scheduler/SchedulerTask.h"
#include "support/BundleFixture.h"
#include "support/RecordingCommandRunner.h"
#include "support/ScratchMounts.h"
#include "support/TestRoot.h"
#include "traces/SchedulerList.h"
#include "traces/TraceCatalog.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTimeZone>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

class TestSchedulerTask : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void agentFiles_data();
    void agentFiles();
    void unknownFrequencyWritesNothing();
    void refusedChangeKeepsTheTask_data();
    void refusedChangeKeepsTheTask();
    void otherKindLeftAlone();
    void lineRunsOnTheUsersClock_data();
    void lineRunsOnTheUsersClock();
    void missedTaskToldOnce();
    void tracesTaskOfNothingRefused_data();
    void tracesTaskOfNothingRefused();
    void movedProgramFollowed();
    void rootRefusesProgramOthersCanChange_data();
    void rootRefusesProgramOthersCanChange();
    void foreignConfigFolderIsNotRead_data();
    void foreignConfigFolderIsNotRead();
    void foreignCrontabLinesKept_data();
    void foreignCrontabLinesKept();
    void noCronIsAClearFailure_data();
    void noCronIsAClearFailure();
    void cronCommandKeepsHostileWords_data();
    void cronCommandKeepsHostileWords();
    void goneProgramSaysSo();
    void controlCharacterRefusesTheEntry_data();
    void controlCharacterRefusesTheEntry();
    void oldPasswordRemoved_data();
    void oldPasswordRemoved();
    void failedWriteSaysWhy();
    void folderNameBytesKept();
    void listReplacedWhole();
    void listNames_data();
    void listNames();
    void listBoundShared();
    void scheduledItems_data();
    void scheduledItems();
    void tracesListFindsLaterFiles();
    void untakenTracesSpared_data();
    void untakenTracesSpared();
    void listOfNothingFails_data();
    void listOfNothingFails();

private:
    // Its paths go into the lines the real crontab takes, which may hold
    // about a thousand characters: short whatever the checkout's.
    TestRoot m_root{TestRoot::Short};
};

namespace {

// The agent as plistlib reads it: "key=type:value" lines, sorted.
QString agentAsPython(const QString& path)
{
    QByteArray out;
    const int rc = runPython(QStringLiteral(
                                 "import plistlib,sys\n"
                                 "d=plistlib.load(open(sys.argv[1],'rb'))\n"
                                 "def show(k,v):\n"
                                 "  if isinstance(v,dict):\n"
                                 "    [show(k+'/'+a,b) for a,b in v.items()]\n"
                                 "  else: print(k+'='+type(v).__name__+':'+repr(v))\n"
                                 "[show(k,v) for k,v in sorted(d.items())]\n"),
                             {path}, &out);
    return rc == 0 ? QString::fromUtf8(out) : QStringLiteral("python failed");
}

// The crontab program as far as the scheduler sees it: "-l" lists the table
// (or says there is none), "-" takes a new one from standard input. launchctl
// calls go to the cron stand-in, as with the real runner.
class FakeCrontab : public CommandRunner
{
public:
    QByteArray table;
    bool exists = false;
    int writes = 0;
    int status = 0;     // a refusing crontab answers 1
    QByteArray refusal; // ... with this on its standard error
    bool refuseWrites = false; // lists the table, but takes no new one (status 1, refusal)

    Result run(const QString& program, const QStringList& args, int timeoutMs) override
    {
        if (program == QLatin1String("launchctl"))
            return CommandRunner::run(program, args, timeoutMs);
        return Result();
    }

    Result runWithInput(const QString& program, const QStringList& args, const QByteArray& input,
                        int) override
    {
        Result r;
        if (program != QLatin1String("crontab"))
            return r;
        r.status = status;
        r.errors = refusal;
        if (status != 0)
            return r;
        if (args == QStringList{"-l"}) {
            r.status = exists ? 0 : 1;
            r.output = exists ? table : QByteArray();
            r.errors = exists ? QByteArray() : QByteArray("no crontab for someone\n");
        } else if (args == QStringList{"-"} && refuseWrites) {
            r.status = 1;
            r.errors = refusal;
        } else if (args == QStringList{"-"}) {
            table = input;
            exists = true;
            ++writes;
        }
        return r;
    }
};

// The real crontab program on a spool of the test's own, bound over the
// system's in a private mount namespace: the machine's tables are never seen.
QString privateCrontabSpool(const QString& folder)
{
    static QString why = QStringLiteral("not tried");
    static bool done = false;
    if (done)
        return why;
    done = true;
    if (QStandardPaths::findExecutable("crontab").isEmpty())
        return why = QStringLiteral("not installed: crontab");
    why = enterOwnMountNamespace();
    if (!why.isEmpty())
        return why;
    const QByteArray spool = "/var/spool/cron/crontabs";
    if (!QDir().mkpath(folder) || !QFileInfo(QString::fromLatin1(spool)).isDir() ||
        ::mount(QFile::encodeName(folder).constData(), spool.constData(), nullptr, MS_BIND, nullptr) != 0)
        return why = QStringLiteral("not possible here: the crontab spool cannot be replaced");
    return why = QString();
}

// The command Debian's cron hands to /bin/sh for a line's command: a doubled
// backslash reads as one, a backslash before "%" as "%", any other backslash
// stays, and the first bare
// "%" ends the command (what follows is its standard input).
QByteArray cronCommand(const QByteArray& command)
{
    QByteArray out;
    for (int i = 0; i < command.size(); ++i) {
        const char c = command.at(i);
        if (c == '\\' && i + 1 < command.size() && (command.at(i + 1) == '\\' || command.at(i + 1) == '%'))
            out += command.at(++i);
        else if (c == '%')
            break;
        else
            out += c;
    }
    return out;
}

// The command of the entry of label in a table, as cron hands it to the shell.
QByteArray commandOf(const QByteArray& table, const QString& label, QByteArray* times = nullptr)
{
    const QList<QByteArray> lines = table.split('\n');
    const int mark = lines.indexOf("# >>> Vantor File Eraser scheduled task " + label.toUtf8() + " (kept by the program)");
    if (mark < 0 || mark + 1 >= lines.size())
        return QByteArray();
    const QList<QByteArray> fields = lines.at(mark + 1).split(' ');
    if (times)
        *times = fields.mid(0, 5).join(' ');
    return cronCommand(fields.mid(5).join(' '));
}

// Runs a line's command as cron hands it to the shell at the moment now
// (seconds since the epoch, also in NOW for the program): the line's "date"
// reads that moment, every other use of "date" is the real one. Returns the
// shell's exit code, -1 when it did not end.
int runLineAt(const QString& base, const QByteArray& command, qint64 now, const QString& folder = QString())
{
    const QString clock = base + "/clock/date";
    if (!QFileInfo::exists(clock)) {
        TestRoot::writeFile(clock, "#!/bin/sh\n[ \"$1\" = +%s ] && { echo \"$NOW\"; exit 0; }\nexec /bin/date \"$@\"\n");
        QFile::setPermissions(clock, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", base + "/clock:/usr/bin:/bin");
    env.insert("NOW", QString::number(now));
    QProcess shell;
    shell.setProcessEnvironment(env);
    if (!folder.isEmpty())
        shell.setWorkingDirectory(folder);
    shell.start("/bin/sh", {"-c", QFile::decodeName(command)});
    if (!shell.waitForFinished(TimeBounds::kHangMs))
        return -1;
    return shell.exitStatus() == QProcess::NormalExit ? shell.exitCode() : -1;
}

// The block of label in a table, marks included.
QByteArray blockOf(const QByteArray& table, const QString& label)
{
    const QByteArray begin = "# >>> Vantor File Eraser scheduled task " + label.toUtf8() + " (kept by the program)\n";
    const int from = table.indexOf(begin);
    const QByteArray end = "# <<< Vantor File Eraser scheduled task " + label.toUtf8() + '\n';
    const int to = table.indexOf(end, from);
    return from < 0 || to < 0 ? QByteArray() : table.mid(from, to + end.size() - from);
}

// The table minus the lines between our marks; how often our block appears.
QByteArray withoutOurBlocks(const QByteArray& table, int* blocks)
{
    QByteArray out;
    bool inside = false;
    *blocks = 0;
    for (const QByteArray& line : table.split('\n')) {
        if (line.startsWith("# >>> Vantor File Eraser scheduled task ")) {
            inside = true;
            ++*blocks;
        } else if (line.startsWith("# <<< Vantor File Eraser scheduled task ")) {
            inside = false;
        } else if (!inside) {
            out += line + '\n';
        }
    }
    out.chop(1);
    return out;
}

} // namespace

void TestSchedulerTask::initTestCase()
{
    QVERIFY(m_root.isValid());
    qputenv("DISPLAY", ":7");
    qputenv("XAUTHORITY", "/home/someone/.Xauthority");
    // The session's zone and the cron daemon's (none under the test's root: UTC) are one here.
    qputenv("TZ", "UTC");
    VantorApp::GetInstance()->setDefaultPaths();
}

void TestSchedulerTask::init()
{
    // The traces the settings chose, as their list on this computer: a traces task runs it.
    QVERIFY(SchedulerTask::writeList(VantorApp::GetInstance()->m_tracesSchedulerPath, {"/nowhere/trace"}));
}

void TestSchedulerTask::cleanup()
{
    CommandRunner::setInstance(nullptr);
    QDir(m_root.root()).removeRecursively();
    QDir(m_root.home()).removeRecursively();
    QDir().mkpath(m_root.home());
}

void TestSchedulerTask::agentFiles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("calendar"); // what plistlib reads under StartCalendarInterval
    QTest::addColumn<QString>("cronTimes"); // minute hour day month weekday: every hour, the line looks

    QTest::newRow("daily at midnight, traces")
        << 0 << 0 << QDate(2026, 12, 9) << QTime(0, 0)
        << "StartCalendarInterval/Hour=int:0\nStartCalendarInterval/Minute=int:0\n" << "0 * * * *";
    QTest::newRow("weekly on a Sunday, files")
        << 1 << 1 << QDate(2026, 12, 13) << QTime(14, 5)
        << "StartCalendarInterval/Hour=int:14\nStartCalendarInterval/Minute=int:5\n"
           "StartCalendarInterval/Weekday=int:7\n"
        << "5 * * * *";
    QTest::newRow("weekly on a Monday, files")
        << 1 << 1 << QDate(2026, 12, 14) << QTime(23, 59)
        << "StartCalendarInterval/Hour=int:23\nStartCalendarInterval/Minute=int:59\n"
           "StartCalendarInterval/Weekday=int:1\n"
        << "59 * * * *";
    QTest::newRow("monthly on the 31st, traces")
        << 0 << 2 << QDate(2026, 12, 31) << QTime(9, 30)
        << "StartCalendarInterval/Day=int:31\nStartCalendarInterval/Hour=int:9\n"
           "StartCalendarInterval/Minute=int:30\n"
        << "30 * * * *";
}

void TestSchedulerTask::agentFiles()
{
    QFETCH(int, kind);
    QFETCH(int, frequency);
    QFETCH(QDate, today);
    QFETCH(QTime, time);
    QFETCH(QString, calendar);
    QFETCH(QString, cronTimes);
    const auto taskKind = SchedulerTask::Kind(kind);
    // Setting the task puts the entry into the user's crontab, between its marker lines.
    FakeCrontab crontab;
    CommandRunner::setInstance(&crontab);
    QVERIFY(SchedulerTask::setTask(taskKind, frequency, time, today));

    const QString agent = SchedulerTask::agentPath(taskKind);
    const QString label = kind == 1 ? "com.Vantor.VantorLauncherFileFolder" : "com.Vantor.VantorLauncher";
    const QString argument = kind == 1 ? "VantorLauncherFileFolder" : "VantorLauncher";
    QCOMPARE(agent, m_root.home() + "/.config/VantorFileEraser/LaunchAgents/" + label + ".plist");
    const QString program = SchedulerTask::programPath();
    QVERIFY(QFileInfo(program).isAbsolute());
    // The session's environment stays with the agent, as launchd reads it.
    QCOMPARE(agentAsPython(agent), "EnvironmentVariables/DISPLAY=str:':7'\nEnvironmentVariables/HOME=str:'" +
                                       m_root.home() + "'\nEnvironmentVariables/TZ=str:'UTC'\n"
                                       "EnvironmentVariables/VANTOR_ROOT=str:'" + m_root.root() +
                                       "'\nEnvironmentVariables/XAUTHORITY=str:'/home/someone/.Xauthority'\n"
                                       "Label=str:'" + label + "'\nOnDemand=bool:True\nProgramArguments=list:['" +
                                       program + "', '" + argument + "']\n" + calendar);
    QVERIFY(!QDir(QFileInfo(agent).path()).entryList(QDir::Files | QDir::Hidden).join(' ').contains(".tmp"));

    const QStringList lines = QString::fromUtf8(crontab.table).split('\n');
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), "# >>> Vantor File Eraser scheduled task " + label + " (kept by the program)");
    const QString line = lines.at(1);
    QVERIFY2(line.startsWith(cronTimes + " /usr/bin/env 'DISPLAY=:7' 'XAUTHORITY=/home/someone/.Xauthority' 'HOME=" +
                             m_root.home() + "' 'VANTOR_ROOT=" + m_root.root() + "' 'TZ=UTC' /bin/sh -c '"),
             qPrintable(line));
    QVERIFY2(line.endsWith("' '" + m_root.data("/Scheduler.log") + "' '" + program + "' '" + argument + "'"),
             qPrintable(line));
    QCOMPARE(lines.at(2), "# <<< Vantor File Eraser scheduled task " + label);
    QCOMPARE(lines.at(3), QString());

    QCOMPARE(CommandRunner::instance()->run("launchctl", {"unload", agent}).status, 0);
    QCOMPARE(crontab.table, QByteArray());
    QVERIFY(QFileInfo::exists(agent));
}

void TestSchedulerTask::unknownFrequencyWritesNothing()
{
    FakeCrontab crontab;
    CommandRunner::setInstance(&crontab);
    QVERIFY(!SchedulerTask::setTask(SchedulerTask::Files, 3, QTime(1, 2), QDate(2026, 1, 1)));
    QVERIFY(!SchedulerTask::setTask(SchedulerTask::Files, -1, QTime(1, 2), QDate(2026, 1, 1)));
    QVERIFY(!QFileInfo::exists(SchedulerTask::agentPath(SchedulerTask::Files)));
    QCOMPARE(crontab.writes, 0);
}

void TestSchedulerTask::refusedChangeKeepsTheTask_data()
{
    QTest::addColumn<QByteArray>("refusal"); // what crontab says as it refuses the new table
    QTest::addColumn<QString>("reason");     // what the user reads
    // The home folder is far longer than the rest of the line (it is named first).
    QTest::newRow("command too long")
        << QByteArray("\"-\":2: command too long\nerrors in crontab file, can't install.\n")
        << "crontab did not take the new task: the task's command is %1 characters long, longer than cron "
           "takes. Its longest parts: the log file %2/.local/share/VantorFileEraser/Scheduler.log (%3 "
           "characters); the home folder (HOME) %2 (%4 characters)";
    QTest::newRow("another refusal") << QByteArray("\"-\":2: bad minute\n")
                                     << "crontab did not take the new task: \"-\":2: bad minute";
}

// A change that crontab refuses leaves the task that was set exactly as it
// was: its list, its agent and its line; the user reads what stood in the way.
void TestSchedulerTask::refusedChangeKeepsTheTask()
{
    QFETCH(QByteArray, refusal);
    QFETCH(QString, reason);
    FakeCrontab crontab;
    CommandRunner::setInstance(&crontab);
    const QString list = VantorApp::GetInstance()->m_fileSchedulerPath;
    const QStringList entries{"/set/a", "/set/b"};
    QVERIFY(SchedulerTask::setTask(SchedulerTask::Files, SchedulerTask::Daily, QTime(4, 5), QDate(2026, 1, 1),
                                   &entries));
    const QByteArray agent = TestRoot::readFile(SchedulerTask::agentPath(SchedulerTask::Files));
    const QByteArray table = crontab.table;
    QVERIFY(table.contains("\n5 * * * * "));

    const QByteArray home = qgetenv("HOME");
    // Each name within what a file system takes; the whole far longer than a line may be.
    const QString longHome = m_root.base() + QStringLiteral("/hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh").repeated(6);
    qputenv("HOME", QFile::encodeName(longHome));
    crontab.refuseWrites = true;
    crontab.refusal = refusal;
    QString why;
    const QStringList others{"/other"};
    const bool changed = SchedulerTask::setTask(SchedulerTask::Files, SchedulerTask::Weekly, QTime(6, 7),
                                                QDate(2026, 1, 1), &others, &why);
    qputenv("HOME", home);
    QVERIFY(!changed);
    if (reason.contains("%1")) {
        // Named by their lengths, the longest first; the whole command is longer than both.
        const QString length = QRegularExpression("is (\\d+) characters long").match(why).captured(1);
        QVERIFY2(length.toInt() > 2 * longHome.size(), qPrintable(why));
        reason = reason.arg(length, longHome).arg(longHome.size() + 44).arg(longHome.size());
        QVERIFY2(why.startsWith(reason), qPrintable(why));
        QVERIFY2(why.endsWith("Use shorter folder names there (or move the program or the data folder to a "
                              "shorter path) and schedule the task again."),
                 qPrintable(why));
    } else {
        QCOMPARE(why, reason);
    }
    QCOMPARE(SchedulerTask::readList(list), entries);
    QCOMPARE(TestRoot::readFile(SchedulerTask::agentPath(SchedulerTask::Files)), agent);
    QCOMPARE(crontab.table, table);
    QCOMPARE(QDir(m_root.data()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"vxf_scheduler.plist", "vxf_tracesscheduler.plist"}));
}

// Setting one kind of task never makes the other's line again: a files task
// set in a session with its own data folder keeps it when a traces task is
// set from a session without one.
void TestSchedulerTask::otherKindLeftAlone()
{
    FakeCrontab crontab;
    CommandRunner::setInstance(&crontab);
    const QString data = m_root.base() + "/own data";
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    VantorApp::GetInstance()->setDefaultPaths();
    const QStringList entries{"/set/a"};
    const bool set = SchedulerTask::setTask(SchedulerTask::Files, SchedulerTask::Daily, QTime(4, 5),
                                            QDate(2026, 1, 1), &entries);
    qunsetenv("XDG_DATA_HOME");
    VantorApp::GetInstance()->setDefaultPaths();
    QVERIFY(set);
    const QByteArray files = blockOf(crontab.table, SchedulerTask::agentLabel(SchedulerTask::Files));
    QVERIFY2(files.contains("'XDG_DATA_HOME=" + QFile::encodeName(data) + "'"), files.constData());

    QVERIFY(SchedulerTask::setTask(SchedulerTask::Traces, SchedulerTask::Daily, QTime(6, 7), QDate(2026, 1, 1)));
    QCOMPARE(blockOf(crontab.table, SchedulerTask::agentLabel(SchedulerTask::Files)), files);
    QVERIFY(!blockOf(crontab.table, SchedulerTask::agentLabel(SchedulerTask::Traces)).contains("XDG_DATA_HOME"));
    // Loaded again from any session, the agent makes the same line.
    QCOMPARE(CommandRunner::instance()
                 ->run("launchctl", {"load", SchedulerTask::agentPath(SchedulerTask::Files)})
                 .status,
             0);
    QCOMPARE(blockOf(crontab.table, SchedulerTask::agentLabel(SchedulerTask::Files)), files);
}

void TestSchedulerTask::lineRunsOnTheUsersClock_data()
{
    QTest::addColumn<QByteArray>("userZone");   // TZ of the session
    QTest::addColumn<QByteArray>("daemonZone"); // the system's zone, which the cron daemon reads the table in
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QDate>("setOn"); // the day the task is set (its weekday, its day of the month)
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QDate>("from"); // the days watched, in the user's zone
    QTest::addColumn<int>("days");
    QTest::addColumn<QStringList>("runs"); // when the program started, on the user's clock

    const QDate setOn(2026, 3, 27);
    QTest::newRow("Berlin daily, across the spring change")
        << QByteArray("Europe/Berlin") << QByteArray("UTC") << 0 << setOn << QTime(9, 5) << QDate(2026, 3, 28) << 3
        << QStringList{"2026-03-28 09:05", "2026-03-29 09:05", "2026-03-30 09:05"};
    QTest::newRow("Berlin daily, in the hour the spring change skips")
        << QByteArray("Europe/Berlin") << QByteArray("UTC") << 0 << setOn << QTime(2, 30) << QDate(2026, 3, 28) << 3
        << QStringList{"2026-03-28 02:30", "2026-03-29 03:30", "2026-03-30 02:30"};
    QTest::newRow("Berlin daily, in the hour the autumn change repeats")
        << QByteArray("Europe/Berlin") << QByteArray("UTC") << 0 << setOn << QTime(2, 30) << QDate(2026, 10, 24)
        << 3 << QStringList{"2026-10-24 02:30", "2026-10-25 02:30", "2026-10-26 02:30"};
    QTest::newRow("Auckland monthly on the 1st, a day after UTC's month end")
        << QByteArray("Pacific/Auckland") << QByteArray("UTC") << 2 << QDate(2026, 1, 1) << QTime(5, 5)
        << QDate(2026, 2, 27) << 4 << QStringList{"2026-03-01 05:05"};
    QTest::newRow("Auckland monthly on the 31st, in a long month")
        << QByteArray("Pacific/Auckland") << QByteArray("UTC") << 2 << QDate(2026, 1, 31) << QTime(0, 10)
        << QDate(2026, 3, 30) << 3 << QStringList{"2026-03-31 00:10"};
    QTest::newRow("Auckland monthly on the 31st, a short month skipped")
        << QByteArray("Pacific/Auckland") << QByteArray("UTC") << 2 << QDate(2026, 1, 31) << QTime(0, 10)
        << QDate(2026, 4, 29) << 3 << QStringList{};
    QTest::newRow("Auckland daily, in the hour the autumn change repeats (April)")
        << QByteArray("Pacific/Auckland") << QByteArray("UTC") << 0 << setOn << QTime(2, 15) << QDate(2026, 4, 4)
        << 3 << QStringList{"2026-04-04 02:15", "2026-04-05 02:15", "2026-04-06 02:15"};
    QTest::newRow("Auckland daily, in the hour the spring change skips (September)")
        << QByteArray("Pacific/Auckland") << QByteArray("UTC") << 0 << setOn << QTime(2, 15) << QDate(2026, 9, 26)
        << 3 << QStringList{"2026-09-26 02:15", "2026-09-27 03:15", "2026-09-28 02:15"};
    QTest::newRow("New York weekly on Sundays, in the skipped hour")
        << QByteArray("America/New_York") << QByteArray("UTC") << 1 << QDate(2026, 3, 1) << QTime(2, 30)
        << QDate(2026, 3, 7) << 3 << QStringList{"2026-03-08 03:30"};
    QTest::newRow("New York monthly on the 31st, late evening (the next day in UTC)")
        << QByteArray("America/New_York") << QByteArray("UTC") << 2 << QDate(2026, 1, 31) << QTime(23, 30)
        << QDate(2026, 3, 30) << 3 << QStringList{"2026-03-31 23:30"};
    QTest::newRow("New York monthly on the 31st, a short month skipped")
        << QByteArray("America/New_York") << QByteArray("UTC") << 2 << QDate(2026, 1, 31) << QTime(23, 30)
        << QDate(2026, 4, 29) << 3 << QStringList{};
    QTest::newRow("New York daily, repeated hour, daemon in Berlin")
        << QByteArray("America/New_York") << QByteArray("Europe/Berlin") << 0 << setOn << QTime(1, 30)
        << QDate(2026, 10, 31) << 3 << QStringList{"2026-10-31 01:30", "2026-11-01 01:30", "2026-11-02 01:30"};
    QTest::newRow("New York daily, across the daemon's own autumn change")
        << QByteArray("America/New_York") << QByteArray("Europe/Berlin") << 0 << setOn << QTime(9, 5)
        << QDate(2026, 10, 24) << 3 << QStringList{"2026-10-24 09:05", "2026-10-25 09:05", "2026-10-26 09:05"};
    QTest::newRow("Lord Howe daily, in the half hour the autumn change repeats")
        << QByteArray("Australia/Lord_Howe") << QByteArray("UTC") << 0 << setOn << QTime(1, 45)
        << QDate(2026, 4, 4) << 3 << QStringList{"2026-04-04 01:45", "2026-04-05 01:45", "2026-04-06 01:45"};
    QTest::newRow("Kathmandu weekly on Mondays, daemon in New York across its change")
        << QByteArray("Asia/Kathmandu") << QByteArray("America/New_York") << 1 << QDate(2026, 3, 2) << QTime(9, 40)
        << QDate(2026, 3, 8) << 3 << QStringList{"2026-03-09 09:40"};
}

// The task runs at the local time and day the user chose in the session's
// zone, once, on every day, whatever the two zones' daylight saving changes
// do: the line is run at every minute the daemon's clock fires it near that
// time (each minute of its table, as Debian's cron fires a line with a "*"
// hour, a repeated hour twice and a skipped one not at all), with its clock
// at that moment, and the program it starts notes when.
void TestSchedulerTask::lineRunsOnTheUsersClock()
{
    QFETCH(QByteArray, userZone);
    QFETCH(QByteArray, daemonZone);
    QFETCH(int, frequency);
    QFETCH(QDate, setOn);
    QFETCH(QTime, time);
    QFETCH(QDate, from);
    QFETCH(int, days);
    QFETCH(QStringList, runs);
    FakeCrontab crontab;
    CommandRunner::setInstance(&crontab);
    const QByteArray etc = QFile::encodeName(m_root.path("/etc"));
    QVERIFY(QDir().mkpath(QFile::decodeName(etc)));
    QCOMPARE(::symlink("/usr/share/zoneinfo/" + daemonZone, etc + "/localtime"), 0);
    // The program notes the moment it was started at; "date" tells the line the moment under test.
    const QString base = m_root.base();
    const QString started = base + "/started";
    QFile::remove(started);
    const QString program = base + "/bin/VantorFileEraser";
    QVERIFY(TestRoot::writeFile(program, "#!/bin/sh\necho \"$NOW\" >> '" + QFile::encodeName(started) + "'\n"));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("TZ", userZone);
    const QStringList entries{"/set/a"};
    QString why;
    const bool set =
        SchedulerTask::setTask(SchedulerTask::Files, frequency, time, setOn, &entries, &why, program);
    qputenv("TZ", "UTC");
    QVERIFY2(set, qPrintable(why));
    QByteArray times;
    const QByteArray command = commandOf(crontab.table, SchedulerTask::agentLabel(SchedulerTask::Files), &times);
    QVERIFY2(times.endsWith(" * * * *"), times.constData());
    QList<int> minutes;
    for (const QByteArray& m : times.split(' ').first().split(','))
        minutes << m.toInt();

    const QTimeZone user(userZone);
    const QTimeZone daemon(daemonZone);
    const qint64 start = QDateTime(from, QTime(0, 0), user).toSecsSinceEpoch();
    const qint64 end = QDateTime(from.addDays(days), QTime(0, 0), user).toSecsSinceEpoch();
    for (qint64 at = start; at < end; at += 60) {
        if (!minutes.contains(QDateTime::fromSecsSinceEpoch(at, daemon).time().minute()))
            continue;
        // The firings of the three hours either side of the chosen time, where
        // the clock's changes and the day's end can move a run.
        const int local = QDateTime::fromSecsSinceEpoch(at, user).time().msecsSinceStartOfDay() / 60000;
        const int apart = qAbs(local - time.msecsSinceStartOfDay() / 60000);
        if (qMin(apart, 1440 - apart) > 180)
            continue;
        // Cron starts its jobs in the first seconds of the minute.
        QCOMPARE(runLineAt(base, command, at + 2), 0);
    }
    QStringList ran;
    for (const QByteArray& line : TestRoot::readFile(started).split('\n')) {
        if (!line.isEmpty())
            ran << QDateTime::fromSecsSinceEpoch(line.toLongLong(), user).toString("yyyy-MM-dd hh:mm");
    }
    QCOMPARE(ran, runs);
    // The run's own times are the user's.
    QVERIFY(crontab.table.contains(" 'TZ=" + userZone + "' "));
    // The window's look for missed tasks agrees with the line: each day's run was due when it came.
    QSettings::SettingsMap agent;
    QFile file(SchedulerTask::agentPath(SchedulerTask::Files));
    QVERIFY(file.open(QIODevice::ReadOnly) && PlistFormat::read(file, agent));
    for (const QString& run : runs) {
        const QDateTime when = QDateTime::fromString(run, "yyyy-MM-dd hh:mm");
        const QDateTime due = LaunchAgentCron::lastDue(agent, QDateTime(when.date(), when.time(), user).addSecs(59));
        QCOMPARE(due.toTimeZone(user).toString("yyyy-MM-dd hh:mm"), run);
    }
}

// A time that came without the line starting the task (the computer was off,
// cron not running) is told at the next start of the window, once, and in
// Scheduler.log, also when the data folder was removed meanwhile; a time the
// line started the task at is not.
void TestSchedulerTask::missedTaskToldOnce()
{
    FakeCrontab crontab;
    CommandRunner::setInstance(&crontab);
    qputenv("TZ", "Europe/Berlin");
    const QStringList entries{"/set/a"};
    const bool set = SchedulerTask::setTask(SchedulerTask::Files, SchedulerTask::Daily, QTime(9, 5),
                                            QDate::currentDate(), &entries);
    qputenv("TZ", "UTC");
    QVERIFY(set);
    const QTimeZone berlin("Europe/Berlin");
    const QDateTime setAt = QFileInfo(SchedulerTask::agentPath(SchedulerTask::Files)).lastModified();
    // Not yet due since it was set: nothing to tell.
    QCOMPARE(SchedulerTask::missedTasks(setAt.addSecs(60)), QString());

    const QDateTime later = QDateTime(setAt.toTimeZone(berlin).date().addDays(3), QTime(12, 0), berlin);
    const QString told = SchedulerTask::missedTasks(later);
    QVERIFY2(told.contains("files and folders") &&
                 told.contains(QLocale().toString(QDateTime(later.date(), QTime(9, 5), berlin), QLocale::ShortFormat)),
             qPrintable(told));
    const QString log = QString::fromUtf8(TestRoot::readFile(m_root.data("/Scheduler.log")));
    const QString date = later.date().toString("yyyy-MM-dd");
    QVERIFY2(log.contains(QRegularExpression(
                 "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d UTC\\+00:00 warning: Scheduled task \\(files and folders\\) "
                 "due at " + date + " 09:05 \\S+ did not run")),
             qPrintable(log));
    QCOMPARE(SchedulerTask::missedTasks(later.addSecs(3600)), QString());

    // The next day the line started it at its time.
    const QDateTime next = later.addDays(1);
    SchedulerTask::noteStarted(SchedulerTask::Files, QDateTime(next.date(), QTime(9, 5, 2), berlin));
    QCOMPARE(SchedulerTask::missedTasks(next), QString());

    // The day after, the data folder is gone and the computer was off at 09:05.
    QVERIFY(QDir(m_root.data()).removeRecursively());
    QVERIFY(SchedulerTask::missedTasks(next.addDays(1)).contains("files and folders"));
    QVERIFY(TestRoot::readFile(m_root.data("/Scheduler.log")).contains(next.addDays(1).date().toString("yyyy-MM-dd").toUtf8() + " 09:05"));
}

void TestSchedulerTask::tracesTaskOfNothingRefused_data()
{
    QTest::addColumn<bool>("listThere");
    QTest::addColumn<QString>("reason");
    QTest::newRow("the chosen traces have no entries here")
        << true << "the traces chosen for scheduled erasure have no entries on this computer";
    QTest::newRow("no traces list") << false << refusalText(Refusal::ListMissing);
}

// A traces task that would erase nothing is not set: the user hears why, and
// the task that was set stays.
void TestSchedulerTask::tracesTaskOfNothingRefused()
{
    QFETCH(bool, listThere);
    QFETCH(QString, reason);
    FakeCrontab crontab;
    CommandRunner::setInstance(&crontab);
    QVERIFY(SchedulerTask::setTask(SchedulerTask::Traces, SchedulerTask::Daily, QTime(6, 7), QDate(2026, 1, 1)));
    const QByteArray table = crontab.table;
    const QByteArray agent = TestRoot::readFile(SchedulerTask::agentPath(SchedulerTask::Traces));
    const QString list = VantorApp::GetInstance()->m_tracesSchedulerPath;
    if (listThere)
        QVERIFY(SchedulerTask::writeList(list, {}));
    else
        QVERIFY(QFile::remove(list));
    QString why;
    QVERIFY(!SchedulerTask::setTask(SchedulerTask::Traces, SchedulerTask::Weekly, QTime(8, 9), QDate(2026, 1, 2),
                                    nullptr, &why));
    QVERIFY2(why.startsWith(reason), qPrintable(why));
    QCOMPARE(crontab.table, table);
    QCOMPARE(TestRoot::readFile(SchedulerTask::agentPath(SchedulerTask::Traces)), agent);
}

// The program was moved after its tasks were set: its next start moves their
// agents and lines to it, everything else of them kept, and says so. A task
// whose program is still there (another copy) is left alone.
void TestSchedulerTask::movedProgramFollowed()
{
    FakeCrontab crontab;
    CommandRunner::setInstance(&crontab);
    const QString gone = m_root.base() + "/old place/VantorFileEraser";
    const QString copy = m_root.base() + "/copy/VantorFileEraser";
    QVERIFY(TestRoot::writeFile(copy, "#!/bin/sh\n"));
    QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_root.base() + "/own data"));
    QVERIFY(SchedulerTask::setTask(SchedulerTask::Files, SchedulerTask::Daily, QTime(4, 5), QDate(2026, 1, 1),
                                   nullptr, nullptr, gone));
    QVERIFY(SchedulerTask::setTask(SchedulerTask::Traces, SchedulerTask::Daily, QTime(6, 7), QDate(2026, 1, 1),
                                   nullptr, nullptr, copy));
    qunsetenv("XDG_DATA_HOME");
    const QByteArray before = crontab.table;
    const QByteArray tracesAgent = TestRoot::readFile(SchedulerTask::agentPath(SchedulerTask::Traces));

    const QString here = m_root.base() + "/new place/VantorFileEraser";
    const QString told = SchedulerTask::followMovedProgram(here);
    QCOMPARE(told, "The scheduled erasure of files and folders started Vantor File Eraser from " + gone +
                       ", which is not there any more. It now starts it from " + here + ".");
    const QString files = SchedulerTask::agentLabel(SchedulerTask::Files);
    QByteArray expected = blockOf(before, files);
    expected.replace(" '" + QFile::encodeName(gone) + "' ", " '" + QFile::encodeName(here) + "' ");
    QCOMPARE(blockOf(crontab.table, files), expected);
    QSettings agent(SchedulerTask::agentPath(SchedulerTask::Files), PlistFormat::format());
    QCOMPARE(agent.value("ProgramArguments").toList().first().toString(), here);
    QCOMPARE(blockOf(crontab.table, SchedulerTask::agentLabel(SchedulerTask::Traces)),
             blockOf(before, SchedulerTask::agentLabel(SchedulerTask::Traces)));
    QCOMPARE(TestRoot::readFile(SchedulerTask::agentPath(SchedulerTask::Traces)), tracesAgent);
    // Done once: the next start has nothing to move.
    QCOMPARE(SchedulerTask::followMovedProgram(here), QString());
}

void TestSchedulerTask::rootRefusesProgramOthersCanChange_data()
{
    QTest::addColumn<QString>("change"); // what is done to the bundle
    QTest::addColumn<QString>("named");  // what the refusal names ("" = accepted)
    QTest::newRow("root's own folders") << "none" << QString();
    QTest::newRow("folder of another user") << "folder owner" << "the user nobody can change the folder %macos";
    QTest::newRow("program of another user") << "program owner" << "the user nobody can change the program %program";
    QTest::newRow("folder another group may write") << "folder group" << "the group nogroup can change the folder %macos";
    QTest::newRow("program every user may write") << "program mode" << "every user can change the program %program";
    QTest::newRow("sticky folder every user may write") << "folder sticky" << QString();
    QTest::newRow("folder another user may write by its access list")
        << "folder list user" << "the user nobody can change the folder %macos";
    QTest::newRow("program another group may write by its access list")
        << "program list group" << "the group nogroup can change the program %program";
    QTest::newRow("access list whose mask keeps writing out") << "folder list masked" << QString();
    QTest::newRow("outer launcher of another user")
        << "launcher owner" << "the user nobody can change the file %launcher";
    QTest::newRow("outer launcher's folder every user may write")
        << "launcher folder mode" << "every user can change the folder %launcherfolder";
    QTest::newRow("network module of another user") << "module owner" << "the user nobody can change the file %module";
    QTest::newRow("translation every user may write")
        << "translation mode" << "every user can change the file %translation";
    QTest::newRow("translation a link to another user's file")
        << "translation link" << "the user nobody can change the file %elsewhere";
    QTest::newRow("plug-in folder of another user beside a program outside a bundle")
        << "plug-ins beside" << "the user nobody can change the folder %plugins";
    QTest::newRow("qt.conf of another user beside a program outside a bundle")
        << "qt.conf beside" << "the user nobody can change the file %qtconf";
    QTest::newRow("other files of another user beside a program outside a bundle")
        << "notes beside" << QString();
}

// The administrator's tasks run as root: a program, or anything its bundle
// runs or loads (the outer launcher, the network module, the translations),
// that another user can change (or replace, through a folder above it) is
// not scheduled, its tasks are not moved to it, and nothing of a task changes.
void TestSchedulerTask::rootRefusesProgramOthersCanChange()
{
    QFETCH(QString, change);
    QFETCH(QString, named);
    if (::geteuid() != 0)
        QSKIP("needs root: the administrator's own tasks");
    FakeCrontab crontab;
    CommandRunner::setInstance(&crontab);
    const BundleFixture bundle{m_root.base() + "/root's apps/Renamed.app"};
    const QString elsewhere = m_root.base() + "/elsewhere/LANG_DE.qm";
    const auto remove = qScopeGuard([this] {
        QDir(m_root.base() + "/root's apps").removeRecursively();
        QDir(m_root.base() + "/elsewhere").removeRecursively();
    });
    QVERIFY(bundle.make());
    // A program outside a bundle: its own folder is where Qt looks for plug-ins too.
    const bool beside = change.endsWith(" beside");
    const QString program = beside ? m_root.base() + "/root's apps/bin/VantorFileEraser" : bundle.program();
    const QString folder = QFileInfo(program).path();
    const QString plugins = folder + "/imageformats";
    auto native = [](const QString& path) { return QFile::encodeName(path); };
    const uid_t nobody = 65534;
    if (change == "folder owner")
        QCOMPARE(::chown(native(folder).constData(), nobody, nobody), 0);
    else if (change == "program owner")
        QCOMPARE(::chown(native(program).constData(), nobody, nobody), 0);
    else if (change == "folder group")
        QVERIFY(::chown(native(folder).constData(), 0, nobody) == 0 && ::chmod(native(folder).constData(), 0775) == 0);
    else if (change == "program mode")
        QCOMPARE(::chmod(native(program).constData(), 0777), 0);
    else if (change == "folder sticky")
        QCOMPARE(::chmod(native(folder).constData(), 01777), 0);
    else if (beside) {
        QVERIFY(QDir().mkpath(folder) && QFile::copy(bundle.program(), program));
        QVERIFY(QFile::setPermissions(folder, QFileInfo(bundle.macOs()).permissions()));
        // What another user owns there: a plug-in folder Qt looks in, a qt.conf
        // it reads, or a folder of notes Qt never opens.
        const QString theirs = change == "plug-ins beside" ? plugins
                               : change == "qt.conf beside" ? folder + "/qt.conf"
                                                            : folder + "/notes";
        if (change == "qt.conf beside")
            QVERIFY(TestRoot::writeFile(theirs, "[Paths]\nPlugins = /elsewhere\n"));
        else
            QVERIFY(QDir().mkpath(theirs));
        QCOMPARE(::chown(native(theirs).constData(), nobody, nobody), 0);
    } else if (change.contains(" list ")) {
        const bool group = change.endsWith("group");
        const bool masked = change.endsWith("masked");
        if (!TestRoot::setAccessList(change.startsWith("folder") ? folder : program, group ? 0x08 : 0x02, nobody, 07,
                           masked ? 05 : 07)) {
            if (errno == ENOTSUP)
                QSKIP("the file system keeps no access lists");
            QFAIL(std::strerror(errno));
        }
    } else if (change == "launcher owner")
        QCOMPARE(::chown(native(bundle.launcher()).constData(), nobody, nobody), 0);
    else if (change == "launcher folder mode")
        QCOMPARE(::chmod(native(QFileInfo(bundle.launcher()).path()).constData(), 0777), 0);
    else if (change == "module owner")
        QCOMPARE(::chown(native(bundle.module()).constData(), nobody, nobody), 0);
    else if (change == "translation mode")
        QCOMPARE(::chmod(native(bundle.translation()).constData(), 0666), 0);
    else if (change == "translation link") {
        QVERIFY(TestRoot::writeFile(elsewhere, "catalogue"));
        QCOMPARE(::chown(native(elsewhere).constData(), nobody, nobody), 0);
        QVERIFY(QFile::remove(bundle.translation()) && QFile::link(elsewhere, bundle.translation()));
    }
    named.replace("%macos", folder)
        .replace("%program", program)
        .replace("%launcherfolder", QFileInfo(bundle.launcher()).path())
        .replace("%launcher", bundle.launcher())
        .replace("%module", bundle.module())
        .replace("%translation", bundle.translation())
        .replace("%elsewhere", elsewhere)
        .replace("%plugins", plugins)
        .replace("%qtconf", folder + "/qt.conf");
    const QString refusal = "the administrator's tasks run as root, and " + named +
                            ": the task would run as root whatever is put there.";

    // A task of a program that was moved here is moved only to a bundle root alone can change.
    const QString gone = m_root.base() + "/gone/VantorFileEraser";
    QVERIFY(SchedulerTask::writeFileAtomically(
        SchedulerTask::agentPath(SchedulerTask::Traces),
        [&] {
            QBuffer bytes;
            bytes.open(QIODevice::WriteOnly);
            PlistFormat::write(bytes, SchedulerTask::agentMap(SchedulerTask::Traces, SchedulerTask::Daily,
                                                              QTime(6, 7), QDate(2026, 1, 1), gone));
            return bytes.data();
        }(),
        0600));
    const QString told = SchedulerTask::followMovedProgram(program);
    QVERIFY2(named.isEmpty() ? told.contains("It now starts it from " + program)
                             : told.contains("could not be moved to " + program + ": " + refusal),
             qPrintable(told));
    QCOMPARE(crontab.writes, named.isEmpty() ? 1 : 0);

    QString why;
    const bool set = SchedulerTask::setTask(SchedulerTask::Files, SchedulerTask::Daily, QTime(4, 5),
                                            QDate(2026, 1, 1), nullptr, &why, program);
    QCOMPARE(set, named.isEmpty());
    if (!set) {
        QVERIFY2(why.startsWith(refusal), qPrintable(why));
        QVERIFY(!QFileInfo::exists(SchedulerTask::agentPath(SchedulerTask::Files)));
        QCOMPARE(crontab.writes, 0);
    }
}

void TestSchedulerTask::foreignConfigFolderIsNotRead_data()
{
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QString>("told"); // what the start says, %1 the configuration folder, %2 the folder in the way
    QTest::newRow("configuration folder others may write")
        << "config open" << "The scheduled tasks kept in %1 were left as they are: other users can change the folder %2";
    QTest::newRow("configuration folder of another user")
        << "config owner" << "The scheduled tasks kept in %1 were left as they are: the folder %2 belongs to another user";
    QTest::newRow("agent of another user")
        << "agent owner" << "The scheduled erasure of traces kept in %3 was left as it is";
    QTest::newRow("agent naming another user's data folder")
        << "data owner" << "The scheduled erasure of traces was left as it is: the data folder its task names cannot "
                           "be used, since the folder %4 belongs to another user";
}

// What goes into a user's crontab comes from that user's own folders alone:
// a configuration folder (XDG_CONFIG_HOME kept from another user's session),
// an agent, or an agent's data folder that another user owns or may change
// is not read into it; the start says why the task was left.
void TestSchedulerTask::foreignConfigFolderIsNotRead()
{
    QFETCH(QString, trouble);
    QFETCH(QString, told);
    if (trouble != "config open" && ::geteuid() != 0)
        QSKIP("needs root: files and folders of another user");
    FakeCrontab crontab;
    CommandRunner::setInstance(&crontab);
    const QString config = m_root.base() + "/their config";
    const QString theirData = m_root.base() + "/their data";
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    const auto restore = qScopeGuard([&] {
        qunsetenv("XDG_CONFIG_HOME");
        QDir(config).removeRecursively();
        QDir(theirData).removeRecursively();
    });
    const QString agent = SchedulerTask::agentPath(SchedulerTask::Traces);
    QSettings::SettingsMap map = SchedulerTask::agentMap(SchedulerTask::Traces, SchedulerTask::Daily, QTime(6, 7),
                                                         QDate(2026, 1, 1), m_root.base() + "/gone/VantorFileEraser");
    map.insert("EnvironmentVariables/HOME", m_root.home());
    if (trouble == "data owner") {
        QVERIFY(QDir().mkpath(theirData));
        map.insert("EnvironmentVariables/XDG_DATA_HOME", theirData);
    }
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QVERIFY(PlistFormat::write(bytes, map));
    QVERIFY(SchedulerTask::writeFileAtomically(agent, bytes.data(), 0600));
    const uid_t nobody = 65534;
    auto native = [](const QString& path) { return QFile::encodeName(path); };
    if (trouble == "config open")
        QCOMPARE(::chmod(native(config).constData(), 0777), 0);
    if (trouble == "config owner")
        QCOMPARE(::chown(native(config).constData(), nobody, nobody), 0);
    if (trouble == "agent owner")
        QCOMPARE(::chown(native(agent).constData(), nobody, nobody), 0);
    if (trouble == "data owner")
        QCOMPARE(::chown(native(theirData).constData(), nobody, nobody), 0);
    const QByteArray before = TestRoot::readFile(agent);

    const QString here = m_root.base() + "/new place/VantorFileEraser";
    const QString said = SchedulerTask::followMovedProgram(here);
    told.replace("%1", config + "/VantorFileEraser").replace("%2", config).replace("%3", agent).replace("%4", theirData);
    QVERIFY2(said.startsWith(told), qPrintable(said));
    QCOMPARE(crontab.writes, 0);
    QCOMPARE(TestRoot::readFile(agent), before);
    if (trouble.startsWith("config")) {
        // Nor is a task set there.
        QString why;
        QVERIFY(!SchedulerTask::setTask(SchedulerTask::Files, SchedulerTask::Daily, QTime(4, 5), QDate(2026, 1, 1),
                                        nullptr, &why, here));
        QVERIFY2(why.contains("XDG_CONFIG_HOME"), qPrintable(why));
        QCOMPARE(crontab.writes, 0);
        QVERIFY(!QFileInfo::exists(SchedulerTask::agentPath(SchedulerTask::Files)));
    }
}

void TestSchedulerTask::foreignCrontabLinesKept_data()
{
    QTest::addColumn<bool>("real");          // the real crontab program, else the stand-in
    QTest::addColumn<QByteArray>("table");   // the user's table before
    QTest::addColumn<QByteArray>("foreign"); // what is the user's own of it
    const QByteArray ours =
        "# >>> Vantor File Eraser scheduled task com.Vantor.VantorLauncherFileFolder (kept by "
        "the program)\n1 2 * * * old entry\n"
        "# <<< Vantor File Eraser scheduled task com.Vantor.VantorLauncherFileFolder\n";
    const QByteArray before = "MAILTO=\"\"\nPATH=/usr/local/bin:/usr/bin:/bin\n# my backup, 100% mine\n"
                              "*/5 * * * * tar -czf ~/b.tgz 'My Docs' >/dev/null 2>&1 %input\n\n";
    const QByteArray after = "@reboot  echo  'two  blanks'\t# trailing comment  \n0 0 1 1 * true\n";
    for (bool real : {false, true}) {
        const char* kind = real ? "crontab program" : "stand-in";
        QTest::newRow(qPrintable(QStringLiteral("no table yet, %1").arg(kind)))
            << real << QByteArray() << QByteArray();
        QTest::newRow(qPrintable(QStringLiteral("foreign lines only, %1").arg(kind)))
            << real << before + after << before + after;
        QTest::newRow(qPrintable(QStringLiteral("ours between foreign lines, %1").arg(kind)))
            << real << before + ours + after << before + after;
        // A begin mark whose end mark the user removed: only the mark line is ours.
        QTest::newRow(qPrintable(QStringLiteral("end mark gone, %1").arg(kind)))
            << real << before + ours.left(ours.indexOf('\n') + 1) + after << before + after;
    }
}

// Loading, reloading and unloading a task leave every line of the user's
// own table as it was, byte for byte; only our marked lines change.
void TestSchedulerTask::foreignCrontabLinesKept()
{
    QFETCH(bool, real);
    QFETCH(QByteArray, table);
    QFETCH(QByteArray, foreign);
    FakeCrontab fake;
    if (real) {
        const QString why = privateCrontabSpool(m_root.base() + "/spool");
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        CommandRunner::instance()->run("crontab", {"-r"});
        if (!table.isEmpty())
            QVERIFY(CommandRunner::instance()->runWithInput("crontab", {"-"}, table).ok());
    } else {
        fake.table = table;
        fake.exists = !table.isEmpty();
        CommandRunner::setInstance(&fake);
    }
    auto current = [] {
        return CommandRunner::instance()->runWithInput("crontab", {"-l"}, QByteArray()).output;
    };
    const QString agent = SchedulerTask::agentPath(SchedulerTask::Files);
    for (const char* step : {"set", "set again"}) {
        QVERIFY2(SchedulerTask::setTask(SchedulerTask::Files, SchedulerTask::Daily, QTime(4, 5), QDate(2026, 1, 1)),
                 step);
        const QByteArray now = current();
        int blocks = 0;
        QCOMPARE(withoutOurBlocks(now, &blocks), foreign);
        QCOMPARE(blocks, 1);
        QVERIFY2(now.contains("\n5 * * * * /usr/bin/env "), now.constData());
    }
    QCOMPARE(CommandRunner::instance()->run("launchctl", {"unload", agent}).status, 0);
    QCOMPARE(current(), foreign);
    // Nothing of ours is left to remove: the table is not written again.
    const int writes = fake.writes;
    QVERIFY(CommandRunner::instance()->run("launchctl", {"unload", agent}).status != 0);
    QCOMPARE(fake.writes, writes);
    QCOMPARE(current(), foreign);
}

void TestSchedulerTask::noCronIsAClearFailure_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QByteArray>("refusal");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no crontab program")
        << false << QByteArray()
        << "cron is not installed on this system (the crontab program was not found).";
    QTest::newRow("crontab refuses the user")
        << true << QByteArray("You (someone) are not allowed to use this program (crontab)\n")
        << "crontab could not list the scheduled tasks: You (someone) are not allowed to use this program "
           "(crontab)";
}

void TestSchedulerTask::noCronIsAClearFailure()
{
    QFETCH(bool, installed);
    QFETCH(QByteArray, refusal);
    QFETCH(QString, reason);
    FakeCrontab fake;
    fake.status = 1;
    fake.refusal = refusal;
    CommandRunner::setInstance(&fake);
    const QByteArray path = qgetenv("PATH");
    if (!installed)
        qputenv("PATH", QFile::encodeName(m_root.base() + "/empty"));
    QString why;
    const bool loaded =
        SchedulerTask::setTask(SchedulerTask::Traces, SchedulerTask::Weekly, QTime(4, 5), QDate(2026, 1, 1), nullptr, &why);
    qputenv("PATH", path);
    QVERIFY(!loaded);
    QCOMPARE(why, reason);
    QCOMPARE(fake.writes, 0);
}

void TestSchedulerTask::cronCommandKeepsHostileWords_data()
{
    QTest::addColumn<QByteArray>("variable"); // the setting that holds the word; none: the program's folder
    // Backslashes alone, before a backslash and before "%", every "%", quotes,
    // "$", backticks, blanks and a byte that is not UTF-8.
    QTest::newRow("program folder") << QByteArray();
    for (const char* variable : {"HOME", "XDG_DATA_HOME", "VANTOR_ROOT", "DISPLAY", "XAUTHORITY"})
        QTest::newRow(variable) << QByteArray(variable);
}

// Every word of the line reaches the program exactly as it was, through cron
// (as Debian's cron reads backslashes and "%") and the shell, at its time,
// with no data folder there yet.
void TestSchedulerTask::cronCommandKeepsHostileWords()
{
    QFETCH(QByteArray, variable);
    FileNames::useExactNames();
    const QByteArray hostile = "a\\\\b \\%c \\\\%d %e\\ f 'q' \"d\" $HOME `x` \xff";
    const QByteArray base = QFile::encodeName(m_root.base());
    const QStringList names{"HOME", "XDG_DATA_HOME", "VANTOR_ROOT", "DISPLAY", "XAUTHORITY"};
    QMap<QByteArray, QByteArray> before;
    for (const QString& name : names)
        before.insert(name.toLatin1(), qgetenv(name.toLatin1()));
    const auto restore = qScopeGuard([&before] {
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (it.value().isEmpty())
                qunsetenv(it.key());
            else
                qputenv(it.key(), it.value());
        }
    });
    if (!variable.isEmpty())
        qputenv(variable, variable == "DISPLAY" ? ":0 " + hostile : base + "/" + variable + " " + hostile);

    const QByteArray folder = base + (variable.isEmpty() ? "/bin " + hostile : QByteArray("/bin"));
    const QString program = QFile::decodeName(folder + "/VantorFileEraser");
    const QByteArray argsFile = base + "/args";
    QVERIFY(TestRoot::writeFile(program, "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" \"$HOME\" \"$XDG_DATA_HOME\" "
                                         "\"$VANTOR_ROOT\" \"$DISPLAY\" \"$XAUTHORITY\" > '" + argsFile +
                                             "'\necho ran\n"));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    FakeCrontab crontab;
    CommandRunner::setInstance(&crontab);
    QString why;
    QVERIFY2(SchedulerTask::setTask(SchedulerTask::Files, SchedulerTask::Daily, QTime(3, 4), QDate(2026, 1, 1),
                                    nullptr, &why, program),
             qPrintable(why));
    const QByteArray command = commandOf(crontab.table, SchedulerTask::agentLabel(SchedulerTask::Files));
    QVERIFY(!command.isEmpty());
    // The data folder is not there: the line starts the program all the same.
    const QString data = DataFolder::path();
    QVERIFY(QDir(data).removeRecursively());
    QCOMPARE(runLineAt(m_root.base(), command, QDateTime(QDate(2026, 5, 6), QTime(3, 4, 1), Qt::UTC).toSecsSinceEpoch(),
                       m_root.base()),
             0);

    QByteArray expected = folder + "/VantorFileEraser\nVantorLauncherFileFolder\n";
    for (const QString& name : names)
        expected += (name == "HOME" ? QFile::encodeName(QDir::homePath()) : qgetenv(name.toLatin1())) + '\n';
    QCOMPARE(TestRoot::readFile(QFile::decodeName(argsFile)), expected);
    QVERIFY(!QFileInfo::exists(data));
    QVERIFY(!QFileInfo::exists(m_root.base() + "/x"));
}

// A line whose program is gone says so in the log, with its time and zone,
// which task it is and what to do.
void TestSchedulerTask::goneProgramSaysSo()
{
    FakeCrontab crontab;
    CommandRunner::setInstance(&crontab);
    const QString gone = m_root.base() + "/moved away/VantorFileEraser";
    QVERIFY(SchedulerTask::setTask(SchedulerTask::Files, SchedulerTask::Daily, QTime(3, 4), QDate(2026, 1, 1),
                                   nullptr, nullptr, gone));
    const QByteArray command = commandOf(crontab.table, SchedulerTask::agentLabel(SchedulerTask::Files));
    QVERIFY(QDir().mkpath(m_root.data()));
    runLineAt(m_root.base(), command, QDateTime(QDate(2026, 5, 6), QTime(3, 4, 1), Qt::UTC).toSecsSinceEpoch());
    const QString log = QString::fromUtf8(TestRoot::readFile(m_root.data("/Scheduler.log")));
    const QRegularExpression line(
        "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d UTC\\+00:00 warning: Scheduled task \\(files and folders\\) not "
        "run: " +
        QRegularExpression::escape(gone) +
        " is gone. Start Vantor File Eraser once from its new place: it moves its tasks there.\n$");
    QVERIFY2(line.match(log).hasMatch(), qPrintable(log));
}

void TestSchedulerTask::controlCharacterRefusesTheEntry_data()
{
    // Where the character sits, and how the refusal names it.
    QTest::addColumn<QString>("programFolder"); // below the test's base folder
    QTest::addColumn<QByteArray>("variable");   // set to `value` (a base-relative path when it starts with "/")
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("named");
    QTest::newRow("line break in the program's folder")
        << "/x\n* * * * * touch PWNED #/bin" << QByteArray() << QString()
        << "/x\\n* * * * * touch PWNED #\"";
    QTest::newRow("carriage return in the data base folder")
        << "/bin" << QByteArray("XDG_DATA_HOME") << "/da\rta" << "/da\\rta\"";
    QTest::newRow("escape in the display") << "/bin" << QByteArray("DISPLAY") << ":0\x1b[2J"
                                           << "DISPLAY (\":0\\x1B[2J\")";
    QTest::newRow("tab in the X authority file")
        << "/bin" << QByteArray("XAUTHORITY") << "/x\tauth" << "/x\\tauth\"";
}

void TestSchedulerTask::controlCharacterRefusesTheEntry()
{
    QFETCH(QString, programFolder);
    QFETCH(QByteArray, variable);
    QFETCH(QString, value);
    QFETCH(QString, named);
    FakeCrontab fake;
    fake.exists = true;
    fake.table = "# the user's own\n* * * * * true\n";
    const QByteArray before = fake.table;
    CommandRunner::setInstance(&fake);
    const QByteArray old = qgetenv(variable.isEmpty() ? "UNUSED" : variable.constData());
    const auto restore = qScopeGuard([&] {
        if (!variable.isEmpty())
            qputenv(variable.constData(), old);
        if (variable == "XDG_DATA_HOME")
            qunsetenv("XDG_DATA_HOME");
    });
    if (!variable.isEmpty())
        qputenv(variable.constData(),
                (value.startsWith('/') ? m_root.base() + value : value).toUtf8());

    const QString program = m_root.base() + programFolder + "/VantorFileEraser";
    const QSettings::SettingsMap map = SchedulerTask::agentMap(SchedulerTask::Files, SchedulerTask::Daily,
                                                               QTime(3, 4), QDate(2026, 1, 1), program);
    QVERIFY(!map.isEmpty());
    QBuffer agent;
    agent.open(QIODevice::WriteOnly);
    QVERIFY(PlistFormat::write(agent, map));
    const QString agentPath = m_root.base() + "/agent.plist";
    QVERIFY(TestRoot::writeFile(agentPath, agent.data()));

    // Loading refuses the whole entry and says which folder or setting stands in the way.
    const CommandRunner::Result loaded = CommandRunner::instance()->run("launchctl", {"load", agentPath});
    QCOMPARE(loaded.status, 1);
    const QString why = QString::fromUtf8(loaded.output);
    QVERIFY2(why.contains(named), qPrintable(why));
    QVERIFY2(!why.contains('\n') && !why.contains('\r') && !why.contains(QChar(0x1b)), qPrintable(why));
    QCOMPARE(fake.writes, 0);
    QCOMPARE(fake.table, before);

    // The page's own step writes no agent for a setting of the session that cannot be carried.
    if (!variable.isEmpty()) {
        QString pageWhy;
        QVERIFY(!SchedulerTask::setTask(SchedulerTask::Files, SchedulerTask::Daily, QTime(3, 4), QDate(2026, 1, 1),
                                        nullptr, &pageWhy));
        QCOMPARE(pageWhy, why);
        QVERIFY(!QFileInfo::exists(SchedulerTask::agentPath(SchedulerTask::Files)));
    }
}

// A folder whose name is not valid UTF-8: the entry names it by its bytes,
// never by a text that leads nowhere.
void TestSchedulerTask::folderNameBytesKept()
{
    FileNames::useExactNames();
    FakeCrontab fake;
    CommandRunner::setInstance(&fake);
    const QByteArray folder = QFile::encodeName(m_root.base()) + "/bin\xff\xfe";
    const QString program = QFile::decodeName(folder) + "/VantorFileEraser";
    QCOMPARE(QFile::encodeName(program), folder + "/VantorFileEraser");
    QBuffer agent;
    agent.open(QIODevice::WriteOnly);
    QVERIFY(PlistFormat::write(agent, SchedulerTask::agentMap(SchedulerTask::Files, SchedulerTask::Daily,
                                                              QTime(3, 4), QDate(2026, 1, 1), program)));
    const QString agentPath = m_root.base() + "/agent.plist";
    QVERIFY(TestRoot::writeFile(agentPath, agent.data()));
    QCOMPARE(CommandRunner::instance()->run("launchctl", {"load", agentPath}).status, 0);
    QVERIFY2(fake.table.contains(" '" + folder + "/VantorFileEraser' "), fake.table.constData());
}

void TestSchedulerTask::oldPasswordRemoved_data()
{
    QTest::addColumn<QString>("left");     // what an earlier version left at the password's name
    QTest::addColumn<bool>("folderGoes"); // the emptied ".Launcher" folder goes too
    QTest::newRow("password file") << "file" << true;
    QTest::newRow("password file beside another file") << "file and other" << false;
    QTest::newRow("link planted at the name") << "link" << true;
    QTest::newRow("nothing, an empty folder") << "" << true;
}

// Tasks need no password: one saved by an earlier version is overwritten and
// removed, never followed through a link.
void TestSchedulerTask::oldPasswordRemoved()
{
    QFETCH(QString, left);
    QFETCH(bool, folderGoes);
    const QString path = SchedulerTask::passwordFilePath();
    QCOMPARE(path, m_root.data("/.Launcher/.VantorFileEraser"));
    const QString folder = QFileInfo(path).absolutePath();
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    const QString outside = m_root.base() + "/outside.txt";
    QVERIFY(TestRoot::writeFile(outside, "untouched"));
    // A second name of the file shows what became of its bytes.
    const QString secondName = m_root.data("/second-name");
    QFile::remove(secondName);
    if (left.startsWith("file")) {
        QVERIFY(TestRoot::writeFile(path, "pä$s wörd"));
        QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(secondName).constData()), 0);
    }
    if (left == "file and other")
        QVERIFY(TestRoot::writeFile(folder + "/other", "kept"));
    if (left == "link")
        QVERIFY(QFile::link(outside, path));

    QVERIFY(SchedulerTask::removeSavedPassword());
    QVERIFY(!QFileInfo::exists(path) && !QFileInfo(path).isSymLink());
    QCOMPARE(QFileInfo::exists(folder), !folderGoes);
    QCOMPARE(TestRoot::readFile(outside), QByteArray("untouched"));
    if (left.startsWith("file"))
        QCOMPARE(TestRoot::readFile(secondName), QByteArray(QByteArray("pä$s wörd").size(), '\0'));
    if (left == "file and other")
        QCOMPARE(TestRoot::readFile(folder + "/other"), QByteArray("kept"));
}

// A task that cannot be written says which file and why, in the system's words.
void TestSchedulerTask::failedWriteSaysWhy()
{
    const QString blocked = m_root.base() + "/blocked";
    QVERIFY(TestRoot::writeFile(blocked, "a file where a folder must be"));
    QString why;
    QVERIFY(!SchedulerTask::writeList(blocked + "/vxf_scheduler.plist", {"/a"}, &why));
    QCOMPARE(why, blocked + " could not be written (" + QString::fromLocal8Bit(std::strerror(ENOTDIR)) + ")");
    why.clear();
    QVERIFY(!SchedulerTask::setTask(SchedulerTask::Files, 7, QTime(1, 2), QDate(2026, 1, 1), nullptr, &why));
    QCOMPARE(why, QStringLiteral("no frequency or time is chosen"));
}

void TestSchedulerTask::listReplacedWhole()
{
    const QString path = m_root.data("/vxf_scheduler.plist");
    QVERIFY(SchedulerTask::writeList(path, {"/a", "/b c", "/a"}));
    QByteArray out;
    QCOMPARE(runPython("import plistlib,sys; d=plistlib.load(open(sys.argv[1],'rb')); "
                       "print(sorted((k,type(v).__name__,v) for k,v in d.items()))",
                       {path}, &out),
             0);
    QCOMPARE(out.trimmed(), QByteArray("[('SchedulerFilePath0', 'str', '/a'), ('SchedulerFilePath1', 'str', "
                                       "'/b c'), ('SchedulerFilePath2', 'str', '/a'), ('TotalFiles', 'int', 3)]"));
    QCOMPARE(SchedulerTask::readList(path), QStringList({"/a", "/b c", "/a"}));
    // A shorter list leaves nothing of the longer one behind.
    QVERIFY(SchedulerTask::writeList(path, {"/z"}));
    QCOMPARE(SchedulerTask::readList(path), QStringList({"/z"}));
    QVERIFY(!TestRoot::readFile(path).contains("SchedulerFilePath1"));
    // A write that cannot happen keeps the old list whole.
    QVERIFY(QFile::setPermissions(QFileInfo(path).absolutePath(), QFile::ReadOwner | QFile::ExeOwner));
    const bool refused = !SchedulerTask::writeList(path, {"/y", "/x"});
    QVERIFY(QFile::setPermissions(QFileInfo(path).absolutePath(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    if (::geteuid() != 0)
        QVERIFY(refused);
    if (refused)
        QCOMPARE(SchedulerTask::readList(path), QStringList({"/z"}));
}

void TestSchedulerTask::listNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("kept");
    QTest::newRow("carriage return") << QStringLiteral("a\rb") << true;
    QTest::newRow("line end, tab, carriage return at the end") << QStringLiteral("a\nb\tc\r") << true;
    QTest::newRow("markup characters") << QStringLiteral("a&b<c>\"d'") << true;
    QTest::newRow("Japanese") << QStringLiteral("\u65e5\u672c\u8a9e") << true;
    QTest::newRow("byte that is no UTF-8 (kept as a private-use character)")
        << QStringLiteral("top\uf7ff") << true;
    QTest::newRow("escape character") << QStringLiteral("a\x1b[31m") << false;
}

// Whatever the scheduler saves comes back as it was when the task runs: a
// name the list would change (a carriage return read as a line end names
// another file) is written so it stays; one no list can carry is refused
// when the task is saved, and says which.
void TestSchedulerTask::listNames()
{
    QFETCH(QString, name);
    QFETCH(bool, kept);
    const QString path = m_root.data("/vxf_scheduler.plist");
    QFile::remove(path);
    const QStringList entries{"/docs/" + name, "/docs/plain"};
    QString why;
    QCOMPARE(SchedulerTask::writeList(path, entries, &why), kept);
    if (kept) {
        QString problem;
        QCOMPARE(SchedulerTask::readList(path, &problem), entries);
        QCOMPARE(problem, QString());
    } else {
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(why,
                 "the name of " + FileNames::shown(entries.first()) +
                     " holds a control character, which a task list cannot keep. Rename it, or choose the "
                     "folder that holds it");
    }
}

// One bound for the list the scheduler writes and the one its run reads: a
// list at the bound is written and read whole; one byte more is refused when
// it is saved, and a longer one found when the task runs is refused as too
// large, not as damaged.
void TestSchedulerTask::listBoundShared()
{
    const QString path = m_root.data("/vxf_scheduler.plist");
    const int overhead = SchedulerList::document({"/"}).bytes.size() - 1;
    QString entry = QStringLiteral("/");
    entry += QString(int(SchedulerList::kMaxBytes) - overhead - 1, QLatin1Char('x'));
    QVERIFY(SchedulerTask::writeList(path, {entry}));
    QCOMPARE(QFileInfo(path).size(), SchedulerList::kMaxBytes);
    QString problem = QStringLiteral("not read");
    QStringList read = SchedulerTask::readList(path, &problem);
    QCOMPARE(problem, QString());
    QCOMPARE(read.size(), 1);
    QVERIFY(read.first() == entry);
    read.clear();

    QString why;
    QVERIFY(!SchedulerTask::writeList(path, {entry + 'y'}, &why));
    QCOMPARE(why,
             QStringLiteral("the task list would be larger than 32 MB, the most a task list can hold. Choose "
                            "fewer items, or folders that hold them"));
    QCOMPARE(QFileInfo(path).size(), SchedulerList::kMaxBytes);

    {
        QFile grown(path);
        QVERIFY(grown.open(QIODevice::Append));
        QCOMPARE(grown.write("\n"), qint64(1));
    }
    QVERIFY(SchedulerTask::readList(path, &problem).isEmpty());
    QCOMPARE(problem,
             QStringLiteral("the task list is larger than 32 MB, the most a task list can hold. Schedule "
                            "the task again with fewer items"));
    QFile::remove(path);
}

void TestSchedulerTask::scheduledItems_data()
{
    QTest::addColumn<bool>("traces");
    QTest::addColumn<QStringList>("entries"); // relative to the fixture folder
    QTest::addColumn<QStringList>("items");   // "type:path:size"

    // A folder of a files task is walked as a folder on the files page is.
    QTest::newRow("file, folder, duplicate")
        << false << QStringList{"/docs/a.txt", "/docs", "/docs/a.txt"}
        << QStringList{"0:/docs/a.txt:10", "0:/docs/sub/b.txt:20", "1:/docs/sub:0", "1:/docs:0"};
    QTest::newRow("traces folder: each entry an item, the folder last")
        << true << QStringList{"/docs"}
        << QStringList{"0:/docs/a.txt:10", "0:/docs/sub/b.txt:20", "1:/docs/sub:0", "1:/docs:0"};
    QTest::newRow("letter case differs") << false << QStringList{"/docs/a.txt", "/docs/A.txt"}
                                         << QStringList{"0:/docs/a.txt:10", "0:/docs/A.txt:0"};
    QTest::newRow("gone since saved: a file item that will fail, never free space")
        << false << QStringList{"/gone"} << QStringList{"0:/gone:0"};
    QTest::newRow("gone entry twice: one item")
        << false << QStringList{"/gone", "/gone"} << QStringList{"0:/gone:0"};
    QTest::newRow("trace not there: left out, the others erased")
        << true << QStringList{"/gone", "/docs/a.txt"} << QStringList{"0:/docs/a.txt:10"};
    QTest::newRow("folder contents: each entry an item, the folder kept")
        << true << QStringList{"/Trash/*", "/docs/*"}
        << QStringList{"0:/Trash/x:5", "0:/docs/a.txt:10", "0:/docs/sub/b.txt:20", "1:/docs/sub:0"};
    QTest::newRow("file pattern") << true << QStringList{"/docs/*.TXT", "/trash/t*"}
                                  << QStringList{"0:/docs/a.txt:10", "0:/trash/t.bin:7"};
    QTest::newRow("list of the names found back then")
        << true << QStringList{"/docs/a.txt", "/docs/sub/b.txt"}
        << QStringList{"0:/docs/a.txt:10", "0:/docs/sub/b.txt:20"};
    // A files task names what the user chose: "*" there is a name like any other.
    QTest::newRow("no pattern in a files task") << false << QStringList{"/Trash/*"}
                                                << QStringList{"0:/Trash/*:0"};
    QTest::newRow("link with a final slash is the link")
        << false << QStringList{"/link/", "/link/."} << QStringList{"0:/link:0"};
    QTest::newRow("wildcard matching nothing") << true << QStringList{"/docs/*.none"} << QStringList{};
}

void TestSchedulerTask::scheduledItems()
{
    QFETCH(bool, traces);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, items);
    const QString base = m_root.base() + "/fixture";
    QDir(base).removeRecursively();
    QVERIFY(TestRoot::writeFile(base + "/docs/a.txt", QByteArray(10, 'a')));
    QVERIFY(TestRoot::writeFile(base + "/docs/sub/b.txt", QByteArray(20, 'b')));
    QVERIFY(TestRoot::writeFile(base + "/Trash/x", QByteArray(5, 'x')));
    QVERIFY(TestRoot::writeFile(base + "/trash/t.bin", QByteArray(7, 't')));
    QVERIFY(QFile::link(base + "/docs", base + "/link"));
    QStringList absolute;
    for (const QString& e : entries)
        absolute << base + e;
    QStringList seen;
    for (const APPWIPINGINFO& item : SchedulerTask::scheduledItems(absolute, traces, 4, 2)) {
        QCOMPARE(item.algorithmId, 4);
        QCOMPARE(item.verification, 2);
        seen << QStringLiteral("%1:%2:%3").arg(item.type).arg(item.path.mid(base.size())).arg(item.size);
    }
    // A traces folder's entries come in the order the file system lists them.
    if (traces)
        seen.sort();
    QCOMPARE(seen, items);
}

// The traces task list keeps the catalog's wording: its run finds the
// files that appeared since the task was set, as the window would.
void TestSchedulerTask::tracesListFindsLaterFiles()
{
    struct Catalog : TraceCatalog
    {
    } catalog;
    const QString profile = m_root.path("/profile");
    QDir(profile).removeRecursively();
    QVERIFY(TestRoot::writeFile(profile + "/History", QByteArray(10, 'h')));
    const EntryDef entries[] = {{7, EntryBase::System, EntryKind::Files, "/profile/History*"},
                                {7, EntryBase::System, EntryKind::Folders, "/profile/Cache*"}};
    catalog.AssembleCategory(entries, 2, 7);
    catalog.AddCategoryRecord("Test", CategoryDef{1, 7, {"History", nullptr}}, 1);
    const QString list = m_root.data("/vxf_tracesscheduler.plist");
    QVERIFY(SchedulerList::write(list, SchedulerList::patternsOf(7, catalog.m_recordList, catalog.m_recordList)));

    QVERIFY(TestRoot::writeFile(profile + "/History-wal", QByteArray(20, 'w')));
    QVERIFY(TestRoot::writeFile(profile + "/Cache_Data/f_000001", QByteArray(30, 'c')));
    QStringList seen;
    const EraseRequest request = SchedulerTask::scheduledRun(list, true, 4, 2);
    for (const APPWIPINGINFO& item : request.items.toList())
        seen << QStringLiteral("%1:%2:%3").arg(item.type).arg(item.path.mid(profile.size())).arg(item.size);
    seen.sort();
    QCOMPARE(seen, QStringList({"0:/Cache_Data/f_000001:30", "0:/History-wal:20", "0:/History:10"}));
    QDir(profile).removeRecursively();
}

// A traces task erases what its own entries name and nothing another entry
// of the catalog, built when it runs, names: the caches of the players and
// browsers, or the saved sessions, inside the user's caches.
void TestSchedulerTask::untakenTracesSpared_data()
{
    QTest::addColumn<QStringList>("entries"); // below the home folder
    QTest::addColumn<bool>("homeByLink");     // the home folder named through a link to it
    QTest::addColumn<QStringList>("items");   // "type:path", below the home folder

    const QStringList others{"0:/.cache/other/x", "1:/.cache/other"};
    QTest::newRow("all caches alone") << QStringList{"/.cache/*"} << false << others;
    QTest::newRow("all caches and saved sessions")
        << QStringList{"/.cache/*", "/.cache/sessions/*"} << false
        << others + QStringList{"0:/.cache/sessions/s1", "1:/.cache/sessions"};
    QTest::newRow("home reached through a link") << QStringList{"/.cache/*"} << true << others;
    // The thumbnails' own entry erases them, though the caches' entry, not
    // taken, names them too: the entry naming them most closely decides.
    QTest::newRow("thumbnails alone")
        << QStringList{"/.cache/thumbnails/*"} << false << QStringList{"0:/.cache/thumbnails/t1"};
}

void TestSchedulerTask::untakenTracesSpared()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, homeByLink);
    QFETCH(QStringList, items);
    SetCatalogPlatform(TracePlatform::Linux);
    VantorApp* app = VantorApp::GetInstance();
    const QString realHome = m_root.home();
    const QString link = m_root.base() + "/homelink";
    const QString home = homeByLink ? link : realHome;
    const QString oldHome = app->m_homePath;
    auto restore = qScopeGuard([&] {
        app->m_homePath = oldHome;
        QFile::remove(link);
    });
    // The photo viewer and the browser whose caches lie there are installed.
    for (const char* package : {"shotwell", "google-chrome-stable"})
        QVERIFY(TestRoot::writeFile(m_root.path("/var/lib/dpkg/info/") + package + ".list", "/usr/bin\n"));
    for (const char* file : {"/.cache/other/x", "/.cache/sessions/s1", "/.cache/thumbnails/t1",
                             "/.cache/google-chrome/Default/Cache/Cache_Data/f_000001"})
        QVERIFY(TestRoot::writeFile(realHome + file, "cached"));
    QVERIFY(QDir().mkpath(realHome + "/.cache/shotwell"));
    if (homeByLink)
        QVERIFY(QFile::link(realHome, link));
    app->m_homePath = home;

    QStringList written;
    for (const QString& entry : entries)
        written << home + entry;
    const QString list = m_root.data("/vxf_tracesscheduler.plist");
    QVERIFY(SchedulerList::write(list, written));
    QStringList seen;
    for (const APPWIPINGINFO& item : SchedulerTask::scheduledRun(list, true, 4, 2).items.toList()) {
        QVERIFY2(item.path.startsWith(realHome + '/'), qPrintable(item.path));
        seen << QStringLiteral("%1:%2").arg(item.type).arg(item.path.mid(realHome.size()));
    }
    seen.sort();
    items.sort();
    QCOMPARE(seen, items);
}

// A task whose list names nothing runs nothing: the run is one failed item,
// the list, with the reason, never a "Completed" run of no items.
void TestSchedulerTask::listOfNothingFails_data()
{
    QTest::addColumn<QByteArray>("content"); // the list file's bytes; empty with no file: none
    QTest::addColumn<bool>("file");
    QTest::addColumn<QString>("reason");
    const QString empty = QStringLiteral("the task list is empty: nothing it named is left to erase. Schedule the "
                                         "task again");
    QTest::newRow("0 bytes") << QByteArray() << true << empty;
    QTest::newRow("a list of no entries") << SchedulerList::document({}).bytes << true << empty;
    QTest::newRow("missing") << QByteArray() << false
                             << QStringLiteral("the task list is missing: it was removed or moved after the task "
                                               "was scheduled. Schedule the task again");
}

void TestSchedulerTask::listOfNothingFails()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, file);
    QFETCH(QString, reason);
    const QString path = m_root.data("/vxf_scheduler.plist");
    QFile::remove(path);
    if (file) {
        QVERIFY(TestRoot::writeFile(path, content));
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
    const EraseRequest request = SchedulerTask::scheduledRun(path, false, 4, 2);
    QCOMPARE(request.items.size(), 1);
    const APPWIPINGINFO item = request.items.at(0);
    QCOMPARE(item.path, path);
    QCOMPARE(item.note, int(NoteRejected));
    QCOMPARE(item.noteSubject, reason);
}

QTEST_GUILESS_MAIN(TestSchedulerTask)
#include "tst_schedulertask.moc"
