#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

// Where the program's file dialogs open: in the folder the user last worked
// in with one of them since the program started, else in the home folder.
// Never in the working directory, which is only wherever the program happened
// to be started from (its own build folder, or "/" from a launcher).
namespace DialogFolder {

// The folder a dialog opens in now.
QString start();
// Keeps the folder the user worked in; a folder that no longer exists is
// skipped later, so start() falls back to the home folder.
void remember(const QString& folder);
// Opens the dialog in start(); after it was accepted, remembers the folder it showed.
void prepare(QFileDialog& dialog);
void accepted(const QFileDialog& dialog);

// What a caller asks the file dialog for.
enum class Pick {
    Files,          // one or more existing files; "Select directory" turns it to a folder
    FilesOrFolders, // files, or folders chosen in the list as they are (a double click still opens one)
    Folder,         // a folder; "Select directory" comes ticked and turns it to files
    OnlyFolder,     // a folder and nothing else: no "Select directory"
};

// The program's file dialog: its columns shown whole, opened in the mode the
// caller needs, in start(), over `owner` (or the window it is opened from),
// the name filter `filter` or, when empty, every file in the interface
// language. The chosen paths; empty when cancelled. `folderTicked`, when
// given, tells whether a folder was asked for at the end.
QStringList choose(const QString& title, Pick pick, const QString& filter = QString(), QWidget* owner = nullptr,
                   bool* folderTicked = nullptr);

// The columns of a file dialog's detailed list sized to what they show, the
// name taking the room that is left.
void showColumnsWhole(QFileDialog& dialog);

} // namespace DialogFolder
