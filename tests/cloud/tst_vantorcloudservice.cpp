#include "cloud/VantorCloudService.h"
#include "support/LoopbackHttpServer.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QtTest>

Q_DECLARE_METATYPE(LoopbackHttpServer::Mode)

class TestVantorCloudService : public QObject
{
    Q_OBJECT

private:
    LoopbackHttpServer m_server;
    const QByteArray m_base = "/api/VantorFileIn/";

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.isListening());
        VantorCloudService::setTimeouts(1000, 600, 600);
    }

    void init()
    {
        qputenv("VANTOR_CLOUD_API", m_server.url(QString::fromLatin1(m_base)).toUtf8());
        m_server.setMode(LoopbackHttpServer::Normal);
        m_server.clearRequests();
    }

    void probeLowersWithoutTrimming_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Running") << QByteArray("Running") << "running";
        QTest::newRow("with line break") << QByteArray("Running\n") << "running\n";
    }

    void probeLowersWithoutTrimming()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        m_server.setResponse(m_base, 200, body);
        QCOMPARE(VantorCloudService().IsServiceLive(), expected);
        const auto requests = m_server.requests();
        QVERIFY(!requests.isEmpty());
        QCOMPARE(requests.last().method, QByteArray("GET"));
        QCOMPARE(requests.last().path, m_base);
    }

    void postSendsTheRightRequest()
    {
        m_server.setResponse(m_base + "VantorFileLiveData", 200, "Success");
        // Large enough for libcurl to ask "Expect: 100-continue".
        const QString body = VantorCloudService().EncryptData(QString(200000, QLatin1Char('a')));
        QCOMPARE(VantorCloudService().POSTDATA("VantorFileLiveData", body), QString("Success"));
        const auto requests = m_server.requests();
        QCOMPARE(requests.size(), 1);
        const LoopbackHttpServer::Request& r = requests.first();
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.path, m_base + "VantorFileLiveData");
        QCOMPARE(r.header("Authorization"), "Basic " + QByteArray("QuartzLedger7:Pmt4Hawk").toBase64());
        QCOMPARE(r.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(r.body, body.toUtf8());
    }

    // Whatever goes wrong, the caller gets an empty reply and never a "Success".
    void failuresGiveEmptyReplies_data()
    {
        QTest::addColumn<LoopbackHttpServer::Mode>("mode");
        QTest::addColumn<int>("status");
        QTest::newRow("garbage") << LoopbackHttpServer::Garbage << 200;
        QTest::newRow("closed without answer") << LoopbackHttpServer::Close << 200;
        QTest::newRow("slower than the time-out") << LoopbackHttpServer::Slow << 200;
        QTest::newRow("server error") << LoopbackHttpServer::Normal << 500;
    }

    void failuresGiveEmptyReplies()
    {
        QFETCH(LoopbackHttpServer::Mode, mode);
        QFETCH(int, status);
        m_server.setMode(mode);
        m_server.setDelay(3000);
        m_server.setResponse(m_base, status, "Running");
        m_server.setResponse(m_base + "VantorFinalData", status, "Success");
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(VantorCloudService().IsServiceLive(), QString());
        QCOMPARE(VantorCloudService().POSTDATA("VantorFinalData", "{}"), QString());
        QVERIFY2(timer.elapsed() < 2500, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(m_server.waitForRequests(2, 2000));
    }

    void refusedConnection()
    {
        quint16 port = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            port = probe.serverPort();
        }
        qputenv("VANTOR_CLOUD_API",
                QStringLiteral("http://127.0.0.1:%1/api/VantorFileIn/").arg(port).toUtf8());
        QCOMPARE(VantorCloudService().IsServiceLive(), QString());
        QCOMPARE(VantorCloudService().POSTDATA("VantorFileInitialData", "{}"), QString());
    }

    void baseAddressDefaultsToProduction()
    {
        qunsetenv("VANTOR_CLOUD_API");
        QVERIFY(VantorCloudService::apiBaseUrl().endsWith("/api/VantorFileIn/"));
        QVERIFY(!VantorCloudService::apiBaseUrl().contains("127.0.0.1"));
    }
};

QTEST_GUILESS_MAIN(TestVantorCloudService)
#include "tst_vantorcloudservice.moc"
