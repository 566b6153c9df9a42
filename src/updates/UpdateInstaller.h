#pragma once

#include <QString>

// Puts a downloaded bundle archive in place of the installed bundle. The
// archive is read and tested before anything is unpacked: every entry name
// safe, its unpacked total (as inflated, not only as its directory claims)
// within the largest update the program takes and the free space where it
// goes. It is unpacked with unzip into the private staging folder, given the
// modes its entries lack (folders and the bundle's programs 0755, other
// files 0644, whatever the process umask), copied beside the installed
// bundle keeping times and links, with modes capped so nobody else can
// change what is installed, its program checked and made runnable, and
// swapped in by rename: the installed bundle is moved aside, the new one
// takes its name, and the old one is removed only after that. Any failure
// leaves the installed bundle as it was.
class UpdateInstaller
{
public:
    enum class Failure {
        None,
        Archive,    // not a zip, damaged, unsafe entries, no bundle inside
        Install,    // the bundle could not be copied or swapped in
        NoSpace,    // the disk is too full for the update, or filled up meanwhile
        TooLarge,   // the archive unpacks to more than the largest update allowed
        Permission, // the program's folder may not be changed by this user
        Program,    // the new program could not run on this computer
    };

    struct Result
    {
        Failure failure = Failure::None;
        QString detail; // for the log
        bool ok() const { return failure == Failure::None; }
    };

    // How long unzip may take for one step.
    static int unzipTimeoutMs;

    // The installed bundle of a program running from <bundle>/Contents/MacOS.
    static QString bundlePathFor(const QString& applicationDirPath);

    // The whole installation; stagingDir is a private folder of this run.
    static Result install(const QString& zipPath, const QString& stagingDir, const QString& bundlePath);
};
