#include "app/VantorApp.h"
#include "cloud/VantorCloudService.h"
#include "platform/PlistFormat.h"
#include "shell/AboutWizard.h"
#include "shell/TracesMain.h"
#include "shell/VantorMain.h"
#include "support/LaunchRecorder.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestRoot.h"

#include "../pages/DialogScript.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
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
    void firstFocusOnTheFirstTile();
    void drawnOnceWhenFirstShown();
    void themeFromSettingsAndSwitch_data();
    void themeFromSettingsAndSwitch();
    void cloudRelogin_data();
    void cloudRelogin();
    void tileOpensWorkingWindow_data();
    void tileOpensWorkingWindow();
    void backAndTileRounds();
    void tilePicturesCentred_data();
    void tilePicturesCentred();
    void helpOpensLinkThroughLauncher();
    void aboutBoxOpensAndFreesItself();
    void toolButtonsAnswerThePointer_data();
    void toolButtonsAnswerThePointer();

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
    VantorMain::cloudProbeTimeoutMs = TimeBounds::kHangMs;
}

void TestVantorMain::cleanup()
{
    m_server.release();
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

    // Alt+F4, the window manager's close, asks the same question.
    home.show();
    QVERIFY(QTest::qWaitForWindowExposed(&home));
    DialogScript again;
    again.answer(answer);
    home.windowHandle()->close();
    QCOMPARE(again.pending(), 0);
    QCOMPARE(again.texts(), QStringList{"Exit|Are you sure you want to exit app?"});
    QCOMPARE(home.isVisible(), stillShown);
}

// The keyboard starts on the first erasure tile, never on the close button:
// the first Return opens the files page and does not ask to quit.
void TestVantorMain::firstFocusOnTheFirstTile()
{
    VantorMain home;
    home.show();
    QApplication::setActiveWindow(&home);
    QVERIFY(QTest::qWaitForWindowActive(&home));
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("pushButton_filefolder"));
}

// Showing the screen asks each widget to be drawn again later; the first
// exposure draws all of it already, so a second full picture only delays
// whatever the start does next.
void TestVantorMain::drawnOnceWhenFirstShown()
{
    class PaintCounter : public QObject
    {
    public:
        QHash<QString, int> paints;
        bool pointerCame = false;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // A pointer over a tile rightly draws it again: what follows its
            // arrival (on a real display, a screen smaller than the window) is not counted.
            if (event->type() == QEvent::Enter)
                pointerCame = true;
            // Whole pictures only: a focus moving draws a part again.
            if (!pointerCame && event->type() == QEvent::Paint && watched->isWidgetType() &&
                static_cast<QPaintEvent*>(event)->rect() == static_cast<QWidget*>(watched)->rect())
                ++paints[watched->objectName()];
            return false;
        }
    } counter;
    // On a real display the pointer is put off the window, where the screen has room.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().topLeft());
    VantorMain home;
    qApp->installEventFilter(&counter);
    // Shown from within the event loop, as the start shows it.
    QTimer::singleShot(0, &home, [&home] { home.show(); });
    QTRY_VERIFY(home.windowHandle() && home.windowHandle()->isExposed());
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    qApp->removeEventFilter(&counter);
    QCOMPARE(counter.paints.value(QStringLiteral("VantorMain")), 1);
    QCOMPARE(counter.paints.value(QStringLiteral("central_wedget")), 1);
    QCOMPARE(counter.paints.value(QStringLiteral("main_frame")), 1);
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
    QTest::addColumn<bool>("asked");
    QTest::newRow("no account") << QString() << QString() << int(LoopbackHttpServer::Normal) << 0 << false;
    QTest::newRow("no password") << "me@example.com" << QString() << int(LoopbackHttpServer::Normal) << 0
                                 << false;
    QTest::newRow("service live") << "me@example.com"
                                  << "pw" << int(LoopbackHttpServer::Normal) << 1 << true;
    QTest::newRow("service down") << "me@example.com"
                                  << "pw" << int(LoopbackHttpServer::Close) << 0 << true;
    QTest::newRow("service silent") << "me@example.com"
                                    << "pw" << int(LoopbackHttpServer::Slow) << 0 << true;
}

