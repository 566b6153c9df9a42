#include "pages/Search_erase.h"

#include "app/VantorApp.h"
#include "pages/PageFormat.h"
#include "shell/MessageBox.h"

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

constexpr int kNameLimit = 64;

void inform(const QString& title, const QString& text)
{
    MessageBox box(title, text, MessageIcon::Information, ButtonRole::Ok, nullptr);
    box.exec();
}

} // namespace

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
    QMetaObject::connectSlotsByName(this);

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    Application_logo->hide();
    ok_searchbtn->setEnabled(true);
    lineEdit->clear();
    textEdit->clear();
    textEdit->installEventFilter(this);
    connect(textEdit, &QLineEdit::textChanged, this, &Search_erase::on_FN_Edit_TextEdit_textChanged);
    connect(lineEdit, &QLineEdit::textChanged, this, &Search_erase::on_SF_Location_TextEdit_textChanged);
    connect(Log_Browse_Btn, &QPushButton::clicked, this, &Search_erase::on_Browse_btn_clicked);
    connect(ok_searchbtn, &QPushButton::clicked, this, &Search_erase::on_Find_Btn_clicked);
    if (VantorApp::GetInstance()->m_bDarkTheme)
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
    ok_searchbtn->setText(m_searching ? tr("Searching...") : tr("Search"));
}

void Search_erase::applyLanguageGeometry(bool afterChange)
{
    const VantorApp* app = VantorApp::GetInstance();
    const int lang = app->languageType();
    if (lang == LangEnglish)
        return;
    setFixedSize(500, 233);
    frame->setGeometry(0, 0, 500, 233);
    Application_name_lbl->setGeometry(100, 4, 300, 21);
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
    central_widget->setStyleSheet(QStringLiteral("QWidget {color: rgb(255,255,255); border:0;}"));
    frame->setStyleSheet(QStringLiteral("QFrame#frame { background-color: white; border: 1px solid #D3D3D3; "
                                        "border-radius: 12px; }"));
    label->setStyleSheet(QStringLiteral("background-color: #E9EFF6; border-top-left-radius: 12px; "
                                        "border-top-right-radius: 12px;"));
    Application_name_lbl->setStyleSheet(QStringLiteral("background-color:#E9EFF6;color:#175C9F;"));
    const QString dark =
        QStringLiteral("color: rgb(28,28,28); font-family: Roboto; font-size: 12px; font-weight: 140;");
    Algorithm_Lbl->setStyleSheet(dark);
    LogFile_Lbl->setStyleSheet(dark);
    Info_FN_Label->setStyleSheet(
        QStringLiteral("color: rgb(132,132,132); font-family: Roboto; font-size: 12px; font-weight: 140;"));
    const QString field = QStringLiteral("QLineEdit { background-color: white; color: black; border: 1px "
                                         "solid #939698; border-radius: 6px; }");
    textEdit->setStyleSheet(field);
    lineEdit->setStyleSheet(field);
    // Disabled buttons are drawn pale, so a search that cannot start yet does
    // not look like one that can.
    Log_Browse_Btn->setStyleSheet(
        QStringLiteral("QPushButton { border:1.4px solid #175C9F; border-radius:5px;color:#175C9F; } "
                       "QPushButton:disabled { border-color: #B8C7D6; color: #B8C7D6; }"));
    ok_searchbtn->setStyleSheet(
        QStringLiteral("QPushButton { background-color:#175C9F; border-radius:5px;color:#ffffff; } "
                       "QPushButton:disabled { background-color: #B8C7D6; color: #EEF2F6; }"));
    applyLanguageGeometry(false);
}

void Search_erase::Darktheme()
{
    central_widget->setStyleSheet(QStringLiteral("QWidget {color: rgb(50,50,50); }"));
    frame->setStyleSheet(
        QStringLiteral("QFrame { background-color: rgb(50, 50, 50); border-radius: 12px; }"));
    label->setStyleSheet(
        QStringLiteral("background-color: rgb(85,85,85); color: white; border-top-left-radius: "
                       "12px; border-top-right-radius: 12px;"));
    Application_name_lbl->setStyleSheet(QStringLiteral("background-color: rgb(85,85,85); color: white;"));
    const QString text =
        QStringLiteral("color: white; font-family: Roboto; font-size: 12px; font-weight: 140;");
    Algorithm_Lbl->setStyleSheet(text);
    LogFile_Lbl->setStyleSheet(text);
    Info_FN_Label->setStyleSheet(text);
    const QString field =
        QStringLiteral("QLineEdit { background-color: rgb(37, 37, 37); color: white; border: "
                       "1px solid #333333; border-radius: 6px; }");
    textEdit->setStyleSheet(field);
    lineEdit->setStyleSheet(field);
    Log_Browse_Btn->setStyleSheet(
        QStringLiteral("QPushButton { border:1.4px solid #8C8C8C; border-radius:6px;color:#CBC9C9; } "
                       "QPushButton:disabled { border-color: #555555; color: #6E6E6E; }"));
    ok_searchbtn->setStyleSheet(
        QStringLiteral("QPushButton { background-color:#2979FF;color:rgb(251,251,251);border-radius:5px; } "
                       "QPushButton:disabled { background-color: rgb(72,72,72); color: rgb(140,140,140); }"));
}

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
    QFileDialog dialog(nullptr, tr("Select File or Directory"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setNameFilter(QStringLiteral("All files (*)"));
    dialog.setFilter(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    auto* directory = new QCheckBox(tr("Select directory"), &dialog);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(directory, 4, 0, 1, 2);
    connect(directory, &QCheckBox::stateChanged, &dialog, [&dialog](int state) {
        dialog.setFileMode(state == Qt::Checked ? QFileDialog::Directory : QFileDialog::ExistingFiles);
    });
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize hint = dialog.sizeHint();
    dialog.move((area.width() - hint.width()) / 2 + 52, (area.height() - 200 - hint.height()) / 2 + 130);
    QString chosen;
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        const QFileInfo info(dialog.selectedFiles().first());
        chosen = directory->isChecked() ? info.absoluteFilePath() : info.absolutePath();
    }
    setChosenLocation(chosen);
    Log_Browse_Btn->setEnabled(true);
}

void Search_erase::setChosenLocation(const QString& path)
{
    if (path.isEmpty())
        return;
    if (VantorApp::RestrictSystemFolder(path)) {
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
    emit ProcessFileFolderPathForSearchErase(lineEdit->text(), textEdit->text());
}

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
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Search_erase::on_pushButton_close_clicked()
{
    close();
    emit closedByUser();
}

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
    Frameless::handleKey(event);
}

void Search_erase::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        if (VantorApp::GetInstance()->m_bStartupComplete) {
            retranslateUi();
            applyLanguageGeometry(true);
        }
        setFont(PageFormat::languageChangeFont(false));
        emit languageChanged();
    }
    QWidget::changeEvent(event);
}
