/*
 * Downloads the update archive and installs it over the running bundle, with one window for
 * progress and result. The constructor builds the form and calls downloadExe(), which checks the
 * bundle's folder and the address, makes a staging folder and starts the fetch. downloadFinished()
 * passes the archive to startInstall(), whose worker thread unpacks and installs it and hands the
 * result back to installFinished() on the GUI thread. m_state moves from Downloading to Installing
 * and then Installed, or to Failed from any step, and decides which texts may change and what OK
 * does. The archive file, staging folder and lock live until the install ends or a failure is
 * shown.
 */
#include "updates/QDownloadApp.h"
#include "theme/Theme.h"

#include "app/VantorApp.h"
#include "widgets/PageFormat.h"
#include "platform/FileModes.h"
#include "platform/PlistFormat.h"
#include "platform/Root.h"
#include "updates/UpdateOffer.h"
#include "updates/UpdateStaging.h"
#include "updates/UpdateVersion.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <unistd.h>

// When set, this path is updated in place of the bundle the program runs from.
QString QDownloadApp::bundlePathOverride;

namespace {

// Looks texts up in the "DownloadUpdate" context, while tr() uses the class's own. The lookup gets
// a variable, so callers wrap their literals in QT_TRANSLATE_NOOP for the translation tools to
// find them.
QString formText(const char* source)
{
    return QCoreApplication::translate("DownloadUpdate", source);
}

// The markup is joined on outside the translated pieces, so translators handle plain sentences
// only.
QString completionText()
{
    return QStringLiteral("<p><b>") +
           formText(QT_TRANSLATE_NOOP("DownloadUpdate", "Update successfully installed")) +
           QStringLiteral("</b><br>") +
           formText(QT_TRANSLATE_NOOP(
               "DownloadUpdate", "Update of Vantor File Eraser downloaded and installed successfully.")) +
           QStringLiteral("</p><p></p><p>") +
           formText(QT_TRANSLATE_NOOP(
               "DownloadUpdate",
               "Click on OK and restart Vantor File Eraser to run updated Vantor File Eraser.")) +
           QStringLiteral("</p>");
}

// Counts 1048576 bytes to the megabyte and keeps two decimals: 1572864 bytes give "1.50".
QString megabytes(qint64 bytes)
{
    return QString::number(double(bytes) / 1048576.0, 'f', 2);
}

} // namespace

QDownloadApp::QDownloadApp(QWidget* parent) : UpdateDialog(parent)
{
    // The form comes first: downloadExe() already writes to InfoLabel, and the signals below need
    // the button.
    setupForm();
    OkButton->hide();
    RestartLabel->hide();
    connect(OkButton, &QPushButton::clicked, this, &QDownloadApp::OnOk);
    connect(&m_fetch, &UpdateFetch::progress, this, &QDownloadApp::OnDownloadProgress);
    connect(&m_fetch, &UpdateFetch::finished, this, &QDownloadApp::downloadFinished);
    // A refusal in here is only queued, so the rest of the constructor has run before
    // showFailure() changes the labels and the state.
    downloadExe();
    CreateTitlebarLayout();
    CreateCentralLayout();
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Kept above the window it is opened from, and minimised with it.
    Frameless::keepWithOwner(this);
    setWindowTitle(QStringLiteral("Vantor File Eraser"));
    RestartLabel->setText(completionText());
    if (Theme::isDark())
        applyDarkTheme();
    ExeDownLoadProgressBar->setStyleSheet(Theme::sheet(QStringLiteral("Updates/downloadProgress"), false));
    ExeDownLoadProgressBar->setTextVisible(false);
    UpdateOffer::placeAboveCentre(this);

    // OK, once it shows, is what Return presses.
    Frameless::setDefaultButton(OkButton);
}

// The order matters. Disconnecting first keeps an end reported by abort() from reaching
// downloadFinished() on a dialog that is being destroyed. The fetch is stopped before m_file goes,
// because it writes into that file, and the file goes before the folder that holds it.
QDownloadApp::~QDownloadApp()
{
    m_fetch.disconnect(this);
    m_fetch.abort();
    delete m_file;
    delete m_staging;
    delete m_updateLock;
}

