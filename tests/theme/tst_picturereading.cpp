#include "support/TestRoot.h"
#include "theme/Images.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QLabel>
#include <QtTest>

#include <sys/stat.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

bool imagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

} // namespace

// The windows' pictures are read by the program itself, not by Qt's loader
// that guesses the format: they must come out as Qt's loader gives them,
// whatever the file holds.
class TestPictureReading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // First: every later case may load the plug-ins.
    void sheetPicturesFoundRead();
    void asQtReadsIt_data();
    void asQtReadsIt();
    void aPictureWaitsForItselfOnly();

private:
    TestRoot m_root;
};

void TestPictureReading::initTestCase()
{
    QVERIFY(m_root.isValid());
}

void TestPictureReading::sheetPicturesFoundRead()
{
    // Qt styles the label with the pictures read beforehand, and never
    // loads an image plug-in to read them itself.
    // Styled from the start, as the windows are: the sheets of its children
    // are then only taken, not applied, until the window is styled.
    QWidget window;
    window.setStyleSheet(QStringLiteral("QWidget { background-color: white; }"));
    window.resize(60, 40);
    auto* label = new QLabel(&window);
    label->setGeometry(10, 10, 24, 24);
    label->setStyleSheet(QStringLiteral(
        "QLabel { border-image: url(:/images/images/TitleBar/img_Close.png); border: none; }"
        "QLabel:hover { border-image: url(\":/images/images/TitleBar/img_CloseHover.png\"); }"));
    QVERIFY(!imagePluginLoaded());
    Images::primeSheetPictures(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage drawn = label->grab().toImage();
    // The picture is drawn over the white background.
    bool pictured = false;
    for (int y = 0; y < drawn.height() && !pictured; ++y)
        for (int x = 0; x < drawn.width() && !pictured; ++x)
            pictured = drawn.pixel(x, y) != qRgb(255, 255, 255);
    QVERIFY(pictured);
    QVERIFY(!imagePluginLoaded());
}

void TestPictureReading::asQtReadsIt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format"); // what the file holds; empty: no file
    QTest::addColumn<bool>("transparent");
    QTest::newRow("png, partly transparent") << "see-through.png" << QByteArray("png") << true;
    QTest::newRow("png, opaque") << "solid.png" << QByteArray("png") << false;
    QTest::newRow("png named in capitals") << "SHOUT.PNG" << QByteArray("png") << true;
    QTest::newRow("jpeg") << "photo.jpg" << QByteArray("jpg") << false;
    QTest::newRow("png named as jpeg") << "misnamed.jpg" << QByteArray("png") << true;
    QTest::newRow("missing") << "absent.png" << QByteArray() << false;
}

void TestPictureReading::asQtReadsIt()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QFETCH(bool, transparent);
    const QString path = m_root.base() + QLatin1Char('/') + name;
    if (!format.isEmpty()) {
        // Every level of transparency over colours that premultiplying rounds.
        QImage drawn(64, 48, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                drawn.setPixel(x, y, qRgba(x * 4 + 1, y * 5 + 3, (x * y) % 256, transparent ? (x + 64 * y) % 256 : 255));
        QVERIFY(drawn.save(path, format.constData()));
    }
    const QImage byQt = QPixmap(path).toImage();
    const QImage ours = Images::pixmap(path).toImage();
    QCOMPARE(ours.isNull(), format.isEmpty());
    QCOMPARE(ours.size(), byQt.size());
    QCOMPARE(ours.hasAlphaChannel(), byQt.hasAlphaChannel());
    QCOMPARE(ours.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             byQt.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // A second reading is the same picture.
    QCOMPARE(Images::pixmap(path).toImage(), ours);
}

void TestPictureReading::aPictureWaitsForItselfOnly()
{
    // The first picture of the batch is a pipe whose reading blocks until
    // something is written into it: the window asking for the second one
    // gets it all the same.
    const QString pipe = m_root.base() + QStringLiteral("/held.png");
    const QString picture = m_root.base() + QStringLiteral("/ready.png");
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    QImage drawn(16, 16, QImage::Format_ARGB32);
    drawn.fill(qRgba(10, 200, 30, 128));
    QVERIFY(drawn.save(picture, "png"));
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(drawn.save(&buffer, "png"));
    }
    // Lets the pipe's reader go on, once.
    std::atomic<bool> released{false};
    auto release = [&] {
        if (released.exchange(true))
            return false;
        QFile writer(pipe);
        if (writer.open(QIODevice::WriteOnly))
            writer.write(png);
        return true;
    };
    // Should the window wait for the pipe, the watchdog lets it go on after a
    // long while, and the case fails rather than hangs.
    std::mutex mutex;
    std::condition_variable answered;
    bool gotIt = false;
    bool watchdogReleased = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (!answered.wait_for(lock, std::chrono::seconds(60), [&] { return gotIt; })) {
            lock.unlock();
            watchdogReleased = release();
        }
    });

    Images::beginDecoding({pipe, picture});
    const QImage got = Images::pixmap(picture).toImage();
    {
        const std::lock_guard<std::mutex> lock(mutex);
        gotIt = true;
    }
    answered.notify_all();
    watchdog.join();
    release();
    Images::finishDecoding();
    QVERIFY2(!watchdogReleased, "the window waited for a picture it did not ask for");
    QCOMPARE(got.size(), drawn.size());
    QCOMPARE(got.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // The held picture arrives whole once it could be read.
    QCOMPARE(Images::pixmap(pipe).toImage().size(), drawn.size());
}

QTEST_MAIN(TestPictureReading)
#include "tst_picturereading.moc"
