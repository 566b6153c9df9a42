#pragma once

#include <QString>

// Every fixed absolute path of the program ("/Applications/...", "/var/tmp/...",
// "/Library/...") goes through Root::path, so a whole installation can live
// under a prefix. Tests point VANTOR_ROOT at a temporary folder and never touch
// the machine's real folders. Unset or empty means "/".
class Root
{
public:
    // The prefix without a trailing slash; empty when the real root is used.
    static QString prefix();

    // The prefixed form of an absolute path. Relative paths are returned as they are.
    static QString path(const QString& absolutePath);

    // The inverse of path(): the unprefixed form of a prefixed path, or the
    // path itself when it does not lie under the prefix.
    static QString strip(const QString& prefixedPath);
};
