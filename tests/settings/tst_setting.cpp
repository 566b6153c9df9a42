/*
 * Drives the settings window through its form and slots and compares what it shows with the
 * VantorApp singleton and the plists on disk. initTestCase() loads a small trace catalog once, and
 * init() puts the language, theme and algorithm fields back and removes the saved selection and
 * schedule list before each test. The settings plist itself carries over from one test to the
 * next. Other tests open the window from the two main windows, switch the language during a live
 * erasure, and measure the contrast of the drop-down lists.
 */
#include "startup/Startup.h"
#include "app/VantorApp.h"
#include "engine/MainWipeThread.h"
#include "pages/TraceTree.h"
#include "pages/WipingWizard.h"
#include "run/CloudPoster.h"
#include "platform/PlistFormat.h"
#include "run/EraseRequest.h"
#include "settings/Setting.h"
#include "shell/TracesMain.h"
#include "shell/VantorMain.h"
#include "support/Contrast.h"
#include "support/ModalAnswerer.h"
#include "support/ScratchMounts.h"
#include "support/TestRoot.h"
#include "theme/Theme.h"
#include "ui_TracesMain.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>

#include <cmath>

namespace {

// Builds one catalog entry. The shorter of the two lists is padded with empty strings, since
// value(i) past the end gives an empty QString: one path without a second still makes one
// PATHINFO. Each PATHINFO goes into both paths and patterns.
APPLICATIONINFO record(const QString& name, int parentId, int id, bool installed = true,
                       const QStringList& paths = {}, const QStringList& seconds = {})
{
    APPLICATIONINFO r;
    r.name = name;
    r.parentId = parentId;
    r.id = id;
    r.installed = installed;
    for (int i = 0; i < qMax(paths.size(), seconds.size()); ++i) {
        PATHINFO p;
        p.path = paths.value(i);
        p.second = seconds.value(i);
        r.paths << p;
        r.patterns << p;
    }
    return r;
}

CATEGORYINFO category(const QString& name, int id, int parentId = 0)
{
    CATEGORYINFO c;
    c.name = name;
    c.id = id;
    c.parentId = parentId;
    return c;
}

// Compares full paths and not labels, because the catalog has a Cache under Chrome and another
// under Firefox. Returns null when no item matches.
QTreeWidgetItem* find(QTreeWidget* tree, const QString& path)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (TraceTree::fullPath(*it) == path)
            return *it;
    }
    return nullptr;
}

// Gives the Qt::CheckState as a number: 0 unchecked, 1 partial, 2 checked. -2 means the item
// exists but carries no check state, and -1 that none of the three trees holds the path.
int state(Setting& window, const QString& path)
{
    for (int row = 0; row < 3; ++row) {
        if (QTreeWidgetItem* item = window.tree(row) ? find(window.tree(row), path) : nullptr)
            return item->data(0, Qt::CheckStateRole).isValid() ? int(item->checkState(0)) : -2;
    }
    return -1;
}

// Changes the first match in the three trees. QFAIL marks the test as failed but returns only from
// this helper, so the calling test goes on to its next line.
void setCheck(Setting& window, const QString& path, bool checked)
{
    for (int row = 0; row < 3; ++row) {
        if (QTreeWidgetItem* item = window.tree(row) ? find(window.tree(row), path) : nullptr) {
            item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no item ") + path));
}

// The plist as python reads it: key -> [type name, value].
QJsonObject readPlist(const QString& path)
{
    // The type name travels beside the value because JSON has a single number type, which would
    // hide whether the plist holds an integer or a real. Data and date values can't be dumped as
    // JSON, so a plist with one ends in the empty object, as does one that can't be read.
    QByteArray out;
    const int rc =
        runPython(QStringLiteral("import plistlib,sys,json; d=plistlib.load(open(sys.argv[1],'rb')); "
                                 "print(json.dumps({k:[type(v).__name__, v] for k,v in d.items()}))"),
                  {path}, &out);
    if (rc != 0)
        return {};
    return QJsonDocument::fromJson(out).object();
}

// Paths are the item names from the category down, joined with slashes, in the form
// TraceTree::fullPath() is compared with.
const QString kApps = QStringLiteral("Application Traces");
const QString kChrome = QStringLiteral("Application Traces/Browsers/Chrome");

} // namespace

class TestSetting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void lockRule_data();
    void lockRule();
    void triState_data();
    void triState();
    void okWritesKeysAndLists();
    void unsavedSettingsAreTold();
    void savingDuringARunKeepsTheRequestLists();
    void themeChangeKeepsChecks();
    void resetThenCloseChangesNothing();
    void windowsOpenTheSettings();
    void languageSwitchAsksForRestart();
    void dropDownListsReadable_data();
    void dropDownListsReadable();

private:
    QString dataPath(const QString& name) const { return VantorApp::GetInstance()->m_dataPath + "/" + name; }
    QString traceFile(const QString& name) const { return m_root.home() + "/.traces/" + name; }
    // Built with the test object, so it is in place before initTestCase() runs and lasts until the
    // last test is over.
    TestRoot m_root;
};

