#include "startup/Startup.h"

#include "engine/WipeNote.h"
#include "app/VantorApp.h"
#include "engine/MainWipeThread.h"
#include "platform/ProcessLimits.h"
#include "platform/DataFolder.h"
#include "platform/DisplayProbe.h"
#include "platform/FileModes.h"
#include "platform/FileNames.h"
#include "platform/LaunchAgentCron.h"
#include "platform/Launcher.h"
#include "platform/Logging.h"
#include "platform/PlistFormat.h"
#include "platform/Root.h"
#include "platform/SideThreads.h"
#include "platform/StartHeap.h"
#include "platform/SystemFacts.h"
#include "platform/UserTempFolder.h"
#include "run/CloudPoster.h"
#include "run/SignalStop.h"
#include "records/DamagedRecords.h"
#include "records/UnendedRuns.h"
#include "scheduler/ScheduleErasingDialog.h"
#include "scheduler/SchedulerTask.h"
#include "settings/Setting.h"
#include "theme/Images.h"
#include "theme/Theme.h"
#include "shell/LicenseAgreement.h"
#include "updates/UpdateInstaller.h"
#include "updates/UpdateStaging.h"
#include "widgets/FramelessWindow.h"
#include "widgets/MessageBox.h"
#include "shell/SplashScreenDlg.h"
#include "shell/TracesMain.h"
#include "shell/VantorMain.h"
#include "volumes/ErasableVolumes.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <QTimer>

#include <cerrno>
#include <memory>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

QString TaskName;
QString strAppPath;
QString TranslatorPath;
bool bFileEraserLauncher = false;
bool bTracesLauncher = false;
bool bFileFolderEraserLauncher = false;

namespace Startup {

int handOffQuitDelayMs = 50;

namespace {

// The name the running instance's mark carries in the temporary folder.
const char* const kInstanceKey = "MmgfbdcsnOccz";

bool removeFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    return ::unlink(native.constData()) == 0 || errno == ENOENT;
}

QString dataFile(const char* name)
{
    return VantorApp::dataFolder() + QLatin1Char('/') + QLatin1String(name);
}

} // namespace

QString launcherNamePath(bool fileFolder)
{
    return UserTempFolder::path() + QStringLiteral("/.LauncherName") +
           (fileFolder ? QStringLiteral("-FileFolder") : QString());
}

QString launchRequestPath(bool fileFolder)
{
    return UserTempFolder::path() + QStringLiteral("/.VantorLauncherSettings") +
           (fileFolder ? QStringLiteral("-FileFolder") : QString());
}

QString taskNameFromArgument(const char* argument)
{
    QString name = argument ? QString::fromUtf8(argument) : QString();
    name.remove(QStringLiteral("-NSDocumentRevisionsDebugMode"), Qt::CaseSensitive);
    return name;
}

Role roleOf(const QString& taskName)
{
    const QString launcher = QStringLiteral("VantorLauncher");
    const QString launcherFileFolder = QStringLiteral("VantorLauncherFileFolder");
    const bool gate = taskName.compare(QLatin1String(privilegedMarker()), Qt::CaseInsensitive) == 0 ||
                      taskName.compare(launcher, Qt::CaseInsensitive) == 0 ||
                      taskName.compare(launcherFileFolder, Qt::CaseInsensitive) == 0;
    if (!gate)
        return Role::Relaunch;
    if (taskName == launcher || taskName == launcherFileFolder)
        return Role::HandOff;
    return Role::Privileged;
}

bool writeRecord(const QString& path, const char* text, int length, QString* why)
{
    // The text, then NUL up to the record length.
    QByteArray record(length, '\0');
    std::memcpy(record.data(), text, qMin<size_t>(std::strlen(text), size_t(length - 1)));
    auto failed = [&path, why](int error) {
        if (why)
            *why = refusalText(Refusal::HandOffUnwritten, {path, QString::fromLocal8Bit(std::strerror(error))});
        return false;
    };
    // Remove whatever is there and create the file ourselves, so a link
    // planted at the name redirects nothing.
    if (!removeFile(path))
        return failed(errno);
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return failed(errno);
    ::fchmod(fd, 0644);
    errno = 0;
    const bool written = FileModes::writeAll(fd, record);
    const int error = errno ? errno : EIO;
    if (::close(fd) != 0 || !written)
        return failed(written ? errno : error);
    return true;
}

QByteArray readRecord(const QString& path, int length)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return QByteArray();
    QByteArray buffer(length, '\0');
    struct stat st;
    ssize_t n = -1;
    // The markers lie in a folder every user may write to: one that another
    // user made is not ours to act on.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_uid == ::geteuid() || st.st_uid == 0)) {
        int interrupted = 0;
        do {
            n = ::read(fd, buffer.data(), size_t(length));
        } while (n < 0 && errno == EINTR && ++interrupted < FileModes::kInterruptedRetries);
    }
    ::close(fd);
    if (n <= 0)
        return QByteArray();
    // The text ends at the first NUL, as the record was written.
    return QByteArray(buffer.constData(), int(qstrnlen(buffer.constData(), uint(n))));
}

bool writeHandOffRecords(bool fileFolder, QString* why)
{
    // Both records lie in the user's own folder: another user's hand-off
    // neither blocks them nor is taken for ours.
    const QString folderProblem = UserTempFolder::make();
    if (!folderProblem.isEmpty()) {
        if (why)
            *why = folderProblem;
        return false;
    }
    const QString name = launcherNamePath(fileFolder);
    const QString request = launchRequestPath(fileFolder);
    const bool named =
        writeRecord(name, fileFolder ? kFileFolderRecord : kTracesRecord, kLauncherNameLength, why);
    removeFile(request);
    // Without its kind the request would run nothing; it is not left pending.
    if (named && writeRecord(request, kPendingRecord, kLaunchRequestLength, why))
        return true;
    removeFile(name);
    removeFile(request);
    return false;
}

namespace {

bool takeRequestAt(const QString& path)
{
    const bool pending = readRecord(path, kLaunchRequestLength) == kPendingRecord;
    if (pending)
        writeRecord(path, kTakenRecord, kLaunchRequestLength);
    removeFile(path);
    return pending;
}

} // namespace

