#include "app/VantorApp.h"
#include "records/DamagedRecords.h"
#include "records/LocalDb.h"
#include "records/RecordsJournal.h"
#include "records/RecordsWriter.h"
#include "support/DbRows.h"
#include "support/TestRoot.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QtTest>

extern "C" void vantor_faults_set(const char* rules);

// A records database SQLite cannot read is set aside at the next start, never
// deleted; a new one takes the rows the journal kept meanwhile, and the user
// is told once where the old file is.
class TestDamagedRecords : public QObject
{
    Q_OBJECT

private:
    TestRoot m_root;

    static QStringList setAside()
    {
        const QFileInfo base(LocalDb::databasePath());
        return QDir(base.absolutePath())
            .entryList({base.fileName() + QStringLiteral(".damaged-*")}, QDir::Files);
    }

    // A run written through the records writer, as the run controller writes it.
    static void writeRun(const QString& id, int files)
    {
        RecordsWriter writer;
        writer.add(RecordRows::processStart(id, 0, 0, 0, "2026-01-02 10:00:00", "2026-01-02 10:00:00", 2, 1,
                                            QString(), 0));
        for (int i = 0; i < files; ++i)
            writer.add(RecordRows::fileItem(id, QStringLiteral("f%1").arg(i), QStringLiteral("/x/f%1").arg(i),
                                            "Completed", "s", "e", "1", QString()));
        writer.add(RecordRows::processEnd(id, files, files, 0, "2026-01-02 10:01:00", "Completed", 0));
        writer.flush();
    }

private slots:
    void init()
    {
        for (const QString& name : setAside())
            QFile::remove(QFileInfo(LocalDb::databasePath()).absolutePath() + QLatin1Char('/') + name);
        QFile::remove(RecordsJournal::path());
        QFile::remove(LocalDb::databasePath());
        DamagedRecords::takeNotice();
        LocalDb db;
        QCOMPARE(db.initDb().type(), QSqlError::NoError);
    }

