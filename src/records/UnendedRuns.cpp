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

#include <algorithm>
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
    QStringList fillsLeft; // fill folders it left that could not be removed, each with why
    bool ranToEnd = false; // it ended as it should, but its rows could not all be stored then
    bool stored = true;    // its rows are stored (in the database or the journal)
};
QMutex s_noticeMutex;
QList<Told> s_told;


} // namespace

QStringList UnendedRuns::closeAll()
{
    // Rows waiting in the journal may be among a killed run's own: its list
    // is then only read (and told) until they are in the database.
    const bool rowsWaited = RecordsJournal::isPending();
    // The items a run was erasing when it ended get their rows first, so its
    // counts below take them in.
    std::vector<ErasingList::Recovered> recovered;
    ErasingList::recover(&recovered, rowsWaited);
    // The rows just made went to the journal (the database takes none now):
    // the runs are closed there too, counting them, and reach the database with them.
    const bool rowsWait = RecordsJournal::isPending();
    QStringList closed;
    QList<Told> told;
    QList<RecordRow> ends;
    const auto toldOf = [](const ErasingList::Recovered& run) {
        return Told{run.processId, run.startTime, run.erased,      run.partly,
                    run.notReached, run.fillsLeft, !run.endStatus.isEmpty(), run.stored};
    };
    // A run whose rows could not be stored is told as its list tells it.
    std::vector<const ErasingList::Recovered*> stored;
    for (const ErasingList::Recovered& run : recovered) {
        if (run.stored)
            stored.push_back(&run);
        else
            told << toldOf(run);
    }
    if (!rowsWaited) {
        LocalDb::Connection connection(QStringLiteral("UnendedRuns"));
        if (connection.isOpen()) {
            QSqlQuery q(connection.db());
            if (!q.exec(QStringLiteral("SELECT ProcessID, ProcessStartTime, TotalFiles, Status FROM ProcessInfo"))) {
                qWarning().noquote() << "Records: cannot look for runs that never ended:" << q.lastError().text();
            }
            while (q.isActive() && q.next()) {
                const QString id = q.value(0).toString();
                const bool ended = !q.value(3).toString().isEmpty();
                const auto found = std::find_if(stored.begin(), stored.end(),
                                                [&id](const ErasingList::Recovered* r) { return r->processId == id; });
                const ErasingList::Recovered* run = found == stored.end() ? nullptr : *found;
                // A run that ended needs nothing, unless a start of another
                // version closed it before its items had their rows: its
                // counts are made again with them, its status kept.
                if (ended && !(run && run->erased + run->partly + run->notReached > 0))
                    continue;
                // Going on in another process (or this one): not ours to close.
                if (!ended && ErasingList::isLive(id))
                    continue;
                if (run)
                    stored.erase(found);
                Tally tally;
                tallyItems(connection.db(), "VantorFileData", "FileStatus", id, &tally);
                tallyItems(connection.db(), "VantorDeletedData", "Status", id, &tally);
                if (run && rowsWait) {
                    tally.completed += run->erased;
                    tally.failed += run->partly + run->notReached;
                }
                const bool ranToEnd = run && !run->endStatus.isEmpty();
                const QString end = ranToEnd ? run->endTime
                                    : tally.lastEnd.isEmpty() ? q.value(1).toString()
                                                              : tally.lastEnd;
                // Every item the run was given counts, also those it never reached.
                const int rows = tally.completed + tally.failed;
                const int total = std::max({q.value(2).toInt(), run ? run->total : 0, rows});
                if (ended)
                    ends << RecordRows::processCounts(id, total, tally.completed, total - tally.completed);
                else
                    ends << RecordRows::processEnd(id, total, tally.completed, total - tally.completed, end,
                                                   ranToEnd ? run->endStatus : QStringLiteral("Aborted"), 0);
                closed << id;
                Told one{id, q.value(1).toString(), tally.completed, run ? run->partly : 0,
                         total - rows + (run ? run->notReached : 0), run ? run->fillsLeft : QStringList(),
                         ranToEnd};
                told << one;
            }
        }
    }
    // Runs whose start was stored only now, beside their items, in the
    // journal: closed there as well.
    for (const ErasingList::Recovered* run : stored) {
        if (!rowsWait)
            continue;
        const int failed = run->partly + run->notReached;
        const int total = std::max(run->total, run->erased + failed);
        const bool ranToEnd = !run->endStatus.isEmpty();
        ends << RecordRows::processEnd(run->processId, total, run->erased, total - run->erased,
                                       ranToEnd ? run->endTime : run->startTime,
                                       ranToEnd ? run->endStatus : QStringLiteral("Aborted"), 0);
        closed << run->processId;
        told << toldOf(*run);
    }
    // Written at once, row by row: this may run on a thread without an event
    // loop, where the writer's delayed batch would wait for a timer that never fires.
    if (!ends.isEmpty()) {
        RecordsWriter writer;
        for (const RecordRow& row : qAsConst(ends)) {
            if (!writer.write(row) && writer.rowsLost() > 0) {
                closed.clear();
                break;
            }
        }
    }
    if (!closed.isEmpty())
        qWarning().noquote() << "Records: runs that never ended were closed as aborted:"
                             << closed.join(QStringLiteral(", "));
    if (!told.isEmpty()) {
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
    QStringList lines;
    if (std::any_of(s_told.cbegin(), s_told.cend(), [](const Told& run) { return !run.ranToEnd; }))
        lines << QCoreApplication::translate("UnendedRuns", "Vantor File Eraser ended before an erasure was finished.");
    bool unstored = false;
    for (const Told& run : qAsConst(s_told)) {
        if (run.ranToEnd)
            lines << QCoreApplication::translate("UnendedRuns",
                                                 "Erasure %1, started %2, ran to its end, but its records could not "
                                                 "all be stored then: %3 items erased, %4 not erased.")
                         .arg(run.id, run.start)
                         .arg(run.erased)
                         .arg(run.partly + run.notReached);
        else
            lines << QCoreApplication::translate("UnendedRuns",
                                                 "Erasure %1, started %2: %3 items erased, %4 left partly "
                                                 "overwritten (erase them again), %5 not reached.")
                         .arg(run.id, run.start)
                         .arg(run.erased)
                         .arg(run.partly)
                         .arg(run.notReached);
        for (const QString& fill : run.fillsLeft)
            lines << QCoreApplication::translate("UnendedRuns",
                                                 "The fill files it left could not be removed: %1. The volume "
                                                 "stays full until that folder is removed.")
                         .arg(fill);
        unstored = unstored || !run.stored;
    }
    QString notice = lines.join(QLatin1Char('\n'));
    notice += QStringLiteral("\n\n") +
              (unstored ? QCoreApplication::translate("UnendedRuns",
                                                      "The records database cannot take the rows of these items "
                                                      "now. They are written at a later start.")
                        : QCoreApplication::translate("UnendedRuns",
                                                      "On the Reports page, each erasure has a row for every item it "
                                                      "erased or left partly overwritten."));
    s_told.clear();
    return notice;
}
