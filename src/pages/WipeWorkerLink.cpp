/*
 * Makes the erasure worker, through a replaceable factory if one is set, and drives it as a plain
 * QThread, casting to MainWipeThread for calls only that class has.
 */
#include "pages/WipeWorkerLink.h"

#include <QThread>

#include "engine/MainWipeThread.h"

namespace {

WipeWorkerLink::Factory& factory()
{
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
    // A null worker or one of another class fails the cast and is left alone.
    if (auto* wiper = qobject_cast<MainWipeThread*>(worker))
        wiper->setBytesDone(0);
}

void setRunContext(QThread* worker, const QString& processId, int cloudConnected)
{
    if (auto* wiper = qobject_cast<MainWipeThread*>(worker))
        wiper->setRunContext(processId, cloudConnected);
}

void requestStop(QThread* worker)
{
    if (!worker)
        return;
    if (auto* wiper = qobject_cast<MainWipeThread*>(worker))
        wiper->requestStop();
    // Also reaches a worker that is no MainWipeThread, but only sets a flag its code must poll.
    worker->requestInterruption();
}

void setFactory(Factory f)
{
    factory() = std::move(f);
}

} // namespace WipeWorkerLink
