/*
 * Checks which mounted volumes the page offers for erasing, what their cards show, how a tick
 * survives a rebuild and how the cards lie on the page. Most tests hand in made-up volumes through
 * setVolumeSource(), call OnShowRightPanel() to build the cards and then read page.cards(). The
 * source is static state shared by the tests, so cleanup() resets it after each one. The last two
 * tests work on real mounts instead, inside a mount namespace of their own, and are skipped where
 * that cannot be had.
 */
#include "app/VantorApp.h"
#include "pages/EraseUnusedSpace.h"
#include "support/TestRoot.h"
#include "support/TimeBounds.h"
#include "support/ScratchMounts.h"
#include "theme/Theme.h"
#include "volumes/ErasableVolumes.h"

#include <QScopeGuard>
#include <QStorageInfo>
#include <QtTest>

#include <sys/mount.h>

// Takes rules as text in the form call:path:error, as in onlyErasableVolumesAreAsked(); null takes
// them away. The hit count below tells how often a rule was met.
extern "C" void vantor_faults_set(const char* rules);
extern "C" long vantor_faults_hits(void);

// Qt Test runs the private slots in the order declared: initTestCase() once at the start,
// cleanup() after each test function and each data row. A slot ending in _data supplies the rows
// of the test it is named after.
class TestEraseUnusedSpace : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void erasable_data();
    void erasable();
    void grid();
    void cardTexts();
    void sizeKeepsItsUnit_data();
    void sizeKeepsItsUnit();
    void oneCheckedAtATime();
    void ticksFollowTheVolume_data();
    void ticksFollowTheVolume();
    void cardsHeldUnderConfirmation();
    void noVolumes();
    void tenVolumes_data();
    void tenVolumes();
    void volumeGoneAtStart();
    void oneCardPerFileSystem();
    void bindMountGivesNoSecondCard();
    void onlyErasableVolumesAreAsked();

private:
    // The volumes' cards show their whole mount points, which lie in it: a
    // short folder keeps their titles the same whatever the checkout's path.
    TestRoot m_root{TestRoot::Short};
    // Mount points of the made-up volumes, set in initTestCase() and the same for all tests.
    QString m_a, m_b, m_c;
};

#include "pages/DiskCardWidget.h"

#include <QAbstractTextDocumentLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTranslator>

namespace {

// The defaults describe a plain ext4 partition, so a test spells out just what matters to it. The
// readOnly and ready flags keep their initial values unless the test sets them.
VolumeFacts volume(const QString& mount, const QString& name, qint64 free, qint64 total,
                   const QString& fs = QStringLiteral("ext4"),
                   const QString& device = QStringLiteral("/dev/sdb1"))
{
    VolumeFacts v;
    v.mountPoint = mount;
    v.name = name;
    v.freeBytes = free;
    v.totalBytes = total;
    v.fileSystem = fs;
    v.device = device;
    return v;
}

// What a card shows and its tool tip, without the invisible break marks of long words, and with the
// no-break spaces that hold sizes together read as blanks.
QString labelTexts(QWidget* card)
{
    // The tool tip comes first, then each label's text and its tool tip, parted by '|' so that a
    // search cannot match across two texts by accident.
    QStringList texts{card->toolTip()};
    for (QLabel* l : card->findChildren<QLabel*>())
        texts << l->text() << l->toolTip();
    return texts.join(QLatin1Char('|')).remove(QChar(0x200B)).replace(QChar(0x00A0), QLatin1Char(' '));
}

} // namespace

void TestEraseUnusedSpace::initTestCase()
{
    m_a = m_root.base() + "/VolA";
    m_b = m_root.base() + "/VolB";
    m_c = m_root.base() + "/VolC";
    // The folders have to exist on disk, since grid() makes a symbolic link to one of them.
    for (const QString& p : {m_a, m_b, m_c})
        QVERIFY(QDir().mkpath(p));
}

// Several sources capture a test's local variables by reference; resetting here drops them before
// the next test could call into variables that are gone.
void TestEraseUnusedSpace::cleanup()
{
    EraseUnusedSpace::setVolumeSource(nullptr);
}

