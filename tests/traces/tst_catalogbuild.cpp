/*
 * Tests how the trace catalog is built from two made-up volumes and a temporary root folder. The
 * application object, the trace families and the volume parser are globals that live as long as
 * the process, so each test goes through a helper that empties them, puts the volumes in and runs
 * the build. The tests then compare the resulting lists by id, order, parent and label. A scripted
 * disk tool and a recording command runner take the place of the real ones, so the results don't
 * depend on the machine's disks or user.
 */
#include "app/VantorApp.h"
#include "platform/CommandRunner.h"
#include "platform/DiskTool.h"
#include "platform/Root.h"
#include "support/ScriptedDiskTool.h"
#include "support/RecordingCommandRunner.h"
#include "support/TestRoot.h"
#include "traces/ChatApplication.h"
#include "traces/InternetActivity.h"
#include "traces/MacApplication.h"
#include "traces/OtherApplication.h"
#include "traces/SystemTraces.h"
#include "traces/TraceCatalog.h"
#include "volumes/GetVolumes.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The catalog is built once per process; the tests start every build from nothing.
void resetCatalog()
{
    // What the program releases at exit, and the lists it keeps until the end.
    VantorApp::GetInstance()->FreeMemory();
    VantorApp::GetInstance()->m_categoryList.clear();
    m_internetactivity.FreeRecordList();
    m_getvolumes.FreeGetVolumesInfo();
}

// Keeps order and duplicates, so comparing two results checks the sequence as well as the content.
QVector<int> ids(const QVector<APPLICATIONINFO>& list)
{
    QVector<int> out;
    for (const APPLICATIONINFO& r : list)
        out << r.id;
    return out;
}

// Path patterns are compared by number, not by text; the other listed fields must be equal.
bool sameRecord(const APPLICATIONINFO& a, const APPLICATIONINFO& b)
{
    return a.id == b.id && a.parentId == b.parentId && a.name == b.name && a.icon == b.icon &&
           a.installed == b.installed && a.paths.size() == b.paths.size() && a.treeItem == b.treeItem;
}

} // namespace

class TestCatalogBuild : public QObject
{
    Q_OBJECT

    TestRoot m_root;
    ScriptedDiskTool m_disks; // answers nothing: the volumes come from the parser's list
    RecordingCommandRunner m_runner;
    VantorApp* app() { return VantorApp::GetInstance(); }

    // Seeds one disk with two volumes and runs a full build. The whoami argument is what the
    // command runner answers if the build asks for the user name; by default the answer is empty.
    void build(const QByteArray& whoami = QByteArray())
    {
        // Must come before the disk list is filled, since the reset also frees the volumes held by
        // m_getvolumes.
        resetCatalog();
        PARTITIONINFO root, data;
        root.volumeName = QStringLiteral("Macintosh HD");
        root.mountPoint = QStringLiteral("/");
        root.fileSystem = QStringLiteral("APFS");
        data.volumeName = QStringLiteral("Data");
        data.mountPoint = QStringLiteral("/Volumes/Data");
        DISKINFO disk;
        disk.volumes = {root, data};
        m_getvolumes.m_diskList = {disk};
        // Calls are counted per build, so those recorded by an earlier test have to go first.
        m_runner.clear();
        m_runner.setAnswer(QStringLiteral("whoami"), 0, whoami);
        QVERIFY(app()->GetVXFInfo());
    }

private slots:
    void initTestCase()
    {
        // These tests hold the catalog to its macOS tables.
        SetCatalogPlatform(TracePlatform::MacOS);
        QVERIFY(m_root.isValid());
        DiskTool::setInstance(&m_disks);
        CommandRunner::setInstance(&m_runner);
        // These two folders decide which applications count as installed: the expected Safari
        // records and the installed flag of VLC rest on them.
        QVERIFY(QDir().mkpath(m_root.path(QStringLiteral("/Applications/Safari.app"))));
        QVERIFY(QDir().mkpath(m_root.path(QStringLiteral("/Applications/VLC.app"))));
    }

    void cleanupTestCase()
    {
        // Both instances point to members of this object, so they are withdrawn before it is
        // destroyed.
        DiskTool::setInstance(nullptr);
        CommandRunner::setInstance(nullptr);
        resetCatalog();
    }

    // Runs after every test function and every data row, also after a failed one, so a language
    // chosen by one row doesn't reach the next.
    void cleanup() { app()->setLanguageType(LangEnglish); }

