#pragma once

#include "engine/WipeTypes.h"
#include "pages/WipingWizard.h"
#include "shell/FramelessWindow.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QString>

class QTreeWidgetItem;
class FileFolder;
class EraseUnusedSpace;
class EraseTraces;

// Flags shared by the working window, the home screen, the cloud panel and the
// pages (see the comments where they are written).
extern bool CheckCloudConnected; // the working window is the active window
extern bool bSkipTheme;          // page buttons do not re-apply the theme
extern QString userName;         // last component of the home folder
extern QString userPath;         // "/private/var/" for root, "/Users/" otherwise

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
    void OnCheckFullDiskAccess();

    // ---- erase request (Erase Now) ----
    void OnclickedRegister();
    bool AddAppWipingInfo(APPWIPINGINFO& item);
    qint64 dirSize(const QString& path);
    QString getItemFullPath(QTreeWidgetItem* item);
    QString GetMountPoint(const QString& volumeId);

    // ---- pages (the window owns them) ----
    FileFolder* fileFolderPage() const { return m_fileFolder; }
    EraseUnusedSpace* unusedSpacePage() const { return m_eraseUnusedSpace; }
    EraseTraces* tracesPage() const { return m_eraseTraces; }
    WipingWizard* wipingWizard() const { return m_wipingWizard; }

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
    void GetUserName();

private:
    explicit TracesMain(QWidget* parent = nullptr);

    static TracesMain* Instance;

    FileFolder* m_fileFolder = nullptr;
    EraseUnusedSpace* m_eraseUnusedSpace = nullptr;
    EraseTraces* m_eraseTraces = nullptr;
    QHash<QString, QString> m_selectedVolumes; // volume id -> card title, per request
    QPointer<WipingWizard> m_wipingWizard;     // progress window of the last request
};
