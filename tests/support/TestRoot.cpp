/*
 * Gives a test a temporary folder with a root and a home in it, points the environment at them,
 * and undoes all of it when the object goes. The environment belongs to the whole process, so
 * whatever reads it must run while the object lives. Clearing up means killing processes,
 * detaching mounts and then emptying the tree through folder descriptors, since tests may leave
 * flags, rights and mounts that stop a plain delete. The other functions prepare files, access
 * lists and mount table text for tests.
 */
#include "support/TestRoot.h"
#include "support/RootProcesses.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

// A null value means the variable was not set, which differs from set but empty, so it is removed
// again.
void restore(const char* name, const QByteArray& value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

QString folderTemplate(TestRoot::Place place)
{
    if (place == TestRoot::Short)
        return QStringLiteral("/tmp/vt-XXXXXX");
    const QString name = QCoreApplication::applicationName();
    return QDir::tempPath() + QLatin1Char('/') + (name.isEmpty() ? QStringLiteral("qt_temp") : name) +
           QStringLiteral("-XXXXXX");
}

// Unmounts, innermost first, whatever a test mounted below the path (in its
// own mount namespace, or left behind by a test that died).
void detachMountsBelow(const QByteArray& path)
{
    if (::geteuid() != 0)
        return;
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return;
    QList<QByteArray> below;
    for (const QByteArray& line : table.readAll().split('\n')) {
        // The fifth field is the mount point: "40 25 8:1 / /tmp/a\040b rw" gives "/tmp/a\040b",
        // unescaped below to "/tmp/a b".
        QByteArray point = line.split(' ').value(4);
        // The table writes blanks, tabs, newlines and backslashes as octal escapes.
        for (int i = point.indexOf('\\'); i >= 0 && i + 3 < point.size(); i = point.indexOf('\\', i + 1))
            point.replace(i, 4, QByteArray(1, char(point.mid(i + 1, 3).toInt(nullptr, 8))));
        // The added slash keeps a neighbour such as /tmp/ab out when the path is /tmp/a.
        if (point.startsWith(path + '/'))
            below << point;
    }
    // A mount inside another has the longer path, so sorting by length puts it first.
    std::sort(below.begin(), below.end(), [](const QByteArray& a, const QByteArray& b) { return a.size() > b.size(); });
    for (const QByteArray& point : qAsConst(below))
        ::umount2(point.constData(), MNT_DETACH);
}

// Takes the immutable and append-only flags off an open file or folder.
void clearFlags(int fd)
{
    int flags = 0;
    // A file system that doesn't know these flags fails the first call, and nothing is changed.
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL))) {
        flags &= ~(FS_IMMUTABLE_FL | FS_APPEND_FL);
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
}

using EntryKey = QPair<quint64, quint64>;

// Inode numbers are unique only within one file system, so the device belongs to the key.
EntryKey keyOf(const struct stat& st)
{
    return {quint64(st.st_dev), quint64(st.st_ino)};
}

// Removes every entry of the open folder but its folders and returns the name
// of the first folder left to go into (empty when none is): one on another
// file system, or one that could not be removed before, is passed over.
QByteArray removeAllButFolders(int folder, dev_t device, QSet<EntryKey>* kept)
{
    // closedir() closes the descriptor the listing was made from, so it gets a copy and the
    // caller's stays open.
    const int listing = ::dup(folder);
    DIR* dir = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!dir) {
        if (listing >= 0)
            ::close(listing);
        return QByteArray();
    }
    QByteArray next;
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        struct stat st;
        // Links are looked at themselves, not followed, so a link to a folder is unlinked and its
        // target left alone.
        if (!std::strcmp(name, ".") || !std::strcmp(name, "..") ||
            ::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || kept->contains(keyOf(st)))
            continue;
        if (S_ISDIR(st.st_mode)) {
            if (st.st_dev != device)
                kept->insert(keyOf(st));
            else if (next.isEmpty())
                next = name;
            continue;
        }
        if (::unlinkat(folder, name, 0) == 0)
            continue;
        // EPERM may come from an immutable or append-only flag, so the flags are cleared and the
        // removal tried once more. Only regular files are opened for this, as opening a pipe or
        // device can block or have effects of its own.
        if (errno == EPERM && S_ISREG(st.st_mode)) {
            const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                clearFlags(fd);
                ::close(fd);
            }
            if (::unlinkat(folder, name, 0) == 0)
                continue;
        }
        kept->insert(keyOf(st));
    }
    ::closedir(dir);
    return next;
}

