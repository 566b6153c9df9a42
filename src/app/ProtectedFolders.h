#pragma once

#include <QString>

#include <memory>

// The protected system folders as they are when made: the home folder, the
// mounts and the folders' identities (device and inode), resolved once. A
// long list of paths is checked against one of these; the check of each path
// is VantorApp::RestrictSystemFolder's (which makes one for every path), so
// a list is judged as each of its paths would be alone. Made afresh for each
// list, since a folder removed and made again may take another's number.
class ProtectedFolders
{
public:
    ProtectedFolders();
    // Whether the path is, or lies in, a protected folder (see RestrictSystemFolder).
    bool contains(const QString& path) const;

private:
    struct Resolved;
    std::shared_ptr<const Resolved> d;
};