    void damagedDatabaseIsSetAsideAndMended_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("setAsideExpected");
        QTest::newRow("random bytes") << "random" << true;
        QTest::newRow("cut to half its size") << "half" << true;
        QTest::newRow("sound, rows waiting for a lock") << "locked" << false;
    }

    void damagedDatabaseIsSetAsideAndMended()
    {
        QFETCH(QString, damage);
        QFETCH(bool, setAsideExpected);
        // Earlier runs, enough of them to fill many pages.
        writeRun(QStringLiteral("Local1"), 2000);
        const QString path = LocalDb::databasePath();
        QByteArray bytes = TestRoot::readFile(path);
        QVERIFY(bytes.size() > 16 * 4096);
        std::unique_ptr<LocalDb::Connection> holder;
        std::unique_ptr<QSqlQuery> lock;
        if (damage == QLatin1String("random")) {
            for (char& c : bytes)
                c = char(QRandomGenerator::global()->generate());
            QVERIFY(TestRoot::writeFile(path, bytes));
        } else if (damage == QLatin1String("half")) {
            QVERIFY(QFile::resize(path, bytes.size() / 2));
            bytes.truncate(bytes.size() / 2);
        } else {
            LocalDb::setBusyTimeout(100);
            holder = std::make_unique<LocalDb::Connection>(QStringLiteral("holder"));
            lock = std::make_unique<QSqlQuery>(holder->db());
            QVERIFY(lock->exec("BEGIN EXCLUSIVE"));
        }
        // Runs made while the database is damaged: their rows wait in the journal.
        writeRun(QStringLiteral("Local2"), 3);
        QVERIFY(RecordsJournal::isPending());
        lock.reset();
        holder.reset();

        // The next start.
        VantorApp* app = VantorApp::GetInstance();
        app->setDefaultPaths();
        QVERIFY(app->InitSettings(false));
        QVERIFY(!RecordsJournal::isPending());
        const QStringList kept = setAside();
        const QString notice = DamagedRecords::takeNotice();
        if (!setAsideExpected) {
            QCOMPARE(kept, QStringList());
            QCOMPARE(notice, QString());
            QCOMPARE(dbRows("SELECT count(*) FROM ProcessInfo"), (QList<QStringList>{{"2"}}));
            return;
        }
        // Kept as it was, under a name that says so.
        QCOMPARE(kept.size(), 1);
        const QString keptPath = QFileInfo(path).absolutePath() + QLatin1Char('/') + kept.first();
        QCOMPARE(TestRoot::readFile(keptPath), bytes);
        QVERIFY2(notice.contains(keptPath) && notice.contains(path), qPrintable(notice));
        // Told once.
        QCOMPARE(DamagedRecords::takeNotice(), QString());
        // The new database holds the runs the journal kept, whole.
        QCOMPARE(dbRows("SELECT ProcessID, TotalFiles, SuccesfullErased, Status FROM ProcessInfo"),
                 (QList<QStringList>{{"Local2", "3", "3", "Completed"}}));
        QCOMPARE(dbRows("SELECT count(*) FROM VantorFileData WHERE ProcessID = 'Local2'"),
                 (QList<QStringList>{{"3"}}));
        // The next start finds nothing wrong.
        QVERIFY(app->InitSettings(false));
        QCOMPARE(setAside().size(), 1);
        QCOMPARE(DamagedRecords::takeNotice(), QString());
    }

    // SQLite's journal or log beside a damaged database goes aside with it;
    // one that cannot go keeps the database where it was, so SQLite never
    // rolls the damaged file's journal into a new database.
    void companionFilesGoAlong_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("refused");
        for (const char* suffix : {"-journal", "-wal"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 moved").arg(QLatin1String(suffix)))) << suffix << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 cannot move").arg(QLatin1String(suffix)))) << suffix << true;
        }
    }

    void companionFilesGoAlong()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, refused);
        const QString path = LocalDb::databasePath();
        QByteArray bytes(64 * 1024, '\0');
        for (char& c : bytes)
            c = char(QRandomGenerator::global()->generate());
        QVERIFY(TestRoot::writeFile(path, bytes));
        const QByteArray companion("rows of the damaged file");
        QVERIFY(TestRoot::writeFile(path + suffix, companion));
        QString keptAs;
        {
            vantor_faults_set(refused ? QByteArray("rename:" + suffix.toLatin1() + ":EACCES").constData() : nullptr);
            const auto clear = qScopeGuard([] { vantor_faults_set(nullptr); });
            keptAs = DamagedRecords::setAsideIfDamaged();
        }
        if (refused) {
            QCOMPARE(keptAs, QString());
            QCOMPARE(setAside(), QStringList());
            QCOMPARE(TestRoot::readFile(path), bytes);
            QCOMPARE(TestRoot::readFile(path + suffix), companion);
        } else {
            QVERIFY(!keptAs.isEmpty());
            QCOMPARE(TestRoot::readFile(keptAs), bytes);
            QCOMPARE(TestRoot::readFile(keptAs + suffix), companion);
            QVERIFY(!QFileInfo::exists(path + suffix));
            QFile::remove(keptAs + suffix);
        }
        QFile::remove(path + suffix);
        DamagedRecords::takeNotice();
    }

    void writerFollowsAReplacedDatabase_data()
    {
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("written"); // into the database; else kept in the journal
        QTest::newRow("set aside, a new one made") << "moved" << true;
        QTest::newRow("removed, a new one made") << "removed" << true;
        QTest::newRow("removed, none made") << "gone" << false;
    }

    // A database replaced while a run's writer holds its connection (a
    // damaged one set aside at a settings change) takes the run's next rows;
    // with no database there, the rows wait in the journal, never dropped.
    void writerFollowsAReplacedDatabase()
    {
        QFETCH(QString, replacement);
        QFETCH(bool, written);
        const QString path = LocalDb::databasePath();
        RecordsWriter writer;
        QVERIFY(writer.write(RecordRows::processStart(QStringLiteral("Local1"), 0, 0, 0, "2026-01-02 10:00:00",
                                                      "2026-01-02 10:00:00", 2, 1, QString(), 0)));
        if (replacement == QLatin1String("moved"))
            QVERIFY(QFile::rename(path, path + QStringLiteral(".damaged-1")));
        else
            QVERIFY(QFile::remove(path));
        if (replacement != QLatin1String("gone")) {
            LocalDb db;
            QCOMPARE(db.initDb().type(), QSqlError::NoError);
        }
        QCOMPARE(writer.write(RecordRows::processStart(QStringLiteral("Local2"), 0, 0, 0, "2026-01-02 10:00:00",
                                                       "2026-01-02 10:00:00", 2, 1, QString(), 0)),
                 written);
        QCOMPARE(RecordsJournal::isPending(), !written);
        QCOMPARE(writer.rowsLost(), 0);
        if (written)
            QCOMPARE(dbRows("SELECT ProcessID FROM ProcessInfo"), (QList<QStringList>{{"Local2"}}));
        QFile::remove(path + QStringLiteral(".damaged-1"));
    }
};

QTEST_GUILESS_MAIN(TestDamagedRecords)
#include "tst_damagedrecords.moc"
