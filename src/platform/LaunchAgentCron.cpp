#include "platform/LaunchAgentCron.h"

#include "platform/CommandRunner.h"
#include "platform/DataFolder.h"
#include "platform/FileNames.h"
#include "platform/PlistFormat.h"
#include "platform/Root.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace {

// How long crontab may take before it is taken for hung.
const int kCrontabTimeoutMs = 30000;

QByteArray beginMark(const QString& label)
{
    return "# >>> Vantor File Eraser scheduled task " + label.toUtf8() + " (kept by the program)";
}

QByteArray endMark(const QString& label)
{
    return "# <<< Vantor File Eraser scheduled task " + label.toUtf8();
}

// Whether a character may stand in a crontab line. A line end ends the
// entry (what follows would be an entry of its own, run as the user), a
// carriage return or a NUL cuts it where cron or the shell reads it, and the
// other control characters have no place in a path or a setting either.
bool isControl(QChar c)
{
    return c.category() == QChar::Other_Control;
}

bool hasControl(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), isControl);
}

// Why a word cannot go into the entry, empty when it can. A path is named by
// its first folder (or file) whose name holds the character; any other value
// by the setting it comes from. Both are shown as every message shows names:
// a line break reads "\n" and never breaks the message.
QString wordProblem(const QString& word, const QString& setting)
{
    if (!hasControl(word))
        return QString();
    if (word.startsWith(QLatin1Char('/'))) {
        int end = 0;
        while (end < word.size()) {
            end = word.indexOf(QLatin1Char('/'), end + 1);
            if (end < 0)
                end = word.size();
            if (hasControl(word.left(end)))
                break;
        }
        return QCoreApplication::translate(
                   "LaunchAgentCron",
                   "the name of the folder \"%1\" holds a line break or another control character, "
                   "which a crontab line cannot hold. Rename the folder (or use the program from "
                   "another one) and schedule the task again.")
            .arg(FileNames::shown(word.left(end)));
    }
    return QCoreApplication::translate("LaunchAgentCron",
                                       "the setting %1 (\"%2\") holds a line break or another control "
                                       "character, which a crontab line cannot hold.")
        .arg(setting, FileNames::shown(word));
}

bool readAgent(const QString& plistPath, QSettings::SettingsMap* map)
{
    QFile file(plistPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return PlistFormat::read(file, *map);
}

QString labelOf(const QSettings::SettingsMap& map)
{
    const QString label = map.value(QStringLiteral("Label")).toString();
    // A label names our marker lines: one line, no slash.
    if (label.isEmpty() || label.contains(QLatin1Char('/')) || hasControl(label))
        return QString();
    return label;
}

void tellWhy(QByteArray* message, const QString& why)
{
    if (message)
        *message = why.toUtf8();
}

// The user's table as crontab lists it; an empty one when the user has none.
bool readTable(QByteArray* table, QByteArray* message)
{
    const CommandRunner::Result listed = CommandRunner::instance()->runWithInput(
        QStringLiteral("crontab"), {QStringLiteral("-l")}, QByteArray(), kCrontabTimeoutMs);
    if (listed.ok()) {
        *table = listed.output;
        return true;
    }
    // crontab says so in these words when the user has no table yet.
    if (listed.status > 0 && listed.errors.contains("no crontab for")) {
        table->clear();
        return true;
    }
    tellWhy(message,
            QCoreApplication::translate("LaunchAgentCron", "crontab could not list the scheduled tasks: %1")
                .arg(QString::fromLocal8Bit(listed.errors.trimmed())));
    return false;
}

bool writeTable(const QByteArray& table, QByteArray* message)
{
    const CommandRunner::Result written = CommandRunner::instance()->runWithInput(
        QStringLiteral("crontab"), {QStringLiteral("-")}, table, kCrontabTimeoutMs);
    if (written.ok())
        return true;
    tellWhy(message, QCoreApplication::translate("LaunchAgentCron", "crontab did not take the new task: %1")
                         .arg(QString::fromLocal8Bit(written.errors.trimmed())));
    return false;
}

} // namespace

