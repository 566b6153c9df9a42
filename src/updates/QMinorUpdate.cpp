#include "updates/QMinorUpdate.h"

#include "pages/PageFormat.h"
#include "updates/QDownloadApp.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace {

QString text(const char* source)
{
    return QCoreApplication::translate("ShowUpdateAvail", source);
}

} // namespace

QMinorUpdate::QMinorUpdate(QWidget* parent) : UpdateOffer(parent)
{
    setObjectName(QStringLiteral("ShowUpdateAvail"));
    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setGeometry(0, 0, 490, 30);
    m_pTitleLabel->setFont(PageFormat::pageFont(12));
    m_pTitleLabel->setStyleSheet(QStringLiteral("color: #175C9F;"));
    m_pTitleLabel->setAlignment(Qt::AlignCenter);
    m_pBackgroundFrame = new QFrame(this);
    m_pBackgroundFrame->setGeometry(0, 30, 490, 354);
    m_pBackgroundFrame->setFrameShape(QFrame::NoFrame);

    label_2 = new QLabel(m_pBackgroundFrame);
    label_2->setGeometry(0, 0, 490, 355);
    showPicture(label_2, QStringLiteral(":/images/images/UpdateWizard/img_SoftwareUpdate.png"));
    label = new QLabel(m_pBackgroundFrame);
    label->setGeometry(150, 10, 321, 54);
    label->setTextFormat(Qt::RichText);
    label->setFont(PageFormat::pageFont(13, QFont::Bold));
    label->setStyleSheet(QStringLiteral("color: #175C9F;"));
    textEdit = new QTextEdit(m_pBackgroundFrame);
    textEdit->setGeometry(150, 70, 322, 181);
    textEdit->setReadOnly(true);
    textEdit->setFrameShape(QFrame::StyledPanel);
    textEdit->setFont(PageFormat::pageFont(13));
    label_4 = new QLabel(m_pBackgroundFrame);
    label_4->setGeometry(30, 300, 151, 29);
    label_4->setLineWidth(4);
    UpdateButton = new QPushButton(m_pBackgroundFrame);
    UpdateButton->setObjectName(QStringLiteral("UpdateButton"));
    UpdateButton->setGeometry(230, 300, 110, 30);
    UpdateButton->setFlat(true);
    UpdateButton->setAutoDefault(false);
    UpdateButton->setFont(PageFormat::pageFont(13));
    UpdateButton->setStyleSheet(QStringLiteral(
        "border-image: url(:/images/images/Home Screen Updated/ButtonNew.png); color: rgb(255, 255, 255);"));
    CancelButton = new QPushButton(m_pBackgroundFrame);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(360, 300, 110, 30);
    CancelButton->setFlat(true);
    CancelButton->setAutoDefault(false);
    CancelButton->setFont(PageFormat::pageFont(13));
    CancelButton->setStyleSheet(
        QStringLiteral("QPushButton { background-color: transparent; border: 1px solid "
                       "#175C9F; color: #175C9F; border-radius: 6px; }"));
    retranslateForm();
    finishSetup();
}

void QMinorUpdate::retranslateForm()
{
    setWindowTitle(text(QT_TRANSLATE_NOOP("ShowUpdateAvail", "Software Update")));
    // The title strip's own text is drawn by the title layout on top of it.
    label->setText(text(QT_TRANSLATE_NOOP("ShowUpdateAvail", "Vantor File Eraser")));
    UpdateButton->setText(text(QT_TRANSLATE_NOOP("ShowUpdateAvail", "Update")));
    CancelButton->setText(text(QT_TRANSLATE_NOOP("ShowUpdateAvail", "Cancel")));
}

QList<QPair<QWidget*, QRect>> QMinorUpdate::fixedGeometry() const
{
    return {{m_pTitleLabel, QRect(0, 0, 490, 30)},    {m_pBackgroundFrame, QRect(0, 30, 490, 354)},
            {label_2, QRect(0, 0, 490, 355)},         {label, QRect(150, 10, 321, 54)},
            {label_4, QRect(30, 300, 151, 29)},       {textEdit, QRect(150, 70, 322, 181)},
            {UpdateButton, QRect(266, 310, 103, 20)}, {CancelButton, QRect(378, 310, 103, 20)}};
}

void QMinorUpdate::DownloadApp()
{
    m_download = new QDownloadApp(this);
    hide();
    m_download->show();
}
