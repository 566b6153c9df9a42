/*
 * Shows a two-page window for nine report values: four names and departments on the first page, a
 * header text and four image paths on the second. The constructor builds both pages in the same
 * area and fills them from the values VantorApp has in use. An image picked with Browse goes to
 * the settings file at once, while Save writes all nine values to the file and then to VantorApp.
 * File keys, edit fields and VantorApp members are matched by position alone, so their lists must
 * stay in one order. Texts, sizes and colours are set apart from building, so a language or theme
 * change can redo them while the window is open.
 */
#include "reports/ReportSettings.h"
#include "theme/Theme.h"

#include "app/VantorApp.h"
#include "widgets/DialogFolder.h"
#include "widgets/PageFormat.h"
#include "platform/PlistFormat.h"
#include "reports/ReportsaveDialog.h"
#include "widgets/MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopWidget>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSettings>

// Entry i is the settings key for entry i of fields() and of the value lists in the constructor
// and OnBtnClickedSave. The validator's signature (4) comes before the technician's (5), although
// the page shows the technician first. Inserting or moving a key means changing all of those lists
// and the loops that count to 9.
const char* const ReportSettings::kKeys[9] = {"ErasurePersonName",
                                              "ErasurePersonDepartment",
                                              "ValidatorPersonName",
                                              "ValidatorPersonDepartment",
                                              "ValidatorSignaturePath",
                                              "TechnicianSignaturePath",
                                              "TopLogoPath",
                                              "WatermarkPath",
                                              "ReportHeader"};

// When set, this function picks the image in place of the file dialog. It is static, so setting it
// affects every ReportSettings window until it is set back to null.
QString (*ReportSettings::chooseImage)(const QString&, const QString&) = nullptr;

namespace {

// The parent given here owns the widget and deletes it, so nothing in this class has to. The size
// 12 font is only a starting point: label_3 and the hint labels replace it afterwards.
template <typename T> T* make(QWidget* parent, const char* name)
{
    T* w = new T(parent);
    w->setObjectName(QLatin1String(name));
    w->setFont(PageFormat::pageFont(12));
    return w;
}

// Measures in the font the widget has at this moment, so the result goes stale once its font or
// text changes. Spaces count too, including those in front of the Reset text.
int textWidth(const QWidget* w, const QString& text)
{
    return w->fontMetrics().horizontalAdvance(text);
}

} // namespace