// The first row is the one that may be erased; the others each depart from it in a way that must
// refuse the volume: a flag, or a file system kept in memory, made by the kernel, on the network
// or layered.
void TestEraseUnusedSpace::erasable_data()
{
    QTest::addColumn<QString>("fs");
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<bool>("erasable");
    QTest::newRow("ext4 disk") << "ext4"
                               << "/dev/sda1" << false << true << true;
    QTest::newRow("read-only") << "ext4"
                               << "/dev/sda1" << true << true << false;
    QTest::newRow("not ready") << "ext4"
                               << "/dev/sda1" << false << false << false;
    QTest::newRow("tmpfs") << "tmpfs"
                           << "tmpfs" << false << true << false;
    QTest::newRow("proc") << "proc"
                          << "proc" << false << true << false;
    QTest::newRow("nfs") << "nfs4"
                         << "server:/export" << false << true << false;
    // The device starts with /dev/ like a disk's, so the row passes only if the file system type
    // is looked at too.
    QTest::newRow("cifs with a device-like name") << "cifs"
                                                  << "/dev/share" << false << true << false;
    QTest::newRow("overlay") << "overlay"
                             << "overlay" << false << true << false;
}

void TestEraseUnusedSpace::erasable()
{
    QFETCH(QString, fs);
    QFETCH(QString, device);
    QFETCH(bool, readOnly);
    QFETCH(bool, ready);
    QFETCH(bool, erasable);
    VolumeFacts v = volume(m_a, "A", 1, 2, fs, device);
    v.readOnly = readOnly;
    v.ready = ready;
    QCOMPARE(EraseUnusedSpace::isErasable(v), erasable);
}

void TestEraseUnusedSpace::grid()
{
    // The same volume under a second name of its mount point is offered once; tmpfs not at all.
    QVERIFY(QFile::link(m_a, m_root.base() + "/AliasA"));
    // Five volumes go in and three cards come out: AliasA is a link to the first one's folder and
    // /dev/shm is a tmpfs.
    EraseUnusedSpace::setVolumeSource([this] {
        return QList<VolumeFacts>{volume(m_a, "A", 1, 2), volume(m_root.base() + "/AliasA", "A", 1, 2),
                                  volume(m_b, "B", 1, 2), volume("/dev/shm", "shm", 1, 2, "tmpfs", "tmpfs"),
                                  volume(m_c, "C", 1, 2)};
    });
    EraseUnusedSpace page;
    page.OnShowRightPanel();
    QCOMPARE(page.cards().size(), 3);
    auto* grid = qobject_cast<QGridLayout*>(page.findChild<QWidget*>("widget_Cards")->layout());
    QVERIFY(grid);
    int row, column, rs, cs;
    // Each point holds row and column, in that order. The cards fill two columns row by row, so
    // the third one (index 2) starts row 1.
    const QList<QPoint> cells = {{0, 0}, {0, 1}, {1, 0}};
    for (int i = 0; i < 3; ++i) {
        grid->getItemPosition(grid->indexOf(page.cards().at(i)), &row, &column, &rs, &cs);
        QCOMPARE(QPoint(row, column), cells.at(i));
    }
    // With an odd number of cards a spacer takes the free cell beside the last one, and the row
    // below the cards takes up the spare height.
    QVERIFY(grid->itemAtPosition(1, 1) && grid->itemAtPosition(1, 1)->spacerItem());
    QCOMPARE(grid->rowStretch(2), 1);
    // Of the two names for one volume, the real mount point is kept as the card's id, not the
    // alias.
    QCOMPARE(page.cards().at(0)->property("volumeId").toString(), m_a);
    // The page also puts the offered volumes into the shared VantorApp object, one for each card.
    QCOMPARE(VantorApp::GetInstance()->m_diskList.size(), 3);
}

