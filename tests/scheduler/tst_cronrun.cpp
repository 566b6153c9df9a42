#include "app/VantorApp.h"
#include "platform/CommandRunner.h"
#include "platform/DataFolder.h"
#include "records/LocalDb.h"
#include "scheduler/SchedulerTask.h"
#include "support/RootProcesses.h"
#include "support/ScratchMounts.h"
#include "support/TestRoot.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/mount.h>

// A scheduled task as the system runs it: a real cron daemon, in a mount
// namespace of the test's own (its spool, /etc/crontab, /etc/cron.d and /run
// replaced by empty ones, so neither the machine's tables nor its daemon are
// seen), starts the entry the program wrote for the next minute of the
// user's zone, whose folders hold what cron and the shell read in their own
// ways, after a change crontab refused and a task of the other kind set from
// another session; the launcher hands off to the program, which erases the
// saved files and records the run as a scheduled one.
class TestCronRun : public QObject
{
    Q_OBJECT

private slots:
    void cronDaemonRunsTheEntry();

private:
    // Every folder below it is named in the entry's line, which cron takes
    // only up to about a thousand characters: short, whatever the checkout's path.
    TestRoot m_root{TestRoot::Short};
};

namespace {

const QString kProgram = QStringLiteral(VANTOR_INNER_MACOS_DIR) + QStringLiteral("/VantorFileEraser");

// Binds an empty folder (or file) of the test over a system path.
bool bindOver(const QString& own, const char* target)
{
    return ::mount(QFile::encodeName(own).constData(), target, nullptr, MS_BIND, nullptr) == 0;
}

// The user's crontab as the crontab program lists it.
QByteArray userTable()
{
    QProcess crontab;
    crontab.start(QStringLiteral("crontab"), {QStringLiteral("-l")});
    crontab.waitForFinished(30000);
    return crontab.readAllStandardOutput();
}

bool setUserTable(const QByteArray& table)
{
    QProcess crontab;
    crontab.start(QStringLiteral("crontab"), {QStringLiteral("-")});
    crontab.write(table);
    crontab.closeWriteChannel();
    return crontab.waitForFinished(30000) && crontab.exitCode() == 0;
}

// "Status|EraserType" of the scheduled runs in the records, and their file rows.
QStringList scheduledRuns(QStringList* files)
{
    QStringList runs;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("cron-read"));
        db.setDatabaseName(LocalDb::databasePath());
        if (QFileInfo::exists(LocalDb::databasePath()) && db.open()) {
            QSqlQuery q(db);
            q.exec(
                QStringLiteral("SELECT ProcessID, Status, EraserType FROM ProcessInfo WHERE EraserType = 2 "
                               "AND ProcessEndTime IS NOT NULL AND Status <> ''"));
            while (q.next()) {
                runs << q.value(1).toString() + QLatin1Char('|') + q.value(2).toString();
                QSqlQuery f(db);
                f.prepare(
                    QStringLiteral("SELECT FileName, FileStatus FROM VantorFileData WHERE ProcessID = ?"));
                f.addBindValue(q.value(0));
                f.exec();
                while (f.next())
                    *files << f.value(0).toString() + QLatin1Char('|') + f.value(1).toString();
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("cron-read"));
    return runs;
}

} // namespace

