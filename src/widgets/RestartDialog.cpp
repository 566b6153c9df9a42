#include "widgets/RestartDialog.h"
#include "theme/Images.h"
#include "theme/Theme.h"

#include "app/VantorApp.h"
#include "widgets/PageFormat.h"
#include "ui_RestartDialog.h"

#include <QEvent>
#include <QPixmap>

RestartDialog::RestartDialog(const QString& message, QWidget* parent)
    : QDialog(parent), ui(new Ui::RestartDialog)
{
    ui->setupUi(this);
    Theme::applyFormSheets(this, QStringLiteral("RestartDialog"));
    ui->MessageString->setText(message);
    // Fixed sizes: the larger font a language change gives the dialog would
    // not fit the title bar and the three lines of the message area.
    ui->TitleLabel->setFont(PageFormat::pageFont(12));
    ui->MessageString->setFont(PageFormat::pageFont(12));
    ui->RS_Btn->setFont(PageFormat::pageFont(12));
    ui->RL_Btn->setFont(PageFormat::pageFont(12));
    fitMessage();
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Kept above the window it is opened from, and minimised with it.
    Frameless::keepWithOwner(this);
    setAttribute(Qt::WA_TranslucentBackground);

    if (Theme::isDark()) {
        const Theme::Sheets sheet("RestartDialog", true);
        setStyleSheet(sheet("window"));
        ui->Footer_widget->setStyleSheet(sheet("body"));
        ui->RF_Header_widget->setStyleSheet(sheet("body"));
        ui->MessageString->setStyleSheet(sheet("body"));
        ui->Left_Footer_Widget->setStyleSheet(sheet("leftFooter"));
        ui->RF_Footer_widget->setStyleSheet(sheet("rightFooter"));
        ui->Header_widget->setStyleSheet(sheet("header"));
        ui->TitleLabel->setStyleSheet(sheet("title"));
        ui->RL_Btn->setStyleSheet(sheet("restart"));
        ui->RS_Btn->setStyleSheet(sheet("later"));
    }
    ui->IconLabel->setPixmap(Images::pixmap(Theme::isDark() ? QStringLiteral(":/images/images/Message/InformationD.png")
                                                            : QStringLiteral(":/images/images/Message/Information.png")));
    Frameless::placeRightOfCentre(this);

    // Return answers "Restart Later", the filled button: nothing restarts by a stray key.
    Frameless::setDefaultButton(ui->RL_Btn);
}

void RestartDialog::fitMessage()
{
    ensurePolished();
    // A message with a note is longer than the three lines of the form: the
    // dialog grows downwards so the whole note shows, keeping its width.
    QLabel* message = ui->MessageString;
    const std::initializer_list<QWidget*> holders = {ui->Footer_widget, ui->Left_Footer_Widget,
                                                     ui->Right_Footer_widget, this};
    if (Frameless::growToText(message, holders) > 0)
        ui->RF_Header_widget->setMinimumHeight(message->y() + message->height());
}

RestartDialog::~RestartDialog()
{
    delete ui;
}

// done() hides the dialog and sets the result in one step; a close() first
// would pass through reject() and report a refusal before the answer.
void RestartDialog::on_RS_Btn_clicked()
{
    done(1);
}

void RestartDialog::on_RL_Btn_clicked()
{
    done(0);
}

void RestartDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        if (VantorApp::GetInstance()->m_bStartupComplete) {
            // The caller's message is not a form text and stays as it is.
            ui->retranslateUi(this);
        }
        setFont(PageFormat::languageChangeFont(true));
        emit languageChanged();
    }
    QDialog::changeEvent(event);
}

void RestartDialog::mousePressEvent(QMouseEvent* event)
{
    QDialog::mousePressEvent(event);
    m_drag.press(this, event);
}

void RestartDialog::mouseReleaseEvent(QMouseEvent* event)
{
    QDialog::mouseReleaseEvent(event);
    m_drag.release(event);
}

void RestartDialog::mouseMoveEvent(QMouseEvent* event)
{
    QDialog::mouseMoveEvent(event);
    m_drag.move(this, event);
}

void RestartDialog::keyPressEvent(QKeyEvent* event)
{
    Frameless::handleKey(this, event);
}
