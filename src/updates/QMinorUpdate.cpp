/*
 * Builds the dialog that offers a version of the same major line and opens the download window
 * when the user accepts. The constructor lets the base build the common widgets, adds label_4,
 * then sets the wording and finishes the setup. DownloadApp keeps the window it opens in
 * m_download, which stays null until then.
 */
#include "updates/QMinorUpdate.h"
#include "theme/Theme.h"

#include "widgets/PageFormat.h"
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
    buildCommonForm(QRect(0, 0, 490, 355), QRect(150, 10, 321, 54), QRect(150, 70, 322, 181),
                    QRect(230, 300, 110, 30), QRect(360, 300, 110, 30));
    m_pTitleLabel->setFont(PageFormat::pageFont(12));
    m_pTitleLabel->setStyleSheet(Theme::sheet(QStringLiteral("Updates/offerHeading"), false));
    m_pTitleLabel->setAlignment(Qt::AlignCenter);
    textEdit->setFrameShape(QFrame::StyledPanel);
    label_4 = new QLabel(m_pBackgroundFrame);
    label_4->setGeometry(30, 300, 151, 29);
    label_4->setLineWidth(4);
    retranslateForm();
    finishSetup();
}

void QMinorUpdate::retranslateForm()
{
    // The title strip's own text is drawn by the title layout on top of it.
    label->setText(text(QT_TRANSLATE_NOOP("ShowUpdateAvail", "Vantor File Eraser")));
    UpdateButton->setText(text(QT_TRANSLATE_NOOP("ShowUpdateAvail", "Update")));
    CancelButton->setText(text(QT_TRANSLATE_NOOP("ShowUpdateAvail", "Cancel")));
}

// The buttons sit elsewhere than in the constructor: 103 by 20 at y 310 instead of 110 by 30 at y
// 300.
QList<QPair<QWidget*, QRect>> QMinorUpdate::fixedGeometry() const
{
    return {{m_pTitleLabel, QRect(0, 0, 490, 30)},    {m_pBackgroundFrame, QRect(0, 30, 490, 354)},
            {label_2, QRect(0, 0, 490, 355)},         {label, QRect(150, 10, 321, 54)},
            {label_4, QRect(30, 300, 151, 29)},       {textEdit, QRect(150, 70, 322, 181)},
            {UpdateButton, QRect(266, 310, 103, 20)}, {CancelButton, QRect(378, 310, 103, 20)}};
}

// The new window gets this dialog as its parent, so the offer is hidden, not destroyed. show()
// returns at once, and the download window goes on from the event loop.
void QMinorUpdate::DownloadApp()
{
    m_download = new QDownloadApp(this);
    hide();
    m_download->show();
}
