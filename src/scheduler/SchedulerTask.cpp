#include "scheduler/SchedulerTask.h"

#include "engine/WipeNote.h"

#include "app/VantorApp.h"
#include "pages/FileFolder.h"
#include "platform/AccessList.h"
#include "platform/CommandRunner.h"
#include "platform/DataFolder.h"
#include "platform/FileModes.h"
#include "platform/FileNames.h"
#include "platform/EntryRoad.h"
#include "platform/FolderWalk.h"
#include "platform/Launcher.h"
#include "platform/LaunchAgentCron.h"
#include "platform/Logging.h"
#include "platform/PlistFormat.h"
#include "platform/SideThreads.h"
#include "records/ErasingList.h"
#include "records/LocalDb.h"
#include "records/RecordsJournal.h"
#include "run/RunController.h"
#include "traces/SchedulerList.h"
#include "traces/TraceCatalog.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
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

namespace {

// Writes data to a new temporary file beside path (owner-only while it is
// written, then mode), flushed to disk; temp gets its name. Nothing of path
// changes yet: renaming temp over it is the step that replaces it.
bool stageFile(const QString& path, const QByteArray& data, int mode, QByteArray* temp, QString* why)
{
    const QString folder = QFileInfo(path).absolutePath();
    errno = 0;
    if (!FileModes::makePath(folder)) {
        // A folder of the path that is a file leaves errno at EEXIST; say what it means.
        tellWhy(why, folder, errno == 0 || errno == EEXIST ? ENOTDIR : errno);
        return false;
    }
    *temp = QFile::encodeName(folder) + "/.tmp-XXXXXX";
    // mkstemp makes the file 0600 with O_EXCL, so nothing else ever sees it half-written or opened wider.
    const int fd = ::mkostemp(temp->data(), O_CLOEXEC);
    if (fd < 0) {
        tellWhy(why, path, errno);
        temp->clear();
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
    if (!ok) {
        ::unlink(temp->constData());
        temp->clear();
        tellWhy(why, path, error);
    }
    return ok;
}

// Renames a staged file over path; rename replaces a link at the target
// name, never writes through it.
bool commitFile(const QByteArray& temp, const QString& path, QString* why)
{
    if (::rename(temp.constData(), QFile::encodeName(path).constData()) == 0)
        return true;
    const int error = errno;
    ::unlink(temp.constData());
    tellWhy(why, path, error);
    return false;
}

// The bytes of a task list, or why no run could read it.
bool listBytes(const QStringList& entries, QByteArray* bytes, QString* why)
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
    *bytes = doc.bytes;
    return true;
}

bool readAgentMap(const QString& path, QSettings::SettingsMap* map)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && PlistFormat::read(file, *map);
}

// The whole file, or nothing when there is none (exists says which).
QByteArray readWhole(const QString& path, bool* exists)
{
    QFile file(path);
    *exists = file.open(QIODevice::ReadOnly);
    return *exists ? file.readAll() : QByteArray();
}

