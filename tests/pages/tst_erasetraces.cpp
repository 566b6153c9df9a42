/*
 * Checks that the page builds its check-box trees from the trace lists, restores a saved selection
 * into them and passes a user's tick up and down the tree. The lists live in the shared VantorApp
 * object, which initTestCase() fills once with made-up records. Each later test writes the
 * selection file first, then creates a page and calls OnShowRightPanel(), because the trees and
 * their restored states are looked at straight after that call. Items are found by their full path
 * through find() and state().
 */
#include "app/VantorApp.h"
#include "pages/EraseTraces.h"
#include "platform/PlistFormat.h"
#include "support/TestRoot.h"
#include "traces/TraceCatalog.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

namespace {

// The parentId names either a category's id or another record's id, which is how nesting arises:
// Cache (102) sits under Chrome (101), under Browsers (100), under category 4.
APPLICATIONINFO record(const QString& name, int parentId, int id, bool installed = true)
{
    APPLICATIONINFO r;
    r.name = name;
    r.parentId = parentId;
    r.id = id;
    r.installed = installed;
    return r;
}

CATEGORYINFO category(const QString& name, int id)
{
    CATEGORYINFO c;
    c.name = name;
    c.id = id;
    return c;
}

// Clearing first keeps paths saved by an earlier test or row out of this one. An empty list leaves
// the key absent, and sync() writes the file before a page is created.
void saveSelection(const QStringList& paths)
{
    QSettings s(EraseTraces::selectionFilePath(), PlistFormat::format());
    s.clear();
    if (!paths.isEmpty())
        s.setValue(QStringLiteral("selectedItems"), paths);
    s.sync();
}

// Walks the whole tree and compares full paths exactly, letter case included; returns null when no
// item matches.
QTreeWidgetItem* find(QTreeWidget* tree, const QString& path)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (EraseTraces::getItemFullPath(*it) == path)
            return *it;
    }
    return nullptr;
}

// Gives -1 for a missing item, which no Qt::CheckState value equals (0 unchecked, 1 partly
// checked, 2 checked), so a wrong path fails the comparison instead of passing as unchecked.
int state(QTreeWidget* tree, const QString& path)
{
    QTreeWidgetItem* item = find(tree, path);
    return item ? int(item->checkState(0)) : -1;
}

} // namespace

class TestEraseTraces : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void trees();
    void restore_data();
    void restore();
    void userChecks();

private:
    TestRoot m_root;
};

void TestEraseTraces::initTestCase()
{
    // These tests hold the catalog to its macOS tables.
    SetCatalogPlatform(TracePlatform::MacOS);
    VantorApp* app = VantorApp::GetInstance();
    app->m_categoryList = {category("Application Traces", 4), category("Browsing Activity", 5),
                           category("Erase Now", 7), category("System Traces", 3)};
    // Orphan's parent 999 matches no category and no record, so neither it nor its child can be
    // reached from a root. Firefox and its Cache are not installed, for the greyed items.
    app->m_applicationTracesList = {
        record("Browsers", 4, 100),       record("Chrome", 100, 101),  record("Cache", 101, 102),
        record("History", 101, 103),      record("Cookies", 101, 106), record("Firefox", 100, 104, false),
        record("Cache", 104, 105, false), record("Orphan", 999, 200),  record("Orphan child", 200, 201)};
    app->m_internetTracesList = {record("Safari", 5, 300)};
    // Left empty on purpose for the tests: System Traces becomes a root without children.
    app->m_systemTracesList = {};
}

