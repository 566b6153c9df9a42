#include "platform/VolumeMaintenance.h"

#include "platform/DiskTool.h"
#include "platform/FileModes.h"
#include "platform/FileSystemType.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <vector>

namespace {

// The ext4 request that flushes and checkpoints the journal (Linux 5.13 and later).
constexpr unsigned long kExt4CheckpointRequest = _IOW('f', 43, quint32);
constexpr quint32 kCheckpointZeroJournal = 0x2;

int openVolume(const QString& path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

bool checkpointJournal(int fd, bool zero)
{
    quint32 flags = zero ? kCheckpointZeroJournal : 0;
    int rc = ::ioctl(fd, kExt4CheckpointRequest, &flags);
    if (rc != 0 && zero && (errno == EINVAL || errno == EOPNOTSUPP)) {
        flags = 0; // a journal device that cannot be zeroed is still checkpointed
        rc = ::ioctl(fd, kExt4CheckpointRequest, &flags);
    }
    return rc == 0;
}

bool checkpointJournal(const QString& pathOnVolume)
{
    const int fd = openVolume(pathOnVolume);
    if (fd < 0)
        return false;
    const bool done = checkpointJournal(fd, true);
    ::close(fd);
    return done;
}

bool discardFreeSpace(const QString& pathOnVolume)
{
    const int fd = openVolume(pathOnVolume);
    if (fd < 0)
        return false;
    struct fstrim_range range = {};
    range.start = 0;
    range.len = ULLONG_MAX;
    range.minlen = 0;
    const int rc = ::ioctl(fd, FITRIM, &range);
    ::close(fd);
    return rc == 0;
}

namespace {

// XFS's reserve pool request, as its header declares it.
struct XfsReserve
{
    quint64 resblks;
    quint64 resblksAvail;
};
constexpr unsigned long kXfsSetReserve = _IOWR('X', 114, XfsReserve);
constexpr unsigned long kXfsGetReserve = _IOR('X', 115, XfsReserve);
constexpr quint64 kXfsWorkingReserve = 64;

// What XFS tells anyone about one of its allocation groups, as its header declares it.
struct XfsGroup
{
    quint32 number;
    quint32 length;
    quint32 freeBlocks;
    quint32 inodes;
    quint32 freeInodes;
    quint32 sick;
    quint32 checked;
    quint32 flags;
    quint64 reserved[12];
};
constexpr unsigned long kXfsGroupGeometry = _IOWR('X', 61, XfsGroup);

// What XFS tells anyone about the whole file system (the first version of
// its answer, which every kernel still gives), as its header declares it.
struct XfsGeometry
{
    quint32 blockSize;
    quint32 realtimeExtent;
    quint32 groupBlocks;
    quint32 groups;
    quint32 logBlocks;
    quint32 sectorSize;
    quint32 inodeSize;
    quint32 inodeShare;
    quint64 dataBlocks;
    quint64 realtimeBlocks;
    quint64 realtimeExtents;
    quint64 logStart;
    unsigned char uuid[16];
    quint32 stripeUnit;
    quint32 stripeWidth;
    qint32 version;
    quint32 flags;
    quint32 logSectorSize;
    quint32 realtimeSectorSize;
    quint32 folderBlockSize;
};
static_assert(sizeof(XfsGeometry) == 112, "the kernel's layout");
constexpr unsigned long kXfsGeometry = _IOR('X', 100, XfsGeometry);
// The superblock of version 5, whose inodes begin with a longer core.
constexpr quint32 kXfsVersion5 = 0x8000;

// The ext4 tuning file of the volume's block device: /sys/fs/ext4/<device>/reserved_clusters.
// The file of the volume's block device below /sys/fs/<type>/<device>/; empty when there is none.
QString deviceTuningFile(dev_t volume, const char* type, const char* name)
{
    const QString device =
        QFileInfo(QStringLiteral("/sys/dev/block/%1:%2").arg(major(volume)).arg(minor(volume)))
            .canonicalFilePath();
    if (device.isEmpty())
        return QString();
    const QString file = QStringLiteral("/sys/fs/%1/%2/%3")
                             .arg(QLatin1String(type), QFileInfo(device).fileName(), QLatin1String(name));
    return QFileInfo::exists(file) ? file : QString();
}

QString deviceTuningFile(const QString& path, const char* type, const char* name)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QString();
    return deviceTuningFile(st.st_dev, type, name);
}

// A place in the XFS log as its tuning files give it: "round:unit".
bool readLogPlace(const QString& fileName, qint64* round, qint64* unit)
{
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> parts = file.readAll().trimmed().split(':');
    bool roundOk = false;
    bool unitOk = false;
    if (parts.size() == 2) {
        *round = parts.at(0).toLongLong(&roundOk);
        *unit = parts.at(1).toLongLong(&unitOk);
    }
    return roundOk && unitOk;
}

QString ext4ReserveFile(const QString& path)
{
    return deviceTuningFile(path, "ext4", "reserved_clusters");
}

bool writeNumber(const QString& file, quint64 value)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(QByteArray::number(value)) > 0 && f.flush();
}

bool xfsReserve(const QString& path, unsigned long request, XfsReserve* reserve)
{
    const int fd = openVolume(path);
    if (fd < 0)
        return false;
    const int rc = ::ioctl(fd, request, reserve);
    ::close(fd);
    return rc == 0;
}

} // namespace

