#include "app/VantorApp.h"
#include "cloud/VantorCloudService.h"
#include "cloud/aes_class.h"
#include "engine/MainWipeThread.h"
#include "records/CloudProcessId.h"
#include "records/CloudSendLock.h"
#include "records/RecordsJournal.h"
#include "run/CloudPoster.h"
#include "run/EraseRequest.h"
#include "run/RunController.h"
#include "records/RecordsWriter.h"
#include "run/RunRecords.h"
#include "platform/RunLock.h"
#include "support/DbRows.h"
#include "support/LoopbackHttpServer.h"
#include "support/OtherProcessLock.h"
#include "support/ScopedSetting.h"
#include "support/TestRoot.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QtTest>

#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The run controller without any window: real files, the real worker and a
// real records file; the cloud is a fake poster that answers each operation
// as the case says.
class TestRunController : public QObject
{
    Q_OBJECT

private:
    TestRoot m_root;
    QString m_docs;
    int m_case = 0;
    QMutex m_postsMutex;
    QStringList m_posts;

    static APPWIPINGINFO fileItem(const QString& path)
    {
        APPWIPINGINFO item;
        item.name = path;
        item.path = path;
        item.type = APPWIPINGINFO::File;
        item.size = QFileInfo(path).size();
        return item;
    }

    // The document a request to the cloud carried, decrypted.
    static QJsonObject documentOf(const LoopbackHttpServer::Request& request)
    {
        const QJsonObject wrapper = QJsonDocument::fromJson(request.body).object();
        const QString json = aes_class().AES_128_CBC_decrypt(wrapper.value("SendLiveData").toString());
        return QJsonDocument::fromJson(json.toUtf8()).object();
    }

    static QStringList processRow(const QString& id)
    {
        LocalDb::Connection c(QStringLiteral("check"));
        QSqlQuery q(c.db());
        q.prepare(QStringLiteral("SELECT Status, SendData, ProcessType, EraserType, TotalFiles, FailedToErase "
                                 "FROM ProcessInfo WHERE ProcessID = ?"));
        q.addBindValue(id);
        if (!q.exec() || !q.next())
            return {};
        QStringList row;
        for (int i = 0; i < 6; ++i)
            row << q.value(i).toString();
        return row;
    }

    // Name|Status of each file row of a process, in the order written.
    static QStringList fileRows(const QString& id)
    {
        QStringList rows;
        for (const QStringList& row :
             dbRows(QStringLiteral("SELECT FileName || '|' || FileStatus FROM VantorFileData "
                                   "WHERE ProcessID = '%1' ORDER BY rowid")
                        .arg(id)))
            rows << row.value(0);
        return rows;
    }

    // How many records connections were opened since the last call.
    static int connectionsSince(int* mark)
    {
        const int now = LocalDb::nextConnectionNumber();
        const int opened = now - *mark - 1;
        *mark = now;
        return opened;
    }

    // The cloud answers "Success" to everything but the one operation named, which gets
    // the reply given (empty: the post timed out or the service could not be reached).
    void fakeCloud(const QString& cloudId, const QString& badOperation, const QString& badReply)
    {
        {
            QMutexLocker lock(&m_postsMutex);
            m_posts.clear();
        }
        CloudPoster::setPostFunction([=](const QString& operation, const QString&) {
            {
                QMutexLocker lock(&m_postsMutex);
                m_posts << operation;
            }
            if (operation == badOperation)
                return badReply;
            if (operation == QLatin1String("VantorFileInitialData"))
                return QStringLiteral("Success|X") + cloudId;
            return QStringLiteral("Success");
        });
    }

    // A server on 127.0.0.1 that is the cloud for as long as it lives, and
    // numbers a run with the number given.
    struct CloudServer : LoopbackHttpServer
    {
        explicit CloudServer(const QString& number)
        {
            qputenv("VANTOR_CLOUD_API", url("/api/").toUtf8());
            setResponse("/api/VantorFileInitialData", 200, "Success|X" + number.toLatin1());
        }
        ~CloudServer() override { qunsetenv("VANTOR_CLOUD_API"); }
    };

    // Runs the items to the end and until the cloud has answered every post.
    bool runToSettled(RunController& run, bool* sent)
    {
        QSignalSpy finished(&run, &RunController::finished);
        QSignalSpy settled(&run, &RunController::cloudSettledChanged);
        if (!run.start())
            return false;
        if (!finished.wait(20000) || (settled.isEmpty() && !settled.wait(20000)))
            return false;
        *sent = settled.first().first().toBool();
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        MainWipeThread::s_startPauseMs = 0;
        MainWipeThread::s_livePauseMs = 0;
        MainWipeThread::s_deletedPauseMs = 0;
        VantorApp* app = VantorApp::GetInstance();
        app->setDefaultPaths();
        QVERIFY(QDir().mkpath(app->m_dataPath));
        QCOMPARE(app->m_localDb.initDb().type(), QSqlError::NoError);
    }

    void init()
    {
        ++m_case;
        m_docs = m_root.home() + QStringLiteral("/case%1").arg(m_case);
        QVERIFY(TestRoot::writeFile(m_docs + "/a.txt", QByteArray(3000, 'a')));
        QVERIFY(TestRoot::writeFile(m_docs + "/b.txt", QByteArray(2000, 'b')));
        VantorApp::GetInstance()->setCloudConnected(0);
    }

    void cleanup()
    {
        CloudPoster::setPostFunction(nullptr);
        QVERIFY(!RunController::active());
    }

    // A run started by hand while another process's run holds the run mark
    // (a scheduled run, the program started again) does not start: nothing
    // is erased and the window is told why.
    void handRunRefusedWhileMarkHeldElsewhere()
    {
        OtherProcessLock other(RunLock::lockPath());
        QVERIFY(other.held());
        RunController run({fileItem(m_docs + "/a.txt")}, RunController::Options());
        QVERIFY(!run.start());
        QVERIFY(run.busyElsewhere());
        QVERIFY(!RunController::active());
        QCOMPARE(TestRoot::readFile(m_docs + "/a.txt"), QByteArray(3000, 'a'));
    }

