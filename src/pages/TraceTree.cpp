#include "pages/TraceTree.h"
#include "app/VantorApp.h"
#include "theme/Theme.h"

#include "widgets/PageFormat.h"
#include "platform/DataFolder.h"
#include "platform/PlistFormat.h"

#include <QHash>
#include <QHeaderView>
#include <QSet>
#include <QSettings>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace TraceTree {

namespace {

const char* const kIconBase = ":/images/images/Home Screen Updated/";
const char* const kSelected[2][3] = {
    {"ApplicationTraces_select.png", "internetExplorer_select.png", "Systemtraces_select.png"},
    {"ApplicationTraces_selectD.png", "internetExplorer_selectD.png", "Systemtraces_selectD.png"}};
const char* const kUnselected[2][3] = {
    {"ApplicationTraces_unselect.png", "internetExplorer_unselect.png", "SystemTraces_unselect.png"},
    {"ApplicationTraces_unselectD.png", "internetExplorer_unselectD.png", "SystemTraces_unselectD.png"}};

// Where an item keeps its name in every interface language.
constexpr int kNamesRole = Qt::UserRole;
// Where an item keeps the id of the sibling it is ticked together with.
constexpr int kTiedRole = Qt::UserRole + 1;

// Two categories that share a file no part of which is only one's follow
// each other's tick, whoever changes it (the user, a saved selection).
void followTie(QTreeWidgetItem* item)
{
    const int tied = item->data(0, kTiedRole).toInt();
    QTreeWidgetItem* parent = item->parent();
    if (tied == 0 || !parent || item->childCount() != 0)
        return;
    const Qt::CheckState state = item->checkState(0);
    for (int i = 0; i < parent->childCount(); ++i) {
        QTreeWidgetItem* sibling = parent->child(i);
        if (sibling->text(2).toInt() == tied && sibling->checkState(0) != state)
            sibling->setCheckState(0, state);
    }
}

QTreeWidgetItem* makeItem(const QString& name, const QStringList& names, const QString& icon, int parentId,
                          int id)
{
    auto* item = new QTreeWidgetItem;
    item->setText(0, name);
    if (!names.isEmpty())
        item->setData(0, kNamesRole, names);
    if (!icon.isEmpty())
        item->setIcon(0, QIcon(icon));
    item->setText(1, QString::number(parentId));
    item->setText(2, QString::number(id));
    item->setFont(0, PageFormat::pageFont(13));
    return item;
}

} // namespace

void applyLook(QTreeWidget* tree, bool dark)
{
    tree->setStyleSheet(Theme::sheet(QStringLiteral("TraceTree/tree"), dark));
    tree->header()->setStyleSheet(Theme::sheet(QStringLiteral("TraceTree/header"), dark));

    // Colours through the palette: a style sheet on the tree would also restyle its check boxes.
    QPalette palette = tree->palette();
    palette.setColor(QPalette::Base, Theme::color(QStringLiteral("field"), dark));
    palette.setColor(QPalette::Text, Theme::color(QStringLiteral("itemText"), dark));
    tree->setPalette(palette);

    // Items of applications that are not installed stay grey in both themes.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (!((*it)->flags() & Qt::ItemIsEnabled))
            (*it)->setForeground(0, Theme::color(QStringLiteral("notInstalled"), dark));
        else if (dark)
            (*it)->setForeground(0, QColor(QStringLiteral("white")));
        else
            (*it)->setData(0, Qt::ForegroundRole, QVariant());
    }
}

