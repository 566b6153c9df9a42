#include "platform/DiskTool.h"
#include "support/TestRoot.h"
#include "volumes/DriveInsertEjectInfo.h"
#include "volumes/QAutoRefreshDriveThread.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>

#include <sched.h>
#include <sys/mount.h>

namespace {

constexpr int kPollMs = 20;
// Far above the gaps between the writes of one burst, so a loaded machine still sees one burst.
constexpr int kSettleMs = 500;

// Mounts made by this test live in a mount namespace of its own (set up in
// main() while the process has a single thread), so the machine never sees them.
bool g_privateMounts = false;

QByteArray mountLine(int id, const QByteArray& majorMinor, const QByteArray& mountPoint,
                     const QByteArray& source)
{
    return QByteArray::number(id) + " 1 " + majorMinor + " / " + mountPoint + " rw,relatime - ext4 " +
           source + " rw\n";
}

} // namespace

class TestDriveNotifications : public QObject
{
    Q_OBJECT

public slots:
    void onRefresh() {}

private:
    TestRoot m_root;

    // Waits until the signal has come, then a while longer to see that no second one follows.
    static int settledCount(QSignalSpy& spy)
    {
        spy.wait(TimeBounds::kHangMs);
        QTest::qWait(kSettleMs * 3);
        return spy.count();
    }

private slots:
    void burstGivesOneRefresh()
    {
        const QString path = m_root.base() + QStringLiteral("/mountinfo-burst");
        QByteArray table = mountLine(20, "8:1", "/", "/dev/sdy1");
        QVERIFY(TestRoot::writeFile(path, table));
        DriveInsertEjectInfo info;
        QSignalSpy refresh(&info, &DriveInsertEjectInfo::OnDriveRefresh);
        QSignalSpy closed(&info, &DriveInsertEjectInfo::closeOpenedTab);
        info.startWatching(path, kPollMs, kSettleMs);

        QTest::qWait(kSettleMs * 2);
        QCOMPARE(refresh.count(), 0); // an unchanged table says nothing

        for (int i = 0; i < 5; ++i) {
            table +=
                mountLine(30 + i, "8:" + QByteArray::number(33 + i), "/media/stick" + QByteArray::number(i),
                          "/dev/sdz" + QByteArray::number(i + 1));
            QVERIFY(TestRoot::writeFile(path, table));
            QTest::qWait(kPollMs * 2);
        }
        QCOMPARE(settledCount(refresh), 1);
        QCOMPARE(closed.count(), 0);

        // Changed and changed back within one burst: nothing to refresh.
        QVERIFY(TestRoot::writeFile(path, table + mountLine(40, "8:48", "/media/x", "/dev/sdw1")));
        QTest::qWait(kPollMs * 3);
        QVERIFY(TestRoot::writeFile(path, table));
        QTest::qWait(kSettleMs * 3);
        QCOMPARE(refresh.count(), 1);
    }

