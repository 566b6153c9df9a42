#pragma once

#include "engine/WipeTypes.h"
#include "pages/WipingWizard.h"
#include "widgets/FramelessWindow.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>

class QPushButton;
class QTreeWidgetItem;
class FileFolder;
class EraseUnusedSpace;
class EraseTraces;
class EraseFileFolder;
class reportview;
class Scheduler;
class connecttocloud;
namespace Ui {
class TracesMain;
}

// Flags shared by the working window, the home screen, the cloud panel and the
// pages (see the comments where they are written).
extern bool CheckCloudConnected; // the working window is the active window
extern bool bSkipTheme;          // page buttons do not re-apply the theme

// The working window: header, left page buttons, one page shown at a time and
// the bottom buttons. One instance at a time, built on first use.
class TracesMain : public QMainWindow
{
    Q_OBJECT
public:
    static TracesMain* GetInstance();
    // Takes the instance out of use at once; the window itself is deleted from
    // the event loop, so a handler of the window that is still running when
    // this is called does not lose its object.
    static void DestroyInstance();
    // The instance, or null when none exists (never builds one).
    static TracesMain* existingInstance();

    ~TracesMain() override;

    // ---- Full Disk Access ----
    // Uses nothing of a window: the home screen runs it without building one.
    static void OnCheckFullDiskAccess();

    // ---- erase request (Erase Now) ----
    void OnclickedRegister();
    QString getItemFullPath(QTreeWidgetItem* item);
    QString GetMountPoint(const QString& volumeId);
    // Keeps the progress window of the request and shows the summary page when
    // its run is over.
    void attachWipingWizard(WipingWizard* wizard);

    // ---- pages (the window owns them) ----
    FileFolder* fileFolderPage() const { return m_fileFolder; }
    // The other pages and the cloud panel are made when they are first asked
    // for: most visits of the window show one page, and a run shows none of
    // them. A page made late is told of the look and language changes it
    // missed, as a page made with the window would have been.
    EraseUnusedSpace* unusedSpacePage();
    EraseTraces* tracesPage();
    EraseFileFolder* summaryPage();
    reportview* reportPage();
    Scheduler* schedulerPage();
    WipingWizard* wipingWizard() const { return m_wipingWizard; }
    connecttocloud* cloudPanel();
    Ui::TracesMain* form() const { return ui; }

    // Left buttons in page order, their selection marks swapped to the page.
    void updateLeftPanel(int page);
    // Shows one page in the container (5 is the summary page).
    void updateRightPanel(int page);
    // True while an erasure runs; the window then refuses to leave its page.
    static bool erasureRunning();

    // How long one cloud liveness request at construction may take.
    static int cloudProbeTimeoutMs;

    // The whole-window drag area.
    bool IsPointInCaption(const QPoint& point) const;

public slots:
    void OnClickedFilesFolders();
    void OnClickedFreeSpace();
    void OnClickedTraces();
    void OnClickedScheduler();
    void OnClickedReports();
    void OnProcessCompleted();
    void OnChangeCloudIcon();
    void OnBtnClickedEraseNow();
    void GetDriveRefresh();

    void OnBtnClickedOk();
    void OnBtnClickedNext();
    void on_pushButton_back_clicked();

    // ---- look ----
    void theme();
    void updateButtonStyles();
    void Tooltip();
    void DarkTheme();
    void whitethemelanguage();

    // ---- menus and header buttons ----
    void CreateMenuBar();
    void OnBtnClickedHelpMenu();
    void OnBtnClickedHelpWizard();
    void OpenEmailSupport();
    void OpenViewSupport();
    void OpenSubmitEnquiry();
    void OpenKnowledgeBase();
    void OnCheckUpdate();
    void Noupdate();
    void OnBtnClickedUpdateWizard();
    void OnBtnClickedConnecttoCloud();
    void OnBtnClickedAboutWizard();
    void openSettingmenu();
    void OnBtnClickedMin();
    void OnBtnClickedClose();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Waits, behind a busy sign, until every cloud post has had its answer.
    bool waitForCloudPosts();
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    explicit TracesMain(QWidget* parent = nullptr);

    // Shows, while an erasure runs, why the action cannot be taken; true means
    // the caller must not go on.
    enum class Refused { PageChange, GoBack, NewErasure };
    bool refuseWhileRunning(Refused what);
    // What every page button of the left panel does: the page, its erasure
    // kind, the bottom buttons it wants and the panel's styles.
    void showPage(int page, int erasureKind);
    void placeEraseNow();
    void fitBottomButtons();
    void applyLeftStyles(bool dark, int selected);
    QString leftStyle(int button, bool dark, bool selected) const;
    // The caption as the button shows it: on one line, or on two where one line would run past the button.
    static QString leftCaption(const QPushButton* button, const QString& text, bool english);
    QPushButton* leftButton(int index) const;
    void applySettingButton(bool dark);
    void applyFrameSheets(bool dark);
    void applyFormFonts();
    void applyCloudButton(bool dark);
    void startCloudCheck();
    void applyCloudCheck(bool live);
    void replaceSummaryPage();
    // What the pages not made yet missed: one bit per page (see LatePage).
    enum LatePage { LateUnusedSpace = 1, LateTraces = 2, LateReports = 4, LateScheduler = 8, LateCloud = 16 };
    void catchUpLanguage(QWidget* page, LatePage which);
    // Makes the page when it does not exist yet, with the look and the
    // language changes it missed.
    template <class Page>
    Page* madeLate(Page*& page, LatePage which, void (Page::*takeLook)());
    // Gives a made page the new look, or notes that the page missed it;
    // true when the page exists.
    template <class Page>
    bool passLook(Page* page, LatePage which, void (Page::*takeLook)());
    // The bottom buttons the scheduler page asks for: Next in files mode, OK in traces mode.
    void showSchedulerButtons(bool filesMode);
    // Puts Tab through the window in reading order, the shown page included.
    void applyTabOrder();
    // Gives the focus to the page's main control, unless the user has put it
    // on a control that is still there.
    void placeFirstFocus();
    void releaseFinishedRun();

    static TracesMain* Instance;

    Ui::TracesMain* ui = nullptr;
    FileFolder* m_fileFolder = nullptr;
    EraseUnusedSpace* m_eraseUnusedSpace = nullptr;
    EraseTraces* m_eraseTraces = nullptr;
    reportview* m_reportView = nullptr;
    EraseFileFolder* m_summary = nullptr;
    Scheduler* m_scheduler = nullptr;
    // A summary page replaced while it was shown; it goes with the next page change.
    EraseFileFolder* m_retiredSummary = nullptr;
    // A language change came while no summary page was made; the page made
    // next is told of it, as a page made before it would have been.
    bool m_languageChangedBeforeSummary = false;
    connecttocloud* m_cloudPanel = nullptr;
    int m_menuBarLook = -1;   // the look the menu bar was made in (0 light, 1 dark)
    int m_missedLook = 0;     // LatePage bits: a look change came before the page was made
    int m_missedLanguage = 0; // LatePage bits: a language change came before the page was made
    QList<QPushButton*> m_leftButtons;
    QHash<QString, QString> m_selectedVolumes; // volume id -> card title, per request
    QPointer<WipingWizard> m_wipingWizard;     // progress window of the last request
    QPointer<QWidget> m_aboutWizard;
    QPointer<QWidget> m_settingWindow; // the newest settings window
    WindowDrag m_drag;
};
