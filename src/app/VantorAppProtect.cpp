#include "app/VantorApp.h"

#include "app/ProtectedFolders.h"

#include "platform/DiskTool.h"
#include "platform/Root.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

#include <sys/stat.h>

namespace {

// Folders of the operating system that are never offered for erasure.
const char* const kProtectedFolders[] = {
    "/bin",
    "/cores",
    "/etc",
    "/sbin",
    "/System",
    "/usr",
    "/private/etc",
    "/private/var/agentx",
    "/private/var/at",
    "/private/var/rpc",
    "/private/var/run",
    "/private/var/networkd",
    "/private/var/spool",
    "/private/var/rwho",
    "/private/var/yp",
    "/private/var/vm",
    "/private/var/install",
    "/private/var/folders",
    "/private/var/lib",
    "/private/var/jabberd",
    "/private/var/netboot",
    "/private/var/ma",
    "/private/var/empty",
    "/private/var/db",
    "/private/var/backups",
    "/private/var/audit",
};

// The folders a Linux system needs besides those: boot files, devices, the
// libraries, add-on software, the kernel's views, run-time state, served
// data, the package manager's state and caches, snaps and the installed
// programs. "/root" is the administrator's home and is judged apart (see
// RestrictSystemFolder).
const char* const kProtectedLinuxFolders[] = {
    "/boot", "/dev", "/lib", "/lib32",   "/lib64",     "/libx32", "/opt", "/proc",
    "/run",  "/srv", "/sys", "/var/lib", "/var/cache", "/snap",   "/usr",
};

// The real path behind a path that may not exist yet: the longest existing
// ancestor is resolved through its symbolic links and the rest appended.
QString canonicalForm(const QString& absolutePath)
{
    QString existing = absolutePath;
    QString rest;
    while (!existing.isEmpty()) {
        const QString canonical = QFileInfo(existing).canonicalFilePath();
        if (!canonical.isEmpty())
            return rest.isEmpty() ? canonical : QDir::cleanPath(canonical + QLatin1Char('/') + rest);
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            break;
        const QString last = existing.mid(slash + 1);
        rest = rest.isEmpty() ? last : last + QLatin1Char('/') + rest;
        existing = slash == 0 ? (existing.size() > 1 ? QStringLiteral("/") : QString()) : existing.left(slash);
    }
    return absolutePath;
}

// The folder itself or anything below it, compared by whole path components
// and case-sensitively: "/usr" covers "/usr/bin", never "/usrdata".
bool isAtOrBelow(const QString& path, const QString& folder)
{
    return path == folder || (path.startsWith(folder) && path.at(folder.size()) == QLatin1Char('/'));
}

bool matchesList(const QString& path, const QStringList& homes)
{
    for (const char* folder : kProtectedFolders) {
        if (isAtOrBelow(path, QLatin1String(folder)))
            return true;
    }
    for (const char* folder : kProtectedLinuxFolders) {
        if (isAtOrBelow(path, QLatin1String(folder)))
            return true;
    }
    // The administrator's home, unless it is the user's own (running as root).
    if (isAtOrBelow(path, QStringLiteral("/root")) && !homes.contains(QStringLiteral("/root")))
        return true;
    // The whole file system, and the user's whole home folder, are never one choice.
    return path == QLatin1String("/") || homes.contains(path);
}

// The rest of path below folder ("" for the folder itself); false when the
// path does not lie there. Whole components only.
bool restBelow(const QString& path, const QString& folder, QString* rest)
{
    if (folder == QLatin1String("/")) {
        *rest = path == folder ? QString() : path.mid(1);
        return path.startsWith(folder);
    }
    if (!isAtOrBelow(path, folder))
        return false;
    *rest = path.mid(folder.size() + 1);
    return true;
}

QString joined(const QString& folder, const QString& rest)
{
    return rest.isEmpty() ? folder : QDir::cleanPath(folder + QLatin1Char('/') + rest);
}

// The other paths that reach the same place as a real (canonical) path:
// where the part of a file system it lies in is mounted once more, as a bind
// mount of a folder or of the whole. A bind mount of /usr/lib at /mnt/x makes
// /usr/lib/y an alias of /mnt/x/y, and the other way round.
QStringList mountAliases(const QString& canonical, const QList<DiskTool::MountEntry>& mounts)
{
    // The mount the path lies in: the longest mount point holding it, the
    // last one where several are stacked on one point.
    const DiskTool::MountEntry* holder = nullptr;
    QString rest;
    for (const DiskTool::MountEntry& m : mounts) {
        QString below;
        if (restBelow(canonical, m.mountPoint, &below) &&
            (!holder || m.mountPoint.size() >= holder->mountPoint.size())) {
            holder = &m;
            rest = below;
        }
    }
    if (!holder)
        return {};
    // Where the path lies inside its file system, and every other mount of that part.
    const QString inside = joined(holder->root, rest);
    QStringList aliases;
    for (const DiskTool::MountEntry& m : mounts) {
        QString below;
        if (&m != holder && m.majorMinor == holder->majorMinor && restBelow(inside, m.root, &below))
            aliases << joined(m.mountPoint, below);
    }
    return aliases;
}

// A folder's identity: the same pair however the folder is reached.
struct FolderId
{
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FolderId& o) const { return device == o.device && inode == o.inode; }
};

uint qHash(const FolderId& id, uint seed = 0)
{
    return ::qHash(qMakePair(id.device, id.inode), seed);
}

