/*
 * Tests the record list that chatapplication builds for chat programs in a temporary folder tree.
 * The fixture is laid out first, then home and language are set on the shared VantorApp, and one
 * catalog is built from them. The tests of the tree and of the path patterns read that one
 * catalog. Tests that need another language or an empty home build their own catalog and then put
 * the shared setting back.
 */
#include "TraceRecords.h"
#include "app/VantorApp.h"
#include "support/TestRoot.h"
#include "traces/ChatApplication.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class TestChatApplication : public QObject
{
    Q_OBJECT

    TestRoot m_root;
    chatapplication m_built; // built on the fixture, in English
    VantorApp* app() { return VantorApp::GetInstance(); }

    // Turns a record's paths into text that doesn't depend on where the temporary home lies, by
    // writing "~" for it. The order of the paths is kept, so callers check order as well. An id
    // without a record gives an empty list too; recordTree is what shows that the record is there.
    QStringList patterns(int id)
    {
        QStringList out;
        if (const APPLICATIONINFO* r = record(m_built, id)) {
            for (const PATHINFO& p : r->paths)
                out << QString(p.path).replace(m_root.home(), QStringLiteral("~"));
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        const QString home = m_root.home();
        // Messages only in /System/Applications, Skype in the home's Applications, ICQ in /Applications.
        QVERIFY(QDir().mkpath(m_root.path(QStringLiteral("/System/Applications/Messages.app"))));
        QVERIFY(QDir().mkpath(home + QStringLiteral("/Applications/Skype.app")));
        QVERIFY(QDir().mkpath(m_root.path(QStringLiteral("/Applications/ICQ.app"))));

        const QString icq = home + QStringLiteral("/Library/Application Support/ICQ");
        const QString container =
            home + QStringLiteral("/Library/Containers/com.icq.macicq/Data/Library/Application Support/ICQ");
        // Two account folders hold a real archive folder: 1111 in the home's ICQ folder and 3333
        // in the container. The other two must not turn up in the patterns: the archive of 2222 is
        // a plain file, and "linked" leads out of the home.
        QVERIFY(TestRoot::writeFile(icq + QStringLiteral("/history.sqlite"), "x"));
        QVERIFY(QDir().mkpath(icq + QStringLiteral("/1111/archive")));
        QVERIFY(TestRoot::writeFile(icq + QStringLiteral("/2222/archive"), "a file, not a folder"));
        QVERIFY(QDir().mkpath(container + QStringLiteral("/3333/archive")));
        const QString outside = m_root.base() + QStringLiteral("/outside");
        QVERIFY(QDir().mkpath(outside + QStringLiteral("/archive")));
        QVERIFY(QFile::link(outside, container + QStringLiteral("/linked")));

        // Home and language have to be in place before the list is built, since paths and names
        // are fixed in the records at that point.
        app()->m_homePath = home;
        app()->setLanguageType(LangEnglish);
        QVERIFY(m_built.ChatApplicationList(30));
    }

    void recordTree()
    {
        // The expected rows stand in list order: a program comes directly before its categories.
        // Adium has no bundle in the fixture, so it has one row with installed false and no
        // categories.
        struct Expected
        {
            int id, parentId;
            bool installed;
            const char* name;
        };
        const Expected expected[] = {
            {401000, 30, true, "Messages"},
            {401001, 401000, true, "Chat History"},
            {401002, 401000, true, "Recent Items"},
            {401003, 401000, true, "Cache"},
            {403000, 30, true, "Skype"},
            {403001, 403000, true, "Cache"},
            {403002, 403000, true, "Cookies"},
            {403003, 403000, true, "Settings"},
            {406000, 30, false, "Adium"},
            {407000, 30, true, "ICQ"},
            {407001, 407000, true, "Chat History"},
            {407002, 407000, true, "Cache"},
        };
        const QVector<APPLICATIONINFO>& r = m_built.m_recordList;
        // The sizes are compared first, because the loop indexes expected by the size of the
        // actual list. A mismatch ends the test before a read past the array.
        QCOMPARE(r.size(), int(sizeof expected / sizeof expected[0]));
        for (int i = 0; i < r.size(); ++i) {
            QCOMPARE(r[i].id, expected[i].id);
            QCOMPARE(r[i].parentId, expected[i].parentId);
            QCOMPARE(r[i].installed, expected[i].installed);
            QCOMPARE(r[i].name, QLatin1String(expected[i].name));
        }
        // Index 8 is Adium: four Messages rows and four Skype rows come before it. Index 2 is a
        // category and has the folder icon, not a program's own.
        QCOMPARE(r[8].icon, QStringLiteral(":/images/images/Applications/adium.png"));
        QVERIFY(r[8].paths.isEmpty());
        QCOMPARE(r[2].icon, QStringLiteral(":/images/images/Applications/img_Folder.png"));
        // Both lists must be empty again once the build is done; the results are in m_recordList.
        QVERIFY(m_built.m_pathList.isEmpty() && m_built.m_matchList.isEmpty());
    }

    void categoryPatterns_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("expected");
        const QString sfl = QStringLiteral("~/Library/Application Support/com.apple.sharedfilelist/"
                                           "com.apple.LSSharedFileList.ApplicationRecentDocuments/");
        const QString skype = QStringLiteral("~/Library/Application Support/Microsoft/Skype for Desktop");
        // The fixture writes no Messages files, yet the pattern is expected: these paths are
        // listed whether or not something is there.
        QTest::newRow("messages history") << 401001 << QStringList{"~/Library/Messages/*"};
        QTest::newRow("messages recent")
            << 401002
            << QStringList{"~/Library/Preferences/com.apple.iChat.LSSharedFileList.plist",
                           "~/Library/Preferences/com.apple.iChat.plist", sfl + "com.apple.ichat.sfl",
                           sfl + "com.apple.ichat.sfl2"};
        QTest::newRow("messages cache")
            << 401003
            << QStringList{"~/Library/Caches/com.apple.iChat/*",
                           "~/Library/Containers/com.apple.iChat/Data/Library/Caches/*"};
        QTest::newRow("skype cache") << 403001 << QStringList{skype + "/Cache/*", skype + "/GPUCache/*"};
        // Unlike the cache and settings rows beside it, this category stays empty when the fixture
        // has no cookie file.
        QTest::newRow("skype cookies, none found") << 403002 << QStringList{};
        QTest::newRow("skype settings")
            << 403003 << QStringList{skype + "/skylib/*", skype + "/Local Storage/*"};
        // The history file comes first, then the archives, with container account 3333 ahead of
        // home account 1111. Accounts 2222 and "linked" are left out.
        QTest::newRow("icq history and archives, container first")
            << 407001
            << QStringList{
                   "~/Library/Application Support/ICQ/history.sqlite",
                   "~/Library/Containers/com.icq.macicq/Data/Library/Application Support/ICQ/3333/archive/*",
                   "~/Library/Application Support/ICQ/1111/archive/*"};
        QTest::newRow("icq cache") << 407002
                                   << QStringList{"~/Library/Caches/com.icq.macicq/ChatImagesCache/*"};
    }

    void categoryPatterns()
    {
        QFETCH(int, id);
        QFETCH(QStringList, expected);
        QCOMPARE(patterns(id), expected);
    }

    void labelsByLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("label");
        QTest::newRow("de history") << int(LangGerman) << 401001 << "Chatverlauf";
        QTest::newRow("de cache") << int(LangGerman) << 401003 << "Zwischenspeicher";
        QTest::newRow("fr recent") << int(LangFrench) << 401002 << "Éléments récents";
        QTest::newRow("ja settings") << int(LangJapanese) << 403003 << "設定";
        QTest::newRow("it cookies") << int(LangItalian) << 403002 << "Cookie";
        // For Italian and Spanish the expected cache label is the same word as in English, whereas
        // German has a word of its own.
        QTest::newRow("it cache stays English") << int(LangItalian) << 407002 << "Cache";
        QTest::newRow("es cache stays English") << int(LangSpanish) << 403001 << "Cache";
        QTest::newRow("nl cookies") << int(LangDutch) << 403002 << "Cookies";
        QTest::newRow("nl settings") << int(LangDutch) << 403003 << "Instellingen";
    }

    void labelsByLanguage()
    {
        QFETCH(int, language);
        QFETCH(int, id);
        QFETCH(QString, label);
        // The language must be set before the build, because names are taken over then. English is
        // restored before the checks, so a failed check can't carry the language into the next
        // row.
        app()->setLanguageType(language);
        chatapplication catalog;
        catalog.ChatApplicationList(30);
        app()->setLanguageType(LangEnglish);
        // The pointer leads into catalog's own list and is valid only as long as catalog is alive
        // and unchanged.
        const APPLICATIONINFO* r = record(catalog, id);
        QVERIFY(r);
        QCOMPARE(r->name, label);
    }

    // With no bundles created, the four programs still appear, in the same order, but without
    // categories. Building with 7 and not 30 shows that the argument becomes the parent id of the
    // top records.
    void nothingInstalled()
    {
        TestRoot root;
        app()->m_homePath = root.home();
        chatapplication catalog;
        QVERIFY(catalog.ChatApplicationList(7));
        const int ids[] = {401000, 403000, 406000, 407000};
        QCOMPARE(catalog.m_recordList.size(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(catalog.m_recordList[i].id, ids[i]);
            QCOMPARE(catalog.m_recordList[i].parentId, 7);
            QVERIFY(!catalog.m_recordList[i].installed);
        }
        app()->m_homePath = m_root.home();
    }
};

QTEST_GUILESS_MAIN(TestChatApplication)
#include "tst_chatapplication.moc"
