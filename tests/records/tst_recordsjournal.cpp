#include "app/VantorApp.h"
#include "platform/FileNames.h"
#include "records/LocalDb.h"
#include "records/RecordsJournal.h"
#include "support/TestRoot.h"

#include "support/DbRows.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

// Rows of a run that the records database cannot take are kept beside it and
// written at the next start, and the run's end says so; nothing hangs on a
// database path that is no file.
class TestRecordsJournal : public QObject
{
    Q_OBJECT

private:
    TestRoot m_root;
    LocalDb m_db;

    static QList<QStringList> rows(const QString& sql) { return dbRows(sql); }

    // The rows of one short run, as the progress window and the worker write them.
    void writeRun()
    {
        QVERIFY(
            !m_db.OnInsertIntoProcessInfo("Local7", 2, 0, 0, "2026-01-02 10:00:00", "", 2, 1, QString(), 0));
        QVERIFY(!m_db.OnInsertIntoVantorFileData("Local7", "a 'b'", "/x/a 'b'", "Completed", "s", "e", "12",
                                                 QString()));
        QVERIFY(!m_db.OnInsertIntoVantorFileData("Local7", QString::fromUtf8("日本"), "/x/日本", "Failed",
                                                 "s", "e", "3", "denied"));
        QVERIFY(!m_db.OnUpdateProcessInfo("Local7", 2, 1, 1, "2026-01-02 10:05:00", "Failed", 0));
    }

private slots:
    void init()
    {
        LocalDb::setBusyTimeout(100);
        QFile::remove(RecordsJournal::path());
        QDir(RecordsJournal::path()).removeRecursively();
        QFile::remove(LocalDb::databasePath());
        QDir(LocalDb::databasePath()).removeRecursively();
        QCOMPARE(m_db.initDb().type(), QSqlError::NoError);
    }

