/*
 * Builds a frameless, application-modal window that takes one or more file names and a folder,
 * checks them, and passes both on through the signal ProcessFileFolderPathForSearchErase; the
 * search itself is not run here. The name field is typed into, while the location field is
 * read-only and filled from the folder dialog through setChosenLocation. A change in either field
 * leads to updateSearchEnabled, which decides whether the search button can be pressed. That
 * decision also depends on m_searching, which setSearching switches and retranslateUi reads to
 * pick the button text. Geometry is absolute, so a language whose texts need more room gets its
 * own coordinates in applyLanguageGeometry.
 */
#include "pages/Search_erase.h"
#include "theme/Theme.h"

#include "app/VantorApp.h"
#include "widgets/DialogFolder.h"
#include "widgets/PageFormat.h"
#include "widgets/MessageBox.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Applies to the whole text of the name field, semi-colons included, not to each name in it.
constexpr int kNameLimit = 64;

// Blocks in exec() until the user dismisses the box, so a caller goes on to change its fields only
// afterwards.
void inform(const QString& title, const QString& text)
{
    MessageBox box(title, text, MessageIcon::Information, ButtonRole::Ok, nullptr);
    box.exec();
}

} // namespace

// Children are made and named first, then given texts and connected, and last themed and placed,
// because each later step works on widgets that must already exist.
Search_erase::Search_erase(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Search_erase"));
    setMinimumSize(500, 216);
    setMaximumSize(592, 216);
    resize(500, 216);
    setWindowModality(Qt::ApplicationModal);
    setFont(PageFormat::pageFont(12));
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    central_widget = new QWidget(this);
    central_widget->setObjectName(QStringLiteral("central_widget"));
    verticalLayout->addWidget(central_widget);
    frame = new QFrame(central_widget);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setGeometry(0, 0, 500, 216);
    label = new QLabel(frame);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(0, 0, 500, 27);
    pushButton_close = new QPushButton(frame);
    pushButton_close->setObjectName(QStringLiteral("pushButton_close"));
    pushButton_close->setGeometry(10, 10, 12, 12);
    pushButton_close->setFlat(true);
    pushButton_close->setStyleSheet(QStringLiteral(
        "QPushButton { border-image: url(:/images/images/TitleBar/img_Close.png); }"
        "QPushButton:hover { border-image: url(:/images/images/TitleBar/img_CloseHover.png); }"
        "QPushButton:pressed { border-image: url(:/images/images/TitleBar/img_ClosePressed.png); }"));
    Application_logo = new QLabel(frame);
    Application_logo->setObjectName(QStringLiteral("Application_logo"));
    Application_logo->setGeometry(170, 6, 16, 16);
    Application_name_lbl = new QLabel(frame);
    Application_name_lbl->setObjectName(QStringLiteral("Application_name_lbl"));
    // Centred over the whole title strip; translated titles run longer than the English one.
    Application_name_lbl->setGeometry(100, 4, 300, 21);
    Application_name_lbl->setAlignment(Qt::AlignCenter);
    Algorithm_Lbl = new QLabel(frame);
    Algorithm_Lbl->setObjectName(QStringLiteral("Algorithm_Lbl"));
    Algorithm_Lbl->setGeometry(20, 48, 71, 25);
    Log_Browse_Btn = new QPushButton(frame);
    Log_Browse_Btn->setObjectName(QStringLiteral("Log_Browse_Btn"));
    Log_Browse_Btn->setGeometry(401, 124, 79, 24);
    Log_Browse_Btn->setFlat(true);
    Info_FN_Label = new QLabel(frame);
    Info_FN_Label->setObjectName(QStringLiteral("Info_FN_Label"));
    Info_FN_Label->setGeometry(108, 74, 371, 40);
    Info_FN_Label->setWordWrap(true);
    Info_FN_Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    textEdit = new QLineEdit(frame);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    textEdit->setGeometry(108, 48, 371, 25);
    lineEdit = new QLineEdit(frame);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit->setGeometry(108, 124, 270, 25);
    lineEdit->setReadOnly(true);
    LogFile_Lbl = new QLabel(frame);
    LogFile_Lbl->setObjectName(QStringLiteral("LogFile_Lbl"));
    LogFile_Lbl->setGeometry(20, 124, 85, 25);
    ok_searchbtn = new QPushButton(frame);
    ok_searchbtn->setObjectName(QStringLiteral("ok_searchbtn"));
    ok_searchbtn->setGeometry(401, 172, 79, 24);
    ok_searchbtn->setFlat(true);
    ok_searchbtn->setAutoDefault(false);
    ok_searchbtn->setDefault(false);
    // Widgets under a style sheet take the application's font rather than the dialog's,
    // so the fields and buttons are given theirs explicitly.
    Application_name_lbl->setFont(PageFormat::pageFont(13));
    for (QWidget* w : {static_cast<QWidget*>(textEdit), static_cast<QWidget*>(lineEdit),
                       static_cast<QWidget*>(Log_Browse_Btn), static_cast<QWidget*>(ok_searchbtn)})
        w->setFont(PageFormat::pageFont(13));
    retranslateUi();
    // Connects slots named on_<object name>_<signal>, which is how the close button reaches
    // on_pushButton_close_clicked. It has to run after the children have their object names, and
    // renaming pushButton_close would silently cut that link. The other slots do not match their
    // widgets' names, so they are connected by hand below.
    QMetaObject::connectSlotsByName(this);

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Kept above the window it is opened from, and minimised with it.
    Frameless::keepWithOwner(this);
    setAttribute(Qt::WA_TranslucentBackground);
    Application_logo->hide();
    // The button starts enabled although both fields are empty, and the clears below run before
    // textChanged is connected, so they do not disable it. A first click therefore gets the
    // prompts in FileSearchNext; after the first edit updateSearchEnabled takes over.
    ok_searchbtn->setEnabled(true);
    lineEdit->clear();
    textEdit->clear();
    textEdit->installEventFilter(this);
    connect(textEdit, &QLineEdit::textChanged, this, &Search_erase::on_FN_Edit_TextEdit_textChanged);
    connect(lineEdit, &QLineEdit::textChanged, this, &Search_erase::on_SF_Location_TextEdit_textChanged);
    connect(Log_Browse_Btn, &QPushButton::clicked, this, &Search_erase::on_Browse_btn_clicked);
    connect(ok_searchbtn, &QPushButton::clicked, this, &Search_erase::on_Find_Btn_clicked);
    if (Theme::isDark())
        Darktheme();
    else
        whitetheme();
    applyLanguageGeometry(false);
    textEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    lineEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    Frameless::placeRightOfCentre(this);
}