// Puts the agent's entry into the crontab and then the agent (and the list,
// when given) in place. Until crontab has taken the entry nothing of the task
// that was set changes; should a file then fail to take its place, the old
// files and the old entry are put back.
bool replaceTask(Kind kind, const QSettings::SettingsMap& map, const QString& listPath, const QByteArray* list,
                 QString* why)
{
    QBuffer agentBytes;
    agentBytes.open(QIODevice::WriteOnly);
    const QString agent = agentPath(kind);
    if (!PlistFormat::write(agentBytes, map)) {
        tellWhy(why, agent, EIO);
        return false;
    }
    QByteArray agentTemp, listTemp;
    if (!stageFile(agent, agentBytes.data(), 0600, &agentTemp, why))
        return false;
    if (list && !stageFile(listPath, *list, 0600, &listTemp, why)) {
        ::unlink(agentTemp.constData());
        return false;
    }
    auto dropStaged = [&agentTemp, &listTemp] {
        ::unlink(agentTemp.constData());
        if (!listTemp.isEmpty())
            ::unlink(listTemp.constData());
    };
    // Loading replaces the entry of the label in one write of the table: the
    // old entry stays until crontab has taken the new one.
    const CommandRunner::Result loaded = CommandRunner::instance()->run(
        QStringLiteral("launchctl"), {QStringLiteral("load"), QFile::decodeName(agentTemp)});
    if (!loaded.ok()) {
        dropStaged();
        if (why)
            *why = QString::fromUtf8(loaded.output).trimmed();
        return false;
    }
    bool hadList = false;
    const QByteArray oldList = list ? readWhole(listPath, &hadList) : QByteArray();
    bool hadAgent = false;
    const QByteArray oldAgent = readWhole(agent, &hadAgent);
    const bool listPlaced = !list || commitFile(listTemp, listPath, why);
    if (listPlaced && commitFile(agentTemp, agent, why))
        return true;
    // Back to the task that was set: its list, its agent, its entry.
    dropStaged();
    if (list && listPlaced) {
        if (hadList)
            writeFileAtomically(listPath, oldList, 0600);
        else
            QFile::remove(listPath);
    }
    if (hadAgent) {
        writeFileAtomically(agent, oldAgent, 0600);
        CommandRunner::instance()->run(QStringLiteral("launchctl"), {QStringLiteral("load"), agent});
    } else if (writeFileAtomically(agent, agentBytes.data(), 0600)) {
        // No task was set before: its new entry goes again.
        CommandRunner::instance()->run(QStringLiteral("launchctl"), {QStringLiteral("unload"), agent});
        QFile::remove(agent);
    }
    return false;
}

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& data, int mode, QString* why)
{
    QByteArray temp;
    return stageFile(path, data, mode, &temp, why) && commitFile(temp, path, why);
}

namespace {

// "the folder X belongs to another user" or "other users can change the folder X".
QString foreignFolderText(DataFolder::Ownership ownership, const QString& folder)
{
    return ownership == DataFolder::Ownership::OtherOwner
               ? QCoreApplication::translate("SchedulerTask", "the folder %1 belongs to another user")
                     .arg(FileNames::shown(folder))
               : QCoreApplication::translate("SchedulerTask", "other users can change the folder %1")
                     .arg(FileNames::shown(folder));
}

// Why the configuration folder may not keep this user's tasks; empty when it may.
QString configRefusal()
{
    QString folder;
    const DataFolder::Ownership ownership = DataFolder::configOwnership(&folder);
    if (ownership == DataFolder::Ownership::Own)
        return QString();
    return QCoreApplication::translate("SchedulerTask",
                                       "the scheduled tasks are kept in %1, and %2: what is kept there would go "
                                       "into this user's crontab. Schedule the task from a session whose "
                                       "configuration folder (XDG_CONFIG_HOME) is this user's own")
        .arg(FileNames::shown(DataFolder::configPath()), foreignFolderText(ownership, folder));
}

} // namespace

