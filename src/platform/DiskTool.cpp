/*
 * Builds one picture of the machine's disks and mounted file systems from sysfs, the kernel's
 * mount table and statvfs, and prints it as disk-utility and df style text. takeSnapshot() joins
 * the two sources: listDisks() numbers the whole devices, parseMountInfo() yields the mounts, and
 * kernelNameOf() with physicalDiskOf() leads from a mount to its disk. list(), info() and df()
 * then work from a snapshot(). Identifiers such as "disk0" are positions in that reading, so they
 * hold only as long as the set of devices stays the same. A OneLook object makes the calls of one
 * thread share a single reading.
 */
#include "platform/DiskTool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSet>

#include <algorithm>
#include <atomic>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>

namespace {

// Null means the built-in tool answers. The pointer is atomic so it can be swapped from another
// thread, but it does not keep the object alive.
std::atomic<DiskTool*> g_instance{nullptr};

// Identifiers of mapped or RAID devices filed under a physical disk start
// here, far above any partition number a partition table can hold.
constexpr int kStackedVolumeBase = 1000;

// The values are sort keys for listDisks(): real disks are numbered first, so attaching an image
// or a mapped device does not shift their identifiers.
enum DiskGroup { GroupReal = 0, GroupImage = 1, GroupVirtual = 2 };

// Judges by the name's prefix alone; a prefix not known here counts as a real disk.
DiskGroup groupOf(const QString& kernelName)
{
    if (kernelName.startsWith(QLatin1String("loop")))
        return GroupImage;
    if (kernelName.startsWith(QLatin1String("ram")) || kernelName.startsWith(QLatin1String("zram")) ||
        kernelName.startsWith(QLatin1String("dm-")) || kernelName.startsWith(QLatin1String("md")))
        return GroupVirtual;
    return GroupReal;
}

// A missing file and an empty one both give an empty text, so callers can treat an absent
// attribute as "not set". Trimming removes the newline that sysfs puts after a value.
QString readText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.read(4096)).trimmed();
}

// "\x20" style escapes of udev's by-label names.
QString unescapeHex(const QString& name)
{
    // Works on bytes and decodes UTF-8 only at the end, because a character outside ASCII is
    // escaped byte by byte: "\xc3\xa9" is a single letter.
    QByteArray in = name.toUtf8(), out;
    for (int i = 0; i < in.size(); ++i) {
        if (in.at(i) == '\\' && i + 3 < in.size() && in.at(i + 1) == 'x') {
            bool ok = false;
            const int v = in.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                out.append(char(v));
                // Three more characters are used up besides the backslash. In "My\x20Disk" the
                // escape starts at 2, i becomes 5 here and the loop goes on at 6, the "D".
                i += 3;
                continue;
            }
        }
        out.append(in.at(i));
    }
    return QString::fromUtf8(out);
}

// Decimal size in the disk utility's words: "500.3 GB".
QString decimalSize(qint64 bytes)
{
    static const char* const units[] = {"KB", "MB", "GB", "TB", "PB", "EB"};
    if (bytes < 1000)
        return QString::number(bytes) + QStringLiteral(" B");
    // The units start at KB because smaller sizes have returned already. 500107862016 bytes become
    // 500107862.0 KB, 500107.9 MB and then 500.1 GB, where the loop stops.
    double v = double(bytes) / 1000.0;
    int u = 0;
    while (v >= 1000.0 && u < 5) {
        v /= 1000.0;
        ++u;
    }
    return QString::number(v, 'f', 1) + QLatin1Char(' ') + QLatin1String(units[u]);
}

// Gives the rounded size and the byte count side by side: 1048576 becomes "1.0 MB (1048576 Bytes)
// (exactly 2048 512-Byte-Units)".
QString sizeLine(qint64 bytes)
{
    return decimalSize(bytes) + QStringLiteral(" (") + QString::number(bytes) +
           QStringLiteral(" Bytes) (exactly ") + QString::number(bytes / 512) +
           QStringLiteral(" 512-Byte-Units)");
}