QByteArray lowerReserve(const QString& pathOnVolume)
{
    if (::geteuid() != 0)
        return QByteArray();
    switch (FileSystemType::of(pathOnVolume)) {
    case FileSystemType::kExt: {
        const QString file = ext4ReserveFile(pathOnVolume);
        QFile f(file);
        if (file.isEmpty() || !f.open(QIODevice::ReadOnly))
            return QByteArray();
        bool ok = false;
        const quint64 saved = f.readAll().trimmed().toULongLong(&ok);
        if (!ok || saved == 0 || !writeNumber(file, 0))
            return QByteArray();
        return "ext4 " + QByteArray::number(saved);
    }
    case FileSystemType::kXfs: {
        XfsReserve reserve = {};
        if (!xfsReserve(pathOnVolume, kXfsGetReserve, &reserve) || reserve.resblks == 0)
            return QByteArray();
        const quint64 saved = reserve.resblks;
        // XFS draws on the pool while it writes a file's data out, so a pool
        // of nothing turns the fill's last writes into failures; a few blocks
        // are kept for that.
        reserve = {std::min<quint64>(saved, kXfsWorkingReserve), 0};
        if (!xfsReserve(pathOnVolume, kXfsSetReserve, &reserve))
            return QByteArray();
        return "xfs " + QByteArray::number(saved);
    }
    default:
        return QByteArray();
    }
}

bool restoreReserve(const QString& pathOnVolume, const QByteArray& record)
{
    const QList<QByteArray> parts = record.trimmed().split(' ');
    bool ok = false;
    const quint64 value = parts.size() == 2 ? parts.at(1).toULongLong(&ok) : 0;
    if (!ok || value == 0)
        return false;
    if (parts.at(0) == "ext4" && FileSystemType::of(pathOnVolume) == FileSystemType::kExt) {
        const QString file = ext4ReserveFile(pathOnVolume);
        return !file.isEmpty() && writeNumber(file, value);
    }
    if (parts.at(0) == "xfs" && FileSystemType::of(pathOnVolume) == FileSystemType::kXfs) {
        XfsReserve reserve = {value, 0};
        return xfsReserve(pathOnVolume, kXfsSetReserve, &reserve);
    }
    return false;
}

qint64 unwrittenFreeBytes(const QString& pathOnVolume)
{
    struct statfs fs;
    if (::statfs(QFile::encodeName(pathOnVolume).constData(), &fs) != 0)
        return -1;
    const qint64 unit = qint64(fs.f_frsize ? fs.f_frsize : fs.f_bsize);
    switch (static_cast<unsigned long>(fs.f_type)) {
    case FileSystemType::kXfs: {
        // The groups' own free counts hold every free block, also those the
        // reserve pool and the groups' metadata reserves keep from files.
        const int fd = openVolume(pathOnVolume);
        if (fd < 0)
            return -1;
        qint64 blocks = 0;
        bool any = false;
        for (quint32 group = 0;; ++group) {
            XfsGroup g = {};
            g.number = group;
            if (::ioctl(fd, kXfsGroupGeometry, &g) != 0)
                break;
            any = true;
            blocks += g.freeBlocks;
        }
        ::close(fd);
        return any ? blocks * qint64(fs.f_bsize) : qint64(fs.f_bfree) * unit;
    }
    case FileSystemType::kBtrfs:
        return qint64(fs.f_bavail) * unit;
    default:
        return qint64(fs.f_bfree) * unit;
    }
}

