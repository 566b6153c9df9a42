/*
 * Builds the scheduling page and turns its choices into a scheduled erasure task. The page has a
 * traces mode and a files mode, told apart by bEraseFileFolder; files mode has two steps, first
 * picking items into the table, then choosing frequency and time while the hidden table keeps the
 * picks. SetVantorSchedularSettings() ends both paths: it checks the input, asks about late days
 * of the month and passes the task to SchedulerTask. Layout runs in a fixed order, with texts and
 * style sheets first and the language's positions and the measuring of captions after them.
 */
#include "scheduler/Scheduler.h"
#include "theme/Theme.h"

#include "app/VantorApp.h"
#include "pages/EraseTraces.h"
#include "pages/FileFolder.h"
#include "widgets/PageFormat.h"
#include "widgets/TypedSections.h"
#include "platform/SystemFacts.h"
#include "platform/PlistFormat.h"
#include "run/EraseRequest.h"
#include "scheduler/SchedulerTask.h"
#include "widgets/MessageBox.h"
#include "platform/Logging.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTimeEdit>

// The mode switch of the page: false schedules traces, true schedules files and folders. It picks
// the description, the highlighted button and the branch taken on saving, so it has to change
// before describeMode() runs. Like the three flags below it is a global and no class member, so
// two Scheduler objects would share it.
bool bEraseFileFolder = false;
bool m_filefolderclick = false;
// Reset at the start of each save and set to true only once a files task was created; the traces
// branch reports success through its return value alone.
bool m_saveTask = false;
// Whether the last check found a ticked row in the table. It is a snapshot: ticking or unticking a
// row later does not update it.
bool m_pathAdd = false;

// The date the task is based on. While it is invalid, as it is from the start, confirmMonthlyDay()
// and createTask() both fall back to today, so the day the user confirms and the day that is
// scheduled come from the same rule.
QDate Scheduler::s_taskDate;

namespace {

const char* const kButtonImages = ":/images/images/ButtonImage/";

// Blocks in a nested event loop until the user closes the box. The callers use it just before
// giving up, so no half-done work waits behind it.
void inform(const QString& title, const QString& text)
{
    MessageBox box(title, text, MessageIcon::Information, ButtonRole::Ok);
    box.exec();
}

// The parent owns the label. Geometry is relative to that parent, so labels inside groupBox count
// from the corner of the box and not of the page.
QLabel* makeLabel(QWidget* parent, const char* name, const QRect& rect)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(rect);
    label->setFont(PageFormat::pageFont(13));
    return label;
}

// Enabled but neither editable nor selectable: the table only displays its cells. The item has no
// owner until setItem() hands it to the table, so each result must be placed in a cell.
QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

QString comboSheet(bool dark)
{
    return Theme::sheet(QStringLiteral("Scheduler/combo"), dark);
}

QString timeSheet(bool dark)
{
    return Theme::sheet(QStringLiteral("Scheduler/time"), dark);
}

} // namespace

// buildForm() has to come first, since the other steps use the widgets it creates. The style
// sheets go on before placeForLanguage(), because that ends in measuring captions and a sheet can
// change how wide they are.
Scheduler::Scheduler(QWidget* parent) : QWidget(parent)
{
    buildForm();
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    label->hide();
    pushButton->hide();
    tableWidget_scheduler2->hide();
    lineEditUserName->show();
    label_Scheduler_2->setText(tr("Setup erasure task to regularly scan and erase system, browser and application "
                                  "traces that are generated during usage."));

    m_labelSelectFiles = makeLabel(groupBox, "m_labelSelectFiles", QRect(20, 15, 300, 20));
    m_labelSelectFiles->setText(tr("Select Files/Folders"));
    m_labelSelectFiles->hide();

    GetUserName1();
    setTimesToNow();
    updateTask();

    // The page opens in traces mode, so the second set of frequency and time fields, which belongs
    // to files mode, starts hidden. It lies on the same spot as the first set.
    for (QWidget* w : {static_cast<QWidget*>(label_6), static_cast<QWidget*>(label_5),
                       static_cast<QWidget*>(comboBox_2), static_cast<QWidget*>(label_9),
                       static_cast<QWidget*>(timeEdit_2)})
        w->hide();
    pushButton_SearchErase->setGeometry(16, 288, 298, 21);

    m_dark = Theme::isDark();
    setupTable(m_dark);
    applyTheme(m_dark);
    placeForLanguage();

    connect(pushButton_Traces, &QPushButton::clicked, this, &Scheduler::OnBtnClickEraseTraces);
    connect(pushButton_FileFolders, &QPushButton::clicked, this, &Scheduler::OnBtnClickedEraseFilesFolders);
    connect(pushButton, &QPushButton::clicked, this, &Scheduler::OnBtnClickedBrowseItems);
    connect(checkBox, &QCheckBox::stateChanged, this, &Scheduler::OnShowPassword);
    connect(pushButton_SearchErase, &QPushButton::clicked, this, &Scheduler::OnopenSettings);
}

Scheduler::~Scheduler() = default;

