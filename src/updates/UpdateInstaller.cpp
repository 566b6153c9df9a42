#include "updates/UpdateInstaller.h"

#include "platform/CommandRunner.h"
#include "platform/FileModes.h"
#include "updates/UpdateVersion.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QtEndian>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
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

// How one step of the installation ended: empty why when it went well; the
// system's error number when a call of the system failed, so a full disk is
// told as such.
struct Step
{
    QString why;
    int error = 0;
    bool ok() const { return why.isEmpty(); }
};

Step systemFault(const char* what, const QByteArray& path)
{
    const int error = errno;
    return {QStringLiteral("%1 %2: %3")
                .arg(QLatin1String(what), QFile::decodeName(path), QString::fromLocal8Bit(std::strerror(error))),
            error};
}

Step fault(const QString& why)
{
    return {why, 0};
}

UpdateInstaller::Failure failureOf(const Step& step, UpdateInstaller::Failure otherwise)
{
    switch (step.error) {
    case ENOSPC:
    case EDQUOT:
        return UpdateInstaller::Failure::NoSpace;
    case EACCES:
    case EPERM:
    case EROFS:
        return UpdateInstaller::Failure::Permission;
    default:
        return otherwise;
    }
}

// One entry of the archive's central directory.
struct Entry
{
    QString name;
    quint64 size = 0; // unpacked, as the directory says
    mode_t mode = 0;  // the Unix mode it carries; 0 when it carries none
};

Step copyEntry(const QByteArray& from, const QByteArray& to);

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

Step copyFolder(const QByteArray& from, const QByteArray& to, const struct stat& st)
{
    if (::mkdir(to.constData(), 0700) != 0)
        return systemFault("mkdir", to);
    DIR* dir = ::opendir(from.constData());
    if (!dir)
        return systemFault("opendir", from);
    Step step;
    while (step.ok()) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) {
            if (errno != 0)
                step = systemFault("readdir", from);
            break;
        }
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        step = copyEntry(from + '/' + name, to + '/' + name);
    }
    ::closedir(dir);
    if (!step.ok())
        return step;
    // Modes and times last: a read-only folder would refuse its own contents.
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    if (::chmod(to.constData(), folderMode(st.st_mode)) != 0 ||
        ::utimensat(AT_FDCWD, to.constData(), times, AT_SYMLINK_NOFOLLOW) != 0)
        return systemFault("chmod", to);
    return Step();
}

Step copyFile(const QByteArray& from, const QByteArray& to, const struct stat& st)
{
    const int in = ::open(from.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0)
        return systemFault("open", from);
    const int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) {
        const Step step = systemFault("create", to);
        ::close(in);
        return step;
    }
    Step step;
    char buffer[1 << 16];
    // Interrupted calls are tried again, but not for ever in a row.
    int interrupted = 0;
    while (step.ok()) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR && ++interrupted < FileModes::kInterruptedRetries)
            continue;
        if (got <= 0) {
            if (got < 0)
                step = systemFault("read", from);
            break;
        }
        for (ssize_t done = 0; step.ok() && done < got;) {
            const ssize_t put = ::write(out, buffer + done, size_t(got - done));
            if (put < 0 && errno == EINTR && ++interrupted < FileModes::kInterruptedRetries)
                continue;
            if (put <= 0) {
                step = systemFault("write", to);
            } else {
                done += put;
                interrupted = 0;
            }
        }
        interrupted = 0;
    }
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    if (step.ok() && (::fchmod(out, fileMode(st.st_mode)) != 0 || ::futimens(out, times) != 0 || ::fsync(out) != 0))
        step = systemFault("finish", to);
    ::close(in);
    if (::close(out) != 0 && step.ok())
        step = systemFault("close", to);
    return step;
}

