#pragma once

#include "engine/MainWipeThread.h"
#include "records/RecordsWriter.h"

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
