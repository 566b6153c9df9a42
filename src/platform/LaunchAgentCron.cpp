#include "platform/LaunchAgentCron.h"

#include "platform/FileModes.h"
#include "platform/PlistFormat.h"
#include "platform/Root.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

#include <pwd.h>
#include <unistd.h>

namespace {

QString currentUser()
{
    if (const passwd* pw = ::getpwuid(::geteuid()))
        return QString::fromLocal8Bit(pw->pw_name);
    return QStringLiteral("root");
}

// An environment value cron can carry on one line.
QString envValue(const QString& text)
{
    QString value = text;
    value.remove(QLatin1Char('\n'));
    value.remove(QLatin1Char('\r'));
    return value;
}

bool readAgent(const QString& plistPath, QSettings::SettingsMap* map)
{
    QFile file(plistPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return PlistFormat::read(file, *map);
}

} // namespace

namespace LaunchAgentCron {

QString entryPath(const QString& label)
{
    return Root::path(QStringLiteral("/etc/cron.d/")) + label;
}

QString shellWord(const QString& text)
{
    QString word = text;
    word.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    word.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    return QLatin1Char('\'') + word + QLatin1Char('\'');
}

QString entryText(const QString& plistPath, const QString& user, const QString& display,
                  const QString& xauthority)
{
    QSettings::SettingsMap map;
    if (!readAgent(plistPath, &map))
        return QString();
    const QString label = map.value(QStringLiteral("Label")).toString();
    const QVariantList arguments = map.value(QStringLiteral("ProgramArguments")).toList();
    const QString group = QStringLiteral("StartCalendarInterval/");
    const bool hasHour = map.contains(group + QStringLiteral("Hour"));
    const bool hasMinute = map.contains(group + QStringLiteral("Minute"));
    if (label.isEmpty() || label.contains(QLatin1Char('/')) || arguments.isEmpty() || !hasHour || !hasMinute)
        return QString();
    auto field = [&map, &group](const char* key, int low, int high, QString* out) {
        const QVariant value = map.value(group + QLatin1String(key));
        if (!value.isValid()) {
            *out = QStringLiteral("*");
            return true;
        }
        bool ok = false;
        const int n = value.toInt(&ok);
        if (!ok || n < low || n > high)
            return false;
        *out = QString::number(n);
        return true;
    };
    QString minute, hour, day, weekday;
    if (!field("Minute", 0, 59, &minute) || !field("Hour", 0, 23, &hour) || !field("Day", 1, 31, &day) ||
        !field("Weekday", 0, 7, &weekday))
        return QString();
    QStringList words;
    for (const QVariant& argument : arguments)
        words << shellWord(argument.toString());

    QString text;
    text += QStringLiteral("# Scheduled erasure task ") + label + QLatin1Char('\n');
    text += QStringLiteral("SHELL=/bin/sh\n");
    if (!display.isEmpty())
        text += QStringLiteral("DISPLAY=") + envValue(display) + QLatin1Char('\n');
    if (!xauthority.isEmpty())
        text += QStringLiteral("XAUTHORITY=") + envValue(xauthority) + QLatin1Char('\n');
    // A task scheduled inside an installation under another root runs there too.
    if (!Root::prefix().isEmpty())
        text += QStringLiteral("VANTOR_ROOT=") + envValue(Root::prefix()) + QLatin1Char('\n');
    text += minute + QLatin1Char(' ') + hour + QLatin1Char(' ') + day + QStringLiteral(" * ") + weekday +
            QLatin1Char(' ') + user + QLatin1Char(' ') + words.join(QLatin1Char(' ')) + QLatin1Char('\n');
    return text;
}

int run(const QStringList& args)
{
    if (args.size() != 2)
        return 1;
    const QString& verb = args.at(0);
    const QString& plistPath = args.at(1);
    QSettings::SettingsMap map;
    if (verb == QLatin1String("unload")) {
        // Like launchctl, unloading an agent that is not there is an error the caller may ignore.
        if (!readAgent(plistPath, &map))
            return 1;
        const QString label = map.value(QStringLiteral("Label")).toString();
        if (label.isEmpty() || label.contains(QLatin1Char('/')))
            return 1;
        const QString entry = entryPath(label);
        if (!QFileInfo::exists(entry) && !QFileInfo(entry).isSymLink())
            return 1;
        return QFile::remove(entry) ? 0 : 1;
    }
    if (verb != QLatin1String("load"))
        return 1;
    const QString text = entryText(plistPath, currentUser(), qEnvironmentVariable("DISPLAY"),
                                   qEnvironmentVariable("XAUTHORITY"));
    if (text.isEmpty())
        return 1;
    readAgent(plistPath, &map);
    const QString entry = entryPath(map.value(QStringLiteral("Label")).toString());
    if (!FileModes::makePath(QFileInfo(entry).absolutePath()))
        return 1;
    // cron refuses entries that others may write to; a half-written entry must never be read.
    QSaveFile file(entry);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    file.write(text.toUtf8());
    return file.commit() ? 0 : 1;
}

} // namespace LaunchAgentCron
