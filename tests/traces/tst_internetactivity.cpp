/*
 * Tests the tree of browsers, profiles and categories that internetactivity builds from a
 * temporary home. initTestCase writes application bundles and browser files, points the shared
 * VantorApp at that home and builds one catalog, which the tests of tree, labels and patterns
 * read. Tests of languages, odd profile files or missing browsers build a catalog of their own
 * after changing the shared home or language, and set it back afterwards. Record ids tie the tests
 * together: a category's id is its owner's id plus its position, and profiles of one browser lie
 * 20 apart.
 */
#include "app/VantorApp.h"
#include "support/TestRoot.h"
#include "traces/InternetActivity.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QtTest>

namespace {

// These paths begin with a slash and are relative to the home folder, so they can be appended to
// it directly.
const char* const kChrome = "/Library/Application Support/Google/Chrome";
const char* const kFirefox = "/Library/Application Support/Firefox";
const char* const kOpera = "/Library/Application Support/com.operasoftware.Opera";

// Holds just the fields that recordTree can work out by rule; names, icons and paths are checked
// in tests of their own.
struct Expected
{
    int id, parentId;
    bool installed;
};

} // namespace

class TestInternetActivity : public QObject
{
    Q_OBJECT

    TestRoot m_root;
    internetactivity m_built; // the catalog built on the fixture home, in English
    VantorApp* app() { return VantorApp::GetInstance(); }

    void setLanguage(int type) { app()->setLanguageType(type); }

    // Takes a path below the home folder, while folder() takes a full path. That is why callers
    // prefix home for folder() but not here. The content is a single "x" unless a test needs real
    // data.
    void file(const QString& homeRelative, const QByteArray& data = "x")
    {
        QVERIFY(TestRoot::writeFile(m_root.home() + homeRelative, data));
    }
    void folder(const QString& path) { QVERIFY(QDir().mkpath(path)); }

    // A record's paths with "~" for the home folder; a node that holds its
    // path in the second slot reads "2:<path>".
    QStringList patterns(const internetactivity& catalog, int id)
    {
        // The first record with the id decides. An existing record without paths gives an empty
        // list, and a missing one gives the marker, so rows that expect no patterns also prove
        // that the record exists.
        for (const APPLICATIONINFO& r : catalog.m_recordList) {
            if (r.id != id)
                continue;
            QStringList out;
            for (const PATHINFO& p : r.paths) {
                // An empty first slot selects the second. Only the copy made for the output is
                // changed, so the record keeps its full path.
                const QString text = p.path.isEmpty() ? QStringLiteral("2:") + p.second : p.path;
                out << QString(text).replace(m_root.home(), QStringLiteral("~"));
            }
            return out;
        }
        return {QStringLiteral("<no record>")};
    }

