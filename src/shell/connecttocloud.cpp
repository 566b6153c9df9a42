#include "shell/connecttocloud.h"
#include "theme/Theme.h"

#include "app/VantorApp.h"
#include "platform/PlistFormat.h"
#include "widgets/FramelessWindow.h"
#include "widgets/MessageBox.h"
#include "ui_connecttocloud.h"
#include "platform/Logging.h"

#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QThread>

#include <fcntl.h>
#include <unistd.h>

bool CloudLogin = false;
bool CheckCloudConnected = false;
std::function<void()> connecttocloud::changeCloudIcon;
int connecttocloud::logInTimeLimitMs = 10000;

namespace {

const char kRejectedText[] = "Either user ID or Password is not correct";

QString sheet(const char* name, bool dark)
{
    return Theme::sheet(QLatin1String("connecttocloud/") + QLatin1String(name), dark);
}

// The panel's messages belong to the panel: a box of its own stays above it,
// where the user sees it. A box without an owner could open behind the panel
// (after a slow log-in the panel has been raised meanwhile) and, being modal,
// leave the user with a panel that takes no input and nothing to answer.
void showMessage(QWidget* panel, const QString& title, const QString& text, MessageIcon icon,
                 ButtonRole role = ButtonRole::Ok)
{
    MessageBox box(title, text, icon, role, panel);
    box.exec();
}

} // namespace

