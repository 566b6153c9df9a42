#include "volumes/ErasableVolumes.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

namespace {

ErasableVolumes::Source& source()
{
    static ErasableVolumes::Source s;
    return s;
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

bool isErasable(const VolumeFacts& volume)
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
    const QString fs = volume.fileSystem.toLower();
    if (!volume.valid || !volume.ready || volume.readOnly || volume.mountPoint.isEmpty())
        return false;
    if (virtualFs.contains(fs) || networkFs.contains(fs))
        return false;
    return volume.device.startsWith(QLatin1String("/dev/"));
}

QList<VolumeFacts> mountedVolumes()
{
    if (source())
        return source()();
    QList<VolumeFacts> volumes;
    for (const QStorageInfo& info : QStorageInfo::mountedVolumes()) {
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

bool findErasableVolume(const QString& mountPoint, VolumeFacts* found)
{
    const QString wanted = canonicalMountPoint(mountPoint);
    for (const VolumeFacts& v : mountedVolumes()) {
        if (isErasable(v) && canonicalMountPoint(v.mountPoint) == wanted) {
            if (found)
                *found = v;
            return true;
        }
    }
    return false;
}

} // namespace ErasableVolumes