// Creates the widgets with the positions of the English layout; placeForLanguage() and
// placeBrowseRow() later move many of them. Children are owned by the page or by groupBox, so the
// destructor has nothing to delete by hand.
void Scheduler::buildForm()
{
    setObjectName(QStringLiteral("Scheduler"));
    resize(738, 520);
    label_Scheduler_1 = makeLabel(this, "label_Scheduler_1", QRect(16, 10, 400, 30));
    label_Scheduler_1->setFont(PageFormat::pageFont(20, QFont::Medium));
    label_Scheduler_2 = makeLabel(this, "label_Scheduler_2", QRect(16, 40, 658, 36));
    label_Scheduler_2->setWordWrap(true);
    pushButton_Traces = new QPushButton(this);
    pushButton_Traces->setObjectName(QStringLiteral("pushButton_Traces"));
    pushButton_Traces->setFlat(true);
    pushButton_FileFolders = new QPushButton(this);
    pushButton_FileFolders->setObjectName(QStringLiteral("pushButton_FileFolders"));
    pushButton_FileFolders->setFlat(true);
    for (QPushButton* b : {pushButton_Traces, pushButton_FileFolders})
        b->setFont(PageFormat::pageFont(13));
    pushButton_Traces->setGeometry(179, 80, 159, 25);
    pushButton_FileFolders->setGeometry(338, 80, 159, 25);

    groupBox = new QGroupBox(this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setGeometry(16, 124, 658, 352);

    label_3 = makeLabel(groupBox, "label_3", QRect(20, 15, 100, 20));
    label_4 = makeLabel(groupBox, "label_4", QRect(20, 40, 59, 25));
    comboBox = new QComboBox(groupBox);
    comboBox->setObjectName(QStringLiteral("comboBox"));
    comboBox->setGeometry(130, 40, 150, 25);
    label_8 = makeLabel(groupBox, "label_8", QRect(20, 80, 60, 25));
    timeEdit = new QTimeEdit(groupBox);
    timeEdit->setObjectName(QStringLiteral("timeEdit"));
    timeEdit->setGeometry(130, 80, 150, 25);

    // These fields repeat label_3 to timeEdit at the same coordinates, but serve files mode. Only
    // one of the two sets may be visible at a time, or they would cover each other; the methods
    // that change the mode or step hide one before showing the other.
    label_6 = makeLabel(groupBox, "label_6", QRect(20, 15, 100, 20));
    label_5 = makeLabel(groupBox, "label_5", QRect(20, 40, 59, 25));
    comboBox_2 = new QComboBox(groupBox);
    comboBox_2->setObjectName(QStringLiteral("comboBox_2"));
    comboBox_2->setGeometry(130, 40, 150, 25);
    comboBox_2->setFocusPolicy(Qt::WheelFocus);
    for (QComboBox* combo : {comboBox, comboBox_2})
        Theme::frameDropDownList(combo);
    label_9 = makeLabel(groupBox, "label_9", QRect(20, 80, 60, 25));
    timeEdit_2 = new QTimeEdit(groupBox);
    timeEdit_2->setObjectName(QStringLiteral("timeEdit_2"));
    timeEdit_2->setGeometry(130, 80, 150, 25);
    for (QTimeEdit* t : {timeEdit, timeEdit_2}) {
        // Holding a step button down keeps a steady pace instead of speeding up, which makes it
        // easier to stop at the wanted minute.
        t->setAccelerated(false);
        t->setDisplayFormat(QStringLiteral("hh:mm"));
        t->setFont(PageFormat::pageFont(13));
        TypedSections::selectOnClick(t);
    }
    for (QComboBox* c : {comboBox, comboBox_2})
        c->setFont(PageFormat::pageFont(13));

    label_7 = makeLabel(groupBox, "label_7", QRect(20, 122, 600, 20));
    label_7->setTextFormat(Qt::RichText);
    label_10 = makeLabel(groupBox, "label_10", QRect(20, 144, 618, 40));
    label_10->setWordWrap(true);
    label_10->setTextFormat(Qt::RichText);
    label_11 = makeLabel(groupBox, "label_11", QRect(20, 194, 100, 25));
    lineEditUserName = new QLineEdit(groupBox);
    lineEditUserName->setObjectName(QStringLiteral("lineEditUserName"));
    lineEditUserName->setGeometry(130, 194, 160, 25);
    lineEditUserName->setReadOnly(true);
    label_12 = makeLabel(groupBox, "label_12", QRect(20, 238, 100, 25));
    lineEditPassWord = new QLineEdit(groupBox);
    lineEditPassWord->setObjectName(QStringLiteral("lineEditPassWord"));
    lineEditPassWord->setGeometry(130, 236, 160, 25);
    lineEditPassWord->setEchoMode(QLineEdit::Password);
    for (QLineEdit* edit : {lineEditUserName, lineEditPassWord})
        edit->setFont(PageFormat::pageFont(13));
    checkBox = new QCheckBox(groupBox);
    checkBox->setObjectName(QStringLiteral("checkBox"));
    checkBox->setGeometry(298, 238, 24, 22);
    label_13 = makeLabel(groupBox, "label_13", QRect(20, 266, 600, 31));
    label_13->setWordWrap(true);
    label_13->setTextFormat(Qt::RichText);
    pushButton_SearchErase = new QPushButton(groupBox);
    pushButton_SearchErase->setObjectName(QStringLiteral("pushButton_SearchErase"));
    pushButton_SearchErase->setFlat(true);
    QFont link = PageFormat::pageFont(12);
    link.setUnderline(true);
    pushButton_SearchErase->setFont(link);
    pushButton_SearchErase->setCursor(Qt::PointingHandCursor);

    label = makeLabel(groupBox, "label", QRect(20, 44, 100, 20));
    label->setTextFormat(Qt::RichText);
    pushButton = new QPushButton(groupBox);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setGeometry(130, 42, 77, 21);
    pushButton->setFont(PageFormat::pageFont(12));
    tableWidget_scheduler2 = new QTableWidget(groupBox);
    tableWidget_scheduler2->setObjectName(QStringLiteral("tableWidget_scheduler2"));
    tableWidget_scheduler2->setWordWrap(false);
    tableWidget_scheduler2->setFont(PageFormat::pageFont(12));
    tableWidget_scheduler2->setSelectionMode(QAbstractItemView::NoSelection);
    tableWidget_scheduler2->setTextElideMode(Qt::ElideMiddle);
    tableWidget_scheduler2->horizontalHeader()->setFont(PageFormat::pageFont(13));
    // The texts are set last, because retranslateUi() touches widgets from the whole form and
    // would meet uninitialised pointers if called earlier.
    retranslateUi();
}

// Sets the texts that do not depend on the mode. The description comes from describeMode(), the
// combo entries from updateTask(), the table headings from labelTable() and the heading of the
// browse step from changeEvent(), so a new language needs those calls as well.
void Scheduler::retranslateUi()
{
    setWindowTitle(tr("Form"));
    label_Scheduler_1->setText(tr("Schedule Erasure"));
    label_3->setText(tr("Frequency:"));
    label_6->setText(tr("Frequency:"));
    label_8->setText(tr("Time :"));
    label_9->setText(tr("Time :"));
    label_4->setText(tr("Run :"));
    label_5->setText(tr("Run :"));
    label_7->setText(tr("<html><head/><body><p>Account of the Scheduled Erasure Task :</p></body></html>"));
    pushButton->setText(tr("Browse"));
    // The task runs from the user's own crontab, as the user: no password is
    // asked for, and the page says so where it used to ask for one.
    label_10->setText(tr("<html><head/><body><p>The task runs from your account's own schedule at the chosen time, "
                         "as you. It needs no password: none is asked for or saved.</p></body></html>"));
    label_11->setText(tr("Username:"));
    label_12->setText(tr("Password:"));
    label_13->setText(tr("<html><head/><body><p>Task will start automatically at scheduled time. Optimization of "
                         "the system will be done as per the specific settings. </p></body></html>"));
    checkBox->setText(QString());
    // The caption names its size in points; the pages measure text in pixels, as everywhere else here.
    label->setText(tr("<html><head/><body><p><span style=\" font-size:12pt;\">Choose items:</span></p></body></html>")
                       .replace(QLatin1String("font-size:12pt"), QLatin1String("font-size:13px")));
    pushButton_SearchErase->setText(tr("Click here to change traces Schedule Erasure settings"));
    pushButton_Traces->setText(tr("Erase Traces"));
    pushButton_FileFolders->setText(tr("Erase Files && Folders"));
}

void Scheduler::updateTask()
{
    // The items are named in the interface language; what they mean is their position.
    const QStringList names{tr("Daily"), tr("Weekly"), tr("Monthly")};
    for (QComboBox* combo : {comboBox, comboBox_2}) {
        // On the first call the combos are empty and get filled. Later calls only rename the
        // entries in place, which keeps the current index: a user who chose the third entry still
        // has it chosen after a language change, whereas clearing would lose the choice.
        if (combo->count() != names.size()) {
            combo->clear();
            combo->addItems(names);
        } else {
            for (int i = 0; i < names.size(); ++i)
                combo->setItemText(i, names.at(i));
        }
    }
}

// Empties the table and restores headings and column widths, so rows picked before the call are
// gone. The column count is set before labelTable(), since headings are only given to columns that
// exist.
void Scheduler::setupTable(bool dark)
{
    auto* table = tableWidget_scheduler2;
    table->setRowCount(0);
    table->setColumnCount(5);
    labelTable();
    table->verticalHeader()->hide();
    table->setShowGrid(false);
    table->setGeometry(20, 80, 618, 250);
    // Both sets add up to 616 in a table 618 wide. The dark one gives 10 more pixels to the date
    // column and takes them from the path column.
    const QList<int> widths = dark ? QList<int>{50, 238, 80, 160, 88} : QList<int>{50, 248, 80, 150, 88};
    for (int c = 0; c < widths.size(); ++c)
        table->setColumnWidth(c, widths.at(c));
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->horizontalHeader()->setStretchLastSection(true);
}

void Scheduler::labelTable()
{
    tableWidget_scheduler2->setHorizontalHeaderLabels(
        {tr("No"), tr("File item"), tr("Size"), tr("Last accessed"), tr("Type")});
}

void Scheduler::describeMode()
{
    label_Scheduler_2->setText(
        bEraseFileFolder
            ? tr("Automate recurring data erasure task. Erasure is done as per the settings.")
            : tr("Setup erasure task to regularly scan and erase system, browser and application "
                 "traces that are generated during usage."));
}

// Styles the two buttons as one joined control: the left button is rounded on its left corners and
// the right one on its right corners. With filesSelected true, the traces button gets the "other"
// look and the files button the "selected" look. The sheet text and the corners go in through one
// arg() call, so a percent sign followed by a digit inside the sheet is not taken for a
// placeholder.
void Scheduler::applyModeSwitch(bool dark, bool filesSelected)
{
    const QString selected = Theme::sheet(QStringLiteral("Scheduler/modeSelected"), dark);
    const QString other = Theme::sheet(QStringLiteral("Scheduler/modeOther"), dark);
    const QString left = QStringLiteral("border-top-left-radius: 6px; border-bottom-left-radius: 6px;");
    const QString right = QStringLiteral("border-top-right-radius: 6px; border-bottom-right-radius: 6px;");
    pushButton_Traces->setStyleSheet(QStringLiteral("QPushButton { %1 %2 }").arg(filesSelected ? other : selected, left));
    pushButton_FileFolders->setStyleSheet(
        QStringLiteral("QPushButton { %1 %2 }").arg(filesSelected ? selected : other, right));
}

void Scheduler::applyTheme(bool dark)
{
    m_dark = dark;
    // The old sheet is dropped before the new one is set, so the page is styled afresh. The
    // attribute below is needed because a plain QWidget subclass does not otherwise paint a
    // background given in a style sheet.
    setStyleSheet(QString());
    setAttribute(Qt::WA_StyledBackground);
    const Theme::Sheets sheet("Scheduler", dark);
    setStyleSheet(sheet("page"));
    label_Scheduler_1->setStyleSheet(sheet("title"));
    checkBox->setStyleSheet(sheet("passwordEye"));
    for (QLabel* l : {label_Scheduler_2, label_4, label_5, label_8, label_9, label_10, label_11, label_12,
                      label_13, label})
        l->setStyleSheet(sheet("text"));
    for (QLabel* l : {label_3, m_labelSelectFiles})
        if (l)
            l->setStyleSheet(sheet("heading"));
    label_6->setStyleSheet(sheet("heading6"));
    label_7->setStyleSheet(sheet("heading7"));
    groupBox->setStyleSheet(sheet("group"));
    lineEditUserName->setStyleSheet(sheet("edit"));
    lineEditPassWord->setStyleSheet(sheet("edit"));
    pushButton->setStyleSheet(sheet("button"));
    pushButton_SearchErase->setStyleSheet(sheet("link"));
    tableWidget_scheduler2->setStyleSheet(sheet("table"));
    for (QComboBox* c : {comboBox, comboBox_2})
        c->setStyleSheet(comboSheet(dark));
    for (QTimeEdit* t : {timeEdit, timeEdit_2})
        t->setStyleSheet(timeSheet(dark));
    // The page sheet does not say which mode is active, so the two mode buttons are styled again
    // here from bEraseFileFolder.
    applyModeSwitch(dark, bEraseFileFolder);
}

// Places the widgets whose position depends on the language, then lets fitTexts() correct what is
// still too narrow. It sets absolute positions, so repeated calls start from the same places for
// these widgets instead of adding up.
void Scheduler::placeForLanguage()
{
    const VantorApp* app = VantorApp::GetInstance();
    const bool wide = app->m_bDutch || app->m_bItalian || app->m_bSpanish || app->m_bGerman || app->m_bFrench;
    if (wide) {
        // The switch starts at 87 here and at 80 in the last branch. The description starts at 40
        // and ends at 84 or 76 accordingly, so it stays clear of the buttons in both layouts.
        pushButton_Traces->setGeometry(130, 87, 210, 25);
        pushButton_FileFolders->setGeometry(340, 87, 210, 25);
        // Dutch is tested first in each condition, so it keeps 426 whatever the other flags say.
        // After it Italian and Spanish win over German, and German over French.
        int linkWidth = 426; // Dutch
        if (!app->m_bDutch && (app->m_bItalian || app->m_bSpanish))
            linkWidth = 466;
        else if (!app->m_bDutch && app->m_bGerman)
            linkWidth = 470;
        else if (!app->m_bDutch && app->m_bFrench)
            linkWidth = 445;
        pushButton_SearchErase->setGeometry(20, 310, linkWidth, 21);
        label_11->setGeometry(20, 205, 115, 25);
        lineEditUserName->setGeometry(130, 205, 160, 25);
        label_12->setGeometry(20, 238, 100, 25);
        label_13->setGeometry(20, 266, 600, 40);
    } else if (app->m_bJapanese) {
        pushButton_Traces->setGeometry(165, 87, 159, 25);
        pushButton_FileFolders->setGeometry(324, 87, 159, 25);
        pushButton_SearchErase->setGeometry(20, 310, 421, 21);
        label_11->setGeometry(20, 194, 100, 25);
        lineEditUserName->setGeometry(130, 194, 160, 25);
        label_12->setGeometry(20, 238, 100, 25);
        label_13->setGeometry(20, 266, 600, 40);
    } else {
        pushButton_Traces->setGeometry(179, 80, 159, 25);
        pushButton_FileFolders->setGeometry(338, 80, 159, 25);
        pushButton_SearchErase->setGeometry(16, 288, 298, 21);
        label_11->setGeometry(20, 194, 100, 25);
        lineEditUserName->setGeometry(130, 194, 160, 25);
        label_12->setGeometry(20, 238, 100, 25);
        label_13->setGeometry(20, 266, 600, 31);
    }
    // The wider mode switch starts lower: the description above it keeps its two lines.
    label_Scheduler_2->setGeometry(16, 40, 658, wide || app->m_bJapanese ? 44 : 36);
    fitTexts();
}

// Field captions are whole: the fields of a mode stand right of its longest
// caption (a language may need more room than the form gave).
static void fitCaptions(std::initializer_list<QLabel*> captions, std::initializer_list<QWidget*> fields)
{
    // Finds the right edge of the widest caption. ensurePolished() applies the style sheet first,
    // since sizeHint() of a caption that was not shown yet could otherwise be measured in the
    // wrong font. Hidden captions count too.
    int right = 0;
    for (QLabel* caption : captions) {
        caption->ensurePolished();
        right = qMax(right, caption->x() + caption->sizeHint().width());
    }
    // The fields stay in one column, right of the longest caption.
    int left = right + 6;
    // The column starts at the rightmost of the fields' own positions and the widest caption plus
    // 6, so fields never move left. With captions at 20, the widest needing 120, and fields at
    // 130, the edge is 140 and the fields all move to 146.
    for (QWidget* field : fields)
        left = qMax(left, field->x());
    for (QWidget* field : fields)
        field->move(left, field->y());
    for (QLabel* caption : captions) {
        // Captions grow up to the common right edge and never shrink. In the example above that
        // gives a width of 120. The first field is read without a check, so the list of fields
        // must not be empty.
        const int room = qMin<int>(right, (*fields.begin())->x() - 4) - caption->x();
        if (caption->width() < room)
            caption->resize(room, caption->height());
    }
}

// Runs after the texts, the sheets and the fixed positions are set, because it measures the result
// of all three. It only makes widgets larger or moves them where they would collide; text that
// fits leaves the layout as it was.
void Scheduler::fitTexts()
{
    // The places above suit the texts as the designer measured them; a caption
    // that runs longer in this font still gets room instead of being cut.
    auto fitWidth = [](QPushButton* b, int padding) {
        const int needed = b->fontMetrics().horizontalAdvance(b->text()) + padding;
        if (b->width() < needed)
            b->resize(needed, b->height());
    };
    fitWidth(pushButton_Traces, 16);
    fitWidth(pushButton_FileFolders, 16);
    const int switchWidth = pushButton_Traces->width() + pushButton_FileFolders->width();
    // Keeps 16 pixels free at the right edge of the page. At a page width of 738 the limit is 722:
    // two buttons of 300 starting at 179 would end at 779, so the pair moves to 122. The left
    // margin of 16 wins if the pair is wider still.
    if (pushButton_Traces->x() + switchWidth > width() - 16)
        pushButton_Traces->move(qMax(16, width() - 16 - switchWidth), pushButton_Traces->y());
    // The second button is always put flush against the first, since the first may have grown or
    // moved and the two have to look like one control.
    pushButton_FileFolders->move(pushButton_Traces->x() + pushButton_Traces->width(), pushButton_Traces->y());
    fitWidth(pushButton_SearchErase, 8);
    fitCaptions({label_4, label_8, label_11, label_12}, {comboBox, timeEdit, lineEditUserName, lineEditPassWord});
    fitCaptions({label_5, label_9}, {comboBox_2, timeEdit_2});
    // The password field may have moved with its column, so the check box follows it instead of
    // keeping its own position.
    checkBox->move(lineEditPassWord->x() + lineEditPassWord->width() + 8, checkBox->y());
    label_10->resize(label_10->width(), qMax(40, label_10->heightForWidth(label_10->width())));
    // The note above the link may need a second line.
    const int noteBottom = label_13->y() + label_13->heightForWidth(label_13->width());
    // Leaves at least 2 pixels between note and link. A note starting at 266 and 31 high ends at
    // 297, so a link at 288 moves down to 299; with a note only 16 high it stays at 288.
    if (pushButton_SearchErase->y() < noteBottom + 2)
        pushButton_SearchErase->move(pushButton_SearchErase->x(), noteBottom + 2);
}

// Places the browse step and also the files mode frequency and time fields, which is why both
// steps of that mode call it. The positions are reset first, then adjusted for the language, then
// widened for the actual texts.
void Scheduler::placeBrowseRow()
{
    const VantorApp* app = VantorApp::GetInstance();
    const bool english = app->languageType() == LangEnglish;
    label->setGeometry(20, 44, english ? 100 : 140, 20);
    pushButton->setGeometry(130, 42, 77, 21);
    comboBox_2->setGeometry(130, 40, 150, 25);
    timeEdit_2->setGeometry(130, 80, 150, 25);
    if (app->m_bDutch || app->m_bItalian || app->m_bSpanish || app->m_bGerman) {
        pushButton->setGeometry(130, 42, 90, 21);
        comboBox_2->setGeometry(129, 40, 150, 25);
    } else if (app->m_bFrench) {
        comboBox_2->setGeometry(129, 40, 150, 25);
    } else if (app->m_bJapanese) {
        comboBox_2->setGeometry(120, 40, 150, 25);
        timeEdit_2->setGeometry(120, 80, 150, 25);
    }
    if (!english && !app->m_bJapanese) {
        QFont font(QStringLiteral("Roboto"));
        font.setPixelSize(12);
        label->setFont(font);
    }
    // The longer captions need more room than the form gives the browse row.
    const int labelWidth = label->sizeHint().width();
    // The label may only grow here, and the button then gives way to it. In English the label ends
    // at 120, so the button stays at 130; in the other languages it is at least 140 wide, ends at
    // 160 or later, and pushes the button to 164 or beyond.
    if (labelWidth > label->width())
        label->resize(labelWidth, label->height());
    if (pushButton->x() < label->x() + label->width() + 4)
        pushButton->move(label->x() + label->width() + 4, pushButton->y());
    const int browseWidth = pushButton->fontMetrics().horizontalAdvance(pushButton->text()) + 16;
    if (pushButton->width() < browseWidth)
        pushButton->resize(browseWidth, pushButton->height());
    fitCaptions({label_5, label_9}, {comboBox_2, timeEdit_2});
}

// Sets both time fields, whichever is visible. The mode switches, the second files step and
// timerefresh() all call this, so a time typed earlier is replaced by the current one.
void Scheduler::setTimesToNow()
{
    const QTime now = QTime::currentTime();
    timeEdit->setTime(now);
    timeEdit_2->setTime(now);
}

void Scheduler::GetUserName1()
{
    lineEditUserName->setText(SystemFacts::userName());
}

// Clears the field as well as hiding it, so that nothing typed there stays in memory behind a
// hidden widget's text.
void Scheduler::hidePassword()
{
    // The account is shown, its password never: the task needs none.
    lineEditPassWord->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{label_12, lineEditPassWord, checkBox})
        w->hide();
}

