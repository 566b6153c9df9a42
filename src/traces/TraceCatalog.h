#pragma once

#include "traces/SharedTraces.h"
#include "traces/TraceTypes.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstddef>

// How one catalog entry turns into a PATHINFO node.
enum class EntryKind {
    Path,            // the full path in the path slot (erased by overwriting)
    Second,          // the full path in the second slot (removed as a property-list trace)
    Both,            // the same full path in both slots
    Files,           // a wildcard, expanded now into the matching files
    Folders,         // a wildcard, expanded now into one "<folder>/*" per matching subfolder
    FilesContaining, // the files directly in the folder whose name contains the last segment
};

// Where an entry's literal is rooted.
enum class EntryBase {
    Home,   // the user's home folder; left out when there is no usable home folder
    System, // a fixed machine-wide path (goes through the installation root)
    // The per-user folders of the Linux desktop (below the home folder, so
    // left out without one): settings (~/.config), caches (~/.cache) and data
    // (~/.local/share). Like Home, they are repeated inside the sandbox of a
    // Flatpak or Snap installation of the application being built.
    Config,
    Cache,
    Data,
};

// Which tables the catalog is built from: the macOS locations the program was
// first made for, or the places Linux keeps the same applications and traces.
enum class TracePlatform { MacOS, Linux };

// The one place that decides which tables every family uses: the system the
// program was built for, unless a test has chosen the other set.
TracePlatform CatalogPlatform();
void SetCatalogPlatform(TracePlatform platform);
inline bool OnMacOSTables()
{
    return CatalogPlatform() == TracePlatform::MacOS;
}

// What the catalog reads of the program it is built in: the user's home
// folder, the volumes found, the interface language and the program's own
// translations. The application gives its own when it is made; without one
// there is no home folder and no volume, and every label is English.
class CatalogHost
{
public:
    virtual ~CatalogHost() = default;
    virtual QString homePath() const = 0;
    // The mount point of every volume found, disk by disk (empty for one not mounted).
    virtual QStringList mountPoints() const = 0;
    // The interface language ("LanguageType").
    virtual int languageType() const = 0;
    // The text in a language through the catalogue loaded for it; empty where it has none.
    virtual QString translate(int languageType, const char* context, const char* source,
                              const char* comment) const = 0;
};
const CatalogHost* CatalogHostOf();
void SetCatalogHost(const CatalogHost* host);

// One row of a family's entry table: the category it belongs to and one pattern.
struct EntryDef
{
    int categoryId;
    EntryBase base;
    EntryKind kind;
    const char* literal; // begins with "/"
    // A file several entries share: the entry erases only this part of it.
    SharedTraces::Part part = SharedTraces::Part::None;
};

// One step of finding an application: a fixed bundle location, or a search
// of the installed-application list for paths containing a key; on Linux a
// Debian package (its dpkg file list), a Flatpak application id (installed
// for the user or system-wide) or a Snap name.
enum class InstallStepKind { None = 0, FixedPath, ListKey, DebianPackage, Flatpak, Snap };
struct InstallStep
{
    InstallStepKind kind;
    const char* text;
    // The name the application is shown under when this step finds it (a
    // desktop's own program standing in for a macOS one); null keeps the
    // application's name.
    const char* name = nullptr;
};
constexpr int kMaxInstallSteps = 6;

// A label: English source text and translator comment (disambiguation) in
// the family's translation context, as QT_TRANSLATE_NOOP3 gives them.
struct TextDef
{
    const char* source;
    const char* comment;
};

// A label given as fixed text per language (UTF-8). A null text means the
// language has none of its own and shows the English one.
struct LabelDef
{
    const char* en;
    const char* fr;
    const char* ja;
    const char* de;
    const char* es;
    const char* it;
    const char* nl;
};

// The label for the interface language. order names the languages that
// have a label of their own: j(apanese) f(rench) d(German) s(panish)
// i(talian) n (Dutch); any other language gives English.
QString ChooseLabel(const LabelDef& label, const char* order = "jfdsin");
// A label in every interface language, in "LanguageType" order.
QStringList LabelNames(const LabelDef& label);
// A text translated in context into every interface language, in
// "LanguageType" order, through the catalogues start-up loaded; the source
// text where a catalogue has none.
QStringList TranslatedNames(const char* context, const char* source, const char* comment = nullptr);

