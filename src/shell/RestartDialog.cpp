/*
 * Shows a caller's message with two buttons and returns the answer through exec(): 1 from RS_Btn,
 * 0 from RL_Btn. Escape or closing by way of reject() also yields 0, so only a result of 1 is a
 * definite yes. The constructor sets texts, fonts and dark colours once; changeEvent() handles a
 * language switch while the dialog exists and passes it on as languageChanged().
 */
#include "shell/RestartDialog.h"

#include "app/VantorApp.h"
#include "pages/PageFormat.h"
#include "ui_RestartDialog.h"

#include <QEvent>
#include <QPixmap>

RestartDialog::RestartDialog(const QString& message, QWidget* parent)
    : QDialog(parent), ui(new Ui::RestartDialog)
{
    // No connect() is made in this file: setupUi() wires the on_<object>_clicked slots by name, so
    // a button and its slot have to be renamed together.
    ui->setupUi(this);
    ui->MessageString->setText(message);
    // Fixed sizes: the larger font a language change gives the dialog would
    // not fit the title bar and the three lines of the message area.
    ui->TitleLabel->setFont(PageFormat::pageFont(12));
    ui->MessageString->setFont(PageFormat::pageFont(12));
    ui->RS_Btn->setFont(PageFormat::pageFont(12));
    ui->RL_Btn->setFont(PageFormat::pageFont(12));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Lets the corners cut off by the 5px radii below show what is behind the window instead of a
    // square background.
    setAttribute(Qt::WA_TranslucentBackground);

    // Light needs nothing here, as the form's own look stays. A sheet without a selector also
    // reaches child widgets, so parts that differ get their own sheet, which wins over the
    // inherited one. Each footer part rounds just its outer bottom corner and the header its top
    // two.
    if (VantorApp::GetInstance()->m_bDarkTheme) {
        const QString body = QStringLiteral("background-color: rgb(50,50,50); color: rgb(255, 255, 255);");
        setStyleSheet(QStringLiteral("background-color:rgb(50,50,50);"));
        ui->Footer_widget->setStyleSheet(body);
        ui->RF_Header_widget->setStyleSheet(body);
        ui->MessageString->setStyleSheet(body);
        ui->Left_Footer_Widget->setStyleSheet(QStringLiteral(
            "background-color: rgb(50,50,50); color: rgb(255, 255, 255);border-top-left-radius: "
            "0px;border-top-right-radius: 0px;border-bottom-left-radius: "
            "5px;border-bottom-right-radius: 0px;"));
        ui->RF_Footer_widget->setStyleSheet(QStringLiteral(
            "background-color: rgb(50,50,50); color: rgb(255, 255, 255); border-top-left-radius: "
            "0px; border-top-right-radius: 0px; border-bottom-left-radius: 0px; "
            "border-bottom-right-radius: 5px;"));
        ui->Header_widget->setStyleSheet(
            QStringLiteral("color: white; background-color:rgb(85,85,85); "
                           "border-top-left-radius: 5px;border-top-right-radius: 5px;"));
        ui->TitleLabel->setStyleSheet(
            QStringLiteral("QLabel { color: white; background-color:rgb(85,85,85); border-top-left-radius: "
                           "5px;border-top-right-radius: 5px; }"));
        ui->RL_Btn->setStyleSheet(
            QStringLiteral("QPushButton { background-color: #175C9F;color: rgb(255, 255, "
                           "255);border: none; border-radius: 5px; }"));
        ui->RS_Btn->setStyleSheet(QStringLiteral("QPushButton { border:1.4px "
                                                 "solid #8C8C8C; color: #CBC9C9;  border-radius: 5px; }"));
        ui->IconLabel->setPixmap(QPixmap(QStringLiteral(":/images/images/Message/InformationD.png")));
    }
    Frameless::placeRightOfCentre(this);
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
        // Before start-up is complete the form texts are left alone, but the font and the signal
        // below still follow the change.
        if (VantorApp::GetInstance()->m_bStartupComplete) {
            // The caller's message is not a form text and stays as it is.
            ui->retranslateUi(this);
        }
        // Labels and buttons given a font in the constructor keep it, since a font set on a child
        // wins over its parent's.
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
    Frameless::handleKey(event);
}
