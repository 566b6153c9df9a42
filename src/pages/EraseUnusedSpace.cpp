/*
 * Shows the erasable volumes as a two-column grid of cards and lets checking one card uncheck the
 * others. ScanDiskInformation turns the list from ErasableVolumes into the application's
 * m_diskList, and OnShowRightPanel replaces the old cards with new ones made from that list,
 * carrying the tick over by mount point and device. Theme and language changes both end in such a
 * rebuild. While a CardHold exists a rebuild is merely noted, and the end of the last hold carries
 * it out.
 */
#include "pages/EraseUnusedSpace.h"
#include "theme/Theme.h"

#include "app/VantorApp.h"
#include "widgets/PageFormat.h"
#include "platform/Root.h"
#include "pages/DiskCardWidget.h"
#include "volumes/QAutoRefreshDriveThread.h"
#include "platform/FileNames.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QSet>
#include <QStorageInfo>

namespace {

// Shared by the scroll bars of the list and of the card area, so both look alike.
const char* const kScrollBar =
    "QScrollBar:vertical { border-image: url(:/images/images/Scroll_Bar/scrollbar_bg.png); width: 14px; }"
    "QScrollBar::handle:vertical { border-image: url(:/images/images/Scroll_Bar/scrollbar_body.png); }"
    "QScrollBar::handle:vertical:hover { border-image: "
    "url(:/images/images/Scroll_Bar/scrollbar_body_hover.png); }"
    "QScrollBar::handle:vertical:pressed { border-image: "
    "url(:/images/images/Scroll_Bar/scrollbar_body_pressed.png); }";

} // namespace

