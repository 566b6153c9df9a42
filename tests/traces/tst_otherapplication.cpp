/*
 * Checks the records that otherapplication builds for VLC, Flash Player and MPlayer, with their
 * path patterns and translated names. initTestCase lays out one fixture in m_root, in which the
 * first two are installed and MPlayer isn't; only the MPlayer test uses a root of its own. The
 * home folder and the language belong to the shared VantorApp, so what a test changes there must
 * be put back.
 */
#include "TraceRecords.h"
#include "app/VantorApp.h"
#include "support/TestRoot.h"
#include "traces/OtherApplication.h"

#include <QDir>
#include <QtTest>

class TestOtherApplication : public QObject
{
    Q_OBJECT

    TestRoot m_root;
    VantorApp* app() { return VantorApp::GetInstance(); }

private slots:
    void initTestCase()
    {
        // VLC in the home's Applications, Flash Player only as its third fixed candidate.
        QVERIFY(QDir().mkpath(m_root.home() + QStringLiteral("/Applications/VLC.app")));
        QVERIFY(QDir().mkpath(
            m_root.path(QStringLiteral("/Applications/Utilities/Adobe Flash Player Install Manager.app"))));
        app()->m_homePath = m_root.home();
    }

    // Runs after each test and each data row, even a failed one, so the language of a
    // labelsByLanguage row can't reach a test that expects English names.
    void cleanup() { app()->setLanguageType(LangEnglish); }

    void recordsAndPatterns()
    {
        otherapplication catalog;
        QVERIFY(catalog.OtherApplicationList(40));
        // An application comes before its categories, which carry its id as parentId. MPlayer is
        // absent and so its playlist category 503001 isn't built, which leaves six records.
        const int ids[] = {501000, 501001, 502000, 502001, 502002, 503000};
        const int parents[] = {40, 501000, 40, 502000, 502000, 40};
        const char* names[] = {"VLC",     "Recent File",    "Adobe Flash Player",
                               "Cookies", "Internet Cache", "MPlayer"};
        const QVector<APPLICATIONINFO>& r = catalog.m_recordList;
        QCOMPARE(r.size(), 6);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(r[i].id, ids[i]);
            QCOMPARE(r[i].parentId, parents[i]);
            QCOMPARE(r[i].installed, i != 5);
            QCOMPARE(r[i].name, QLatin1String(names[i]));
        }
        QCOMPARE(r[5].icon, QStringLiteral(":/images/images/Applications/mplayer.png"));
        QCOMPARE(r[2].icon, QStringLiteral(":/images/images/Applications/adobe_flash_player.png"));

        const QString home = m_root.home();
        const QString sfl = home + QStringLiteral("/Library/Application Support/com.apple.sharedfilelist/"
                                                  "com.apple.LSSharedFileList.ApplicationRecentDocuments/");
        const QVector<PATHINFO>& vlc = r[1].paths;
        QCOMPARE(vlc.size(), 4);
        // The preference file goes into the second slot with path empty, the recent-document files
        // into path.
        QVERIFY(vlc[0].path.isEmpty());
        QCOMPARE(vlc[0].second,
                 home + QStringLiteral("/Library/Preferences/org.videolan.vlc.LSSharedFileList.plist"));
        QCOMPARE(vlc[1].path, sfl + QStringLiteral("org.videolan.vlc.sfl2"));
        QCOMPARE(vlc[2].path, sfl + QStringLiteral("org.videolan.vlc.sfl"));
        QCOMPARE(vlc[3].path, sfl + QStringLiteral("org.videolan.vlc.sfl3"));
        QVERIFY(vlc[3].second.isEmpty());
        const QVector<PATHINFO>& cookies = r[3].paths;
        QCOMPARE(cookies.size(), 2);
        QCOMPARE(cookies[0].path,
                 home + QStringLiteral("/Library/Preferences/Macromedia/Flash Player/#SharedObjects/*"));
        QVERIFY(cookies[1].path.endsWith(QLatin1String("/Flash Player/macromedia.com/support/*")));
        QCOMPARE(r[4].paths.size(), 1);
        QCOMPARE(r[4].paths[0].path, home + QStringLiteral("/Library/Caches/Adobe/Flash Player/*"));
    }

    void mplayerPlaylistIsPreferenceTraces()
    {
        TestRoot root;
        QVERIFY(QDir().mkpath(root.path(QStringLiteral("/Applications/MPlayer OSX.app"))));
        // The home has to move along with the root, as the expected paths start with the new
        // root's home.
        app()->m_homePath = root.home();
        otherapplication catalog;
        catalog.OtherApplicationList(40);
        // Restored right after the build and before the first check, since a failing QVERIFY
        // returns and the later tests would keep the wrong home.
        app()->m_homePath = m_root.home();
        const APPLICATIONINFO* playlist = record(catalog, 503001);
        QVERIFY(playlist);
        QCOMPARE(playlist->paths.size(), 2);
        for (const PATHINFO& p : playlist->paths)
            QVERIFY(p.path.isEmpty() &&
                    p.second.startsWith(root.home() + QStringLiteral("/Library/Preferences/hu.")));
    }

    void labelsByLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("labels"); // 501001, 502001, 502002
        QTest::newRow("nl") << int(LangDutch) << QStringList{"Recent bestand", "Cookies", "Internet-cache"};
        QTest::newRow("it") << int(LangItalian) << QStringList{"File recente", "Cookie", "Cache Internet"};
        QTest::newRow("de") << int(LangGerman) << QStringList{"Zuletzt verwendete Datei", "Cookies", "Internet-Cache"};
        QTest::newRow("ja") << int(LangJapanese)
                            << QStringList{"最近のファイル", "クッキー", "インターネットキャッシュ"};
    }

    void labelsByLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, labels);
        // The language has to be set before the build, because a record stores its name as
        // finished text.
        app()->setLanguageType(language);
        otherapplication catalog;
        catalog.OtherApplicationList(40);
        QStringList actual;
        for (int id : {501001, 502001, 502002}) {
            const APPLICATIONINFO* r = record(catalog, id);
            QVERIFY(r);
            actual << r->name;
        }
        QCOMPARE(actual, labels);
    }
};

QTEST_GUILESS_MAIN(TestOtherApplication)
#include "tst_otherapplication.moc"