QTreeWidget* build(QWidget* container, const QSize& size, int categoryId, int rootParentId,
                   const QString& rootText, const QString& rootIcon, const QVector<APPLICATIONINFO>& records,
                   bool dark, QVector<APPLICATIONINFO>& copies)
{
    // One tree per container: a rebuild never leaves the old tree underneath.
    for (QTreeWidget* old : container->findChildren<QTreeWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        old->hide();
        old->setParent(nullptr);
        old->deleteLater();
    }
    auto* tree = new QTreeWidget(container);
    tree->setFixedSize(size);
    tree->setColumnCount(3);
    tree->setAlternatingRowColors(false);
    tree->setAutoFillBackground(true);
    tree->setIconSize(QSize(16, 16));
    tree->setFocusPolicy(Qt::StrongFocus);
    tree->setAttribute(Qt::WA_MacShowFocusRect, false);
    tree->setUniformRowHeights(true);
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);

    copies.clear();
    APPLICATIONINFO rootRecord;
    rootRecord.name = rootText;
    for (const CATEGORYINFO& category : VantorApp::GetInstance()->m_categoryList) {
        if (category.id == categoryId && category.parentId == 0)
            rootRecord.names = category.names;
    }
    rootRecord.parentId = rootParentId;
    rootRecord.id = categoryId;
    rootRecord.installed = true;
    QTreeWidgetItem* root = makeItem(rootText, rootRecord.names, rootIcon, rootParentId, categoryId);
    rootRecord.treeItem = root;
    tree->addTopLevelItem(root);
    copies << rootRecord;

    // Items by record id; the catalog lists every parent before its children.
    QHash<int, QTreeWidgetItem*> byId;
    byId.insert(categoryId, root);
    bool anyChild = false;
    for (const APPLICATIONINFO& record : records) {
        APPLICATIONINFO copy;
        copy.name = record.name;
        copy.names = record.names;
        copy.icon = record.icon;
        copy.parentId = record.parentId;
        copy.id = record.id;
        copy.installed = record.installed;
        copy.unavailable = record.unavailable;
        copy.note = record.note;
        copy.tiedWith = record.tiedWith;
        QTreeWidgetItem* parentItem = byId.value(record.parentId, nullptr);
        if (parentItem) {
            QTreeWidgetItem* item = makeItem(copy.name, copy.names, copy.icon, copy.parentId, copy.id);
            if (!copy.installed) {
                item->setDisabled(true);
                // Why it cannot be chosen here, when there is more to say than "not found".
                if (!record.unavailable.isEmpty())
                    item->setToolTip(0, record.unavailable);
            } else if (!record.note.isEmpty()) {
                // What it takes beyond its name, before it is ticked.
                item->setToolTip(0, record.note);
            }
            if (copy.tiedWith != 0)
                item->setData(0, kTiedRole, copy.tiedWith);
            parentItem->addChild(item);
            copy.treeItem = item;
            byId.insert(copy.id, item);
            anyChild = true;
        }
        copies << copy;
    }
    root->setExpanded(true);
    tree->header()->hide();
    tree->hideColumn(1);
    tree->hideColumn(2);
    applyLook(tree, dark);
    tree->show();

    if (anyChild) {
        // Parents derive their state from their children; setting a parent sets its whole subtree.
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            (*it)->setFlags((*it)->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
            if ((*it)->childCount() == 0)
                (*it)->setCheckState(0, Qt::Unchecked);
        }
        QObject::connect(tree, &QTreeWidget::itemChanged, tree, [](QTreeWidgetItem* item, int column) {
            if (column == 0)
                followTie(item);
        });
    }
    return tree;
}

QString fullPath(QTreeWidgetItem* item)
{
    QStringList parts;
    for (QTreeWidgetItem* i = item; i; i = i->parent())
        parts.prepend(i->text(0));
    return parts.join(QLatin1Char('/'));
}

namespace {

// The item's names in one interface language from the top item down.
QString pathIn(QTreeWidgetItem* item, int language)
{
    QStringList parts;
    for (QTreeWidgetItem* i = item; i; i = i->parent())
        parts.prepend(i->data(0, kNamesRole).toStringList().value(language, i->text(0)));
    return parts.join(QLatin1Char('/'));
}

} // namespace

QString keyPath(QTreeWidgetItem* item)
{
    return pathIn(item, LangEnglish);
}

void check(QTreeWidget* tree, const QStringList& paths)
{
    if (!tree || paths.isEmpty())
        return;
    // A selection saved before it was kept in the program's own language
    // holds the labels of the language it was saved in, whichever that was.
    const QSet<QString> wanted(paths.begin(), paths.end());
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        bool found = wanted.contains(fullPath(*it));
        for (int language = 0; !found && language < LanguageCount; ++language)
            found = wanted.contains(pathIn(*it, language));
        if (found)
            (*it)->setCheckState(0, Qt::Checked);
    }
}

void checkOnly(QTreeWidget* tree, const QStringList& paths)
{
    if (!tree)
        return;
    // Parents follow their children, so clearing the leaves clears them all.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->childCount() == 0 && (*it)->data(0, Qt::CheckStateRole).isValid())
            (*it)->setCheckState(0, Qt::Unchecked);
    }
    check(tree, paths);
}

QStringList checkedPaths(QTreeWidget* tree)
{
    QStringList paths;
    if (!tree)
        return paths;
    // The iterator walks in pre-order: a parent, then its children in order.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->data(0, Qt::CheckStateRole).isValid() && (*it)->checkState(0) == Qt::Checked)
            paths << keyPath(*it);
    }
    return paths;
}

QString selectionFilePath()
{
    return DataFolder::path() + QStringLiteral("/selection.plist");
}

QStringList savedSelection()
{
    QSettings selection(selectionFilePath(), PlistFormat::format());
    return selection.value(QStringLiteral("selectedItems")).toStringList();
}

void setTabIcons(QTabWidget* tabs, int current, bool dark)
{
    const int set = dark ? 1 : 0;
    for (int i = 0; i < tabs->count() && i < 3; ++i) {
        const char* name = i == current ? kSelected[set][i] : kUnselected[set][i];
        tabs->setTabIcon(i, QIcon(QLatin1String(kIconBase) + QLatin1String(name)));
    }
}

} // namespace TraceTree