EraseUnusedSpace::EraseUnusedSpace(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EraseUnusedSpace"));
    resize(738, 520);
    label_UnusedSpace1 = new QLabel(this);
    label_UnusedSpace1->setObjectName(QStringLiteral("label_UnusedSpace1"));
    label_UnusedSpace1->setGeometry(16, 14, 640, 30);
    label_UnusedSpace1->setFont(PageFormat::pageFont(15));
    label_UnusedSpace2 = new QLabel(this);
    label_UnusedSpace2->setObjectName(QStringLiteral("label_UnusedSpace2"));
    // The texts keep the page's margin of 16 on the right as on the left: the
    // page sits in a 690-pixel frame, and a longer translation wraps before its edge.
    label_UnusedSpace2->setGeometry(16, 46, 658, 36);
    label_UnusedSpace2->setWordWrap(true);
    label_UnusedSpace2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_UnusedSpace2->setFont(PageFormat::pageFont(12));
    label_UnusedSpace3 = new QLabel(this);
    label_UnusedSpace3->setObjectName(QStringLiteral("label_UnusedSpace3"));
    // The description above ends at 46 + 36 = 82, where this line starts; it ends at 102, five
    // pixels above the group box. A change to one height has to move what follows.
    label_UnusedSpace3->setGeometry(16, 82, 658, 20);
    label_UnusedSpace3->setWordWrap(true);
    label_UnusedSpace3->setFont(PageFormat::pageFont(12));
    label_UnusedSpace2_2 = new QLabel(this);
    label_UnusedSpace2_2->setObjectName(QStringLiteral("label_UnusedSpace2_2"));
    groupBox = new QGroupBox(this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setGeometry(16, 107, 622, 400);
    groupBox->setFlat(false);
    groupBox->setCheckable(false);
    label_UnusedSpace4 = new QLabel(groupBox);
    label_UnusedSpace4->setObjectName(QStringLiteral("label_UnusedSpace4"));
    label_UnusedSpace5 = new QLabel(groupBox);
    label_UnusedSpace5->setObjectName(QStringLiteral("label_UnusedSpace5"));
    listWidget = new QListWidget(groupBox);
    listWidget->setObjectName(QStringLiteral("listWidget"));
    listWidget->setFrameShape(QFrame::NoFrame);
    listWidget->setIconSize(QSize(25, 25));
    listWidget->setSpacing(20);
    listWidget->setGeometry(0, 0, 0, 0);
    // However many volumes there are, the cards scroll inside the page instead of piling up.
    m_scroll = new QScrollArea(groupBox);
    m_scroll->setObjectName(QStringLiteral("scrollArea_Cards"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Made without a parent, since setWidget hands it to the scroll area. OnShowRightPanel gives
    // it its layout.
    m_cardHost = new QWidget;
    m_cardHost->setObjectName(QStringLiteral("widget_Cards"));
    m_scroll->setWidget(m_cardHost);
    // Two cards, the gap between them and the scroll bar beside them.
    m_scroll->setFixedWidth(2 * DiskCardWidget::kWidth + 20 + 24);
    auto* frame = new QVBoxLayout(groupBox);
    frame->setContentsMargins(0, 0, 0, 0);
    // The area is fixed at 2 * 230 + 20 + 24 = 504 pixels inside a box 622 wide; the alignment
    // keeps it at the left edge, in line with the texts.
    frame->addWidget(m_scroll, 0, Qt::AlignLeft);
    widget_UnusedSpace = new QWidget(this);
    widget_UnusedSpace->setObjectName(QStringLiteral("widget_UnusedSpace"));
    progressBar_UnusedSpace = new QProgressBar(widget_UnusedSpace);
    progressBar_UnusedSpace->setObjectName(QStringLiteral("progressBar_UnusedSpace"));
    retranslateUi();

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    applyTheme(Theme::isDark(), false);
    label_UnusedSpace1->show();
    listWidget->clear();
    listWidget->setEnabled(true);
    listWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    listWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget->verticalScrollBar()->setStyleSheet(QLatin1String(kScrollBar));
    m_scroll->verticalScrollBar()->setStyleSheet(QLatin1String(kScrollBar));

    m_watcher = new QFileSystemWatcher(this);
    const QString volumes = Root::path(QStringLiteral("/Volumes"));
    // Where the directory does not exist nothing is watched, and the page then learns of new
    // volumes at its next rebuild.
    if (QFileInfo::exists(volumes))
        m_watcher->addPath(volumes);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this,
            &EraseUnusedSpace::OnDeviceChangeDetected);

    // A child hidden explicitly stays hidden when its parent is shown, so these widgets do not
    // turn up with the page.
    for (QWidget* w : {static_cast<QWidget*>(label_UnusedSpace2_2), static_cast<QWidget*>(label_UnusedSpace4),
                       static_cast<QWidget*>(label_UnusedSpace5), widget_UnusedSpace,
                       static_cast<QWidget*>(progressBar_UnusedSpace)})
        w->hide();
}

EraseUnusedSpace::~EraseUnusedSpace() = default;

void EraseUnusedSpace::retranslateUi()
{
    setWindowTitle(QStringLiteral("Vantor File Eraser"));
    label_UnusedSpace1->setText(tr("Erase Free Space"));
    label_UnusedSpace2->setText(tr("<html><head/><body><p>Erase free spaces in your volumes to remove "
                                   "deleted data permanently. This action "
                                   "does not affect existing data on the volume. </p></body></html>"));
    label_UnusedSpace3->setText(tr("Select the volume and click 'Erase Now' to proceed."));
}

void EraseUnusedSpace::applyTheme(bool dark, bool pageBorder)
{
    // A rule without a selector reaches the child widgets too. The sheets set on them below take
    // precedence over it, as a widget's own sheet wins over an inherited one.
    if (pageBorder)
        setStyleSheet(QStringLiteral("border:0;"));
    const Theme::Sheets sheet("EraseUnusedSpace", dark);
    label_UnusedSpace1->setStyleSheet(sheet("title"));
    label_UnusedSpace2->setStyleSheet(sheet("text"));
    label_UnusedSpace3->setStyleSheet(sheet("text"));
    if (!dark) {
        label_UnusedSpace4->setStyleSheet(sheet("text"));
        label_UnusedSpace5->setStyleSheet(sheet("text"));
    }
    listWidget->setStyleSheet(sheet("list"));
    groupBox->setStyleSheet(QStringLiteral("QGroupBox { border: none; background: transparent; }"));
    m_scroll->setStyleSheet(sheet("cards"));
}

bool EraseUnusedSpace::lightCards() const
{
    return !Theme::isDark();
}

void EraseUnusedSpace::DarkWhiteTheme()
{
    // Restyling the page is not enough: the card texts carry their colour in their HTML and the
    // icon depends on the theme, so the cards are made again. During a CardHold the page changes
    // at once and the cards follow later.
    applyTheme(Theme::isDark(), true);
    OnShowRightPanel();
}

// This function and the next three pass straight to ErasableVolumes, so the rules for what may be
// erased are changed there and not in the page.
void EraseUnusedSpace::setVolumeSource(VolumeSource s)
{
    ErasableVolumes::setVolumeSource(std::move(s));
}

bool EraseUnusedSpace::isErasable(const VolumeFacts& volume)
{
    return ErasableVolumes::isErasable(volume);
}

QList<VolumeFacts> EraseUnusedSpace::mountedVolumes()
{
    return ErasableVolumes::mountedVolumes();
}

bool EraseUnusedSpace::findErasableVolume(const QString& mountPoint, VolumeFacts* found)
{
    return ErasableVolumes::findErasableVolume(mountPoint, found);
}

// Adds one disk with exactly one partition per file system, which is why the nested loop in
// OnShowRightPanel makes one card for each. The loop here just appends, so entries left in
// m_diskList beforehand would show up as extra cards.
void EraseUnusedSpace::ScanDiskInformation()
{
    VantorApp* app = VantorApp::GetInstance();
    app->FreeDiskInfo();
    // A file system mounted at several places (bind mounts among them) is
    // offered once: its unused space is the same wherever it is seen.
    for (const VolumeFacts& v : ErasableVolumes::oneCardPerFileSystem(mountedVolumes())) {
        const QString& mount = v.mountPoint;
        // A card reads "<label> (<mount point>)"; a volume without a label is
        // named by its device ("vda1 (/)"), so no card shows empty brackets.
        const QString name = v.name.trimmed().isEmpty() ? QFileInfo(v.device).fileName() : v.name;
        PARTITIONINFO part;
        part.deviceNode = v.device;
        // The partition's volumeName holds the mount point, while the label goes into the disk's
        // mediaName; the card text is put together from the two in that order.
        part.volumeName = mount;
        part.fileSystem = v.fileSystem;
        part.mountPoint = mount;
        part.totalBytes = v.totalBytes;
        part.freeBytes = v.freeBytes;
        part.flag = true;
        DISKINFO disk;
        // With neither a label nor a device file name the mount point stands in, so such a card
        // reads "/data (/data)".
        disk.mediaName = name.isEmpty() ? mount : name;
        disk.size = v.totalBytes;
        disk.usable = true;
        disk.volumes << part;
        app->m_diskList << disk;
    }
}

QString EraseUnusedSpace::GetSizeString(qint64 bytes)
{
    return PageFormat::cardSizeText(bytes);
}

// Holds nest by counting, and a null page makes the hold do nothing at either end.
EraseUnusedSpace::CardHold::CardHold(EraseUnusedSpace* page) : m_page(page)
{
    if (m_page)
        ++m_page->m_holds;
}

EraseUnusedSpace::CardHold::~CardHold()
{
    // With two holds, the first to end takes the count from 2 to 1 and returns; the second reaches
    // 0 and rebuilds if a request came meanwhile. Several requests end in a single rebuild,
    // because they set one flag.
    if (!m_page || --m_page->m_holds > 0 || !m_page->m_rebuildHeld)
        return;
    m_page->m_rebuildHeld = false;
    m_page->OnShowRightPanel();
}

namespace {

// What a volume is known by across rebuilds: where it is mounted and what is
// mounted there. A different device at the same mount point is another volume.
QString volumeIdentity(const QString& mountPoint, const QString& device)
{
    // The separator keeps pairs such as "/a" with "bc" and "/ab" with "c" from giving the same
    // text.
    return mountPoint + QLatin1Char('\n') + device;
}

} // namespace

void EraseUnusedSpace::OnShowRightPanel()
{
    // Returns before anything is touched, so pointers to the present cards stay valid for as long
    // as the hold lasts.
    if (m_holds > 0) {
        m_rebuildHeld = true;
        return;
    }
    QSet<QString> ticked;
    // The ticks have to be read before the old cards go. The two lists are filled side by side, so
    // an index means the same volume in both.
    for (int i = 0; i < m_cards.size() && i < m_cardIdentities.size(); ++i) {
        if (m_cards.at(i)->isChecked())
            ticked.insert(m_cardIdentities.at(i));
    }
    // The first call finds no layout and skips this. Deleting a layout item does not delete its
    // widget, so the cards are removed separately; deleteLater waits for the event loop, and
    // hiding them takes them off the page at once.
    if (QLayout* old = m_cardHost->layout()) {
        while (QLayoutItem* item = old->takeAt(0)) {
            if (QWidget* w = item->widget()) {
                w->hide();
                w->deleteLater();
            }
            delete item;
        }
        // A widget accepts a new layout only when it has none, so the old one must be gone before
        // the grid is made.
        delete old;
    }
    // Cleared along with the cards, since the cardChecked handler walks m_cards and must not meet
    // one that is due for deletion.
    m_cards.clear();
    m_cardIdentities.clear();
    auto* grid = new QGridLayout(m_cardHost);
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(18);
    grid->setContentsMargins(0, 10, 0, 10);
    // The host is as tall as all its rows: the scroll area scrolls it instead of squeezing the cards.
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    listWidget->clear();

    ScanDiskInformation();
    const bool light = lightCards();
    const QIcon icon(light ? QStringLiteral(":/images/images/FreeSpace/FreeSpace-Volume.png")
                           : QStringLiteral(":/images/images/FreeSpace/FreeSpace-Volume DT.png"));
    int row = 0;
    int column = 0;
    for (const DISKINFO& disk : VantorApp::GetInstance()->m_diskList) {
        for (const PARTITIONINFO& part : disk.volumes) {
            const QString plain = FileNames::shown(disk.mediaName) + QStringLiteral(" (") +
                                  FileNames::shown(part.volumeName) + QLatin1Char(')');
            // The break points go in before the escaping: a long word is spread character by
            // character, which would tear an entity such as "&amp;" apart. The span is added last
            // so that its tags are not escaped.
            const QString title = QStringLiteral("<span style='color:%1'>")
                                      .arg(Theme::name(QStringLiteral("cardTitle"), !light)) +
                                  DiskCardWidget::breakableTitle(plain).toHtmlEscaped() +
                                  QStringLiteral("</span>");
            // A size keeps its number and its unit on one line: a narrow card
            // would otherwise leave "MB" alone on the next one.
            auto unbroken = [](QString size) { return size.replace(QLatin1Char(' '), QChar(0x00A0)); };
            const QString subtitle = QStringLiteral("<span style='color:%1'>")
                                         .arg(Theme::name(QStringLiteral("cardText"), !light)) +
                                     unbroken(GetSizeString(part.freeBytes)) + tr(" Free of ") +
                                     unbroken(GetSizeString(part.totalBytes)) + QStringLiteral("</span>");
            // The bar shows the free share, rounded down: 300 free of 480 gives 62. A total of 0
            // gives 0 instead of a division by zero.
            const int percent = part.totalBytes >= 1 ? int(part.freeBytes * 100 / part.totalBytes) : 0;
            auto* card = new DiskCardWidget(title, subtitle, percent, icon);
            card->setToolTip(PageFormat::plainToolTip(plain));
            // The properties keep the raw names, whereas title and tooltip show them as passed
            // through FileNames::shown.
            card->setProperty("volumeId", part.mountPoint);
            card->setProperty("mediaName", disk.mediaName);
            card->setProperty("volumeName", part.volumeName);
            m_cards << card;
            m_cardIdentities << volumeIdentity(part.mountPoint, part.deviceNode);
            // Restored before the signal is connected, so the card gets its outline without
            // setting off the handler below.
            if (ticked.contains(m_cardIdentities.last()))
                card->setChecked(true);
            connect(card, &DiskCardWidget::cardChecked, this, [this](DiskCardWidget* checked) {
                // This cannot go round in circles: a card emits cardChecked when it becomes
                // checked, not when it is unchecked here.
                for (DiskCardWidget* other : qAsConst(m_cards)) {
                    if (other != checked)
                        other->setChecked(false);
                }
            });
            // The card was made without a parent; adding it to the grid makes it a child of
            // m_cardHost.
            grid->addWidget(card, row, column, Qt::AlignTop);
            if (column == 0) {
                column = 1;
            } else {
                column = 0;
                ++row;
            }
        }
    }
    // An odd number of cards leaves column at 1, and the spacer fills the empty cell beside the
    // last card.
    if (column == 1)
        grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), row, 1, 1, 1);
    // The cards keep to the left; what the page has to spare stays empty on the right and below.
    grid->setColumnStretch(2, 1);
    // The stretch goes to a row below the last card: 4 cards fill rows 0 and 1 and 5 cards rows 0
    // to 2, and both give 3. With no cards it is row 1.
    grid->setRowStretch(m_cards.size() / 2 + 1, 1);
    // The area sizes its scroll bar from the new grid now, also when the page was filled while hidden.
    grid->activate();
    m_scroll->setWidgetResizable(true);
}

void EraseUnusedSpace::OnDeviceChangeDetected()
{
    m_AutoRefreshDriveThread.run();
}

void EraseUnusedSpace::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        const VantorApp* app = VantorApp::GetInstance();
        if (app->m_bStartupComplete) {
            retranslateUi();
            label_UnusedSpace1->show();
        }
        setFont(PageFormat::languageChangeFont(true));
        // The subtitles are translated while the cards are built, so they need a rebuild to change
        // language; the ticks survive it.
        OnShowRightPanel();
    }
    QWidget::changeEvent(event);
}