// Opens a folder of the tree, giving it back the rights its owner needs to
// empty it.
int openFolder(int at, const char* name)
{
    // O_NOFOLLOW makes a link fail here rather than lead the removal out of the tree.
    int fd = ::openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == EACCES && ::fchmodat(at, name, 0700, 0) == 0)
        fd = ::openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        struct stat st;
        // Removing entries takes write and search rights on the folder, not just the read right
        // that opened it.
        if (::fstat(fd, &st) == 0 && (st.st_mode & 0700) != 0700)
            ::fchmod(fd, st.st_mode | 0700);
        clearFlags(fd);
    }
    return fd;
}

} // namespace

// True when nothing is left at the path, also when nothing was there to begin with. A plain file
// or a link is just unlinked.
bool TestRoot::removeTree(const QString& path)
{
    const QByteArray top = QFile::encodeName(path);
    // Must come first: a folder on another file system is passed over below, and a mount point in
    // use can't be removed.
    detachMountsBelow(top);
    struct stat st;
    if (::lstat(top.constData(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(st.st_mode))
        return ::unlink(top.constData()) == 0;
    int folder = openFolder(AT_FDCWD, top.constData());
    if (folder < 0)
        return false;
    // Down to a folder with no folder left in it, then up by its parent
    // ("..", so only one folder is ever open), removing it on the way.
    std::vector<QByteArray> names;
    QSet<EntryKey> kept;
    // For top/a/b the loop empties top, enters a, then b, with names holding a and b. As b has no
    // folder left, it steps to a and removes b, steps to top and removes a, and stops with names
    // empty.
    for (;;) {
        const QByteArray next = removeAllButFolders(folder, st.st_dev, &kept);
        if (!next.isEmpty()) {
            const int child = openFolder(folder, next.constData());
            struct stat childSt;
            if (child < 0) {
                if (::fstatat(folder, next.constData(), &childSt, AT_SYMLINK_NOFOLLOW) == 0)
                    kept.insert(keyOf(childSt));
                else if (errno != ENOENT)
                    break;
                continue;
            }
            ::close(folder);
            folder = child;
            names.push_back(next);
            continue;
        }
        if (names.empty())
            break;
        struct stat here;
        // Its identity is read while it is still open, for the case that its removal fails below.
        const bool known = ::fstat(folder, &here) == 0;
        const int parent = ::openat(folder, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(folder);
        folder = parent;
        if (folder < 0)
            return false;
        // A folder that can't be removed is remembered, or the next listing of its parent would
        // offer it again without end.
        if (::unlinkat(folder, names.back().constData(), AT_REMOVEDIR) != 0 && known)
            kept.insert(keyOf(here));
        names.pop_back();
    }
    ::close(folder);
    // Fails when anything was kept inside, which is how the caller learns of leftovers.
    return ::rmdir(top.constData()) == 0;
}

// The old values are read in the initializer list, before the body changes any of them.
TestRoot::TestRoot(Place place)
    : m_dir(folderTemplate(place)), m_oldRoot(qgetenv("VANTOR_ROOT")), m_oldHome(qgetenv("HOME")), m_oldData(qgetenv("XDG_DATA_HOME")),
      m_oldConfig(qgetenv("XDG_CONFIG_HOME"))
{
    // With these unset, programs following the XDG rules fall back to folders below HOME, which is
    // the test's own.
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    if (!m_dir.isValid())
        return;
    // Made as a system makes "/" and a home folder, whatever umask the suite
    // runs with: a test that opens its folder to other users has them reach both.
    for (const QString& folder : {root(), home()}) {
        QDir().mkpath(folder);
        // Qt's hex digits stand for owner, current user, group and others, so this is 0755.
        QFile::setPermissions(folder, QFileDevice::Permissions(0x7755));
    }
    qputenv("VANTOR_ROOT", QFile::encodeName(root()));
    qputenv("HOME", QFile::encodeName(home()));
}

TestRoot::~TestRoot()
{
    if (m_dir.isValid()) {
        // What the test started under this root and left running ends with it.
        for (qint64 pid : processesOfRoot(root()))
            ::kill(pid_t(pid), SIGKILL);
        // Removal is left to removeTree(), which copes with mounts, flags and missing rights and
        // reports a failure.
        m_dir.setAutoRemove(false);
        if (!removeTree(m_dir.path()))
            qWarning("The test's folder %s could not be removed whole", qPrintable(m_dir.path()));
    }
    qputenv("VANTOR_ROOT", m_oldRoot);
    qputenv("HOME", m_oldHome);
    restore("XDG_DATA_HOME", m_oldData);
    restore("XDG_CONFIG_HOME", m_oldConfig);
}

// Makes missing parent folders and replaces an existing file.
bool TestRoot::writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(data) == data.size();
}

// A file that can't be opened gives an empty array, just as an empty file does.
QByteArray TestRoot::readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// The reverse of the unescaping in detachMountsBelow(): a blank is 32, octal 40, padded to "\040".
QByteArray TestRoot::mountTableField(const QString& path)
{
    QByteArray field;
    for (const char c : QFile::encodeName(path)) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\\')
            field += '\\' + QByteArray::number(uchar(c), 8).rightJustified(3, '0');
        else
            field += c;
    }
    return field;
}

bool TestRoot::writeBytesFile(const QByteArray& nativePath, int size)
{
    // For "/a/b/c" this makes "/a" and "/a/b". Results are ignored because folders often exist
    // already; a real failure shows when the file is opened.
    for (int slash = nativePath.indexOf('/', 1); slash > 0; slash = nativePath.indexOf('/', slash + 1))
        ::mkdir(nativePath.left(slash).constData(), 0755);
    const int fd = ::open(nativePath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const QByteArray data(size, 'x');
    const bool ok = fd >= 0 && ::write(fd, data.constData(), size_t(size)) == size;
    if (fd >= 0)
        ::close(fd);
    return ok;
}

// Returns the script's exit code, or -1 when python3 can't be started or crashes. Its error output
// goes to the test's own, so output gets standard output alone.
int runPython(const QString& code, const QStringList& args, QByteArray* output)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), code} + args);
    if (!p.waitForStarted(TimeBounds::kHangMs))
        return -1;
    p.waitForFinished(60000);
    if (output)
        *output = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Builds the binary form the kernel keeps in the attribute: a 4-byte version, then 8 bytes per