void TestEraseTraces::trees()
{
    saveSelection({});
    EraseTraces page;
    page.OnShowRightPanel();
    QVERIFY(EraseTraces::shownTree(0) && EraseTraces::shownTree(1) && EraseTraces::shownTree(2));
    QTreeWidget* apps = EraseTraces::shownTree(0);
    QCOMPARE(apps->topLevelItem(0)->text(0), QStringLiteral("Application Traces"));
    QCOMPARE(EraseTraces::shownTree(2)->topLevelItem(0)->text(0), QStringLiteral("System Traces"));
    QVERIFY(find(apps, "Application Traces/Browsers/Chrome/Cookies"));
    QCOMPARE(find(apps, "Application Traces/Browsers/Chrome/Cookies")->text(2), QStringLiteral("106"));
    QVERIFY(!find(apps, "Application Traces/Orphan"));
    // A record that is not installed still gets its item, but a disabled one.
    QTreeWidgetItem* firefox = find(apps, "Application Traces/Browsers/Firefox");
    QVERIFY(firefox && !(firefox->flags() & Qt::ItemIsEnabled));
    // A tree without children shows no check box.
    QVERIFY(!EraseTraces::shownTree(2)->topLevelItem(0)->data(0, Qt::CheckStateRole).isValid());

    // Rebuilding replaces the trees.
    QPointer<QTreeWidget> old = apps;
    // The QPointer turns null if the old tree is deleted, so a new tree that happens to get the
    // same address still counts as different.
    page.OnShowRightPanel();
    QVERIFY(EraseTraces::shownTree(0) != old.data());
}

// The paths and states columns run in parallel: states.at(i) is the expected check state of
// paths.at(i).
void TestEraseTraces::restore_data()
{
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QList<int>>("states");
    const QString chrome = QStringLiteral("Application Traces/Browsers/Chrome");
    // Firefox stays unchecked beside Chrome, so Browsers and the root above it are only partly
    // checked (1).
    QTest::newRow("parent checks subtree")
        << QStringList{chrome}
        << QStringList{chrome, chrome + "/Cache", "Application Traces/Browsers", "Application Traces"}
        << QList<int>{2, 2, 1, 1};
    QTest::newRow("two of three children")
        << QStringList{chrome + "/Cache", chrome + "/History"}
        << QStringList{chrome, chrome + "/Cookies", "Application Traces"} << QList<int>{1, 0, 1};
    // A saved root reaches down even to disabled items, so Firefox's Cache is expected as 2.
    QTest::newRow("root checks greyed items")
        << QStringList{"Application Traces"}
        << QStringList{"Application Traces/Browsers/Firefox/Cache", "Application Traces/Browsers"}
        << QList<int>{2, 2};
    QTest::newRow("letter case differs") << QStringList{"application traces/Browsers"}
                                         << QStringList{"Application Traces/Browsers"} << QList<int>{0};
    QTest::newRow("empty tree root") << QStringList{"System Traces"} << QStringList{"System Traces"}
                                     << QList<int>{2};
}

void TestEraseTraces::restore()
{
    QFETCH(QStringList, saved);
    QFETCH(QStringList, paths);
    QFETCH(QList<int>, states);
    saveSelection(saved);
    EraseTraces page;
    page.OnShowRightPanel();
    for (int i = 0; i < paths.size(); ++i) {
        // The tree is chosen by the path's first word; other paths than System ones are looked up
        // in tree 0.
        QTreeWidget* tree =
            paths.at(i).startsWith("System") ? EraseTraces::shownTree(2) : EraseTraces::shownTree(0);
        QCOMPARE(state(tree, paths.at(i)), states.at(i));
    }
}

void TestEraseTraces::userChecks()
{
    saveSelection({"Application Traces/Browsers/Chrome"});
    EraseTraces page;
    page.OnShowRightPanel();
    QTreeWidget* tree = EraseTraces::shownTree(0);
    const QString chrome = QStringLiteral("Application Traces/Browsers/Chrome");
    // Cache goes off while History and Cookies stay on, so Chrome drops from 2 to 1; once those
    // two are off as well, it and the root reach 0.
    find(tree, chrome + "/Cache")->setCheckState(0, Qt::Unchecked);
    QCOMPARE(state(tree, chrome), 1);
    find(tree, chrome + "/History")->setCheckState(0, Qt::Unchecked);
    find(tree, chrome + "/Cookies")->setCheckState(0, Qt::Unchecked);
    QCOMPARE(state(tree, chrome), 0);
    QCOMPARE(state(tree, "Application Traces"), 0);
    // Browsers is the root's one child, since Orphan is left out, so checking it brings the root
    // to 2 as well.
    find(tree, "Application Traces/Browsers")->setCheckState(0, Qt::Checked);
    QCOMPARE(state(tree, chrome + "/Cookies"), 2);
    QCOMPARE(state(tree, "Application Traces"), 2);
}

QTEST_MAIN(TestEraseTraces)
#include "tst_erasetraces.moc"