Step copyEntry(const QByteArray& from, const QByteArray& to)
{
    struct stat st;
    if (::lstat(from.constData(), &st) != 0)
        return systemFault("lstat", from);
    if (S_ISDIR(st.st_mode))
        return copyFolder(from, to, st);
    if (S_ISREG(st.st_mode))
        return copyFile(from, to, st);
    if (S_ISLNK(st.st_mode)) {
        QByteArray target(4096, '\0');
        const ssize_t length = ::readlink(from.constData(), target.data(), size_t(target.size()));
        if (length < 0 || length >= target.size())
            return systemFault("readlink", from);
        target.truncate(int(length));
        if (::symlink(target.constData(), to.constData()) != 0)
            return systemFault("symlink", to);
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::utimensat(AT_FDCWD, to.constData(), times, AT_SYMLINK_NOFOLLOW);
        return Step();
    }
    return fault(QStringLiteral("not a file, folder or link: %1").arg(QFile::decodeName(from)));
}

// Copies a tree without following links: folders, files with their times
// and capped modes (never group- or world-writable, no set-id bits), links
// as links. Fails on anything else (devices, pipes).
Step copyTree(const QString& from, const QString& to)
{
    return copyEntry(QFile::encodeName(from), QFile::encodeName(to));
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

// Whether a program file can run here: an ELF program of this machine's
// kind, or a script whose interpreter exists.
Step programCanRun(const QString& program)
{
    QFile file(program);
    if (!file.open(QIODevice::ReadOnly))
        return fault(QStringLiteral("the new program cannot be read: %1").arg(file.errorString()));
    const QByteArray head = file.read(256);
    if (head.startsWith("\x7f" "ELF")) {
        quint16 machine = 0;
        quint8 elfClass = 0;
        if (head.size() < 20 || !ownElfKind(&machine, &elfClass) || quint8(head.at(4)) != elfClass ||
            u16(head, 18) != machine)
            return fault(QStringLiteral("the new program is not made for this computer"));
        return Step();
    }
    if (head.startsWith("#!")) {
        // A script runs when its interpreter is there.
        const QByteArray line = head.mid(2).split('\n').value(0).trimmed();
        const QByteArray interpreter = line.split(' ').value(0);
        if (interpreter.startsWith('/') && ::access(interpreter.constData(), X_OK) == 0)
            return Step();
        return fault(
            QStringLiteral("the new program's interpreter is missing: %1").arg(QString::fromLocal8Bit(line)));
    }
    return fault(QStringLiteral("the new program is not a program for this computer"));
}

// Checks the program and makes it runnable (0755).
Step makeRunnable(const QString& program)
{
    const QByteArray native = QFile::encodeName(program);
    struct stat st;
    if (::lstat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return fault(QStringLiteral("the new program is not a file: %1").arg(program));
    const Step runs = programCanRun(program);
    if (!runs.ok())
        return runs;
    if (::chmod(native.constData(), 0755) != 0)
        return systemFault("chmod", native);
    return Step();
}

// Makes an outer launcher of this user 0755 (never group- or world-writable).
Step keepLauncherRunnable(const QString& launcher)
{
    const QByteArray native = QFile::encodeName(launcher);
    struct stat st;
    // Only a launcher that is there, a file of this user: nothing else is touched.
    if (::lstat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return Step();
    const mode_t wanted = 0755;
    if ((st.st_mode & 07777) == wanted)
        return Step();
    if (::chmod(native.constData(), wanted) != 0)
        return systemFault("chmod", native);
    return Step();
}

bool insideOf(const QString& path, const QString& root)
{
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

// False when a name is empty, absolute or has a ".." component.
bool safeEntryName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return false;
    const QStringList parts = name.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    return !parts.contains(QStringLiteral(".."));
}

// The unpacked size of an entry whose directory record says 0xFFFFFFFF: the
// first number of its zip64 extra field.
quint64 zip64Size(const QByteArray& extra, quint64 fallback)
{
    for (qint64 at = 0; at + 4 <= extra.size();) {
        const quint16 id = u16(extra, at);
        const quint16 length = u16(extra, at + 2);
        if (id == 0x0001 && length >= 8 && at + 12 <= extra.size())
            return u64(extra, at + 4);
        at += 4 + length;
    }
    return fallback;
}

// The entries of a zip archive, read from its central directory.
Step readEntries(const QString& zipPath, QList<Entry>* entries)
{
    entries->clear();
    QFile file(zipPath);
    if (!file.open(QIODevice::ReadOnly))
        return fault(QStringLiteral("cannot open the archive: %1").arg(file.errorString()));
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
    if (end < 0)
        return fault(QStringLiteral("not a zip archive"));
    quint64 count = u16(tail, end + 10);
    quint64 directorySize = u32(tail, end + 12);
    quint64 directoryOffset = u32(tail, end + 16);
    if (count == 0xFFFF || directorySize == 0xFFFFFFFFu || directoryOffset == 0xFFFFFFFFu) {
        // A zip64 archive: the real numbers are in the zip64 end record.
        if (end < 20 || u32(tail, end - 20) != 0x07064b50u)
            return fault(QStringLiteral("damaged zip64 archive"));
        const quint64 recordAt = u64(tail, end - 20 + 8);
        if (!file.seek(qint64(recordAt)))
            return fault(QStringLiteral("damaged zip64 archive"));
        const QByteArray record = file.read(56);
        if (record.size() < 56 || u32(record, 0) != 0x06064b50u)
            return fault(QStringLiteral("damaged zip64 archive"));
        count = u64(record, 32);
        directorySize = u64(record, 40);
        directoryOffset = u64(record, 48);
    }
    if (directoryOffset + directorySize > quint64(size) || directorySize > 256u * 1024 * 1024)
        return fault(QStringLiteral("damaged zip archive (central directory)"));
    file.seek(qint64(directoryOffset));
    const QByteArray directory = file.read(qint64(directorySize));
    qint64 at = 0;
    for (quint64 n = 0; n < count; ++n) {
        if (at + 46 > directory.size() || u32(directory, at) != 0x02014b50u)
            return fault(QStringLiteral("damaged zip archive (entry %1)").arg(n));
        const int nameLength = u16(directory, at + 28);
        const int extraLength = u16(directory, at + 30);
        const int commentLength = u16(directory, at + 32);
        if (at + 46 + nameLength + extraLength > directory.size())
            return fault(QStringLiteral("damaged zip archive (entry %1)").arg(n));
        Entry entry;
        entry.name = QString::fromUtf8(directory.mid(int(at + 46), nameLength));
        entry.size = u32(directory, at + 24);
        if (entry.size == 0xFFFFFFFFu)
            entry.size = zip64Size(directory.mid(int(at + 46 + nameLength), extraLength), entry.size);
        // Unix modes come with archives made on Unix (3) or macOS (19), in
        // the high half of the external attributes; unzip applies them.
        const quint8 madeOn = quint8(u16(directory, at + 4) >> 8);
        if (madeOn == 3 || madeOn == 19)
            entry.mode = mode_t(u32(directory, at + 38) >> 16);
        entries->append(entry);
        at += 46 + nameLength + extraLength + commentLength;
    }
    return Step();
}

// What the unpacked archive takes on a disk: each entry's bytes rounded up to
// whole blocks, and a block for each entry's own record.
quint64 spaceFor(const QList<Entry>& entries)
{
    const quint64 block = 4096;
    quint64 total = 0;
    for (const Entry& entry : entries)
        total += (entry.size + block - 1) / block * block + block;
    return total;
}

// The bytes the archive really unpacks to, counted by inflating it without
// writing anything: a directory that understates its entries' sizes (which
// unzip's own test lets pass) is found before a byte is unpacked. Stops once
// the count passes bound.
Step unpackedBytes(const QString& zipPath, quint64 bound, quint64* total)
{
    *total = 0;
    QProcess unzip;
    unzip.setProcessChannelMode(QProcess::SeparateChannels);
    unzip.setStandardErrorFile(QProcess::nullDevice());
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), QStringLiteral("-qq"), zipPath});
    if (!unzip.waitForStarted(UpdateInstaller::unzipTimeoutMs))
        return fault(QStringLiteral("unzip could not be started: %1").arg(unzip.errorString()));
    QElapsedTimer clock;
    clock.start();
    while (unzip.state() != QProcess::NotRunning || unzip.bytesAvailable() > 0) {
        if (unzip.bytesAvailable() == 0 && !unzip.waitForReadyRead(1000) && unzip.state() == QProcess::NotRunning)
            break;
        *total += quint64(unzip.readAll().size());
        if (*total > bound || clock.elapsed() > UpdateInstaller::unzipTimeoutMs) {
            unzip.kill();
            unzip.waitForFinished(-1);
            return *total > bound ? Step() : fault(QStringLiteral("unzip -p took too long"));
        }
    }
    *total += quint64(unzip.readAll().size());
    if (unzip.exitStatus() != QProcess::NormalExit || unzip.exitCode() != 0)
        return fault(QStringLiteral("unzip -p reports a damaged archive (%1)").arg(unzip.exitCode()));
    return Step();
}