void Scheduler::OnShowPassword(int state)
{
    lineEditPassWord->setEchoMode(state != 0 ? QLineEdit::Normal : QLineEdit::Password);
}

void Scheduler::OnBtnClickedSelectTraces()
{
    emit selectTracesRequested();
}

void Scheduler::OnopenSettings()
{
    emit tracesSettingsRequested();
}

// Returns the page to traces mode, also after a change of theme or language. The mode flag is set
// before the buttons and the description are updated from it, and the signal goes out last, when
// listeners already find the page in its new state.
void Scheduler::OnBtnClickEraseTraces()
{
    m_filefolderclick = true;
    bEraseFileFolder = false;
    applyModeSwitch(m_dark, false);
    describeMode();
    for (QWidget* w : std::initializer_list<QWidget*>{pushButton_SearchErase, label_3, label_4, comboBox, label_8,
                                                      timeEdit, label_7, label_10, label_11, lineEditUserName,
                                                      label_13})
        w->show();
    for (QWidget* w : std::initializer_list<QWidget*>{label, m_labelSelectFiles, pushButton, tableWidget_scheduler2,
                                                      label_6, label_5, comboBox_2, label_9, timeEdit_2})
        w->hide();
    hidePassword();
    setTimesToNow();
    emit EraseTracesClicked();
}

