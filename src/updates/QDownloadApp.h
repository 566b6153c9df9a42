#pragma once

#include "updates/UpdateDialog.h"
#include "updates/UpdateFetch.h"
#include "updates/UpdateInstaller.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QString>

class QFile;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QTemporaryDir;
class UpdateStaging;

// Downloads the bundle archive of a newer version into a private staging
// folder, showing the time spent and the transfer rate, then installs it in
// place of the running program's bundle on a worker thread. It ends
// Installed (OK quits the program normally so the user starts the new one)
// or Failed (the reason is shown, OK closes the window, the installed bundle
// is untouched).
class QDownloadApp : public UpdateDialog
{
    Q_OBJECT

public:
    enum class State { Downloading, Installing, Installed, Failed };

    explicit QDownloadApp(QWidget* parent);
    ~QDownloadApp() override;

    // The bundle to replace; empty means the running program's own. Tests
    // point it at a bundle under their temporary root.
    static QString bundlePathOverride;

    State state() const { return m_state; }

public slots:
    void downloadFinished(bool ok);
    void OnDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void OnOk();

signals:
    void stateChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupForm();
    void retranslateForm();
    void downloadExe();
    void CreateTitlebarLayout();
    void CreateCentralLayout();
    void SetFixedSizeWidget();
    void applyDarkTheme();
    void startInstall();
    void installFinished(const UpdateInstaller::Result& result);
    void showFailure(const QString& text);
    QString labelSheet() const;
    void showProgressText();
    // Why the program's folder cannot be changed by this user; empty when it can.
    QString folderProblem() const;

    QLabel* m_pTitleLabel = nullptr;
    QFrame* m_pBackgroundFrame = nullptr;
    QLabel* label = nullptr;
    QLabel* ThirdPageImageLabel = nullptr;
    QLabel* TransferRateLabel = nullptr;
    QPushButton* OkButton = nullptr;
    QProgressBar* ExeDownLoadProgressBar = nullptr;
    QLabel* TimeElapsedLabel = nullptr;
    QLabel* DownLoadLabel = nullptr;
    QLabel* RestartLabel = nullptr;
    QLabel* DownLoadProgressLabel = nullptr;
    QLabel* InfoLabel = nullptr;
    QLabel* m_titleLabel = nullptr;

    QElapsedTimer m_downloadTime;
    QTimer* m_tick = nullptr; // moves the elapsed time while nothing arrives
    qint64 m_received = 0;
    qint64 m_total = 0;
    UpdateFetch m_fetch;
    UpdateStaging* m_updateLock = nullptr; // held from the download to the end of the installation
    QTemporaryDir* m_staging = nullptr;
    QFile* m_file = nullptr;
    QString m_bundlePath;
    State m_state = State::Downloading;
    QString m_failureText;
};