void TestEraseUnusedSpace::cardTexts()
{
    // Sizes count in powers of ten: 25000000000 of 100000000000 bytes reads 25.00 GB of 100.00 GB
    // and fills the bar to 25. The second volume has a total of 0, for which the bar must stay at
    // 0.
    EraseUnusedSpace::setVolumeSource([this] {
        return QList<VolumeFacts>{volume(m_a, "Data", 25000000000LL, 100000000000LL), volume(m_b, "", 0, 0)};
    });
    EraseUnusedSpace page;
    page.OnShowRightPanel();
    const QString first = labelTexts(page.cards().at(0));
    // A volume reads "<label> (<mount point>)".
    QVERIFY2(first.contains("Data (" + m_a + ")"), qPrintable(first));
    QVERIFY(first.contains(QStringLiteral("<span style='color:%1'>25.00 GB Free of 100.00 GB</span>")
                               .arg(Theme::name(QStringLiteral("cardText"), false))));
    QCOMPARE(page.cards().at(0)->findChild<QProgressBar*>()->value(), 25);
    // The empty name makes the title fall back on the device, here volume()'s default /dev/sdb1
    // without its folder.
    const QString second = labelTexts(page.cards().at(1));
    // Without a label the device names the volume; no card shows empty brackets.
    // The card's tool tip holds the whole title as well.
    QVERIFY2(second.contains("sdb1 (" + m_b + ")"), qPrintable(second));
    QVERIFY(!second.contains("()"));
    QCOMPARE(page.cards().at(1)->findChild<QProgressBar*>()->value(), 0);
}

void TestEraseUnusedSpace::sizeKeepsItsUnit_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<qint64>("free");
    QTest::addColumn<qint64>("total");
    // Sizes whose line just overflows the card in these languages.
    for (const char* catalogue : {"EN", "DE", "FR"}) {
        // The plus binds tighter than the streaming operator, so the free size is one value, 999 *
        // 1048576 + 1 = 1047527425 bytes. Each language gets three rows, nine in all.
        QTest::addRow("%s MB of GB", catalogue) << catalogue << (999LL << 20) + 1 << (999LL << 30);
        QTest::addRow("%s GB of TB", catalogue) << catalogue << (777LL << 30) << (888LL << 40);
        QTest::addRow("%s KB of MB", catalogue) << catalogue << (1023LL << 10) << (1023LL << 20);
    }
}

// However a card's size line wraps, a number and its unit stay on one line.
void TestEraseUnusedSpace::sizeKeepsItsUnit()
{
    QFETCH(QString, catalogue);
    QFETCH(qint64, free);
    QFETCH(qint64, total);
    // The translator has to be installed before the page is built, because the size line gets its
    // words and units while the cards are made.
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("LANG_") + catalogue,
                            QStringLiteral(VANTOR_INNER_RESOURCES_DIR "/Translation/") + catalogue));
    QCoreApplication::installTranslator(&translator);
    EraseUnusedSpace::setVolumeSource(
        [this, free, total] { return QList<VolumeFacts>{volume(m_a, "Data", free, total)}; });
    EraseUnusedSpace page;
    page.OnShowRightPanel();
    page.show();
    QCoreApplication::removeTranslator(&translator);
    auto* size = page.cards().at(0)->findChild<QLabel*>(QStringLiteral("label_Size"));
    QVERIFY(size);
    // QLabel does not tell where it breaks its lines, so the same text is laid out again here.
    // Font, width and a margin of 0 must match the label, or the breaks found would not be the
    // ones on screen.
    QTextDocument document;
    document.setDefaultFont(size->font());
    document.setDocumentMargin(0);
    document.setHtml(size->text());
    document.setTextWidth(size->contentsRect().width());
    document.documentLayout(); // lays the text out
    const QString text = document.toPlainText();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // A line's start and length count from the beginning of its block, not of the
            // document.
            const QString shown = block.text().mid(line.textStart(), line.textLength()).trimmed();
            // A line that begins with a unit was broken between number and unit: "25.00" on one
            // line and "GB Free" on the next fails. The list holds the French units too, and the
            // word boundary keeps a word such as "Total" from matching "To".
            QVERIFY2(!QRegularExpression(QStringLiteral("^(KB|MB|GB|TB|Ko|Mo|Go|To|Bytes|octets)\\b")).match(shown).hasMatch(),
                     qPrintable(text + QStringLiteral(" | line: ") + shown));
        }
    }
}

