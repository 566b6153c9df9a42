#pragma once

#include <QString>

// The records and cloud side of an interactive run: the documents the progress
// window posts, the rows it writes before the worker starts, and the choice of
// the process id.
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

// The cloud's process id from the reply to the initial post: only a reply of
// the form "Success|" + one character + the id gives one; anything else gives
// an empty text and the run is numbered locally.
QString cloudIdFromReply(const QString& reply);

// Encrypts and posts one document; the service's reply, empty when nothing came back.
QString postToCloud(const QString& operation, const QString& json);

// The initial document: process, computer and user data, cloud user.
QString initialDocument();
// The cloud user alone.
QString userInfoDocument();
// The digital identifier of the finished process with the cloud user.
QString userDataUpdateDocument();

// Gives the run the next local id ("Local" + n) and counts it in the settings.
void numberLocally();
// Re-reads the cloud user of the last log-in from the settings.
void refreshCloudUser();
// The process, user-data and cloud-user rows of the start of a run, with the real cloud flag.
void insertInitialRows();

} // namespace RunRecords