// A failed check here keeps QtTest from running the test functions, so none of them works on a
// half-built catalog.
void TestSetting::initTestCase()
{
    QVERIFY(m_root.isValid());
    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
    QVERIFY(app->InitSettings(false));
    Startup::loadTranslators(app, QStringLiteral(VANTOR_INNER_RESOURCES_DIR));
    app->m_bStartupComplete = true;

    // A small catalog: two applications (one not installed) with traces, one browser, an empty system tree.
    app->m_categoryList = {category("Erase Now", 7), category(kApps, 4), category("Browsing Activity", 5),
                           category("vol", 701, 7), category("System Traces", 3)};
    // Parent ids link the entries into a tree: Cache 102 hangs under Chrome 101, that under
    // Browsers 100, and that under category 4, which gives "Application
    // Traces/Browsers/Chrome/Cache". These entries carry no paths.
    app->m_applicationTracesList = {record("Browsers", 4, 100),      record("Chrome", 100, 101),
                                    record("Cache", 101, 102),       record("History", 101, 103),
                                    record("Cookies", 101, 106),     record("Firefox", 100, 104, false),
                                    record("Cache", 104, 105, false)};
    app->m_internetTracesList = {record("Safari", 5, 300)};
    app->m_systemTracesList = {};
    // The same ids again, now with their trace files; okWritesKeysAndLists() expects its schedule
    // list from these. Browsers has no path and adds nothing to that list, and History has a
    // second value that stays out of it when empty.
    app->m_appList = {
        record("Browsers", 4, 100),
        record("Chrome", 100, 101, true, {traceFile("chrome-state")}),
        record("Cache", 101, 102, true, {traceFile("cache/*")}),
        record("History", 101, 103, true, {traceFile("history"), QString()},
               {traceFile("history.plist"), QString()}),
        record("Cookies", 101, 106, true, {traceFile("cookies")}),
        record("Firefox", 100, 104, false, {traceFile("ff")}),
        record("Cache", 104, 105, false, {traceFile("ff-cache")}),
        record("Safari", 5, 300, true, {traceFile("safari")}),
    };
}

// Runs before every data row too, not just once per test function. Algorithm 6 is an unlocked one,
// so the verification mode 1 set here is shown as it stands.
void TestSetting::init()
{
    VantorApp* app = VantorApp::GetInstance();
    app->setLanguageType(LangEnglish);
    app->m_languageIndex = 0;
    app->m_bDarkTheme = false;
    app->m_themeState = app->m_themeIndex = 0;
    app->m_algorithmId = 6;
    app->m_verification = 1;
    // A new window starts from the saved selection, so a file left by an earlier test would tick
    // boxes in the next one.
    QFile::remove(TraceTree::selectionFilePath());
    QFile::remove(app->m_tracesSchedulerPath);
}

// A name's place in the array is its algorithm id and also its index in the combo box, so the
// order matters. The loop bound of 18 has to match the number of names.
void TestSetting::lockRule_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("locked");
    const char* names[] = {"NIST 800-88 Clear",
                           "British HMG IS5 (3 passes)",
                           "B.Schneier's algorithm (7 passes)",
                           "Canadian RCMP TSSIT OPS-II (4 passes)",
                           "German Standard, VSITR (7 passes)",
                           "North Atlantic Treaty Organization-NATO Standard (7 passes)",
                           "Pseudo-random",
                           "Pseudo-random & Zeroes (2 passes)",
                           "Pfitzner algorithm (33 passes)",
                           "Peter Gutmann (35 passes)",
                           "Random Random Zero (6 passes)",
                           "Russian Standard - GOST-R-50739-95 (2 passes)",
                           "US Department of Defense, DoD 5220.22-M (3 passes)",
                           "US Department of Defense, DoD 5220.22-M (ECE)(7 passes)",
                           "US Department of Defense, DoD 5200.28-STD (7 passes)",
                           "US Army AR 380-19 (3 passes)",
                           "US Air Force, AFSSI 5020 (3 passes)",
                           "Zeroes"};
    // Ids 0, 1, 12 and 16 are the locked ones, where the verification mode can't be chosen.
    for (int id = 0; id < 18; ++id)
        QTest::newRow(names[id]) << id << QString::fromUtf8(names[id])
                                 << (id == 0 || id == 1 || id == 12 || id == 16);
}

