#pragma once

#include "app/VantorApp.h"
#include "engine/MainWipeThread.h"
#include "records/LocalDb.h"
#include "records/RecordsWriter.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

// The process row of a run begun now, under the id given, for a worker's rows
// to be written to; the id.
inline QString beginWorkerProcess(const QString& processId)
{
    LocalDb::Connection c(QStringLiteral("test"));
    QSqlQuery q(c.db());
    q.prepare(QStringLiteral("INSERT INTO ProcessInfo (ProcessID, ProcessStartTime) VALUES (?, ?)"));
    q.addBindValue(processId);
    q.addBindValue(VantorApp::OnChangeDateTime());
    q.exec();
    return processId;
}

// The item rows of a process in the order written, each as the values of the
// columns named (a comma list) joined by '|'.
inline QStringList workerFileRows(const QString& processId, const QString& columns)
{
    LocalDb::Connection c(QStringLiteral("test"));
    QSqlQuery q(c.db());
    q.prepare(QStringLiteral("SELECT %1 FROM VantorFileData WHERE ProcessID = ? ORDER BY rowid").arg(columns));
    q.addBindValue(processId);
    q.exec();
    QStringList rows;
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < q.record().count(); ++i)
            values << q.value(i).toString();
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

// The rows of a finished worker that ran without a run controller, written the
// way the controller writes them: a row per item outcome, then the process's end.
inline bool writeWorkerRecords(const MainWipeThread& worker, const QString& processId)
{
    RecordsWriter writer;
    for (const WipeItemOutcome& outcome : worker.outcomes())
        writer.addItem(processId, outcome);
    writer.add(RecordRows::runEnd(processId, worker.result()));
    return writer.flush();
}
