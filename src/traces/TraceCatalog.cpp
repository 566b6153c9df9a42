/*
 * Turns tables of catalog entries into a flat run of application and category records.
 * AssembleCategory roots the rows of one category, expands their wildcards on disk and fills two
 * working lists: m_pathList with what exists now, m_patternList with the wording.
 * SetContentAttributes copies both into a record and then empties them, so a category must be
 * assembled just before its record is added. Application records come first, from
 * DetectApplication; m_flatpak and m_snap, set between the two, steer DataRoots. ExpandPattern and
 * UserMayRemove work without the lists, from a pattern alone. Platform and host are shared by the
 * whole process.
 */
#include "traces/TraceCatalog.h"

#include "platform/Root.h"
#include "platform/SystemFacts.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <atomic>

#include <sys/stat.h>
#include <unistd.h>

namespace {

#ifdef Q_OS_MACOS
TracePlatform g_platform = TracePlatform::MacOS;
#else
TracePlatform g_platform = TracePlatform::Linux;
#endif

// Not owned here, so a host must outlive its use. Readers load the pointer once and test that
// copy, so a host taken away midway cannot turn a tested pointer into null.
std::atomic<const CatalogHost*> g_host{nullptr};

// Enough to judge any log or crash folder; a folder holding more is judged
// by what was looked at.
constexpr int kMaxEntriesChecked = 20000;

// Removing a name changes its folder, so the parent's permissions are asked first, then the sticky
// rule, then what the entry's own kind needs. st must come from lstat: a link then fits neither
// the file nor the folder test, and its target's permissions play no part.
bool mayRemoveEntry(const QString& path, const struct stat& st)
{
    const QByteArray name = QFile::encodeName(path);
    const QByteArray parent = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::access(parent.constData(), W_OK | X_OK) != 0)
        return false;
    struct stat parentStat;
    if (::stat(parent.constData(), &parentStat) == 0 && (parentStat.st_mode & S_ISVTX)) {
        // In a sticky folder only the owner of the entry or of the folder removes it.
        const uid_t me = ::geteuid();
        // With a root-owned /tmp of mode 1777, user 1000 may remove an entry of their own but not
        // one of user 1001, although access() allowed writing to the folder.
        if (me != 0 && st.st_uid != me && parentStat.st_uid != me)
            return false;
    }
    // A file is overwritten before it goes; a folder's entries are removed from it.
    if (S_ISREG(st.st_mode))
        return ::access(name.constData(), W_OK) == 0;
    if (S_ISDIR(st.st_mode))
        return ::access(name.constData(), W_OK | X_OK | R_OK) == 0;
    // Links, sockets and pipes have no content to overwrite, so the parent's answer is enough.
    return true;
}

} // namespace

TracePlatform CatalogPlatform()
{
    return g_platform;
}

// Only later reads see the change; records already built keep the paths of the earlier choice.
void SetCatalogPlatform(TracePlatform platform)
{
    g_platform = platform;
}

const CatalogHost* CatalogHostOf()
{
    return g_host.load();
}

void SetCatalogHost(const CatalogHost* host)
{
    g_host.store(host);
}

TraceCatalog::~TraceCatalog() = default;

// The order is fixed: plain folders, Flatpak, then Snap. At most four roots result, one plain, one
// Flatpak and two Snap. The sandbox folders are looked up on disk at each call, so the answer can
// change between calls.
QVector<DataRoot> TraceCatalog::DataRoots() const
{
    QVector<DataRoot> roots;
    const QString home = HomePath();
    if (home.isEmpty())
        return roots;
    // The plain folders are listed without a look at the disk; whether an entry below them exists
    // is found out later.
    roots.append({home, home + QStringLiteral("/.config"), home + QStringLiteral("/.cache"),
                  home + QStringLiteral("/.local/share"), QString()});
    // QFileInfo::isDir follows links, so a link to a folder passes too. That is why the sandbox
    // folders get a separate isSymLink test, and why Snap's "current", itself a link, is accepted.
    auto isRealFolder = [](const QString& path) {
        const QFileInfo info(path);
        return info.isDir();
    };
    if (m_flatpak) {
        // Flatpak gives every application its own home, settings, cache and data folders.
        const QString box = home + QStringLiteral("/.var/app/") + QLatin1String(m_flatpak);
        if (isRealFolder(box) && !QFileInfo(box).isSymLink())
            roots.append({box, box + QStringLiteral("/config"), box + QStringLiteral("/cache"),
                          box + QStringLiteral("/data"), QStringLiteral("Flatpak")});
    }
    if (m_snap) {
        // Snap keeps a home per revision ("current" links to it) and one shared by all revisions.
        const QString box = home + QStringLiteral("/snap/") + QLatin1String(m_snap);
        if (!QFileInfo(box).isSymLink()) {
            // For a snap named "app" this tries ~/snap/app/current and ~/snap/app/common, and each
            // one present becomes a root of its own with the usual dot-folders below it.
            for (const char* sub : {"/current", "/common"}) {
                const QString h = box + QLatin1String(sub);
                if (isRealFolder(h))
                    roots.append({h, h + QStringLiteral("/.config"), h + QStringLiteral("/.cache"),
                                  h + QStringLiteral("/.local/share"), QStringLiteral("Snap")});
            }
        }
    }
    return roots;
}