// Builds the window at fixed positions and in the light colours; applyDarkTheme() replaces those
// afterwards. Most widgets are children of m_pBackgroundFrame, so their positions count from the
// frame's top, 30 pixels below the window's: OkButton at y 297 stands at 327 in the window.
void QDownloadApp::setupForm()
{
    setObjectName(QStringLiteral("DownloadUpdate"));
    resize(490, 384);
    setWindowModality(Qt::ApplicationModal);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Theme::color(QStringLiteral("downloadFace"), false));
    palette.setColor(QPalette::Window, Theme::color(QStringLiteral("downloadFace"), false));
    setPalette(palette);
    setStyleSheet(Theme::sheet(QStringLiteral("Updates/downloadWindow"), false));

    auto makeLabel = [](QWidget* parent, const char* name, const QRect& rect) {
        auto* l = new QLabel(parent);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(rect);
        l->setFont(PageFormat::pageFont(12));
        return l;
    };
    m_pTitleLabel = makeLabel(this, "m_pTitleLabel", QRect(0, 0, 490, 30));
    m_pTitleLabel->setFrameShape(QFrame::NoFrame);
    m_pTitleLabel->setAlignment(Qt::AlignCenter);
    // Scoped to the strip: the title text inside keeps the size of our other titles.
    m_pTitleLabel->setStyleSheet(Theme::sheet(QStringLiteral("Updates/downloadTitle"), false));
    m_pBackgroundFrame = new QFrame(this);
    m_pBackgroundFrame->setObjectName(QStringLiteral("m_pBackgroundFrame"));
    m_pBackgroundFrame->setGeometry(0, 30, 490, 354);
    m_pBackgroundFrame->setFrameShape(QFrame::NoFrame);
    m_pBackgroundFrame->setFrameShadow(QFrame::Plain);
    // Siblings are stacked in the order they are made. This label fills the whole frame and so has
    // to come before the others, or it would cover them. The picture follows next for the same
    // reason: it is 161 wide, and the texts start at x 135.
    label = makeLabel(m_pBackgroundFrame, "label", QRect(0, 0, 490, 354));
    label->setStyleSheet(Theme::sheet(QStringLiteral("Updates/downloadBody"), false));
    ThirdPageImageLabel = makeLabel(m_pBackgroundFrame, "ThirdPageImageLabel", QRect(0, 0, 161, 356));
    ThirdPageImageLabel->setMinimumSize(16, 16);
    ThirdPageImageLabel->setMaximumSize(1000, 1000);
    UpdateOffer::showPicture(ThirdPageImageLabel,
                             QStringLiteral(":/images/images/UpdateWizard/img_SoftwareUpdate.png"));
    TransferRateLabel = makeLabel(m_pBackgroundFrame, "TransferRateLabel", QRect(135, 175, 357, 32));
    TransferRateLabel->setWordWrap(true);
    OkButton = new QPushButton(m_pBackgroundFrame);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setGeometry(374, 297, 80, 32);
    OkButton->setFont(PageFormat::pageFont(12));
    OkButton->setStyleSheet(QStringLiteral("border-image: url(:/images/images/ButtonImage/button 2.png);"));
    ExeDownLoadProgressBar = new QProgressBar(m_pBackgroundFrame);
    ExeDownLoadProgressBar->setObjectName(QStringLiteral("ExeDownLoadProgressBar"));
    ExeDownLoadProgressBar->setGeometry(135, 144, 341, 12);
    ExeDownLoadProgressBar->setValue(0);
    TimeElapsedLabel = makeLabel(m_pBackgroundFrame, "TimeElapsedLabel", QRect(135, 213, 357, 32));
    TimeElapsedLabel->setWordWrap(true);
    DownLoadLabel = makeLabel(m_pBackgroundFrame, "DownLoadLabel", QRect(135, 43, 354, 25));
    DownLoadLabel->setFont(PageFormat::pageFont(13, QFont::Bold));
    RestartLabel = makeLabel(m_pBackgroundFrame, "RestartLabel", QRect(135, 30, 341, 261));
    RestartLabel->setWordWrap(true);
    DownLoadProgressLabel = makeLabel(m_pBackgroundFrame, "DownLoadProgressLabel", QRect(135, 295, 260, 20));
    InfoLabel = makeLabel(m_pBackgroundFrame, "InfoLabel", QRect(135, 90, 354, 48));
    InfoLabel->setWordWrap(true);
    for (QLabel* l :
         {TransferRateLabel, TimeElapsedLabel, DownLoadLabel, RestartLabel, DownLoadProgressLabel})
        l->setStyleSheet(Theme::sheet(QStringLiteral("Updates/downloadLabel"), false));
    InfoLabel->setStyleSheet(Theme::sheet(QStringLiteral("Updates/downloadLabel"), false));
    retranslateForm();
}

