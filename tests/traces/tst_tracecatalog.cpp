/*
 * Exercises the shared TraceCatalog builders on their own: expanding name patterns, checking the
 * home folder, filling path entries, detecting applications and making records. Paths gather in
 * m_pathList until a Set call turns them into a record in m_recordList and empties the list. An
 * entry also stays in m_patternList in its own wording, so ExpandPattern can look again later and
 * must then find the same names. The last test covers the node lists of VantorApp, which are
 * shared by the whole run and so are emptied before and after.
 */
#include "TraceRecords.h"
#include "app/VantorApp.h"
#include "platform/Root.h"
#include "support/TestRoot.h"
#include "traces/MacApplication.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// A catalog object of the common kind, for the shared builders.
class Catalog : public TraceCatalog
{
};

} // namespace

class TestTraceCatalog : public QObject
{
    Q_OBJECT

    TestRoot m_root;
    VantorApp* app() { return VantorApp::GetInstance(); }

    // Creates "f:name" (file), "d:name" (folder) and "l:name" (link to a folder outside) entries in folder.
    void makeEntries(const QString& folder, const QStringList& entries)
    {
        QDir().mkpath(folder);
        // Links lead to this folder beside the tested ones, which has a Cache folder of its own,
        // so following a link would find something to match.
        const QString outside = m_root.base() + QStringLiteral("/outside");
        QDir().mkpath(outside + QStringLiteral("/Cache"));
        for (const QString& e : entries) {
            const QString name = folder + QLatin1Char('/') + e.mid(2);
            if (e.startsWith(QLatin1String("f:")))
                QVERIFY(TestRoot::writeFile(name, "x"));
            else if (e.startsWith(QLatin1String("d:")))
                QVERIFY(QDir().mkpath(name));
            else
                QVERIFY(QFile::link(outside, name));
        }
    }

    // What the catalog's one worded entry names now, below folder, sorted.
    static QStringList expandedBelow(const TraceCatalog& catalog, const QString& folder)
    {
        // Any number other than one returns a text with the count, so the caller's comparison
        // fails and shows what went wrong.
        if (catalog.m_patternList.size() != 1)
            return {QStringLiteral("worded entries: %1").arg(catalog.m_patternList.size())};
        QStringList got = TraceCatalog::ExpandPattern(catalog.m_patternList.first().path);
        for (QString& p : got)
            p = p.mid(folder.size() + 1);
        got.sort();
        return got;
    }

private slots:
    void initTestCase() { QVERIFY(m_root.isValid()); }

    void findFileFolder_data()
    {
        QTest::addColumn<QString>("folderName");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("segment");
        QTest::addColumn<bool>("folders");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("file mode, prefix")
            << "Default" << QStringList{"f:Cookies", "f:Cookies-journal", "f:History"} << "Cookies*" << false
            << QStringList{"Cookies", "Cookies-journal"};
        QTest::newRow("case-blind") << "Notes" << QStringList{"f:Cache.db", "f:Cache.db-wal", "f:Other.db"}
                                    << "cache.db*" << false << QStringList{"Cache.db", "Cache.db-wal"};
        QTest::newRow("prefix inside a name does not match")
            << "Logs" << QStringList{"f:History", "f:OldHistory.txt"} << "History*" << false
            << QStringList{"History"};
        // Both folders are called History, so a match against the whole path instead of the last
        // name would also take a.txt and notes.
        QTest::newRow("folder path containing the prefix")
            << "History/History" << QStringList{"f:a.txt", "f:History.db", "f:notes"} << "History*" << false
            << QStringList{"History.db"};
        // Code Cache and GPUCache only end in the word and Cache.txt is a file; cache2 matches
        // because case is ignored.
        QTest::newRow("folder mode under Caches")
            << "Library/Caches/Google"
            << QStringList{"d:Cache", "d:Code Cache", "d:GPUCache", "d:cache2", "f:Cache.txt"} << "Cache*"
            << true << QStringList{"Cache/*", "cache2/*"};
        QTest::newRow("folder content pattern in folder mode")
            << "Content" << QStringList{"d:a", "d:b", "f:c"} << "*" << true << QStringList{"a/*", "b/*"};
        QTest::newRow("empty prefix with suffix") << "icons" << QStringList{"f:a.ico", "f:B.ICO", "f:c.png"}
                                                  << "*.ico" << false << QStringList{"B.ICO", "a.ico"};
        QTest::newRow("no hidden entries, no deeper levels")
            << "Hidden" << QStringList{"f:.Cookies", "d:.CookiesDir", "d:sub", "f:sub/Cookies", "f:Cookies"}
            << "Cookies*" << false << QStringList{"Cookies"};
        QTest::newRow("file mode never yields folders")
            << "Mixed"
            << QStringList{"d:install.log.d", "f:install.log", "f:Install.log.0.gz", "f:reinstall.log"}
            << "install.log*" << false << QStringList{"Install.log.0.gz", "install.log"};
        // CacheLink fits the name pattern and leads to a folder, yet it is left out because it is
        // a link.
        QTest::newRow("folder mode never follows links")
            << "Linked" << QStringList{"l:CacheLink", "d:CacheReal"} << "Cache*" << true
            << QStringList{"CacheReal/*"};
        QTest::newRow("missing folder") << "Missing" << QStringList{} << "Cookies*" << false << QStringList{};
    }