ReportSettings::ReportSettings(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ReportSettings"));
    setWindowModality(Qt::ApplicationModal);
    // Closing the window also deletes it. It therefore has to be created with new, and a caller
    // must not use its pointer after the close.
    setAttribute(Qt::WA_DeleteOnClose);

    frame = make<QFrame>(this, "frame");
    label_5 = make<QLabel>(frame, "label_5");
    label_5->setAlignment(Qt::AlignCenter);
    pushButton_close = make<QPushButton>(frame, "pushButton_close");
    pushButton_close->setFlat(true);
    pushButton_close->setStyleSheet(QStringLiteral(
        "QPushButton{border-image:url(:/images/images/TitleBar/img_Close.png);}"
        "QPushButton:hover{border-image:url(:/images/images/TitleBar/img_CloseHover.png);}"
        "QPushButton:pressed{border-image:url(:/images/images/TitleBar/img_ClosePressed.png);}"));

    frame_2 = make<QFrame>(frame, "frame_2");
    label_3 = make<QLabel>(frame_2, "label_3");
    label_3->setFont(PageFormat::pageFont(14, QFont::Bold));
    label = make<QLabel>(frame_2, "label");
    label->setWordWrap(true);
    label_2 = make<QLabel>(frame_2, "label_2");
    label_4 = make<QLabel>(frame_2, "label_4");
    ErasurePersonName = make<QLabel>(frame_2, "ErasurePersonName");
    ErasurePersonDepartment = make<QLabel>(frame_2, "ErasurePersonDepartment");
    ValidatorPersonName = make<QLabel>(frame_2, "ValidatorPersonName");
    ValidatorPersonDepartment = make<QLabel>(frame_2, "ValidatorPersonDepartment");
    textEdit_ErasurePersonName = make<QLineEdit>(frame_2, "textEdit_ErasurePersonName");
    textEdit_ErasurePersonDepartment = make<QLineEdit>(frame_2, "textEdit_ErasurePersonDepartment");
    textEdit_ValidatorPersonName = make<QLineEdit>(frame_2, "textEdit_ValidatorPersonName");
    textEdit_ValidatorPersonDepartment = make<QLineEdit>(frame_2, "textEdit_ValidatorPersonDepartment");
    Next_pushButton = make<QPushButton>(frame_2, "Next_pushButton");

    frame_3 = make<QFrame>(frame, "frame_3");
    label_10 = make<QLabel>(frame_3, "label_10");
    HeaderText = make<QLabel>(frame_3, "HeaderText");
    textEdit_HeaderText = make<QLineEdit>(frame_3, "textEdit_HeaderText");
    label_6 = make<QLabel>(frame_3, "label_6");
    SelectTechnician = make<QLabel>(frame_3, "SelectTechnician");
    textEdit_SelectTechnician = make<QLineEdit>(frame_3, "textEdit_SelectTechnician");
    pushButton_SelectTechnician = make<QPushButton>(frame_3, "pushButton_SelectTechnician");
    label_16 = make<QLabel>(frame_3, "label_16");
    SelectValidator = make<QLabel>(frame_3, "SelectValidator");
    textEdit_SelectValidator = make<QLineEdit>(frame_3, "textEdit_SelectValidator");
    pushButton_SelectValidator = make<QPushButton>(frame_3, "pushButton_SelectValidator");
    label_17 = make<QLabel>(frame_3, "label_17");
    label_8 = make<QLabel>(frame_3, "label_8");
    SelectTopLogo = make<QLabel>(frame_3, "SelectTopLogo");
    textEdit_SelectTopLogo = make<QLineEdit>(frame_3, "textEdit_SelectTopLogo");
    pushButton_SelectTopLogo = make<QPushButton>(frame_3, "pushButton_SelectTopLogo");
    label_18 = make<QLabel>(frame_3, "label_18");
    SelectWatermark = make<QLabel>(frame_3, "SelectWatermark");
    textEdit_SelectWatermark = make<QLineEdit>(frame_3, "textEdit_SelectWatermark");
    pushButton_SelectWatermark = make<QPushButton>(frame_3, "pushButton_SelectWatermark");
    label_19 = make<QLabel>(frame_3, "label_19");
    pushButton_Reset = make<QPushButton>(frame_3, "pushButton_Reset");
    pushButton_Save = make<QPushButton>(frame_3, "pushButton_Save");
    // The hints under the image fields are smaller than the other texts and sit against the right
    // end of their field.
    for (QLabel* hint : {label_16, label_17, label_18, label_19}) {
        hint->setFont(PageFormat::pageFont(10));
        hint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The path fields cannot be typed in. A new path can only come from browse(), which checks the
    // picture first, so an unchecked path is not entered by hand.
    for (QLineEdit* path : {textEdit_SelectTechnician, textEdit_SelectValidator, textEdit_SelectTopLogo,
                            textEdit_SelectWatermark})
        path->setReadOnly(true);
    // Closing this way saves nothing typed into the fields. Images already picked with Browse are
    // in the settings file by then.
    connect(pushButton_close, &QPushButton::clicked, this, &QWidget::close);
    connect(Next_pushButton, &QPushButton::clicked, this, &ReportSettings::on_Next_pushButton_clicked);

    // Qt::Window makes this a window of its own although it may have a parent; without it the
    // widget would be drawn inside that parent. The call replaces all earlier window flags, so it
    // comes before the other window set-up.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Kept above the window it is opened from, and minimised with it.
    Frameless::keepWithOwner(this);
    setAttribute(Qt::WA_TranslucentBackground);
    // Touches nearly all the child widgets, so it must run after they have been created. It also
    // comes before retranslateUi(), so the styles are in place when the texts are measured.
    applyTheme(Theme::isDark());
    // Open while the look changes, it follows at once.
    connect(Theme::instance(), &Theme::changed, this, [this](bool dark) { applyTheme(dark); });
    // Sets the texts and, through layOut(), the fixed size, so the window already has its final
    // size when it is placed on the next line.
    retranslateUi();
    Frameless::placeRightOfCentre(this);

    connect(pushButton_Reset, &QPushButton::clicked, this, &ReportSettings::OnBtnClickedReset);
    connect(pushButton_Save, &QPushButton::clicked, this, &ReportSettings::OnBtnClickedSave);
    connect(pushButton_SelectTechnician, &QPushButton::clicked, this, &ReportSettings::OnBrowseTechnician);
    connect(pushButton_SelectValidator, &QPushButton::clicked, this, &ReportSettings::OnBrowseValidator);
    connect(pushButton_SelectTopLogo, &QPushButton::clicked, this, &ReportSettings::OnBrowseTopLogo);
    connect(pushButton_SelectWatermark, &QPushButton::clicked, this, &ReportSettings::OnBrowseWatermark);

    // The fields start from the values in use, not from the settings file. The two can differ
    // after a Browse or a Reset that was not followed by Save.
    const VantorApp* app = VantorApp::GetInstance();
    const QString values[9] = {app->m_erasurePersonName,
                               app->m_erasurePersonDepartment,
                               app->m_validatorPersonName,
                               app->m_validatorPersonDepartment,
                               app->m_validatorSignaturePath,
                               app->m_technicianSignaturePath,
                               app->m_topLogoPath,
                               app->m_watermarkPath,
                               app->m_reportHeader};
    const QList<QLineEdit*> edits = fields();
    for (int i = 0; i < 9; ++i) {
        edits.at(i)->setText(values[i]);
        // Turns off the focus ring macOS draws around a field; on other platforms this has no
        // effect.
        edits.at(i)->setAttribute(Qt::WA_MacShowFocusRect, false);
    }
    // Both pages cover the same area, so just one of them may be visible at a time. The window
    // opens on the names page.
    frame_2->show();
    frame_3->hide();
}

// Gives the edit fields in the order of kKeys. browse() turns a field into its key by its position
// here: textEdit_SelectTopLogo is at 6, and kKeys[6] is "TopLogoPath".
QList<QLineEdit*> ReportSettings::fields() const
{
    return {textEdit_ErasurePersonName,   textEdit_ErasurePersonDepartment,
            textEdit_ValidatorPersonName, textEdit_ValidatorPersonDepartment,
            textEdit_SelectValidator,     textEdit_SelectTechnician,
            textEdit_SelectTopLogo,       textEdit_SelectWatermark,
            textEdit_HeaderText};
}

// Can be run again at any time: it sets captions only and leaves what the user has typed alone. It
// has to end with layOut(), since the column and button widths are measured from the texts just
// set.
void ReportSettings::retranslateUi()
{
    // The task bar and the window switcher name the window by what it does.
    setWindowTitle(tr("Customize Report"));
    label_5->setText(tr("Report Settings"));
    label_3->setText(tr("Customize Report"));
    // Names and departments are stored with each erasure; the header and the
    // pictures are not, so every report saved later shows the current ones.
    label->setText(
        tr("Please specify the details in the fields below. These values will be displayed in the "
           "reports that are generated henceforth. Names and departments stay as recorded with each "
           "erasure; the header and images apply to every report saved from now on."));
    label_2->setText(tr("Erasure Person"));
    label_4->setText(tr("Validator Person"));
    ErasurePersonName->setText(tr("Name"));
    ValidatorPersonName->setText(tr("Name"));
    ErasurePersonDepartment->setText(tr("Department"));
    ValidatorPersonDepartment->setText(tr("Department"));
    Next_pushButton->setText(tr("Next"));
    label_10->setText(tr("Header Settings"));
    HeaderText->setText(tr("Header Text"));
    label_6->setText(tr("Signature Settings"));
    SelectTechnician->setText(tr("Select Technician"));
    SelectValidator->setText(tr("Select Validator"));
    label_8->setText(tr("Image Settings"));
    SelectTopLogo->setText(tr("Select Top Logo"));
    SelectWatermark->setText(tr("Select Watermark"));
    for (QPushButton* b : {pushButton_SelectTechnician, pushButton_SelectValidator, pushButton_SelectTopLogo,
                           pushButton_SelectWatermark})
        b->setText(tr("Browse"));
    label_16->setText(tr("Image (120 * 40 PNG)"));
    label_17->setText(tr("Image (120 * 40 PNG)"));
    label_18->setText(tr("Image (170 * 48 PNG)"));
    label_19->setText(tr("Image (250 * 300 PNG)"));
    // The leading spaces are part of the text that translations are looked up by, so changing them
    // here without changing the translation files loses the translation.
    pushButton_Reset->setText(tr("     Reset"));
    pushButton_Save->setText(tr("Save"));
    layOut();
}

// Places every widget by hand from the current texts. Captions form a left column as wide as the
// longest of them, fields start at fieldX, and buttons end at the right edge. The rows have fixed
// heights and positions; only widths and the bottom button row vary.
void ReportSettings::layOut()
{
    const VantorApp* app = VantorApp::GetInstance();
    // Italian, Spanish and French get the wide window; every other language
    // keeps the narrow one, widened only as far as its texts need.
    const bool wide = app->m_bItalian || app->m_bSpanish || app->m_bFrench;
    int labelWidth = 0;
    for (QLabel* l :
         {ErasurePersonName, ErasurePersonDepartment, ValidatorPersonName, ValidatorPersonDepartment,
          HeaderText, SelectTechnician, SelectValidator, SelectTopLogo, SelectWatermark})
        labelWidth = qMax(labelWidth, textWidth(l, l->text()));
    // One width serves all buttons: at least 77, or the longest text plus 16. One Browse button is
    // enough to measure because all four carry the same text.
    int buttonWidth = 77;
    for (QPushButton* b : {pushButton_SelectTechnician, pushButton_Reset, pushButton_Save, Next_pushButton})
        buttonWidth = qMax(buttonWidth, textWidth(b, b->text()) + 16);
    // Leaves 20 before the captions and 12 after them. A longest caption of 100 gives 132, the
    // minimum; one of 130 gives 162.
    const int fieldX = qMax(132, 20 + labelWidth + 12);
    // Room for a path field of about 200, a gap of 13, the button and a margin of 20. With the
    // smallest values this is 132 + 200 + 13 + 77 + 20 = 442, exactly the narrow width. With
    // fieldX 162 and buttons of 90 it is 485, which widens the narrow window but still fits in the
    // 700 of the wide one.
    const int needed = fieldX + 200 + 13 + buttonWidth + 20;
    const int w = wide ? qMax(700, needed) : qMax(442, needed);
    const int h = wide ? 450 : 370;
    // A fixed size keeps the user from resizing the window, which matters because nothing here
    // moves with it. When a language change gives other widths, this call sets the new size.
    setFixedSize(w, h);
    frame->setGeometry(0, 0, w, h);
    label_5->setGeometry(0, 0, w, 27);
    pushButton_close->setGeometry(10, 10, 12, 12);
    // Counted inside a page, not the window: 370 gives 302 and 450 gives 382. The lowest hint on
    // the second page ends at 254 + 26 + 14 = 294, so a further row would run into the buttons at
    // the narrow size.
    const int bottom = h - 27 - 41; // the buttons' row on both pages
    const int right = w - 18;       // where fields and buttons end

    frame_2->setGeometry(0, 27, w, h - 27);
    label_3->setGeometry(16, 12, w - 32, 26);
    label->setGeometry(20, 42, w - 40, 57);
    label_2->setGeometry(20, 114, w - 40, 18);
    ErasurePersonName->setGeometry(20, 142, labelWidth + 4, 20);
    textEdit_ErasurePersonName->setGeometry(fieldX, 140, right - fieldX, 24);
    ErasurePersonDepartment->setGeometry(20, 174, labelWidth + 4, 20);
    textEdit_ErasurePersonDepartment->setGeometry(fieldX, 172, right - fieldX, 24);
    label_4->setGeometry(20, 204, w - 40, 18);
    ValidatorPersonName->setGeometry(20, 232, labelWidth + 4, 20);
    textEdit_ValidatorPersonName->setGeometry(fieldX, 230, right - fieldX, 24);
    ValidatorPersonDepartment->setGeometry(20, 266, labelWidth + 4, 20);
    textEdit_ValidatorPersonDepartment->setGeometry(fieldX, 264, right - fieldX, 24);
    Next_pushButton->setGeometry(right - buttonWidth, bottom, buttonWidth, 25);

    frame_3->setGeometry(0, 26, w, h - 26);
    const int browseX = right - buttonWidth;
    // What is left between fieldX and the Browse button after a gap of 13. At a width of 442 that
    // is 424 - 77 - 13 - 132 = 202.
    const int pathWidth = browseX - 13 - fieldX;
    label_10->setGeometry(20, 12, w - 40, 18);
    HeaderText->setGeometry(20, 36, labelWidth + 4, 20);
    textEdit_HeaderText->setGeometry(fieldX, 34, right - fieldX, 24);
    label_6->setGeometry(20, 66, w - 40, 18);
    // One image line of the second page. Everything in it is placed from y, the top of the field,
    // so a line is moved by changing that one number.
    struct Row
    {
        QLabel* caption;
        QLineEdit* field;
        QPushButton* browse;
        QLabel* hint;
        int y;
    };
    const Row rows[] = {
        {SelectTechnician, textEdit_SelectTechnician, pushButton_SelectTechnician, label_16, 92},
        {SelectValidator, textEdit_SelectValidator, pushButton_SelectValidator, label_17, 138},
        {SelectTopLogo, textEdit_SelectTopLogo, pushButton_SelectTopLogo, label_18, 208},
        {SelectWatermark, textEdit_SelectWatermark, pushButton_SelectWatermark, label_19, 254}};
    // A line takes 40 in height: the field covers 24 and the hint starts at 26 and is 14 high. The
    // second line, at 138, thus ends at 178, just above the label_8 heading at 180.
    for (const Row& row : rows) {
        row.caption->setGeometry(20, row.y + 2, labelWidth + 4, 20);
        row.field->setGeometry(fieldX, row.y, pathWidth, 24);
        row.browse->setGeometry(browseX, row.y, buttonWidth, 24);
        row.hint->setGeometry(fieldX, row.y + 26, pathWidth, 14);
    }
    label_8->setGeometry(20, 180, w - 40, 18);
    pushButton_Reset->setGeometry(20, bottom + 2, buttonWidth, 21);
    pushButton_Save->setGeometry(right - buttonWidth, bottom, buttonWidth, 24);
}

// Runs once while the window is built and again at each theme change. It sets style sheets only
// and measures nothing, so positions stay as layOut() left them. The close button is not included:
// its images are set once in the constructor.
void ReportSettings::applyTheme(bool dark)
{
    const QList<QLineEdit*> edits = fields();
    const Theme::Sheets sheet("ReportSettings", dark);
    frame->setStyleSheet(sheet("frame"));
    label_5->setStyleSheet(sheet("header"));
    for (QLabel* heading : {label_3, label_2, label_4, label_10, label_6, label_8})
        heading->setStyleSheet(sheet("heading"));
    for (QLabel* l :
         {label, ErasurePersonName, ErasurePersonDepartment, ValidatorPersonName, ValidatorPersonDepartment,
          HeaderText, SelectTechnician, SelectValidator, SelectTopLogo, SelectWatermark})
        l->setStyleSheet(sheet("label"));
    for (QLineEdit* e : edits)
        e->setStyleSheet(sheet("edit"));
    for (QPushButton* b : {Next_pushButton, pushButton_Save})
        b->setStyleSheet(sheet("button"));
    // Reset shares the look of the Browse buttons, which sets it apart from Next and Save.
    for (QPushButton* b : {pushButton_SelectTechnician, pushButton_SelectValidator, pushButton_SelectTopLogo,
                           pushButton_SelectWatermark, pushButton_Reset})
        b->setStyleSheet(sheet("select"));
    for (QLabel* hint : {label_16, label_17, label_18, label_19})
        hint->setStyleSheet(sheet("hint"));
}

// Nothing is checked or stored here. The names stay in their hidden fields, and Save reads them
// from there. There is no button back to the first page; Reset returns to it, but empties the
// fields.
void ReportSettings::on_Next_pushButton_clicked()
{
    frame_2->hide();
    frame_3->show();
}

QString ReportSettings::openCenteredFileDialog(const QString& title, const QString& filter)
{
    if (chooseImage)
        return chooseImage(title, filter);
    // Nothing chosen gives an empty list, and value(0) then returns an empty string instead of
    // failing. browse() takes that as a cancel.
    return DialogFolder::choose(title, DialogFolder::Pick::Files, filter, this).value(0);
}

// The field passed in must be one of those in fields(), because its position there selects the key
// to write. A cancelled dialog or a refused picture leaves both the field and the settings file as
// they were.
void ReportSettings::browse(QLineEdit* field)
{
    // A picture chosen is kept at once, closed without Save or not; the
    // values in use follow at Save.
    const QString path = openCenteredFileDialog(tr("Open Image"), tr("Image Files (*.png)"));
    if (path.isEmpty())
        return;
    // A picture too large for a report is refused now, while the user is here to choose another.
    const QString refusal = ReportsaveDialog::imageRefusal(path);
    // An empty refusal means the picture is accepted; otherwise it is the text shown to the user.
    if (!refusal.isEmpty()) {
        MessageBox box(tr("Report Settings"), refusal, MessageIcon::Information, ButtonRole::Ok, nullptr);
        box.exec();
        return;
    }
    field->setText(path);
    const int index = fields().indexOf(field);
    // Writes this one key only, so names and a header typed but not yet saved do not reach the
    // file.
    writeSettings({{QLatin1String(kKeys[index]), path}});
}

// Writes the given pairs to the settings file and returns whether that worked. On failure it has
// already told the user, so callers need no message of their own. An empty value is stored as an
// empty string; the key is not removed.
bool ReportSettings::writeSettings(const QList<QPair<QString, QString>>& values)
{
    QSettings s(VantorApp::GetInstance()->m_settingsPath, PlistFormat::format());
    for (const auto& value : values)
        s.setValue(value.first, value.second);
    // setValue() only changes what QSettings holds in memory and reports no error. sync() forces
    // the write now, so that status() on the next line tells whether the file could be written.
    s.sync();
    if (s.status() == QSettings::NoError)
        return true;
    MessageBox box(tr("Report Settings"),
                   tr("The report settings could not be saved. Check that the settings file can be written."),
                   MessageIcon::Information, ButtonRole::Ok, nullptr);
    box.exec();
    return false;
}

void ReportSettings::OnBrowseTechnician()
{
    browse(textEdit_SelectTechnician);
}

void ReportSettings::OnBrowseValidator()
{
    browse(textEdit_SelectValidator);
}

void ReportSettings::OnBrowseTopLogo()
{
    browse(textEdit_SelectTopLogo);
}

void ReportSettings::OnBrowseWatermark()
{
    browse(textEdit_SelectWatermark);
}

// Saves both pages, whichever is visible. The file is written first and the values in use change
// only if that succeeds, so a failed write leaves the running program as it was and the window
// open with its texts for another try.
void ReportSettings::OnBtnClickedSave()
{
    VantorApp* app = VantorApp::GetInstance();
    const QList<QLineEdit*> edits = fields();
    QList<QPair<QString, QString>> written;
    for (int i = 0; i < 9; ++i)
        written.append({QLatin1String(kKeys[i]), edits.at(i)->text()});
    if (!writeSettings(written))
        return;
    // The values in use and the copies the records and writers take.
    QString* values[9] = {&app->m_erasurePersonName,
                          &app->m_erasurePersonDepartment,
                          &app->m_validatorPersonName,
                          &app->m_validatorPersonDepartment,
                          &app->m_validatorSignaturePath,
                          &app->m_technicianSignaturePath,
                          &app->m_topLogoPath,
                          &app->m_watermarkPath,
                          &app->m_reportHeader};
    // Must have the same order as values above, since one loop index fills both. Value and copy
    // are set together, so they agree after each Save.
    QString* copies[9] = {&app->m_erasurePersonNameCopy,
                          &app->m_erasurePersonDepartmentCopy,
                          &app->m_validatorPersonNameCopy,
                          &app->m_validatorPersonDepartmentCopy,
                          &app->m_validatorSignaturePathCopy,
                          &app->m_technicianSignaturePathCopy,
                          &app->m_topLogoPathCopy,
                          &app->m_watermarkPathCopy,
                          &app->m_reportHeaderCopy};
    for (int i = 0; i < 9; ++i) {
        *values[i] = edits.at(i)->text();
        *copies[i] = edits.at(i)->text();
    }
    // Comes last because closing also marks this window for deletion.
    close();
}

// Empties all nine values, the names on the first page as well as the header and images on the
// second.
void ReportSettings::OnBtnClickedReset()
{
    // The stored values are emptied at once; the values in use stay until Save.
    QList<QPair<QString, QString>> emptied;
    for (const char* key : kKeys)
        emptied.append({QLatin1String(key), QString()});
    writeSettings(emptied);
    for (QLineEdit* e : fields())
        e->clear();
    // Goes back to the first page, where four of the emptied fields are.
    frame_2->show();
    frame_3->hide();
}

// The window has no title bar of the system to drag it by, so press, move and release are passed
// to m_drag, which needs all three. Frames and plain labels let mouse events through to the
// window, so it can be dragged by them; buttons and edit fields keep theirs.
void ReportSettings::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event);
}

void ReportSettings::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release(event);
}

void ReportSettings::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
}

// The base class is not called, so Frameless::handleKey alone decides what a key does once it
// reaches the window. Keys that an edit field uses itself do not get this far.
void ReportSettings::keyPressEvent(QKeyEvent* event)
{
    Frameless::handleKey(this, event);
}

void ReportSettings::changeEvent(QEvent* event)
{
    // Qt sends this event when a translation is installed or removed. Before m_bStartupComplete is
    // set it is left to the base class. The language flags in VantorApp must already be right when
    // it arrives, because layOut() reads them to choose between the wide and narrow window.
    if (event->type() == QEvent::LanguageChange && VantorApp::GetInstance()->m_bStartupComplete) {
        retranslateUi();
        // Changing the font sends a FontChange event back into this function. The type test above
        // lets it pass straight to the base class, so the texts are not set a second time.
        setFont(PageFormat::languageChangeFont(true));
        // Sent last, so that receivers find the window with its new texts, size and font.
        emit languageChanged();
    }
    QWidget::changeEvent(event);
}