bool setTask(Kind kind, int frequency, const QTime& time, const QDate& today, const QStringList* entries,
             QString* why, const QString& program)
{
    auto fail = [why](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    QString refusal = programRefusal(program);
    if (refusal.isEmpty())
        refusal = configRefusal();
    if (!refusal.isEmpty())
        return fail(refusal);
    // The agent keeps the user's own local time and day, as launchd reads
    // them; the line finds them on the daemon's clock every day anew.
    QSettings::SettingsMap map = agentMap(kind, frequency, time, today, program);
    if (map.isEmpty())
        return fail(QCoreApplication::translate("SchedulerTask", "no frequency or time is chosen"));
    const VantorApp* app = VantorApp::GetInstance();
    // A traces task runs the list the chosen traces made: one that names
    // nothing (traces this computer does not have) would fail at every run.
    if (kind == Traces && !entries) {
        QString problem;
        if (readList(app->m_tracesSchedulerPath, &problem).isEmpty())
            return fail(problem == refusalText(Refusal::ListEmpty)
                            ? QCoreApplication::translate(
                                  "SchedulerTask",
                                  "the traces chosen for scheduled erasure have no entries on this computer, so "
                                  "the task would erase nothing. Choose other traces in the settings (Click here "
                                  "to change traces Schedule Erasure settings) and schedule the task again")
                            : problem);
    }
    // The session's environment stays with the agent: the entry is the same
    // whenever it is made again, whatever the session that does it.
    const QSettings::SettingsMap environment = LaunchAgentCron::sessionEnvironment();
    for (auto it = environment.cbegin(); it != environment.cend(); ++it)
        map.insert(it.key(), it.value());
    // An entry that could not be put into the crontab is not even tried: the
    // task stays as it was and the user hears which folder stands in the way.
    QString problem;
    LaunchAgentCron::entryText(map, &problem);
    if (!problem.isEmpty())
        return fail(problem);
    QByteArray list;
    if (entries && !listBytes(*entries, &list, why))
        return false;
    return replaceTask(kind, map, kind == Files ? app->m_fileSchedulerPath : app->m_tracesSchedulerPath,
                       entries ? &list : nullptr, why);
}

namespace {

QString userName(uid_t uid)
{
    const passwd* owner = ::getpwuid(uid);
    return QCoreApplication::translate("SchedulerTask", "the user %1")
        .arg(owner ? QString::fromLocal8Bit(owner->pw_name) : QString::number(uid));
}

QString groupName(gid_t gid)
{
    const group* members = ::getgrgid(gid);
    return QCoreApplication::translate("SchedulerTask", "the group %1")
        .arg(members ? QString::fromLocal8Bit(members->gr_name) : QString::number(gid));
}

// Who other than root can change the file or folder: its owner when that is
// not root, every user or a group when they may write to it (a sticky folder
// of root's lets nobody replace what root put in it). Empty when nobody can.
// A link itself cannot be changed, only replaced through its folder.
QString changerOf(const struct stat& st)
{
    const bool sticky = S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX);
    if (S_ISLNK(st.st_mode))
        return QString();
    if (st.st_uid != 0)
        return userName(st.st_uid);
    if ((st.st_mode & S_IWOTH) && !sticky)
        return QCoreApplication::translate("SchedulerTask", "every user");
    if ((st.st_mode & S_IWGRP) && st.st_gid != 0 && !sticky)
        return groupName(st.st_gid);
    return QString();
}

// Who other than root the access list of the file or folder lets write to
// it: a user or a group it names, other than root's, whose rights the list's
// mask leaves writing. With such a list the permission bits show the mask
// where the group's rights were, so they alone cannot tell. Empty when
// nobody, or when the entry has no list; a list that cannot be read says
// so, and sets *unread.
QString listChanger(const QString& path, const struct stat& st, bool* unread)
{
    *unread = false;
    // With a list the group's bits are its mask: when they keep writing out,
    // no user or group the list names may write, and it is not read.
    if (S_ISLNK(st.st_mode) || !(st.st_mode & S_IWGRP))
        return QString();
    const QByteArray name = QFile::encodeName(path);
    QList<AccessList::Writer> writers;
    int failure = 0;
    const AccessList::Found found = AccessList::writers(
        [&name](char* buffer, size_t size) {
            return ::lgetxattr(name.constData(), AccessList::kAttribute, buffer, size);
        },
        &writers, &failure);
    *unread = found == AccessList::Found::Unreadable;
    if (*unread)
        return QCoreApplication::translate("SchedulerTask", "%1 could not be looked at (%2)")
            .arg(FileNames::shown(path), QString::fromLocal8Bit(std::strerror(failure)));
    for (const AccessList::Writer& writer : qAsConst(writers)) {
        if (writer.id != 0)
            return writer.group ? groupName(gid_t(writer.id)) : userName(uid_t(writer.id));
    }
    return QString();
}

} // namespace