// One category row of a family table whose labels are fixed per language;
// order is the flag test order of ChooseLabel.
struct LabelledCategoryDef
{
    int parentId;
    int id;
    LabelDef label;
    const char* order;
};

// One application of a family table: its id, English name (translated in
// the family's context), icon and the steps that find it. A table without
// steps for an application means it does not exist on that system. On Linux
// an application may also keep its data in a sandbox: the Flatpak id
// (~/.var/app/<id>) and the Snap name (~/snap/<name>).
struct ApplicationDef
{
    int id;
    const char* name;
    const char* icon;
    InstallStep steps[kMaxInstallSteps];
    const char* flatpak = nullptr;
    const char* snap = nullptr;
};

// The per-user folders of one installation of an application: the plain
// desktop folders, or the same inside a Flatpak or Snap sandbox.
struct DataRoot
{
    QString home;   // dot-files (~/.mozilla ...)
    QString config; // ~/.config
    QString cache;  // ~/.cache
    QString data;   // ~/.local/share
    QString tag;    // empty for the plain folders, else "Flatpak" or "Snap"
};

// One category row of a family table.
struct CategoryDef
{
    int parentId;
    int id;
    TextDef label;
};

// The common part of the five catalog objects: the records one family built,
// the path list being assembled for the next record, and the builders that
// turn an install test or a list of patterns into a record.
class TraceCatalog
{
public:
    virtual ~TraceCatalog();

    QVector<PATHINFO> m_pathList;          // working path list
    QVector<PATHINFO> m_patternList;       // the working list's entries as worded, wildcards kept
    QStringList m_matchList;               // scratch list of FindFileFolder; empty between calls
    QVector<APPLICATIONINFO> m_recordList; // the family's records, in build order
    // The sandboxes of the application whose categories are being built; the
    // per-user entries are repeated inside each one that exists.
    const char* m_flatpak = nullptr;
    const char* m_snap = nullptr;

    // The plain per-user folders (when there is a usable home folder), then
    // those of each sandbox of the current application that exists.
    QVector<DataRoot> DataRoots() const;
    static QString RootFolder(const DataRoot& root, EntryBase base);

    // Why a node cannot be chosen on this system (the tooltip of its greyed item).
    static QString NoSuchProgramText();
    static QString NotInstalledText();
    static QString NoSuchTracesText();
    static QString AdministratorOnlyText();
    // True when the user may erase what the pattern names: a missing path
    // may be, an existing one needs write access to itself and its folder
    // (respecting the sticky bit), a folder's content every entry below it.
    static bool UserMayRemove(const QString& pattern);

    // True when the path exists; a folder must be a readable directory entry,
    // a broken symbolic link counts as missing.
    static bool CheckApplicationInstallation(const QString& path);

    // Appends the expansion of "<folder>/<prefix>*<suffix>" to the working
    // path list: every entry directly in folder whose name begins with prefix
    // and ends with suffix (case-blind), hidden entries excluded. Files mode
    // yields the files' paths; folders mode yields "<subfolder>/*" for each
    // matching real subfolder (symbolic links are never followed). A missing
    // or unreadable folder yields nothing. Always true.
    bool FindFileFolder(const QString& pattern, bool folders);

    // What one entry of the catalog, as worded, names now: the one expansion
    // an erasure from the window and a scheduled traces run both make, at the
    // moment they are made. A path without "*" is itself; "<folder>/*" (no
    // other "*") stays as it is, the folder's contents; "<folder>/<glob>/*"
    // gives "<subfolder>/*" for every real subfolder the glob matches; a
    // glob in the last name gives the matching files. A glob's "*" stands
    // for any run of characters, compared case-blind, and never matches a
    // hidden entry; links to folders are never listed as folders.
    static QStringList ExpandPattern(const QString& pattern);

    // Empties the working path list and its worded entries together.
    void ClearPathList();

