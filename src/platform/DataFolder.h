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

// "$XDG_CONFIG_HOME/VantorFileEraser", by default "~/.config/VantorFileEraser".
QString configPath();

// Creates the data folder (owner only where it is made); empty when it is
// there, else why it could not be made.
QString make();

} // namespace DataFolder
