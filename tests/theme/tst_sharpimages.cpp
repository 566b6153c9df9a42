#include "app/VantorApp.h"
#include "shell/SplashScreenDlg.h"
#include "shell/VantorMain.h"
#include "support/TestRoot.h"
#include "theme/Images.h"
#include "widgets/MessageBox.h"

#include <QApplication>
#include <QLabel>
#include <QPixmapCache>
#include <QtTest>

// On a screen that scales the interface by 2 (QT_SCALE_FACTOR, set before the
// application starts) pictures must come from their drawings at twice the
// size, not be blown up from the small ones: a blown-up picture is blurry next
// to sharp text.
class TestSharpImages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fittedFromLargeDrawing_data();
    void fittedFromLargeDrawing();
    void windowPictures_data();
    void windowPictures();

private:
    TestRoot m_root;
};

void TestSharpImages::initTestCase()
{
    QVERIFY(m_root.isValid());
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
    QVERIFY(QDir().mkpath(app->m_dataPath));
}

void TestSharpImages::fittedFromLargeDrawing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<bool>("decodedAhead");
    const struct
    {
        const char* row;
        const char* name;
        QSize shown;
    } pictures[] = {{"splash", "ProcessImage/img_Splash.png", QSize(500, 300)},
                    {"dark splash", "ProcessImage/img_Splash DT.png", QSize(500, 300)},
                    {"files tile", "Home Screen Updated/img_FileFolder.png", QSize(378, 177)},
                    {"settings tile", "Home Screen Updated/SettingMain.png", QSize(42, 42)}};
    for (const auto& picture : pictures) {
        for (const bool ahead : {false, true}) {
            QTest::newRow(qPrintable(QLatin1String(picture.row) + (ahead ? QStringLiteral(", decoded ahead") : QString())))
                << QString::fromUtf8(picture.name) << picture.shown << ahead;
        }
    }
}

// Drawn at exactly twice the size they are shown at: the pixels on the screen
// are the large drawing's own, also when the picture was decoded on a thread
// before the window asked for it.
void TestSharpImages::fittedFromLargeDrawing()
{
    QFETCH(QString, name);
    QFETCH(QSize, shown);
    QFETCH(bool, decodedAhead);
    const QString path = QStringLiteral(":/images/images/") + name;
    QPixmapCache::clear();
    if (decodedAhead)
        Images::beginDecoding({path});
    const QPixmap fitted = Images::fitted(path, shown);
    QCOMPARE(fitted.devicePixelRatio(), 2.0);
    QCOMPARE(fitted.size(), shown * 2);
    QString large = path;
    large.insert(large.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
    const QImage drawing(large);
    QVERIFY2(!drawing.isNull(), qPrintable(large));
    QCOMPARE(fitted.toImage().convertToFormat(QImage::Format_ARGB32),
             drawing.convertToFormat(QImage::Format_ARGB32));
}

void TestSharpImages::windowPictures_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::newRow("splash picture") << QStringLiteral("splash") << QStringLiteral("logo");
    QTest::newRow("home logo") << QStringLiteral("home") << QStringLiteral("label_16");
    QTest::newRow("home title picture") << QStringLiteral("home") << QStringLiteral("m_RightImage");
    QTest::newRow("home theme knob") << QStringLiteral("home") << QStringLiteral("label_15");
    QTest::newRow("question mark") << QStringLiteral("question") << QStringLiteral("IconLabel");
}

// The pictures the windows set in code carry the screen's pixel ratio and
// hold twice the pixels of the label.
void TestSharpImages::windowPictures()
{
    QFETCH(QString, window);
    QFETCH(QString, label);
    std::unique_ptr<QWidget> owner;
    if (window == QLatin1String("splash")) {
        auto* splash = new SplashScreenDlg(nullptr);
        splash->makeLook();
        owner.reset(splash);
    } else if (window == QLatin1String("home")) {
        owner.reset(new VantorMain(nullptr));
        owner->show();
    } else {
        owner.reset(new MessageBox(QStringLiteral("Exit"), QStringLiteral("Leave?"), MessageIcon::Question,
                                   ButtonRole::YesNo, nullptr));
    }
    const auto* target = owner->findChild<QLabel*>(label);
    QVERIFY(target);
    const QPixmap shown = target->pixmap(Qt::ReturnByValue);
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    const QSize logical = shown.size() / shown.devicePixelRatio();
    QVERIFY2(logical.width() >= 8 && logical.height() >= 8, qPrintable(label));
    owner->hide();
    owner.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    VantorMain::waitForCloudProbes();
}

int main(int argc, char* argv[])
{
    // The screen scale must be known before the application starts.
    qputenv("QT_SCALE_FACTOR", "2");
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    TestSharpImages test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sharpimages.moc"
