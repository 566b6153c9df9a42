#include "shell/TracesMain.h"
#include "theme/Images.h"
#include "theme/Theme.h"

#include "app/VantorApp.h"
#include "cloud/VantorCloudService.h"
#include "shell/connecttocloud.h"
#include "pages/EraseTraces.h"
#include "pages/EraseUnusedSpace.h"
#include "pages/FileFolder.h"
#include "widgets/PageFormat.h"
#include "pages/ResultSummaries.h"
#include "pages/WipingWizard.h"
#include "platform/PlistFormat.h"
#include "reports/reportview.h"
#include "run/CloudPoster.h"
#include "run/RunController.h"
#include "settings/Setting.h"
#include "scheduler/Scheduler.h"
#include "shell/AboutWizard.h"
#include "updates/QCheckUpdate.h"
#include "updates/UpdateNotice.h"
#include "updates/UpdateWizard.h"
#include "widgets/AnimationWindow.h"
#include "widgets/HelpLinks.h"
#include "widgets/MessageBox.h"
#include "shell/VantorMain.h"
#include "ui_TracesMain.h"
#include "volumes/DriveInsertEjectInfo.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

// CheckCloudConnected is defined by the cloud panel and bSkipTheme by the
// summary pages, the first modules that needed them.

TracesMain* TracesMain::Instance = nullptr;

namespace {

const char kImages[] = ":/images/images/";

QString image(const char* name)
{
    return QLatin1String(kImages) + QLatin1String(name);
}

// Left buttons in page order: files and folders, unused space, traces,
// scheduler, reports. Light selected, light unselected, dark selected, dark
// unselected.
const char* const kLeftImages[5][4] = {
    {"FileFolder/EraseFilesFoldersSelect.png", "FileFolder/EraseFilesFoldersUnselect.png",
     "FileFolder/Erase file and folder.png", "FileFolder/Erase file and folder U.png"},
    {"FreeSpace/EraseFreeSpaceSelect.png", "FreeSpace/EraseFreeSpaceUnselect.png",
     "FreeSpace/Erase unused.png", "FreeSpace/Erase unused U.png"},
    {"Traces/Erase-TracesSelect.png", "Traces/Erase-TracesUnselect.png", "Traces/Erase file.png",
     "Traces/Erase file U.png"},
    {"Scheduler/SchedulerSelect.png", "Scheduler/SchedulerUnselect.png", "Scheduler/Shedular Hot.png",
     "Scheduler/Shedular.png"},
    {"Report/ReportSelect.png", "Report/ReportUnselect.png", "Report/Report.png", "Report/Report U.png"},
};

// A header button: no border, a transparent background and one image for every state.
QString headerSheet(const QString& imagePath, const QString& extra = QString())
{
    const QString url = QStringLiteral("border-image: url(") + imagePath + QStringLiteral(");");
    return QStringLiteral("QPushButton{border:none;background-color:transparent;") + url + extra +
           QStringLiteral("}QPushButton:hover{") + url + QStringLiteral("}QPushButton:pressed{") + url +
           QStringLiteral("}QPushButton:!pressed{") + url + QStringLiteral("}") +
           Theme::sheet(QStringLiteral("TracesMain/toolHover"));
}

const QRect kCaption(0, 0, 960, 650);

// A frame's sheet is meant for the frame itself: unscoped, its border and
// background would be drawn again around every label and field of the pages
// the frame holds.
void setFrameSheet(QWidget* frame, const QString& sheet)
{
    frame->setStyleSheet(QLatin1Char('#') + frame->objectName() + QLatin1Char('{') + sheet +
                         QLatin1Char('}'));
}

// The running-process message. The exit refusal keeps the wording the
// program has always shown; the others say what they refuse.
void showRunningMessage(const QString& title = QStringLiteral("Exit"),
                        const QString& text = QStringLiteral("App running !!\nPlease halt the current process to exit. "))
{
    MessageBox box(title, text, MessageIcon::Information, ButtonRole::Ok, nullptr);
    // The refusal is about the run: when the run ends while it is shown, it
    // goes too, rather than staying behind the result and asking the user to
    // halt a process that is over.
    if (WipingWizard* run = WipingWizard::activeRun())
        QObject::connect(run, &WipingWizard::processCompleted, &box, [&box] { box.done(0); });
    box.exec();
}

// Themes are 0 (light) and 1 (dark); any other value from an edited or
// damaged settings file is taken as light, as the home screen takes it, and
// the whole window follows the one look.
void clampTheme(VantorApp* app)
{
    if (app->m_themeIndex != 1 && app->m_themeIndex != 0)
        Theme::apply(0);
    else if (app->m_themeState != app->m_themeIndex || app->m_bDarkTheme != (app->m_themeIndex == 1))
        Theme::apply(Theme::isDark() ? 1 : 0);
}

} // namespace

TracesMain* TracesMain::GetInstance()
{
    if (!Instance)
        Instance = new TracesMain(nullptr);
    return Instance;
}

TracesMain* TracesMain::existingInstance()
{
    return Instance;
}

void TracesMain::DestroyInstance()
{
    TracesMain* window = Instance;
    Instance = nullptr;
    if (!window)
        return;
    window->hide();
    window->deleteLater();
}

bool TracesMain::erasureRunning()
{
    return VantorApp::GetInstance()->m_bErasureRunning || WipingWizard::runActive();
}

bool TracesMain::refuseWhileRunning(Refused what)
{
    if (!erasureRunning())
        return false;
    switch (what) {
    case Refused::PageChange:
        showRunningMessage(tr("Erasure Running"),
                           tr("An erasure is running.\nPlease wait until it ends, or stop it, before you change "
                              "the page."));
        break;
    case Refused::GoBack:
        showRunningMessage(tr("Erasure Running"),
                           tr("An erasure is running.\nPlease wait until it ends, or stop it, before you go back "
                              "to the home screen."));
        break;
    case Refused::NewErasure:
        showRunningMessage(tr("Erasure Running"),
                           tr("An erasure is running.\nPlease wait until it ends, or stop it, before you start "
                              "another erasure."));
        break;
    }
    return true;
}