bool takeLaunchRequest(RequestKind kind, bool* fileFolder)
{
    // Records are looked at only in the user's own folder: one that someone
    // else made, or a link at its name, holds nothing of ours.
    if (!UserTempFolder::make().isEmpty())
        return false;
    // A start that a hand-off opened takes its own kind's request only: the
    // other kind's may be waiting for the start its own hand-off opened.
    for (const bool files : {false, true}) {
        if ((files && kind == RequestKind::Traces) || (!files && kind == RequestKind::FileFolder))
            continue;
        if (takeRequestAt(launchRequestPath(files))) {
            if (fileFolder)
                *fileFolder = files;
            return true;
        }
    }
    return false;
}

void readLauncherKind(bool fileFolder)
{
    if (!UserTempFolder::make().isEmpty())
        return;
    const QByteArray kind = readRecord(launcherNamePath(fileFolder), kLauncherNameLength);
    if (kind == kFileFolderRecord) {
        bFileFolderEraserLauncher = true;
        bTracesLauncher = false;
    } else if (kind == kTracesRecord) {
        bTracesLauncher = true;
        bFileFolderEraserLauncher = false;
    }
    removeFile(launcherNamePath(fileFolder));
    removeFile(launchRequestPath(fileFolder));
}

QString outerBundlePath(const QString& applicationDir)
{
    return Launcher::outerBundleOf(applicationDir);
}

QString bundleResourcesPath(const QString& applicationDir)
{
    QDir resources(applicationDir);
    resources.cdUp();
    resources.cd(QStringLiteral("Resources"));
    return resources.absolutePath();
}

