#include "scheduler/SchedulerTask.h"

#include "engine/WipeNote.h"

#include "app/VantorApp.h"
#include "pages/FileFolder.h"
#include "platform/CommandRunner.h"
#include "platform/DataFolder.h"
#include "platform/FileModes.h"
#include "platform/FileNames.h"
#include "platform/FolderWalk.h"
#include "platform/LaunchAgentCron.h"
#include "platform/Logging.h"
#include "platform/PlistFormat.h"
#include "records/LocalDb.h"
#include "records/RecordsJournal.h"
#include "run/RunController.h"
#include "traces/SchedulerList.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SchedulerTask {

QString agentLabel(Kind kind)
{
    return kind == Files ? QStringLiteral("com.Vantor.VantorLauncherFileFolder")
                         : QStringLiteral("com.Vantor.VantorLauncher");
}

QString agentPath(Kind kind)
{
    return DataFolder::configPath() + QStringLiteral("/LaunchAgents/") + agentLabel(kind) +
           QStringLiteral(".plist");
}

QString launcherArgument(Kind kind)
{
    return kind == Files ? QStringLiteral("VantorLauncherFileFolder") : QStringLiteral("VantorLauncher");
}

QString passwordFilePath()
{
    return DataFolder::path() + QStringLiteral("/.Launcher/.VantorFileEraser");
}

QString programPath()
{
    return QDir(QCoreApplication::applicationDirPath()).absolutePath() + QStringLiteral("/VantorFileEraser");
}

QSettings::SettingsMap agentMap(Kind kind, int frequency, const QTime& time, const QDate& today,
                                const QString& program)
{
    QSettings::SettingsMap map;
    if (frequency < Daily || frequency > Monthly || !time.isValid())
        return map;
    map.insert(QStringLiteral("Label"), agentLabel(kind));
    map.insert(QStringLiteral("OnDemand"), true);
    map.insert(QStringLiteral("ProgramArguments"), QVariantList{program, launcherArgument(kind)});
    const QString group = QStringLiteral("StartCalendarInterval/");
    map.insert(group + QStringLiteral("Hour"), int(time.hour()));
    map.insert(group + QStringLiteral("Minute"), int(time.minute()));
    if (frequency == Weekly)
        map.insert(group + QStringLiteral("Weekday"), int(today.dayOfWeek()));
    else if (frequency == Monthly)
        map.insert(group + QStringLiteral("Day"), int(today.day()));
    return map;
}

namespace {

// "<path>: <what the system said>", for the user to act on.
void tellWhy(QString* why, const QString& path, int error)
{
    if (why)
        *why = QCoreApplication::translate("SchedulerTask", "%1 could not be written (%2)")
                   .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& data, int mode, QString* why)
{
    const QString folder = QFileInfo(path).absolutePath();
    errno = 0;
    if (!FileModes::makePath(folder)) {
        // A folder of the path that is a file leaves errno at EEXIST; say what it means.
        tellWhy(why, folder, errno == 0 || errno == EEXIST ? ENOTDIR : errno);
        return false;
    }
    const QByteArray target = QFile::encodeName(path);
    QByteArray temp = QFile::encodeName(folder) + "/.tmp-XXXXXX";
    // mkstemp makes the file 0600 with O_EXCL, so nothing else ever sees it half-written or opened wider.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        tellWhy(why, path, errno);
        return false;
    }
    int error = 0;
    auto step = [&error](bool ok) {
        if (!ok && error == 0)
            error = errno ? errno : EIO;
        return ok;
    };
    errno = 0;
    bool ok = step(FileModes::writeAll(fd, data));
    ok = ok && step(::fchmod(fd, mode_t(mode)) == 0) && step(::fsync(fd) == 0);
    ok = step(::close(fd) == 0) && ok;
    // rename replaces a link at the target name, never writes through it.
    ok = ok && step(::rename(temp.constData(), target.constData()) == 0);
    if (!ok) {
        ::unlink(temp.constData());
        tellWhy(why, path, error);
    }
    return ok;
}

bool writeAgent(Kind kind, int frequency, const QTime& time, const QDate& today, QString* why)
{
    const QSettings::SettingsMap map = agentMap(kind, frequency, time, today, programPath());
    if (map.isEmpty()) {
        if (why)
            *why = QCoreApplication::translate("SchedulerTask", "no frequency or time is chosen");
        return false;
    }
    // An agent whose entry could not be put into the crontab is not written:
    // the task stays as it was and the user hears which folder stands in the way.
    QString problem;
    LaunchAgentCron::entryText(map, qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("XAUTHORITY"),
                               &problem);
    if (!problem.isEmpty()) {
        if (why)
            *why = problem;
        return false;
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!PlistFormat::write(buffer, map)) {
        tellWhy(why, agentPath(kind), EIO);
        return false;
    }
    return writeFileAtomically(agentPath(kind), buffer.data(), 0644, why);
}