namespace {

// The folders Qt 5 looks for its plug-ins in, below each folder it takes
// them from: those of the modules the program links and of what they load.
const char* const kPluginKinds[] = {"platforms", "platformthemes", "platforminputcontexts", "imageformats",
                                    "iconengines", "styles", "generic", "xcbglintegrations",
                                    "egldeviceintegrations", "sqldrivers", "bearer", "printsupport",
                                    "accessible", "accessiblebridge", "wayland-decoration-client",
                                    "wayland-graphics-integration-client", "wayland-shell-integration",
                                    "wayland-inputdevice-integration"};

// Who other than root can change what a start of the program as root runs
// or loads, and what that is ("the program ...", "the folder ...", "the file
// ..."); false when nobody but root can change any of it. A lookup that
// failed says so in *who, with no *what.
class RootTrust
{
public:
    bool changeable(const QString& program, QString* who, QString* what, RootReach reach)
    {
        // The path the line names, and where its links lead. What is not
        // there (yet) can be put there by whoever may change the folder that
        // would hold it.
        const QString named = QDir::cleanPath(QFileInfo(program).absoluteFilePath());
        const QString real = QFileInfo(program).canonicalFilePath();
        m_program = named;
        bool found = chain(named);
        m_program = real;
        found = found || (!real.isEmpty() && real != named && chain(real));
        m_program = named;
        // Qt reads a qt.conf in the program's own folder and looks there for
        // plug-ins in a folder of each kind, as in its own plug-in folder,
        // while its application object is made.
        const QString folder = QFileInfo(named).absolutePath();
        found = found || look(folder + QStringLiteral("/qt.conf"));
        for (const char* kind : kPluginKinds) {
            const QString loaded = folder + QLatin1Char('/') + QLatin1String(kind);
            if (!found && QFileInfo(loaded).isDir())
                found = look(loaded) || chain(QFileInfo(loaded).canonicalFilePath()) || walk(loaded);
        }
        if (found || reach == RootReach::WhatQtLoads) {
            *who = m_who;
            *what = m_what;
            return found;
        }
        // Everything else it starts or loads: the outer bundle's launcher, the
        // modules and translations. With an outer bundle, all that bundle
        // holds; without one, what lies beside the program (nothing else in
        // its own folder is run or loaded).
        const QString outer = Launcher::outerBundleOf(folder);
        // An update's copy beside the inner bundle is neither run nor loaded
        // (an update makes its own afresh, and a start removes what one left).
        const QString inner = QFileInfo(QDir::cleanPath(folder + QStringLiteral("/../.."))).fileName();
        m_updateCopies = QStringList{QStringLiteral("/.") + inner + QStringLiteral(".new-"),
                                     QStringLiteral("/.") + inner + QStringLiteral(".old-")};
        if (!outer.isEmpty()) {
            found = chain(Launcher::outerLauncherOf(outer)) || walk(outer);
        } else {
            for (const char* beside : {"/../Resources", "/../PlugIns"}) {
                const QString loaded = QDir::cleanPath(folder + QLatin1String(beside));
                if (!found && QFileInfo(loaded).isDir())
                    found = chain(loaded) || walk(loaded);
            }
        }
        if (found) {
            *who = m_who;
            *what = m_what;
        }
        return found;
    }

private:
    // The entry and every folder above it.
    bool chain(const QString& start)
    {
        for (QString path = start;; path = QFileInfo(path).path()) {
            if (look(path))
                return true;
            if (path == QLatin1String("/") || path.isEmpty() || path == QLatin1String("."))
                return false;
        }
    }

    // Every entry below the folder; a link by where it leads as well.
    bool walk(const QString& root)
    {
        QDirIterator it(root, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (std::any_of(m_updateCopies.cbegin(), m_updateCopies.cend(),
                            [&path](const QString& copy) { return path.contains(copy); }))
                continue;
            if (look(path))
                return true;
            // What the listing said of the entry: no look of its own.
            if (it.fileInfo().isSymLink()) {
                const QString target = QFileInfo(path).canonicalFilePath();
                if (!target.isEmpty() && chain(target))
                    return true;
            }
        }
        return false;
    }

