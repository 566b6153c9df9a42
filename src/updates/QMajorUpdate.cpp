#include "updates/QMajorUpdate.h"

#include "app/VantorApp.h"
#include "pages/PageFormat.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace {

QString text(const char* source)
{
    return QCoreApplication::translate("ShowMajorVerAvail", source);
}

const char kInstallButtonSheet[] =
    "border-image: url(:/images/images/Home Screen Updated/ButtonNew.png); color: rgb(255, 255, 255);";
const char kCancelButtonSheet[] =
    "QPushButton { background-color: transparent; border: 1px solid #175C9F; color: #175C9F; "
    "border-radius: 6px; }";

} // namespace

QMajorUpdate::QMajorUpdate(QWidget* parent) : UpdateOffer(parent)
{
    setObjectName(QStringLiteral("ShowMajorVerAvail"));
    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setGeometry(0, 0, 490, 30);
    m_pTitleLabel->setStyleSheet(QStringLiteral("background-color: rgb(235, 235, 235);"));
    m_pBackgroundFrame = new QFrame(this);
    m_pBackgroundFrame->setGeometry(0, 30, 490, 354);
    m_pBackgroundFrame->setFrameShape(QFrame::NoFrame);

    label_2 = new QLabel(m_pBackgroundFrame);
    label_2->setGeometry(0, 0, 488, 356);
    showPicture(label_2, QStringLiteral(":/images/images/UpdateWizard/img_SoftwareUpdate.png"));
    label = new QLabel(m_pBackgroundFrame);
    label->setGeometry(150, 10, 331, 41);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setFont(PageFormat::pageFont(13, QFont::Bold));
    label->setStyleSheet(QStringLiteral("color: #175C9F;"));
    label_3 = new QLabel(m_pBackgroundFrame);
    label_3->setGeometry(150, 51, 331, 98);
    label_3->setTextFormat(Qt::RichText);
    label_3->setWordWrap(true);
    label_3->setFont(PageFormat::pageFont(12));
    label_3->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);"));
    textEdit = new QTextEdit(m_pBackgroundFrame);
    textEdit->setGeometry(150, 209, 331, 51);
    textEdit->setReadOnly(true);
    textEdit->setFrameShape(QFrame::NoFrame);
    textEdit->setFont(PageFormat::pageFont(13));
    textEdit->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);"));
    label_4 = new QLabel(m_pBackgroundFrame);
    label_4->setGeometry(150, 260, 331, 41);
    label_4->setTextFormat(Qt::RichText);
    label_4->setWordWrap(true);
    label_4->setFont(PageFormat::pageFont(12));
    UpdateButton = new QPushButton(m_pBackgroundFrame);
    UpdateButton->setObjectName(QStringLiteral("UpdateButton"));
    UpdateButton->setGeometry(266, 303, 103, 30);
    UpdateButton->setFlat(true);
    UpdateButton->setAutoDefault(false);
    UpdateButton->setFont(PageFormat::pageFont(13));
    UpdateButton->setStyleSheet(QLatin1String(kInstallButtonSheet));
    CancelButton = new QPushButton(m_pBackgroundFrame);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(378, 303, 103, 30);
    CancelButton->setFlat(true);
    CancelButton->setAutoDefault(false);
    CancelButton->setFont(PageFormat::pageFont(13));
    CancelButton->setStyleSheet(QLatin1String(kCancelButtonSheet));
    retranslateForm();
    finishSetup();
    if (VantorApp::GetInstance()->m_bDarkTheme) {
        // The strip and the black texts of the form would vanish on the dark body.
        m_pTitleLabel->setStyleSheet(QStringLiteral("background-color: rgb(37, 37, 37);"));
        label_3->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
        label_4->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    }
}

void QMajorUpdate::retranslateForm()
{
    setWindowTitle(text(QT_TRANSLATE_NOOP("ShowMajorVerAvail", "Software Update")));
    label->setText(
        text(QT_TRANSLATE_NOOP("ShowMajorVerAvail", "A new version of Vantor File Eraser is available. ")));
    label_3->setText(
        QStringLiteral("<p>") +
        text(QT_TRANSLATE_NOOP("ShowMajorVerAvail",
                               "A new major version of Vantor File Eraser is available now. Do you wish to "
                               "upgrade to new version?")) +
        QStringLiteral("</p><p align=\"justify\">") +
        text(QT_TRANSLATE_NOOP(
            "ShowMajorVerAvail",
            "Installing new version of Vantor File Eraser will remove all old version files.")) +
        QStringLiteral("</p>"));
    label_4->setText(
        QStringLiteral("<p align=\"justify\">") +
        text(QT_TRANSLATE_NOOP("ShowMajorVerAvail",
                               "Click on Install to download the new version of Vantor File Eraser.")) +
        QStringLiteral("</p>"));
    UpdateButton->setText(text(QT_TRANSLATE_NOOP("ShowMajorVerAvail", "Install")));
    CancelButton->setText(text(QT_TRANSLATE_NOOP("ShowMajorVerAvail", "Cancel")));
}

QList<QPair<QWidget*, QRect>> QMajorUpdate::fixedGeometry() const
{
    return {{m_pTitleLabel, QRect(0, 0, 490, 30)},    {m_pBackgroundFrame, QRect(0, 30, 490, 354)},
            {label_2, QRect(0, 0, 488, 356)},         {label, QRect(150, 10, 331, 41)},
            {label_3, QRect(150, 51, 331, 141)},      {textEdit, QRect(150, 200, 331, 51)},
            {UpdateButton, QRect(266, 310, 103, 20)}, {CancelButton, QRect(378, 310, 103, 20)}};
}

QString QMajorUpdate::darkUpdateButtonSheet() const
{
    return QStringLiteral("border-image: url(:/images/images/ButtonImage/button 2 DT.png);");
}

void QMajorUpdate::DownloadApp()
{
    hide();
    VantorApp::GetInstance()->OnMajorUpdate();
}
