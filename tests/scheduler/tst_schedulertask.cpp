#include "engine/WipeTypes.h"
#include "platform/CommandRunner.h"
#include "platform/LaunchAgentCron.h"
#include "platform/PlistFormat.h"
#include "platform/Root.h"
#include "scheduler/SchedulerTask.h"
#include "support/RecordingCommandRunner.h"
#include "support/TestRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

class TestSchedulerTask : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void agentFiles_data();
    void agentFiles();
    void unknownFrequencyWritesNothing();
    void reloadOrder();
    void cronCommandKeepsHostilePath();
    void passwordOwnerOnly();
    void listReplacedWhole();
    void scheduledItems_data();
    void scheduledItems();

private:
    TestRoot m_root;
};

namespace {

mode_t modeOf(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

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

} // namespace

void TestSchedulerTask::initTestCase()
{
    QVERIFY(m_root.isValid());
    qputenv("DISPLAY", ":7");
    qputenv("XAUTHORITY", "/home/someone/.Xauthority");
}

void TestSchedulerTask::cleanup()
{
    CommandRunner::setInstance(nullptr);
    QDir(m_root.root()).removeRecursively();
}

void TestSchedulerTask::agentFiles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("calendar"); // what plistlib reads under StartCalendarInterval
    QTest::addColumn<QString>("cronTimes"); // minute hour day month weekday

    QTest::newRow("daily at midnight, traces")
        << 0 << 0 << QDate(2026, 12, 9) << QTime(0, 0)
        << "StartCalendarInterval/Hour=int:0\nStartCalendarInterval/Minute=int:0\n" << "0 0 * * *";
    QTest::newRow("weekly on a Sunday, files")
        << 1 << 1 << QDate(2026, 12, 13) << QTime(14, 5)
        << "StartCalendarInterval/Hour=int:14\nStartCalendarInterval/Minute=int:5\n"
           "StartCalendarInterval/Weekday=int:7\n"
        << "5 14 * * 7";
    QTest::newRow("weekly on a Monday, files")
        << 1 << 1 << QDate(2026, 12, 14) << QTime(23, 59)
        << "StartCalendarInterval/Hour=int:23\nStartCalendarInterval/Minute=int:59\n"
           "StartCalendarInterval/Weekday=int:1\n"
        << "59 23 * * 1";
    QTest::newRow("monthly on the 31st, traces")
        << 0 << 2 << QDate(2026, 12, 31) << QTime(9, 30)
        << "StartCalendarInterval/Day=int:31\nStartCalendarInterval/Hour=int:9\n"
           "StartCalendarInterval/Minute=int:30\n"
        << "30 9 31 * *";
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
    QVERIFY(SchedulerTask::writeAgent(taskKind, frequency, time, today));

    const QString agent = SchedulerTask::agentPath(taskKind);
    const QString label = kind == 1 ? "com.Vantor.VantorLauncherFileFolder" : "com.Vantor.VantorLauncher";
    const QString argument = kind == 1 ? "VantorLauncherFileFolder" : "VantorLauncher";
    QCOMPARE(agent, m_root.path("/Library/LaunchAgents/" + label + ".plist"));
    const QString program = SchedulerTask::programPath();
    QVERIFY(QFileInfo(program).isAbsolute());
    QCOMPARE(agentAsPython(agent), "Label=str:'" + label + "'\nOnDemand=bool:True\nProgramArguments=list:['" +
                                       program + "', '" + argument + "']\n" + calendar);

    // Loading goes through the real command runner to the cron stand-in.
    QVERIFY(SchedulerTask::reloadAgents(taskKind));
    const QString entry = LaunchAgentCron::entryPath(label);
    QCOMPARE(entry, m_root.path("/etc/cron.d/" + label));
    const QString text = QString::fromUtf8(TestRoot::readFile(entry));
    QVERIFY2(text.contains("\nDISPLAY=:7\nXAUTHORITY=/home/someone/.Xauthority\n"), qPrintable(text));
    QVERIFY2(text.contains("\nVANTOR_ROOT=" + m_root.root() + "\n"), qPrintable(text));
    const QString user = QDir(QDir::homePath()).dirName();
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.last().startsWith(cronTimes + ' '), qPrintable(lines.last()));
    QVERIFY2(lines.last().endsWith(" '" + program + "' '" + argument + "'"), qPrintable(lines.last()));
    QCOMPARE(modeOf(entry), mode_t(0644));
    // The other kind has no agent: its reload fails quietly and leaves no entry.
    const QString other = kind == 1 ? "com.Vantor.VantorLauncher" : "com.Vantor.VantorLauncherFileFolder";
    QVERIFY(!QFileInfo::exists(LaunchAgentCron::entryPath(other)));

    QCOMPARE(CommandRunner::instance()->run("launchctl", {"unload", agent}).status, 0);
    QVERIFY(!QFileInfo::exists(entry));
    QVERIFY(QFileInfo::exists(agent));
}

void TestSchedulerTask::unknownFrequencyWritesNothing()
{
    QVERIFY(!SchedulerTask::writeAgent(SchedulerTask::Files, 3, QTime(1, 2), QDate(2026, 1, 1)));
    QVERIFY(!SchedulerTask::writeAgent(SchedulerTask::Files, -1, QTime(1, 2), QDate(2026, 1, 1)));
    QVERIFY(!QFileInfo::exists(SchedulerTask::agentPath(SchedulerTask::Files)));
}

