#pragma once

#include <QString>
#include <QThread>

// A worker that erases nothing and never reports: with it, a window's own
// display is what a test sees, never a run's progress.
class IdleWorker : public QThread
{
    Q_OBJECT
public:
    using QThread::QThread;
signals:
    void WipingStart(QString path);
    void WipingStatus(qint64 bytesDone, QString path);
    void WipingComplete();
    void OnSendLiveData(QString json);
    void OnSendFinalData(QString json);
    void OnSendDeletedData(QString json);

protected:
    void run() override {}
};
