/*
 * Builds the page with three tabs of checkable trace trees and publishes those trees to the erase
 * request. The constructor makes the fixed widgets, texts and theme but no trees; OnShowRightPanel
 * walks the application's category list and has FillTracesTree build one tree per matching
 * category. TraceTree does the building, checking and styling, so this code decides which records
 * go where and when. The shown trees sit in a static array shared by all instances, which is why
 * the destructor, the theme change and showSavedSelection ask isAncestorOf before they touch a
 * tree.
 */
#include "pages/EraseTraces.h"
#include "theme/Theme.h"

#include "app/VantorApp.h"
#include "widgets/PageFormat.h"
#include "platform/PlistFormat.h"
#include "platform/Root.h"
#include "traces/TraceCatalog.h"
#include "pages/TraceTree.h"

#include <QEvent>
#include <QLabel>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>

// A slot is null until FillTracesTree stores a tree in it. Being static, the array can be read
// through shownTree without a pointer to the page.
QTreeWidget* EraseTraces::s_shownTrees[3] = {nullptr, nullptr, nullptr};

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
    // The view comes in as a reference to the member pointer, so the caller's treeView member is
    // set here. The page is made without a parent because addTab takes ownership of it, and its
    // tab text stays empty until retranslateUi.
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
    // The order of these three calls fixes the tab indexes 0, 1 and 2, by which retranslateUi
    // names the tabs.
    Application = makeTab("Application", "treeView_Application", treeView_Application);
    Internet = makeTab("Internet", "treeView_Internet", treeView_Internet);
    System = makeTab("System", "treeView_System", treeView_System);
    tabWidget_Internet->setCurrentIndex(0);
    retranslateUi();

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    m_dark = Theme::isDark();
    applyTheme(m_dark, false);
    connect(tabWidget_Internet, &QTabWidget::currentChanged, this,
            [this](int index) { OnScanProcess(tabWidget_Internet, index); });
    // The first tab became current before the signal was connected, so its icon state has to be
    // set by hand once.
    OnScanProcess(tabWidget_Internet, tabWidget_Internet->currentIndex());
    layoutLanguage();
}

EraseTraces::~EraseTraces()
{
    // The erase request must never reach trees that are gone.
    for (QTreeWidget*& tree : s_shownTrees) {
        // The base class deletes the child widgets after this body, so the page's own trees still
        // exist here. Slots filled by another instance are left alone.
        if (tree && isAncestorOf(tree))
            tree = nullptr;
    }
}

void EraseTraces::retranslateUi()
{
    setWindowTitle(QStringLiteral("Vantor File Eraser"));
    // The catalog's tables say which system the traces are those of.
    if (OnMacOSTables())
        label->setText(tr("<html><head/><body><p>Scan for usage footprints like internet traces of web "
                          "browsers, system traces of macOS and application traces of apps that are created "
                          "while the Mac is being used. This option scans &amp; erases all the traces to "
                          "safeguard your privacy.</p></body></html>"));
    else
        label->setText(tr("<html><head/><body><p>Scan for usage footprints like internet traces of web "
                          "browsers, system traces of this computer and application traces of apps that are "
                          "created while this computer is being used. This option scans &amp; erases all the "
                          "traces to safeguard your privacy.</p></body></html>"));
    label_UnusedSpace1->setText(tr("<html><head/><body><p>Erase Traces</p></body></html>"));
    // The blanks of the texts centred them in tabs of the form's fixed
    // width; a tab centres its text itself, and a longer name needs the room.
    tabWidget_Internet->setTabText(0, tr("    Application Traces     ").trimmed());
    tabWidget_Internet->setTabText(1, tr("    Browsing Activity     ").trimmed());
    tabWidget_Internet->setTabText(2, tr("  System Traces     ").trimmed());
    label_UnusedSpace3->setText(
        tr("<html><head/><body><p>Select items and click 'Erase Now' to proceed.</p></body></html>"));
}

void EraseTraces::layoutLanguage()
{
    const VantorApp* app = VantorApp::GetInstance();
    // French and Japanese descriptions run to three lines.
    const bool tall = app->m_bFrench || app->m_bJapanese || app->m_bGerman;
    label->setGeometry(16, 42, 658, tall ? 56 : 44);
    label->setLineWidth(app->m_bJapanese ? 1 : 0);
    // A tall description ends at 42 + 56 = 98, where this line then starts; a usual one ends at 42
    // + 44 = 86, four pixels above 90. Even the lower position ends at 98 + 22 = 120, above the
    // tabs at 124.
    label_UnusedSpace3->setGeometry(16, tall ? 98 : 90, 658, 22);
}

bool EraseTraces::darkTrees() const
{
    return Theme::isDark();
}