Search_erase::~Search_erase() = default;

void Search_erase::retranslateUi()
{
    setWindowTitle(QStringLiteral("Vantor File Eraser"));
    label->setText(QString());
    Application_name_lbl->setText(tr("Search & Erase"));
    Algorithm_Lbl->setText(tr("<html><head/><body><p>File Name:</p></body></html>"));
    Log_Browse_Btn->setText(tr("Browse"));
    Info_FN_Label->setText(tr("<html><head/><body><p>   Enter multiple file names separated by ' ; ' "
                              "(semi-colon)</p></body></html>"));
    LogFile_Lbl->setText(tr("<html><head/><body><p>Location:</p></body></html>"));
    // Chosen by state, so a language switch in the middle of a search keeps the "Searching..."
    // text.
    ok_searchbtn->setText(m_searching ? tr("Searching...") : tr("Search"));
}

// Moves and resizes the widgets for languages other than English, which leaves the current layout
// untouched. All values are absolute, so calling it repeatedly gives the same result.
void Search_erase::applyLanguageGeometry(bool afterChange)
{
    const VantorApp* app = VantorApp::GetInstance();
    const int lang = app->languageType();
    if (lang == LangEnglish)
        return;
    // Replaces the minimum and maximum size set in the constructor; the window and its frame
    // become 17 pixels taller.
    setFixedSize(500, 233);
    frame->setGeometry(0, 0, 500, 233);
    Application_name_lbl->setGeometry(100, 4, 300, 21);
    // Spanish gets a wider caption column: the name caption runs from 2 to 122 and the fields
    // start at 123 instead of 108.
    if (lang == LangSpanish) {
        Algorithm_Lbl->setGeometry(2, 48, 120, 25);
        textEdit->setGeometry(123, 48, 371, 25);
        Info_FN_Label->setGeometry(123, 74, 330, 40);
        LogFile_Lbl->setGeometry(2, 124, 90, 25);
        lineEdit->setGeometry(123, 124, 261, 25);
        Log_Browse_Btn->setGeometry(398, 124, 95, 24);
        ok_searchbtn->setGeometry(398, 172, 95, 24);
        return;
    }
    // The caption widths are worked out from labelX so that the right edge stays put: the name
    // caption is 91 wide from 20 or 101 wide from 10, ending at 111 both times, and the location
    // caption ends at 105.
    const int labelX = lang == LangJapanese ? 20 : 10;
    Algorithm_Lbl->setGeometry(labelX, 48, 101 - (labelX - 10), 25);
    textEdit->setGeometry(108, 48, 371, 25);
    // Two lines of hint fit under the name field in every language.
    Info_FN_Label->setGeometry(108, 74, 371, 44);
    Info_FN_Label->setWordWrap(true);
    LogFile_Lbl->setGeometry(labelX, 124, 95 - (labelX - 10), 25);
    lineEdit->setGeometry(108, 124, 261, 25);
    Log_Browse_Btn->setGeometry(382, 124, 95, 24);
    ok_searchbtn->setGeometry(382, 172, 95, 24);
    Q_UNUSED(afterChange);
}