    void keptRowsReachTheDatabaseAtTheNextStart_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QByteArray>("dataBase"); // XDG_DATA_HOME below the test's base folder, if set
        QTest::newRow("locked past the wait") << "locked" << QByteArray();
        QTest::newRow("database path is a FIFO") << "fifo" << QByteArray();
        QTest::newRow("database path is a folder") << "folder" << QByteArray();
        QTest::newRow("database path is a folder, data folder not UTF-8") << "folder" << QByteArray("/d\xff 1%");
    }

    void keptRowsReachTheDatabaseAtTheNextStart()
    {
        QFETCH(QString, fault);
        QFETCH(QByteArray, dataBase);
        const auto restore = qScopeGuard([] { qunsetenv("XDG_DATA_HOME"); });
        if (!dataBase.isEmpty()) {
            FileNames::useExactNames();
            qputenv("XDG_DATA_HOME", QFile::encodeName(m_root.base()) + dataBase);
            init();
        }
        const QByteArray native = QFile::encodeName(LocalDb::databasePath());
        std::unique_ptr<LocalDb::Connection> holder;
        std::unique_ptr<QSqlQuery> lock;
        if (fault == QLatin1String("locked")) {
            holder = std::make_unique<LocalDb::Connection>(QStringLiteral("holder"));
            lock = std::make_unique<QSqlQuery>(holder->db());
            QVERIFY(lock->exec("BEGIN EXCLUSIVE"));
        } else {
            QVERIFY(QFile::remove(LocalDb::databasePath()));
            if (fault == QLatin1String("fifo"))
                QCOMPARE(::mkfifo(native.constData(), 0600), 0);
            else
                QVERIFY(QDir().mkpath(LocalDb::databasePath()));
            QElapsedTimer timer;
            timer.start();
            const QSqlError error = m_db.initDb();
            QCOMPARE(error.type(), QSqlError::ConnectionError);
            QVERIFY2(error.text().contains("is not a regular file"), qPrintable(error.text()));
            QVERIFY(timer.elapsed() < TimeBounds::kHangMs);
        }

        const RecordsJournal::Mark mark = RecordsJournal::mark();
        QElapsedTimer timer;
        timer.start();
        writeRun();
        QVERIFY(timer.elapsed() < TimeBounds::kHangMs);
        QVERIFY(QFileInfo(RecordsJournal::path()).isFile());
        QCOMPARE(QFileInfo(RecordsJournal::path()).permissions() & 0x0077, QFileDevice::Permissions());
        const QString notice = RecordsJournal::noticeSince(mark);
        QVERIFY2(notice.contains(RecordsJournal::path()) && notice.contains("next start"),
                 qPrintable(notice));
        // A run that wrote everything has nothing to say.
        QVERIFY(RecordsJournal::noticeSince(RecordsJournal::mark()).isEmpty());

        // While the database is still unavailable the journal stays as it is.
        const QByteArray journal = TestRoot::readFile(RecordsJournal::path());
        QVERIFY(!RecordsJournal::replay());
        QCOMPARE(TestRoot::readFile(RecordsJournal::path()), journal);

        if (lock) {
            QVERIFY(lock->exec("ROLLBACK"));
            lock.reset();
            holder.reset();
        } else {
            QVERIFY(::unlink(native.constData()) == 0 || QDir(LocalDb::databasePath()).removeRecursively());
        }

        // The next start: the settings loader opens the database and writes the kept rows, in order.
        VantorApp* app = VantorApp::GetInstance();
        app->setDefaultPaths();
        QVERIFY(app->InitSettings(false));
        QVERIFY(!RecordsJournal::isPending());
        QCOMPARE(
            rows("SELECT ProcessID, TotalFiles, SuccesfullErased, FailedToErase, Status FROM ProcessInfo"),
            (QList<QStringList>{{"Local7", "2", "1", "1", "Failed"}}));
        QCOMPARE(
            rows("SELECT FileName, FilePath, FileStatus, FileSize, Error FROM VantorFileData ORDER BY rowid"),
            (QList<QStringList>{
                {"a 'b'", "/x/a 'b'", "Completed", "12", "<null>"},
                {QString::fromUtf8("日本"), QString::fromUtf8("/x/日本"), "Failed", "3", "denied"}}));
        // Written once: a second start finds nothing to replay.
        QVERIFY(app->InitSettings(false));
        QCOMPARE(rows("SELECT count(*) FROM VantorFileData"), (QList<QStringList>{{"2"}}));
    }

    // A kept row the database refuses for good (its process is already stored)
    // is dropped at the replay; it never holds back the rows after it.
    void refusedRowDoesNotBlockTheJournal()
    {
        QVERIFY(
            m_db.OnInsertIntoProcessInfo("Local1", 1, 1, 0, "2026-01-02 09:00:00", "", 2, 1, "Completed", 0));
        {
            LocalDb::Connection holder(QStringLiteral("holder"));
            QSqlQuery lock(holder.db());
            QVERIFY(lock.exec("BEGIN EXCLUSIVE"));
            QVERIFY(!m_db.OnInsertIntoProcessInfo("Local1", 1, 0, 0, "2026-01-02 10:00:00", "", 2, 1,
                                                  QString(), 0));
            QVERIFY(
                !m_db.OnInsertIntoVantorFileData("Local1", "a", "/a", "Completed", "", "", "1", QString()));
            QVERIFY(lock.exec("ROLLBACK"));
        }
        int written = 0;
        QVERIFY(RecordsJournal::replay(&written));
        QCOMPARE(written, 1);
        QVERIFY(!RecordsJournal::isPending());
        QCOMPARE(rows("SELECT ProcessStartTime, Status FROM ProcessInfo"),
                 (QList<QStringList>{{"2026-01-02 09:00:00", "Completed"}}));
        QCOMPARE(rows("SELECT FilePath FROM VantorFileData"), (QList<QStringList>{{"/a"}}));
    }

    // When not even the journal can be written, the loss is stated plainly.
    void rowsThatCannotBeKeptAreReportedLost()
    {
        QVERIFY(QFile::remove(LocalDb::databasePath()));
        QCOMPARE(::mkfifo(QFile::encodeName(LocalDb::databasePath()).constData(), 0600), 0);
        QVERIFY(QDir().mkpath(RecordsJournal::path()));
        const RecordsJournal::Mark mark = RecordsJournal::mark();
        writeRun();
        const QString notice = RecordsJournal::noticeSince(mark);
        QVERIFY2(notice.contains("No complete record of this erasure was stored"), qPrintable(notice));
        QVERIFY(QFileInfo(RecordsJournal::path()).isDir());
    }
};

QTEST_GUILESS_MAIN(TestRecordsJournal)
#include "tst_recordsjournal.moc"