// Runs once from setupForm() and again on each language change. The download texts are set only
// while the download runs, so that a language change later does not put them back over "Installing
// the update" or "Update failed".
void QDownloadApp::retranslateForm()
{
    m_pTitleLabel->setText(QString()); // the title layout draws "Update" over the strip
    OkButton->setText(formText(QT_TRANSLATE_NOOP("DownloadUpdate", "OK")));
    if (m_state == State::Downloading) {
        DownLoadLabel->setText(formText(QT_TRANSLATE_NOOP("DownloadUpdate", "Downloading Files")));
        DownLoadProgressLabel->setText(
            formText(QT_TRANSLATE_NOOP("DownloadUpdate", "Downloading under progress...")));
    }
    RestartLabel->setText(completionText());
}

QString QDownloadApp::labelSheet() const
{
    return Theme::sheet(QStringLiteral("Updates/downloadLabel"));
}

// Does all that has to be in place before the first byte: the right to change the bundle, a lock
// and a staging folder, a usable address and an open archive file. The first check that fails
// queues its reason and returns, and the fetch is not started. What was created by then is freed
// by showFailure().
void QDownloadApp::downloadExe()
{
    UpdateFiles::removeVersionFiles();
    const VantorApp* app = VantorApp::GetInstance();
    const QString base =
        QSettings(app->m_settingsPath, PlistFormat::format()).value(QStringLiteral("UpdateLink")).toString();
    InfoLabel->setText(tr("Please wait as this process will take several ") + tr("seconds to few minutes "));
    const QUrl url = UpdateFiles::updateUrl(base, UpdateFiles::archiveFileName());
    // Each failure before the download says its own reason.
    auto refuse = [this](const QString& reason) {
        // Queued because the constructor is still running: whoever opens the dialog can connect to
        // stateChanged first. With this as the context, nothing is called if the dialog is gone by
        // then.
        QMetaObject::invokeMethod(
            this, [this, reason] { showFailure(reason + QLatin1Char(' ') + tr("Vantor File Eraser was not changed.")); },
            Qt::QueuedConnection);
    };
    // Known before a byte is fetched: a folder this user may not change.
    m_bundlePath = bundlePathOverride.isEmpty()
                       ? UpdateInstaller::bundlePathFor(QCoreApplication::applicationDirPath())
                       : bundlePathOverride;
    const QString refused = folderProblem();
    if (!refused.isEmpty()) {
        qWarning().noquote() << "Update download not started:" << refused;
        refuse(refused);
        return;
    }

    // A folder of this run only, owner-only, so nobody can swap the archive or
    // the unpacked bundle between download and installation.
    const QString tmp = Root::path(QStringLiteral("/var/tmp"));
    FileModes::makePath(tmp);
    // What an interrupted update of this user left goes first; from now on
    // this one's own files are kept from the others' clearing.
    UpdateStaging::removeLeftovers(m_bundlePath);
    m_updateLock = new UpdateStaging;
    // QTemporaryDir makes a folder with a unique name and removes it with all its contents when
    // deleted, so deleting m_staging is the whole clean-up of the download.
    m_staging = new QTemporaryDir(UpdateStaging::folderTemplate());
    const QString addressProblem = UpdateFiles::addressProblem(base);
    if (!addressProblem.isEmpty() || !url.isValid()) {
        qWarning().noquote() << "Update download: no usable address" << base;
        // An address that passes its own check but gives no valid url gets the reason meant for a
        // missing address.
        refuse(addressProblem.isEmpty() ? UpdateFiles::addressProblem(QString()) : addressProblem);
        return;
    }
    if (!m_staging->isValid()) {
        qWarning().noquote() << "Update download: no staging folder in" << tmp << m_staging->errorString();
        refuse(UpdateFiles::notPrepared(m_staging->errorString()));
        return;
    }
    m_file = new QFile(m_staging->filePath(UpdateFiles::archiveFileName()));
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning().noquote() << "Update download: cannot write" << m_file->fileName();
        refuse(UpdateFiles::notPrepared(m_file->errorString()));
        return;
    }
    // Started before the timer and the fetch, since showProgressText() works out both the elapsed
    // time and the rate from it.
    m_downloadTime.start();
    m_tick = new QTimer(this);
    connect(m_tick, &QTimer::timeout, this, &QDownloadApp::showProgressText);
    // One tick a second keeps the elapsed time moving even when no data arrives.
    m_tick->start(1000);
    // The fetch gets m_file as its target and a size limit. The file must stay open and alive
    // until finished arrives or the fetch is aborted.
    m_fetch.start(url, m_file, UpdateFiles::largestUpdateBytes);
}