// Opening on a stored algorithm shows its name and the lock; a language
// relabelling keeps the choice; OK stores the id and the mode; choosing an
// unlocked algorithm afterwards frees the combo and keeps its choice.
void TestSetting::lockRule()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(bool, locked);
    VantorApp* app = VantorApp::GetInstance();
    app->m_algorithmId = id;
    // Mode 1 differs from the locked mode 2, so the two cases can be told apart: id 0 has to show
    // 2 in spite of the stored 1, while id 5 has to show the 1.
    app->m_verification = 1;
    Setting window;
    Ui_Setting* form = window.form();
    QCOMPARE(form->m_Algo_comboBox->currentText(), name);
    QCOMPARE(form->m_Verification_comboBox->isEnabled(), !locked);
    QCOMPARE(form->m_Verification_comboBox->currentIndex(), locked ? 2 : 1);
    window.ComboboxThemeIndex();
    QCOMPARE(form->m_Verification_comboBox->currentIndex(), locked ? 2 : 1);
    QCOMPARE(form->m_Verification_comboBox->isEnabled(), !locked);

    // OK has to reach both the plist and the running app, so both are checked. For a locked
    // algorithm the forced mode 2 is stored, not the 1 the app held before.
    window.on_ok_btn_clicked();
    QSettings stored(app->m_settingsPath, PlistFormat::format());
    QCOMPARE(stored.value("VXF_Algorithm").toInt(), id);
    QCOMPARE(stored.value("VXF_Verification").toInt(), locked ? 2 : 1);
    QCOMPARE(app->m_algorithmId, id);

    // Index 17, Zeroes, is unlocked. Coming from a locked id, the combo is enabled again but stays
    // at 2 and does not fall back to the earlier 1.
    form->m_Algo_comboBox->setCurrentIndex(17);
    QVERIFY(form->m_Verification_comboBox->isEnabled());
    QCOMPARE(form->m_Verification_comboBox->currentIndex(), locked ? 2 : 1);
}

// A settings file that cannot be written (its disk is full): OK says so,
// and the stored settings stay as they were.
void TestSetting::unsavedSettingsAreTold()
{
    // The helper answers with the reason it could not get a mount namespace, or with an empty
    // string on success. Without one the test is skipped, as the mount below needs it.
    const QString cannot = enterOwnMountNamespace();
    if (!cannot.isEmpty())
        QSKIP(qPrintable(cannot));
    const QString folder = m_root.home() + "/full";
    QVERIFY(QDir().mkpath(folder));
    // A file system of 64 KB can be filled quickly and leaves the real disk alone.
    QCOMPARE(::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k"), 0);
    // Scope guards run in reverse order: the settings path is put back first, and the file system
    // goes last. MNT_DETACH lets the unmount succeed even if a file on it is still open.
    const auto unmount = qScopeGuard([folder] { ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH); });
    VantorApp* app = VantorApp::GetInstance();
    const QString stored = app->m_settingsPath;
    const auto restore = qScopeGuard([app, stored] { app->m_settingsPath = stored; });
    app->m_settingsPath = folder + "/vxf_setting.plist";
    {
        // QSettings writes its pending values when it is destroyed, so this block has to end
        // before the bytes are read for the comparison.
        QSettings settings(app->m_settingsPath, PlistFormat::format());
        settings.setValue("VXF_Algorithm", 3);
        settings.setValue("ReportHeader", QString(8000, 'h'));
    }
    const QByteArray before = TestRoot::readFile(app->m_settingsPath);
    QVERIFY(!before.isEmpty());
    // The rest of the disk is taken.
    QFile filler(folder + "/filler");
    QVERIFY(filler.open(QIODevice::WriteOnly));
    const QByteArray block(1024, 'f');
    // write() may only fill QFile's buffer, and the full disk then shows at flush(), so both
    // results are needed to end the loop. At 1 KB a turn the 64 KB limit stops it soon.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();
    Setting window;
    window.form()->m_Algo_comboBox->setCurrentIndex(1);
    // Has to exist before OK is clicked, since the message is modal and would otherwise hold the
    // test.
    ModalAnswerer answerer;
    window.on_ok_btn_clicked();
    QCOMPARE(answerer.messages().size(), 1);
    QVERIFY2(answerer.messages().first().contains("could not be saved in " + app->m_settingsPath),
             qPrintable(answerer.messages().first()));
    // Compares the raw bytes, so a file cut short or emptied by the failed save would be noticed.
    QCOMPARE(TestRoot::readFile(app->m_settingsPath), before);
}

