/*
 * Keeps the run controller apart from the concrete worker class: callers hold a plain QThread, and
 * each function casts it to MainWipeThread where it needs more.
 */
#include "run/WipeWorkerLink.h"

#include <QThread>

#include "engine/MainWipeThread.h"

namespace {

WipeWorkerLink::Factory& factory()
{
    // Built on first use, so setFactory() works even during static initialisation.
    static WipeWorkerLink::Factory f;
    return f;
}

} // namespace

namespace WipeWorkerLink {

QThread* create(QObject* parent)
{
    if (factory())
        return factory()(parent);
    return new MainWipeThread(parent);
}

void resetBytes(QThread* worker)
{
    if (auto* wiper = qobject_cast<MainWipeThread*>(worker))
        wiper->setBytesDone(0);
}

void setRun(QThread* worker, const WipeRunContext& context, JobList* items)
{
    // The cast gives null for a null pointer or another worker type; the items then stay with the
    // caller.
    if (auto* wiper = qobject_cast<MainWipeThread*>(worker)) {
        wiper->setRunContext(context);
        wiper->setItems(std::move(*items));
        // A moved-from list has no guaranteed content, so it is emptied explicitly.
        items->clear();
    }
}

bool takeResult(QThread* worker, JobList* items, WipeRunResult* result,
                QList<WipeItemOutcome>* outcomes, int skipOutcomes)
{
    auto* wiper = qobject_cast<MainWipeThread*>(worker);
    if (!wiper)
        return false;
    // The outcomes read the items: they are made before the items are taken.
    if (outcomes)
        *outcomes = wiper->outcomes(skipOutcomes);
    *result = wiper->result();
    *items = wiper->takeItems();
    return true;
}

void requestStop(QThread* worker)
{
    if (!worker)
        return;
    if (auto* wiper = qobject_cast<MainWipeThread*>(worker))
        wiper->requestStop();
    // Also reaches a worker from a factory, which has no requestStop() to call.
    worker->requestInterruption();
}

void setHeld(QThread* worker, bool held)
{
    if (auto* wiper = qobject_cast<MainWipeThread*>(worker))
        wiper->setHeld(held);
}

void setFactory(Factory f)
{
    factory() = std::move(f);
}

} // namespace WipeWorkerLink
