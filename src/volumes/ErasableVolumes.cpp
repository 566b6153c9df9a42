#include "volumes/ErasableVolumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStorageInfo>

namespace {

ErasableVolumes::Source& source()
{
    static ErasableVolumes::Source s;
    return s;
}

// Gives the system's volumes the file systems that /proc/self/mountinfo says
// they show; the volumes of a replaced source are taken as they come.
void describeListedVolumes(QList<VolumeFacts>& volumes)
{
    if (source())
        return;
    QFile mountInfo(DiskTool::defaultMountInfoPath());
    if (mountInfo.open(QIODevice::ReadOnly))
        ErasableVolumes::describeFileSystems(volumes, DiskTool::parseMountInfo(mountInfo.readAll()));
}

} // namespace

namespace ErasableVolumes {

QString canonicalMountPoint(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

void setVolumeSource(Source s)
{
    source() = std::move(s);
}

// Whether a mount could be erased at all, told from its mount line alone:
// backed by a device, and neither a virtual nor a network file system.
static bool mayBeErasable(const QString& fileSystem, const QString& device)
{
    static const QSet<QString> virtualFs = {
        QStringLiteral("proc"),     QStringLiteral("sysfs"),      QStringLiteral("tmpfs"),
        QStringLiteral("devtmpfs"), QStringLiteral("devpts"),     QStringLiteral("cgroup"),
        QStringLiteral("cgroup2"),  QStringLiteral("securityfs"), QStringLiteral("debugfs"),
        QStringLiteral("tracefs"),  QStringLiteral("pstore"),     QStringLiteral("bpf"),
        QStringLiteral("mqueue"),   QStringLiteral("hugetlbfs"),  QStringLiteral("autofs"),
        QStringLiteral("configfs"), QStringLiteral("fusectl"),    QStringLiteral("binfmt_misc"),
        QStringLiteral("ramfs"),    QStringLiteral("squashfs"),   QStringLiteral("overlay"),
        QStringLiteral("nsfs"),     QStringLiteral("efivarfs"),   QStringLiteral("iso9660"),
        QStringLiteral("devfs")};
    static const QSet<QString> networkFs = {
        QStringLiteral("nfs"),   QStringLiteral("nfs4"),       QStringLiteral("cifs"),
        QStringLiteral("smb3"),  QStringLiteral("smbfs"),      QStringLiteral("afs"),
        QStringLiteral("9p"),    QStringLiteral("ceph"),       QStringLiteral("glusterfs"),
        QStringLiteral("sshfs"), QStringLiteral("fuse.sshfs"), QStringLiteral("webdav"),
        QStringLiteral("davfs"), QStringLiteral("fuse.rclone")};
    const QString fs = fileSystem.toLower();
    if (virtualFs.contains(fs) || networkFs.contains(fs))
        return false;
    return device.startsWith(QLatin1String("/dev/"));
}

bool isErasable(const VolumeFacts& volume)
{
    if (!volume.valid || !volume.ready || volume.readOnly || volume.mountPoint.isEmpty())
        return false;
    return mayBeErasable(volume.fileSystem, volume.device);
}

// The system's volumes from the mount table; *mounts keeps the table read,
// for what describes the volumes' file systems. Only a mount that could be
// erased is asked for its size and state: asking a network share that no
// longer answers (or a hung user-space file system) would hold the caller
// until the server gives up, and the start of every run asks. The mount
// table itself names each mount's kind and device.
static QList<VolumeFacts> systemVolumes(QList<DiskTool::MountEntry>* mounts)
{
    QFile mountInfo(DiskTool::defaultMountInfoPath());
    if (!mountInfo.open(QIODevice::ReadOnly))
        return {};
    *mounts = DiskTool::parseMountInfo(mountInfo.readAll());
    // Of mounts stacked at one point, the last is the one seen there.
    QStringList points;
    QHash<QString, DiskTool::MountEntry> seenAt;
    for (const DiskTool::MountEntry& mount : qAsConst(*mounts)) {
        if (!seenAt.contains(mount.mountPoint))
            points << mount.mountPoint;
        seenAt.insert(mount.mountPoint, mount);
    }
    QList<VolumeFacts> volumes;
    for (const QString& point : qAsConst(points)) {
        const DiskTool::MountEntry& mount = seenAt[point];
        if (!mayBeErasable(mount.fsType, mount.source))
            continue;
        const QStorageInfo info(point);
        // As the system's own list of volumes: one that holds nothing is none.
        if (info.bytesTotal() == 0 && point != QLatin1String("/"))
            continue;
        VolumeFacts v;
        v.mountPoint = canonicalMountPoint(info.rootPath());
        v.device = QString::fromUtf8(info.device());
        v.name = info.displayName() == info.rootPath() ? info.name() : info.displayName();
        v.fileSystem = QString::fromUtf8(info.fileSystemType());
        v.totalBytes = info.bytesTotal();
        v.freeBytes = info.bytesAvailable();
        v.valid = info.isValid();
        v.ready = info.isReady();
        v.readOnly = info.isReadOnly();
        volumes << v;
    }
    return volumes;
}

QList<VolumeFacts> listedVolumes()
{
    if (source())
        return source()();
    QList<DiskTool::MountEntry> mounts;
    return systemVolumes(&mounts);
}

// The mount table is read once for both the list and its file systems.
QList<VolumeFacts> mountedVolumes()
{
    if (source())
        return source()();
    QList<DiskTool::MountEntry> mounts;
    QList<VolumeFacts> volumes = systemVolumes(&mounts);
    describeFileSystems(volumes, mounts);
    return volumes;
}

void describeFileSystems(QList<VolumeFacts>& volumes, const QList<DiskTool::MountEntry>& mounts)
{
    QHash<QString, const DiskTool::MountEntry*> seenAt;
    for (const DiskTool::MountEntry& mount : mounts)
        seenAt.insert(canonicalMountPoint(mount.mountPoint), &mount);
    for (VolumeFacts& v : volumes) {
        const DiskTool::MountEntry* mount = seenAt.value(canonicalMountPoint(v.mountPoint));
        if (!mount)
            continue;
        v.fileSystemRoot = mount->root;
        // A device under two names (/dev/mapper/x and /dev/dm-0) is one device.
        const QString device = mount->source.startsWith(QLatin1String("/dev/"))
                                   ? canonicalMountPoint(mount->source)
                                   : QString();
        v.fileSystemKey = device.isEmpty() ? QStringLiteral("numbers ") + mount->majorMinor : device;
    }
}

QList<VolumeFacts> oneCardPerFileSystem(const QList<VolumeFacts>& volumes)
{
    QList<VolumeFacts> cards;
    QHash<QString, int> cardOf; // by mount point, and by file system where it is known
    for (const VolumeFacts& v : volumes) {
        if (!isErasable(v))
            continue;
        const QString mount = canonicalMountPoint(v.mountPoint);
        if (cardOf.contains(QStringLiteral("mount ") + mount))
            continue;
        const QString key = v.fileSystemKey.isEmpty() ? QString() : QStringLiteral("fs ") + v.fileSystemKey;
        VolumeFacts card = v;
        card.mountPoint = mount;
        const int existing = key.isEmpty() ? -1 : cardOf.value(key, -1);
        if (existing < 0) {
            cardOf.insert(QStringLiteral("mount ") + mount, cards.size());
            if (!key.isEmpty())
                cardOf.insert(key, cards.size());
            cards << card;
            continue;
        }
        cardOf.insert(QStringLiteral("mount ") + mount, existing);
        // The card goes to a mount that shows the whole file system, where
        // the one it has shows only a part of it.
        const bool whole = v.fileSystemRoot == QLatin1String("/");
        if (whole && cards.at(existing).fileSystemRoot != QLatin1String("/"))
            cards[existing] = card;
    }
    return cards;
}

bool findErasableVolume(const QString& mountPoint, VolumeFacts* found)
{
    const QString wanted = canonicalMountPoint(mountPoint);
    for (const VolumeFacts& v : listedVolumes()) {
        if (isErasable(v) && canonicalMountPoint(v.mountPoint) == wanted) {
            // Only a volume asked for is given its file system.
            if (found) {
                QList<VolumeFacts> one{v};
                describeListedVolumes(one);
                *found = one.constFirst();
            }
            return true;
        }
    }
    return false;
}

} // namespace ErasableVolumes