void TestVantorMain::cloudRelogin()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, mode);
    QFETCH(int, expected);
    QFETCH(bool, asked);
    setSetting("CloudUserId", user);
    setSetting("CloudPassword", password);
    m_server.setMode(LoopbackHttpServer::Mode(mode));
    m_server.setDelay(TimeBounds::kNeverMs);
    // A silent service is given up after a short wait; the others answer once the test lets them.
    VantorMain::cloudProbeTimeoutMs = mode == LoopbackHttpServer::Slow ? 300 : TimeBounds::kHangMs;
    VantorApp* app = VantorApp::GetInstance();
    app->setCloudConnected(1 - expected);

    // The home screen is built while the service has not answered.
    m_server.hold();
    auto home = std::make_unique<VantorMain>();
    home->show();
    if (asked) {
        QVERIFY(m_server.waitForRequests(1));
        QCOMPARE(app->cloudConnected(), 1 - expected); // as it was, until the answer
    }
    m_server.release();

    QTRY_COMPARE(app->cloudConnected(), expected);
    VantorMain::waitForCloudProbes();
    QCoreApplication::processEvents();
    QCOMPARE(app->cloudConnected(), expected);
    QCOMPARE(!m_server.requests().isEmpty(), asked);
    // The log-in panel is made when it is first opened; it shows the stored
    // account, not the re-login's answer.
    QVERIFY(!home->findChild<QLabel*>("Cloud_Status_textLabel"));
    QTest::mouseClick(home->findChild<QPushButton*>("pushButton_cloud"), Qt::LeftButton);
    auto* status = home->findChild<QLabel*>("Cloud_Status_textLabel");
    QVERIFY(status && status->isVisible());
    const bool bothStored = !user.isEmpty() && !password.isEmpty();
    QCOMPARE(status->text(), bothStored ? QStringLiteral("Connected") : QStringLiteral("Not Connected"));
    QCOMPARE(app->cloudConnected(), bothStored ? 1 : expected);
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
    QTest::newRow("scheduler frame") << "scheduler_frame" << int(PageScheduler);
    QTest::newRow("reports frame") << "report_frame" << int(PageReports);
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
    // The first home screen stays alive hidden; every later one is built by
    // the working window's back button and deleted when it closes. Each round:
    // a tile opens the working window, its back button builds the next home
    // screen, which drops that window while its click is still being handled.
    VantorMain first;
    first.show();
    QPointer<VantorMain> home(&first);
    const char* tiles[] = {"pushButton_filefolder", "pushButton_freespace", "pushButton_traces"};
    for (int round = 0; round < 20; ++round) {
        home->findChild<QPushButton*>(tiles[round % 3])->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(round == 0 ? first.isHidden() : home.isNull());
        QPointer<TracesMain> working = TracesMain::existingInstance();
        QVERIFY(working && working->isVisible());

        QTest::mouseClick(working->findChild<QPushButton*>("pushButton_back"), Qt::LeftButton);
        QVERIFY(!TracesMain::existingInstance());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!working);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<VantorMain*>(window) && window->isVisible())
                home = static_cast<VantorMain*>(window);
        }
        QVERIFY(home && home != &first);
        QVERIFY(home->testAttribute(Qt::WA_DeleteOnClose));
    }
    QVERIFY(first.isHidden());
    home->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!home);
}

void TestVantorMain::tilePicturesCentred_data()
{
    QTest::addColumn<QString>("picture");
    for (const char* name : {"pushButton_filefolder", "pushButton_freespace", "pushButton_traces",
                             "pushButton_setting", "pushButton_scheduler", "pushButton_report"})
        QTest::newRow(name) << name;
}

void TestVantorMain::tilePicturesCentred()
{
    QFETCH(QString, picture);
    VantorMain home;
    auto* button = home.findChild<QPushButton*>(picture);
    QVERIFY(button);
    const QWidget* tile = button->parentWidget();
    const int offset = button->geometry().center().x() - tile->rect().center().x();
    QVERIFY2(qAbs(offset) <= 3, qPrintable(QString::number(offset)));
}

void TestVantorMain::helpOpensLinkThroughLauncher()
{
    // The stored address reaches the launcher as one parsed link, whatever it
    // holds. The key follows the kind the working window set while the home
    // screen was built.
    VantorMain home;
    VantorApp* app = VantorApp::GetInstance();
    const QString link = QStringLiteral("https://help.example.com/manual?page=1&x=$(touch%20pwned)'`");
    setSetting(qPrintable(app->helpKey()), link);
    LaunchRecorder launches;
    home.findChild<QPushButton*>("pushButton_help")->click();
    QCOMPARE(launches.opened().size(), 1);
    QCOMPARE(launches.opened().first(), QUrl(link, QUrl::TolerantMode));
    QCOMPARE(launches.opened().first().scheme(), QStringLiteral("https"));
}

void TestVantorMain::aboutBoxOpensAndFreesItself()
{
    VantorMain home;
    home.show();
    home.findChild<QPushButton*>("pushButton_about")->click();
    QPointer<AboutWizard> about;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<AboutWizard*>(window))
            about = box;
    }
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QVERIFY(home.isVisible());
    about->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!about);
}

void TestVantorMain::toolButtonsAnswerThePointer_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("light") << 0;
    QTest::newRow("dark") << 1;
}

// The header's tool buttons look different while the pointer is on them, in both looks.
void TestVantorMain::toolButtonsAnswerThePointer()
{
    QFETCH(int, theme);
    setSetting("ThemeIndex", theme);
    VantorMain home;
    home.show();
    QVERIFY(QTest::qWaitForWindowExposed(&home));
    for (const char* name :
         {"pushButton_about", "pushButton_help", "pushButton_update", "pushButton_cloud"}) {
        auto* button = home.findChild<QPushButton*>(QLatin1String(name));
        QVERIFY2(button && button->isVisible(), name);
        // A display server's pointer goes only where its screen is.
        const QPoint awayPoint(home.width() / 2, home.height() - 4);
        const QRect screen = home.screen()->geometry();
        if (QGuiApplication::platformName() != QLatin1String("offscreen") &&
            (!screen.contains(button->mapToGlobal(button->rect().center())) ||
             !screen.contains(home.mapToGlobal(awayPoint))))
            QSKIP("The screen is smaller than the home screen.");
        // A display server tells of the pointer's moves when it gets to them.
        QTest::mouseMove(&home, awayPoint);
        QTRY_VERIFY2(!button->underMouse(), name);
        const QImage away = button->grab().toImage();
        QTest::mouseMove(button, button->rect().center());
        QTRY_VERIFY2(button->underMouse(), name);
        QTRY_VERIFY2(button->grab().toImage() != away, name);
    }
}

QTEST_MAIN(TestVantorMain)
#include "tst_vantormain.moc"
