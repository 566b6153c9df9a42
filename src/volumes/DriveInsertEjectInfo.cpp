/*
 * Keeps at most one MountWatcher per object and passes its reports on as Qt signals. With
 * autoWatch set, connecting to OnDriveRefresh() starts the watch through connectNotify(); each
 * report then reaches onMountsChanged(), which announces the vanished disks one by one before the
 * refresh. The watcher is held in a QPointer, which turns null even when the watcher's owner
 * destroys it first, so neither isWatching() nor stopWatching() meets a dangling pointer.
 */
#include "volumes/DriveInsertEjectInfo.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QThread>

DriveInsertEjectInfo m_driveInsertEjectInfo(true);

namespace {

QString& tablePath()
{
    static QString path;
    return path;
}

} // namespace

void DriveInsertEjectInfo::setMountTable(const QString& path)
{
    tablePath() = path;
}

QString DriveInsertEjectInfo::mountTable()
{
    return tablePath().isEmpty() ? DiskTool::defaultMountInfoPath() : tablePath();
}

DriveInsertEjectInfo::DriveInsertEjectInfo(bool autoWatch, QObject* parent)
    : QObject(parent), m_autoWatch(autoWatch)
{
}

DriveInsertEjectInfo::~DriveInsertEjectInfo()
{
    stopWatching();
}

void DriveInsertEjectInfo::emitForTabClose(const QString& bsdName)
{
    emit closeOpenedTab(bsdName);
}

void DriveInsertEjectInfo::startWatching(const QString& givenPath, int pollMs, int settleMs)
{
    const QString mountInfoPath = givenPath.isEmpty() ? mountTable() : givenPath;
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, mountInfoPath, pollMs, settleMs] { startWatching(mountInfoPath, pollMs, settleMs); },
            Qt::QueuedConnection);
        return;
    }
    // A running watch of this table stays as it is; new pollMs or settleMs values are not applied
    // to it.
    if (m_watcher && m_watcher->mountInfoPath() == mountInfoPath)
        return;
    stopWatching();
    // The watch belongs to the application when there is one, so its timers
    // go before the event loop does, even for an object that outlives main().
    QObject* owner = QCoreApplication::instance();
    // A QObject and its parent must live in the same thread, hence the fallback to this object.
    if (!owner || owner->thread() != thread())
        owner = this;
    m_watcher = new MountWatcher(mountInfoPath, pollMs, settleMs, owner);
    connect(m_watcher.data(), &MountWatcher::mountsChanged, this, &DriveInsertEjectInfo::onMountsChanged);
    m_watcher->start();
}

void DriveInsertEjectInfo::stopWatching()
{
    // Deleting null does nothing, so this may be called with no watch running.
    delete m_watcher.data();
}

void DriveInsertEjectInfo::connectNotify(const QMetaMethod& signal)
{
    if (m_autoWatch && signal == QMetaMethod::fromSignal(&DriveInsertEjectInfo::OnDriveRefresh) &&
        QCoreApplication::instance())
        startWatching();
}

void DriveInsertEjectInfo::onMountsChanged(const QStringList& vanishedDisks)
{
    for (const QString& name : vanishedDisks)
        emitForTabClose(name);
    emit OnDriveRefresh();
}
