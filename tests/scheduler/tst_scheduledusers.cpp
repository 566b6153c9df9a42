#include "platform/PlistFormat.h"
#include "scheduler/SchedulerTask.h"
#include "support/BundleFixture.h"
#include "support/RootProcesses.h"
#include "support/ScratchMounts.h"
#include "support/TestRoot.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// An account of this computer.
struct Account
{
    QString name;
    uint uid = 0;
    uint gid = 0;
    QString home;
};

// The accounts made for the test, and the copy of the program they start.
struct Accounts
{
    QList<Account> list;
    QString program;
};

// Two users of one computer whose scheduled tasks fire in the same minute:
// both scheduled starts are the program as the system's scheduler starts it
// (the launcher word, as each user, no display), at the same moment. Each
// erases its user's files and records its run; neither blocks, misleads or
// waits for the other.
class TestScheduledUsers : public QObject
{
    Q_OBJECT

private slots:
    // The homes, shared folders and accounts stand for a computer's own,
    // which every user may read and go through: made so whatever umask the
    // suite runs with.
    void initTestCase() { ::umask(022); }
    void twoUsersAtTheSameMoment();
    void twoTasksOfOneUserAtTheSameMoment();
    void sharedFolderOfTwoUsers_data();
    void sharedFolderOfTwoUsers();

private:
    void runScheduledAs(const Accounts& accounts, const QList<Account>& who, const QString& tmp);
    // Other users go through it: in a short folder of its own, whatever the
    // checkout's folders let them reach.
    TestRoot m_root{TestRoot::Short};
};

