#include "platform/FolderWalk.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <sys/stat.h>

namespace {

// Hidden and system entries are erased like any other, so the walk sees them.
constexpr QDir::Filters kWalkFilter = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

bool lstatPath(const QString& path, struct stat* st)
{
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), st) == 0;
}

} // namespace

namespace FolderWalk {

void below(const QString& folder, const std::function<void(const QFileInfo&)>& visit)
{
    QDirIterator it(folder, kWalkFilter, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        visit(it.fileInfo());
    }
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

qint64 folderBytes(const QString& path, const QSet<QString>& skipped, CountedFiles* counted)
{
    // A link to a folder is not walked: what it points to is never the user's choice.
    struct stat st;
    if (!lstatPath(path, &st) || !S_ISDIR(st.st_mode))
        return 0;
    CountedFiles own;
    CountedFiles& names = counted ? *counted : own;
    qint64 total = 0;
    below(path, [&](const QFileInfo& entry) {
        const QString file = entry.absoluteFilePath();
        if (!isRealFolder(entry) && !skipped.contains(file))
            total += entryBytes(file, names);
    });
    return total;
}

} // namespace FolderWalk
