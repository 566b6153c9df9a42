/*
 * Checks the writes to the SQLite records database by storing rows through LocalDb or a
 * RecordsWriter and reading them back with plain SQL. The tests share one LocalDb and one set of
 * files on disk, so init must rebuild both before each case. Next to the plain inserts and updates
 * they cover batched writing, the choice of the next process number, the change of a process id
 * across tables, and what callers get when the database is locked, corrupt or removed. Several
 * cases also go through RecordsJournal, which holds rows the database could not take until they
 * are replayed.
 */
#include "app/VantorApp.h"
#include "engine/WipeNote.h"
#include "records/ErasingList.h"
#include "records/LocalDb.h"
#include "records/RecordsJournal.h"
#include "records/RecordsWriter.h"
#include "support/TestRoot.h"

#include "support/DbRows.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QtTest>

#include <thread>
#include <sys/stat.h>

// Qt Test runs the private slots in declaration order. A slot with a matching _data function runs
// once per row of its table, with init called before each of those runs.
class TestLocalDbWriters : public QObject
{
    Q_OBJECT

private:
    // Members are constructed in this order and destroyed in reverse, so the test root exists
    // before the LocalDb and outlives it.
    TestRoot m_root;
    LocalDb m_db;

    // A NULL comes back as the text <null> and an empty string as "", so the expected lists can
    // tell the two apart.
    static QList<QStringList> rows(const QString& sql) { return dbRows(sql); }

    // Runs one statement on a connection of its own, past the writers under test. The query is
    // declared after the connection and so is destroyed first. A failing QVERIFY2 returns from
    // this helper only: the test is marked failed, but its caller runs on.
    static void exec(const QString& sql)
    {
        LocalDb::Connection c(QStringLiteral("exec"));
        QSqlQuery q(c.db());
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
    }

    // Stores a finished one-file process with SendData 1; only the id varies, and it must be new,
    // because ProcessInfo refuses an id it already holds.
    void addProcess(const QString& id)
    {
        QVERIFY(m_db.OnInsertIntoProcessInfo(id, 1, 1, 0, "2026-01-02 10:00:00", "2026-01-02 10:05:00", 2, 1,
                                             QString(), 1));
    }

private slots:
    // Both files go before initDb, so no row or journal entry of an earlier case is counted in
    // this one. The timeout is set again each time because lockedDatabaseFailsCleanly lowers it
    // for the whole process.
    void init()
    {
        QFile::remove(LocalDb::databasePath());
        QFile::remove(RecordsJournal::path());
        QCOMPARE(m_db.initDb().type(), QSqlError::NoError);
        LocalDb::setBusyTimeout(3000);
    }

    void processRowInsertAndUpdate()
    {
        // The counts disagree on purpose: 3 files in total, but 2 erased and 2 failed. The insert
        // stores 2 + 2 = 4 as TotalFiles, while the update below stores the 3 it is given.
        QVERIFY(
            m_db.OnInsertIntoProcessInfo("Local1", 3, 2, 2, "2026-01-02 10:00:00", "", 2, 1, QString(), 1));
        QCOMPARE(rows("SELECT TotalFiles, SuccesfullErased, FailedToErase, ProcessEndTime, Status, SendData, "
                      "typeof(TotalFiles), typeof(ProcessType) FROM ProcessInfo"),
                 (QList<QStringList>{{"4", "2", "2", "", "<null>", "1", "text", "integer"}}));

        // A null status becomes "Completed" on update, even with 2 failed files, whereas the
        // insert above left it NULL. A status that is passed, such as "Aborted" below, is stored
        // as it is.
        QVERIFY(m_db.OnUpdateProcessInfo("Local1", 3, 2, 2, "2026-01-02 10:09:00", QString(), 0));
        QCOMPARE(rows("SELECT TotalFiles, ProcessEndTime, Status, SendData FROM ProcessInfo"),
                 (QList<QStringList>{{"3", "2026-01-02 10:09:00", "Completed", "0"}}));
        QVERIFY(m_db.OnUpdateProcessInfo("Local1", 3, 1, 2, "2026-01-02 10:09:00", "Aborted", 1));
        QCOMPARE(rows("SELECT Status FROM ProcessInfo"), (QList<QStringList>{{"Aborted"}}));

        // Refused rows are reported, never taken for stored ones.
        QVERIFY(!m_db.OnUpdateProcessInfo("Local2", 1, 1, 0, "", "Completed", 1));
        // The id is already taken, so the insert must return false and leave the first row as it
        // was.
        QVERIFY(
            !m_db.OnInsertIntoProcessInfo("Local1", 1, 1, 0, "2026-01-02 11:00:00", "", 2, 1, QString(), 1));
        // A null start time is refused, although an empty end time was accepted for Local1.
        QVERIFY(!m_db.OnInsertIntoProcessInfo("Local3", 1, 1, 0, QString(), "", 2, 1, QString(), 1));
        QCOMPARE(rows("SELECT count(*) FROM ProcessInfo"), (QList<QStringList>{{"1"}}));
    }

