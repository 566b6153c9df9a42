#include "app/VantorApp.h"

#include "platform/Root.h"

#include <QDir>
#include <QFileInfo>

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

bool VantorApp::RestrictSystemFolder(const QString& path)
{
    if (path.trimmed().isEmpty())
        return false;
    const QString absolute = QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path);
    const QString clean = QDir::cleanPath(absolute);
    // The text as given, with ".." folded, and the real folder behind it. The
    // real folder is also resolved from the unfolded text, because ".." after
    // a symbolic link leads to the link target's parent, not back to the link's.
    QStringList candidates = {clean, canonicalForm(clean), canonicalForm(absolute)};

    // A path under the installation's root prefix is judged by the folder it stands for.
    const QString prefix = Root::prefix();
    if (!prefix.isEmpty()) {
        const QStringList prefixes = {prefix, canonicalForm(QDir::cleanPath(prefix))};
        const QStringList forms = candidates;
        for (const QString& form : forms) {
            for (const QString& p : prefixes) {
                if (form.startsWith(p + QLatin1Char('/')))
                    candidates.append(form.mid(p.size()));
            }
        }
    }
    const QStringList homes = homeFolders();
    for (const QString& candidate : candidates) {
        if (matchesList(QDir::cleanPath(candidate), homes))
            return true;
    }
    return false;
}
