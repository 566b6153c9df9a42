/*
 * Gives DiskTool a hand-made mount table, /sys tree and /dev folder and checks the disks and
 * volumes that GetVolumes builds from them; the last case scans the real machine and compares its
 * root file system with df. addBlock writes the devices, the mountinfo text says what is mounted
 * where, and scanWith installs the tool as the shared instance while CreateDisklist runs.
 * volumeTable then turns the result into text, so one comparison covers order, names and also what
 * must not appear.
 */
#include "../volumes/VolumeTable.h"
#include "platform/CommandRunner.h"
#include "platform/DiskTool.h"
#include "support/RecordingCommandRunner.h"
#include "support/TestRoot.h"
#include "volumes/GetVolumes.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

namespace {

// addBlock writes into folders that do not exist yet, so it relies on this call to create them.
bool writeText(const QString& path, const QByteArray& text)
{
    return TestRoot::writeFile(path, text);
}

// QFile::link makes only the link itself, so the folders above it come first. The target need not
// exist, which the by-label entry relies on.
bool link(const QString& target, const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    return QFile::link(target, path);
}

// A block device of the hand-made /sys: its folder under devices, the
// /sys/block or partition entry, the class entry and the number entry.
void addBlock(const QString& sys, const QString& devicesDir, const QString& name, const QString& majorMinor,
              qint64 sectors, const QString& parent = QString(), int partition = 0)
{
    // A partition's folder lies inside that of its disk, as in block/sda/sda1, so the parent
    // folder tells which disk it belongs to.
    const QString dir = parent.isEmpty() ? devicesDir + QLatin1Char('/') + name
                                         : devicesDir + QLatin1Char('/') + parent + QLatin1Char('/') + name;
    // The kernel gives this size in units of 512 bytes: 1000000 stands for 512000000 bytes.
    writeText(dir + QStringLiteral("/size"), QByteArray::number(sectors));
    writeText(dir + QStringLiteral("/ro"), "0");
    // Only a partition has a "partition" file, and only a whole device is listed under /sys/block.
    // A caller that names a parent must therefore also pass a number above 0, or the partition
    // would be entered as a disk.
    if (partition > 0)
        writeText(dir + QStringLiteral("/partition"), QByteArray::number(partition));
    else
        link(dir, sys + QStringLiteral("/block/") + name);
    link(dir, sys + QStringLiteral("/class/block/") + name);
    // The mount table names a device by this number in its third field: 8:1 leads through
    // dev/block/8:1 to the folder of sda1.
    link(dir, sys + QStringLiteral("/dev/block/") + majorMinor);
}

} // namespace

class TestDiskTool : public QObject
{
    Q_OBJECT

private:
    TestRoot m_root;

