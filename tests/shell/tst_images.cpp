#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTextStream>
#include <QtTest>

// Every image name the windows use must resolve in the compiled resources:
// a missing one would leave a button or an icon blank without any error.
class tst_Images : public QObject
{
    Q_OBJECT
private slots:
    void loads_data();
    void loads();
};

void tst_Images::loads_data()
{
    QTest::addColumn<QString>("name");
    // The list sits beside the generator; the fixtures folder is two levels below the source root.
    QFile list(QDir::cleanPath(QStringLiteral(VANTOR_FIXTURES_DIR "/../../tools/imagegen/images.txt")));
    QVERIFY2(list.open(QIODevice::ReadOnly | QIODevice::Text), "image list missing");
    QTextStream in(&list);
    in.setCodec("UTF-8");
    int rows = 0;
    while (!in.atEnd()) {
        const QString name = in.readLine();
        if (name.isEmpty() || name.startsWith(QLatin1Char('#')))
            continue;
        QTest::newRow(qPrintable(name)) << QStringLiteral(":/images/images/") + name;
        ++rows;
    }
    QVERIFY(rows > 100);
}

void tst_Images::loads()
{
    QFETCH(QString, name);
    QImageReader reader(name);
    const QImage first = reader.read();
    QVERIFY2(!first.isNull(), qPrintable(name + QStringLiteral(": ") + reader.errorString()));
    QVERIFY(first.width() > 0 && first.height() > 0);
    if (name.endsWith(QLatin1String(".gif"))) {
        // The busy animations must actually move.
        QVERIFY(reader.supportsAnimation());
        QVERIFY(reader.imageCount() > 1);
        const QImage second = reader.read();
        QVERIFY(!second.isNull());
        QVERIFY(second != first);
    } else {
        // A picture that is entirely transparent would show as nothing.
        bool visible = false;
        const QImage argb = first.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height() && !visible; ++y)
            for (int x = 0; x < argb.width() && !visible; ++x)
                visible = qAlpha(argb.pixel(x, y)) > 0;
        QVERIFY2(visible, qPrintable(name));

        // Scaled screens take the drawing at twice the size: it must be there,
        // exactly twice as large, and show something too.
        QString large = name;
        large.insert(large.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
        const QImage sharp(large);
        QVERIFY2(!sharp.isNull(), qPrintable(large));
        QCOMPARE(sharp.size(), first.size() * 2);
        bool shows = false;
        const QImage sharpArgb = sharp.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < sharpArgb.height() && !shows; ++y)
            for (int x = 0; x < sharpArgb.width() && !shows; ++x)
                shows = qAlpha(sharpArgb.pixel(x, y)) > 0;
        QVERIFY2(shows, qPrintable(large));
    }
}

QTEST_GUILESS_MAIN(tst_Images)
#include "tst_images.moc"