// First step of files mode: only the browse row and the table are shown, and both sets of schedule
// fields are hidden. It starts a new list each time, so entering the mode again drops the items
// picked before.
void Scheduler::OnBtnClickedEraseFilesFolders()
{
    m_filefolderclick = false;
    bEraseFileFolder = true;
    tableWidget_scheduler2->setRowCount(0);
    VantorApp* app = VantorApp::GetInstance();
    // Reset together with the rows: the counter is the number of the next row, so an empty table
    // has to start at 1.
    app->m_fileRowCounter = 1;
    applyModeSwitch(m_dark, true);
    describeMode();
    for (QWidget* w : std::initializer_list<QWidget*>{label_3, label_4, comboBox, label_8, timeEdit, label_7,
                                                      label_10, label_11, lineEditUserName, label_12,
                                                      lineEditPassWord, checkBox, label_13, pushButton_SearchErase,
                                                      label_6, label_5, comboBox_2, label_9, timeEdit_2})
        w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{label, m_labelSelectFiles, pushButton, tableWidget_scheduler2})
        w->show();
    tableWidget_scheduler2->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    placeBrowseRow();
    setTimesToNow();
    // The user name is not copied into the settings file, and no password is
    // kept anywhere: nothing reads them there, and the task needs no password.
    emit EraseFilesFoldersClicked();
}