TracesMain::TracesMain(QWidget* parent) : QMainWindow(parent), ui(new Ui::TracesMain)
{
    VantorApp* app = VantorApp::GetInstance();
    clampTheme(app);
    // Made a frameless window before it has any children or sheets: changing
    // the flags later gives the window a new place among the windows, which
    // restyles it and everything inside it once more.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    ui->setupUi(this);
    ui->label->setPixmap(Images::pixmap(QStringLiteral(":/images/images/TitleBar/Vantor logo.png")));
    Theme::applyFormSheets(this, QStringLiteral("TracesMain"));
    applyFormFonts();
    AllowMinimizeForFramelessWindow(this);
    // Every button of the window is reached with Tab; a click still leaves
    // the focus where it was, so the pointer never leaves a ring behind.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (button->focusPolicy() == Qt::NoFocus)
            button->setFocusPolicy(Qt::TabFocus);
    }
    Theme::applyFocusRing();
    Frameless::setMainWindow(this);
    whitethemelanguage();
    placeEraseNow();

    app->ErasureKind = 2;
    app->m_processMode = 1;

    CreateMenuBar();
    // The check at start-up speaks only when it finds a newer version.
    if (app->m_bCheckUpdate)
        new QCheckUpdate(this);

    // The cloud panel is made when it is first opened. The flag starts as
    // making the panel here once set it: an account the settings hold counts
    // as connected until the check below answers.
    const bool accountHeld = !app->m_cloudUserId.isEmpty() && !app->m_cloudPassword.isEmpty();
    app->setCloudConnected(app->cloudConnected() == 1 || accountHeld ? 1 : 0);
    ui->pushButton_Reports->show();
    ui->pushButton_cloud->show();
    // The check starts from the event loop; a window dropped before then
    // never asks the cloud.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (Instance == this)
                startCloudCheck();
        },
        Qt::QueuedConnection);

    ui->pushButton_Next->hide();
    ui->pushButton_OK->hide();

    showNormal();
    resize(960, 650);

    // The files page is made in the page area, where it is shown at once:
    // made without a parent, it was restyled whole when it was put there.
    m_fileFolder = new FileFolder(ui->containerWidget);
    m_fileFolder->hide();
    // The summary page is made when a run's summary is first shown; making
    // one sets this flag, so it is set here as making the page here did.
    bSkipTheme = true;

    DarkTheme();

    connect(&m_driveInsertEjectInfo, &DriveInsertEjectInfo::OnDriveRefresh, this,
            &TracesMain::GetDriveRefresh);
    connect(ui->pushButton_min, &QPushButton::clicked, this, &TracesMain::OnBtnClickedMin);
    connect(ui->pushButton_close, &QPushButton::clicked, this, &TracesMain::OnBtnClickedClose);
    connect(ui->pushButton_EraseFilesFolders, &QPushButton::clicked, this,
            &TracesMain::OnClickedFilesFolders);
    connect(ui->pushButton_EraseUnusedSpace, &QPushButton::clicked, this, &TracesMain::OnClickedFreeSpace);
    connect(ui->pushButton_EraseTraces, &QPushButton::clicked, this, &TracesMain::OnClickedTraces);
    connect(ui->pushButton_Reports, &QPushButton::clicked, this, &TracesMain::OnClickedReports);
    connect(ui->pushButton_Scheduler, &QPushButton::clicked, this, &TracesMain::OnClickedScheduler);
    connect(ui->pushButton_setting, &QPushButton::clicked, this, &TracesMain::openSettingmenu);
    connect(ui->pushButton_help, &QPushButton::clicked, this, &TracesMain::OnBtnClickedHelpWizard);
    connect(ui->pushButton_cloud, &QPushButton::clicked, this, &TracesMain::OnBtnClickedConnecttoCloud);
    connect(ui->pushButton_EraseNow, &QPushButton::clicked, this, &TracesMain::OnBtnClickedEraseNow);
    connect(ui->pushButton_OK, &QPushButton::clicked, this, &TracesMain::OnBtnClickedOk);
    connect(ui->pushButton_Next, &QPushButton::clicked, this, &TracesMain::OnBtnClickedNext);
    connect(ui->pushButton_about, &QPushButton::clicked, this, &TracesMain::OnBtnClickedAboutWizard);
    connect(ui->pushButton_update, &QPushButton::clicked, this, &TracesMain::OnCheckUpdate);

    // The icon and its tip follow the cloud state the next run will use.
    connect(app, &VantorApp::cloudConnectedChanged, this, [this] {
        applyCloudButton(Theme::isDark());
        Tooltip();
    });
    // The cloud panel refreshes the icon of whichever working window exists.
    connecttocloud::changeCloudIcon = [] {
        if (TracesMain* window = TracesMain::existingInstance())
            window->OnChangeCloudIcon();
    };

    app->CurrentProcess = PageFilesFolders;
    OnChangeCloudIcon();
    if (app->CurrentProcess != PageSummary)
        updateLeftPanel(app->CurrentProcess);
    updateRightPanel(app->CurrentProcess);

    ui->pushButton_EraseNow->show();
    ui->pushButton_Next->hide();
    ui->pushButton_Stop->hide();
    ui->pushButton_OK->hide();

    setGeometry(0, 0, width(), height());
    Frameless::placeRightOfCentre(this);

    Tooltip();
    ui->pushButton_OK->hide();
    // The page's main control holds the focus from the start.
    placeFirstFocus();
}

TracesMain::~TracesMain()
{
    if (Instance == this)
        Instance = nullptr;
    // A progress window whose worker still runs is left alone: it has no
    // parent, owns its run and ends it itself.
    if (m_wipingWizard && !WipingWizard::runActive())
        m_wipingWizard->deleteLater();
    delete m_fileFolder;
    delete m_eraseUnusedSpace;
    delete m_eraseTraces;
    delete m_reportView;
    delete m_scheduler;
    delete m_retiredSummary;
    delete m_summary;
    delete ui;
}

void TracesMain::attachWipingWizard(WipingWizard* wizard)
{
    m_wipingWizard = wizard;
    // The progress window stays above this window and is minimised with it.
    Frameless::keepWithOwner(wizard, this);
    if (wizard)
        connect(wizard, &WipingWizard::processCompleted, this, &TracesMain::OnProcessCompleted,
                Qt::UniqueConnection);
}

// ---------------------------------------------------------------------------
// Pages

void TracesMain::OnClickedFilesFolders()
{
    showPage(PageFilesFolders, 2);
}

void TracesMain::OnClickedFreeSpace()
{
    showPage(PageUnusedSpace, 1);
}

void TracesMain::OnClickedTraces()
{
    showPage(PageTraces, 0);
}

void TracesMain::OnClickedScheduler()
{
    showPage(PageScheduler, 4);
}

void TracesMain::OnClickedReports()
{
    showPage(PageReports, 5);
}

void TracesMain::showPage(int page, int erasureKind)
{
    if (refuseWhileRunning(Refused::PageChange))
        return;
    VantorApp* app = VantorApp::GetInstance();
    CheckCloudConnected = true;
    if (!bSkipTheme)
        theme();
    // Leaving a summary lets go of the run it showed.
    if (app->CurrentProcess == PageSummary)
        releaseFinishedRun();
    if (page == PageFilesFolders) {
        // Coming back from a summary starts a new, empty list.
        if (app->CurrentProcess == PageSummary)
            m_fileFolder->reset();
        m_fileFolder->AddfileButtonHide();
    }
    app->CurrentProcess = page;
    app->ErasureKind = erasureKind;
    if (page == PageScheduler) {
        // The page always opens in traces mode, with an empty list and the current time.
        schedulerPage()->timerefresh();
        m_scheduler->OnBtnClickEraseTraces();
    }
    updateLeftPanel(app->CurrentProcess);
    updateRightPanel(app->CurrentProcess);
    if (page == PageScheduler) {
        ui->pushButton_OK->setGeometry(812, 502, 79, 24);
        ui->pushButton_OK->setEnabled(true);
        ui->pushButton_OK->show();
        ui->pushButton_Next->setGeometry(812, 502, 79, 24);
        ui->pushButton_Next->hide();
        ui->pushButton_EraseNow->hide();
    } else {
        // The three erasure pages start their run with "Erase Now"; the reports have no bottom button.
        ui->pushButton_OK->hide();
        ui->pushButton_EraseNow->setVisible(page != PageReports);
        ui->pushButton_Next->hide();
    }
    if (Theme::isDark())
        applyLeftStyles(true, page);
    else
        updateButtonStyles();
    placeFirstFocus();
}

