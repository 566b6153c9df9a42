#pragma once

#include <QString>

// Where this user's own files live. Every user, the administrator included,
// keeps the program's data (settings, records database and its journal, task
// lists, the saved password, local reports, the saved selection, the run
// lock) in the user's data folder, and the scheduled tasks' agent files in the
// user's configuration folder, so the program never needs rights beyond the
// user's. Both follow the XDG base-directory variables and HOME.
namespace DataFolder {

// "$XDG_DATA_HOME/VantorFileEraser", by default "~/.local/share/VantorFileEraser".
QString path();
// The data folder of a session whose home folder and XDG_DATA_HOME are these
// (an empty or relative XDG_DATA_HOME means the default below the home).
QString pathIn(const QString& home, const QString& dataHome);

// "$XDG_CONFIG_HOME/VantorFileEraser", by default "~/.config/VantorFileEraser".
QString configPath();

// Creates the data folder and makes it its owner's alone (0700), also when it
// was there already; empty when it is there, else why it could not be made.
QString make();

// Whether the data folder is this user's own. The settings, the records and
// the journal are only as safe as the folders that hold them: another user
// who may change the data folder, or a folder above it, can plant links and
// files there and silence the records. So the data folder and every folder
// above it up to the home folder (or, for a data folder outside the home, up
// to the base folder it was given) must belong to this user or to root, and
// no other user may write to them. Above the data folder itself, a sticky
// folder of this user or of root is allowed: there others may add names of
// their own but cannot move or replace ours. Folders not made yet are not
// looked at.
enum class Ownership { Own, OtherOwner, OthersCanWrite };
// The first folder of that chain, from the data folder upwards, that is not
// the user's own goes into *folder.
Ownership ownership(QString* folder = nullptr);
// The same for the configuration folder, which holds the scheduled tasks'
// agents: what they say goes into the user's crontab, and so runs as the user.
Ownership configOwnership(QString* folder = nullptr);
// The same for the data folder of a session whose home folder and
// XDG_DATA_HOME are these (an agent's environment).
Ownership ownershipIn(const QString& home, const QString& dataHome, QString* folder = nullptr);
// True when the file is a regular file of this user's that no one else may write to.
bool isOwnFile(const QString& file);

} // namespace DataFolder
