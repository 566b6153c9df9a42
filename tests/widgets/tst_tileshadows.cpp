#include "widgets/TileShadows.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QtTest>

// The tiles' shadows are copied from one small picture instead of being
// blurred by an effect on each tile; they must still look as the effect's.
class TestTileShadows : public QObject
{
    Q_OBJECT

private slots:
    void matchesTheEffect_data();
    void matchesTheEffect();
    void followsTheTiles();
};

namespace {

// A tile as the home screen has them: an opaque rounded panel.
class Tile : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xfb, 0xfb, 0xfb));
        p.drawRoundedRect(QRectF(rect()), 12, 12);
    }
};

TileShadows::Look look()
{
    TileShadows::Look l;
    l.blurRadius = 12;
    l.offset = QPointF(0.64, 1.29);
    l.cornerRadius = 12;
    l.color = QColor(0, 0, 0, 0x68);
    return l;
}

void makeWhite(QWidget* ground)
{
    ground->setAutoFillBackground(true);
    QPalette palette = ground->palette();
    palette.setColor(QPalette::Window, Qt::white);
    ground->setPalette(palette);
}

// A white ground with the tiles at `places`, shadowed one way or the other.
QImage render(const QList<QRect>& places, bool effect)
{
    QWidget ground;
    ground.setFixedSize(700, 420);
    makeWhite(&ground);
    QList<QWidget*> tiles;
    for (const QRect& place : places) {
        auto* tile = new Tile(&ground);
        tile->setGeometry(place);
        tiles << tile;
        if (effect) {
            auto* shadow = new QGraphicsDropShadowEffect(tile);
            shadow->setBlurRadius(look().blurRadius);
            shadow->setOffset(look().offset);
            shadow->setColor(look().color);
            tile->setGraphicsEffect(shadow);
        }
    }
    if (!effect)
        new TileShadows(&ground, tiles, look());
    return ground.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

int largestDifference(const QImage& a, const QImage& b, QPoint* where)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = qMax(qMax(qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q))),
                               qAbs(qBlue(p) - qBlue(q)));
            if (d > largest) {
                largest = d;
                *where = QPoint(x, y);
            }
        }
    }
    return largest;
}

} // namespace

void TestTileShadows::matchesTheEffect_data()
{
    QTest::addColumn<QList<QRect>>("places");
    // Larger than the picture the shadow is cut from, in one or both
    // directions, and smaller than it.
    QTest::newRow("wide tile") << QList<QRect>{QRect(20, 20, 434, 302)};
    QTest::newRow("low tile") << QList<QRect>{QRect(30, 40, 207, 100)};
    QTest::newRow("small tile") << QList<QRect>{QRect(50, 50, 60, 40)};
    QTest::newRow("tiles side by side") << QList<QRect>{QRect(20, 3, 434, 302), QRect(475, 2, 207, 220),
                                                         QRect(20, 320, 207, 100)};
}

void TestTileShadows::matchesTheEffect()
{
    QFETCH(QList<QRect>, places);
    const QImage byEffect = render(places, true);
    const QImage copied = render(places, false);
    QCOMPARE(copied.size(), byEffect.size());
    // The shadow is there at all: below a tile the ground is darker than white.
    const QRect first = places.first();
    QVERIFY(qRed(copied.pixel(first.center().x(), first.bottom() + 3)) < 250);
    QPoint where;
    const int difference = largestDifference(byEffect, copied, &where);
    QVERIFY2(difference <= 1, qPrintable(QStringLiteral("%1 levels apart at %2,%3")
                                              .arg(difference)
                                              .arg(where.x())
                                              .arg(where.y())));
}

void TestTileShadows::followsTheTiles()
{
    QWidget ground;
    ground.setFixedSize(300, 200);
    auto* tile = new Tile(&ground);
    tile->setGeometry(20, 20, 120, 80);
    auto* shadows = new TileShadows(&ground, {tile}, look());
    // Below every tile, whatever was made after it.
    auto* later = new Tile(&ground);
    later->setGeometry(160, 20, 100, 80);
    QCOMPARE(ground.children().first(), shadows);
    QCOMPARE(shadows->geometry(), ground.rect());
    // Mouse presses reach the tiles and the ground, never the shadows.
    QVERIFY(shadows->testAttribute(Qt::WA_TransparentForMouseEvents));

    const auto below = [&ground](const QWidget* t) {
        const QImage shot = ground.grab().toImage();
        return qRed(shot.pixel(t->geometry().center().x(), t->geometry().bottom() + 3));
    };
    makeWhite(&ground);
    const int shaded = below(tile);
    QVERIFY(shaded < 250);
    // A hidden tile leaves no shadow behind; a moved one takes it along.
    tile->hide();
    QCOMPARE(below(tile), 255);
    tile->show();
    tile->move(40, 100);
    QCOMPARE(below(tile), shaded);
}

QTEST_MAIN(TestTileShadows)
#include "tst_tileshadows.moc"
