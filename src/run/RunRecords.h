#pragma once

#include "engine/WipeTypes.h"
#include "records/CloudDocuments.h"
#include "records/CloudPosts.h"
#include "run/RunFacts.h"

#include <QString>

#include <memory>

class RecordsWriter;

// The records side of the start of a run: the rows written before the worker
// starts, the choice of the process id, and the facts the run's cloud
// documents are made from.
namespace RunRecords {

// Operation names of the cloud API.
inline const char* initialOperation()
{
    return "VantorFileInitialData";
}
inline const char* liveOperation()
{
    return "VantorFileLiveData";
}
inline const char* deletedOperation()
{
    return "VantorDeletedData";
}
inline const char* finalOperation()
{
    return "VantorFinalData";
}
inline const char* userDataOperation()
{
    return "UpdateVantorUserData";
}

// Encrypts and posts one document; what came of it.
CloudReply postToCloud(const QString& operation, const QString& json);

// The cloud user of the last log-in, password scrambled, as documents carry it.
CloudDocuments::CloudUser cloudUser();
// The cloud user a run settled on when it started.
CloudDocuments::CloudUser cloudUser(const RunFacts& run);
// The people named on reports and the cloud user of the last log-in, as the
// settings hold them now, into the run's facts.
void takeUserFacts(RunFacts* run);
// The process, computer and people facts of the run's initial document.
CloudDocuments::InitialFacts initialFacts(const RunFacts& run);
// The documents of the run's items and of its end, which the worker makes as
// it goes, filed under the process and cloud user the run settled on.
std::shared_ptr<const WipeDocuments> workerDocuments(const RunFacts& run);

// The next local id ("Local" + n) for a run, counted in the settings and shown
// as the newest process; returned for the run to keep.
QString numberLocally();
// Re-reads the cloud user of the last log-in from the settings.
void refreshCloudUser();
// The process, user-data and cloud-user rows of the start of a run, written
// through the run's writer at once. The process row is not marked as sent: that
// waits until the cloud has accepted every document of the run.
void insertInitialRows(RecordsWriter& writer, const RunFacts& run);
// The run's digital identifier, its signature and the identifier's Base64 text,
// made from the run's own facts and its end status (always in English), kept
// in the facts and added to the run's user-data row through the writer.
void signRun(RunFacts* run, RecordsWriter& writer);

} // namespace RunRecords