void TracesMain::updateLeftPanel(int page)
{
    if (m_leftButtons.isEmpty())
        m_leftButtons = {ui->pushButton_EraseFilesFolders, ui->pushButton_EraseUnusedSpace,
                         ui->pushButton_EraseTraces, ui->pushButton_Scheduler, ui->pushButton_Reports};
    const bool french = VantorApp::GetInstance()->m_bFrench;
    const QString white = QStringLiteral("color: %1;").arg(Theme::name(QStringLiteral("white"), false));
    const QString blue = QStringLiteral("color: %1;").arg(Theme::name(QStringLiteral("brand"), false));
    for (int i = 0; i < m_leftButtons.size(); ++i) {
        QString s = m_leftButtons.at(i)->styleSheet();
        if (!s.contains(QLatin1String("color")))
            s.prepend(white);
        if (!s.contains(QLatin1String("font")))
            s.prepend(french
                          ? QStringLiteral(
                                "font-weight: bold;font-size: 11px;font-family: Roboto;padding-left: 10px;")
                          : QStringLiteral(
                                "font-weight: bold;font-size: 12px;font-family: Roboto;padding-left: 4px;"));
        if (i == page) {
            s.replace(white, blue);
            s.replace(QLatin1String("Unselect.png)"), QLatin1String("Select.png)"));
        } else {
            s.replace(blue, white);
            s.replace(QLatin1String("Select.png)"), QLatin1String("Unselect.png)"));
        }
        PageFormat::setSheet(m_leftButtons.at(i), s);
    }
}

void TracesMain::updateRightPanel(int page)
{
    QWidget* const chosen = page == PageFilesFolders  ? static_cast<QWidget*>(m_fileFolder)
                            : page == PageUnusedSpace ? static_cast<QWidget*>(unusedSpacePage())
                            : page == PageTraces      ? static_cast<QWidget*>(tracesPage())
                            : page == PageSummary     ? static_cast<QWidget*>(summaryPage())
                            : page == PageReports     ? static_cast<QWidget*>(reportPage())
                            : page == PageScheduler   ? static_cast<QWidget*>(schedulerPage())
                                                      : nullptr;
    QWidget* pages[] = {m_fileFolder, m_eraseUnusedSpace, m_eraseTraces, m_reportView, m_summary, m_retiredSummary, m_scheduler};
    for (QWidget* w : pages) {
        if (!w)
            continue;
        // A page once put in the container stays there, hidden while another
        // is shown: each move out of the window and back in restyled the
        // whole page. The focus leaves the page, as it did when the page left
        // the window.
        if (QWidget* focus = w->focusWidget())
            focus->clearFocus();
        w->hide();
    }
    // A summary page replaced while it was shown has now been taken down.
    if (m_retiredSummary) {
        m_retiredSummary->deleteLater();
        m_retiredSummary = nullptr;
    }
    if (chosen && chosen->parentWidget() != ui->containerWidget)
        chosen->setParent(ui->containerWidget);
    switch (page) {
    case PageFilesFolders:
        m_fileFolder->render();
        m_fileFolder->themechange2();
        break;
    case PageUnusedSpace:
        m_eraseUnusedSpace->show();
        m_eraseUnusedSpace->OnShowRightPanel();
        break;
    case PageTraces:
        m_eraseTraces->show();
        m_eraseTraces->OnShowRightPanel();
        break;
    case PageSummary:
        m_summary->setGeometry(0, 0, 738, 520);
        m_summary->render();
        break;
    case PageReports:
        m_reportView->show();
        // The look and the list, read once.
        m_reportView->DarkWhitetheme();
        break;
    case PageScheduler:
        m_scheduler->setGeometry(0, 0, 738, 520);
        m_scheduler->show();
        break;
    default:
        break;
    }
    applyTabOrder();
}

void TracesMain::applyTabOrder()
{
    // Reading order: the window's own buttons and the header from left to
    // right, the page buttons down the left, the shown page, then the bottom
    // buttons; Tab from the last goes round to the first. Hidden buttons stay
    // in the chain; Tab passes over them.
    QList<QWidget*> order;
    for (QPushButton* b : {ui->pushButton_close, ui->pushButton_min, ui->pushButton_max, ui->pushButton_back,
                           ui->pushButton_about, ui->pushButton_help, ui->pushButton_update, ui->pushButton_cloud,
                           ui->pushButton_EraseFilesFolders, ui->pushButton_EraseUnusedSpace,
                           ui->pushButton_EraseTraces, ui->pushButton_Scheduler, ui->pushButton_Reports,
                           ui->pushButton_setting})
        order << b;
    // The page's own controls, in the order the page keeps them.
    QWidget* page = nullptr;
    for (QWidget* w : ui->containerWidget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->isVisibleTo(ui->containerWidget))
            page = w;
    }
    if (page) {
        // The whole chain is gone through: a page that stayed in the window
        // since the last time has its controls where this put them, after
        // the left buttons, not after the page itself.
        for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
            if (!page->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
                continue;
            // The inner parts of a composite control go with it.
            bool inner = false;
            for (QWidget* up = w->parentWidget(); up && up != page; up = up->parentWidget())
                inner = inner || up->focusProxy() == w || qobject_cast<QAbstractSpinBox*>(up) ||
                        qobject_cast<QComboBox*>(up);
            if (!inner && !order.contains(w))
                order << w;
        }
    }
    for (QPushButton* b : {ui->pushButton_EraseNow, ui->pushButton_OK, ui->pushButton_Stop, ui->pushButton_Next})
        order << b;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

