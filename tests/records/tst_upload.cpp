/*
 * Stored wipe records are uploaded to a loopback HTTP server and checked at both ends: which posts
 * arrive with what content, and what the local database holds afterwards. A record is stored under
 * a local id, an initial post obtains the cloud's id, and a second post sends the file or
 * free-space rows under it. After a successful upload the record takes the cloud's id and is
 * marked as sent; after a failure it stays as it was. The tests share one server, one database
 * object and one application object, which init() puts back to a known state.
 */
#include "app/VantorApp.h"
#include "cloud/VantorCloudService.h"
#include "cloud/aes_class.h"
#include "records/CloudProcessId.h"
#include "records/LocalDb.h"
#include "records/RecordsJournal.h"
#include "shell/UploadMessages.h"
#include "support/CloudLimits.h"
#include "support/LoopbackHttpServer.h"
#include "support/ModalAnswerer.h"
#include "support/TestRoot.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QtTest>

class TestUpload : public QObject
{
    Q_OBJECT

private:
    // Members are constructed in declaration order, so the test root is in place before the server
    // and the database object are made.
    TestRoot m_root;
    LoopbackHttpServer m_server;
    LocalDb m_db;
    VantorApp* m_app = nullptr;
    // The same prefix builds the address given to the program, keys the canned responses and is
    // cut off request paths again, so these three uses have to agree.
    const QByteArray m_base = "/api/VantorFileIn/";
    const QString m_success =
        QStringLiteral("Upload Report|Erasure report successfully synced with Vantor cloud.");
    const QString m_failure = QStringLiteral("Upload Report|Failed to sync erasure report. Connect the app "
                                             "to Vantor cloud account and sync again.");

    // The document a request carried, decrypted.
    static QJsonObject documentOf(const LoopbackHttpServer::Request& request)
    {
        // The body is a JSON wrapper whose "SendLiveData" string is itself an encrypted JSON
        // document. Text that does not parse gives an empty object instead of an error, so a
        // damaged request shows up in the callers as missing values.
        const QJsonObject wrapper = QJsonDocument::fromJson(request.body).object();
        const QString json = aes_class().AES_128_CBC_decrypt(wrapper.value("SendLiveData").toString());
        return QJsonDocument::fromJson(json.toUtf8()).object();
    }

    // Returns the first column of the result as text. A query that fails gives the same empty list
    // as one without rows; the callers expect at least one value, so both cases fail there.
    static QStringList column(const QString& sql)
    {
        LocalDb::Connection c(QStringLiteral("check"));
        QSqlQuery q(c.db());
        QStringList values;
        if (q.exec(sql)) {
            while (q.next())
                values << q.value(0).toString();
        }
        return values;
    }

    // QVERIFY leaves just this helper when a step fails: the failure is recorded, but the calling
    // test runs on. The numbers 2, 1, 1 are the total, successful and failed counts.
    void storeProcess(const QString& id, int type, const QString& status)
    {
        QVERIFY(m_db.OnInsertIntoProcessInfo(id, 2, 1, 1, "2026-03-01 10:00:00", "2026-03-01 10:01:00", type,
                                             1, QString(), 0));
        // The row goes in with an empty status and gets its final one here, with the sent flag
        // still 0.
        QVERIFY(m_db.OnUpdateProcessInfo(id, 2, 1, 1, "2026-03-01 10:01:00", status, 0));
        QVERIFY(m_db.OnInsertIntoVantorUserData(id, 12, 1, 0, {}, "someone", "Vantor File Eraser 6.0.0.0",
                                                "aa:bb", {}, "macOS", "14.1", "host", "sig", "Ann", "Val", {},
                                                "D1", "D2", "Apple Inc.", "", "c2ln"));
    }