// Second step of files mode: the table gives way to the frequency and time fields. It is hidden
// but not emptied, because checkedPaths() reads the picks from it when the task is saved; clearing
// it here would leave nothing to schedule.
void Scheduler::SetUserIDPasswordForFileFolder()
{
    m_filefolderclick = true;
    for (QWidget* w : std::initializer_list<QWidget*>{label, m_labelSelectFiles, pushButton, tableWidget_scheduler2,
                                                      pushButton_SearchErase, label_13, label_3, label_4, comboBox,
                                                      label_8, timeEdit})
        w->hide();
    label_6->setGeometry(20, 15, 100, 20);
    label_5->setGeometry(20, 40, 59, 25);
    comboBox_2->setGeometry(130, 40, 150, 25);
    label_9->setGeometry(20, 80, 60, 25);
    timeEdit_2->setGeometry(130, 80, 150, 25);
    placeBrowseRow();
    for (QWidget* w : std::initializer_list<QWidget*>{label_6, label_5, comboBox_2, label_9, timeEdit_2, label_7,
                                                      label_10, label_11, lineEditUserName})
        w->show();
    hidePassword();
    // placeBrowseRow() has just put the fields back to their fixed places, so the captions and the
    // account fields are fitted again before the user sees them.
    fitTexts();
    setTimesToNow();
}

