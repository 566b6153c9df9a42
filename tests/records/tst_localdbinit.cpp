/*
 * Checks what LocalDb::initDb leaves on disk and what it reports when it cannot work: the folder,
 * the file, the tables with their columns, the stored layout version, the permissions and the
 * error for an unusable folder. Most tests share the database under m_root and run in the order
 * they are declared, so the first one must find no file and creates the one the following tests
 * open. Tests that spoil or close a folder set up a second TestRoot for themselves. The read-only
 * case goes through callAsUnprivilegedUser, which forks when the test runs as root.
 */
#include "app/VantorApp.h"
#include "platform/FileNames.h"
#include "records/LocalDb.h"
#include "records/RecordsJournal.h"
#include "support/DbRows.h"
#include "support/TestRoot.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <functional>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs fn in a child process that has given up root (when the test runs as
// root), so that folder permissions hold for it; returns fn's result, or -1.
int callAsUnprivilegedUser(const std::function<int()>& fn)
{
    // Without root the permission bits already hold for this process, so no child is needed.
    if (::geteuid() != 0)
        return fn();
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        const uid_t nobody = 65534;
        // Groups go first and the user id last, because after setuid the process no longer has the
        // right to change its groups. If a step fails the child leaves with 2 and does not run fn
        // with root's rights. _exit skips the exit handlers and buffered output copied from the
        // parent.
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            ::_exit(2);
        ::_exit(fn());
    }
    int wstatus = 0;
    // A child ended by a signal has no exit code and counts as -1.
    if (::waitpid(pid, &wstatus, 0) != pid || !WIFEXITED(wstatus))
        return -1;
    // An exit status carries only eight bits, so fn has to return 0 to 255, and 2 is also what a
    // failed change of user gives.
    return WEXITSTATUS(wstatus);
}

} // namespace

class TestLocalDbInit : public QObject
{
    Q_OBJECT

private:
    // Other users go through it: in a short folder of its own, whatever the
    // checkout's folders let them reach.
    TestRoot m_root{TestRoot::Short};

    // Gives the names in the table's own column order; a table that does not exist gives an empty
    // list.
    QStringList columns(const QString& table)
    {
        LocalDb::Connection c(QStringLiteral("columns"));
        const QSqlRecord rec = c.db().record(table);
        QStringList names;
        for (int i = 0; i < rec.count(); ++i)
            names << rec.fieldName(i);
        return names;
    }

private slots:
    void createsFolderFileAndTables()
    {
        // Holds only while this is the first test: any earlier initDb under m_root would have made
        // the file.
        QVERIFY(!QFile::exists(LocalDb::databasePath()));
        LocalDb db;
        const QSqlError error = db.initDb();
        QCOMPARE(error.type(), QSqlError::NoError);
        QVERIFY(QFile::exists(LocalDb::databasePath()));
        QCOMPARE(LocalDb::databasePath(), m_root.data("/VantorFile"));

        LocalDb::Connection c(QStringLiteral("tables"));
        QStringList tables = c.db().tables();
        // Sorted so that the comparison does not depend on the order in which the driver lists the
        // tables. A table too many fails it just as a missing one does.
        tables.sort();
        QCOMPARE(tables, (QStringList{"CloudPosts", "CustomFields", "ProcessInfo", "UserInfoData", "VantorDeletedData",
                                      "VantorFileData", "VantorUserData"}));
    }

