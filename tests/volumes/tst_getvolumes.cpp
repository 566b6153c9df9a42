/*
 * Feeds canned disk tool output to GetVolumes and checks the disks, containers and sizes it reads
 * from it. A ScriptedDiskTool takes the place of the real tool through DiskTool::setInstance
 * before each data row and is withdrawn after it, so answers have to be scripted before a scan is
 * started. The fixture rows run the whole scan and compare it as one text table, while the
 * container tests call CreateAPFSContainerList alone on listings written here. The size and key
 * tests call static parsers and need no disk tool answers.
 */
#include "VolumeTable.h"
#include "platform/DiskTool.h"
#include "platform/Root.h"
#include "platform/SystemFacts.h"
#include "support/ScriptedDiskTool.h"
#include "support/TestRoot.h"
#include "volumes/GetVolumes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QtTest>

namespace {

// A file that cannot be opened gives a null string, not a failure, so a fixture folder without one
// of the listings simply scripts empty text for it.
QString readFixture(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// Scripts a disk tool with the answers stored in one fixture folder.
void loadFixture(ScriptedDiskTool& tool, const QString& dir)
{
    tool.setList(readFixture(dir + QStringLiteral("/list.txt")));
    tool.setDf(readFixture(dir + QStringLiteral("/df.txt")));
    tool.setApfsList(readFixture(dir + QStringLiteral("/apfs.txt")));
    tool.setCsList(readFixture(dir + QStringLiteral("/cs.txt")));
    // Each file in info answers for the device it is named after: the last suffix is dropped, so
    // disk0s2.txt becomes the answer for disk0s2. Without an info folder the loop has nothing to
    // do.
    const QDir info(dir + QStringLiteral("/info"));
    for (const QFileInfo& fi : info.entryInfoList(QDir::Files))
        tool.setInfo(fi.completeBaseName(), readFixture(fi.filePath()));
}

// The smallest listing with a data volume: one container, one physical store and one volume whose
// role is given as (Data).
const char* const kDataListing = "APFS Containers (1 found)\n"
                                 "+-- Container disk1 8A9B\n"
                                 "    +-< Physical Store disk0s2 6D5F\n"
                                 "    |   APFS Physical Store Disk:   disk0s2\n"
                                 "    +-> Volume disk1s1 E3A2\n"
                                 "    |   APFS Volume Disk (Role):   disk1s1 (Data)\n"
                                 "    |   Mount Point:               /System/Volumes/Data\n";
const char* const kDataInfo =
    "   Device Node:               /dev/disk1s1\n"
    "   Volume Name:               Macintosh HD - Data\n"
    "   Mount Point:               /System/Volumes/Data\n"
    "   File System Personality:   APFS\n"
    "   Disk Size:                 500.1 GB (500068036608 Bytes) (exactly 976695384 "
    "512-Byte-Units)\n"
    "   Container Free Space:      300.1 GB (300068036608 Bytes) (exactly 586070384 "
    "512-Byte-Units)\n";

} // namespace

class TestGetVolumes : public QObject
{
    Q_OBJECT

private:
    TestRoot m_root;
    ScriptedDiskTool m_tool;

private slots:
    void init()
    {
        // QtTest calls this before every data row, so answers scripted for one row cannot leak
        // into the next.
        m_tool.clear();
        DiskTool::setInstance(&m_tool);
    }
    void cleanup() { DiskTool::setInstance(nullptr); }

