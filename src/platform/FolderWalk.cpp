#include "platform/FolderWalk.h"

#include "platform/FileNames.h"

#include <QDir>
#include <QFile>

#include <cstring>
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

// The names in an open folder, "." and ".." left out, one after the other in
// one block (each ended by a zero byte) instead of a block per name.
struct Names
{
    QByteArray bytes;
    std::vector<int> starts;

    bool empty() const { return starts.empty(); }
    const char* at(size_t i) const { return bytes.constData() + starts[i]; }
    int length(size_t i) const
    {
        const int end = i + 1 < starts.size() ? starts[i + 1] - 1 : int(bytes.size()) - 1;
        return end - starts[i];
    }
};

// The folder's own descriptor stays open for the look-ups that follow.
Names namesIn(int dirFd)
{
    Names names;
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
        names.starts.push_back(int(names.bytes.size()));
        names.bytes.append(name, int(std::strlen(name)) + 1);
    }
    ::closedir(dir);
    return names;
}

// Each folder is entered from the one that holds it, so no look-up ever
// goes by the whole path: one descriptor per level is open at a time.
void walkAt(int dirFd, const Names& names, const QString& path,
            const std::function<void(const FolderWalk::Entry&)>& visit)
{
    for (size_t i = 0; i < names.starts.size(); ++i) {
        const char* name = names.at(i);
        FolderWalk::Entry entry;
        // Made in one piece, at its exact length for a name of plain ASCII
        // (a name's text is never longer than its bytes): appending piece by
        // piece would leave each up to twice as long.
        const int length = names.length(i);
        entry.path.reserve(path.size() + 1 + length);
        entry.path.append(path).append(QLatin1Char('/'));
        FileNames::appendDecoded(entry.path, name, length);
        if (::fstatat(dirFd, name, &entry.st, AT_SYMLINK_NOFOLLOW) != 0)
            continue; // gone meanwhile
        if (!entry.isRealFolder()) {
            visit(entry);
            continue;
        }
        const int sub = openFolderAt(dirFd, name);
        struct stat opened;
        // Entered only while the name still leads to the folder just looked at.
        const bool same = sub >= 0 && ::fstat(sub, &opened) == 0 && opened.st_dev == entry.st.st_dev &&
                          opened.st_ino == entry.st.st_ino;
        const Names inner = same ? namesIn(sub) : Names();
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