QString TraceCatalog::RootFolder(const DataRoot& root, EntryBase base)
{
    switch (base) {
    case EntryBase::Config:
        return root.config;
    case EntryBase::Cache:
        return root.cache;
    case EntryBase::Data:
        return root.data;
    // Home lands here. System would as well, but AppendEntry handles that base before it asks for
    // a root folder.
    default:
        return root.home;
    }
}

QString TraceCatalog::NoSuchProgramText()
{
    return QCoreApplication::translate("TraceCatalog", "This program does not exist for this computer.");
}

QString TraceCatalog::NotInstalledText()
{
    return QCoreApplication::translate("TraceCatalog", "This program is not installed on this computer.");
}

QString TraceCatalog::NoSuchTracesText()
{
    return QCoreApplication::translate("TraceCatalog", "This computer does not keep these traces.");
}

QString TraceCatalog::AdministratorOnlyText()
{
    return QCoreApplication::translate("TraceCatalog", "Only an administrator may remove these files.");
}

bool TraceCatalog::UserMayRemove(const QString& pattern)
{
    const bool content = pattern.endsWith(QLatin1String("/*"));
    const QString path = content ? pattern.left(pattern.size() - 2) : pattern;
    struct stat st;
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return true; // nothing there to refuse
    if (!content)
        return mayRemoveEntry(path, st);
    // lstat does not follow links, so a link to a folder ends here as well: its target's contents
    // are not examined.
    if (!S_ISDIR(st.st_mode))
        return true;
    // The folder itself stays; everything below it goes.
    if (::access(QFile::encodeName(path).constData(), W_OK | X_OK | R_OK) != 0)
        return false;
    int checked = 0;
    // Hidden and System bring in dot-files and broken links, which need permission like the rest.
    // Linked folders are not descended into, as FollowSymlinks is not given. An unreadable
    // subfolder does not slip through: it is itself an entry, and mayRemoveEntry demands read
    // access to it.
    QDirIterator it(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    // Exactly 20000 entries are examined at most. If none of them is refused, the answer is true
    // whatever lies beyond.
    while (it.hasNext() && checked++ < kMaxEntriesChecked) {
        const QString entry = it.next();
        struct stat est;
        // An entry that vanished between the listing and this call no longer needs permission.
        if (::lstat(QFile::encodeName(entry).constData(), &est) != 0)
            continue;
        if (!mayRemoveEntry(entry, est))
            return false;
    }
    return true;
}

bool TraceCatalog::CheckApplicationInstallation(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (info.isDir())
        return QDir(path).exists();
    return info.exists();
}

namespace {

// Whether a name matches a glob whose only wildcard is "*", case-blind.
bool globMatches(const QString& name, const QString& glob)
{
    // Splitting at "*" leaves a fixed prefix first and a fixed suffix last: "Cache*.db" gives
    // "cache" and ".db", and "*" alone gives two empty parts, which fit any name. One part means
    // there was no wildcard and the names must be equal.
    const QStringList parts = glob.toLower().split(QLatin1Char('*'));
    const QString lower = name.toLower();
    if (parts.size() == 1)
        return lower == parts.first();
    // The length test stops prefix and suffix from sharing characters: "aba" begins with "ab" and
    // ends with "ba", yet has 3 characters where "ab*ba" needs 4.
    if (!lower.startsWith(parts.first()) || !lower.endsWith(parts.last()) ||
        lower.size() < parts.first().size() + parts.last().size())
        return false;
    // Middle parts are sought from left to right between prefix and suffix. For "a*b*c" and
    // "axbyc", at is 1 and end is 4; "b" is found at 2 and at moves to 3. Taking the leftmost hit
    // is enough, as it leaves the most room for later parts.
    int at = parts.first().size();
    const int end = lower.size() - parts.last().size();
    for (int i = 1; i + 1 < parts.size(); ++i) {
        const int found = lower.indexOf(parts.at(i), at);
        if (found < 0 || found + parts.at(i).size() > end)
            return false;
        at = found + parts.at(i).size();
    }
    return true;
}

// The entries directly in the pattern's folder that its last name matches:
// files (hidden ones excluded), or real subfolders as "<subfolder>/*". The
// test is on the entry's own name only: a prefix that happens to occur in
// the folder's path (".../Caches/" for "Cache*") must not make every entry
// of the folder a match. Linked folders are never listed, so an expansion
// can never reach outside the folder it names.
QStringList globMatchesIn(const QString& pattern, bool folders)
{
    QStringList matches;
    const int slash = pattern.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return matches;
    // For "/name*" the text before the slash is empty, which would not name the root folder, so
    // "/" is put in its place.
    const QString folder = slash == 0 ? QStringLiteral("/") : pattern.left(slash);
    const QString glob = pattern.mid(slash + 1);
    // QDir::Hidden is left out on purpose of the rule that globs skip dot-entries. In file mode a
    // link to a file is still listed, under the link's own path.
    const QDir::Filters filter =
        folders ? (QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks) : QDir::Files;
    QDirIterator it(folder, filter);
    while (it.hasNext()) {
        const QString full = it.next();
        if (globMatches(it.fileName(), glob))
            matches.append(folders ? full + QStringLiteral("/*") : full);
    }
    return matches;
}

} // namespace

bool TraceCatalog::FindFileFolder(const QString& pattern, bool folders)
{
    m_matchList = globMatchesIn(pattern, folders);
    for (const QString& match : qAsConst(m_matchList)) {
        PATHINFO node;
        node.path = match;
        m_pathList.append(node);
    }
    m_matchList.clear();
    PATHINFO worded;
    worded.path = folders ? pattern + QStringLiteral("/*") : pattern;
    m_patternList.append(worded);
    return true;
}

QStringList TraceCatalog::ExpandPattern(const QString& pattern)
{
    // A plain path is returned without a look at the disk, so it may name something that does not
    // exist.
    if (!pattern.contains(QLatin1Char('*')))
        return {pattern};
    const int slash = pattern.lastIndexOf(QLatin1Char('/'));
    const QString last = pattern.mid(slash + 1);
    if (last == QLatin1String("*") && slash > 0) {
        const QString folder = pattern.left(slash);
        if (!folder.contains(QLatin1Char('*')))
            return {pattern};
        // "<parent>/<glob>/*": the contents of every matching subfolder.
        if (folder.lastIndexOf(QLatin1Char('*')) > folder.lastIndexOf(QLatin1Char('/')))
            return globMatchesIn(folder, true);
        return {};
    }
    if (pattern.left(slash).contains(QLatin1Char('*')))
        return {}; // the catalog puts wildcards in the last name alone
    return globMatchesIn(pattern, false);
}

// Both lists describe the same category. Clearing only one would hand old paths or old wording to
// the next record.
void TraceCatalog::ClearPathList()
{
    m_pathList.clear();
    m_patternList.clear();
}

bool TraceCatalog::IsUsableHome(const QString& home)
{
    // Cleaning comes before the comparison so that a spelling such as "/home/.." is also
    // recognised as the root.
    return !home.isEmpty() && QDir::isAbsolutePath(home) && QDir::cleanPath(home) != QLatin1String("/");
}

QString TraceCatalog::HomePath()
{
    const CatalogHost* host = CatalogHostOf();
    const QString home = host ? host->homePath() : QString();
    // The cleaned path has no trailing slash, so a literal that begins with "/" can be appended
    // directly.
    return IsUsableHome(home) ? QDir::cleanPath(home) : QString();
}

void TraceCatalog::AppendPath(const QString& fullPath, EntryKind kind)
{
    PATHINFO node;
    if (kind != EntryKind::Second)
        node.path = fullPath;
    if (kind == EntryKind::Second || kind == EntryKind::Both)
        node.second = fullPath;
    // Second leaves the path slot empty, and text with a "*" is not a name on disk, so neither is
    // looked up and isFolder keeps its initial value.
    if (!node.path.isEmpty() && !node.path.contains(QLatin1Char('*'))) {
        const QFileInfo info(node.path);
        node.isFolder = info.isDir() && !info.isSymLink();
    }
    m_pathList.append(node);
    m_patternList.append(node);
}

// The text goes into both lists unchanged, since no wildcard is expanded on this route.
void TraceCatalog::AppendPart(SharedTraces::Part part, const QString& file)
{
    PATHINFO node;
    node.path = SharedTraces::entryText(part, file);
    m_pathList.append(node);
    m_patternList.append(node);
}

// One row can yield several nodes, because a per-user literal is repeated for each data root. With
// home /home/u, the literal "/app/log" under Config becomes /home/u/.config/app/log, then the same
// below each sandbox found.
void TraceCatalog::AppendEntry(const EntryDef& entry)
{
    QStringList fulls;
    if (entry.base == EntryBase::System) {
        fulls << Root::path(QLatin1String(entry.literal));
    } else {
        // Without a home folder the per-user entries are left out, never rooted at "/".
        for (const DataRoot& root : DataRoots())
            fulls << RootFolder(root, entry.base) + QLatin1String(entry.literal);
    }
    for (const QString& full : qAsConst(fulls)) {
        // The part is tested first, so for a row that names one its kind has no effect.
        if (entry.part != SharedTraces::Part::None)
            AppendPart(entry.part, full);
        else if (entry.kind == EntryKind::Files || entry.kind == EntryKind::Folders)
            FindFileFolder(full, entry.kind == EntryKind::Folders);
        else if (entry.kind == EntryKind::FilesContaining)
            FindFilesContaining(full);
        else
            AppendPath(full, entry.kind);
    }
}

// Rows of a category need not be adjacent, as the whole table is scanned. The result stays in the
// working lists until a record builder takes it, and the next call discards it.
void TraceCatalog::AssembleCategory(const EntryDef* table, std::size_t count, int categoryId)
{
    ClearPathList();
    for (std::size_t i = 0; i < count; ++i) {
        if (table[i].categoryId == categoryId)
            AppendEntry(table[i]);
    }
}

bool TraceCatalog::SetTestedAppAttributes(const QString& name, const QVector<PATHINFO>& candidates,
                                          int parentId, int id, const QString& iconPath,
                                          const QStringList& names)
{
    // Tested before the clearing below, because candidates is a reference and may be m_pathList
    // itself. Only the first candidate counts. On failure no record is added, which lets
    // DetectApplication go on to its next step.
    const bool installed = !candidates.isEmpty() && CheckApplicationInstallation(candidates.first().path);
    ClearPathList();
    if (!installed)
        return false;
    // An installed application's record carries no paths of its own: they live in its categories.
    return SetUntestedAppAttributes(name, QVector<PATHINFO>(), parentId, id, iconPath, true, names);
}

bool TraceCatalog::SetUntestedAppAttributes(const QString& name, const QVector<PATHINFO>& paths, int parentId,
                                            int id, const QString& iconPath, bool installed,
                                            const QStringList& names)
{
    APPLICATIONINFO record;
    record.name = name;
    record.names = names;
    record.paths = paths;
    // Wording and paths start out equal; SetContentAttributes replaces the wording when the paths
    // came from the working list.
    record.patterns = paths;
    record.parentId = parentId;
    record.id = id;
    record.installed = installed;
    record.icon = iconPath;
    m_recordList.append(record);
    return true;
}

bool TraceCatalog::SetContentAttributes(const QString& name, const QVector<PATHINFO>& paths, int parentId,
                                        int id, const QString& iconPath, const QStringList& names)
{
    // The address comparison that follows asks whether paths is the working list itself, since
    // only then does m_patternList belong to it. A separate list with equal contents keeps its
    // paths as its wording.
    SetUntestedAppAttributes(name, paths, parentId, id, iconPath, true, names);
    // The working list's entries keep their wording with the record.
    if (&paths == &m_pathList)
        m_recordList.last().patterns = m_patternList;
    // Must stay last: when paths refers to m_pathList, clearing earlier would empty the argument
    // before it is copied.
    ClearPathList();
    return true;
}

// Takes whatever the working list holds at this moment, so call it right after AssembleCategory.
// An empty list still gives a record, one without paths.
bool TraceCatalog::AddCategoryRecord(const char* context, const CategoryDef& category, int parentId)
{
    const QString label = QCoreApplication::translate(context, category.label.source, category.label.comment);
    return SetContentAttributes(label, m_pathList, parentId, category.id,
                                QStringLiteral(":/images/images/Applications/img_Folder.png"),
                                TranslatedNames(context, category.label.source, category.label.comment));
}

bool TraceCatalog::FindFilesContaining(const QString& pattern)
{
    const int slash = pattern.lastIndexOf(QLatin1Char('/'));
    // Without a folder before the last segment, or with the root as that folder, neither list
    // gains anything.
    if (slash <= 0)
        return true;
    // Worded as the glob that matches the same files, so an erasure made
    // later finds those that appeared since.
    const QString glob = pattern.left(slash) + QStringLiteral("/*") + pattern.mid(slash + 1) + QLatin1Char('*');
    for (const QString& full : globMatchesIn(glob, false)) {
        PATHINFO node;
        node.path = full;
        m_pathList.append(node);
    }
    PATHINFO worded;
    worded.path = glob;
    m_patternList.append(worded);
    return true;
}

QString ChooseLabel(const LabelDef& label, const char* order)
{
    const CatalogHost* host = CatalogHostOf();
    const int chosen = host ? host->languageType() : LangEnglish;
    const struct
    {
        char key;
        int type;
        const char* text;
    } languages[] = {{'j', LangJapanese, label.ja}, {'f', LangFrench, label.fr},  {'d', LangGerman, label.de},
                     {'s', LangSpanish, label.es},  {'i', LangItalian, label.it}, {'n', LangDutch, label.nl}};
    // The letters act as a list of permitted languages: with "jf" a German interface gets the
    // English text even if label.de is set. A permitted language with a null text also ends at
    // English, and so does a null order.
    for (const char* o = order; o && *o; ++o) {
        for (const auto& language : languages) {
            if (language.key == *o && language.type == chosen && language.text)
                return QString::fromUtf8(language.text);
        }
    }
    return QString::fromUtf8(label.en);
}

QStringList LabelNames(const LabelDef& label)
{
    // The position is the language type, so this order must follow those values. It differs from
    // the field order of LabelDef, which has French and Japanese straight after English.
    const char* const byType[LanguageCount] = {label.en, label.de, label.fr, label.it,
                                               label.es, label.ja, label.nl};
    QStringList names;
    for (const char* text : byType)
        names << QString::fromUtf8(text ? text : label.en);
    return names;
}

QStringList TranslatedNames(const char* context, const char* source, const char* comment)
{
    const CatalogHost* host = CatalogHostOf();
    QStringList names;
    for (int language = 0; language < LanguageCount; ++language) {
        // English is the source text itself and is not asked of the host. Empty answers are
        // replaced below, so the list has LanguageCount entries and can be indexed by language
        // type.
        const QString text = language == LangEnglish || !host
                                 ? QString()
                                 : host->translate(language, context, source, comment);
        names << (text.isEmpty() ? QString::fromUtf8(source) : text);
    }
    return names;
}

bool TraceCatalog::AddLabelledCategory(const LabelDef& label, int parentId, int id, const char* order)
{
    // order narrows only the label shown now; LabelNames still records the texts of the other
    // languages.
    return SetContentAttributes(ChooseLabel(label, order), m_pathList, parentId, id,
                                QStringLiteral(":/images/images/Applications/img_Folder.png"),
                                LabelNames(label));
}

bool TraceCatalog::AddLabelledCategories(const LabelledCategoryDef* table, std::size_t count,
                                         const EntryDef* entries, std::size_t entryCount, int applicationId)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (table[i].parentId != applicationId)
            continue;
        // Assembling and adding must alternate row by row, since adding the record empties the
        // working lists for the next one.
        AssembleCategory(entries, entryCount, table[i].id);
        AddLabelledCategory(table[i].label, applicationId, table[i].id, table[i].order);
    }
    m_matchList.clear();
    return true;
}