    void scansFixtures_data()
    {
        QTest::addColumn<QString>("name");
        // A row's name is also its folder under volumes, so a new row needs a folder of that name
        // with an expected.txt in it.
        for (const char* name : {"gpt_two_volumes", "apfs_container", "corestorage_group", "external_fat32",
                                 "no_volumes", "truncated", "empty"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void scansFixtures()
    {
        QFETCH(QString, name);
        const QString dir = QStringLiteral(VANTOR_FIXTURES_DIR "/volumes/") + name;
        // Checked on its own because readFixture turns a missing file into empty text, which could
        // match a scan that finds nothing.
        QVERIFY(QFileInfo::exists(dir + QStringLiteral("/expected.txt")));
        loadFixture(m_tool, dir);
        GetVolumes gv;
        QElapsedTimer clock;
        // Started after the fixture is loaded, so only the scan itself is timed.
        clock.start();
        QVERIFY(gv.CreateDisklist());
        QVERIFY2(clock.elapsed() < TimeBounds::kHangMs,
                 "a listing that announces a huge count must not stall the scan");
        QString expected = readFixture(dir + QStringLiteral("/expected.txt"));
        // The expected table writes $HOME where the home folder belongs, which keeps the fixture
        // valid for whichever account runs the test.
        expected.replace(QStringLiteral("$HOME"), QDir::homePath());
        QCOMPARE(volumeTable(gv), expected);

        QVERIFY(gv.FreeGetVolumesInfo());
        QVERIFY(gv.m_diskList.isEmpty() && gv.m_apfsContainerList.isEmpty() &&
                gv.m_coreStorageList.isEmpty());
    }

    // The data volume of a system container stands for the user's files, so
    // it takes the home folder; never "/" or nothing.
    void dataVolumeTakesHomeFolder_data()
    {
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QString>("mountPoint");
        const bool root = SystemFacts::userName() == QLatin1String("root");
        // Without a usable HOME the result depends on the account: root gets its own home folder
        // under Root::path, while other users keep the mount point that the disk tool reported.
        const QString noHome =
            root ? Root::path(QStringLiteral("/private/var/root")) : QStringLiteral("/System/Volumes/Data");
        QTest::newRow("home folder") << QByteArray("/Users/anna") << "/Users/anna";
        QTest::newRow("home is the root folder") << QByteArray("/") << noHome;
        QTest::newRow("no home") << QByteArray() << noHome;
        QTest::newRow("relative home") << QByteArray("anna") << noHome;
    }

    void dataVolumeTakesHomeFolder()
    {
        QFETCH(QByteArray, home);
        QFETCH(QString, mountPoint);
        const QByteArray saved = qgetenv("HOME");
        qputenv("HOME", home);
        m_tool.setApfsList(QString::fromLatin1(kDataListing));
        // The physical store's info names the whole disk it is part of, which containerCounts
        // shows to be the source of the container's name.
        m_tool.setInfo(QStringLiteral("disk0s2"), QStringLiteral("   Part of Whole:   disk0\n"));
        m_tool.setInfo(QStringLiteral("disk1s1"), QString::fromLatin1(kDataInfo));
        GetVolumes gv;
        gv.CreateAPFSContainerList();
        // Put back before the first comparison, because a failing QCOMPARE leaves the function at
        // once and later tests would run with the changed HOME.
        qputenv("HOME", saved);
        QCOMPARE(gv.m_apfsContainerList.size(), 1);
        QCOMPARE(gv.m_apfsContainerList.first().volumes.size(), 1);
        QCOMPARE(gv.m_apfsContainerList.first().volumes.first().mountPoint, mountPoint);
    }

    // A container listing that announces more entries than it holds, or holds
    // nothing where the announcement should be, gives what it really holds.
    void containerCounts_data()
    {
        QTest::addColumn<QString>("listing");
        QTest::addColumn<int>("containers");
        const QString entry = QStringLiteral("+-- Container disk1\n    +-< Physical Store disk0s2\n"
                                             "    |   APFS Physical Store Disk:   disk0s2\n");
        // The same entry twice counts as two containers; duplicates are not merged.
        QTest::newRow("count") << QStringLiteral("APFS Containers (2 found)\n") + entry + entry << 2;
        // The announced count is an upper limit: the second entry is left out.
        QTest::newRow("count below entries")
            << QStringLiteral("APFS Containers (1 found)\n") + entry + entry << 1;
        // The largest int with a single entry behind it: reading has to end with the text, not
        // with the count.
        QTest::newRow("count above entries")
            << QStringLiteral("APFS Containers (2147483647 found)\n") + entry << 1;
        // From here on no positive count can be read where it belongs, and the entry that follows
        // is then ignored.
        QTest::newRow("no parenthesis") << QStringLiteral("APFS Containers 2 found\n") + entry << 0;
        QTest::newRow("parenthesis first") << QStringLiteral("(2 found) APFS Container\n") + entry << 0;
        QTest::newRow("not a number") << QStringLiteral("APFS Containers (two found)\n") + entry << 0;
        QTest::newRow("zero") << QStringLiteral("APFS Containers (0 found)\n") + entry << 0;
        QTest::newRow("negative") << QStringLiteral("APFS Containers (-3 found)\n") + entry << 0;
        QTest::newRow("no containers") << QStringLiteral("No APFS Containers found\n") << 0;
        QTest::newRow("empty") << QString() << 0;
    }

    void containerCounts()
    {
        QFETCH(QString, listing);
        QFETCH(int, containers);
        m_tool.setApfsList(listing);
        m_tool.setInfo(QStringLiteral("disk0s2"), QStringLiteral("   Part of Whole:   disk0\n"));
        GetVolumes gv;
        // An unusable announcement is no error: the call still returns true and the list stays
        // empty.
        QVERIFY(gv.CreateAPFSContainerList());
        QCOMPARE(gv.m_apfsContainerList.size(), containers);
        for (const CONTAINERINFO& c : qAsConst(gv.m_apfsContainerList)) {
            // The name is disk0, from the store's info, and not the disk1 of the container line.
            QCOMPARE(c.name, QStringLiteral("disk0"));
            QVERIFY(c.volumes.isEmpty());
        }
    }

    void diskInfoSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("ok");
        // The exact byte count is taken, not the rounded 500.3 GB or the 977105060 units, which
        // times 512 give the same 500277790720.
        QTest::newRow("full value") << "500.3 GB (500277790720 Bytes) (exactly 977105060 512-Byte-Units)"
                                    << Q_INT64_C(500277790720) << true;
        QTest::newRow("no parenthesis") << "4096 Bytes" << Q_INT64_C(4096) << true;
        // A true zero is told from a failed parse by the flag alone, as both return 0.
        QTest::newRow("zero") << "0 B (0 Bytes) (exactly 0 512-Byte-Units)" << Q_INT64_C(0) << true;
        QTest::newRow("no Bytes") << "500.3 GB (500277790720" << Q_INT64_C(0) << false;
        QTest::newRow("not a number") << "500.3 GB (lots Bytes)" << Q_INT64_C(0) << false;
        QTest::newRow("negative") << "(-5 Bytes)" << Q_INT64_C(0) << false;
        // Beyond the range of qint64; the result is 0 and a failure, not a value cut to the limit.
        QTest::newRow("too large") << "(99999999999999999999999 Bytes)" << Q_INT64_C(0) << false;
        QTest::newRow("empty") << "" << Q_INT64_C(0) << false;
    }

    void diskInfoSize()
    {
        QFETCH(QString, text);
        QFETCH(qint64, bytes);
        QFETCH(bool, ok);
        // Starts as the opposite of what is expected, so the test passes only if the call really
        // writes the flag, for success and failure alike.
        bool parsed = !ok;
        QCOMPARE(GetVolumes::GetDiskInfoSize(text, &parsed), bytes);
        QCOMPARE(parsed, ok);
        QCOMPARE(GetVolumes::GetDiskInfoSize(text), bytes);
    }

    void trimString_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("value");
        QTest::newRow("value") << "Device Node:"
                               << "   Device Node:      /dev/disk0  "
                               << "/dev/disk0";
        // The cut is made after the first match, so a second "Name:" stays in the value.
        QTest::newRow("first occurrence") << "Name:"
                                          << " Name: a Name: b"
                                          << "a Name: b";
        // A line without the key comes back whole, only trimmed, so the result alone does not tell
        // whether the key was there.
        QTest::newRow("absent key") << "Protocol:"
                                    << "   USB stick  "
                                    << "USB stick";
        QTest::newRow("case counts") << "protocol:"
                                     << "   Protocol: USB"
                                     << "Protocol: USB";
    }

    void trimString()
    {
        QFETCH(QString, key);
        QFETCH(QString, line);
        QFETCH(QString, value);
        QCOMPARE(GetVolumes::TrimString(key, line), value);
    }
};

QTEST_GUILESS_MAIN(TestGetVolumes)
#include "tst_getvolumes.moc"