void prepareDataFolder(VantorApp* app, const QString& applicationDir)
{
    FileModes::makePath(VantorApp::dataFolder());
    // Scheduled tasks run as the user and need no password; one that an
    // earlier version saved in plain text does not stay.
    SchedulerTask::removeSavedPassword();

    app->setDefaultPaths();
    app->m_updateSchedule = 1;
    app->m_bCheckUpdate = true;
    app->m_cloudDummyId = 1;
    app->m_bLauncherMode = false;
    app->m_bErasureRunning = false;
    app->FreeMemory();
    app->m_bundleResourcesPath = bundleResourcesPath(applicationDir);
    app->m_agreementPath =
        applicationDir.left(applicationDir.lastIndexOf(QLatin1Char('/'))) + QStringLiteral("/Resources");

    // A damaged settings file is moved aside before anything reads or writes
    // it; the default file below then takes its place.
    app->checkSettingsFile();
    const bool firstStart = !QFileInfo::exists(app->m_settingsPath);
    // Default files come from the bundle; a file already there is never replaced.
    for (const char* name : {"WaterMark.png", "left-logo.png", "right-logo.png", "vxf_setting.plist"}) {
        const QString target = dataFile(name);
        if (!QFileInfo::exists(target))
            QFile::copy(app->m_bundleResourcesPath + QLatin1Char('/') + QLatin1String(name), target);
    }
    // What names the user's files, and the pictures the reports carry, are
    // the user's alone, also when an earlier version or cron (the scheduled
    // runs' log) made them readable by others.
    for (const char* name : {"WaterMark.png", "left-logo.png", "right-logo.png", "Scheduler.log",
                             "vxf_scheduler.plist", "vxf_tracesscheduler.plist", "selection.plist",
                             "ReportPreview.html"})
        FileModes::narrowToOwner(dataFile(name));
    // The settings file holds the cloud password: it stays its owner's. Its
    // mode is set only when it differs: any change of mode counts as a change
    // of the file, which would have it checked and read again.
    struct stat settingsFile;
    if (::stat(QFile::encodeName(app->m_settingsPath).constData(), &settingsFile) != 0 ||
        (settingsFile.st_mode & 07777) != 0600)
        QFile::setPermissions(app->m_settingsPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The first start speaks the language the session speaks, as an installer
    // would have chosen it; later the stored choice stays whatever the locale.
    const int language = systemLanguage();
    if (firstStart && language != LangEnglish && QFileInfo::exists(app->m_settingsPath)) {
        QSettings settings(app->m_settingsPath, PlistFormat::format());
        settings.setValue(QStringLiteral("LanguageType"), language);
        settings.setValue(QStringLiteral("VXF_Language"), Setting::languageIndexOf(language));
    }
    FileModes::makePath(app->m_localReportPath);
}

int languageOfLocale(const QString& locale)
{
    // "de_DE.UTF-8@euro", "pt-BR", "ja": the language is what comes before the territory.
    const QString code = locale.section(QLatin1Char('.'), 0, 0)
                             .section(QLatin1Char('@'), 0, 0)
                             .section(QLatin1Char('_'), 0, 0)
                             .section(QLatin1Char('-'), 0, 0)
                             .toLower();
    const struct
    {
        const char* code;
        LanguageType language;
    } known[] = {{"en", LangEnglish}, {"de", LangGerman},   {"fr", LangFrench}, {"it", LangItalian},
                 {"es", LangSpanish}, {"ja", LangJapanese}, {"nl", LangDutch}};
    for (const auto& k : known) {
        if (code == QLatin1String(k.code))
            return k.language;
    }
    return -1;
}

int systemLanguage()
{
    // As gettext reads the environment: the messages locale decides, and a
    // LANGUAGE list may name preferred languages before it, unless the
    // locale is the plain C one.
    QString messages;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = QString::fromLocal8Bit(qgetenv(name));
        if (!messages.isEmpty())
            break;
    }
    if (messages.isEmpty() || messages == QLatin1String("C") || messages.startsWith(QLatin1String("C.")) ||
        messages == QLatin1String("POSIX"))
        return LangEnglish;
    QStringList candidates =
        QString::fromLocal8Bit(qgetenv("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    candidates << messages;
    for (const QString& candidate : qAsConst(candidates)) {
        const int language = languageOfLocale(candidate);
        if (language >= 0)
            return language;
    }
    return LangEnglish;
}

void applyThemeRule(VantorApp* app, const QPalette& palette)
{
    if (!app->checkSettingsFile())
        return;
    // The values the file's check has read, unless the theme is to be written.
    const QSettings::SettingsMap* checked = app->checkedSettings();
    std::unique_ptr<QSettings> settings;
    if (!checked || !checked->contains(QStringLiteral("VXF_Theme"))) {
        settings = std::make_unique<QSettings>(app->m_settingsPath, PlistFormat::format());
        if (!settings->contains(QStringLiteral("VXF_Theme"))) {
            const int lightness = palette.color(QPalette::Current, QPalette::Window).lightness();
            const int dark = lightness < 128 ? 1 : 0;
            settings->setValue(QStringLiteral("VXF_Theme"), dark);
            settings->setValue(QStringLiteral("VXF_State"), dark);
            settings->sync();
        }
    }
    auto value = [&](const QString& key) { return settings ? settings->value(key) : checked->value(key); };
    app->m_algorithmId = PlistFormat::toInt(value(QStringLiteral("VXF_Algorithm")));
    app->m_verification = PlistFormat::toInt(value(QStringLiteral("VXF_Verification")));
    app->m_bDarkTheme = PlistFormat::toInt(value(QStringLiteral("VXF_Theme"))) != 0;
}

void applyLanguage(VantorApp* app)
{
    if (app->checkSettingsFile()) {
        const QSettings::SettingsMap* checked = app->checkedSettings();
        std::unique_ptr<QSettings> settings;
        if (!checked)
            settings = std::make_unique<QSettings>(app->m_settingsPath, PlistFormat::format());
        auto value = [&](const QString& key) { return settings ? settings->value(key) : checked->value(key); };
        app->m_languageIndex = PlistFormat::toInt(value(QStringLiteral("VXF_Language")));
        const QVariant type = value(QStringLiteral("LanguageType"));
        app->setLanguageType(type.isValid() ? PlistFormat::toInt(type) : LangEnglish);
    }
    // Dates, numbers and sizes follow the interface language, not the session's locale.
    QLocale::setDefault(VantorApp::localeOf(app->languageType()));
    app->m_bStartupComplete = true;
}

void removeTranslators(VantorApp* app)
{
    for (int i = 0; i < LanguageCount; ++i) {
        QCoreApplication::removeTranslator(&app->m_appTranslators[i]);
        QCoreApplication::removeTranslator(&app->m_qtTranslators[i]);
    }
}

void loadTranslators(VantorApp* app, const QString& resourcesPath)
{
    strAppPath = resourcesPath;
    // Only the interface language's catalogues are read now (with English,
    // the source language's own); a later switch reads the new language's.
    const LanguageType chosen = static_cast<LanguageType>(app->languageType());
    app->setCataloguesFrom(resourcesPath);
    app->loadCatalogues(LangEnglish, false);
    if (chosen == LangEnglish) {
        TranslatorPath = resourcesPath + QStringLiteral("/Translation/EN");
        QCoreApplication::installTranslator(&app->m_appTranslators[LangEnglish]);
        return;
    }
    app->loadCatalogues(chosen, true);
    TranslatorPath = QFileInfo(app->m_appTranslators[chosen].filePath()).absolutePath();
    // Qt's catalogue first, then ours: the last installed is searched first.
    QCoreApplication::installTranslator(&app->m_qtTranslators[chosen]);
    QCoreApplication::installTranslator(&app->m_appTranslators[chosen]);
}

void chooseInterfaceFont(bool japanese, bool homeNext)
{
    // A Japanese interface always gets a family of its own: its widgets
    // wait for it.
    const bool ahead = homeNext && !japanese;
    if (ahead) {
        Theme::waitForFontSetUp();
        SplashScreenDlg::makeHomeAhead();
    }
    // Chosen by what the fonts draw, which needs Qt's list of them.
    if (Theme::applyInterfaceFont(japanese) && ahead) {
        delete SplashScreenDlg::takeHomeAhead();
        SplashScreenDlg::makeHomeAhead();
    }
}

void secondInstanceWarning(const VantorApp* app, QString* title, QString* text)
{
    // Fixed texts, not translations: they must read right even when the
    // catalogues are missing.
    switch (app->languageType()) {
    case LangGerman:
        *title = QStringLiteral("Warnung");
        *text = QStringLiteral("Eine andere Instanz läuft bereits.");
        break;
    case LangFrench:
        *title = QStringLiteral("Avertissement");
        *text = QStringLiteral("Une autre instance est déjà en cours d'exécution.");
        break;
    case LangItalian:
        *title = QStringLiteral("Avviso");
        *text = QStringLiteral("Un'altra istanza è già in esecuzione.");
        break;
    case LangSpanish:
        *title = QStringLiteral("Advertencia");
        *text = QStringLiteral("Ya hay otra instancia en ejecución.");
        break;
    case LangJapanese:
        *title = QStringLiteral("警告");
        *text = QStringLiteral("別のインスタンスがすでに実行中です。");
        break;
    case LangDutch:
        *title = QStringLiteral("Waarschuwing");
        *text = QStringLiteral("Er is al een andere instantie actief.");
        break;
    default:
        *title = QStringLiteral("Warning");
        *text = QStringLiteral("Another instance is already running.");
        break;
    }
}

SingleInstance::SingleInstance() = default;

SingleInstance::~SingleInstance()
{
    release();
}

QString SingleInstance::markPath()
{
    return QDir::tempPath() + QStringLiteral("/%1-%2.lock").arg(QLatin1String(kInstanceKey)).arg(::geteuid());
}

// The running instance holds an exclusive lock on a file of its user's in the
// temporary folder for as long as it lives. Taking the lock without waiting
// tests for another instance and marks this one in a single step, and the
// kernel gives it up with the process however that ends. System V semaphores
// and segments would not do: their keys come from 16 bits of a key file's
// inode, so they meet the leftovers of killed processes and the sets of other
// programs, and a start could wait on one of those for ever.
bool SingleInstance::takeMark()
{
    if (m_mark >= 0)
        return true;
    const QString path = markPath();
    // Never through a link, and never blocked opening a pipe someone left under this name.
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        qWarning().noquote() << QStringLiteral("The running instance's mark %1 cannot be opened: %2")
                                    .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return true;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        // Not a file of this user's: another user could hold it to keep this
        // user's program from starting. The data folder's lock still decides.
        qWarning().noquote() << QStringLiteral("The running instance's mark %1 is not an ordinary file of this user's; it is left alone.")
                                    .arg(path);
        ::close(fd);
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return !held;
    }
    m_mark = fd;
    return true;
}

bool SingleInstance::claim()
{
    // The mark lives in the temporary folder, so two starts with different
    // TMPDIR would not see each other; the lock on the data folder itself
    // keeps two instances off one database and one settings file.
    if (m_folderLock < 0) {
        const QByteArray folder = QFile::encodeName(VantorApp::dataFolder());
        m_folderLock = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_folderLock >= 0 && ::flock(m_folderLock, LOCK_EX | LOCK_NB) != 0) {
            const bool held = errno == EWOULDBLOCK;
            ::close(m_folderLock);
            m_folderLock = -1;
            if (held)
                return false;
        }
    }
    if (takeMark())
        return true;
    if (m_folderLock >= 0) {
        ::close(m_folderLock);
        m_folderLock = -1;
    }
    return false;
}