bool reloadAgents(Kind kind, QString* why)
{
    bool own = true;
    for (Kind each : {Traces, Files}) {
        const QString path = agentPath(each);
        CommandRunner::instance()->run(QStringLiteral("launchctl"), {QStringLiteral("unload"), path});
        const CommandRunner::Result loaded =
            CommandRunner::instance()->run(QStringLiteral("launchctl"), {QStringLiteral("load"), path});
        if (each == kind) {
            own = loaded.ok();
            if (!own && why)
                *why = QString::fromUtf8(loaded.output).trimmed();
        }
    }
    return own;
}

bool writeList(const QString& path, const QStringList& entries, QString* why)
{
    const SchedulerList::Document doc = SchedulerList::document(entries);
    if (doc.problem == SchedulerList::Document::TooLarge) {
        if (why)
            *why = QCoreApplication::translate(
                       "SchedulerTask", "the task list would be larger than %1 MB, the most a task list can "
                                        "hold. Choose fewer items, or folders that hold them")
                       .arg(SchedulerList::kMaxBytes / (1024 * 1024));
        return false;
    }
    if (doc.problem == SchedulerList::Document::UnwritableName) {
        if (why)
            *why = QCoreApplication::translate(
                       "SchedulerTask", "the name of %1 holds a control character, which a task list cannot "
                                        "keep. Rename it, or choose the folder that holds it")
                       .arg(FileNames::shown(entries.at(doc.entry)));
        return false;
    }
    return writeFileAtomically(path, doc.bytes, 0644, why);
}

QStringList readList(const QString& path, QString* problem)
{
    QStringList entries;
    if (problem)
        problem->clear();
    auto say = [problem](const QString& text) {
        if (problem)
            *problem = text;
    };
    // Read whole or not at all: a list that cannot be read is never taken for
    // an empty one, nor for one with some entries cut short. A task whose list
    // is gone has nothing it could run: that is said, never taken for an
    // empty list. Never blocks on a FIFO planted there, never reads through a link.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        say(refusalText(Refusal::ListMissing));
        return entries;
    }
    if (fd < 0) {
        say(refusalText(Refusal::ListUnreadable, {QString::fromLocal8Bit(std::strerror(errno))}));
        return entries;
    }
    struct stat st;
    QFile file;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        say(refusalText(Refusal::ListDamaged));
        return entries;
    }
    const SchedulerList::Reading reading = st.st_size > SchedulerList::kMaxBytes
                                               ? SchedulerList::Reading::TooLarge
                                               : SchedulerList::read(file, &entries);
    if (reading == SchedulerList::Reading::TooLarge) {
        say(refusalText(Refusal::ListTooLarge, {QString::number(SchedulerList::kMaxBytes / (1024 * 1024))}));
    } else if (reading == SchedulerList::Reading::Damaged) {
        say(refusalText(Refusal::ListDamaged));
    }
    if (reading != SchedulerList::Reading::Read)
        entries.clear();
    return entries;
}

bool removeSavedPassword()
{
    const QString path = passwordFilePath();
    const QByteArray native = QFile::encodeName(path);
    // The file held a password in plain text: its bytes are overwritten
    // before its name goes, so the freed blocks do not keep it. A link there
    // is removed, never written through.
    const int fd = ::open(native.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        struct stat st;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
            FileModes::writeAll(fd, QByteArray(int(qMin<off_t>(st.st_size, 1 << 20)), '\0'));
            ::fsync(fd);
        }
        ::close(fd);
    }
    const bool gone = ::unlink(native.constData()) == 0 || errno == ENOENT;
    // Its folder held nothing else; an emptied one goes with it.
    ::rmdir(QFile::encodeName(QFileInfo(path).absolutePath()).constData());
    return gone;
}

namespace {

QStringList expandEntry(const QString& entry)
{
    const int slash = entry.lastIndexOf(QLatin1Char('/'));
    const QString name = entry.mid(slash + 1);
    const bool wildcard = name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')) ||
                          name.contains(QLatin1Char('['));
    if (!wildcard || slash < 0)
        return {entry};
    QStringList matches;
    const QDir folder(entry.left(slash).isEmpty() ? QStringLiteral("/") : entry.left(slash));
    const QFileInfoList found = folder.entryInfoList(
        {name}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& info : found)
        matches << info.absoluteFilePath();
    return matches;
}

} // namespace