    void listsInBuildOrder()
    {
        // A marker value: with a home folder at hand the build runs no command and must leave the
        // user name as it was.
        app()->m_userName = QStringLiteral("kept");
        build();
        VantorApp* a = app();
        QCOMPARE(a->m_homePath, m_root.home());
        QCOMPARE(a->m_userName, QStringLiteral("kept"));
        QVERIFY(m_runner.calls().isEmpty());

        // m_appList: the top nodes around each family's records, copied whole.
        QVector<int> expected{7, 705000, 705001, 4, 20};
        // Only the heading ids are written out. The records between them are taken from the
        // families, so the check is about where each family is placed, not what it holds.
        expected += ids(m_macapplication.m_recordList);
        expected << 30;
        expected += ids(m_chatapplication.m_recordList);
        expected << 40;
        expected += ids(m_otherapplication.m_recordList);
        expected << 5;
        expected += ids(m_internetactivity.m_recordList);
        expected << 3;
        expected += ids(m_systemtraces.m_recordList);
        QCOMPARE(ids(a->m_appList), expected);
        QCOMPARE(a->m_appList[1].name, QStringLiteral("Macintosh HD"));
        QCOMPARE(a->m_appList[1].parentId, 7);
        QCOMPARE(a->m_appList[0].icon, QStringLiteral(":/images/images/Traces/Drive.png"));
        QCOMPARE(a->m_diskList.size(), 1);

        // The families were built with their category ids as parents.
        QCOMPARE(m_chatapplication.m_recordList.first().parentId, 30);
        QCOMPARE(m_otherapplication.m_recordList.first().parentId, 40);
        QCOMPARE(m_otherapplication.m_recordList.first().installed, true); // VLC
        QCOMPARE(m_internetactivity.m_recordList.size(), 5 + 10);          // Safari and its categories
        QCOMPARE(m_systemtraces.m_recordList.first().parentId, 3);

        QVector<int> categories;
        QVector<int> categoryParents;
        for (const CATEGORYINFO& c : a->m_categoryList) {
            categories << c.id;
            categoryParents << c.parentId;
        }
        // Categories are the volumes, under node 7, and the three top groups with parent 0. The
        // application headings 20, 30 and 40 are not among them.
        QCOMPARE(categories, (QVector<int>{705000, 705001, 4, 5, 3}));
        QCOMPARE(categoryParents, (QVector<int>{7, 7, 0, 0, 0}));
        const CATEGORYINFO& volumeNode = a->m_categoryList.first();
        QCOMPARE(volumeNode.name, QStringLiteral("Macintosh HD"));
        QCOMPARE(volumeNode.second, QStringLiteral("APFS"));
        QCOMPARE(volumeNode.third, QStringLiteral("/"));
        QCOMPARE(volumeNode.icon, QStringLiteral(":/images/images/Traces/Drive.png"));

        // This list starts at heading 20 and leaves out its parent 4; the internet and system
        // lists below hold no heading at all.
        QVector<int> applicationTraces{20};
        applicationTraces += ids(m_macapplication.m_recordList);
        applicationTraces << 30;
        applicationTraces += ids(m_chatapplication.m_recordList);
        applicationTraces << 40;
        applicationTraces += ids(m_otherapplication.m_recordList);
        QCOMPARE(ids(a->m_applicationTracesList), applicationTraces);
        QCOMPARE(ids(a->m_internetTracesList), ids(m_internetactivity.m_recordList));
        QCOMPARE(ids(a->m_systemTracesList), ids(m_systemtraces.m_recordList));

        // Every trace-list record stands on m_appList too, equal, in the same relative order.
        for (const QVector<APPLICATIONINFO>* list :
             {&a->m_applicationTracesList, &a->m_internetTracesList, &a->m_systemTracesList}) {
            // The position only moves forward within a list, so a record standing earlier than its
            // predecessor is not found. For example, heading 20 matches at index 4 and the search
            // for the next record starts at 5.
            int at = 0;
            for (const APPLICATIONINFO& r : *list) {
                while (at < a->m_appList.size() && !sameRecord(a->m_appList[at], r))
                    ++at;
                QVERIFY2(at < a->m_appList.size(), qPrintable(QString::number(r.id)));
                ++at;
            }
        }
    }

