/*
 * Checks that rows written through LocalDb's insert methods, or by plain SQL, come back complete
 * through its select methods. initTestCase stores five process records that the search tests rely
 * on. The OnSelect methods fill lists in m_db, and each call replaces the list of its kind, so a
 * test reads the list right after its own call. The readers for many file rows are static and hand
 * rows to a callback or into a vector. Their tests empty VantorFileData first, so they have to run
 * after the test that counts the rows it inserted there.
 */
#include "records/LocalDb.h"
#include "support/TestRoot.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

class TestLocalDbReaders : public QObject
{
    Q_OBJECT

private:
    TestRoot m_root;
    LocalDb m_db;

    // Only the id, start time, type and status differ between records; the counts 2, 1 and 1 and
    // the end time are fixed, and processRecordFields expects exactly these. A failing QVERIFY
    // leaves just this helper, but the test is still marked as failed.
    void addProcess(const QString& id, const QString& start, int type, const QString& status = QString())
    {
        QVERIFY(m_db.OnInsertIntoProcessInfo(id, 2, 1, 1, start, "2026-03-01 11:00:00", type, 1, status, 1));
    }

    // Sorted, so the searches check which records are found and not in what order they come.
    QStringList ids() const
    {
        QStringList result;
        for (const ProcessDataInfo& p : m_db.m_processDataInfo)
            result << p.ProcessID;
        result.sort();
        return result;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(m_db.initDb().type(), QSqlError::NoError);
        // The start times lie on the bounds used in searches_data, and the types tell the kinds
        // apart. Moving one of them changes the expected lists there.
        addProcess("Local1", "2026-03-01 10:15:00", 2, "Completed");
        addProcess("Local2", "2026-03-02 09:00:00", 0, "Aborted");
        addProcess("Local3", "2026-03-02 23:59:59", 1);
        addProcess("Local4", "2026-03-05 08:00:00", 4);
        // The quote in the id shows that ids are handled as values and not as part of the SQL
        // text.
        addProcess("O'Brien", "2026-02-27 08:00:00", 2);
    }

    void emptyDatabase()
    {
        LocalDb other;
        const QByteArray saved = qgetenv("HOME");
        QTemporaryDir empty;
        // With HOME at an empty folder, initDb makes a new database there. Selects that find
        // nothing must still return true and leave an empty list.
        qputenv("HOME", QFile::encodeName(empty.path()));
        QCOMPARE(other.initDb().type(), QSqlError::NoError);
        QVERIFY(other.OnSelectAllDataForAll("", "", 0));
        QVERIFY(other.m_processDataInfo.isEmpty());
        QVERIFY(other.OnSelectFromFileDataInfo("Local1"));
        QVERIFY(other.m_fileDataInfo.isEmpty());
        // The later tests need the records stored under the first home, so HOME has to be back
        // before this test ends.
        qputenv("HOME", saved);
    }

    // A search kind is not the stored process type: kind 1 finds type 2, kind 2 finds type 0, kind
    // 3 finds type 1, and kind 0 finds every type. Local4 has type 4 and so turns up only with
    // kind 0.
    void searches_data()
    {
        QTest::addColumn<bool>("forAll");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("expected");
        const QStringList all{"Local1", "Local2", "Local3", "Local4", "O'Brien"};
        QTest::newRow("for all, kind 0 ignores dates") << true << "2030-01-01 00:00:00"
                                                       << "2030-01-02 00:00:00" << 0 << all;
        // Local1 starts exactly at the lower bound and Local3 exactly at the upper one, and both
        // are expected, so the range includes its ends.
        QTest::newRow("kind 0 keeps the range, both ends")
            << false << "2026-03-01 10:15:00"
            << "2026-03-02 23:59:59" << 0 << QStringList{"Local1", "Local2", "Local3"};
        // Both bounds are the same midnight, so only a start at that very second would match;
        // Local1 starts at 10:15 on that day and is left out.
        QTest::newRow("to at midnight excludes that day") << false << "2026-03-01 00:00:00"
                                                          << "2026-03-01 00:00:00" << 1 << QStringList{};
        QTest::newRow("to at 23:59:59 includes it") << false << "2026-03-01 00:00:00"
                                                    << "2026-03-01 23:59:59" << 1 << QStringList{"Local1"};
        QTest::newRow("files and folders") << true << "2026-01-01 00:00:00"
                                           << "2026-12-31 23:59:59" << 1 << QStringList{"Local1", "O'Brien"};
        QTest::newRow("traces") << true << "2026-01-01 00:00:00"
                                << "2026-12-31 23:59:59" << 2 << QStringList{"Local2"};
        QTest::newRow("free space") << false << "2026-01-01 00:00:00"
                                    << "2026-12-31 23:59:59" << 3 << QStringList{"Local3"};
        // A kind without a meaning is not an error: the search returns true with no records.
        QTest::newRow("unknown kind") << false << "2026-01-01 00:00:00"
                                      << "2026-12-31 23:59:59" << 5 << QStringList{};
        // Pasted into the SQL text, this bound would add a condition that is true for every row.
        // As a plain value it sorts after the upper bound, because the quote follows the space in
        // character order, and the range is empty.
        QTest::newRow("quote in a bound") << false << "2026-12-31' OR '1'='1"
                                          << "2026-12-31 23:59:59" << 0 << QStringList{};
    }