    bool look(const QString& path)
    {
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
            if (errno == ENOENT || errno == ENOTDIR)
                return false;
            m_who = QCoreApplication::translate("SchedulerTask", "%1 could not be looked at (%2)")
                        .arg(FileNames::shown(path), QString::fromLocal8Bit(std::strerror(errno)));
            m_what.clear();
            return true;
        }
        bool unread = false;
        QString who = changerOf(st);
        if (who.isEmpty())
            who = listChanger(path, st, &unread);
        if (who.isEmpty())
            return false;
        m_who = who;
        if (unread) {
            m_what.clear();
            return true;
        }
        const char* kind = path == m_program    ? QT_TRANSLATE_NOOP("SchedulerTask", "the program %1")
                           : S_ISDIR(st.st_mode) ? QT_TRANSLATE_NOOP("SchedulerTask", "the folder %1")
                                                 : QT_TRANSLATE_NOOP("SchedulerTask", "the file %1");
        m_what = QCoreApplication::translate("SchedulerTask", kind).arg(FileNames::shown(path));
        return true;
    }

    QString m_program;
    QStringList m_updateCopies;
    QString m_who;
    QString m_what;
};

// A look at all of it begun ahead (beginRootCheck), for the program it looked at.
struct RootCheck
{
    QString program;
    bool changeable = false;
    QString who;
    QString what;
};

std::future<RootCheck>& rootCheckAhead()
{
    static std::future<RootCheck> check;
    return check;
}

// Who other than root can change what a start of the program as root runs
// or loads; false for any other user, whose starts run as that user alone.
bool changeableByOthers(const QString& program, QString* who, QString* what, RootReach reach)
{
    if (::geteuid() != 0)
        return false;
    if (reach == RootReach::Everything && rootCheckAhead().valid()) {
        const RootCheck check = rootCheckAhead().get();
        if (check.program == program) {
            *who = check.who;
            *what = check.what;
            return check.changeable;
        }
    }
    return RootTrust().changeable(program, who, what, reach);
}

} // namespace

QString programRefusal(const QString& program, RootReach reach)
{
    QString who, what;
    if (!changeableByOthers(program, &who, &what, reach))
        return QString();
    if (what.isEmpty())
        return who;
    return QCoreApplication::translate(
               "SchedulerTask",
               "the administrator's tasks run as root, and %1 can change %2: the task would run as "
               "root whatever is put there. Install Vantor File Eraser in a folder only the "
               "administrator can change (such as /opt) and schedule the task from there")
        .arg(who, what);
}

void beginRootCheck(const QString& program)
{
    if (::geteuid() != 0 || rootCheckAhead().valid())
        return;
    rootCheckAhead() = SideThreads::start([program] {
        RootCheck check;
        check.program = program;
        check.changeable = RootTrust().changeable(program, &check.who, &check.what, RootReach::Everything);
        return check;
    });
}

QString rootStartRefusal(const QString& program, RootReach reach)
{
    QString who, what;
    if (!changeableByOthers(program, &who, &what, reach))
        return QString();
    if (what.isEmpty())
        return QCoreApplication::translate("SchedulerTask",
                                           "Vantor File Eraser does not start as root: what it runs and "
                                           "loads could not be checked, since %1.")
            .arg(who);
    return QCoreApplication::translate(
               "SchedulerTask",
               "Vantor File Eraser does not start as root: %1 can change %2, and whatever is put there "
               "would run as root. Install Vantor File Eraser in a folder only the administrator can "
               "change (such as /opt) and start it from there.")
        .arg(who, what);
}