// Binary size the way df -h prints it: "466Gi", "7.5Gi", "0Bi".
QString binarySize(qint64 bytes)
{
    static const char* const units[] = {"Bi", "Ki", "Mi", "Gi", "Ti", "Pi", "Ei"};
    double v = double(bytes);
    int u = 0;
    while (v >= 1024.0 && u < 6) {
        v /= 1024.0;
        ++u;
    }
    // One decimal is kept only below ten and above plain bytes; other values are rounded to the
    // nearest whole number. 8053063680 gives "7.5Gi", and 500107862016 is 465.8 GiB and gives
    // "466Gi".
    const QString number =
        (v < 10.0 && u > 0) ? QString::number(v, 'f', 1) : QString::number(qint64(v + 0.5));
    return number + QLatin1String(units[u]);
}

QString field(const char* key, const QString& value)
{
    // The negative width pads the key on the right to 27 characters, so the values line up. The
    // value is filled in last, so a "%1" inside a volume name stays as it is.
    return QStringLiteral("   %1%2\n").arg(QLatin1String(key), -27).arg(value);
}

// Turns the kernel's file system type into the disk utility's name for it. clusters is the block
// count from statvfs and matters only for FAT, where the count decides the variant.
QString personalityOf(const QString& fsType, qint64 clusters)
{
    if (fsType == QLatin1String("vfat") || fsType == QLatin1String("msdos")) {
        // FAT32 is the only FAT with 65525 clusters or more; the erasure needs to know it.
        if (clusters >= 65525)
            return QStringLiteral("MS-DOS FAT32");
        // At the edges, 4084 clusters are FAT12, 4085 and 65524 are FAT16, and 65525 are FAT32.
        return clusters >= 4085 ? QStringLiteral("MS-DOS FAT16") : QStringLiteral("MS-DOS FAT12");
    }
    if (fsType == QLatin1String("exfat"))
        return QStringLiteral("ExFAT");
    // fuseblk is what the kernel reports for any FUSE file system on a block device, so all of
    // those are shown as NTFS here.
    if (fsType == QLatin1String("ntfs") || fsType == QLatin1String("ntfs3") ||
        fsType == QLatin1String("fuseblk"))
        return QStringLiteral("NTFS");
    if (fsType == QLatin1String("hfsplus"))
        return QStringLiteral("Journaled HFS+");
    if (fsType == QLatin1String("apfs"))
        return QStringLiteral("APFS");
    // Other types, such as ext4 or btrfs, keep the kernel's own name.
    return fsType;
}

// The slash is part of the test so that "/dev" covers "/dev/shm" but not "/devices".
bool isUnder(const QString& path, const char* top)
{
    const QLatin1String t(top);
    return path == t || path.startsWith(t + QLatin1Char('/'));
}

} // namespace

// The paths replace only the places that are read as files: the mount table, sysfs and the
// by-label folder. Device nodes and mount points found there are still asked of the running system
// through stat and statvfs.
DiskTool::DiskTool(const QString& mountInfoPath, const QString& sysPath, const QString& devPath)
    : m_mountInfoPath(mountInfoPath), m_sysPath(sysPath), m_devPath(devPath)
{
}

DiskTool::~DiskTool() = default;

// The override is looked up on every call, so a pointer kept from an earlier call does not follow
// a later setInstance().
DiskTool* DiskTool::instance()
{
    static DiskTool real;
    DiskTool* t = g_instance.load();
    return t ? t : &real;
}

// Only the pointer is stored: the caller keeps the object alive until another one, or null for the
// built-in tool, has been set.
void DiskTool::setInstance(DiskTool* tool)
{
    g_instance.store(tool);
}

// Bytes that are not valid UTF-8 are replaced in this text form; unescapeOctalBytes() keeps them
// as they are.
QString DiskTool::unescapeOctal(const QByteArray& field)
{
    return QString::fromUtf8(unescapeOctalBytes(field));
}

