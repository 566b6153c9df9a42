/*
 * Checks the parts of VantorApp that need no window: start values, the paths worked out from the
 * environment, the order of added items, the time text, the language flags and the emptying of
 * lists. All tests work on the one instance from GetInstance(), and QtTest runs them in the order
 * they are declared, so changes made by one are seen by the next. Path checks also ask LocalDb,
 * RunLock and SchedulerTask, since their files have to land in the same data folder as the
 * settings.
 */
#include "app/VantorApp.h"
#include "platform/RunLock.h"
#include "records/LocalDb.h"
#include "scheduler/SchedulerTask.h"
#include "support/TestRoot.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QtTest>

class TestVantorApp : public QObject
{
    Q_OBJECT

private:
    // Also the place to return to: dataFolderOfEachUser() sets HOME back to this root after each
    // row.
    TestRoot m_root;

private slots:
    // Has to stay the first test. The paths are expected to be empty here, and
    // defaultPathsAreUnderTheRoot() fills them in the shared instance right afterwards.
    void constructionValues()
    {
        VantorApp* app = VantorApp::GetInstance();
        // A second call returns the same pointer; the other tests rely on that when they fetch the
        // instance again.
        QCOMPARE(VantorApp::GetInstance(), app);
        QCOMPARE(app->m_algorithmId, 0);
        QCOMPARE(app->m_verification, 0);
        QCOMPARE(app->m_themeState, 0);
        QCOMPARE(app->m_languageIndex, 0);
        QCOMPARE(app->m_bDarkTheme, false);
        QCOMPARE(app->m_fileRowCounter, 1);
        QCOMPARE(app->m_cloudDummyId, 1);
        QCOMPARE(app->m_xorKey, 0xA7);
        QVERIFY(app->m_settingsPath.isEmpty());
        QVERIFY(app->m_dataPath.isEmpty());
    }

    void defaultPathsAreUnderTheRoot()
    {
        VantorApp* app = VantorApp::GetInstance();
        app->setDefaultPaths();
        QCOMPARE(app->m_dataPath, m_root.data());
        QCOMPARE(app->m_settingsPath, m_root.data("/vxf_setting.plist"));
        QCOMPARE(app->m_tracesSchedulerPath, m_root.data("/vxf_tracesscheduler.plist"));
        QCOMPARE(app->m_homePath, m_root.home());
    }

    // One place decides where a user's data lives: the same rule for an
    // ordinary user and for the administrator, whatever installation root.
    void dataFolderOfEachUser_data()
    {
        // An empty xdgData or xdgConfig is put into the environment as an empty value, and the
        // rows with empty values expect the fallback to .local/share and .config under HOME.
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QByteArray>("xdgData");
        QTest::addColumn<QByteArray>("xdgConfig");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("agents");
        QTest::newRow("ordinary user") << QByteArray("/home/tester") << QByteArray() << QByteArray()
                                       << "/home/tester/.local/share/VantorFileEraser"
                                       << "/home/tester/.config/VantorFileEraser/LaunchAgents";
        QTest::newRow("root") << QByteArray("/root") << QByteArray() << QByteArray()
                              << "/root/.local/share/VantorFileEraser"
                              << "/root/.config/VantorFileEraser/LaunchAgents";
        // The data folder is given with a trailing slash and the configuration folder without one;
        // both have to give a path with single slashes, "/srv/d/" becoming
        // "/srv/d/VantorFileEraser".
        QTest::newRow("own base folders") << QByteArray("/home/tester") << QByteArray("/srv/d/")
                                          << QByteArray("/srv/c") << "/srv/d/VantorFileEraser"
                                          << "/srv/c/VantorFileEraser/LaunchAgents";
        // A relative value such as "data" is ignored as if it were not set, so the result does not
        // depend on the directory the program was started from.
        QTest::newRow("relative base folders are not valid")
            << QByteArray("/home/tester") << QByteArray("data") << QByteArray("conf")
            << "/home/tester/.local/share/VantorFileEraser"
            << "/home/tester/.config/VantorFileEraser/LaunchAgents";
    }

