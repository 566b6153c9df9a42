/*
 * Builds and runs the settings window: a General page with theme, language, erasure algorithm and
 * verification, and a traces page with three trees of checkable items. Ui_Setting creates the
 * widgets at fixed places; the constructor fills them and loads the values held by VantorApp
 * before it connects their signals. Algorithm, verification and checked traces stay in the form
 * until OK copies them to VantorApp and writes the settings, the selection and the schedule list,
 * while a theme choice applies and is stored at once. A language switch swaps the translators, and
 * the LanguageChange event that follows relabels and refits the window and asks once for a
 * restart.
 */
#include "settings/Setting.h"
#include "theme/Images.h"
#include "theme/Theme.h"

#include "app/VantorApp.h"
#include "widgets/PageFormat.h"
#include "pages/TraceTree.h"
#include "pages/WipingWizard.h"
#include "platform/FileModes.h"
#include "platform/FileNames.h"
#include "platform/PlistFormat.h"
#include "widgets/MessageBox.h"
#include "traces/SchedulerList.h"
#include "platform/Logging.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>

using PageFormat::makeChild;

namespace {

// The language combo in its own order. The box names each language in the
// interface language; the position, never the text, says which one it is.
const char* const kLanguageNames[LanguageCount] = {
    QT_TRANSLATE_NOOP("Setting", "English"), QT_TRANSLATE_NOOP("Setting", "Japanese"),
    QT_TRANSLATE_NOOP("Setting", "French"),  QT_TRANSLATE_NOOP("Setting", "German"),
    QT_TRANSLATE_NOOP("Setting", "Spanish"), QT_TRANSLATE_NOOP("Setting", "Italian"),
    QT_TRANSLATE_NOOP("Setting", "Dutch")};
// "LanguageType" of each entry of the language combo.
const int kLanguageTypeOfIndex[LanguageCount] = {LangEnglish, LangJapanese, LangFrench, LangGerman,
                                                 LangSpanish, LangItalian,  LangDutch};

// Ends in a slash because file and folder names are put straight behind it.
const QString kImages = QStringLiteral(":/images/images/");

// Set once a language loader has switched the translators in this process:
// only a real switch asks for the restart, and only once.
bool s_languageSwitched = false;
bool s_restartAsked = false;

// The caller owns the returned object. The callers here hold it in a unique_ptr and call sync()
// before letting it go, so the file is written before the next step opens it again.
QSettings* openSettings()
{
    return new QSettings(VantorApp::GetInstance()->m_settingsPath, PlistFormat::format());
}

// Three looks of one title bar button, told apart by the ending of the picture's name: for
// "img_Close" the hover rule reads ":/images/images/TitleBar/img_CloseHover.png". The two-argument
// arg() fills both markers in one pass, at each place they occur.
QString titleBarSheet(const QString& base)
{
    return QStringLiteral("QPushButton { border-image: url(%1TitleBar/%2.png); border: none; }"
                          "QPushButton:hover { border-image: url(%1TitleBar/%2Hover.png); }"
                          "QPushButton:pressed { border-image: url(%1TitleBar/%2Pressed.png); }")
        .arg(kImages, base);
}

// A sheet for exactly this widget: a bare rule would reach every child too.
QString ownSheet(const QWidget* widget, const QString& body)
{
    // An id selector, for example "#frame_2 { ... }". The widget needs its object name before this
    // is called, and body holds bare declarations without braces of its own.
    return QLatin1Char('#') + widget->objectName() + QStringLiteral(" { ") + body + QStringLiteral(" }");
}

} // namespace

// ---------------------------------------------------------------------------
// Form