// Undoes the kernel's escapes in a mount table field, where a space is written as "\040" so that
// fields can be split at spaces. It must therefore run after the split, on one field at a time.
QByteArray DiskTool::unescapeOctalBytes(const QByteArray& field)
{
    QByteArray out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        const char c = field.at(i);
        if (c == '\\' && i + 3 < field.size()) {
            const QByteArray digits = field.mid(i + 1, 3);
            bool ok = digits.size() == 3;
            for (char d : digits)
                ok = ok && d >= '0' && d <= '7';
            if (ok) {
                // The decoded byte goes straight to the output and is not looked at again, so
                // "\134040" gives a backslash followed by the plain text "040".
                out.append(char(digits.toInt(nullptr, 8)));
                i += 3;
                continue;
            }
        }
        out.append(c);
    }
    return out;
}

QList<DiskTool::MountEntry> DiskTool::parseMountInfo(const QByteArray& text)
{
    QList<MountEntry> entries;
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        // Six fixed fields come first, then any number of optional ones ended by a lone "-", so
        // the type and source can only be found from that mark. In "25 1 8:2 / / rw shared:1 -
        // ext4 /dev/sda2 rw" it is field 7, the type is 8 and the source 9.
        const int sep = f.indexOf(QByteArrayLiteral("-"), 6);
        if (f.size() < 7 || sep < 6 || f.size() < sep + 3)
            continue;
        MountEntry e;
        e.majorMinor = QString::fromLatin1(f.at(2));
        e.root = unescapeOctal(f.at(3));
        e.mountPoint = unescapeOctal(f.at(4));
        e.fsType = QString::fromUtf8(f.at(sep + 1));
        e.source = unescapeOctal(f.at(sep + 2));
        // A mount point without a leading slash would be taken as relative to the working
        // directory when its sizes are asked for.
        if (!e.mountPoint.startsWith(QLatin1Char('/')))
            continue;
        entries.append(e);
    }
    return entries;
}

QString DiskTool::readSys(const QString& relative) const
{
    return readText(m_sysPath + QLatin1Char('/') + relative);
}

QVector<DiskTool::Disk> DiskTool::listDisks() const
{
    // /sys/block holds whole devices only; partitions lie inside their disk's folder and do not
    // appear here.
    QStringList names =
        QDir(m_sysPath + QStringLiteral("/block")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Within a group shorter names come first, which gives the natural order: "sdb" before "sdaa",
    // "loop2" before "loop10".
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int ga = groupOf(a), gb = groupOf(b);
        if (ga != gb)
            return ga < gb;
        if (a.size() != b.size())
            return a.size() < b.size();
        return a < b;
    });
    QVector<Disk> disks;
    for (const QString& name : names) {
        const QString base = QStringLiteral("block/") + name;
        Disk d;
        // sysfs counts in units of 512 bytes whatever the device's real block size is. A missing
        // file reads as zero, and the device is left out.
        d.size = readSys(base + QStringLiteral("/size")).toLongLong() * 512;
        if (d.size <= 0)
            continue; // an empty card reader, an unattached loop device
        d.kernelName = name;
        // Only the disks kept so far are counted, so skipped devices use up no number and a disk's
        // position in the list equals the number in its identifier. takeSnapshot() relies on that.
        d.id = QStringLiteral("disk") + QString::number(disks.size());
        d.deviceNode = QStringLiteral("/dev/") + name;
        d.readOnly = readSys(base + QStringLiteral("/ro")) == QLatin1String("1");
        d.removable = readSys(base + QStringLiteral("/removable")) == QLatin1String("1");
        // The entry is a link into the device tree, and its resolved path names the buses on the
        // way. That is how USB and SATA disks are told apart, as both are called "sd".
        const QString where = QFileInfo(m_sysPath + QLatin1Char('/') + base).canonicalFilePath();
        const DiskGroup group = groupOf(name);
        if (group == GroupImage) {
            d.protocol = QStringLiteral("Disk Image");
            d.mediaName = QStringLiteral("Disk Image");
        } else if (group == GroupVirtual) {
            d.protocol = QStringLiteral("Virtual");
            d.isVirtual = true;
            d.mediaName = readSys(base + QStringLiteral("/dm/name"));
        } else {
            // The bus is asked before the name, so a card reader attached over USB counts as USB
            // even if its device is called "mmcblk".
            if (where.contains(QLatin1String("/usb")))
                d.protocol = QStringLiteral("USB");
            else if (name.startsWith(QLatin1String("nvme")))
                d.protocol = QStringLiteral("PCI-Express");
            else if (name.startsWith(QLatin1String("mmcblk")))
                d.protocol = QStringLiteral("Secure Digital");
            else if (where.contains(QLatin1String("/virtio")))
                d.protocol = QStringLiteral("VirtIO");
            else if (where.contains(QLatin1String("/ata")))
                d.protocol = QStringLiteral("SATA");
            else
                d.protocol = QStringLiteral("SCSI");
            // Virtual buses give a bare PCI vendor number, which names nothing to a user.
            QString vendor = readSys(base + QStringLiteral("/device/vendor"));
            if (vendor.startsWith(QLatin1String("0x")))
                vendor.clear();
            // simplified() removes the padding in vendor and model, and the joining space when one
            // of them is missing.
            d.mediaName =
                (vendor + QLatin1Char(' ') + readSys(base + QStringLiteral("/device/model"))).simplified();
        }
        // Reached, for example, by RAID and zram devices, which have no device-mapper name.
        if (d.mediaName.isEmpty())
            d.mediaName = name;
        // Virtual devices that are not removable count as internal too; disk images do not.
        d.internal = !d.removable && d.protocol != QLatin1String("USB") && group != GroupImage;
        disks.append(d);
    }
    return disks;
}

