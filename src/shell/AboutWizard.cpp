/*
 * Runs a frameless window of fixed size that shows the product version, the operating system, a
 * support link and a way to the licence agreement. The constructor builds the form, lays fonts,
 * sheets and positions over it, and fills in the values last. What depends on the language comes
 * from the flags and settings of the shared VantorApp object, so a language change has to fill the
 * support link again. Link and licence button both go out through HelpLinks.
 */
#include "shell/AboutWizard.h"
#include "theme/Images.h"
#include "theme/Theme.h"

#include "app/VantorApp.h"
#include "widgets/PageFormat.h"
#include "platform/Launcher.h"
#include "platform/PlistFormat.h"
#include "platform/SystemFacts.h"
#include "widgets/HelpLinks.h"
#include "widgets/MessageBox.h"
#include "ui_AboutWizard.h"
#include "platform/Logging.h"
#include "platform/FileNames.h"

#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QSettings>
#include <QUrl>

AboutWizard::AboutWizard(QWidget* parent) : QWidget(parent), ui(new Ui::AboutWizard)
{
    ui->setupUi(this);
    ui->label_2->setPixmap(Images::pixmap(QStringLiteral(":/images/images/TitleBar/Vantor logo.png")));
    Theme::applyFormSheets(this, QStringLiteral("AboutWizard"));
    // This call replaces all window flags, so it comes before keepWithOwner. Qt::Window keeps the
    // box a window of its own although it has a parent.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Kept above the window it is opened from, and minimised with it.
    Frameless::keepWithOwner(this);
    setMinimumSize(530, 321);
    setMaximumSize(530, 321);
    // On Windows this attribute works only together with the frameless flag set above.
    setAttribute(Qt::WA_TranslucentBackground);
    // Sizes in pixels, as the design means them; the theme sheets change colours.
    for (QLabel* label : {ui->label, ui->Notice_lbl, ui->product_version_lbl, ui->product_versionto_lbl,
                          ui->osinfo_lbl, ui->os_name_lbl, ui->os_version_lbl, ui->osversion_name_lbl})
        label->setFont(PageFormat::pageFont(12));
    for (QLabel* label : {ui->Company_name_lbl, ui->productinfo_lbl, ui->system_info_lbl, ui->Contactus_lbl})
        label->setFont(PageFormat::pageFont(13));
    ui->m_eula_btn->setFont(PageFormat::pageFont(12));
    // The captions of the facts may take the room up to their values: the
    // form's width suits English and cuts "バージョン:".
    for (QLabel* caption : {ui->product_version_lbl, ui->osinfo_lbl, ui->os_version_lbl})
        caption->resize(ui->product_versionto_lbl->x() - 4 - caption->x(), caption->height());
    // Set before the dark branch, whose own company sheet then replaces this one.
    ui->Company_name_lbl->setStyleSheet(Theme::sheet(QStringLiteral("AboutWizard/company"), false));

    const VantorApp* app = VantorApp::GetInstance();
    if (Theme::isDark())
        applyDarkTheme();
    if (app->m_bSpanish)
        ui->Contactus_lbl->setGeometry(212, 281, 147, 20);
    Frameless::placeRightOfCentre(this);
    fillValues();
}

AboutWizard::~AboutWizard()
{
    // Frees only the struct of pointers; the widgets are children of the window and go with it.
    delete ui;
}

// Runs once, from the constructor, after the form sheets, so that the sheets set here win.
void AboutWizard::applyDarkTheme()
{
    const Theme::Sheets sheet("AboutWizard", true);
    ui->frame->setStyleSheet(sheet("frame"));
    ui->frame_2->setStyleSheet(sheet("header"));
    ui->frame_3->setStyleSheet(sheet("picture"));
    ui->Company_name_lbl->setStyleSheet(sheet("company"));
    ui->label->setStyleSheet(sheet("text"));
    ui->Notice_lbl->setStyleSheet(sheet("notice"));
    for (QLabel* label :
         {ui->productinfo_lbl, ui->system_info_lbl, ui->product_version_lbl, ui->product_versionto_lbl,
          ui->osversion_name_lbl, ui->osinfo_lbl, ui->os_version_lbl, ui->os_name_lbl})
        label->setStyleSheet(sheet("text"));
    ui->Contactus_lbl->setStyleSheet(sheet("contact"));
    ui->m_eula_btn->setStyleSheet(sheet("eula"));
}