void TracesMain::placeFirstFocus()
{
    // Where the focus is nowhere yet, or went with a control that is gone,
    // it goes to the page's main control: left to Qt it lands on the next
    // control of the chain, from the bottom buttons round to the close
    // button, and the first Return would ask to quit.
    QWidget* focus = focusWidget();
    const bool windowButton =
        focus == ui->pushButton_close || focus == ui->pushButton_min || focus == ui->pushButton_max;
    if (focus && focus != this && !windowButton && focus->isVisibleTo(this) && focus->isEnabled())
        return;
    // The page comes after the page buttons in the chain (applyTabOrder), the
    // bottom buttons after it.
    for (QWidget* w = ui->pushButton_setting->nextInFocusChain(); w && w != ui->pushButton_close;
         w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this) && w->isEnabled()) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void TracesMain::OnProcessCompleted()
{
    VantorApp* app = VantorApp::GetInstance();
    ui->pushButton_EraseNow->hide();
    ui->pushButton_OK->setGeometry(812, 502, 79, 24);
    ui->pushButton_OK->setEnabled(true);
    ui->pushButton_OK->show();
    ui->pushButton_Next->hide();
    if (app->CurrentProcess >= PageScheduler)
        return;
    // The summary shows the run that ended, as its progress window holds it.
    auto* wizard = qobject_cast<WipingWizard*>(sender());
    if (!wizard)
        wizard = m_wipingWizard;
    const RunSummary run = wizard ? wizard->summary() : RunSummary();
    switch (app->CurrentProcess) {
    case PageTraces:
        summaryPage()->updateTracesErasureSummary(run);
        break;
    case PageUnusedSpace:
        summaryPage()->updateFreeSpaceErasureSummary(run);
        break;
    default:
        summaryPage()->updateFileFolderErasureSummary(run);
        break;
    }
    app->CurrentProcess = PageSummary;
    updateRightPanel(PageSummary);
}

void TracesMain::OnBtnClickedOk()
{
    VantorApp* app = VantorApp::GetInstance();
    bSkipTheme = true;
    if (app->ErasureKind == 0)
        OnClickedTraces();
    else if (app->ErasureKind == 4) {
        // The task is written only here, when the user confirms it.
        if (schedulerPage()->SetVantorSchedularSettings()) {
            MessageBox box(tr("Schedule Erasure"), tr("Task scheduled successfully."), MessageIcon::Information,
                           ButtonRole::Ok);
            box.exec();
        }
        if (bEraseFileFolder && m_saveTask)
            m_scheduler->OnBtnClickedEraseFilesFolders();
        bSkipTheme = false;
        return;
    }
    else
        OnClickedFilesFolders();
    if (erasureRunning())
        return;
    ui->pushButton_EraseNow->setEnabled(true);
    ui->pushButton_EraseNow->show();
    ui->pushButton_Next->hide();
}

void TracesMain::OnBtnClickedNext()
{
    // Next only moves on to the password step; the task is written by OK.
    ui->pushButton_EraseNow->hide();
    if (schedulerPage()->OnSetFileFolderSchedular()) {
        m_scheduler->SetUserIDPasswordForFileFolder();
        ui->pushButton_OK->show();
        ui->pushButton_Next->hide();
    } else {
        ui->pushButton_OK->hide();
        ui->pushButton_Next->show();
        MessageBox box(tr("Schedule Erasure"), tr("Select files/ folders for scheduling erasure."),
                       MessageIcon::Information, ButtonRole::Ok);
        box.exec();
    }
    ui->pushButton_OK->setGeometry(812, 502, 79, 24);
    ui->pushButton_Next->setGeometry(812, 502, 79, 24);
    ui->pushButton_OK->setEnabled(true);
}

void TracesMain::OnBtnClickedEraseNow()
{
    if (refuseWhileRunning(Refused::NewErasure))
        return;
    OnclickedRegister();
}

void TracesMain::GetDriveRefresh()
{
    // A page not made yet reads the volumes when it is first shown.
    if (m_eraseUnusedSpace)
        m_eraseUnusedSpace->OnShowRightPanel();
}

void TracesMain::on_pushButton_back_clicked()
{
    if (refuseWhileRunning(Refused::GoBack))
        return;
    hide();
    CheckCloudConnected = false;
    // Building the home screen takes this window out of use (its deletion
    // waits for the event loop); from here on only the home screen is touched.
    auto* home = new VantorMain(nullptr);
    home->setAttribute(Qt::WA_DeleteOnClose);
    home->raise();
    home->show();
}

// ---------------------------------------------------------------------------
// Cloud

int TracesMain::cloudProbeTimeoutMs = 4000;

namespace {

// Liveness probes still running. Only the GUI thread touches the list; the
// program waits for the rest when the application object goes away, so no
// probe outlives what it uses.
QList<QPointer<QThread>> s_cloudProbes;

void waitForCloudProbes()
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

bool storedCloudAccount()
{
    QSettings settings(VantorApp::GetInstance()->m_settingsPath, PlistFormat::format());
    return !settings.value(QStringLiteral("CloudUserId")).toString().isEmpty() &&
           !settings.value(QStringLiteral("CloudPassword")).toString().isEmpty();
}

} // namespace

void TracesMain::startCloudCheck()
{
    if (!storedCloudAccount()) {
        applyCloudCheck(false);
        return;
    }
    // The probe leaves the GUI thread with a short limit of its own: the
    // window stays usable and takes the answer when it comes. Until then the
    // flag keeps the value the home screen found a moment ago.
    static bool waitAtExit = false;
    if (!waitAtExit) {
        waitAtExit = true;
        qAddPostRoutine(waitForCloudProbes);
    }
    auto reply = std::make_shared<QString>();
    const int limit = cloudProbeTimeoutMs;
    QThread* probe = QThread::create([reply, limit] {
        VantorCloudService service;
        service.setTimeLimit(limit);
        QString live = service.IsServiceLive();
        if (live.isEmpty())
            live = service.IsServiceLive();
        *reply = live;
    });
    connect(probe, &QThread::finished, probe, &QObject::deleteLater);
    // The account may have been removed in the cloud panel meanwhile.
    connect(probe, &QThread::finished, this,
            [this, reply] { applyCloudCheck(!reply->isEmpty() && storedCloudAccount()); });
    s_cloudProbes.removeAll(nullptr);
    s_cloudProbes.append(probe);
    probe->start();
}

void TracesMain::applyCloudCheck(bool live)
{
    VantorApp* app = VantorApp::GetInstance();
    app->setCloudConnected(live ? 1 : 0);
    // A panel not made yet shows the flag as it is when it is opened.
    if (m_cloudPanel)
        m_cloudPanel->OnResetCloudSetting(app->cloudConnected());
    QSettings(app->m_settingsPath, PlistFormat::format()).sync();
    Tooltip();
}

void TracesMain::OnChangeCloudIcon()
{
    VantorApp* app = VantorApp::GetInstance();
    const bool dark = Theme::isDark();
    {
        QSettings settings(app->m_settingsPath, PlistFormat::format());
        const QString user = settings.value(QStringLiteral("CloudUserId")).toString();
        const QString password = settings.value(QStringLiteral("CloudPassword")).toString();
        if (user.isEmpty() && password.isEmpty() && dark) {
            settings.setValue(QStringLiteral("CloudUserId"), QString());
            settings.setValue(QStringLiteral("CloudPassword"), QString());
        }
        // The icon tells whether the next run posts, not whether an account is stored.
        const QString icon = app->cloudConnected() == 1
                                 ? image(dark ? "Cloud/img_CloudOK.png" : "Cloud/img_CloudL.png")
                                 : image(dark ? "Cloud/CloudOkD.png" : "Cloud/CloudOkL.png");
        PageFormat::setSheet(ui->pushButton_cloud, headerSheet(icon));
        settings.sync();
    }
    // The bar is drawn in the look: made again only when the look changed.
    if (m_menuBarLook != (dark ? 1 : 0))
        CreateMenuBar();
    Tooltip();
}

