#include "updates/UpdateInstaller.h"

#include "platform/CommandRunner.h"
#include "updates/UpdateVersion.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int UpdateInstaller::unzipTimeoutMs = 10 * 60 * 1000;

namespace {

quint16 u16(const QByteArray& data, qint64 at)
{
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(data.constData() + at));
}

quint32 u32(const QByteArray& data, qint64 at)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(data.constData() + at));
}

quint64 u64(const QByteArray& data, qint64 at)
{
    return qFromLittleEndian<quint64>(reinterpret_cast<const uchar*>(data.constData() + at));
}

// The error of the last step that failed, so a full disk is told as such.
thread_local int t_lastErrno = 0;

QString errnoText(const char* what, const QByteArray& path)
{
    t_lastErrno = errno;
    return QStringLiteral("%1 %2: %3")
        .arg(QLatin1String(what), QFile::decodeName(path), QString::fromLocal8Bit(std::strerror(errno)));
}

bool copyEntry(const QByteArray& from, const QByteArray& to, QString* why);

// What is installed can be used by its owner and changed by nobody else,
// whatever the archive says: no set-id bits, nothing group- or world-writable,
// folders at most 0755 and always open to their owner, files at most 0755
// (programs) or 0644, always readable and writable by their owner.
mode_t folderMode(mode_t archived)
{
    return (archived & 0755) | 0700;
}

mode_t fileMode(mode_t archived)
{
    return (archived & 0111) ? ((archived & 0755) | 0700) : ((archived & 0644) | 0600);
}

bool copyFolder(const QByteArray& from, const QByteArray& to, const struct stat& st, QString* why)
{
    if (::mkdir(to.constData(), 0700) != 0) {
        *why = errnoText("mkdir", to);
        return false;
    }
    DIR* dir = ::opendir(from.constData());
    if (!dir) {
        *why = errnoText("opendir", from);
        return false;
    }
    bool ok = true;
    while (ok) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) {
            if (errno != 0) {
                *why = errnoText("readdir", from);
                ok = false;
            }
            break;
        }
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        ok = copyEntry(from + '/' + name, to + '/' + name, why);
    }
    ::closedir(dir);
    if (!ok)
        return false;
    // Modes and times last: a read-only folder would refuse its own contents.
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    if (::chmod(to.constData(), folderMode(st.st_mode)) != 0 ||
        ::utimensat(AT_FDCWD, to.constData(), times, AT_SYMLINK_NOFOLLOW) != 0) {
        *why = errnoText("chmod", to);
        return false;
    }
    return true;
}

bool copyFile(const QByteArray& from, const QByteArray& to, const struct stat& st, QString* why)
{
    const int in = ::open(from.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0) {
        *why = errnoText("open", from);
        return false;
    }
    const int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) {
        *why = errnoText("create", to);
        ::close(in);
        return false;
    }
    bool ok = true;
    char buffer[1 << 16];
    while (ok) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            if (got < 0) {
                *why = errnoText("read", from);
                ok = false;
            }
            break;
        }
        for (ssize_t done = 0; ok && done < got;) {
            const ssize_t put = ::write(out, buffer + done, size_t(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0) {
                *why = errnoText("write", to);
                ok = false;
            } else {
                done += put;
            }
        }
    }
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    if (ok && (::fchmod(out, fileMode(st.st_mode)) != 0 || ::futimens(out, times) != 0 || ::fsync(out) != 0)) {
        *why = errnoText("finish", to);
        ok = false;
    }
    ::close(in);
    if (::close(out) != 0 && ok) {
        *why = errnoText("close", to);
        ok = false;
    }
    return ok;
}

bool copyEntry(const QByteArray& from, const QByteArray& to, QString* why)
{
    struct stat st;
    if (::lstat(from.constData(), &st) != 0) {
        *why = errnoText("lstat", from);
        return false;
    }
    if (S_ISDIR(st.st_mode))
        return copyFolder(from, to, st, why);
    if (S_ISREG(st.st_mode))
        return copyFile(from, to, st, why);
    if (S_ISLNK(st.st_mode)) {
        QByteArray target(4096, '\0');
        const ssize_t length = ::readlink(from.constData(), target.data(), size_t(target.size()));
        if (length < 0 || length >= target.size()) {
            *why = errnoText("readlink", from);
            return false;
        }
        target.truncate(int(length));
        if (::symlink(target.constData(), to.constData()) != 0) {
            *why = errnoText("symlink", to);
            return false;
        }
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::utimensat(AT_FDCWD, to.constData(), times, AT_SYMLINK_NOFOLLOW);
        return true;
    }
    *why = QStringLiteral("not a file, folder or link: %1").arg(QFile::decodeName(from));
    return false;
}

