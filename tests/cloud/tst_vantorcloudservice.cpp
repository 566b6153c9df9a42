#include "cloud/VantorCloudService.h"
#include "support/CloudLimits.h"
#include "support/LoopbackHttpServer.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <curl/curl.h>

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
        CloudLimits::generous();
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
        m_server.setDelay(TimeBounds::kNeverMs);
        const CloudLimits::Short limits(600);
        m_server.setResponse(m_base, status, "Running");
        m_server.setResponse(m_base + "VantorFinalData", status, "Success");
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(VantorCloudService().IsServiceLive(), QString());
        QCOMPARE(VantorCloudService().POSTDATA("VantorFinalData", "{}"), QString());
        // The silent server would answer only long after this.
        QVERIFY2(timer.elapsed() < TimeBounds::kHangMs, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(m_server.waitForRequests(2));
    }

    // Whether a failed post may have reached the service: a document that
    // left whole without an answer may have (it is not sent again), one the
    // service refused or that never left has not. libcurl asks a large
    // document's way with "Expect: 100-continue"; the service's "100
    // Continue" only lets the document come, and is no answer.
    void postTellsWhatMayHaveArrived_data()
    {
        QTest::addColumn<LoopbackHttpServer::Mode>("mode");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("delivery");
        QTest::addColumn<int>("httpStatus");
        const int small = 1000;
        const int large = 2 * 1024 * 1024;
        const int noAnswer = int(CloudReply::Delivery::NoAnswer);
        QTest::newRow("silent") << LoopbackHttpServer::Slow << 200 << small << noAnswer << 0;
        QTest::newRow("silent after 100 Continue") << LoopbackHttpServer::Slow << 200 << large << noAnswer << 0;
        QTest::newRow("closed after 100 Continue") << LoopbackHttpServer::Close << 200 << large << noAnswer << 0;
        QTest::newRow("server error") << LoopbackHttpServer::Normal << 500 << large
                                      << int(CloudReply::Delivery::Answered) << 500;
    }

    void postTellsWhatMayHaveArrived()
    {
        QFETCH(LoopbackHttpServer::Mode, mode);
        QFETCH(int, status);
        QFETCH(int, size);
        QFETCH(int, delivery);
        QFETCH(int, httpStatus);
        m_server.setMode(mode);
        m_server.setDelay(TimeBounds::kNeverMs);
        m_server.setResponse(m_base + "VantorFileLiveData", status, "Success");
        const CloudLimits::Short limits(2000);
        const CloudReply reply = VantorCloudService().post("VantorFileLiveData", QString(size, QLatin1Char('a')));
        QCOMPARE(m_server.requests().size(), 1);
        QCOMPARE(m_server.requests().first().body.size(), size);
        QCOMPARE(int(reply.delivery), delivery);
        QCOMPARE(reply.httpStatus, httpStatus);
        QVERIFY(!reply.accepted());
    }

    // A server that never stops answering (or announces gigabytes) costs a few
    // MiB at most and gives a failed request, even when its reply starts with
    // what a good one would say.
    void endlessRepliesAreCut_data()
    {
        QTest::addColumn<LoopbackHttpServer::Mode>("mode");
        QTest::addColumn<bool>("post");
        QTest::newRow("probe, endless") << LoopbackHttpServer::Endless << false;
        QTest::newRow("probe, 4 GiB announced") << LoopbackHttpServer::Huge << false;
        QTest::newRow("post, endless") << LoopbackHttpServer::Endless << true;
        QTest::newRow("post, 4 GiB announced") << LoopbackHttpServer::Huge << true;
    }

    void endlessRepliesAreCut()
    {
        QFETCH(LoopbackHttpServer::Mode, mode);
        QFETCH(bool, post);
        m_server.setMode(mode);
        m_server.setResponse(m_base, 200, "Running");
        m_server.setResponse(m_base + "VantorFileInitialData", 200, "Success|X123");
        const QString reply = post ? VantorCloudService().POSTDATA("VantorFileInitialData", "{}")
                                   : VantorCloudService().IsServiceLive();
        QCOMPARE(reply.size(), 0);
        // Only what the sockets buffer went out beyond the limit, never the whole stream.
        QVERIFY2(m_server.streamedBytes() < LoopbackHttpServer::streamLimit() / 2,
                 qPrintable(QString::number(m_server.streamedBytes())));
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

    // An https service whose certificate nobody vouches for is not taken for
    // the cloud: what it answers never reaches the caller.
    void untrustedCertificateIsRefused()
    {
        QTemporaryDir dir;
        const QString key = dir.filePath(QStringLiteral("key.pem"));
        const QString cert = dir.filePath(QStringLiteral("cert.pem"));
        if (QProcess::execute(QStringLiteral("openssl"),
                              {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                               "/CN=127.0.0.1", "-keyout", key, "-out", cert}) != 0)
            QSKIP("not installed: openssl");
        const quint16 port = LoopbackHttpServer::freePort();
        QVERIFY(port > 0);
        QProcess server;
        server.start(QStringLiteral("openssl"), {"s_server", "-accept", QString::number(port), "-cert", cert,
                                                 "-key", key, "-www", "-quiet"});
        QVERIFY(server.waitForStarted(TimeBounds::kHangMs));
        const auto stop = qScopeGuard([&server] {
            server.kill();
            server.waitForFinished(TimeBounds::kHangMs);
        });
        QVERIFY(LoopbackHttpServer::waitUntilAccepting(port));
        const QByteArray url = QStringLiteral("https://127.0.0.1:%1/api/VantorFileIn/").arg(port).toUtf8();

        // The server does answer a client that does not check certificates ...
        QByteArray body;
        CURL* curl = curl_easy_init();
        QVERIFY(curl);
        curl_easy_setopt(curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(TimeBounds::kHangMs));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &VantorCloudService::WriteCallback);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
        const CURLcode code = curl_easy_perform(curl);
        curl_easy_cleanup(curl);
        QCOMPARE(code, CURLE_OK);
        QVERIFY(!body.isEmpty());

        // ... and ours, which does, hears nothing from it.
        qputenv("VANTOR_CLOUD_API", url);
        QCOMPARE(VantorCloudService().IsServiceLive(), QString());
        QCOMPARE(VantorCloudService().POSTDATA("VantorFinalData", "{}"), QString());
    }

    void baseAddressDefaultsToProduction()
    {
        qunsetenv("VANTOR_CLOUD_API");
        QVERIFY(VantorCloudService::apiBaseUrl().endsWith("/api/VantorFileIn/"));
        QVERIFY(!VantorCloudService::apiBaseUrl().contains("127.0.0.1"));
        // The credential and the account never travel in clear.
        for (const QString& base : {VantorCloudService::apiBaseUrl(), VantorCloudService::productionApiBase(),
                                    VantorCloudService::testApiBase()})
            QVERIFY2(base.startsWith("https://"), qPrintable(base));
    }

    // Plain http is spoken to the loopback address only: any other plain
    // address is refused before a byte (and the credential) goes out. The
    // test's server listens on 127.0.0.1 and is reached here by a name, so a
    // request that went out would arrive.
    void plainHttpIsRefused_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("by name") << QStringLiteral("http://localhost:%1/api/VantorFileIn/");
        QTest::newRow("by name, upper case scheme") << QStringLiteral("HTTP://localhost:%1/api/VantorFileIn/");
        QTest::newRow("credential in the address")
            << QStringLiteral("http://u:p@127.0.0.1:%1/api/VantorFileIn/");
        QTest::newRow("another scheme") << QStringLiteral("ftp://127.0.0.1:%1/api/VantorFileIn/");
    }

    void plainHttpIsRefused()
    {
        QFETCH(QString, address);
        qputenv("VANTOR_CLOUD_API", address.arg(m_server.port()).toUtf8());
        m_server.setResponse(m_base, 200, "Running");
        m_server.setResponse(m_base + "VantorFileLiveData", 200, "Success");
        QCOMPARE(VantorCloudService().IsServiceLive(), QString());
        QCOMPARE(VantorCloudService().POSTDATA("VantorFileLiveData", "{}"), QString());
        QVERIFY(m_server.requests().isEmpty());
    }

    // A redirect is followed only to https: the probe is not sent on to a plain address.
    void redirectToPlainHttpIsNotFollowed()
    {
        m_server.setRedirect(m_base, m_server.url("/elsewhere/"));
        m_server.setResponse("/elsewhere/", 200, "Running");
        QCOMPARE(VantorCloudService().IsServiceLive(), QString());
        const auto requests = m_server.requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().path, m_base);
    }
};

QTEST_GUILESS_MAIN(TestVantorCloudService)
#include "tst_vantorcloudservice.moc"
