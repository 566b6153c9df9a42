/*
 * Builds a frameless window of step-by-step instructions and wires its three buttons: help,
 * opening a folder, and OK. The constructor does all the set-up, reading theme, language flags and
 * system version from the shared VantorApp object and passing them through the apply functions.
 * Those only adjust widgets that setupUi() has created, so it must run first. Nothing here follows
 * a later theme or language change, so a window already made keeps the look and texts it was built
 * with. Mouse events go to m_drag, which holds the state of a drag between press and release.
 */
#include "shell/FullDiskAccess.h"
#include "theme/Images.h"
#include "theme/Theme.h"

#include "app/VantorApp.h"
#include "widgets/PageFormat.h"
#include "platform/FullDiskAccessProbe.h"
#include "platform/Launcher.h"
#include "widgets/HelpLinks.h"
#include "widgets/MessageBox.h"
#include "ui_FullDiskAccess.h"
#include "platform/Logging.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>

#include <utility>

namespace {

QString sheet(const char* name, bool dark)
{
    // Sheet names are relative to this window's own group: "help" with dark set asks for the dark
    // form of "FullDiskAccess/help".
    return Theme::sheet(QLatin1String("FullDiskAccess/") + QLatin1String(name), dark);
}

// The tooltip of the Open button is the same words in the user's language;
// the flags are tested in this order.
QString openTooltipText(const VantorApp& app)
{
    if (app.m_bJapanese)
        return QString::fromUtf8("開けるフルディスクアクセス");
    if (app.m_bSpanish)
        return QStringLiteral("Abierto Acceso total al disco");
    if (app.m_bDutch)
        return QStringLiteral("Open Volledige schijf toegang");
    if (app.m_bGerman)
        return QStringLiteral("Offen Festplattenvollzugriff");
    if (app.m_bItalian)
        return QStringLiteral("Aprire Accesso completo al disco");
    if (app.m_bFrench)
        return QString::fromUtf8("Ouvrir Accès complet au disque");
    // Reached when no language flag is set, so English and any language without a flag share this
    // text.
    return QStringLiteral("Open Full Disk Access");
}

} // namespace

