#include "updates/UpdateStaging.h"

#include "platform/Root.h"
#include "platform/UserTempFolder.h"
#include "updates/UpdateVersion.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kStagingPrefix[] = "Kestrel-update-";

// The user's update lock, opened (and made) in the user's own temporary
// folder, which nobody else can write to; -1 when that folder cannot be used.
int openUpdateLock()
{
    if (!UserTempFolder::make().isEmpty())
        return -1;
    const QByteArray path = QFile::encodeName(UserTempFolder::path() + QStringLiteral("/update.lock"));
    return ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
}

// A folder of this user's own, not reached through a link.
bool ownFolder(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::geteuid();
}

int removeOwnFolders(const QString& folder, const QStringList& patterns)
{
    int removed = 0;
    const QStringList names =
        QDir(folder).entryList(patterns, QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString path = folder + QLatin1Char('/') + name;
        if (!ownFolder(path))
            continue;
        if (QDir(path).removeRecursively())
            ++removed;
        else
            qWarning().noquote() << "Update: a leftover could not be removed completely:" << path;
    }
    return removed;
}

} // namespace

UpdateStaging::UpdateStaging() : m_lock(openUpdateLock())
{
    if (m_lock >= 0 && ::flock(m_lock, LOCK_SH) != 0) {
        ::close(m_lock);
        m_lock = -1;
    }
}

UpdateStaging::~UpdateStaging()
{
    if (m_lock >= 0)
        ::close(m_lock);
}

QString UpdateStaging::folderTemplate()
{
    return Root::path(QStringLiteral("/var/tmp/")) + QLatin1String(kStagingPrefix) + QStringLiteral("XXXXXX");
}

int UpdateStaging::removeLeftovers(const QString& bundlePath)
{
    const int lock = openUpdateLock();
    if (lock < 0)
        return 0;
    int removed = 0;
    // Taken alone, or an update is under way: then nothing is touched.
    if (::flock(lock, LOCK_EX | LOCK_NB) == 0) {
        removed += removeOwnFolders(Root::path(QStringLiteral("/var/tmp")),
                                    {QLatin1String(kStagingPrefix) + QLatin1Char('*')});
        // Only beside a bundle of the program's own name that is there:
        // the replaced bundle's copy is never the only one left.
        const QString bundle = UpdateFiles::bundleName();
        const QFileInfo installed(bundlePath);
        if (installed.fileName() == bundle && !installed.isSymLink() && installed.isDir()) {
            const QString hidden = QLatin1Char('.') + bundle;
            removed += removeOwnFolders(installed.absolutePath(),
                                        {hidden + QStringLiteral(".new-*"), hidden + QStringLiteral(".old-*")});
        }
    }
    ::close(lock);
    return removed;
}