connecttocloud::connecttocloud(QWidget* parent, FlagUse flagUse) : QWidget(parent), ui(new Ui_connecttocloud)
{
    ui->setupUi(this);
    Theme::applyFormSheets(this, QStringLiteral("connecttocloud"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Kept above the window it is opened from, and minimised with it.
    Frameless::keepWithOwner(this);
    // Only one of the two is shown at a time; Return presses that one.
    ui->Cloud_Login_btn->setDefault(true);
    ui->Cloud_Logout_btn->setDefault(true);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->Application_logo->hide();
    // The status line can carry the service's own reply: it is shown as the
    // words it is, never as markup (tables, colours or links of the server's).
    ui->Cloud_Status_textLabel->setTextFormat(Qt::PlainText);

    VantorApp* app = VantorApp::GetInstance();
    // The form's own sheet is meant for the dark look; the light one must be
    // set too, or the field labels would be white on white.
    applyTheme(Theme::isDark());
    // Open while the look changes, it follows at once.
    connect(Theme::instance(), &Theme::changed, this, [this](bool dark) { applyTheme(dark); });

    if (app->m_bDutch) {
        ui->Cloud_URL->setGeometry(10, 24, 82, 25);
        ui->Cloud_UserID->setGeometry(10, 69, 82, 25);
        ui->Cloud_Pwd->setGeometry(10, 114, 82, 25);
        ui->Application_name_lbl->setGeometry(191, 7, 125, 16);
    } else if (app->m_bSpanish) {
        ui->Cloud_UserID->setGeometry(20, 69, 78, 25);
        ui->Application_name_lbl->setGeometry(191, 7, 125, 16);
    } else if (app->m_bFrench) {
        ui->Cloud_URL->setGeometry(5, 24, 82, 25);
        ui->Cloud_UserID->setGeometry(5, 69, 100, 25);
        ui->Cloud_Pwd->setGeometry(5, 114, 100, 25);
        ui->Application_name_lbl->setGeometry(191, 7, 125, 16);
        ui->Cloud_Url_textEdit->setGeometry(110, 24, 351, 25);
        ui->Cloud_UserID_textEdit->setGeometry(110, 69, 351, 21);
        ui->Cloud_Pwd_LineEdit->setGeometry(110, 114, 351, 25);
        // Wider buttons for the longer words, on the buttons' own row (not in the title strip).
        ui->Cloud_Login_btn->setGeometry(375, 240, 83, 29);
        ui->Cloud_Logout_btn->setGeometry(375, 240, 83, 29);
    }

    fitTexts();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->virtualGeometry();
        move((desktop.width() - width()) / 2 + 52, (desktop.height() - height()) / 2);
    }

    ui->Cloud_Url_textEdit->setText(VantorCloudService::productionDomain());
    ui->Cloud_Url_textEdit->setReadOnly(true);
    if (flagUse == FlagAsItIs) {
        OnResetCloudSetting(app->cloudConnected() == 1 ? 1 : 0);
    } else {
        app->setCloudConnected(app->cloudConnected() == 1 ? 1 : 0);
        if (!app->m_cloudUserId.isEmpty() && !app->m_cloudPassword.isEmpty())
            OnResetCloudSetting(1);
        else
            OnResetCloudSetting(0);
    }
    for (QWidget* edit :
         {static_cast<QWidget*>(ui->Cloud_Url_textEdit), static_cast<QWidget*>(ui->Cloud_UserID_textEdit),
          static_cast<QWidget*>(ui->Cloud_Pwd_LineEdit)})
        edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    // What the panel says is what the next run will do: a run whose cloud
    // did not answer turns the flag off, and the panel follows at once.
    connect(app, &VantorApp::cloudConnectedChanged, this, [this](int now) {
        if (!m_check)
            setConnectedLook(now == 1);
    });
}

void connecttocloud::showCloudState()
{
    VantorApp* app = VantorApp::GetInstance();
    QSettings settings(app->m_settingsPath, PlistFormat::format());
    const QString user = settings.value(QStringLiteral("CloudUserId")).toString();
    const QString password = settings.value(QStringLiteral("CloudPassword")).toString();
    // The stored account stays in the fields, so one click on Login connects again.
    ui->Cloud_UserID_textEdit->setText(user);
    ui->Cloud_Pwd_LineEdit->setText(password);
    if (!m_check)
        setConnectedLook(app->cloudConnected() == 1 && !user.isEmpty());
}

connecttocloud::~connecttocloud()
{
    if (m_check) {
        // The flag ends the transfer within a moment; the thread is never left
        // running on a panel that is gone.
        m_check->cancel->store(true);
        m_check->thread->wait();
        delete m_check->thread;
    }
    delete ui;
}

void connecttocloud::fitTexts()
{
    // Translations can be longer than the form's fixed places: the title grows
    // around its centre, a field label towards the left margin.
    ensurePolished(); // the style sheets decide the fonts measured here
    QLabel* title = ui->Application_name_lbl;
    title->ensurePolished();
    const int titleWidth = title->fontMetrics().horizontalAdvance(title->text()) + 4;
    if (titleWidth > title->width()) {
        const int centre = title->geometry().center().x();
        title->setGeometry(qMax(30, centre - titleWidth / 2), title->y(), titleWidth, title->height());
    }
    // The four field labels start at one left edge, as far left as the
    // longest of them needs, and each reaches up to its field.
    const QList<QPair<QLabel*, QWidget*>> rows{{ui->Cloud_URL, ui->Cloud_Url_textEdit},
                                               {ui->Cloud_UserID, ui->Cloud_UserID_textEdit},
                                               {ui->Cloud_Pwd, ui->Cloud_Pwd_LineEdit},
                                               {ui->Cloud_Status, ui->Cloud_Status_textLabel}};
    int left = ui->Cloud_URL->x();
    for (const auto& row : rows) {
        row.first->ensurePolished();
        const int needed = row.first->fontMetrics().horizontalAdvance(row.first->text()) + 2;
        left = qMin(left, qMin(row.first->x(), row.second->x() - 4 - needed));
    }
    left = qMax(4, left);
    for (const auto& row : rows)
        row.first->setGeometry(left, row.first->y(), row.second->x() - 4 - left, row.first->height());
    for (QPushButton* button : {ui->Cloud_Login_btn, ui->Cloud_Logout_btn}) {
        button->ensurePolished();
        const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 16;
        if (needed > button->width()) {
            const int right = button->x() + button->width();
            button->setGeometry(right - needed, button->y(), needed, button->height());
        }
    }
}

void connecttocloud::setConnectedLook(bool connected)
{
    ui->Cloud_Status_textLabel->setToolTip(QString());
    if (connected) {
        setStatusLook("statusGood");
        ui->Cloud_Status_textLabel->setText(tr("Connected"));
    } else {
        setStatusLook("statusBad");
        ui->Cloud_Status_textLabel->setText(tr("Not Connected"));
    }
    ui->Cloud_Login_btn->setVisible(!connected);
    ui->Cloud_Logout_btn->setVisible(connected);
    ui->Cloud_Url_textEdit->setEnabled(!connected);
    ui->Cloud_UserID_textEdit->setEnabled(!connected);
    ui->Cloud_Pwd_LineEdit->setEnabled(!connected);
}

void connecttocloud::setStatusLook(const char* status)
{
    m_statusLook = status;
    ui->Cloud_Status_textLabel->setStyleSheet(sheet(status, Theme::isDark()));
}

void connecttocloud::OnResetCloudSetting(int connected)
{
    VantorApp* app = VantorApp::GetInstance();
    if (connected != 0) {
        ui->Cloud_UserID_textEdit->setText(app->m_cloudUserId);
        ui->Cloud_Pwd_LineEdit->setText(app->m_cloudPassword);
        app->setCloudConnected(1);
    }
    setConnectedLook(connected != 0);
}

void connecttocloud::applyTheme(bool dark)
{
    const QList<QLabel*> fieldLabels{ui->Cloud_URL, ui->Cloud_UserID, ui->Cloud_Pwd, ui->Cloud_Status};
    const QList<QLineEdit*> edits{ui->Cloud_Url_textEdit, ui->Cloud_UserID_textEdit, ui->Cloud_Pwd_LineEdit};
    ui->frame->setStyleSheet(sheet("frame", dark));
    ui->frame_2->setStyleSheet(sheet("header", dark));
    ui->Connecttocloud_GroupBox->setStyleSheet(sheet("group", dark));
    for (QLabel* label : fieldLabels)
        label->setStyleSheet(sheet("fieldLabel", dark));
    ui->Application_name_lbl->setStyleSheet(sheet("appName", dark));
    for (QLineEdit* edit : edits) {
        edit->setStyleSheet(sheet("edit", dark));
        // The sheet's text colour would be taken for the hints too, and an
        // empty field would look filled in ("name@example.com", "password").
        edit->ensurePolished();
        QPalette palette = edit->palette();
        palette.setColor(QPalette::PlaceholderText, Theme::color(QStringLiteral("placeholderText"), dark));
        edit->setPalette(palette);
        edit->show();
        edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    }
    ui->Cloud_Login_btn->setStyleSheet(sheet("button", dark));
    ui->Cloud_Logout_btn->setStyleSheet(sheet("button", dark));
    ui->Cloud_Status_textLabel->setStyleSheet(sheet(m_statusLook, dark));
}

void connecttocloud::DarkWhitetheme()
{
    VantorApp* app = VantorApp::GetInstance();
    applyTheme(Theme::isDark());
    {
        QSettings settings(app->m_settingsPath, PlistFormat::format());
        app->m_cloudUserId = settings.value(QStringLiteral("CloudUserId")).toString();
        app->m_cloudPassword = settings.value(QStringLiteral("CloudPassword")).toString();
    }
    if (!app->m_cloudUserId.isEmpty() && !app->m_cloudPassword.isEmpty()) {
        OnResetCloudSetting(1);
    } else {
        ui->Cloud_UserID_textEdit->clear();
        ui->Cloud_Pwd_LineEdit->clear();
        setConnectedLook(false);
    }
}

void connecttocloud::storeAccount(const QString& settingsPath, const QString& url, const QString& userId,
                                  const QString& password)
{
    // Created for the owner alone before anything is written into it.
    const QByteArray native = QFile::encodeName(settingsPath);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
    {
        QSettings settings(settingsPath, PlistFormat::format());
        settings.setValue(QStringLiteral("CloudURL"), url);
        settings.setValue(QStringLiteral("CloudUserId"), userId);
        settings.setValue(QStringLiteral("CloudPassword"), password);
        settings.sync();
    }
    QFile::setPermissions(settingsPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QString connecttocloud::accountDocument(const QString& userId, const QString& password) const
{
    VantorApp* app = VantorApp::GetInstance();
    QJsonObject document;
    document.insert(QStringLiteral("UserInfoData"), QJsonArray{app->m_jsonCreate.OnCreateUserInfoData(
                                                        userId, app->encryptPassToXOR(password))});
    const QString text = QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented));
    return VantorCloudService().EncryptData(text);
}

void connecttocloud::setWaitingLook(bool waiting)
{
    if (waiting) {
        setStatusLook("statusBusy");
        ui->Cloud_Status_textLabel->setText(tr("Connecting..."));
        ui->Cloud_Login_btn->setText(tr("Cancel"));
    } else {
        ui->Cloud_Login_btn->setText(tr("Login"));
    }
    ui->Cloud_UserID_textEdit->setEnabled(!waiting);
    ui->Cloud_Pwd_LineEdit->setEnabled(!waiting);
}

void connecttocloud::on_Cloud_Login_btn_clicked()
{
    // While an account check runs, the button is its Cancel.
    if (m_check) {
        cancelAccountCheck();
        return;
    }
    CloudLogin = true;
    VantorApp* app = VantorApp::GetInstance();
    const QString url = ui->Cloud_Url_textEdit->text();
    if (url == VantorCloudService::productionDomain())
        app->m_apiBaseUrl = VantorCloudService::productionApiBase();
    else if (url == VantorCloudService::testDomain())
        app->m_apiBaseUrl = VantorCloudService::testApiBase();
    if (app->m_apiBaseUrl != VantorCloudService::productionApiBase() &&
        app->m_apiBaseUrl != VantorCloudService::testApiBase()) {
        showMessage(this, tr("Invalid URL"), tr("You have entered an invalid web URL. Failed to connect to Cloud."),
                    MessageIcon::Warning);
        return;
    }
    // Nothing to check: asking the service would only end in a misleading "Unable to connect."
    if (ui->Cloud_UserID_textEdit->text().trimmed().isEmpty() || ui->Cloud_Pwd_LineEdit->text().isEmpty()) {
        showMessage(this, tr("Connect to cloud"), tr("Enter your user ID and password to log in."), MessageIcon::Warning);
        return;
    }

    // The typed account is only kept here until the service accepts it: a
    // refused or unanswered log-in changes neither the stored account nor
    // what the records of the next run carry.
    m_check.reset(new AccountCheck);
    m_check->url = url;
    m_check->userId = ui->Cloud_UserID_textEdit->text();
    m_check->password = ui->Cloud_Pwd_LineEdit->text();
    m_check->cancel = std::make_shared<std::atomic_bool>(false);
    m_check->reply = std::make_shared<QString>();
    m_check->serviceLive = std::make_shared<bool>(false);

    // The probes and the post wait on the network; they run on a thread of
    // their own with short limits, so the windows stay live and the user can
    // cancel.
    const QString document = accountDocument(m_check->userId, m_check->password);
    const int limit = logInTimeLimitMs;
    auto cancel = m_check->cancel;
    auto reply = m_check->reply;
    auto serviceLive = m_check->serviceLive;
    m_check->thread = QThread::create([=] {
        VantorCloudService cloud;
        cloud.setTimeLimit(limit);
        cloud.setCancelFlag(cancel.get());
        QString live = cloud.IsServiceLive();
        if (live.isEmpty() && !cancel->load())
            live = cloud.IsServiceLive();
        // Only the service's own answer counts: an error page or a portal is not the cloud.
        *serviceLive = live.trimmed() == QLatin1String("running");
        if (*serviceLive && !cancel->load())
            *reply = cloud.POSTDATA(QStringLiteral("VantorUserLogin"), document);
    });
    connect(m_check->thread, &QThread::finished, this, &connecttocloud::onAccountChecked);
    setWaitingLook(true);
    m_check->thread->start();
}

void connecttocloud::cancelAccountCheck()
{
    if (!m_check)
        return;
    m_check->cancel->store(true);
    QThread* thread = m_check->thread;
    disconnect(thread, nullptr, this, nullptr);
    // The thread ends on its own within a moment and frees itself then.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    if (thread->isFinished())
        thread->deleteLater();
    m_check.reset();
    setWaitingLook(false);
    setConnectedLook(false);
}

void connecttocloud::onAccountChecked()
{
    if (!m_check)
        return;
    const std::unique_ptr<AccountCheck> check = std::move(m_check);
    check->thread->wait();
    check->thread->deleteLater();
    setWaitingLook(false);
    if (check->cancel->load())
        return;
    const QString reply = *check->reply;
    qCDebug(lcVantor) << "Cloud log-in reply:" << reply;

    VantorApp* app = VantorApp::GetInstance();
    if (*check->serviceLive && reply.trimmed() == QLatin1String("Success")) {
        storeAccount(app->m_settingsPath, check->url, check->userId, check->password);
        app->m_activeCloudUser = check->userId;
        app->m_activeCloudPassword = check->password;
        app->setCloudConnected(1);
        setConnectedLook(true);
        showMessage(this, tr("Connect to cloud"), tr("You have successfully logged in to your cloud account"),
                    MessageIcon::Information);
        if (CheckCloudConnected && changeCloudIcon)
            changeCloudIcon();
        emit cloudLoginStatusChanged(true);
        return;
    }

    app->setCloudConnected(0);
    setConnectedLook(false);
    if (reply.contains(QLatin1String(kRejectedText)) || reply.contains(tr(kRejectedText))) {
        setStatusLook("statusBad");
        ui->Cloud_Status_textLabel->setText(reply);
        // A long reply runs past the line: the whole of it, as words, on hovering.
        ui->Cloud_Status_textLabel->setToolTip(reply.toHtmlEscaped());
    } else {
        showMessage(this, tr("Connect to cloud"), tr("Unable to connect."), MessageIcon::Information);
    }
}

void connecttocloud::on_pushButton_close_clicked()
{
    cancelAccountCheck();
    close();
}

void connecttocloud::on_Cloud_Logout_btn_clicked()
{
    CloudLogin = false;
    MessageBox box(tr("Logout"), tr("Are you sure you want to logout of your cloud account?"),
                   MessageIcon::Question, ButtonRole::YesNo, this);
    const int answer = box.exec();
    if (answer == 3)
        qCDebug(lcVantor) << "No was clicked";
    if (answer != 2)
        return;
    qCDebug(lcVantor) << "Yes was clicked";
    VantorApp* app = VantorApp::GetInstance();
    storeAccount(app->m_settingsPath, QString(), QString(), QString());
    app->setCloudConnected(0);
    ui->Cloud_UserID_textEdit->clear();
    ui->Cloud_Pwd_LineEdit->clear();
    setStatusLook("statusBad");
    ui->Cloud_Status_textLabel->setText(tr("Not Connected"));
    ui->Cloud_Login_btn->show();
    ui->Cloud_Logout_btn->hide();
    if (CheckCloudConnected && changeCloudIcon)
        changeCloudIcon();
    emit cloudLoginStatusChanged(false);
    ui->Cloud_Url_textEdit->setEnabled(true);
    ui->Cloud_UserID_textEdit->setEnabled(true);
    ui->Cloud_Pwd_LineEdit->setEnabled(true);
}

void connecttocloud::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        dragging = true;
        dragOffset = event->globalPos() - frameGeometry().topLeft();
    }
    QWidget::mousePressEvent(event);
}