    // The process is marked as sent only when the cloud took every document of
    // the run; one lost post leaves it for the upload of stored records.
    void sendDataOnlyWhenEveryPostAccepted_data()
    {
        QTest::addColumn<QString>("badOperation");
        QTest::addColumn<QString>("badReply");
        QTest::addColumn<bool>("sent");
        QTest::newRow("every post accepted") << QString() << QString() << true;
        QTest::newRow("a file post refused") << "VantorFileLiveData" << "Failed" << false;
        QTest::newRow("the final post timed out") << "VantorFinalData" << QString() << false;
        QTest::newRow("the identifier update answered garbage") << "UpdateVantorUserData" << "<html>" << false;
    }

    void sendDataOnlyWhenEveryPostAccepted()
    {
        QFETCH(QString, badOperation);
        QFETCH(QString, badReply);
        QFETCH(bool, sent);
        const QString cloudId = QString::number(7000 + m_case);
        fakeCloud(cloudId, badOperation, badReply);
        VantorApp::GetInstance()->setCloudConnected(1);
        RunController::Options options;
        options.processType = 2;
        options.page = PageFilesFolders;
        RunController run({fileItem(m_docs + "/a.txt"), fileItem(m_docs + "/b.txt")}, options);
        bool reportedSent = !sent;
        QVERIFY(runToSettled(run, &reportedSent));
        QCOMPARE(reportedSent, sent);
        QCOMPARE(run.processId(), cloudId);
        QCOMPARE(run.outcome(), RunController::Outcome::Completed);
        QCOMPARE(m_posts, (QStringList{"VantorFileInitialData", "VantorFileLiveData", "VantorFileLiveData",
                                       "VantorFileLiveData", "VantorFinalData", "UpdateVantorUserData"}));
        QCOMPARE(processRow(cloudId).value(1), sent ? QStringLiteral("1") : QStringLiteral("0"));
    }

    // A run the cloud numbered whose later posts failed stays unsent; the
    // upload of stored records sends its documents under that number, without
    // a second initial record, and marks it sent once each was accepted.
    void numberedRunIsUploadedLater()
    {
        const QString cloudId = QString::number(7000 + m_case);
        CloudServer server(cloudId);
        QVERIFY(server.isListening());
        // The service goes away after numbering the run.
        server.setDefaultResponse(503, "Service Unavailable");
        VantorApp* app = VantorApp::GetInstance();
        app->setCloudConnected(1);
        RunController::Options options;
        options.page = PageFilesFolders;
        RunController run({fileItem(m_docs + "/a.txt"), fileItem(m_docs + "/b.txt")}, options);
        bool sent = true;
        QVERIFY(runToSettled(run, &sent));
        QVERIFY(!sent);
        QVERIFY(run.cloudIncomplete());
        QCOMPARE(run.processId(), cloudId);
        QCOMPARE(processRow(cloudId).value(1), QStringLiteral("0"));

        server.clearRequests();
        server.setDefaultResponse(200, "Success");
        LocalDb db;
        const LocalDb::UploadResult upload = db.uploadStoredProcess(cloudId);
        QCOMPARE(int(upload.outcome), int(LocalDb::UploadOutcome::Synced));
        QCOMPARE(processRow(cloudId).value(1), QStringLiteral("1"));
        QStringList operations;
        for (const LoopbackHttpServer::Request& r : server.requests()) {
            operations << QString::fromLatin1(r.path.mid(5));
            const QJsonObject doc = documentOf(r);
            for (const QString list : {"EraseFileData", "ProcessInfo", "VantorUserData"}) {
                for (const QJsonValue& record : doc.value(list).toArray())
                    QCOMPARE(record.toObject().value(list == "EraseFileData" ? "ProcessID" : "ProcessId").toInt(),
                             cloudId.toInt());
            }
            if (doc.contains("EraseFileData"))
                QCOMPARE(doc.value("EraseFileData").toArray().size(), 2);
        }
        QCOMPARE(operations, (QStringList{"VantorFileLiveData", "VantorFinalData", "UpdateVantorUserData"}));

        // Sent whole: a second upload posts nothing.
        server.clearRequests();
        QCOMPARE(int(db.uploadStoredProcess(cloudId).outcome), int(LocalDb::UploadOutcome::AlreadySynced));
        QVERIFY(server.requests().isEmpty());
    }

    // A run numbered locally is uploaded only once it is over: while it still
    // erases, its rows yet to come would be filed under its local id beside a
    // process renamed to the cloud's number and marked as sent.
    void runStillErasingIsNotUploaded()
    {
        const QString cloudId = QString::number(7000 + m_case);
        CloudServer server(cloudId);
        QVERIFY(server.isListening());
        server.setDefaultResponse(200, "Success");
        RunController::Options options;
        options.page = PageFilesFolders;
        RunController run({fileItem(m_docs + "/a.txt"), fileItem(m_docs + "/b.txt")}, options);
        QSignalSpy holding(&run, &RunController::held);
        QSignalSpy finished(&run, &RunController::finished);
        run.hold(true);
        QVERIFY(run.start());
        QVERIFY(holding.wait(20000));
        const QString localId = run.processId();
        QVERIFY(localId.startsWith("Local"));

        // Logged in meanwhile, Upload is asked for the run still going on.
        VantorApp::GetInstance()->setCloudConnected(1);
        LocalDb db;
        QCOMPARE(int(db.uploadStoredProcess(localId).outcome), int(LocalDb::UploadOutcome::BeingSent));
        QVERIFY(server.requests().isEmpty());
        QCOMPARE(processRow(localId).value(1), QStringLiteral("0"));

        run.hold(false);
        QVERIFY(finished.wait(20000));
        QCOMPARE(int(db.uploadStoredProcess(localId).outcome), int(LocalDb::UploadOutcome::Synced));
        QVERIFY(processRow(localId).isEmpty());
        QCOMPARE(processRow(cloudId).value(0), QStringLiteral("Completed"));
        QCOMPARE(fileRows(cloudId), (QStringList{"a.txt|Completed", "b.txt|Completed"}));
        QVERIFY(fileRows(localId).isEmpty());
    }