UpdateInstaller::Failure installFailure()
{
    switch (t_lastErrno) {
    case ENOSPC:
    case EDQUOT:
        return UpdateInstaller::Failure::NoSpace;
    case EACCES:
    case EPERM:
    case EROFS:
        return UpdateInstaller::Failure::Permission;
    default:
        return UpdateInstaller::Failure::Install;
    }
}

// The ELF machine and class of this program: a new program must match them.
bool ownElfKind(quint16* machine, quint8* elfClass)
{
    QFile self(QStringLiteral("/proc/self/exe"));
    if (!self.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = self.read(20);
    if (head.size() < 20 || !head.startsWith("\x7f" "ELF"))
        return false;
    *elfClass = quint8(head.at(4));
    *machine = u16(head, 18);
    return true;
}

} // namespace

bool UpdateInstaller::programCanRun(const QString& program, QString* why)
{
    QFile file(program);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("the new program cannot be read: %1").arg(file.errorString());
        return false;
    }
    const QByteArray head = file.read(256);
    if (head.startsWith("\x7f" "ELF")) {
        quint16 machine = 0;
        quint8 elfClass = 0;
        if (head.size() < 20 || !ownElfKind(&machine, &elfClass) || quint8(head.at(4)) != elfClass ||
            u16(head, 18) != machine) {
            *why = QStringLiteral("the new program is not made for this computer");
            return false;
        }
        return true;
    }
    if (head.startsWith("#!")) {
        // A script runs when its interpreter is there.
        const QByteArray line = head.mid(2).split('\n').value(0).trimmed();
        const QByteArray interpreter = line.split(' ').value(0);
        if (interpreter.startsWith('/') && ::access(interpreter.constData(), X_OK) == 0)
            return true;
        *why = QStringLiteral("the new program's interpreter is missing: %1").arg(QString::fromLocal8Bit(line));
        return false;
    }
    *why = QStringLiteral("the new program is not a program for this computer");
    return false;
}

bool UpdateInstaller::keepLauncherRunnable(const QString& launcher, QString* why)
{
    const QByteArray native = QFile::encodeName(launcher);
    struct stat st;
    // Only a launcher that is there, a file of this user: nothing else is touched.
    if (::lstat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return true;
    const mode_t wanted = 0755;
    if ((st.st_mode & 07777) == wanted)
        return true;
    if (::chmod(native.constData(), wanted) != 0) {
        *why = errnoText("chmod", native);
        return false;
    }
    return true;
}

bool UpdateInstaller::makeRunnable(const QString& program, QString* why)
{
    const QByteArray native = QFile::encodeName(program);
    struct stat st;
    if (::lstat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        *why = QStringLiteral("the new program is not a file: %1").arg(program);
        return false;
    }
    if (!programCanRun(program, why))
        return false;
    if (::chmod(native.constData(), 0755) != 0) {
        *why = errnoText("chmod", native);
        return false;
    }
    return true;
}

namespace {

bool insideOf(const QString& path, const QString& root)
{
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

} // namespace

QString UpdateInstaller::bundlePathFor(const QString& applicationDirPath)
{
    // <bundle>/Contents/MacOS: two levels up is the program's own bundle,
    // even when it sits inside the outer launcher's bundle.
    return QDir::cleanPath(QDir(applicationDirPath).absolutePath() + QStringLiteral("/../.."));
}

bool UpdateInstaller::safeEntryName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return false;
    const QStringList parts = name.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    return !parts.contains(QStringLiteral(".."));
}

bool UpdateInstaller::readEntries(const QString& zipPath, QStringList* names, QString* why)
{
    names->clear();
    QFile file(zipPath);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("cannot open the archive: %1").arg(file.errorString());
        return false;
    }
    const qint64 size = file.size();
    // The end record sits in the last 22 bytes plus at most a 64 KiB comment.
    const qint64 tailStart = qMax<qint64>(0, size - (22 + 0xFFFF));
    file.seek(tailStart);
    const QByteArray tail = file.read(size - tailStart);
    qint64 end = -1;
    for (qint64 i = tail.size() - 22; i >= 0; --i) {
        if (u32(tail, i) == 0x06054b50u) {
            end = i;
            break;
        }
    }
    if (end < 0) {
        *why = QStringLiteral("not a zip archive");
        return false;
    }
    quint64 count = u16(tail, end + 10);
    quint64 directorySize = u32(tail, end + 12);
    quint64 directoryOffset = u32(tail, end + 16);
    if (count == 0xFFFF || directorySize == 0xFFFFFFFFu || directoryOffset == 0xFFFFFFFFu) {
        // A zip64 archive: the real numbers are in the zip64 end record.
        if (end < 20 || u32(tail, end - 20) != 0x07064b50u) {
            *why = QStringLiteral("damaged zip64 archive");
            return false;
        }
        const quint64 recordAt = u64(tail, end - 20 + 8);
        if (!file.seek(qint64(recordAt))) {
            *why = QStringLiteral("damaged zip64 archive");
            return false;
        }
        const QByteArray record = file.read(56);
        if (record.size() < 56 || u32(record, 0) != 0x06064b50u) {
            *why = QStringLiteral("damaged zip64 archive");
            return false;
        }
        count = u64(record, 32);
        directorySize = u64(record, 40);
        directoryOffset = u64(record, 48);
    }
    if (directoryOffset + directorySize > quint64(size) || directorySize > 256u * 1024 * 1024) {
        *why = QStringLiteral("damaged zip archive (central directory)");
        return false;
    }
    file.seek(qint64(directoryOffset));
    const QByteArray directory = file.read(qint64(directorySize));
    qint64 at = 0;
    for (quint64 n = 0; n < count; ++n) {
        if (at + 46 > directory.size() || u32(directory, at) != 0x02014b50u) {
            *why = QStringLiteral("damaged zip archive (entry %1)").arg(n);
            return false;
        }
        const int nameLength = u16(directory, at + 28);
        const int extraLength = u16(directory, at + 30);
        const int commentLength = u16(directory, at + 32);
        if (at + 46 + nameLength > directory.size()) {
            *why = QStringLiteral("damaged zip archive (entry %1)").arg(n);
            return false;
        }
        names->append(QString::fromUtf8(directory.mid(int(at + 46), nameLength)));
        at += 46 + nameLength + extraLength + commentLength;
    }
    return true;
}

