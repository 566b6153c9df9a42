/*
 * Drives VantorApp's settings load and save against a real plist file in a temporary root. A
 * typical test puts chosen values on disk with writeSettings(), calls InitSettings(false) to load
 * them, and then compares the members of the one shared VantorApp, or reads the file back through
 * a second QSettings. InitSettings(true) is the save direction. Because the application object is
 * shared, values left by one test are still in memory for the next; only the paths are set anew
 * before each test. A test that depends on a starting value therefore has to set it itself.
 */
#include "app/VantorApp.h"
#include "platform/PlistFormat.h"
#include "platform/SystemFacts.h"
#include "support/TestRoot.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

#include <sys/stat.h>

class TestSettings : public QObject
{
    Q_OBJECT

private:
    // Built together with the test object, so the root exists before initTestCase() asks the
    // application for its paths.
    TestRoot m_root;
    VantorApp* app() { return VantorApp::GetInstance(); }
    // Asked anew on every use, not kept, because foldersAreNotOpenToEveryone() moves the
    // application's paths to another root for a while.
    QString settingsPath() { return app()->m_settingsPath; }
    void resetFile()
    {
        QFile::remove(settingsPath());
        // QSettings may leave a lock file beside the settings file; it goes too, so that the next
        // load meets a folder without traces of the last test.
        QFile::remove(settingsPath() + QStringLiteral(".lock"));
    }
    void writeSettings(const QVariantMap& values)
    {
        // QSettings merges new values into a file that exists. Without the removal, keys of an
        // earlier test would survive and a "missing" key would not be missing.
        resetFile();
        QSettings s(settingsPath(), PlistFormat::format());
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            s.setValue(it.key(), it.value());
        // Pushes the values to disk before the application opens the same file, and brings any
        // write error into status() for the check below.
        s.sync();
        QCOMPARE(s.status(), QSettings::NoError);
    }

private slots:
    void initTestCase()
    {
        // QtTest runs no test function when initTestCase() fails, so an unusable root stops the
        // whole run here.
        QVERIFY(m_root.isValid());
        app()->setDefaultPaths();
        // Guards the user's own settings: resetFile() deletes whatever settingsPath() names, so
        // the path has to lie inside the temporary root before any test runs.
        QVERIFY(settingsPath().startsWith(m_root.data()));
    }

    // A test may point the paths at a root of its own; every test starts from ours.
    void init() { app()->setDefaultPaths(); }

    void createsFileWithDocumentedKeys()
    {
        // With no file present, the load itself has to create one and fill in the defaults.
        resetFile();
        QVERIFY(app()->InitSettings(false));
        QVERIFY(QFile::exists(settingsPath()));

        QSettings s(settingsPath(), PlistFormat::format());
        // The complete set, 25 keys. The comparison below is for equality, so an extra key fails
        // the test just as a missing one does; a key added to the defaults has to be added here
        // and to the count in fileIsARealPlistForOwnerOnly().
        const QStringList expected = {
            "VXF_Algorithm", "VXF_Verification", "VXF_Theme", "VXF_State", "VXF_LogPath", "VXF_CheckUpdate",
            "VXF_UpdateSchedule", "SupportLink", "ErasurePersonName", "ErasurePersonDepartment",
            "ValidatorPersonName", "ValidatorPersonDepartment", "ValidatorSignaturePath",
            "TechnicianSignaturePath", "TopLogoPath", "WatermarkPath", "ReportHeader", "MAcAddress", "OSName",
            "Version", "SystemManufacturer", "ModelName", "CloudURL", "CloudUserId", "CloudPassword"};
        QStringList keys = s.allKeys();
        // Both lists are sorted because the order of keys in the file is not part of what is
        // promised.
        keys.sort();
        QStringList sortedExpected = expected;
        sortedExpected.sort();
        QCOMPARE(keys, sortedExpected);
        for (const char* key : {"VXF_Algorithm", "VXF_Verification", "VXF_Theme", "VXF_State",
                                "VXF_CheckUpdate", "VXF_UpdateSchedule"})
            QCOMPARE(s.value(QLatin1String(key)).toString(), QStringLiteral("0"));
        // A fresh file does not hold these two keys, yet saveLeavesLanguageAndCloudKeysAlone()
        // shows that a save keeps them when they are already there.
        QVERIFY(!s.contains(QStringLiteral("VXF_Language")));
        QVERIFY(!s.contains(QStringLiteral("CloudDummyID")));
        // A missing key would read as an empty text as well; that these keys exist is already
        // settled by the list comparison above.
        for (const char* key : {"VXF_LogPath", "SupportLink", "ErasurePersonName", "ReportHeader", "CloudURL",
                                "CloudUserId", "CloudPassword"})
            QCOMPARE(s.value(QLatin1String(key)).toString(), QString());
        // The computer's facts come from the running system, not from fixed texts.
        QCOMPARE(s.value("OSName").toString(), SystemFacts::osName());
        QCOMPARE(s.value("Version").toString(), SystemFacts::osVersion());
        QCOMPARE(s.value("SystemManufacturer").toString(), SystemFacts::manufacturer());

        // The data folder's tables and folders come with the first load.
        QVERIFY(QFile::exists(m_root.data("/VantorFile")));
        QVERIFY(QFileInfo(m_root.data("/VXFTASK")).isDir());
        QVERIFY(QFileInfo(m_root.data("/VXLOGFILE")).isDir());
    }

