#pragma once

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
};

// One row of a family's entry table: the category it belongs to and one pattern.
struct EntryDef
{
    int categoryId;
    EntryBase base;
    EntryKind kind;
    const char* literal; // begins with "/"
};

// One step of finding an application: a fixed bundle location, or a search
// of the installed-application list for paths containing a key.
enum class InstallStepKind { None = 0, FixedPath, ListKey };
struct InstallStep
{
    InstallStepKind kind;
    const char* text;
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

// The label for the interface language. order names the languages whose
// flags are tested, first set flag wins: j(apanese) f(rench) d(German)
// s(panish) i(talian) n (Dutch); no flag set gives English.
QString ChooseLabel(const LabelDef& label, const char* order = "jfdsin");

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
// the family's context), icon and the steps that find it.
struct ApplicationDef
{
    int id;
    const char* name;
    const char* icon;
    InstallStep steps[kMaxInstallSteps];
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
    QStringList m_matchList;               // scratch list of FindFileFolder; empty between calls
    QVector<APPLICATIONINFO> m_recordList; // the family's records, in build order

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

    // The home folder every per-user pattern rests on, or an empty text when
    // there is no usable one (unset, relative, or the file-system root):
    // per-user patterns must then be left out, never rooted at "/".
    static QString HomePath();
    static bool IsUsableHome(const QString& home);

    // Appends one node holding fullPath in the slot(s) kind names. A plain
    // path that is an existing folder (not a link) is marked as a folder.
    void AppendPath(const QString& fullPath, EntryKind kind = EntryKind::Path);
    // Appends one table entry (rooted at home or the installation root,
    // wildcards expanded); an entry under home is skipped without a home.
    void AppendEntry(const EntryDef& entry);
    // Starts a fresh working list holding every entry of table for categoryId, in table order.
    void AssembleCategory(const EntryDef* table, std::size_t count, int categoryId);

    // Record builders. Tested: runs the install test on the first candidate;
    // installed gives a record with installed 1 and no paths. The working
    // path list is empty afterwards either way.
    bool SetTestedAppAttributes(const QString& name, const QVector<PATHINFO>& candidates, int parentId,
                                int id, const QString& iconPath);
    // An application record with no test; paths become the record's.
    bool SetUntestedAppAttributes(const QString& name, const QVector<PATHINFO>& paths, int parentId, int id,
                                  const QString& iconPath, bool installed);
    // A category record (installed 1) that takes over paths, which may be empty.
    bool SetContentAttributes(const QString& name, const QVector<PATHINFO>& paths, int parentId, int id,
                              const QString& iconPath);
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
            if (DetectApplication(TranslatedName(app.name), app.steps, parentId, app.id,
                                  QString::fromUtf8(app.icon)))
                addCategories(app.id);
        }
        return true;
    }
    static QString TranslatedName(const char* name);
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
    bool DetectApplication(const QString& name, const InstallStep* steps, int parentId, int id,
                           const QString& iconPath);

    // The bundles of the installed-application list whose path (without the
    // installation root) contains key, case-sensitively, in list order.
    static QStringList InstalledCandidates(const QString& key);

protected:
    TraceCatalog() = default;
};