void Ui_Setting::setupUi(QWidget* Setting)
{
    // Object names matter beyond debugging: ownSheet() builds its selectors from them. Captions
    // are left empty while the widgets are made and are filled by retranslateUi() at the end, so
    // first build and language change share one set of texts.
    Setting->setObjectName(QStringLiteral("Setting"));
    Setting->setFixedSize(540, 353);
    Setting->setFont(PageFormat::pageFont(12));
    Setting->setWindowModality(Qt::ApplicationModal);

    frame_3 = makeChild<QFrame>(Setting, "frame_3", QRect(0, 0, 540, 353));
    header_widget = makeChild<QWidget>(frame_3, "header_widget", QRect(0, 0, 540, 27));
    header_widget->setFixedSize(540, 27);
    header_widget->setAttribute(Qt::WA_StyledBackground);
    pushButton_close = makeChild<QPushButton>(header_widget, "pushButton_close", QRect(8, 9, 12, 12));
    pushButton_close->setFlat(true);
    pushButton_close->setIconSize(QSize(12, 12));
    // Reached by Tab, never focused by a click, like every control here.
    pushButton_close->setFocusPolicy(Qt::TabFocus);
    pushButton_close->setStyleSheet(titleBarSheet(QStringLiteral("img_Close")));
    Application_name_lbl = makeChild<QLabel>(header_widget, "Application_name_lbl", QRect(249, 3, 139, 22));
    Application_logo = makeChild<QLabel>(header_widget, "Application_logo", QRect(227, 7, 16, 16));
    Application_logo->setPixmap(Images::fitted(kImages + QStringLiteral("TitleBar/Vantor logo.png"), QSize(16, 16)));

    // The two page buttons meet at x = 282 (132 + 150). fitLabels() keeps that meeting point when
    // longer captions widen them.
    pushButton_Genernal = makeChild<QPushButton>(frame_3, "pushButton_Genernal", QRect(132, 45, 150, 25));
    pushButton_FileFolders =
        makeChild<QPushButton>(frame_3, "pushButton_FileFolders", QRect(282, 45, 150, 25));
    for (QPushButton* b : {pushButton_Genernal, pushButton_FileFolders}) {
        b->setFlat(true);
        b->setFocusPolicy(Qt::TabFocus);
    }

    // The traces page. It lies on the same spot as frame_2, the General page, so one of the two
    // has to be hidden whenever the other is shown.
    frame = makeChild<QFrame>(frame_3, "frame", QRect(15, 94, 507, 200));
    tabWidget_Internet = makeChild<QTabWidget>(frame, "tabWidget_Internet", QRect(0, 0, 507, 200));
    tabWidget_Internet->setUsesScrollButtons(false);
    tabWidget_Internet->setFont(PageFormat::pageFont(13));
    // Makes one tab: a plain page with a tree view filling it. The view serves as the container in
    // which FillTracesTree() later has the real tree built. The tab's text is set by position in
    // retranslateUi(), so the order of the makeTab calls below must match the indexes there.
    auto makeTab = [this](const char* pageName, const char* viewName, QTreeView*& view) {
        auto* page = new QWidget;
        page->setObjectName(QLatin1String(pageName));
        view = makeChild<QTreeView>(page, viewName, QRect(0, 0, 506, 178));
        view->setAlternatingRowColors(true);
        view->setFrameShape(QFrame::NoFrame);
        tabWidget_Internet->addTab(page, QString());
        return page;
    };
    Application = makeTab("Application", "treeView_Application", treeView_Application);
    Internet = makeTab("Internet", "treeView_Internet", treeView_Internet);
    System = makeTab("System", "treeView_System", treeView_System);
    treeView_Application->setSelectionMode(QAbstractItemView::MultiSelection);

    frame_2 = makeChild<QFrame>(frame_3, "frame_2", QRect(15, 94, 509, 200));
    label_Theme = makeChild<QLabel>(frame_2, "label_Theme", QRect(10, 10, 111, 21));
    comboBox_Theme = makeChild<QComboBox>(frame_2, "comboBox_Theme", QRect(120, 10, 386, 25));
    label_Language = makeChild<QLabel>(frame_2, "label_Language", QRect(10, 50, 111, 21));
    comboBox_Language = makeChild<QComboBox>(frame_2, "comboBox_Language", QRect(120, 50, 386, 25));
    label = makeChild<QLabel>(frame_2, "label", QRect(11, 88, 204, 16));
    QFont bold = PageFormat::pageFont(12, QFont::Bold);
    label->setFont(bold);
    Algorithm_Lbl = makeChild<QLabel>(frame_2, "Algorithm_Lbl", QRect(10, 118, 109, 21));
    m_Algo_comboBox = makeChild<QComboBox>(frame_2, "m_Algo_comboBox", QRect(120, 118, 386, 25));
    Verifcation_Lbl = makeChild<QLabel>(frame_2, "Verifcation_Lbl", QRect(10, 160, 93, 21));
    m_Verification_comboBox =
        makeChild<QComboBox>(frame_2, "m_Verification_comboBox", QRect(120, 160, 386, 25));
    for (QComboBox* combo : {comboBox_Theme, comboBox_Language, m_Algo_comboBox, m_Verification_comboBox})
        Theme::frameDropDownList(combo);

    pushButton_Reset = makeChild<QPushButton>(frame_3, "pushButton_Reset", QRect(24, 311, 84, 22));
    pushButton_Reset->setFlat(true);
    ok_btn = makeChild<QPushButton>(frame_3, "ok_btn", QRect(440, 310, 80, 24));
    ok_btn->setFont(PageFormat::pageFont(13));

    retranslateUi(Setting);
    tabWidget_Internet->setCurrentIndex(0);
}

// Sets the fixed captions again in the current language. The theme label and the combo items are
// not covered: the constructor sets them first and changeEvent() renews them, so a new caption
// belongs in one of the two places for both cases to work.
void Ui_Setting::retranslateUi(QWidget* Setting)
{
    // The desktop shows the program's name for every window of it.
    Setting->setWindowTitle(QStringLiteral("Vantor File Eraser"));
    Application_name_lbl->setText(QCoreApplication::translate("Setting", "Settings"));
    pushButton_FileFolders->setText(QCoreApplication::translate("Setting", "Erase Traces"));
    pushButton_Genernal->setText(QCoreApplication::translate("Setting", "General"));
    // The blanks of the tab texts centred them in tabs of a fixed width; here
    // each tab takes a third of the bar and centres its text itself.
    tabWidget_Internet->setTabText(
        0, QCoreApplication::translate("Setting", "    Application Traces      ").trimmed());
    // The blanks are part of the source text under which the catalogues are searched. They have to
    // stay inside translate() and are trimmed from its result.
    tabWidget_Internet->setTabText(
        1, QCoreApplication::translate("Setting", "   Browsing Activity    ").trimmed());
    tabWidget_Internet->setTabText(2,
                                   QCoreApplication::translate("Setting", "   System Traces     ").trimmed());
    label_Language->setText(QCoreApplication::translate("Setting", "Language"));
    label->setText(QCoreApplication::translate("Setting", "Erasure Options"));
    Verifcation_Lbl->setText(QCoreApplication::translate("Setting", "Verification"));
    Algorithm_Lbl->setText(QCoreApplication::translate("Setting", "Erasure Algorithm"));
    pushButton_Reset->setText(QCoreApplication::translate("Setting", "Reset"));
    ok_btn->setText(QCoreApplication::translate("Setting", "OK"));
}

// ---------------------------------------------------------------------------
// Names, rules and looks

QString Setting::algorithmName(int id)
{
    // An id outside 0 .. kAlgorithmCount - 1 gives an empty name rather than reaching the lookup
    // below.
    if (id < 0 || id >= kAlgorithmCount)
        return QString();
    // The list shows the names the reports carry, except that it gives the
    // Canadian method a blank before its parenthesis.
    if (id == 3)
        return QStringLiteral("Canadian RCMP TSSIT OPS-II (4 passes)");
    return VantorApp::GetInstance()->OnGetAlgorithm(id);
}

// True when the algorithm settles the verification itself, so that the user's choice has no say;
// applyVerificationLock() then disables the combo.
bool Setting::locksVerification(int algorithmId)
{
    return VantorApp::hasFixedVerification(algorithmId);
}

// Turns a "LanguageType" value into its place in the combo. The two numberings are separate and
// must not be mixed: German stands at place 3 of the table, whatever the value of LangGerman is.
// An unknown type gives 0, which is English.
int Setting::languageIndexOf(int languageType)
{
    for (int i = 0; i < LanguageCount; ++i) {
        if (kLanguageTypeOfIndex[i] == languageType)
            return i;
    }
    return 0;
}

