#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QVector>

// Answers the disk questions the volume code asks in the text shape of the
// macOS disk utility: "diskutil list", "diskutil info <disk>", "diskutil apfs
// list", "diskutil cs list" and "df -h". The volume parsers read only these
// texts and never learn where they came from.
//
// This machine has no such tool, so the texts are made from the running Linux
// system: /proc/self/mountinfo says what is mounted, /sys/block what disks
// there are and which partition or mapped device sits on which disk, and
// statvfs gives sizes. Every mounted block-device file system becomes a volume
// of the physical disk below it. Disks get identifiers in the usual shape
// ("disk0", "disk1", ...), in a stable order (real disks, then disk images,
// then virtual ones, each by kernel name); a partition is "disk<N>s<number>",
// a file system on the whole disk is the disk itself, and a mapped or RAID
// device is filed under the first disk it rests on as "disk<N>s<1000+index>".
// Pseudo file systems (proc, sysfs, cgroup, overlays, network and FUSE mounts)
// are left out; tmpfs mounts stand in only when no block-device volume exists.
class DiskTool
{
public:
    // The Linux sources; tests point them at hand-made trees. devPath is
    // where the by-label links are looked up; device nodes are named in /dev.
    explicit DiskTool(const QString& mountInfoPath = defaultMountInfoPath(),
                      const QString& sysPath = QStringLiteral("/sys"),
                      const QString& devPath = QStringLiteral("/dev"));
    virtual ~DiskTool();

    static QString defaultMountInfoPath() { return QStringLiteral("/proc/self/mountinfo"); }

    // Each gives the tool's standard output, or an empty text where the tool
    // would fail (an unknown disk, for example).
    virtual QString list();
    virtual QString info(const QString& target); // an identifier, a device node or a mount point
    virtual QString apfsList();
    virtual QString csList();
    virtual QString df();

    // The tool every part of the program uses; tests install a scripted one.
    static DiskTool* instance();
    // Replaces the process-wide tool (nullptr restores the real one); the caller keeps ownership.
    static void setInstance(DiskTool* tool);

    // One line of mountinfo, decoded. Public for the drive watcher and for tests.
    struct MountEntry
    {
        QString majorMinor; // "8:1"
        QString root;       // the part of the file system mounted here ("/" for a whole one)
        QString mountPoint; // unescaped
        QString fsType;
        QString source; // unescaped
    };
    static QList<MountEntry> parseMountInfo(const QByteArray& text);
    // Undoes the octal escapes (\040 and the like) of mountinfo and by-label names.
    static QString unescapeOctal(const QByteArray& field);
    // The same, as bytes: a path that is not valid UTF-8 stays itself.
    static QByteArray unescapeOctalBytes(const QByteArray& field);

    // The identifier of the whole disk that carries the device of a mount, or
    // an empty text when it is no block device this tool lists.
    QString wholeDiskOf(const MountEntry& entry) const;

    // While one of these lives on a thread, the tool answers every question
    // asked on that thread from one look at the system, taken at the first
    // question: a scan that asks for the list, then the information of each
    // disk and volume, sees one state and reads /sys and mountinfo once
    // instead of once per question. Nests; the look is dropped with the
    // outermost one.
    class OneLook
    {
    public:
        OneLook();
        ~OneLook();
        OneLook(const OneLook&) = delete;
        OneLook& operator=(const OneLook&) = delete;
    };

private:
    struct Volume
    {
        QString id;         // "disk0s1"
        QString wholeId;    // "disk0"
        QString deviceNode; // "/dev/sda1"
        QString name;
        QString fsType;
        QString mountPoint;
        qint64 totalBytes = 0;
        qint64 freeBytes = 0;
        qint64 files = 0;
        qint64 freeFiles = 0;
        bool readOnly = false;
    };
    struct Disk
    {
        QString id;
        QString kernelName;
        QString deviceNode;
        QString mediaName;
        QString protocol;
        qint64 size = 0;
        bool readOnly = false;
        bool removable = false;
        bool isVirtual = false;
        bool internal = true;
        QString partitionScheme;
    };
    struct Snapshot
    {
        QVector<Disk> disks;
        QVector<Volume> volumes;
    };

    // This thread's look while a OneLook lives.
    struct Look
    {
        int depth = 0;
        QVector<QPair<const DiskTool*, Snapshot>> taken; // one per tool asked
    };
    static Look& look();

    Snapshot snapshot() const;
    Snapshot takeSnapshot() const;
    QVector<Disk> listDisks() const;
    QString kernelNameOf(const QString& majorMinor, const QString& source) const;
    QString physicalDiskOf(const QString& kernelName, int depth = 0) const;
    QString readSys(const QString& relative) const;
    QString labelOf(const QString& kernelName) const;

    static QString diskInfoText(const Disk& d, const Volume* wholeVolume);
    static QString volumeInfoText(const Disk& d, const Volume& v);

    QString m_mountInfoPath;
    QString m_sysPath;
    QString m_devPath;
};
