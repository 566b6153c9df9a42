/*
 * Shows a small frameless window for the update settings and starts a check from it. The
 * constructor builds the controls, sets their texts through retranslateForm and then loads the two
 * choices from the VantorApp object; Close writes them back there. The update button closes the
 * window and creates a QCheckUpdate, whose signals lead to a message for no updates or for a
 * failed check. A language change runs retranslateForm again, so that method must cope with a list
 * that is still empty.
 */
#include "updates/UpdateWizard.h"
#include "theme/Theme.h"

#include "app/VantorApp.h"
#include "widgets/PageFormat.h"
#include "widgets/MessageBox.h"
#include "updates/QCheckUpdate.h"
#include "updates/UpdateNotice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

UpdateWizard::UpdateWizard(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("UpdateWizard"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(400, 225);
    setFont(PageFormat::pageFont(12));
    setStyleSheet(Theme::sheet(QStringLiteral("Updates/wizard"), false));
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    header_widget = new QWidget(this);
    header_widget->setObjectName(QStringLiteral("header_widget"));
    // The header takes at most 30 of the 225 pixels, leaving the body at least 195; its buttons
    // end at 160 + 30 = 190.
    header_widget->setMaximumHeight(30);
    header_widget->setAttribute(Qt::WA_StyledBackground);
    header_widget->setStyleSheet(Theme::sheet(QStringLiteral("Updates/wizardHeader"), false));
    auto* horizontalLayout = new QHBoxLayout(header_widget);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    Application_name_lbl = new QLabel(header_widget);
    Application_name_lbl->setObjectName(QStringLiteral("Application_name_lbl"));
    Application_name_lbl->setAlignment(Qt::AlignCenter);
    Application_name_lbl->setStyleSheet(Theme::sheet(QStringLiteral("Updates/wizardName"), false));
    horizontalLayout->addWidget(Application_name_lbl);
    central_widget = new QWidget(this);
    central_widget->setObjectName(QStringLiteral("central_widget"));
    central_widget->setAttribute(Qt::WA_StyledBackground);
    central_widget->setStyleSheet(Theme::sheet(QStringLiteral("Updates/wizardBody"), false));
    verticalLayout->addWidget(header_widget);
    verticalLayout->addWidget(central_widget);

    groupBox = new QGroupBox(central_widget);
    groupBox->setGeometry(5, 9, 390, 141);
    checkBox = new QCheckBox(groupBox);
    checkBox->setObjectName(QStringLiteral("checkBox"));
    checkBox->setGeometry(10, 21, 121, 20);
    checkBox->setChecked(true);
    checkBox->setIconSize(QSize(7, 7));
    checkBox->setFont(PageFormat::pageFont(12));
    checkBox->setStyleSheet(Theme::sheet(QStringLiteral("Updates/wizardCheck"), false));
    UpdateSch_Combo = new QComboBox(groupBox);
    UpdateSch_Combo->setObjectName(QStringLiteral("UpdateSch_Combo"));
    UpdateSch_Combo->setGeometry(139, 20, 130, 28);
    UpdateSch_Combo->setFont(PageFormat::pageFont(12));
    UpdateSch_Combo->setFrame(true);
    Theme::frameDropDownList(UpdateSch_Combo);
    label = new QLabel(groupBox);
    // Room for three lines: the two sentences wrap so in most languages.
    label->setGeometry(10, 55, 367, 80);
    label->setWordWrap(true);
    label->setStyleSheet(Theme::sheet(QStringLiteral("Updates/wizardText"), false));
    update_Btn = new QPushButton(central_widget);
    update_Btn->setObjectName(QStringLiteral("update_Btn"));
    update_Btn->setGeometry(10, 160, 131, 30);
    update_Btn->setFlat(true);
    update_Btn->setFont(PageFormat::pageFont(12));
    update_Btn->setStyleSheet(
        QStringLiteral("border-image: url(:/images/images/ButtonImage/Subscribe.png); color: white;"));
    Close_Btn = new QPushButton(central_widget);
    Close_Btn->setObjectName(QStringLiteral("Close_Btn"));
    Close_Btn->setGeometry(280, 160, 114, 30);
    Close_Btn->setFlat(true);
    Close_Btn->setFont(PageFormat::pageFont(12));
    Close_Btn->setStyleSheet(
        QStringLiteral("border-image: url(:/images/images/ButtonImage/BlueLarge.png); color: white;"));
    retranslateForm();
    // Connects both buttons by name: on_update_Btn_clicked is found through the object name
    // "update_Btn". Renaming the slot or the object alone leaves that button dead, and the
    // children must exist by now.
    QMetaObject::connectSlotsByName(this);

    // A widget with a parent is drawn inside it unless Qt::Window makes it a window of its own.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Kept above the window it is opened from, and minimised with it.
    Frameless::keepWithOwner(this);
    setWindowTitle(QStringLiteral("Vantor File Eraser"));
    setGeometry(0, 0, width(), height());
    Frameless::placeRightOfCentre(this);

    const VantorApp* app = VantorApp::GetInstance();
    if (Theme::isDark()) {
        // The dark grey is the body's background: as a text colour it left
        // dark text on the window's own grey.
        central_widget->setStyleSheet(Theme::sheet(QStringLiteral("Updates/wizardBody"), true));
        groupBox->setStyleSheet(Theme::sheet(QStringLiteral("Updates/wizardGroup"), true));
        label->setStyleSheet(Theme::sheet(QStringLiteral("Updates/wizardText"), true));
        checkBox->setStyleSheet(Theme::sheet(QStringLiteral("Updates/wizardCheck"), true));
    }
    // Its own look: the platform's list would stay light in the dark look.
    UpdateSch_Combo->setStyleSheet(Theme::sheet(QStringLiteral("Updates/wizardCombo"), Theme::isDark()));
    // The position in the list is the stored schedule: 0 daily, 1 weekly, 2 monthly. Another order
    // would change what stored values mean, and the entries must be there before an index can be
    // selected.
    UpdateSch_Combo->addItems({tr("Daily"), tr("Weekly"), tr("Monthly")});
    UpdateSch_Combo->setCurrentIndex(app->m_updateSchedule);
    checkBox->setChecked(app->m_bCheckUpdate);

    // Return presses the first button, where the focus starts.
    Frameless::setDefaultButton(update_Btn);
}

UpdateWizard::~UpdateWizard() = default;

void UpdateWizard::retranslateForm()
{
    Application_name_lbl->setText(tr("Update "));
    checkBox->setText(tr("Check for Updates "));
    label->setText(
        QStringLiteral("<p>") + tr("Click on 'Check for Updates' below to check for new updates for ") +
        QStringLiteral("</p><p>") + tr("Vantor File Eraser. An active internet connection is required.") +
        QStringLiteral("</p>"));
    update_Btn->setText(tr("Check for update"));
    // A longer translation of the check box pushes the list to its right.
    checkBox->resize(qMax(121, checkBox->sizeHint().width()), 20);
    UpdateSch_Combo->move(qMax(139, checkBox->geometry().right() + 8), 20);
    Close_Btn->setText(tr("Close"));
    // The constructor's call comes before the entries are added. Later calls change the texts in
    // place, which keeps the selection.
    if (UpdateSch_Combo->count() == 3) {
        UpdateSch_Combo->setItemText(0, tr("Daily"));
        UpdateSch_Combo->setItemText(1, tr("Weekly"));
        UpdateSch_Combo->setItemText(2, tr("Monthly"));
    }
}

// Does not store the two choices; on_Close_Btn_clicked does that. The check is a child of this
// window and is destroyed with it, so the window has to outlive its closing. m_checkUpdate follows
// the newest check.
void UpdateWizard::on_update_Btn_clicked()
{
    close();
    m_checkUpdate = new QCheckUpdate(this);
    connect(m_checkUpdate, &QCheckUpdate::NoUpdates, this, &UpdateWizard::Noupdate);
    // The reason goes straight from the signal to the free function; naming this as context ends
    // the connection with the window.
    connect(m_checkUpdate, &QCheckUpdate::CheckFailed, this, &UpdateNotice::showCheckFailed);
}

void UpdateWizard::Noupdate()
{
    MessageBox box(tr("Update"), tr("Your Application has all latest updates"), MessageIcon::Information,
                   ButtonRole::Ok, nullptr);
    box.exec();
}

// The controls can still be read after close(), which hides the window. InitSettings comes last so
// that it runs with both new values in place.
void UpdateWizard::on_Close_Btn_clicked()
{
    close();
    VantorApp* app = VantorApp::GetInstance();
    app->m_bCheckUpdate = checkBox->isChecked();
    app->m_updateSchedule = UpdateSch_Combo->currentIndex();
    app->InitSettings(true);
}

// A frameless window has no system title bar to drag, so the three mouse handlers share m_drag;
// the base handlers are not called.
void UpdateWizard::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event);
}

void UpdateWizard::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release(event);
}

void UpdateWizard::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
}

// Key presses go to the shared frameless rule instead of QWidget's own handler.
void UpdateWizard::keyPressEvent(QKeyEvent* event)
{
    Frameless::handleKey(this, event);
}

void UpdateWizard::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        const VantorApp* app = VantorApp::GetInstance();
        int size = 13;
        // Until start-up is complete the texts stay as they are and the size is 13. After that,
        // English, recognised by no other language flag being set, gets 15.
        if (app->m_bStartupComplete) {
            retranslateForm();
            const bool english = !(app->m_bGerman || app->m_bFrench || app->m_bItalian || app->m_bSpanish ||
                                   app->m_bJapanese || app->m_bDutch);
            size = english ? 15 : 13;
        }
        QFont font(QStringLiteral("Helvetica Neue"), size);
        font.setWeight(10);
        // Sends a font change through changeEvent again; its type differs, so this branch is not
        // entered twice.
        setFont(font);
        emit languageChanged();
    }
    QWidget::changeEvent(event);
}