QString DiskTool::kernelNameOf(const QString& majorMinor, const QString& source) const
{
    // Follows the sysfs link of a device number to its folder and takes the last part: "8:2" may
    // lead to ".../block/sda/sda2" and give "sda2". The empty check is needed because without a
    // number the path would be the existing folder "block" itself.
    auto resolve = [this](const QString& mm) {
        const QFileInfo link(m_sysPath + QStringLiteral("/dev/block/") + mm);
        if (mm.isEmpty() || !link.exists())
            return QString();
        return QFileInfo(link.canonicalFilePath()).fileName();
    };
    QString name = resolve(majorMinor);
    if (name.isEmpty() && source.startsWith(QLatin1String("/dev/"))) {
        // Some file systems (btrfs) report an anonymous device number; the source node knows the real one.
        struct stat st;
        // st_rdev is the device the node stands for; st_dev would be the file system the node lies
        // on.
        if (::stat(QFile::encodeName(source).constData(), &st) == 0 && S_ISBLK(st.st_mode))
            name = resolve(QStringLiteral("%1:%2").arg(major(st.st_rdev)).arg(minor(st.st_rdev)));
    }
    return name;
}

// Walks from a partition or a stacked device down to the disk it is filed under. An encrypted
// volume dm-0 on sda3 goes through its slave "sda3" to "sda". A name with neither a partition
// entry nor slaves is its own disk.
QString DiskTool::physicalDiskOf(const QString& kernelName, int depth) const
{
    const QString cls = m_sysPath + QStringLiteral("/class/block/") + kernelName;
    // A partition's folder lies inside its disk's folder, so the parent's name is the disk:
    // ".../block/sda/sda2" gives "sda".
    if (QFileInfo::exists(cls + QStringLiteral("/partition")))
        return QFileInfo(QFileInfo(cls).canonicalFilePath()).dir().dirName();
    const QStringList slaves =
        QDir(cls + QStringLiteral("/slaves")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    // A device built on several others, such as a RAID, is filed under the first by name only. The
    // depth limit ends the walk after eight steps with the name reached by then.
    if (!slaves.isEmpty() && depth < 8)
        return physicalDiskOf(slaves.first(), depth + 1);
    return kernelName;
}

QString DiskTool::labelOf(const QString& kernelName) const
{
    const QDir dir(m_devPath + QStringLiteral("/disk/by-label"));
    for (const QFileInfo& fi :
         dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        // The links are relative, like "../../sda1", so only the last part of the target is
        // compared with the kernel name. If several labels lead to one device, the first by name
        // wins.
        if (QFileInfo(fi.symLinkTarget()).fileName() == kernelName)
            return unescapeHex(fi.fileName());
    }
    return QString();
}

// Reads the disks anew instead of using snapshot(), so the result matches an existing snapshot
// only if no device has come or gone since. It is empty when the mount has no block device or its
// disk was left out of the list.
QString DiskTool::wholeDiskOf(const MountEntry& entry) const
{
    const QString k = kernelNameOf(entry.majorMinor, entry.source);
    if (k.isEmpty())
        return QString();
    const QString phys = physicalDiskOf(k);
    for (const Disk& d : listDisks()) {
        if (d.kernelName == phys)
            return d.id;
    }
    return QString();
}

// Each thread has its own counter and readings, so no lock is needed and one thread does not see
// another's snapshot.
DiskTool::Look& DiskTool::look()
{
    thread_local Look current;
    return current;
}

// Scopes may be nested. An object must be destroyed on the thread that created it, because the
// counter it changes belongs to that thread.
DiskTool::OneLook::OneLook()
{
    ++look().depth;
}

DiskTool::OneLook::~OneLook()
{
    Look& l = look();
    // Only the outermost scope drops the readings, so an inner one that ends early leaves them to
    // the code around it.
    if (--l.depth == 0)
        l.taken.clear();
}

// Outside a OneLook each call reads the system again. Inside one the first call's reading is
// repeated, so a mount made in the meantime does not show until the scope ends.
DiskTool::Snapshot DiskTool::snapshot() const
{
    Look& l = look();
    if (l.depth == 0)
        return takeSnapshot();
    for (const auto& taken : qAsConst(l.taken)) {
        // Readings are filed by object, so a replaced tool does not get those of the one before
        // it.
        if (taken.first == this)
            return taken.second;
    }
    l.taken.append({this, takeSnapshot()});
    return l.taken.constLast().second;
}

// Joins disks and mounts into volumes. If the mount table cannot be opened, the text stays empty
// and the result holds the disks without volumes.
DiskTool::Snapshot DiskTool::takeSnapshot() const
{
    Snapshot s;
    s.disks = listDisks();
    QFile f(m_mountInfoPath);
    QByteArray text;
    if (f.open(QIODevice::ReadOnly))
        text = f.readAll();
    const QList<MountEntry> entries = parseMountInfo(text);

    auto diskIndex = [&s](const QString& kernelName) {
        for (int i = 0; i < s.disks.size(); ++i) {
            if (s.disks.at(i).kernelName == kernelName)
                return i;
        }
        return -1;
    };
    auto fillSizes = [](Volume& v, qint64* clusters) {
        struct statvfs st;
        if (::statvfs(QFile::encodeName(v.mountPoint).constData(), &st) != 0)
            return false;
        // f_blocks and f_bavail count in fragments, so f_frsize is the right factor; f_bsize is
        // used only when that is zero.
        const qint64 unit = st.f_frsize ? qint64(st.f_frsize) : qint64(st.f_bsize);
        v.totalBytes = qint64(st.f_blocks) * unit;
        // f_bavail leaves out the blocks reserved for root, so this is what an ordinary user can
        // still write.
        v.freeBytes = qint64(st.f_bavail) * unit;
        v.files = qint64(st.f_files);
        v.freeFiles = qint64(st.f_ffree);
        v.readOnly = (st.f_flag & ST_RDONLY) != 0;
        *clusters = qint64(st.f_blocks);
        return true;
    };
    auto nameOf = [](const QString& label, const QString& mountPoint) {
        if (!label.isEmpty())
            return label;
        // The last folder names an unlabelled volume: "/media/backup" gives "backup". For "/" that
        // part is empty and the whole path is used.
        const QString name = QFileInfo(mountPoint).fileName();
        return name.isEmpty() ? mountPoint : name;
    };

    QSet<QString> taken;
    // A device mounted more than once (bind mounts) is one volume: the mount
    // of its whole file system wins, else the first one.
    for (int pass = 0; pass < 2; ++pass) {
        for (const MountEntry& e : entries) {
            // Pass 0 takes the mounts whose root is "/", pass 1 the others, such as bind mounts of
            // a subfolder. Mount points with a newline are left out because info() and df() print
            // one line per value.
            if ((pass == 0) != (e.root == QLatin1String("/")) || e.mountPoint.contains(QLatin1Char('\n')))
                continue;
            const QString k = kernelNameOf(e.majorMinor, e.source);
            if (k.isEmpty())
                continue;
            // own is the device's position among the whole devices and is -1 for a partition; phys
            // is the position of the disk it lies on.
            const int own = diskIndex(k);
            const int phys = diskIndex(physicalDiskOf(k));
            if (phys < 0)
                continue;
            Volume v;
            v.wholeId = s.disks.at(phys).id;
            if (own == phys) {
                // A file system on the whole device shares the disk's identifier; list() and
                // info() recognise it by that.
                v.id = v.wholeId;
            } else {
                const QString part =
                    readSys(QStringLiteral("class/block/") + k + QStringLiteral("/partition"));
                // Partition 2 of disk0 becomes "disk0s2". A mapped device has no partition number:
                // at position 3 on disk0 it becomes "disk0s1003", which cannot clash with a
                // partition.
                if (!part.isEmpty())
                    v.id = v.wholeId + QLatin1Char('s') + part;
                else if (own >= 0)
                    v.id = v.wholeId + QLatin1Char('s') + QString::number(kStackedVolumeBase + own);
                else
                    continue;
            }
            // A single file mounted in place (containers bind the host's
            // hosts and resolv.conf files this way) is no place to write to.
            if (taken.contains(v.id) || !QFileInfo(e.mountPoint).isDir())
                continue;
            // The source is kept as it was mounted, for example "/dev/mapper/home", so that info()
            // finds the volume under that name.
            v.deviceNode =
                e.source.startsWith(QLatin1String("/dev/")) ? e.source : QStringLiteral("/dev/") + k;
            v.mountPoint = e.mountPoint;
            v.name = nameOf(labelOf(k), e.mountPoint);
            qint64 clusters = 0;
            if (!fillSizes(v, &clusters))
                continue;
            v.fsType = personalityOf(e.fsType, clusters);
            // The identifier is marked only after the sizes were read, so a mount that statvfs
            // refuses leaves it free for another mount of the same device.
            taken.insert(v.id);
            s.volumes.append(v);
        }
    }

    if (s.volumes.isEmpty()) {
        // A machine without any block-device file system, such as a container
        // or a diskless client, still has somewhere to write: its tmpfs mounts.
        for (const MountEntry& e : entries) {
            if (e.fsType != QLatin1String("tmpfs") || isUnder(e.mountPoint, "/proc") ||
                isUnder(e.mountPoint, "/sys") || isUnder(e.mountPoint, "/dev") ||
                isUnder(e.mountPoint, "/run") || e.mountPoint.contains(QLatin1Char('\n')))
                continue;
            Disk d;
            // Each tmpfs gets a made-up disk that continues the numbering. It is appended only
            // once its sizes are known, so a skipped mount leaves no gap. Its kernelName stays
            // empty.
            d.id = QStringLiteral("disk") + QString::number(s.disks.size());
            d.deviceNode = e.source;
            d.mediaName = QStringLiteral("tmpfs");
            d.protocol = QStringLiteral("RAM");
            Volume v;
            v.id = v.wholeId = d.id;
            v.deviceNode = e.source;
            v.mountPoint = e.mountPoint;
            v.name = nameOf(QString(), e.mountPoint);
            qint64 clusters = 0;
            if (!fillSizes(v, &clusters))
                continue;
            v.fsType = e.fsType;
            d.size = v.totalBytes;
            s.disks.append(d);
            s.volumes.append(v);
        }
    }
    return s;
}

QString DiskTool::list()
{
    const Snapshot s = snapshot();
    QString out;
    for (const Disk& d : s.disks) {
        QString kind;
        if (d.protocol == QLatin1String("Disk Image"))
            kind = QStringLiteral("disk image");
        else
            kind = QString(d.internal ? QStringLiteral("internal, ") : QStringLiteral("external, ")) +
                   (d.isVirtual ? QStringLiteral("virtual") : QStringLiteral("physical"));
        out += QStringLiteral("/dev/%1 (%2):\n").arg(d.id, kind);
        out += QStringLiteral("   #:%1 %2 %3 %4\n")
                   .arg(QStringLiteral("TYPE"), 27)
                   .arg(QStringLiteral("NAME"), -23)
                   .arg(QStringLiteral("SIZE"), -10)
                   .arg(QStringLiteral("IDENTIFIER"));
        // Row 0 stands for the disk itself, its size marked with a star; the volumes follow from
        // row 1.
        out += QStringLiteral("   0:%1 %2 %3 %4\n")
                   .arg(QStringLiteral("Disk"), 27)
                   .arg(QString(), -23)
                   .arg(QLatin1Char('*') + decimalSize(d.size), -10)
                   .arg(d.id);
        int row = 1;
        for (const Volume& v : s.volumes) {
            // A file system on the whole disk has the disk's identifier and is already covered by
            // row 0. Partitions that are not mounted have no row, as only mounts become volumes.
            if (v.wholeId != d.id || v.id == d.id)
                continue;
            out += QStringLiteral("   %1:%2 %3 %4 %5\n")
                       .arg(row++)
                       .arg(QStringLiteral("Linux"), 27)
                       .arg(QString(), -23)
                       .arg(decimalSize(v.totalBytes), -10)
                       .arg(v.id);
        }
        out += QLatin1Char('\n');
    }
    return out;
}

// v is the volume that fills the whole disk, or null when the snapshot has none; a disk with only
// its partitions mounted is described without one.
QString DiskTool::diskInfoText(const Disk& d, const Volume* v)
{
    QString out;
    out += field("Device Identifier:", d.id);
    out += field("Device Node:", v ? v->deviceNode : d.deviceNode);
    out += field("Whole:", QStringLiteral("Yes"));
    out += field("Part of Whole:", d.id);
    out += field("Device / Media Name:", d.mediaName);
    out += QLatin1Char('\n');
    if (v) {
        out += field("Volume Name:", v->name);
        out += field("Mounted:", QStringLiteral("Yes"));
        out += field("Mount Point:", v->mountPoint);
        out += QLatin1Char('\n');
        out += field("File System Personality:", v->fsType);
    } else {
        out += field("Volume Name:", QStringLiteral("Not applicable (no file system)"));
        out += field("Mounted:", QStringLiteral("Not applicable (no file system)"));
    }
    out += QLatin1Char('\n');
    out += field("Protocol:", d.protocol);
    out += QLatin1Char('\n');
    // A file system on the whole disk: its own size is the one that counts.
    out += field("Disk Size:", sizeLine(v ? v->totalBytes : d.size));
    out += field("Device Block Size:", QStringLiteral("512 Bytes"));
    if (v)
        out += field("Volume Free Space:", sizeLine(v->freeBytes));
    out += QLatin1Char('\n');
    out += field("Read-Only Media:", d.readOnly ? QStringLiteral("Yes") : QStringLiteral("No"));
    out += QLatin1Char('\n');
    out += field("Device Location:", d.internal ? QStringLiteral("Internal") : QStringLiteral("External"));
    out += field("Removable Media:", d.removable ? QStringLiteral("Removable") : QStringLiteral("Fixed"));
    out += QLatin1Char('\n');
    out += field("Virtual:", d.isVirtual ? QStringLiteral("Yes") : QStringLiteral("No"));
    return out;
}

// d must be the disk that v.wholeId names, since the media's protocol, location and write
// protection are taken from it.
QString DiskTool::volumeInfoText(const Disk& d, const Volume& v)
{
    QString out;
    out += field("Device Identifier:", v.id);
    out += field("Device Node:", v.deviceNode);
    out += field("Whole:", QStringLiteral("No"));
    out += field("Part of Whole:", d.id);
    out += QLatin1Char('\n');
    out += field("Volume Name:", v.name);
    out += field("Mounted:", QStringLiteral("Yes"));
    out += field("Mount Point:", v.mountPoint);
    out += QLatin1Char('\n');
    out += field("File System Personality:", v.fsType);
    out += QLatin1Char('\n');
    out += field("Protocol:", d.protocol);
    out += QLatin1Char('\n');
    out += field("Disk Size:", sizeLine(v.totalBytes));
    out += field("Device Block Size:", QStringLiteral("512 Bytes"));
    out += field("Volume Free Space:", sizeLine(v.freeBytes));
    out += QLatin1Char('\n');
    // Two separate facts: a writable disk can carry a file system that is mounted read-only.
    out += field("Media Read-Only:", d.readOnly ? QStringLiteral("Yes") : QStringLiteral("No"));
    out += field("Volume Read-Only:", v.readOnly ? QStringLiteral("Yes") : QStringLiteral("No"));
    out += QLatin1Char('\n');
    out += field("Device Location:", d.internal ? QStringLiteral("Internal") : QStringLiteral("External"));
    out += field("Removable Media:", d.removable ? QStringLiteral("Removable") : QStringLiteral("Fixed"));
    return out;
}

// Accepts an identifier, a device node or a mount point, compared exactly: a path inside a volume
// finds nothing. The result is empty when nothing matches.
QString DiskTool::info(const QString& target)
{
    if (target.isEmpty())
        return QString();
    const Snapshot s = snapshot();
    // Identifiers are accepted with or without "/dev/", so "/dev/disk0s2" is looked up as
    // "disk0s2".
    const QString bare = target.startsWith(QLatin1String("/dev/")) ? target.mid(5) : target;
    // The pointer leads into s and is good only while that snapshot is in scope.
    auto diskOf = [&s](const QString& id) -> const Disk* {
        for (const Disk& d : s.disks) {
            if (d.id == id)
                return &d;
        }
        return nullptr;
    };
    // Volumes are searched before disks, so a disk that carries a file system directly is
    // described with its name, mount point and free space.
    for (const Volume& v : s.volumes) {
        if (v.id == bare || v.deviceNode == target || v.mountPoint == target) {
            const Disk* d = diskOf(v.wholeId);
            if (!d)
                return QString();
            return v.id == d->id ? diskInfoText(*d, &v) : volumeInfoText(*d, v);
        }
    }
    for (const Disk& d : s.disks) {
        // The check for an empty kernelName keeps a target of just "/dev/", whose bare name is
        // empty, from matching a made-up tmpfs disk.
        if (d.id == bare || d.deviceNode == target || (!d.kernelName.isEmpty() && d.kernelName == bare))
            return diskInfoText(d, nullptr);
    }
    return QString();
}

// No APFS containers or CoreStorage groups exist on this system; the tool
// answers as it does on a Mac without them.
QString DiskTool::apfsList()
{
    return QString();
}

QString DiskTool::csList()
{
    return QString();
}

QString DiskTool::df()
{
    const Snapshot s = snapshot();
    QString out =
        QStringLiteral("Filesystem       Size   Used  Avail Capacity iused      ifree %iused  Mounted on\n");
    for (const Volume& v : s.volumes) {
        struct statvfs st;
        // Used only if statvfs fails now: total minus available also counts the blocks reserved
        // for root as used, which the exact figure below does not.
        qint64 used = v.totalBytes - v.freeBytes;
        if (::statvfs(QFile::encodeName(v.mountPoint).constData(), &st) == 0)
            used = qint64(st.f_blocks - st.f_bfree) * qint64(st.f_frsize ? st.f_frsize : st.f_bsize);
        const qint64 usable = used + v.freeBytes;
        // The share is taken of what users can reach and rounded up. With 100 blocks, 50 used and
        // 45 available, usable is 95 and (5000 + 94) / 95 gives 53 percent.
        const int capacity = usable > 0 ? int((used * 100 + usable - 1) / usable) : 0;
        const qint64 iused = v.files - v.freeFiles;
        // Some file systems report no inode total; the check avoids a division by zero and shows
        // 0%.
        const int ipercent = v.files > 0 ? int((iused * 100 + v.files - 1) / v.files) : 0;
        // The mount point goes in last, so a percent sign in it is not taken for a place marker,
        // and it may contain spaces without shifting another column.
        out += QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8   %9\n")
                   .arg(QStringLiteral("/dev/") + v.id, -14)
                   .arg(binarySize(v.totalBytes), 6)
                   .arg(binarySize(used), 6)
                   .arg(binarySize(v.freeBytes), 6)
                   .arg(QString::number(capacity) + QLatin1Char('%'), 8)
                   .arg(iused, 7)
                   .arg(v.freeFiles, 10)
                   .arg(QString::number(ipercent) + QLatin1Char('%'), 6)
                   .arg(v.mountPoint);
    }
    return out;
}