    // The cloud numbers a run with the id of an earlier erasure's record:
    // both keep a record of their own, the older one untouched, and the new
    // run waits, local and not sent, for Upload.
    void cloudIdOfAnEarlierRecordKeepsBothRecords()
    {
        const QString cloudId = QString::number(7000 + m_case);
        LocalDb db;
        QVERIFY(db.OnInsertIntoProcessInfo(cloudId, 6, 6, 0, "2026-01-01 10:00:00", "2026-01-01 10:05:00", 2, 1,
                                           "Completed", 1));
        for (int i = 0; i < 6; ++i)
            QVERIFY(db.OnInsertIntoVantorFileData(cloudId, QString("old%1").arg(i), QString("/old/%1").arg(i),
                                                  "Completed", "2026-01-01 10:01:00", "2026-01-01 10:02:00", "1",
                                                  QString()));
        auto olderRecord = [&cloudId] {
            return dbRows("SELECT * FROM ProcessInfo WHERE ProcessID = '" + cloudId + "'") +
                   dbRows("SELECT * FROM VantorFileData WHERE ProcessID = '" + cloudId + "' ORDER BY rowid");
        };
        const QList<QStringList> before = olderRecord();
        fakeCloud(cloudId, QString(), QString());
        VantorApp::GetInstance()->setCloudConnected(1);
        RunController::Options options;
        options.page = PageFilesFolders;
        RunController run({fileItem(m_docs + "/a.txt"), fileItem(m_docs + "/b.txt")}, options);
        QSignalSpy finished(&run, &RunController::finished);
        QVERIFY(run.start());
        QVERIFY(finished.wait(20000));
        QCOMPARE(run.cloudIdTaken(), cloudId);
        QVERIFY(run.processId().startsWith("Local"));
        QCOMPARE(olderRecord(), before);
        QCOMPARE(fileRows(run.processId()), (QStringList{"a.txt|Completed", "b.txt|Completed"}));
        QCOMPARE(processRow(run.processId()).value(1), QStringLiteral("0"));
        QCOMPARE(m_posts, QStringList{"VantorFileInitialData"});
        // Only this run's number was unusable: the account stays connected.
        QCOMPARE(VantorApp::GetInstance()->cloudConnected(), 1);
    }

    // The cloud's number for a run, decided by the one function the run and
    // Upload share: taken only when it is a number the service gives and no
    // stored run or other sender has it. The run otherwise stays local, says
    // why, and files nothing under the text.
    void cloudNumbersTakenAsTheServiceGivesThem_data()
    {
        using V = CloudProcessId::Verdict;
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("id"); // the number the run takes, when it takes one
        QTest::addColumn<QString>("before"); // "stored": a run of the number is stored; "held": another
                                             // process holds the number's send lock
        QTest::newRow("letters after digits") << "Success|A12abc" << int(V::NotANumber) << "" << "";
        QTest::newRow("beyond 32 bits") << "Success|A99999999999" << int(V::NotANumber) << "" << "";
        QTest::newRow("one past the largest") << "Success|A2147483648" << int(V::NotANumber) << "" << "";
        QTest::newRow("exponent") << "Success|A1.5e3" << int(V::NotANumber) << "" << "";
        QTest::newRow("path") << "Success|A../../x" << int(V::NotANumber) << "" << "";
        QTest::newRow("minus") << "Success|A-5" << int(V::NotANumber) << "" << "";
        QTest::newRow("plus") << "Success|A+5" << int(V::NotANumber) << "" << "";
        QTest::newRow("leading zero") << "Success|A007" << int(V::NotANumber) << "" << "";
        QTest::newRow("zero") << "Success|A0" << int(V::NotANumber) << "" << "";
        QTest::newRow("other digits") << QString("Success|A") + QChar(0xff11) + QChar(0xff12) << int(V::NotANumber)
                                      << "" << "";
        QTest::newRow("more after a bar") << "Success|A4242|more" << int(V::NotANumber) << "" << "";
        QTest::newRow("nothing after the marker") << "Success|A" << int(V::NotANumber) << "" << "";
        QTest::newRow("not taken") << "Failed|A123" << int(V::NotNumbered) << "" << "";
        QTest::newRow("largest") << "Success|A2147483647" << int(V::Accepted) << "2147483647" << "";
        QTest::newRow("line break after it") << "Success|A4242\r\n" << int(V::Accepted) << "4242" << "";
        QTest::newRow("used locally") << "Success|A1234567" << int(V::InUse) << "" << "stored";
        QTest::newRow("sent by another process") << "Success|A7654321" << int(V::InUse) << "" << "held";
    }

    void cloudNumbersTakenAsTheServiceGivesThem()
    {
        QFETCH(QString, reply);
        QFETCH(int, verdict);
        QFETCH(QString, id);
        QFETCH(QString, before);
        const QString number = CloudProcessId::idText(reply);
        if (before == QLatin1String("stored"))
            QVERIFY(LocalDb().OnInsertIntoProcessInfo(number, 1, 1, 0, "2026-01-01 10:00:00", "2026-01-01 10:05:00",
                                                      2, 1, "Completed", 1));
        std::unique_ptr<OtherProcessLock> other;
        if (before == QLatin1String("held")) {
            QVERIFY(TestRoot::writeFile(CloudSendLock::path(number), QByteArray()));
            other.reset(new OtherProcessLock(CloudSendLock::path(number)));
            QVERIFY(other->held());
        }

        {
            const CloudProcessId::Claim claim = CloudProcessId::claim(reply);
            QCOMPARE(int(claim.verdict), verdict);
            QCOMPARE(claim.accepted() ? claim.id : QString(), id);
            QCOMPARE(bool(claim.lock), claim.accepted());
        }

        {
            QMutexLocker lock(&m_postsMutex);
            m_posts.clear();
        }
        CloudPoster::setPostFunction([this, reply](const QString& operation, const QString& json) -> CloudReply {
            QMutexLocker lock(&m_postsMutex);
            m_posts << operation;
            // Every record filed under the number the run took.
            const QJsonObject document = QJsonDocument::fromJson(json.toUtf8()).object();
            for (const QJsonValue& file : document.value("EraseFileData").toArray())
                m_posts << QString::number(file.toObject().value("ProcessID").toInt());
            return operation == QLatin1String("VantorFileInitialData") ? reply : QStringLiteral("Success");
        });
        VantorApp::GetInstance()->setCloudConnected(1);
        RunController::Options options;
        options.page = PageFilesFolders;
        RunController run({fileItem(m_docs + "/a.txt")}, options);
        QSignalSpy finished(&run, &RunController::finished);
        QVERIFY(run.start());
        QVERIFY(finished.wait(20000));
        if (!id.isEmpty()) {
            QVERIFY(run.postsToCloud());
            QCOMPARE(run.processId(), id);
            QTRY_VERIFY(run.cloudSettled());
            QStringList expected{"VantorFileInitialData", "VantorFileLiveData", "VantorFileLiveData", id,
                                 "VantorFinalData", "UpdateVantorUserData"};
            QStringList posts = m_posts;
            expected.sort();
            posts.sort();
            QCOMPARE(posts, expected);
            QCOMPARE(processRow(id).value(1), QStringLiteral("1"));
            return;
        }
        // Kept locally, the reason at hand for the window, nothing sent after the first post.
        QVERIFY(!run.postsToCloud());
        QVERIFY(run.processId().startsWith("Local"));
        QCOMPARE(fileRows(run.processId()), QStringList{"a.txt|Completed"});
        QCOMPARE(processRow(run.processId()).value(1), QStringLiteral("0"));
        QCOMPARE(m_posts, QStringList{"VantorFileInitialData"});
        QCOMPARE(run.cloudIdTaken(), verdict == int(CloudProcessId::Verdict::InUse) ? number : QString());
        QCOMPARE(run.cloudIdUnusable().isEmpty(), verdict != int(CloudProcessId::Verdict::NotANumber));
        // A refused text is no process of the records.
        if (!number.isEmpty() && before.isEmpty())
            QVERIFY(processRow(number).isEmpty());
    }

