#include "volumes/QAutoRefreshDriveThread.h"

#include "volumes/DriveInsertEjectInfo.h"

#include <QMutexLocker>

QAutoRefreshDriveThread m_AutoRefreshDriveThread(nullptr);

QAutoRefreshDriveThread::QAutoRefreshDriveThread(QObject* parent) : QThread(parent) {}

QAutoRefreshDriveThread::~QAutoRefreshDriveThread()
{
    m_condition.wakeOne();
}

void QAutoRefreshDriveThread::run()
{
    // Serialises registrations should run() ever be called from two threads.
    QMutexLocker lock(&m_mutex);
    m_driveInsertEjectInfo.startWatching();
}