    void hostileTextsStoredIntact_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("quotes") << "it's \"here\"'; DROP TABLE ProcessInfo; --";
        QTest::newRow("japanese") << QString::fromUtf8("消去レポート_ファイル.txt");
        QTest::newRow("newline and backslash") << "line1\nline2\\C:\\dir";
        // Here %1 is what QString::arg would replace and ? is a positional bind marker, so the
        // text survives only if it is passed as a bound value and never formatted into the
        // statement.
        QTest::newRow("dollar and backtick") << "$(rm -rf x) `id` %1 ?";
    }

    void hostileTextsStoredIntact()
    {
        QFETCH(QString, text);
        // The quote in front of the text makes the process id itself awkward in every row, even
        // where the text has no quote.
        const QString id = QStringLiteral("Local'") + text;
        addProcess(id);
        QVERIFY(m_db.OnInsertIntoVantorFileData(id, text, "/tmp/" + text, "Completed", "2026-01-02 10:00:00",
                                                "2026-01-02 10:00:01", "12", QString()));
        // 5000000000 does not fit in 32 bits, so a narrowing on the way to the column would show.
        // The size is stored as text, which the typeof below pins down.
        QVERIFY(m_db.OnInsertIntoBitVantorDeletedData(id, text, text, 5000000000LL, 4000000000LL, "Completed",
                                                      "2026-01-02 10:00:00", "2026-01-02 10:00:01"));
        QVERIFY(m_db.OnInsertIntoUserInfoData(text, "a7b8"));
        QCOMPARE(rows("SELECT ProcessID, FileName, FilePath, Error FROM VantorFileData"),
                 (QList<QStringList>{{id, text, "/tmp/" + text, "<null>"}}));
        QCOMPARE(
            rows("SELECT ProcessID, DriveLetter, DriveLabel, TotalUnusedSpace, typeof(TotalUnusedSpace), "
                 "ErasedUnusedSpace FROM VantorDeletedData"),
            (QList<QStringList>{{id, text, text, "5000000000", "text", "4000000000"}}));
        QCOMPARE(rows("SELECT UserID, Password FROM UserInfoData"), (QList<QStringList>{{text, "a7b8"}}));
        // One remaining process row shows that the DROP TABLE inside the first text was stored and
        // not run.
        QCOMPARE(rows("SELECT count(*) FROM ProcessInfo"), (QList<QStringList>{{"1"}}));
    }

    // The run's writer binds its rows itself; what it stores must be what
    // the driver stores for the same row, byte for byte and NULL for NULL.
    void writerStoresRowsAsTheDriver_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readsBack"); // a lone surrogate has no UTF-8 form to read back
        QTest::newRow("plain") << "report.txt" << true;
        QTest::newRow("empty, not null") << "" << true;
        QTest::newRow("quotes") << "it's \"here\"'; --" << true;
        QTest::newRow("japanese") << QString::fromUtf8("消去レポート_ファイル.txt") << true;
        // This character takes two UTF-16 units but four UTF-8 bytes. The letters on both sides
        // would be cut or garbled if a length were counted in the wrong unit.
        QTest::newRow("outside the basic plane")
            << (QStringLiteral("a") + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("b.txt")) << true;
        QTest::newRow("lone surrogate") << (QStringLiteral("x") + QChar(0xDC80) + QStringLiteral("y")) << false;
        QTest::newRow("control characters") << QStringLiteral("a\tb\nc") << true;
    }

    // Stores the same row by three routes: Local1 through LocalDb, Local2 as a ready-made row
    // given to the writer, Local3 as an item outcome. Sorting by process id puts the LocalDb row
    // at index 0, and the others are compared with it.
    void writerStoresRowsAsTheDriver()
    {
        QFETCH(QString, text);
        QFETCH(bool, readsBack);
        addProcess("Local1");
        addProcess("Local2");
        addProcess("Local3");
        QVERIFY(m_db.OnInsertIntoVantorFileData("Local1", text, "/tmp/" + text, "Completed", text, QString(),
                                                "12", QString()));
        QVERIFY(m_db.OnInsertIntoBitVantorDeletedData("Local1", text, text, 5000000000LL, 7, "Completed", text,
                                                      QString()));
        {
            RecordsWriter writer;
            writer.add(RecordRows::fileItem("Local2", text, "/tmp/" + text, "Completed", text, QString(), "12",
                                            QString()));
            writer.add(RecordRows::volumeItem("Local2", text, text, 5000000000LL, 7, "Completed", text,
                                              QString()));
            QVERIFY(writer.flush());
            // An erased item's row, which waits as its texts alone.
            WipeItemOutcome outcome;
            outcome.item.path = "/tmp/" + text;
            outcome.item.status = "Completed";
            outcome.fileName = text;
            outcome.startTime = text;
            outcome.sizeText = "12";
            // The outcome's end time is never set and it carries no note, so FileEndTime and Error
            // must come out NULL, like the null strings passed on the other two routes.
            QVERIFY(writer.addItem("Local3", outcome));
            QVERIFY(writer.flush());
        }
        // hex compares the stored bytes without turning them back into a QString, so the check
        // also holds for the lone surrogate. typeof separates NULL from an empty string, which hex
        // shows alike.
        const QString fileColumns = "hex(FileName), hex(FilePath), FileStatus, hex(FileStartTime), "
                                    "typeof(FileStartTime), typeof(FileEndTime), FileSize, typeof(Error)";
        const QList<QStringList> files =
            rows("SELECT " + fileColumns + " FROM VantorFileData ORDER BY ProcessID");
        QCOMPARE(files.size(), 3);
        QCOMPARE(files.at(1), files.at(0));
        QCOMPARE(files.at(2), files.at(0));
        const QString volumeColumns = "hex(DriveLetter), hex(DriveLabel), TotalUnusedSpace, "
                                      "typeof(TotalUnusedSpace), ErasedUnusedSpace, typeof(ErasedUnusedSpace), "
                                      "hex(FileStartTime), typeof(FileEndTime)";
        const QList<QStringList> volumes =
            rows("SELECT " + volumeColumns + " FROM VantorDeletedData ORDER BY ProcessId");
        // Local3 added only a file item, so two volume rows are expected here against three file
        // rows.
        QCOMPARE(volumes.size(), 2);
        QCOMPARE(volumes.at(1), volumes.at(0));
        if (readsBack)
            QCOMPARE(rows("SELECT FileName FROM VantorFileData WHERE ProcessID = 'Local2'"),
                     (QList<QStringList>{{text}}));
    }

    // Rows of one batch share most of their values and go to SQLite several
    // at a time; each row must still keep its own values, NULL and '' apart
    // and a value that comes back included, in order, and a row the database
    // refuses for itself must not keep out the rows beside it.
    void writerKeepsEachItemRowsValues()
    {
        addProcess("Local1");
        addProcess("Local2");
        // RAISE(ABORT) undoes the whole statement that hit it. When a refused row shares a
        // multi-row INSERT with others, its neighbours are undone too, and the writer has to store
        // them another way.
        exec("CREATE TRIGGER refuse BEFORE INSERT ON VantorFileData WHEN NEW.FileName = 'refused' "
             "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        // A null end is stored as NULL and an empty one as ''. A null note means the item has no
        // note at all, while an empty one is a note with an empty subject.
        struct Item
        {
            QString process, name, end, note;
        };
        const QString euro = QString::fromUtf8("ü€");
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
        // Neighbours differ in as little as one field: the first two only in NULL against '' for
        // the end time. The sixth returns to the first one's name and NULL end after other values
        // came between. The names mix characters of one, two, three and four UTF-8 bytes.
        const QList<Item> pattern = {{"Local1", "a", QString(), QString()},
                                     {"Local1", "a", "", QString()},
                                     {"Local1", euro, "", "x"},
                                     {"Local2", emoji, QString(), ""},
                                     {"Local2", emoji, "t", QString()},
                                     {"Local1", "a", QString(), "x"},
                                     {"Local1", "b", "t", QString()}};
        QList<Item> items;
        // Enough rows after the volume's for the largest group, one of them refused.
        for (int i = 0; i < 120; ++i)
            items << pattern.at(i % pattern.size());
        // Rows 24 and 84 both lie after the volume row, so the refusals fall inside the long run
        // of file rows: 14 file rows come before the volume and 106 after it.
        items[24].name = "refused";
        items[84].name = "refused";
        const int volumeAt = 13; // a row of another kind between the file rows
        {
            RecordsWriter writer;
            for (int i = 0; i < items.size(); ++i) {
                const Item& item = items.at(i);
                WipeItemOutcome outcome;
                // Files and folders alternate because both belong in VantorFileData and must keep
                // their common order there.
                outcome.item.type = i % 2 ? APPWIPINGINFO::Folder : APPWIPINGINFO::File;
                outcome.item.path = "/p/" + item.name;
                outcome.item.status = "Completed";
                outcome.fileName = item.name;
                outcome.startTime = "2026-01-02 10:00:00";
                outcome.endTime = item.end;
                outcome.sizeText = item.name;
                // A note the item carries is its row's Error text.
                if (!item.note.isNull()) {
                    outcome.item.note = NoteRejected;
                    outcome.item.noteSubject = item.note;
                }
                QVERIFY(writer.addItem(item.process, outcome));
                // An unused-space item goes to VantorDeletedData, with its path as the label. It
                // interrupts the file rows, which must still come out in the order they were
                // added.
                if (i == volumeAt) {
                    WipeItemOutcome volume;
                    volume.item.type = APPWIPINGINFO::UnusedSpace;
                    volume.item.path = "/v";
                    QVERIFY(writer.addItem("Local1", volume));
                }
            }
            // A plist trace has no row of its own: addItem answers false and the pending count
            // does not grow.
            WipeItemOutcome trace;
            trace.item.type = APPWIPINGINFO::PlistTrace;
            QVERIFY(!writer.addItem("Local1", trace));
            // 120 file rows and 1 volume make 121, so nothing has been written before the flush.
            QCOMPARE(writer.pendingRows(), items.size() + 1);
            // flush succeeds although two rows are refused; those are reported through rowsLost
            // alone, so a caller has to look at both.
            QVERIFY(writer.flush());
            // No later try would take them: the run that made them is told.
            QCOMPARE(writer.rowsLost(), 2);
        }
        QList<QStringList> expected;
        for (const Item& item : qAsConst(items)) {
            if (item.name == "refused")
                continue;
            APPWIPINGINFO noted;
            noted.note = item.note.isNull() ? 0 : NoteRejected;
            noted.noteSubject = item.note;
            // Mirrors SQLite's quote(), which gives NULL for a null and '' for an empty string. It
            // does not double inner quotes as quote() does, so test values for these columns must
            // not contain any.
            const auto quoted = [](const QString& v) {
                return v.isNull() ? QStringLiteral("NULL") : "'" + v + "'";
            };
            expected << QStringList{item.process, item.name, "/p/" + item.name, "Completed",
                                    "2026-01-02 10:00:00", quoted(item.end), item.name,
                                    quoted(item.note.isNull() ? QString() : wipeNoteRecordText(noted))};
        }
        // Ordering by rowid checks the order of insertion as well as the values, across both
        // processes.
        QCOMPARE(rows("SELECT ProcessID, FileName, FilePath, FileStatus, FileStartTime, quote(FileEndTime), "
                      "FileSize, quote(Error) FROM VantorFileData ORDER BY rowid"),
                 expected);
        QCOMPARE(rows("SELECT ProcessID, DriveLabel FROM VantorDeletedData"),
                 (QList<QStringList>{{"Local1", "/v"}}));
    }

    void userDataInsertAndSignature()
    {
        // Null strings such as the e-mail must be stored as NULL, but the empty computer type as
        // ''. The algorithm number keeps its integer type, unlike the text counts in ProcessInfo.
        QVERIFY(m_db.OnInsertIntoVantorUserData("Local1", 12, 2, 0, QString(), "user@x",
                                                "Vantor File Eraser 6.0.0.0", "aa:bb", QString(), "macOS",
                                                "14.1", "host", QString(), "Ann O'Neil", "Val", QString(),
                                                "Dept", "Addr", "Apple Inc.", "", QString()));
        QCOMPARE(
            rows("SELECT WipingAlgorithm, typeof(WipingAlgorithm), Verification, ProductID, EmailId, UserID, "
                 "ErasurePerson, ComputerType, DigitalSignature FROM VantorUserData"),
            (QList<QStringList>{
                {"12", "integer", "2", "0", "<null>", "user@x", "Ann O'Neil", "", "<null>"}}));
        QVERIFY(m_db.OnUpdateVantorUserData("hash'1", "Local1", "aGFzaA=="));
        QCOMPARE(rows("SELECT DigitalSignature, DigitalSignatureBase64 FROM VantorUserData"),
                 (QList<QStringList>{{"hash'1", "aGFzaA=="}}));
        // The call still returns true, unlike OnUpdateProcessInfo, which answers false for an
        // unknown id; success here does not prove that a row was signed.
        QVERIFY(m_db.OnUpdateVantorUserData("x", "Local9", "eA==")); // no such row: nothing changes
        QCOMPARE(rows("SELECT DigitalSignature FROM VantorUserData"), (QList<QStringList>{{"hash'1"}}));
    }

    void nextProcessNumber_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QStringList{} << "1";
        // As text "Local9" sorts last and would give 10; compared as numbers, 10 is the highest
        // and the next is 11.
        QTest::newRow("numeric order") << QStringList{"Local9", "Local10", "Local2"} << "11";
        QTest::newRow("short cloud ids") << QStringList{"12345", "987"} << "1";
        // The number is read from the sixth character on, which skips "Local" but also the first
        // five digits of a cloud id: "1234567" gives 67, which beats 3, so 68 follows. Ids of five
        // characters or fewer, as in the row above, leave nothing to count.
        QTest::newRow("cloud id counts from sixth char") << QStringList{"Local3", "1234567"} << "68";
        QTest::newRow("beyond 32 bits") << QStringList{"Local4294967296"} << "4294967297";
        QTest::newRow("trailing text") << QStringList{"Local12abc", "Local5"} << "13";
    }

    void nextProcessNumber()
    {
        QFETCH(QStringList, ids);
        QFETCH(QString, expected);
        for (const QString& id : ids)
            addProcess(id);
        VantorApp* app = VantorApp::GetInstance();
        // The application object is a singleton, so the number found for the previous data row
        // would still be in it.
        app->m_nextProcessNumber.clear();
        QVERIFY(m_db.OngetFromProcessInfo(app->m_nextProcessNumber));
        QCOMPARE(app->m_nextProcessNumber, expected);
    }

    // A run whose rows wait in the journal, or whose list waits for the
    // next start, keeps its number: the next run counts on after it.
    void numbersWaitingElsewhereAreNotGivenAgain_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("an item's row in the journal") << "item";
        QTest::newRow("the run's end in the journal") << "end";
        QTest::newRow("its list kept ahead") << "list";
    }

    // The database alone knows Local2 and would give 3. Local4 waits in the journal or in a kept
    // list, so the answer must be 5.
    void numbersWaitingElsewhereAreNotGivenAgain()
    {
        QFETCH(QString, where);
        addProcess("Local2");
        // init does not remove the list file, so it is deleted here. The guard also runs when a
        // failed check returns early.
        const auto cleanup = qScopeGuard([] {
            QFile::remove(RecordsJournal::path());
            QFile::remove(ErasingList::path(QStringLiteral("Local4")));
        });
        // The file name "Local9x" looks like a process id but is bound to another column; counting
        // it would give 10. In the other journal case the id is the second value, so its place
        // depends on the statement.
        if (where == QLatin1String("item"))
            QVERIFY(RecordsJournal::keep("test", QStringLiteral("INSERT INTO VantorFileData (ProcessId, FileName) VALUES (?, ?)"),
                                         {{QStringLiteral(":id"), QStringLiteral("Local4")},
                                          {QStringLiteral(":name"), QStringLiteral("Local9x")}}));
        else if (where == QLatin1String("end"))
            QVERIFY(RecordsJournal::keep("test", QStringLiteral("UPDATE ProcessInfo SET Status = ? WHERE ProcessID = ?"),
                                         {{QStringLiteral(":status"), QStringLiteral("Aborted")},
                                          {QStringLiteral(":id"), QStringLiteral("Local4")}}));
        else
            QVERIFY(TestRoot::writeFile(ErasingList::path(QStringLiteral("Local4")), "VantorFile erasing 4\n"));
        QString next;
        QVERIFY(m_db.OngetFromProcessInfo(next));
        QCOMPARE(next, QStringLiteral("5"));
    }

    // A records database removed meanwhile is made again by the next writer
    // for its owner only, whatever the process's file mask.
    void databaseMadeAgainIsPrivate()
    {
        QVERIFY(QFile::remove(LocalDb::databasePath()));
        // With mask 022 a file created with the usual 0666 would end up as 0644, readable by group
        // and others, so the check below passes only if the mode is narrowed explicitly. The mask
        // belongs to the whole process and must be put back.
        const mode_t mask = ::umask(022);
        const auto restore = qScopeGuard([mask] { ::umask(mask); });
        RecordsWriter writer;
        writer.write(RecordRows::fileItem("Local1", "a", "/a", "Completed", "s", "e", "1", QString()));
        QFileInfo made(LocalDb::databasePath());
        QVERIFY(made.exists());
        QCOMPARE(int(made.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                          QFileDevice::WriteOther)),
                 0);
    }

    void nextProcessNumberNeverWraps()
    {
        // This is the largest signed 64-bit number, so there is no next one. The call must fail
        // and leave the caller's "7" untouched instead of wrapping to a negative number.
        addProcess("Local9223372036854775807");
        VantorApp* app = VantorApp::GetInstance();
        app->m_nextProcessNumber = "7";
        QVERIFY(!m_db.OngetFromProcessInfo(app->m_nextProcessNumber));
        QCOMPARE(app->m_nextProcessNumber, QString("7"));
    }

    void replaceIdMovesAllRows_data()
    {
        QTest::addColumn<bool>("withDeletedData");
        QTest::newRow("files") << false;
        QTest::newRow("files and free space") << true;
    }

    void replaceIdMovesAllRows()
    {
        QFETCH(bool, withDeletedData);
        // SendData starts at 0, so the 1 read later comes from the id change itself.
        QVERIFY(
            m_db.OnInsertIntoProcessInfo("Local1", 1, 1, 0, "2026-01-02 10:00:00", "", 2, 1, QString(), 0));
        QVERIFY(m_db.OnInsertIntoVantorFileData("Local1", "a", "/a", "Completed", "", "", "1", QString()));
        QVERIFY(m_db.OnInsertIntoVantorFileData("Local1", "b", "/b", "Completed", "", "", "1", QString()));
        QVERIFY(m_db.OnInsertIntoVantorUserData("Local1", 0, 0, 0, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                                                {}, {}, {}, {}, {}, {}));
        QVERIFY(m_db.OnInsertIntoBitVantorDeletedData("Local1", "v", "v", 1, 1, "Completed", "", ""));
        // Moves the process, file and user rows in one call; the free-space rows follow only when
        // the flag is set. Otherwise they keep "Local1" until OnUpdateDeletedDataInfo moves them
        // on its own.
        QVERIFY(m_db.OnUpdateFileDataInfo("Local1", "777", withDeletedData));
        QCOMPARE(rows("SELECT ProcessID, SendData FROM ProcessInfo"), (QList<QStringList>{{"777", "1"}}));
        QCOMPARE(rows("SELECT DISTINCT ProcessID FROM VantorFileData"), (QList<QStringList>{{"777"}}));
        QCOMPARE(rows("SELECT ProcessId FROM VantorUserData"), (QList<QStringList>{{"777"}}));
        QCOMPARE(rows("SELECT ProcessID FROM VantorDeletedData"),
                 (QList<QStringList>{{withDeletedData ? "777" : "Local1"}}));
        if (!withDeletedData) {
            QVERIFY(m_db.OnUpdateDeletedDataInfo("Local1", "777"));
            QCOMPARE(rows("SELECT ProcessID FROM VantorDeletedData"), (QList<QStringList>{{"777"}}));
        }
    }

    void replaceIdFailureLeavesRowsUnchanged()
    {
        addProcess("Local1");
        QVERIFY(m_db.OnInsertIntoVantorFileData("Local1", "a", "/a", "Completed", "", "", "1", QString()));
        QVERIFY(m_db.OnInsertIntoVantorUserData("Local1", 0, 0, 0, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                                                {}, {}, {}, {}, {}, {}));
        // A user-data row already holds the new id: the third statement fails after two succeeded.
        QVERIFY(m_db.OnInsertIntoVantorUserData("777", 0, 0, 0, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                                                {}, {}, {}, {}, {}, {}));
        // The process and file rows had already taken the new id when the user row failed, so
        // finding "Local1" in them again shows that the change is undone as a whole.
        QVERIFY(!m_db.OnUpdateFileDataInfo("Local1", "777", true));
        QCOMPARE(rows("SELECT ProcessID, SendData FROM ProcessInfo"), (QList<QStringList>{{"Local1", "1"}}));
        QCOMPARE(rows("SELECT ProcessID FROM VantorFileData"), (QList<QStringList>{{"Local1"}}));
        QCOMPARE(rows("SELECT ProcessId FROM VantorUserData ORDER BY ProcessId"),
                 (QList<QStringList>{{"777"}, {"Local1"}}));
        // An id that names no process is not reported as replaced.
        QVERIFY(!m_db.OnUpdateFileDataInfo("Local5", "778"));
    }

    void lockedDatabaseFailsCleanly()
    {
        // A short wait makes each refused call give up soon; with the 3000 ms from init, the calls
        // below would wait far longer for a lock that this same thread holds.
        LocalDb::setBusyTimeout(50);
        {
            LocalDb::Connection holder(QStringLiteral("holder"));
            QSqlQuery q(holder.db());
            QVERIFY(q.exec("BEGIN EXCLUSIVE"));
            QElapsedTimer timer;
            timer.start();
            // False means the row is not in the database yet, not that it is lost: it goes to the
            // journal. The replay below writes it and the direct insert adds its twin, hence the
            // count of 2.
            QVERIFY(
                !m_db.OnInsertIntoVantorFileData("Local1", "a", "/a", "Completed", "", "", "1", QString()));
            QVERIFY(!m_db.OnSelectFromProcessInfo("Local1"));
            QVERIFY(m_db.m_processDataInfo.isEmpty());
            QVERIFY(timer.elapsed() < TimeBounds::kHangMs);
            QVERIFY(q.exec("ROLLBACK"));
        }
        // The row that waited for the lock is written once the journal is replayed.
        QVERIFY(RecordsJournal::replay());
        QVERIFY(m_db.OnInsertIntoVantorFileData("Local1", "a", "/a", "Completed", "", "", "1", QString()));
        QCOMPARE(rows("SELECT count(*) FROM VantorFileData"), (QList<QStringList>{{"2"}}));
    }

    void corruptDatabaseFailsCleanly()
    {
        // A full page of one repeated byte lacks the SQLite header, so the file exists and opens
        // but cannot be read as a database. Reads and writes must both answer false, and the
        // result list must stay empty.
        QVERIFY(TestRoot::writeFile(LocalDb::databasePath(), QByteArray(4096, '\x5a')));
        QVERIFY(
            !m_db.OnInsertIntoProcessInfo("Local1", 1, 1, 0, "2026-01-02 10:00:00", "", 2, 1, QString(), 1));
        QVERIFY(!m_db.OnUpdateFileDataInfo("Local1", "7"));
        QString next;
        QVERIFY(!m_db.OngetFromProcessInfo(next));
        QVERIFY(!m_db.OnSelectAllDataForAll("", "", 0));
        QVERIFY(m_db.m_processDataInfo.isEmpty());
    }

    void writersFromTwoThreads()
    {
        // Both threads use the same LocalDb, and the busy timeout lets one wait while the other
        // writes. Return values are not checked here; a row that failed to get in shows up as a
        // count below 40.
        auto writeRows = [this](const QString& id) {
            for (int i = 0; i < 40; ++i)
                m_db.OnInsertIntoVantorFileData(id, QString::number(i), "/p", "Completed", "", "", "1",
                                                QString());
        };
        std::thread worker(writeRows, QStringLiteral("A"));
        writeRows(QStringLiteral("B"));
        // The join must come before the query, or the worker's last rows could be missing from the
        // count.
        worker.join();
        QCOMPARE(rows("SELECT ProcessID, count(*) FROM VantorFileData GROUP BY ProcessID"),
                 (QList<QStringList>{{"A", "40"}, {"B", "40"}}));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestLocalDbWriters)
#include "tst_localdbwriters.moc"