    // The lists are compared as a whole, so a column that is added, renamed or moved in the layout
    // needs the same change here.
    void columnsInOrder_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("ProcessInfo") << "ProcessInfo"
                                     << QStringList{"ProcessID", "TotalFiles", "SuccesfullErased", "FailedToErase",
                                                    "ProcessStartTime", "ProcessEndTime", "ProcessType",
                                                    "EraserType", "Status", "SendData"};
        QTest::newRow("VantorUserData")
            << "VantorUserData"
            << QStringList{"ProcessId",      "WipingAlgorithm", "Verification",     "ProductID",
                           "EmailId",        "UserID",          "SoftwareVersion",  "MacAddress",
                           "DomainProfile",  "OSName",          "OSVersion",        "ComputerName",
                           "DigitalSignature", "ErasurePerson", "ValidatorPerson",  "ErasureProcess",
                           "DepartmentName", "DepartmentAddress", "Manufacturer",   "ComputerType",
                           "DigitalSignatureBase64"};
        QTest::newRow("UserInfoData") << "UserInfoData" << QStringList{"UserID", "Password"};
        QTest::newRow("VantorFileData") << "VantorFileData"
                                        << QStringList{"FileName", "FilePath", "FileStatus", "FileStartTime",
                                                       "FileEndTime", "FileSize", "Error", "ProcessID"};
        QTest::newRow("VantorDeletedData")
            << "VantorDeletedData"
            << QStringList{"DriveLetter", "DriveLabel", "TotalUnusedSpace", "ErasedUnusedSpace", "Status",
                           "FileStartTime", "FileEndTime", "ProcessID"};
        QTest::newRow("CustomFields") << "CustomFields" << QStringList{"ProcessID", "CustomFieldName1"};
    }

    void columnsInOrder()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, expected);
        QCOMPARE(columns(table), expected);
    }

    void secondRunKeepsRows()
    {
        {
            // The inner block ends the query and its connection before initDb opens the file
            // again.
            LocalDb::Connection c(QStringLiteral("insert"));
            QSqlQuery q(c.db());
            QVERIFY(q.prepare(QStringLiteral("INSERT INTO ProcessInfo (ProcessID, ProcessStartTime) VALUES (?, ?)")));
            q.addBindValue(QStringLiteral("Local1"));
            q.addBindValue(QStringLiteral("2024-03-02 09:05:03"));
            QVERIFY(q.exec());
        }
        LocalDb db;
        QCOMPARE(db.initDb().type(), QSqlError::NoError);
        QCOMPARE(db.initDb().type(), QSqlError::NoError);
        LocalDb::Connection c(QStringLiteral("count"));
        QSqlQuery q(c.db());
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM ProcessInfo")));
        QVERIFY(q.next());
        // Exactly 1 also requires that no earlier test leaves a row in ProcessInfo of the shared
        // database.
        QCOMPARE(q.value(0).toInt(), 1);
    }

    // The file says which table layout it holds; a file from before the version was
    // kept is taken as the first layout, and a later program's newer file is not turned back.
    void schemaVersion_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("expected");
        // SQLite reports 0 for user_version when nobody has set it, so 0 stands for a file without
        // a version and must be raised to kSchemaVersion.
        QTest::newRow("file without a version") << 0 << int(LocalDb::kSchemaVersion);
        QTest::newRow("current") << int(LocalDb::kSchemaVersion) << int(LocalDb::kSchemaVersion);
        // A higher number must still be there afterwards, and initDb must not report an error for
        // it.
        QTest::newRow("newer program's file") << LocalDb::kSchemaVersion + 5 << LocalDb::kSchemaVersion + 5;
    }

    void schemaVersion()
    {
        QFETCH(int, stored);
        {
            LocalDb::Connection c(QStringLiteral("version"));
            QSqlQuery q(c.db());
            QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = %1").arg(stored)));
        }
        LocalDb db;
        QCOMPARE(db.initDb().type(), QSqlError::NoError);
        LocalDb::Connection c(QStringLiteral("version"));
        QSqlQuery q(c.db());
        QVERIFY(q.exec(QStringLiteral("PRAGMA user_version")) && q.next());
        QTEST(q.value(0).toInt(), "expected");
    }

    void databaseIsOwnerOnly()
    {
        const QFileDevice::Permissions p = QFile::permissions(LocalDb::databasePath());
        QVERIFY(!(p & (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::WriteGroup)));
    }

    void connectionNamesNeverRepeat()
    {
        // Asking for a number uses it up. If a is 7, the first connection ends in 8 and the second
        // in 9: one counter serves all prefixes.
        const int a = LocalDb::nextConnectionNumber();
        LocalDb::Connection c1(QStringLiteral("OnUpdateProcessInfo"));
        LocalDb::Connection c2(QStringLiteral("InsertIntoVantorFileData"));
        QCOMPARE(c1.name(), QStringLiteral("OnUpdateProcessInfo%1").arg(a + 1));
        QCOMPARE(c2.name(), QStringLiteral("InsertIntoVantorFileData%1").arg(a + 2));
    }

    void unusableFolderGivesAnErrorNotACrash()
    {
        // The data folder's place is taken by a plain file: nothing can be created
        // there, whoever runs the test (root ignores permission bits).
        TestRoot other;
        // The plain file sits at a parent of the data folder, so creating the folders below it
        // fails for root too.
        QVERIFY(TestRoot::writeFile(other.home() + "/.local", "not a folder"));
        LocalDb db;
        const QSqlError error = db.initDb();
        QVERIFY(error.type() != QSqlError::NoError);
        QVERIFY(!QFile::exists(LocalDb::databasePath()));
    }

    // A data folder whose name is not UTF-8 (nor plain: "%", "?" and "#" mean
    // something in a file URI) holds the records like any other: the database
    // is made at those very bytes and takes the rows, none go to the journal.
    void folderNamedByItsBytes()
    {
        FileNames::useExactNames();
        // The bytes 0xff and 0xfe never occur in UTF-8. The space after \xfe also ends the escape,
        // which would otherwise take in the digits that follow.
        const QByteArray base = QFile::encodeName(m_root.base()) + "/data\xff\xfe 100%?#";
        qputenv("XDG_DATA_HOME", base);
        // A failing check returns from the test at once; the guard still removes the variable, so
        // later tests do not look in this folder.
        const auto restore = qScopeGuard([] { qunsetenv("XDG_DATA_HOME"); });
        LocalDb db;
        const QSqlError error = db.initDb();
        QVERIFY2(error.type() == QSqlError::NoError, qPrintable(error.text()));
        QVERIFY(QFileInfo(QFile::decodeName(base + "/VantorFileEraser/VantorFile")).isFile());
        QVERIFY(db.OnInsertIntoProcessInfo("Local3", 1, 1, 0, "2026-01-02 10:00:00", "", 2, 2, "Completed", 0));
        QVERIFY(!RecordsJournal::isPending());
        QCOMPARE(dbRows("SELECT ProcessID, Status FROM ProcessInfo"),
                 (QList<QStringList>{{"Local3", "Completed"}}));
    }

    void readOnlyFolder_data()
    {
        QTest::addColumn<bool>("withDatabase");
        QTest::newRow("no database yet") << false;
        QTest::newRow("database already there") << true;
    }

    void readOnlyFolder()
    {
        QFETCH(bool, withDatabase);
        TestRoot other;
        const QString data = other.data();
        QVERIFY(QDir().mkpath(data));
        if (withDatabase) {
            LocalDb db;
            QCOMPARE(db.initDb().type(), QSqlError::NoError);
            // The file can then be read but not written, by its owner and by the child's user
            // alike, and initDb has to report that as an error too.
            QFile::setPermissions(LocalDb::databasePath(), QFileDevice::ReadOwner | QFileDevice::ReadOther);
        }
        const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                          QFileDevice::ReadOther | QFileDevice::ExeOther;
        // The child runs under another user id and must be able to pass through each parent
        // folder. Otherwise initDb would fail because the path is out of reach, not because the
        // folder is read-only.
        for (const QString& folder :
             {other.base(), other.home(), other.home() + "/.local", other.home() + "/.local/share"})
            QVERIFY(QFile::setPermissions(folder, open));
        // The mask never grants write to group or others, so without the owner's bit nobody but
        // root can create files here.
        QVERIFY(QFile::setPermissions(data, open & ~QFileDevice::WriteOwner));

        // Root writes anywhere, so the call is made as an unprivileged user then.
        const int status = callAsUnprivilegedUser([] {
            LocalDb db;
            // 0 means initDb reported an error, as wanted, and 1 that it claimed success; the
            // helper's own failures give 2 or -1, so they fail the test too.
            return db.initDb().type() != QSqlError::NoError ? 0 : 1;
        });
        // Write permission comes back before the checks, because a failing check returns at once
        // and would leave the folder closed.
        QVERIFY(QFile::setPermissions(data, open));
        QCOMPARE(status, 0);
        QCOMPARE(QFile::exists(LocalDb::databasePath()), withDatabase);
    }
};

QTEST_GUILESS_MAIN(TestLocalDbInit)
#include "tst_localdbinit.moc"