// Returns an empty string when both folders can be changed, otherwise a sentence with the first
// one that cannot. For a bundle /opt/Some.app it tests /opt and then /opt/Some.app.
QString QDownloadApp::folderProblem() const
{
    const QString& bundle = m_bundlePath;
    // The new bundle is put beside the old one and swapped in by rename: both
    // the folder that holds it and the bundle itself must be this user's to change.
    for (const QString& folder : {QFileInfo(bundle).absolutePath(), bundle}) {
        const QByteArray native = QFile::encodeName(folder);
        // Adding or renaming an entry in a folder takes both write and search permission on it,
        // hence the two flags together.
        if (::access(native.constData(), W_OK | X_OK) != 0)
            return tr("You may not change the folder of Vantor File Eraser (%1): %2.")
                .arg(QDir::toNativeSeparators(folder), QString::fromLocal8Bit(std::strerror(errno)));
    }
    return QString();
}

void QDownloadApp::OnDownloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    // The bar works in thousandths: archives past 2 GiB do not fit its int range.
    if (bytesTotal > 0) {
        ExeDownLoadProgressBar->setRange(0, 1000);
        // With 50 MB of 200 MB received this gives 250. The product is worked out in 64 bits and
        // cut down to int only after the bound, which also holds the bar at 1000 if more arrives
        // than was announced.
        ExeDownLoadProgressBar->setValue(int(qBound<qint64>(0, bytesReceived * 1000 / bytesTotal, 1000)));
    } else {
        ExeDownLoadProgressBar->setRange(0, 0); // size not announced: a busy bar
    }
    // Kept in members because the one-second timer writes the same text again between two progress
    // signals.
    m_received = bytesReceived;
    m_total = bytesTotal;
    showProgressText();
}

// Called by both the progress signal and the timer. The state check keeps a late call from writing
// into the labels once installing has begun or a failure is shown.
void QDownloadApp::showProgressText()
{
    if (m_state != State::Downloading)
        return;
    const qint64 bytesReceived = m_received;
    const qint64 seconds = m_downloadTime.isValid() ? m_downloadTime.elapsed() / 1000 : 0;
    // Without an announced size only what has arrived is told, never a total.
    const QString amount = m_total > 0 ? megabytes(bytesReceived) + tr(" MB of  ") + megabytes(m_total) +
                                             tr(" MB copied) ")
                                       : tr("%1 MB received so far)").arg(megabytes(bytesReceived));
    TimeElapsedLabel->setText(tr("Time Elapsed: ") + QString::number(seconds) + tr(" sec ") +
                              QStringLiteral("(") + amount);
    TimeElapsedLabel->setStyleSheet(labelSheet());
    // The rate is divided by the seconds, so nothing is worked out during the first one.
    if (seconds >= 1) {
        // An average since the start, counted in whole megabytes: 10 MB after 4 seconds give 10 *
        // 1024 / 4 = 2560 KB/sec. Until the first full megabyte is in, the result is 0 and the
        // label is left as it was.
        const qint64 rate = (bytesReceived / 1048576) * 1024 / seconds;
        if (rate >= 1) {
            TransferRateLabel->setText(tr("Transfer Rate: ") + QString::number(rate) + tr(" KB/sec "));
            TransferRateLabel->setStyleSheet(labelSheet());
        }
    }
}

// The end of the fetch, good or bad. The timer is stopped and the file closed in both cases;
// closing also writes out what is still buffered, which must be on disk before the worker opens
// the archive by name.
void QDownloadApp::downloadFinished(bool ok)
{
    if (m_tick)
        m_tick->stop();
    if (m_file)
        m_file->close();
    if (!ok) {
        qWarning().noquote() << "Update download failed:" << m_fetch.errorText();
        const UpdateFetch::Failure failure = m_fetch.failure();
        // These kinds share one general sentence; any other kind brings its own text from
        // UpdateFetch, followed by the assurance that the program is unchanged.
        if (failure == UpdateFetch::Failure::None || failure == UpdateFetch::Failure::Connection ||
            failure == UpdateFetch::Failure::Cancelled)
            showFailure(tr("The update could not be downloaded. Vantor File Eraser was not changed."));
        else
            showFailure(UpdateFetch::failureText(failure) + QLatin1Char(' ') +
                        tr("Vantor File Eraser was not changed."));
        return;
    }
    for (QWidget* w :
         {static_cast<QWidget*>(TimeElapsedLabel), static_cast<QWidget*>(TransferRateLabel),
          static_cast<QWidget*>(ExeDownLoadProgressBar), static_cast<QWidget*>(DownLoadProgressLabel)})
        w->hide();
    DownLoadLabel->setText(tr("Installing the update"));
    InfoLabel->setText(tr("Please wait as this process will take several ") + tr("seconds to few minutes "));
    startInstall();
}

