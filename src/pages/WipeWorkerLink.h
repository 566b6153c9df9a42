#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QThread;

// How the progress window reaches the erasure worker: it makes the worker for
// the current job list, clears its byte counter and asks it to stop. The
// worker is a QThread with the signals WipingStart(QString),
// WipingStatus(qint64,QString), WipingComplete(), OnSendLiveData(QString),
// OnSendFinalData(QString) and OnSendDeletedData(QString).
namespace WipeWorkerLink {

using Factory = std::function<QThread*(QObject* parent)>;

// A new, not yet started worker owned by parent; null when none can be made.
QThread* create(QObject* parent);
void resetBytes(QThread* worker);
// Fixes the process id and cloud flag the run files its records and documents under.
void setRunContext(QThread* worker, const QString& processId, int cloudConnected);
// Asks the worker to end its run; it still finishes with WipingComplete.
void requestStop(QThread* worker);

// Replaces the worker the progress window makes (nullptr restores the real one).
void setFactory(Factory factory);

} // namespace WipeWorkerLink
