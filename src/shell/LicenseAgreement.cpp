#include "shell/LicenseAgreement.h"
#include "theme/Theme.h"

#include "app/VantorApp.h"
#include "platform/FileModes.h"
#include "platform/PlistFormat.h"
#include "platform/UserTempFolder.h"
#include "ui_LicenseAgreement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QTextStream>

#include <fcntl.h>
#include <unistd.h>

LicenseAgreement::LicenseAgreement(QWidget* parent) : QDialog(parent), ui(new Ui::LicenseAgreement)
{
    ui->setupUi(this);
    Theme::applyFormSheets(this, QStringLiteral("LicenseAgreement"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Kept above the window it is opened from, and minimised with it.
    Frameless::keepWithOwner(this);
    Frameless::placeRightOfCentre(this);
    fitButtons();

    QFile file(VantorApp::GetInstance()->m_agreementPath + agreementFile());
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // The texts are stored as UTF-8 whatever the locale says, so the
        // accented and Japanese texts read right everywhere.
        QTextStream in(&file);
        in.setCodec("UTF-8");
        ui->AgreementTextEdit->setPlainText(in.readAll());
    }
}

LicenseAgreement::~LicenseAgreement()
{
    delete ui;
}

void LicenseAgreement::fitButtons()
{
    // Some languages need more room than the buttons have: a button grows to
    // fit its text, leftwards, so both stay in the corner with their gap.
    ensurePolished();
    constexpr int kPadding = 14;
    QPushButton* agree = ui->Agree_Btn;
    QPushButton* disagree = ui->Disagree_Btn;
    const int gap = disagree->x() - agree->geometry().right() - 1;
    const int right = disagree->geometry().right();
    const int disagreeWidth =
        qMax(disagree->width(), disagree->fontMetrics().horizontalAdvance(disagree->text()) + kPadding);
    disagree->setGeometry(right + 1 - disagreeWidth, disagree->y(), disagreeWidth, disagree->height());
    const int agreeWidth =
        qMax(agree->width(), agree->fontMetrics().horizontalAdvance(agree->text()) + kPadding);
    agree->setGeometry(disagree->x() - gap - agreeWidth, agree->y(), agreeWidth, agree->height());
}

QString LicenseAgreement::agreementFile()
{
    const VantorApp* app = VantorApp::GetInstance();
    if (app->m_bJapanese)
        return QStringLiteral("/Eula_JP.txt");
    if (app->m_bGerman)
        return QStringLiteral("/Eula_DE.txt");
    if (app->m_bFrench)
        return QStringLiteral("/Eula_FR.txt");
    if (app->m_bItalian)
        return QStringLiteral("/Eula_IT.txt");
    if (app->m_bSpanish)
        return QStringLiteral("/Eula_ES.txt");
    if (app->m_bDutch)
        return QStringLiteral("/Eula_DU.txt");
    return QStringLiteral("/Eula.txt");
}

QString LicenseAgreement::agreementStorePath()
{
    return UserTempFolder::path() + QStringLiteral("/VantorFile/VXLicense.plist");
}

namespace {

// The store's folder inside the user's own temporary folder; false when it
// cannot be had, and the consent is then asked again.
bool makeStoreFolder(const QString& folder)
{
    return UserTempFolder::make().isEmpty() && FileModes::makeFolder(folder) &&
           FileModes::isTrustedSharedFolder(folder);
}

} // namespace

bool LicenseAgreement::agreementAccepted()
{
    const QString path = agreementStorePath();
    // Each user keeps their own consent: a link, a FIFO or a file or folder
    // someone else made is not ours to read, and the consent is then asked again.
    if (!makeStoreFolder(QFileInfo(path).absolutePath()))
        return false;
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0)
        ::close(fd);
    if (!FileModes::isTrustedSharedFile(path))
        return false;
    QSettings store(path, PlistFormat::format());
    return PlistFormat::toFlag(store.value(QStringLiteral("VXF_AgreeMent")));
}

namespace {

// Keeps the answer in the user's own store. A link, a FIFO or another
// user's file in the store's place is not written through; the consent is
// then simply asked again at the next start.
void storeAnswer(const QVariant& answer)
{
    const QString store = LicenseAgreement::agreementStorePath();
    const bool storeFree = !QFileInfo::exists(store) && !QFileInfo(store).isSymLink();
    if (makeStoreFolder(QFileInfo(store).absolutePath()) && (storeFree || FileModes::isTrustedSharedFile(store))) {
        QSettings settings(store, PlistFormat::format());
        settings.setValue(QStringLiteral("VXF_AgreeMent"), answer);
        settings.sync();
    }
}

} // namespace

void LicenseAgreement::on_Agree_Btn_clicked()
{
    storeAnswer(true);
    done(1);
}

void LicenseAgreement::on_Disagree_Btn_clicked()
{
    // The refusal stays with the user's own answer: nothing of it is written
    // where other users keep their files.
    storeAnswer(QStringLiteral("0"));
    done(0);
}

void LicenseAgreement::mousePressEvent(QMouseEvent* event)
{
    QDialog::mousePressEvent(event);
    m_drag.press(this, event);
}

void LicenseAgreement::mouseReleaseEvent(QMouseEvent* event)
{
    QDialog::mouseReleaseEvent(event);
    m_drag.release(event);
}

void LicenseAgreement::mouseMoveEvent(QMouseEvent* event)
{
    QDialog::mouseMoveEvent(event);
    m_drag.move(this, event);
}

void LicenseAgreement::keyPressEvent(QKeyEvent* event)
{
    Frameless::handleKey(this, event);
}
