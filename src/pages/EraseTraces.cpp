#include "pages/EraseTraces.h"

#include "app/VantorApp.h"
#include "pages/PageFormat.h"
#include "platform/PlistFormat.h"
#include "platform/Root.h"

#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QSet>
#include <QSettings>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

const char* const kIconBase = ":/images/images/Home Screen Updated/";
const char* const kSelected[2][3] = {
    {"ApplicationTraces_select.png", "internetExplorer_select.png", "Systemtraces_select.png"},
    {"ApplicationTraces_selectD.png", "internetExplorer_selectD.png", "Systemtraces_selectD.png"}};
const char* const kUnselected[2][3] = {
    {"ApplicationTraces_unselect.png", "internetExplorer_unselect.png", "SystemTraces_unselect.png"},
    {"ApplicationTraces_unselectD.png", "internetExplorer_unselectD.png", "SystemTraces_unselectD.png"}};

QTreeWidgetItem* makeItem(const QString& name, const QString& icon, int parentId, int id, bool dark)
{
    auto* item = new QTreeWidgetItem;
    item->setText(0, name);
    if (!icon.isEmpty())
        item->setIcon(0, QIcon(icon));
    item->setText(1, QString::number(parentId));
    item->setText(2, QString::number(id));
    if (dark)
        item->setForeground(0, QColor(QStringLiteral("white")));
    item->setFont(0, PageFormat::pageFont(13));
    return item;
}

} // namespace

EraseTraces::EraseTraces(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EraseTraces"));
    resize(738, 520);
    label_UnusedSpace1 = new QLabel(this);
    label_UnusedSpace1->setObjectName(QStringLiteral("label_UnusedSpace1"));
    label_UnusedSpace1->setGeometry(16, 10, 640, 30);
    label_UnusedSpace1->setFont(PageFormat::pageFont(15));
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(PageFormat::pageFont(12));
    label_UnusedSpace3 = new QLabel(this);
    label_UnusedSpace3->setObjectName(QStringLiteral("label_UnusedSpace3"));
    label_UnusedSpace3->setWordWrap(true);
    label_UnusedSpace3->setFont(PageFormat::pageFont(12));
    tabWidget_Internet = new QTabWidget(this);
    tabWidget_Internet->setObjectName(QStringLiteral("tabWidget_Internet"));
    tabWidget_Internet->setUsesScrollButtons(false);
    tabWidget_Internet->setFont(PageFormat::pageFont(13));
    tabWidget_Internet->setGeometry(16, 124, 664, 348);
    auto makeTab = [this](const char* pageName, const char* viewName, QTreeView*& view) {
        auto* page = new QWidget;
        page->setObjectName(QLatin1String(pageName));
        view = new QTreeView(page);
        view->setObjectName(QLatin1String(viewName));
        view->setGeometry(0, 0, 660, 310);
        view->setFrameShape(QFrame::NoFrame);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        tabWidget_Internet->addTab(page, QString());
        return page;
    };
    Application = makeTab("Application", "treeView_Application", treeView_Application);
    Internet = makeTab("Internet", "treeView_Internet", treeView_Internet);
    System = makeTab("System", "treeView_System", treeView_System);
    tabWidget_Internet->setCurrentIndex(0);
    retranslateUi();

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    m_dark = VantorApp::GetInstance()->m_bDarkTheme;
    applyTheme(m_dark, false);
    connect(tabWidget_Internet, &QTabWidget::currentChanged, this,
            [this](int index) { OnScanProcess(tabWidget_Internet, index); });
    OnScanProcess(tabWidget_Internet, tabWidget_Internet->currentIndex());
    layoutLanguage();
}

EraseTraces::~EraseTraces()
{
    // The erase request must never reach trees that are gone.
    VantorApp* app = VantorApp::GetInstance();
    for (int row = 0; row < 3; ++row) {
        if (app->m_traceTrees[row] && isAncestorOf(app->m_traceTrees[row]))
            app->m_traceTrees[row] = nullptr;
    }
}

