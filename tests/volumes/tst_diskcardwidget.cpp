/*
 * Drives DiskCardWidget from outside, checking its rendered pixels, its reaction to mouse clicks,
 * its cardChecked signal and the layout of its labels. Cards are mostly built by makeCard(), which
 * reads the global theme flag, so a test that wants the dark theme has to set the flag first.
 * Clicks go through clickAt(), and a QSignalSpy attached beforehand counts the signals they cause.
 * The data-driven tests take their rows from the slot of the same name ending in _data.
 */
#include "app/VantorApp.h"
#include "support/TestRoot.h"
#include "pages/DiskCardWidget.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QSet>
#include <QSignalSpy>
#include <QTextDocument>
#include <QtTest>

namespace {

QIcon volumeIcon()
{
    QPixmap pm(40, 40);
    // A new QPixmap holds undefined pixels, so it is cleared before the shape is drawn.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setBrush(QColor(23, 92, 159));
    p.drawRoundedRect(4, 8, 32, 24, 4, 4);
    return QIcon(pm);
}

// A click where a user would make it: on whatever child lies under the point.
void clickAt(DiskCardWidget& card, const QPoint& pos)
{
    // childAt() returns null where no child covers the point, and the card itself then takes the
    // click.
    QWidget* target = card.childAt(pos);
    if (!target)
        target = &card;
    // mouseClick() expects a position in the target's own coordinates, hence the mapping from the
    // card's.
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(&card, pos));
}

} // namespace

class TestDiskCardWidget : public QObject
{
    Q_OBJECT

private:
    TestRoot m_root;

    // A card as the page makes it, with the text colours of the current theme.
    static DiskCardWidget* makeCard(int percent = 42)
    {
        // The flag is read once, here, so changing it later does not recolour the markup of a card
        // already made. The caller owns the returned card, which has no parent.
        const bool dark = VantorApp::GetInstance()->m_bDarkTheme;
        const QString title = dark ? QStringLiteral("rgb(251,251,251)") : QStringLiteral("rgb(72,72,72)");
        const QString sub = dark ? QStringLiteral("rgb(208,208,208)") : QStringLiteral("rgb(132,132,132)");
        auto* card =
            new DiskCardWidget(QStringLiteral("<span style='color:%1'>Samsung SSD (Data)</span>").arg(title),
                               QStringLiteral("<span style='color:%1'>80 GB Free of 250 GB</span>").arg(sub),
                               percent, volumeIcon());
        // Showing the card applies any pending layout, so positions and sizes are settled before a
        // test clicks or measures.
        card->show();
        return card;
    }

private slots:
    // QtTest calls this after every test function and data row, even a failed one, so a dark row
    // cannot leak its theme into the next test.
    void cleanup() { VantorApp::GetInstance()->m_bDarkTheme = false; }