void Search_erase::whitetheme()
{
    applyLook(false);
    applyLanguageGeometry(false);
}

void Search_erase::Darktheme()
{
    applyLook(true);
}

void Search_erase::applyLook(bool dark)
{
    using PageFormat::setSheet;
    const Theme::Sheets sheet("Search_erase", dark);
    setSheet(central_widget, sheet("central"));
    setSheet(frame, sheet("frame"));
    setSheet(label, sheet("header"));
    setSheet(Application_name_lbl, sheet("appName"));
    setSheet(Algorithm_Lbl, sheet("label"));
    setSheet(LogFile_Lbl, sheet("label"));
    setSheet(Info_FN_Label, sheet("info"));
    setSheet(textEdit, sheet("field"));
    setSheet(lineEdit, sheet("field"));
    setSheet(Log_Browse_Btn, sheet("browse"));
    setSheet(ok_searchbtn, sheet("search"));
}

// Clearing a field that held text emits textChanged, so the search button is disabled as a side
// effect.
void Search_erase::clearLineEdit()
{
    lineEdit->clear();
    textEdit->clear();
}

QString Search_erase::names() const
{
    return textEdit->text();
}

QString Search_erase::location() const
{
    return lineEdit->text();
}

void Search_erase::updateSearchEnabled()
{
    ok_searchbtn->setEnabled(!m_searching && !lineEdit->text().isEmpty() && !textEdit->text().isEmpty());
}

// m_searching must be set before updateSearchEnabled is called, since that reads it. The location
// field needs no disabling because it is read-only, and the close button stays usable during a
// search.
void Search_erase::setSearching(bool searching)
{
    m_searching = searching;
    ok_searchbtn->setText(searching ? tr("Searching...") : tr("Search"));
    textEdit->setEnabled(!searching);
    Log_Browse_Btn->setEnabled(!searching);
    updateSearchEnabled();
}

void Search_erase::on_FN_Edit_TextEdit_textChanged()
{
    if (textEdit->text().size() > kNameLimit) {
        inform(tr("Search Files"), tr("File name can't be more than 64\ncharacters."));
        // Keeps the first 64 characters, so a character inserted in the middle of a full field
        // pushes out the last one. setText emits textChanged and enters this slot again, but the
        // text is then exactly 64 long and the nested call stops at the size check.
        textEdit->setText(textEdit->text().left(kNameLimit));
    }
    updateSearchEnabled();
}

