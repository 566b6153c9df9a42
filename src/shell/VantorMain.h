#pragma once

#include "widgets/FramelessWindow.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

class QFrame;
class QLabel;
class QPropertyAnimation;
class QPushButton;
class AboutWizard;
class Setting;
class QCheckUpdate;
class connecttocloud;
class TracesMain;

// The home screen: a fixed frameless window of tiles. Five tiles open the
// working window on one of its pages, one holds the light/dark switch; the
// header band has the about, help, update and cloud buttons. Building it runs
// the Full Disk Access probe and logs in to the cloud again with the stored
// account.
class VantorMain : public QWidget
{
    Q_OBJECT

public:
    explicit VantorMain(QWidget* parent = nullptr);
    ~VantorMain() override;
    // The first show leaves the first picture to the window's first exposure.
    void setVisible(bool visible) override;

    // The start makes the screen in two steps: its widgets, which need none of
    // the settings, while the start-up thread still reads them; then
    // finishSetup(), once the thread has ended, for what depends on them (the
    // cloud state and its re-login, the Full Disk Access probe, the tooltips).
    // The constructor above does both.
    static VantorMain* makeWidgets();
    void finishSetup();
    // Begins decoding the pictures the screen shows in the look given, on
    // threads of their own, for a screen about to be made.
    static void beginPictures(bool dark);

    // How long one cloud liveness request of the re-login may take before it
    // counts as unanswered. Short: the answer only decides the cloud icon and
    // whether erasures post to the cloud.
    static int cloudProbeTimeoutMs;
    // Waits for the cloud re-logins still running and frees them. Called once
    // the event loop has ended, before the application object goes away.
    static void waitForCloudProbes();

public slots:
    void onThemeChanged(int index);
    void ThemeChanger();
    void on_pushButton_filefolder_clicked();
    void on_pushButton_freespace_clicked();
    void on_pushButton_traces_clicked();
    void on_pushButton_scheduler_clicked();
    void on_pushButton_report_clicked();
    void on_pushButton_close_clicked();
    void on_pushButton_about_clicked();
    void on_pushButton_cloud_clicked();
    void on_pushButton_help_clicked();
    void on_pushButton_update_clicked();
    void OnCheckUpdate();
    void Noupdate();
    void on_pushButton_setting_clicked();
    // The one switch of the theme: 1 is dark, any other value is taken as 0
    // (light). Applies the look, moves the knob (at once or animated) and saves
    // the choice.
    void ApplyTheme(int index, bool immediate);
    void on_pushButton_min_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Asks whether to leave the program; true on Yes.
    bool exitConfirmed();
    struct WidgetsOnly
    {
    };
    VantorMain(QWidget* parent, WidgetsOnly);

    // The stored "ThemeIndex", and applying it at once.
    int savedThemeIndex() const;
    void applySavedTheme(int index);
    void setupForm();
    void retranslateForm();
    void buildTileLayouts();
    void Tooltip();
    void DarkTheme();
    void whiteTheme();
    void applyLook(bool dark);
    // The look alone, with the switch's knob at its place; nothing shared.
    void showLook(bool dark);
    void setKnob(bool dark, int x);
    void setCloudButton(const QString& image, const QString& tooltip = QString());
    void applyCloudButton(bool dark);
    void startCloudRelogin();
    // Opens the working window on a page and leaves the home screen.
    void openWorkingWindow(void (TracesMain::*page)());
    QFrame* workingWindowTile(QObject* watched, void (TracesMain::** page)()) const;

    // The form's widgets (object names as in the designer form).
    QWidget* central_wedget = nullptr;
    QPushButton* pushButton_close = nullptr;
    QPushButton* pushButton_min = nullptr;
    QPushButton* pushButton_max = nullptr;
    QLabel* m_CentralLogo = nullptr;
    QLabel* label_16 = nullptr;
    QLabel* m_RightImage = nullptr;
    QLabel* m_HeaderLabel = nullptr;
    QPushButton* pushButton_about = nullptr;
    QPushButton* pushButton_help = nullptr;
    QPushButton* pushButton_update = nullptr;
    QPushButton* pushButton_cloud = nullptr;
    // The update check last started here (each click starts another).
    QPointer<QCheckUpdate> m_checkUpdate;
    QFrame* main_frame = nullptr;
    QFrame* filefoder_frame = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_3 = nullptr;
    QPushButton* pushButton_filefolder = nullptr;
    QFrame* freespace_frame = nullptr;
    QLabel* label = nullptr;
    QLabel* label_4 = nullptr;
    QPushButton* pushButton_freespace = nullptr;
    QFrame* traces_frame = nullptr;
    QLabel* label_5 = nullptr;
    QLabel* label_6 = nullptr;
    QPushButton* pushButton_traces = nullptr;
    QFrame* setting_frame = nullptr;
    QLabel* label_11 = nullptr;
    QPushButton* pushButton_setting = nullptr;
    QFrame* scheduler_frame = nullptr;
    QLabel* label_9 = nullptr;
    QLabel* label_10 = nullptr;
    QPushButton* pushButton_scheduler = nullptr;
    QFrame* report_frame = nullptr;
    QLabel* label_7 = nullptr;
    QLabel* label_8 = nullptr;
    QPushButton* pushButton_report = nullptr;
    QFrame* theme_frame = nullptr;
    QLabel* label_12 = nullptr;
    QFrame* theme2_frame = nullptr;
    QLabel* label_13 = nullptr;
    QLabel* label_14 = nullptr;
    QLabel* label_15 = nullptr;

    QPropertyAnimation* m_sliderAnimation = nullptr;
    bool m_setUp = false; // finishSetup() has run
    bool m_lookOnlyAtPolish = false; // the polish gave the look only
    int m_themeAtPolish = -1; // the index applied at the polish of the show under way, else -1
    bool m_shownBefore = false;
    connecttocloud* cloudPanel();
    connecttocloud* m_cloudPanel = nullptr; // made when the cloud button is first used
    Setting* settingWindow();
    Setting* m_setting = nullptr; // made when the settings tile is first used; lives as long as the screen
    QPointer<AboutWizard> m_aboutWizard; // the newest about box
    WindowDrag m_drag;
};
