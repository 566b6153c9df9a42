/*
 * Builds the form of an update offer, fills it from the downloaded version file and refreshes it
 * when the language changes. A derived offer calls buildCommonForm with its own rectangles, which
 * makes the widgets in the light look, and then finishSetup, which connects the buttons, writes
 * the details, applies the dark look and places the window. The order matters: finishSetup uses
 * widgets that are null until the form is built.
 */
#include "updates/UpdateOffer.h"
#include "theme/Images.h"
#include "theme/Theme.h"

#include "app/VantorApp.h"
#include "widgets/PageFormat.h"
#include "updates/UpdateVersion.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

UpdateOffer::UpdateOffer(QWidget* parent) : UpdateDialog(parent)
{
    setWindowModality(Qt::ApplicationModal);
    resize(490, 384);
}

QString UpdateOffer::GetVersion()
{
    return UpdateFiles::publishedLine();
}

QString UpdateOffer::darkButtonSheet()
{
    return Theme::sheet(QStringLiteral("Updates/offerDarkButton"), true);
}

// The indent counts from the label's left edge, so a picture 112 pixels wide covers 18 to 130 of
// the label.
void UpdateOffer::showPicture(QLabel* label, const QString& image)
{
    label->setScaledContents(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setIndent(18);
    label->setPixmap(Images::fitted(image, QSize(112, 112)));
}

// Belongs in the derived constructor: in the dark look ShowNewVersionDetails calls
// darkUpdateButtonSheet and darkSeparatorWidth, which are pure virtual here and cannot run while
// the base is being built.
void UpdateOffer::finishSetup()
{
    connect(UpdateButton, &QPushButton::clicked, this, &UpdateOffer::DownloadApp);
    connect(CancelButton, &QPushButton::clicked, this, &UpdateOffer::CancelDownload);
    ShowNewVersionDetails();
    CreateTitlebarLayout();
    CreateCentralLayout();
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Kept above the window it is opened from, and minimised with it.
    Frameless::keepWithOwner(this);
    // The desktop shows the program's name for every window, in every language.
    setWindowTitle(QStringLiteral("Vantor File Eraser"));
    placeAboveCentre(this);
}

// A 490 x 384 window on a 1920 x 1080 desktop goes to x 1430 / 2 = 715 and y 696 / 2 - 50 = 298.
// The desktop size spans its screens together, and the window must have its final size before the
// call.
void UpdateOffer::placeAboveCentre(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->virtualGeometry() : QRect();
    window->move((desktop.width() - window->width()) / 2, (desktop.height() - window->height()) / 2 - 50);
}

// The rectangles count from the body frame, which starts 30 pixels down, below the title strip; 30
// + 354 fills the window's 384. Heading and button texts are left to the derived offer.
void UpdateOffer::buildCommonForm(const QRect& picture, const QRect& heading, const QRect& box,
                                  const QRect& update, const QRect& cancel)
{
    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setGeometry(0, 0, 490, 30);
    m_pBackgroundFrame = new QFrame(this);
    m_pBackgroundFrame->setGeometry(0, 30, 490, 354);
    m_pBackgroundFrame->setFrameShape(QFrame::NoFrame);
    label_2 = new QLabel(m_pBackgroundFrame);
    label_2->setGeometry(picture);
    showPicture(label_2, QStringLiteral(":/images/images/UpdateWizard/img_SoftwareUpdate.png"));
    label = new QLabel(m_pBackgroundFrame);
    label->setGeometry(heading);
    label->setTextFormat(Qt::RichText);
    label->setFont(PageFormat::pageFont(13, QFont::Bold));
    label->setStyleSheet(Theme::sheet(QStringLiteral("Updates/offerHeading"), false));
    textEdit = new QTextEdit(m_pBackgroundFrame);
    textEdit->setGeometry(box);
    textEdit->setReadOnly(true);
    textEdit->setFont(PageFormat::pageFont(13));
    UpdateButton = new QPushButton(m_pBackgroundFrame);
    UpdateButton->setObjectName(QStringLiteral("UpdateButton"));
    UpdateButton->setGeometry(update);
    UpdateButton->setStyleSheet(Theme::sheet(QStringLiteral("Updates/offerUpdate"), false));
    CancelButton = new QPushButton(m_pBackgroundFrame);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(cancel);
    CancelButton->setStyleSheet(Theme::sheet(QStringLiteral("Updates/offerCancel"), false));
    for (QPushButton* button : {UpdateButton, CancelButton}) {
        button->setFlat(true);
        // A dialog's push buttons are auto-default unless told otherwise, and a focused one would
        // take Return from the default button.
        button->setAutoDefault(false);
        button->setFont(PageFormat::pageFont(13));
    }
    // The filled Update button is what Return presses; the focus starts on it.
    Frameless::setDefaultButton(UpdateButton);
}

void UpdateOffer::ShowNewVersionDetails()
{
    // The version comes from the update location: shown as text, never as markup.
    const QString version = GetVersion();
    if (!Theme::isDark()) {
        textEdit->setPlainText(tr("New version details: \n") + tr("Update: Vantor File Eraser ") + version);
        return;
    }
    setStyleSheet(Theme::sheet(QStringLiteral("Updates/offerWindow"), true));
    CancelButton->setStyleSheet(darkButtonSheet());
    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setGeometry(0, 30, darkSeparatorWidth(), 2);
    separator->setStyleSheet(QStringLiteral("background-color: grey;"));
    showPicture(label_2, QStringLiteral(":/images/images/UpdateWizard/SoftwareUpdateDT.png"));
    auto* border = new QFrame(this);
    border->setFrameShape(QFrame::Box);
    border->setGeometry(0, 0, 490, 384);
    border->setStyleSheet(
        QStringLiteral("border: 1px solid grey; background-color: transparent; border-radius: 0;"));
    // This frame covers the whole window; without the attribute it would take the clicks meant for
    // the buttons.
    border->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Where the form's own box is, so it never covers the form's texts.
    const QRect formBox(textEdit->mapTo(this, QPoint(0, 0)), textEdit->size());
    // A second box, a child of the window itself, takes the place of the form's in textEdit, so
    // detailsBox() returns this one from here on. Its position is in window coordinates: y 60 in
    // the body frame became 90.
    textEdit = new QTextEdit(this);
    textEdit->setGeometry(formBox);
    textEdit->setStyleSheet(QStringLiteral(
        "background-color: transparent; font-family: Arial; font-size: 12px;border: 1px solid grey;"));
    textEdit->setFrameShape(QFrame::StyledPanel);
    // This text is read as markup, so the version is escaped: a less-than sign in the file shows
    // as itself.
    textEdit->setHtml(QStringLiteral("<span style=\"color: white;\">") + tr("New version details:<br>") +
                      tr("Update: Vantor File Eraser ").toHtmlEscaped() + version.toHtmlEscaped() +
                      QStringLiteral("</span>"));
    textEdit->setReadOnly(true);
    UpdateButton->setStyleSheet(darkUpdateButtonSheet());
    // The new details box was created after the border and lies above it; raising puts the outline
    // back on top.
    border->raise();
}

void UpdateOffer::CreateTitlebarLayout()
{
    m_pTitleText = addTitleText(m_pTitleLabel);
}

QLabel* UpdateOffer::addTitleText(QLabel* strip)
{
    // Made without a parent: the strip's layout takes it over. Equal stretch in the empty columns
    // 0 and 2 keeps it centred.
    auto* title = new QLabel;
    title->setFixedHeight(30);
    title->setAlignment(Qt::AlignCenter);
    title->setText(tr("Update"));
    title->setFont(PageFormat::pageFont(12));
    title->setStyleSheet(Theme::sheet(QStringLiteral("Updates/offerTitle")));
    auto* grid = new QGridLayout(strip);
    grid->setColumnStretch(0, 1);
    grid->addWidget(title, 0, 1);
    grid->setColumnStretch(2, 1);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    return title;
}

void UpdateOffer::CreateCentralLayout()
{
    fillWhite(m_pBackgroundFrame);
}

void UpdateOffer::fillWhite(QWidget* frame)
{
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    // All three groups, so the body stays white when the window loses focus or is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, Theme::color(QStringLiteral("white"), false));
        palette.setColor(group, QPalette::Window, Theme::color(QStringLiteral("white"), false));
    }
    frame->setPalette(palette);
}

void UpdateOffer::SetFixedSizeWidget()
{
    resize(490, 384);
    for (const auto& entry : fixedGeometry())
        entry.first->setGeometry(entry.second);
}

// With the file gone, GetVersion has nothing more to read. Hiding sends no close event and leaves
// the object to its owner.
void UpdateOffer::CancelDownload()
{
    UpdateFiles::removeVersionFiles();
    hide();
}

void UpdateOffer::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateForm();
        // Null until finishSetup has made the title.
        if (m_pTitleText)
            m_pTitleText->setText(tr("Update"));
        SetFixedSizeWidget();
    }
    QDialog::changeEvent(event);
}