void TracesMain::applyCloudButton(bool dark)
{
    VantorApp* app = VantorApp::GetInstance();
    const bool loggedIn = app->cloudConnected() == 1;
    const char* name = loggedIn ? (dark ? "Home Screen Updated/img_Cloud.png" : "Cloud/img_CloudL.png")
                                : (dark ? "Cloud/CloudOkD.png" : "Cloud/CloudOkL.png");
    PageFormat::setSheet(ui->pushButton_cloud, headerSheet(image(name)));
}

void TracesMain::OnBtnClickedConnecttoCloud()
{
    // A stored account is not enough to say "Connected": the panel shows
    // whether the next run will post.
    connecttocloud* panel = cloudPanel();
    panel->showCloudState();
    panel->show();
}

// ---------------------------------------------------------------------------
// Look

void TracesMain::applySettingButton(bool dark)
{
    // The gear is a small square image: drawn as the button's icon, left of the
    // text, rather than stretched over the whole button.
    QPushButton* button = ui->pushButton_setting;
    button->setStyleSheet(Theme::sheet(QStringLiteral("TracesMain/settingButton"), dark));
    button->setIcon(
        QIcon(image(dark ? "Home Screen Updated/img_Setting.png" : "Home Screen Updated/img_SettingL.png")));
    button->setIconSize(QSize(18, 18));
}

// Where the captions of the left column start, right of their icons.
constexpr int kLeftTextIndent = 34;

QString TracesMain::leftStyle(int button, bool dark, bool selected) const
{
    const bool english = VantorApp::GetInstance()->languageType() == LangEnglish;
    const char* name = kLeftImages[button][(dark ? 2 : 0) + (selected ? 0 : 1)];
    const QString colour = Theme::name(selected ? QStringLiteral("white") : QStringLiteral("menuText"), dark);
    // Every entry keeps the language's size: a caption too long for one line
    // is set on two (see leftCaption) rather than in a smaller font than its
    // neighbours.
    const int size = english ? 12 : 10;
    QString sheet = QStringLiteral("QPushButton{border-image: url(") + image(name) +
                    QStringLiteral(");text-align:left;color:") + colour + QStringLiteral(";font-size: ") +
                    QString::number(size) + QStringLiteral("px;padding-left: ") +
                    QString::number(kLeftTextIndent) + QStringLiteral("px;border-radius:0px;}");
    // The pages not shown answer the pointer, so they read as something to click.
    if (!selected)
        sheet += Theme::sheet(QStringLiteral("TracesMain/leftHover"), dark);
    return sheet;
}

QString TracesMain::leftCaption(const QPushButton* button, const QString& text, bool english)
{
    QString caption = text.simplified();
    QFont font = button->font();
    font.setPixelSize(english ? 12 : 10);
    const QFontMetrics metrics(font);
    const int room = button->width() - 12 - kLeftTextIndent;
    auto shown = [](QString t) { return t.replace(QLatin1String("&&"), QLatin1String("&")); };
    if (metrics.horizontalAdvance(shown(caption)) <= room)
        return caption;
    // The last blank that leaves a first line short enough; the rest goes below.
    for (int at = caption.lastIndexOf(QLatin1Char(' ')); at > 0;
         at = caption.lastIndexOf(QLatin1Char(' '), at - 1)) {
        if (metrics.horizontalAdvance(shown(caption.left(at))) <= room)
            return caption.left(at) + QLatin1Char('\n') + caption.mid(at + 1);
    }
    // Japanese writes no blanks: its lines may break between any two characters.
    for (int at = caption.size() - 1; at > 0; --at) {
        if (metrics.horizontalAdvance(shown(caption.left(at))) <= room)
            return caption.left(at) + QLatin1Char('\n') + caption.mid(at);
    }
    return caption;
}

QPushButton* TracesMain::leftButton(int index) const
{
    QPushButton* buttons[] = {ui->pushButton_EraseFilesFolders, ui->pushButton_EraseUnusedSpace,
                              ui->pushButton_EraseTraces, ui->pushButton_Scheduler, ui->pushButton_Reports};
    return buttons[index];
}

void TracesMain::applyLeftStyles(bool dark, int selected)
{
    for (int i = 0; i < 5; ++i) {
        // The form leaves the room for the icon as leading blanks. Their width
        // follows the font the text after them picks (Japanese ones are wider),
        // so the captions would start at different places: the room is given
        // as a padding instead.
        QPushButton* button = leftButton(i);
        const QString caption =
            leftCaption(button, button->text(), VantorApp::GetInstance()->languageType() == LangEnglish);
        if (caption != button->text())
            button->setText(caption);
        PageFormat::setSheet(button, leftStyle(i, dark, i == selected));
    }
}

void TracesMain::updateButtonStyles()
{
    VantorApp* app = VantorApp::GetInstance();
    const bool dark = Theme::isDark();
    switch (app->ErasureKind) {
    case 0:
        applyLeftStyles(dark, PageTraces);
        break;
    case 1:
        applyLeftStyles(dark, PageUnusedSpace);
        break;
    case 2:
        applyLeftStyles(dark, PageFilesFolders);
        break;
    case 4:
        applyLeftStyles(dark, PageScheduler);
        break;
    case 5:
        applyLeftStyles(dark, PageReports);
        break;
    default:
        // Help topics and other tasks leave the buttons as they are.
        break;
    }
}

void TracesMain::whitethemelanguage()
{
    applyLeftStyles(false, PageFilesFolders);
    Tooltip();
}

void TracesMain::applyFormFonts()
{
    // The form's 13 points are meant as 13 screen pixels.
    for (QWidget* w :
         {static_cast<QWidget*>(ui->pushButton_setting), static_cast<QWidget*>(ui->pushButton_EraseNow),
          static_cast<QWidget*>(ui->pushButton_OK), static_cast<QWidget*>(ui->pushButton_Stop),
          static_cast<QWidget*>(ui->pushButton_Next), static_cast<QWidget*>(ui->Application_name_lbl),
          static_cast<QWidget*>(ui->pushButton_help)})
        w->setFont(PageFormat::pageFont(13));
}

void TracesMain::fitBottomButtons()
{
    // A translation longer than its button is set a little smaller rather than cut.
    for (QPushButton* button :
         {ui->pushButton_EraseNow, ui->pushButton_OK, ui->pushButton_Stop, ui->pushButton_Next}) {
        QFont font = PageFormat::pageFont(13);
        for (int size = 13; size > 9; --size) {
            font.setPixelSize(size);
            if (QFontMetrics(font).horizontalAdvance(button->text()) <= button->width() - 12)
                break;
        }
        button->setFont(font);
    }
}