namespace {

// The entry as the file system knows it: the folder it lies in resolved
// through its links and "..", its own name kept (a link there is removed,
// never followed). A name that is itself "." or ".." stands for the folder it
// leads to. Only full paths come here.
QString canonicalEntry(const QString& absolute)
{
    const int slash = absolute.lastIndexOf(QLatin1Char('/'));
    const QString name = absolute.mid(slash + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
        const QString whole = QFileInfo(absolute).canonicalFilePath();
        return whole.isEmpty() ? QDir::cleanPath(absolute) : whole;
    }
    const QString parent = slash <= 0 ? QStringLiteral("/") : absolute.left(slash);
    const QString real = QFileInfo(parent).canonicalFilePath();
    if (real.isEmpty())
        return QDir::cleanPath(absolute);
    return real == QLatin1String("/") ? real + name : real + QLatin1Char('/') + name;
}

bool ownedByUserOrRoot(const struct stat& st)
{
    return st.st_uid == ::geteuid() || st.st_uid == 0;
}

// Whether a user other than this one (or the administrator) can change what
// lies in the folder: it is someone else's, or it is open for writing to
// others without the sticky bit that keeps their hands off our entries.
bool othersMayChange(const struct stat& st)
{
    if (!ownedByUserOrRoot(st))
        return true;
    if (st.st_mode & S_ISVTX)
        return false;
    return (st.st_mode & S_IWOTH) || ((st.st_mode & S_IWGRP) && st.st_gid != ::getegid());
}

} // namespace

QString entryRefusal(const QString& canonicalPath, const SystemPathCheck& protectedFolders)
{
    if (protectedFolders.refuses(canonicalPath))
        return refusalText(Refusal::ProtectedFolder);
    struct stat st;
    if (::lstat(QFile::encodeName(canonicalPath).constData(), &st) == 0 && !ownedByUserOrRoot(st))
        return refusalText(Refusal::OtherUsersEntry);
    QString folder = canonicalPath;
    while (folder != QLatin1String("/")) {
        folder = QFileInfo(folder).path();
        if (::lstat(QFile::encodeName(folder).constData(), &st) == 0 && othersMayChange(st))
            return refusalText(Refusal::FolderOthersMayChange);
    }
    return QString();
}

QString listRefusal(const QString& listPath)
{
    struct stat st;
    if (::lstat(QFile::encodeName(listPath).constData(), &st) != 0)
        return QString(); // no list: readList says so
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)))
        return refusalText(Refusal::ListNotOwn);
    return QString();
}

EraseRequest scheduledRequest(const QStringList& entries, bool traces, int algorithm, int verification,
                              const QString& refusal, const std::function<void()>& meanwhile)
{
    EraseRequestBuilder builder(algorithm, verification);
    // The protected folders as they are when the run starts, looked up once for all its entries.
    const SystemPathCheck protectedFolders;
    int sinceMeanwhile = 0;
    for (QString entry : entries) {
        if (meanwhile && ++sinceMeanwhile == 256) {
            sinceMeanwhile = 0;
            meanwhile();
        }
        // An entry that is no full path names nothing for sure: read from "/",
        // "srv/x" would be "/srv/x", and "", "." and ".." the whole file system.
        // It is not erased; its row shows it as written, an empty one as "".
        if (!entry.startsWith(QLatin1Char('/'))) {
            const QString shown =
                entry.trimmed().isEmpty() ? QLatin1Char('"') + entry + QLatin1Char('"') : entry;
            builder.addRefused(shown,
                               refusal.isEmpty() ? refusalText(Refusal::NotFullPath) : refusal,
                               true);
            continue;
        }
        // A list that may not be run is not even expanded: each entry is recorded as refused.
        if (!refusal.isEmpty()) {
            builder.addRefused(entry, refusal);
            continue;
        }
        if (traces && entry.contains(QLatin1String("Trash")))
            entry.remove(QStringLiteral("/*"));
        for (const QString& match : expandEntry(entry)) {
            const QString path = canonicalEntry(match);
            // Checked as a choice on the files page is, now that it is to be erased.
            const QString why = entryRefusal(path, protectedFolders);
            if (!why.isEmpty()) {
                builder.addRefused(path, why);
                continue;
            }
            // A files task erases its entries as the files page erases its rows; a
            // traces folder goes whole, as the traces page gives it. The builder
            // notes what each path leads to now: the worker erases it only while it still does.
            bool taken = false;
            if (traces) {
                const QFileInfo info(path);
                const qint64 size = info.isDir() && !info.isSymLink() ? FolderWalk::folderBytes(path)
                                    : info.isFile()                   ? info.size()
                                                                      : 0;
                taken = builder.addFileSelection(path, size);
            } else {
                taken = builder.addChosenPath(path);
            }
            // A files entry the user chose that is gone fails, so the user learns of
            // it; a trace that is not there is simply nothing to erase, as on the
            // traces page (the catalog names traces that may or may not exist).
            if (!taken && !traces)
                builder.addRefused(path, QString());
        }
    }
    return builder.finish();
}

