#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// What came of one post to the cloud.
struct CloudReply
{
    enum class Delivery {
        NotSent,  // the document did not leave this machine whole: the cloud cannot have it
        Answered, // the service answered (text, httpStatus)
        NoAnswer, // the whole document left and no answer came: the cloud may have it
    };

    CloudReply() = default;
    // A reply as a post function gives it: a text is an answer, no text a post
    // that did not get out.
    CloudReply(const QString& reply) // NOLINT: replies are texts where the delivery is plain
        : text(reply), delivery(reply.isEmpty() ? Delivery::NotSent : Delivery::Answered)
    {
    }
    CloudReply(const QString& reply, Delivery how, int status = 0) : text(reply), delivery(how), httpStatus(status)
    {
    }

    // The one rule for every post: the service took the document when it
    // answered "Success" (blanks around it aside), and not otherwise.
    static bool accepted(const QString& reply);
    bool accepted() const { return delivery == Delivery::Answered && httpStatus < 400 && accepted(text); }

    QString text;
    Delivery delivery = Delivery::NotSent;
    int httpStatus = 0; // 0 when no HTTP answer came
};

// Which of a process's posts the cloud took, kept in the records (table
// CloudPosts) so that nothing is sent to the cloud twice. A post is marked as
// on its way before it leaves and as taken once the cloud accepted it; a
// refused post, or one that never left, is forgotten and may be sent again.
// A post that left whole but got no answer (a time-out, a dropped connection,
// the program ended meanwhile) stays marked as on its way: the cloud may have
// it, and the documents have no way of telling it a repeat, so it is not sent again.
// Only the holder of the run's CloudSendLock reads the marks to decide what
// to send and marks posts, so no two processes send the same record. The
// table is made with the others (LocalDb::initDb).
namespace CloudPosts {

enum State { Taken = 1, OnItsWay = 2 };

// The records a document carries, each by a key of its own: a file by its
// path, start time and name, an unused space by its volume and start time, the
// end of a process and its identifier by their operation. None for a document
// that carries no record (the start, the cloud user alone).
QStringList keys(const QString& operation, const QString& json);

// Marks the records as on their way; false when the records cannot take it.
bool markSending(const QString& processId, const QStringList& keys);
// Records what came of the post whose records were marked by markSending().
bool markOutcome(const QString& processId, const QStringList& keys, const CloudReply& reply);
// The marks of a process: how many records of each key are taken, and how many on their way.
struct Marks
{
    QHash<QString, int> taken;
    QHash<QString, int> onItsWay;
};
Marks marksOf(const QString& processId);

} // namespace CloudPosts