// The space a user may still fill on the file system of path, and its device.
bool freeSpace(const QString& path, quint64* bytes, dev_t* device)
{
    struct statvfs fs;
    struct stat st;
    const QByteArray native = QFile::encodeName(path);
    if (::statvfs(native.constData(), &fs) != 0 || ::stat(native.constData(), &st) != 0)
        return false;
    *bytes = quint64(fs.f_bavail) * fs.f_frsize;
    *device = st.st_dev;
    return true;
}

// Gives every unpacked entry the mode it is installed with, whatever the
// process umask made of it: the mode the archive carries, or, where it
// carries none (archives made on other systems, folders implied by a path),
// 0755 for folders and for the bundle's programs (the files of its
// Contents/MacOS) and 0644 for every other file. What is installed is then
// readable by every user of the computer.
Step giveModes(const QString& unpackDir, const QList<Entry>& entries)
{
    QHash<QString, mode_t> carried;
    for (const Entry& entry : entries) {
        if (entry.mode & 07777)
            carried.insert(QDir::cleanPath(entry.name), entry.mode & 07777);
    }
    QDirIterator it(unpackDir, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = path.mid(unpackDir.size() + 1);
        const QByteArray native = QFile::encodeName(path);
        struct stat st;
        if (::lstat(native.constData(), &st) != 0)
            return systemFault("lstat", native);
        if (S_ISLNK(st.st_mode))
            continue;
        mode_t mode = carried.value(name, 0);
        if (mode == 0) {
            const bool program = QFileInfo(name).path().endsWith(QStringLiteral(".app/Contents/MacOS"));
            mode = S_ISDIR(st.st_mode) || program ? 0755 : 0644;
        }
        if (::chmod(native.constData(), mode) != 0)
            return systemFault("chmod", native);
    }
    return Step();
}

} // namespace