    // The upload as the report list runs it, telling the user the outcome.
    QString upload(const QString& localId)
    {
        // The reply to the initial post carries the cloud's id: "Success|A123" leads to a record
        // named 123. That id is then handed to the second step.
        const QString reply = m_db.OnCreateInitialString(localId);
        const QString result =
            m_db.OnCreateOfflineString(localId, CloudProcessId::idText(reply));
        // The message follows m_uploadSynced and not the returned text, because an upload the
        // cloud accepted can still fail locally when the record is renamed.
        UploadMessages::tell(m_db.m_uploadSynced);
        return result;
    }

private slots:
    void initTestCase()
    {
        // The server has to be listening before its address is read for the environment variable
        // on the next line.
        QVERIFY(m_server.isListening());
        qputenv("VANTOR_CLOUD_API", m_server.url(QString::fromLatin1(m_base)).toUtf8());
        CloudLimits::generous();
        m_app = VantorApp::GetInstance();
    }

    // Qt Test runs this before each test function and again before each data row, so ids such as
    // "Local1" can be reused without meeting rows of an earlier test.
    void init()
    {
        // The old files go before initDb(), which then starts from an empty database.
        QFile::remove(LocalDb::databasePath());
        QFile::remove(RecordsJournal::path());
        QCOMPARE(m_db.initDb().type(), QSqlError::NoError);
        m_server.clearRequests();
        // The failure tests leave the server closing or delaying connections, so the mode is set
        // back along with the three replies of a successful upload.
        m_server.setMode(LoopbackHttpServer::Normal);
        m_server.setResponse(m_base + "VantorFileInitialData", 200, "Success|A123");
        m_server.setResponse(m_base + "VantorFileLiveData", 200, "Success");
        m_server.setResponse(m_base + "VantorDeletedData", 200, "Success");
        m_app->setCloudConnected(1);
        m_app->m_activeCloudUser = "me@example.com";
        m_app->m_activeCloudPassword = "pw";
    }

    // Follows one upload through both posts and back into the database: the initial document still
    // has process number 0, the file rows go out under 123, and the three tables are then renamed
    // to 123.
    void filesRecordIsSentAndRenamed()
    {
        storeProcess("Local1", 2, "Aborted");
        QVERIFY(m_db.OnInsertIntoVantorFileData("Local1", "a.txt", "C:\\dir\\a.txt", "Completed", "s", "e",
                                                "10", QString()));
        // An apostrophe would end an SQL string literal if the name were pasted into a statement,
        // so this row covers quoting on the way in, on reading back and during the rename.
        QVERIFY(
            m_db.OnInsertIntoVantorFileData("Local1", "b's", "/b's", "Failed", "s", "e", "20", QString()));
        // Has to exist before the upload so that it can collect the message upload() raises.
        ModalAnswerer answerer;
        QCOMPARE(upload("Local1"), QString("Success"));
        QCOMPARE(answerer.messages(), QStringList{m_success});

        const auto requests = m_server.requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests[0].path, m_base + "VantorFileInitialData");
        const QJsonObject initial = documentOf(requests[0]);
        // QJsonObject::keys() returns the names sorted, so this list is alphabetical and says
        // nothing about the order in the sent text.
        QCOMPARE(initial.keys(), (QStringList{"ProcessInfo", "UserInfoData", "VantorUserData"}));
        const QJsonObject process = initial.value("ProcessInfo").toArray().first().toObject();
        QCOMPARE(process.value("ProcessId").toInt(), 0);
        // The JSON type counts as well as the value: toString() gives an empty string for a
        // number, and toInt() gives 0 for a string. "Aborted" is sent as the string "1", the
        // process type as a number.
        QCOMPARE(process.value("Status").toString(), QString("1"));
        QCOMPARE(process.value("ProcessType").toInt(), 2);
        QCOMPARE(process.value("TotalFiles").toInt(), 2);
        const QJsonObject user = initial.value("VantorUserData").toArray().first().toObject();
        QCOMPARE(user.value("SoftwareVersion").toString(), QString("6.0.0.0"));
        QCOMPARE(user.value("UserID").toString(), QString("me@example.com"));
        QCOMPARE(user.value("WipingAlgorithm").toInt(), 2); // id 12 in the cloud's numbering
        QCOMPARE(user.value("ComputerName").toString(), QString("host"));
        const QJsonObject cloudUser = initial.value("UserInfoData").toArray().first().toObject();
        // The expected value comes from the application's own encoding function, so the check is
        // that the password passes through it before it is sent.
        QCOMPARE(cloudUser.value("Password").toString(), m_app->encryptPassToXOR("pw"));