// The way back from languageIndexOf(). An index outside the table, such as the -1 of a combo
// without a current item, gives English.
int Setting::languageTypeOf(int languageIndex)
{
    return languageIndex >= 0 && languageIndex < LanguageCount ? kLanguageTypeOfIndex[languageIndex]
                                                               : int(LangEnglish);
}

QString Setting::restartMessage(int languageType)
{
    // Fixed texts in the language just chosen: they must read right whatever
    // catalogue happens to be installed when the message is shown.
    switch (languageType) {
    case LangGerman:
        return QStringLiteral("Die Sprachänderung wird nach einem Neustart der App wirksam.");
    case LangFrench:
        return QStringLiteral("Le changement de langue prendra effet au redémarrage de l'application.");
    case LangItalian:
        return QStringLiteral("La modifica della lingua avrà effetto al riavvio dell'app.");
    case LangSpanish:
        return QStringLiteral("El cambio de idioma se aplicará cuando reinicie la aplicación.");
    case LangDutch:
        return QStringLiteral("De taalwijziging wordt van kracht zodra u de app opnieuw start.");
    case LangJapanese:
        return QStringLiteral("言語の変更はアプリの再起動後に有効になります。");
    default:
        return QStringLiteral("Language change will take effect once you restart the app.");
    }
}

QString Setting::comboSheet(bool dark)
{
    return Theme::sheet(QStringLiteral("Setting/combo"), dark);
}

// The locked rules come after the normal ones, so where both set the same property with equal
// weight the locked one wins, and the rest of the combo's look is kept.
QString Setting::lockedComboSheet(bool dark)
{
    return comboSheet(dark) + Theme::sheet(QStringLiteral("Setting/locked"), dark);
}

// Styles the whole window for light or dark. The caller must have applied the theme already: the
// verification combo and the page buttons are styled by helpers that ask Theme::isDark()
// themselves, so a dark that differs from it would mix two looks.
void Setting::applyLook(bool dark)
{
    const Theme::Sheets sheet("Setting", dark);
    const QString labelSheet = sheet("label");
    // A sheet on the window would pass its rules on to the children; it is emptied so that the
    // sheets set on the single widgets below decide alone.
    setStyleSheet(QString());
    ui->frame_3->setStyleSheet(ownSheet(ui->frame_3, sheet("frame3")));
    ui->frame_2->setStyleSheet(ownSheet(ui->frame_2, sheet("frame2")));
    ui->frame->setStyleSheet(ownSheet(ui->frame, sheet("frame")));
    ui->header_widget->setStyleSheet(ownSheet(ui->header_widget, sheet("header")));
    ui->Application_name_lbl->setStyleSheet(sheet("appName"));
    ui->label->setStyleSheet(sheet("title"));
    // The tab widget gets its sheet inside fitTabs(), because the tab widths are part of that
    // sheet.
    fitTabs(dark);
    ui->ok_btn->setStyleSheet(sheet("ok"));
    ui->pushButton_Reset->setStyleSheet(sheet("reset"));
    for (QLabel* l : {ui->label_Theme, ui->label_Language, ui->Algorithm_Lbl, ui->Verifcation_Lbl})
        l->setStyleSheet(labelSheet);
    for (QTreeView* v : {ui->treeView_Application, ui->treeView_Internet, ui->treeView_System}) {
        v->setAlternatingRowColors(!dark);
        v->setStyleSheet(sheet("tree"));
    }
    for (QTreeWidget* tree : m_trees) {
        if (tree)
            TraceTree::applyLook(tree, dark);
    }
    // The verification combo is left out on purpose: its sheet depends on the lock as well as the
    // theme, and applyVerificationLock() sets it below.
    for (QComboBox* c : {ui->comboBox_Theme, ui->comboBox_Language, ui->m_Algo_comboBox})
        c->setStyleSheet(comboSheet(dark));
    applyVerificationLock();
    stylePageButtons(m_generalShown);
    TraceTree::setTabIcons(ui->tabWidget_Internet, ui->tabWidget_Internet->currentIndex(), dark);
}

// Refits captions, combos and buttons after their texts have changed. Captions start at x = 10 and
// combos end at x = 506, the places setupUi() gave them.
void Setting::fitLabels()
{
    // The captions left of the combos take what their language needs; the
    // combos start after the widest one and keep their right edge.
    const QList<QLabel*> labels = {ui->label_Theme, ui->label_Language, ui->Algorithm_Lbl,
                                   ui->Verifcation_Lbl};
    int widest = 0;
    for (QLabel* l : labels)
        widest = qMax(widest, l->fontMetrics().horizontalAdvance(l->text()) + 4);
    // With a widest caption of 130 pixels (its 4 spare pixels included) the combos start at 10 +
    // 130 + 6 = 146 and are 506 - 146 = 360 wide. Captions of up to 104 keep the usual start at
    // 120.
    const int comboX = qMax(120, 10 + widest + 6);
    for (QLabel* l : labels)
        l->resize(qMax(l->width(), comboX - 16), l->height());
    for (QComboBox* c :
         {ui->comboBox_Theme, ui->comboBox_Language, ui->m_Algo_comboBox, ui->m_Verification_comboBox})
        c->setGeometry(comboX, c->y(), 506 - comboX, c->height());
    // A longer Reset caption widens its button to the right.
    QPushButton* reset = ui->pushButton_Reset;
    reset->resize(qMax(84, reset->fontMetrics().horizontalAdvance(reset->text()) + 20), reset->height());
    // The two page buttons keep one width and meet where they always have;
    // a longer caption widens both.
    QPushButton* general = ui->pushButton_Genernal;
    QPushButton* traces = ui->pushButton_FileFolders;
    int pageWidth = 150;
    for (QPushButton* b : {general, traces})
        pageWidth = qMax(pageWidth, b->fontMetrics().horizontalAdvance(b->text()) + 16);
    // The right button keeps its left edge and grows to the right, the left one grows to the left:
    // at a width of 170 the left button moves from x = 132 to 282 - 170 = 112.
    general->setGeometry(traces->x() - pageWidth, general->y(), pageWidth, general->height());
    traces->resize(pageWidth, traces->height());
}