void TracesMain::placeEraseNow()
{
    ui->pushButton_EraseNow->setGeometry(
        PageFormat::eraseNowGeometry(VantorApp::GetInstance()->languageType()));
    fitBottomButtons();
}

void TracesMain::Tooltip()
{
    auto wrap = [](const QString& text) {
        return QStringLiteral(
                   "<html><head/><body><p style='background-color: white; color: black;white-space: "
                   "nowrap;'>") +
               text + QStringLiteral("</p></body></html>");
    };
    const int connected = VantorApp::GetInstance()->cloudConnected();
    QString cloud;
    if (connected == 0)
        cloud = tr("Connect to Vantor Cloud");
    else if (connected == 1)
        cloud = tr("Connected to Vantor Cloud");
    else
        cloud = tr("Cloud");
    ui->pushButton_cloud->setToolTip(wrap(cloud));
    ui->pushButton_update->setToolTip(wrap(tr("Update Vantor File Eraser")));
    ui->pushButton_about->setToolTip(wrap(tr("About Vantor File Eraser")));
    ui->pushButton_help->setToolTip(wrap(tr("Open Help Manual")));
    ui->pushButton_back->setToolTip(wrap(tr("Back")));
}

void TracesMain::applyFrameSheets(bool dark)
{
    const Theme::Sheets sheet("TracesMain", dark);
    setFrameSheet(ui->centralwidget, sheet("central"));
    setFrameSheet(ui->headermain_frame, sheet("headerMain"));
    setFrameSheet(ui->containerWidget, sheet("container"));
    setFrameSheet(ui->leftmain_frame, sheet("leftMain"));
    setFrameSheet(ui->header_frame, sheet("header"));
    setFrameSheet(ui->left_frame, sheet("left"));
}

void TracesMain::DarkTheme()
{
    VantorApp* app = VantorApp::GetInstance();
    clampTheme(app);
    if (!Theme::isDark()) {
        ui->pushButton_help->setStyleSheet(headerSheet(image("Help/img_HelpL.png")));
        ui->pushButton_update->setStyleSheet(headerSheet(image("UpdateWizard/img_updateL.png")));
        ui->Application_name_lbl->setStyleSheet(QStringLiteral("color:black;"));
        applyCloudButton(false);
        ui->pushButton_about->setStyleSheet(headerSheet(image("About/img_AboutL.png")));
        ui->pushButton_back->setStyleSheet(headerSheet(image("Home Screen Updated/backL.png")));
        applySettingButton(false);
        return;
    }
    applyFrameSheets(true);
    ui->left_label->setPixmap(Images::pixmap(image("Home Screen Updated/Dark/LeftHeader.png")));
    ui->left_label->setStyleSheet(QStringLiteral("background-color: transparent;"));
    ui->Application_name_lbl->setStyleSheet(QStringLiteral("color:white;"));
    ui->label->setStyleSheet(QStringLiteral("background-color: transparent;"));
    ui->pushButton_help->setStyleSheet(headerSheet(image("Home Screen Updated/img_Help.png")));
    ui->pushButton_update->setStyleSheet(headerSheet(image("Home Screen Updated/img_Update.png")));
    ui->pushButton_about->setStyleSheet(headerSheet(image("Home Screen Updated/img_About.png")));
    ui->pushButton_back->setStyleSheet(headerSheet(image("Home Screen Updated/img_back.png")));
    applySettingButton(true);
    applyCloudButton(true);
    for (QPushButton* b : {ui->pushButton_Next, ui->pushButton_OK, ui->pushButton_EraseNow})
        b->setStyleSheet(Theme::sheet(QStringLiteral("TracesMain/bottom"), true));
    placeEraseNow();
    ui->pushButton_EraseNow->show();
    ui->pushButton_OK->hide();
    ui->pushButton_Next->hide();
    applyLeftStyles(true, PageFilesFolders);
}

void TracesMain::releaseFinishedRun()
{
    // The run the summary showed is over: its job list (held by the progress
    // window's run and by the summary page) goes now, not at the next Erase
    // Now, and the heap it took is given back to the system.
#ifdef __GLIBC__
    // The heap is given back once each holder of the list is gone (some go
    // only once the event loop is back) with everything it owned.
    const auto trimWhenGone = [](QObject* holder) {
        if (holder)
            connect(holder, &QObject::destroyed, [] { QTimer::singleShot(0, qApp, [] { malloc_trim(0); }); });
    };
#else
    const auto trimWhenGone = [](QObject*) {};
#endif
    if (m_wipingWizard && m_wipingWizard->property("vantorFinished").toBool() && !WipingWizard::runActive()) {
        trimWhenGone(m_wipingWizard->run());
        delete m_wipingWizard.data();
    }
    trimWhenGone(m_summary);
    // The list goes before the next page is made: made first, that page and
    // the files page's new look would lie in the heap above the list's
    // memory and keep it from going back to the system.
    if (m_summary)
        m_summary->releaseRun();
    replaceSummaryPage();
}

void TracesMain::replaceSummaryPage()
{
    // The next page is made when it is asked for and takes the old one's
    // place. A page on view stays until the next page change takes it down,
    // so the shown result is not lost.
    EraseFileFolder* old = m_summary;
    m_summary = nullptr;
    m_languageChangedBeforeSummary = false;
    // As making the new page here did.
    bSkipTheme = true;
    if (old && old->parentWidget() == ui->containerWidget) {
        delete m_retiredSummary;
        m_retiredSummary = old;
    } else {
        delete old;
    }
}

EraseFileFolder* TracesMain::summaryPage()
{
    if (m_summary)
        return m_summary;
    // Made now, the page leaves the flag as it was: it stands for a page made
    // earlier, when the flag was set.
    const bool skipTheme = bSkipTheme;
    m_summary = new EraseFileFolder(nullptr);
    m_summary->hide();
    bSkipTheme = skipTheme;
    if (m_languageChangedBeforeSummary) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(m_summary, &change);
    }
    return m_summary;
}

void TracesMain::catchUpLanguage(QWidget* page, LatePage which)
{
    if (!(m_missedLanguage & which))
        return;
    m_missedLanguage &= ~which;
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(page, &change);
}

template <class Page>
Page* TracesMain::madeLate(Page*& page, LatePage which, void (Page::*takeLook)())
{
    if (!page) {
        page = new Page(nullptr);
        if (m_missedLook & which)
            (page->*takeLook)();
        catchUpLanguage(page, which);
    }
    return page;
}

template <class Page>
bool TracesMain::passLook(Page* page, LatePage which, void (Page::*takeLook)())
{
    if (!page) {
        m_missedLook |= which;
        return false;
    }
    (page->*takeLook)();
    return true;
}

EraseUnusedSpace* TracesMain::unusedSpacePage()
{
    return madeLate(m_eraseUnusedSpace, LateUnusedSpace, &EraseUnusedSpace::DarkWhiteTheme);
}

EraseTraces* TracesMain::tracesPage()
{
    return madeLate(m_eraseTraces, LateTraces, &EraseTraces::TracesDarkWhiteTheme);
}

