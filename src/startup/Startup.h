#pragma once

#include <QByteArray>
#include <QPalette>
#include <QString>

class VantorApp;

// State of the start-up shared with the windows it opens: the scheduled-run
// dialog reads which kind of run the launcher asked for.
extern QString TaskName;               // the first argument, without "-NSDocumentRevisionsDebugMode"
extern QString strAppPath;             // the bundle's Resources folder, base of the translations
extern QString TranslatorPath;         // folder of the catalogue being loaded
extern bool bFileEraserLauncher;       // a privileged start found a pending launch request
extern bool bTracesLauncher;           // the scheduled run erases traces
extern bool bFileFolderEraserLauncher; // the scheduled run erases files and folders

// Start-up of the program: which role a process plays (relaunch, launcher
// hand-off, privileged start), the ground every role prepares, and the
// launcher marker files that carry a scheduled run from one process to the
// next.
namespace Startup {

// The only argument the outer bundle passes; any other start asks it to run.
inline const char* privilegedMarker()
{
    return "***ElevatedStartToken***";
}

// Fixed-length marker records: the text and one NUL byte, no line end.
const int kLauncherNameLength = 12;
const int kLaunchRequestLength = 19;
const char* const kTracesRecord = "TracesErase";
const char* const kFileFolderRecord = "FileFolderE";
const char* const kPendingRecord = "YziveuDjhpscmczj-4";
const char* const kTakenRecord = "EtmlnpYmcjmtkmoo-5";

// How long the hand-off process stays before it quits, in milliseconds.
extern int handOffQuitDelayMs;

// The two records keep their names and formats in the user's own temporary
// folder (UserTempFolder), one pair for each kind of task: a traces task and
// a files task due in the same minute each hand off through a pair of their
// own, so neither takes or removes the other's request. The traces pair has
// the names ".LauncherName" and ".VantorLauncherSettings"; the files pair
// the same names ending in "-FileFolder".
QString launcherNamePath(bool fileFolder);
QString launchRequestPath(bool fileFolder);

enum class Role { Relaunch, HandOff, Privileged };

// The task name from the raw first argument (nullptr when there is none).
QString taskNameFromArgument(const char* argument);
// The role a task name selects: the gate ignores case, the hand-off needs the exact word.
Role roleOf(const QString& taskName);

// Writes `text` plus a NUL as one record. Whatever sits at the path (a file,
// or a link planted there) is removed first and the record is created anew,
// never through a link, writable by the owner only. False (and why) on any failure.
bool writeRecord(const QString& path, const char* text, int length, QString* why = nullptr);
// The record's text up to its NUL; empty when the file is missing, is a link
// or cannot be read.
QByteArray readRecord(const QString& path, int length);

// The hand-off: both records of the kind for the next start, in the user's
// own temporary folder. `fileFolder` selects the files-and-folders kind, else
// traces. False when the request could not be left, and then why says so.
bool writeHandOffRecords(bool fileFolder, QString* why = nullptr);
// Which pair a privileged start looks at: the kind its hand-off named, or,
// for a start no hand-off opened, the traces pair and then the files pair.
enum class RequestKind { Any, Traces, FileFolder };
// A privileged start: true when a launch request of the kind was pending in
// the user's own folder; fileFolder then says whose pair held it. The request
// file looked at is gone afterwards whatever it held.
bool takeLaunchRequest(RequestKind kind, bool* fileFolder = nullptr);
// Launcher mode: sets bTracesLauncher / bFileFolderEraserLauncher from the
// launcher-name record of the kind's pair, then removes both its files.
void readLauncherKind(bool fileFolder);

// The outer bundle the program in applicationDir came in, which the relaunch
// and the hand-off start: found from that folder itself, whatever the bundle
// is called; empty when the program is not inside one.
QString outerBundlePath(const QString& applicationDir);

// Folders, default files and path fields of the singleton.
void prepareDataFolder(VantorApp* app, const QString& applicationDir);
// The "LanguageType" a locale name ("de_DE.UTF-8", "ja") asks for, or -1
// when the program does not speak its language.
int languageOfLocale(const QString& locale);
// The "LanguageType" of the session's locale, English when it is none of the
// program's languages. A first start stores it in the settings file.
int systemLanguage();
// The first-start theme rule on the settings file; sets the dark-theme flag.
void applyThemeRule(VantorApp* app, const QPalette& palette);
// Sets the language flags from "LanguageType" and marks start-up finished.
void applyLanguage(VantorApp* app);
// Loads all catalogues once and installs those of the chosen language.
void loadTranslators(VantorApp* app, const QString& resourcesPath);
// Removes every installed translator of the singleton (used before loading
// again, e.g. by tests).
void removeTranslators(VantorApp* app);

// Chooses the interface font (Theme::applyInterfaceFont). With `homeNext`
// the home screen's widgets, which need the fonts' set-up but not Qt's list
// of fonts, are made and styled first, while that list is read, for the
// splash made next; not for a Japanese interface, which gets a family of its
// own, and made again when the choice gives another one, since a styled
// widget keeps the family it was styled in.
void chooseInterfaceFont(bool japanese, bool homeNext);

// The second-instance warning, chosen by the language flags (fixed texts).
void secondInstanceWarning(const VantorApp* app, QString* title, QString* text);

// Holds the mark of this process as the running instance, and the data folder's lock.
class SingleInstance
{
public:
    SingleInstance();
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    // True when no other instance runs, on this temporary folder or on the
    // data folder; this process then holds the mark and the folder's lock.
    bool claim();
    // Gives the mark up before the process ends.
    void release();
    // True while this process is the running instance and holds the data folder's lock.
    bool holdsDataFolder() const;
    // The file whose lock marks the running instance of this user, in the temporary folder.
    static QString markPath();

private:
    // False when another process holds the mark.
    bool takeMark();

    int m_mark = -1;
    int m_folderLock = -1;
};

// The whole start, after the application object exists. `applicationDir`
// is where the executable lives.
int start(const QString& taskName, const QString& applicationDir);

// The process entry: builds the application object and runs start().
int main(int argc, char** argv);

} // namespace Startup

// Brings the process to the foreground unless it should run as an agent.
void CheckApp();