    // The home folder every per-user pattern rests on, or an empty text when
    // there is no usable one (unset, relative, or the file-system root):
    // per-user patterns must then be left out, never rooted at "/".
    static QString HomePath();
    static bool IsUsableHome(const QString& home);

    // Appends one node holding fullPath in the slot(s) kind names. A plain
    // path that is an existing folder (not a link) is marked as a folder.
    void AppendPath(const QString& fullPath, EntryKind kind = EntryKind::Path);
    // Appends the node of one part of a file several entries share.
    void AppendPart(SharedTraces::Part part, const QString& file);
    // Appends one table entry (rooted at home or the installation root,
    // wildcards expanded); an entry under home is skipped without a home.
    void AppendEntry(const EntryDef& entry);
    // Starts a fresh working list holding every entry of table for categoryId, in table order.
    void AssembleCategory(const EntryDef* table, std::size_t count, int categoryId);

    // Record builders. Tested: runs the install test on the first candidate;
    // installed gives a record with installed 1 and no paths. The working
    // path list is empty afterwards either way.
    bool SetTestedAppAttributes(const QString& name, const QVector<PATHINFO>& candidates, int parentId,
                                int id, const QString& iconPath, const QStringList& names = QStringList());
    // An application record with no test; paths become the record's.
    bool SetUntestedAppAttributes(const QString& name, const QVector<PATHINFO>& paths, int parentId, int id,
                                  const QString& iconPath, bool installed,
                                  const QStringList& names = QStringList());
    // A category record (installed 1) that takes over paths, which may be empty.
    bool SetContentAttributes(const QString& name, const QVector<PATHINFO>& paths, int parentId, int id,
                              const QString& iconPath, const QStringList& names = QStringList());
    // Appends the category record of a table row: its label translated in
    // context, the working path list as its paths, the folder icon.
    bool AddCategoryRecord(const char* context, const CategoryDef& category, int parentId);
    // Appends a category record labelled with fixed per-language text: the
    // working path list as its paths, the folder icon.
    bool AddLabelledCategory(const LabelDef& label, int parentId, int id, const char* order = "jfdsin");
    // Appends the categories of table whose parent is applicationId, in table
    // order, each with its entries from entries. Always true.
    bool AddLabelledCategories(const LabelledCategoryDef* table, std::size_t count, const EntryDef* entries,
                               std::size_t entryCount, int applicationId);
    // Appends the records of an application table, names translated in the
    // "QApplication" context: each application found is followed by what
    // addCategories(id) appends. Always true.
    template <typename AddCategories>
    bool AddApplications(const ApplicationDef* table, std::size_t count, int parentId,
                         AddCategories addCategories)
    {
        for (std::size_t i = 0; i < count; ++i) {
            const ApplicationDef& app = table[i];
            if (DetectApplication(app.name, app.steps, parentId, app.id, QString::fromUtf8(app.icon))) {
                m_flatpak = app.flatpak;
                m_snap = app.snap;
                addCategories(app.id);
                m_flatpak = m_snap = nullptr;
            }
        }
        return true;
    }
    // Appends every file directly in the pattern's folder whose name contains
    // the pattern's last segment, case-blind, in folder order. Always true.
    bool FindFilesContaining(const QString& pattern);
    // Drops every record. Always true.
    bool FreeRecordList();

    // Finds an application by its steps, in order, and appends its record:
    // installed at the first step that finds it, else a record marked not
    // installed (installed argument of the untested builder false). Fixed
    // paths are root-prefixed; a key is looked up in the installed-application
    // list, whose paths are tried in list order. True when found.
    // The name (and a step's own name) is English and translated in
    // nameContext. A record not found says why in unavailable: not installed,
    // or (without any step) no such program for this system.
    bool DetectApplication(const char* name, const InstallStep* steps, int parentId, int id,
                           const QString& iconPath, const char* nameContext = "QApplication");
    // Runs one Linux install step (package, Flatpak, Snap); a name holding "/" never matches.
    static bool LinuxStepFinds(const InstallStep& step);

    // The bundles of the installed-application list whose path (without the
    // installation root) contains key, case-sensitively, in list order.
    static QStringList InstalledCandidates(const QString& key);

protected:
    TraceCatalog() = default;
};
