#pragma once

#include "traces/TraceTypes.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The tri-state trees of the trace catalog, as the traces page and the
// settings window show them: one tree per category, the category as the top
// item, every catalog node under its parent, applications that are not
// installed greyed and not selectable. Checking an item checks everything
// below it (greyed items included); a parent shows whether none, some or all
// of its children are checked.
namespace TraceTree {

// Builds the tree of one category as the only tree inside `container` (a tree
// built there before is taken away first) and fills `copies` with the
// category and the catalog nodes, each with the item made for it.
QTreeWidget* build(QWidget* container, const QSize& size, int categoryId, int rootParentId,
                   const QString& rootText, const QString& rootIcon, const QVector<APPLICATIONINFO>& records,
                   bool dark, QVector<APPLICATIONINFO>& copies);

// Gives the tree and its header the colours of a theme without touching its
// items' states.
void applyLook(QTreeWidget* tree, bool dark);

// The item's texts from the top item down, joined by "/".
QString fullPath(QTreeWidgetItem* item);

// The item's names in the program's own language from the top item down,
// joined by "/": the same in every interface language, so what a saved
// selection holds.
QString keyPath(QTreeWidgetItem* item);

// Checks every item whose path in any interface language, or whose full path,
// is in `paths` (exact comparison).
void check(QTreeWidget* tree, const QStringList& paths);

// Leaves the tree with exactly the items of `paths` checked (as check()
// finds them), keeping the tree, its expanded items and its scroll position.
void checkOnly(QTreeWidget* tree, const QStringList& paths);

// The key paths of the fully checked items, parents before their children.
QStringList checkedPaths(QTreeWidget* tree);

// Where the saved selection is kept, and what it holds ("selectedItems").
QString selectionFilePath();
QStringList savedSelection();

// The icons of the three traces tabs (application, browsing, system): the
// current tab shows its selected picture.
void setTabIcons(QTabWidget* tabs, int current, bool dark);

} // namespace TraceTree