void TestEraseUnusedSpace::oneCheckedAtATime()
{
    EraseUnusedSpace::setVolumeSource([this] {
        return QList<VolumeFacts>{volume(m_a, "A", 1, 2), volume(m_b, "B", 1, 2)};
    });
    EraseUnusedSpace page;
    page.OnShowRightPanel();
    DiskCardWidget* a = page.cards().at(0);
    DiskCardWidget* b = page.cards().at(1);
    // Ticking b must take the tick from a, while unticking b below must not give it back: having
    // no card ticked is allowed.
    a->setChecked(true);
    b->setChecked(true);
    QVERIFY(!a->isChecked());
    QVERIFY(b->isChecked());
    b->setChecked(false);
    QVERIFY(!a->isChecked() && !b->isChecked());
    // From the rebuild on, the cards are fetched again through page.cards(), since a and b point
    // to the cards from before it.
    b->setChecked(true);
    // A rebuild (drive change, theme, language) keeps the user's one tick.
    page.OnShowRightPanel();
    QCOMPARE(page.cards().size(), 2);
    QVERIFY(!page.cards().at(0)->isChecked());
    QVERIFY(page.cards().at(1)->isChecked());
}

void TestEraseUnusedSpace::ticksFollowTheVolume_data()
{
    QTest::addColumn<QString>("before"); // volumes as letters, the ticked one in upper case
    QTest::addColumn<QString>("after");  // what is mounted then; "C'" is another device at C's mount point
    QTest::addColumn<QString>("ticked"); // the letter of the card ticked afterwards, empty for none
    // The ticked volume moves from index 1 to index 2, so a tick remembered by position would land
    // on a. Upper case counts in the first column alone; volumesOf() reads the letters of both in
    // lower case.
    QTest::newRow("a volume mounted before it") << "aB" << "caB" << "b";
    QTest::newRow("the volume before it unmounted") << "aB" << "b" << "b";
    QTest::newRow("a volume mounted after it") << "Ab" << "abc" << "a";
    QTest::newRow("the ticked volume unmounted") << "Ab" << "b" << "";
    // Here c moves up to index 1, where the ticked b stood, and must not take over its tick.
    QTest::newRow("unmounted, another in its place") << "aBc" << "ac" << "";
    // The mount point stays the same but the device changes from /dev/sdc1 to /dev/sdc2, so the
    // mount point alone is not enough to recognise a volume.
    QTest::newRow("another device at its mount point") << "aC" << "aC'" << "";
    QTest::newRow("nothing changed") << "abC" << "abc" << "c";
}