void AboutWizard::fillValues()
{
    ui->product_versionto_lbl->setText(QLatin1String(VantorVersionText()));
    // The facts are read in-process; nothing is run and no file is written.
    const QString osName = SystemFacts::osName();
    const QString osVersion = SystemFacts::osVersion();
    qCDebug(lcVantor) << "About box system:" << osName << osVersion;
    ui->os_name_lbl->setText(osName);
    ui->osversion_name_lbl->setText(osVersion);
    fillSupportLink();
}

void AboutWizard::fillSupportLink()
{
    const VantorApp* app = VantorApp::GetInstance();
    QString link;
    {
        QSettings settings(app->m_settingsPath, PlistFormat::format());
        // A missing key and a value of blanks both end up empty, which hides the label below.
        link = settings.value(app->supportKey(QStringLiteral("SupportLink"))).toString().trimmed();
    }
    qCDebug(lcVantor) << "Support link:" << link;
    if (link.isEmpty()) {
        ui->Contactus_lbl->hide();
        return;
    }
    // The label hands the link to BrowseForAbout instead of opening it itself,
    // so every link goes through the one checked way out of the program.
    ui->Contactus_lbl->setOpenExternalLinks(false);
    // An earlier call may have hidden the label for a language without a link.
    ui->Contactus_lbl->show();
    // Escaping keeps a quote in the link from ending the href. The arg call binds to the second
    // literal alone, so a "%1" inside the link is left as it is.
    ui->Contactus_lbl->setText(
        QStringLiteral("<a href=\"") + link.toHtmlEscaped() +
        QStringLiteral("\" style=\"color: %1;\"> ").arg(Theme::name(QStringLiteral("link"), Theme::isDark())) +
        tr(" Contact Support") + QStringLiteral("</a>"));
    // This method runs again after a language change; without the unique connection one click
    // would then open the page twice.
    connect(ui->Contactus_lbl, &QLabel::linkActivated, this, &AboutWizard::BrowseForAbout,
            Qt::UniqueConnection);
}

QString AboutWizard::agreementDocument()
{
    const VantorApp* app = VantorApp::GetInstance();
    // The first flag set wins, and with none set the plain Eula.pdf is taken. Each name brings its
    // own leading slash, because the caller joins it straight to the folder.
    if (app->m_bJapanese)
        return QStringLiteral("/Eula_JP.pdf");
    if (app->m_bGerman)
        return QStringLiteral("/Eula_DE.pdf");
    if (app->m_bFrench)
        return QStringLiteral("/Eula_FR.pdf");
    if (app->m_bItalian)
        return QStringLiteral("/Eula_IT.pdf");
    if (app->m_bSpanish)
        return QStringLiteral("/Eula_ES.pdf");
    if (app->m_bDutch)
        return QStringLiteral("/Eula_DU.pdf");
    return QStringLiteral("/Eula.pdf");
}

void AboutWizard::on_m_close_btn_clicked()
{
    close();
}

void AboutWizard::on_m_eula_btn_clicked()
{
    const QString path = VantorApp::GetInstance()->m_agreementPath + agreementDocument();
    qCDebug(lcVantor) << "Licence document:" << path;
    HelpLinks::openDocument(this, tr("View License"), path);
}

void AboutWizard::BrowseForAbout(const QString& link)
{
    HelpLinks::openPage(this, tr("Contact Support"), link);
}

void AboutWizard::changeEvent(QEvent* event)
{
    // setFont sends a FontChange event back into this handler; the type test lets that pass to the
    // base class instead of looping.
    if (event->type() == QEvent::LanguageChange) {
        if (VantorApp::GetInstance()->m_bStartupComplete) {
            ui->retranslateUi(this);
            fillSupportLink(); // the form text has no link in it
        }
        setFont(PageFormat::languageChangeFont(true));
        emit languageChanged();
    }
    QWidget::changeEvent(event);
}

void AboutWizard::mousePressEvent(QMouseEvent* event)
{
    // The base class marks the mouse event as ignored, so it runs first and m_drag has the last
    // word. Press, move and release share m_drag and keep this order.
    QWidget::mousePressEvent(event);
    m_drag.press(this, event);
}

void AboutWizard::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    m_drag.release(event);
}

void AboutWizard::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    m_drag.move(this, event);
}

void AboutWizard::keyPressEvent(QKeyEvent* event)
{
    Frameless::handleKey(this, event);
}
