#include "ReportFixture.h"

#include "reports/QPdfPlaceholder.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QtTest>

#include <vector>

// The items of a PDF report page drawn on a real PDF writer set up as the
// report writer sets it up (72 per inch on the whole sheet), then rendered
// with pdftoppm at 72 dpi: one pixel per page unit, so every position below
// is where the item lands on paper.
class TestPdfPlaceholder : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_out;

    // Draws the items in order on one page, the painter starting with the
    // given font, and returns the rendered page.
    QImage draw(const std::vector<QPdfPlaceholder>& items, const QFont& painterFont = QFont())
    {
        const QString pdf = m_out.filePath(QStringLiteral("items.pdf"));
        {
            QPdfWriter printer(pdf);
            printer.setResolution(72);
            printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4Plus), QPageLayout::Portrait, QMarginsF(),
                                              QPageLayout::Point));
            QPainter painter;
            if (!painter.begin(&printer))
                return QImage();
            painter.setFont(painterFont);
            for (const QPdfPlaceholder& item : items)
                item.write(&painter);
        }
        const QString prefix = m_out.filePath(QStringLiteral("items"));
        ReportFixture::run(QStringLiteral("pdftoppm"),
                           {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-singlefile"),
                            QStringLiteral("-png"), pdf, prefix});
        return QImage(prefix + QStringLiteral(".png"));
    }

    // Any mark on the white paper: the rules are hairlines, rendered light grey at this resolution.
    static bool inked(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 240; }

    // The share of inked pixels in a rectangle (clipped to the page).
    static double ink(const QImage& image, const QRect& rect)
    {
        const QRect r = rect & image.rect();
        int hits = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                hits += inked(image, x, y);
        return r.isEmpty() ? 0 : double(hits) / (r.width() * r.height());
    }

    // The height of the ink in a rectangle, from its highest to its lowest inked row.
    static int inkHeight(const QImage& image, const QRect& rect)
    {
        int top = -1;
        int bottom = -1;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                if (inked(image, x, y)) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                    break;
                }
            }
        }
        return top < 0 ? 0 : bottom - top + 1;
    }

