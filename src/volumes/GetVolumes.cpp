/*
 * Builds the disk list by cutting up the text answers of DiskTool. CreateDisklist() first runs the
 * APFS and CoreStorage scans, which file volumes under the whole disk that carries them, then
 * walks the listed disks, adds each one's own mounted volumes from df and merges in what the scans
 * filed under the same name. Both scans and the walk collect volumes in the shared m_volumeList,
 * so each clears it before starting a new container or disk and copies it out afterwards. A return
 * of true from the Create methods does not mean that anything was found.
 */
#include "volumes/GetVolumes.h"

#include "platform/DiskTool.h"
#include "platform/Root.h"
#include "platform/SystemFacts.h"

#include <QDir>

#include <initializer_list>

GetVolumes m_getvolumes;

namespace {

const QString kRoleKey = QStringLiteral("APFS Volume Disk (Role):");
const QString kDataVolumeMount = QStringLiteral("/System/Volumes/Data");

// The lines of a tool's answer. A final newline ends the last line; it does not start another.
QStringList linesOf(const QString& text)
{
    if (text.isEmpty())
        return QStringList();
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString firstLine(const QString& text)
{
    const int nl = text.indexOf(QLatin1Char('\n'));
    return nl < 0 ? text : text.left(nl);
}

// The tool indents its lines, so a key at the very start of a line is not one.
bool hasKey(const QString& line, const QString& key)
{
    // The search starts at index 1, so an unindented line such as "Protocol: USB" gives -1 and is
    // ignored, while "   Protocol: USB" matches at 3.
    return line.indexOf(key, 1) >= 1;
}

// One row of a key table. The slot is written through during readKeys(), so it must point to a
// live string; several rows may share a slot when the tool words the same value differently.
struct Key
{
    const char* key;
    QString* slot;
};

// Gives each line to the first key of the table that it holds; a later line
// with the same key overwrites the earlier value.
void readKeys(const QString& text, std::initializer_list<Key> table)
{
    for (const QString& line : linesOf(text)) {
        for (const Key& k : table) {
            const QString key = QLatin1String(k.key);
            if (hasKey(line, key)) {
                *k.slot = GetVolumes::TrimString(key, line);
                // Ends only the search through the table, so a line feeds one slot at most and the
                // order of the rows decides between keys that both occur in it.
                break;
            }
        }
    }
}

// The number of entries a container listing announces ("(2 found)") and the
// text right after its "(". False when there is none or it is no positive number.
bool readCount(const QString& output, int* count, QString* cursor)
{
    // For "APFS Containers (2 found)" the cursor becomes "2 found)" and what follows, the text
    // before the blank is "2", and the count is 2. The callers go on reading from that cursor.
    const int open = output.indexOf(QLatin1Char('('));
    if (open <= 0)
        return false;
    *cursor = output.mid(open + 1);
    const int blank = cursor->indexOf(QLatin1Char(' '));
    bool ok = false;
    *count = (blank < 0 ? *cursor : cursor->left(blank)).toInt(&ok);
    return ok && *count > 0;
}

// The whole disk a partition or store belongs to; the target itself when the tool does not say.
QString partOfWhole(const QString& target)
{
    // For a partition such as disk0s2 the answer is normally disk0. The first line that mentions
    // the key in any case decides; if it is not an indented line with the exact spelling, the
    // target is returned unchanged.
    const QString key = QStringLiteral("Part of Whole:");
    for (const QString& line : linesOf(DiskTool::instance()->info(target))) {
        if (line.contains(key, Qt::CaseInsensitive))
            return hasKey(line, key) ? GetVolumes::TrimString(key, line) : target;
    }
    return target;
}

} // namespace

QString GetVolumes::TrimString(const QString& key, const QString& line)
{
    const int at = line.indexOf(key);
    return (at < 0 ? line : line.mid(at + key.size())).trimmed();
}

qint64 GetVolumes::GetDiskInfoSize(const QString& text)
{
    return GetDiskInfoSize(text, nullptr);
}

qint64 GetVolumes::GetDiskInfoSize(const QString& text, bool* ok)
{
    // "500.3 GB (500277790720 Bytes)" is cut after the "(" and before "Bytes", leaving
    // 500277790720; the rounded figure in front is never used. Without a bracket the number is
    // taken from the start of the text, so "4096 Bytes" gives 4096.
    QString rest = text;
    const int open = rest.indexOf(QLatin1Char('('));
    if (open >= 0)
        rest = rest.mid(open + 1);
    const int bytes = rest.indexOf(QLatin1String("Bytes"));
    bool parsed = false;
    qint64 value = 0;
    if (bytes > 0)
        value = rest.left(bytes).trimmed().toLongLong(&parsed);
    // A negative count is treated like text that does not parse: the value is 0 and ok is false.
    // Callers that must tell a real 0 from a missing size need the ok flag.
    if (!parsed || value < 0) {
        parsed = false;
        value = 0;
    }
    if (ok)
        *ok = parsed;
    return value;
}

GetVolumes::Values GetVolumes::readVolumeValues(const QString& text, bool withMountPoint, bool withWholeDisk)
{
    Values v;
    // Takes the values the caller does not want. Their keys stay in the table either way, and the
    // matching field of the result stays empty.
    QString unused;
    // The size and free space keys have several spellings that share a slot; if an answer holds
    // more than one of them, the last line in the text wins.
    readKeys(text, {{"Device Node:", &v.deviceNode},
                    {"Volume Name:", &v.volumeName},
                    {"Partition Type:", &v.partitionType},
                    {"Total Size:", &v.sizeText},
                    {"Disk Size:", &v.sizeText},
                    {"Volume Free Space:", &v.freeText},
                    {"Volume Available Space:", &v.freeText},
                    {"Container Free Space:", &v.freeText},
                    {"File System Personality:", &v.personality},
                    {"Mount Point:", withMountPoint ? &v.mountPoint : &unused},
                    {"Part of Whole:", withWholeDisk ? &v.wholeDisk : &unused}});
    return v;
}

bool GetVolumes::appendParsedVolume(const Values& v, const QString& mountPoint)
{
    bool totalOk = false, freeOk = false;
    const qint64 total = GetDiskInfoSize(v.sizeText, &totalOk);
    const qint64 free = GetDiskInfoSize(v.freeText, &freeOk);
    // An answer cut short or garbled must not turn into a volume that could be
    // chosen for erasure with made-up sizes or no place to write.
    if (v.deviceNode.isEmpty() || mountPoint.isEmpty() || !totalOk || total <= 0 || !freeOk || free > total)
        return false;
    // The personality names the file system itself; the partition type only stands in when the
    // answer has no personality.
    const QString fileSystem = v.personality.isEmpty() ? v.partitionType : v.personality;
    return CreateVolumeInfoList(v.deviceNode, v.volumeName, fileSystem, mountPoint, total, free, true);
}

QString GetVolumes::homeFolder()
{
    // Qt answers "/" when HOME is unset; the root folder (or a relative
    // text) is nobody's home and must never become the mount point of the
    // user's data volume.
    QString home = QDir::cleanPath(QDir::homePath());
    if (home.isEmpty() || home == QLatin1String("/") || !QDir::isAbsolutePath(home)) {
        home.clear();
        // Only root gets a substitute home. For anyone else the result stays empty, and
        // CreateAPFSContainerList() then keeps the mount point the tool reported.
        if (SystemFacts::userName() == QLatin1String("root"))
            home = Root::path(QStringLiteral("/private/var/root"));
    }
    return home;
}

bool GetVolumes::CreateVolumeInfoList(const QString& deviceNode, const QString& volumeName,
                                      const QString& fileSystem, const QString& mountPoint, qint64 totalBytes,
                                      qint64 freeBytes, bool flag)
{
    PARTITIONINFO p;
    p.deviceNode = deviceNode;
    p.volumeName = volumeName;
    p.fileSystem = fileSystem;
    p.mountPoint = mountPoint;
    p.totalBytes = totalBytes;
    p.freeBytes = freeBytes;
    p.flag = flag;
    m_volumeList.append(p);
    return true;
}

bool GetVolumes::CreateDiskInfolist(const QString& bsdName, const QString& deviceNode,
                                    const QString& mediaName, const QString& protocol, qint64 size,
                                    bool usable, const QVector<PARTITIONINFO>& volumes)
{
    DISKINFO d;
    d.first = 0;
    d.bsdName = bsdName;
    d.deviceNode = deviceNode;
    d.mediaName = mediaName;
    d.protocol = protocol;
    d.size = size;
    d.usable = usable;
    d.volumes = volumes;
    m_diskList.append(d);
    return true;
}

// CreateDisklist() appends to the disk and container lists without emptying them, so call this
// before building the list again; otherwise the same disks would be listed twice.
bool GetVolumes::FreeGetVolumesInfo()
{
    m_coreStorageList.clear();
    m_apfsContainerList.clear();
    m_diskList.clear();
    m_volumeList.clear();
    return true;
}

bool GetVolumes::CreateDisklist()
{
    // One look at the system for the whole list: the disks, their
    // information, the mounted volumes and theirs.
    const DiskTool::OneLook oneLook;
    // Both scans must be done before the loop below, which looks up their results by disk name.
    // They also leave their last volumes in m_volumeList.
    CreateAPFSContainerList();
    CreateCoreStorageList();
    DiskTool* tool = DiskTool::instance();

    for (const QString& line : linesOf(tool->list())) {
        if (!line.contains(QLatin1String("dev")))
            continue;
        // "/dev/disk0 (internal, physical):" is cut to "disk0 (internal, physical):" and then at
        // the blank to "disk0". This name is the key for the tool's answers, the df lines and the
        // container lists.
        QString bsdName = line;
        const int diskAt = bsdName.indexOf(QLatin1String("disk"), 1);
        if (diskAt >= 1)
            bsdName = bsdName.mid(diskAt);
        const int blank = bsdName.indexOf(QLatin1Char(' '), 1);
        if (blank >= 1)
            bsdName = bsdName.left(blank);

        QString deviceNode, mediaName, protocol, sizeText, readOnly, isVirtual;
        readKeys(tool->info(bsdName), {{"Device Node:", &deviceNode},
                                       {"Device / Media Name:", &mediaName},
                                       {"Protocol:", &protocol},
                                       {"Total Size:", &sizeText},
                                       {"Disk Size:", &sizeText},
                                       {"Read-Only Media:", &readOnly},
                                       {"Virtual:", &isVirtual}});

        // Drops what the scans or the previous disk left behind, which would otherwise be copied
        // into this disk's entry.
        m_volumeList.clear();
        // Disk images, read-only media and virtual disks get no volumes from df, but they still
        // enter the disk list. A value the tool does not give stays empty and excludes nothing.
        const bool passes = protocol.toUpper() != QLatin1String("DISK IMAGE") &&
                            readOnly.toUpper() != QLatin1String("YES") &&
                            isVirtual.toUpper() != QLatin1String("YES");
        bool usable = false;
        if (passes) {
            // The name is matched as plain text, without case: disk1 also
            // matches disk10, whose volumes "Part of Whole" then sorts out.
            QStringList dfLines;
            for (const QString& dfLine : linesOf(tool->df())) {
                if (dfLine.contains(bsdName, Qt::CaseInsensitive))
                    dfLines.append(dfLine);
            }
            usable = !dfLines.isEmpty();
            for (const QString& dfLine : dfLines) {
                // A line starting with "/dev/disk1s1 " gives the device "disk1s1", found at index
                // 5. The search for the mount point starts at that index too, which skips the
                // slashes of "/dev/"; everything from the next slash to the end of the line is
                // kept, so a mount point may contain blanks.
                const int firstBlank = dfLine.indexOf(QLatin1Char(' '));
                QString device = firstBlank < 0 ? dfLine : dfLine.left(firstBlank);
                const int devDiskAt = device.indexOf(QLatin1String("disk"), 1);
                if (devDiskAt >= 1)
                    device = device.mid(devDiskAt);
                // The size columns hold no "/", so the first one after the device name starts the mount
                // point.
                const int slash = dfLine.indexOf(QLatin1Char('/'), devDiskAt >= 1 ? devDiskAt : 0);
                const QString mountPoint = slash < 0 ? QString() : dfLine.mid(slash);
                const Values v = readVolumeValues(tool->info(device), false, true);
                // A df line for disk10s1 also matched the text disk1, but its whole disk is
                // disk10, so its volume is left for that disk.
                if (v.wholeDisk == bsdName)
                    appendParsedVolume(v, mountPoint);
            }
        }
        for (const CONTAINERINFO& group : qAsConst(m_coreStorageList)) {
            // A pass of CreateCoreStorageList() files one volume at most, so the first is the only
            // one. An empty group does not make the disk usable.
            if (group.name == bsdName && !group.volumes.isEmpty()) {
                m_volumeList.append(group.volumes.first());
                usable = true;
            }
        }
        for (const CONTAINERINFO& container : qAsConst(m_apfsContainerList)) {
            // All containers filed under this disk are added, so a disk with two APFS partitions
            // shows the volumes of both.
            if (container.name == bsdName && !container.volumes.isEmpty()) {
                m_volumeList += container.volumes;
                usable = true;
            }
        }
        CreateDiskInfolist(bsdName, deviceNode, mediaName, protocol, GetDiskInfoSize(sizeText), usable,
                           m_volumeList);
    }
    return true;
}

bool GetVolumes::CreateAPFSContainerList()
{
    const QString home = homeFolder();
    DiskTool* tool = DiskTool::instance();
    const QString output = tool->apfsList();
    if (!output.contains(QLatin1String("APFS Container")))
        return true;
    int count = 0;
    QString cursor;
    if (!readCount(output, &count, &cursor))
        return true;

    const QString storeKey = QStringLiteral("APFS Physical Store Disk");
    // The announced count only limits the number of passes; a listing cut short ends the loop
    // earlier.
    for (int pass = 0; pass < count; ++pass) {
        const int store = cursor.indexOf(QLatin1String("Physical Store"));
        if (store < 0)
            break; // every further pass would fail here as well
        // Moving past the match before anything can fail guarantees that a pass left by continue
        // does not find the same place again.
        cursor = cursor.mid(store + int(qstrlen("Physical Store")));
        const QString rest = cursor;
        const int storeDisk = rest.indexOf(storeKey);
        if (storeDisk < 0)
            continue;
        const QString storeName = TrimString(storeKey + QLatin1Char(':'), firstLine(rest.mid(storeDisk)));
        // The store is a partition such as disk0s2, while CreateDisklist() looks containers up by
        // whole disk, here disk0.
        const QString name = storeName.isEmpty() ? QString() : partOfWhole(storeName);
        m_volumeList.clear();
        if (name.isEmpty())
            continue;

        // The cursor stays on the key line, which itself contains "Physical Store". The next pass
        // finds that occurrence first, steps over it, and its search for storeKey then reaches the
        // following container's line. Moving the cursor further would change which container that
        // pass reads.
        cursor = rest.mid(storeDisk);
        QString text = cursor;
        // Cuts the text at the next container, so that its volumes are not filed under this one's
        // disk.
        const int next = text.indexOf(QLatin1String("Container"));
        if (next >= 0)
            text = text.left(next);
        while (!text.isEmpty()) {
            const int volume = text.indexOf(QLatin1String("Volume"));
            if (volume < 0)
                break;
            text = text.mid(volume);
            const int role = text.indexOf(kRoleKey);
            if (role >= 0)
                text = text.mid(role);
            const QString roleText = TrimString(kRoleKey, firstLine(text));
            // Volumes with another role, such as "(Preboot)", are passed over and never offered.
            const bool candidate = roleText.contains(QLatin1String("No specific role")) ||
                                   roleText.contains(QLatin1String("Data"));
            // "disk1s1 (No specific role)" gives "disk1s1". Without a blank indexOf() returns -1,
            // for which left() returns the whole text.
            const QString volumeBsd = roleText.left(roleText.indexOf(QLatin1Char(' ')));
            const int mount = text.indexOf(QLatin1String("Mount Point:"));
            if (mount >= 0)
                text = text.mid(mount);
            const QString listedMount = TrimString(QStringLiteral("Mount Point:"), firstLine(text));
            const int lineEnd = text.indexOf(QLatin1Char('\n'));
            // Going on behind the mount line means each round consumes text, so the loop ends.
            text = lineEnd < 0 ? QString() : text.mid(lineEnd);

            if (candidate && listedMount != QLatin1String("Not Mounted") && !volumeBsd.isEmpty()) {
                const Values v = readVolumeValues(tool->info(volumeBsd), true, false);
                QString mountPoint = v.mountPoint;
                // The data volume is entered under the user's home folder, say /Users/me, instead
                // of /System/Volumes/Data. The test uses the mount point from the listing, not the
                // one from the volume's own answer.
                if (listedMount == kDataVolumeMount && !home.isEmpty())
                    mountPoint = home;
                appendParsedVolume(v, mountPoint);
            }
            const int again = text.indexOf(QLatin1String("Volume"));
            if (again < 0)
                break;
            text = text.mid(again);
        }
        // A container is filed even when none of its volumes qualified; CreateDisklist() skips
        // such empty ones.
        CONTAINERINFO c;
        c.name = name;
        c.volumes = m_volumeList;
        m_apfsContainerList.append(c);
    }
    return true;
}

bool GetVolumes::CreateCoreStorageList()
{
    DiskTool* tool = DiskTool::instance();
    const QString output = tool->csList();
    if (!output.contains(QLatin1String("CoreStorage logical volume groups")))
        return true;
    int count = 0;
    QString cursor;
    if (!readCount(output, &count, &cursor))
        return true;

    for (int pass = 0; pass < count; ++pass) {
        const int physical = cursor.indexOf(QLatin1String("Physical Volume"));
        if (physical < 0)
            break; // every further pass would fail here as well
        const QString rest = cursor.mid(physical + int(qstrlen("Physical Volume")));
        // Set before the checks below, so that a group without a usable disk is left behind and
        // the next pass looks for the next "Physical Volume".
        cursor = rest;
        const int disk = rest.indexOf(QLatin1String("Disk"));
        if (disk < 0)
            continue;
        const QString physicalDisk = TrimString(QStringLiteral("Disk:"), firstLine(rest.mid(disk)));
        const QString name = physicalDisk.isEmpty() ? QString() : partOfWhole(physicalDisk);
        m_volumeList.clear();
        if (name.isEmpty())
            continue;
        cursor = rest.mid(disk);

        const int family = cursor.indexOf(QLatin1String("Logical Volume Family"));
        if (family < 0)
            continue;
        // "Logical Volume" is also the beginning of "Logical Volume Family", so the search for the
        // volume's own heading has to start after the family heading.
        const QString afterFamily = cursor.mid(family + int(qstrlen("Logical Volume Family")));
        const int logical = afterFamily.indexOf(QLatin1String("Logical Volume"), 1);
        if (logical < 1)
            continue;
        cursor = afterFamily.mid(logical + int(qstrlen("Logical Volume")));

        const int lvDisk = cursor.indexOf(QLatin1String("Disk"));
        const QString logicalBsd =
            TrimString(QStringLiteral("Disk:"), firstLine(lvDisk < 0 ? cursor : cursor.mid(lvDisk)));
        const int volumeName = cursor.indexOf(QLatin1String("Volume Name:"));
        // The next pass starts after the name line, so a volume whose name contains "Physical
        // Volume" is not taken for a heading.
        if (volumeName >= 0) {
            const int lineEnd = cursor.indexOf(QLatin1Char('\n'), volumeName);
            cursor = lineEnd < 0 ? QString() : cursor.mid(lineEnd);
        }

        const QString answer = logicalBsd.isEmpty() ? QString() : tool->info(logicalBsd);
        // Without an answer for the logical disk no group is filed at all.
        if (answer.isEmpty())
            continue;
        const Values v = readVolumeValues(answer, true, false);
        // If the values are refused, m_volumeList stays empty and the group is filed without a
        // volume.
        appendParsedVolume(v, v.mountPoint);
        CONTAINERINFO c;
        c.name = name;
        c.volumes = m_volumeList;
        m_coreStorageList.append(c);
    }
    return true;
}