        QCOMPARE(requests[1].path, m_base + "VantorFileLiveData");
        const QJsonArray files = documentOf(requests[1]).value("EraseFileData").toArray();
        QCOMPARE(files.size(), 2);
        // File states have their own codes: "Completed" is sent as "0" and "Failed" as "2".
        QCOMPARE(files[0].toObject().value("Status").toString(), QString("0"));
        QCOMPARE(files[1].toObject().value("Status").toString(), QString("2"));
        // Sent as stored and as the run's own post sent it: the times and the path as they are.
        QCOMPARE(files[0].toObject().value("FilePath").toString(), QString("C:\\dir\\a.txt"));
        QCOMPARE(files[1].toObject().value("FilePath").toString(), QString("/b's"));
        QCOMPARE(files[0].toObject().value("ProcessID").toInt(), 123);
        QCOMPARE(files[0].toObject().value("FileStartTime").toString(), QString("s"));
        QCOMPARE(files[0].toObject().value("FileEndTime").toString(), QString("e"));
        QCOMPARE(files[0].toObject().value("Error").toString(), QString());
        // The stored record itself keeps its path.
        QCOMPARE(column("SELECT FilePath FROM VantorFileData ORDER BY rowid").value(0), QString("C:\\dir\\a.txt"));

        // Joins the id and the sent flag, so "123:1" shows that both changed. In the next query
        // DISTINCT folds the two file rows into one value; a row left under "Local1" would add a
        // second.
        QCOMPARE(column("SELECT ProcessID || ':' || SendData FROM ProcessInfo"), QStringList{"123:1"});
        QCOMPARE(column("SELECT DISTINCT ProcessID FROM VantorFileData"), QStringList{"123"});
        QCOMPARE(column("SELECT ProcessId FROM VantorUserData"), QStringList{"123"});
    }

    // A process of type 1 takes the other route: its rows go to VantorDeletedData as
    // "EraseDeletedData" instead of to the file operation.
    void freeSpaceRecordIsSentAndRenamed()
    {
        storeProcess("Local2", 1, "Completed");
        // 5000000000 is larger than a 32-bit integer can hold, so the size has to stay 64 bits
        // wide from the insert to the JSON number.
        QVERIFY(m_db.OnInsertIntoBitVantorDeletedData("Local2", "Data", "Data", 5000000000LL, 7, "Completed",
                                                      "s", "e"));
        {
            // Plain SQL is used because the insert method takes its sizes as numbers and could not
            // store "abc". The block ends this extra connection before the upload starts.
            LocalDb::Connection c(QStringLiteral("garble"));
            QSqlQuery q(c.db());
            QVERIFY(q.exec(
                "INSERT INTO VantorDeletedData (DriveLabel, TotalUnusedSpace, ErasedUnusedSpace, Status, "
                "ProcessID) VALUES ('X', 'abc', '1', 'Aborted', 'Local2')"));
        }
        ModalAnswerer answerer;
        QCOMPARE(upload("Local2"), QString("Success"));
        QCOMPARE(answerer.messages(), QStringList{m_success});
        const auto requests = m_server.requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests[1].path, m_base + "VantorDeletedData");
        const QJsonArray spaces = documentOf(requests[1]).value("EraseDeletedData").toArray();
        QCOMPARE(spaces.size(), 2);
        QCOMPARE(qint64(spaces[0].toObject().value("TotalUnusedSpace").toDouble()), 5000000000LL);
        QCOMPARE(spaces[0].toObject().value("DriveLetter").toString(), QString("D"));
        QCOMPARE(spaces[0].toObject().value("FileStartTime").toString(), QString("s"));
        // A total that is not a number is sent as 0 and the row is kept: two rows were stored and
        // two arrive.
        QCOMPARE(spaces[1].toObject().value("TotalUnusedSpace").toDouble(), 0.0);
        QCOMPARE(spaces[1].toObject().value("Status").toString(), QString("1"));
        QCOMPARE(column("SELECT ProcessID FROM ProcessInfo"), QStringList{"123"});
        QCOMPARE(column("SELECT DISTINCT ProcessID FROM VantorDeletedData"), QStringList{"123"});
        QCOMPARE(column("SELECT ProcessId FROM VantorUserData"), QStringList{"123"});
    }

    void failedUploadLeavesRecordLocal_data()
    {
        QTest::addColumn<QByteArray>("liveReply");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("service refuses") << QByteArray("Failure") << int(LoopbackHttpServer::Normal) << true;
        QTest::newRow("service slower than the time-out")
            << QByteArray("Success") << int(LoopbackHttpServer::Slow) << true;
        QTest::newRow("connection closed") << QByteArray("Success") << int(LoopbackHttpServer::Close) << true;
        QTest::newRow("logged out") << QByteArray("Success") << int(LoopbackHttpServer::Normal) << false;
    }

    // Calls the steps directly with id 123 given, so no initial post comes before the one that has
    // to fail. Whatever the cause, the user gets one failure message and the record keeps its
    // local id and a sent flag of 0.
    void failedUploadLeavesRecordLocal()
    {
        QFETCH(QByteArray, liveReply);
        QFETCH(int, mode);
        QFETCH(bool, loggedIn);
        storeProcess("Local3", 0, "Completed");
        QVERIFY(m_db.OnInsertIntoVantorFileData("Local3", "a", "/a", "Completed", "s", "e", "1", QString()));
        m_server.setResponse(m_base + "VantorFileLiveData", 200, liveReply);
        m_server.setMode(LoopbackHttpServer::Mode(mode));
        m_server.setDelay(TimeBounds::kNeverMs);
        // Every case here fails; a short limit lets the silent service fail soon.
        const CloudLimits::Short limits(500);
        m_app->setCloudConnected(loggedIn ? 1 : 0);
        ModalAnswerer answerer;
        m_db.OnSelectFromProcessInfo("Local3");
        const QString result = m_db.OnCreateOfflineString("Local3", "123");
        UploadMessages::tell(m_db.m_uploadSynced);
        QVERIFY(result != "Success");
        QCOMPARE(answerer.messages(), QStringList{m_failure});
        // Logged out, the initial step must give up as well, and the server must have seen no
        // request from either call.
        if (!loggedIn) {
            QCOMPARE(m_db.OnCreateInitialString("Local3"), QString());
            QVERIFY(m_server.requests().isEmpty());
        }
        QCOMPARE(column("SELECT ProcessID || ':' || SendData FROM ProcessInfo"), QStringList{"Local3:0"});
        QCOMPARE(column("SELECT ProcessID FROM VantorFileData"), QStringList{"Local3"});
    }

    // An upload whose post the cloud did not take posts nothing more: every
    // further post would cost the same failure again (a whole time-out each,
    // behind the busy window). What was not sent goes with the next upload.
    void uploadEndsAtItsFirstFailedPost_data()
    {
        // "later" lists the operations the second upload is expected to post, in order. A 500 is
        // an answer, so the file rows are sent again; where no answer came they are not repeated.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("later");
        QTest::newRow("service refuses")
            << int(LoopbackHttpServer::Normal) << 500
            << QStringList{"VantorFileLiveData", "VantorFinalData", "UpdateVantorUserData"};
        // The rows left whole and got no answer: the cloud may have them.
        const QStringList rest{"VantorFinalData", "UpdateVantorUserData"};
        QTest::newRow("connection closed") << int(LoopbackHttpServer::Close) << 200 << rest;
        QTest::newRow("service slower than the time-out") << int(LoopbackHttpServer::Slow) << 200 << rest;
    }

    void uploadEndsAtItsFirstFailedPost()
    {
        QFETCH(int, mode);
        QFETCH(int, status);
        QFETCH(QStringList, later);
        // Counts up over the data rows, 4101, 4102, 4103, because m_db outlives them and nothing
        // it keeps about one id may affect the next. A purely numeric id is treated as the cloud's
        // own, which is why the expected lists hold no initial post.
        static int number = 4100;
        const QString id = QString::number(++number);
        storeProcess(id, 2, "Completed");
        for (const char* name : {"a", "b"})
            QVERIFY(m_db.OnInsertIntoVantorFileData(id, name, QString("/") + name, "Completed", "s", "e", "1",
                                                    QString()));
        m_server.setResponse(m_base + "VantorFileLiveData", status, "Success");
        // Covers the operations without a response of their own, here VantorFinalData and
        // UpdateVantorUserData.
        m_server.setDefaultResponse(status, "Success");
        m_server.setMode(LoopbackHttpServer::Mode(mode));
        m_server.setDelay(TimeBounds::kNeverMs);
        {
            // The block confines the short limit to the failing upload; the second one below runs
            // under the normal limits.
            const CloudLimits::Short limits(500);
            QCOMPARE(int(m_db.uploadStoredProcess(id).outcome), int(LocalDb::UploadOutcome::Failed));
        }
        QCOMPARE(m_server.requests().size(), 1);
        QCOMPARE(column("SELECT SendData FROM ProcessInfo WHERE ProcessID = '" + id + "'"), QStringList{"0"});

        m_server.clearRequests();
        m_server.setMode(LoopbackHttpServer::Normal);
        m_server.setResponse(m_base + "VantorFileLiveData", 200, "Success");
        m_server.setDefaultResponse(200, "Success");
        QCOMPARE(int(m_db.uploadStoredProcess(id).outcome), int(LocalDb::UploadOutcome::Synced));
        QStringList operations;
        // Cuts the shared prefix, so "/api/VantorFileIn/VantorFinalData" becomes
        // "VantorFinalData".
        for (const LoopbackHttpServer::Request& r : m_server.requests())
            operations << QString::fromLatin1(r.path.mid(m_base.size()));
        QCOMPARE(operations, later);
    }

    // Logged out, after a search filled the process list with other records:
    // one failure message for the chosen record, nothing sent, nothing renamed.
    void loggedOutUploadTellsOnceAndSendsNothing()
    {
        storeProcess("Local6", 2, "Completed");
        storeProcess("Local7", 0, "Completed");
        storeProcess("Local8", 4, "Completed");
        // Fills m_processDataInfo with three records, so the upload of "Local7" has to find its
        // own record and not work through the list. A message for each list entry would show up
        // below as more than one.
        QVERIFY(m_db.OnSelectAllDataForAll(QString(), QString(), 0));
        QCOMPARE(m_db.m_processDataInfo.size(), 3);
        m_app->setCloudConnected(0);
        ModalAnswerer answerer;
        QCOMPARE(upload("Local7"), QString());
        QCOMPARE(answerer.messages(), QStringList{m_failure});
        QVERIFY(m_server.requests().isEmpty());
        QCOMPARE(column("SELECT ProcessID FROM ProcessInfo ORDER BY ProcessID"),
                 (QStringList{"Local6", "Local7", "Local8"}));
    }

    void acceptedButRenameFailsIsNotReportedAsSynced()
    {
        storeProcess("Local4", 2, "Completed");
        storeProcess("123", 2, "Completed"); // the cloud's id is taken already
        QVERIFY(m_db.OnInsertIntoVantorFileData("Local4", "a", "/a", "Completed", "s", "e", "1", QString()));
        ModalAnswerer answerer;
        // The returned text is ignored on purpose: the posts succeed here, and what counts is the
        // message and that neither table was renamed halfway.
        upload("Local4");
        QCOMPARE(answerer.messages(), QStringList{m_failure});
        QCOMPARE(column("SELECT ProcessID FROM ProcessInfo ORDER BY ProcessID"),
                 (QStringList{"123", "Local4"}));
        QCOMPARE(column("SELECT ProcessID FROM VantorFileData"), QStringList{"Local4"});
    }

    void initialReplyWithoutIdPostsNothingMore()
    {
        storeProcess("Local5", 2, "Completed");
        // Without a "|" and an id in the reply there is nothing to send the rows under, so the
        // upload must stop after this one request.
        m_server.setResponse(m_base + "VantorFileInitialData", 200, "Error");
        ModalAnswerer answerer;
        QCOMPARE(upload("Local5"), QString());
        QCOMPARE(m_server.requests().size(), 1);
        QCOMPARE(answerer.messages(), QStringList{m_failure});
        QCOMPARE(column("SELECT ProcessID FROM ProcessInfo"), QStringList{"Local5"});
    }
};

// Creates the application object first and the test object after it, so the server and database
// members are built with an application already running.
QTEST_MAIN(TestUpload)
#include "tst_upload.moc"