void connecttocloud::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPos() - dragOffset);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void connecttocloud::mouseReleaseEvent(QMouseEvent* event)
{
    dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void connecttocloud::keyPressEvent(QKeyEvent* event)
{
    // No key closes the panel; Escape is left to nobody. Return in a field
    // logs in (or out), whichever of the two buttons is shown.
    Frameless::handleKey(this, event);
}

void connecttocloud::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        VantorApp* app = VantorApp::GetInstance();
        QFont font(QStringLiteral("Helvetica Neue"), 13);
        if (app->m_bStartupComplete) {
            // The form's texts leave the status blank: it says again what it
            // said, in the new language. The service's own answer to a refused
            // log-in (kept in full in its tooltip) stays as the service wrote it.
            QLabel* status = ui->Cloud_Status_textLabel;
            const QString said = status->text();
            ui->retranslateUi(this);
            if (m_check)
                setWaitingLook(true);
            else if (!status->toolTip().isEmpty() || said.isEmpty())
                status->setText(said);
            else
                status->setText(ui->Cloud_Logout_btn->isHidden() ? tr("Not Connected") : tr("Connected"));
            fitTexts();
            const bool english = app->languageType() == LangEnglish;
            font.setPointSize(english ? 15 : 13);
        }
        font.setWeight(10);
        setFont(font);
        emit languageChanged();
    }
    QWidget::changeEvent(event);
}
