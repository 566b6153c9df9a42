/*
 * Checks the macOS application catalog at two levels. The table tests compare the constant kMac
 * arrays with literal values, using entriesOf to gather the entries of one category. The build
 * tests lay out bundles and folders below a TestRoot, set the home folder on the shared VantorApp
 * instance, call MacApplicationList with a parent id and read the finished records from
 * m_recordList. The instance outlives each test, so a build test has to set m_homePath itself
 * before it builds.
 */
#include "app/VantorApp.h"
#include "platform/CommandRunner.h"
#include "support/RecordingCommandRunner.h"
#include "support/TestRoot.h"
#include "traces/MacApplication.h"
#include "traces/TraceCatalog.h"

#include <QDir>
#include <QSet>
#include <QtTest>

namespace {

// Returns pointers into kMacEntries in table order, so a position in the result is the entry's
// position within its category, which is what sampleEntries indexes by. An id without entries
// gives an empty vector.
QVector<const EntryDef*> entriesOf(int categoryId)
{
    QVector<const EntryDef*> out;
    for (std::size_t i = 0; i < kMacEntryCount; ++i) {
        if (kMacEntries[i].categoryId == categoryId)
            out << &kMacEntries[i];
    }
    return out;
}

} // namespace

class TestMacApplication : public QObject
{
    Q_OBJECT

    VantorApp* app() { return VantorApp::GetInstance(); }

private slots:
    void initTestCase()
    {
        // These tests hold the catalog to its macOS tables.
        SetCatalogPlatform(TracePlatform::MacOS);
    }

    void applicationTable()
    {
        // The ids step by 1000 but leave out 309000, so the ninth row is 310000 and an id can't be
        // worked out from the index.
        const int ids[] = {301000, 302000, 303000, 304000, 305000, 306000, 307000, 308000, 310000};
        const char* names[] = {"Apple Menu", "Disk Utility", "Finder",      "iTunes", "Quick Time Player",
                               "Preview",    "Calculator",   "Apple Notes", "Photos"};
        // A failed QCOMPARE returns from the test, so a table with more than nine rows stops here
        // before the loop reads past ids and names.
        QCOMPARE(kMacApplicationCount, std::size_t(9));
        for (std::size_t i = 0; i < kMacApplicationCount; ++i) {
            QCOMPARE(kMacApplications[i].id, ids[i]);
            QCOMPARE(QLatin1String(kMacApplications[i].name), QLatin1String(names[i]));
        }
        QCOMPARE(QLatin1String(kMacApplications[3].icon),
                 QLatin1String(":/images/images/Applications/itunes.png"));
        QCOMPARE(QLatin1String(kMacApplications[8].icon),
                 QLatin1String(":/images/images/Applications/iphotos.png"));
        // Steps count from 0, so this is the sixth step for iTunes. buildOnFixture shows the
        // effect: it creates Music.app but no iTunes bundle, and the record is still installed
        // under the name iTunes.
        QCOMPARE(QLatin1String(kMacApplications[3].steps[5].text), QLatin1String("Music.app"));
        QCOMPARE(kMacApplications[3].steps[2].kind, InstallStepKind::ListKey);
    }