    void findFileFolder()
    {
        QFETCH(QString, folderName);
        QFETCH(QStringList, entries);
        QFETCH(QString, segment);
        QFETCH(bool, folders);
        QFETCH(QStringList, expected);

        // The row's tag becomes part of the path, with spaces turned into underscores, so that
        // rows can't see one another's files.
        const QString folder =
            m_root.base() + QStringLiteral("/expand/") +
            QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')) +
            QLatin1Char('/') + folderName;
        // The row for a missing folder has no entries, so its folder is never created and the
        // search must still return true.
        if (!entries.isEmpty())
            makeEntries(folder, entries);

        Catalog catalog;
        // An entry placed beforehand shows that the search appends to m_pathList and keeps what is
        // there.
        PATHINFO first;
        first.path = QStringLiteral("/already/there");
        catalog.m_pathList.append(first);
        QVERIFY(catalog.FindFileFolder(folder + QLatin1Char('/') + segment, folders));

        QStringList got = paths(catalog.m_pathList);
        QCOMPARE(got.takeFirst(), QStringLiteral("/already/there"));
        for (QString& p : got) {
            // Checked before the prefix is cut off by length, which would hide a path from another
            // folder.
            QVERIFY2(p.startsWith(folder + QLatin1Char('/')), qPrintable(p));
            p = p.mid(folder.size() + 1);
        }
        got.sort();
        expected.sort();
        QCOMPARE(got, expected);
        QVERIFY(catalog.m_matchList.isEmpty());
        for (const PATHINFO& p : catalog.m_pathList)
            QVERIFY(p.second.isEmpty());

        // The entry keeps its wording; expanded when an erasure is made, it
        // names what the catalog found.
        QCOMPARE(expandedBelow(catalog, folder), expected);
    }

    // Entries that are no file or folder glob keep their wording, expanded later alike.
    void expandPattern_data()
    {
        QTest::addColumn<QString>("entry"); // "contains:<name part>", or a path below the folder
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("files containing") << "contains: Data" << QStringList{"Web Data", "Web Data-journal"};
        QTest::newRow("a plain path is itself, there or not") << "gone.db" << QStringList{"gone.db"};
        // For a folder's contents the pattern itself is the result, though sub holds a file that
        // could be listed.
        QTest::newRow("a folder's contents stay one entry") << "sub/*" << QStringList{"sub/*"};
        QTest::newRow("a glob above the last name matches nothing") << "s*/x*" << QStringList{};
    }

