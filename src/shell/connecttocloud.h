#pragma once

#include "cloud/VantorCloudService.h"

#include <QPoint>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

class Ui_connecttocloud;

// True once Login was pressed, false once Logout was pressed (read by the
// working window's theme code).
extern bool CloudLogin;
// True while the working window hosts the pages; the panel then has the
// window's cloud icon refreshed after a log-in or log-out.
extern bool CheckCloudConnected;

// The small frameless panel in which the user connects the program to a
// cloud account and disconnects it again.
class connecttocloud : public QWidget
{
    Q_OBJECT

public:
    // What making the panel does to the application's cloud flag: a panel
    // made at the start of a window counts a stored account as connected; one
    // made later shows the flag as the window's own check left it.
    enum FlagUse { TakeStoredAccount, FlagAsItIs };
    explicit connecttocloud(QWidget* parent = nullptr, FlagUse flagUse = TakeStoredAccount);
    ~connecttocloud() override;

    // The connected look (non-zero) or the not-connected look.
    void OnResetCloudSetting(int connected);
    // Re-applies the theme and the look from the stored account.
    void DarkWhitetheme();
    // The stored account in the fields, and the look of the cloud state the
    // next run will use (the flag), without changing it.
    void showCloudState();

    // Called after a log-in or log-out while CheckCloudConnected is set; the
    // working window installs its cloud-icon refresh here.
    static std::function<void()> changeCloudIcon;

    // The settings keys are written for the owner only: they hold the password.
    static void storeAccount(const QString& settingsPath, const QString& url, const QString& userId,
                             const QString& password);

    // Limits of the account check behind Login (each probe and the log-in
    // post), in milliseconds. Tests shorten them.
    static int logInTimeLimitMs;
    // True while the account check runs; the panel then says it is waiting and
    // its Login button cancels the check.
    bool isCheckingAccount() const { return m_check != nullptr; }

signals:
    void cloudLoginStatusChanged(bool loggedIn);
    void languageChanged();

private slots:
    void on_Cloud_Login_btn_clicked();
    void on_pushButton_close_clicked();
    void on_Cloud_Logout_btn_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const char* m_statusLook = "statusBad";
    void applyTheme(bool dark);
    void fitTexts();
    void setConnectedLook(bool connected);
    // Colours the status line by what it says ("statusGood", "statusBad",
    // "statusBusy"); kept so that a theme change recolours it for the new ground.
    void setStatusLook(const char* status);
    // The encrypted account-check document for the typed credentials.
    QString accountDocument(const QString& userId, const QString& password) const;
    void setWaitingLook(bool waiting);
    // The answer of the account check, back on the panel's thread.
    void onAccountChecked();
    // Drops a running check: its answer, whenever it comes, changes nothing.
    void cancelAccountCheck();

    // One account check on a thread of its own; the panel keeps what it needs
    // to act on the answer.
    struct AccountCheck
    {
        QThread* thread = nullptr;
        std::shared_ptr<std::atomic_bool> cancel;
        std::shared_ptr<QString> reply;
        std::shared_ptr<bool> serviceLive;
        QString url;
        QString userId;
        QString password;
    };
    std::unique_ptr<AccountCheck> m_check;
    bool dragging = false;
    QPoint dragOffset;
    Ui_connecttocloud* ui;
};