void Search_erase::on_SF_Location_TextEdit_textChanged()
{
    updateSearchEnabled();
}

void Search_erase::on_Browse_btn_clicked()
{
    Log_Browse_Btn->setEnabled(false);
    // The search looks inside a folder: the dialog opens asking for one. A
    // file chosen with "Select directory" unticked stands for its folder.
    bool folder = true;
    const QStringList picked =
        DialogFolder::choose(tr("Select File or Directory"), DialogFolder::Pick::Folder, QString(), this, &folder);
    // Stays empty when nothing was picked, and setChosenLocation then keeps the earlier location.
    QString chosen;
    if (!picked.isEmpty()) {
        const QFileInfo info(picked.first());
        // With a file picked, /Data/notes.txt gives /Data; a picked folder is used as it is.
        chosen = folder ? info.absoluteFilePath() : info.absolutePath();
    }
    setChosenLocation(chosen);
    Log_Browse_Btn->setEnabled(true);
}

// An empty or restricted path leaves the field as it was. An accepted one goes in through setText,
// whose textChanged signal updates the search button.
void Search_erase::setChosenLocation(const QString& path)
{
    if (path.isEmpty())
        return;
    if (VantorApp::RestrictSearchLocation(path)) {
        inform(tr("Search Files"),
               tr("You have selected an operating system folder.\nSelected folder can't be erased."));
        return;
    }
    lineEdit->setText(path);
}

void Search_erase::on_Find_Btn_clicked()
{
    FileSearchNext();
}

void Search_erase::FileSearchNext()
{
    // A disabled button emits no click, so this stops calls that arrive by another route.
    if (!ok_searchbtn->isEnabled())
        return;
    if (textEdit->text().isEmpty()) {
        MessageBox(tr("Search & Erase"), tr("Enter file name to search."), MessageIcon::Information,
                   ButtonRole::Ok)
            .exec();
        return;
    }
    if (lineEdit->text().isEmpty()) {
        MessageBox(tr("Search & Erase"), tr("Select the location path to perform search."),
                   MessageIcon::Information, ButtonRole::Ok)
            .exec();
        return;
    }
    if (!CheckSeprator(textEdit->text()))
        return;
    // The location goes first and the names second, still as one text with its semi-colons.
    emit ProcessFileFolderPathForSearchErase(lineEdit->text(), textEdit->text());
}

// Counts asterisks in each name separately: "a*b*;c*d*" passes with two in each, while "*a*b*" is
// refused with three. Empty parts, as in "a;;b", pass. The first refused name ends the check with
// one message.
bool Search_erase::CheckSeprator(const QString& names)
{
    for (const QString& name : names.split(QLatin1Char(';'))) {
        if (name.count(QLatin1Char('*')) >= 3) {
            inform(tr("Search Files"), tr("Invalid search criteria."));
            return false;
        }
    }
    return true;
}

bool Search_erase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == textEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true swallows the key, so Return and Enter in the name field reach neither the
        // line edit nor keyPressEvent of this window.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Search_erase::on_pushButton_close_clicked()
{
    // The window is closed before the signal goes out, so receivers run with it already closed.
    close();
    emit closedByUser();
}

// A frameless window has no system title bar to drag, so press, move and release are passed to
// m_drag as well as to the base class.
void Search_erase::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event);
    QWidget::mousePressEvent(event);
}

void Search_erase::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    m_drag.release(event);
}

void Search_erase::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    m_drag.move(this, event);
}

void Search_erase::keyPressEvent(QKeyEvent* event)
{
    Frameless::handleKey(this, event);
}

void Search_erase::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Until startup is complete the texts and geometry are left alone, but the font is still
        // updated and languageChanged still emitted.
        if (VantorApp::GetInstance()->m_bStartupComplete) {
            retranslateUi();
            applyLanguageGeometry(true);
        }
        setFont(PageFormat::languageChangeFont(false));
        emit languageChanged();
    }
    QWidget::changeEvent(event);
}