    void rendersInBothThemes_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("background");
        QTest::newRow("light") << false << QColor(Qt::white);
        QTest::newRow("dark") << true << QColor(30, 30, 30);
    }

    void rendersInBothThemes()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, background);
        VantorApp::GetInstance()->m_bDarkTheme = dark;
        QScopedPointer<DiskCardWidget> card(makeCard());
        QCOMPARE(card->size(), QSize(230, 176));
        const QImage shot = card->grab().toImage();
        // Pictures are written only when the variable names a directory; the row tag keeps them
        // apart, as in diskcard-light.png.
        const QString dir = qEnvironmentVariable("VANTOR_SHOT_DIR");
        if (!dir.isEmpty())
            shot.save(dir + QStringLiteral("/diskcard-") + QLatin1String(QTest::currentDataTag()) +
                      QStringLiteral(".png"));
        // The point must lie on bare background, clear of texts, bar and check box; moving those
        // in the layout may mean moving it too.
        QCOMPARE(shot.pixelColor(115, 150).rgb(), background.rgb());
        QSet<QRgb> colours;
        // Every second pixel each way is enough: 115 by 88 samples for a card of 230 by 176.
        for (int y = 0; y < shot.height(); y += 2) {
            for (int x = 0; x < shot.width(); x += 2)
                colours.insert(shot.pixel(x, y));
        }
        QVERIFY2(colours.size() > 20, "the card shows icon, texts and bar, not one flat colour");
        // The bar's filled part: 42 % of its width in the bar colour.
        const QProgressBar* bar = card->findChild<QProgressBar*>();
        QVERIFY(bar);
        // A fifth of the width is 20 %, well inside the 42 % that is filled. The geometry is
        // relative to the bar's parent, so it matches the picture only while that parent shares
        // the card's origin.
        const QPoint inBar = bar->geometry().topLeft() + QPoint(bar->width() / 5, bar->height() / 2);
        QCOMPARE(shot.pixelColor(inBar).rgb(), QColor(0x17, 0x5C, 0x9F).rgb());
    }

    void clicks_data()
    {
        QTest::addColumn<QList<QPoint>>("clicks");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("emitted");
        // These are card coordinates tied to the 230 by 176 layout.
        const QPoint body(60, 60), indicator(208, 155), besideIndicator(226, 165);
        QTest::newRow("body checks") << QList<QPoint>{body} << true << 1;
        QTest::newRow("body twice unchecks") << QList<QPoint>{body, body} << false << 1;
        // Only changes to checked count: on, off, on gives two signals for three clicks.
        QTest::newRow("body three times") << QList<QPoint>{body, body, body} << true << 2;
        QTest::newRow("check box itself") << QList<QPoint>{indicator} << true << 1;
        QTest::newRow("check box then body") << QList<QPoint>{indicator, body} << false << 1;
        QTest::newRow("inside box, off its mark") << QList<QPoint>{besideIndicator} << false << 0;
    }

    void clicks()
    {
        QFETCH(QList<QPoint>, clicks);
        QFETCH(bool, checked);
        QFETCH(int, emitted);
        QScopedPointer<DiskCardWidget> card(makeCard());
        QSignalSpy spy(card.data(), &DiskCardWidget::cardChecked);
        for (const QPoint& p : clicks)
            clickAt(*card, p);
        QCOMPARE(card->isChecked(), checked);
        QCOMPARE(spy.count(), emitted);
        // The signal has to carry the sending card, since a receiver serving several cards tells
        // them apart by it.
        for (const QList<QVariant>& args : spy)
            QCOMPARE(args.at(0).value<DiskCardWidget*>(), card.data());
    }

    void setCheckedSignalsOnlyWhenItChecks()
    {
        QScopedPointer<DiskCardWidget> card(makeCard());
        QSignalSpy spy(card.data(), &DiskCardWidget::cardChecked);
        card->setChecked(false);
        QCOMPARE(spy.count(), 0);
        card->setChecked(true);
        QCOMPARE(spy.count(), 1);
        // Neither repeating the checked state nor leaving it may signal, so the count stays at 1.
        card->setChecked(true);
        card->setChecked(false);
        QCOMPARE(spy.count(), 1);
        QVERIFY(!card->isChecked());
    }

    void barShowsTheGivenValue_data()
    {
        QTest::addColumn<int>("percent");
        QTest::newRow("empty") << 0;
        QTest::newRow("part") << 37;
        QTest::newRow("full") << 100;
    }

    // The rows include both ends of the range, 0 and 100.
    void barShowsTheGivenValue()
    {
        QFETCH(int, percent);
        QScopedPointer<DiskCardWidget> card(makeCard(percent));
        QCOMPARE(card->findChild<QProgressBar*>()->value(), percent);
    }

    // How the page keeps one card checked: checking one unchecks the others.
    void oneCardAtATime()
    {
        QScopedPointer<DiskCardWidget> a(makeCard()), b(makeCard());
        const QList<DiskCardWidget*> cards{a.data(), b.data()};
        for (DiskCardWidget* card : cards) {
            // The lambda holds the list by reference, so the list must outlive the clicks below.
            connect(card, &DiskCardWidget::cardChecked, this, [&cards](DiskCardWidget* chosen) {
                for (DiskCardWidget* other : cards) {
                    // Without this test the card just checked would be unchecked again. Unchecking
                    // emits nothing, so the handler does not set itself off.
                    if (other != chosen)
                        other->setChecked(false);
                }
            });
        }
        QSignalSpy spyA(a.data(), &DiskCardWidget::cardChecked);
        clickAt(*a, QPoint(60, 60));
        clickAt(*b, QPoint(60, 60));
        QVERIFY(!a->isChecked());
        QVERIFY(b->isChecked());
        // The first click gave card a its one signal; being unchecked through card b adds none.
        QCOMPARE(spyA.count(), 1);
    }

    // A long media name or mount point is shown whole: it wraps inside the card,
    // which grows for it, never runs off its edge or loses its end; its colour stays.
    void longTitleShownWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("short") << "vda (/)";
        QTest::newRow("long words") << "WDC WD10EZEX-08WN4A0 SATA Disk Device (Backup Drive 2024)";
        QTest::newRow("long mount point")
            << "sdb1 (/media/someone/0123456789ABCDEF0123456789ABCDEF/mounted-volume-with-a-long-name)";
        QTest::newRow("one long word") << "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ (/x)";
    }

    void longTitleShownWhole()
    {
        QFETCH(QString, name);
        // The title is made breakable before it is escaped, so a break cannot land inside an
        // entity such as &amp;.
        DiskCardWidget card(QStringLiteral("<span style='color:rgb(72,72,72)'>%1</span>")
                                .arg(DiskCardWidget::breakableTitle(name).toHtmlEscaped()),
                            QStringLiteral("1 GB Free of 2 GB"), 50, volumeIcon());
        card.show();
        auto* title = card.findChild<QLabel*>(QStringLiteral("label_Title"));
        auto* size = card.findChild<QLabel*>(QStringLiteral("label_Size"));
        QVERIFY(title && size);
        // At a card width of 230 the title may reach x = 220 at most.
        QVERIFY2(title->geometry().right() <= card.width() - 10, qPrintable(title->text()));
        // heightForWidth() gives the height the wrapped text needs; more than the label has would
        // mean lines cut off.
        QVERIFY2(title->heightForWidth(title->width()) <= title->height(), qPrintable(title->text()));
        QVERIFY(size->geometry().top() >= title->geometry().bottom());
        QVERIFY(size->geometry().bottom() <= card.height());
        // Either spelling of the colour will do: hexadecimal 48 is 72.
        QVERIFY(title->text().contains(QLatin1String("#484848")) ||
                title->text().contains(QLatin1String("rgb(72,72,72)")));
        QTextDocument shown;
        shown.setHtml(title->text());
        // Parsing the markup undoes the escaping, and removing the zero-width spaces undoes the
        // break points, so equality proves that no character was lost or shortened.
        QCOMPARE(shown.toPlainText().remove(QChar(0x200B)), name);
    }

    void missingIconDoesNoHarm()
    {
        QScopedPointer<DiskCardWidget> card(new DiskCardWidget(
            QString(), QString(), 0, QIcon(QStringLiteral(":/images/images/NoSuchImage.png"))));
        // grab() renders the card, so painting with a null icon and empty texts is exercised as
        // well as construction.
        QVERIFY(!card->grab().isNull());
    }
};

QTEST_MAIN(TestDiskCardWidget)
#include "tst_diskcardwidget.moc"
