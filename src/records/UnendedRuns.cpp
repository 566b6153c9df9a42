#include "records/UnendedRuns.h"

#include "records/ErasingList.h"
#include "records/LocalDb.h"
#include "records/RecordsJournal.h"
#include "records/RecordsWriter.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutex>
#include <QSqlError>
#include <QSqlQuery>

#include <vector>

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

// What the next notice tells: the runs closed since the last one was taken.
// Put in words only when it is taken, in the language of the window by then.
struct Told
{
    QString id;
    QString start;
    int erased = 0;
    int partly = 0;
    int notReached = 0;
};
QMutex s_noticeMutex;
QList<Told> s_told;


} // namespace

QStringList UnendedRuns::closeAll()
{
    if (RecordsJournal::isPending())
        return {};
    // The items a run was erasing when it ended get their rows first, so its
    // counts below take them in.
    std::vector<ErasingList::Recovered> recovered;
    if (!ErasingList::recover(&recovered) || RecordsJournal::isPending())
        return {};
    QStringList closed;
    QList<Told> told;
    QList<RecordRow> ends;
    {
        LocalDb::Connection connection(QStringLiteral("UnendedRuns"));
        if (!connection.isOpen())
            return {};
        QSqlQuery q(connection.db());
        if (!q.exec(QStringLiteral("SELECT ProcessID, ProcessStartTime, TotalFiles FROM ProcessInfo "
                                   "WHERE Status IS NULL OR Status = ''"))) {
            qWarning().noquote() << "Records: cannot look for runs that never ended:" << q.lastError().text();
            return {};
        }
        while (q.next()) {
            const QString id = q.value(0).toString();
            // Going on in another process (or this one): not ours to close.
            if (ErasingList::isLive(id))
                continue;
            ErasingList::Recovered found;
            for (const ErasingList::Recovered& r : recovered) {
                if (r.processId == id)
                    found = r;
            }
            Tally tally;
            tallyItems(connection.db(), "VantorFileData", "FileStatus", id, &tally);
            tallyItems(connection.db(), "VantorDeletedData", "Status", id, &tally);
            const QString end = tally.lastEnd.isEmpty() ? q.value(1).toString() : tally.lastEnd;
            // Every item the run was given counts, also those it never reached.
            const int rows = tally.completed + tally.failed;
            const int total = std::max({q.value(2).toInt(), found.total, rows});
            ends << RecordRows::processEnd(id, total, tally.completed, total - tally.completed, end,
                                           QStringLiteral("Aborted"), 0);
            closed << id;
            told << Told{id, q.value(1).toString(), tally.completed, found.partly,
                         total - rows + found.notReached};
        }
    }
    if (ends.isEmpty())
        return {};
    // Written at once, row by row: this may run on a thread without an event
    // loop, where the writer's delayed batch would wait for a timer that never fires.
    RecordsWriter writer;
    for (const RecordRow& row : qAsConst(ends)) {
        if (!writer.write(row) && writer.rowsLost() > 0)
            return {};
    }
    qWarning().noquote() << "Records: runs that never ended were closed as aborted:"
                         << closed.join(QStringLiteral(", "));
    {
        QMutexLocker lock(&s_noticeMutex);
        s_told += told;
    }
    return closed;
}

QString UnendedRuns::takeNotice()
{
    QMutexLocker lock(&s_noticeMutex);
    if (s_told.isEmpty())
        return QString();
    QString notice =
        QCoreApplication::translate("UnendedRuns", "Vantor File Eraser ended before an erasure was finished.");
    for (const Told& run : qAsConst(s_told))
        notice += QLatin1Char('\n') +
                  QCoreApplication::translate("UnendedRuns",
                                              "Erasure %1, started %2: %3 items erased, %4 left partly "
                                              "overwritten (erase them again), %5 not reached.")
                      .arg(run.id, run.start)
                      .arg(run.erased)
                      .arg(run.partly)
                      .arg(run.notReached);
    notice += QStringLiteral("\n\n") +
              QCoreApplication::translate("UnendedRuns",
                                          "On the Reports page, each erasure has a row for every item it "
                                          "erased or left partly overwritten.");
    s_told.clear();
    return notice;
}