// entry. Tag 0x02 adds an entry for the user id, 0x08 one for the group id; another tag adds none.
bool TestRoot::setAccessList(const QString& path, quint16 tag, quint32 id, quint16 rights, quint16 mask)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    QByteArray list;
    auto add = [&list](quint32 value, int bytes) {
        // Lowest byte first, whatever the machine: 0x0102 in two bytes becomes 02 01.
        for (int i = 0; i < bytes; ++i)
            list += char((value >> (8 * i)) & 0xff);
    };
    auto entry = [&add](quint16 entryTag, quint16 entryRights, quint32 entryId) {
        add(entryTag, 2);
        add(entryRights, 2);
        add(entryId, 4);
    };
    add(2, 4);
    // Owner, group and others keep their rights from the mode: 0640 gives 6, 4 and 0. The kernel
    // wants entries in rising tag order, hence the two places for the named one.
    entry(0x01, (st.st_mode >> 6) & 7, quint32(-1));
    if (tag == 0x02)
        entry(tag, rights, id);
    entry(0x04, (st.st_mode >> 3) & 7, quint32(-1));
    if (tag == 0x08)
        entry(tag, rights, id);
    entry(0x10, mask, quint32(-1));
    entry(0x20, st.st_mode & 7, quint32(-1));
    return ::setxattr(QFile::encodeName(path).constData(), "system.posix_acl_access", list.constData(),
                      size_t(list.size()), 0) == 0;
}