reportview* TracesMain::reportPage()
{
    return madeLate(m_reportView, LateReports, &reportview::DarkWhitetheme);
}

void TracesMain::showSchedulerButtons(bool filesMode)
{
    // The page stays in the window once shown and still hears look and
    // language changes: only while it is on view are the buttons its own.
    // A task is saved with OK (traces) or set up further with Next (files);
    // a run's buttons have no place on the scheduler page.
    if (VantorApp::GetInstance()->CurrentProcess != PageScheduler)
        return;
    ui->pushButton_Stop->hide();
    ui->pushButton_EraseNow->hide();
    ui->pushButton_Next->setVisible(filesMode);
    ui->pushButton_OK->setVisible(!filesMode);
}

Scheduler* TracesMain::schedulerPage()
{
    if (m_scheduler)
        return m_scheduler;
    // What the page missed is passed on before it is linked to the window.
    madeLate(m_scheduler, LateScheduler, &Scheduler::SchedulerDarkWhiteTheme);
    // The scheduler's traces link opens the settings window on its traces page.
    connect(m_scheduler, &Scheduler::tracesSettingsRequested, this, [this] {
        openSettingmenu();
        if (auto* setting = qobject_cast<Setting*>(m_settingWindow.data()))
            setting->OnClickedpushButton_FileFolders();
    });
    connect(m_scheduler, &Scheduler::selectTracesRequested, this, &TracesMain::OnClickedTraces);
    connect(m_scheduler, &Scheduler::EraseFilesFoldersClicked, this, [this] { showSchedulerButtons(true); });
    connect(m_scheduler, &Scheduler::EraseTracesClicked, this, [this] { showSchedulerButtons(false); });
    return m_scheduler;
}

connecttocloud* TracesMain::cloudPanel()
{
    if (!m_cloudPanel) {
        // The window set the cloud flag itself when it was made and its check
        // may have answered since: the panel shows the flag, it does not set it.
        m_cloudPanel = new connecttocloud(this, connecttocloud::FlagAsItIs);
        catchUpLanguage(m_cloudPanel, LateCloud);
    }
    return m_cloudPanel;
}

void TracesMain::theme()
{
    VantorApp* app = VantorApp::GetInstance();
    clampTheme(app);
    Tooltip();
    if (!Theme::isDark()) {
        applyFrameSheets(false);
        ui->left_label->setPixmap(Images::pixmap(image("Home Screen Updated/img_LeftTitle.png")));
        ui->left_label->setStyleSheet(QStringLiteral("background-color: transparent;"));
        ui->pushButton_help->setStyleSheet(headerSheet(image("Help/img_HelpL.png")));
        ui->pushButton_update->setStyleSheet(headerSheet(image("UpdateWizard/img_updateL.png")));
        ui->pushButton_about->setStyleSheet(headerSheet(image("About/img_AboutL.png")));
        ui->pushButton_back->setStyleSheet(headerSheet(image("Home Screen Updated/backL.png")));
        applySettingButton(false);
        applyCloudButton(false);
        for (QPushButton* b : {ui->pushButton_Next, ui->pushButton_OK, ui->pushButton_EraseNow})
            b->setStyleSheet(Theme::sheet(QStringLiteral("TracesMain/bottom"), false));
        ui->Application_name_lbl->setStyleSheet(QStringLiteral("color: black;"));
    } else {
        DarkTheme();
    }
    bSkipTheme = false;
    OnChangeCloudIcon();
    updateButtonStyles();

    // A page not made yet takes the look when it is made.
    passLook(m_eraseUnusedSpace, LateUnusedSpace, &EraseUnusedSpace::DarkWhiteTheme);
    passLook(m_eraseTraces, LateTraces, &EraseTraces::TracesDarkWhiteTheme);
    passLook(m_reportView, LateReports, &reportview::DarkWhitetheme);
    // The panel's look reads the stored account into the application and
    // counts it as connected: that must happen now, so the panel is made.
    cloudPanel()->DarkWhitetheme();
    m_fileFolder->themechange2();
    // The files page takes the state from the settings file as it is.
    clampTheme(app);
    // The scheduler's look puts it back in traces mode, made or not.
    if (!passLook(m_scheduler, LateScheduler, &Scheduler::SchedulerDarkWhiteTheme))
        bEraseFileFolder = false;

    replaceSummaryPage();

    // A run's summary stays on view with its OK, whatever kind of run it shows.
    const int kind = app->CurrentProcess == PageSummary ? -1 : app->ErasureKind;
    switch (kind) {
    case -1:
        ui->pushButton_OK->show();
        ui->pushButton_EraseNow->hide();
        ui->pushButton_Next->hide();
        break;
    case 0:
    case 1:
    case 2:
        ui->pushButton_OK->hide();
        ui->pushButton_EraseNow->show();
        ui->pushButton_Next->hide();
        break;
    case 4:
        // A theme change leaves the scheduler page in traces mode, which is confirmed with OK.
        ui->pushButton_OK->setVisible(!bEraseFileFolder);
        ui->pushButton_EraseNow->hide();
        ui->pushButton_Next->setVisible(bEraseFileFolder);
        break;
    case 5:
        ui->pushButton_OK->hide();
        ui->pushButton_EraseNow->hide();
        ui->pushButton_Next->hide();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Menus and header buttons

void TracesMain::CreateMenuBar()
{
    // The bar belongs to this window: a bar without a window is not shown on
    // this desktop. setMenuBar() takes down the previous bar.
    auto* bar = new QMenuBar(this);
    bar->setNativeMenuBar(false);
    bar->setStyleSheet(Theme::sheet(QStringLiteral("TracesMain/menuBar")));
    m_menuBarLook = Theme::isDark() ? 1 : 0;

    QMenu* appMenu = bar->addMenu(QStringLiteral("Vantor File Eraser"));
    QAction* about = appMenu->addAction(tr("About Vantor File Eraser"));
    about->setMenuRole(QAction::AboutRole);
    connect(about, &QAction::triggered, this, &TracesMain::OnBtnClickedAboutWizard);

    QMenu* help = bar->addMenu(tr("Help"));
    const struct
    {
        QString text;
        void (TracesMain::*slot)();
    } entries[] = {
        {tr("Help topics"), &TracesMain::OnBtnClickedHelpMenu},
        {tr("Email to Kestrel Support"), &TracesMain::OpenEmailSupport},
        {tr("View Support Section"), &TracesMain::OpenViewSupport},
        {tr("Submit Enquiry"), &TracesMain::OpenSubmitEnquiry},
        {tr("View Knowledgebase Articles"), &TracesMain::OpenKnowledgeBase},
    };
    for (const auto& entry : entries) {
        QAction* action = help->addAction(entry.text);
        connect(action, &QAction::triggered, this, entry.slot);
    }

    setMenuBar(bar);
    // The form keeps its full height below the bar.
    setFixedSize(928, 654 + bar->sizeHint().height());
}

void TracesMain::OnBtnClickedHelpMenu()
{
    VantorApp* app = VantorApp::GetInstance();
    app->ErasureKind = 11;
    HelpLinks::openPage(this, tr("Help topics"), app->linkAddress(app->helpKey()));
}

void TracesMain::OnBtnClickedHelpWizard()
{
    const VantorApp* app = VantorApp::GetInstance();
    HelpLinks::openPage(this, tr("Help"), app->linkAddress(app->helpKey()));
}

void TracesMain::OpenEmailSupport()
{
    HelpLinks::openPage(this, tr("Email to Kestrel Support"),
                        QStringLiteral("mailto:") + VantorApp::GetInstance()->supportMailAddress());
}

void TracesMain::OpenViewSupport()
{
    const VantorApp* app = VantorApp::GetInstance();
    HelpLinks::openPage(this, tr("View Support Section"),
                        app->linkAddress(app->supportKey(QStringLiteral("SupportLink"))));
}

void TracesMain::OpenSubmitEnquiry()
{
    const VantorApp* app = VantorApp::GetInstance();
    HelpLinks::openPage(this, tr("Submit Enquiry"),
                        app->linkAddress(app->supportKey(QStringLiteral("SubmitEnquiryLink"))));
}

void TracesMain::OpenKnowledgeBase()
{
    const VantorApp* app = VantorApp::GetInstance();
    HelpLinks::openPage(this, tr("View Knowledgebase Articles"),
                        app->linkAddress(app->supportKey(QStringLiteral("KBLink"))));
}

void TracesMain::OnCheckUpdate()
{
    auto* check = new QCheckUpdate(this);
    connect(check, &QCheckUpdate::NoUpdates, this, &TracesMain::Noupdate);
    connect(check, &QCheckUpdate::CheckFailed, this, &UpdateNotice::showCheckFailed);
}

void TracesMain::Noupdate()
{
    UpdateNotice::showUpToDate();
}

void TracesMain::OnBtnClickedUpdateWizard()
{
    // Nothing sets the busy flag this slot once waited for; the window opens each time.
    auto* wizard = new UpdateWizard(this);
    wizard->show();
}

void TracesMain::OnBtnClickedAboutWizard()
{
    // Each click opens a new box; earlier ones stay until closed and go with the window.
    auto* about = new AboutWizard(this);
    m_aboutWizard = about;
    about->show();
}

void TracesMain::openSettingmenu()
{
    // A new window per click, as the other header windows; one the user has
    // closed goes when the next is asked for.
    if (m_settingWindow && !m_settingWindow->isVisible())
        m_settingWindow->deleteLater();
    auto* setting = new Setting(this);
    m_settingWindow = setting;
    connect(setting, &Setting::themeChanged, this, &TracesMain::theme);
    // The traces page keeps its tree while the window is open and shows a
    // newly saved selection on it afterwards: building the tree again would
    // fold up what the user opened.
    connect(setting, &Setting::tracesSelectionSaved, this, [this] {
        if (m_eraseTraces)
            m_eraseTraces->showSavedSelection();
    });
    setting->show();
}

void TracesMain::OnBtnClickedMin()
{
    Frameless::minimize(this);
}

void TracesMain::OnBtnClickedClose()
{
    close();
}

bool TracesMain::IsPointInCaption(const QPoint& point) const
{
    return kCaption.contains(point);
}

void TracesMain::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event, kCaption);
    QMainWindow::mousePressEvent(event);
}

