#include "app/VantorApp.h"
#include "platform/PlistFormat.h"
#include "shell/SplashScreenDlg.h"
#include "shell/TracesMain.h"
#include "shell/VantorMain.h"
#include "support/TestRoot.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

// Counts the times a window was shown.
class ShowCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++count;
        return false;
    }
};

class TestSplash : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void threadEndsInHomeScreen();
    void endedStartShowsNoSplash();
    void earlyThread_data();
    void earlyThread();
    void look_data();
    void look();

private:
    TestRoot m_root;
};

void TestSplash::initTestCase()
{
    QVERIFY(m_root.isValid());
    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
    QVERIFY(QDir().mkpath(app->m_dataPath));
}

void TestSplash::threadEndsInHomeScreen()
{
    VantorApp* app = VantorApp::GetInstance();
    QVERIFY(app->m_appList.isEmpty());
    auto* splash = new SplashScreenDlg(nullptr);
    splash->show();
    splash->SplashInit();
    // Showing may take long enough for the thread to end meanwhile; the home
    // screen never comes before that.
    QVERIFY(!splash->homeScreen() || splash->findChild<SplashThread*>()->isFinished());

    QTRY_VERIFY(splash->homeScreen() && splash->homeScreen()->isVisible());
    QVERIFY(splash->isHidden());
    // The thread filled the singleton before the home screen was built: the
    // records database exists and the catalog is there.
    QVERIFY(!app->m_appList.isEmpty());
    QVERIFY(QFileInfo::exists(LocalDb::databasePath()));
    QVERIFY(!TracesMain::existingInstance());
    // Its widgets were made while the thread ran; what depends on the
    // settings was added when it had ended.
    QVERIFY(!splash->homeScreen()->findChild<QPushButton*>("pushButton_cloud")->toolTip().isEmpty());

    // The home screen is the splash's: it survives being closed and goes with the splash.
    QPointer<VantorMain> home = splash->homeScreen();
    home->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(home);
    delete splash;
    QVERIFY(!home);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    VantorMain::waitForCloudProbes();
}

void TestSplash::endedStartShowsNoSplash()
{
    // The thread starts with the splash; when it has ended before the splash
    // is shown, there is nothing to wait for and the home screen comes alone.
    auto* splash = new SplashScreenDlg(nullptr);
    auto* thread = splash->findChild<SplashThread*>();
    QVERIFY(thread);
    QVERIFY(thread->wait(TimeBounds::kHangMs));
    ShowCounter shows;
    splash->installEventFilter(&shows);
    splash->raise();
    splash->show();
    splash->SplashInit();
    QTRY_VERIFY(splash->homeScreen() && splash->homeScreen()->isVisible());
    QCOMPARE(shows.count, 0);
    QVERIFY(!splash->isVisible());
    // A splash never shown makes no look and decodes no picture.
    QVERIFY(!splash->findChild<QLabel*>("logo"));
    delete splash;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    VantorMain::waitForCloudProbes();
}

void TestSplash::earlyThread_data()
{
    // Whether the thread's end reached the GUI thread (as while a message is
    // on screen) before the splash was made.
    QTest::addColumn<bool>("endSeen");
    QTest::newRow("end pending") << false;
    QTest::newRow("end seen before the splash") << true;
}

void TestSplash::earlyThread()
{
    // Begun before there is a splash, the thread may end before anyone
    // listens: the splash that takes it over still opens the home screen.
    QFETCH(bool, endSeen);
    SplashThread* early = SplashThread::startEarly();
    QVERIFY(early);
    QVERIFY(early->wait(TimeBounds::kHangMs));
    if (endSeen)
        QTRY_VERIFY(early->hasEnded());
    auto* splash = new SplashScreenDlg(nullptr);
    QCOMPARE(splash->findChild<SplashThread*>(), early);
    QVERIFY(!SplashThread::takeEarly());
    splash->show();
    splash->SplashInit();
    QTRY_VERIFY(splash->homeScreen() && splash->homeScreen()->isVisible());
    QVERIFY(!splash->isVisible());
    delete splash;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    VantorMain::waitForCloudProbes();
}

void TestSplash::look_data()
{
    QTest::addColumn<bool>("darkFlag");
    QTest::addColumn<int>("themeIndex");
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false << 0 << false;
    QTest::newRow("dark flag") << true << 0 << true;
    QTest::newRow("dark index") << false << 1 << true;
}

void TestSplash::look()
{
    QFETCH(bool, darkFlag);
    QFETCH(int, themeIndex);
    QFETCH(bool, dark);
    VantorApp* app = VantorApp::GetInstance();
    app->m_bDarkTheme = darkFlag;
    {
        // The flag as stored too: the start-up thread the splash begins reads
        // it back from the settings, at a moment of its own.
        QSettings settings(app->m_settingsPath, PlistFormat::format());
        settings.setValue(QStringLiteral("ThemeIndex"), themeIndex);
        settings.setValue(QStringLiteral("VXF_Theme"), darkFlag ? 1 : 0);
    }
    {
        SplashScreenDlg splash;
        splash.makeLook();
        // The picture's background at the top edge, away from the mark.
        const QImage shown = splash.findChild<QLabel*>("logo")->pixmap(Qt::ReturnByValue).toImage();
        QCOMPARE(shown.size(), QSize(500, 300));
        QCOMPARE(QColor(shown.pixel(250, 6)).lightness() < 100, dark);
        QCOMPARE(splash.findChild<QLabel*>("InIt_Label")->text(),
                 QStringLiteral("Initializing Vantor File Eraser..."));
    }
    // Once the splash (and the start-up thread it started) has gone.
    app->m_bDarkTheme = false;
}

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