EraseRequest scheduledRun(const QString& listPath, bool traces, int algorithm, int verification,
                          const std::function<void()>& meanwhile)
{
    QString problem;
    const QStringList entries = readList(listPath, &problem);
    QString refusal = listRefusal(listPath);
    if (refusal.isEmpty())
        refusal = problem;
    if (!refusal.isEmpty()) {
        // Said where a scheduled run's output goes (Scheduler.log), as well as in its records.
        qWarning().noquote() << QStringLiteral("Scheduled erasure: %1: %2; nothing of it is erased.")
                                    .arg(QDir::toNativeSeparators(listPath), refusal);
    }
    if (!refusal.isEmpty() && entries.isEmpty()) {
        // Nothing of the list can be named: the list itself is the run's one
        // item, failed with the reason, so the run is recorded "Failed" and
        // nothing is touched.
        EraseRequestBuilder builder(algorithm, verification);
        builder.addRefused(listPath, refusal);
        return builder.finish();
    }
    return scheduledRequest(entries, traces, algorithm, verification, refusal, meanwhile);
}

QString recordRefusedRun(bool traces, const QString& why, int* items, int settleWaitMs)
{
    VantorApp* app = VantorApp::GetInstance();
    const QString list = traces ? app->m_tracesSchedulerPath : app->m_fileSchedulerPath;
    EraseRequest request = scheduledRequest(readList(list), traces, app->m_algorithmId, app->m_verification, why);
    if (request.items.isEmpty()) {
        // An empty list still leaves a row that says why the task did not run.
        EraseRequestBuilder builder(app->m_algorithmId, app->m_verification);
        builder.addRefused(list, why);
        request = builder.finish();
    }
    // As the scheduled run itself would be recorded: its kind, the scheduled eraser type.
    app->ErasureKind = traces ? 0 : 2;
    app->CurrentProcess = traces ? PageTraces : PageFilesFolders;
    app->m_processMode = kScheduledEraserType;
    RunController::Options options;
    options.processType = app->ErasureKind;
    options.eraserType = kScheduledEraserType;
    options.page = app->CurrentProcess;
    RunController run(request, options);
    QEventLoop loop;
    QObject::connect(&run, &RunController::finished, &loop, &QEventLoop::quit);
    if (!run.start())
        return QString();
    if (!run.isFinished())
        loop.exec();
    // The process ends after this: the cloud's answers are waited for, a while.
    if (!run.cloudSettled()) {
        QObject::disconnect(&run, nullptr, &loop, nullptr);
        QObject::connect(&run, &RunController::cloudSettledChanged, &loop, &QEventLoop::quit);
        QTimer::singleShot(settleWaitMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (items)
        *items = request.items.size();
    return run.processId();
}

void logRunEnd(const QString& processId, const QString& how, int erased, int failed, int total)
{
    // Where the rows are now: while the journal holds rows, the run's rows wait there too.
    const QString where = RecordsJournal::isPending()
                              ? QStringLiteral("records kept in %1 until they can be written to %2")
                                    .arg(RecordsJournal::path(), LocalDb::databasePath())
                              : QStringLiteral("records in %1").arg(LocalDb::databasePath());
    Logging::event(QStringLiteral("Run %1 ended %2: %3 erased, %4 failed, %5 in all. Its report: the Reports "
                                  "page of Vantor File Eraser, process %1 (%6).")
                       .arg(processId, how)
                       .arg(erased)
                       .arg(failed)
                       .arg(total)
                       .arg(where));
}

JobList scheduledItems(const QStringList& entries, bool traces, int algorithm, int verification)
{
    return scheduledRequest(entries, traces, algorithm, verification, QString()).items;
}

} // namespace SchedulerTask
