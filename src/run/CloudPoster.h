#pragma once

#include "records/CloudPosts.h"
#include "records/CloudSendLock.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QThread;

// Sends the documents of erasure runs to the cloud from a thread of its own,
// one after the other in the order they were handed in, so a slow or dead
// service never freezes a window or the Stop button. Replies come back as a
// queued signal on the thread that owns the poster.
class CloudPoster : public QObject
{
    Q_OBJECT
public:
    // Encrypts and posts one document; returns what came of it.
    using PostFunction = std::function<CloudReply(const QString& operation, const QString& json)>;

    static CloudPoster* instance();

    // Queues one post; returns its ticket, echoed by replied(). With a
    // process id, the records of the document are marked in that process's
    // records as on their way before the post and as taken once the cloud took them.
    // The run's send lock, when given, is kept until the post is done: no
    // other sender touches the run's records while one of its posts may leave.
    quint64 post(const QString& operation, const QString& json, const QString& processId = QString(),
                 std::shared_ptr<const CloudSendLock> lock = nullptr);
    // Posts waiting or running.
    int pending() const;
    // Blocks until every queued post is done or the time is up; for shutting down and tests.
    // Static: asking must not start the poster's thread when nothing was ever posted.
    static bool waitForIdle(int timeoutMs);
    // Posts waiting or running; asking starts nothing.
    static int waiting();
    // The program ends without waiting for the posts left: their runs stay
    // marked as not sent, for the report list's Upload.
    static void leaveWaiting();

    // Replaces how a document is sent (nullptr restores the cloud client).
    static void setPostFunction(PostFunction function);

signals:
    void replied(quint64 ticket, const QString& operation, const QString& reply);

private:
    CloudPoster();
    ~CloudPoster() override;
    void shutdown();

    QThread* m_thread = nullptr;
    QObject* m_worker = nullptr;
};