namespace LaunchAgentCron {

QString logPath()
{
    return DataFolder::path() + QStringLiteral("/Scheduler.log");
}

QString shellWord(const QString& text)
{
    QString word = text;
    word.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    word.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    return QLatin1Char('\'') + word + QLatin1Char('\'');
}

QString entryText(const QString& plistPath, const QString& display, const QString& xauthority, QString* why)
{
    QSettings::SettingsMap map;
    if (!readAgent(plistPath, &map))
        return QString();
    return entryText(map, display, xauthority, why);
}

QString entryText(const QSettings::SettingsMap& map, const QString& display, const QString& xauthority,
                  QString* why)
{
    const QString label = labelOf(map);
    const QVariantList arguments = map.value(QStringLiteral("ProgramArguments")).toList();
    const QString group = QStringLiteral("StartCalendarInterval/");
    const bool hasHour = map.contains(group + QStringLiteral("Hour"));
    const bool hasMinute = map.contains(group + QStringLiteral("Minute"));
    if (label.isEmpty() || arguments.isEmpty() || !hasHour || !hasMinute)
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

    // Every word is looked at before it goes in: one that cannot stand in a
    // crontab line refuses the whole entry, never a changed or shortened one.
    QString problem;
    auto check = [&problem](const QString& word, const QString& setting) {
        if (problem.isEmpty())
            problem = wordProblem(word, setting);
        return problem.isEmpty();
    };
    // The environment goes on the command itself, through env: a variable
    // line in the table would change the user's own entries below it too.
    QStringList words{QStringLiteral("/usr/bin/env")};
    auto carry = [&words, &check](const char* name, const QString& value) {
        if (!value.isEmpty() && check(value, QLatin1String(name)))
            words << shellWord(QLatin1String(name) + QLatin1Char('=') + value);
    };
    carry("DISPLAY", display);
    carry("XAUTHORITY", xauthority);
    // The run keeps its data where the session that scheduled it does.
    carry("HOME", QDir::homePath());
    carry("XDG_DATA_HOME", qEnvironmentVariable("XDG_DATA_HOME"));
    // A task scheduled inside an installation under another root runs there too.
    carry("VANTOR_ROOT", Root::prefix());
    for (const QVariant& argument : arguments) {
        if (check(argument.toString(), QStringLiteral("ProgramArguments")))
            words << shellWord(argument.toString());
    }
    if (check(logPath(), QStringLiteral("XDG_DATA_HOME")))
        words << QStringLiteral(">>") + shellWord(logPath()) << QStringLiteral("2>&1");
    if (!problem.isEmpty()) {
        if (why)
            *why = problem;
        return QString();
    }

    QString text;
    text += QString::fromUtf8(beginMark(label)) + QLatin1Char('\n');
    text += minute + QLatin1Char(' ') + hour + QLatin1Char(' ') + day + QStringLiteral(" * ") + weekday +
            QLatin1Char(' ') + words.join(QLatin1Char(' ')) + QLatin1Char('\n');
    text += QString::fromUtf8(endMark(label)) + QLatin1Char('\n');
    return text;
}

QByteArray replaceEntry(const QByteArray& table, const QString& label, const QByteArray& newEntry)
{
    const QByteArray begin = beginMark(label);
    const QByteArray end = endMark(label);
    QByteArray out;
    bool placed = false;
    int pos = 0;
    while (pos < table.size()) {
        int next = table.indexOf('\n', pos);
        next = next < 0 ? table.size() : next + 1;
        const QByteArray line = table.mid(pos, next - pos);
        if (line.trimmed() == begin) {
            // Our block reaches to its end mark; without one only the mark
            // line is ours, and nothing of the user's is ever taken.
            int close = pos;
            int scan = next;
            while (scan < table.size()) {
                int after = table.indexOf('\n', scan);
                after = after < 0 ? table.size() : after + 1;
                if (table.mid(scan, after - scan).trimmed() == end) {
                    close = after;
                    break;
                }
                scan = after;
            }
            if (!placed && !newEntry.isEmpty())
                out += newEntry;
            placed = true;
            pos = close > pos ? close : next;
            continue;
        }
        out += line;
        pos = next;
    }
    if (!placed && !newEntry.isEmpty()) {
        if (!out.isEmpty() && !out.endsWith('\n'))
            out += '\n';
        out += newEntry;
    }
    return out;
}

int run(const QStringList& args, QByteArray* message)
{
    if (args.size() != 2)
        return 1;
    const QString& verb = args.at(0);
    const QString& plistPath = args.at(1);
    if (verb != QLatin1String("load") && verb != QLatin1String("unload"))
        return 1;
    QSettings::SettingsMap map;
    const QString label = readAgent(plistPath, &map) ? labelOf(map) : QString();
    if (label.isEmpty()) {
        tellWhy(message, QCoreApplication::translate("LaunchAgentCron", "The task file %1 could not be read.")
                             .arg(plistPath));
        return 1;
    }
    QByteArray entry;
    if (verb == QLatin1String("load")) {
        QString problem;
        // In the bytes of the file system's names: a folder name that is not
        // valid UTF-8 goes into the line as the bytes it is on disk, so the
        // entry starts that very program.
        entry = QFile::encodeName(
            entryText(map, qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("XAUTHORITY"), &problem));
        if (entry.isEmpty()) {
            tellWhy(message, !problem.isEmpty()
                                 ? problem
                                 : QCoreApplication::translate("LaunchAgentCron",
                                                               "The task file %1 is not a complete task.")
                                       .arg(plistPath));
            return 1;
        }
    }
    if (QStandardPaths::findExecutable(QStringLiteral("crontab")).isEmpty()) {
        tellWhy(message, QCoreApplication::translate(
                             "LaunchAgentCron",
                             "cron is not installed on this system (the crontab program was not found)."));
        return 1;
    }
    QByteArray table;
    if (!readTable(&table, message))
        return 1;
    const QByteArray changed = replaceEntry(table, label, entry);
    // Like launchctl, unloading an agent that is not there is an error the caller may ignore.
    if (changed == table)
        return entry.isEmpty() ? 1 : 0;
    return writeTable(changed, message) ? 0 : 1;
}

} // namespace LaunchAgentCron
