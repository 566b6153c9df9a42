#include "support/TestRoot.h"
#include "theme/Images.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>

// The windows' pictures are read by the program itself, not by Qt's loader
// that guesses the format: they must come out as Qt's loader gives them,
// whatever the file holds.
class TestPictureReading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void asQtReadsIt_data();
    void asQtReadsIt();

private:
    TestRoot m_root;
};

void TestPictureReading::initTestCase()
{
    QVERIFY(m_root.isValid());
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

QTEST_MAIN(TestPictureReading)
#include "tst_picturereading.moc"