// A drive coming or going rebuilds the cards; the tick stays with the volume
// the user gave it to, never with the card that now stands in its place.
void TestEraseUnusedSpace::ticksFollowTheVolume()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, ticked);
    const QHash<QChar, QString> mounts{{QLatin1Char('a'), m_a}, {QLatin1Char('b'), m_b}, {QLatin1Char('c'), m_c}};
    // Turns each letter into one volume. An apostrophe makes none itself but gives the letter
    // before it partition 2 instead of 1: "aC'" yields /dev/sda1 and /dev/sdc2.
    auto volumesOf = [&](const QString& letters) {
        QList<VolumeFacts> list;
        for (int i = 0; i < letters.size(); ++i) {
            if (letters.at(i) == QLatin1Char('\''))
                continue;
            const QChar letter = letters.at(i).toLower();
            const bool other = i + 1 < letters.size() && letters.at(i + 1) == QLatin1Char('\'');
            list << volume(mounts.value(letter), QString(letter.toUpper()), 1, 2, QStringLiteral("ext4"),
                           QStringLiteral("/dev/sd") + letter + (other ? QStringLiteral("2") : QStringLiteral("1")));
        }
        return list;
    };
    QList<VolumeFacts> mounted = volumesOf(before);
    // Captured by reference, so that assigning to mounted later changes what the next
    // OnShowRightPanel() call finds, as a drive coming or going would.
    EraseUnusedSpace::setVolumeSource([&mounted] { return mounted; });
    EraseUnusedSpace page;
    page.OnShowRightPanel();
    // The first column has no apostrophes, so letters and cards match one to one; the loop below
    // relies on this when it uses the same index for both.
    QCOMPARE(page.cards().size(), before.size());
    for (int i = 0; i < page.cards().size(); ++i) {
        if (before.at(i).isUpper())
            page.cards().at(i)->setChecked(true);
    }
    mounted = volumesOf(after);
    page.OnShowRightPanel();
    // Collects the letters of all ticked cards, so a second tick shows up as an extra letter and
    // no tick as an empty string.
    QString checked;
    for (DiskCardWidget* card : page.cards()) {
        if (card->isChecked())
            checked += card->property("mediaName").toString().toLower();
    }
    QCOMPARE(checked, ticked);
}

// While the user is asked to confirm, the cards stay as they were shown;
// the rebuild asked for meanwhile comes when the answer is in.
void TestEraseUnusedSpace::cardsHeldUnderConfirmation()
{
    QList<VolumeFacts> mounted{volume(m_a, "A", 1, 2, "ext4", "/dev/sda1"),
                               volume(m_b, "B", 1, 2, "ext4", "/dev/sdb1")};
    EraseUnusedSpace::setVolumeSource([&mounted] { return mounted; });
    EraseUnusedSpace page;
    page.OnShowRightPanel();
    page.cards().at(1)->setChecked(true);
    // A copy of the card pointers, to prove below that the very same widgets are still in place
    // and not equal-looking new ones.
    const QList<DiskCardWidget*> shown = page.cards();
    {
        // The hold lasts until the end of this block. Its destruction lets the postponed rebuild
        // happen, which is why the checks after the block need no further OnShowRightPanel() call.
        const EraseUnusedSpace::CardHold hold(&page);
        mounted.removeFirst();
        mounted << volume(m_c, "C", 1, 2, "ext4", "/dev/sdc1");
        page.OnShowRightPanel(); // a drive notification
        // Carries out pending deleteLater() calls now. Cards wrongly marked for deletion would
        // otherwise still be alive during the checks and go unnoticed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(page.cards(), shown);
        QVERIFY(page.cards().at(1)->isChecked());
        QCOMPARE(page.cards().at(1)->property("volumeId").toString(), m_b);
    }
    QCOMPARE(page.cards().size(), 2);
    // Volume b has moved from index 1 to index 0 and brought its tick along; c, now at index 1,
    // starts without one.
    QCOMPARE(page.cards().at(0)->property("volumeId").toString(), m_b);
    QVERIFY(page.cards().at(0)->isChecked());
    QCOMPARE(page.cards().at(1)->property("volumeId").toString(), m_c);
    QVERIFY(!page.cards().at(1)->isChecked());
}

void TestEraseUnusedSpace::noVolumes()
{
    EraseUnusedSpace::setVolumeSource([] { return QList<VolumeFacts>{}; });
    EraseUnusedSpace page;
    page.OnShowRightPanel();
    // An empty list has to clear the shared disk list as well, which may still hold volumes from
    // an earlier test.
    QVERIFY(page.cards().isEmpty());
    QVERIFY(VantorApp::GetInstance()->m_diskList.isEmpty());
    auto* grid = qobject_cast<QGridLayout*>(page.findChild<QWidget*>("widget_Cards")->layout());
    QCOMPARE(grid->rowStretch(1), 1);
}