    void expandPattern()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, expected);
        const QString folder = m_root.base() + QStringLiteral("/expandlater");
        // The hidden .Web Data contains the searched text as well and must not turn up.
        makeEntries(folder, {"f:Web Data", "f:Web Data-journal", "f:.Web Data", "f:History", "d:sub", "f:sub/xa"});
        Catalog catalog;
        // The marker is nine characters long, so mid(9) leaves " Data" with its space; the text
        // after the last slash is what the file names must contain.
        if (entry.startsWith(QLatin1String("contains:")))
            QVERIFY(catalog.FindFilesContaining(folder + QLatin1Char('/') + entry.mid(9)));
        else
            catalog.AppendPath(folder + QLatin1Char('/') + entry);
        QCOMPARE(expandedBelow(catalog, folder), expected);
    }

    void usableHome_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<bool>("usable");
        QTest::newRow("normal") << "/Users/anna" << true;
        QTest::newRow("root user") << "/private/var/root" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("root folder") << "/" << false;
        // Two slashes are still the root folder, so comparing with / alone wouldn't be enough.
        QTest::newRow("root folder twice") << "//" << false;
        QTest::newRow("relative") << "anna" << false;
    }

    void usableHome()
    {
        QFETCH(QString, home);
        QFETCH(bool, usable);
        QCOMPARE(TraceCatalog::IsUsableHome(home), usable);

        app()->m_homePath = home;
        Catalog catalog;
        // The two home entries depend on the home being usable, the system entry doesn't.
        // /Users/anna gives two paths and / gives one; the Files entry is expected to add none in
        // any row.
        catalog.AppendEntry({1, EntryBase::Home, EntryKind::Path, "/.bash_history"});
        catalog.AppendEntry({1, EntryBase::Home, EntryKind::Files, "/Library/Logs/x*"});
        catalog.AppendEntry({1, EntryBase::System, EntryKind::Path, "/private/var/log/ppp.log"});
        QStringList expected;
        if (usable)
            expected << home + QStringLiteral("/.bash_history");
        expected << Root::path(QStringLiteral("/private/var/log/ppp.log"));
        QCOMPARE(paths(catalog.m_pathList), expected);
    }

    void entrySlotsAndFolderMark()
    {
        const QString folder = m_root.base() + QStringLiteral("/plain/Local Storage");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(TestRoot::writeFile(m_root.base() + QStringLiteral("/plain/file.plist"), "x"));
        QVERIFY(QFile::link(folder, m_root.base() + QStringLiteral("/plain/link")));

        Catalog catalog;
        // With no kind given only path is filled; Both fills the two slots alike and Second leaves
        // path empty. Each call adds one entry, even for the path that doesn't exist, so there are
        // six.
        catalog.AppendPath(folder);
        catalog.AppendPath(m_root.base() + QStringLiteral("/plain/file.plist"), EntryKind::Both);
        catalog.AppendPath(m_root.base() + QStringLiteral("/plain/file.plist"), EntryKind::Second);
        catalog.AppendPath(folder + QStringLiteral("/*"));
        catalog.AppendPath(m_root.base() + QStringLiteral("/plain/link"));
        catalog.AppendPath(m_root.base() + QStringLiteral("/plain/missing"));
        const QVector<PATHINFO>& l = catalog.m_pathList;
        QCOMPARE(l.size(), 6);
        // The folder mark is set by looking at the disk when the path is added, and only for a
        // real folder given by name.
        QVERIFY(l[0].isFolder);
        QVERIFY(l[0].second.isEmpty());
        QVERIFY(!l[1].isFolder);
        QCOMPARE(l[1].second, l[1].path);
        QVERIFY(l[2].path.isEmpty());
        QVERIFY(l[2].second.endsWith(QLatin1String("file.plist")));
        QVERIFY(!l[3].isFolder); // folder content already says "folder"
        QVERIFY(!l[4].isFolder); // a link is removed, never entered
        QVERIFY(!l[5].isFolder);
    }

    void builders()
    {
        const QString bundle = m_root.base() + QStringLiteral("/builders/App.app");
        QVERIFY(QDir().mkpath(bundle));
        // A link whose target doesn't exist, so Broken.app has a directory entry but nothing
        // behind it, and must not count as installed.
        QVERIFY(QFile::link(m_root.base() + QStringLiteral("/nowhere"),
                            m_root.base() + QStringLiteral("/builders/Broken.app")));

        Catalog c;
        PATHINFO candidate;
        candidate.path = bundle;
        c.m_pathList = {candidate};
        // The candidates are m_pathList itself, which is empty after the call. They only serve to
        // prove that the application is there: the record's own paths stay empty.
        QVERIFY(c.SetTestedAppAttributes(QStringLiteral("App"), c.m_pathList, 20, 301000,
                                         QStringLiteral(":/i.png")));
        QVERIFY(c.m_pathList.isEmpty());
        candidate.path = m_root.base() + QStringLiteral("/builders/Missing.app");
        QVERIFY(!c.SetTestedAppAttributes(QStringLiteral("Gone"), {candidate}, 20, 302000, QString()));
        candidate.path = m_root.base() + QStringLiteral("/builders/Broken.app");
        QVERIFY(!c.SetTestedAppAttributes(QStringLiteral("Broken"), {candidate}, 20, 303000, QString()));
        QVERIFY(c.m_pathList.isEmpty());
        // Of the three calls only the first found its bundle, and a call that finds none adds no
        // record.
        QCOMPARE(c.m_recordList.size(), 1);

        // With no candidates to look at, the last argument becomes the installed flag, and the
        // call returns true even when that flag is false.
        QVERIFY(c.SetUntestedAppAttributes(QStringLiteral("Profile"), {}, 4000, 4020, QString(), true));
        QVERIFY(c.SetUntestedAppAttributes(QStringLiteral("Absent"), {}, 20, 304000, QString(), false));
        c.AppendPath(QStringLiteral("/x/*"));
        QVERIFY(c.SetContentAttributes(QStringLiteral("Cat"), c.m_pathList, 301000, 301001,
                                       QStringLiteral(":/f.png")));
        QVERIFY(c.m_pathList.isEmpty());
        // A category without paths still gets its record and counts as installed.
        QVERIFY(c.SetContentAttributes(QStringLiteral("Empty"), {}, 301000, 301002, QString()));

        const QVector<APPLICATIONINFO>& r = c.m_recordList;
        QCOMPARE(r.size(), 5);
        QCOMPARE(r[0].name, QStringLiteral("App"));
        QCOMPARE(r[0].parentId, 20);
        QCOMPARE(r[0].id, 301000);
        QVERIFY(r[0].installed);
        QVERIFY(r[0].paths.isEmpty());
        QCOMPARE(r[0].icon, QStringLiteral(":/i.png"));
        QVERIFY(r[1].installed);
        QVERIFY(!r[2].installed);
        QCOMPARE(paths(r[3].paths), QStringList{"/x/*"});
        QVERIFY(r[3].installed);
        QVERIFY(r[4].installed);
        QVERIFY(r[4].paths.isEmpty());

        QVERIFY(c.FreeRecordList());
        QVERIFY(c.m_recordList.isEmpty());
        QVERIFY(c.FreeRecordList());
    }

    void detection_data()
    {
        QTest::addColumn<QStringList>("bundles"); // folders created under the root ("~" = home)
        QTest::addColumn<bool>("installed");
        const QStringList none;
        QTest::newRow("first fixed") << QStringList{"/Applications/Preview.app"} << true;
        QTest::newRow("second fixed") << QStringList{"/System/Applications/Preview.app"} << true;
        QTest::newRow("listed in the user's applications")
            << QStringList{"~/Applications/Preview.app"} << true;
        QTest::newRow("listed in a subfolder") << QStringList{"/Applications/Tools/My Preview.app"} << true;
        QTest::newRow("not installed") << none << false;
        QTest::newRow("key only in the root prefix") << QStringList{"/Applications/Other.app"} << false;
        QTest::newRow("a file in the list is no bundle")
            << QStringList{"f:/Applications/Tools/Preview.app"} << false;
    }

    void detection()
    {
        QFETCH(QStringList, bundles);
        QFETCH(bool, installed);
        TestRoot root; // fresh root and home per row
        for (const QString& b : bundles) {
            if (b.startsWith(QLatin1String("f:")))
                QVERIFY(TestRoot::writeFile(root.path(b.mid(2)), "x"));
            else if (b.startsWith(QLatin1Char('~')))
                QVERIFY(QDir().mkpath(root.home() + b.mid(1)));
            else
                QVERIFY(QDir().mkpath(root.path(b)));
        }
        // The root prefix itself must never count as a match for a key.
        const QByteArray key = QFileInfo(root.root()).fileName().toUtf8();
        // For the one special row the key is the name of the temporary root folder. It occurs in
        // the full path of Other.app but not below the root, so a hit would mean that the prefix
        // was searched too. previewKey has to outlive steps, which holds only the pointer from
        // constData.
        const QByteArray previewKey =
            QTest::currentDataTag() == QByteArray("key only in the root prefix") ? key : "Preview";
        const InstallStep steps[kMaxInstallSteps] = {
            {InstallStepKind::FixedPath, "/Applications/Preview.app"},
            {InstallStepKind::FixedPath, "/System/Applications/Preview.app"},
            {InstallStepKind::ListKey, previewKey.constData()}};
        Catalog c;
        QCOMPARE(c.DetectApplication("Preview", steps, 20, 306000, QStringLiteral(":/p.png")), installed);
        // There is one record in both outcomes, whereas SetTestedAppAttributes adds none when
        // nothing is found.
        QCOMPARE(c.m_recordList.size(), 1);
        QCOMPARE(c.m_recordList[0].installed, installed);
        QCOMPARE(c.m_recordList[0].id, 306000);
        QCOMPARE(c.m_recordList[0].parentId, 20);
        QVERIFY(c.m_recordList[0].paths.isEmpty());
        QVERIFY(c.m_pathList.isEmpty());
    }

    void appListsAndVolumeNodes()
    {
        VantorApp* a = app();
        // m_categoryList is cleared separately, and the counts below depend on all of these lists
        // starting empty.
        a->FreeMemory();
        a->m_categoryList.clear();
        a->FillVXFAppListInit(QStringLiteral("Erase Now"), true, 0, 7, QStringLiteral(":/d.png"));
        a->FillVXFAppListInit(QStringLiteral("Mac Application"), true, 4, 20, QStringLiteral(":/m.png"));
        QCOMPARE(a->m_appList.size(), 2);
        // Both nodes enter m_appList, but only Mac Application, given 4 as its third argument,
        // also enters the application traces list.
        QCOMPARE(a->m_applicationTracesList.size(), 1);
        QCOMPARE(a->m_applicationTracesList[0].id, 20);
        QVERIFY(a->m_internetTracesList.isEmpty() && a->m_systemTracesList.isEmpty());

        DISKINFO d1, d2, empty;
        PARTITIONINFO v;
        v.volumeName = QStringLiteral("A");
        d1.volumes << v;
        v.volumeName = QStringLiteral("B");
        d1.volumes << v;
        v.volumeName = QStringLiteral("C");
        d2.volumes << v;
        v.volumeName = QStringLiteral("D");
        d2.volumes << v;
        // The disk without volumes in the middle must not use up an id: A and B get 705000 and
        // 705001, C and D go on with 705002 and 705003.
        a->m_diskList = {d1, empty, d2};
        a->OnSetDrives(3, 705000); // not the "Erase Now" node: no volume nodes
        QCOMPARE(a->m_appList.size(), 2);
        a->OnSetDrives(7, 705000);
        QCOMPARE(a->m_appList.size(), 6);
        QCOMPARE(a->m_categoryList.size(), 4);
        const QStringList names{"A", "B", "C", "D"};
        // The first two nodes were there before, so the volume nodes begin at index 2;
        // m_categoryList holds the volumes alone and begins at 0.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(a->m_appList[2 + i].name, names[i]);
            QCOMPARE(a->m_appList[2 + i].id, 705000 + i);
            QCOMPARE(a->m_appList[2 + i].parentId, 7);
            QCOMPARE(a->m_categoryList[i].id, 705000 + i);
            QCOMPARE(a->m_categoryList[i].parentId, 7);
        }
        QVERIFY(a->m_applicationTracesList.size() == 1);
        a->FreeMemory();
        a->m_categoryList.clear();
    }
};

QTEST_GUILESS_MAIN(TestTraceCatalog)
#include "tst_tracecatalog.moc"
