#pragma once

#include <QString>

class QFileDialog;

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

} // namespace DialogFolder
