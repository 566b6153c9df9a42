#pragma once

#include "traces/TraceTypes.h"

#include <QVector>
#include <QWidget>

class QLabel;
class QTabWidget;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;

// The "Erase Traces" page: three tabs, each a tri-state tree of the trace
// catalog. Checking an item checks everything below it; a parent shows whether
// none, some or all of its children are checked. The saved selection is
// restored whenever the trees are rebuilt, and the trees are handed to the
// application for the erase request.
class EraseTraces : public QWidget
{
    Q_OBJECT
public:
    explicit EraseTraces(QWidget* parent = nullptr);
    ~EraseTraces() override;

    void OnShowRightPanel();
    // Shows the saved selection on the trees as they are, without building
    // them again: after the settings window saved another selection.
    void showSavedSelection();
    void FillTracesTree(int row, int categoryId, int rootParentId, const QString& rootText,
                        const QString& rootIcon, const QVector<APPLICATIONINFO>& records);
    static QString getItemFullPath(QTreeWidgetItem* item);
    void OnScanProcess(QTabWidget* tabs, int current);
    void TracesDarkWhiteTheme();
    // Where the saved selection is kept.
    static QString selectionFilePath();

    QTreeWidget* tree(int row) const;
    // The tree shown in a tab now (0 applications, 1 internet, 2 system), for
    // the erase request; null where none is shown.
    static QTreeWidget* shownTree(int row);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void applyTheme(bool dark, bool fromThemeRoutine);
    void layoutLanguage();
    bool darkTrees() const;

    QLabel* label = nullptr;
    QLabel* label_UnusedSpace1 = nullptr;
    QTabWidget* tabWidget_Internet = nullptr;
    QWidget* Application = nullptr;
    QWidget* Internet = nullptr;
    QWidget* System = nullptr;
    QTreeView* treeView_Application = nullptr;
    QTreeView* treeView_Internet = nullptr;
    QTreeView* treeView_System = nullptr;
    QLabel* label_UnusedSpace3 = nullptr;
    QVector<APPLICATIONINFO> m_copies[3];
    bool m_dark = false;
    static QTreeWidget* s_shownTrees[3];
};
