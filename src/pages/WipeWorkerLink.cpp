#include "pages/WipeWorkerLink.h"

#include <QThread>

#if __has_include("engine/MainWipeThread.h")
#include "engine/MainWipeThread.h"
#define VANTOR_HAVE_ENGINE 1
#endif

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
#ifdef VANTOR_HAVE_ENGINE
    return new MainWipeThread(parent);
#else
    return nullptr;
#endif
}

void resetBytes(QThread* worker)
{
#ifdef VANTOR_HAVE_ENGINE
    if (auto* wiper = qobject_cast<MainWipeThread*>(worker))
        wiper->setBytesDone(0);
#else
    Q_UNUSED(worker);
#endif
}

void requestStop(QThread* worker)
{
    if (!worker)
        return;
#ifdef VANTOR_HAVE_ENGINE
    if (auto* wiper = qobject_cast<MainWipeThread*>(worker))
        wiper->requestStop();
#endif
    worker->requestInterruption();
}

void setFactory(Factory f)
{
    factory() = std::move(f);
}

} // namespace WipeWorkerLink