    // The tool belongs to the caller, so it is uninstalled before returning and the shared pointer
    // does not outlive it. The list is returned by value and can be read afterwards without the
    // tool.
    GetVolumes scanWith(DiskTool& tool)
    {
        DiskTool::setInstance(&tool);
        GetVolumes gv;
        gv.CreateDisklist();
        DiskTool::setInstance(nullptr);
        return gv;
    }

private slots:
    void mountInfoLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("mountPoint");
        QTest::addColumn<QString>("fsType");
        QTest::addColumn<QString>("source");
        QTest::newRow("plain") << QByteArray("27 1 254:0 / / rw,relatime - ext4 /dev/vda rw") << "/"
                               << "ext4"
                               << "/dev/vda";
        // The number of tags before the lone dash varies, here shared:7 and master:2, so type and
        // source can be located only from the dash, not by counting fields from the start.
        QTest::newRow("optional fields")
            << QByteArray("40 27 8:17 / /media/u/KEY rw shared:7 master:2 - vfat "
                          "/dev/sdb1 rw")
            << "/media/u/KEY"
            << "vfat"
            << "/dev/sdb1";
        // Blanks separate the fields, so the kernel writes those inside a path in octal: \040 is a
        // space and \011 a tab.
        QTest::newRow("escaped blanks") << QByteArray("41 27 8:17 / /media/My\\040Disk\\011x rw - exfat "
                                                      "/dev/sdb1 rw")
                                        << "/media/My Disk\tx"
                                        << "exfat"
                                        << "/dev/sdb1";
        // \134 is the octal form of a backslash. The letters b and e are written as \x62 and \x65
        // because a hex escape takes in every hex digit that follows, and a plain "be" would
        // become part of \x9c.
        QTest::newRow("utf-8 and backslash")
            << QByteArray("42 27 8:18 / /media/\xc3\x9c\x62\x65r\\134x rw - ntfs3 /dev/sdb2 rw")
            << QString::fromUtf8("/media/\xc3\x9c\x62\x65r\\x") << "ntfs3"
            << "/dev/sdb2";
        QTest::newRow("no separator") << QByteArray("43 27 8:18 / /mnt rw ext4 /dev/sdb2 rw") << ""
                                      << ""
                                      << "";
        QTest::newRow("cut short") << QByteArray("44 27 8:18 / /mnt rw -") << ""
                                   << ""
                                   << "";
        QTest::newRow("empty") << QByteArray() << ""
                               << ""
                               << "";
    }

    void mountInfoLines()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, mountPoint);
        QFETCH(QString, fsType);
        QFETCH(QString, source);
        const QList<DiskTool::MountEntry> entries = DiskTool::parseMountInfo(line + "\n");
        // An empty expected mount point means that the line must yield no entry at all, not an
        // entry with empty fields.
        if (mountPoint.isEmpty()) {
            QVERIFY(entries.isEmpty());
            return;
        }
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().mountPoint, mountPoint);
        QCOMPARE(entries.first().fsType, fsType);
        QCOMPARE(entries.first().source, source);
    }

    // A hand-made /sys and mountinfo with the kinds of devices a Linux
    // desktop has: partitions, a USB stick with a label, a mapped device, a
    // loop-mounted image, a bind mount and pseudo file systems.
    void linuxDevicesBecomeDisksAndVolumes()
    {
        const QString base = m_root.base() + QStringLiteral("/linux");
        const QString sys = base + QStringLiteral("/sys");
        const QString ata = sys + QStringLiteral("/devices/pci0/ata1/block");
        // Only this path tells that sdb sits on USB; no file written to its folder names the bus.
        const QString usb = sys + QStringLiteral("/devices/pci0/usb1/1-1/block");
        const QString virt = sys + QStringLiteral("/devices/virtual/block");
        addBlock(sys, ata, QStringLiteral("sda"), QStringLiteral("8:0"), 1000215216);
        // The vendor is padded with blanks and both texts end in a newline; the table expects them
        // trimmed and joined as "ATA Samsung SSD 860". sdb has neither file and appears under its
        // device name.
        writeText(ata + QStringLiteral("/sda/device/vendor"), "ATA     \n");
        writeText(ata + QStringLiteral("/sda/device/model"), "Samsung SSD 860\n");
        addBlock(sys, ata, QStringLiteral("sda1"), QStringLiteral("8:1"), 1000000, QStringLiteral("sda"), 1);
        addBlock(sys, ata, QStringLiteral("sda2"), QStringLiteral("8:2"), 900000000, QStringLiteral("sda"),
                 2);
        addBlock(sys, usb, QStringLiteral("sdb"), QStringLiteral("8:16"), 31266816);
        writeText(usb + QStringLiteral("/sdb/removable"), "1");
        addBlock(sys, usb, QStringLiteral("sdb1"), QStringLiteral("8:17"), 31264768, QStringLiteral("sdb"),
                 1);
        addBlock(sys, virt, QStringLiteral("loop0"), QStringLiteral("7:0"), 2048);
        addBlock(sys, virt, QStringLiteral("loop1"), QStringLiteral("7:1"), 0); // nothing attached
        addBlock(sys, virt, QStringLiteral("dm-0"), QStringLiteral("253:0"), 800000000);
        writeText(virt + QStringLiteral("/dm-0/dm/name"), "vg-data");
        // This link says that dm-0 is built on sda2. Through it the volume /dev/mapper/vg-data is
        // listed under disk0, the disk that really holds it, while dm-0 remains an entry of its
        // own without volumes.
        link(ata + QStringLiteral("/sda/sda2"), virt + QStringLiteral("/dm-0/slaves/sda2"));
        const QString dev = base + QStringLiteral("/dev");
        // The by-label folder writes a blank as \x20, whereas the mount table writes \040; both
        // forms occur here for the same stick.
        link(QStringLiteral("../../sdb1"), dev + QStringLiteral("/disk/by-label/MY\\x20STICK"));

        const QString mnt = base + QStringLiteral("/mnt");
        for (const char* d : {"root", "MY STICK", "data", "snap", "bind", "proc", "overlay", "scratch"})
            QVERIFY(QDir().mkpath(mnt + QLatin1Char('/') + QLatin1String(d)));
        QVERIFY(writeText(mnt + QStringLiteral("/hosts"), "127.0.0.1 localhost\n"));
        // The table needs the path in its own escaped spelling, while the expected text uses mnt
        // as it is.
        const QByteArray m = TestRoot::mountTableField(mnt);
        // The file bind comes first: a container's view of a disk it does not mount whole.
        const QByteArray mountInfo = "19 1 8:2 /docker/hosts " + m + "/hosts rw - ext4 /dev/sda2 rw\n" +
                                     "20 1 8:1 / " + m + "/root rw,relatime - ext4 /dev/sda1 rw\n" +
                                     "21 20 8:17 / " + m + "/MY\\040STICK rw shared:1 - vfat /dev/sdb1 rw\n" +
                                     "22 20 253:0 / " + m + "/data rw - xfs /dev/mapper/vg-data rw\n" +
                                     "23 20 7:0 / " + m + "/snap ro - squashfs /dev/loop0 ro\n" +
                                     "24 20 8:1 /home " + m + "/bind rw - ext4 /dev/sda1 rw\n" +
                                     "25 20 0:5 / " + m + "/proc rw - proc proc rw\n" + "26 20 0:30 / " + m +
                                     "/overlay rw - overlay overlay rw,lowerdir=/a\n" + "27 20 0:31 / " + m +
                                     "/scratch rw - tmpfs tmpfs rw\n" + "garbage that is no mount\n";
        const QString mountInfoPath = base + QStringLiteral("/mountinfo");
        QVERIFY(writeText(mountInfoPath, mountInfo));

        DiskTool tool(mountInfoPath, sys, dev);
        const GetVolumes gv = scanWith(tool);
        // sda1 is mounted twice but listed once, by the mount of its root "/" and not by the one
        // of /home. sda2 gets no line of its own, since its only direct mount is a single file.
        // loop0 keeps its disk line without a volume, and loop1, with size 0, is left out, as are
        // proc, overlay, tmpfs and the garbage line.
        const QString expected =
            QStringLiteral("disk disk0 | /dev/sda | ATA Samsung SSD 860 | SATA | N | usable\n"
                           "  volume /dev/sda1 | root | ext4 | %1/root | N | N\n"
                           "  volume /dev/mapper/vg-data | data | xfs | %1/data | N | N\n"
                           "disk disk1 | /dev/sdb | sdb | USB | N | usable\n"
                           "  volume /dev/sdb1 | MY STICK | MS-DOS FAT32 | %1/MY STICK | N | N\n"
                           "disk disk2 | /dev/loop0 | Disk Image | Disk Image | N | not usable\n"
                           "disk disk3 | /dev/dm-0 | vg-data | Virtual | N | not usable\n")
                .arg(mnt);
        QCOMPARE(volumeTable(gv, false), expected);
        // The disk size comes from its own sector count, not from its partitions: 1000215216 * 512
        // is 512110190592 bytes. The 64-bit constant keeps the product from overflowing an int.
        QCOMPARE(gv.m_diskList.at(0).size, Q_INT64_C(1000215216) * 512);
        for (const DISKINFO& d : gv.m_diskList) {
            for (const PARTITIONINFO& p : d.volumes)
                QVERIFY(p.totalBytes > 0 && p.freeBytes >= 0 && p.freeBytes <= p.totalBytes);
        }
        // The tool also answers for a mount point, as the erasure asks it.
        QVERIFY(tool.info(mnt + QStringLiteral("/MY STICK")).contains(QLatin1String("Part of Whole:")));
        // The scan numbered its disks disk0 to disk3, so disk9 is unknown; an unknown name and an
        // empty one both give an empty answer.
        QVERIFY(tool.info(QStringLiteral("disk9")).isEmpty());
        QVERIFY(tool.info(QString()).isEmpty());

        // With no block-device file system at all, the tmpfs mounts stand in.
        const QString noDisks = base + QStringLiteral("/nodisks");
        QVERIFY(QDir().mkpath(noDisks));
        const QString tmpfsOnly = base + QStringLiteral("/mountinfo-tmpfs");
        QVERIFY(writeText(tmpfsOnly, "25 20 0:5 / " + m + "/proc rw - proc proc rw\n" + "27 20 0:31 / " + m +
                                         "/scratch rw - tmpfs tmpfs rw\n"));
        // The proc line stays in this table to show that tmpfs alone qualifies. The same scratch
        // mount was absent from the first scan, where block devices were mounted.
        DiskTool tmpfsTool(tmpfsOnly, noDisks, dev);
        QCOMPARE(volumeTable(scanWith(tmpfsTool), false),
                 QStringLiteral("disk disk0 | tmpfs | tmpfs | RAM | N | usable\n"
                                "  volume tmpfs | scratch | tmpfs | %1/scratch | N | N\n")
                     .arg(mnt));
    }

    // Within one look every answer comes from the state of its first
    // question, also when the system changes in between; the next look, or
    // a question with none, sees the change.
    void oneLookAnswersFromOneState()
    {
        const QString base = m_root.base() + QStringLiteral("/onelook");
        const QString sys = base + QStringLiteral("/sys");
        const QString ata = sys + QStringLiteral("/devices/pci0/ata1/block");
        addBlock(sys, ata, QStringLiteral("sda"), QStringLiteral("8:0"), 2000000);
        addBlock(sys, ata, QStringLiteral("sda1"), QStringLiteral("8:1"), 1000000, QStringLiteral("sda"), 1);
        const QString mnt = base + QStringLiteral("/mnt");
        QVERIFY(QDir().mkpath(mnt));
        const QString mountInfoPath = base + QStringLiteral("/mountinfo");
        QVERIFY(writeText(mountInfoPath, "20 1 8:1 / " + TestRoot::mountTableField(mnt) + " rw - ext4 /dev/sda1 rw\n"));
        DiskTool tool(mountInfoPath, sys, base + QStringLiteral("/dev"));
        // Asked with no look open, this shows that the mount is found at all, so that the empty
        // answer at the end can only come from the changed table.
        QVERIFY(!tool.info(mnt).isEmpty());

        {
            const DiskTool::OneLook look;
            // This first question fixes the state for as long as look exists. The table is emptied
            // right after it, so a fresh read would no longer find the mount.
            const QString seen = tool.info(mnt);
            QVERIFY(!seen.isEmpty());
            QVERIFY(writeText(mountInfoPath, ""));
            {
                // An inner look joins the outer one. It does not read the sources again, and its
                // end does not end the outer look, which the same question after the block checks.
                const DiskTool::OneLook nested;
                QCOMPARE(tool.info(mnt), seen);
            }
            QCOMPARE(tool.info(mnt), seen);
            // df answers from the same kept state as info, although the file no longer names the
            // mount.
            QVERIFY(tool.df().contains(mnt));
            // Another tool takes its own look at its own sources.
            DiskTool other(base + QStringLiteral("/no-mountinfo"), sys, base + QStringLiteral("/dev"));
            // The state is kept per tool: were it shared, this one would answer for mnt despite
            // its missing mount table. Its question must not replace the state of the first tool
            // either.
            QVERIFY(other.info(mnt).isEmpty());
            QCOMPARE(tool.info(mnt), seen);
        }
        // The outer look has ended, so the table is read again and is now empty.
        QVERIFY(tool.info(mnt).isEmpty());
        QVERIFY(!tool.df().contains(mnt));
    }

    // What this machine has mounted: the parsers must accept it, and the
    // root file system must be there with the sizes df reports.
    void thisMachine()
    {
        // No device name or mount point may ever reach a command line: the scan runs none.
        RecordingCommandRunner runner;
        // While this runner is installed, a command started through CommandRunner would be
        // recorded instead of run, so an empty list of calls proves that the scan used none.
        CommandRunner::setInstance(&runner);
        DiskTool tool;
        const GetVolumes gv = scanWith(tool);
        CommandRunner::setInstance(nullptr);
        QVERIFY(runner.calls().isEmpty());
        // QProcess goes past CommandRunner, so df is an independent source for the figures. With
        // -B1 it reports bytes, the unit of totalBytes and freeBytes.
        QProcess df;
        df.start(QStringLiteral("df"),
                 {QStringLiteral("-B1"), QStringLiteral("--output=source,size,avail"), QStringLiteral("/")});
        QVERIFY(df.waitForFinished(TimeBounds::kHangMs));
        const QStringList dfLine = QString::fromUtf8(df.readAllStandardOutput())
                                       .split(QLatin1Char('\n'))
                                       .value(1)
                                       .simplified()
                                       .split(QLatin1Char(' '));
        QCOMPARE(dfLine.size(), 3);
        // In a container the root is often an overlay, whose source is no device path. The checks
        // on the scan's commands have already run by then.
        if (!dfLine.at(0).startsWith(QLatin1String("/dev/")))
            QSKIP("not possible here: the root file system is no block device");

        // Points into gv.m_diskList, so it stays valid only while gv exists and its lists are
        // unchanged.
        const PARTITIONINFO* root = nullptr;
        for (const DISKINFO& d : gv.m_diskList) {
            for (const PARTITIONINFO& p : d.volumes) {
                QVERIFY2(!p.deviceNode.isEmpty() && !p.mountPoint.isEmpty() && p.totalBytes > 0 &&
                             p.freeBytes <= p.totalBytes,
                         qPrintable(volumeTable(gv)));
                if (p.mountPoint == QLatin1String("/")) {
                    root = &p;
                    QVERIFY(d.usable);
                }
            }
        }
        QVERIFY2(root, qPrintable(volumeTable(gv)));
        QCOMPARE(root->totalBytes, dfLine.at(1).toLongLong());
        // Other programs write while the test runs; the free space may move a little.
        QVERIFY(qAbs(root->freeBytes - dfLine.at(2).toLongLong()) < 256LL * 1024 * 1024);
        // Named by its label where the system gives it one, else by its mount point.
        if (QDir(QStringLiteral("/dev/disk/by-label")).isEmpty())
            QCOMPARE(root->volumeName, QStringLiteral("/"));
        else
            QVERIFY(!root->volumeName.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDiskTool)
#include "tst_disktool.moc"