void EraseTraces::applyTheme(bool dark, bool fromThemeRoutine)
{
    m_dark = dark;
    const Theme::Sheets sheet("EraseTraces", dark);
    for (QTreeView* v : {treeView_Application, treeView_Internet, treeView_System}) {
        v->setStyleSheet(sheet("views"));
        v->setAttribute(Qt::WA_StyledBackground, dark);
    }
    // The dark sheet is the same for both callers. In the light theme the page has no sheet after
    // construction and a border rule after a theme change; the flag also picks the title's sheet.
    if (dark)
        setStyleSheet(sheet("page"));
    else
        setStyleSheet(fromThemeRoutine ? QStringLiteral("border:0;") : QString());
    label_UnusedSpace1->setStyleSheet(fromThemeRoutine ? sheet("themedTitle") : sheet("title"));
    label->setStyleSheet(sheet("text"));
    label_UnusedSpace3->setStyleSheet(sheet("text"));
    tabWidget_Internet->setStyleSheet(sheet("tabs"));
}

// Sets the tab icons for the given index and the current theme and scans nothing, so it can be
// called again at will, as the theme change does.
void EraseTraces::OnScanProcess(QTabWidget* tabs, int current)
{
    TraceTree::setTabIcons(tabs, current, Theme::isDark());
}

void EraseTraces::TracesDarkWhiteTheme()
{
    const bool dark = Theme::isDark();
    applyTheme(dark, true);
    OnScanProcess(tabWidget_Internet, tabWidget_Internet->currentIndex());
    // Trees already shown are restyled where they are: a theme chosen in the
    // settings window over the page keeps what the user opened and checked.
    bool restyled = false;
    for (QTreeWidget* tree : s_shownTrees) {
        if (tree && isAncestorOf(tree)) {
            TraceTree::applyLook(tree, dark);
            restyled = true;
        }
    }
    // No tree of this page was there to restyle, so the trees are built now; FillTracesTree passes
    // darkTrees on and they start in the new theme.
    if (!restyled)
        OnShowRightPanel();
}

QString EraseTraces::selectionFilePath()
{
    return TraceTree::selectionFilePath();
}

QTreeWidget* EraseTraces::tree(int row) const
{
    return shownTree(row);
}

QTreeWidget* EraseTraces::shownTree(int row)
{
    // Rows outside 0 to 2, such as -1 or 3, give null instead of reading past the array.
    return row >= 0 && row < 3 ? s_shownTrees[row] : nullptr;
}

void EraseTraces::OnShowRightPanel()
{
    VantorApp* app = VantorApp::GetInstance();
    // Emptied first, so a row that finds no category below stays null instead of pointing to the
    // tree of an earlier fill.
    for (int row = 0; row < 3; ++row) {
        s_shownTrees[row] = nullptr;
        m_copies[row].clear();
    }
    // Counts matched categories in list order, while FillTracesTree picks the tab by id. Slot and
    // tab agree when the list brings 4, 5, 3 in that order; with 3 first, the system tree would
    // take slot 0 yet appear in the third tab.
    int row = 0;
    for (const CATEGORYINFO& category : app->m_categoryList) {
        // Subcategories are passed over, and after three matches row is 3 and the rest of the list
        // is skipped. Other top-level ids use up no row.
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

void EraseTraces::showSavedSelection()
{
    // Read once before the loop, so the three trees are set from the same selection.
    const QStringList saved = TraceTree::savedSelection();
    for (QTreeWidget* tree : s_shownTrees) {
        if (tree && isAncestorOf(tree))
            TraceTree::checkOnly(tree, saved);
    }
}

void EraseTraces::FillTracesTree(int row, int categoryId, int rootParentId, const QString& rootText,
                                 const QString& rootIcon, const QVector<APPLICATIONINFO>& records)
{
    if (row < 0 || row > 2)
        return;
    // An id other than 4 or 5 lands in the system tab.
    QTreeView* container =
        categoryId == 4 ? treeView_Application : (categoryId == 5 ? treeView_Internet : treeView_System);
    QTreeWidget* tree = TraceTree::build(container, QSize(658, 302), categoryId, rootParentId, rootText,
                                         rootIcon, records, darkTrees(), m_copies[row]);
    s_shownTrees[row] = tree;
    TraceTree::check(tree, TraceTree::savedSelection());
}

QString EraseTraces::getItemFullPath(QTreeWidgetItem* item)
{
    return TraceTree::fullPath(item);
}

void EraseTraces::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        const VantorApp* app = VantorApp::GetInstance();
        // A language change during startup leaves texts and layout as they are; the font is set
        // either way.
        if (app->m_bStartupComplete) {
            retranslateUi();
            layoutLanguage();
        }
        setFont(PageFormat::languageChangeFont(true));
    }
    QWidget::changeEvent(event);
}
