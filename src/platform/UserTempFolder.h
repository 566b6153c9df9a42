#pragma once

#include <QString>

// The running user's own folder in the machine's shared temporary folder:
// "/var/tmp/VantorFileEraser-<uid>" (root-prefixed). The hand-off records of
// a scheduled start and the licence store keep their names inside it, so the
// records of one user never meet, block or mislead another user's: every user
// of the computer has a folder of their own, which nobody else can write to.
namespace UserTempFolder {

// The folder of the running user (by the effective user id).
QString path();

// Makes the folder when it is missing: created exclusively by this user with
// room for this user alone (0700), never reached through a link and never
// taken over from someone else. Empty when it is ready; otherwise why not, in
// English for the log and the run's records, as one of the two reasons
// below (the refusal table names them, so the windows say them in the
// interface language).
QString make();
// The same for another folder of this user in a shared place (same policy).
QString make(const QString& folder);

// The reasons: %1 the folder, %2 the system's words; %1 the folder's name
// (taken by a folder, link or file of someone else), %2 the user it belongs to.
extern const char* const kUnusable;
extern const char* const kOtherUsers;

} // namespace UserTempFolder
