#include "app/VantorApp.h"
#include "cloud/VantorCloudService.h"
#include "platform/PlistFormat.h"
#include "shell/TracesMain.h"
#include "shell/VantorMain.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestRoot.h"

#include "../pages/DialogScript.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <memory>

class TestVantorMain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void exitQuestion_data();
    void exitQuestion();
    void themeFromSettingsAndSwitch_data();
    void themeFromSettingsAndSwitch();
    void cloudRelogin_data();
    void cloudRelogin();
    void tileOpensWorkingWindow_data();
    void tileOpensWorkingWindow();
    void backAndTileRounds();

private:
    QVariant setting(const char* key) const;
    void setSetting(const char* key, const QVariant& value);

    TestRoot m_root;
    LoopbackHttpServer m_server;
};

QVariant TestVantorMain::setting(const char* key) const
{
    QSettings settings(VantorApp::GetInstance()->m_settingsPath, PlistFormat::format());
    return settings.value(QLatin1String(key));
}

void TestVantorMain::setSetting(const char* key, const QVariant& value)
{
    QSettings settings(VantorApp::GetInstance()->m_settingsPath, PlistFormat::format());
    if (value.isValid())
        settings.setValue(QLatin1String(key), value);
    else
        settings.remove(QLatin1String(key));
    settings.sync();
}

void TestVantorMain::initTestCase()
{
    QVERIFY(m_root.isValid());
    QVERIFY(m_server.isListening());
    qputenv("VANTOR_CLOUD_API", m_server.url("/api/").toUtf8());
    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
    QVERIFY(QDir().mkpath(app->m_dataPath));
}

void TestVantorMain::init()
{
    QFile::remove(VantorApp::GetInstance()->m_settingsPath);
    m_server.setMode(LoopbackHttpServer::Normal);
    m_server.setDelay(0);
    m_server.setResponse("/api/", 200, "Running");
    m_server.clearRequests();
    VantorMain::cloudProbeTimeoutMs = 4000;
}

void TestVantorMain::cleanup()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    VantorMain::waitForCloudProbes();
    TracesMain::DestroyInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestVantorMain::exitQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("stillShown");
    QTest::newRow("yes leaves") << 2 << false;
    QTest::newRow("no stays") << 3 << true;
}

void TestVantorMain::exitQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, stillShown);
    VantorMain home;
    home.show();
    DialogScript script;
    script.answer(answer);
    home.findChild<QPushButton*>("pushButton_close")->click();
    QCOMPARE(script.pending(), 0);
    QCOMPARE(script.texts().value(0), QStringLiteral("Exit|Are you sure you want to exit app?"));
    QCOMPARE(home.isVisible(), stillShown);
}

void TestVantorMain::themeFromSettingsAndSwitch_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("shown");
    QTest::newRow("missing") << QVariant() << 0;
    QTest::newRow("light") << QVariant(0) << 0;
    QTest::newRow("dark") << QVariant(1) << 1;
    QTest::newRow("out of range") << QVariant(7) << 0;
    QTest::newRow("negative") << QVariant(-1) << 0;
}