void TestSchedulerTask::reloadOrder()
{
    RecordingCommandRunner fake;
    CommandRunner::setInstance(&fake);
    const QString traces = SchedulerTask::agentPath(SchedulerTask::Traces);
    const QString files = SchedulerTask::agentPath(SchedulerTask::Files);
    QVERIFY(SchedulerTask::reloadAgents(SchedulerTask::Files));
    QStringList seen;
    for (const auto& call : fake.calls())
        seen << call.program + ' ' + call.args.join(' ');
    QCOMPARE(seen, QStringList({"launchctl unload " + traces, "launchctl load " + traces,
                                "launchctl unload " + files, "launchctl load " + files}));
    // A refused load of the task's own agent is a failure.
    fake.setAnswer("launchctl", 1);
    QVERIFY(!SchedulerTask::reloadAgents(SchedulerTask::Traces));
}

void TestSchedulerTask::cronCommandKeepsHostilePath()
{
    // The program path is fixed by where the program lies; whatever it holds,
    // the shell cron hands the line to must start exactly that file.
    const QString folder = m_root.base() + "/bin 'q' $(touch pwned) `x` 100%";
    const QString program = folder + "/VantorFileEraser";
    const QString argsFile = m_root.base() + "/args.txt";
    QVERIFY(TestRoot::writeFile(program, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > '%1'\n")
                                              .arg(argsFile)
                                              .toUtf8()));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QSettings::SettingsMap map =
        SchedulerTask::agentMap(SchedulerTask::Files, SchedulerTask::Daily, QTime(3, 4), QDate(2026, 1, 1), program);
    QFile agent(m_root.base() + "/agent.plist");
    QVERIFY(agent.open(QIODevice::WriteOnly));
    QVERIFY(PlistFormat::write(agent, map));
    agent.close();

    const QString text = LaunchAgentCron::entryText(agent.fileName(), "someone", ":0", QString());
    QString line = text.split('\n', Qt::SkipEmptyParts).last();
    QVERIFY(line.startsWith("4 3 * * * someone "));
    line = line.mid(QStringLiteral("4 3 * * * someone ").size());
    line.replace("\\%", "%"); // what cron does before the shell sees the line
    QProcess shell;
    shell.setWorkingDirectory(m_root.base());
    shell.start("/bin/sh", {"-c", line});
    QVERIFY(shell.waitForFinished(TimeBounds::kHangMs));
    QCOMPARE(shell.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(TestRoot::readFile(argsFile)), program + "\nVantorLauncherFileFolder\n");
    QVERIFY(!QFileInfo::exists(m_root.base() + "/pwned"));
}

void TestSchedulerTask::passwordOwnerOnly()
{
    const QString path = SchedulerTask::passwordFilePath();
    QCOMPARE(path, m_root.path("/Library/Application Support/.VantorFileEraser/.Launcher/.VantorFileEraser"));
    // A link planted at the name is replaced, never written through.
    const QString outside = m_root.base() + "/outside.txt";
    QVERIFY(TestRoot::writeFile(outside, "untouched"));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(QFile::link(outside, path));
    QVERIFY(SchedulerTask::writePassword(QStringLiteral("pä$s wörd")));
    QCOMPARE(TestRoot::readFile(path), QStringLiteral("pä$s wörd").toUtf8());
    QCOMPARE(modeOf(path), mode_t(0600));
    QCOMPARE(TestRoot::readFile(outside), QByteArray("untouched"));
    QCOMPARE(SchedulerTask::readPassword(), QStringLiteral("pä$s wörd"));
    // Several lines: the page shows the last one, trimmed.
    QVERIFY(TestRoot::writeFile(path, "first\n  second  \n"));
    QCOMPARE(SchedulerTask::readPassword(), QStringLiteral("second"));
    QVERIFY(QFile::remove(path));
    QVERIFY(SchedulerTask::readPassword().isNull());
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestSchedulerTask::listReplacedWhole()
{
    const QString path = m_root.path("/Applications/VantorFileEraser/vxf_scheduler.plist");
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

void TestSchedulerTask::scheduledItems_data()
{
    QTest::addColumn<bool>("traces");
    QTest::addColumn<QStringList>("entries"); // relative to the fixture folder
    QTest::addColumn<QStringList>("items");   // "type:path:size"

    QTest::newRow("file, folder, duplicate")
        << false << QStringList{"/docs/a.txt", "/docs", "/docs/a.txt"}
        << QStringList{"0:/docs/a.txt:10", "1:/docs:30"};
    QTest::newRow("letter case differs") << false << QStringList{"/docs/a.txt", "/docs/A.txt"}
                                         << QStringList{"0:/docs/a.txt:10", "0:/docs/A.txt:0"};
    QTest::newRow("gone since saved: a file item that will fail, never free space")
        << false << QStringList{"/gone"} << QStringList{"0:/gone:0"};
    QTest::newRow("Trash contents become the Trash folder")
        << true << QStringList{"/Trash/*"} << QStringList{"1:/Trash:5"};
    QTest::newRow("lower-case trash keeps its wildcard, expanded")
        << true << QStringList{"/trash/*"} << QStringList{"0:/trash/t.bin:7"};
    QTest::newRow("Trash rule only for traces") << false << QStringList{"/Trash/*"}
                                                << QStringList{"0:/Trash/x:5"};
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
    QStringList absolute;
    for (const QString& e : entries)
        absolute << base + e;
    QStringList seen;
    for (const APPWIPINGINFO& item : SchedulerTask::scheduledItems(absolute, traces, 4, 2)) {
        QCOMPARE(item.algorithmId, 4);
        QCOMPARE(item.verification, 2);
        seen << QStringLiteral("%1:%2:%3").arg(item.type).arg(item.path.mid(base.size())).arg(item.size);
    }
    QCOMPARE(seen, items);
}

QTEST_GUILESS_MAIN(TestSchedulerTask)
#include "tst_schedulertask.moc"
