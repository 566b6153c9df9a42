/*
 * Builds the dialog that offers a major version and carries out its Install action. The
 * constructor has the base build the common widgets, adds two rich-text labels, fills in the
 * wording and then finishes the setup; the order matters because later steps use widgets made
 * earlier. DownloadApp hides the dialog and hands over to the VantorApp instance, and when that
 * reports false, a message box tells the user what is known of the page.
 */
#include "updates/QMajorUpdate.h"
#include "theme/Theme.h"

#include "app/VantorApp.h"
#include "widgets/MessageBox.h"
#include "widgets/PageFormat.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace {

// Looks the string up under the context its QT_TRANSLATE_NOOP mark names; if the two contexts
// differ, the English source comes back untranslated.
QString text(const char* source)
{
    return QCoreApplication::translate("ShowMajorVerAvail", source);
}

} // namespace

QMajorUpdate::QMajorUpdate(QWidget* parent) : UpdateOffer(parent)
{
    setObjectName(QStringLiteral("ShowMajorVerAvail"));
    buildCommonForm(QRect(0, 0, 488, 356), QRect(150, 10, 331, 41), QRect(150, 209, 331, 51),
                    QRect(266, 303, 103, 30), QRect(378, 303, 103, 30));
    m_pTitleLabel->setStyleSheet(Theme::sheet(QStringLiteral("Updates/majorStrip"), false));
    label->setWordWrap(true);
    textEdit->setFrameShape(QFrame::NoFrame);
    textEdit->setStyleSheet(Theme::sheet(QStringLiteral("Updates/majorText"), false));
    label_3 = new QLabel(m_pBackgroundFrame);
    label_3->setGeometry(150, 51, 331, 98);
    label_3->setStyleSheet(Theme::sheet(QStringLiteral("Updates/majorText"), false));
    label_4 = new QLabel(m_pBackgroundFrame);
    label_4->setGeometry(150, 260, 331, 41);
    // Inside this loop the name text means the label and hides the function text() above.
    for (QLabel* text : {label_3, label_4}) {
        text->setTextFormat(Qt::RichText);
        text->setWordWrap(true);
        text->setFont(PageFormat::pageFont(12));
    }
    // Needs label_3 and label_4 to exist, since it writes to both unchecked. A virtual call made
    // from the base constructor would not reach this override.
    retranslateForm();
    finishSetup();
    if (Theme::isDark()) {
        // The strip and the black texts of the form would vanish on the dark body.
        m_pTitleLabel->setStyleSheet(Theme::sheet(QStringLiteral("Updates/majorStrip"), true));
        label_3->setStyleSheet(Theme::sheet(QStringLiteral("Updates/majorText"), true));
        label_4->setStyleSheet(Theme::sheet(QStringLiteral("Updates/majorText"), true));
    }
}

void QMajorUpdate::retranslateForm()
{
    label->setText(
        text(QT_TRANSLATE_NOOP("ShowMajorVerAvail", "A new version of Vantor File Eraser is available. ")));
    // Only the sentences are translated; the paragraph tags stay outside, so no translation has to
    // repeat them.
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

// The rectangle of label_3 counts from the background frame, its parent. It is 141 high here
// against 98 in the constructor, so it ends at 51 + 141 = 192, 8 pixels above textEdit at 200.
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
    VantorApp* app = VantorApp::GetInstance();
    if (app->OnMajorUpdate())
        return;
    // Nothing here opens web pages (or no page is set): the user is told
    // where the new version is, so it can be fetched another way.
    const QString page = app->linkAddress(QStringLiteral("MajorUpdate"));
    // tr() searches the context of the class, QMajorUpdate, not the one text() uses, so these
    // strings need their own entries in a translation.
    const QString text =
        page.isEmpty()
            ? tr("No page of the new version is set up for this installation.")
            : tr("The page of the new version could not be opened on this computer. Open this address in a web "
                 "browser to get it:\n%1")
                  .arg(page);
    MessageBox(tr("Update"), text, MessageIcon::Information, ButtonRole::Ok, nullptr).exec();
}