// Empties the picked list and resets the row counter along with it, without changing the mode or
// the visible step.
void Scheduler::timerefresh()
{
    tableWidget_scheduler2->setRowCount(0);
    VantorApp::GetInstance()->m_fileRowCounter = 1;
    setTimesToNow();
}

QString Scheduler::formatSize(qint64 bytes)
{
    return PageFormat::formatDecimalSize(bytes);
}

qint64 Scheduler::itemSize(const QString& path)
{
    // Counted as the files page and the run count it.
    return EraseRequestBuilder::contentsOf(path).bytes;
}

// Adds one ticked row for the path. An empty path is ignored silently, and a system folder is
// refused with a message. Paths are not compared with the rows already there, so adding the same
// one twice gives two rows.
void Scheduler::addItem(const QString& path)
{
    if (path.isEmpty())
        return;
    if (VantorApp::RestrictSystemFolder(path)) {
        inform(tr("Search Files"),
               tr("You have selected an operating system folder.\nSelected folder can't be erased."));
        return;
    }
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    VantorApp* app = VantorApp::GetInstance();
    auto* table = tableWidget_scheduler2;
    table->setFocusPolicy(Qt::StrongFocus);
    // The counter is shared with the files page's table; never insert beyond this table's end.
    const int row = qBound(0, app->m_fileRowCounter - 1, table->rowCount());
    // The number counts from 1 and rows from 0, so counter 4 with three rows present inserts at
    // row 3, the end. If the counter ran ahead, say 9 with two rows, the row goes in at 2 but is
    // numbered 9.
    table->insertRow(row);
    QTableWidgetItem* number = cell(QString::number(app->m_fileRowCounter) + QLatin1Char('.'));
    // Only this cell can be ticked, and its tick decides whether the row is scheduled.
    number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    number->setCheckState(Qt::Checked);
    table->setItem(row, 0, number);
    // The cell holds the whole path; shortening in the middle is done only when drawing.
    // checkedPaths() takes the text back as the path to erase, so it must not be altered for
    // display.
    QTableWidgetItem* name = cell(path);
    name->setToolTip(path);
    table->setItem(row, 1, name);
    table->setItem(row, 2, cell(formatSize(itemSize(path))));
    // In the interface language's own short form ("01.12.26, 12:48" in German)
    // rather than the fixed English "Sun Dec 1 12:48:00 2026".
    table->setItem(
        row, 3,
        cell(info.exists() ? QLocale().toString(info.lastModified(), QLocale::ShortFormat) : QString()));
    table->setItem(row, 4, cell(suffix.isEmpty() ? tr("Folder") : suffix));
    fitDateColumn();
    ++app->m_fileRowCounter;
}