// Chooses the font size and the widths of the tabs and sets the tab widget's sheet. It must run
// again after a change of the tab texts, since the widths are fixed pixel values in that sheet,
// and after a change of theme, since the sheet also carries the colours.
void Setting::fitTabs(bool dark)
{
    // Each tab is as wide as its name and picture need, and the three share
    // the bar's width (the form gave each a third). Names too long for the
    // bar together are set smaller, all three in one size.
    QTabWidget* tabs = ui->tabWidget_Internet;
    QTabBar* bar = tabs->tabBar();
    // For the form's width of 507 and three tabs this leaves 507 - 6 = 501 pixels.
    const int room = tabs->width() - 2 * bar->count(); // each tab draws a border of one pixel a side
    QVector<int> widths;
    int total = 0;
    int size = 13;
    // Tries sizes 13 down to 10 and stops at the first at which the names fit. When none fits,
    // widths and total stay those measured at 10 and size leaves the loop as 9, which is why the
    // font below is held at 10 or more.
    for (; size >= 10; --size) {
        const QFontMetrics metrics(PageFormat::pageFont(size));
        widths.clear();
        total = 0;
        for (int i = 0; i < bar->count(); ++i) {
            widths << metrics.horizontalAdvance(bar->tabText(i)) + bar->iconSize().width() + 16;
            total += widths.last();
        }
        if (total <= room)
            break;
    }
    bar->setFont(PageFormat::pageFont(qMax(size, 10)));
    const int count = qMax(1, widths.size());
    // Spreads what is left of the bar evenly and gives the remainder to the last tab, so the sum
    // is exactly room. With needs of 421 in 501 pixels, 80 are left: 26 for each tab and 2 more
    // for the last. When the names are too wide the difference is negative and the tabs shrink in
    // the same way.
    for (int i = 0; i < widths.size(); ++i)
        widths[i] += (room - total) / count + (i == widths.size() - 1 ? (room - total) % count : 0);
    QString sheet = Theme::sheet(QStringLiteral("Setting/tabs"), dark);
    // The first, middle and last selectors can tell apart three tabs and no more; with another
    // number of tabs the sheet is used without widths.
    if (widths.size() == 3)
        sheet += QStringLiteral("\nQTabBar::tab:first { width: %1px; }\nQTabBar::tab:middle { width: %2px; }"
                                "\nQTabBar::tab:last { width: %3px; }")
                     .arg(widths.at(0))
                     .arg(widths.at(1))
                     .arg(widths.at(2));
    tabs->setStyleSheet(sheet);
}

// Draws the two buttons as a pair in which one is selected. It changes the look alone; showing the
// page and setting m_generalShown is up to the caller.
void Setting::stylePageButtons(bool generalSelected)
{
    const bool dark = Theme::isDark();
    const QString left = Theme::sheet(
        generalSelected ? QStringLiteral("Setting/leftSelected") : QStringLiteral("Setting/leftOther"), dark);
    const QString right = Theme::sheet(generalSelected ? QStringLiteral("Setting/rightOther")
                                                       : QStringLiteral("Setting/rightSelected"),
                                       dark);
    ui->pushButton_Genernal->setStyleSheet(left);
    ui->pushButton_FileFolders->setStyleSheet(right);
}

// Brings the verification combo in line with the chosen algorithm. It has to follow each change of
// the algorithm, including those made while signals are blocked, as in loadForm() and
// OnClickedReset().
void Setting::applyVerificationLock()
{
    const bool dark = Theme::isDark();
    QComboBox* verification = ui->m_Verification_comboBox;
    const int algorithm = ui->m_Algo_comboBox->currentIndex();
    if (locksVerification(algorithm)) {
        // The forced value replaces the user's choice in the combo and is not undone later: going
        // on to an algorithm without a lock enables the combo again but leaves it at the forced
        // value.
        verification->setCurrentIndex(
            VantorApp::effectiveVerification(algorithm, verification->currentIndex()));
        verification->setEnabled(false);
        verification->setStyleSheet(lockedComboSheet(dark));
    } else {
        verification->setEnabled(true);
        verification->setStyleSheet(comboSheet(dark));
    }
}

// ---------------------------------------------------------------------------
// Construction

Setting::Setting(QWidget* parent) : QWidget(parent), ui(new Ui_Setting)
{
    // The order below matters: the combos are filled before loadForm() selects in them, and
    // loadForm() runs before the signals are connected, so that loading does not act as a choice.
    // The look comes next, then the fitting, and last the trees.
    VantorApp* app = VantorApp::GetInstance();
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Kept above the window it is opened from, and minimised with it.
    Frameless::keepWithOwner(this);
    setAttribute(Qt::WA_TranslucentBackground);
    // Starts on the General page; the traces page in the same place stays hidden until its button
    // is clicked.
    ui->frame_2->show();
    ui->frame->hide();
    Frameless::placeRightOfCentre(this);

    ui->pushButton_Reset->setText(tr("Reset"));
    ui->label_Theme->setText(tr("Theme"));
    ui->comboBox_Theme->addItems({tr("Light"), tr("Dark")});
    // Items go in by table order, which makes an item's position the index that languageTypeOf()
    // understands.
    for (const char* name : kLanguageNames)
        ui->comboBox_Language->addItem(tr(name));
    // Added in the order of their ids, so the combo's current index is the algorithm id. The rest
    // of the class relies on this and passes the index on as an id.
    for (int id = 0; id < kAlgorithmCount; ++id)
        ui->m_Algo_comboBox->addItem(algorithmName(id));
    qCDebug(lcVantor) << "Algorithm id:" << app->m_algorithmId;
    ui->m_Verification_comboBox->addItems(
        {tr("No Verification"), tr("Random Verification"), tr("Total Verification")});
    for (QComboBox* c :
         {ui->comboBox_Theme, ui->comboBox_Language, ui->m_Algo_comboBox, ui->m_Verification_comboBox}) {
        c->setEditable(false);
        c->setFocusPolicy(Qt::TabFocus);
    }
    loadForm();

    connect(ui->pushButton_Reset, &QPushButton::clicked, this, &Setting::OnClickedReset);
    connect(ui->pushButton_Genernal, &QPushButton::clicked, this, &Setting::OnClickedpushButton_Genernal);
    connect(ui->pushButton_FileFolders, &QPushButton::clicked, this,
            &Setting::OnClickedpushButton_FileFolders);
    connect(ui->m_Algo_comboBox, &QComboBox::currentTextChanged, this, &Setting::comboboxItemChanged);
    // Qt calls the slots of one signal in the order they were connected. The translators are
    // therefore switched here before ComboboxThemeIndex(), connected further down, fetches the
    // texts again.
    connect(ui->comboBox_Language, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Setting::OnCreateLanguagesActions);
    connect(ui->comboBox_Theme, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Setting::OnChangeTheme);
    connect(ui->comboBox_Language, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Setting::ComboboxThemeIndex);
    connect(ui->pushButton_close, &QPushButton::clicked, this, &Setting::on_pushButton_close_clicked);
    connect(ui->ok_btn, &QPushButton::clicked, this, &Setting::on_ok_btn_clicked);
    connect(ui->tabWidget_Internet, &QTabWidget::currentChanged, this,
            [this](int index) { updateTabIcons(ui->tabWidget_Internet, index); });

    // The language combo shows the language in use; another one is chosen by
    // Reset (English) and takes effect after a restart.
    ui->comboBox_Language->setEnabled(false);
    applyLook(Theme::isDark());
    fitLabels();
    OnShowRightPanel();
    setFocusPolicy(Qt::StrongFocus);
}

