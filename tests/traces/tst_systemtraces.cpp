/*
 * Checks the macOS system trace categories and the path patterns in each, against a temporary root
 * and home. SystemTracesList fills m_recordList with one record per category; the tests look a
 * record up by id and compare its paths with patterns written in the short form that expand
 * understands. The trash is worked out apart from the entry table: AddPathForTrash takes the home
 * folder and the mounted volumes from the shared VantorApp and leaves its patterns in m_pathList.
 * init resets both inputs before each test, because some tests change them.
 */
#include "TraceRecords.h"
#include "app/VantorApp.h"
#include "support/TestRoot.h"
#include "traces/SystemTraces.h"
#include "traces/TraceCatalog.h"

#include <QtTest>

namespace {

// Makes one disk with a volume per mount point. An empty string stands for a volume that isn't
// mounted, and an empty list gives a disk without volumes.
DISKINFO disk(const QStringList& mountPoints)
{
    DISKINFO d;
    for (const QString& m : mountPoints) {
        PARTITIONINFO v;
        v.mountPoint = m;
        // Takes the text after the last slash: /Volumes/Backup gives Backup, while / and
        // /Volumes/Y/ give an empty name.
        v.volumeName = m.section(QLatin1Char('/'), -1);
        d.volumes << v;
    }
    return d;
}

} // namespace

class TestSystemTraces : public QObject
{
    Q_OBJECT

    TestRoot m_root;
    VantorApp* app() { return VantorApp::GetInstance(); }