    // Returns an empty string when the id isn't found, which compares equal to a record with a
    // blank name.
    QString label(const internetactivity& catalog, int id)
    {
        for (const APPLICATIONINFO& r : catalog.m_recordList) {
            if (r.id == id)
                return r.name;
        }
        return QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        const QString home = m_root.home();
        // Four bundles lie in the root's Applications folder and iCab in the home's, so that both
        // places are covered.
        for (const char* bundle : {"/Applications/Google Chrome.app", "/Applications/Firefox.app",
                                   "/Applications/Opera.app", "/Applications/Safari.app"})
            folder(m_root.path(QLatin1String(bundle)));
        folder(home + QStringLiteral("/Applications/iCab.app")); // found through the application list

        // Chrome: "Local State" names Default and Profile 1; Profile 7 is only a folder.
        const QString chrome = QLatin1String(kChrome);
        // The two keys of info_cache become profiles 1020 and 1040. Profile 7 exists on disk but
        // isn't named here, and nothingOutsideItsProfile checks that no path leads into it.
        file(chrome + QStringLiteral("/Local State"),
             R"({"profile":{"info_cache":{"Default":{"name":"Person 1"},"Profile 1":{"name":"Work"}}}})");
        // Profile 1 gets only a bookmarks file, so its other categories show what happens when a
        // searched file is missing.
        for (const char* f :
             {"Cookies", "Cookies-journal", "History", "Login Data", "Web Data", "Sessions/Session_1"})
            file(chrome + QStringLiteral("/Default/") + QLatin1String(f));
        file(chrome + QStringLiteral("/Profile 1/Bookmarks"));
        folder(home + chrome + QStringLiteral("/Profile 7"));
        // Chrome's cache lies under Library/Caches, apart from the profile folder. "Code Cache" is
        // there to show that it isn't taken for "Cache".
        folder(home + QStringLiteral("/Library/Caches/Google/Chrome/Default/Cache"));
        folder(home + QStringLiteral("/Library/Caches/Google/Chrome/Default/Code Cache"));

        // Firefox: one relative and one absolute profile.
        const QString firefox = QLatin1String(kFirefox);
        // With IsRelative=1 the path counts from the Firefox folder; with IsRelative=0 it is
        // complete in itself. The second profile lies in the home but outside the Firefox folder.
        file(firefox + QStringLiteral("/profiles.ini"),
             "[General]\nStartWithLastProfile=1\n\n[Profile0]\nName=default\nIsRelative=1\n"
             "Path=Profiles/abc.default\nDefault=1\n\n[Profile1]\nName=work\nIsRelative=0\nPath=" +
                 QFile::encodeName(home) + "/ffwork\n");
        for (const char* f : {"cookies.sqlite", "places.sqlite", "logins.json"})
            file(firefox + QStringLiteral("/Profiles/abc.default/") + QLatin1String(f));
        file(QStringLiteral("/ffwork/cookies.sqlite"));
        // The absolute profile has its cache inside its own folder, while the relative one has it
        // at the matching place under Library/Caches.
        folder(home + QStringLiteral("/ffwork/cache2"));
        folder(home + QStringLiteral("/Library/Caches/Firefox/Profiles/abc.default/cache2"));

        // Opera, Safari (with a keychain beside its cookies), iCab.
        for (const char* f : {"Login Data", "Web Data", "History"})
            file(QLatin1String(kOpera) + QLatin1Char('/') + QLatin1String(f));
        file(QStringLiteral("/Library/Safari/History.db"));
        // The folder IconCache is expected among Safari's page icons. The text file beside it has
        // a similar beginning to its name but must not be listed.
        folder(home + QStringLiteral("/Library/Safari/IconCache"));
        file(QStringLiteral("/Library/Safari/icon-notes.txt"));
        // The keychains are bait: no path in the finished catalog may contain "Keychains", not
        // even in Safari's cookie category.
        file(QStringLiteral("/Library/Keychains/0A1B2C3D-4E5F-6789-ABCD-EF0123456789/keychain-2.db"));
        file(QStringLiteral("/Library/Keychains/login.keychain-db"));
        // Only the bookmarks of iCab 6 are written, and the bookmarks category then lists just
        // that one file.
        file(QStringLiteral("/Library/Preferences/iCab/iCab 6 Bookmarks.plist"));

        // The build reads the home and takes over names in the current language, so both are set
        // after the files are written and before the call. The 5 becomes the parent id of the
        // browser records.
        app()->m_homePath = home;
        setLanguage(LangEnglish);
        QVERIFY(m_built.InetrnetApplicationList(5));
    }