    void categoryTable_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("parentId");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("entryCount");
        QTest::newRow("Recent Items") << 301001 << 301000 << "Recent Items" << 12;
        QTest::newRow("Recent Disk Image") << 302001 << 302000 << "Recent Disk Image" << 1;
        QTest::newRow("Recent Folder/Server") << 303001 << 303000 << "Recent Folder/Server" << 19;
        QTest::newRow("Recent Database")
            << 304001 << 304000 << "Recent Database" << 5; // media folder left out
        QTest::newRow("Caches") << 304002 << 304000 << "Caches" << 2;
        QTest::newRow("Recent File") << 305001 << 305000 << "Recent File" << 5;
        QTest::newRow("Recent Item") << 306001 << 306000 << "Recent Item" << 7;
        QTest::newRow("Recent Conversions") << 307001 << 307000 << "Recent Conversions" << 3;
        QTest::newRow("Notes caches") << 308001 << 308000 << "Caches Files" << 1;
        QTest::newRow("Recent Used Folder") << 310001 << 310000 << "Recent Used Folder" << 3;
        QTest::newRow("Photos caches") << 310002 << 310000 << "Caches Files" << 1;
        QTest::newRow("Cached Thumbnail") << 310003 << 310000 << "Cached Thumbnail" << 1;
    }

    void categoryTable()
    {
        QFETCH(int, id);
        QFETCH(int, parentId);
        QFETCH(QString, label);
        QFETCH(int, entryCount);
        const CategoryDef* found = nullptr;
        for (std::size_t i = 0; i < kMacCategoryCount; ++i) {
            if (kMacCategories[i].id == id)
                found = &kMacCategories[i];
        }
        QVERIFY(found);
        QCOMPARE(found->parentId, parentId);
        QCOMPARE(QString::fromUtf8(found->label.source), label);
        QCOMPARE(entriesOf(id).size(), entryCount);
    }

    void tableShape()
    {
        QCOMPARE(kMacCategoryCount, std::size_t(12));
        QSet<int> appIds, ids;
        for (std::size_t i = 0; i < kMacApplicationCount; ++i)
            appIds << kMacApplications[i].id;
        int previousParent = 0, next = 0;
        for (std::size_t i = 0; i < kMacCategoryCount; ++i) {
            const CategoryDef& c = kMacCategories[i];
            QVERIFY(appIds.contains(c.parentId));
            // Applications and categories end up in one record list and refer to each other by id,
            // so an id may not occur twice, not even across the two tables.
            QVERIFY(!ids.contains(c.id) && !appIds.contains(c.id));
            ids << c.id;
            // With parent 304000 after 303000 the expected id is 304001, a second row with that
            // parent gives 304002, and parent 305000 starts again at 305001. Categories of one
            // application must therefore stand together: coming back to 304000 later would expect
            // 304001 again and fail.
            next = c.parentId == previousParent ? next + 1 : c.parentId + 1;
            QCOMPARE(c.id, next); // categories number on from their application's id
            previousParent = c.parentId;
        }
        for (std::size_t i = 0; i < kMacEntryCount; ++i) {
            QVERIFY(ids.contains(kMacEntries[i].categoryId));
            QCOMPARE(kMacEntries[i].base, EntryBase::Home);
            // The literal is joined to the home folder with nothing between, as in home +
            // "/Library/Preferences/com.apple.recentitems.plist", so it has to bring its own
            // slash.
            QVERIFY(kMacEntries[i].literal[0] == '/');
            QVERIFY(!QByteArray(kMacEntries[i].literal).startsWith("/Music/Music"));
        }
        // Table labels with distinct translations carry distinct comments.
        QVERIFY(qstrcmp(kMacCategories[8].label.comment, kMacCategories[10].label.comment) != 0);
    }

    // The index counts within the category from 0: 11 is the last of the 12 entries of 301001 and
    // 18 the last of the 19 of 303001, so these rows pin the order as well as the text.
    void sampleEntries_data()
    {
        QTest::addColumn<int>("categoryId");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("literal");
        const QString ls = QStringLiteral("/Library/Application Support/com.apple.sharedfilelist/"
                                          "com.apple.LSSharedFileList.");
        QTest::newRow("recent items plist")
            << 301001 << 0 << int(EntryKind::Second) << "/Library/Preferences/com.apple.recentitems.plist";
        QTest::newRow("last recent servers")
            << 301001 << 11 << int(EntryKind::Path) << ls + "RecentServers.sfl3";
        QTest::newRow("disk utility")
            << 302001 << 0 << int(EntryKind::Both) << "/Library/Preferences/com.apple.DiskUtility.plist";
        QTest::newRow("finder plist")
            << 303001 << 0 << int(EntryKind::Second) << "/Library/Preferences/com.apple.finder.plist";
        QTest::newRow("finder last") << 303001 << 18 << int(EntryKind::Path) << ls + "ProjectsItems.sfl4";
        QTest::newRow("itunes searches") << 304001 << 1 << int(EntryKind::Both)
                                         << "/Library/Preferences/com.apple.iTunes.plist/recentSearches/*";
        QTest::newRow("music plist") << 304001 << 4 << int(EntryKind::Both)
                                     << "/Library/Preferences/com.apple.Music.plist";
        QTest::newRow("qtp container")
            << 305001 << 2 << int(EntryKind::Second)
            << "/Library/Containers/com.apple.QuickTimePlayerX/Data/Library/Preferences/"
               "com.apple.QuickTimePlayerX.plist";
        QTest::newRow("preview sfl3") << 306001 << 6 << int(EntryKind::Both)
                                      << ls + "ApplicationRecentDocuments/com.apple.preview.sfl3";
        QTest::newRow("calculator") << 307001 << 2 << int(EntryKind::Both)
                                    << "/Library/Containers/calculator/Data/Library/Preferences/"
                                       "com.apple.calculator.plist";
        QTest::newRow("notes wildcard") << 308001 << 0 << int(EntryKind::Files)
                                        << "/Library/Containers/com.apple.Notes/Data/Library/Caches/"
                                           "com.apple.Notes/Cache.db*";
        QTest::newRow("photos plist")
            << 310001 << 0 << int(EntryKind::Second) << "/Library/Preferences/com.apple.photos.plist";
        QTest::newRow("thumbnails")
            << 310003 << 0 << int(EntryKind::Path)
            << "/Library/Containers/com.apple.Photos/Data/Library/Caches/com.apple.Photos/"
               "ProjectCache/*";
    }

    void sampleEntries()
    {
        QFETCH(int, categoryId);
        QFETCH(int, index);
        QFETCH(int, kind);
        QFETCH(QString, literal);
        const auto entries = entriesOf(categoryId);
        QVERIFY(index < entries.size());
        QCOMPARE(int(entries[index]->kind), kind);
        QCOMPARE(QString::fromUtf8(entries[index]->literal), literal);
    }

    void buildOnFixture()
    {
        TestRoot root;
        RecordingCommandRunner runner;
        CommandRunner::setInstance(&runner);
        const QString notesCache =
            root.home() +
            QStringLiteral("/Library/Containers/com.apple.Notes/Data/Library/Caches/com.apple.Notes");
        // The Notes entry is Cache.db*, so the first two files should be found, cache.db-wal in
        // spite of its small c, and NoteStore.sqlite should not.
        QVERIFY(TestRoot::writeFile(notesCache + QStringLiteral("/Cache.db"), "x"));
        QVERIFY(TestRoot::writeFile(notesCache + QStringLiteral("/cache.db-wal"), "x"));
        QVERIFY(TestRoot::writeFile(notesCache + QStringLiteral("/NoteStore.sqlite"), "x"));
        // The bare /System folder is enough for Apple Menu and Finder to count as installed. Quick
        // Time Player, Calculator and Photos get no bundle, so the list also holds applications
        // that aren't there.
        for (const char* folder : {"/System", "/System/Applications/Utilities/Disk Utility.app",
                                   "/System/Applications/Music.app", "/Applications/Notes.app"})
            QVERIFY(QDir().mkpath(root.path(QLatin1String(folder))));
        QVERIFY(QDir().mkpath(root.home() + QStringLiteral("/Applications/Preview.app")));
        app()->m_homePath = root.home();

        macapplication mac;
        QVERIFY(mac.MacApplicationList(7));
        CommandRunner::setInstance(nullptr);
        QVERIFY(runner.calls().isEmpty()); // nothing run, the Finder's preferences included

        struct Expected
        {
            int id, parentId;
            bool installed;
        };
        // Rows stand in build order: an application, then its categories if it is installed. Nine
        // applications and the seven categories of the six installed ones make 16 records; 305000,
        // 307000 and 310000 come without categories.
        const Expected expected[] = {
            {301000, 7, true},      {301001, 301000, true}, {302000, 7, true},      {302001, 302000, true},
            {303000, 7, true},      {303001, 303000, true}, {304000, 7, true},      {304001, 304000, true},
            {304002, 304000, true}, {305000, 7, false},     {306000, 7, true},      {306001, 306000, true},
            {307000, 7, false},     {308000, 7, true},      {308001, 308000, true}, {310000, 7, false},
        };
        const QVector<APPLICATIONINFO>& r = mac.m_recordList;
        QCOMPARE(r.size(), int(sizeof expected / sizeof expected[0]));
        for (int i = 0; i < r.size(); ++i) {
            QCOMPARE(r[i].id, expected[i].id);
            QCOMPARE(r[i].parentId, expected[i].parentId);
            QCOMPARE(r[i].installed, expected[i].installed);
        }
        QCOMPARE(r[6].name, QStringLiteral("iTunes")); // found as Music, named iTunes
        QCOMPARE(r[6].icon, QStringLiteral(":/images/images/Applications/itunes.png"));
        QCOMPARE(r[1].icon, QStringLiteral(":/images/images/Applications/img_Folder.png"));
        // No recent-items file was created, yet all 12 table entries are here: a plain path is
        // listed whether or not it exists.
        QCOMPARE(r[1].paths.size(), 12);
        QCOMPARE(r[1].paths[0].second,
                 root.home() + QStringLiteral("/Library/Preferences/com.apple.recentitems.plist"));
        QVERIFY(r[1].paths[0].path.isEmpty());
        QCOMPARE(r[5].paths.size(), 19);

        QStringList notes;
        // Record 14 is 308001, the Notes cache. The folder is cut off and the names are sorted
        // because a directory listing has no order to rely on.
        for (const PATHINFO& p : r[14].paths)
            notes << p.path.mid(notesCache.size());
        notes.sort();
        QCOMPARE(notes, (QStringList{"/Cache.db", "/cache.db-wal"}));
        // m_pathList gathers the paths of a category before they go into its record; anything left
        // here would not have been handed over.
        QVERIFY(mac.m_pathList.isEmpty());
        QVERIFY(mac.m_matchList.isEmpty());
    }

    void nothingInstalledAndNoHome()
    {
        TestRoot root; // no "/System", no bundles
        app()->m_homePath = QString();
        macapplication mac;
        QVERIFY(mac.MacApplicationList(20));
        // Each application gets a record even when it is absent, marked as not installed and
        // without categories, so there are nine and they line up with the table by index.
        QCOMPARE(mac.m_recordList.size(), 9);
        for (std::size_t i = 0; i < kMacApplicationCount; ++i) {
            const APPLICATIONINFO& a = mac.m_recordList[int(i)];
            QCOMPARE(a.id, kMacApplications[i].id);
            QCOMPARE(a.parentId, 20);
            QVERIFY(!a.installed);
            QVERIFY(a.paths.isEmpty());
            QCOMPARE(a.icon, QLatin1String(kMacApplications[i].icon));
        }

        // With "/System" but without a home folder, the categories stay empty.
        QVERIFY(QDir().mkpath(root.path(QStringLiteral("/System"))));
        // A home of / counts as no home, because home entries such as /Library/Preferences would
        // then name folders of the whole system.
        for (const QString& home : {QString(), QStringLiteral("/")}) {
            app()->m_homePath = home;
            macapplication withSystem;
            QVERIFY(withSystem.MacApplicationList(20));
            // With the /System folder Apple Menu and Finder count as installed and Disk Utility
            // doesn't, so the list begins 301000, 301001, 302000, 303000, 303001, which puts the
            // two categories at 1 and 4.
            QCOMPARE(withSystem.m_recordList[1].id, 301001);
            QVERIFY(withSystem.m_recordList[1].paths.isEmpty());
            QCOMPARE(withSystem.m_recordList[4].id, 303001);
            QVERIFY(withSystem.m_recordList[4].paths.isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestMacApplication)
#include "tst_macapplication.moc"