bool SingleInstance::holdsDataFolder() const
{
    return m_folderLock >= 0;
}

void SingleInstance::release()
{
    // Closing a file gives its lock up. The mark's file stays: taken away, a
    // start that had just opened it could lock a name nobody sees any more.
    if (m_mark >= 0) {
        ::close(m_mark);
        m_mark = -1;
    }
    if (m_folderLock >= 0) {
        ::close(m_folderLock);
        m_folderLock = -1;
    }
}

namespace {

// Says what the user must know. A scheduled start has nobody to close a
// window: the text goes to the log (and what it means for the run, to the
// run's records) instead of waiting for a click.
void tell(bool unattended, const QString& title, const QString& text)
{
    if (unattended) {
        qWarning().noquote() << title + QStringLiteral(": ") + text;
        return;
    }
    MessageBox box(title, text, MessageIcon::Warning, ButtonRole::Ok, nullptr);
    box.exec();
}

// The mark a hand-off puts in the environment of the start it opens: that
// start is a scheduled one, whatever it then finds of its records.
const char* const kHandOffMark = "VANTOR_HANDED_OFF";

// The launcher word of the hand-off that opened this start, or empty.
QString handOffMark()
{
    const QString word = QString::fromLatin1(qgetenv(kHandOffMark));
    if (word == QLatin1String("VantorLauncher") || word == QLatin1String("VantorLauncherFileFolder"))
        return word;
    return QString();
}

// The same, with the mark taken away at once, so nothing this process
// starts inherits it.
QString takeHandOffMark()
{
    const QString word = handOffMark();
    qunsetenv(kHandOffMark);
    return word;
}

// A scheduled start that cannot run its task says why in the log and records
// the run "Failed", each entry of the task with the reason. It never waits
// for anyone: nobody may be there to see a window.
int refuseScheduledStart(bool files, const QString& why)
{
    qWarning().noquote() << QStringLiteral("Scheduled erasure not run: %1").arg(why);
    int items = 0;
    const QString run = SchedulerTask::recordRefusedRun(!files, why, &items);
    CloudPoster::waitForIdle(5000);
    if (!run.isEmpty())
        SchedulerTask::logRunEnd(run, QStringLiteral("Failed (the task did not run)"), 0, items, items);
    return 1;
}

int relaunch(const QString& applicationDir)
{
    // Only the bundle this program came in is started: whatever else lies in
    // the folder around it may be anybody's. Root starts it only when nobody
    // else can change what it runs.
    const QString untrusted = SchedulerTask::rootStartRefusal(applicationDir + QStringLiteral("/VantorFileEraser"));
    if (!untrusted.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(untrusted));
        return 1;
    }
    const QString bundle = outerBundlePath(applicationDir);
    if (Launcher::openOuterBundle(bundle))
        return 0;
    std::fprintf(stderr, "%s\n",
                 qPrintable(bundle.isEmpty() ? QStringLiteral("Vantor File Eraser is not inside its application "
                                                              "bundle (%1): start it from KestrelFileEraser.app.")
                                                   .arg(applicationDir)
                                             : QStringLiteral("Vantor File Eraser could not be started from %1.")
                                                   .arg(Launcher::outerLauncherOf(bundle))));
    return 1;
}

int handOff(const QString& applicationDir, SingleInstance& instance)
{
    const bool files = TaskName == QLatin1String("VantorLauncherFileFolder");
    QString why;
    if (!writeHandOffRecords(files, &why))
        return refuseScheduledStart(files, why);
    // The outer bundle starts the real instance at once; were the mark still
    // held here, that start could take this short-lived process for a running
    // instance and drop the scheduled run.
    instance.release();
    const QString outer = outerBundlePath(applicationDir);
    const QString bundle = outer.isEmpty() ? applicationDir : Launcher::outerLauncherOf(outer);
    qputenv(kHandOffMark, TaskName.toLatin1());
    const bool opened = Launcher::openOuterBundle(outer);
    qunsetenv(kHandOffMark);
    if (!opened) {
        // The request is withdrawn: a later start by hand must not run the task unasked.
        removeFile(launchRequestPath(files));
        removeFile(launcherNamePath(files));
        return refuseScheduledStart(
            files, refusalText(Refusal::ProgramUnstarted, {bundle}));
    }
    QTimer::singleShot(handOffQuitDelayMs, qApp, &QCoreApplication::quit);
    return QCoreApplication::exec();
}

int launcherMode(VantorApp* app, bool fileFolder)
{
    readLauncherKind(fileFolder);
    app->m_bLauncherMode = true;
    Logging::event(QStringLiteral("Vantor File Eraser %1 runs a scheduled task for user %2 (process %3).")
                       .arg(QLatin1String(VantorVersionText()), SystemFacts::userName())
                       .arg(QCoreApplication::applicationPid()));
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        Logging::event(QStringLiteral("No display could be reached: the erasure runs without a window."));
    // The scheduled run is the process's only window; the process ends with
    // the run, once the cloud has answered its last posts, not already when
    // the window closes.
    const bool quitOnClose = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    ScheduleErasingDialog run(bTracesLauncher             ? ScheduledKind::Traces
                              : bFileFolderEraserLauncher ? ScheduledKind::FilesFolders
                                                          : ScheduledKind::None);
    QObject::connect(&run, &ScheduleErasingDialog::finished, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    run.show();
    run.InitScheduleProcess();
    const int result = run.isFinished() ? 0 : QApplication::exec();
    CloudPoster::waitForIdle(5000);
    QGuiApplication::setQuitOnLastWindowClosed(quitOnClose);
    return result;
}

// Waits for the home screen's first picture to be drawn whole (any part of
// the window: children that cover it wholly get the paint and the window
// itself none), then does what the start leaves until then.
class AfterHomePainted : public QObject
{
public:
    explicit AfterHomePainted(std::function<void(QWidget* home)> then) : m_then(std::move(then)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QWidget* window = static_cast<QWidget*>(watched)->window();
            if (qobject_cast<VantorMain*>(window)) {
                qApp->removeEventFilter(this);
                // The paint under way draws the whole window: what follows
                // comes once all of it is done.
                QTimer::singleShot(0, window, [this, window] { m_then(window); });
            }
        }
        return false;
    }

private:
    std::function<void(QWidget*)> m_then;
};

