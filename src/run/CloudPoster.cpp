#include "run/CloudPoster.h"

#include "run/RunRecords.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QThread>

#include <atomic>

namespace {

QMutex g_functionMutex;
CloudPoster::PostFunction g_function;
std::atomic<int> g_pending{0};
std::atomic<bool> g_leave{false};

CloudReply send(const QString& operation, const QString& json)
{
    CloudPoster::PostFunction function;
    {
        QMutexLocker lock(&g_functionMutex);
        function = g_function;
    }
    return function ? function(operation, json) : RunRecords::postToCloud(operation, json);
}

} // namespace

CloudPoster* CloudPoster::instance()
{
    static CloudPoster* const poster = new CloudPoster;
    return poster;
}

CloudPoster::CloudPoster()
{
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("CloudPoster"));
    m_worker = new QObject;
    m_worker->moveToThread(m_thread);
    QObject::connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();
    if (QCoreApplication::instance()) {
        // Give the last documents of a run a moment to leave, then end the thread before the application
        // goes.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                         [this] { shutdown(); });
    }
}

CloudPoster::~CloudPoster()
{
    shutdown();
}

void CloudPoster::shutdown()
{
    if (!m_thread)
        return;
    if (g_leave)
        return;
    waitForIdle(5000);
    m_thread->quit();
    m_thread->wait(5000);
}

quint64 CloudPoster::post(const QString& operation, const QString& json, const QString& processId,
                          std::shared_ptr<const CloudSendLock> lock)
{
    static std::atomic<quint64> tickets{0};
    const quint64 ticket = ++tickets;
    ++g_pending;
    QMetaObject::invokeMethod(
        m_worker,
        [this, ticket, operation, json, processId, lock]() mutable {
            // A post the records cannot mark is not sent: the cloud could
            // otherwise take a record twice, and Upload sends it later.
            const QStringList keys = processId.isEmpty() ? QStringList() : CloudPosts::keys(operation, json);
            const bool marked = CloudPosts::markSending(processId, keys);
            const CloudReply reply = marked ? send(operation, json) : CloudReply();
            if (marked)
                CloudPosts::markOutcome(processId, keys, reply);
            // The run's hold on sending is let go of here, not when this call
            // is destroyed after the reply was delivered: the run settles on
            // the reply and hands its records to Upload, which another sender
            // holding the run would turn away.
            lock.reset();
            --g_pending;
            const bool answered = reply.delivery == CloudReply::Delivery::Answered && reply.httpStatus < 400;
            emit replied(ticket, operation, answered ? reply.text : QString());
        },
        Qt::QueuedConnection);
    return ticket;
}

int CloudPoster::pending() const
{
    return g_pending;
}

bool CloudPoster::waitForIdle(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (g_pending > 0) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(5);
    }
    return true;
}

int CloudPoster::waiting()
{
    return g_pending;
}

void CloudPoster::leaveWaiting()
{
    g_leave = true;
}

void CloudPoster::setPostFunction(PostFunction function)
{
    QMutexLocker lock(&g_functionMutex);
    g_function = std::move(function);
}