void EraseTraces::retranslateUi()
{
    setWindowTitle(QStringLiteral("Vantor File Eraser"));
    label->setText(
        tr("<html><head/><body><p>Scan for usage footprints like internet traces of web browsers, system "
           "traces of macOS and application traces of apps that are created while the Mac is being used. "
           "This option scans &amp; erases all the traces to safeguard your privacy.</p></body></html>"));
    label_UnusedSpace1->setText(tr("<html><head/><body><p>Erase Traces</p></body></html>"));
    tabWidget_Internet->setTabText(0, tr("    Application Traces     "));
    tabWidget_Internet->setTabText(1, tr("    Browsing Activity     "));
    tabWidget_Internet->setTabText(2, tr("  System Traces     "));
    label_UnusedSpace3->setText(
        tr("<html><head/><body><p>Select items and click 'Erase Now' to proceed.</p></body></html>"));
}

void EraseTraces::layoutLanguage()
{
    const VantorApp* app = VantorApp::GetInstance();
    // French and Japanese descriptions run to three lines.
    const bool tall = app->m_bFrench || app->m_bJapanese || app->m_bGerman;
    label->setGeometry(16, 42, 660, tall ? 56 : 44);
    label->setLineWidth(app->m_bJapanese ? 1 : 0);
    label_UnusedSpace3->setGeometry(16, tall ? 98 : 90, 660, 22);
}

bool EraseTraces::darkTrees() const
{
    const VantorApp* app = VantorApp::GetInstance();
    return app->m_bDarkTheme || app->m_themeState == 1;
}

void EraseTraces::applyTheme(bool dark, bool fromThemeRoutine)
{
    m_dark = dark;
    const QString views =
        dark ? QStringLiteral("QTreeView { background: rgb(30,30,30); color: white; font: 12px Roboto; "
                              "border: none; }"
                              "QScrollBar:vertical { width: 16px; background: rgb(50,50,50); }")
             : QStringLiteral("QTreeView { background: white; color: #144A80; font: 12px \"Helvetica Neue\"; "
                              "border: none; }"
                              "QScrollBar:vertical { width: 8px; background: #E0E0E0; }");
    for (QTreeView* v : {treeView_Application, treeView_Internet, treeView_System}) {
        v->setStyleSheet(views);
        v->setAttribute(Qt::WA_StyledBackground, dark);
    }
    if (dark) {
        setStyleSheet(QStringLiteral(" border-radius: 12px;background-color:rgb(30,30,30)"));
        label_UnusedSpace1->setStyleSheet(
            QStringLiteral("background-color: rgb(50,50,50);color: rgb(255,255,255);font-size:15px;"));
        const QString text = QStringLiteral(
            "QLabel {background-color: rgb(50,50,50);color: rgb(208,208,208);font-size:12px; }");
        label->setStyleSheet(text);
        label_UnusedSpace3->setStyleSheet(text);
        tabWidget_Internet->setStyleSheet(
            QStringLiteral("QTabBar::tab { width: 200px; height: 24px; border-radius: 6px; color: white; "
                           "background: rgb(50,50,50); }"
                           "QTabBar::tab:selected { color: white; background: #5474AD; }"
                           "QTabWidget::pane { background: rgb(30, 30, 30); border: none; }"));
    } else {
        setStyleSheet(fromThemeRoutine ? QStringLiteral("border:0;") : QString());
        label_UnusedSpace1->setStyleSheet(
            fromThemeRoutine
                ? QStringLiteral("background-color: rgb(255,255,255);color: #175C9F;font-size:15px;")
                : QStringLiteral("color: #175C9F;"));
        label->setStyleSheet(QStringLiteral("color: rgb(66,79,88);"));
        label_UnusedSpace3->setStyleSheet(QStringLiteral("color: rgb(66,79,88);"));
        tabWidget_Internet->setStyleSheet(
            QStringLiteral("QTabBar::tab { width: 200px; height: 24px; border-radius: 6px; color: #144A80; "
                           "background: white; }"
                           "QTabBar::tab:selected { color: #175C9F; background: #E9EFF6; }"
                           "QTabWidget::pane { background: white; border: 1px solid #D3D3D3; }"));
    }
}

