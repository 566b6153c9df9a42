#pragma once

#include <QString>
#include <QStringList>

// Puts a downloaded bundle archive in place of the installed bundle. The
// archive is read and tested before anything is unpacked, unpacked with
// unzip into the private staging folder, copied beside the installed bundle
// keeping times and links, with modes capped so nobody else can change what
// is installed, its program checked and made runnable, and swapped in by
// rename: the installed bundle is moved aside, the new one takes its name,
// and the old one is removed only after that. Any failure leaves the installed bundle as it was.
class UpdateInstaller
{
public:
    enum class Failure {
        None,
        Archive, // not a zip, damaged, unsafe entries, no bundle inside
        Install, // the bundle could not be copied or swapped in
        NoSpace,    // the disk filled up while unpacking or copying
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

    // The entry names of a zip archive, read from its central directory.
    // False when the file is not a readable zip archive.
    static bool readEntries(const QString& zipPath, QStringList* names, QString* why);
    // False when a name is empty, absolute or has a ".." component.
    static bool safeEntryName(const QString& name);

    // True when every symbolic link under root points somewhere inside root.
    static bool linksStayInside(const QString& root, QString* why);

    // Copies a tree without following links: folders, files with their times
    // and capped modes (never group- or world-writable, no set-id bits),
    // links as links. Fails on anything else (devices, pipes).
    static bool copyTree(const QString& from, const QString& to, QString* why);

    // Whether a program file can run here: an ELF program of this machine's
    // kind, or a script whose interpreter exists.
    static bool programCanRun(const QString& program, QString* why);
    // Checks the program and makes it runnable (0755); false with the reason otherwise.
    static bool makeRunnable(const QString& program, QString* why);

    // Makes an outer launcher of this user 0755 (never group- or world-writable).
    static bool keepLauncherRunnable(const QString& launcher, QString* why);

    // The whole installation; stagingDir is a private folder of this run.
    static Result install(const QString& zipPath, const QString& stagingDir, const QString& bundlePath);
};
