#pragma once

#include "engine/MainWipeThread.h"
#include "records/RecordsWriter.h"

// The rows of a finished worker that ran without a run controller, written the
// way the controller writes them: a row per item outcome, then the process's end.
inline bool writeWorkerRecords(const MainWipeThread& worker, const QString& processId)
{
    RecordsWriter writer;
    RecordRow row;
    for (const WipeItemOutcome& outcome : worker.outcomes()) {
        if (RecordRows::itemRow(processId, outcome, &row))
            writer.add(row);
    }
    writer.add(RecordRows::runEnd(processId, worker.result()));
    return writer.flush();
}
