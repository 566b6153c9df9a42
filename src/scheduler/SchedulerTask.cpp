#include "scheduler/SchedulerTask.h"

#include "platform/CommandRunner.h"
#include "platform/FileModes.h"
#include "platform/PlistFormat.h"
#include "platform/Root.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QSet>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cerrno>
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
    return Root::path(QStringLiteral("/Library/LaunchAgents/") + agentLabel(kind) + QStringLiteral(".plist"));
}

QString launcherArgument(Kind kind)
{
    return kind == Files ? QStringLiteral("VantorLauncherFileFolder") : QStringLiteral("VantorLauncher");
}

QString passwordFilePath()
{
    return Root::path(
        QStringLiteral("/Library/Application Support/.VantorFileEraser/.Launcher/.VantorFileEraser"));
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

bool writeFileAtomically(const QString& path, const QByteArray& data, int mode)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!FileModes::makePath(folder))
        return false;
    const QByteArray target = QFile::encodeName(path);
    QByteArray temp = QFile::encodeName(folder) + "/.tmp-XXXXXX";
    // mkstemp makes the file 0600 with O_EXCL, so nothing else ever sees it half-written or opened wider.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = FileModes::writeAll(fd, data);
    ok = ok && ::fchmod(fd, mode_t(mode)) == 0 && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    // rename replaces a link at the target name, never writes through it.
    ok = ok && ::rename(temp.constData(), target.constData()) == 0;
    if (!ok)
        ::unlink(temp.constData());
    return ok;
}

bool writeAgent(Kind kind, int frequency, const QTime& time, const QDate& today)
{
    const QSettings::SettingsMap map = agentMap(kind, frequency, time, today, programPath());
    if (map.isEmpty())
        return false;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!PlistFormat::write(buffer, map))
        return false;
    return writeFileAtomically(agentPath(kind), buffer.data(), 0644);
}

bool reloadAgents(Kind kind)
{
    bool own = true;
    for (Kind each : {Traces, Files}) {
        const QString path = agentPath(each);
        CommandRunner::instance()->run(QStringLiteral("launchctl"), {QStringLiteral("unload"), path});
        const bool loaded =
            CommandRunner::instance()->run(QStringLiteral("launchctl"), {QStringLiteral("load"), path}).ok();
        if (each == kind)
            own = loaded;
    }
    return own;
}

bool writeList(const QString& path, const QStringList& entries)
{
    QSettings::SettingsMap map;
    map.insert(QStringLiteral("TotalFiles"), entries.size());
    for (int i = 0; i < entries.size(); ++i)
        map.insert(QStringLiteral("SchedulerFilePath") + QString::number(i), entries.at(i));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!PlistFormat::write(buffer, map))
        return false;
    return writeFileAtomically(path, buffer.data(), 0644);
}

QStringList readList(const QString& path)
{
    QStringList entries;
    if (!QFileInfo(path).isFile())
        return entries;
    QSettings list(path, PlistFormat::format());
    const int total = PlistFormat::toInt(list.value(QStringLiteral("TotalFiles")));
    for (int i = 0; i < total; ++i)
        entries << list.value(QStringLiteral("SchedulerFilePath") + QString::number(i)).toString();
    return entries;
}

bool writePassword(const QString& password)
{
    return writeFileAtomically(passwordFilePath(), password.toUtf8(), 0600);
}

QString readPassword()
{
    QFile file(passwordFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    QString last;
    bool any = false;
    while (!stream.atEnd()) {
        last = stream.readLine().trimmed();
        any = true;
    }
    return any ? last : QString();
}

namespace {

qint64 folderBytes(const QString& path)
{
    qint64 total = 0;
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (!it.fileInfo().isSymLink())
            total += it.fileInfo().size();
    }
    return total;
}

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

QList<APPWIPINGINFO> scheduledItems(const QStringList& entries, bool traces, int algorithm, int verification)
{
    QList<APPWIPINGINFO> items;
    QSet<QString> seen;
    for (QString entry : entries) {
        if (entry.isEmpty())
            continue;
        if (traces && entry.contains(QLatin1String("Trash")))
            entry.remove(QStringLiteral("/*"));
        for (const QString& path : expandEntry(entry)) {
            if (seen.contains(path))
                continue;
            seen.insert(path);
            const QFileInfo info(path);
            APPWIPINGINFO item;
            item.path = path;
            item.algorithmId = algorithm;
            item.verification = verification;
            if (info.isDir() && !info.isSymLink()) {
                item.type = APPWIPINGINFO::Folder;
                item.size = folderBytes(path);
            } else {
                item.type = APPWIPINGINFO::File;
                item.size = info.isFile() ? info.size() : 0;
            }
            items << item;
        }
    }
    return items;
}

} // namespace SchedulerTask
