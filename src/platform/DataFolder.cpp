#include "platform/DataFolder.h"

#include "platform/AccessList.h"
#include "platform/FileModes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

const char* const kFolderName = "VantorFileEraser";

// A base folder from its variable, or the default below the home folder. A
// relative value is not a valid one and is ignored, as the base-directory
// rules say.
QString baseFolder(const char* variable, const char* fallback)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::cleanPath(QDir::homePath() + QLatin1Char('/') + QLatin1String(fallback));
}

// A group only this user is in: the private group many systems give each
// user. Writing allowed to such a group is writing allowed to the user alone.
bool isOwnGroup(gid_t gid)
{
    const passwd* user = ::getpwuid(::geteuid());
    if (!user || user->pw_gid != gid)
        return false;
    const QByteArray userName(user->pw_name);
    const struct group* entry = ::getgrgid(gid);
    if (!entry || userName != entry->gr_name)
        return false;
    for (char** member = entry->gr_mem; member && *member; ++member) {
        if (userName != *member)
            return false;
    }
    return true;
}

// Whether the folder's access list lets a user other than this one (or the
// administrator), or a group other than this user's own, write in it. With
// a list the group's bits are its mask: asked only when they let writing through.
bool listLetsOthersWrite(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    QList<AccessList::Writer> writers;
    // The folder as it is used: a link is judged by where it leads.
    if (AccessList::writers([&native](char* buffer, size_t size) {
            return ::getxattr(native.constData(), AccessList::kAttribute, buffer, size);
        },
                            &writers) != AccessList::Found::List)
        return false;
    for (const AccessList::Writer& writer : qAsConst(writers)) {
        if (writer.group ? !isOwnGroup(gid_t(writer.id)) : (writer.id != ::geteuid() && writer.id != 0))
            return true;
    }
    return false;
}

DataFolder::Ownership ownershipOf(const QString& path, const struct stat& folder, bool stickyAllowed)
{
    const uid_t me = ::geteuid();
    if (folder.st_uid != me && folder.st_uid != 0)
        return DataFolder::Ownership::OtherOwner;
    const bool othersWrite = (folder.st_mode & S_IWOTH) ||
                             ((folder.st_mode & S_IWGRP) && (!isOwnGroup(folder.st_gid) || listLetsOthersWrite(path)));
    if (othersWrite && !(stickyAllowed && (folder.st_mode & S_ISVTX)))
        return DataFolder::Ownership::OthersCanWrite;
    return DataFolder::Ownership::Own;
}

} // namespace

namespace DataFolder {

QString path()
{
    return baseFolder("XDG_DATA_HOME", ".local/share") + QLatin1Char('/') + QLatin1String(kFolderName);
}

QString pathIn(const QString& home, const QString& dataHome)
{
    const QString base = !dataHome.isEmpty() && QDir::isAbsolutePath(dataHome)
                             ? QDir::cleanPath(dataHome)
                             : QDir::cleanPath(home + QStringLiteral("/.local/share"));
    return base + QLatin1Char('/') + QLatin1String(kFolderName);
}

QString configPath()
{
    return baseFolder("XDG_CONFIG_HOME", ".config") + QLatin1Char('/') + QLatin1String(kFolderName);
}

QString make()
{
    const QString folder = path();
    const QFileInfo made(folder);
    if (FileModes::makePath(folder) && made.isDir() && made.isWritable()) {
        // What the folder holds names the user's files and what is to be
        // erased: it is the user's alone, whatever made it or widened it.
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            struct stat st;
            if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 07777) != 0700)
                ::fchmod(fd, 0700);
            ::close(fd);
        }
        return QString();
    }
    // Name the part of the path that stands in the way: the nearest one that is there.
    QString existing = folder;
    while (existing != QLatin1String("/") && !QFileInfo::exists(existing))
        existing = QFileInfo(existing).absolutePath();
    const QFileInfo blocker(existing);
    if (!blocker.isDir())
        return QStringLiteral("%1 is not a folder").arg(existing);
    return QStringLiteral("%1: %2").arg(existing, QString::fromLocal8Bit(std::strerror(EACCES)));
}

namespace {

Ownership chainOwnership(const QString& data, const QString& base, QString* folder)
{
    const QString home = QDir::cleanPath(QDir::homePath());
    const bool inHome = home == QLatin1String("/") || data.startsWith(home + QLatin1Char('/'));
    const QString last = inHome ? home : base;
    for (QString current = data;; current = QFileInfo(current).absolutePath()) {
        struct stat st;
        // The folder as it is used: a link in the way is judged by where it leads.
        if (::stat(QFile::encodeName(current).constData(), &st) == 0) {
            const Ownership own =
                S_ISDIR(st.st_mode) ? ownershipOf(current, st, current != data) : Ownership::Own;
            if (own != Ownership::Own) {
                if (folder)
                    *folder = current;
                return own;
            }
        }
        if (current == last || current == QLatin1String("/"))
            break;
    }
    return Ownership::Own;
}

} // namespace

Ownership ownership(QString* folder)
{
    return chainOwnership(path(), baseFolder("XDG_DATA_HOME", ".local/share"), folder);
}

Ownership configOwnership(QString* folder)
{
    return chainOwnership(configPath(), baseFolder("XDG_CONFIG_HOME", ".config"), folder);
}

Ownership ownershipIn(const QString& home, const QString& dataHome, QString* folder)
{
    const QString base = !dataHome.isEmpty() && QDir::isAbsolutePath(dataHome)
                             ? QDir::cleanPath(dataHome)
                             : QDir::cleanPath(home + QStringLiteral("/.local/share"));
    return chainOwnership(pathIn(home, dataHome), base, folder);
}

bool isOwnFile(const QString& file)
{
    struct stat st;
    return ::lstat(QFile::encodeName(file).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
           st.st_uid == ::geteuid() && !(st.st_mode & (S_IWGRP | S_IWOTH));
}

} // namespace DataFolder