FullDiskAccess::FullDiskAccess(QWidget* parent) : QWidget(parent), ui(new Ui::FullDiskAccess)
{
    ui->setupUi(this);
    ui->Line_lbl->setPixmap(Images::pixmap(QStringLiteral(":/images/images/FullDiskAccess/line.png")));
    // setStyleSheet() replaces a widget's whole sheet, so this comes before applyTheme(), whose
    // sheets have to win on the widgets it touches.
    Theme::applyFormSheets(this, QStringLiteral("FullDiskAccess"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Kept above the window it is opened from, and minimised with it.
    Frameless::keepWithOwner(this);
    setAttribute(Qt::WA_TranslucentBackground);

    applyFonts();
    const VantorApp* app = VantorApp::GetInstance();
    applyTheme(Theme::isDark());
    qCDebug(lcVantor) << "System version:" << app->m_osVersion;
    applyLayout(Theme::isDark());
    applyLanguageGeometry();
    Frameless::placeRightOfCentre(this);

    // These slots don't follow the on_<object>_<signal> naming that setupUi() connects by itself,
    // so each needs its own connect().
    connect(ui->help_btn, &QPushButton::clicked, this, &FullDiskAccess::OnBtnClickedHelpWizard);
    connect(ui->OpenSecurityPrivacy_btn, &QPushButton::clicked, this,
            &FullDiskAccess::OnBtnClickedOpenSecurityPrivacy);
    connect(ui->Ok_btn, &QPushButton::clicked, this, &FullDiskAccess::OnBtnClickedOkBtn);

    // OK is what Return presses; the focus starts on it.
    Frameless::setDefaultButton(ui->Ok_btn);
}

FullDiskAccess::~FullDiskAccess()
{
    // The form object is a plain struct without a QObject parent, so it is freed by hand; the
    // widgets it points to belong to this window and go with it.
    delete ui;
}

bool FullDiskAccess::usesNewLayout(const QString& systemVersion)
{
    // The dot is part of each prefix: "13.6" matches, while "130.1", a bare "13", "12.7" and an
    // empty string do not and get the three-step layout. A new major version has to be added here
    // to get the two-step texts.
    for (const char* prefix : {"13.", "14.", "15.", "26."}) {
        if (systemVersion.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

// Sizes are given in pixels, as the design means them; the style sheets of
// the themes then change colours only.
void FullDiskAccess::applyFonts()
{
    ui->Widget_title->setFont(PageFormat::pageFont(15));
    ui->Header_Lbl->setFont(PageFormat::pageFont(15));
    ui->OpenSecurityPrivacy_btn->setFont(PageFormat::pageFont(12, QFont::Bold));
    for (QLabel* label : {ui->Subheader_lbl, ui->Point_1_lbl, ui->Point_2_lbl, ui->Point_3_lbl,
                          ui->Point_4_lbl, ui->label, ui->label_2, ui->label_3, ui->label_4})
        label->setFont(PageFormat::pageFont(12));
    ui->Ok_btn->setFont(PageFormat::pageFont(13));
}

void FullDiskAccess::applyTheme(bool dark)
{
    // The light theme needs one sheet beyond those applied by the constructor; the dark one
    // restyles the window piece by piece. There is no way back from dark to light in here, as the
    // light branch doesn't clear the dark sheets.
    if (!dark) {
        ui->Title_Bar_widget->setStyleSheet(sheet("titleBar", false));
    } else {
        const QString body = sheet("body", true);
        setStyleSheet(body);
        ui->LeftSide_Widget->setStyleSheet(body);
        ui->RightSide_Widget->setStyleSheet(body);
        ui->Central_Widget->setStyleSheet(sheet("central", true));
        ui->help_btn->setStyleSheet(sheet("help", true));
        ui->header->setStyleSheet(sheet("header", true));
        // Point_4_lbl and label_4 are left out because applyLayout() hides them in both layouts.
        for (QLabel* label : {ui->Subheader_lbl, ui->Point_1_lbl, ui->Point_2_lbl, ui->Point_3_lbl, ui->label,
                              ui->label_2, ui->label_3})
            label->setStyleSheet(sheet("label", true));
        ui->Widget_title->setStyleSheet(sheet("title", true));
        ui->Header_Lbl->setStyleSheet(sheet("heading", true));
        ui->OpenSecurityPrivacy_btn->setStyleSheet(sheet("button", true));
        ui->Ok_btn->setStyleSheet(sheet("button", true));
    }
    // Set for both themes. The markup carries its own colours, so the words stay black on white
    // under the dark sheets too.
    ui->OpenSecurityPrivacy_btn->setToolTip(
        QStringLiteral("<html><head/><body><p style='background-color: white; color: black;border:none;'>") +
        openTooltipText(*VantorApp::GetInstance()) + QStringLiteral("</p></body></html>"));
}

void FullDiskAccess::applyLayout(bool dark)
{
    // The form has room for four steps, but no layout uses more than three; the fourth text and
    // its number go in either case.
    ui->Point_4_lbl->hide();
    ui->label_4->hide();
    if (usesNewLayout(VantorApp::GetInstance()->m_osVersion)) {
        ui->FullDiskAccess_logo_lbl->setPixmap(
            Images::pixmap(dark ? QStringLiteral(":/images/images/FullDiskAccess/Final_EN-2.png")
                                : QStringLiteral(":/images/images/FullDiskAccess/Final_EN-2L.png")));
        ui->Point_1_lbl->setText(tr("Enable the slider displayed against 'VantorFileEraser' and enter "
                                    "administrator password when prompted."));
        ui->Point_2_lbl->setText(tr("Restart the app to let the changes take effect."));
        // The restart advice has moved up to step two, so the third text and its number are hidden
        // together. In the other branch it stays step three.
        ui->Point_3_lbl->hide();
        ui->label_3->hide();
    } else {
        ui->FullDiskAccess_logo_lbl->setPixmap(
            Images::pixmap(QStringLiteral(":/images/images/FullDiskAccess/img_FullDiskAccess.png")));
        ui->Point_1_lbl->setText(tr("Click the Lock icon and enter your administrator password."));
        ui->Point_2_lbl->setText(tr("Mark 'VantorFileEraser'."));
        ui->Point_3_lbl->setText(tr("Restart the app to let the changes take effect."));
    }
}

void FullDiskAccess::applyLanguageGeometry()
{
    const VantorApp* app = VantorApp::GetInstance();
    if (app->m_bJapanese) {
        ui->OpenSecurityPrivacy_btn->setGeometry(60, 80, 251, 25);
        ui->Subheader_lbl->setGeometry(0, 20, 380, 40);
    } else if (app->m_bFrench) {
        ui->Subheader_lbl->setGeometry(0, 40, 380, 40);
    } else if (app->m_bGerman || app->m_bSpanish || app->m_bItalian || app->m_bDutch) {
        ui->Subheader_lbl->setGeometry(0, 20, 380, 60);
    }
    // A separate test from the flags above: a language that is neither English nor flagged keeps
    // the form's Subheader_lbl position but still gets the taller step texts. Point_1_lbl grows
    // from 40 to 60 pixels for longer translations, and Point_2_lbl starts at 198 instead of 193.
    if (app->languageType() == LangEnglish) {
        ui->Point_1_lbl->setGeometry(40, 140, 340, 40);
        ui->Point_2_lbl->setGeometry(40, 193, 310, 40);
    } else {
        ui->Subheader_lbl->setWordWrap(true);
        ui->Point_1_lbl->setGeometry(40, 140, 345, 60);
        ui->Point_2_lbl->setGeometry(40, 198, 310, 40);
    }
    // Each step number stands level with the first line of its text, however
    // many lines the text takes in the language.
    const std::pair<QLabel*, QLabel*> steps[] = {
        {ui->label, ui->Point_1_lbl}, {ui->label_2, ui->Point_2_lbl}, {ui->label_3, ui->Point_3_lbl}};
    // This has to follow the setGeometry() calls, since it copies the final y of each text:
    // label_2 lands at 193 in English and at 198 otherwise. Only y changes; the numbers keep their
    // own column.
    for (const auto& step : steps) {
        step.second->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        step.first->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        step.first->move(step.first->x(), step.second->y());
    }
}

void FullDiskAccess::OnBtnClickedHelpWizard()
{
    VantorApp* app = VantorApp::GetInstance();
    // Written to the shared application object before helpKey() is called, and not put back here.
    app->ErasureKind = 12;
    HelpLinks::openPage(this, tr("Help"), app->linkAddress(app->helpKey()));
}

void FullDiskAccess::OnBtnClickedOpenSecurityPrivacy()
{
    // Hidden rather than closed, so no close event is sent and the object stays usable.
    hide();
    // There is no privacy pane that grants this access here: the probe reads
    // a folder of the home folder, and access to it is given through the
    // folder's own permissions. Show the folder that holds it, where they can
    // be changed (the home folder when even that is missing).
    const QString home = QDir::homePath();
    // absolutePath() gives the parent: for a probe folder "/home/u/a/b" the holder is "/home/u/a".
    // The probe folder itself need not exist for this.
    const QString holder = QFileInfo(FullDiskAccessProbe::probeFolder(home)).absolutePath();
    Launcher::openFolder(QFileInfo(holder).isDir() ? holder : home);
}

void FullDiskAccess::OnBtnClickedOkBtn()
{
    MessageBox box(tr("Restart App"), tr("Restart 'Vantor File Eraser' after\nassigning Full Disk Access"),
                   MessageIcon::Information, ButtonRole::Ok);
    // exec() blocks until the message is answered; with any result other than OK this window stays
    // open.
    if (box.exec() == MessageBox::ResultOk)
        close();
}

void FullDiskAccess::mousePressEvent(QMouseEvent* event)
{
    // QWidget's handler marks the event as ignored, so it runs first and m_drag has the last word
    // on it. The release and move handlers keep the same order.
    QWidget::mousePressEvent(event);
    m_drag.press(this, event);
}

void FullDiskAccess::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    m_drag.release(event);
}

void FullDiskAccess::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    m_drag.move(this, event);
}

void FullDiskAccess::keyPressEvent(QKeyEvent* event)
{
    // QWidget::keyPressEvent() is not called, so what a key does in this window rests entirely on
    // handleKey().
    Frameless::handleKey(this, event);
}
