#pragma once

#include "engine/JobList.h"
#include "engine/WipeTypes.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QThread;

// How the run controller reaches the erasure worker: it makes the worker, hands
// it the items and the run context, clears its byte counter, asks it to stop and
// reads the items and the result back. The worker is a QThread with the signals
// WipingStart(QString), WipingStatus(qint64,QString), WipingComplete(),
// OnSendLiveData(QString), OnSendFinalData(QString) and OnSendDeletedData(QString);
// the real one also reports ItemFinished(WipeItemOutcome).
namespace WipeWorkerLink {

using Factory = std::function<QThread*(QObject* parent)>;

// A new, not yet started worker owned by parent; null when none can be made.
QThread* create(QObject* parent);
void resetBytes(QThread* worker);
// Fixes what the run files its records and documents under, and the items it
// erases. A worker that gives its items back takes them over (the list is
// left empty): the worker changes every item, and a list still shared would
// be copied whole at its first change.
void setRun(QThread* worker, const WipeRunContext& context, JobList* items);
// The items with their statuses, the counted result and the item outcomes of a
// finished worker, those before `skipOutcomes` left out (their reports
// arrived); false when the worker keeps none (the items then stay as they
// were handed in).
bool takeResult(QThread* worker, JobList* items, WipeRunResult* result,
                QList<WipeItemOutcome>* outcomes = nullptr, int skipOutcomes = 0);
// Asks the worker to end its run; it still finishes with WipingComplete.
void requestStop(QThread* worker);
// Holds the worker at its next safe point, or lets it go on.
void setHeld(QThread* worker, bool held);

// Replaces the worker a run makes (nullptr restores the real one).
void setFactory(Factory factory);

} // namespace WipeWorkerLink