// Called after each added row. The date column only grows here; setupTable() brings back the
// original widths.
void Scheduler::fitDateColumn()
{
    // A date is never cut: its column takes what the widest date needs from
    // the path column, which shortens its paths in the middle instead.
    auto* table = tableWidget_scheduler2;
    int needed = table->horizontalHeader()->sectionSizeHint(3);
    for (int row = 0; row < table->rowCount(); ++row) {
        if (const QTableWidgetItem* item = table->item(row, 3))
            needed = qMax(needed, table->fontMetrics().horizontalAdvance(item->text()) + 16);
    }
    const int grow = needed - table->columnWidth(3);
    if (grow <= 0)
        return;
    // If the date needs 170 and has 150, the path column goes from 248 to 228. It never goes below
    // 120, so a very wide date gets its full width even when the path column can no longer make up
    // for it.
    table->setColumnWidth(1, qMax(120, table->columnWidth(1) - grow));
    table->setColumnWidth(3, needed);
}

void Scheduler::OnBtnClickedBrowseItems()
{
    // Every chosen item becomes a row.
    for (const QString& path : FileFolder::chooseFileOrDirectory())
        addItem(path);
}

// Returns the ticked rows in table order; unticked rows stay visible but are left out. It works
// while the table is hidden, which saving from the second step depends on.
QStringList Scheduler::checkedPaths() const
{
    QStringList paths;
    for (int row = 0; row < tableWidget_scheduler2->rowCount(); ++row) {
        const QTableWidgetItem* check = tableWidget_scheduler2->item(row, 0);
        const QTableWidgetItem* path = tableWidget_scheduler2->item(row, 1);
        if (check && path && check->checkState() == Qt::Checked)
            paths << path->text();
    }
    return paths;
}

// Tells whether at least one item is ticked at this moment and stores the answer in m_pathAdd.
// Nothing is saved and no message is shown.
bool Scheduler::OnSetFileFolderSchedular()
{
    m_pathAdd = !checkedPaths().isEmpty();
    return m_pathAdd;
}

// Returns true when the caller may go on. Each month has at least 28 days, so only a monthly task
// on day 29, 30 or 31 needs a question; day 31, for example, is missing in April and February.
// Cancelling returns false, and the caller then stops without an error message.
bool Scheduler::confirmMonthlyDay(int frequency)
{
    const int day = (s_taskDate.isValid() ? s_taskDate : QDate::currentDate()).day();
    if (frequency != SchedulerTask::Monthly || day <= 28)
        return true;
    MessageBox box(tr("Schedule Erasure"),
                   tr("The task will run on day %1 of every month. Months with fewer days are skipped.").arg(day),
                   MessageIcon::Information, ButtonRole::ProceedCancel);
    return box.exec() == MessageBox::ResultProceed;
}