void TracesMain::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
}

void TracesMain::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release(event);
}

void TracesMain::keyPressEvent(QKeyEvent* event)
{
    Frameless::handleKey(this, event);
}

bool TracesMain::waitForCloudPosts()
{
    // The window stays live behind a busy sign; the posts have their own time
    // limit, so the wait ends.
    AnimationWindow busy(true, nullptr);
    busy.setWindowModality(Qt::ApplicationModal);
    busy.show();
    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&loop] {
        if (CloudPoster::waiting() == 0)
            loop.quit();
    });
    poll.start(100);
    if (CloudPoster::waiting() > 0)
        loop.exec();
    return CloudPoster::waiting() == 0;
}

void TracesMain::closeEvent(QCloseEvent* event)
{
    VantorApp* app = VantorApp::GetInstance();
    if (erasureRunning()) {
        showRunningMessage();
        event->ignore();
        return;
    }
    if (app->m_exitCounter == 0 && CloudPoster::waiting() > 0) {
        // Records on their way to the cloud are never dropped without a word:
        // the user waits for them or leaves them for a later Upload.
        MessageBox question(tr("Exit"),
                            tr("Records of an erasure are still being sent to Vantor cloud. Wait until they "
                               "are sent, or exit now and send them later with Upload on the Reports page?"),
                            MessageIcon::Question, ButtonRole::YesNoCancel, nullptr);
        question.setAnswerTexts(tr("Wait"), tr("Send Later"));
        const int answer = question.exec();
        if (answer == MessageBox::ResultYes) {
            if (!waitForCloudPosts()) {
                event->ignore();
                return;
            }
        } else if (answer == MessageBox::ResultNo) {
            CloudPoster::leaveWaiting();
        } else {
            event->ignore();
            return;
        }
    } else {
        if (!app->bFullDiskAccess)
            return;
        if (app->m_exitCounter != 0)
            return;
        MessageBox question(tr("Exit"), tr("Are you sure you want to exit app? "), MessageIcon::Question,
                            ButtonRole::YesNo, nullptr);
        if (question.exec() != MessageBox::ResultYes) {
            event->ignore();
            return;
        }
    }
    app->CreateLogFile(QStringLiteral("Vantor File Eraser Ends ") +
                       QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy|hh:mm:ss")));
    app->CreateLogFile(QString(68, QLatin1Char('-')));
    // The lists go when the program ends, not now: windows without a parent
    // may still be open and read them until then.
    static bool freeAtQuit = false;
    if (!freeAtQuit) {
        freeAtQuit = true;
        connect(qApp, &QCoreApplication::aboutToQuit, [] { VantorApp::GetInstance()->FreeMemory(); });
    }
    QFile::remove(app->m_infoFilePath);
    event->accept();
    ++app->m_exitCounter;
}

void TracesMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    if (!m_summary)
        m_languageChangedBeforeSummary = true;
    const std::pair<QWidget*, LatePage> late[] = {{m_eraseUnusedSpace, LateUnusedSpace},
                                                  {m_eraseTraces, LateTraces},
                                                  {m_reportView, LateReports},
                                                  {m_scheduler, LateScheduler},
                                                  {m_cloudPanel, LateCloud}};
    for (const auto& page : late) {
        if (!page.first)
            m_missedLanguage |= page.second;
    }
    ui->retranslateUi(this);
    Tooltip();
    CreateMenuBar();
    placeEraseNow();
    updateButtonStyles();
    ui->pushButton_OK->hide();
    ui->pushButton_EraseNow->show();
    ui->pushButton_Next->hide();
}
