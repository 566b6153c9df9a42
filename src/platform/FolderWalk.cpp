#include "platform/FolderWalk.h"

#include <QDir>
#include <QFile>

#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Hidden and system entries are erased like any other, so the walk sees them.
constexpr QDir::Filters kWalkFilter = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

bool lstatPath(const QString& path, struct stat* st)
{
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), st) == 0;
}

// A folder below an open one, never through a link.
int openFolderAt(int dirFd, const char* name)
{
    return ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The names in an open folder, "." and ".." left out; the folder's own
// descriptor stays open for the look-ups that follow.
std::vector<QByteArray> namesIn(int dirFd)
{
    std::vector<QByteArray> names;
    const int own = ::dup(dirFd);
    if (own < 0)
        return names;
    DIR* dir = ::fdopendir(own);
    if (!dir) {
        ::close(own);
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        names.emplace_back(name);
    }
    ::closedir(dir);
    return names;
}

// Each folder is entered from the one that holds it, so no look-up ever
// goes by the whole path: one descriptor per level is open at a time.
void walkAt(int dirFd, const std::vector<QByteArray>& names, const QString& path,
            const std::function<void(const FolderWalk::Entry&)>& visit)
{
    for (const QByteArray& name : names) {
        FolderWalk::Entry entry;
        // Made at its exact length: a request keeps the path of every entry,
        // and appending piece by piece would leave each up to twice as long.
        const QString leaf = QFile::decodeName(name);
        entry.path.reserve(path.size() + 1 + leaf.size());
        entry.path.append(path).append(QLatin1Char('/')).append(leaf);
        if (::fstatat(dirFd, name.constData(), &entry.st, AT_SYMLINK_NOFOLLOW) != 0)
            continue; // gone meanwhile
        if (!entry.isRealFolder()) {
            visit(entry);
            continue;
        }
        const int sub = openFolderAt(dirFd, name.constData());
        struct stat opened;
        // Entered only while the name still leads to the folder just looked at.
        const bool same = sub >= 0 && ::fstat(sub, &opened) == 0 && opened.st_dev == entry.st.st_dev &&
                          opened.st_ino == entry.st.st_ino;
        const std::vector<QByteArray> inner = same ? namesIn(sub) : std::vector<QByteArray>();
        entry.emptyFolder = same && inner.empty();
        visit(entry);
        if (same)
            walkAt(sub, inner, entry.path, visit);
        if (sub >= 0)
            ::close(sub);
    }
}

} // namespace

namespace FolderWalk {

void below(const QString& folder, const std::function<void(const Entry&)>& visit)
{
    if (folder.isEmpty())
        return;
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    // A trailing slash of the folder's name is not doubled in the paths below it.
    QString base = QFileInfo(folder).absoluteFilePath();
    while (base.size() > 1 && base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (base == QLatin1String("/"))
        base.clear();
    walkAt(fd, namesIn(fd), base, visit);
    ::close(fd);
}

bool isRealFolder(const QFileInfo& info)
{
    return info.isDir() && !info.isSymLink();
}

bool isEmptyFolder(const QString& path)
{
    return QDir(path).entryList(kWalkFilter).isEmpty();
}

bool countedBefore(const struct stat& st, CountedFiles& counted)
{
    if (!S_ISREG(st.st_mode) || st.st_nlink < 2)
        return false;
    const auto id = qMakePair(quint64(st.st_dev), quint64(st.st_ino));
    if (counted.contains(id))
        return true;
    counted.insert(id);
    return false;
}

qint64 entryBytes(const QString& path, CountedFiles& counted)
{
    struct stat st;
    if (!lstatPath(path, &st) || !S_ISREG(st.st_mode) || countedBefore(st, counted))
        return 0;
    return qint64(st.st_size);
}

qint64 entryBytes(const Entry& entry, CountedFiles& counted)
{
    if (!entry.isRegularFile() || countedBefore(entry.st, counted))
        return 0;
    return qint64(entry.st.st_size);
}

qint64 folderBytes(const QString& path, const QSet<QString>& skipped, CountedFiles* counted)
{
    // A link to a folder is not walked: what it points to is never the user's choice.
    struct stat st;
    if (!lstatPath(path, &st) || !S_ISDIR(st.st_mode))
        return 0;
    CountedFiles own;
    CountedFiles& names = counted ? *counted : own;
    qint64 total = 0;
    below(path, [&](const Entry& entry) {
        if (!entry.isRealFolder() && !skipped.contains(entry.path))
            total += entryBytes(entry, names);
    });
    return total;
}

} // namespace FolderWalk
