/*
 * Checks the Linux trace catalog against a made-up home and system root, from the paths of single
 * categories to a whole erasure run through the wizard. Each test lays out files with
 * makeFixture() and then fills the shared application object with build() or buildIn(), in that
 * order, because the catalog depends on what is on disk when it is built. The results are read
 * back as catalog records or as tree items of the windows. The application object, disk tool and
 * command runner are process-wide, so initTestCase() redirects them once and the tests reset
 * whatever state they rely on.
 */
#include "startup/Startup.h"
#include "app/VantorApp.h"
#include "engine/MainWipeThread.h"
#include "pages/EraseTraces.h"
#include "pages/ErasureSummary.h"
#include "pages/TraceTree.h"
#include "pages/WipingWizard.h"
#include "platform/CommandRunner.h"
#include "platform/DiskTool.h"
#include "platform/PlistFormat.h"
#include "platform/Root.h"
#include "run/RunController.h"
#include "settings/Setting.h"
#include "shell/TracesMain.h"
#include "support/RecordingCommandRunner.h"
#include "support/ScriptedDiskTool.h"
#include "support/TestRoot.h"
#include "engine/WipeNote.h"
#include "traces/InternetActivity.h"
#include "traces/SystemTraces.h"
#include "traces/TraceCatalog.h"
#include "volumes/GetVolumes.h"

#include "pages/DialogScript.h"

#include <QPushButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <unistd.h>

// The catalog on a home laid out as a Debian user's: the applications found
// through their packages, Flatpak and their per-user folders, and an erasure
// of chosen categories that removes their files and nothing else.
class TestLinuxCatalog : public QObject
{
    Q_OBJECT

    TestRoot m_root;
    // Empty until initTestCase() copies it from m_root, so no helper that builds a path from it
    // may run earlier.
    QString m_home;
    // This and the runner below are handed out by address as the global instances, so they have to
    // live as long as any test runs.
    ScriptedDiskTool m_disks;
    RecordingCommandRunner m_runner;

    VantorApp* app() { return VantorApp::GetInstance(); }

    // The default content serves files whose presence alone matters. A failed QVERIFY2 marks the
    // test as failed but returns only from this helper, so the caller carries on with the rest of
    // the fixture.
    void file(const QString& relative, const QByteArray& data = "trace")
    {
        QVERIFY2(TestRoot::writeFile(m_home + QLatin1Char('/') + relative, data), qPrintable(relative));
    }

