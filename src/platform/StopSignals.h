#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP as Qt events. The handler itself only writes
// the signal's number into a pipe (the one thing it may safely do); the
// event loop reads it and emits received(), where the program decides what
// to do at its own pace. Without this, the default action ends the process
// mid-write: no rows for what was erased, a fill left on the volume.
class StopSignals : public QObject
{
    Q_OBJECT
public:
    // The one object, made and hooked to the three signals at the first call
    // (from the thread of the event loop, after the application object
    // exists); null when the pipe could not be made.
    static StopSignals* install();

signals:
    void received(int signalNumber);

private:
    explicit StopSignals(int readFd);
    void readPending();

    int m_readFd;
    QSocketNotifier* m_notifier;
};