    // "~" stands for the home folder, "R" for the installation root.
    QStringList expand(const QStringList& patterns)
    {
        // Only the marker character is replaced, so R/private/var/log/ppp.log becomes the root
        // followed by /private/var/log/ppp.log.
        QStringList out;
        for (const QString& p : patterns) {
            if (p.startsWith(QLatin1Char('~')))
                out << m_root.home() + p.mid(1);
            else if (p.startsWith(QLatin1Char('R')))
                out << m_root.root() + p.mid(1);
            else
                out << p;
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        // These tests hold the catalog to its macOS tables.
        SetCatalogPlatform(TracePlatform::MacOS);
    }

    // Runs before every data row too. The trash rows append to m_diskList, so without the clear
    // the volumes of one row would count in the next.
    void init()
    {
        app()->m_homePath = m_root.home();
        app()->m_diskList.clear();
    }

    void listShape()
    {
        // The ids aren't in rising order, 638000 stands before 619000, so the order of the list
        // has to be given in full.
        const int ids[] = {601000, 602000, 606000, 607000, 608000, 612000, 613000, 638000, 619000, 624000,
                           625000, 642000, 626000, 627000, 629000, 630000, 631000, 633000, 647000};
        const char* labels[] = {"Trash",
                                "Cups Logs",
                                "Install Logs",
                                "Mail Logs",
                                "PPP Logs",
                                "All System Caches",
                                "Web Sharing Logs",
                                "Diagnostic Messages (Syslogs)",
                                "FSCK Logs",
                                "Bash History",
                                "Disk Utility Logs",
                                "Saved Application State",
                                "Diagnostic Reports",
                                "Apple System Logs",
                                "Google Drive Logs",
                                "Flash Player Install Manager Logs",
                                "Sync Service Logs",
                                "LKDC Setup Logs",
                                "iOS Simulator Logs"};
        systemtraces s;
        QVERIFY(s.SystemTracesList(7));
        QCOMPARE(s.m_recordList.size(), 19);
        for (int i = 0; i < 19; ++i) {
            const APPLICATIONINFO& r = s.m_recordList[i];
            QCOMPARE(r.id, ids[i]);
            QCOMPARE(r.name, QString::fromUtf8(labels[i]));
            QCOMPARE(r.parentId, 7);
            QVERIFY(r.installed);
            QCOMPARE(r.icon, QStringLiteral(":/images/images/Applications/img_Folder.png"));
        }
        // An entry with an id outside this list would belong to no category. None may name the
        // trash, whose patterns depend on the disks and come from AddPathForTrash.
        for (std::size_t i = 0; i < kSystemEntryCount; ++i) {
            bool known = false;
            for (int id : ids)
                known = known || id == kSystemEntries[i].categoryId;
            QVERIFY(known && kSystemEntries[i].categoryId != kTrashCategoryId);
        }
        QVERIFY(s.m_pathList.isEmpty());
    }

    void categoryPatterns_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Cups Logs") << 602000 << QStringList{"R/private/var/log/cups/*"};
        QTest::newRow("PPP Logs") << 608000
                                  << QStringList{"R/private/var/log/ppp.log", "R/private/var/log/ppp/*"};
        QTest::newRow("All System Caches")
            << 612000 << QStringList{"R/System/Library/Caches/*", "R/Library/Caches/*"};
        QTest::newRow("Diagnostic Messages")
            << 638000 << QStringList{"R/private/var/log/DiagnosticMessages/*"};
        QTest::newRow("FSCK Logs") << 619000
                                   << QStringList{"R/private/var/log/fsck_hfs.log",
                                                  "R/private/var/log/fsck_apfs.log",
                                                  "~/Library/Logs/fsck_hfs.log"};
        QTest::newRow("Bash History") << 624000 << QStringList{"~/.bash_history"};
        QTest::newRow("Saved Application State")
            << 642000 << QStringList{"~/Library/Saved Application State/*"};
        QTest::newRow("Diagnostic Reports")
            << 626000
            << QStringList{"R/Library/Logs/DiagnosticReports/*", "~/Library/Logs/DiagnosticReports/*"};
        QTest::newRow("Google Drive Logs")
            << 629000 << QStringList{"~/Library/Application Support/Google/Drive/user_default/sync_log.log"};
        QTest::newRow("Sync Service Logs") << 631000 << QStringList{"~/Library/Logs/Sync/syncservices.log"};
        QTest::newRow("LKDC Setup Logs") << 633000 << QStringList{"R/Library/Logs/LKDC-setup.log"};
        QTest::newRow("iOS Simulator Logs") << 647000 << QStringList{"~/Library/Logs/iOS Simulator/*"};
        // Mail Logs gets no path while no such log exists, unlike a fixed path such as
        // ~/.bash_history, which is listed whether it is there or not.
        QTest::newRow("Mail Logs, none there") << 607000 << QStringList{};
    }

    void categoryPatterns()
    {
        QFETCH(int, id);
        QFETCH(QStringList, expected);
        systemtraces s;
        s.SystemTracesList(3);
        const APPLICATIONINFO* r = record(s, id);
        QVERIFY(r);
        QCOMPARE(paths(r->paths), expand(expected));
        for (const PATHINFO& p : r->paths)
            QVERIFY(p.second.isEmpty());
    }

    void installLogs()
    {
        const QString log = m_root.path(QStringLiteral("/private/var/log"));
        // Install.log.0.gz matches in spite of its capital. reinstall.log only contains the name,
        // .install.log.swp is hidden and system.log is unrelated, so these three stay out.
        for (const char* name :
             {"install.log", "Install.log.0.gz", "reinstall.log", ".install.log.swp", "system.log"})
            QVERIFY(TestRoot::writeFile(log + QLatin1Char('/') + QLatin1String(name), "x"));
        systemtraces s;
        s.SystemTracesList(3);
        QStringList got = paths(record(s, 606000)->paths);
        got.sort();
        QCOMPARE(got, (QStringList{log + "/Install.log.0.gz", log + "/install.log"}));
        QVERIFY(record(s, 607000)->paths.isEmpty());
        QVERIFY(s.m_matchList.isEmpty());
    }

    void trash_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QList<QStringList>>("disks");
        QTest::addColumn<QStringList>("expected");
        using Disks = QList<QStringList>;
        const QString home = QStringLiteral("/Users/anna");
        QTest::newRow("empty disk list") << home << Disks{} << QStringList{"/Users/anna/.Trash/*"};
        QTest::newRow("root and backup") << home << Disks{{"/", "/Volumes/Backup"}}
                                         << QStringList{"/Users/anna/.Trash/*", "/Volumes/Backup/.Trashes/*"};
        QTest::newRow("two disks, unmounted volume")
            << home << Disks{{"/Volumes/X", ""}, {}, {"/Volumes/Y/"}}
            << QStringList{"/Volumes/X/.Trashes/*", "/Volumes/Y/.Trashes/*", "/Users/anna/.Trash/*"};
        QTest::newRow("no home") << QString() << Disks{{"/", "/Volumes/Backup"}}
                                 << QStringList{"/Volumes/Backup/.Trashes/*"};
        QTest::newRow("home is the root folder") << "/" << Disks{{"/"}} << QStringList{};
    }

    void trash()
    {
        QFETCH(QString, home);
        QFETCH(QList<QStringList>, disks);
        QFETCH(QStringList, expected);
        app()->m_homePath = home;
        for (const QStringList& d : disks)
            app()->m_diskList << disk(d);
        systemtraces s;
        // Called directly, so the patterns stay in m_pathList instead of being moved into a
        // record.
        QVERIFY(s.AddPathForTrash());
        QCOMPARE(paths(s.m_pathList), expected);
        // A second build starts a new list rather than extending the first.
        QVERIFY(s.AddPathForTrash());
        QCOMPARE(paths(s.m_pathList), expected);
    }

    // The per-user categories keep their records but lose their paths, and FSCK Logs drops from
    // three patterns to the two below the root.
    void noHomeLeavesPerUserCategoriesEmpty()
    {
        app()->m_homePath = QStringLiteral("/");
        systemtraces s;
        s.SystemTracesList(3);
        QVERIFY(record(s, 624000)->paths.isEmpty());
        QVERIFY(record(s, 642000)->paths.isEmpty());
        QCOMPARE(paths(record(s, 619000)->paths),
                 expand({"R/private/var/log/fsck_hfs.log", "R/private/var/log/fsck_apfs.log"}));
        // With / as home, a home pattern would begin with /Library or /.bash_history and so fall
        // outside the temporary root; this check would catch it in any category.
        for (const APPLICATIONINFO& r : s.m_recordList) {
            for (const PATHINFO& p : r.paths)
                QVERIFY2(p.path.startsWith(m_root.root()), qPrintable(p.path));
        }
    }
};

QTEST_GUILESS_MAIN(TestSystemTraces)
#include "tst_systemtraces.moc"