bool TraceCatalog::FreeRecordList()
{
    m_recordList.clear();
    return true;
}

QStringList TraceCatalog::InstalledCandidates(const QString& key)
{
    QStringList found;
    // Every path contains the empty text, so an empty key would otherwise match the whole list.
    if (key.isEmpty())
        return found;
    for (const QString& bundle : SystemFacts::installedApplications()) {
        // The key is compared with the path without the installation root, so a match cannot come
        // from the root's own name. The full path is returned, as the install test needs it.
        if (Root::strip(bundle).contains(key))
            found.append(bundle);
    }
    return found;
}

bool TraceCatalog::LinuxStepFinds(const InstallStep& step)
{
    const QString text = QString::fromUtf8(step.text);
    // The text is pasted into paths below. An empty one would test the parent folder, such as
    // /snap/, and a slash would reach beyond a single name.
    if (text.isEmpty() || text.contains(QLatin1Char('/')))
        return false;
    switch (step.kind) {
    case InstallStepKind::DebianPackage: {
        // dpkg keeps a file list for every installed package, named with the
        // architecture for packages installable for several at once.
        const QDir info(Root::path(QStringLiteral("/var/lib/dpkg/info")));
        if (QFileInfo::exists(info.filePath(text + QStringLiteral(".list"))))
            return true;
        // "libapp" matches "libapp:amd64.list" here; the colon keeps out a different package such
        // as "libapp-dev.list".
        return !info.entryList({text + QStringLiteral(":*.list")}, QDir::Files).isEmpty();
    }
    case InstallStepKind::Flatpak: {
        // The user's own installation is optional: without a usable home the system-wide one is
        // still checked.
        const QString home = HomePath();
        if (!home.isEmpty() && QFileInfo(home + QStringLiteral("/.local/share/flatpak/app/") + text).isDir())
            return true;
        return QFileInfo(Root::path(QStringLiteral("/var/lib/flatpak/app/") + text)).isDir();
    }
    case InstallStepKind::Snap:
        return QFileInfo(Root::path(QStringLiteral("/snap/") + text)).isDir();
    default:
        return false;
    }
}

