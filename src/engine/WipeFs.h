#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <vector>

// Directory walks by descriptor and name bytes: names that are not valid
// UTF-8 stay reachable, and no walk ever follows a symbolic link.

// The names in an open folder, "." and ".." left out. False when it cannot be read.
bool listFolderAt(int dirFd, std::vector<QByteArray>& names);

// Removes the entry name in dirFd: a folder with everything in it, anything
// else (a symbolic link included) by itself. True when it is gone.
bool removeTreeAt(int dirFd, const char* name);

// The byte total of the regular files at or below the entry.
qint64 treeSizeAt(int dirFd, const char* name);

// Opens a folder for walking, never through a symbolic link; -1 on failure.
int openFolderAt(int dirFd, const char* name);