void TestEraseUnusedSpace::tenVolumes_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// Any number of volumes: every card can be scrolled to and seen whole inside
// the page, no two overlap, and a ticked card looks ticked.
void TestEraseUnusedSpace::tenVolumes()
{
    QFETCH(bool, dark);
    // The theme is set before the page exists, so that its cards are made in the colours under
    // test; 1 is dark and 0 is light.
    Theme::apply(dark ? 1 : 0);
    QStringList mounts;
    for (int i = 0; i < 10; ++i) {
        mounts << m_root.base() + QStringLiteral("/media/volume-with-a-rather-long-mount-name-%1").arg(i);
        QVERIFY(QDir().mkpath(mounts.last()));
    }
    // Volumes 0, 3, 6 and 9 get the long name, the others a short one, so both kinds stand side by
    // side. Free space grows with the index: volume 0 has 1 GB of 20, volume 9 has 10. The devices
    // run from /dev/sdb to /dev/sdk.
    EraseUnusedSpace::setVolumeSource([mounts] {
        QList<VolumeFacts> list;
        for (int i = 0; i < mounts.size(); ++i)
            list << volume(mounts.at(i), i % 3 ? QStringLiteral("Disk %1").arg(i)
                                               : QStringLiteral("WDC WD10EZEX-08WN4A0 SATA Disk Device %1").arg(i),
                           qint64(i + 1) * 1000000000, qint64(20) * 1000000000, "ext4", QStringLiteral("/dev/sd%1").arg(QChar('b' + i)));
        return list;
    });
    // Made a child of a shown window, then filled, as the working window does.
    QWidget window;
    // Too low for ten cards in two columns, so the scroll bar checked below has to appear.
    window.resize(900, 600);
    window.show();
    auto* built = new EraseUnusedSpace(nullptr);
    // The window owns the page from here on and deletes it. A widget given a new parent is hidden,
    // so show() has to follow.
    built->setParent(&window);
    built->move(100, 50);
    built->show();
    built->OnShowRightPanel();
    // Lets the layouts settle; before that the sizes and the scroll range read below would not be
    // final.
    QCoreApplication::processEvents();
    EraseUnusedSpace& page = *built;
    QVERIFY(page.cardArea()->verticalScrollBar()->isVisible());
    QVERIFY(page.cardArea()->verticalScrollBar()->maximum() > 0);
    QScrollArea* area = page.cardArea();
    QWidget* viewport = area->viewport();
    // The scroll area's visible part in the page's coordinates. If it stuck out of the page, a
    // card could be scrolled into view and still be cut off at the page's edge.
    const QRect shownArea(viewport->mapTo(&page, QPoint(0, 0)), viewport->size());
    QVERIFY(QRect(QPoint(0, 0), page.size()).contains(shownArea));
    for (int i = 0; i < page.cards().size(); ++i) {
        DiskCardWidget* card = page.cards().at(i);
        // Compares each pair of cards once. The geometries are relative to the cards' parent, so
        // scrolling does not affect them.
        for (int j = i + 1; j < page.cards().size(); ++j)
            QVERIFY2(!card->geometry().intersects(page.cards().at(j)->geometry()),
                     qPrintable(QStringLiteral("cards %1 and %2").arg(i).arg(j)));
        // With margins of 0 this scrolls no further than needed, and the whole card must then lie
        // inside the viewport. A card larger than the viewport would fail here.
        area->ensureWidgetVisible(card, 0, 0);
        QCoreApplication::processEvents();
        const QRect seen(card->mapTo(viewport, QPoint(0, 0)), card->size());
        QVERIFY2(viewport->rect().contains(seen), qPrintable(QString::number(i)));
        const QString texts = labelTexts(card);
        QVERIFY2(texts.contains(mounts.at(i)), qPrintable(texts));
        QVERIFY2(texts.contains(QStringLiteral("%1.00 GB Free of 20.00 GB").arg(i + 1)), qPrintable(texts));
    }
    // Ticking the last card: it is checked and drawn differently from before.
    DiskCardWidget* last = page.cards().last();
    // Taken before the click for comparison. The pixel compared lies one in from the left edge at
    // half height, away from the card's texts, so a difference there comes from how the card
    // itself is drawn.
    const QImage before = last->grab().toImage();
    QTest::mouseClick(last, Qt::LeftButton, {}, QPoint(last->width() / 2, 8));
    QVERIFY(last->isChecked());
    const QImage after = last->grab().toImage();
    QVERIFY(before.pixelColor(1, last->height() / 2) != after.pixelColor(1, last->height() / 2));
    // Saves a picture of the page for looking at by eye, into the folder the variable names;
    // without the variable nothing is written.
    if (qEnvironmentVariableIsSet("VANTOR_GRAB"))
        page.grab().save(qEnvironmentVariable("VANTOR_GRAB") + (dark ? "/space-dark.png" : "/space-light.png"));
    Theme::apply(0);
}