bool keepsSmallFilesInTrees(const QString& pathOnVolume)
{
    return FileSystemType::of(pathOnVolume) == FileSystemType::kBtrfs;
}

bool keepsChangesInLogRing(const QString& pathOnVolume)
{
    return FileSystemType::of(pathOnVolume) == FileSystemType::kXfs;
}

bool journalHead(const QString& pathOnVolume, qint64* round, qint64* unit)
{
    return readLogPlace(deviceTuningFile(pathOnVolume, "xfs", "log/log_head_lsn"), round, unit);
}

bool logPlace(quint64 device, bool tail, LogPlace* place)
{
    return readLogPlace(deviceTuningFile(dev_t(device), "xfs", tail ? "log/log_tail_lsn" : "log/log_head_lsn"),
                        &place->round, &place->unit);
}

int logWritebackIntervalMs()
{
    // fs.xfs.xfssyncd_centisecs: every so often XFS starts writing all it
    // logged to the home places.
    QFile file(QStringLiteral("/proc/sys/fs/xfs/xfssyncd_centisecs"));
    bool ok = false;
    const int centiseconds = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toInt(&ok) : 0;
    return ok && centiseconds > 0 ? centiseconds * 10 : 30000;
}

bool hasAdministratorShare(const QString& pathOnVolume)
{
    const unsigned long type = FileSystemType::of(pathOnVolume);
    return type == FileSystemType::kExt || type == FileSystemType::kXfs;
}

// ---------------------------------------------------------------- file table