    void fileIsARealPlistForOwnerOnly()
    {
        resetFile();
        QVERIFY(app()->InitSettings(false));
        QByteArray out;
        // Python's plistlib is a reader independent of PlistFormat, so a mistake shared by writing
        // and reading in PlistFormat cannot hide here. It prints the algorithm value and the
        // number of keys, hence "0 25" for a file of defaults.
        const int rc = runPython(QStringLiteral("import plistlib,sys; d=plistlib.load(open(sys.argv[1],'rb')); "
                                                "print(d['VXF_Algorithm'], len(d))"),
                                 {settingsPath()}, &out);
        QCOMPARE(rc, 0);
        QCOMPARE(out.trimmed(), QByteArray("0 25"));

        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(settingsPath()).constData(), &st), 0);
        // The mask drops the file type bits that st_mode also carries, leaving the permission
        // bits: read and write for the owner, nothing for the rest.
        QCOMPARE(st.st_mode & 0777, mode_t(0600));
    }

    void widerModeIsNarrowed()
    {
        writeSettings({{"CloudPassword", "secret"}});
        // Gives the file mode 0606, as if it had been made elsewhere with looser rights. The load
        // has to tighten a file that exists, not only create new ones properly.
        QFile::setPermissions(settingsPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadOther | QFileDevice::WriteOther);
        QVERIFY(app()->InitSettings(false));
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(settingsPath()).constData(), &st), 0);
        // Looks at the group and other bits alone. Before the load 0606 & 0077 is 0006; afterwards
        // it has to be 0.
        QCOMPARE(st.st_mode & 0077, mode_t(0));
    }

    void textAndNumberFormsReadAlike_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("expected");
        // Values every one of the three keys can take (a verification mode is 0 to 2).
        QTest::newRow("text") << QVariant(QStringLiteral("2")) << 2;
        QTest::newRow("number") << QVariant(2) << 2;
        // Text that is no number reads as 0, which is also the value a fresh file holds.
        QTest::newRow("not a number") << QVariant(QStringLiteral("abc")) << 0;
        QTest::newRow("padded text") << QVariant(QStringLiteral(" 2 ")) << 2;
    }

    void textAndNumberFormsReadAlike()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, expected);
        // One stored value goes into three keys at once, so each row checks that all three are
        // read by the same rule. VXF_State is the key behind m_themeState.
        writeSettings({{"VXF_Algorithm", stored}, {"VXF_Verification", stored}, {"VXF_State", stored}});
        QVERIFY(app()->InitSettings(false));
        QCOMPARE(app()->m_algorithmId, expected);
        QCOMPARE(app()->m_verification, expected);
        QCOMPARE(app()->m_themeState, expected);
    }

    void checkUpdateFlag_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("expected");
        QTest::newRow("text 1") << QVariant(QStringLiteral("1")) << true;
        QTest::newRow("text 0") << QVariant(QStringLiteral("0")) << false;
        QTest::newRow("bool true") << QVariant(true) << true;
        // An invalid QVariant stands for "leave the key out"; the test below tests isValid()
        // before it inserts the key.
        QTest::newRow("missing") << QVariant() << false;
    }

    void checkUpdateFlag()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, expected);
        // One other key is stored in each row, so even the "missing" row loads a file with content
        // and not an absent one.
        QVariantMap values{{"VXF_Algorithm", "1"}};
        if (stored.isValid())
            values.insert(QStringLiteral("VXF_CheckUpdate"), stored);
        writeSettings(values);
        // Starts from the opposite of the expected value, so the result can only come from the
        // load. In the "missing" row the flag begins as true and has to be turned off.
        app()->m_bCheckUpdate = !expected;
        QVERIFY(app()->InitSettings(false));
        QCOMPARE(app()->m_bCheckUpdate, expected);
    }

    void saveLeavesLanguageAndCloudKeysAlone()
    {
        // Mixes keys that a save must carry through untouched with one, VXF_Algorithm, that it
        // rewrites. The password holds a quote and a dollar sign, so that it also has to survive
        // the plist writing unchanged.
        writeSettings({{"VXF_Language", 3},
                       {"CloudDummyID", 42},
                       {"CloudURL", "https://cloud.example/api"},
                       {"CloudUserId", "user@example.com"},
                       {"CloudPassword", "pa'ss$word"},
                       {"LanguageType", 5},
                       {"VXF_Algorithm", 4}});
        QVERIFY(app()->InitSettings(false));
        QCOMPARE(app()->m_algorithmId, 4);
        // Both credentials in the file are non-empty, so the load alone marks the cloud as
        // connected.
        QCOMPARE(app()->cloudConnected(), 1);

        // The update window changes its two choices and saves.
        app()->m_bCheckUpdate = true;
        app()->m_updateSchedule = 2;
        app()->m_cloudUserId = QStringLiteral("someone-else");
        app()->m_activeCloudUser = QStringLiteral("someone-else");
        QVERIFY(app()->InitSettings(true));

        QSettings s(settingsPath(), PlistFormat::format());
        QCOMPARE(s.value("VXF_Language").toInt(), 3);
        QCOMPARE(s.value("CloudDummyID").toInt(), 42);
        QCOMPARE(s.value("CloudURL").toString(), QStringLiteral("https://cloud.example/api"));
        QCOMPARE(s.value("CloudUserId").toString(), QStringLiteral("user@example.com"));
        QCOMPARE(s.value("CloudPassword").toString(), QStringLiteral("pa'ss$word"));
        QCOMPARE(s.value("LanguageType").toInt(), 5);
        QCOMPARE(s.value("VXF_CheckUpdate").toString(), QStringLiteral("1"));
        QCOMPARE(s.value("VXF_UpdateSchedule").toString(), QStringLiteral("2"));
        // Written back as text, still read as the same number.
        QCOMPARE(s.value("VXF_Algorithm").toString(), QStringLiteral("4"));
        // The ModelName key carries the host name, not the hardware model; after a load the model
        // is found in m_computerType.
        QCOMPARE(s.value("ModelName").toString(), SystemFacts::hostName());
    }

    void cloudConnectedNeedsBothCredentials()
    {
        // Starts from 0, so a user name without a password must not raise the flag, and only the
        // second load, with both present, may set it to 1.
        app()->setCloudConnected(0);
        writeSettings({{"CloudUserId", "user"}, {"CloudPassword", ""}});
        QVERIFY(app()->InitSettings(false));
        QCOMPARE(app()->cloudConnected(), 0);
        writeSettings({{"CloudUserId", "user"}, {"CloudPassword", "pw"}});
        QVERIFY(app()->InitSettings(false));
        QCOMPARE(app()->cloudConnected(), 1);
    }

    void systemFactsComeFromTheRunningSystem()
    {
        // A file copied from another computer names that computer; the load
        // describes this one all the same.
        writeSettings({{"OSName", "macOS"},
                       {"Version", "10.15.7"},
                       {"SystemManufacturer", "Apple Inc."},
                       {"MAcAddress", "00:11:22:33:44:55"},
                       {"ModelName", "other-host"}});
        QVERIFY(app()->InitSettings(false));
        QCOMPARE(app()->m_osName, SystemFacts::osName());
        // Without this, two empty texts would compare equal above and the test would pass on a
        // system that reports nothing.
        QVERIFY(!app()->m_osName.isEmpty());
        QCOMPARE(app()->m_osVersion, SystemFacts::osVersion());
        QCOMPARE(app()->m_manufacturer, SystemFacts::manufacturer());
        QCOMPARE(app()->m_macAddress, SystemFacts::macAddress());
        QCOMPARE(app()->m_computerName, SystemFacts::hostName());
        // m_computerName takes the host name and m_computerType the model name; the two are easy
        // to mix up because the key for the host name is called ModelName.
        QCOMPARE(app()->m_computerType, SystemFacts::modelName());
    }

    void foldersAreNotOpenToEveryone()
    {
        // Even a process started with an empty umask makes nothing that others may write.
        TestRoot other;
        // With an empty mask the kernel removes no bits, so the modes seen below are exactly those
        // the application asked for. The mask belongs to the whole process and is put back before
        // the first check, since a failing check returns from the function at once.
        const mode_t oldMask = ::umask(0);
        // Moves the application to the root created just above, where no folder from an earlier
        // test could already have stricter rights.
        app()->setDefaultPaths();
        const bool loaded = app()->InitSettings(false);
        ::umask(oldMask);
        QVERIFY(loaded);
        const QString data = other.data();
        for (const QString& folder :
             {other.home() + QStringLiteral("/.local/share"), data, data + QStringLiteral("/VXLOGFILE"),
              data + QStringLiteral("/VXFTASK")}) {
            struct stat st;
            QVERIFY2(::stat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode),
                     qPrintable(folder));
            // Tests the write bits of group and others only: 0755 and 0700 pass, 0775 does not.
            // The two files below have to be exactly 0600.
            QVERIFY2((st.st_mode & 0022) == 0, qPrintable(folder));
        }
        for (const QString& file : {app()->m_settingsPath, data + QStringLiteral("/VantorFile")}) {
            struct stat st;
            QVERIFY2(::stat(QFile::encodeName(file).constData(), &st) == 0, qPrintable(file));
            QCOMPARE(st.st_mode & 0777, mode_t(0600));
        }
    }

    void updateSettingsReadsTheFiveKeys()
    {
        // Text and number forms are mixed on purpose. VXF_Theme ends up in m_bDarkTheme, while
        // VXF_State ends up in m_themeState.
        writeSettings({{"VXF_Algorithm", "9"}, {"VXF_Verification", 2}, {"VXF_Theme", "1"}, {"VXF_State", 1},
                       {"VXF_Language", "6"}});
        // Reads the file without a call to InitSettings() first, including VXF_Language, which
        // goes into m_languageIndex.
        app()->UpdateSettings();
        QCOMPARE(app()->m_algorithmId, 9);
        QCOMPARE(app()->m_verification, 2);
        QCOMPARE(app()->m_bDarkTheme, true);
        QCOMPARE(app()->m_themeState, 1);
        QCOMPARE(app()->m_languageIndex, 6);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it for the
// slots to be known.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