void TestEraseUnusedSpace::volumeGoneAtStart()
{
    bool mounted = true;
    // The source reads the flag at each call, so findErasableVolume() must ask for the volumes
    // anew; an answer kept from the first call would still find the volume after it went away. The
    // first call also shows that a trailing slash does not matter.
    EraseUnusedSpace::setVolumeSource(
        [&] { return mounted ? QList<VolumeFacts>{volume(m_a, "A", 1, 2)} : QList<VolumeFacts>{}; });
    QVERIFY(EraseUnusedSpace::findErasableVolume(m_a + "/"));
    mounted = false;
    QVERIFY(!EraseUnusedSpace::findErasableVolume(m_a));
}

// Mounts as mountinfo lists them: each file system gets one card, at the
// mount that shows the whole of it.
void TestEraseUnusedSpace::oneCardPerFileSystem()
{
    // Device 8:17 is listed first with its subfolder /data/part, yet /mnt/whole wins because its
    // root is "/". Device 254:0 appears whole at two places and keeps the first; its bound Docs
    // folder gets no card. The two btrfs mounts have different numbers, 0:45 and 0:46, but share
    // /dev/sdc1 and so count as one. A space in a mount point is written \040 in this format.
    const QByteArray mountInfo = "27 1 254:0 / / rw,relatime - ext4 /dev/vda rw\n"
                                 "30 27 8:17 /data/part /mnt/part rw - ext4 /dev/sdb1 rw\n"
                                 "31 27 8:17 / /mnt/whole rw - ext4 /dev/sdb1 rw\n"
                                 "32 27 254:0 / /srv/root\\040again rw - ext4 /dev/vda rw\n"
                                 "33 27 0:45 / /home rw - btrfs /dev/sdc1 rw\n"
                                 "34 27 0:46 / /var/snap rw - btrfs /dev/sdc1 rw\n"
                                 "35 27 8:33 / /media/usb rw - vfat /dev/sdd1 rw\n"
                                 "36 27 254:0 /home/me/Docs /media/usb/docs rw - ext4 /dev/vda rw\n";
    QList<VolumeFacts> volumes;
    for (const DiskTool::MountEntry& mount : DiskTool::parseMountInfo(mountInfo))
        volumes << volume(mount.mountPoint, QString(), 1, 2, mount.fsType, mount.source);
    // The volumes made above carry no root folder or device number, so the mounts are handed in
    // once more before one card for each file system is chosen.
    ErasableVolumes::describeFileSystems(volumes, DiskTool::parseMountInfo(mountInfo));
    QStringList cards;
    for (const VolumeFacts& card : ErasableVolumes::oneCardPerFileSystem(volumes))
        cards << card.mountPoint + QLatin1Char('|') + card.device;
    QCOMPARE(cards, (QStringList{"/|/dev/vda", "/mnt/whole|/dev/sdb1", "/home|/dev/sdc1", "/media/usb|/dev/sdd1"}));
}

