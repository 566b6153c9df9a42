/*
 * Checks how the program finds out whether it has Full Disk Access, and the window that tells the
 * user how to grant it. Helpers build a Mail folder and a privacy database in a chosen state, the
 * probe is asked with a given system version, and its answer is compared with a table. The window
 * tests set version, theme or language on the shared VantorApp first, then build the window and
 * press its buttons. Launches are read back from a recorder. Since that app object outlives each
 * test, init() resets language and theme, and cleanup() removes the folders and the database.
 */
#include "../pages/DialogScript.h"
#include "app/VantorApp.h"
#include "platform/FullDiskAccessProbe.h"
#include "platform/PlistFormat.h"
#include "shell/FullDiskAccess.h"
#include "shell/TracesMain.h"
#include "support/LaunchRecorder.h"
#include "support/TestRoot.h"

#include <QDirIterator>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <unistd.h>

class TestFullDiskAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void probeTable_data();
    void probeTable();
    void probeIsFreshAndWritesNothing();
    void instructionsByVersion_data();
    void instructionsByVersion();
    void openShowsFolderAndHides();
    void helpOpensItsLink();
    void okClosesAfterRestartMessage();

private:
    // Test rows carry these values as int and probeTable() casts them back, so the enums need no
    // metatype registration.
    enum Mail { NoMail, EmptyMail, ListedMail, RefusedMail };
    enum Db { NoDb, GrantedDb, OtherDb };
    // A QVERIFY that fails inside a helper records the failure but returns from the helper alone;
    // the calling test runs on.
    void makeMail(Mail mail);
    void restoreMail();
    void makeDatabase(Db db);

    TestRoot m_root;
    LaunchRecorder m_launches;
};

void TestFullDiskAccess::initTestCase()
{
    QVERIFY(m_root.isValid());
    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
}

void TestFullDiskAccess::init()
{
    m_launches.clear();
    VantorApp* app = VantorApp::GetInstance();
    app->setLanguageType(LangEnglish);
    app->m_bDarkTheme = false;
}

void TestFullDiskAccess::cleanup()
{
    // Permissions come back before the removal, which has to read a folder to empty it.
    restoreMail();
    QDir(m_root.home() + "/Library").removeRecursively();
    // This path does not depend on the home folder passed to the probe, so it is removed by
    // itself. A file left behind would fail the existence check of a later NoDb row.
    QFile::remove(FullDiskAccessProbe::privacyDatabasePath());
}

// A refused listing: a folder without permissions, or for root (whom modes do
// not stop) a folder name that loops back on itself.
void TestFullDiskAccess::makeMail(Mail mail)
{
    const QString folder = FullDiskAccessProbe::probeFolder(m_root.home());
    if (mail == NoMail)
        return;
    // Just the parent is made here: the last name must stay free for the link that loops.
    QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
    if (mail == EmptyMail) {
        QVERIFY(QDir().mkpath(folder));
    } else if (mail == ListedMail) {
        QVERIFY(TestRoot::writeFile(folder + "/INBOX.mbox/1.emlx", "mail"));
    } else if (mail == RefusedMail) {
        if (::geteuid() == 0) {
            // Link and target are the same path, so opening it fails with too many levels of
            // links, for root as well.
            QVERIFY(QFile::link(folder, folder));
        } else {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions()));
        }
    }
}