    void topLabels_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<bool>("french");
        QTest::addColumn<bool>("japanese");
        QTest::addColumn<QStringList>("labels"); // ids 7, 4, 20, 30, 40, 5, 3
        QTest::newRow("english") << false << false << false
                                 << QStringList{"Erase Now",        "Application Traces", "Mac Application",
                                                "Chat Application", "Other Application",  "Browsing Activity",
                                                "System Traces"};
        QTest::newRow("german") << true << false << false
                                << QStringList{"Erase Now",      "Anwendungsspuren", "Mac-Anwendung",
                                               "Chat-Anwendung", "Andere Anwendung", "Browseraktivität",
                                               "Systemspuren"};
        // Whole words in every language: the tree has room for them.
        QTest::newRow("japanese") << false << false << true
                                  << QStringList{"Erase Now",
                                                 "アプリケーションの痕跡",
                                                 "Macアプリケーション",
                                                 "チャットアプリケーション",
                                                 "他のアプリケーション",
                                                 "閲覧履歴",
                                                 "システムの痕跡"};
        // With both flags set, French must win.
        QTest::newRow("french before japanese")
            << false << true << true
            << QStringList{"Erase Now",           "Traces d'applications", "Application Mac",
                           "Application de chat", "Autre application",     "Activité de navigation",
                           "Traces du système"};
    }

    void topLabels()
    {
        QFETCH(bool, german);
        QFETCH(bool, french);
        QFETCH(bool, japanese);
        QFETCH(QStringList, labels);
        app()->setLanguageType(LangEnglish);
        // The flags are set directly, which lets a row switch on two languages at once.
        app()->m_bGerman = german;
        app()->m_bFrench = french;
        app()->m_bJapanese = japanese;
        build();
        QStringList actual;
        // Collects in the order of the labels column, whatever the list order. A missing or
        // repeated id changes the length and fails the comparison.
        for (int id : {7, 4, 20, 30, 40, 5, 3}) {
            for (const APPLICATIONINFO& r : app()->m_appList) {
                if (r.id == id && r.parentId != 7)
                    actual << r.name;
            }
        }
        QCOMPARE(actual, labels);
        QCOMPARE(app()->m_categoryList.last().name, labels.last());
        if (german) {
            // The families follow the language too.
            const QVector<APPLICATIONINFO>& browsers = app()->m_internetTracesList;
            QCOMPARE(browsers[4].id, 4001);
            QCOMPARE(browsers[4].name, QStringLiteral("Cookies"));
            // "Cookies" reads the same in English and German, so this name is the one that shows
            // the translation.
            QCOMPARE(browsers[5].name, QStringLiteral("Download-Liste"));
        }
    }

    void homeFromWhoami_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("home");
        QTest::newRow("root") << QByteArray("root\n") << Root::path(QStringLiteral("/private/var/root"));
        QTest::newRow("another user") << QByteArray("alice\n") << QString();
        QTest::newRow("nothing") << QByteArray() << QString();
    }

    void homeFromWhoami()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, home);
        const QByteArray savedHome = qgetenv("HOME");
        // An empty HOME makes the build fall back on whoami.
        qputenv("HOME", "");
        build(answer);
        // Restored before the first check, because a failing QCOMPARE returns at once and would
        // leave HOME empty for later tests.
        qputenv("HOME", savedHome);
        QCOMPARE(app()->m_homePath, home);
        // The answer is kept untrimmed: "root\n" is stored with its newline, yet still leads to
        // root's home folder.
        QCOMPARE(app()->m_userName, QString::fromUtf8(answer));
        QCOMPARE(m_runner.calls().size(), 1);
        QCOMPARE(m_runner.calls().first().program, QStringLiteral("whoami"));
        // Without a home folder no per-user pattern is made, so none is rooted at "/".
        for (const APPLICATIONINFO& r : app()->m_appList) {
            for (const PATHINFO& p : r.paths) {
                const QString path = p.path.isEmpty() ? p.second : p.path;
                // An empty home joined with "/Library/Safari" would give a path starting at the
                // system root. With a home set, the check is for a doubled slash where the parts
                // join.
                QVERIFY2(home.isEmpty() ? !path.startsWith(QLatin1String("/Library/Safari"))
                                        : !path.contains(QLatin1String("//")),
                         qPrintable(path));
            }
        }
        // The application object outlives this row, so its home path is put back.
        app()->m_homePath = m_root.home();
    }
};

// No GUI is needed, as icons are compared only as path strings.
QTEST_GUILESS_MAIN(TestCatalogBuild)
#include "tst_catalogbuild.moc"