void TestVantorMain::themeFromSettingsAndSwitch()
{
    QFETCH(QVariant, stored);
    QFETCH(int, shown);
    setSetting("ThemeIndex", stored);
    VantorApp* app = VantorApp::GetInstance();

    VantorMain home;
    home.show();
    auto* knob = home.findChild<QLabel*>("label_15");
    auto* pill = home.findChild<QFrame*>("theme2_frame");

    // Both the applied and the saved theme are light or dark, never an odd value.
    auto check = [&](int index) {
        QCOMPARE(app->m_themeIndex, index);
        QCOMPARE(app->m_bDarkTheme, index == 1);
        QCOMPARE(app->m_themeState, index);
        QCOMPARE(PlistFormat::toInt(setting("ThemeIndex")), index);
        QCOMPARE(setting("VXF_Theme").type(), QVariant::Bool);
        QCOMPARE(setting("VXF_Theme").toBool(), index == 1);
        QCOMPARE(PlistFormat::toInt(setting("VXF_State")), index);
    };
    check(shown);
    QCOMPARE(knob->x(), shown == 1 ? 85 : 2);

    // A press on the switch turns to the other theme; the knob slides there.
    QTest::mousePress(pill, Qt::LeftButton, Qt::NoModifier, QPoint(60, 20));
    check(1 - shown);
    QTRY_COMPARE(knob->x(), shown == 1 ? 2 : 85);

    // A pressed tile frame outside the switch applies the current theme again.
    QTest::mousePress(home.findChild<QFrame*>("theme_frame"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    check(1 - shown);
    QVERIFY(home.isVisible());
}

void TestVantorMain::cloudRelogin_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("requests"); // -1: not counted
    QTest::newRow("no account") << ""
                                << "" << int(LoopbackHttpServer::Normal) << 0 << 0;
    QTest::newRow("no password") << "me@example.com"
                                 << "" << int(LoopbackHttpServer::Normal) << 0 << 0;
    QTest::newRow("service live") << "me@example.com"
                                  << "pw" << int(LoopbackHttpServer::Normal) << 1 << 1;
    QTest::newRow("service down, asked twice") << "me@example.com"
                                               << "pw" << int(LoopbackHttpServer::Close) << 0 << 2;
    QTest::newRow("service silent") << "me@example.com"
                                    << "pw" << int(LoopbackHttpServer::Slow) << 0 << -1;
}

void TestVantorMain::cloudRelogin()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, mode);
    QFETCH(int, expected);
    QFETCH(int, requests);
    setSetting("CloudUserId", user);
    setSetting("CloudPassword", password);
    m_server.setMode(LoopbackHttpServer::Mode(mode));
    m_server.setDelay(3000);
    VantorMain::cloudProbeTimeoutMs = 300;
    VantorApp* app = VantorApp::GetInstance();
    app->m_cloudConnected = 1 - expected;

    // The home screen is built at once, whatever the service does.
    QElapsedTimer clock;
    clock.start();
    auto home = std::make_unique<VantorMain>();
    QVERIFY2(clock.elapsed() < 250, qPrintable(QString::number(clock.elapsed())));

    QTRY_COMPARE(app->m_cloudConnected.load(), expected);
    VantorMain::waitForCloudProbes();
    QCoreApplication::processEvents();
    QCOMPARE(app->m_cloudConnected.load(), expected);
    if (requests >= 0)
        QCOMPARE(m_server.requests().size(), requests);
    auto* status = home->findChild<QLabel*>("Cloud_Status_textLabel");
    QVERIFY(status);
    QCOMPARE(status->text(), expected ? QStringLiteral("Connected") : QStringLiteral("Not Connected"));
}

void TestVantorMain::tileOpensWorkingWindow_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("page"); // -1: the tile cannot be chosen yet
    QTest::newRow("files button") << "pushButton_filefolder" << int(PageFilesFolders);
    QTest::newRow("free space button") << "pushButton_freespace" << int(PageUnusedSpace);
    QTest::newRow("traces button") << "pushButton_traces" << int(PageTraces);
    QTest::newRow("files frame") << "filefoder_frame" << int(PageFilesFolders);
    QTest::newRow("free space frame") << "freespace_frame" << int(PageUnusedSpace);
    QTest::newRow("traces frame") << "traces_frame" << int(PageTraces);
    QTest::newRow("scheduler frame") << "scheduler_frame" << -1;
    QTest::newRow("reports frame") << "report_frame" << -1;
    QTest::newRow("settings frame") << "setting_frame" << -1;
}

void TestVantorMain::tileOpensWorkingWindow()
{
    QFETCH(QString, widget);
    QFETCH(int, page);
    VantorApp* app = VantorApp::GetInstance();
    app->CurrentProcess = PageSummary;
    VantorMain home;
    home.show();
    // Building the home screen probed Full Disk Access and dropped the working window.
    QVERIFY(!TracesMain::existingInstance());

    QWidget* target = home.findChild<QWidget*>(widget);
    QVERIFY(target);
    if (auto* button = qobject_cast<QPushButton*>(target))
        button->click();
    else
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));

    TracesMain* working = TracesMain::existingInstance();
    if (page < 0) {
        QVERIFY(!working);
        QVERIFY(home.isVisible());
        return;
    }
    QVERIFY(working);
    QVERIFY(working->isVisible());
    QCOMPARE(app->CurrentProcess, page);
    QVERIFY(!home.isVisible());
}

void TestVantorMain::backAndTileRounds()
{
    // The first home screen stays alive hidden; every later one is deleted
    // when it closes. Each round: a tile opens the working window, a new home
    // screen is built from there and drops that window.
    VantorMain first;
    first.show();
    QPointer<VantorMain> home(&first);
    const char* tiles[] = {"pushButton_filefolder", "pushButton_freespace", "pushButton_traces"};
    for (int round = 0; round < 20; ++round) {
        home->findChild<QPushButton*>(tiles[round % 3])->click();
        QVERIFY(!home->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TracesMain* working = TracesMain::existingInstance();
        QVERIFY(working && working->isVisible());

        working->hide();
        auto* next = new VantorMain(nullptr);
        next->setAttribute(Qt::WA_DeleteOnClose);
        next->raise();
        next->show();
        QVERIFY(!TracesMain::existingInstance());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        home = next;
    }
    QVERIFY(first.isHidden());
    home->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!home);
}

QTEST_MAIN(TestVantorMain)
#include "tst_vantormain.moc"