// For measuring the start: with VANTOR_QUIT_AT_HOME set, the program says
// when the home screen's first picture has been drawn, with its peak memory
// so far, and quits (bench/bench_startup). The first paint, not the show:
// what is made only when it is first drawn counts as part of the start.
void quitAtHome()
{
    QFile status(QStringLiteral("/proc/self/status"));
    QByteArray peak;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                peak = line.mid(6).simplified();
        }
    }
    std::fprintf(stderr, "home screen shown (peak %s)\n", peak.constData());
    std::fflush(stderr);
    QCoreApplication::quit();
}

// A run that ended during an unused-space erasure (killed, crashed) left its
// fill on the volume; it goes before anything else, so the volume is not
// left full. Every volume a fill can be run on is looked at (never a network
// share that might not answer), the same ones the unused-space page offers;
// a program run under another root folder (VANTOR_ROOT, as every test runs
// it) stays inside it and never touches the computer's own volumes. Each fill names its owner
// and holds a lock while it works: the engine removes only this user's fills
// whose process has ended and whose lock nobody holds, whoever starts and
// with whichever data folder, so a fill at work is never touched. A folder of
// the name earlier versions used, which names no owner, goes only while no
// run holds this data folder's run lock.
void removeLeftoverFills()
{
    const QString prefix = Root::prefix();
    QStringList volumes;
    for (const VolumeFacts& volume : ErasableVolumes::listedVolumes()) {
        const QString& point = volume.mountPoint;
        if (ErasableVolumes::isErasable(volume) &&
            (prefix.isEmpty() || point == prefix || point.startsWith(prefix + QLatin1Char('/'))))
            volumes << point;
    }
    MainWipeThread::removeLeftoverWork(volumes);
}

// The fills a crashed run left and an update's leftovers touch no record:
// they go on a thread of their own while the home screen is made and drawn.
std::shared_future<void> beginRemovingLeftovers()
{
    // An update cut short by a kill leaves its staging folder and the copy
    // beside the bundle.
    const QString bundle = UpdateInstaller::bundlePathFor(QCoreApplication::applicationDirPath());
    return SideThreads::start([bundle] {
               removeLeftoverFills();
               UpdateStaging::removeLeftovers(bundle);
           })
        .share();
}

// What the home screen does not need for its first picture comes right after
// it, on a thread of its own: the records (a damaged database set aside, the
// journal's rows, the runs that never ended), once the leftovers are gone. A
// database set aside is told over the home screen, once.
void afterHomePainted(QWidget* home, const std::shared_future<void>& leftovers)
{
    const QPointer<QWidget> shown(home);
    // A database set aside, and the runs the program did not live to end,
    // closed meanwhile.
    auto tellNotice = [shown] {
        for (const QString& notice : {DamagedRecords::takeNotice(), UnendedRuns::takeNotice()}) {
            if (notice.isEmpty())
                continue;
            MessageBox box(QCoreApplication::translate("Startup", "Records"), notice, MessageIcon::Warning,
                           ButtonRole::Ok, shown);
            box.exec();
        }
    };
    VantorApp::GetInstance()->BeginRecordsSetUp(
        [leftovers] { leftovers.wait(); },
        [tellNotice] { QMetaObject::invokeMethod(qApp, tellNotice, Qt::QueuedConnection); });
}

int normalStart()
{
    // The start-up thread and the records database are under way; the
    // splash's thread waits for the database before the home screen opens.
    CheckApp();
    if (!LicenseAgreement::agreementAccepted()) {
        LicenseAgreement agreement(nullptr);
        if (agreement.exec() != 1) {
            // Nothing is cut short: an inventory begun already ends first.
            if (SplashThread* thread = SplashThread::takeEarly()) {
                thread->wait();
                delete thread;
            }
            VantorApp::GetInstance()->WaitForRecordsSetUp();
            return 0;
        }
    }
    const bool quit = qEnvironmentVariableIsSet("VANTOR_QUIT_AT_HOME");
    const std::shared_future<void> leftovers = beginRemovingLeftovers();
    AfterHomePainted homePainted([quit, leftovers](QWidget* home) {
        afterHomePainted(home, leftovers);
        if (quit)
            quitAtHome();
    });
    qApp->installEventFilter(&homePainted);

    auto* splash = new SplashScreenDlg(nullptr);
    splash->raise();
    splash->show();
    splash->SplashInit();
    const int result = QApplication::exec();
    qApp->removeEventFilter(&homePainted);

    // Windows without a parent are freed only now that the event loop has
    // ended and nothing of theirs can run any more: the splash with the home
    // screen it opened, then the working window. The records' set-up needs
    // none of them and ends meanwhile.
    delete splash;
    TracesMain::DestroyInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    VantorApp::GetInstance()->WaitForRecordsSetUp();
    VantorMain::waitForCloudProbes();
    return result;
}