    void dataFolderOfEachUser()
    {
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, xdgData);
        QFETCH(QByteArray, xdgConfig);
        QFETCH(QString, data);
        QFETCH(QString, agents);
        qputenv("HOME", home);
        qputenv("XDG_DATA_HOME", xdgData);
        qputenv("XDG_CONFIG_HOME", xdgConfig);
        VantorApp* app = VantorApp::GetInstance();
        app->setDefaultPaths();
        // All five paths are collected while the row's environment is in force and compared only
        // after it has been put back. A failing QCOMPARE returns at once and would otherwise leave
        // HOME pointing at a foreign home for the tests that follow.
        const QString settings = app->m_settingsPath;
        // These classes are given no folder, so the checks below show that they arrive at the same
        // data folder as the settings path.
        const QString database = LocalDb::databasePath();
        const QString lock = RunLock::lockPath();
        const QString password = SchedulerTask::passwordFilePath();
        const QString agent = SchedulerTask::agentPath(SchedulerTask::Files);
        qputenv("HOME", QFile::encodeName(m_root.home()));
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(settings, data + "/vxf_setting.plist");
        QCOMPARE(database, data + "/VantorFile");
        QCOMPARE(lock, data + "/.ErasureRunning");
        QCOMPARE(password, data + "/.Launcher/.VantorFileEraser");
        // The agent file hangs below the configuration folder, unlike the other four paths, which
        // share the data folder.
        QCOMPARE(agent, agents + "/com.Vantor.VantorLauncherFileFolder.plist");
    }

    void fillListItemOrder()
    {
        VantorApp* app = VantorApp::GetInstance();
        app->m_addedItems.clear();
        for (const char* item : {"a", "b", "c"})
            app->OnFillListItem(QLatin1String(item));
        // The first item keeps its place and a newcomer goes right behind it: "a", then "a b",
        // then "a c b".
        QCOMPARE(app->m_addedItems, (QStringList{"a", "c", "b"}));
    }

    void dateTimeText()
    {
        // Whole seconds: the text's moment lies between the two taken around it.
        const QDateTime before = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
        const QString text = VantorApp::OnChangeDateTime();
        // Needs no rounding, unlike the moment before: dropping the milliseconds can only make the
        // text earlier. At 12:00:00.700 the text says 12:00:00, which an unrounded start would
        // wrongly place after it.
        const QDateTime after = QDateTime::currentDateTime();
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$")).match(text).hasMatch());
        const QDateTime parsed = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        QVERIFY2(before <= parsed && parsed <= after, qPrintable(text));
    }

    void languageFlags_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("expected");
        // Types 0 to 6 are kept as they are; the two rows after the loop lie just outside that
        // range and fall back to 0.
        for (int t = 0; t < 7; ++t)
            QTest::addRow("%d", t) << t << t;
        QTest::newRow("7 is English") << 7 << 0;
        QTest::newRow("-1 is English") << -1 << 0;
    }

    void languageFlags()
    {
        QFETCH(int, type);
        QFETCH(int, expected);
        VantorApp* app = VantorApp::GetInstance();
        app->setLanguageType(type);
        QCOMPARE(app->languageType(), expected);
        // Adds the six flags as numbers, so the sum tells how many are set, though not which one.
        // English has no flag of its own, hence 0 for type 0 and exactly 1 for the others.
        const int set = int(app->m_bGerman) + app->m_bFrench + app->m_bItalian + app->m_bSpanish +
                        app->m_bJapanese + app->m_bDutch;
        QCOMPARE(set, expected == 0 ? 0 : 1);
    }

    void freeFunctionsEmptyTheLists()
    {
        VantorApp* app = VantorApp::GetInstance();
        app->m_selectedFilesFolders << QStringLiteral("x");
        app->m_selectedVolumes << QStringLiteral("v");
        DISKINFO disk;
        disk.volumes.append(PARTITIONINFO());
        // The list receives a copy of the record, so emptying the list must leave the local disk
        // and its one volume as they were.
        app->m_diskList.append(disk);
        app->FreeErasureSummaryList();
        QVERIFY(app->FreeDiskInfo());
        QVERIFY(app->m_selectedFilesFolders.isEmpty() && app->m_selectedVolumes.isEmpty());
        QVERIFY(app->m_diskList.isEmpty());
        // The volume records the disk copy pointed to are still the builder's.
        QCOMPARE(disk.volumes.size(), 1);
        QVERIFY(!app->CreateLogFile(QStringLiteral("line")));
    }
};

// Runs with a QCoreApplication only, so these tests need no display.
QTEST_GUILESS_MAIN(TestVantorApp)
#include "tst_vantorapp.moc"