void TestCronRun::cronDaemonRunsTheEntry()
{
    QVERIFY(m_root.isValid());
    if (!QFileInfo(kProgram).isExecutable())
        QSKIP("not built: the program");
    const QString cron = QStandardPaths::findExecutable(QStringLiteral("cron"), {"/usr/sbin", "/sbin"});
    if (cron.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("crontab")).isEmpty())
        QSKIP("not installed: cron");
    for (const char* path : {"/var/spool/cron/crontabs", "/etc/cron.d", "/etc/crontab", "/run"}) {
        if (!QFileInfo::exists(QLatin1String(path)))
            QSKIP(qPrintable(QStringLiteral("not installed: cron (%1 is missing)").arg(QLatin1String(path))));
    }
    const QString why = enterOwnMountNamespace();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    const QString own = m_root.base() + QStringLiteral("/system");
    for (const char* folder : {"/spool", "/cron.d", "/run"})
        QVERIFY(QDir().mkpath(own + QLatin1String(folder)));
    QVERIFY(TestRoot::writeFile(own + QStringLiteral("/crontab"), QByteArray()));
    QVERIFY(bindOver(own + QStringLiteral("/spool"), "/var/spool/cron/crontabs"));
    QVERIFY(bindOver(own + QStringLiteral("/cron.d"), "/etc/cron.d"));
    QVERIFY(bindOver(own + QStringLiteral("/crontab"), "/etc/crontab"));
    QVERIFY(bindOver(own + QStringLiteral("/run"), "/run"));

    // Every folder the line names holds what cron and the shell read in their
    // own ways: backslashes (alone, doubled, before "%"), "%", quotes, "$",
    // backticks and a blank (short, so the line stays within what cron takes).
    const QString hostile = QStringLiteral(" a\\\\b\\%c\\\\%d%e\\f'q\"$x`");
    // A short folder of the test's own: the line holds each of these paths,
    // and cron takes only so long a line.
    QTemporaryDir shortBase(QStringLiteral("/tmp/vcr-XXXXXX"));
    QVERIFY(shortBase.isValid());
    const QString base = shortBase.path();
    const QString root = base + QStringLiteral("/root") + hostile;
    const QString home = base + QStringLiteral("/home") + hostile;
    const QString dataHome = base + QStringLiteral("/data") + hostile;
    for (const QString& folder : {root, home, dataHome})
        QVERIFY(QDir().mkpath(folder));
    qputenv("VANTOR_ROOT", QFile::encodeName(root));
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    qunsetenv("XAUTHORITY");
    // The daemon reads the table in the system's zone; the user's session keeps another.
    QVERIFY(QDir().mkpath(root + QStringLiteral("/etc")));
    const QFileInfo systemZone(QStringLiteral("/etc/localtime"));
    if (systemZone.isSymLink())
        QVERIFY(QFile::link(systemZone.symLinkTarget(), root + QStringLiteral("/etc/localtime")));
    QFile::copy(QStringLiteral("/etc/timezone"), root + QStringLiteral("/etc/timezone"));
    const QByteArray userZone =
        QDateTime::currentDateTime().offsetFromUtc() == 5 * 3600 + 45 * 60 ? "Asia/Tokyo" : "Asia/Kathmandu";
    qputenv("TZ", userZone);
    VantorApp::GetInstance()->setDefaultPaths();

    // What the user chose, saved as the scheduler page saves it.
    const QString docs = home + QStringLiteral("/Docs");
    QVERIFY(TestRoot::writeFile(docs + QStringLiteral("/a.txt"), QByteArray(3000, 'a')));
    QVERIFY(TestRoot::writeFile(docs + QStringLiteral("/folder/b.dat"), QByteArray(5000, 'b')));
    QVERIFY(TestRoot::writeFile(docs + QStringLiteral("/keep.txt"), "keep"));
    const QString data = DataFolder::path();
    QVERIFY(data.startsWith(dataHome));
    const QStringList entries{docs + QStringLiteral("/a.txt"), docs + QStringLiteral("/folder")};
    // The traces the settings chose: one this computer does not have.
    QVERIFY(SchedulerTask::writeList(VantorApp::GetInstance()->m_tracesSchedulerPath, {QStringLiteral("/nowhere/trace")}));

    // The task for the next whole minute, in the user's zone, that is at least
    // a few seconds away, so the daemon has read the new table before it comes.
    QDateTime when = QDateTime::currentDateTime().addSecs(60);
    if (when.time().second() > 52)
        when = when.addSecs(60);
    qunsetenv("DISPLAY"); // no desktop here: the run goes to the offscreen platform

    // The user's own table: one line that shows the daemon ran the minute.
    const QString ownMark = m_root.base() + QStringLiteral("/own-line-ran");
    QVERIFY(setUserTable("# the user's own\n* * * * * touch '" + QFile::encodeName(ownMark) + "'\n"));
    // A copy of the program in a folder whose name breaks the entry's line:
    // written as it is, the rest of the name would be an entry of its own.
    const QString pwned = m_root.base() + QStringLiteral("/PWNED");
    const QString hostileFolder =
        m_root.base() + QStringLiteral("/x\n* * * * * touch ") + pwned + QStringLiteral(" #");
    QVERIFY(QDir().mkpath(hostileFolder));
    QVERIFY(QFile::link(kProgram, hostileFolder + QStringLiteral("/VantorFileEraser")));
    {
        const QByteArray before = userTable();
        QString why;
        QVERIFY(!SchedulerTask::setTask(SchedulerTask::Traces, SchedulerTask::Daily, when.time(), when.date(),
                                        nullptr, &why, hostileFolder + QStringLiteral("/VantorFileEraser")));
        QVERIFY2(why.contains(QStringLiteral("x\\n* * * * * touch")), qPrintable(why));
        QCOMPARE(userTable(), before);
    }
    // The program, reached through a folder as hostile as the others.
    const QString program = base + QStringLiteral("/bin") + hostile + QStringLiteral("/VantorFileEraser");
    QVERIFY(QDir().mkpath(QFileInfo(program).path()));
    QVERIFY(QFile::link(kProgram, program));
    QString problem;
    QVERIFY2(SchedulerTask::setTask(SchedulerTask::Files, SchedulerTask::Daily, when.time(), when.date(), &entries,
                                    &problem, program),
             qPrintable(problem));
    const QByteArray table = userTable();
    const QByteArray agent = TestRoot::readFile(SchedulerTask::agentPath(SchedulerTask::Files));

    // A change crontab refuses (a home folder too long for a line) leaves the
    // task as it was: it still fires at its time.
    const QString longHome = base + QStringLiteral("/hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh"
                                                            "hhhhhhhhhhhhhhhhhhhhhhhhhhhhhh")
                                                 .repeated(6);
    qputenv("HOME", QFile::encodeName(longHome));
    const QStringList others{docs + QStringLiteral("/keep.txt")};
    const bool changed = SchedulerTask::setTask(SchedulerTask::Files, SchedulerTask::Weekly, QTime(1, 2),
                                                when.date(), &others, &problem, program);
    qputenv("HOME", QFile::encodeName(home));
    QVERIFY(!changed);
    QVERIFY2(problem.contains(QStringLiteral("the home folder (HOME)")), qPrintable(problem));
    QCOMPARE(userTable(), table);
    QCOMPARE(TestRoot::readFile(SchedulerTask::agentPath(SchedulerTask::Files)), agent);
    QCOMPARE(SchedulerTask::readList(VantorApp::GetInstance()->m_fileSchedulerPath), entries);

    // A traces task set later from a session without the data folder's
    // variable leaves the files task's line as it is.
    qunsetenv("XDG_DATA_HOME");
    VantorApp::GetInstance()->setDefaultPaths();
    QVERIFY(SchedulerTask::writeList(VantorApp::GetInstance()->m_tracesSchedulerPath, {QStringLiteral("/nowhere/trace")}));
    QVERIFY2(SchedulerTask::setTask(SchedulerTask::Traces, SchedulerTask::Daily, when.addSecs(-7200).time(),
                                    when.date(), nullptr, &problem, program),
             qPrintable(problem));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    VantorApp::GetInstance()->setDefaultPaths();
    const QByteArray both = userTable();
    QVERIFY2(both.startsWith(table), both.constData());

    QProcess daemon;
    daemon.setProcessChannelMode(QProcess::ForwardedChannels);
    // The daemon gives its jobs only what their table says, as on any system.
    QProcessEnvironment clean;
    clean.insert(QStringLiteral("PATH"), QStringLiteral("/usr/sbin:/usr/bin:/sbin:/bin"));
    daemon.setProcessEnvironment(clean);
    daemon.start(cron, {QStringLiteral("-f")});
    QVERIFY(daemon.waitForStarted(10000));
    const auto stop = qScopeGuard([&daemon, &root] {
        daemon.kill();
        daemon.waitForFinished(10000);
        for (qint64 pid : processesOfRoot(root))
            ::kill(pid_t(pid), SIGKILL);
    });

    // Up to the minute, the run, and its end: generous, only to stop a hang.
    QStringList files;
    QTRY_VERIFY_WITH_TIMEOUT(!scheduledRuns(&files).isEmpty(), 180000);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(ownMark), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(processesOfRoot(root).isEmpty(), 60000);
    files.clear();
    const QStringList runs = scheduledRuns(&files);
    QCOMPARE(runs, QStringList{QStringLiteral("Completed|2")});
    files.sort();
    QCOMPARE(files, (QStringList{QStringLiteral("a.txt|Completed"), QStringLiteral("b.dat|Completed"),
                                 QStringLiteral("folder|Completed")}));
    QVERIFY(!QFileInfo::exists(docs + QStringLiteral("/a.txt")));
    QVERIFY(!QFileInfo::exists(docs + QStringLiteral("/folder")));
    QCOMPARE(TestRoot::readFile(docs + QStringLiteral("/keep.txt")), QByteArray("keep"));
    QVERIFY(daemon.state() == QProcess::Running);
    // The minute came and went: the name made no line of its own.
    QVERIFY(!QFileInfo::exists(pwned));
    QVERIFY(!userTable().contains("touch " + QFile::encodeName(pwned)));

    // What the run left in its log, read as its user would: a time in the
    // user's zone on every line, how it ended, and nothing that reads like a problem.
    const QString log = QString::fromLocal8Bit(TestRoot::readFile(data + QStringLiteral("/Scheduler.log")));
    const QString zone = userZone == "Asia/Tokyo" ? QStringLiteral("UTC+09:00") : QStringLiteral("UTC+05:45");
    const QRegularExpression stamp(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d ") + QRegularExpression::escape(zone) +
                                   QStringLiteral(" \\S"));
    for (const QString& line : log.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        QVERIFY2(stamp.match(line).hasMatch(), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral(" ended Completed: 3 erased, 0 failed")), qPrintable(log));
    QVERIFY2(!log.contains(QStringLiteral("warning:")) && !log.contains(QStringLiteral("error:")),
             qPrintable(log));
}

QTEST_GUILESS_MAIN(TestCronRun)
#include "tst_cronrun.moc"