    void searches()
    {
        QFETCH(bool, forAll);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, kind);
        QFETCH(QStringList, expected);
        // Every case thus starts with Local4 in the list, so a search that finds nothing must
        // clear the list and not just add nothing to it.
        m_db.OnSelectFromProcessInfo("Local4"); // a list left by another select is replaced
        QVERIFY(forAll ? m_db.OnSelectAllDataForAll(from, to, kind) : m_db.OnSelectAllData(from, to, kind));
        QCOMPARE(ids(), expected);
    }

    void unknownKindUsesOneConnectionNumber()
    {
        const int before = LocalDb::nextConnectionNumber();
        m_db.OnSelectAllData("", "", 5);
        // The two calls here take one number each, and the search between them exactly one: with
        // before at 7 the search gets 8 and this call 9.
        QCOMPARE(LocalDb::nextConnectionNumber(), before + 2);
    }

    void processRecordFields()
    {
        QVERIFY(m_db.OnSelectFromProcessInfo("Local3"));
        QCOMPARE(m_db.m_processDataInfo.size(), 1);
        const ProcessDataInfo p = m_db.m_processDataInfo.first();
        QCOMPARE(p.ProcessID, QString("Local3"));
        // Counts and types are stored from integers but handed out as text.
        QCOMPARE(p.TotalFiles, QString("2"));
        QCOMPARE(p.SuccesfullErased, QString("1"));
        QCOMPARE(p.FailedToErase, QString("1"));
        QCOMPARE(p.ProcessStartTime, QString("2026-03-02 23:59:59"));
        QCOMPARE(p.ProcessEndTime, QString("2026-03-01 11:00:00"));
        QCOMPARE(p.ProcessType, QString("1"));
        QCOMPARE(p.EraserType, QString("1"));
        // No status was given for Local3. QCOMPARE treats a null and an empty string as equal, so
        // either would pass.
        QCOMPARE(p.Status, QString());
        QCOMPARE(p.SendData, QString("1"));

        QVERIFY(m_db.OnSelectFromProcessInfo("O'Brien"));
        QCOMPARE(ids(), QStringList{"O'Brien"});
        QVERIFY(m_db.OnSelectFromProcessInfo("local3")); // exact comparison
        QVERIFY(m_db.m_processDataInfo.isEmpty());
    }

    void userDataRecordFields()
    {
        // Null texts, Japanese letters and a line break go in together, to show that none of them
        // disturbs the fields around it.
        QVERIFY(m_db.OnInsertIntoVantorUserData("Local2", 9, 1, 0, QString(), "u",
                                                "Vantor File Eraser 6.0.0.0", "aa:bb", QString(), "macOS",
                                                "14.1", QString::fromUtf8("ホスト\n2"), "sig", "Ann", "Val",
                                                QString(), "D1", "D2", "Apple Inc.", "", "YjY0"));
        QVERIFY(m_db.OnSelectFromUserDataInfo("Local2"));
        QCOMPARE(m_db.m_userDataInfo.size(), 1);
        const UserDataInfo u = m_db.m_userDataInfo.first();
        QCOMPARE(u.SoftwareVersion, QString("Vantor File Eraser 6.0.0.0"));
        QCOMPARE(u.MacAddress, QString("aa:bb"));
        QCOMPARE(u.OSName, QString("macOS"));
        QCOMPARE(u.OSVersion, QString("14.1"));
        QCOMPARE(u.ComputerName, QString::fromUtf8("ホスト\n2"));
        QCOMPARE(u.DigitalSignature, QString("sig"));
        QCOMPARE(u.ErasurePerson, QString("Ann"));
        QCOMPARE(u.ValidatorPerson, QString("Val"));
        QCOMPARE(u.DepartmentName, QString("D1"));
        QCOMPARE(u.DepartmentAddress, QString("D2"));
        QCOMPARE(u.WipingAlgorithm, QString("9"));
        QCOMPARE(u.Verification, QString("1"));
        QCOMPARE(u.ProductID, QString("0"));
        QCOMPARE(u.Manufacturer, QString("Apple Inc."));
        QCOMPARE(u.ComputerType, QString());
        QCOMPARE(u.DigitalSignatureBase64, QString("YjY0"));
        // Local1 has no user record, so the one just read for Local2 must be gone from the list.
        QVERIFY(m_db.OnSelectFromUserDataInfo("Local1"));
        QVERIFY(m_db.m_userDataInfo.isEmpty());
    }

    void fileAndFreeSpaceRecords()
    {
        QVERIFY(m_db.OnInsertIntoVantorFileData("Local1", "it's.txt", "C:\\a\\it's.txt", "Completed", "s",
                                                "e", "1024", QString()));
        QVERIFY(m_db.OnInsertIntoVantorFileData("Local1", QString::fromUtf8("日本"), "/x/\n", "Failed", "s",
                                                "e", "0", QString()));
        QVERIFY(m_db.OnSelectFromFileDataInfo("Local1"));
        // Holds only while no other test has stored file rows for Local1. The index checks below
        // also rely on the rows coming back in the order they were inserted.
        QCOMPARE(m_db.m_fileDataInfo.size(), 2);
        QCOMPARE(m_db.m_fileDataInfo[0].FileName, QString("it's.txt"));
        QCOMPARE(m_db.m_fileDataInfo[0].FilePath, QString("C:\\a\\it's.txt"));
        QCOMPARE(m_db.m_fileDataInfo[0].FileStatus, QString("Completed"));
        QCOMPARE(m_db.m_fileDataInfo[0].FileSize, QString("1024"));
        QCOMPARE(m_db.m_fileDataInfo[1].FileName, QString::fromUtf8("日本"));
        QCOMPARE(m_db.m_fileDataInfo[1].FilePath, QString("/x/\n"));

        // 3000000000 does not fit a signed 32-bit integer, so a narrowing on the way in or out
        // would show.
        QVERIFY(m_db.OnInsertIntoBitVantorDeletedData("Local3", "Data", "Data", 3000000000LL, 123,
                                                      "Completed", "s", "e"));
        QVERIFY(m_db.OnSelectFromEraseDeletedDataInfo("Local3"));
        QCOMPARE(m_db.m_deletedDataInfo.size(), 1);
        const DeletedDataInfo d = m_db.m_deletedDataInfo.first();
        // Both text arguments are "Data", yet only DriveLabel is expected to hold it after
        // reading; DriveLetter comes back empty.
        QCOMPARE(d.DriveLetter, QString());
        QCOMPARE(d.DriveLabel, QString("Data"));
        QCOMPARE(d.TotalUnusedSpace, QString("3000000000"));
        QCOMPARE(d.ErasedUnusedSpace, QString("123"));
        QCOMPARE(d.Status, QString("Completed"));
    }

    void fileRowsHandedInStoredOrder_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("stopAfter"); // 0: never
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("one") << 1 << 0;
        // The sizes sit around a batch of 500 rows, where a reader would most easily drop or
        // repeat a row: 499, 500, 501, and 1501 for three full batches and one row.
        QTest::newRow("one batch less one") << 499 << 0;
        QTest::newRow("one batch") << 500 << 0;
        QTest::newRow("one batch and one") << 501 << 0;
        QTest::newRow("three batches and one") << 1501 << 0;
        // Row 700 lies in the second batch, so the stop must also end the reading of further
        // batches.
        QTest::newRow("stopped in the second batch") << 1501 << 700;
    }

    // The rows of a run come one at a time, each once, in the order they were
    // stored, whatever batches they are read in; another run's rows stored in
    // between are not among them; a stop is a stop.
    void fileRowsHandedInStoredOrder()
    {
        QFETCH(int, rows);
        QFETCH(int, stopAfter);
        {
            LocalDb::Connection c(QStringLiteral("fill"));
            QSqlDatabase db = c.db();
            // One transaction for up to 3002 inserts; otherwise SQLite would commit each of them
            // on its own, which is slow.
            QVERIFY(db.transaction());
            QSqlQuery q(db);
            QVERIFY(q.exec("DELETE FROM VantorFileData"));
            QVERIFY(q.prepare("INSERT INTO VantorFileData (FilePath, ProcessID) VALUES (?, ?)"));
            for (int i = 0; i < rows; ++i) {
                // The two runs take turns, so no two rows of Local1 are neighbours in the table,
                // and a reader must filter by run without losing its place between batches.
                for (const char* id : {"Local1", "Local2"}) {
                    q.addBindValue(QStringLiteral("/%1/%2").arg(QLatin1String(id)).arg(i));
                    q.addBindValue(QLatin1String(id));
                    QVERIFY(q.exec());
                }
            }
            QVERIFY(db.commit());
        }
        QStringList handed;
        const bool whole = LocalDb::forEachFileRow("Local1", [&](const FileDataInfo& row) {
            handed << row.FilePath;
            // The row is added before the test, so with stopAfter 700 the 700th row is still
            // handed over and then false ends the reading. With 0 the sizes never match, as the
            // list already has at least one entry.
            return handed.size() != stopAfter;
        });
        QCOMPARE(whole, stopAfter == 0);
        QStringList expected;
        for (int i = 0; i < (stopAfter ? stopAfter : rows); ++i)
            expected << QStringLiteral("/Local1/%1").arg(i);
        QCOMPARE(handed, expected);
        // The count covers all stored rows of the run, so it is 1501 even when the reading stopped
        // at 700.
        QCOMPARE(LocalDb::countFileRows("Local1"), qint64(rows));
    }

    // Each note a run's files carry, once, from the first row that carries it.
    void fileNotesOncePerNote()
    {
        {
            LocalDb::Connection c(QStringLiteral("fill"));
            QSqlQuery q(c.db());
            QVERIFY(q.exec("DELETE FROM VantorFileData"));
            // Only /a and /d should remain: /b has an empty note, /c belongs to another run, /e
            // repeats the note of /a, and /f has none at all.
            const char* const rows[][3] = {{"/a", "Local1", "kept in the journal"}, {"/b", "Local1", ""},
                                           {"/c", "Local2", "another run's"},      {"/d", "Local1", "in use"},
                                           {"/e", "Local1", "kept in the journal"}, {"/f", "Local1", nullptr}};
            QVERIFY(q.prepare("INSERT INTO VantorFileData (FilePath, ProcessID, Error) VALUES (?, ?, ?)"));
            for (const auto& row : rows) {
                q.addBindValue(QLatin1String(row[0]));
                q.addBindValue(QLatin1String(row[1]));
                // A null QVariant is stored as SQL NULL, so /f differs in the table from the empty
                // text of /b, and the reader has to skip both.
                q.addBindValue(row[2] ? QVariant(QLatin1String(row[2])) : QVariant(QVariant::String));
                QVERIFY(q.exec());
            }
        }
        QVector<FileDataInfo> notes;
        QVERIFY(LocalDb::selectFileNotes("Local1", &notes));
        QStringList shown;
        for (const FileDataInfo& row : notes)
            shown << row.FilePath + QLatin1Char('|') + row.Error;
        QCOMPARE(shown, (QStringList{"/a|kept in the journal", "/d|in use"}));
    }
};

QTEST_GUILESS_MAIN(TestLocalDbReaders)
#include "tst_localdbreaders.moc"
