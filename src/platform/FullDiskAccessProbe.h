#pragma once

#include <QString>

// Whether the program may read the protected parts of the user's home folder.
// The answer comes from reading, in-process, a place that only a granted
// program can read; nothing is written anywhere and no command is run.
class FullDiskAccessProbe
{
public:
    // What a listing of the probe folder gave.
    enum class Listing {
        Listed,  // the folder was read (empty or not)
        Missing, // no such folder (or the name is not a folder)
        Refused, // the folder is there but could not be read
    };

    // The probe for a system version and home folder:
    // - "10.14.x", "10.15.x": a granted row for the program in the privacy database;
    // - an older "10.x": always granted, these systems have no such permission;
    // - anything else, later systems and unknown versions alike: the listing of
    //   the home folder's "Library/Mail". A listing or a missing folder grants,
    //   a refused listing does not.
    static bool hasAccess(const QString& systemVersion, const QString& homePath);

    // "<home>/Library/Mail".
    static QString probeFolder(const QString& homePath);
    static Listing listFolder(const QString& path);

    // The privacy database the 10.14 and 10.15 systems keep (root-prefixed).
    static QString privacyDatabasePath();
    // True when the database at path can be read and holds a granted row for
    // the program; false when it cannot be opened or holds none.
    static bool privacyDatabaseGrants(const QString& path);
};
