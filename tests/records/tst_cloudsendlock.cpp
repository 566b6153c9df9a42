#include "app/VantorApp.h"
#include "cloud/aes_class.h"
#include "engine/MainWipeThread.h"
#include "records/CloudSendLock.h"
#include "records/LocalDb.h"
#include "run/RunController.h"
#include "support/CloudLimits.h"
#include "support/DbRows.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestRoot.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

namespace {

// Set in the environment of the second process: the files its run erases, one a line.
const char kSenderFiles[] = "VANTOR_TEST_SENDER_FILES";

APPWIPINGINFO fileItem(const QString& path)
{
    APPWIPINGINFO item;
    item.name = item.path = path;
    item.type = APPWIPINGINFO::File;
    item.size = QFileInfo(path).size();
    return item;
}

// The second process: a run of the files, logged in to the cloud the
// environment names; ends once the cloud answered every post of the run.
int runAsSecondProcess()
{
    MainWipeThread::s_startPauseMs = 0;
    MainWipeThread::s_livePauseMs = 0;
    CloudLimits::generous();
    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
    if (app->m_localDb.initDb().type() != QSqlError::NoError)
        return 2;
    app->setCloudConnected(1);
    JobList items;
    for (const QString& path : qEnvironmentVariable(kSenderFiles).split(QLatin1Char('\n')))
        items.append(fileItem(path));
    RunController::Options options;
    options.page = PageFilesFolders;
    RunController run(items, options);
    QObject::connect(&run, &RunController::cloudSettledChanged, qApp,
                     [](bool sent) { QCoreApplication::exit(sent ? 0 : 4); });
    if (!run.start())
        return 3;
    return QCoreApplication::exec();
}

} // namespace

// One sender for a run's records among the processes of the user, with a
// real second process posting to a real server on 127.0.0.1.
class TestCloudSendLock : public QObject
{
    Q_OBJECT

private:
    TestRoot m_root;

    // Each record the server was sent, by its file path, or by the operation for a
    // document of its own kind; documents that carry no record are left out.
    static QStringList recordsSent(const LoopbackHttpServer& server)
    {
        QStringList records;
        for (const LoopbackHttpServer::Request& request : server.requests()) {
            const QString operation = QString::fromLatin1(request.path.mid(request.path.lastIndexOf('/') + 1));
            const QString json = aes_class().AES_128_CBC_decrypt(
                QJsonDocument::fromJson(request.body).object().value("SendLiveData").toString());
            const QJsonObject document = QJsonDocument::fromJson(json.toUtf8()).object();
            if (operation != QLatin1String("VantorFileLiveData"))
                records << operation;
            for (const QJsonValue& file : document.value("EraseFileData").toArray())
                records << file.toObject().value("FilePath").toString();
        }
        records.sort();
        return records;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        CloudLimits::generous();
        VantorApp* app = VantorApp::GetInstance();
        app->setDefaultPaths();
        QVERIFY(QDir().mkpath(app->m_dataPath));
        QCOMPARE(app->m_localDb.initDb().type(), QSqlError::NoError);
    }

    // The run of another process still posts (the server holds its file
    // posts) when Upload is asked for here: Upload sends nothing and says
    // so, and once that run is done every record reached the server once.
    void uploadBesideAnotherProcessPosting()
    {
        LoopbackHttpServer server;
        QVERIFY(server.isListening());
        qputenv("VANTOR_CLOUD_API", server.url("/api/").toUtf8());
        const auto unset = qScopeGuard([] { qunsetenv("VANTOR_CLOUD_API"); });
        server.setResponse("/api/VantorFileInitialData", 200, "Success|A5150");
        server.setDefaultResponse(200, "Success");
        server.hold("/api/VantorFileLiveData");
        const auto release = qScopeGuard([&server] { server.release(); });
        QStringList files;
        for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
            files << m_root.home() + QStringLiteral("/docs/") + QLatin1String(name);
            QVERIFY(TestRoot::writeFile(files.last(), QByteArray(500, 'x')));
        }

        QProcess second;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kSenderFiles), files.join(QLatin1Char('\n')));
        second.setProcessEnvironment(environment);
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        second.start(QCoreApplication::applicationFilePath(), QStringList());
        const auto end = qScopeGuard([&second] {
            if (second.state() != QProcess::NotRunning) {
                second.kill();
                second.waitForFinished(TimeBounds::kHangMs);
            }
        });
        // Numbered, its first post held at the server, its run over and its
        // rows stored: its file posts wait behind the held one, not yet sent.
        QVERIFY(server.waitForRequests(2));
        QTRY_COMPARE_WITH_TIMEOUT(
            dbRows("SELECT Status FROM ProcessInfo WHERE ProcessID = '5150' AND Status <> ''").size(), 1,
            TimeBounds::kHangMs);
        QCOMPARE(dbRows("SELECT FilePath FROM VantorFileData WHERE ProcessID = '5150'").size(), 3);

        VantorApp::GetInstance()->setCloudConnected(1);
        LocalDb db;
        QCOMPARE(int(db.uploadStoredProcess(QStringLiteral("5150")).outcome),
                 int(LocalDb::UploadOutcome::BeingSent));
        QCOMPARE(server.requests().size(), 2);

        server.release();
        QVERIFY(second.waitForFinished(TimeBounds::kHangMs));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QStringList expected = files;
        expected << "UpdateVantorUserData"
                 << "VantorFileInitialData"
                 << "VantorFinalData";
        expected.sort();
        QCOMPARE(recordsSent(server), expected);
        // The records know the cloud took each once; Upload has nothing left to send.
        QCOMPARE(dbRows("SELECT State, COUNT(*) FROM CloudPosts WHERE ProcessID = '5150' GROUP BY State"),
                 (QList<QStringList>{{"1", "5"}}));
        const int before = server.requests().size();
        QCOMPARE(int(db.uploadStoredProcess(QStringLiteral("5150")).outcome),
                 int(LocalDb::UploadOutcome::AlreadySynced));
        QCOMPARE(server.requests().size(), before);
        QVERIFY(!QFile::exists(CloudSendLock::path(QStringLiteral("5150"))));
    }
};

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(kSenderFiles))
        return runAsSecondProcess();
    TestCloudSendLock test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cloudsendlock.moc"
