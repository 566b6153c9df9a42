#include "widgets/BusyWork.h"

#include "widgets/AnimationWindow.h"

#include <QEventLoop>
#include <QThread>

#include <memory>

namespace BusyWork {

std::function<void()> beforeWork;

namespace {

// How long work may take before the busy sign is shown: less is not seen as
// a wait, and spares a flash of the sign for every small selection.
constexpr unsigned long kQuickMs = 100;

} // namespace

void run(const std::function<void()>& work)
{
    const std::function<void()> before = beforeWork;
    std::unique_ptr<QThread> thread(QThread::create([&work, before] {
        if (before)
            before();
        work();
    }));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    thread->start();
    if (thread->wait(kQuickMs))
        return;
    AnimationWindow busy(true, nullptr);
    busy.setWindowModality(Qt::ApplicationModal);
    busy.show();
    // The thread may have ended before the loop runs; its queued signal still
    // reaches the loop then.
    if (!thread->isFinished())
        loop.exec();
    thread->wait();
}

} // namespace BusyWork