void EraseTraces::OnScanProcess(QTabWidget* tabs, int current)
{
    const int set = VantorApp::GetInstance()->m_bDarkTheme ? 1 : 0;
    for (int i = 0; i < tabs->count() && i < 3; ++i) {
        const char* name = i == current ? kSelected[set][i] : kUnselected[set][i];
        tabs->setTabIcon(i, QIcon(QLatin1String(kIconBase) + QLatin1String(name)));
    }
}

void EraseTraces::TracesDarkWhiteTheme()
{
    const VantorApp* app = VantorApp::GetInstance();
    applyTheme(app->m_themeState != 0 && app->m_bDarkTheme && app->m_themeIndex != 0, true);
    OnScanProcess(tabWidget_Internet, tabWidget_Internet->currentIndex());
    OnShowRightPanel();
}

QString EraseTraces::selectionFilePath()
{
    return Root::path(QStringLiteral("/Applications/VantorFileEraser/selection.plist"));
}

QTreeWidget* EraseTraces::tree(int row) const
{
    return row >= 0 && row < 3 ? VantorApp::GetInstance()->m_traceTrees[row] : nullptr;
}

void EraseTraces::OnShowRightPanel()
{
    VantorApp* app = VantorApp::GetInstance();
    for (int row = 0; row < 3; ++row) {
        app->m_traceTrees[row] = nullptr;
        m_copies[row].clear();
    }
    int row = 0;
    for (const CATEGORYINFO& category : app->m_categoryList) {
        if (category.parentId != 0 || row > 2)
            continue;
        if (category.id == 4) {
            FillTracesTree(row++, 4, 0, category.name,
                           QStringLiteral(":/images/images/Traces/Application_Traces_B.png"),
                           app->m_applicationTracesList);
        } else if (category.id == 5) {
            FillTracesTree(row++, 5, 0, category.name,
                           QStringLiteral(":/images/images/Traces/InternetActivity_B.png"),
                           app->m_internetTracesList);
        } else if (category.id == 3) {
            FillTracesTree(row++, 3, 0, category.name,
                           QStringLiteral(":/images/images/Traces/System_Traces_B.png"),
                           app->m_systemTracesList);
        }
    }
}

