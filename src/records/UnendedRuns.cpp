#include "records/UnendedRuns.h"

#include "platform/RunLock.h"
#include "records/ErasingList.h"
#include "records/LocalDb.h"
#include "records/RecordsJournal.h"
#include "records/RecordsWriter.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

namespace {

struct Tally
{
    int completed = 0;
    int failed = 0;
    QString lastEnd;
};

// The item rows a run left in one of the two item tables.
void tallyItems(QSqlDatabase db, const char* table, const char* statusColumn, const QString& processId,
                Tally* tally)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT %1, FileEndTime FROM %2 WHERE ProcessId = ?")
                  .arg(QLatin1String(statusColumn), QLatin1String(table)));
    q.addBindValue(processId);
    if (!q.exec())
        return;
    while (q.next()) {
        ++(q.value(0).toString() == QLatin1String("Completed") ? tally->completed : tally->failed);
        // Stored as "yyyy-MM-dd hh:mm:ss": the text order is the time order.
        tally->lastEnd = qMax(tally->lastEnd, q.value(1).toString());
    }
}

} // namespace

QStringList UnendedRuns::closeAll()
{
    RunLock lock;
    if (!lock.tryAcquire() || RecordsJournal::isPending())
        return {};
    // The items a run was erasing when it ended get their rows first, so its
    // counts below take them in.
    if (ErasingList::recover() < 0 || RecordsJournal::isPending())
        return {};
    QStringList closed;
    QList<RecordRow> ends;
    {
        LocalDb::Connection connection(QStringLiteral("UnendedRuns"));
        if (!connection.isOpen())
            return {};
        QSqlQuery q(connection.db());
        if (!q.exec(QStringLiteral("SELECT ProcessID, ProcessStartTime FROM ProcessInfo "
                                   "WHERE Status IS NULL OR Status = ''"))) {
            qWarning().noquote() << "Records: cannot look for runs that never ended:" << q.lastError().text();
            return {};
        }
        while (q.next()) {
            const QString id = q.value(0).toString();
            Tally tally;
            tallyItems(connection.db(), "VantorFileData", "FileStatus", id, &tally);
            tallyItems(connection.db(), "VantorDeletedData", "Status", id, &tally);
            const QString end = tally.lastEnd.isEmpty() ? q.value(1).toString() : tally.lastEnd;
            ends << RecordRows::processEnd(id, tally.completed + tally.failed, tally.completed, tally.failed,
                                           end, QStringLiteral("Aborted"), 0);
            closed << id;
        }
    }
    if (ends.isEmpty())
        return {};
    // Written at once, row by row: this may run on a thread without an event
    // loop, where the writer's delayed batch would wait for a timer that never fires.
    RecordsWriter writer;
    for (const RecordRow& row : qAsConst(ends)) {
        if (!writer.write(row))
            return {};
    }
    qWarning().noquote() << "Records: runs that never ended were closed as aborted:"
                         << closed.join(QStringLiteral(", "));
    return closed;
}