    // A disk that goes away is named first, then the windows refresh.
    void vanishedDiskClosesItsTabFirst()
    {
        // One mount of a disk this machine really has (so its name comes from
        // the system) and one of a disk it does not know.
        QFile real(DiskTool::defaultMountInfoPath());
        QVERIFY(real.open(QIODevice::ReadOnly));
        QByteArray realLine;
        QString realName;
        const DiskTool tool;
        for (const QByteArray& line : real.readAll().split('\n')) {
            const QList<DiskTool::MountEntry> e = DiskTool::parseMountInfo(line);
            if (!e.isEmpty() && e.first().source.startsWith(QLatin1String("/dev/")) &&
                !(realName = tool.wholeDiskOf(e.first())).isEmpty()) {
                realLine = line + '\n';
                break;
            }
        }
        const QString path = m_root.base() + QStringLiteral("/mountinfo-eject");
        const QByteArray stay = mountLine(21, "0:40", "/run/user", "tmpfs");
        const QByteArray unknown = mountLine(22, "8:241", "/media/My\\040Stick", "/dev/sdz1");
        QVERIFY(TestRoot::writeFile(path, realLine + stay + unknown));

        DriveInsertEjectInfo info;
        QStringList log;
        connect(&info, &DriveInsertEjectInfo::closeOpenedTab, this,
                [&log](const QString& name) { log << QStringLiteral("close ") + name; });
        connect(&info, &DriveInsertEjectInfo::OnDriveRefresh, this,
                [&log] { log << QStringLiteral("refresh"); });
        info.startWatching(path, kPollMs, kSettleMs);
        QTest::qWait(kPollMs * 3);
        QVERIFY(TestRoot::writeFile(path, stay));
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("refresh")), TimeBounds::kHangMs);
        QTest::qWait(kSettleMs * 2);

        QStringList expected;
        if (!realName.isEmpty())
            expected << QStringLiteral("close ") + realName;
        expected << QStringLiteral("close sdz1");
        expected.sort();
        expected << QStringLiteral("refresh");
        QCOMPARE(log, expected);

        info.stopWatching();
        QVERIFY(!info.isWatching());
    }

    // Real mounts on this machine's own mount table.
    void realMountGivesOneRefresh_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("mounts");
        QTest::newRow("tmpfs") << "tmpfs" << 1;
        QTest::newRow("bind") << "bind" << 1;
        QTest::newRow("burst of three") << "tmpfs" << 3;
    }

    void realMountGivesOneRefresh()
    {
        QFETCH(QString, kind);
        QFETCH(int, mounts);
        if (!g_privateMounts)
            QSKIP("needs root: loop devices and private mount namespaces");
        const QString base =
            m_root.base() + QStringLiteral("/mounts-") + QString::fromLatin1(QTest::currentDataTag());
        QDir().mkpath(base + QStringLiteral("/source"));
        DriveInsertEjectInfo info;
        QSignalSpy refresh(&info, &DriveInsertEjectInfo::OnDriveRefresh);
        info.startWatching(DiskTool::defaultMountInfoPath(), kPollMs, kSettleMs);

        QStringList made;
        for (int i = 0; i < mounts; ++i) {
            const QString target = base + QStringLiteral("/target") + QString::number(i);
            QVERIFY(QDir().mkpath(target));
            const QByteArray t = QFile::encodeName(target);
            const int rc = kind == QLatin1String("bind")
                               ? ::mount(QFile::encodeName(base + QStringLiteral("/source")).constData(),
                                         t.constData(), nullptr, MS_BIND, nullptr)
                               : ::mount("vantortest", t.constData(), "tmpfs", 0, "size=1m");
            if (rc != 0)
                QSKIP("not possible here: the machine refuses the mount");
            made << target;
        }
        const int count = settledCount(refresh);
        info.stopWatching();
        for (const QString& target : made)
            ::umount2(QFile::encodeName(target).constData(), MNT_DETACH);
        QCOMPARE(count, 1);
    }

    // The program's own instances: the registration step and the start on first connection.
    void globalsWatchTheMountTable()
    {
        QVERIFY(!m_driveInsertEjectInfo.isWatching());
        QMetaObject::Connection c =
            connect(&m_driveInsertEjectInfo, SIGNAL(OnDriveRefresh()), this, SLOT(onRefresh()));
        QVERIFY(m_driveInsertEjectInfo.isWatching());
        disconnect(c);
        m_driveInsertEjectInfo.stopWatching();
        m_AutoRefreshDriveThread.run();
        QVERIFY(m_driveInsertEjectInfo.isWatching());
        QVERIFY(!m_AutoRefreshDriveThread.isRunning());
        m_driveInsertEjectInfo.stopWatching();
    }
};

int main(int argc, char** argv)
{
    g_privateMounts =
        ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    QCoreApplication app(argc, argv);
    TestDriveNotifications test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_drivenotifications.moc"