bool TraceCatalog::DetectApplication(const char* name, const InstallStep* steps, int parentId, int id,
                                     const QString& iconPath, const char* nameContext)
{
    // A step's own name wins over the application's, both for the label shown and for the names in
    // the other languages.
    auto sourceOf = [&](const InstallStep& step) { return step.name ? step.name : name; };
    auto nameOf = [&](const InstallStep& step) {
        return QCoreApplication::translate(nameContext, sourceOf(step));
    };
    auto namesOf = [&](const InstallStep& step) { return TranslatedNames(nameContext, sourceOf(step)); };
    auto tryPath = [&](const InstallStep& step, const QString& path) {
        PATHINFO candidate;
        candidate.path = path;
        return SetTestedAppAttributes(nameOf(step), {candidate}, parentId, id, iconPath, namesOf(step));
    };
    // A shorter table ends at None, the zero that unfilled array elements get; a full one has no
    // such end, so the count must stop the loop. steps itself must not be null.
    for (int i = 0; i < kMaxInstallSteps && steps[i].kind != InstallStepKind::None; ++i) {
        const InstallStep& step = steps[i];
        const QString text = QString::fromUtf8(step.text);
        if (step.kind == InstallStepKind::FixedPath) {
            if (tryPath(step, Root::path(text)))
                return true;
            continue;
        }
        if (step.kind == InstallStepKind::ListKey) {
            for (const QString& bundle : InstalledCandidates(text)) {
                if (tryPath(step, bundle))
                    return true;
            }
            continue;
        }
        // These kinds are looked up by name and give no path to test, so the record is added
        // through the untested builder.
        if (LinuxStepFinds(step))
            return SetUntestedAppAttributes(nameOf(step), QVector<PATHINFO>(), parentId, id, iconPath, true,
                                            namesOf(step));
    }
    // The record is added even though nothing was found, under the application's own name and not
    // a step's. The false result makes AddApplications leave out its categories.
    SetUntestedAppAttributes(QCoreApplication::translate(nameContext, name), QVector<PATHINFO>(), parentId,
                             id, iconPath, false, TranslatedNames(nameContext, name));
    // last() is the record appended just above, so nothing may be added in between.
    m_recordList.last().unavailable =
        steps[0].kind == InstallStepKind::None ? NoSuchProgramText() : NotInstalledText();
    return false;
}