void Scheduler::showFailure()
{
    // What stood in the way (a file that could not be written, no cron, a
    // refusing crontab) says what to do about it.
    const QString text =
        m_failureReason.isEmpty()
            ? tr("The erasure task could not be scheduled. The task files could not be written or loaded.")
            : tr("The erasure task could not be scheduled: %1").arg(m_failureReason);
    // Cleared once it is in the message, so that a later failure without a reason of its own does
    // not show this one again.
    m_failureReason.clear();
    inform(tr("Schedule Erasure"), text);
}

// The number is cast to a Kind without a check, so callers must pass one of its values. A null
// list of entries is how the traces task is set up; a files task passes its paths. On failure the
// reason ends up in m_failureReason for showFailure().
bool Scheduler::createTask(int kind, int frequency, const QTime& time, const QStringList* entries)
{
    return SchedulerTask::setTask(SchedulerTask::Kind(kind), frequency, time,
                                  s_taskDate.isValid() ? s_taskDate : QDate::currentDate(), entries,
                                  &m_failureReason);
}

// Checks everything before createTask(), so a missing selection, a bad frequency or a cancelled
// question leaves the schedule as it was. Returns true only when the task was set; false means the
// user either cancelled or has already been told why.
bool Scheduler::SetVantorSchedularSettings()
{
    VantorApp* app = VantorApp::GetInstance();
    m_failureReason.clear();
    m_saveTask = false;
    if (bEraseFileFolder) {
        const QStringList paths = checkedPaths();
        m_pathAdd = !paths.isEmpty();
        if (!m_pathAdd) {
            qCDebug(lcVantor) << "Schedule Erasure";
            inform(tr("Schedule Erasure"), tr("Select files/ folders for scheduling erasure."));
            return false;
        }
        // Files mode reads the second set of fields, here and for the time below; the traces
        // branch reads the first. Mixing them up would schedule a value the user never saw. The
        // index is used as the frequency itself, so the order in updateTask() must match
        // SchedulerTask.
        const int frequency = comboBox_2->currentIndex();
        if (frequency < SchedulerTask::Daily || frequency > SchedulerTask::Monthly) {
            showFailure();
            return false;
        }
        if (!confirmMonthlyDay(frequency))
            return false;
        // The list is replaced only now, with the agent and the entry, once
        // crontab took the entry: the task that runs meanwhile keeps a whole list.
        if (!createTask(SchedulerTask::Files, frequency, timeEdit_2->time(), &paths)) {
            showFailure();
            return false;
        }
        // Updated only after the task was set, so a failed attempt keeps the previous count.
        app->m_schedulerFileCount = paths.size();
        m_saveTask = true;
        return true;
    }

    // The traces come from the saved selection and not from this page, so only what is already in
    // that file counts. A missing key and an empty list are treated alike.
    QSettings selection(EraseTraces::selectionFilePath(), PlistFormat::format());
    if (!selection.contains(QStringLiteral("selectedItems")) ||
        selection.value(QStringLiteral("selectedItems")).toStringList().isEmpty()) {
        qCDebug(lcVantor) << "Schedule Erasure: no traces selected";
        inform(tr("Schedule Erasure"), tr("Select traces to schedule erasure."));
        return false;
    }
    const int frequency = comboBox->currentIndex();
    if (frequency < SchedulerTask::Daily || frequency > SchedulerTask::Monthly) {
        showFailure();
        return false;
    }
    if (!confirmMonthlyDay(frequency))
        return false;
    if (!createTask(SchedulerTask::Traces, frequency, timeEdit->time())) {
        showFailure();
        return false;
    }
    return true;
}

// Reads the current theme and restyles the page. The table is set up again for the widths of the
// theme, which empties it, and the page ends in traces mode. Placing comes after the sheets, as in
// the constructor, so that captions are measured in their final look.
void Scheduler::SchedulerDarkWhiteTheme()
{
    const bool dark = Theme::isDark();
    if (!dark)
        setupTable(false);
    else
        setupTable(true);
    applyTheme(dark);
    placeForLanguage();
    OnBtnClickEraseTraces();
}

void Scheduler::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    updateTask();
    const VantorApp* app = VantorApp::GetInstance();
    // Until start-up is complete only the combo entries, the font and the signal are handled;
    // retexting and placing the page wait for a language change after that.
    if (app->m_bStartupComplete) {
        retranslateUi();
        m_labelSelectFiles->setText(tr("Select Files/Folders"));
        placeForLanguage();
        if (app->languageType() != LangEnglish) {
            setupTable(m_dark);
            applyTheme(m_dark);
            tableWidget_scheduler2->hide();
        }
        // Besides going back to traces mode, this rewrites the description in the new language,
        // which retranslateUi() leaves alone.
        OnBtnClickEraseTraces();
    }
    // Setting the font can send another change event to this same method. That one is no language
    // change, so it returns early and does not start the work over.
    setFont(PageFormat::languageChangeFont(true));
    emit languageChanged();
}