    // A small database of Chrome's History: an address visited and a download.
    void chromeHistory(const QString& relative)
    {
        {
            // The inner block exists for the connection's sake: Qt wants every QSqlDatabase and
            // QSqlQuery object on a connection destroyed before removeDatabase() is called. The
            // name "fixture" is used again for the next profile, so the connection has to be gone
            // by then.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
            db.setDatabaseName(m_home + QLatin1Char('/') + relative);
            QVERIFY(db.open());
            QSqlQuery q(db);
            // The visited address and the download sit in separate tables of one file. This lets
            // erasingChosenCategories() erase the history and check that the download's path is
            // still there.
            for (const char* sql :
                 {"CREATE TABLE meta (key LONGVARCHAR NOT NULL UNIQUE PRIMARY KEY, value LONGVARCHAR)",
                  "CREATE TABLE urls (id INTEGER PRIMARY KEY, url LONGVARCHAR)",
                  "CREATE TABLE downloads (id INTEGER PRIMARY KEY, target_path LONGVARCHAR)",
                  "INSERT INTO meta VALUES ('version', '67')",
                  "INSERT INTO urls VALUES (1, 'https://visited.example/')",
                  "INSERT INTO downloads VALUES (1, '/home/me/Downloads/kept.iso')"})
                QVERIFY(q.exec(QLatin1String(sql)));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    }

    // Writes a package's file list into the dpkg folder of the test root. The content is the same
    // for each package, so only the file name tells them apart.
    void package(const char* name)
    {
        QVERIFY(TestRoot::writeFile(m_root.path(QStringLiteral("/var/lib/dpkg/info/")) + QLatin1String(name),
                                    "/usr/bin/x\n"));
    }

    // The home, the packages and the system logs, made afresh.
    void makeFixture()
    {
        // This also takes away the program's own data folder when it lies in the home, so a test
        // that needs the records afterwards has to make the folder and the database again.
        QDir(m_home).removeRecursively();
        // Package lists and logs both live under /var, so removing it keeps an earlier test's
        // files from making a program look installed.
        QDir(m_root.path(QStringLiteral("/var"))).removeRecursively();
        QVERIFY(QDir().mkpath(m_home));
        // Debian packages (one of them installable for several architectures), and a Flatpak Firefox.
        package("firefox-esr.list");
        package("google-chrome-stable.list");
        package("opera-stable.list");
        package("skypeforlinux.list");
        package("vlc-bin:amd64.list");
        package("nautilus.list");
        // No package list goes with this one: the folder itself is what marks the Flatpak
        // application as present.
        QVERIFY(
            QDir().mkpath(m_home + QStringLiteral("/.local/share/flatpak/app/org.mozilla.firefox/current")));

        // Firefox with two profiles, one of them with its cache.
        file(".mozilla/firefox/profiles.ini",
             "[Profile1]\nName=work\nIsRelative=1\nPath=b2.work\n\n"
             "[Profile0]\nName=default-esr\nIsRelative=1\nPath=a1.default-esr\nDefault=1\n\n"
             "[General]\nStartWithLastProfile=1\nVersion=2\n");
        // Both profiles get the same files, so that erasing the cookies of one can be shown to
        // leave the other's alone. prefs.js is there as a file that must outlive the erasure.
        for (const char* p : {"a1.default-esr", "b2.work"}) {
            const QString dir = QStringLiteral(".mozilla/firefox/") + QLatin1String(p);
            file(dir + "/cookies.sqlite");
            file(dir + "/cookies.sqlite-wal");
            file(dir + "/places.sqlite");
            file(dir + "/formhistory.sqlite");
            file(dir + "/prefs.js", "user_pref(\"a\", 1);");
            file(dir + "/sessionstore-backups/recovery.jsonlz4");
        }
        // Only a1.default-esr gets a cache. startupCache lies beside cache2 and has to stay when
        // the Internet Cache category is erased, since that category's pattern covers cache2
        // alone.
        file(".cache/mozilla/firefox/a1.default-esr/cache2/entries/0A1B");
        file(".cache/mozilla/firefox/a1.default-esr/startupCache/scriptCache.bin");
        // The Flatpak Firefox keeps its own profile in its sandbox.
        file(".var/app/org.mozilla.firefox/.mozilla/firefox/profiles.ini",
             "[Profile0]\nName=default-release\nIsRelative=1\nPath=c3.default-release\n");
        file(".var/app/org.mozilla.firefox/.mozilla/firefox/c3.default-release/cookies.sqlite");
        // Inside the sandbox the cache folder is called "cache", without the leading dot it has in
        // the home.
        file(".var/app/org.mozilla.firefox/cache/mozilla/firefox/c3.default-release/cache2/entries/77");

        // Chrome with "Default" and "Profile 1".
        file(".config/google-chrome/Local State",
             R"({"profile":{"info_cache":{"Default":{},"Profile 1":{}}}})");
        for (const char* p : {"Default", "Profile 1"}) {
            const QString dir = QStringLiteral(".config/google-chrome/") + QLatin1String(p);
            // SQLite creates a missing database file but not a missing folder, so the profile
            // folder must exist before chromeHistory() opens the file.
            QVERIFY(QDir().mkpath(m_home + QLatin1Char('/') + dir));
            chromeHistory(dir + "/History");
            file(dir + "/Network/Cookies");
            file(dir + "/Preferences", "{}");
            file(QStringLiteral(".cache/google-chrome/") + QLatin1String(p) + "/Cache/Cache_Data/f_000001");
        }

        // Opera, Skype, VLC.
        file(".config/opera/Cookies");
        // Opera's files lie directly in its folder, with no profile level between. This History is
        // plain text rather than a database, which is enough as long as tests only look at its
        // path and do not erase it.
        file(".config/opera/History");
        file(".config/opera/Preferences", "{}");
        file(".cache/opera/Cache/Cache_Data/data_0");
        file(".config/skypeforlinux/Cookies");
        file(".config/skypeforlinux/Cache/Cache_Data/index");
        file(".config/skypeforlinux/settings.json", "{}");
        // The file mixes a setting with the recent files. After the erasure it must read
        // "[General]\ngeometry=x\n\n": the whole RecentsMRL section is gone, while the blank line
        // before it remains.
        file(".config/vlc/vlc-qt-interface.conf",
             "[General]\ngeometry=x\n\n[RecentsMRL]\nlist=file:///home/me/film.mkv\ntimes=0\n");
        file(".config/vlc/vlcrc", "[core]\n");

        // The trash with a file and its record, the shell history, the desktop's recent files.
        file(".local/share/Trash/files/old letter.odt");
        // The record carries the trashed file's name plus ".trashinfo" and tells where the file
        // came from, so erasing the trash has to remove both.
        file(".local/share/Trash/info/old letter.odt.trashinfo",
             "[Trash Info]\nPath=/home/me/old%20letter.odt\nDeletionDate=2026-12-01T10:00:00\n");
        file(".bash_history", "ls\n");
        file(".local/share/recently-used.xbel", "<xbel/>");

        // What no category names.
        file("Documents/report.odt", "my work");
        file(".config/gtk-3.0/settings.ini", "[Settings]\n");

        // A system log folder.
        QVERIFY(TestRoot::writeFile(m_root.path(QStringLiteral("/var/log/cups/access_log")), "log"));
    }

    // Rebuilds the catalog from the current disk state. The lists live in process-wide objects and
    // would otherwise still hold entries of the previous fixture, so they are emptied before
    // GetVXFInfo() fills them. Pointers obtained from find() before this call must not be used
    // after it.
    void build()
    {
        VantorApp::GetInstance()->FreeMemory();
        app()->m_categoryList.clear();
        m_internetactivity.FreeRecordList();
        m_getvolumes.FreeGetVolumesInfo();
        m_getvolumes.m_diskList.clear();
        QVERIFY(app()->GetVXFInfo());
    }

    // The catalog as a program started in `language` builds it.
    void buildIn(int language)
    {
        // The former language's translators go first so that none of their texts linger, and the
        // new ones are loaded before build() so that labels made during the build come out in the
        // new language.
        Startup::removeTranslators(app());
        app()->setLanguageType(language);
        app()->m_languageIndex = Setting::languageIndexOf(language);
        Startup::loadTranslators(app(), QStringLiteral(VANTOR_INNER_RESOURCES_DIR));
        build();
    }

    // The settings window's item of a catalog node.
    static QTreeWidgetItem* settingsItem(Setting& window, int id)
    {
        // Searches the window's three trees by the id kept as text in column 2, because the
        // visible label in column 0 changes with the language. The item belongs to its tree, so
        // the result is valid only while the window exists; an unknown id gives null.
        for (int row = 0; row < 3; ++row) {
            for (QTreeWidgetItemIterator it(window.tree(row)); *it; ++it) {
                if ((*it)->text(2).toInt() == id)
                    return *it;
            }
        }
        return nullptr;
    }

    // Returns a pointer into the application's own list, or null when the id is absent. It stays
    // valid only until the list is rebuilt.
    const APPLICATIONINFO* find(int id) const
    {
        for (const APPLICATIONINFO& r : VantorApp::GetInstance()->m_appList) {
            if (r.id == id)
                return &r;
        }
        return nullptr;
    }

    QString rel(const QString& path) const
    {
        QString out = path;
        // The home is replaced before the root. If the home lies below the root, the other order
        // would change the front of the path first and "~" would no longer match.
        out.replace(m_home, QStringLiteral("~"));
        out.replace(m_root.root(), QStringLiteral("R"));
        return out;
    }

    // Every file and folder below the home, relative to it.
    QStringList homeEntries() const
    {
        QStringList out;
        // Hidden entries must be asked for explicitly: nearly everything in the fixture lies below
        // a folder whose name starts with a dot.
        QDirIterator it(m_home, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        // The program's own data folder lies in the home folder too; it is not a trace.
        const QString data = QStringLiteral(".local/share/VantorFileEraser");
        while (it.hasNext()) {
            const QString entry = it.next().mid(m_home.size() + 1);
            // The prefix is compared with its slash, so a neighbouring folder whose name merely
            // begins the same way is still listed.
            if (entry != data && !entry.startsWith(data + QLatin1Char('/')))
                out << entry;
        }
        out.sort();
        return out;
    }

private slots:
    void initTestCase()
    {
        // Chooses the catalog explicitly instead of leaving it to the system the test happens to
        // run on.
        SetCatalogPlatform(TracePlatform::Linux);
        QVERIFY(m_root.isValid());
        m_home = m_root.home();
        DiskTool::setInstance(&m_disks);
        CommandRunner::setInstance(&m_runner);
        // With the engine's pauses at zero, a run takes only as long as its work, which keeps the
        // wait in erasingChosenCategories() short.
        MainWipeThread::s_startPauseMs = 0;
        MainWipeThread::s_livePauseMs = 0;
        MainWipeThread::s_deletedPauseMs = 0;
        // Answers the wizard's restart question with no, so that no prompt waits for a user.
        WipingWizard::setRestartPrompt([](const QString&) { return false; });
        app()->setDefaultPaths();
        // Set after setDefaultPaths(), so that the fixture's home is the value that remains.
        app()->m_homePath = m_home;
        QVERIFY(QDir().mkpath(app()->m_dataPath));
        QCOMPARE(app()->m_localDb.initDb().type(), QSqlError::NoError);
    }

    void cleanupTestCase()
    {
        // The two instances are members of this object, so the global pointers are cleared before
        // it is destroyed.
        DiskTool::setInstance(nullptr);
        CommandRunner::setInstance(nullptr);
        WipingWizard::setRestartPrompt(nullptr);
    }

    // Expected paths are written in the short form that rel() produces, with "~" for the home.
    // Profiles are 20 ids apart and a category adds its own number to its profile's id: 1040 + 5 =
    // 1045 is the cache of "Profile 1", and 2040 + 1 = 2041 the cookies of the second Firefox
    // profile.
    void catalog_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("paths");

        const QString ff = QStringLiteral("~/.mozilla/firefox/a1.default-esr");
        const QString chrome = QStringLiteral("~/.config/google-chrome");
        // Applications and profiles.
        QTest::newRow("Chrome") << 1000 << true << "Google Chrome" << QStringList{};
        QTest::newRow("Chrome default profile") << 1020 << true << "DEFAULT" << QStringList{};
        QTest::newRow("Chrome profile 1") << 1040 << true << "PROFILE 1" << QStringList{};
        QTest::newRow("Firefox") << 2000 << true << "Mozilla Firefox" << QStringList{};
        // Profiles are numbered in the order in which profiles.ini lists them. "work" comes first
        // there and gets 2020, although its section is called Profile1 and the other profile is
        // marked as the default.
        QTest::newRow("Firefox first profile") << 2020 << true << "work" << QStringList{};
        QTest::newRow("Firefox second profile") << 2040 << true << "default-esr" << QStringList{};
        // The sandboxed profile continues the numbering of the ordinary ones, 2020 and 2040, under
        // the same application, and the suffix in its name tells it apart.
        QTest::newRow("Firefox Flatpak profile")
            << 2060 << true << "default-release (Flatpak)" << QStringList{};
        QTest::newRow("no third Firefox profile") << 2080 << false << QString() << QStringList{};
        // Category paths.
        QTest::newRow("Chrome cookies")
            << 1021 << true << "Cookies"
            << QStringList{chrome + "/Default/Network/Cookies", chrome + "/Default/Local Storage/*",
                           chrome + "/Default/Service Worker/*", chrome + "/Default/File System/*"};
        // A pattern for a folder's contents stays a pattern in the record. GPUCache is expected
        // here although the fixture makes no such folder.
        QTest::newRow("Chrome cache of profile 1")
            << 1045 << true << "Internet Cache"
            << QStringList{chrome + "/Profile 1/GPUCache/*", "~/.cache/google-chrome/Profile 1/Cache/*"};
        // Unlike folder contents, the pattern cookies.sqlite* is expanded to the names it matches.
        // This profile has the database and its -wal file, which gives two paths; the Flatpak
        // profile below has only the database, which gives one.
        QTest::newRow("Firefox cookies")
            << 2041 << true << "Cookies" << QStringList{ff + "/cookies.sqlite", ff + "/cookies.sqlite-wal"};
        QTest::newRow("Firefox cache") << 2043 << true << "Internet Cache"
                                       << QStringList{"~/.cache/mozilla/firefox/a1.default-esr/cache2/*"};
        QTest::newRow("Firefox session")
            << 2047 << true << "Session" << QStringList{ff + "/sessionstore-backups/*"};
        QTest::newRow("Flatpak Firefox cookies")
            << 2061 << true << "Cookies"
            << QStringList{
                   "~/.var/app/org.mozilla.firefox/.mozilla/firefox/c3.default-release/cookies.sqlite"};
        QTest::newRow("Opera cookies")
            << 3001 << true << "Cookies"
            << QStringList{"~/.config/opera/Cookies", "~/.config/opera/Local Storage/*",
                           "~/.config/opera/Service Worker/*", "~/.config/opera/File System/*"};
        QTest::newRow("Opera cache") << 3003 << true << "Internet Cache"
                                     << QStringList{"~/.cache/opera/Cache/*", "~/.config/opera/GPUCache/*"};
        QTest::newRow("Skype cookies")
            << 403002 << true << "Cookies" << QStringList{"~/.config/skypeforlinux/Cookies"};
        // Files several categories share: each names its own part of the file.
        QTest::newRow("VLC recent files")
            << 501001 << true << "Recent File"
            << QStringList{"part:vlc-recent:~/.config/vlc/vlc-qt-interface.conf"};
        QTest::newRow("Firefox history")
            << 2044 << true << "History"
            << QStringList{"part:places-history:" + ff + "/places.sqlite"};
        // A shared file is written as "part:", the name of the part, ":" and the path. History,
        // downloads and bookmarks all point at the same places.sqlite, and the part's name is what
        // keeps one from erasing the others.
        QTest::newRow("Firefox download list")
            << 2042 << true << "Download List"
            << QStringList{"part:places-downloads:" + ff + "/places.sqlite"};
        QTest::newRow("Firefox bookmarks")
            << 2046 << true << "Bookmarks"
            << QStringList{"part:places-bookmarks:" + ff + "/places.sqlite", ff + "/bookmarkbackups/*"};
        QTest::newRow("Chrome top sites")
            << 1028 << true << "Top Sites"
            << QStringList{"part:chrome-top-sites:" + chrome + "/Default/History"};
        // One category may mix whole folders with a part of a shared file. The History file here
        // is the one that "Top Sites" names too, with a different part.
        QTest::newRow("Chrome download list")
            << 1031 << true << "Download List"
            << QStringList{chrome + "/Default/Download Service/*", chrome + "/Default/shared_proto_db/*",
                           "part:chrome-downloads:" + chrome + "/Default/History"};
        QTest::newRow("Opera page history")
            << 3004 << true << "Page History" << QStringList{"part:chrome-history:~/.config/opera/History"};
        // The sidebar's places are the user's own bookmarks, never a trace.
        QTest::newRow("file manager's servers")
            << 303001 << true << "Recent Folder/Server" << QStringList{"~/.local/share/gtk-3.0/servers"};
        QTest::newRow("file manager under its own name") << 303000 << true << "Files" << QStringList{};
        QTest::newRow("desktop recent items") << 301001 << false << QString() << QStringList{};
        // The file directorysizes is expected although the fixture does not create it, since a
        // path without a wildcard needs no match on disk.
        QTest::newRow("trash") << 601000 << true << "Trash"
                               << QStringList{"~/.local/share/Trash/files/*", "~/.local/share/Trash/info/*",
                                              "~/.local/share/Trash/directorysizes"};
        QTest::newRow("bash history") << 624000 << true << "Bash History" << QStringList{"~/.bash_history"};
        QTest::newRow("user caches") << 612000 << true << "All System Caches" << QStringList{"~/.cache/*"};
        // What Linux does not have.
        QTest::newRow("Safari") << 4000 << false << "Safari" << QStringList{};
        QTest::newRow("Messages") << 401000 << false << "Messages" << QStringList{};
        QTest::newRow("Apple Notes") << 308000 << false << "Apple Notes" << QStringList{};
        // The rows with false and a name describe nodes that are in the catalog but greyed. They
        // differ from the rows with an empty name, for which no node is looked for.
        QTest::newRow("MPlayer not installed") << 503000 << false << "MPlayer" << QStringList{};
        QTest::newRow("Apple System Logs") << 627000 << false << "Apple System Logs" << QStringList{};
    }

    void catalog()
    {
        QFETCH(int, id);
        QFETCH(bool, installed);
        QFETCH(QString, name);
        QFETCH(QStringList, paths);

        // Runs once for each row, with a new fixture and a new catalog, so no row depends on the
        // one before.
        makeFixture();
        build();
        const APPLICATIONINFO* r = find(id);
        if (name.isEmpty()) {
            // No such node at all (the desktop branch is absent without a desktop package).
            QVERIFY(!r || !installed);
            return;
        }
        QVERIFY2(r, qPrintable(QString::number(id)));
        QCOMPARE(r->name, name);
        QCOMPARE(r->installed, installed);
        // Wildcards expand in the order the folder lists its entries.
        QStringList got;
        for (const PATHINFO& p : r->paths)
            got << rel(p.path);
        got.sort();
        // With both lists sorted, the comparison ignores order but still notices a missing, extra
        // or repeated path.
        paths.sort();
        QCOMPARE(got, paths);
        // A greyed node says why: the system has no such thing, or it is not installed.
        const bool noCounterpart = id == 4000 || id == 401000 || id == 308000;
        // There are three separate explanations: the system keeps no such traces (627000), it has
        // no such program (the three ids above), or the program exists for it but is not
        // installed, as with MPlayer.
        if (installed)
            QVERIFY(r->unavailable.isEmpty());
        else if (id == 627000)
            QCOMPARE(r->unavailable, TraceCatalog::NoSuchTracesText());
        else if (noCounterpart)
            QCOMPARE(r->unavailable, TraceCatalog::NoSuchProgramText());
        else
            QCOMPARE(r->unavailable, TraceCatalog::NotInstalledText());
    }

    // What the page says of categories that take more than their name: the
    // cookies take the sites' stored data, and two categories that share a
    // file no part of which is only one's are ticked together.
    void sharedFileNotes()
    {
        makeFixture();
        build();
        const struct
        {
            int id;
            // The id of the category that is ticked along with this one, or 0 for none. The tie
            // runs both ways: 3004 names 3007 and 3007 names 3004, and each one's note gives the
            // other's label.
            int tiedWith;
            QString note;
        } cases[] = {
            {1021, 0, SharedTraces::siteDataNote()},
            {3001, 0, SharedTraces::siteDataNote()},
            {3004, 3007, SharedTraces::tiedNote(QStringLiteral("Typed History"))},
            {3007, 3004, SharedTraces::tiedNote(QStringLiteral("Page History"))},
            {2044, 0, QString()},
            {1026, 0, QString()},
        };
        for (const auto& c : cases) {
            const APPLICATIONINFO* r = find(c.id);
            QVERIFY2(r, qPrintable(QString::number(c.id)));
            QCOMPARE(r->tiedWith, c.tiedWith);
            QCOMPARE(r->note, c.note);
        }
        // The tree says it before anything is ticked, and ticks the two together either way.
        QVERIFY(app()->InitSettings(false));
        // A selection left by another test would tick items as soon as the window opens, and the
        // check for an unticked item below would then prove nothing.
        QFile::remove(TraceTree::selectionFilePath());
        buildIn(LangEnglish);
        Setting window;
        QCOMPARE(settingsItem(window, 1021)->toolTip(0), SharedTraces::siteDataNote());
        QTreeWidgetItem* page = settingsItem(window, 3004);
        QTreeWidgetItem* typed = settingsItem(window, 3007);
        QVERIFY(page && typed);
        page->setCheckState(0, Qt::Checked);
        QCOMPARE(typed->checkState(0), Qt::Checked);
        // A category of the same browser outside the pair must stay unticked, which shows that the
        // tie does not spread.
        QCOMPARE(settingsItem(window, 3002)->checkState(0), Qt::Unchecked);
        // Unticking starts from the other member, so both directions of the tie are covered.
        typed->setCheckState(0, Qt::Unchecked);
        QCOMPARE(page->checkState(0), Qt::Unchecked);
    }

    // The desktop's own programs show a picture of their task, not the letter
    // icon of the macOS program they stand in for.
    void desktopProgramIcons()
    {
        makeFixture();
        build();
        // Each id is paired with a piece of the icon name that must not appear in its path.
        for (const auto& pair : QList<QPair<int, const char*>>{
                 {301000, "apple_menu"}, {305000, "quicktime"}, {306000, "preview"}}) {
            const APPLICATIONINFO* r = find(pair.first);
            QVERIFY(r);
            QVERIFY2(!r->icon.contains(QLatin1String(pair.second)), qPrintable(r->icon));
            // Loading the picture shows that the path leads to a readable image; a wrong path
            // gives a null QImage.
            const QImage icon(r->icon);
            QVERIFY2(!icon.isNull(), qPrintable(r->icon));
        }
    }

    // Logs only an administrator may remove are offered to nobody else.
    void systemLogsOnlyWhereRemovable()
    {
        makeFixture();
        const QString cups = m_root.path(QStringLiteral("/var/log/cups"));
        // On Linux, deleting a file takes write permission on its folder, not on the file. Leaving
        // the write bit off the folder is what makes the log unremovable for an ordinary user.
        QVERIFY(QFile::setPermissions(cups, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                QFile::ExeOther));
        build();
        // Restored before the first check on the result, because a failing check leaves the
        // function at once and the next makeFixture() could then not empty the folder.
        QFile::setPermissions(cups, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const APPLICATIONINFO* r = find(602000);
        QVERIFY(r);
        // Permission bits do not hold back root, so the expected result depends on who runs the
        // test.
        if (::geteuid() == 0) {
            // The administrator may remove them.
            QVERIFY(r->installed);
            QCOMPARE(r->paths.size(), 1);
        } else {
            QVERIFY(!r->installed);
            QVERIFY(r->paths.isEmpty());
            QCOMPARE(r->unavailable, TraceCatalog::AdministratorOnlyText());
        }
    }

    void selectionSurvivesLanguageChange_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("German") << int(LangGerman);
        QTest::newRow("French") << int(LangFrench);
        QTest::newRow("Italian") << int(LangItalian);
        QTest::newRow("Spanish") << int(LangSpanish);
        QTest::newRow("Japanese") << int(LangJapanese);
        QTest::newRow("Dutch") << int(LangDutch);
    }

    // What the settings window saved in one language stays selected, and is
    // saved again byte for byte, in another.
    void selectionSurvivesLanguageChange()
    {
        QFETCH(int, language);
        makeFixture();
        QVERIFY(app()->InitSettings(false));
        QFile::remove(TraceTree::selectionFilePath());
        // The trash, a labelled family category, a browser profile's category
        // and an application found under its desktop name.
        const int chosen[] = {601000, 501001, 2041, 303000};
        buildIn(LangEnglish);
        // Kept outside the block because the window that writes the files must be gone before the
        // catalog is rebuilt in another language.
        QByteArray selection, schedule;
        {
            Setting window;
            for (int id : chosen) {
                QTreeWidgetItem* item = settingsItem(window, id);
                QVERIFY2(item, qPrintable(QString::number(id)));
                item->setCheckState(0, Qt::Checked);
            }
            // Confirming the window writes two files: the selection, which holds the items' paths
            // in English, and the task list, which holds what a scheduled run is to erase. Neither
            // depends on the language shown, so both can be compared byte for byte later.
            window.on_ok_btn_clicked();
            selection = TestRoot::readFile(TraceTree::selectionFilePath());
            schedule = TestRoot::readFile(app()->m_tracesSchedulerPath);
            QVERIFY(selection.contains("<string>System Traces/Trash</string>"));
            QVERIFY(schedule.contains("Trash/files/*"));
            // The catalog's pattern, not the names it matched when the window opened.
            QVERIFY(schedule.contains("a1.default-esr/cookies.sqlite*</string>"));
            // The task erases the player's recent files as the page does: that part alone.
            QVERIFY(schedule.contains("part:vlc-recent:"));
        }

        buildIn(language);
        {
            Setting window;
            QTreeWidgetItem* trash = settingsItem(window, 601000);
            QVERIFY(trash);
            // Makes sure that the translation is really in force. With English labels still shown,
            // the checks below would pass without testing anything.
            QVERIFY2(trash->text(0) != QLatin1String("Trash"), qPrintable(trash->text(0)));
            for (int id : chosen)
                QCOMPARE(settingsItem(window, id)->checkState(0), Qt::Checked);
            // Saves again with nothing changed, so any difference in the files comes from the
            // change of language.
            window.on_ok_btn_clicked();
            QCOMPARE(TestRoot::readFile(TraceTree::selectionFilePath()), selection);
            QCOMPARE(TestRoot::readFile(app()->m_tracesSchedulerPath), schedule);

            // A selection saved earlier under the labels of this language still
            // holds, in this language and after a switch back to English.
            QSettings old(TraceTree::selectionFilePath(), PlistFormat::format());
            // Replaces the whole list with the trash alone, under its translated label. QSettings
            // writes its changes out at the latest when it is destroyed, which happens at the end
            // of this block, before the next window reads the file.
            old.setValue(QStringLiteral("selectedItems"), QStringList{TraceTree::fullPath(trash)});
        }
        for (int shown : {language, int(LangEnglish)}) {
            buildIn(shown);
            Setting window;
            QCOMPARE(settingsItem(window, 601000)->checkState(0), Qt::Checked);
            // The Firefox cookies were ticked before but are not in the replaced list. Finding
            // them unticked shows that the ticks come from that list and not from an earlier
            // state.
            QCOMPARE(settingsItem(window, 2041)->checkState(0), Qt::Unchecked);
        }
    }

    // A ticked category erases its files; everything else in the home stays.
    void erasingChosenCategories()
    {
        makeFixture();
        // The fixture's new home holds no records yet: a start would make them.
        QVERIFY(QDir().mkpath(app()->m_dataPath));
        QCOMPARE(app()->m_localDb.initDb().type(), QSqlError::NoError);
        build();
        VantorApp* a = app();
        // The application object is shared by all the tests, so the flags are set here instead of
        // relying on what an earlier test left in them.
        a->bFullDiskAccess = true;
        a->m_bErasureRunning = false;
        a->setCloudConnected(0);
        TracesMain* window = TracesMain::GetInstance();
        QVERIFY(window);
        window->OnClickedTraces();
        // The paths use the English labels. The language test above ends with an English build, so
        // they match the trees here.
        const QStringList chosen = {
            "Browsing Activity/Mozilla Firefox/default-esr/Cookies",
            "Browsing Activity/Mozilla Firefox/default-esr/Internet Cache",
            "Browsing Activity/Google Chrome/DEFAULT/History",
            "Application Traces/Other Application/VLC/Recent File",
            "System Traces/Trash",
            "System Traces/Bash History",
        };
        int ticked = 0;
        for (int row = 0; row < 3; ++row) {
            QTreeWidget* tree = EraseTraces::shownTree(row);
            QVERIFY(tree);
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                if (chosen.contains(window->getItemFullPath(*it))) {
                    (*it)->setCheckState(0, Qt::Checked);
                    ++ticked;
                }
            }
        }
        // A path that matched no item would simply not be ticked. Comparing the count with the six
        // chosen paths reveals a renamed or missing label before anything is erased.
        QCOMPARE(ticked, chosen.size());
        // Made after the window found the traces: erased all the same.
        QVERIFY(TestRoot::writeFile(m_home + "/.config/google-chrome/Default/Shortcuts-journal", "later"));
        // Both late files fit the patterns of ticked categories, Shortcuts* and cookies.sqlite*.
        // They are erased only if the patterns are expanded again at the time of the erasure.
        QVERIFY(TestRoot::writeFile(m_home + "/.mozilla/firefox/a1.default-esr/cookies.sqlite-shm", "later"));

        // Taken after the late files are written, so they are part of the list. What remains once
        // the erased names are removed is exactly what the home must hold afterwards.
        QStringList expected = homeEntries();
        const QStringList gone = {
            ".mozilla/firefox/a1.default-esr/cookies.sqlite",
            ".mozilla/firefox/a1.default-esr/cookies.sqlite-wal",
            // A pattern for a folder's contents erases them and keeps the folder.
            ".cache/mozilla/firefox/a1.default-esr/cache2/entries",
            ".cache/mozilla/firefox/a1.default-esr/cache2/entries/0A1B",
            ".config/google-chrome/Default/Shortcuts-journal",
            ".mozilla/firefox/a1.default-esr/cookies.sqlite-shm",
            ".local/share/Trash/files/old letter.odt",
            ".local/share/Trash/info/old letter.odt.trashinfo",
            ".bash_history",
        };
        // removeOne() returns false for a name that is not in the list, so this also proves that
        // each file existed before the erasure.
        for (const QString& g : gone)
            QVERIFY2(expected.removeOne(g), qPrintable(g));

        DialogScript script;
        // Set up before the erasure is started, since that call brings up the summary this step
        // has to confirm.
        script.act([](QDialog* d) {
            QVERIFY(qobject_cast<ErasureSummary*>(d));
            QTest::mouseClick(d->findChild<QPushButton*>("next_btn"), Qt::LeftButton);
        });
        window->OnBtnClickedEraseNow();
        QPointer<WipingWizard> wizard = window->wipingWizard();
        QVERIFY(wizard);
        // The macro keeps the event loop running while it waits, up to 20 seconds, and stops as
        // soon as the wizard is done and no scripted dialog is outstanding. On a timeout the
        // message lists the texts the script collected.
        QTRY_VERIFY2_WITH_TIMEOUT(
            wizard->isComplete() && script.pending() == 0,
            qPrintable(
                QStringLiteral("complete %1, pending %2: ").arg(wizard->isComplete()).arg(script.pending()) +
                script.texts().join('\n')),
            20000);
        for (const APPWIPINGINFO& item : wizard->run()->items())
            QVERIFY2(item.status == QStringLiteral("Completed"),
                     qPrintable(item.path + QLatin1Char(' ') + wipeNoteRecordText(item)));

        // The two lists are compared in both directions, so that a failure names the file that was
        // wrongly lost or wrongly left behind.
        const QStringList after = homeEntries();
        for (const QString& e : expected)
            QVERIFY2(after.contains(e), qPrintable("lost: " + e));
        for (const QString& e : after)
            QVERIFY2(expected.contains(e), qPrintable("left: " + e));
        QCOMPARE(TestRoot::readFile(m_home + "/Documents/report.odt"), QByteArray("my work"));
        // The traces task list takes the catalog's patterns, for a scheduled run to expand anew.
        QVERIFY(TestRoot::readFile(a->m_tracesSchedulerPath).contains("/Default/Shortcuts*</string>"));
        // Files other categories share lose only the ticked category's part.
        QCOMPARE(TestRoot::readFile(m_home + "/.config/vlc/vlc-qt-interface.conf"),
                 QByteArray("[General]\ngeometry=x\n\n"));
        // The file is read as raw bytes, not through SQL: SQLite can leave a deleted row's text in
        // its pages, where a query would no longer show it. The address has to be gone from the
        // bytes too, while the download's path stays.
        const QByteArray history = TestRoot::readFile(m_home + "/.config/google-chrome/Default/History");
        QVERIFY(!history.contains("visited.example"));
        QVERIFY(history.contains("kept.iso"));
    }
};

// The test class is declared in a source file and uses Q_OBJECT, so the generated moc code has to
// be included after it.
QTEST_MAIN(TestLinuxCatalog)
#include "tst_linuxcatalog.moc"