Setting::~Setting()
{
    delete ui;
}

// Puts the values in use into the form without storing or applying anything. The constructor uses
// it to start, and the close button to drop unsaved choices.
void Setting::loadForm()
{
    const VantorApp* app = VantorApp::GetInstance();
    // Without the blockers, selecting the theme would run OnChangeTheme(), which writes the
    // settings and rebuilds the trees, and selecting the language would load its translators.
    const QSignalBlocker theme(ui->comboBox_Theme);
    const QSignalBlocker language(ui->comboBox_Language);
    const QSignalBlocker algorithm(ui->m_Algo_comboBox);
    const QSignalBlocker verification(ui->m_Verification_comboBox);
    // Held within the list, so a stored id that is too large selects the last algorithm and a
    // negative one the first.
    ui->m_Algo_comboBox->setCurrentIndex(qBound(0, app->m_algorithmId, kAlgorithmCount - 1));
    ui->m_Verification_comboBox->setCurrentIndex(app->effectiveVerification());
    ui->comboBox_Theme->setCurrentIndex(Theme::isDark() ? 1 : 0);
    ui->comboBox_Language->setCurrentIndex(
        app->m_languageIndex >= 0 && app->m_languageIndex < LanguageCount ? app->m_languageIndex : 0);
    // The blocked algorithm signal did not reach comboboxItemChanged(), so the lock is brought up
    // to date by hand.
    applyVerificationLock();
}

// Null for a row outside 0 .. 2 and for a row whose tree is not built, so callers have to check
// the result.
QTreeWidget* Setting::tree(int row) const
{
    return row >= 0 && row < 3 ? m_trees[row] : nullptr;
}

// ---------------------------------------------------------------------------
// Traces page

void Setting::OnShowRightPanel()
{
    // Builds the trees anew from VantorApp's lists. Whether the checks come from the present trees
    // or from the saved selection depends on m_trees alone: a caller that wants the saved state
    // sets all three to null first, as the close button does.
    const VantorApp* app = VantorApp::GetInstance();
    // A rebuild (after a theme change) keeps what the user checked and has
    // not saved yet; the first build shows the saved selection.
    if (m_trees[0] || m_trees[1] || m_trees[2]) {
        m_checksToRestore.clear();
        for (QTreeWidget* tree : m_trees)
            m_checksToRestore += TraceTree::checkedPaths(tree);
    } else {
        m_checksToRestore = TraceTree::savedSelection();
    }
    // Cleared after the checks have been read from the old trees. A row for which no category
    // turns up stays null.
    for (int row = 0; row < 3; ++row) {
        m_trees[row] = nullptr;
        m_copies[row].clear();
    }
    int row = 0;
    // Rows are handed out in the order in which top-level categories 4, 5 and 3 come in the list;
    // other ids use up no row. OnSvaeTracesSettings() pairs row 0 with the application, 1 with the
    // internet and 2 with the system records, so the categories have to come in just that order.
    for (const CATEGORYINFO& category : app->m_categoryList) {
        if (category.parentId != 0 || row > 2)
            continue;
        if (category.id == 4)
            FillTracesTree(row++, 4, 0, category.name,
                           QStringLiteral(":/images/images/Traces/Application_Traces_B.png"),
                           app->m_applicationTracesList);
        else if (category.id == 5)
            FillTracesTree(row++, 5, category.parentId, category.name,
                           QStringLiteral(":/images/images/Traces/InternetActivity_B.png"),
                           app->m_internetTracesList);
        else if (category.id == 3)
            FillTracesTree(row++, 3, category.parentId, category.name,
                           QStringLiteral(":/images/images/Traces/System_Traces_B.png"),
                           app->m_systemTracesList);
    }
    m_checksToRestore.clear();
}

// The container is chosen by category while the tree is kept by row. The checks are set after the
// build from m_checksToRestore, which OnShowRightPanel() fills beforehand and empties afterwards.
void Setting::FillTracesTree(int row, int categoryId, int rootParentId, const QString& rootText,
                             const QString& rootIcon, const QVector<APPLICATIONINFO>& records)
{
    if (row < 0 || row > 2)
        return;
    QTreeView* container = categoryId == 4 ? ui->treeView_Application
                                           : (categoryId == 5 ? ui->treeView_Internet : ui->treeView_System);
    const bool dark = Theme::isDark();
    m_trees[row] = TraceTree::build(container, QSize(506, 178), categoryId, rootParentId, rootText, rootIcon,
                                    records, dark, m_copies[row]);
    TraceTree::check(m_trees[row], m_checksToRestore);
}

QString Setting::getItemFullPath(QTreeWidgetItem* item)
{
    return TraceTree::fullPath(item);
}