// The worker gets copies of the three paths and touches no member of the dialog. m_file and
// m_staging stay allocated meanwhile: deleting the staging folder would take the archive away from
// under the installation.
void QDownloadApp::startInstall()
{
    m_state = State::Installing;
    emit stateChanged();
    const QString zip = m_file->fileName();
    const QString staging = m_staging->path();
    const QString bundle = m_bundlePath;
    // Unpacking and copying a bundle takes a while: the window stays responsive.
    QPointer<QDownloadApp> self(this);
    QThread* worker = QThread::create([self, zip, staging, bundle] {
        const UpdateInstaller::Result result = UpdateInstaller::install(zip, staging, bundle);
        // The result is posted to the application object, so the lambda runs on the GUI thread.
        // Only there is self tested and used, where the dialog cannot be destroyed between the
        // test and the call. If it was closed and deleted during the installation, the result is
        // dropped.
        QMetaObject::invokeMethod(qApp, [self, result] {
            if (self)
                self->installFinished(result);
        });
    });
    // The thread object has no parent and frees itself through the event loop once its function
    // has returned.
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

// Runs on the GUI thread after the worker is done with the files, so the staging folder can go
// whatever the result. The lock is given up last, when there is nothing left for it to protect.
void QDownloadApp::installFinished(const UpdateInstaller::Result& result)
{
    delete m_file;
    m_file = nullptr;
    delete m_staging; // the archive and the unpacked bundle go with it
    m_staging = nullptr;
    delete m_updateLock;
    m_updateLock = nullptr;
    if (!result.ok()) {
        QString text;
        // Turns the kind of failure into a sentence for the user; kinds without a case of their
        // own get the general one.
        switch (result.failure) {
        case UpdateInstaller::Failure::Archive:
            text = tr("The downloaded update is damaged or not valid.");
            break;
        case UpdateInstaller::Failure::NoSpace:
            text = tr("There is not enough free disk space to install the update.");
            break;
        case UpdateInstaller::Failure::TooLarge:
            text = tr("The downloaded update is larger than an update of Vantor File Eraser can be.");
            break;
        case UpdateInstaller::Failure::Permission:
            text = tr("You may not change the folder of Vantor File Eraser.");
            break;
        case UpdateInstaller::Failure::Program:
            text = tr("The program in the downloaded update cannot run on this computer.");
            break;
        default:
            text = tr("The update could not be installed.");
            break;
        }
        showFailure(text + QLatin1Char(' ') + tr("Vantor File Eraser was not changed."));
        return;
    }
    // RestartLabel takes the place of the heading and the information text, whose area it
    // overlaps, so these are hidden before it shows.
    InfoLabel->hide();
    DownLoadLabel->hide();
    RestartLabel->show();
    OkButton->show();
    // Set before the signal, so that a listener that asks for the state sees the new one. OnOk()
    // relies on it as well.
    m_state = State::Installed;
    emit stateChanged();
}

// The common end of a refusal, a failed download and a failed installation. It can come before the
// file or the folder was made, or after installFinished() has freed them; the pointers are null
// then, and deleting null does nothing.
void QDownloadApp::showFailure(const QString& text)
{
    delete m_file;
    m_file = nullptr;
    delete m_staging;
    m_staging = nullptr;
    delete m_updateLock;
    m_updateLock = nullptr;
    m_failureText = text;
    for (QWidget* w :
         {static_cast<QWidget*>(TimeElapsedLabel), static_cast<QWidget*>(TransferRateLabel),
          static_cast<QWidget*>(ExeDownLoadProgressBar), static_cast<QWidget*>(DownLoadProgressLabel)})
        w->hide();
    DownLoadLabel->setText(tr("Update failed"));
    DownLoadLabel->show();
    // The text has to be set before the height is measured, because heightForWidth() depends on
    // it. With the label at y 90 and the button at y 297, the label may grow from 48 to at most
    // 297 - 90 - 8 = 199 pixels.
    InfoLabel->setText(text);
    // A reason with a path takes more lines than the label's usual two: it
    // grows down to the OK button rather than cut the reason off.
    InfoLabel->resize(InfoLabel->width(),
                      qBound(InfoLabel->height(), InfoLabel->heightForWidth(InfoLabel->width()),
                             OkButton->y() - InfoLabel->y() - 8));
    InfoLabel->show();
    OkButton->show();
    m_state = State::Failed;
    emit stateChanged();
}

// Ends the program after a successful installation and only closes the window after a failure. In
// the other states a click does nothing.
void QDownloadApp::OnOk()
{
    if (m_state == State::Installed) {
        // A normal end: settings, records and the single-instance marks are
        // released as on any quit. The user starts the new version.
        QCoreApplication::quit();
        return;
    }
    if (m_state == State::Failed)
        close();
}

void QDownloadApp::CreateTitlebarLayout()
{
    // Kept so that changeEvent() can translate the title again.
    m_titleLabel = UpdateOffer::addTitleText(m_pTitleLabel);
}

void QDownloadApp::CreateCentralLayout()
{
    UpdateOffer::fillWhite(m_pBackgroundFrame);
}

// Replaces the light sheets and picture that setupForm() put in place, so it must run after it. It
// also adds a line under the title strip and a border around the window.
void QDownloadApp::applyDarkTheme()
{
    setStyleSheet(Theme::sheet(QStringLiteral("Updates/downloadWindow"), true));
    RestartLabel->setStyleSheet(Theme::sheet(QStringLiteral("Updates/downloadText"), true));
    OkButton->setStyleSheet(UpdateOffer::darkButtonSheet());
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(0, 30, 489, 1);
    line->setStyleSheet(QStringLiteral("background-color: grey; color :grey"));
    DownLoadLabel->setStyleSheet(Theme::sheet(QStringLiteral("Updates/downloadLabel"), true));
    DownLoadProgressLabel->setStyleSheet(Theme::sheet(QStringLiteral("Updates/downloadLabel"), true));
    InfoLabel->setStyleSheet(Theme::sheet(QStringLiteral("Updates/downloadText"), true));
    UpdateOffer::showPicture(ThirdPageImageLabel,
                             QStringLiteral(":/images/images/UpdateWizard/SoftwareUpdateDT.png"));
    m_pTitleLabel->setStyleSheet(Theme::sheet(QStringLiteral("Updates/downloadTitle"), true));
    label->setStyleSheet(Theme::sheet(QStringLiteral("Updates/downloadBody"), true));
    auto* border = new QFrame(this);
    border->setFrameShape(QFrame::Box);
    border->setGeometry(0, 0, 490, 384);
    border->setStyleSheet(
        QStringLiteral("border: 1px solid grey; background-color: transparent; border-radius: 0;"));
    // The border frame covers the whole window and lies on top; without this it would take the
    // clicks meant for the OK button.
    border->setAttribute(Qt::WA_TransparentForMouseEvents);
    border->raise();
}

// Puts the window and its widgets at fixed places again after a language change. As in
// setupForm(), positions inside the frame count from the frame's top.
void QDownloadApp::SetFixedSizeWidget()
{
    resize(490, 384);
    m_pTitleLabel->setGeometry(0, 0, 490, 30);
    m_pBackgroundFrame->setGeometry(0, 30, 490, 354);
    label->setGeometry(0, 0, 490, 354);
    ThirdPageImageLabel->setGeometry(10, 0, 161, 351);
    TransferRateLabel->setGeometry(135, 175, 357, 32);
    OkButton->setGeometry(374, 297, 103, 20);
    ExeDownLoadProgressBar->setGeometry(135, 144, 341, 20);
    TimeElapsedLabel->setGeometry(135, 213, 357, 32);
    DownLoadLabel->setGeometry(135, 43, 354, 25);
    RestartLabel->setGeometry(135, 30, 341, 261);
    DownLoadProgressLabel->setGeometry(135, 295, 260, 20);
    InfoLabel->setGeometry(135, 86, 354, 48);
}

// Only a language change is handled here; every event, this one included, still goes on to
// QDialog.
void QDownloadApp::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateForm();
        // The title text is made after the form, so it may not exist yet when an event arrives.
        if (m_titleLabel)
            m_titleLabel->setText(tr("Update"));
        SetFixedSizeWidget();
    }
    QDialog::changeEvent(event);
}
