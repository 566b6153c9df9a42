#include "shell/VantorMain.h"

#include "app/VantorApp.h"
#include "cloud/VantorCloudService.h"
#include "platform/PlistFormat.h"
#include "settings/Setting.h"
#include "shell/AboutWizard.h"
#include "widgets/HelpLinks.h"
#include "widgets/MessageBox.h"
#include "shell/TracesMain.h"
#include "shell/connecttocloud.h"
#include "theme/Images.h"
#include "theme/Theme.h"
#include "updates/QCheckUpdate.h"
#include "updates/UpdateNotice.h"
#include "widgets/TileShadows.h"
#include "widgets/TileText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QList>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSettings>
#include <QThread>
#include <QVBoxLayout>

#include <memory>

int VantorMain::cloudProbeTimeoutMs = 4000;

namespace {

const QString kImages = QStringLiteral(":/images/images/Home Screen Updated/");
const QString kTitleBar = QStringLiteral(":/images/images/TitleBar/");

// Re-logins still running, oldest first. Only the GUI thread touches the
// list; each entry frees itself when its answer has been applied.
QList<QPointer<QThread>> s_cloudProbes;
// The re-login whose answer counts: a newer home screen asks again, and an
// older answer arriving late must not overwrite the newer one.
int s_cloudProbeGeneration = 0;

QString tipText(const QString& text)
{
    return QStringLiteral("<html><head/><body><p style='background-color: white; color: black;white-space: "
                          "nowrap;'>") +
           text + QStringLiteral("</p></body></html>");
}

// A sheet for exactly this widget: a bare rule would also reach every label
// and button inside a frame (a QLabel is a QFrame too).
QString ownSheet(const QWidget* widget, const QString& body)
{
    return QLatin1Char('#') + widget->objectName() + QStringLiteral(" { ") + body + QStringLiteral(" }");
}

QString borderImageSheet(const QString& image)
{
    return QStringLiteral("QPushButton { border-image: url(%1); border: none; background: transparent; }")
        .arg(image);
}

// A header tool button: its picture, and a ground behind it under the pointer.
QString toolSheet(const QString& image)
{
    return borderImageSheet(image) + Theme::sheet(QStringLiteral("TracesMain/toolHover"));
}

// The tile pictures are drawn at twice their on-screen size for sharp
// display; a border image scales them into the button, where a background
// image would show a cut-out of the middle.
QString centredImageSheet(const QString& image)
{
    return QStringLiteral("QPushButton { border-image: url(%1); background-color: transparent; border: none; "
                          "border-radius: 12px; }")
        .arg(image);
}

// Setting a sheet restyles the widget and everything inside it, even when the
// text is the same: a look applied again changes only what differs.
void setSheet(QWidget* widget, const QString& sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

QPixmap fitted(const QString& image, const QSize& size)
{
    return Images::fitted(image, size);
}

// The pictures of the look's tiles and header tools.
struct LookPictures
{
    QString filefolder, freespace, traces, scheduler, report, setting, help, update, about, rightImage, knob;
};

LookPictures lookPictures(bool dark)
{
    const QString d = kImages + QStringLiteral("Dark/");
    if (dark)
        return {d + QStringLiteral("img_filefolderD.png"), d + QStringLiteral("img_freespaceD.png"),
                d + QStringLiteral("img_tracesD.png"),     d + QStringLiteral("img_schedulerD.png"),
                d + QStringLiteral("img_reportD.png"),     d + QStringLiteral("SettingD.png"),
                kImages + QStringLiteral("img_Help.png"),  kImages + QStringLiteral("img_Update.png"),
                kImages + QStringLiteral("img_About.png"), d + QStringLiteral("LeftHeader.png"),
                kImages + QStringLiteral("sliderD.png")};
    return {kImages + QStringLiteral("img_FileFolder.png"),
            kImages + QStringLiteral("img_FreeSpace.png"),
            kImages + QStringLiteral("img_Traces.png"),
            kImages + QStringLiteral("img_Scheduler.png"),
            kImages + QStringLiteral("img_Report.png"),
            kImages + QStringLiteral("SettingMain.png"),
            QStringLiteral(":/images/images/Help/img_HelpL.png"),
            QStringLiteral(":/images/images/UpdateWizard/img_updateL.png"),
            QStringLiteral(":/images/images/About/img_AboutL.png"),
            kImages + QStringLiteral("img_LeftTitle.png"),
            kImages + QStringLiteral("slider.png")};
}

QString titleBarSheet(const QString& base)
{
    return QStringLiteral("QPushButton { border-image: url(%1%2.png); border: none; }"
                          "QPushButton:hover { border-image: url(%1%2Hover.png); }"
                          "QPushButton:pressed { border-image: url(%1%2Pressed.png); }")
        .arg(kTitleBar, base);
}

QSettings* openSettings()
{
    return new QSettings(VantorApp::GetInstance()->m_settingsPath, PlistFormat::format());
}

bool storedCredentials(bool both)
{
    std::unique_ptr<QSettings> settings(openSettings());
    const bool user = !settings->value(QStringLiteral("CloudUserId")).toString().isEmpty();
    const bool password = !settings->value(QStringLiteral("CloudPassword")).toString().isEmpty();
    return both ? (user && password) : (user || password);
}

} // namespace

VantorMain::VantorMain(QWidget* parent) : VantorMain(parent, WidgetsOnly())
{
    finishSetup();
}

VantorMain* VantorMain::makeWidgets()
{
    return new VantorMain(nullptr, WidgetsOnly());
}

VantorMain::VantorMain(QWidget* parent, WidgetsOnly) : QWidget(parent)
{
    // Made a frameless window before it has any children or sheets: changing
    // the flags later gives the widget a new place among the windows, which
    // restyles it and everything inside it once more.
    setWindowFlags(Qt::FramelessWindowHint);
    setupForm();
    Images::primeSheetPictures(this);

    buildTileLayouts();

    // One soft shadow under each tile, made once and copied at each paint.
    TileShadows::Look shadow;
    shadow.blurRadius = 12;
    shadow.offset = QPointF(0.64, 1.29);
    shadow.cornerRadius = 12;
    shadow.color = Theme::color(QStringLiteral("shadow"), false);
    new TileShadows(main_frame,
                    {filefoder_frame, freespace_frame, traces_frame, scheduler_frame, setting_frame, theme_frame,
                     report_frame},
                    shadow);
    const QList<QFrame*> watched = {filefoder_frame, freespace_frame, traces_frame, scheduler_frame,
                                    report_frame,    setting_frame,   theme_frame};
    for (QFrame* frame : watched) {
        frame->installEventFilter(this);
        frame->setMouseTracking(true);
        frame->setAttribute(Qt::WA_Hover);
    }
    theme2_frame->installEventFilter(this);

    label_4->setWordWrap(true);
    label_6->setWordWrap(true);
    // Translations run longer than the English sentences: they wrap rather
    // than being cut. The wide tiles centre their layout, which would shrink a
    // wrapping label to a narrow column; those labels keep the tile's width.
    label_10->setWordWrap(true);
    label_3->setWordWrap(true);
    label_3->setMinimumWidth(label_3->width());
    label_8->setWordWrap(true);
    label_8->setMinimumWidth(filefoder_frame->width() - 16);

    // The first control the keyboard meets is the first erasure tile: left
    // to itself the window would give it to the first control in its chain,
    // the close button, where the first Return would ask to quit.
    pushButton_filefolder->setFocus(Qt::OtherFocusReason);

    Frameless::placeRightOfCentre(this);
}

void VantorMain::finishSetup()
{
    if (m_setUp)
        return;
    m_setUp = true;
    // The dialogs opened from the home screen stay above it.
    Frameless::setMainWindow(this);
    Theme::applyFocusRing();
    CheckCloudConnected = false;

    Tooltip();

    // The Full Disk Access probe is decided afresh for every home screen. It
    // needs no working window, so none is built (and shown) just for it; a
    // window still there from before is dropped, and the next tile builds a
    // fresh one.
    TracesMain::OnCheckFullDiskAccess();
    if (TracesMain* working = TracesMain::existingInstance())
        working->hide();
    TracesMain::DestroyInstance();

    // The log-in panel is made when the cloud button is first used. The flag
    // starts as the panel's making set it: an account the settings hold counts
    // as connected until the re-login answers.
    VantorApp* app = VantorApp::GetInstance();
    const bool accountHeld = !app->m_cloudUserId.isEmpty() && !app->m_cloudPassword.isEmpty();
    app->setCloudConnected(app->cloudConnected() == 1 || accountHeld ? 1 : 0);
    pushButton_cloud->show();
    startCloudRelogin();

    connect(VantorApp::GetInstance(), &VantorApp::cloudConnectedChanged, this,
            [this] { applyCloudButton(Theme::isDark()); });
}

connecttocloud* VantorMain::cloudPanel()
{
    if (!m_cloudPanel) {
        m_cloudPanel = new connecttocloud(this);
        connect(m_cloudPanel, &connecttocloud::cloudLoginStatusChanged, this, [this](bool loggedIn) {
            const bool dark = Theme::isDark();
            if (loggedIn)
                setCloudButton(dark ? QStringLiteral(":/images/images/Cloud/img_CloudOK.png")
                                    : QStringLiteral(":/images/images/Cloud/img_CloudL.png"));
            else
                setCloudButton(dark ? QStringLiteral(":/images/images/Cloud/CloudOkD.png")
                                    : QStringLiteral(":/images/images/Cloud/CloudOkL.png"));
        });
    }
    return m_cloudPanel;
}

Setting* VantorMain::settingWindow()
{
    // Made when it is first asked for: the home screen shows sooner without it.
    if (!m_setting) {
        m_setting = new Setting(nullptr);
        connect(m_setting, &Setting::themeChanged, this, &VantorMain::ThemeChanger);
    }
    return m_setting;
}

VantorMain::~VantorMain()
{
    // The settings window has no parent: it lives exactly as long as this screen.
    delete m_setting;
}

void VantorMain::setupForm()
{
    setObjectName(QStringLiteral("VantorMain"));
    setFixedSize(928, 654);
    setWindowTitle(QStringLiteral("Vantor File Eraser"));
    setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QWidget#VantorMain { background-color: white; }"));

    auto makeLabel = [](QWidget* parent, const char* name, const QRect& geometry) {
        auto* l = new QLabel(parent);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(geometry);
        return l;
    };
    // The tiles' titles and sentences, and the name in the title bar.
    auto makeText = [](QWidget* parent, const char* name, const QRect& geometry) {
        QLabel* l = new TileText(parent);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(geometry);
        return l;
    };
    auto makeButton = [](QWidget* parent, const char* name, const QRect& geometry, bool fixed) {
        auto* b = new QPushButton(parent);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(geometry);
        if (fixed)
            b->setFixedSize(geometry.size());
        // Reached with Tab (a click leaves the focus where it was); Return
        // or Space then press it.
        b->setFocusPolicy(Qt::TabFocus);
        b->setAutoDefault(true);
        return b;
    };
    auto makeFrame = [](QWidget* parent, const char* name, const QRect& geometry) {
        auto* f = new QFrame(parent);
        f->setObjectName(QLatin1String(name));
        f->setGeometry(geometry);
        f->setFixedSize(geometry.size());
        f->setFrameShape(QFrame::StyledPanel);
        f->setFrameShadow(QFrame::Raised);
        return f;
    };

    central_wedget = new QWidget(this);
    central_wedget->setObjectName(QStringLiteral("central_wedget"));
    central_wedget->setGeometry(0, 0, 928, 654);
    central_wedget->setFixedSize(928, 654);

    pushButton_close = makeButton(central_wedget, "pushButton_close", QRect(20, 15, 12, 12), false);
    pushButton_close->setIconSize(QSize(12, 12));
    pushButton_close->setStyleSheet(titleBarSheet(QStringLiteral("img_Close")));
    pushButton_min = makeButton(central_wedget, "pushButton_min", QRect(40, 15, 12, 12), false);
    pushButton_min->setStyleSheet(titleBarSheet(QStringLiteral("img_Minimize")));
    pushButton_max = makeButton(central_wedget, "pushButton_max", QRect(60, 15, 12, 12), false);
    pushButton_max->setStyleSheet(titleBarSheet(QStringLiteral("img_Maximize")));

    m_CentralLogo = makeText(central_wedget, "m_CentralLogo", QRect(385, 10, 133, 25));
    m_CentralLogo->setAlignment(Qt::AlignCenter);
    label_16 = makeLabel(central_wedget, "label_16", QRect(373, 14, 16, 16));
    label_16->setPixmap(fitted(kTitleBar + QStringLiteral("Vantor logo.png"), label_16->size()));
    m_RightImage = makeLabel(central_wedget, "m_RightImage", QRect(807, 9, 102, 26));
    m_RightImage->setPixmap(fitted(kImages + QStringLiteral("img_LeftTitle.png"), m_RightImage->size()));
    m_HeaderLabel = makeLabel(central_wedget, "m_HeaderLabel", QRect(20, 45, 885, 36));
    m_HeaderLabel->setStyleSheet(QStringLiteral("border-radius :10px;"));

    pushButton_about = makeButton(central_wedget, "pushButton_about", QRect(28, 52, 22, 22), true);
    pushButton_help = makeButton(central_wedget, "pushButton_help", QRect(61, 52, 22, 22), true);
    pushButton_update = makeButton(central_wedget, "pushButton_update", QRect(95, 52, 22, 22), true);
    pushButton_cloud = makeButton(central_wedget, "pushButton_cloud", QRect(133, 52, 22, 22), true);
    pushButton_about->setStyleSheet(borderImageSheet(kImages + QStringLiteral("img_About.png")));
    pushButton_help->setStyleSheet(borderImageSheet(kImages + QStringLiteral("img_Help.png")));
    pushButton_update->setStyleSheet(borderImageSheet(kImages + QStringLiteral("img_Update.png")));
    pushButton_cloud->setStyleSheet(borderImageSheet(QStringLiteral(":/images/images/Cloud/CloudOkL.png")));
    for (QPushButton* b : {pushButton_about, pushButton_help, pushButton_update, pushButton_cloud})
        b->setFlat(true);

    main_frame = new QFrame(central_wedget);
    main_frame->setObjectName(QStringLiteral("main_frame"));
    main_frame->setGeometry(0, 98, 928, 548);
    main_frame->setFixedSize(928, 548);
    main_frame->setFrameShape(QFrame::NoFrame);

    filefoder_frame = makeFrame(main_frame, "filefoder_frame", QRect(20, 3, 434, 302));
    label_2 = makeText(filefoder_frame, "label_2", QRect(0, 12, 434, 19));
    label_3 = makeText(filefoder_frame, "label_3", QRect(8, 28, 416, 38));
    pushButton_filefolder =
        makeButton(filefoder_frame, "pushButton_filefolder", QRect(28, 89, 378, 177), true);

    freespace_frame = makeFrame(main_frame, "freespace_frame", QRect(475, 2, 207, 220));
    label = makeText(freespace_frame, "label", QRect(0, 5, 207, 16));
    label_4 = makeText(freespace_frame, "label_4", QRect(0, 25, 204, 41));
    pushButton_freespace = makeButton(freespace_frame, "pushButton_freespace", QRect(26, 83, 150, 120), true);

    traces_frame = makeFrame(main_frame, "traces_frame", QRect(700, 3, 207, 220));
    label_5 = makeText(traces_frame, "label_5", QRect(0, 5, 207, 16));
    label_6 = makeText(traces_frame, "label_6", QRect(0, 25, 207, 43));
    pushButton_traces = makeButton(traces_frame, "pushButton_traces", QRect(30, 80, 150, 120), true);

    setting_frame = makeFrame(main_frame, "setting_frame", QRect(20, 320, 207, 100));
    label_11 = makeText(setting_frame, "label_11", QRect(0, 5, 207, 16));
    pushButton_setting = makeButton(setting_frame, "pushButton_setting", QRect(82, 40, 42, 42), false);

    scheduler_frame = makeFrame(main_frame, "scheduler_frame", QRect(246, 320, 207, 220));
    label_9 = makeText(scheduler_frame, "label_9", QRect(0, 5, 207, 16));
    label_10 = makeText(scheduler_frame, "label_10", QRect(0, 25, 207, 35));
    pushButton_scheduler = makeButton(scheduler_frame, "pushButton_scheduler", QRect(46, 90, 115, 115), true);

    report_frame = makeFrame(main_frame, "report_frame", QRect(475, 236, 434, 302));
    label_7 = makeText(report_frame, "label_7", QRect(0, 5, 434, 16));
    label_8 = makeText(report_frame, "label_8", QRect(0, 25, 434, 35));
    // Centred in its tile like the other pictures.
    pushButton_report = makeButton(report_frame, "pushButton_report", QRect(46, 86, 342, 192), true);

    theme_frame = makeFrame(main_frame, "theme_frame", QRect(20, 439, 207, 100));
    label_12 = makeText(theme_frame, "label_12", QRect(0, 7, 207, 16));
    theme2_frame = new QFrame(theme_frame);
    theme2_frame->setObjectName(QStringLiteral("theme2_frame"));
    theme2_frame->setGeometry(41, 37, 124, 42);
    label_13 = makeLabel(theme2_frame, "label_13", QRect(9, 9, 24, 24));
    label_14 = makeLabel(theme2_frame, "label_14", QRect(90, 9, 24, 24));
    label_15 = makeLabel(theme2_frame, "label_15", QRect(4, 3, 37, 37));
    label_13->setStyleSheet(
        QStringLiteral(
            "QLabel { border-image: url(%1sun.png); background-color: transparent; border: none; }")
            .arg(kImages));
    label_14->setStyleSheet(
        QStringLiteral(
            "QLabel { border-image: url(%1moon.png); background-color: transparent; border: none; }")
            .arg(kImages));
    label_15->setStyleSheet(QStringLiteral("QLabel { background-color: transparent; border: none; }"));
    label_15->setPixmap(fitted(kImages + QStringLiteral("slider.png"), label_15->size()));

    for (QLabel* title : {label_2, label, label_5, label_7, label_9, label_11, label_12}) {
        title->setStyleSheet(Theme::sheet(QStringLiteral("VantorMain/title"), false));
        title->setAlignment(Qt::AlignCenter);
    }
    for (QLabel* text : {label_3, label_4, label_6, label_8, label_10}) {
        text->setStyleSheet(Theme::sheet(QStringLiteral("VantorMain/text"), false));
        text->setAlignment(Qt::AlignCenter);
    }
    for (QPushButton* b :
         {pushButton_filefolder, pushButton_traces, pushButton_scheduler, pushButton_setting})
        b->setFlat(true);

    retranslateForm();
    QMetaObject::connectSlotsByName(this);
}

void VantorMain::retranslateForm()
{
    m_CentralLogo->setText(tr("Vantor File Eraser"));
    label_2->setText(tr("Files & Folders"));
    label_3->setText(tr("Erase files and folders that are sensitive but no more needed."));
    label->setText(tr("Free Space"));
    label_4->setText(tr("Erase free space of selected volume."));
    label_5->setText(tr("Traces"));
    label_6->setText(tr("Erase traces to remove footprints."));
    label_7->setText(tr("Reports"));
    label_8->setText(tr("View and download data erasure reports."));
    label_9->setText(tr("Schedule"));
    label_10->setText(tr("Schedule erasure tasks."));
    label_11->setText(tr("Settings"));
    label_12->setText(tr("Theme"));
}

void VantorMain::buildTileLayouts()
{
    auto tileLayout = [](QFrame* frame, int bottom) {
        auto* layout = new QVBoxLayout(frame);
        layout->setSpacing(4);
        layout->setContentsMargins(8, 12, 8, bottom);
        return layout;
    };
    QVBoxLayout* files = tileLayout(filefoder_frame, 0);
    files->addWidget(label_2);
    files->addWidget(label_3);
    files->addStretch();
    files->setAlignment(Qt::AlignCenter);

    QVBoxLayout* space = tileLayout(freespace_frame, 20);
    space->addWidget(label);
    space->addWidget(label_4);
    space->addStretch();
    space->addWidget(pushButton_freespace, 0, Qt::AlignCenter);

    QVBoxLayout* traces = tileLayout(traces_frame, 20);
    traces->addWidget(label_5);
    traces->addWidget(label_6);
    traces->addStretch();
    traces->addWidget(pushButton_traces, 0, Qt::AlignCenter);

    QVBoxLayout* reports = tileLayout(report_frame, 20);
    reports->addWidget(label_7);
    reports->addWidget(label_8);
    reports->addStretch();
    reports->setAlignment(Qt::AlignCenter);

    QVBoxLayout* scheduler = tileLayout(scheduler_frame, 20);
    scheduler->addWidget(label_9);
    scheduler->addWidget(label_10);
    scheduler->addStretch();
    scheduler->addWidget(pushButton_scheduler, 0, Qt::AlignCenter);

    QVBoxLayout* settings = tileLayout(setting_frame, 20);
    settings->addWidget(label_11);
    settings->addStretch();

    const QString tile = Theme::sheet(QStringLiteral("VantorMain/leave"), false);
    for (QFrame* frame :
         {filefoder_frame, freespace_frame, traces_frame, report_frame, scheduler_frame, setting_frame})
        frame->setStyleSheet(ownSheet(frame, tile));
    m_HeaderLabel->setStyleSheet(
        ownSheet(m_HeaderLabel, Theme::sheet(QStringLiteral("VantorMain/firstHeader"), false)));
}

void VantorMain::Tooltip()
{
    const bool connected = VantorApp::GetInstance()->cloudConnected() == 1;
    pushButton_cloud->setToolTip(
        tipText(connected ? tr("Connected to Vantor Cloud") : tr("Connect to Vantor Cloud")));
    pushButton_update->setToolTip(tipText(tr("Update Vantor File Eraser")));
    pushButton_about->setToolTip(tipText(tr("About Vantor File Eraser")));
    pushButton_help->setToolTip(tipText(tr("Open Help Manual")));
}

void VantorMain::startCloudRelogin()
{
    VantorApp* app = VantorApp::GetInstance();
    const int generation = ++s_cloudProbeGeneration;
    if (!storedCredentials(true)) {
        app->setCloudConnected(0);
        if (m_cloudPanel)
            m_cloudPanel->OnResetCloudSetting(0);
        return;
    }

    // The request leaves the GUI thread: a slow or silent service must not
    // freeze the home screen. The answer is applied when it comes; until then
    // the flag stays as it was.
    auto reply = std::make_shared<QString>();
    const int limit = cloudProbeTimeoutMs;
    QThread* probe = QThread::create([reply, limit] {
        VantorCloudService cloud;
        cloud.setTimeLimit(limit);
        QString answer = cloud.IsServiceLive();
        if (answer.isEmpty())
            answer = cloud.IsServiceLive();
        *reply = answer;
    });
    QPointer<VantorMain> home(this);
    // The answer goes to the application object, not to the thread object: it
    // still counts when the thread object has already been freed (waited for at
    // the end of the event loop).
    const QPointer<QThread> self(probe);
    connect(probe, &QThread::finished, qApp, [self, reply, generation, home] {
        if (self)
            self->deleteLater();
        if (generation != s_cloudProbeGeneration)
            return;
        // The account may have been removed in the cloud panel meanwhile.
        const int connected = (!reply->isEmpty() && storedCredentials(true)) ? 1 : 0;
        VantorApp::GetInstance()->setCloudConnected(connected);
        if (home && home->m_cloudPanel)
            home->m_cloudPanel->OnResetCloudSetting(connected);
    });
    s_cloudProbes.removeAll(nullptr);
    s_cloudProbes.append(probe);
    probe->start();
}

void VantorMain::waitForCloudProbes()
{
    const QList<QPointer<QThread>> probes = s_cloudProbes;
    s_cloudProbes.clear();
    for (const QPointer<QThread>& probe : probes) {
        if (!probe)
            continue;
        probe->wait();
        delete probe.data();
    }
}

void VantorMain::openWorkingWindow(void (TracesMain::*page)())
{
    TracesMain* working = TracesMain::GetInstance();
    (working->*page)();
    working->raise();
    working->show();
    close();
}

void VantorMain::on_pushButton_filefolder_clicked()
{
    openWorkingWindow(&TracesMain::OnClickedFilesFolders);
}

void VantorMain::on_pushButton_freespace_clicked()
{
    openWorkingWindow(&TracesMain::OnClickedFreeSpace);
}

void VantorMain::on_pushButton_traces_clicked()
{
    openWorkingWindow(&TracesMain::OnClickedTraces);
}

void VantorMain::on_pushButton_scheduler_clicked()
{
    if (pushButton_scheduler->isEnabled())
        openWorkingWindow(&TracesMain::OnClickedScheduler);
}

void VantorMain::on_pushButton_report_clicked()
{
    if (pushButton_report->isEnabled())
        openWorkingWindow(&TracesMain::OnClickedReports);
}

bool VantorMain::exitConfirmed()
{
    MessageBox box(tr("Exit"), tr("Are you sure you want to exit app?"), MessageIcon::Question,
                   ButtonRole::YesNo, nullptr);
    return box.exec() == MessageBox::ResultYes;
}

void VantorMain::on_pushButton_close_clicked()
{
    if (exitConfirmed())
        close();
}

void VantorMain::closeEvent(QCloseEvent* event)
{
    // A close the window manager asks for (Alt+F4, its own close button)
    // asks as the close button does; the program's own closes do not.
    if (event->spontaneous() && !exitConfirmed()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void VantorMain::on_pushButton_about_clicked()
{
    // A box of its own per click, as the other header windows; it frees itself
    // when closed instead of staying behind until the program ends.
    m_aboutWizard = new AboutWizard(nullptr);
    m_aboutWizard->setAttribute(Qt::WA_DeleteOnClose);
    m_aboutWizard->show();
}

void VantorMain::on_pushButton_cloud_clicked()
{
    connecttocloud* panel = cloudPanel();
    panel->DarkWhitetheme();
    panel->show();
    panel->raise();
    panel->activateWindow();
}

void VantorMain::on_pushButton_setting_clicked()
{
    const bool dark = Theme::isDark();
    settingWindow();
    Ui_Setting* form = m_setting->form();
    for (QComboBox* combo : {form->comboBox_Theme, form->comboBox_Language, form->m_Algo_comboBox})
        combo->setStyleSheet(Setting::comboSheet(dark));
    // The lock follows the algorithm chosen, by its position in the list.
    m_setting->applyVerificationLock();
    m_setting->show();
    m_setting->raise();
    m_setting->activateWindow();
}

void VantorMain::on_pushButton_help_clicked()
{
    const VantorApp* app = VantorApp::GetInstance();
    HelpLinks::openPage(this, tr("Help"), app->linkAddress(app->helpKey()));
}

void VantorMain::on_pushButton_update_clicked()
{
    OnCheckUpdate();
}

void VantorMain::OnCheckUpdate()
{
    m_checkUpdate = new QCheckUpdate(this);
    connect(m_checkUpdate, &QCheckUpdate::NoUpdates, this, &VantorMain::Noupdate);
    connect(m_checkUpdate, &QCheckUpdate::CheckFailed, this, &UpdateNotice::showCheckFailed);
}

void VantorMain::Noupdate()
{
    UpdateNotice::showUpToDate();
}

void VantorMain::on_pushButton_min_clicked()
{
    Frameless::minimize(this);
}

void VantorMain::onThemeChanged(int index)
{
    index = index == 1 ? 1 : 0;
    Theme::apply(index);
    ApplyTheme(index, true);
}

void VantorMain::ThemeChanger()
{
    const bool dark = Theme::isDark();
    setKnob(dark, dark ? 85 : 4);
    applyLook(dark);
}

void VantorMain::setKnob(bool dark, int x)
{
    label_15->setPixmap(fitted(lookPictures(dark).knob, label_15->size()));
    if (x >= 0)
        label_15->move(x, label_15->y());
}

void VantorMain::ApplyTheme(int index, bool immediate)
{
    // Only light and dark exist; a stored value from elsewhere (or a damaged
    // settings file) must not leave the windows half dark.
    index = index == 1 ? 1 : 0;
    const bool dark = index == 1;
    bSkipTheme = false;

    if (!m_sliderAnimation) {
        m_sliderAnimation = new QPropertyAnimation(label_15, "pos", this);
        m_sliderAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    }
    m_sliderAnimation->stop();
    const QPoint target(dark ? theme2_frame->width() - label_15->width() - 2 : 2, label_15->y());
    setKnob(dark, -1);
    if (immediate) {
        label_15->move(target);
    } else {
        m_sliderAnimation->setDuration(600);
        m_sliderAnimation->setStartValue(label_15->pos());
        m_sliderAnimation->setEndValue(target);
        m_sliderAnimation->start();
    }

    Theme::apply(index);
    applyLook(dark);
    if (m_setting)
        m_setting->ThemeChanger12();

    // "VXF_State" is saved with the others: the pages read it from the file to
    // choose their look, and a stale value would give them the other theme.
    // The file is rewritten only when one of them changes: every show applies
    // the theme, and rewriting the same values would cost each start a write.
    std::unique_ptr<QSettings> settings(openSettings());
    const QVariant storedDark = settings->value(QStringLiteral("VXF_Theme"));
    const QVariant storedState = settings->value(QStringLiteral("VXF_State"));
    const QVariant storedIndex = settings->value(QStringLiteral("ThemeIndex"));
    const bool same = storedDark.isValid() && storedState.isValid() && storedIndex.isValid() &&
                      (PlistFormat::toInt(storedDark) != 0) == dark && PlistFormat::toInt(storedState) == index &&
                      PlistFormat::toInt(storedIndex) == index;
    if (same)
        return;
    settings->setValue(QStringLiteral("VXF_Theme"), dark);
    settings->setValue(QStringLiteral("VXF_State"), index);
    settings->setValue(QStringLiteral("ThemeIndex"), index);
    settings->sync();
}

void VantorMain::showLook(bool dark)
{
    setKnob(dark, dark ? theme2_frame->width() - label_15->width() - 2 : 2);
    applyLook(dark);
}

void VantorMain::DarkTheme()
{
    applyLook(true);
}

void VantorMain::whiteTheme()
{
    applyLook(false);
}

void VantorMain::beginPictures(bool dark)
{
    // What the screen's own sheets and labels show before any look, then the look's.
    QStringList pictures;
    for (const char* button : {"img_Close", "img_Minimize", "img_Maximize"}) {
        for (const char* state : {"", "Hover", "Pressed"})
            pictures << kTitleBar + QLatin1String(button) + QLatin1String(state) + QStringLiteral(".png");
    }
    pictures << kTitleBar + QStringLiteral("Vantor logo.png") << kImages + QStringLiteral("img_LeftTitle.png")
             << kImages + QStringLiteral("slider.png") << kImages + QStringLiteral("sun.png")
             << kImages + QStringLiteral("moon.png") << kImages + QStringLiteral("img_About.png")
             << kImages + QStringLiteral("img_Help.png") << kImages + QStringLiteral("img_Update.png")
             << QStringLiteral(":/images/images/Cloud/CloudOkL.png");
    const LookPictures look = lookPictures(dark);
    pictures << look.filefolder << look.freespace << look.traces << look.scheduler << look.report << look.setting
             << look.help << look.update << look.about << look.rightImage << look.knob;
    pictures << (dark ? QStringLiteral(":/images/images/Cloud/CloudOkD.png")
                      : QStringLiteral(":/images/images/Cloud/img_CloudL.png"));
    if (dark)
        pictures << QStringLiteral(":/images/images/Cloud/img_Cloud.png");
    Images::beginDecoding(pictures);
}

void VantorMain::applyLook(bool dark)
{
    setSheet(central_wedget, ownSheet(central_wedget, Theme::sheet(QStringLiteral("VantorMain/central"), dark)));
    setSheet(main_frame, ownSheet(main_frame, Theme::sheet(QStringLiteral("VantorMain/main"), dark)));
    const QString tile = Theme::sheet(QStringLiteral("VantorMain/tile"), dark);
    for (QFrame* frame : {filefoder_frame, freespace_frame, traces_frame, scheduler_frame, report_frame,
                          setting_frame, theme_frame})
        setSheet(frame, ownSheet(frame, tile));
    setSheet(theme2_frame, ownSheet(theme2_frame, Theme::sheet(QStringLiteral("VantorMain/switch"), dark)));
    for (QLabel* title : {label_2, label, label_5, label_7, label_9, label_11, label_12})
        setSheet(title, Theme::sheet(QStringLiteral("VantorMain/title"), dark));
    for (QLabel* text : {label_3, label_4, label_6, label_8, label_10})
        setSheet(text, Theme::sheet(QStringLiteral("VantorMain/text"), dark));
    setSheet(m_HeaderLabel, ownSheet(m_HeaderLabel, Theme::sheet(QStringLiteral("VantorMain/header"), dark)));
    setSheet(m_CentralLogo, Theme::sheet(QStringLiteral("VantorMain/logo"), dark));
    setSheet(label_16, QStringLiteral("QLabel { background: transparent; font-size: 11px; }"));
    setSheet(m_RightImage, QStringLiteral("QLabel { background: transparent; }"));
    const LookPictures look = lookPictures(dark);
    m_RightImage->setPixmap(fitted(look.rightImage, m_RightImage->size()));

    setSheet(pushButton_filefolder, borderImageSheet(look.filefolder));
    setSheet(pushButton_freespace, centredImageSheet(look.freespace));
    setSheet(pushButton_traces, centredImageSheet(look.traces));
    setSheet(pushButton_scheduler, borderImageSheet(look.scheduler));
    setSheet(pushButton_report, centredImageSheet(look.report));
    setSheet(pushButton_setting, borderImageSheet(look.setting));

    setSheet(pushButton_help, toolSheet(look.help));
    setSheet(pushButton_update, toolSheet(look.update));
    setSheet(pushButton_about, toolSheet(look.about));
    applyCloudButton(dark);
}

void VantorMain::applyCloudButton(bool dark)
{
    // The icon tells whether the next run posts, not whether an account is stored.
    if (VantorApp::GetInstance()->cloudConnected() == 1)
        setCloudButton(dark ? QStringLiteral(":/images/images/Cloud/img_Cloud.png")
                            : QStringLiteral(":/images/images/Cloud/img_CloudL.png"),
                       tr("Connected to Vantor Cloud"));
    else
        setCloudButton(dark ? QStringLiteral(":/images/images/Cloud/CloudOkD.png")
                            : QStringLiteral(":/images/images/Cloud/CloudOkL.png"),
                       tr("Connect to Vantor Cloud"));
}

void VantorMain::setCloudButton(const QString& image, const QString& tooltip)
{
    setSheet(pushButton_cloud, toolSheet(image));
    if (!tooltip.isEmpty())
        pushButton_cloud->setToolTip(tipText(tooltip));
}

QFrame* VantorMain::workingWindowTile(QObject* watched, void (TracesMain::** page)()) const
{
    struct Tile
    {
        QFrame* frame;
        QPushButton* button;
        void (TracesMain::*page)();
    };
    const Tile tiles[] = {{filefoder_frame, pushButton_filefolder, &TracesMain::OnClickedFilesFolders},
                          {freespace_frame, pushButton_freespace, &TracesMain::OnClickedFreeSpace},
                          {traces_frame, pushButton_traces, &TracesMain::OnClickedTraces},
                          {scheduler_frame, pushButton_scheduler, &TracesMain::OnClickedScheduler},
                          {report_frame, pushButton_report, &TracesMain::OnClickedReports}};
    for (const Tile& tile : tiles) {
        if (tile.frame == watched && tile.button->isEnabled()) {
            *page = tile.page;
            return tile.frame;
        }
    }
    return nullptr;
}

bool VantorMain::eventFilter(QObject* watched, QEvent* event)
{
    const bool dark = Theme::isDark();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        if (watched == theme2_frame) {
            ApplyTheme(VantorApp::GetInstance()->m_themeIndex == 1 ? 0 : 1, false);
            return true;
        }
        ApplyTheme(VantorApp::GetInstance()->m_themeIndex, true);
        void (TracesMain::*page)() = nullptr;
        if (workingWindowTile(watched, &page)) {
            openWorkingWindow(page);
            return true;
        }
        if (watched == setting_frame)
            on_pushButton_setting_clicked();
        break;
    }
    case QEvent::Enter:
    case QEvent::Leave: {
        auto* widget = qobject_cast<QWidget*>(watched);
        // A tile that cannot be chosen yet does not invite a click.
        if (!widget || (watched == scheduler_frame && !pushButton_scheduler->isEnabled()) ||
            (watched == report_frame && !pushButton_report->isEnabled()) ||
            (watched == setting_frame && !pushButton_setting->isEnabled()))
            break;
        const bool enter = event->type() == QEvent::Enter;
        const QString body = Theme::sheet(
            enter ? QStringLiteral("VantorMain/hover") : QStringLiteral("VantorMain/leave"), dark);
        widget->setStyleSheet(ownSheet(widget, body));
        theme2_frame->setStyleSheet(
            ownSheet(theme2_frame, Theme::sheet(QStringLiteral("VantorMain/switch"), dark)));
        if (!enter)
            theme_frame->setStyleSheet(
                ownSheet(theme_frame, Theme::sheet(QStringLiteral("VantorMain/tile"), dark)));
        if (enter)
            widget->setCursor(Qt::PointingHandCursor);
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

int VantorMain::savedThemeIndex() const
{
    std::unique_ptr<QSettings> settings(openSettings());
    return PlistFormat::toInt(settings->value(QStringLiteral("ThemeIndex"), 0));
}

void VantorMain::applySavedTheme(int index)
{
    VantorApp::GetInstance()->m_themeIndex = index == 1 ? 1 : 0;
    ApplyTheme(index, true);
}

bool VantorMain::event(QEvent* event)
{
    // The first show polishes the whole screen once. The saved theme is given
    // before that, while nothing is polished yet: applied after it, each new
    // sheet would polish its widget and everything inside it again, which
    // made up much of the start.
    if (event->type() == QEvent::Polish) {
        m_themeAtPolish = savedThemeIndex();
        if (m_setUp) {
            applySavedTheme(m_themeAtPolish);
        } else {
            // Made while the start-up thread still reads the settings: only
            // the saved look is given now; the theme itself (the application's
            // flags and the stored keys) follows at the show.
            Theme::applyFocusRing(m_themeAtPolish == 1);
            showLook(m_themeAtPolish == 1);
            m_lookOnlyAtPolish = true;
        }
        Images::primeSheetPictures(this);
    }
    return QWidget::event(event);
}

void VantorMain::showEvent(QShowEvent* event)
{
    // Every show applies the saved theme; the first one has had it at its
    // polish, unless the stored choice changed since.
    const int index = savedThemeIndex();
    if (index != m_themeAtPolish || m_lookOnlyAtPolish)
        applySavedTheme(index);
    m_themeAtPolish = -1;
    m_lookOnlyAtPolish = false;
    QWidget::showEvent(event);
}

void VantorMain::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (!visible || m_shownBefore || !isVisible())
        return;
    m_shownBefore = true;
    // Showing the window and each widget in it asked for each to be drawn
    // again a moment later. The window's first exposure, which comes after,
    // draws all of it: those requests would only draw the whole screen a
    // second time.
    QCoreApplication::removePostedEvents(this, QEvent::UpdateLater);
    for (QWidget* widget : findChildren<QWidget*>())
        QCoreApplication::removePostedEvents(widget, QEvent::UpdateLater);
}

void VantorMain::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event);
    QWidget::mousePressEvent(event);
}

void VantorMain::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release(event);
    QWidget::mouseReleaseEvent(event);
}

void VantorMain::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
    QWidget::mouseMoveEvent(event);
}