// Saves the checked traces in two forms: the key paths of the items, from which the trees are
// checked again, and the file patterns of a scheduled run. Returns the path of the first file that
// could not be saved, or an empty string when both were. A failure of the first does not keep the
// second from being tried.
QString Setting::OnSvaeTracesSettings()
{
    VantorApp* app = VantorApp::GetInstance();
    app->m_schedulerFileCount = 0;
    // The request lists belong to the erasure while one runs.
    if (!app->m_bErasureRunning && !WipingWizard::runActive())
        app->FreeErasureSummaryList();

    const QVector<APPLICATIONINFO>* lists[3] = {&app->m_applicationTracesList, &app->m_internetTracesList,
                                                &app->m_systemTracesList};
    QStringList selected;
    QStringList patterns;
    for (int row = 0; row < 3; ++row) {
        QTreeWidget* tree = m_trees[row];
        if (!tree)
            continue;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            QTreeWidgetItem* item = *it;
            // Items without a check state, where the role holds no value, are passed over;
            // checkState() alone would report them as unchecked.
            if (!item->data(0, Qt::CheckStateRole).isValid() || item->checkState(0) != Qt::Checked)
                continue;
            selected << TraceTree::keyPath(item);
            // Column 2 carries the number by which the item's patterns are looked up in the
            // records of its row. One item can add several patterns, so the two lists may differ
            // in length.
            patterns += SchedulerList::patternsOf(item->text(2).toInt(), *lists[row], app->m_appList);
        }
    }

    // Compared before the file is written; afterwards the saved selection would be the new one and
    // no change would ever show.
    bool changed = selected != TraceTree::savedSelection();
    QString unsaved;
    {
        QSettings selection(TraceTree::selectionFilePath(), PlistFormat::format());
        selection.setValue(QStringLiteral("selectedItems"), selected);
        // Written out now, so that the file is there when its permissions are narrowed and
        // status() reports the result of the write.
        selection.sync();
        // It names the user's traces: the user's alone.
        FileModes::narrowToOwner(TraceTree::selectionFilePath());
        if (selection.status() != QSettings::NoError) {
            qCDebug(lcVantor) << "The traces selection could not be saved:" << TraceTree::selectionFilePath();
            // The stored selection is not known to have changed, so tracesSelectionSaved() is not
            // sent.
            changed = false;
            unsaved = TraceTree::selectionFilePath();
        }
    }
    if (changed)
        emit tracesSelectionSaved();
    if (SchedulerList::write(app->m_tracesSchedulerPath, patterns)) {
        // The count is set once the list is written; after a failure it stays at the 0 given at
        // the start.
        app->m_schedulerFileCount = patterns.size();
    } else {
        qCDebug(lcVantor) << "The traces schedule list could not be saved:" << app->m_tracesSchedulerPath;
        if (unsaved.isEmpty())
            unsaved = app->m_tracesSchedulerPath;
    }
    return unsaved;
}

// ---------------------------------------------------------------------------
// Pages

void Setting::OnClickedpushButton_Genernal()
{
    // Remembered because applyLook() styles the page buttons again after a theme change and has to
    // know which one is selected.
    m_generalShown = true;
    stylePageButtons(true);
    ui->pushButton_Reset->show();
    ui->frame_2->show();
    ui->frame->hide();
}

// Reset is hidden here because it changes the options of the General page and leaves the checked
// traces alone.
void Setting::OnClickedpushButton_FileFolders()
{
    m_generalShown = false;
    stylePageButtons(false);
    ui->frame_2->hide();
    updateTabIcons(ui->tabWidget_Internet, ui->tabWidget_Internet->currentIndex());
    ui->pushButton_Reset->hide();
    ui->frame->show();
}

void Setting::updateTabIcons(QTabWidget* tabs, int current)
{
    TraceTree::setTabIcons(tabs, current, Theme::isDark());
}

// ---------------------------------------------------------------------------
// Options

void Setting::comboboxItemChanged(const QString& text)
{
    // The text is not needed: the lock goes by the combo's current index, which is already the new
    // one when the signal arrives.
    Q_UNUSED(text);
    applyVerificationLock();
}

void Setting::OnCreateLanguagesActions(int index)
{
    // By position: the combo's names are fixed, whatever the interface language.
    switch (languageTypeOf(index)) {
    case LangGerman:
        LoadGermanLanguages();
        break;
    case LangFrench:
        LoadFrenchLanguages();
        break;
    case LangItalian:
        LoadItalianLanguages();
        break;
    case LangSpanish:
        LoadSpanishLanguages();
        break;
    case LangJapanese:
        LoadJapaneseLanguages();
        break;
    case LangDutch:
        LoadDucheLanguages();
        break;
    default:
        LoadEnglishLanguages();
        break;
    }
}

// Renews the items of the theme and verification combos after a language change. The language name
// is handed on but not used; the texts come from tr() and so from the translators installed at
// that moment.
void Setting::ComboboxThemeIndex()
{
    const QString language = ui->comboBox_Language->currentText();
    updateThemeText(language);
    updateVerification(language);
}

// Replaces the texts in place instead of refilling the combo, so the selected position stays and
// no theme change is set off.
void Setting::updateThemeText(const QString& language)
{
    Q_UNUSED(language);
    const QStringList texts = {tr("Light"), tr("Dark")};
    for (int i = 0; i < texts.size() && i < ui->comboBox_Theme->count(); ++i)
        ui->comboBox_Theme->setItemText(i, texts.at(i));
}

void Setting::updateVerification(const QString& language)
{
    Q_UNUSED(language);
    // Relabelled in place: the choice (and a lock to total verification) stays.
    const QStringList texts = {tr("No Verification"), tr("Random Verification"), tr("Total Verification")};
    for (int i = 0; i < texts.size() && i < ui->m_Verification_comboBox->count(); ++i)
        ui->m_Verification_comboBox->setItemText(i, texts.at(i));
}