// A bind mount of a folder of a volume shows the same file system again: it
// gets no card of its own.
void TestEraseUnusedSpace::bindMountGivesNoSecondCard()
{
    // An empty text means the namespace is there; otherwise it gives the reason, which becomes the
    // skip message. The mounts below depend on it.
    const QString why = enterOwnMountNamespace();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    const QString source = m_root.base() + "/BindSource";
    const QString target = m_root.base() + "/BindTarget";
    QVERIFY(QDir().mkpath(source) && QDir().mkpath(target));
    VolumeFacts home;
    // Looks for the volume that holds the test folder. The system's path is made canonical first,
    // since it is compared as text with the listed mount points. Without a match home keeps its
    // default values, and the check below decides on those.
    for (const VolumeFacts& v : EraseUnusedSpace::mountedVolumes()) {
        if (v.mountPoint == ErasableVolumes::canonicalMountPoint(QStorageInfo(source).rootPath()))
            home = v;
    }
    if (!EraseUnusedSpace::isErasable(home))
        QSKIP("not possible here: the test folder is on no volume whose unused space may be erased");
    // A bind mount takes no file system type and no data, hence the two null arguments.
    QCOMPARE(::mount(QFile::encodeName(source).constData(), QFile::encodeName(target).constData(), nullptr,
                     MS_BIND, nullptr),
             0);
    // Declared right after the mount so that it also runs when a later check fails and returns
    // early. MNT_DETACH takes the mount out of the tree even while something still uses it.
    const auto unmount = qScopeGuard([&target] { ::umount2(QFile::encodeName(target).constData(), MNT_DETACH); });
    // Without this the test would prove nothing: a bind mount the system does not list could never
    // get a card.
    QCOMPARE(QStorageInfo(target).rootPath(), target); // the system lists the bind mount
    // No volume source is set here, so the page lists the system's real mounts, the new one among
    // them.
    EraseUnusedSpace page;
    page.OnShowRightPanel();
    QStringList ids;
    for (QWidget* card : page.cards())
        ids << card->property("volumeId").toString();
    QVERIFY2(!ids.contains(target), qPrintable(ids.join(QLatin1Char(' '))));
    // The volume itself must still be offered; leaving out both mounts would satisfy the check
    // above alone.
    QVERIFY2(ids.contains(home.mountPoint), qPrintable(ids.join(QLatin1Char(' '))));
}

// Listing the volumes asks only those that could be erased for their size:
// a network share that stopped answering would hold every start that asks.
// A tmpfs stands for them here; the fault library counts what is asked.
void TestEraseUnusedSpace::onlyErasableVolumesAreAsked()
{
    const QString why = enterOwnMountNamespace();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    const QString shared = m_root.base() + "/Shared";
    QVERIFY(QDir().mkpath(shared));
    QCOMPARE(::mount("tmpfs", QFile::encodeName(shared).constData(), "tmpfs", 0, "size=1m"), 0);
    const auto unmount = qScopeGuard([&shared] { ::umount2(QFile::encodeName(shared).constData(), MNT_DETACH); });
    // Guards run in reverse order, so the fault rule is gone before the folder is unmounted.
    const auto clear = qScopeGuard([] { vantor_faults_set(nullptr); });
    // Makes a statvfs call on this one folder fail with EIO and be counted. It is set after the
    // mount, so that the count covers the listing.
    vantor_faults_set(QByteArray("statvfs:" + QFile::encodeName(shared) + ":EIO").constData());
    QStringList listed;
    for (const VolumeFacts& v : ErasableVolumes::listedVolumes())
        listed << v.mountPoint;
    // Checked before the folder is looked for in the list: a volume that was asked and then
    // dropped would also be absent, and the count alone tells the two apart.
    QCOMPARE(vantor_faults_hits(), 0L);
    QVERIFY(!listed.contains(shared));
    // The rule does catch the system's own way of asking.
    QVERIFY(!QStorageInfo(shared).isValid());
    // Exactly one hit, the one from QStorageInfo just above, confirms that the 0 before it came
    // from not asking and not from a rule that never matched.
    QCOMPARE(vantor_faults_hits(), 1L);
}

// Supplies a main() with a QApplication, which the widgets need. The class is declared in a source
// file, so its generated moc code has to be included below.
QTEST_MAIN(TestEraseUnusedSpace)
#include "tst_eraseunusedspace.moc"