    // The cloud took the first rows of a run, refused the rest and never
    // answered one: Upload sends the refused rows alone, each as the run
    // sent it, and neither the one left without an answer nor the end and
    // identifier the cloud took.
    void uploadSendsOnlyWhatTheCloudDidNotTake()
    {
        QStringList names;
        JobList items;
        for (int i = 0; i < 6; ++i) {
            names << QString("f%1.txt").arg(i);
            QVERIFY(TestRoot::writeFile(m_docs + "/" + names.last(), QByteArray(100, 'x')));
            items.append(fileItem(m_docs + "/" + names.last()));
        }
        const QString cloudId = QString::number(7000 + m_case);
        QMutex mutex;
        QHash<QString, QJsonObject> firstAttempt; // by path
        QStringList takenByTheRun;
        CloudPoster::setPostFunction([&](const QString& operation, const QString& json) -> CloudReply {
            QMutexLocker lock(&mutex);
            if (operation == QLatin1String("VantorFileInitialData"))
                return QStringLiteral("Success|X") + cloudId;
            const QJsonArray files = QJsonDocument::fromJson(json.toUtf8()).object().value("EraseFileData").toArray();
            if (files.isEmpty())
                return QStringLiteral("Success");
            const QJsonObject file = files.first().toObject();
            const QString path = file.value("FilePath").toString();
            firstAttempt.insert(path, file);
            if (firstAttempt.size() <= 3) {
                takenByTheRun << path;
                return QStringLiteral("Success");
            }
            if (firstAttempt.size() == 4)
                return CloudReply(QString(), CloudReply::Delivery::NoAnswer);
            return QStringLiteral("Failed");
        });
        VantorApp::GetInstance()->setCloudConnected(1);
        RunController::Options options;
        options.page = PageFilesFolders;
        RunController run(items, options);
        bool sent = true;
        QVERIFY(runToSettled(run, &sent));
        QVERIFY(!sent);
        QCOMPARE(firstAttempt.size(), 6);

        LoopbackHttpServer server;
        QVERIFY(server.isListening());
        qputenv("VANTOR_CLOUD_API", server.url("/api/").toUtf8());
        const auto unset = qScopeGuard([] { qunsetenv("VANTOR_CLOUD_API"); });
        server.setDefaultResponse(200, "Success");
        LocalDb db;
        const LocalDb::UploadResult upload = db.uploadStoredProcess(cloudId);
        QCOMPARE(int(upload.outcome), int(LocalDb::UploadOutcome::Synced));
        QCOMPARE(upload.onItsWay, 1);
        QStringList uploaded;
        for (const LoopbackHttpServer::Request& r : server.requests()) {
            QCOMPARE(r.path, QByteArray("/api/VantorFileLiveData"));
            for (const QJsonValue& value : documentOf(r).value("EraseFileData").toArray()) {
                const QJsonObject file = value.toObject();
                uploaded << file.value("FilePath").toString();
                QCOMPARE(file, firstAttempt.value(uploaded.last()));
            }
        }
        QCOMPARE(uploaded.size(), 2);
        for (const QString& path : qAsConst(uploaded))
            QVERIFY2(!takenByTheRun.contains(path), qPrintable(path));
        QCOMPARE(processRow(cloudId).value(1), QStringLiteral("1"));
        server.clearRequests();
        QCOMPARE(int(db.uploadStoredProcess(cloudId).outcome), int(LocalDb::UploadOutcome::AlreadySynced));
        QVERIFY(server.requests().isEmpty());
    }