    void recordTree()
    {
        QVector<Expected> expected;
        // Adds the expected rows of one browser in list order: the browser, then its profiles
        // together, then the categories of one profile after another. For Chrome that is 1000,
        // 1020, 1040, then 1021 to 1031, then 1041 to 1051.
        auto browser = [&](int id, const QVector<int>& profiles, int categories) {
            expected << Expected{id, 5, true};
            for (int p : profiles)
                expected << Expected{p, id, true};
            // A browser without profiles owns its categories itself, so Opera's run from 3001 to
            // 3011 with 3000 as their parent.
            const QVector<int> owners = profiles.isEmpty() ? QVector<int>{id} : profiles;
            for (int owner : owners) {
                for (int c = 1; c <= categories; ++c)
                    expected << Expected{owner + c, owner, true};
            }
        };
        // Eleven categories reach from 1021 to 1031, which stays below the next profile at 1040. A
        // list of 20 or more would run into it.
        browser(1000, {1020, 1040}, 11);
        browser(2000, {2020, 2040}, 8);
        browser(3000, {}, 11);
        browser(4000, {}, 10);
        browser(7000, {}, 7);

        const QVector<APPLICATIONINFO>& r = m_built.m_recordList;
        // Equal sizes are needed before the loop, which reads expected at the index of the actual
        // record. Here both should be 75: 25 for Chrome, 19 for Firefox, 12 for Opera, 11 for
        // Safari and 8 for iCab.
        QCOMPARE(r.size(), expected.size());
        for (int i = 0; i < r.size(); ++i) {
            QCOMPARE(r[i].id, expected[i].id);
            QCOMPARE(r[i].parentId, expected[i].parentId);
            QCOMPARE(r[i].installed, expected[i].installed);
            // Parent 5 marks a browser; parent 1000 or 2000 marks a profile. Opera, Safari and
            // iCab are absent from the test because their direct children are categories, which do
            // carry paths.
            if (r[i].parentId == 5 || r[i].parentId == 1000 || r[i].parentId == 2000)
                QVERIFY(r[i].paths.isEmpty()); // browsers and profiles carry no paths
        }
        // These three lists must be empty after a build, with the results left in m_recordList
        // alone.
        QVERIFY(m_built.m_profileList.isEmpty());
        QVERIFY(m_built.m_pathList.isEmpty());
        QVERIFY(m_built.m_matchList.isEmpty());
    }