// Appends a line to Scheduler.log, where the user looks for what became of
// a scheduled task, with its time as every line there.
void appendToLog(const QString& text)
{
    const QByteArray line = Logging::formatLine(QtWarningMsg, text).toUtf8() + '\n';
    const int fd = ::open(QFile::encodeName(LaunchAgentCron::logPath()).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        FileModes::writeAll(fd, line);
    ::close(fd);
}

// A request its hand-off's start did not take within this time never will:
// that start failed or never came.
const int kStaleRequestSeconds = 120;

void removeStaleRequests()
{
    if (!UserTempFolder::make().isEmpty())
        return;
    for (const bool files : {false, true}) {
        const QString request = launchRequestPath(files);
        const QFileInfo info(request);
        if (!info.exists() || info.lastModified().secsTo(QDateTime::currentDateTime()) < kStaleRequestSeconds)
            continue;
        const bool pending = readRecord(request, kLaunchRequestLength) == kPendingRecord;
        removeFile(request);
        removeFile(launcherNamePath(files));
        if (pending)
            appendToLog(QStringLiteral("Scheduled task (%1) not run: its request %2 was left by a start that "
                                       "did not reach the program, and was removed.")
                            .arg(files ? QStringLiteral("files and folders") : QStringLiteral("traces"), request));
    }
}

// The warning in the language and the look the settings name, read without
// writing them.
// Closes the runs no process lives to end, and tells the user what they left.
void closeUnendedRuns(bool unattended)
{
    UnendedRuns::closeAll();
    const QString notice = UnendedRuns::takeNotice();
    if (!notice.isEmpty())
        tell(unattended, QCoreApplication::translate("Startup", "Records"), notice);
}

int warnSecondInstance(VantorApp* app)
{
    const QSettings settings(VantorApp::dataFolder() + QStringLiteral("/vxf_setting.plist"),
                             PlistFormat::format());
    // Settings that name no language yet (a data folder the first instance
    // has only begun to fill) mean the session's language, as the first start takes it.
    const QVariant type = settings.value(QStringLiteral("LanguageType"));
    app->setLanguageType(type.isValid() ? PlistFormat::toInt(type) : systemLanguage());
    // The look the home screen of the running instance shows.
    Theme::apply(PlistFormat::toInt(settings.value(QStringLiteral("ThemeIndex"), 0)));
    QString title, text;
    secondInstanceWarning(app, &title, &text);
    MessageBox box(title, text, MessageIcon::Warning, ButtonRole::Ok, nullptr);
    box.exec();
    return 1;
}

} // namespace

