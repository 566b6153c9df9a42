/*
 * Keeps one row in CloudPosts for each record of a post, so a sender can tell what the cloud has
 * or may have. keys() derives the record keys from a document, markSending() stores them before
 * the post, and markOutcome() then changes, keeps or deletes those rows by the reply. Both calls
 * need the same keys, and both write through forEachKey(), which applies all of them or none.
 * marksOf() reads the rows back as counts.
 */
#include "records/CloudPosts.h"

#include "records/LocalDb.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>

bool CloudReply::accepted(const QString& reply)
{
    // The whole text must match: "Success\n" is accepted, "Success|12" is not.
    return reply.trimmed() == QLatin1String("Success");
}

namespace CloudPosts {

namespace {

// The parts of a key never meet inside a path, a time or a name.
const QChar kSeparator(0x1f);

bool run(QSqlQuery& query, const char* what)
{
    if (query.exec())
        return true;
    qWarning().noquote() << "CloudPosts:" << what << query.lastError().text();
    return false;
}

// One statement per key, all in one transaction.
bool forEachKey(const QString& processId, const QStringList& keys, const QString& sql, const char* what)
{
    // A document without records has nothing to mark, which counts as success without opening the
    // database.
    if (keys.isEmpty())
        return true;
    LocalDb::Connection connection(QStringLiteral("cloudPosts"));
    QSqlDatabase db = connection.db();
    if (!db.isOpen())
        return false;
    db.transaction();
    QSqlQuery query(db);
    query.prepare(sql);
    bool ok = true;
    for (const QString& key : keys) {
        // Bound by position, so each statement passed in must have the process id as its first
        // placeholder and the key as its second.
        query.bindValue(0, processId);
        query.bindValue(1, key);
        // run() stands first so that it is still called after a failure, and each key that fails
        // is logged.
        ok = run(query, what) && ok;
    }
    query.finish();
    if (ok && db.commit())
        return true;
    // One failed key undoes the marks of the others too, so a post is never half marked.
    db.rollback();
    return false;
}

} // namespace

QStringList keys(const QString& operation, const QString& json)
{
    const QJsonObject document = QJsonDocument::fromJson(json.toUtf8()).object();
    QStringList found;
    const QJsonArray files = document.value(QLatin1String("EraseFileData")).toArray();
    for (const QJsonValue& value : files) {
        const QJsonObject file = value.toObject();
        // The operation leads the key, so the same file sent under another operation has a key of
        // its own. A missing field leaves an empty part and the others keep their places.
        found << QStringList{operation, file.value(QLatin1String("FilePath")).toString(),
                             file.value(QLatin1String("FileStartTime")).toString(),
                             file.value(QLatin1String("FileName")).toString()}
                     .join(kSeparator);
    }
    const QJsonArray spaces = document.value(QLatin1String("EraseDeletedData")).toArray();
    for (const QJsonValue& value : spaces) {
        const QJsonObject space = value.toObject();
        found << QStringList{operation, space.value(QLatin1String("DriveLabel")).toString(),
                             space.value(QLatin1String("FileStartTime")).toString()}
                     .join(kSeparator);
    }
    // The end of a process and its identifier are one of a kind for each process.
    if (operation == QLatin1String("VantorFinalData") || operation == QLatin1String("UpdateVantorUserData"))
        found << operation;
    return found;
}

bool markSending(const QString& processId, const QStringList& keys)
{
    return forEachKey(processId, keys,
                      QStringLiteral("INSERT INTO CloudPosts (ProcessID, Record, State) VALUES (?, ?, %1)")
                          .arg(int(OnItsWay)),
                      "mark on its way");
}

// Must follow markSending() with the same keys, since only rows still on their way are touched. A
// key without such a row changes nothing and is no failure.
bool markOutcome(const QString& processId, const QStringList& keys, const CloudReply& reply)
{
    // One mark per record: two records with the same key are two marks.
    const QString one = QStringLiteral("rowid = (SELECT rowid FROM CloudPosts WHERE ProcessID = ? AND Record = ? "
                                       "AND State = %1 LIMIT 1)")
                            .arg(int(OnItsWay));
    // With the same key twice, the first update takes one row out of the on-its-way state, so the
    // second finds the other row.
    if (reply.accepted())
        return forEachKey(processId, keys,
                          QStringLiteral("UPDATE CloudPosts SET State = %1 WHERE ").arg(int(Taken)) + one,
                          "mark taken");
    // The rows stay on their way, as the cloud may have the document.
    if (reply.delivery == CloudReply::Delivery::NoAnswer)
        return true;
    // Reached when the post never left or was refused, which includes a "Success" text with an
    // HTTP status of 400 or more.
    return forEachKey(processId, keys, QStringLiteral("DELETE FROM CloudPosts WHERE ") + one, "forget");
}

Marks marksOf(const QString& processId)
{
    Marks marks;
    LocalDb::Connection connection(QStringLiteral("cloudPostsRead"));
    QSqlQuery query(connection.db());
    query.prepare(QStringLiteral("SELECT Record, State FROM CloudPosts WHERE ProcessID = ?"));
    query.bindValue(0, processId);
    if (!query.exec())
        return marks; // no table yet: nothing was posted with marks
    while (query.next()) {
        // Any state other than Taken counts as on its way.
        QHash<QString, int>& into = query.value(1).toInt() == Taken ? marks.taken : marks.onItsWay;
        // A new key starts at 0, so two rows with the same key give 2.
        into[query.value(0).toString()] += 1;
    }
    return marks;
}

} // namespace CloudPosts