    void labelsAndIcons_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("icon");
        const QString folderIcon = QStringLiteral(":/images/images/Applications/img_Folder.png");
        const QString profileIcon = QStringLiteral(":/images/images/Applications/profile_users.png");
        QTest::newRow("chrome") << 1000 << "Google Chrome"
                                << ":/images/images/Applications/chrome.png";
        // Chrome profiles are labelled with the folder name in capitals, not with the name from
        // "Local State": "Person 1" and "Work" don't appear. Firefox profiles keep the Name of
        // profiles.ini as written.
        QTest::newRow("chrome default") << 1020 << "DEFAULT" << profileIcon;
        QTest::newRow("chrome profile 1") << 1040 << "PROFILE 1" << profileIcon;
        QTest::newRow("chrome login") << 1029 << "Saved login & Password" << folderIcon;
        // 1051 is category 11 of profile 1040. In the same way 1029 is category 9 of 1020, and
        // 2047 is category 7 of 2040.
        QTest::newRow("chrome downloads") << 1051 << "Download List" << folderIcon;
        QTest::newRow("firefox") << 2000 << "Mozilla Firefox"
                                 << ":/images/images/Applications/mozila.png";
        QTest::newRow("firefox profile") << 2020 << "default" << profileIcon;
        QTest::newRow("firefox absolute profile") << 2040 << "work" << profileIcon;
        QTest::newRow("firefox session") << 2047 << "Session" << folderIcon;
        QTest::newRow("opera") << 3000 << "Opera"
                               << ":/images/images/Applications/opera.png";
        QTest::newRow("opera icons") << 3008 << "Icons & Thumbnails" << folderIcon;
        QTest::newRow("opera stash") << 3011 << "Stash" << folderIcon;
        QTest::newRow("safari") << 4000 << "Safari"
                                << ":/images/images/Applications/safari.png";
        QTest::newRow("safari reading") << 4010 << "Reading List" << folderIcon;
        QTest::newRow("icab") << 7000 << "iCab"
                              << ":/images/images/Applications/iCab.png";
        // iCab's "Download list" and Chrome's "Download List" differ in case, and the comparison
        // is exact, so the two labels can't be merged without changing a row.
        QTest::newRow("icab downloads") << 7003 << "Download list" << folderIcon;
        QTest::newRow("icab top sites") << 7007 << "Top Sites" << folderIcon;
    }

    void labelsAndIcons()
    {
        QFETCH(int, id);
        QFETCH(QString, label);
        QFETCH(QString, icon);
        for (const APPLICATIONINFO& r : m_built.m_recordList) {
            if (r.id == id) {
                QCOMPARE(r.name, label);
                QCOMPARE(r.icon, icon);
                return;
            }
        }
        // Reached only when no record has the id, since a match returns from inside the loop.
        QFAIL("record missing");
    }

    void categoryPatterns_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("anyOrder"); // several matches of one expansion come in folder order
        QTest::addColumn<QStringList>("expected");
        const QString c = QStringLiteral("~") + QLatin1String(kChrome);
        const QString d = c + QStringLiteral("/Default");
        const QString f =
            QStringLiteral("~") + QLatin1String(kFirefox) + QStringLiteral("/Profiles/abc.default");
        const QString o = QStringLiteral("~") + QLatin1String(kOpera);
        const QString s = QStringLiteral("~/Library/Safari");
        const QString i = QStringLiteral("~/Library/Preferences/iCab");

        // The two cookie files are in the fixture; the three folder patterns are expected although
        // those folders aren't. The rows therefore mix files that were found with fixed patterns.
        QTest::newRow("chrome cookies")
            << 1021 << true
            << QStringList{d + "/Cookies", d + "/Cookies-journal", d + "/Local Storage/*",
                           d + "/Service Worker/*", d + "/File System/*"};
        QTest::newRow("chrome session")
            << 1022 << false << QStringList{d + "/Session Storage/*", d + "/Sessions/Session_1"};
        QTest::newRow("chrome form values") << 1024 << false << QStringList{d + "/Web Data"};
        // The second pattern lies outside the profile folder. "Code Cache" was created beside
        // "Cache" and must not appear.
        QTest::newRow("chrome cache")
            << 1025 << false
            << QStringList{d + "/GPUCache/*",
                           QStringLiteral("~/Library/Caches/Google/Chrome/Default/Cache/*")};
        QTest::newRow("chrome history") << 1026 << false << QStringList{d + "/History", d + "/Visited Links"};
        // Top sites, history and downloads share the one History file, so the same path belongs to
        // several categories.
        QTest::newRow("chrome top sites") << 1028 << false << QStringList{d + "/History"};
        QTest::newRow("chrome login") << 1029 << false << QStringList{d + "/Login Data"};
        QTest::newRow("chrome downloads")
            << 1031 << false
            << QStringList{d + "/Download Service/*", d + "/shared_proto_db/*", d + "/History"};
        QTest::newRow("chrome profile 1 bookmarks")
            << 1050 << false << QStringList{c + "/Profile 1/Bookmarks"};
        // 1043 is category 3 of Profile 1, which holds nothing but bookmarks. The expected result
        // is a record with an empty list, not a missing record.
        QTest::newRow("chrome profile 1 tabs") << 1043 << false << QStringList{};
        QTest::newRow("firefox cookies") << 2021 << false << QStringList{f + "/cookies.sqlite"};
        QTest::newRow("firefox downloads") << 2022 << false << QStringList{f + "/places.sqlite"};
        // Only the cache under Library/Caches is listed for the relative profile. The absolute
        // profile 2040 has its cache2 folder inside itself, which is why row 2043 points into
        // ffwork.
        QTest::newRow("firefox cache")
            << 2023 << false << QStringList{"~/Library/Caches/Firefox/Profiles/abc.default/cache2/*"};
        QTest::newRow("firefox bookmarks")
            << 2026 << false << QStringList{f + "/places.sqlite", f + "/bookmarkbackups/*"};
        // Repeats count: logins.json is expected twice, and the list is compared entry by entry.
        // Safari's History.db is doubled in the same way, so removing duplicates in the catalog
        // would change these rows.
        QTest::newRow("firefox logins")
            << 2028 << false << QStringList{f + "/signons.sqlite", f + "/logins.json", f + "/logins.json"};
        QTest::newRow("firefox absolute cookies") << 2041 << false << QStringList{"~/ffwork/cookies.sqlite"};
        QTest::newRow("firefox absolute cache") << 2043 << false << QStringList{"~/ffwork/cache2/*"};
        // The older wand.dat path comes from a fixed place, and the two others are files of the
        // fixture. Their order depends on the folder, so this row is compared sorted.
        QTest::newRow("opera login data") << 3006 << true
                                          << QStringList{"~/Library/Preferences/Opera Preferences/wand.dat",
                                                         o + "/Login Data", o + "/Web Data"};
        QTest::newRow("opera page history")
            << 3004 << false
            << QStringList{"~/Library/Preferences/Opera Preferences/global_history.dat", o + "/History"};
        QTest::newRow("opera stash") << 3011 << false << QStringList{};
        // The "2:" shows that the path sits in the second slot and the first is empty. Code that
        // reads only the first slot would see nothing here.
        QTest::newRow("safari cookies, no keychain")
            << 4001 << false << QStringList{"2:~/Library/Cookies/Cookies.plist"};
        QTest::newRow("safari downloads") << 4002 << false << QStringList{"2:" + s + "/Downloads.plist"};
        QTest::newRow("safari history")
            << 4004 << false
            << QStringList{s + "/History.db", s + "/History.db", s + "/History.db-lock",
                           s + "/History.db-shm", s + "/History.db-wal"};
        QTest::newRow("safari page icon")
            << 4006 << false
            << QStringList{"~/Library/Caches/com.apple.Safari/Webpage Previews/*", s + "/IconCache/*",
                           s + "/WebpageIcons.db"};
        // One file can stand in both slots of different entries: Bookmarks.plist and the backup
        // page are each listed once per slot.
        QTest::newRow("safari bookmarks")
            << 4008 << false
            << QStringList{s + "/Bookmarks.plist", "2:" + s + "/Bookmarks.plist",
                           "2:" + s + "/AutomaticBookmarksBackup.html", s + "/AutomaticBookmarksBackup.html"};
        QTest::newRow("safari top sites")
            << 4009 << false
            << QStringList{s + "/TopSites.plist",
                           "~/Library/Caches/com.apple.WebKit.PluginProcess",
                           "~/Library/Preferences/com.apple.Safari.LSSharedFileList.plist",
                           "~/Library/Preferences/com.apple.Safari.RSS.plist",
                           "~/Library/Saved Application State/com.apple.Safari.savedState",
                           "~/Library/Caches/com.apple.Safari/Webpage Previews/*"};
        // The fixture has neither cookie file, yet both versions are expected. Bookmarks differ:
        // there only the file that was written is listed.
        QTest::newRow("icab cookies")
            << 7001 << false << QStringList{i + "/iCab 4 Cookies", i + "/iCab 6 Cookies"};
        QTest::newRow("icab bookmarks") << 7002 << false << QStringList{i + "/iCab 6 Bookmarks.plist"};
        QTest::newRow("icab cache") << 7004 << false << QStringList{"~/Library/Caches/iCab/fsCachedData/*"};
    }

    void categoryPatterns()
    {
        QFETCH(int, id);
        QFETCH(bool, anyOrder);
        QFETCH(QStringList, expected);
        QStringList actual = patterns(m_built, id);
        // Sorting both sides drops the order but keeps the number of repeats, so an entry listed
        // twice still has to be expected twice.
        if (anyOrder) {
            actual.sort();
            expected.sort();
        }
        QCOMPARE(actual, expected);
    }

    // Goes over the whole catalog and not over chosen ids, so a stray path in a category without a
    // row of its own is noticed too. Keychains and Profile 7 both lie inside the home, so the
    // first check alone would let them pass.
    void nothingOutsideItsProfile()
    {
        for (const APPLICATIONINFO& r : m_built.m_recordList) {
            for (const PATHINFO& p : r.paths) {
                const QString path = p.path.isEmpty() ? p.second : p.path;
                // The slash after the home path matters: without it a neighbouring folder whose
                // name merely begins like the home's would count as inside.
                QVERIFY2(path.startsWith(m_root.home() + QLatin1Char('/')), qPrintable(path));
                QVERIFY2(!path.contains(QLatin1String("Keychains")), qPrintable(path));
                QVERIFY2(!path.contains(QLatin1String("Profile 7")), qPrintable(path));
            }
        }
    }

    void labelsByLanguage_data()
    {
        // The column is an int, and the value in a row must have exactly the type of its column,
        // hence the int() around the language constants.
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("label");
        QTest::newRow("de chrome session") << int(LangGerman) << 1022 << "Sitzung";
        QTest::newRow("de chrome top sites") << int(LangGerman) << 1028 << "Top-Webseiten";
        QTest::newRow("de firefox login") << int(LangGerman) << 2028 << "Gespeicherte Anmeldung & Passwort";
        QTest::newRow("de opera icons") << int(LangGerman) << 3008 << "Symbole und Miniaturansichten";
        QTest::newRow("de safari last session") << int(LangGerman) << 4007 << "Letzte Sitzung";
        QTest::newRow("de icab auto save") << int(LangGerman) << 7006 << "Autosave-Sitzung";
        // Chrome, Firefox and Safari are checked for the same French words, because the label has
        // to agree between browsers.
        QTest::newRow("fr chrome form values") << int(LangFrench) << 1024 << "Valeurs du formulaire";
        QTest::newRow("fr firefox form values") << int(LangFrench) << 2025 << "Valeurs du formulaire";
        QTest::newRow("fr safari form values") << int(LangFrench) << 4005 << "Valeurs du formulaire";
        QTest::newRow("ja form values") << int(LangJapanese) << 1024 << "フォームの値";
        // A browser's history is its "Verlauf", "historique", "履歴", not the history of the world.
        QTest::newRow("de chrome history") << int(LangGerman) << 1026 << "Verlauf";
        QTest::newRow("fr firefox history") << int(LangFrench) << 2024 << "Historique";
        QTest::newRow("ja chrome history") << int(LangJapanese) << 1026 << "履歴";
        QTest::newRow("fr firefox downloads") << int(LangFrench) << 2022 << "Liste des téléchargements";
        QTest::newRow("nl cookies") << int(LangDutch) << 3001 << "Cookies";
        QTest::newRow("nl session") << int(LangDutch) << 3010 << "Sessie";
        QTest::newRow("it cookies") << int(LangItalian) << 7001 << "Cookie";
        QTest::newRow("it cache") << int(LangItalian) << 2023 << "Cache Internet";
        QTest::newRow("es stash") << int(LangSpanish) << 3011 << "Reserva";
        // A profile label comes from the browser's data and must be the same in German as in
        // English.
        QTest::newRow("profile names stay") << int(LangGerman) << 1040 << "PROFILE 1";
    }

    void labelsByLanguage()
    {
        QFETCH(int, language);
        QFETCH(int, id);
        QFETCH(QString, label);
        // Names are fixed during the build, so the language is set before it. English returns
        // before the comparison, which may leave the method. The call needs this-> because the
        // local variable label hides the method.
        setLanguage(language);
        internetactivity catalog;
        catalog.InetrnetApplicationList(5);
        setLanguage(LangEnglish);
        QCOMPARE(this->label(catalog, id), label);
    }

    // Gives the catalog profile lists with broken, escaping and far too many entries. It must keep
    // its ids unique and inside each browser's block, and keep its paths inside the home.
    void hostileProfileFiles()
    {
        TestRoot root;
        const QString home = root.home();
        app()->m_homePath = home;
        for (const char* bundle : {"/Applications/Google Chrome.app", "/Applications/Firefox.app"})
            QVERIFY(QDir().mkpath(root.path(QLatin1String(bundle))));
        // The outside folder holds a cookie file and a cache folder, so a profile that led there
        // would have something to list. Without them the path checks could pass for want of a
        // match.
        const QString outside = root.base() + QStringLiteral("/outside");
        QVERIFY(QDir().mkpath(outside + QStringLiteral("/cache2")));
        QVERIFY(TestRoot::writeFile(outside + QStringLiteral("/cookies.sqlite"), "x"));
        const QString firefox = home + QLatin1String(kFirefox);
        QVERIFY(QDir().mkpath(firefox + QStringLiteral("/Profiles")));
        QVERIFY(QFile::link(outside, firefox + QStringLiteral("/Profiles/linked")));

        // The first Path has no Name before it and becomes 2020 with a blank label. "only a name"
        // is replaced by the next Name before a valid Path follows, so the quoted name goes to
        // 2040. The paths after that lead upwards, out of the home or through a link, or are
        // empty.
        QByteArray ini = "Path=Profiles/first\n" // before any name
                         "Name=only a name\n"
                         " Path=Profiles/indented\n"     // not a key
                         "Name=q\"uo`te $HOME\xff\xfe\n" // quotes, $, non-UTF-8
                         "Path=Profiles/$(touch pwned) x\n"
                         "Path=../../../../../../etc\n" // escapes through the Firefox folder
                         "Path=/etc\n"                  // absolute outside home
                         "Path=" +
                         QFile::encodeName(outside) +
                         "\n"
                         "Path=Profiles/linked\n" // a link out of home
                         "Path=\n";
        // A thousand more entries are far beyond what Firefox's id block can hold, so the build
        // has to stop by itself.
        for (int i = 0; i < 1000; ++i)
            ini += "[Profile" + QByteArray::number(i) + "]\nName=p" + QByteArray::number(i) +
                   "\nPath=Profiles/p" + QByteArray::number(i) + "\n";
        QVERIFY(TestRoot::writeFile(firefox + QStringLiteral("/profiles.ini"), ini));

        // Chrome: "Local State" naming a hundred real profiles and a path.
        const QString chrome = home + QLatin1String(kChrome);
        // One key tries to climb out of the Chrome folder. The hundred numbered profiles and
        // Default are well-formed names, enough to overrun the block at 20 ids each.
        QByteArray state = R"({"profile":{"info_cache":{"Profile ../../..":{},)";
        for (int i = 0; i < 100; ++i) {
            state += "\"Profile " + QByteArray::number(i) + "\":{},";
            QVERIFY(QDir().mkpath(chrome + QStringLiteral("/Profile %1").arg(i)));
        }
        state += R"("Default":{}}}})";
        QVERIFY(TestRoot::writeFile(chrome + QStringLiteral("/Local State"), state));

        internetactivity catalog;
        QVERIFY(catalog.InetrnetApplicationList(5));
        int chromeProfiles = 0, firefoxProfiles = 0;
        // The set shows up ids given twice, which is what would happen if the profiles of one
        // browser ran on into the next browser's range.
        QSet<int> ids;
        for (const APPLICATIONINFO& r : catalog.m_recordList) {
            QVERIFY2(!ids.contains(r.id), qPrintable(QString::number(r.id)));
            ids << r.id;
            if (r.parentId == 1000)
                ++chromeProfiles;
            if (r.parentId == 2000)
                ++firefoxProfiles;
            // A record in Chrome's range may hang only from the top or from a record in the same
            // range. The check below does the same for Firefox.
            if (r.id >= 1000 && r.id < 2000)
                QVERIFY(r.parentId == 5 || (r.parentId >= 1000 && r.parentId < 2000));
            if (r.id >= 2000 && r.id < 3000)
                QVERIFY(r.parentId == 5 || (r.parentId >= 2000 && r.parentId < 3000));
            QVERIFY(r.id < 3000 || r.parentId == 5); // Opera's block and beyond untouched
            // Together these checks catch the climbing entries, the absolute ones and the linked
            // one, because each would leave its mark in the path.
            for (const PATHINFO& p : r.paths) {
                QVERIFY2(p.path.startsWith(home + QLatin1Char('/')), qPrintable(p.path));
                QVERIFY2(!p.path.contains(QLatin1String("..")), qPrintable(p.path));
                QVERIFY2(!p.path.contains(QLatin1String("/linked")), qPrintable(p.path));
            }
        }
        QCOMPARE(chromeProfiles, 49); // DEFAULT and 48 more: the last one's categories end at 1991
        // The same limit as for Chrome: profile 49 has id 2000 + 49 * 20 = 2980, and a fiftieth
        // would get 3000, which is Opera's id.
        QCOMPARE(firefoxProfiles, 49);
        // 1980 is the last profile and 1991 its eleventh category. For Firefox, 2980 with eight
        // categories ends at 2988.
        QVERIFY(ids.contains(1980) && ids.contains(1991));
        QVERIFY(ids.contains(2980) && ids.contains(2988));
        QCOMPARE(label(catalog, 2020), QString()); // a path before any name
        // The name passes through with quotes, backtick and dollar sign unchanged. The two bytes
        // that aren't UTF-8 become one replacement character each.
        QCOMPARE(label(catalog, 2040), QString::fromUtf8("q\"uo`te $HOME\xef\xbf\xbd\xef\xbf\xbd"));
        // 2041 is the cookie category of the profile whose path looks like a shell command. It
        // exists but is empty, as that folder has no cookie file.
        QCOMPARE(patterns(catalog, 2041), QStringList{});
        // The name is relative, so this looks in the working directory, where a shell that
        // expanded the path would have created the file.
        QVERIFY(!QFile::exists(QStringLiteral("pwned")));
        // The shared home goes back to the fixture, as the local root ends with this method.
        app()->m_homePath = m_root.home();
    }

    // Without bundles the five browsers still get a record each, with their icon but no profiles,
    // categories or paths. The parent id 7 shows that the argument is passed through.
    void nothingInstalled()
    {
        TestRoot root;
        app()->m_homePath = root.home();
        internetactivity catalog;
        QVERIFY(catalog.InetrnetApplicationList(7));
        // The ids aren't evenly spaced: iCab follows Safari at 7000, so they are listed and not
        // computed.
        const int ids[] = {1000, 2000, 3000, 4000, 7000};
        const char* icons[] = {"chrome", "mozila", "opera", "safari", "iCab"};
        QCOMPARE(catalog.m_recordList.size(), 5);
        for (int i = 0; i < 5; ++i) {
            const APPLICATIONINFO& r = catalog.m_recordList[i];
            QCOMPARE(r.id, ids[i]);
            QCOMPARE(r.parentId, 7);
            QVERIFY(!r.installed);
            QVERIFY(r.paths.isEmpty());
            QCOMPARE(r.icon,
                     QStringLiteral(":/images/images/Applications/%1.png").arg(QLatin1String(icons[i])));
        }
        app()->m_homePath = m_root.home();
    }

    // When "Local State" can't be parsed, the profiles come from the folder names. "profile 2" is
    // accepted despite its small letter and shown in capitals, while the system and guest folders
    // and the plain file are left out.
    void chromeWithoutLocalStateListsItsFolders()
    {
        TestRoot root;
        const QString home = root.home();
        app()->m_homePath = home;
        QVERIFY(QDir().mkpath(root.path(QStringLiteral("/Applications/Google Chrome.app"))));
        const QString chrome = home + QLatin1String(kChrome);
        for (const char* f : {"Default", "profile 2", "System Profile", "Guest Profile"})
            QVERIFY(QDir().mkpath(chrome + QLatin1Char('/') + QLatin1String(f)));
        QVERIFY(TestRoot::writeFile(chrome + QStringLiteral("/Profile file"), "x")); // a file is no profile
        QVERIFY(TestRoot::writeFile(chrome + QStringLiteral("/Local State"), "{not json"));

        internetactivity catalog;
        catalog.InetrnetApplicationList(5);
        QStringList profiles;
        for (const APPLICATIONINFO& r : catalog.m_recordList) {
            if (r.parentId == 1000)
                profiles << r.name;
        }
        // The order is checked as well: Default comes first.
        QCOMPARE(profiles, (QStringList{"DEFAULT", "PROFILE 2"}));
        // One Chrome record, two profiles, eleven categories for each and four other browsers make
        // 29. A folder wrongly taken for a profile would add twelve.
        QCOMPARE(catalog.m_recordList.size(), 1 + 2 + 2 * 11 + 4); // and four browsers not installed
        app()->m_homePath = m_root.home();
    }
};

QTEST_GUILESS_MAIN(TestInternetActivity)
#include "tst_internetactivity.moc"