// Paths and states are paired by position, with the numbers that state() returns. Expected
// ancestors depend on Firefox as well: it stays unchecked unless its category is ticked.
void TestSetting::triState_data()
{
    QTest::addColumn<QStringList>("check");
    QTest::addColumn<QStringList>("uncheck");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QList<int>>("states");
    const QString browsers = kApps + "/Browsers";
    // Browsers is only partial, 1, because Chrome is checked and its sibling Firefox is not.
    // Application Traces above it is partial for the same reason.
    QTest::newRow("parent checks its subtree, ancestors partial")
        << QStringList{kChrome} << QStringList{}
        << QStringList{kChrome + "/Cache", kChrome + "/Cookies", kChrome, browsers, kApps}
        << QList<int>{2, 2, 2, 1, 1};
    // With History off, two of Chrome's three children remain, so Chrome drops from 2 to 1 and
    // Cache keeps its 2.
    QTest::newRow("one child unchecked")
        << QStringList{kChrome} << QStringList{kChrome + "/History"}
        << QStringList{kChrome, kChrome + "/Cache", browsers, kApps} << QList<int>{1, 2, 1, 1};
    // Cache is in both lists: ticking it makes Chrome partial, and unticking it has to bring
    // Chrome and everything above back to 0.
    QTest::newRow("last child unchecked")
        << QStringList{kChrome + "/Cache"} << QStringList{kChrome + "/Cache"}
        << QStringList{kChrome, browsers, kApps} << QList<int>{0, 0, 0};
    // Chrome is never ticked itself. It reaches 2 once its third child is on, while Browsers stays
    // at 1.
    QTest::newRow("all children checked")
        << QStringList{kChrome + "/Cache", kChrome + "/History", kChrome + "/Cookies"} << QStringList{}
        << QStringList{kChrome, browsers} << QList<int>{2, 1};
    QTest::newRow("category takes greyed items along")
        << QStringList{kApps} << QStringList{}
        << QStringList{browsers + "/Firefox", browsers + "/Firefox/Cache", browsers} << QList<int>{2, 2, 2};
}

void TestSetting::triState()
{
    QFETCH(QStringList, check);
    QFETCH(QStringList, uncheck);
    QFETCH(QStringList, paths);
    QFETCH(QList<int>, states);
    Setting window;
    for (const QString& p : check)
        setCheck(window, p, true);
    // The unchecks come after all the checks, so a path named in both lists ends up unchecked.
    for (const QString& p : uncheck)
        setCheck(window, p, false);
    for (int i = 0; i < paths.size(); ++i)
        QVERIFY2(state(window, paths.at(i)) == states.at(i), qPrintable(paths.at(i)));

    // Not installed: grey and out of the user's reach.
    QTreeWidgetItem* firefox = find(window.tree(0), kApps + "/Browsers/Firefox");
    QVERIFY(firefox && !(firefox->flags() & Qt::ItemIsEnabled));
    QCOMPARE(firefox->foreground(0).color(), QColor("#9f9fb1"));
}