void TestFullDiskAccess::restoreMail()
{
    const QString folder = FullDiskAccessProbe::probeFolder(m_root.home());
    // Changing permissions follows a link, and the looping one has no target to change. With no
    // folder at all the call fails, and its result is ignored.
    if (!QFileInfo(folder).isSymLink())
        QFile::setPermissions(folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestFullDiskAccess::makeDatabase(Db db)
{
    if (db == NoDb)
        return;
    const QString path = FullDiskAccessProbe::privacyDatabasePath();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
        // The inner block ends the life of the connection and query objects before
        // removeDatabase(), which otherwise warns that the connection is still in use.
        QSqlDatabase sql = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        sql.setDatabaseName(path);
        QVERIFY(sql.open());
        QSqlQuery q(sql);
        QVERIFY(q.exec("CREATE TABLE access (service TEXT, client TEXT, client_type INTEGER, auth_value "
                       "INTEGER, auth_reason INTEGER, csreq BLOB)"));
        // A refused row of the program and another program's grant never count.
        QVERIFY(q.exec("INSERT INTO access VALUES ('kTCCServiceSystemPolicyAllFiles', "
                       "'com.kestrel.VantorFileEraser', 0, 0, 1, NULL)"));
        QVERIFY(q.exec("INSERT INTO access VALUES ('kTCCServiceSystemPolicyAllFiles', "
                       "'com.other.App', 0, 1, 1, NULL)"));
        // Comes on top of the two rows above, so the probe must pick the right one of three. This
        // one has auth_value 2 and a longer client name than the refused row.
        if (db == GrantedDb)
            QVERIFY(q.exec("INSERT INTO access VALUES ('kTCCServiceSystemPolicyAllFiles', "
                           "'com.kestrel.VantorFileEraser.VantorFileEraser', 0, 2, 4, NULL)"));
        sql.close();
    }
    QSqlDatabase::removeDatabase("fixture");
}

void TestFullDiskAccess::probeTable_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("mail");
    QTest::addColumn<int>("db");
    QTest::addColumn<bool>("granted");
    // Later systems and unknown versions list the Mail folder.
    QTest::newRow("15.1 listed") << "15.1" << int(ListedMail) << int(NoDb) << true;
    QTest::newRow("15.1 refused") << "15.1" << int(RefusedMail) << int(NoDb) << false;
    QTest::newRow("26.0 empty folder") << "26.0" << int(EmptyMail) << int(NoDb) << true;
    QTest::newRow("10.16 refused") << "10.16" << int(RefusedMail) << int(NoDb) << false;
    QTest::newRow("newer 16.0 listed") << "16.0" << int(ListedMail) << int(NoDb) << true;
    QTest::newRow("newer 16.0 refused") << "16.0" << int(RefusedMail) << int(NoDb) << false;
    // A missing folder counts as access: what denies it is a refusal, not the lack of anything to
    // list.
    QTest::newRow("debian 12 missing") << "12" << int(NoMail) << int(NoDb) << true;
    QTest::newRow("debian 12 refused") << "12" << int(RefusedMail) << int(NoDb) << false;
    QTest::newRow("empty version listed") << "" << int(ListedMail) << int(NoDb) << true;
    QTest::newRow("empty version refused") << "" << int(RefusedMail) << int(NoDb) << false;
    // Systems without the permission pass without a probe.
    QTest::newRow("10.13.6") << "10.13.6" << int(RefusedMail) << int(NoDb) << true;
    QTest::newRow("10.12.6") << "10.12.6" << int(RefusedMail) << int(NoDb) << true;
    // 10.14 and 10.15 ask the privacy database; the Mail folder does not count.
    QTest::newRow("10.14.6 granted row") << "10.14.6" << int(RefusedMail) << int(GrantedDb) << true;
    // The folder's state is the opposite of the expected answer here and in the row above, so
    // listing it by mistake fails both.
    QTest::newRow("10.15.7 no granted row") << "10.15.7" << int(ListedMail) << int(OtherDb) << false;
    QTest::newRow("10.15.7 no database") << "10.15.7" << int(ListedMail) << int(NoDb) << false;
}

void TestFullDiskAccess::probeTable()
{
    QFETCH(QString, version);
    QFETCH(int, mail);
    QFETCH(int, db);
    QFETCH(bool, granted);
    makeMail(Mail(mail));
    makeDatabase(Db(db));
    QCOMPARE(FullDiskAccessProbe::hasAccess(version, m_root.home()), granted);
    // The probe never makes the database it looks for.
    QCOMPARE(QFileInfo::exists(FullDiskAccessProbe::privacyDatabasePath()), db != NoDb);
}