// Applies a theme, stores it, and then restyles and rebuilds the window. Index 1 is dark; any
// other index counts as light.
void Setting::OnChangeTheme(int index)
{
    const int state = index == 1 ? 1 : 0;
    // Comes first because the styling and the tree building further down ask Theme::isDark().
    Theme::apply(state);
    {
        // The theme applies at once, also when the window is closed without
        // OK; the home screen takes the theme from "ThemeIndex" when it shows.
        std::unique_ptr<QSettings> settings(openSettings());
        settings->setValue(QStringLiteral("VXF_Theme"), state == 1);
        settings->setValue(QStringLiteral("VXF_State"), state);
        settings->setValue(QStringLiteral("ThemeIndex"), state);
        settings->sync();
    }
    // Going dark also brings the General page to the front, while going light leaves the page as
    // it is. m_generalShown has to be set before applyLook(), which styles the page buttons by it.
    if (state == 1) {
        m_generalShown = true;
        ui->frame_2->show();
        ui->frame->hide();
        ui->pushButton_Reset->show();
    }
    applyLook(state == 1);
    // Rebuilt because the trees are made for one theme; checks not saved yet are carried over.
    OnShowRightPanel();
    // Sent last, when the theme is stored and this window already shows it.
    emit themeChanged(state);
}

// Makes the window follow the theme now in force. Unlike OnChangeTheme() it stores nothing, sends
// no signal and keeps the trees; the blocker stops the combo from starting that longer path.
void Setting::ThemeChanger12()
{
    const bool dark = Theme::isDark();
    VantorApp::GetInstance()->m_themeIndex = dark ? 1 : 0;
    const QSignalBlocker blocker(ui->comboBox_Theme);
    ui->comboBox_Theme->setCurrentIndex(dark ? 1 : 0);
    applyLook(dark);
}

// ---------------------------------------------------------------------------
// OK, Reset, close

bool Setting::writeOwnKeys()
{
    // Writes VantorApp's values, not the form's, so the caller must copy the form there first.
    // False means that the file could not be written; that is logged here, and telling the user is
    // left to the caller.
    const VantorApp* app = VantorApp::GetInstance();
    std::unique_ptr<QSettings> settings(openSettings());
    settings->setValue(QStringLiteral("VXF_Algorithm"), app->m_algorithmId);
    settings->setValue(QStringLiteral("VXF_Verification"), app->m_verification);
    settings->setValue(QStringLiteral("VXF_Theme"), app->m_bDarkTheme);
    settings->setValue(QStringLiteral("VXF_State"), app->m_themeState);
    settings->setValue(QStringLiteral("VXF_Language"), app->m_languageIndex);
    settings->setValue(QStringLiteral("ThemeIndex"), app->m_themeIndex);
    settings->sync();
    if (settings->status() == QSettings::NoError)
        return true;
    qWarning().noquote() << "Setting: the settings could not be saved in" << app->m_settingsPath;
    return false;
}

// Takes over the form in a fixed order: theme, values, settings file, traces, warning, language.
// The window closes at the end even when something could not be saved.
void Setting::on_ok_btn_clicked()
{
    VantorApp* app = VantorApp::GetInstance();
    // A theme that Reset put into the combo is applied now, as a choice there would have been.
    const int theme = ui->comboBox_Theme->currentIndex();
    // Compared with the theme in force, because a theme picked in the combo has been applied
    // already and must not be applied a second time. The rebuild inside keeps the checks that are
    // saved further down.
    if ((theme != 0) != Theme::isDark())
        OnChangeTheme(theme);

    app->m_algorithmId = ui->m_Algo_comboBox->currentIndex();
    app->m_verification = ui->m_Verification_comboBox->currentIndex();
    app->choicesKnown();
    app->m_bDarkTheme = theme != 0;
    app->m_themeState = theme;
    app->m_languageIndex = ui->comboBox_Language->currentIndex();
    // The result is not looked at here: the second call, after InitSettings(), decides whether the
    // user is warned.
    writeOwnKeys();
    app->InitSettings(true);
    // The loader's save writes these keys as text; the window keeps its own types.
    QString unsaved = writeOwnKeys() ? QString() : app->m_settingsPath;
    // Runs even when the settings failed to save. The message names one path, and the settings
    // file goes before the traces files.
    const QString tracesUnsaved = OnSvaeTracesSettings();
    if (unsaved.isEmpty())
        unsaved = tracesUnsaved;
    // A disk that is full or read-only keeps the stored settings as they were;
    // the user is told, since scheduled erasures go by the stored ones.
    if (!unsaved.isEmpty())
        MessageBox(tr("Settings"),
                   tr("Your settings could not be saved in %1: its disk may be full or read-only. The saved "
                      "settings stay as they were, and scheduled erasures keep using them; the new ones apply "
                      "until the program is closed.")
                       .arg(FileNames::shown(unsaved)),
                   MessageIcon::Warning, ButtonRole::Ok)
            .exec();

    // A language that Reset put into the combo is switched to now; the
    // restart message follows.
    const int language = ui->comboBox_Language->currentIndex();
    // When the combo shows the language in use, nothing is loaded and no restart is asked for.
    if (languageTypeOf(language) != app->languageType())
        OnCreateLanguagesActions(language);
    close();
}

// Selects the first algorithm, total verification, English and the light theme. The checked traces
// are not touched.
void Setting::OnClickedReset()
{
    // The form only: nothing is stored, and no theme or language is switched,
    // until OK.
    const QSignalBlocker theme(ui->comboBox_Theme);
    const QSignalBlocker language(ui->comboBox_Language);
    const QSignalBlocker algorithm(ui->m_Algo_comboBox);
    ui->m_Algo_comboBox->setCurrentIndex(0);
    ui->m_Verification_comboBox->setCurrentIndex(2);
    ui->comboBox_Language->setCurrentIndex(0);
    ui->comboBox_Theme->setCurrentIndex(ui->comboBox_Theme->findText(tr("Light")));
    // Needed by hand because the algorithm's signal is blocked. It runs after total verification
    // is selected, so an algorithm that fixes its own verification still has the last word.
    applyVerificationLock();
}

// A theme picked before closing stays, since it was applied and stored at once: loadForm() reads
// the theme in force and not an earlier one.
void Setting::on_pushButton_close_clicked()
{
    // Closing without OK drops what was changed and not saved: a window shown
    // again starts from the stored values and the saved selection.
    loadForm();
    // With the trees set to null, OnShowRightPanel() reads the saved selection; otherwise it would
    // carry over the very checks that are to be dropped.
    for (QTreeWidget*& tree : m_trees)
        tree = nullptr;
    OnShowRightPanel();
    close();
}

