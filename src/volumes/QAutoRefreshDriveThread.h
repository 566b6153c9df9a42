#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

// The drive watch's registration step. It is never started as a thread: the
// unused-space page calls run() directly, on the GUI thread, whenever it
// suspects the set of drives has changed; run() makes sure the mount table
// is being watched, so the news reaches DriveInsertEjectInfo's signals.
class QAutoRefreshDriveThread : public QThread
{
    Q_OBJECT

public:
    explicit QAutoRefreshDriveThread(QObject* parent = nullptr);
    ~QAutoRefreshDriveThread() override;

    void run() override;

private:
    QMutex m_mutex;
    QWaitCondition m_condition;
    int m_state = 0;
};

extern QAutoRefreshDriveThread m_AutoRefreshDriveThread;