QString followMovedProgram(const QString& program)
{
    QStringList told;
    // Tasks kept where someone else can change them are not this user's to
    // take into the crontab: they are left, and the user hears why.
    QString foreign;
    const DataFolder::Ownership config = DataFolder::configOwnership(&foreign);
    if (config != DataFolder::Ownership::Own) {
        if (QFileInfo::exists(agentPath(Traces)) || QFileInfo::exists(agentPath(Files)))
            return QCoreApplication::translate("SchedulerTask",
                                               "The scheduled tasks kept in %1 were left as they are: %2, and what "
                                               "is kept there does not go into this user's crontab.")
                .arg(FileNames::shown(DataFolder::configPath()), foreignFolderText(config, foreign));
        return QString();
    }
    for (Kind kind : {Traces, Files}) {
        QSettings::SettingsMap map;
        const QString agent = agentPath(kind);
        if (!QFileInfo::exists(agent))
            continue;
        const QString task = kind == Files ? QCoreApplication::translate("SchedulerTask", "files and folders")
                                           : QCoreApplication::translate("SchedulerTask", "traces");
        if (!DataFolder::isOwnFile(agent)) {
            told << QCoreApplication::translate("SchedulerTask",
                                                "The scheduled erasure of %1 kept in %2 was left as it is: the file "
                                                "is not this user's own, or others can change it.")
                        .arg(task, FileNames::shown(agent));
            continue;
        }
        if (!readAgentMap(agent, &map))
            continue;
        QVariantList arguments = map.value(QStringLiteral("ProgramArguments")).toList();
        if (arguments.isEmpty())
            continue;
        const QString old = arguments.first().toString();
        // Another copy of the program still there keeps its tasks.
        const QFileInfo there(old);
        if (old == program || (there.isFile() && there.isExecutable()))
            continue;
        // The run keeps the environment its agent names: a data folder there
        // that is not this user's own would steer the run.
        const QString env = QStringLiteral("EnvironmentVariables/");
        const QString home = map.value(env + QStringLiteral("HOME")).toString();
        QString dataForeign;
        const DataFolder::Ownership data =
            home.isEmpty() ? DataFolder::Ownership::Own
                           : DataFolder::ownershipIn(home, map.value(env + QStringLiteral("XDG_DATA_HOME")).toString(),
                                                     &dataForeign);
        if (data != DataFolder::Ownership::Own) {
            told << QCoreApplication::translate("SchedulerTask",
                                                "The scheduled erasure of %1 was left as it is: the data folder its "
                                                "task names cannot be used, since %2. Schedule the task again.")
                        .arg(task, foreignFolderText(data, dataForeign));
            continue;
        }
        arguments[0] = program;
        map.insert(QStringLiteral("ProgramArguments"), arguments);
        QString why = programRefusal(program);
        if (why.isEmpty() && replaceTask(kind, map, QString(), nullptr, &why)) {
            told << QCoreApplication::translate("SchedulerTask",
                                                "The scheduled erasure of %1 started Vantor File Eraser from "
                                                "%2, which is not there any more. It now starts it from %3.")
                        .arg(task, FileNames::shown(old), FileNames::shown(program));
        } else {
            told << QCoreApplication::translate("SchedulerTask",
                                                "The scheduled erasure of %1 starts Vantor File Eraser from %2, "
                                                "which is not there any more, and could not be moved to %3: %4. "
                                                "Schedule the task again.")
                        .arg(task, FileNames::shown(old), FileNames::shown(program), why);
        }
    }
    return told.join(QLatin1Char('\n'));
}

namespace {

// Up to when the task's due times are accounted for: beside its agent, the
// moment (seconds since the epoch) it last started or was told of as missed.
QString seenPath(Kind kind)
{
    return DataFolder::configPath() + QStringLiteral("/LaunchAgents/") + agentLabel(kind) + QStringLiteral(".seen");
}

void markSeen(Kind kind, const QDateTime& now)
{
    writeFileAtomically(seenPath(kind), QByteArray::number(now.toSecsSinceEpoch()) + '\n', 0600);
}

// A warning line of Scheduler.log, written as every line there is.
void appendToLog(const QString& text)
{
    const int fd = LaunchAgentCron::openLog();
    if (fd < 0)
        return;
    FileModes::writeAll(fd, (Logging::formatLine(QtWarningMsg, text) + QLatin1Char('\n')).toUtf8());
    ::close(fd);
}

} // namespace

