#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Creates the program's own folders and private files with the least
// permissions that work. Folders are 0755 at most, whatever the process umask
// allows: nobody else may put files where the program reads its settings and
// records from. Files holding secrets are owner-only.
class FileModes
{
public:
    // Creates the folder and any missing parents; true when it exists afterwards.
    static bool makePath(const QString& path);
    // Creates the last component only; true when it exists afterwards.
    static bool makeFolder(const QString& path);
    // Creates the file 0600 when it is missing (never through a symbolic link)
    // and narrows an existing one to its owner. True when it is a regular file
    // for its owner only afterwards.
    static bool ensurePrivateFile(const QString& path);
    // Narrows a file of this user that is there to its owner (0600 at most);
    // a missing file, a link or someone else's file is left alone.
    static void narrowToOwner(const QString& path);

    // For files in folders other users can write to (the shared temporary
    // folders): true when the path is a regular file, not a link, owned by
    // this user or by root, in a folder that is not a link and is owned by
    // this user or root. Anything else may have been planted by someone else
    // and is not read.
    static bool isTrustedSharedFile(const QString& path);
    // The folder part of the same test, for a file that does not exist yet.
    static bool isTrustedSharedFolder(const QString& folder);

    // Writes every byte to the descriptor, going on after short writes and
    // interruptions; false at the first real error, or when a call is
    // interrupted kInterruptedRetries times in a row (errno EINTR then).
    static bool writeAll(int fd, const QByteArray& data);
    static constexpr int kInterruptedRetries = 64;

    // Writes a file whole or not at all: `write` fills a new file beside it
    // (made 0600 and exclusively, so nobody sees it half-written), which is
    // flushed, given `mode`, synced to the disk and renamed over the old one
    // (a link at the path is replaced, never written through). Makes the
    // folder when missing. On failure the old file stays as it was, and
    // error and where get the system's reason and the path it concerns (the
    // folder when that could not be made); `write` returning false is a
    // failure too (EIO unless the system said more).
    static bool writeWhole(const QString& path, int mode, const std::function<bool(QIODevice&)>& write,
                           int* error = nullptr, QString* where = nullptr);
};