void EraseTraces::FillTracesTree(int row, int categoryId, int rootParentId, const QString& rootText,
                                 const QString& rootIcon, const QVector<APPLICATIONINFO>& records)
{
    if (row < 0 || row > 2)
        return;
    QTreeView* container =
        categoryId == 4 ? treeView_Application : (categoryId == 5 ? treeView_Internet : treeView_System);
    for (QTreeWidget* old : container->findChildren<QTreeWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        old->hide();
        old->setParent(nullptr);
        old->deleteLater();
    }
    VantorApp* app = VantorApp::GetInstance();
    auto* tree = new QTreeWidget(container);
    app->m_traceTrees[row] = tree;
    tree->setFixedSize(658, 302);
    tree->setColumnCount(3);
    tree->setAlternatingRowColors(false);
    tree->setIconSize(QSize(16, 16));
    tree->setFocusPolicy(Qt::StrongFocus);
    tree->setAttribute(Qt::WA_MacShowFocusRect, false);
    tree->setUniformRowHeights(true);
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->header()->setStyleSheet(
        QStringLiteral("QHeaderView::section:first {    background-color: #ffffff;    color: #000000;    "
                       "border: none;    height: "
                       "22px;    font: 14px Helvetica Neue;    padding-left: 5px;}"));
    const bool dark = darkTrees();
    if (dark) {
        tree->setStyleSheet(QStringLiteral("QTreeWidget { border: none; }"
                                           "QTreeView::branch:has-children:!has-siblings:closed, "
                                           "QTreeView::branch:closed:has-children:has-siblings "
                                           "{ image: url(:/images/images/Icons/collapse-expand-list_D.png); }"
                                           "QTreeView::branch:open:has-children:!has-siblings, "
                                           "QTreeView::branch:open:has-children:has-siblings { "
                                           "image: url(:/images/images/Icons/expand-list_D.png); }"
                                           // The style's own boxes are drawn dark on dark: give them a light
                                           // outline, the checked image and an inner square when partial.
                                           "QTreeView::indicator { width: 13px; height: 13px; }"
                                           "QTreeView::indicator:unchecked { image: "
                                           "url(:/images/images/Stylesheet/img_UnSelectCheckBox.png); }"
                                           "QTreeView::indicator:checked { image: "
                                           "url(:/images/images/Stylesheet/img_SelectCheckBox.png); }"
                                           "QTreeView::indicator:indeterminate { border: 1px solid #AFAFAF; "
                                           "border-radius: 3px; padding: 2px; background-color: #5474AD; "
                                           "background-clip: content; }"));
    } else {
        tree->setStyleSheet(QStringLiteral("QTreeWidget { border: none; }"
                                           "QTreeWidget::item:selected { color: black; background: white; }"
                                           "QTreeView::branch:has-children:!has-siblings:closed, "
                                           "QTreeView::branch:closed:has-children:has-siblings "
                                           "{ image: url(:/images/images/Icons/collapse-expand-list.png); }"
                                           "QTreeView::branch:open:has-children:!has-siblings, "
                                           "QTreeView::branch:open:has-children:has-siblings { "
                                           "image: url(:/images/images/Icons/expand-list.png); }"));
    }

    // Colours through the palette: a style sheet on the tree would also restyle its check boxes.
    QPalette palette = tree->palette();
    palette.setColor(QPalette::Base, dark ? QColor(30, 30, 30) : QColor(Qt::white));
    palette.setColor(QPalette::Text, dark ? QColor(Qt::white) : QColor(66, 79, 88));
    tree->setPalette(palette);

    QVector<APPLICATIONINFO>& copies = m_copies[row];
    copies.clear();
    APPLICATIONINFO rootRecord;
    rootRecord.name = rootText;
    rootRecord.parentId = rootParentId;
    rootRecord.id = categoryId;
    rootRecord.installed = true;
    QTreeWidgetItem* root = makeItem(rootText, rootIcon, rootParentId, categoryId, dark);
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
        copy.icon = record.icon;
        copy.parentId = record.parentId;
        copy.id = record.id;
        copy.installed = record.installed;
        QTreeWidgetItem* parentItem = byId.value(record.parentId, nullptr);
        if (parentItem) {
            QTreeWidgetItem* item = makeItem(copy.name, copy.icon, copy.parentId, copy.id, dark);
            if (!copy.installed) {
                item->setForeground(0, QColor(QStringLiteral("#9f9fb1")));
                item->setDisabled(true);
            }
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
    tree->show();

    if (anyChild) {
        // Parents derive their state from their children; setting a parent sets its whole subtree.
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            (*it)->setFlags((*it)->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
            if ((*it)->childCount() == 0)
                (*it)->setCheckState(0, Qt::Unchecked);
        }
    }

    QSettings selection(selectionFilePath(), PlistFormat::format());
    const QStringList saved = selection.value(QStringLiteral("selectedItems")).toStringList();
    if (saved.isEmpty())
        return;
    const QSet<QString> wanted(saved.begin(), saved.end());
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (wanted.contains(getItemFullPath(*it)))
            (*it)->setCheckState(0, Qt::Checked);
    }
}

QString EraseTraces::getItemFullPath(QTreeWidgetItem* item)
{
    QStringList parts;
    for (QTreeWidgetItem* i = item; i; i = i->parent())
        parts.prepend(i->text(0));
    return parts.join(QLatin1Char('/'));
}

void EraseTraces::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        const VantorApp* app = VantorApp::GetInstance();
        if (app->m_bStartupComplete) {
            retranslateUi();
            layoutLanguage();
        }
        setFont(PageFormat::languageChangeFont(true));
    }
    QWidget::changeEvent(event);
}