void noteStarted(Kind kind, const QDateTime& now)
{
    markSeen(kind, now);
}

QString missedTasks(const QDateTime& now, int graceSecs)
{
    QStringList told;
    for (Kind kind : {Traces, Files}) {
        QSettings::SettingsMap map;
        if (!readAgentMap(agentPath(kind), &map))
            continue;
        const QDateTime due = LaunchAgentCron::lastDue(map, now.addSecs(-graceSecs));
        if (!due.isValid())
            continue;
        // Set, started or told of since: nothing missed.
        QDateTime seen = QFileInfo(agentPath(kind)).lastModified();
        bool exists = false;
        bool number = false;
        const qint64 stamp = readWhole(seenPath(kind), &exists).trimmed().toLongLong(&number);
        if (exists && number)
            seen = qMax(seen, QDateTime::fromSecsSinceEpoch(stamp, Qt::UTC));
        if (due <= seen)
            continue;
        const bool files = kind == Files;
        const QString task = files ? QCoreApplication::translate("SchedulerTask", "files and folders")
                                   : QCoreApplication::translate("SchedulerTask", "traces");
        told << QCoreApplication::translate("SchedulerTask",
                                            "The scheduled erasure of %1 was due at %2 and did not run: the "
                                            "computer was off or asleep, or cron was not running then. Nothing "
                                            "was erased; the task runs again at its next time.")
                    .arg(task, QLocale().toString(due, QLocale::ShortFormat));
        appendToLog(QStringLiteral("Scheduled task (%1) due at %2 did not run: the computer was off or asleep, or "
                                   "cron was not running then.")
                        .arg(files ? QStringLiteral("files and folders") : QStringLiteral("traces"),
                             due.toString(QStringLiteral("yyyy-MM-dd hh:mm t"))));
        markSeen(kind, now);
    }
    return told.join(QLatin1Char('\n'));
}

