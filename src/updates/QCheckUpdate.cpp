/*
 * Runs one update check behind a dialog that stays hidden. The constructor starts it: the address
 * comes from the settings, the version file is fetched, and its text is compared with the running
 * program's version. Every way through ends in finish(), which records the outcome and then opens
 * an offer dialog or emits one signal. Problems found before the fetch are queued, so they reach
 * the starter from the event loop too.
 */
#include "updates/QCheckUpdate.h"
#include "platform/Logging.h"
#include "theme/Theme.h"

#include "app/VantorApp.h"
#include "widgets/PageFormat.h"
#include "platform/PlistFormat.h"
#include "engine/WipeNote.h"
#include "platform/UserTempFolder.h"
#include "updates/QMajorUpdate.h"
#include "updates/QMinorUpdate.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QProgressBar>
#include <QSaveFile>
#include <QSettings>

QCheckUpdate::QCheckUpdate(QWidget* parent) : QDialog(parent)
{
    // The "Checking for update..." form; the check never shows it.
    setObjectName(QStringLiteral("CheckUpdate"));
    setFixedSize(322, 100);
    setStyleSheet(Theme::sheet(QStringLiteral("Updates/checkWindow"), false));
    progressBar = new QProgressBar(this);
    progressBar->setGeometry(50, 50, 261, 23);
    progressBar->setRange(0, 0);
    progressBar->setValue(-1);
    label = new QLabel(this);
    label->setGeometry(50, 20, 231, 20);
    label->setFont(PageFormat::pageFont(12));
    label->setStyleSheet(Theme::sheet(QStringLiteral("Updates/checkText"), false));
    label->setText(QCoreApplication::translate("CheckUpdate", "Checking for update..."));
    setModal(true);
    if (parent)
        setPalette(parent->palette());
    setAutoFillBackground(true);

    // Connected before the check starts, so the end of the fetch cannot be missed.
    connect(&m_fetch, &UpdateFetch::finished, this, &QCheckUpdate::downloadFinishedTxt);
    ConnectingServer();
}

void QCheckUpdate::ConnectingServer()
{
    hide();
    // Files of an earlier check go first, so that no offer reads a version this check did not
    // fetch.
    UpdateFiles::removeVersionFiles();
    const VantorApp* app = VantorApp::GetInstance();
    const QString base =
        QSettings(app->m_settingsPath, PlistFormat::format()).value(QStringLiteral("UpdateLink")).toString();
    const QString addressProblem = UpdateFiles::addressProblem(base);
    if (!addressProblem.isEmpty()) {
        qCDebug(lcVantor).noquote() << "Update check: no usable update address in \"UpdateLink\":" << base;
        failSoon(addressProblem);
        return;
    }
    const QUrl url = UpdateFiles::updateUrl(base, UpdateFiles::versionFileName());
    const QString folderProblem = UserTempFolder::make(UpdateFiles::versionFolder());
    if (!folderProblem.isEmpty()) {
        qWarning().noquote() << "Update check: cannot use" << UpdateFiles::versionFolder() << folderProblem;
        // The folder's reason is kept in English; the window says it in the interface language.
        failSoon(UpdateFiles::notPrepared(localRefusal(folderProblem)));
        return;
    }
    m_filePath = UpdateFiles::versionTxtPath();
    m_fetch.start(url);
}

// Used while the constructor still runs, when nobody can be connected to CheckFailed yet; the
// queued call puts finish() off until the event loop turns. With this as its context, the call is
// dropped if the dialog is destroyed first.
void QCheckUpdate::failSoon(const QString& reason)
{
    m_reason = reason;
    QMetaObject::invokeMethod(
        this, [this] { finish(UpdateOutcome::Failed); }, Qt::QueuedConnection);
}

void QCheckUpdate::downloadFinishedTxt(bool ok)
{
    if (!ok) {
        qWarning().noquote() << "Update check failed:" << m_fetch.errorText();
        m_failure = m_fetch.failure();
        finish(UpdateOutcome::Failed);
        return;
    }
    const QByteArray body = m_fetch.body();
    // The offer dialogs read the version again from this file.
    QSaveFile file(m_filePath);
    // QSaveFile writes to a temporary file and puts it in place only at commit(), so a short write
    // or a full disk leaves no half-written version file.
    if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.commit()) {
        qWarning().noquote() << "Update check: cannot keep the version file" << m_filePath << file.errorString();
        m_reason = UpdateFiles::notPrepared(file.errorString());
        finish(UpdateOutcome::Failed);
        return;
    }
    const UpdateOutcome outcome =
        UpdateVersion::compare(QString::fromUtf8(body), QString::fromLatin1(VantorVersionText()));
    if (outcome == UpdateOutcome::Failed) {
        qWarning().noquote() << "Update check: the version file does not start with a version:"
                             << QString::fromUtf8(body.left(80));
        m_reason = QCoreApplication::translate(
            "CheckUpdate", "The version information on the update server is not valid.");
    }
    finish(outcome);
}

// m_outcome and m_bDone are set before anything is shown or emitted, so a slot that asks outcome()
// or isDone() gets the final answer. Only a failure removes the version file here: an offer still
// has to read it.
void QCheckUpdate::finish(UpdateOutcome outcome)
{
    m_outcome = outcome;
    m_bDone = true;
    hide();
    switch (outcome) {
    case UpdateOutcome::Major:
        m_bMajorUpdate = true;
        m_offer = new QMajorUpdate(this);
        m_offer->show();
        return;
    case UpdateOutcome::Minor:
        m_bMinorUpdate = true;
        m_offer = new QMinorUpdate(this);
        m_offer->show();
        return;
    case UpdateOutcome::None:
        emit NoUpdates();
        return;
    case UpdateOutcome::Failed:
        UpdateFiles::removeVersionFiles();
        // A reason set by this class wins; without one, the text is made from the fetch's failure
        // kind.
        emit CheckFailed(m_reason.isEmpty() ? UpdateFetch::failureText(m_failure) : m_reason);
        return;
    }
}