void TestFullDiskAccess::probeIsFreshAndWritesNothing()
{
    VantorApp* app = VantorApp::GetInstance();
    const QString real = getSysVersion();
    if (real.startsWith("10."))
        QSKIP("not possible here: the listing probe is not the one this system takes");
    auto snapshot = [this] {
        QStringList all;
        // Hidden and System bring in dot files and links that lead nowhere, such as the looping
        // Mail folder. Names are compared, not contents.
        QDirIterator it(m_root.base(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            all << it.next();
        all.sort();
        return all;
    };
    // Built before the first snapshot, so files made while it starts do not count as the probe's.
    TracesMain* window = TracesMain::GetInstance();
    makeMail(RefusedMail);
    const QStringList before = snapshot();
    // Set to the opposite of the expected answer, so the flag can turn false only through a new
    // probe.
    app->bFullDiskAccess = true;
    window->OnCheckFullDiskAccess();
    QVERIFY(!app->bFullDiskAccess);
    QCOMPARE(snapshot(), before);
    restoreMail();
    // The first call removes the looping link but fails on a real folder, which the second then
    // removes.
    QVERIFY(QFile::remove(FullDiskAccessProbe::probeFolder(m_root.home())) ||
            QDir(FullDiskAccessProbe::probeFolder(m_root.home())).removeRecursively());
    // The same window must now answer differently, which an answer remembered from the first check
    // would not do.
    window->OnCheckFullDiskAccess();
    QVERIFY(app->bFullDiskAccess);
    TracesMain::DestroyInstance();
    // Carries out deferred deletions now instead of leaving them to an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestFullDiskAccess::instructionsByVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("twoSteps");
    QTest::addColumn<QString>("picture");
    const QString old = ":/images/images/FullDiskAccess/img_FullDiskAccess.png";
    QTest::newRow("13.0 light") << "13.0" << false << true
                                << ":/images/images/FullDiskAccess/Final_EN-2L.png";
    QTest::newRow("14.2.1 dark") << "14.2.1" << true << true
                                 << ":/images/images/FullDiskAccess/Final_EN-2.png";
    QTest::newRow("26.0 light") << "26.0" << false << true
                                << ":/images/images/FullDiskAccess/Final_EN-2L.png";
    QTest::newRow("12.7.1 dark") << "12.7.1" << true << false << old;
    // Higher than 13.0 yet expected to show the old steps, so the choice is not simply 13 or
    // later.
    QTest::newRow("16.0 light") << "16.0" << false << false << old;
    QTest::newRow("empty light") << "" << false << false << old;
}

void TestFullDiskAccess::instructionsByVersion()
{
    QFETCH(QString, version);
    QFETCH(bool, dark);
    QFETCH(bool, twoSteps);
    QFETCH(QString, picture);
    VantorApp* app = VantorApp::GetInstance();
    app->m_osVersion = version;
    app->m_bDarkTheme = dark;
    FullDiskAccess window;
    auto label = [&](const char* name) { return window.findChild<QLabel*>(name); };
    // The window is not shown in this test, so isVisible() would be false throughout;
    // isVisibleTo() tells whether a label would appear with it.
    QCOMPARE(label("Point_3_lbl")->isVisibleTo(&window), !twoSteps);
    QCOMPARE(label("label_3")->isVisibleTo(&window), !twoSteps);
    QVERIFY(!label("Point_4_lbl")->isVisibleTo(&window));
    QCOMPARE(label("Point_1_lbl")->text().startsWith("Enable the slider"), twoSteps);
    const QString restart = "Restart the app to let the changes take effect.";
    // The restart line closes the list: second of two steps, or third of three.
    QCOMPARE(label(twoSteps ? "Point_2_lbl" : "Point_3_lbl")->text(), restart);
    QCOMPARE(label("FullDiskAccess_logo_lbl")->pixmap(Qt::ReturnByValue).toImage(),
             QPixmap(picture).toImage());
}

void TestFullDiskAccess::openShowsFolderAndHides()
{
    makeMail(RefusedMail);
    FullDiskAccess window;
    window.show();
    window.findChild<QPushButton*>("OpenSecurityPrivacy_btn")->click();
    QVERIFY(!window.isVisible());
    // Comparing the whole list also proves that there was exactly one launch.
    QCOMPARE(m_launches.opened(), QList<QUrl>{QUrl::fromLocalFile(m_root.home() + "/Library")});
}

void TestFullDiskAccess::helpOpensItsLink()
{
    VantorApp* app = VantorApp::GetInstance();
    {
        // The settings object writes its value to the file when the block ends, before the window
        // is built and the button pressed.
        QSettings s(app->m_settingsPath, PlistFormat::format());
        s.setValue("OnHelp_DE_6", "https://help.example.com/de/fda");
    }
    app->setLanguageType(LangGerman);
    app->ErasureKind = 2;
    FullDiskAccess window;
    window.findChild<QPushButton*>("help_btn")->click();
    QCOMPARE(app->ErasureKind, 12);
    QCOMPARE(m_launches.opened(), QList<QUrl>{QUrl("https://help.example.com/de/fda")});
}

void TestFullDiskAccess::okClosesAfterRestartMessage()
{
    FullDiskAccess window;
    window.show();
    // Escape closes a QDialog by default; this window must stay open.
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(window.isVisible());
    DialogScript answers;
    // Queued before the click, because the message appears and is answered while click() runs.
    answers.answer(0);
    window.findChild<QPushButton*>("Ok_btn")->click();
    QCOMPARE(answers.texts().size(), 1);
    QVERIFY(answers.lastText().contains("Restart 'Vantor File Eraser' after\nassigning Full Disk Access"));
    QVERIFY(!window.isVisible());
    QVERIFY(m_launches.opened().isEmpty());
}

QTEST_MAIN(TestFullDiskAccess)
#include "tst_fulldiskaccess.moc"