bool identityOf(const QString& path, FolderId* id)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    *id = {quint64(st.st_dev), quint64(st.st_ino)};
    return true;
}

// The protected folders by identity: those nothing below may be chosen in,
// and those (the whole file system, the home folder) that may not be chosen
// as a whole. In a prefixed installation the folders they stand for too.
struct ProtectedIds
{
    QSet<FolderId> below;
    QSet<FolderId> whole;
};

ProtectedIds protectedIds(const QStringList& homes)
{
    QStringList below;
    for (const char* folder : kProtectedFolders)
        below << QLatin1String(folder);
    for (const char* folder : kProtectedLinuxFolders)
        below << QLatin1String(folder);
    if (!homes.contains(QStringLiteral("/root")))
        below << QStringLiteral("/root");
    const QString prefix = Root::prefix();
    ProtectedIds ids;
    FolderId id;
    for (const QString& folder : qAsConst(below)) {
        if (identityOf(folder, &id))
            ids.below.insert(id);
        if (!prefix.isEmpty() && identityOf(prefix + folder, &id))
            ids.below.insert(id);
    }
    for (const QString& folder : homes + QStringList{QStringLiteral("/")}) {
        if (identityOf(folder, &id))
            ids.whole.insert(id);
    }
    return ids;
}

// Whether a real path is, or lies in, a protected folder by identity: the
// path itself and every folder above it are compared, so a bind mount or any
// other second way to a protected folder is caught.
bool matchesIdentity(const QString& canonical, const ProtectedIds& ids)
{
    FolderId id;
    if (identityOf(canonical, &id) && (ids.whole.contains(id) || ids.below.contains(id)))
        return true;
    QString folder = canonical;
    while (folder.size() > 1) {
        const int slash = folder.lastIndexOf(QLatin1Char('/'));
        folder = slash <= 0 ? QStringLiteral("/") : folder.left(slash);
        if (identityOf(folder, &id) && ids.below.contains(id))
            return true;
    }
    return false;
}

// The mounts, parsed again only when they change. The protected folders are
// looked up afresh for each check (or batch of checks, see ProtectedFolders),
// since a folder removed and made again may have the number another folder
// had before.
QList<DiskTool::MountEntry> currentMounts()
{
    QFile file(DiskTool::defaultMountInfoPath());
    const QByteArray mountInfo = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    static QMutex mutex;
    static QByteArray parsedFrom;
    static QList<DiskTool::MountEntry> parsed;
    QMutexLocker lock(&mutex);
    if (mountInfo != parsedFrom) {
        parsed = DiskTool::parseMountInfo(mountInfo);
        parsedFrom = mountInfo;
    }
    return parsed;
}

// The user's home folder as written and in its real form; none without a usable one.
QStringList homeFolders()
{
    const QString home = QDir::homePath();
    if (home.isEmpty() || !QDir::isAbsolutePath(home) || QDir::cleanPath(home) == QLatin1String("/"))
        return {};
    const QString clean = QDir::cleanPath(home);
    return {clean, canonicalForm(clean)};
}

} // namespace

struct ProtectedFolders::Resolved
{
    QStringList homes;
    QList<DiskTool::MountEntry> mounts;
    QString prefix;
    QStringList prefixes;
    ProtectedIds ids;
};

ProtectedFolders::ProtectedFolders()
{
    auto resolved = std::make_shared<Resolved>();
    resolved->homes = homeFolders();
    resolved->mounts = currentMounts();
    resolved->prefix = Root::prefix();
    if (!resolved->prefix.isEmpty())
        resolved->prefixes = QStringList{resolved->prefix, canonicalForm(QDir::cleanPath(resolved->prefix))};
    resolved->ids = protectedIds(resolved->homes);
    d = std::move(resolved);
}

bool ProtectedFolders::contains(const QString& path) const
{
    if (path.trimmed().isEmpty())
        return false;
    const QString absolute = QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path);
    const QString clean = QDir::cleanPath(absolute);
    // The text as given, with ".." folded, and the real folder behind it. The
    // real folder is also resolved from the unfolded text, because ".." after
    // a symbolic link leads to the link target's parent, not back to the link's.
    QStringList real = {canonicalForm(clean)};
    if (absolute != clean)
        real << canonicalForm(absolute);
    QStringList candidates = QStringList{clean} + real;
    // The same places reached through the other mounts of their file system.
    for (const QString& form : qAsConst(real))
        candidates += mountAliases(form, d->mounts);

    // A path under the installation's root prefix is judged by the folder it stands for.
    if (!d->prefix.isEmpty()) {
        const QStringList forms = candidates;
        for (const QString& form : forms) {
            for (const QString& p : qAsConst(d->prefixes)) {
                if (form.startsWith(p + QLatin1Char('/')))
                    candidates.append(form.mid(p.size()));
            }
        }
    }
    for (const QString& candidate : qAsConst(candidates)) {
        if (matchesList(QDir::cleanPath(candidate), d->homes))
            return true;
    }
    for (const QString& form : qAsConst(real)) {
        if (matchesIdentity(form, d->ids))
            return true;
    }
    return false;
}

bool VantorApp::RestrictSystemFolder(const QString& path)
{
    if (path.trimmed().isEmpty())
        return false;
    return ProtectedFolders().contains(path);
}

bool VantorApp::RestrictSearchLocation(const QString& path)
{
    return RestrictSystemFolder(path) && !homeFolders().contains(QDir::cleanPath(path));
}