// Follows one press of OK through three files: the settings keys, the saved selection and the
// schedule list. It then confirms that the trace files were not touched and that a second window
// reads the selection back.
void TestSetting::okWritesKeysAndLists()
{
    VantorApp* app = VantorApp::GetInstance();
    // Trace files with their own mode; an older, longer schedule list.
    for (const char* name : {"chrome-state", "history", "history.plist", "cookies", "safari"}) {
        QVERIFY(TestRoot::writeFile(traceFile(name), "x"));
        // Owner read and write plus group read make mode 0640, which the end of the test looks
        // for.
        QVERIFY(QFile::setPermissions(traceFile(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                           QFileDevice::ReadGroup));
    }
    QVERIFY(TestRoot::writeFile(app->m_tracesSchedulerPath, ""));
    {
        // The new list has 11 entries, numbered 0 to 10, so a key with index 11 would not be
        // overwritten. It can only vanish if the old list is cleared.
        QSettings old(app->m_tracesSchedulerPath, PlistFormat::format());
        old.setValue("TotalFiles", 12);
        old.setValue("SchedulerFilePath11", "/stale");
    }
    struct stat before;
    QCOMPARE(::stat(QFile::encodeName(traceFile("history")).constData(), &before), 0);

    Setting window;
    Ui_Setting* form = window.form();
    form->m_Algo_comboBox->setCurrentIndex(9);
    form->m_Verification_comboBox->setCurrentIndex(0);
    setCheck(window, kChrome, true);
    // Off and on again takes Chrome from 2 to 1 and back to 2, so Chrome's own path has to be in
    // the saved selection as well as its children.
    setCheck(window, kChrome + "/History", false);
    setCheck(window, kChrome + "/History", true);
    setCheck(window, "Browsing Activity", true);
    window.on_ok_btn_clicked();

    const QJsonObject keys = readPlist(app->m_settingsPath);
    // The type is compared as well as the value: VXF_Theme has to be a plist boolean, the other
    // keys integers.
    const struct
    {
        const char* key;
        const char* type;
        QJsonValue value;
    } expected[] = {{"VXF_Algorithm", "int", 9}, {"VXF_Verification", "int", 0}, {"VXF_Theme", "bool", false},
                    {"VXF_State", "int", 0},     {"VXF_Language", "int", 0},     {"ThemeIndex", "int", 0}};
    for (const auto& e : expected) {
        QCOMPARE(keys.value(e.key).toArray().at(0).toString(), QString(e.type));
        QCOMPARE(keys.value(e.key).toArray().at(1), e.value);
    }

    // The selection: tree by tree, parents before children.
    const QJsonObject selection = readPlist(TraceTree::selectionFilePath());
    // Only fully checked items are saved. Browsers and Application Traces are partial here, so
    // their paths are missing from the list.
    QCOMPARE(selection.value("selectedItems").toArray().at(1).toArray().toVariantList(),
             QVariantList({kChrome, kChrome + "/Cache", kChrome + "/History", kChrome + "/Cookies",
                           "Browsing Activity", "Browsing Activity/Safari"}));

    // The schedule list: each checked item's patterns, breadth first; a parent's
    // subtree and then its checked children again; nothing left of the old list.
    const QStringList chromeTree = {traceFile("chrome-state"), traceFile("cache/*"), traceFile("history"),
                                    traceFile("history.plist"), traceFile("cookies")};
    // Chrome with its subtree gives 5 entries, its children again 1 + 2 + 1, and Safari 2, once
    // through its category and once for itself: 11 in all. The duplicates are expected.
    const QStringList expectedList =
        chromeTree + QStringList{traceFile("cache/*")} +
        QStringList{traceFile("history"), traceFile("history.plist")} +
        QStringList{traceFile("cookies"), traceFile("safari"), traceFile("safari")};
    const QJsonObject list = readPlist(app->m_tracesSchedulerPath);
    QCOMPARE(list.value("TotalFiles").toArray().at(1).toInt(), expectedList.size());
    // The extra key is TotalFiles. An exact count also catches leftover SchedulerFilePath keys
    // that the loop below would not look at.
    QCOMPARE(list.size(), expectedList.size() + 1);
    for (int i = 0; i < expectedList.size(); ++i)
        QCOMPARE(list.value(QStringLiteral("SchedulerFilePath%1").arg(i)).toArray().at(1).toString(),
                 expectedList.at(i));

    // The user's trace files keep their owner and mode.
    struct stat after;
    QCOMPARE(::stat(QFile::encodeName(traceFile("history")).constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    // The mask takes off the file type bits that st_mode also holds.
    QCOMPARE(after.st_mode & 0777, mode_t(0640));

    // A new window starts from the saved selection.
    Setting again;
    // Application Traces shows 1 although its path was not saved, so partial states are worked out
    // again from the checked items below.
    QCOMPARE(state(again, kChrome + "/Cookies"), 2);
    QCOMPARE(state(again, kApps), 1);
    QCOMPARE(again.form()->m_Algo_comboBox->currentIndex(), 9);
}

// The same call is made twice with nothing ticked, and only the running flag differs. During a run
// the one entry of m_selectedTraces has to survive; afterwards the list is rebuilt from the empty
// selection.
void TestSetting::savingDuringARunKeepsTheRequestLists()
{
    VantorApp* app = VantorApp::GetInstance();
    app->m_selectedTraces = QStringList{traceFile("cookies")};
    Setting window;
    app->m_bErasureRunning = true;
    window.OnSvaeTracesSettings();
    QCOMPARE(app->m_selectedTraces.size(), 1);
    app->m_bErasureRunning = false;
    window.OnSvaeTracesSettings();
    QVERIFY(app->m_selectedTraces.isEmpty());
}

// Changing the theme builds new trees, so ticks that were not yet saved with OK have to be carried
// over to them.
void TestSetting::themeChangeKeepsChecks()
{
    VantorApp* app = VantorApp::GetInstance();
    Setting window;
    QSignalSpy changed(&window, &Setting::themeChanged);
    setCheck(window, kChrome + "/Cookies", true);
    // Leaves the general page, so that the check further down can see the dark theme bring it
    // back.
    window.OnClickedpushButton_FileFolders();
    QTreeWidget* before = window.tree(0);

    window.form()->comboBox_Theme->setCurrentIndex(1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toInt(), 1);
    QVERIFY(app->m_bDarkTheme);
    // The old pointer is only compared, not followed, because the tree behind it is replaced.
    QVERIFY(window.tree(0) != before);
    QCOMPARE(state(window, kChrome + "/Cookies"), 2);
    QCOMPARE(state(window, kChrome), 1);
    // The old tree is gone, not left underneath.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(window.form()
                 ->treeView_Application->findChildren<QTreeWidget*>(QString(), Qt::FindDirectChildrenOnly)
                 .size(),
             1);
    // Dark brings the general page forward.
    QVERIFY(!window.form()->frame->isVisibleTo(&window));
    // The theme is on disk already, though OK was not clicked.
    const QJsonObject keys = readPlist(app->m_settingsPath);
    QCOMPARE(keys.value("VXF_Theme").toArray().at(1).toBool(), true);
    QCOMPARE(keys.value("ThemeIndex").toArray().at(1).toInt(), 1);
    window.form()->comboBox_Theme->setCurrentIndex(0);
    QVERIFY(!app->m_bDarkTheme);
}

// Reset only changes what the window shows. Closing without OK has to leave the files, the app's
// fields and the theme as they were, and the window has to drop the reset values and the tick.
void TestSetting::resetThenCloseChangesNothing()
{
    VantorApp* app = VantorApp::GetInstance();
    {
        // The file and the app's fields get the same German and dark values, because the window
        // opens from the fields while the comparison below reads the file.
        QSettings s(app->m_settingsPath, PlistFormat::format());
        s.setValue("LanguageType", int(LangGerman));
        s.setValue("VXF_Language", 3);
        s.setValue("ThemeIndex", 1);
        s.setValue("VXF_Theme", true);
        s.setValue("VXF_State", 1);
    }
    app->setLanguageType(LangGerman);
    app->m_languageIndex = 3;
    app->m_bDarkTheme = true;
    app->m_themeState = app->m_themeIndex = 1;
    app->m_algorithmId = 9;
    app->m_verification = 0;
    const QByteArray settingsBefore = TestRoot::readFile(app->m_settingsPath);

    Setting window;
    QSignalSpy changed(&window, &Setting::themeChanged);
    setCheck(window, kChrome, true);
    window.OnClickedReset();
    Ui_Setting* form = window.form();
    QCOMPARE(form->m_Algo_comboBox->currentIndex(), 0);
    // Mode 2 follows from algorithm 0, which is a locked one.
    QCOMPARE(form->m_Verification_comboBox->currentIndex(), 2);
    QCOMPARE(form->comboBox_Language->currentText(), QStringLiteral("English"));
    QCOMPARE(form->comboBox_Theme->currentIndex(), 0);
    window.on_pushButton_close_clicked();

    QCOMPARE(TestRoot::readFile(app->m_settingsPath), settingsBefore);
    QVERIFY(!QFile::exists(TraceTree::selectionFilePath()));
    QVERIFY(!QFile::exists(app->m_tracesSchedulerPath));
    QCOMPARE(app->languageType(), int(LangGerman));
    QVERIFY(app->m_bDarkTheme);
    // The theme combo went to light and back to dark, yet no theme change may be announced for it.
    QCOMPARE(changed.count(), 0);
    // Shown again, the window shows what is stored.
    QCOMPARE(form->m_Algo_comboBox->currentIndex(), 9);
    QCOMPARE(form->comboBox_Language->currentText(), QStringLiteral("German"));
    QCOMPARE(form->comboBox_Theme->currentIndex(), 1);
    // The tick on Chrome was never saved and no selection file exists, so the tree comes back
    // unchecked.
    QCOMPARE(state(window, kChrome), 0);
}

void TestSetting::windowsOpenTheSettings()
{
    VantorApp* app = VantorApp::GetInstance();
    // Algorithm 12 is locked, so the window has to show mode 2 in place of the stored 0.
    app->m_algorithmId = 12;
    app->m_verification = 0;
    VantorMain home;
    home.show();
    Setting* shown = nullptr;
    home.on_pushButton_setting_clicked();
    // The settings window is looked up among the top-level widgets of the application. Hidden ones
    // are passed over, since a window may exist without being shown.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* s = qobject_cast<Setting*>(w); s && s->isVisible())
            shown = s;
    }
    QVERIFY(shown);
    QCOMPARE(shown->form()->m_Verification_comboBox->currentIndex(), 2);
    QVERIFY(!shown->form()->m_Verification_comboBox->isEnabled());
    // The home screen's switch restyles the window it keeps.
    home.ApplyTheme(1, true);
    QCOMPARE(shown->form()->comboBox_Theme->currentIndex(), 1);
    shown->on_pushButton_close_clicked();
    home.ApplyTheme(0, true);
    home.close();

    TracesMain* working = TracesMain::GetInstance();
    QPushButton* button = working->form()->pushButton_setting;
    QVERIFY(button->isEnabled());
    QVERIFY(!button->graphicsEffect());
    button->click();
    // Here the settings window is a child of the working window, so it can be found through its
    // parent.
    Setting* fromWorking = working->findChild<Setting*>();
    QVERIFY(fromWorking && fromWorking->isVisible());
    fromWorking->form()->comboBox_Theme->setCurrentIndex(1);
    QVERIFY(app->m_bDarkTheme);
    fromWorking->form()->comboBox_Theme->setCurrentIndex(0);
    fromWorking->on_pushButton_close_clicked();
    TracesMain::DestroyInstance();
    // Delivers the pending deletions now, so that nothing of the working window is left over for
    // the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    VantorMain::waitForCloudProbes();
}

// Runs last: the confirmed restart message ends the event loop, once per
// process; an erasure running then is let finish first.
void TestSetting::languageSwitchAsksForRestart()
{
    VantorApp* app = VantorApp::GetInstance();
    QVERIFY(QDir().mkpath(app->m_dataPath));
    QCOMPARE(app->m_localDb.initDb().type(), QSqlError::NoError);
    MainWipeThread::s_startPauseMs = 0;
    const QString big = m_root.home() + "/big.bin";
    QVERIFY(TestRoot::writeFile(big, QByteArray(8 * 1024 * 1024, 'x')));
    APPWIPINGINFO item;
    item.name = item.path = big;
    item.type = APPWIPINGINFO::File;
    item.size = QFileInfo(big).size();
    // Id 5 is one of the seven-pass entries in lockRule_data().
    item.algorithmId = 5;
    app->ErasureKind = 2;
    app->m_processMode = 1;
    // The run erases nothing before the cloud's first answer, which waits
    // until the restart question was answered: the question comes while the
    // run is live, however slow the machine.
    QSemaphore answerFirst;
    // Only the VantorFileInitialData call is held back, and its answer carries an extra field
    // after the bar. Other operations get a plain success at once.
    CloudPoster::setPostFunction([&answerFirst](const QString& operation, const QString&) {
        if (operation == QLatin1String("VantorFileInitialData"))
            answerFirst.tryAcquire(1, TimeBounds::kNeverMs);
        return operation == QLatin1String("VantorFileInitialData") ? QStringLiteral("Success|X901")
                                                                  : QStringLiteral("Success");
    });
    // The order counts, also when a check fails early. The release frees a call that is still
    // blocked, the wait lets the poster finish, and only then is the function removed. The
    // semaphore is declared before this guard and so outlives it, which the lambda's reference
    // needs. A second release just raises the count.
    const auto restoreCloud = qScopeGuard([&answerFirst, app] {
        answerFirst.release();
        CloudPoster::instance()->waitForIdle(TimeBounds::kHangMs);
        CloudPoster::setPostFunction(nullptr);
        app->setCloudConnected(0);
    });
    app->setCloudConnected(1);
    auto* run = new WipingWizard(EraseRequestBuilder::countBytes({item}));
    // Connected before the window is shown, so an early end of the run would be counted too.
    QSignalSpy runEnded(run, &WipingWizard::finished);
    run->show(); // as in the program, a window stays open while the message comes and goes
    QVERIFY(run->started());

    Setting window;
    Ui_Setting* form = window.form();
    form->m_Algo_comboBox->setCurrentIndex(0); // locked to total verification
    ModalAnswerer answerer({0});
    QTimer released;
    // Looks every 10 ms whether the restart message has been recorded, then stops itself and lets
    // the held cloud answer go, which allows the erasure to go on.
    connect(&released, &QTimer::timeout, [&] {
        if (!answerer.messages().isEmpty()) {
            released.stop();
            answerFirst.release();
        }
    });
    released.start(10);
    // Queued so that it happens inside exec(): an exit requested before the loop starts would have
    // no effect. Index 3 is German.
    QTimer::singleShot(0, form->comboBox_Language, [form] { form->comboBox_Language->setCurrentIndex(3); });
    // Ends the loop with code 7 after 30 seconds, so a restart that never comes fails the
    // comparison with 0 instead of hanging.
    QTimer::singleShot(30000, qApp, [] { QCoreApplication::exit(7); });
    QCOMPARE(QCoreApplication::exec(), 0);
    // The run has already finished when exec() returns, which shows that the exit waited for it;
    // the erased file is gone as well.
    QCOMPARE(runEnded.count(), 1);
    QVERIFY(!QFile::exists(big));
    delete run;

    QVERIFY(!answerer.messages().isEmpty());
    // The message recorded has the title and the text joined by a bar. It is already in German, so
    // the new language applies before the question is asked.
    QCOMPARE(answerer.messages().first(),
             QStringLiteral("Einstellungen|Die Sprachänderung wird nach einem Neustart der App wirksam."));
    QVERIFY(app->m_bGerman);
    const QJsonObject keys = readPlist(app->m_settingsPath);
    QCOMPARE(keys.value("VXF_Language").toArray().at(0).toString(), QStringLiteral("int"));
    QCOMPARE(keys.value("VXF_Language").toArray().at(1).toInt(), 3);
    QCOMPARE(keys.value("LanguageType").toArray().at(1).toInt(), int(LangGerman));
    // The combos speak German and keep their choice.
    QCOMPARE(form->comboBox_Theme->itemText(1), QStringLiteral("Dunkel"));
    // Algorithm 0 was chosen above, so mode 2 is still shown and locked after the items were
    // relabelled.
    QCOMPARE(form->m_Verification_comboBox->currentText(), QStringLiteral("Vollständige Überprüfung"));
    QVERIFY(!form->m_Verification_comboBox->isEnabled());
    // The language box names the languages in the interface language.
    QCOMPARE(form->comboBox_Language->currentText(), QStringLiteral("Deutsch"));
    QCOMPARE(form->comboBox_Language->itemText(1), QStringLiteral("Japanisch"));
}


// Two themes times two combo boxes make four rows, with names such as "dark m_Algo_comboBox".
void TestSetting::dropDownListsReadable_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("combo");
    for (bool dark : {false, true}) {
        for (const char* combo : {"m_Algo_comboBox", "m_Verification_comboBox"})
            QTest::addRow("%s %s", dark ? "dark" : "light", combo) << dark << QString::fromLatin1(combo);
    }
}