int start(const QString& taskName, const QString& applicationDir)
{
    TaskName = taskName;
    const Role role = roleOf(TaskName);
    if (role == Role::Relaunch)
        return relaunch(applicationDir);

    // Whether a hand-off opened this start: then it is a scheduled one, even
    // when its request is not there to be taken.
    const QString handedOff = role == Role::Privileged ? takeHandOffMark() : QString();
    const bool handedOffFiles = handedOff == QLatin1String("VantorLauncherFileFolder");
    VantorApp* app = VantorApp::GetInstance();
    app->setLanguageType(LangEnglish);
    // Root runs and loads nothing another user can change: with such a file
    // or folder in the bundle (or above it), nothing of the bundle is read,
    // no default file, no translation, no module, and nothing is started.
    const QString program = applicationDir + QStringLiteral("/VantorFileEraser");
    if (role == Role::HandOff || !handedOff.isEmpty()) {
        const QString untrusted = SchedulerTask::programRefusal(program);
        if (!untrusted.isEmpty()) {
            qWarning().noquote() << QStringLiteral("Scheduled erasure not run: %1").arg(untrusted);
            return 1;
        }
    } else {
        const QString untrusted = SchedulerTask::rootStartRefusal(program);
        if (!untrusted.isEmpty()) {
            tell(false, QStringLiteral("Vantor File Eraser"), untrusted);
            return 1;
        }
    }
    // A data folder another user may change is not used, not even created in:
    // nothing is read from it or written to it.
    QString foreignFolder;
    DataFolder::Ownership ownership = DataFolder::ownership(&foreignFolder);
    const QString dataProblem = ownership == DataFolder::Ownership::Own ? DataFolder::make() : QString();
    if (ownership == DataFolder::Ownership::Own && dataProblem.isEmpty())
        ownership = DataFolder::ownership(&foreignFolder);
    const bool dataUsable = ownership == DataFolder::Ownership::Own && dataProblem.isEmpty();
    SingleInstance instance;
    const bool onlyInstance = dataUsable && instance.claim();
    // A start by hand beside a running instance says so before it changes
    // anything of that instance's files or of the work it may be doing.
    if (dataUsable && role == Role::Privileged && !onlyInstance && handedOff.isEmpty()) {
        // A run that ended with its process is recorded all the same: the
        // running instance may never start again.
        UnendedRuns::closeAll();
        const int result = warnSecondInstance(app);
        const QString notice = UnendedRuns::takeNotice();
        if (!notice.isEmpty()) {
            app->m_bundleResourcesPath = bundleResourcesPath(applicationDir);
            loadTranslators(app, app->m_bundleResourcesPath);
            tell(false, QCoreApplication::translate("Startup", "Records"), notice);
        }
        return result;
    }
    // The start a hand-off opened takes the request left for it and runs the
    // scheduled task: nobody is there to answer a question. A start by hand
    // opens the window whatever it finds; a request that the start of its
    // hand-off never took is removed, and the log says so.
    bool requestOfFiles = false;
    bFileEraserLauncher =
        role == Role::Privileged && !handedOff.isEmpty() &&
        takeLaunchRequest(handedOffFiles ? RequestKind::FileFolder : RequestKind::Traces, &requestOfFiles);
    if (role == Role::Privileged && handedOff.isEmpty() && dataUsable)
        removeStaleRequests();
    // A scheduled start whose request is gone (taken or removed by another
    // start of this user) records that its task did not run; it never becomes
    // a start that waits for a window.
    const bool requestGone = !handedOff.isEmpty() && !bFileEraserLauncher;
    const bool unattended = role == Role::HandOff || bFileEraserLauncher || requestGone;
    // A start that shows the splash leaves the rest of the settings and the
    // system facts to the splash's thread, and the records database (with the
    // runs that never ended) to a thread of its own. The database's set-up
    // begins as soon as the data folder is ready; the inventory as soon as the
    // five choices are read and the catalogues are in place (it names its
    // entries in the interface language). Both run while the interface font
    // is chosen. Every other start loads them here.
    const bool splashLoads = role == Role::Privileged && !bFileEraserLauncher && !requestGone && onlyInstance;
    if (dataUsable) {
        prepareDataFolder(app, applicationDir);
        // Made ready once the home screen is drawn (afterHomePainted); any
        // other start makes them ready with its settings.
        app->DeferRecordsSetUp(splashLoads);
        applyThemeRule(app, QGuiApplication::palette());
        applyLanguage(app);
        // The home screen's pictures are decoded while the rest of the start
        // goes on, in the look it will show.
        if (splashLoads) {
            const QSettings::SettingsMap* checked = app->checkedSettings();
            VantorMain::beginPictures(
                checked ? PlistFormat::toInt(checked->value(QStringLiteral("ThemeIndex"), 0)) == 1 : app->m_bDarkTheme);
        }
    } else {
        app->m_bundleResourcesPath = bundleResourcesPath(applicationDir);
    }
    loadTranslators(app, app->m_bundleResourcesPath);
    QString settingsNotice;
    bool homeNext = false;
    if (splashLoads) {
        app->ReadSettingsChoices();
        // Taken before the thread starts: from now on it alone looks at the file.
        settingsNotice = app->takeSettingsNotice();
        // The inventory writes the start to the log: before the agreement is
        // accepted it waits for the splash, as it always did.
        if (LicenseAgreement::agreementAccepted()) {
            SplashThread::startEarly();
            homeNext = true;
        }
    }
    // Nothing that draws can be made before the system's fonts are read, on
    // a thread of their own since the start, as are the first windows' sheets.
    if (dataUsable)
        chooseInterfaceFont(app->languageType() == LangJapanese, homeNext);
    if (!dataProblem.isEmpty()) {
        // Without its data folder the program could keep no settings and no
        // record of what it erases: it says so and does not start.
        tell(unattended, QCoreApplication::translate("Startup", "Data Folder"),
             QCoreApplication::translate("Startup",
                                         "The data folder %1 could not be created (%2). Vantor File "
                                         "Eraser keeps its settings and the records of every erasure "
                                         "there and cannot start without it.")
                 .arg(FileNames::shown(DataFolder::path()), FileNames::shown(dataProblem)));
        return 1;
    }
    if (!dataUsable) {
        // Records kept where another user can plant links or files could be
        // lost or forged unseen; the program says which folder is in the way.
        const bool itself = foreignFolder == DataFolder::path();
        const char* source =
            itself ? (ownership == DataFolder::Ownership::OtherOwner
                          ? QT_TRANSLATE_NOOP("Startup",
                                              "The data folder %1 belongs to another user. Vantor File Eraser "
                                              "keeps its settings and the records of every erasure there and "
                                              "does not start while another user can change them.")
                          : QT_TRANSLATE_NOOP("Startup",
                                              "Other users can change what the data folder %1 holds. Vantor "
                                              "File Eraser keeps its settings and the records of every erasure "
                                              "there and does not start while another user can change them."))
            : ownership == DataFolder::Ownership::OtherOwner
                ? QT_TRANSLATE_NOOP("Startup",
                                    "The data folder %1 cannot be used: the folder %2 belongs to another "
                                    "user. Vantor File Eraser keeps its settings and the records of every "
                                    "erasure there and does not start while another user can change them.")
                : QT_TRANSLATE_NOOP("Startup",
                                    "The data folder %1 cannot be used: other users can change what the "
                                    "folder %2 holds. Vantor File Eraser keeps its settings and the records "
                                    "of every erasure there and does not start while another user can "
                                    "change them.");
        const QString text = QCoreApplication::translate("Startup", source);
        tell(unattended, QCoreApplication::translate("Startup", "Data Folder"),
             itself ? text.arg(FileNames::shown(DataFolder::path()))
                    : text.arg(FileNames::shown(DataFolder::path()), FileNames::shown(foreignFolder)));
        return 1;
    }
    if (!splashLoads) {
        app->UpdateSettings();
        settingsNotice = app->takeSettingsNotice();
    }
    if (!settingsNotice.isEmpty())
        tell(unattended, QCoreApplication::translate("Startup", "Settings"), settingsNotice);
    // A records database set aside is told once: by the home screen when
    // the splash made the records ready, here for every other start.
    if (!splashLoads) {
        const QString recordsNotice = DamagedRecords::takeNotice();
        if (!recordsNotice.isEmpty())
            tell(unattended, QCoreApplication::translate("Startup", "Records"), recordsNotice);
    }
    // A run the program did not live to end is closed honestly before any
    // window lists it, also beside another instance: a live run holds its
    // own lock and is left alone.
    if (!splashLoads && dataUsable)
        closeUnendedRuns(unattended);

    // A scheduled start never waits for a click: it hands off, and the
    // privileged start runs the task beside an open program (waiting while
    // that one erases) instead of meeting the second-instance warning.
    if (role == Role::HandOff) {
        const bool files = TaskName == QLatin1String("VantorLauncherFileFolder");
        SchedulerTask::noteStarted(files ? SchedulerTask::Files : SchedulerTask::Traces);
        Logging::event(QStringLiteral("Scheduled task due (%1): starting Vantor File Eraser to run it.")
                           .arg(TaskName == QLatin1String("VantorLauncherFileFolder")
                                    ? QStringLiteral("files and folders")
                                    : QStringLiteral("traces")));
        return handOff(applicationDir, instance);
    }

    if (!splashLoads)
        removeLeftoverFills();

    if (bFileEraserLauncher)
        return launcherMode(app, requestOfFiles);
    if (requestGone) {
        QString why = UserTempFolder::make();
        if (why.isEmpty())
            why = refusalText(Refusal::HandOffGone, {launchRequestPath(handedOffFiles)});
        return refuseScheduledStart(handedOffFiles, why);
    }
    if (!onlyInstance)
        return warnSecondInstance(app);
    // The user's scheduled tasks are the program's: when it was moved, they
    // start it from its new place from now on, and the user hears so.
    const QString moved = SchedulerTask::followMovedProgram();
    if (!moved.isEmpty())
        tell(false, QCoreApplication::translate("Startup", "Schedule Erasure"), moved);
    // Without the user's own temporary folder no scheduled erasure can run
    // and no answer to the agreement is kept: the user hears who stands in
    // the way before anything else asks.
    const QString blocked = UserTempFolder::make();
    if (!blocked.isEmpty())
        tell(false, QStringLiteral("Vantor File Eraser"),
             QCoreApplication::translate("Startup",
                                         "Scheduled erasures cannot run and the answer to the agreement cannot be "
                                         "kept: %1.")
                 .arg(localRefusal(blocked)));
    // A task whose time passed without a run is told once, here and in Scheduler.log.
    const QString missed = SchedulerTask::missedTasks();
    if (!missed.isEmpty())
        tell(false, QCoreApplication::translate("Startup", "Schedule Erasure"), missed);
    return normalStart();
}