private slots:
    void initTestCase() { QVERIFY(m_out.isValid()); }

    // A line item is made as (start x, y, end x, y); only the rules under the
    // page head (60) and over the footer (860) are drawn.
    void rules_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("header rule") << 60 << 30 << 500 << true;
        QTest::newRow("footer rule") << 860 << 10 << 585 << true;
        QTest::newRow("header rule, short") << 60 << 200 << 260 << true;
        QTest::newRow("elsewhere") << 100 << 30 << 500 << false;
        QTest::newRow("just under the head") << 61 << 30 << 500 << false;
    }

    void rules()
    {
        QFETCH(int, y);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, drawn);
        const QImage page = draw({QPdfPlaceholder(QString(), from, y, to, y, false, -1)});
        QVERIFY(!page.isNull());
        if (!drawn) {
            QCOMPARE(ink(page, page.rect()), 0.0);
            return;
        }
        // Along the whole length, on the rule's own row and nowhere else.
        for (int x = from + 1; x < qMin(to, page.width()) - 1; ++x)
            QVERIFY2(inked(page, x, y) || inked(page, x, y - 1), qPrintable(QString::number(x)));
        QCOMPARE(ink(page, QRect(0, 0, page.width(), y - 2)), 0.0);
        QCOMPARE(ink(page, QRect(0, y + 2, page.width(), page.height())), 0.0);
        QCOMPARE(ink(page, QRect(0, y - 1, from - 1, 3)), 0.0);
        QCOMPARE(ink(page, QRect(to + 2, y - 1, page.width(), 3)), 0.0);
    }

    // The footer logo lands at the foot of the page, left, 121 by 38, wherever its item lies.
    void footerLogo_data()
    {
        QTest::addColumn<QRect>("item");
        QTest::newRow("as the layout makes it") << QRect(10, 70, 297, 800);
        QTest::newRow("mid-page") << QRect(300, 300, 200, 100);
        QTest::newRow("empty rectangle") << QRect();
    }

    void footerLogo()
    {
        QFETCH(QRect, item);
        const QImage page =
            draw({QPdfPlaceholder(QString::fromLatin1(QPdfPlaceholder::kImageMarker), item.x(), item.y(),
                                  item.width(), item.height(), false, 10)});
        QVERIFY(!page.isNull());
        const QRect logo(0, 865, 121, 38);
        QVERIFY2(ink(page, logo) > 0.02, qPrintable(QString::number(ink(page, logo))));
        // Ink in each half of the box: the picture spans it, not a corner of it.
        QVERIFY(ink(page, QRect(0, 865, 60, 38)) > 0);
        QVERIFY(ink(page, QRect(61, 865, 60, 38)) > 0);
        // Nothing else on the page: no marker text, nothing at the item's own place.
        QCOMPARE(ink(page, QRect(0, 0, page.width(), 863)), 0.0);
        QCOMPARE(ink(page, QRect(123, 863, page.width(), page.height())), 0.0);
        QCOMPARE(ink(page, QRect(0, 905, page.width(), page.height())), 0.0);
    }

    // A text item with a point size draws at that size; -1 keeps the painter's font.
    void pointSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("painterSize");
        QTest::addColumn<int>("expectedSize");
        QTest::newRow("40") << 40 << 10 << 40;
        QTest::newRow("20") << 20 << 40 << 20;
        QTest::newRow("10") << 10 << 30 << 10;
        QTest::newRow("-1 keeps 36") << -1 << 36 << 36;
        QTest::newRow("-1 keeps 12") << -1 << 12 << 12;
    }

    void pointSize()
    {
        QFETCH(int, size);
        QFETCH(int, painterSize);
        QFETCH(int, expectedSize);
        // The item under test comes first, on the painter's own font; then the
        // same capital letter at 100 points as the measure.
        const QRect tested(40, 100, 400, 100);
        const QRect reference(40, 300, 400, 100);
        QFont painterFont(QString::fromLatin1(QPdfPlaceholder::kFontFamily));
        painterFont.setPointSize(painterSize);
        const QImage page = draw({QPdfPlaceholder(QStringLiteral("H"), tested.x(), tested.y(), tested.width(),
                                                  tested.height(), false, size),
                                  QPdfPlaceholder(QStringLiteral("H"), reference.x(), reference.y(),
                                                  reference.width(), reference.height(), false, 100)},
                                 painterFont);
        QVERIFY(!page.isNull());
        const double hundred = inkHeight(page, reference);
        QVERIFY2(hundred > 50, qPrintable(QString::number(hundred)));
        const int height = inkHeight(page, tested);
        // Cap height grows with the size: within a pixel or two of the scaled reference.
        QVERIFY2(qAbs(height - hundred * expectedSize / 100) <= 2,
                 qPrintable(QStringLiteral("%1 high, %2 high at 100 points").arg(height).arg(hundred)));
    }

    // A bold item is drawn heavier than a plain one of the same size.
    void boldIsHeavier()
    {
        const QRect plain(40, 100, 500, 100);
        const QRect bold(40, 300, 500, 100);
        const QImage page = draw({QPdfPlaceholder(QStringLiteral("HHHH"), plain.x(), plain.y(), plain.width(),
                                                  plain.height(), false, 40),
                                  QPdfPlaceholder(QStringLiteral("HHHH"), bold.x(), bold.y(), bold.width(),
                                                  bold.height(), true, 40)});
        QVERIFY(!page.isNull());
        QVERIFY2(ink(page, bold) > 1.3 * ink(page, plain),
                 qPrintable(QStringLiteral("%1 / %2").arg(ink(page, bold)).arg(ink(page, plain))));
    }
};

QTEST_MAIN(TestPdfPlaceholder)
#include "tst_pdfplaceholder.moc"