// Every item of the open drop-down list stands out from its ground (4.5:1),
// measured on the list as drawn.
void TestSetting::dropDownListsReadable()
{
    QFETCH(bool, dark);
    QFETCH(QString, combo);
    // The theme is set before the window is built, so the window starts out in it.
    Theme::apply(dark ? 1 : 0);
    Setting window;
    window.show();
    auto* box = window.findChild<QComboBox*>(combo);
    QVERIFY(box);
    // A disabled combo would not be a fair sample, as its state depends on the chosen algorithm.
    box->setEnabled(true);
    box->showPopup();
    QAbstractItemView* view = box->view();
    // Waits for the popup, as grabbing a list that is not visible yet would not measure what the
    // user sees.
    QTRY_VERIFY(view->isVisible());
    const QImage shot = view->viewport()->grab().toImage();
    QVERIFY(box->count() > 0);
    for (int row = 0; row < box->count(); ++row) {
        // Cutting the row to the picture leaves an empty rectangle for rows scrolled out of view;
        // those are skipped.
        const QRect rect = view->visualRect(view->model()->index(row, 0)) & shot.rect();
        if (rect.isEmpty())
            continue;
        // Taken just inside the right edge at half height, away from the text, which is searched
        // for in the left half only.
        const QColor ground = shot.pixelColor(rect.right() - 1, rect.center().y());
        // 1.0 is the lowest ratio there is, two equal colours, so a row drawn without visible text
        // fails. The highest ratio counts because smoothed glyph edges blend into the ground and
        // would pull an average down.
        double best = 1.0;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x < rect.left() + rect.width() / 2; ++x) {
                best = std::max(best, Contrast::ratio(shot.pixelColor(x, y), ground));
            }
        }
        QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("%1 row %2: %3").arg(combo).arg(row).arg(best)));
    }
    box->hidePopup();
    // The theme applies to the whole application, so light is put back for whatever follows.
    Theme::apply(0);
}

// The windows and their drawing need a full QApplication, which this macro creates.
QTEST_MAIN(TestSetting)
#include "tst_setting.moc"