namespace {

// What an NTFS record says about itself, from its header.
constexpr char kRecordMagic[] = "FILE";
constexpr int kUsaOffsetAt = 0x04;
constexpr int kUsaCountAt = 0x06;
constexpr int kFirstAttributeAt = 0x14;
constexpr int kFlagsAt = 0x16;
constexpr int kBytesInUseAt = 0x18;
constexpr int kBytesAllocatedAt = 0x1C;
constexpr quint16 kRecordInUse = 0x0001;
constexpr quint32 kAttributeEnd = 0xFFFFFFFFu;
constexpr quint32 kFileNameAttribute = 0x30;
constexpr quint32 kDataAttribute = 0x80;
constexpr int kSectorBytes = 512;

quint16 le16(const unsigned char* p)
{
    return quint16(p[0] | (p[1] << 8));
}

quint32 le32(const unsigned char* p)
{
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

// The driver shows the table as a file of that name at the volume's root
// (read-only to whoever may read the volume); the kernel's own driver may not.
int openFileTable(const QString& pathOnVolume)
{
    return ::open((QFile::encodeName(pathOnVolume) + "/$MFT").constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
}

bool readFully(int fd, unsigned char* data, qint64 length, qint64 offset, qint64* got)
{
    qint64 done = 0;
    int interrupted = 0;
    while (done < length) {
        const ssize_t n = ::pread(fd, data + done, size_t(length - done), offset + done);
        if (n < 0 && errno == EINTR && ++interrupted < FileModes::kInterruptedRetries)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        done += n;
        interrupted = 0;
    }
    *got = done;
    return true;
}

int recordSizeOf(int fd)
{
    unsigned char header[0x20];
    qint64 got = 0;
    if (!readFully(fd, header, sizeof header, 0, &got) || got != qint64(sizeof header) ||
        std::memcmp(header, kRecordMagic, 4) != 0)
        return 0;
    const quint32 size = le32(header + kBytesAllocatedAt);
    // A power of two between a sector and 64 KiB, as every format version has.
    if (size < quint32(kSectorBytes) || size > 65536 || (size & (size - 1)) != 0)
        return 0;
    return int(size);
}

// Whether a record no file uses still holds a name or content: a freed
// record keeps its attributes, and recovery tools read them from there.
bool holdsDeletedFile(unsigned char* record, int size)
{
    if (std::memcmp(record, kRecordMagic, 4) != 0 || (le16(record + kFlagsAt) & kRecordInUse))
        return false;
    // The last two bytes of each sector were swapped for a check value when
    // the record was written; the originals stand in the update array.
    const int usa = le16(record + kUsaOffsetAt);
    const int count = le16(record + kUsaCountAt);
    if (count < 1 || count - 1 > size / kSectorBytes || usa + 2 * count > size)
        return true; // damaged: whatever it holds is not ours to judge as empty
    for (int i = 1; i < count; ++i) {
        record[i * kSectorBytes - 2] = record[usa + 2 * i];
        record[i * kSectorBytes - 1] = record[usa + 2 * i + 1];
    }
    const int end = std::min<int>(size, int(le32(record + kBytesInUseAt)));
    int at = le16(record + kFirstAttributeAt);
    while (at + 8 <= end) {
        const quint32 type = le32(record + at);
        const quint32 length = le32(record + at + 4);
        if (type == kAttributeEnd || length < 8 || at + qint64(length) > end)
            break;
        if (type == kFileNameAttribute || type == kDataAttribute)
            return true;
        at += int(length);
    }
    return false;
}

} // namespace

bool keepsSmallFilesInFileTable(const QString& pathOnVolume)
{
    // Both Linux drivers of NTFS answer for the file attributes of NTFS
    // under this name, and no other file system does; a driver mounted
    // without them still shows its table.
    unsigned char attributes[8];
    if (::getxattr(QFile::encodeName(pathOnVolume).constData(), "system.ntfs_attrib", attributes,
                   sizeof attributes) >= 0)
        return true;
    const unsigned long type = FileSystemType::of(pathOnVolume);
    return (type == FileSystemType::kFuse || type == FileSystemType::kNtfs3) &&
           fileTableRecordSize(pathOnVolume) > 0;
}

bool keepsDeletedNamesInFolders(const QString& pathOnVolume)
{
    const unsigned long type = FileSystemType::of(pathOnVolume);
    if (type == FileSystemType::kExfat || type == FileSystemType::kFat ||
        keepsSmallFilesInFileTable(pathOnVolume))
        return true;
    // A disk's file system served through FUSE is NTFS (seen above) or exFAT.
    QFile mountInfo(DiskTool::defaultMountInfoPath());
    if (!mountInfo.open(QIODevice::ReadOnly))
        return false;
    const QString path = QFileInfo(pathOnVolume).canonicalFilePath();
    QString best;
    QString bestType;
    for (const DiskTool::MountEntry& entry : DiskTool::parseMountInfo(mountInfo.readAll())) {
        const bool holds = path == entry.mountPoint || entry.mountPoint == QLatin1String("/") ||
                           path.startsWith(entry.mountPoint + QLatin1Char('/'));
        if (holds && entry.mountPoint.size() >= best.size()) {
            best = entry.mountPoint;
            bestType = entry.fsType;
        }
    }
    return bestType == QLatin1String("fuseblk");
}

int fileTableRecordSize(const QString& pathOnVolume)
{
    const int fd = openFileTable(pathOnVolume);
    if (fd < 0)
        return 0;
    const int size = recordSizeOf(fd);
    ::close(fd);
    return size;
}

qint64 fileTableRecordsLeft(const QString& pathOnVolume)
{
    const int fd = openFileTable(pathOnVolume);
    if (fd < 0)
        return -1;
    const int size = recordSizeOf(fd);
    qint64 left = size > 0 ? 0 : -1;
    std::vector<unsigned char> buffer(size > 0 ? size_t(size) * 1024 : 0);
    for (qint64 offset = 0; left >= 0;) {
        qint64 got = 0;
        if (!readFully(fd, buffer.data(), qint64(buffer.size()), offset, &got)) {
            left = -1;
            break;
        }
        for (qint64 at = 0; at + size <= got; at += size)
            left += holdsDeletedFile(buffer.data() + at, size) ? 1 : 0;
        if (got < qint64(buffer.size()))
            break;
        offset += got;
    }
    ::close(fd);
    return left;
}

int inodeLiteralBytes(int fd)
{
    XfsGeometry geometry = {};
    if (::ioctl(fd, kXfsGeometry, &geometry) != 0)
        return 0;
    const int core = (geometry.flags & kXfsVersion5) ? 176 : 100;
    return int(geometry.inodeSize) > core ? int(geometry.inodeSize) - core : 0;
}