bool UpdateInstaller::linksStayInside(const QString& root, QString* why)
{
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    QDirIterator it(root, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        if (!info.isSymLink())
            continue;
        const QByteArray native = QFile::encodeName(path);
        QByteArray target(4096, '\0');
        const ssize_t length = ::readlink(native.constData(), target.data(), size_t(target.size()));
        const QString text = length > 0 ? QFile::decodeName(target.left(int(length))) : QString();
        // Checked as written and as the system resolves it: a link through
        // another link may look harmless written and still lead out.
        const QString written = QDir::cleanPath(info.absolutePath() + QLatin1Char('/') + text);
        const QString resolved = info.canonicalFilePath();
        if (text.isEmpty() || text.startsWith(QLatin1Char('/')) ||
            !insideOf(written, QDir::cleanPath(root)) ||
            (!resolved.isEmpty() && !insideOf(resolved, canonicalRoot))) {
            *why = QStringLiteral("link leads outside the bundle: %1 -> %2").arg(path, text);
            return false;
        }
    }
    return true;
}

bool UpdateInstaller::copyTree(const QString& from, const QString& to, QString* why)
{
    return copyEntry(QFile::encodeName(from), QFile::encodeName(to), why);
}

UpdateInstaller::Result UpdateInstaller::install(const QString& zipPath, const QString& stagingDir,
                                                 const QString& bundlePath)
{
    Result result;
    auto failed = [&result](Failure failure, const QString& detail) {
        result.failure = failure;
        result.detail = detail;
        qWarning().noquote() << "Update not installed:" << detail;
        return result;
    };
    const QString bundle = UpdateFiles::bundleName();

    // 1. The archive itself: every name safe, then unzip's own test of every entry.
    QStringList names;
    QString why;
    if (!readEntries(zipPath, &names, &why))
        return failed(Failure::Archive, why);
    for (const QString& name : names) {
        if (!safeEntryName(name))
            return failed(Failure::Archive, QStringLiteral("unsafe entry name: %1").arg(name));
    }
    CommandRunner* runner = CommandRunner::instance();
    const CommandRunner::Result tested =
        runner->run(QStringLiteral("unzip"), {QStringLiteral("-tqq"), zipPath}, unzipTimeoutMs);
    if (!tested.ok())
        return failed(Failure::Archive,
                      QStringLiteral("unzip -t reports a damaged archive (%1)").arg(tested.status));

    // 2. Unpacked in the private staging folder, checked there.
    const QString unpackDir = stagingDir + QStringLiteral("/unpacked");
    if (!QDir().mkdir(unpackDir))
        return failed(Failure::Install, QStringLiteral("cannot create %1").arg(unpackDir));
    const CommandRunner::Result unpacked =
        runner->run(QStringLiteral("unzip"),
                    {QStringLiteral("-qq"), zipPath, QStringLiteral("-d"), unpackDir}, unzipTimeoutMs);
    // unzip ends with 50 when the disk filled up while it wrote.
    if (!unpacked.ok())
        return failed(unpacked.status == 50 ? Failure::NoSpace : Failure::Archive,
                      QStringLiteral("unzip failed (%1)").arg(unpacked.status));
    const QString newBundle = unpackDir + QLatin1Char('/') + bundle;
    const QFileInfo newInfo(newBundle);
    const QFileInfo newExecutable(newBundle + QStringLiteral("/Contents/MacOS/VantorFileEraser"));
    if (newInfo.isSymLink() || !newInfo.isDir() || newExecutable.isSymLink() || !newExecutable.isFile())
        return failed(Failure::Archive,
                      QStringLiteral("the archive holds no %1 with its program").arg(bundle));
    if (!linksStayInside(newBundle, &why))
        return failed(Failure::Archive, why);

    // 3. Copied beside the installed bundle (same file system, so the swap is a rename).
    const QFileInfo installed(bundlePath);
    if (!bundlePath.endsWith(QLatin1Char('/') + bundle) || installed.isSymLink() || !installed.isDir())
        return failed(Failure::Install,
                      QStringLiteral("the installed bundle is not %1: %2").arg(bundle, bundlePath));
    const QString parent = installed.absolutePath();
    const QString suffix = QString::number(QCoreApplication::applicationPid());
    const QString prefix = QStringLiteral(".") + bundle + QStringLiteral(".new-");
    // Copies left by attempts that were cut short: never the installed bundle.
    for (const QString& left : QDir(parent).entryList({prefix + QLatin1Char('*')},
                                                      QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        QDir(parent + QLatin1Char('/') + left).removeRecursively();
    const QString incoming = parent + QLatin1Char('/') + prefix + suffix;
    const QString outgoing = parent + QStringLiteral("/.") + bundle + QStringLiteral(".old-") + suffix;
    t_lastErrno = 0;
    if (!copyTree(newBundle, incoming, &why)) {
        QDir(incoming).removeRecursively();
        return failed(installFailure(), why);
    }
    // The new program must be able to start before it replaces the old one:
    // an archive without modes leaves it unrunnable, one for another machine
    // leaves it useless.
    const QString program = incoming + QStringLiteral("/Contents/MacOS/VantorFileEraser");
    if (!makeRunnable(program, &why)) {
        QDir(incoming).removeRecursively();
        return failed(Failure::Program, why);
    }

    // The outer launcher starts the program: it must be runnable as well,
    // and changeable by nobody else.
    const QString launcher = QDir::cleanPath(bundlePath + QStringLiteral("/../../MacOS/KestrelFileEraser"));
    if (!keepLauncherRunnable(launcher, &why)) {
        QDir(incoming).removeRecursively();
        return failed(Failure::Program, why);
    }

    // 4. The swap. Where the file system can, both names are exchanged in one
    // step, so there is no moment without an installed bundle; the old one
    // then sits under the incoming name and is removed last.
    const QByteArray bundleNative = QFile::encodeName(installed.absoluteFilePath());
    const QByteArray incomingNative = QFile::encodeName(incoming);
    if (::renameat2(AT_FDCWD, incomingNative.constData(), AT_FDCWD, bundleNative.constData(),
                    RENAME_EXCHANGE) == 0) {
        if (!QDir(incoming).removeRecursively())
            qWarning().noquote() << "Update: the replaced bundle could not be removed completely:"
                                 << incoming;
        return result;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        why = errnoText("exchange", bundleNative);
        QDir(incoming).removeRecursively();
        return failed(installFailure(), why);
    }
    // Otherwise two renames: the installed bundle stays until the new one has its name.
    if (::rename(bundleNative.constData(), QFile::encodeName(outgoing).constData()) != 0) {
        why = errnoText("rename", bundleNative);
        QDir(incoming).removeRecursively();
        return failed(Failure::Install, why);
    }
    if (::rename(incomingNative.constData(), bundleNative.constData()) != 0) {
        why = errnoText("rename", incomingNative);
        ::rename(QFile::encodeName(outgoing).constData(), bundleNative.constData());
        QDir(incoming).removeRecursively();
        return failed(Failure::Install, why);
    }
    if (!QDir(outgoing).removeRecursively())
        qWarning().noquote() << "Update: the replaced bundle could not be removed completely:" << outgoing;
    return result;
}