bool writeList(const QString& path, const QStringList& entries, QString* why)
{
    QByteArray bytes;
    return listBytes(entries, &bytes, why) && writeFileAtomically(path, bytes, 0600, why);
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
    } else if (reading == SchedulerList::Reading::Unread) {
        // A read the system refused says nothing of what the list holds.
        say(refusalText(Refusal::ListUnreadable, {file.errorString()}));
    } else if (entries.isEmpty()) {
        // A task is saved with what it erases: a list of nothing (an empty
        // file among them) was emptied since, and runs nothing.
        say(refusalText(Refusal::ListEmpty));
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

// The entry as the file system knows it: the folder it lies in resolved
// through its links and "..", its own name kept (a link there is removed,
// never followed). A name that is ".." stands for the folder it leads to.
// Only full paths come here.
QString canonicalEntry(const QString& written)
{
    // "link/" and "link/." name the link itself, never the folder it leads to.
    const QString absolute = FolderWalk::entryItself(written);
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

} // namespace

QString entryRefusal(const QString& canonicalPath, const SystemPathCheck& protectedFolders)
{
    if (protectedFolders.refuses(canonicalPath))
        return refusalText(Refusal::ProtectedFolder);
    struct stat st;
    if (::lstat(QFile::encodeName(canonicalPath).constData(), &st) == 0 && !EntryRoad::ownedByUserOrRoot(st))
        return refusalText(Refusal::OtherUsersEntry);
    QString folder = canonicalPath;
    while (folder != QLatin1String("/")) {
        folder = QFileInfo(folder).path();
        if (::lstat(QFile::encodeName(folder).constData(), &st) == 0 && EntryRoad::othersMayChange(folder, st))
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
    // The traces the task did not choose are spared as on the traces page:
    // the catalog as it is now, less the task's own entries.
    if (traces && refusal.isEmpty())
        builder.spareTraces(VantorApp::GetInstance()->catalogEntries(), entries);
    int sinceMeanwhile = 0;
    for (QString entry : entries) {
        if (meanwhile && ++sinceMeanwhile == 256) {
            sinceMeanwhile = 0;
            meanwhile();
        }
        // A part of a file several traces share is erased as the traces page
        // erases it: that part alone, the rest of the file kept.
        if (traces && SharedTraces::isPartEntry(entry)) {
            if (!refusal.isEmpty()) {
                builder.addRefused(entry, refusal, true);
            } else {
                PATHINFO node;
                node.path = entry;
                builder.addTracePath(node, QString());
            }
            continue;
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
        // A files task's entry is the path the user chose, every character
        // standing for itself ("invoice[2].pdf", "what?.txt"); only the trace
        // catalog writes patterns, expanded now as the window expands them
        // when it erases. A list written with the names found back then
        // holds plain paths, which stand for themselves.
        for (QString match : traces ? TraceCatalog::ExpandPattern(entry) : QStringList{entry}) {
            // "<folder>/*": the folder's contents, the folder itself kept;
            // the road and the checks are those of the folder.
            const bool contents = traces && match.endsWith(QLatin1String("/*")) && match.size() > 2;
            if (contents)
                match.chop(2);
            // The road as written: a link on it that someone else may change
            // or replace is never followed, whatever it points to now.
            const EntryRoad::Reached road =
                EntryRoad::reach(match, traces ? EntryRoad::Scope::OwnFolders : EntryRoad::Scope::Chosen);
            if (road.reached())
                ::close(road.folderFd);
            if (!road.refusal.isEmpty()) {
                builder.addRefused(match, road.refusal);
                continue;
            }
            if (!road.othersFolder.isEmpty()) {
                builder.addRefused(match, refusalText(Refusal::FolderOthersMayChange));
                continue;
            }
            const QString path = canonicalEntry(match);
            // Checked as a choice on the files page is, now that it is to be erased.
            const QString why = entryRefusal(path, protectedFolders);
            if (!why.isEmpty()) {
                builder.addRefused(path, why);
                continue;
            }
            // A files task erases its entries as the files page erases its rows, a
            // traces task its traces as the traces page does. The builder notes
            // what each path leads to now: the worker erases it only while it still does.
            if (traces) {
                // A trace that is not there is simply nothing to erase, as on
                // the traces page (the catalog names traces that may or may not exist).
                builder.addTraceEntry(contents ? path + QStringLiteral("/*") : path);
            } else if (!builder.addChosenPath(path)) {
                // A files entry the user chose that is gone fails, so the user learns of it.
                builder.addRefused(path, QString());
            }
        }
    }
    return builder.finish();
}

EraseRequest scheduledRun(const QString& listPath, bool traces, int algorithm, int verification,
                          const std::function<void()>& meanwhile, int* listed)
{
    QString problem;
    const QStringList entries = readList(listPath, &problem);
    if (listed)
        *listed = int(entries.size());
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

void logRunEnd(const QString& processId, const QString& how, int erased, int failed, int total, int rowsLost)
{
    // Where the rows are now: while the journal holds rows, the run's rows
    // wait there too; rows neither took are never said to wait anywhere.
    const QString list = ErasingList::path(processId);
    const QString where =
        rowsLost > 0 ? QStringLiteral("%1 of its records could be written neither to %2 nor to %3%4")
                           .arg(rowsLost)
                           .arg(LocalDb::databasePath(), RecordsJournal::path(),
                                QFileInfo::exists(list)
                                    ? QStringLiteral("; the next start records its items from %1").arg(list)
                                    : QString())
        : RecordsJournal::isPending()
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
