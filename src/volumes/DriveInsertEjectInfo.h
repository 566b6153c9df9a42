#pragma once

#include "platform/DiskTool.h"
#include "platform/MountWatcher.h"

#include <QObject>
#include <QPointer>
#include <QString>

// Turns news of disks that come and go into signals for the windows. The news
// comes from a watch on the mount table: a burst of mount changes gives one
// OnDriveRefresh(), preceded by closeOpenedTab() for every disk that is gone.
class DriveInsertEjectInfo : public QObject
{
    Q_OBJECT

public:
    // With autoWatch the watch starts by itself as soon as anyone connects to
    // OnDriveRefresh(); the program's one instance works that way.
    explicit DriveInsertEjectInfo(bool autoWatch = false, QObject* parent = nullptr);
    ~DriveInsertEjectInfo() override;

    void emitForTabClose(const QString& bsdName);

    // Starts the watch of the given mount table (empty: mountTable()),
    // replacing a watch of another one; a watch of the same table keeps
    // running. Must run on this object's thread.
    void startWatching(const QString& mountInfoPath = QString(), int pollMs = MountWatcher::kPollIntervalMs,
                       int settleMs = MountWatcher::kSettleMs);
    void stopWatching();
    bool isWatching() const { return !m_watcher.isNull(); }

    // The mount table whose changes are news of drives: the system's, or a
    // file a test keeps still while the machine mounts and unmounts (empty
    // gives the system's back). Taken by the next start of a watch.
    static void setMountTable(const QString& path);
    static QString mountTable();

signals:
    void OnDriveRefresh();
    void closeOpenedTab(QString bsdName);

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    void onMountsChanged(const QStringList& vanishedDisks);

    bool m_autoWatch;
    QPointer<MountWatcher> m_watcher;
};

extern DriveInsertEjectInfo m_driveInsertEjectInfo;