namespace {

void writeOutputToSchedulerLog()
{
    const int fd = LaunchAgentCron::openLog();
    if (fd < 0)
        return;
    ::dup2(fd, STDOUT_FILENO);
    ::dup2(fd, STDERR_FILENO);
    ::close(fd);
}

// A start as root where another user could change what Qt's application
// object reads and loads ends before that object is made: making it reads
// the program's folder (a qt.conf there says where plug-ins come from, and
// its plug-in folders are searched) and loads what it finds. So nothing is
// shown in a window: the refusal goes where a start without one says
// things, a scheduled start's to its log. 0 when the start may go on; the
// rest of what the program runs and loads is looked at by the start.
int refuseUntrustedRootStart(Role role, const QString& program)
{
    const bool scheduled = role == Role::HandOff || (role == Role::Privileged && !handOffMark().isEmpty());
    const auto reach = SchedulerTask::RootReach::WhatQtLoads;
    const QString untrusted = scheduled ? SchedulerTask::programRefusal(program, reach)
                                        : SchedulerTask::rootStartRefusal(program, reach);
    if (untrusted.isEmpty())
        return 0;
    if (scheduled)
        qWarning().noquote() << QStringLiteral("Scheduled erasure not run: %1").arg(untrusted);
    else
        std::fprintf(stderr, "%s\n", qPrintable(untrusted));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    // No setuid start: the outer bundle starts us as the user, and Qt reads
    // plug-ins and settings from paths the calling user controls.
    const QString taskName = taskNameFromArgument(argc > 1 ? argv[1] : nullptr);
    // A file size limit or a closed pipe ends a write with an error the run
    // reports, not the process; and the first walk of the chosen folders
    // already has all the open files the system allows.
    ProcessLimits::prepare();
    const Role role = roleOf(taskName);
    // The environment is set whole before any thread of the start runs:
    // changing it while another thread reads it may leave that thread
    // reading freed memory.
    // Temporary files, the instance mark among them, go in a folder of the user's.
    DisplayProbe::useOwnTempFolder();
    if (role != Role::Relaunch) {
        // A scheduled start may come while its user is logged out: the erasure
        // still runs and writes its records, only nobody sees the window.
        DisplayProbe::useOffscreenWithoutDisplay();
        // Cron gives its jobs no session folder; Qt would make one and say so in the log.
        DisplayProbe::useRuntimeFolder();
    }
    DisplayProbe::drawWithoutOpenGL();
    // The fonts' set-up is the longest step before the first window: it is
    // under way first, while Qt and the settings are made ready. A hand-off's
    // begins once what the start says goes to the log.
    const bool showsWindows = role != Role::Relaunch && role != Role::HandOff;
    if (showsWindows)
        Theme::beginFontSetUp();
    // A start that shows windows has the heap its window's thread needs up
    // to the first one made ready beside it.
    StartHeap::prepare(showsWindows ? StartHeap::kFirstWindowBytes : 0);
    // For a start as root, the program as the system knows it, as Qt finds
    // it and its folder; empty for any other user's. Worked out once the
    // fonts' set-up is under way: it is the first use of Qt's files and
    // names, which costs a millisecond.
    const QString rootProgram =
        ::geteuid() == 0 ? QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path() +
                               QStringLiteral("/VantorFileEraser")
                         : QString();
    // Names the user picks or drops are carried as the bytes they are on disk.
    FileNames::useExactNames();
    // A start by a task's crontab line writes what it and the run it hands
    // off to say to Scheduler.log, making the data folder first when it is
    // gone: the line itself needs neither, so a removed folder never keeps
    // the task from running.
    if (role == Role::HandOff)
        writeOutputToSchedulerLog();
    if (role != Role::Relaunch) {
        // Scheduled runs append what they say to Scheduler.log: each line
        // carries its time.
        Logging::useTimestamps();
        if (!showsWindows)
            Theme::beginFontSetUp();
        // As root, all the program runs and loads is looked at meanwhile
        // too; the start takes the answer before it reads anything of it.
        if (!rootProgram.isEmpty())
            SchedulerTask::beginRootCheck(rootProgram);
        // A start that shows windows draws its first ones with these sheets:
        // the focus ring's, given to the whole application right after it
        // is made, the splash's and the home screen's. They are compiled in.
        if (role != Role::HandOff)
            Theme::beginReadingSheetsOf(
                {QStringLiteral("Focus"), QStringLiteral("SplashScreenDlg"), QStringLiteral("VantorMain")});
    }
    // On a screen that scales the interface, pictures come from their "@2x"
    // drawings (style sheets, icons) and keep their size in device-independent
    // pixels, so they are as sharp as the text.
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // As root, what Qt's application object reads and loads from the
    // program's folder is looked at before it is made, from where the system
    // says the program is, as Qt finds it; any other user's start has
    // nothing to look at.
    if (!rootProgram.isEmpty()) {
        const int refused = refuseUntrustedRootStart(role, rootProgram);
        // Ended at once: the threads begun above may still be at work, and
        // the process's statics are not taken down under them.
        if (refused != 0) {
            std::fflush(nullptr);
            ::_exit(refused);
        }
    }
    QApplication application(argc, argv);
    // A hand-off shows no window and ends at once.
    if (showsWindows) {
        Images::beginWarmUp();
        Theme::beginFontList();
    }
    // A termination request stops a run as its Stop button does, then ends the process.
    SignalStop::install();
    Launcher::setDesktopOpener([](const QUrl& url) { return QDesktopServices::openUrl(url); });
    // Every window the desktop lists (task bar, window switcher) carries the
    // program's name, also the ones Qt makes for us.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Vantor File Eraser"));
    // The keyboard focus shows from the first window on, messages at start included.
    Theme::applyFocusRing();
    // Rounded windows keep their corners where no compositor runs.
    Frameless::cutRoundedWindows();
    const int result = start(taskName, QCoreApplication::applicationDirPath());
    Images::finishDecoding();
    Theme::waitForFontList();
    // Ended by a signal, whichever loop saw the end first: the caller hears which.
    return SignalStop::pendingSignal() != 0 ? 128 + SignalStop::pendingSignal() : result;
}

} // namespace Startup

void CheckApp()
{
    // Every process with a window is a foreground application on the Linux
    // desktops, so there is nothing to switch, agent or not.
}
