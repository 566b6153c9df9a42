/*
 * Builds a plain QLabel and a TileText with the same style sheet, text, wrapping, alignment and
 * size, then asks both for their measurements and for a picture of themselves and expects equal
 * answers. The plain label is the reference, so no expected sizes or pictures are stored and the
 * results don't depend on the fonts installed. One test runs this over a table of texts and rooms;
 * the other changes text and font on a pair already measured and drawn, where a kept layout could
 * be out of date.
 */
#include "widgets/TileText.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QtTest>

// The tiles' texts are laid out once and drawn from that layout instead of
// QLabel's drawing; they must still take the room and show the lines a
// QLabel does, and follow their text and font when these change.
class TestTileText : public QObject
{
    Q_OBJECT

private slots:
    void asQLabel_data();
    void asQLabel();
    void followsTextAndFont();
};

namespace {

const QString kSentence = QStringLiteral("Erase files and folders that are sensitive but no more needed.");

// The label as the home screen styles its tiles' texts.
void style(QLabel* label, const QString& text, bool wrap, Qt::Alignment align, int pixels, int width,
           int height)
{
    // The opaque white background gives both widgets the same known ground, so a pixel comparison
    // sees the text and nothing behind it.
    label->setStyleSheet(
        QStringLiteral("QLabel { color: #1b4f91; font-size: %1px; background: white; border: none; }")
            .arg(pixels));
    label->setText(text);
    label->setWordWrap(wrap);
    label->setAlignment(align);
    label->resize(width, height);
}

QImage drawn(QWidget* widget)
{
    // grab() draws a widget that was never shown. Converting to one format keeps the comparison to
    // sizes and colours.
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

void TestTileText::asQLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<int>("align");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // The align column is an int, so the flags travel as a number and asQLabel() turns them back
    // into Qt::Alignment.
    const int centre = Qt::AlignCenter;
    QTest::newRow("title") << QStringLiteral("Files & Folders") << false << centre << 15 << 207 << 24;
    QTest::newRow("sentence on one line") << kSentence << true << centre << 12 << 418 << 40;
    QTest::newRow("sentence on three lines") << kSentence << true << centre << 12 << 150 << 60;
    QTest::newRow("top left") << kSentence << true << int(Qt::AlignLeft | Qt::AlignTop) << 12 << 191 << 50;
    QTest::newRow("bottom right") << kSentence << true << int(Qt::AlignRight | Qt::AlignBottom) << 11 << 191
                                  << 50;
    QTest::newRow("line break kept") << QStringLiteral("Free Space\nof the volume") << true << centre << 13
                                     << 191 << 40;
    QTest::newRow("word wider than the room")
        << QStringLiteral("Datenträgerbereinigungsprotokolle ansehen") << true << centre << 12 << 120 << 50;
    QTest::newRow("cut at the edges") << kSentence << false << centre << 12 << 120 << 12;
    QTest::newRow("Japanese") << QStringLiteral("ファイルとフォルダーを消去します。") << true << centre << 12
                              << 100 << 50;
}

void TestTileText::asQLabel()
{
    QFETCH(QString, text);
    QFETCH(bool, wrap);
    QFETCH(int, align);
    QFETCH(int, pixels);
    QFETCH(int, width);
    QFETCH(int, height);
    QLabel label;
    TileText tile;
    // The cast gives both list entries the type QLabel*, without which the braced list has no
    // single type to deduce.
    for (QLabel* l : {&label, static_cast<QLabel*>(&tile)}) {
        style(l, text, wrap, Qt::Alignment(align), pixels, width, height);
        // Neither widget is shown, so the style sheet's font has to be applied here, before the
        // first measurement.
        l->ensurePolished();
    }
    if (wrap)
        QCOMPARE(tile.heightForWidth(width), label.heightForWidth(width));
    else
        QCOMPARE(tile.sizeHint(), label.sizeHint());
    QCOMPARE(tile.minimumSizeHint().height(), label.minimumSizeHint().height());
    // No tolerance: one differing pixel fails the row.
    QCOMPARE(drawn(&tile), drawn(&label));
}

// A text or font set after the label was measured and drawn is measured and
// drawn anew.
void TestTileText::followsTextAndFont()
{
    QLabel label;
    TileText tile;
    for (QLabel* l : {&label, static_cast<QLabel*>(&tile)}) {
        style(l, QStringLiteral("Reports"), true, Qt::AlignCenter, 12, 150, 80);
        l->ensurePolished();
    }
    // Measuring and drawing before the change gives the tile a layout to go stale.
    const int oneLine = tile.heightForWidth(150);
    QCOMPARE(drawn(&tile), drawn(&label));
    for (QLabel* l : {&label, static_cast<QLabel*>(&tile)})
        l->setText(kSentence);
    QVERIFY(tile.heightForWidth(150) > oneLine);
    QCOMPARE(tile.heightForWidth(150), label.heightForWidth(150));
    QCOMPARE(drawn(&tile), drawn(&label));
    for (QLabel* l : {&label, static_cast<QLabel*>(&tile)}) {
        l->setStyleSheet(QStringLiteral("QLabel { color: black; font-size: 16px; background: white; }"));
        l->ensurePolished();
    }
    QCOMPARE(tile.heightForWidth(150), label.heightForWidth(150));
    QCOMPARE(drawn(&tile), drawn(&label));
}

QTEST_MAIN(TestTileText)
#include "tst_tiletext.moc"
