#pragma once

#include <QString>
#include <QUrl>

// What the published version line says about the running program.
enum class UpdateOutcome {
    None,   // the published version is not newer
    Major,  // a newer major version: offered as a web page
    Minor,  // a newer version of the same major line: downloaded and installed
    Failed, // nothing could be learnt (no answer, an error status, a malformed line)
};

// The version file of the update location and where the check keeps it.
namespace UpdateFiles {

// Remote name of the version file and of the bundle archive under "UpdateLink".
QString versionFileName(); // "VantorFileEraser.txt"
QString archiveFileName(); // "VantorFileEraser.zip"
QString bundleName();      // "VantorFileEraser.app"

// The running user's folder ("/var/tmp/Kestrel-<uid>") that keeps the downloaded version file, and the file itself
// under the program's name and the outer bundle's name (root-prefixed).
QString versionFolder();
QString versionTxtPath();
QString versionTxtPathKestrel();

// The most an update may take: its archive as downloaded, and its bundle as
// unpacked. The bundle is some ten MB; a server sending more than this is
// broken or hostile, and would otherwise fill the disk.
constexpr qint64 kLargestUpdateBytes = qint64(512) << 20;
// The bound in force (kLargestUpdateBytes); tests lower it.
extern qint64 largestUpdateBytes;

// Removes both version files where they exist.
void removeVersionFiles();

// The first line of the version file as published (untrimmed); empty when the
// file is missing or empty.
QString publishedLine();

// The address of a file under the update location: the stored base text with
// the name appended. Invalid (empty) unless it is an http or https address
// with a host.
QUrl updateUrl(const QString& base, const QString& fileName);

// The message of an update that could not be made ready (its folder or a file
// of it could not be made), with why, in the interface's language.
QString notPrepared(const QString& why);

// Why a stored update address cannot be used (not set, not a web address,
// without its final "/"), in the interface's language; empty when it can.
QString addressProblem(const QString& base);

} // namespace UpdateFiles

namespace UpdateVersion {

// Reads a version as exactly four dot-separated decimal numbers, white space
// around the whole line ignored. False for anything else.
bool parse(const QString& text, int parts[4]);

// Compares the first line of a version file with the running version: a
// greater first number is a major update, an equal first number and greater
// later numbers (compared in order) a minor one. A line that is not a version
// gives Failed.
UpdateOutcome compare(const QString& publishedText, const QString& runningVersion);

} // namespace UpdateVersion