namespace {

const QString kProgram = QStringLiteral(VANTOR_INNER_MACOS_DIR) + QStringLiteral("/VantorFileEraser");

// The account's line of a passwd file, or an empty account.
Account accountIn(const QString& passwd, const QString& name)
{
    Account account;
    for (const QByteArray& line : TestRoot::readFile(passwd).split('\n')) {
        const QList<QByteArray> fields = line.split(':');
        if (fields.size() >= 6 && QString::fromUtf8(fields.at(0)) == name) {
            account.name = name;
            account.uid = fields.at(2).toUInt();
            account.gid = fields.at(3).toUInt();
            account.home = QString::fromUtf8(fields.at(5));
        }
    }
    return account;
}

// Hands the tree to the account, as if the account had made it.
bool giveTo(const QString& path, const Account& account)
{
    bool ok = ::lchown(QFile::encodeName(path).constData(), account.uid, account.gid) == 0;
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        ok = ::lchown(QFile::encodeName(it.next()).constData(), account.uid, account.gid) == 0 && ok;
    return ok;
}

// Two accounts of this computer (for starting the built program as them),
// made once in copies of the account files,
// which stand in for the machine's own only inside this test's mount
// namespace, and the copy of the program they start (the build's folders may
// be closed to them); why they cannot be made here, or empty.
QString makeAccounts(const QString& base, Accounts* made)
{
    static Accounts accounts;
    static QString why;
    static bool tried = false;
    if (!tried) {
        tried = true;
        why = [&]() -> QString {
            if (!QFileInfo(kProgram).isExecutable())
                return QStringLiteral("not built: the program");
            if (::geteuid() != 0)
                return QStringLiteral("needs root: making accounts and starting programs as them");
            const QString useradd =
                QStandardPaths::findExecutable(QStringLiteral("useradd"), {"/usr/sbin", "/sbin"});
            if (useradd.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
                return QStringLiteral("not installed: useradd or setpriv");
            const QString cannot = enterOwnMountNamespace();
            if (!cannot.isEmpty())
                return cannot;
            const QString etc = base + QStringLiteral("/etc");
            if (!QFile::setPermissions(base, QFileDevice::Permissions(0x7755)) || !QDir().mkpath(etc))
                return QStringLiteral("the test's folder cannot be prepared");
            for (const char* name : {"passwd", "group", "shadow", "gshadow", "login.defs"}) {
                const QString source = QStringLiteral("/etc/") + QLatin1String(name);
                if (QFileInfo::exists(source) && !QFile::copy(source, etc + QLatin1Char('/') + QLatin1String(name)))
                    return QStringLiteral("cannot copy ") + source;
            }
            for (const char* name : {"vantor-user-a", "vantor-user-b"}) {
                const QString home = base + QStringLiteral("/homes/") + QLatin1String(name);
                if (!runTool(useradd, {"--prefix", base, "-M", "-U", "-d", home, "-s", "/bin/sh", QLatin1String(name)}))
                    return QStringLiteral("useradd failed");
                const Account account = accountIn(etc + QStringLiteral("/passwd"), QLatin1String(name));
                if (account.uid == 0)
                    return QStringLiteral("the new account is not in the copy of passwd");
                accounts.list << account;
            }
            const BundleFixture copy{base + QStringLiteral("/bundle/KestrelFileEraser.app")};
            if (!copy.copyBuilt())
                return QStringLiteral("the program cannot be copied where the accounts reach it");
            accounts.program = copy.program();
            for (const char* name : {"passwd", "group"}) {
                const QByteArray target = QByteArray("/etc/") + name;
                if (::mount(QFile::encodeName(etc + QLatin1Char('/') + QLatin1String(name)).constData(),
                            target.constData(), nullptr, MS_BIND, nullptr) != 0)
                    return QStringLiteral("cannot bind the copy of ") + QLatin1String(target);
            }
            return QString();
        }();
        if (!why.isEmpty())
            accounts = Accounts();
    }
    *made = accounts;
    return why;
}

// "Status|EraserType" of the ended runs in a user's records, and "name|status" of their files.
QStringList runsOf(const QString& database, QStringList* files)
{
    QStringList runs;
    const QString connection = QStringLiteral("read-") + database;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(database);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (QFileInfo::exists(database) && db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("SELECT ProcessID, Status, EraserType FROM ProcessInfo WHERE "
                                  "ProcessEndTime IS NOT NULL AND Status <> ''"));
            while (q.next()) {
                runs << q.value(1).toString() + QLatin1Char('|') + q.value(2).toString();
                QSqlQuery f(db);
                f.prepare(QStringLiteral("SELECT FileName, FileStatus FROM VantorFileData WHERE ProcessID = ?"));
                f.addBindValue(q.value(0));
                f.exec();
                while (f.next())
                    *files << f.value(0).toString() + QLatin1Char('|') + f.value(1).toString();
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return runs;
}

} // namespace

// The users' scheduled files tasks started at the same moment, as the
// scheduler starts them: as the user, with what the task's line gives, and no
// display; back once every run they started has ended.
void TestScheduledUsers::runScheduledAs(const Accounts& accounts, const QList<Account>& who, const QString& tmp)
{
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    QList<QProcess*> starts;
    const auto stop = qScopeGuard([&starts, this] {
        for (qint64 pid : processesOfRoot(m_root.root()))
            ::kill(pid_t(pid), SIGKILL);
        qDeleteAll(starts);
    });
    for (const Account& account : who) {
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/sbin:/usr/bin:/sbin:/bin"));
        env.insert(QStringLiteral("HOME"), account.home);
        env.insert(QStringLiteral("VANTOR_ROOT"), m_root.root());
        env.insert(QStringLiteral("TMPDIR"), tmp);
        auto* start = new QProcess;
        start->setProcessEnvironment(env);
        start->setProcessChannelMode(QProcess::ForwardedChannels);
        start->setProgram(setpriv);
        start->setArguments({QStringLiteral("--reuid=%1").arg(account.uid), QStringLiteral("--regid=%1").arg(account.gid),
                             QStringLiteral("--clear-groups"), QStringLiteral("--"), accounts.program,
                             QStringLiteral("VantorLauncherFileFolder")});
        starts << start;
    }
    for (QProcess* start : qAsConst(starts))
        start->start();
    for (QProcess* start : qAsConst(starts)) {
        // Beside the suite's disk-heavy tests a start may take longer than the usual bound.
        QVERIFY2(start->waitForFinished(TimeBounds::kNeverMs), qPrintable(whereProcessesOfRootWait(m_root.root())));
        QCOMPARE(start->exitCode(), 0);
    }
    // The runs the hand-offs opened: generous, only to stop a hang.
    QTRY_VERIFY2_WITH_TIMEOUT(processesOfRoot(m_root.root()).isEmpty(),
                              qPrintable(whereProcessesOfRootWait(m_root.root())), 120000);
}

void TestScheduledUsers::twoUsersAtTheSameMoment()
{
    QVERIFY(m_root.isValid());
    Accounts made;
    const QString why = makeAccounts(m_root.base(), &made);
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    const QList<Account>& accounts = made.list;
    const QString base = m_root.base();
    // One computer: one shared temporary folder, open to every user as the system's is.
    const QString varTmp = m_root.path(QStringLiteral("/var/tmp"));
    const QString tmp = base + QStringLiteral("/tmp");
    for (const QString& shared : {varTmp, tmp}) {
        QVERIFY(QDir().mkpath(shared));
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    }
    // Each user's own task: a file to erase, one to keep, and the saved list.
    for (const Account& account : qAsConst(accounts)) {
        const QString docs = account.home + QStringLiteral("/Docs");
        QVERIFY(TestRoot::writeFile(docs + QStringLiteral("/a.txt"), QByteArray(3000, 'a')));
        QVERIFY(TestRoot::writeFile(docs + QStringLiteral("/keep.txt"), "keep"));
        const QString data = account.home + QStringLiteral("/.local/share/VantorFileEraser");
        QVERIFY(SchedulerTask::writeList(data + QStringLiteral("/vxf_scheduler.plist"),
                                         {docs + QStringLiteral("/a.txt")}));
        QVERIFY(QFile::setPermissions(account.home, QFileDevice::Permissions(0x7700)));
        QVERIFY(giveTo(account.home, account));
    }

    // Both starts at the same moment, as the scheduler starts them.
    runScheduledAs(made, accounts, tmp);
    if (QTest::currentTestFailed())
        return;

    for (const Account& account : qAsConst(accounts)) {
        const QString data = account.home + QStringLiteral("/.local/share/VantorFileEraser");
        QStringList files;
        QCOMPARE(runsOf(data + QStringLiteral("/VantorFile"), &files), QStringList{QStringLiteral("Completed|2")});
        QCOMPARE(files, QStringList{QStringLiteral("a.txt|Completed")});
        QVERIFY(!QFileInfo::exists(account.home + QStringLiteral("/Docs/a.txt")));
        QCOMPARE(TestRoot::readFile(account.home + QStringLiteral("/Docs/keep.txt")), QByteArray("keep"));
        // Each kept its records in a folder of its own, which nobody else may enter.
        const QString own = varTmp + QStringLiteral("/VantorFileEraser-%1").arg(account.uid);
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(own).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(uint(st.st_uid), account.uid);
        QCOMPARE(st.st_mode & 07777, mode_t(0700));
        QCOMPARE(QDir(own).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
}

// One user's traces task and files task due in the same minute: both
// scheduled starts hand off at the same moment, each through its own pair of
// records, and both tasks run and are recorded "Completed".
void TestScheduledUsers::twoTasksOfOneUserAtTheSameMoment()
{
    QVERIFY(m_root.isValid());
    if (!QFileInfo(kProgram).isExecutable())
        QSKIP("not built: the program");
    const QString home = m_root.base() + QStringLiteral("/one-user");
    const QString data = home + QStringLiteral("/.local/share/VantorFileEraser");
    const QString docs = home + QStringLiteral("/Docs");
    QVERIFY(TestRoot::writeFile(docs + QStringLiteral("/chosen.txt"), QByteArray(3000, 'a')));
    QVERIFY(TestRoot::writeFile(docs + QStringLiteral("/keep.txt"), "keep"));
    QVERIFY(TestRoot::writeFile(home + QStringLiteral("/.cache/app/trace.log"), QByteArray(2000, 't')));
    QVERIFY(SchedulerTask::writeList(data + QStringLiteral("/vxf_scheduler.plist"),
                                     {docs + QStringLiteral("/chosen.txt")}));
    QVERIFY(SchedulerTask::writeList(data + QStringLiteral("/vxf_tracesscheduler.plist"),
                                     {home + QStringLiteral("/.cache/app/trace.log")}));
    const QString tmp = m_root.base() + QStringLiteral("/one-user-tmp");
    QVERIFY(QDir().mkpath(tmp));
    QVERIFY(QDir().mkpath(m_root.path(QStringLiteral("/var/tmp"))));

    QList<QProcess*> starts;
    const auto stop = qScopeGuard([&starts, this] {
        for (qint64 pid : processesOfRoot(m_root.root()))
            ::kill(pid_t(pid), SIGKILL);
        qDeleteAll(starts);
    });
    for (const char* word : {"VantorLauncher", "VantorLauncherFileFolder"}) {
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/sbin:/usr/bin:/sbin:/bin"));
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("VANTOR_ROOT"), m_root.root());
        env.insert(QStringLiteral("TMPDIR"), tmp);
        auto* start = new QProcess;
        start->setProcessEnvironment(env);
        start->setProcessChannelMode(QProcess::ForwardedChannels);
        start->setProgram(kProgram);
        start->setArguments({QLatin1String(word)});
        starts << start;
    }
    for (QProcess* start : qAsConst(starts))
        start->start();
    for (QProcess* start : qAsConst(starts)) {
        QVERIFY2(start->waitForFinished(TimeBounds::kNeverMs),
                 qPrintable(whereProcessesOfRootWait(m_root.root())));
        QCOMPARE(start->exitCode(), 0);
    }
    // The second run waits for the first to end: generous, only to stop a hang.
    QTRY_VERIFY2_WITH_TIMEOUT(processesOfRoot(m_root.root()).isEmpty(),
                              qPrintable(whereProcessesOfRootWait(m_root.root())), 120000);

    QStringList files;
    const QStringList runs = runsOf(data + QStringLiteral("/VantorFile"), &files);
    // Rows the database could not take wait in the journal for the next start: say so when a run is missing.
    QVERIFY2(runs == QStringList({QStringLiteral("Completed|2"), QStringLiteral("Completed|2")}),
             qPrintable(runs.join(QLatin1Char(',')) +
                        QStringLiteral("; rows kept aside for the next start: ") +
                        (QFileInfo::exists(data + QStringLiteral("/VantorFile.unwritten"))
                             ? QStringLiteral("yes")
                             : QStringLiteral("none"))));
    files.sort();
    QCOMPARE(files,
             QStringList({QStringLiteral("chosen.txt|Completed"), QStringLiteral("trace.log|Completed")}));
    QVERIFY(!QFileInfo::exists(docs + QStringLiteral("/chosen.txt")));
    QVERIFY(!QFileInfo::exists(home + QStringLiteral("/.cache/app/trace.log")));
    QCOMPARE(TestRoot::readFile(docs + QStringLiteral("/keep.txt")), QByteArray("keep"));
    // Both requests were taken: nothing is left to run at the next start.
    const QString own =
        m_root.path(QStringLiteral("/var/tmp")) + QStringLiteral("/VantorFileEraser-%1").arg(::geteuid());
    QCOMPARE(QDir(own).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// A folder every user may write to (the administrator's, with the sticky
// bit, as /tmp is) holds the files of two users, one of them open to all,
// and a subfolder of one of them open to all. A user's scheduled erasure of
// the folder, alone or at the same moment as the other's, erases only that
// user's own entries; each entry of the other stays byte for byte, and its
// row gives the true reason.
void TestScheduledUsers::sharedFolderOfTwoUsers_data()
{
    QTest::addColumn<bool>("both");
    QTest::newRow("one user") << false;
    QTest::newRow("both at the same moment") << true;
}

void TestScheduledUsers::sharedFolderOfTwoUsers()
{
    QFETCH(bool, both);
    QVERIFY(m_root.isValid());
    Accounts made;
    const QString why = makeAccounts(m_root.base(), &made);
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    const QList<Account>& accounts = made.list;
    const QString base = m_root.base() + QStringLiteral("/shared-") + QString::number(both);
    const QString shared = base + QStringLiteral("/shared");
    QVERIFY(QDir().mkpath(shared));
    QCOMPARE(::chmod(QFile::encodeName(base).constData(), 0755), 0);
    QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    const QString tmp = base + QStringLiteral("/tmp");
    QVERIFY(QDir().mkpath(tmp));
    QCOMPARE(::chmod(QFile::encodeName(tmp).constData(), 01777), 0);
    QVERIFY(QDir().mkpath(m_root.path(QStringLiteral("/var/tmp"))));
    QCOMPARE(::chmod(QFile::encodeName(m_root.path(QStringLiteral("/var/tmp"))).constData(), 01777), 0);
    // Each user's files: one only he may change, one open to all, and a
    // subfolder open to all with a file open to all.
    QMap<QString, QByteArray> owned[2];
    for (int u = 0; u < 2; ++u) {
        const Account& account = accounts.at(u);
        const QString mine = QStringLiteral("u%1").arg(u);
        const QList<QPair<QString, mode_t>> files{{mine + QStringLiteral("-0644.txt"), 0644},
                                                  {mine + QStringLiteral("-0666.txt"), 0666},
                                                  {mine + QStringLiteral("-open/inside.txt"), 0666}};
        for (const auto& file : files) {
            const QString path = shared + QLatin1Char('/') + file.first;
            const QByteArray bytes(2000 + u * 100 + int(file.second), char('a' + u));
            QVERIFY(TestRoot::writeFile(path, bytes));
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), file.second), 0);
            owned[u].insert(path, bytes);
        }
        const QString open = shared + QLatin1Char('/') + mine + QStringLiteral("-open");
        QCOMPARE(::chmod(QFile::encodeName(open).constData(), 0777), 0);
        for (const QString& path : QStringList{open} + owned[u].keys())
            QCOMPARE(::lchown(QFile::encodeName(path).constData(), account.uid, account.gid), 0);
        const QString data = account.home + QStringLiteral("/.local/share/VantorFileEraser");
        QVERIFY(SchedulerTask::writeList(data + QStringLiteral("/vxf_scheduler.plist"), {shared}));
        QVERIFY(QFile::setPermissions(account.home, QFileDevice::Permissions(0x7700)));
        QVERIFY(giveTo(account.home, account));
    }

    const QList<Account> who = both ? accounts : QList<Account>{accounts.first()};
    runScheduledAs(made, who, tmp);
    if (QTest::currentTestFailed())
        return;

    for (int u = 0; u < 2; ++u) {
        const bool ran = u == 0 || both;
        // What is the user's own goes with his run; the other's stays as it was.
        for (auto file = owned[u].cbegin(); file != owned[u].cend(); ++file) {
            if (ran)
                QVERIFY2(!QFileInfo::exists(file.key()), qPrintable(file.key()));
            else
                QCOMPARE(TestRoot::readFile(file.key()), file.value());
        }
        if (!ran)
            continue;
        const Account& account = accounts.at(u);
        const int other = 1 - u;
        // The other user's entries, each with its reason, when this run met them.
        QStringList rows;
        const QString database = account.home + QStringLiteral("/.local/share/VantorFileEraser/VantorFile");
        const QString connection = QStringLiteral("rows-%1-%2").arg(u).arg(both);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(database);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("SELECT FilePath, FileStatus, Error FROM VantorFileData")));
            while (q.next())
                rows << q.value(0).toString() + QLatin1Char('|') + q.value(1).toString() + QLatin1Char('|') +
                            q.value(2).toString();
        }
        QSqlDatabase::removeDatabase(connection);
        for (const QString& path : owned[u].keys()) {
            const auto completed = [&path](const QString& row) { return row.startsWith(path + QStringLiteral("|Completed|")); };
            QVERIFY2(std::any_of(rows.cbegin(), rows.cend(), completed), qPrintable(rows.join(QLatin1Char('\n'))));
        }
        for (const QString& path : owned[other].keys()) {
            const QString sticky = QStringLiteral("%1|Failed|Not erased: %1 belongs to another user, and the sticky "
                                                  "bit of its folder lets only its owner remove it; it was left as "
                                                  "it was.")
                                       .arg(path);
            const QString owner =
                QStringLiteral("%1|Failed|Not erased: %1 belongs to another user and was left as it was.").arg(path);
            const QString reason = path.contains(QLatin1String("-open/")) ? owner : sticky;
            // Alone, the run meets each of the other's entries; beside the
            // other's run, an entry its owner erased first is no longer there.
            if (!both)
                QVERIFY2(rows.contains(reason), qPrintable(rows.join(QLatin1Char('\n'))));
            for (const QString& row : qAsConst(rows)) {
                if (row.startsWith(path + QLatin1Char('|')))
                    QVERIFY2(row == reason || row.startsWith(path + QStringLiteral("|Failed|")), qPrintable(row));
            }
        }
        for (const QString& row : qAsConst(rows)) {
            // No row blames what did not happen.
            QVERIFY2(!row.contains(QLatin1String("immutable")) && !row.contains(QLatin1String("could not be removed")),
                     qPrintable(row));
        }
    }
    // Nobody's run took the shared folder itself.
    QVERIFY(QFileInfo(shared).isDir());
}

QTEST_GUILESS_MAIN(TestScheduledUsers)
#include "tst_scheduledusers.moc"