QString UpdateInstaller::bundlePathFor(const QString& applicationDirPath)
{
    // <bundle>/Contents/MacOS: two levels up is the program's own bundle,
    // even when it sits inside the outer launcher's bundle.
    return QDir::cleanPath(QDir(applicationDirPath).absolutePath() + QStringLiteral("/../.."));
}

namespace {

// True when every symbolic link under root points somewhere inside root.
Step linksStayInside(const QString& root)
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
            (!resolved.isEmpty() && !insideOf(resolved, canonicalRoot)))
            return fault(QStringLiteral("link leads outside the bundle: %1 -> %2").arg(path, text));
    }
    return Step();
}

} // namespace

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
    QList<Entry> entries;
    Step step = readEntries(zipPath, &entries);
    if (!step.ok())
        return failed(Failure::Archive, step.why);
    for (const Entry& entry : entries) {
        if (!safeEntryName(entry.name))
            return failed(Failure::Archive, QStringLiteral("unsafe entry name: %1").arg(entry.name));
    }
    CommandRunner* runner = CommandRunner::instance();
    const CommandRunner::Result tested =
        runner->run(QStringLiteral("unzip"), {QStringLiteral("-tqq"), zipPath}, unzipTimeoutMs);
    if (!tested.ok())
        return failed(Failure::Archive,
                      QStringLiteral("unzip -t reports a damaged archive (%1)").arg(tested.status));

    // 2. Its size, before a byte is unpacked: within the largest update
    // allowed, as its directory says and as it really inflates, and within
    // the free space of the staging folder and of the program's folder (both
    // hold a copy; one file system holds both).
    quint64 declared = 0;
    for (const Entry& entry : entries)
        declared += entry.size;
    const quint64 limit = quint64(qMax<qint64>(0, UpdateFiles::largestUpdateBytes));
    if (declared > limit)
        return failed(Failure::TooLarge,
                      QStringLiteral("the archive unpacks to %1 bytes, more than the %2 allowed").arg(declared).arg(limit));
    quint64 inflated = 0;
    step = unpackedBytes(zipPath, limit, &inflated);
    if (!step.ok())
        return failed(Failure::Archive, step.why);
    if (inflated > declared)
        return failed(inflated > limit ? Failure::TooLarge : Failure::Archive,
                      QStringLiteral("the archive unpacks to more than the %1 bytes its directory says").arg(declared));
    const QFileInfo installed(bundlePath);
    const QString parent = installed.absolutePath();
    const quint64 needed = spaceFor(entries);
    quint64 stagingFree = 0, bundleFree = 0;
    dev_t stagingDevice = 0, bundleDevice = 0;
    if (freeSpace(stagingDir, &stagingFree, &stagingDevice) && freeSpace(parent, &bundleFree, &bundleDevice)) {
        const bool shared = stagingDevice == bundleDevice;
        if (stagingFree < (shared ? 2 * needed : needed) || bundleFree < needed)
            return failed(Failure::NoSpace,
                          QStringLiteral("the update needs %1 bytes in %2 and in %3; %4 and %5 are free")
                              .arg(needed)
                              .arg(stagingDir, parent)
                              .arg(stagingFree)
                              .arg(bundleFree));
    }

    // 3. Unpacked in the private staging folder, checked there.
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
    step = linksStayInside(newBundle);
    if (!step.ok())
        return failed(Failure::Archive, step.why);
    step = giveModes(unpackDir, entries);
    if (!step.ok())
        return failed(failureOf(step, Failure::Install), step.why);

    // 4. Copied beside the installed bundle (same file system, so the swap is a rename).
    if (!bundlePath.endsWith(QLatin1Char('/') + bundle) || installed.isSymLink() || !installed.isDir())
        return failed(Failure::Install,
                      QStringLiteral("the installed bundle is not %1: %2").arg(bundle, bundlePath));
    const QString suffix = QString::number(QCoreApplication::applicationPid());
    const QString incoming = parent + QStringLiteral("/.") + bundle + QStringLiteral(".new-") + suffix;
    const QString outgoing = parent + QStringLiteral("/.") + bundle + QStringLiteral(".old-") + suffix;
    step = copyTree(newBundle, incoming);
    if (!step.ok()) {
        QDir(incoming).removeRecursively();
        return failed(failureOf(step, Failure::Install), step.why);
    }
    // The new program must be able to start before it replaces the old one:
    // one for another machine would leave the program useless.
    step = makeRunnable(incoming + QStringLiteral("/Contents/MacOS/VantorFileEraser"));
    // The outer launcher starts the program: it must be runnable as well,
    // and changeable by nobody else.
    if (step.ok())
        step = keepLauncherRunnable(QDir::cleanPath(bundlePath + QStringLiteral("/../../MacOS/KestrelFileEraser")));
    if (!step.ok()) {
        QDir(incoming).removeRecursively();
        return failed(Failure::Program, step.why);
    }

    // 5. The swap. Where the file system can, both names are exchanged in one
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
        step = systemFault("exchange", bundleNative);
        QDir(incoming).removeRecursively();
        return failed(failureOf(step, Failure::Install), step.why);
    }
    // Otherwise two renames: the installed bundle stays until the new one has its name.
    if (::rename(bundleNative.constData(), QFile::encodeName(outgoing).constData()) != 0) {
        step = systemFault("rename", bundleNative);
        QDir(incoming).removeRecursively();
        return failed(Failure::Install, step.why);
    }
    if (::rename(incomingNative.constData(), bundleNative.constData()) != 0) {
        step = systemFault("rename", incomingNative);
        ::rename(QFile::encodeName(outgoing).constData(), bundleNative.constData());
        QDir(incoming).removeRecursively();
        return failed(Failure::Install, step.why);
    }
    if (!QDir(outgoing).removeRecursively())
        qWarning().noquote() << "Update: the replaced bundle could not be removed completely:" << outgoing;
    return result;
}