    // A stored row is uploaded later with every value its first post carried.
    void uploadedRecordEqualsTheFirstAttempt_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("file") << int(APPWIPINGINFO::File);
        QTest::newRow("unused space") << int(APPWIPINGINFO::UnusedSpace);
    }

    void uploadedRecordEqualsTheFirstAttempt()
    {
        QFETCH(int, type);
        const bool space = type == APPWIPINGINFO::UnusedSpace;
        RunFacts facts;
        facts.processId = QString::number(7000 + m_case);
        facts.erasureKind = space ? 1 : 2;
        facts.processStartTime = "2026-02-03 04:05:06";
        facts.cloudUserId = "me@example.com";
        WipeItemOutcome outcome;
        outcome.index = 0;
        outcome.item.type = APPWIPINGINFO::Type(type);
        outcome.item.path = space ? "/media/Data" : "/home/u/a b.txt";
        outcome.item.name = outcome.item.path;
        outcome.item.size = 5000000000LL;
        outcome.item.status = space ? "Completed" : "Failed";
        outcome.startTime = "2026-02-03 04:05:07";
        outcome.endTime = "2026-02-03 04:15:00";
        outcome.sizeText = "4.66 GB";
        outcome.fileName = "a b.txt";
        outcome.erasedBytes = 4000000000LL;
        {
            RecordsWriter writer;
            QVERIFY(writer.write(RecordRows::processStart(facts.processId, 1, 0, 0, facts.processStartTime,
                                                          facts.processStartTime, facts.erasureKind, 1, "Completed",
                                                          0)));
            QVERIFY(writer.addItem(facts.processId, outcome));
            QVERIFY(writer.flush());
        }
        const auto documents = RunRecords::workerDocuments(facts);
        const QString list = space ? "EraseDeletedData" : "EraseFileData";
        const QJsonObject first = QJsonDocument::fromJson((space ? documents->deletedDocument(outcome)
                                                                 : documents->liveDocument(outcome))
                                                              .toUtf8())
                                      .object()
                                      .value(list)
                                      .toArray()
                                      .first()
                                      .toObject();
        QCOMPARE(first.value("FileStartTime").toString(), outcome.startTime);

        LoopbackHttpServer server;
        QVERIFY(server.isListening());
        qputenv("VANTOR_CLOUD_API", server.url("/api/").toUtf8());
        const auto unset = qScopeGuard([] { qunsetenv("VANTOR_CLOUD_API"); });
        server.setDefaultResponse(200, "Success");
        VantorApp::GetInstance()->setCloudConnected(1);
        LocalDb db;
        QCOMPARE(int(db.uploadStoredProcess(facts.processId).outcome), int(LocalDb::UploadOutcome::Synced));
        QVERIFY(!server.requests().isEmpty());
        const QJsonArray sent = documentOf(server.requests().first()).value(list).toArray();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().toObject(), first);
    }

    // A failed item makes a failed run, whatever kind; nothing goes to the
    // cloud for a run that is not logged in. A scheduled run keeps its own
    // process type and eraser type.
    void failedItemMakesFailedRun()
    {
        RunController::Options options;
        options.processType = 4;
        options.eraserType = 2;
        APPWIPINGINFO missing = fileItem(m_docs + "/never-there.txt");
        missing.size = 500;
        RunController run({fileItem(m_docs + "/a.txt"), missing}, options);
        QCOMPARE(run.totalBytes(), qint64(3500));
        QSignalSpy items(&run, &RunController::itemFinished);
        bool sent = true;
        QVERIFY(runToSettled(run, &sent));
        QVERIFY(!sent);
        QCOMPARE(run.outcome(), RunController::Outcome::Failed);
        QVERIFY(!run.everyItemCompleted());
        QCOMPARE(items.size(), 2);
        QCOMPARE(run.items().at(0).status, QStringLiteral("Completed"));
        QCOMPARE(run.items().at(1).status, QStringLiteral("Failed"));
        QVERIFY(!QFileInfo::exists(m_docs + "/a.txt"));
        QVERIFY(run.processId().startsWith("Local"));
        QCOMPARE(processRow(run.processId()),
                 (QStringList{"Failed", "0", "4", "2", "2", "1"}));
        // The failed item's row names it by its whole path.
        QCOMPARE(fileRows(run.processId()),
                 (QStringList{"a.txt|Completed", m_docs + "/never-there.txt|Failed"}));
        // The identifier tells the run's own end: one of two items erased.
        const RunFacts& facts = run.facts();
        QVERIFY2(facts.digitalIdentifier.startsWith("ProcessStatusFailed"), qPrintable(facts.digitalIdentifier));
        QVERIFY(facts.digitalIdentifier.contains(QStringLiteral("Successful\u0001Failed\u0001")));
        QCOMPARE(facts.digitalSignature, VantorApp::OnGetHashFromText(facts.digitalIdentifier));
        QCOMPARE(dbRows(QStringLiteral("SELECT DigitalSignature, DigitalSignatureBase64 FROM VantorUserData "
                                       "WHERE ProcessID = '%1'")
                            .arg(run.processId())),
                 (QList<QStringList>{{facts.digitalSignature, facts.digitalSignatureBase64}}));
    }

    // A row the database refuses for itself is lost for good: the run whose
    // items all went is still no completed run, and its record says so.
    void refusedRowMakesFailedRun()
    {
        {
            LocalDb::Connection c(QStringLiteral("trigger"));
            QSqlQuery q(c.db());
            QVERIFY(q.exec(QStringLiteral("CREATE TRIGGER refuseB BEFORE INSERT ON VantorFileData WHEN "
                                          "NEW.FileName = 'b.txt' BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        }
        const auto drop = qScopeGuard([] {
            LocalDb::Connection c(QStringLiteral("trigger"));
            QSqlQuery(c.db()).exec(QStringLiteral("DROP TRIGGER refuseB"));
        });
        RunController::Options options;
        options.processType = 4;
        options.eraserType = 2;
        RunController run({fileItem(m_docs + "/a.txt"), fileItem(m_docs + "/b.txt")}, options);
        bool sent = true;
        QVERIFY(runToSettled(run, &sent));
        QVERIFY(run.everyItemCompleted());
        QCOMPARE(run.records().rowsLost(), 1);
        QCOMPARE(run.outcome(), RunController::Outcome::Failed);
        QCOMPARE(processRow(run.processId()).value(0), QStringLiteral("Failed"));
        QCOMPARE(fileRows(run.processId()), (QStringList{"a.txt|Completed"}));
    }

    // Every item's row is written once, and a run opens the same records
    // connections whatever its length: one for the writer, not one per row.
    void manySmallFilesThroughOneConnection()
    {
        int mark = LocalDb::nextConnectionNumber();
        RunController shortRun({fileItem(m_docs + "/a.txt"), fileItem(m_docs + "/b.txt")},
                               RunController::Options());
        bool sent = true;
        QVERIFY(runToSettled(shortRun, &sent));
        const int shortRunConnections = connectionsSince(&mark);

        QList<APPWIPINGINFO> items;
        for (int i = 0; i < 300; ++i) {
            const QString path = m_docs + QStringLiteral("/many/f%1").arg(i);
            QVERIFY(TestRoot::writeFile(path, QByteArray(10, 'm')));
            items << fileItem(path);
        }
        RunController run(items, RunController::Options());
        QVERIFY(runToSettled(run, &sent));
        QCOMPARE(connectionsSince(&mark), shortRunConnections);
        QCOMPARE(run.records().connectionsOpened(), 1);

        const QStringList rows = fileRows(run.processId());
        QCOMPARE(rows.size(), 300);
        QCOMPARE(QSet<QString>(rows.begin(), rows.end()).size(), 300);
        QCOMPARE(rows.filter("|Completed").size(), 300);
        QCOMPARE(processRow(run.processId()), (QStringList{"Completed", "0", "2", "1", "300", "0"}));
    }

    // The worker changes every item: it works on the run's own items, not on
    // a copy of the whole list made at its first change, and the run takes
    // those same items back with their statuses.
    void itemsHandedToTheWorkerNotCopied()
    {
        QVERIFY(TestRoot::writeFile(m_docs + "/handed/a.txt", QByteArray(10, 'a')));
        QVERIFY(TestRoot::writeFile(m_docs + "/handed/b.txt", QByteArray(20, 'b')));
        EraseRequest request;
        {
            EraseRequestBuilder builder(0, 0);
            QVERIFY(builder.addChosenPath(m_docs + "/handed"));
            request = builder.finish();
        }
        QCOMPARE(request.items.size(), 3);
        const void* list = request.items.identity();
        RunController run(std::move(request), RunController::Options());
        bool sent = true;
        QVERIFY(runToSettled(run, &sent));
        QCOMPARE(run.items().size(), 3);
        QCOMPARE(run.items().identity(), list);
        for (const APPWIPINGINFO& item : run.items())
            QCOMPARE(item.status, QStringLiteral("Completed"));
    }

    // A chosen folder whose tree goes deeper than a path can name (PATH_MAX):
    // every file and folder of it is erased and has its row, with its whole
    // path, also those whose path no look-up by path could reach.
    void deepTreeEveryItemHasItsRow()
    {
        const QString top = m_docs + "/deep";
        QVERIFY(QDir().mkpath(top));
        const QByteArray level(200, 'd');
        QSet<QString> made{top};
        QString path = top;
        int fd = ::open(QFile::encodeName(top).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        for (int depth = 0; depth < 25; ++depth) {
            const int file = ::openat(fd, "f.txt", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            QVERIFY(file >= 0);
            QCOMPARE(::write(file, "secret", 6), ssize_t(6));
            ::close(file);
            made << path + "/f.txt";
            QCOMPARE(::mkdirat(fd, level.constData(), 0755), 0);
            const int next = ::openat(fd, level.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(fd);
            fd = next;
            QVERIFY(fd >= 0);
            path += '/' + QString::fromLatin1(level);
            made << path;
        }
        ::close(fd);
        QVERIFY(QFile::encodeName(path).size() > PATH_MAX);

        EraseRequestBuilder builder(0, 0);
        QVERIFY(builder.addChosenPath(top));
        RunController run(builder.finish(), RunController::Options());
        bool sent = true;
        QVERIFY(runToSettled(run, &sent));
        QVERIFY(!QFileInfo::exists(top));
        QSet<QString> recorded;
        for (const QStringList& row :
             dbRows(QStringLiteral("SELECT FilePath, FileStatus FROM VantorFileData WHERE ProcessID = '%1'")
                        .arg(run.processId()))) {
            QCOMPARE(row.value(1), QStringLiteral("Completed"));
            recorded << row.value(0);
        }
        QCOMPARE(recorded.size(), made.size());
        QCOMPARE(recorded, made);
        QCOMPARE(processRow(run.processId()).value(0), QStringLiteral("Completed"));
    }

    // A window that goes away while its run works: the run is stopped and
    // waited for, and the rows of what it did are still written, once each.
    void rowsOfARunDeletedWhileWorking()
    {
        const QString last = m_docs + "/c.txt";
        QVERIFY(TestRoot::writeFile(last, "c"));
        auto* run =
            new RunController({fileItem(m_docs + "/a.txt"), fileItem(m_docs + "/b.txt"), fileItem(last)},
                              RunController::Options());
        QVERIFY(run->start());
        const QString id = run->processId();
        // No event is handled meanwhile: none of the worker's reports has arrived.
        QElapsedTimer waited;
        waited.start();
        while (QFileInfo::exists(last) && waited.elapsed() < 20000)
            QThread::msleep(10);
        QVERIFY(!QFileInfo::exists(last));
        delete run;
        QCOMPARE(fileRows(id), (QStringList{"a.txt|Completed", "b.txt|Completed", "c.txt|Completed"}));
        QCOMPARE(processRow(id).value(4), QStringLiteral("3"));
    }

    // The worker lets go of the outcomes the run took in; a run that goes away
    // with some reports taken in and others still on their way writes the
    // row of each item once, none lost and none twice.
    void rowsOnceWhenTheWorkerForgetsWhatArrived()
    {
        QList<APPWIPINGINFO> items;
        QStringList expected;
        for (int i = 0; i < 8; ++i) {
            const QString path = m_docs + QStringLiteral("/forget/f%1").arg(i);
            QVERIFY(TestRoot::writeFile(path, QByteArray(10, 'f')));
            items << fileItem(path);
            expected << QStringLiteral("f%1|Completed").arg(i);
        }
        auto* run = new RunController(items, RunController::Options());
        QVERIFY(run->start());
        const QString id = run->processId();
        // The first reports are taken in while the run goes on...
        QElapsedTimer waited;
        waited.start();
        while (QFileInfo::exists(items.at(3).path) && waited.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // ...the others are still queued when the run goes away.
        while (QFileInfo::exists(items.last().path) && waited.elapsed() < 20000)
            QThread::msleep(10);
        QVERIFY(!QFileInfo::exists(items.last().path));
        delete run;
        QStringList rows = fileRows(id);
        rows.sort();
        QCOMPARE(rows, expected);
        QCOMPARE(processRow(id).value(4), QStringLiteral("8"));
    }

    // With the records database locked for the whole run, its rows wait in the
    // journal, in order, and the next start writes each of them once.
    void lockedDatabaseRowsAreReplayed()
    {
        LocalDb::setBusyTimeout(100);
        const auto restore = qScopeGuard([] { LocalDb::setBusyTimeout(3000); });
        const RecordsJournal::Mark mark = RecordsJournal::mark();
        QString id;
        {
            LocalDb::Connection holder(QStringLiteral("holder"));
            QSqlQuery lock(holder.db());
            QVERIFY(lock.exec("BEGIN EXCLUSIVE"));
            RunController run({fileItem(m_docs + "/a.txt"), fileItem(m_docs + "/missing")},
                              RunController::Options());
            bool sent = true;
            QVERIFY(runToSettled(run, &sent));
            id = run.processId();
            QVERIFY(RecordsJournal::isPending());
            QVERIFY(lock.exec("ROLLBACK"));
        }
        QVERIFY(!RecordsJournal::noticeSince(mark).isEmpty());
        QVERIFY(processRow(id).isEmpty());
        int written = 0;
        QVERIFY(RecordsJournal::replay(&written));
        QVERIFY(!RecordsJournal::isPending());
        QCOMPARE(processRow(id), (QStringList{"Failed", "0", "2", "1", "2", "1"}));
        QCOMPARE(fileRows(id), (QStringList{"a.txt|Completed", m_docs + "/missing|Failed"}));
        QVERIFY(RecordsJournal::replay());
        QCOMPARE(fileRows(id).size(), 2);
    }

    // Only one run at a time; a stop ends the run as aborted and leaves what it did not reach.
    void secondRunRefusedAndStop()
    {
        const QString big = m_docs + "/big.bin";
        QVERIFY(TestRoot::writeFile(big, QByteArray(8 * 1024 * 1024, 'x')));
        APPWIPINGINFO item = fileItem(big);
        item.algorithmId = 9;
        // Every chunk reports, so the stop comes inside the big item however fast it goes.
        const ScopedSetting<int> interval(MainWipeThread::s_progressIntervalMs, 0);
        RunController first({item, fileItem(m_docs + "/b.txt")}, RunController::Options());
        QSignalSpy finished(&first, &RunController::finished);
        connect(&first, &RunController::progress, &first, [&first](qint64 done) {
            if (done > 0)
                first.requestStop();
        });
        QVERIFY(first.start());
        RunController second({fileItem(m_docs + "/a.txt")}, RunController::Options());
        QVERIFY(!second.start());
        QCOMPARE(RunController::active(), &first);
        QVERIFY(finished.wait(30000));
        QCOMPARE(first.outcome(), RunController::Outcome::Aborted);
        QCOMPARE(first.items().at(0).status, QStringLiteral("Aborted"));
        QCOMPARE(first.items().at(1).status, QStringLiteral("Aborted"));
        QVERIFY(QFileInfo::exists(m_docs + "/b.txt"));
        QVERIFY(QFileInfo::exists(m_docs + "/a.txt"));
        QCOMPARE(processRow(first.processId()).value(0), QStringLiteral("Aborted"));
    }

    // A stop that comes before the worker has begun its items (it waits
    // before the first) ends the run as aborted without touching anything.
    void stopBeforeTheWorkerBegins()
    {
        const ScopedSetting<int> pause(MainWipeThread::s_startPauseMs, 10000);
        RunController run({fileItem(m_docs + "/a.txt")}, RunController::Options());
        QSignalSpy finished(&run, &RunController::finished);
        QVERIFY(run.start());
        run.requestStop();
        QVERIFY(finished.wait(20000));
        QCOMPARE(run.outcome(), RunController::Outcome::Aborted);
        QCOMPARE(run.items().at(0).status, QStringLiteral("Aborted"));
        QCOMPARE(TestRoot::readFile(m_docs + "/a.txt"), QByteArray(3000, 'a'));
        QCOMPARE(processRow(run.processId()).value(0), QStringLiteral("Aborted"));
    }

    // A stopped run records every chosen item: those the stop came before
    // are rows of their own, not erased, and the totals count them.
    void stoppedRunCountsEveryChosenItem_data()
    {
        QTest::addColumn<bool>("insideFirstItem");
        QTest::newRow("stopped inside the first item") << true;
        QTest::newRow("stopped before the first item") << false;
    }

    void stoppedRunCountsEveryChosenItem()
    {
        QFETCH(bool, insideFirstItem);
        const ScopedSetting<int> pause(MainWipeThread::s_startPauseMs, insideFirstItem ? 0 : 10000);
        const ScopedSetting<int> interval(MainWipeThread::s_progressIntervalMs, 0);
        const QString big = m_docs + "/big.bin";
        QVERIFY(TestRoot::writeFile(big, QByteArray(8 * 1024 * 1024, 'x')));
        APPWIPINGINFO first = fileItem(big);
        first.algorithmId = 9;
        RunController run({first, fileItem(m_docs + "/a.txt"), fileItem(m_docs + "/b.txt")},
                          RunController::Options());
        QSignalSpy finished(&run, &RunController::finished);
        connect(&run, &RunController::progress, &run, [&run](qint64 done) {
            if (done > 0)
                run.requestStop();
        });
        QVERIFY(run.start());
        if (!insideFirstItem)
            run.requestStop();
        QVERIFY(finished.wait(30000));
        QCOMPARE(run.outcome(), RunController::Outcome::Aborted);
        QCOMPARE(TestRoot::readFile(m_docs + "/a.txt"), QByteArray(3000, 'a'));
        QCOMPARE(TestRoot::readFile(m_docs + "/b.txt"), QByteArray(2000, 'b'));
        // Status, SendData, kind, mode, TotalFiles, FailedToErase.
        QCOMPARE(processRow(run.processId()), (QStringList{"Aborted", "0", "2", "1", "3", "3"}));
        QCOMPARE(fileRows(run.processId()),
                 (QStringList{"big.bin|Aborted", "a.txt|Aborted", "b.txt|Aborted"}));
        const QList<QStringList> notes =
            dbRows(QStringLiteral("SELECT Error FROM VantorFileData WHERE ProcessID = '%1' ORDER BY rowid")
                       .arg(run.processId()));
        QCOMPARE(notes.size(), 3);
        for (int i = 1; i < 3; ++i)
            QVERIFY2(notes.at(i).value(0).contains("stopped before it reached"),
                     qPrintable(notes.at(i).value(0)));
        QCOMPARE(run.facts().total, 3);
        QCOMPARE(run.facts().completed, 0);
        QCOMPARE(run.facts().failed, 3);
    }

    // The documents the worker sends say what became of each item and of the
    // run, filed under the process, kind and cloud user the run started with.
    void workerDocuments_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("driveLetter");
        QTest::addColumn<QString>("runCode");
        QTest::newRow("completed") << int(MainWipeThread::Completed) << "0"
                                   << "D"
                                   << "0";
        QTest::newRow("aborted") << int(MainWipeThread::Aborted) << "1"
                                 << "C"
                                 << "1";
        QTest::newRow("failed") << int(MainWipeThread::Failed) << "2"
                                << "C"
                                << "1";
    }

    void workerDocuments()
    {
        QFETCH(int, outcome);
        QFETCH(QString, code);
        QFETCH(QString, driveLetter);
        QFETCH(QString, runCode);
        RunFacts facts;
        facts.processId = QStringLiteral("4711");
        facts.erasureKind = 1;
        facts.processMode = 2;
        facts.processStartTime = QStringLiteral("2026-01-02 03:04:05");
        facts.cloudUserId = QStringLiteral("me@example.com");
        facts.cloudPasswordScrambled = QStringLiteral("scrambled");
        const auto documents = RunRecords::workerDocuments(facts);
        const QString status = MainWipeThread::outcomeText(MainWipeThread::Outcome(outcome));
        auto first = [](const QString& json, const char* key) {
            return QJsonDocument::fromJson(json.toUtf8())
                .object()
                .value(QLatin1String(key))
                .toArray()
                .first()
                .toObject();
        };

        WipeItemOutcome done;
        done.item.path = QStringLiteral("/media/usb");
        done.item.size = 5000;
        done.item.status = status;
        done.sizeText = QStringLiteral("5");
        done.fileName = QStringLiteral("usb");
        done.erasedBytes = 4000;
        const QString live = documents->liveDocument(done);
        QCOMPARE(first(live, "EraseFileData").value("Status").toString(), code);
        QCOMPARE(first(live, "EraseFileData").value("ProcessID").toInt(), 4711);
        QCOMPARE(first(live, "UserInfoData").value("UserId").toString(), facts.cloudUserId);
        QCOMPARE(first(live, "UserInfoData").value("Password").toString(), facts.cloudPasswordScrambled);
        const QJsonObject space = first(documents->deletedDocument(done), "EraseDeletedData");
        QCOMPARE(space.value("Status").toString(), code);
        QCOMPARE(space.value("DriveLetter").toString(), driveLetter);
        QCOMPARE(space.value("TotalUnusedSpace").toDouble(), 5000.0);
        QCOMPARE(space.value("ErasedUnusedSpace").toDouble(), 4000.0);

        WipeRunResult result;
        result.total = 3;
        result.completed = 2;
        result.failed = 1;
        result.processEndTime = QStringLiteral("2026-01-02 03:05:06");
        result.status = status;
        const QJsonObject process = first(documents->finalDocument(result), "ProcessInfo");
        QCOMPARE(process.value("Status").toString(), runCode);
        QCOMPARE(process.value("ProcessId").toInt(), 4711);
        QCOMPARE(process.value("ProcessType").toInt(), 1);
        QCOMPARE(process.value("ErasureType").toInt(), 2);
        QCOMPARE(process.value("ProcessStartTime").toString(), facts.processStartTime);
        QCOMPARE(process.value("ProcessEndTime").toString(), result.processEndTime);
    }

    // What was done through an opened folder decides an item's outcome: a
    // file whose path failed (its folder was moved away meanwhile) and that
    // the walk of the chosen folder erased later is "Completed", and a file
    // the listing never saw gets a row of its own.
    void itemsErasedByALaterWalkAreCompleted()
    {
        const QString sel = m_docs + QStringLiteral("/sel");
        QVERIFY(TestRoot::writeFile(sel + "/sub/f1.txt", QByteArray(1000, '1')));
        QVERIFY(TestRoot::writeFile(sel + "/sub/f2.txt", QByteArray(1000, '2')));
        QVERIFY(TestRoot::writeFile(sel + "/top.txt", QByteArray(1000, 't')));
        EraseRequestBuilder builder(0, 0);
        QVERIFY(builder.addChosenPath(sel));
        EraseRequest request = builder.finish();
        // After the confirmation: the folder is moved within the selection, and a file comes in.
        QVERIFY(QDir().rename(sel + "/sub", sel + "/moved"));
        QVERIFY(TestRoot::writeFile(sel + "/new.txt", QByteArray(10, 'n')));
        RunController::Options options;
        options.processType = 2;
        options.page = PageFilesFolders;
        RunController run(std::move(request), options);
        QSignalSpy finished(&run, &RunController::finished);
        QVERIFY(run.start());
        QVERIFY(finished.wait(20000));
        QVERIFY(!QFileInfo::exists(sel));
        const QString id = run.processId();
        // No reason is left on a row that ended "Completed" (a volume note may be there).
        QCOMPARE(dbRows(QStringLiteral("SELECT FilePath, FileStatus, Error IS NULL OR Error LIKE 'Names %' "
                                       "FROM VantorFileData WHERE ProcessID = '%1' ORDER BY FilePath")
                            .arg(id)),
                 (QList<QStringList>{{sel, "Completed", "1"},
                                     {sel + "/new.txt", "Completed", "1"},
                                     {sel + "/sub", "Completed", "1"},
                                     {sel + "/sub/f1.txt", "Completed", "1"},
                                     {sel + "/sub/f2.txt", "Completed", "1"},
                                     {sel + "/top.txt", "Completed", "1"}}));
        QCOMPARE(processRow(id).mid(4, 2), (QStringList{"6", "0"}));
        QCOMPARE(processRow(id).first(), QStringLiteral("Completed"));
        QCOMPARE(run.outcome(), RunController::Outcome::Completed);
    }
};

QTEST_GUILESS_MAIN(TestRunController)
#include "tst_runcontroller.moc"