// ---------------------------------------------------------------------------
// Languages

void Setting::loadLanguage(int languageType)
{
    // Switches the running program to a language and stores it. languageType is also the index
    // into both translator arrays, so it must lie in 0 .. LanguageCount - 1; a combo index has to
    // go through languageTypeOf() first.
    VantorApp* app = VantorApp::GetInstance();
    app->setLanguageType(languageType);
    {
        std::unique_ptr<QSettings> settings(openSettings());
        settings->setValue(QStringLiteral("LanguageType"), languageType);
        settings->sync();
    }
    // Taken out first also for the chosen language: installing a translator
    // twice would leave it in the list twice.
    for (int i = 0; i < LanguageCount; ++i) {
        QCoreApplication::removeTranslator(&app->m_appTranslators[i]);
        QCoreApplication::removeTranslator(&app->m_qtTranslators[i]);
    }
    // Loaded while none of these translators is installed, and before the two of the chosen
    // language are put in.
    app->loadCatalogues(languageType, true);
    // Qt searches the translator installed last first, so a text found in both catalogues is taken
    // from the Qt one.
    QCoreApplication::installTranslator(&app->m_appTranslators[languageType]);
    QCoreApplication::installTranslator(&app->m_qtTranslators[languageType]);
    QLocale::setDefault(VantorApp::localeOf(languageType));
    // From here on changeEvent() may ask for the restart; LanguageChange events without such a
    // switch only relabel the window.
    s_languageSwitched = true;
}

void Setting::LoadEnglishLanguages()
{
    loadLanguage(LangEnglish);
}

void Setting::LoadGermanLanguages()
{
    loadLanguage(LangGerman);
}

void Setting::LoadFrenchLanguages()
{
    loadLanguage(LangFrench);
}

void Setting::LoadItalianLanguages()
{
    loadLanguage(LangItalian);
}

void Setting::LoadSpanishLanguages()
{
    loadLanguage(LangSpanish);
}

void Setting::LoadJapaneseLanguages()
{
    loadLanguage(LangJapanese);
}

void Setting::LoadDucheLanguages()
{
    loadLanguage(LangDutch);
}

// Shows the language in use without loading it again: the blocker keeps the selection from
// reaching OnCreateLanguagesActions().
void Setting::OnLanguageChangeCheckBoxUpdate()
{
    const QSignalBlocker blocker(ui->comboBox_Language);
    ui->comboBox_Language->setCurrentIndex(languageIndexOf(VantorApp::GetInstance()->languageType()));
}

// Returns at once in both cases. During a run it merely arranges for the program to quit when the
// run sends finished().
void Setting::quitForRestart()
{
    // Quitting would take a running erasure's worker down with the program:
    // the restart waits for the run to end.
    if (WipingWizard* run = WipingWizard::activeRun()) {
        // The connection hangs on qApp and not on this window, so it lasts even if the window is
        // gone first. Being queued, it quits from the event loop after the code that sent
        // finished() has returned.
        QObject::connect(
            run, &WipingWizard::finished, qApp, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
        return;
    }
    QCoreApplication::quit();
}

// Fetches the texts anew when the language changes. Removing and installing translators can bring
// this event several times for one switch, so the steps here must bear repeating, and
// s_restartAsked keeps the question to one.
void Setting::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    VantorApp* app = VantorApp::GetInstance();
    ui->retranslateUi(this);
    // These texts are not, or not finally, set by retranslateUi() and follow by hand. The combo
    // items are relabelled in place, which keeps the selection.
    ui->label_Theme->setText(tr("Theme"));
    ui->pushButton_Reset->setText(tr("Reset"));
    updateThemeText(ui->comboBox_Language->currentText());
    updateVerification(ui->comboBox_Language->currentText());
    for (int i = 0; i < LanguageCount && i < ui->comboBox_Language->count(); ++i)
        ui->comboBox_Language->setItemText(i, tr(kLanguageNames[i]));
    // The font comes before the fitting, since captions and buttons are measured with it.
    setFont(PageFormat::languageChangeFont(true));
    fitLabels();
    fitTabs(Theme::isDark());
    if (app->m_bStartupComplete)
        OnLanguageChangeCheckBoxUpdate();
    emit languageChanged();

    if (!s_languageSwitched || s_restartAsked)
        return;
    // Set before the timer is started, so that a further LanguageChange event arriving in the
    // meantime does not ask a second time.
    s_restartAsked = true;
    // Asked once the language change has reached every window: a question
    // waiting here would let other events run while Qt is still handing this
    // change to the other children of our parent, and one of them may be gone
    // by the time its turn comes.
    QTimer::singleShot(0, this, &Setting::askForRestart);
}

// Tells the user that the language needs a restart, and ends the program on OK. Any other answer
// leaves it running; the question does not come again in this process, and loadLanguage() has
// already written the language to the settings.
void Setting::askForRestart()
{
    VantorApp* app = VantorApp::GetInstance();
    MessageBox box(tr("Settings"), restartMessage(app->languageType()), MessageIcon::Information,
                   ButtonRole::Ok, nullptr);
    if (box.exec() != MessageBox::ResultOk)
        return;
    app->m_languageIndex = ui->comboBox_Language->currentIndex();
    {
        // The block lets go of the settings file before InitSettings() runs.
        std::unique_ptr<QSettings> settings(openSettings());
        settings->setValue(QStringLiteral("VXF_Language"), app->m_languageIndex);
        settings->sync();
    }
    app->InitSettings(true);
    quitForRestart();
}

// ---------------------------------------------------------------------------
// Window handling

void Setting::keyPressEvent(QKeyEvent* event)
{
    Frameless::handleKey(this, event);
}

// Press, move and release all pass through m_drag, since a frameless window has no title bar of
// the system's to be moved by. The base class gets each event as well.
void Setting::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event);
    QWidget::mousePressEvent(event);
}

void Setting::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release(event);
    QWidget::mouseReleaseEvent(event);
}

void Setting::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
    QWidget::mouseMoveEvent(event);
}
