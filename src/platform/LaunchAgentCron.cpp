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
#include <QTimeZone>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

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

// Writes the user's table. When crontab refuses a line as too long, tooLong
// (when given) is said instead of crontab's own words, which name no part.
bool writeTable(const QByteArray& table, QByteArray* message, const QString& tooLong = QString())
{
    const CommandRunner::Result written = CommandRunner::instance()->runWithInput(
        QStringLiteral("crontab"), {QStringLiteral("-")}, table, kCrontabTimeoutMs);
    if (written.ok())
        return true;
    const QString said = QString::fromLocal8Bit(written.errors.trimmed());
    tellWhy(message, QCoreApplication::translate("LaunchAgentCron", "crontab did not take the new task: %1")
                         .arg(!tooLong.isEmpty() && said.contains(QLatin1String("too long")) ? tooLong : said));
    return false;
}


const QString kEnvironment = QStringLiteral("EnvironmentVariables/");

// The zone a task's times are the user's in: the TZ its agent keeps (a zone
// name, with or without the leading ":" the C library allows, or a path into
// the zone files); without one the run's clock is the system's, which is the
// daemon's. Invalid when the text names no zone Qt knows (a POSIX rule).
QTimeZone userZone(const QString& tz)
{
    QString name = tz.startsWith(QLatin1Char(':')) ? tz.mid(1) : tz;
    if (name.isEmpty())
        return LaunchAgentCron::daemonZone();
    const int files = name.indexOf(QLatin1String("zoneinfo/"));
    if (name.startsWith(QLatin1Char('/')) && files >= 0)
        name = name.mid(files + 9);
    return QTimeZone(name.toUtf8());
}

int gcd(int a, int b)
{
    while (b != 0) {
        const int r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// The minutes of the daemon's hours at which the line fires, and the spacing
// of those firings in minutes (the window each firing answers for). The
// user's minute falls on the daemon's clock at a minute that moves only with
// the difference between the two zones' offsets, so every difference the two
// zones have in the years ahead gives one minute; several are spread evenly
// so that each firing answers for the same window. A zone Qt does not know
// fires every quarter hour: every offset in use is a whole number of those.
int firingStep(const QTimeZone& user, const QTimeZone& daemon, int minute, QList<int>* minutes)
{
    int step = 15;
    int first = minute % 15;
    if (user.isValid()) {
        QList<int> found;
        QList<int> offsets;
        const qint64 from = QDateTime::currentSecsSinceEpoch() - 366LL * 86400;
        for (qint64 at = from; at < from + 4 * 366LL * 86400; at += 6 * 3600) {
            const QDateTime when = QDateTime::fromSecsSinceEpoch(at, Qt::UTC);
            const int offset = user.offsetFromUtc(when) / 60;
            const int onDaemon = ((minute - (offset - daemon.offsetFromUtc(when) / 60)) % 60 + 60) % 60;
            if (!found.contains(onDaemon))
                found << onDaemon;
            if (!offsets.contains(offset))
                offsets << offset;
        }
        // A user's clock that jumps by less than an hour repeats less than an
        // hour: the window is no longer than the jump, or that time would come twice.
        step = 60;
        for (int each : found)
            step = gcd(step, qAbs(each - found.first()));
        for (int each : offsets)
            step = gcd(step, qAbs(each - offsets.first()) % 60);
        first = found.first() % step;
    }
    minutes->clear();
    for (int m = first; m < 60; m += step)
        *minutes << m;
    return step;
}

// The line's own look at the clock. Cron reads its times on the daemon's
// clock, which knows nothing of the user's zone and its changes: so the line
// fires every hour (or more often) at the minutes the chosen time can fall on,
// and this starts the program only at the firing whose window reaches the
// chosen local time of today's local date. A time the spring change skips is
// reached by the first firing after it; a time the autumn change repeats was
// reached a window (or an hour) before already, and is not again. A weekly
// or monthly task also needs its weekday or its day of the month today.
// "now" is read once; every other time is that moment less some seconds.
QString timeCheck(int hour, int minute, const QString& dayCheck, int windowSeconds)
{
    QString script = QStringLiteral("n=$(date +%s);w(){ date -d@$((n-$1)) +%Y%m%d%H%M;};t=$(w 0);"
                                    "d=${t%????}%1;[ $t -ge $d ]&&[ $(w 3600) -lt $d ]")
                         .arg(QStringLiteral("%1%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0')));
    if (windowSeconds != 3600)
        script += QStringLiteral("&&[ $(w %1) -lt $d ]").arg(windowSeconds);
    return script + dayCheck + QStringLiteral("||exit 0;");
}

// What the program's start says when it is not where the entry names it,
// as a line of the log with its time and zone, like every other line there.
// $0 is the log, $1 the program.
QString missingProgramScript(const QString& task)
{
    return QStringLiteral("p=$1;shift;[ -f \"$p\" ]&&[ -x \"$p\" ]&&exec \"$p\" \"$@\";printf '%s warning: Scheduled task "
                          "(%s) not run: %s is gone. Start Vantor File Eraser once from its new place: it moves "
                          "its tasks there.\\n' \"$(date '+%F %T UTC%:z')\" '%1' \"$p\" >>\"$0\"")
        .arg(task);
}

// An entry as it is made: its text, the words that make it up (for saying
// which of them makes a line too long) and, when it cannot be made, why.
struct Entry
{
    QString label;
    QString times;
    QStringList words;
    // What each long word is, for the user: "the home folder (HOME)" and its value.
    QList<QPair<QString, QString>> parts;
    QString problem;
    bool wellFormed = false;

    QString text(QString* why) const
    {
        if (!problem.isEmpty() && why)
            *why = problem;
        if (!wellFormed || !problem.isEmpty())
            return QString();
        return QString::fromUtf8(beginMark(label)) + QLatin1Char('\n') + times + QLatin1Char(' ') +
               words.join(QLatin1Char(' ')) + QLatin1Char('\n') + QString::fromUtf8(endMark(label)) +
               QLatin1Char('\n');
    }
};

QString partName(const QString& variable)
{
    if (variable == QLatin1String("HOME"))
        return QCoreApplication::translate("LaunchAgentCron", "the home folder (HOME)");
    if (variable == QLatin1String("XDG_DATA_HOME"))
        return QCoreApplication::translate("LaunchAgentCron", "the data folder's base (XDG_DATA_HOME)");
    if (variable == QLatin1String("XAUTHORITY"))
        return QCoreApplication::translate("LaunchAgentCron", "the display's authority file (XAUTHORITY)");
    if (variable == QLatin1String("VANTOR_ROOT"))
        return QCoreApplication::translate("LaunchAgentCron", "the installation root (VANTOR_ROOT)");
    return QCoreApplication::translate("LaunchAgentCron", "the setting %1").arg(variable);
}

Entry makeEntry(const QSettings::SettingsMap& map)
{
    using LaunchAgentCron::environmentNames;
    using LaunchAgentCron::sessionEnvironment;
    using LaunchAgentCron::shellWord;
    Entry entry;
    entry.label = labelOf(map);
    const QVariantList arguments = map.value(QStringLiteral("ProgramArguments")).toList();
    const QString group = QStringLiteral("StartCalendarInterval/");
    const bool hasHour = map.contains(group + QStringLiteral("Hour"));
    const bool hasMinute = map.contains(group + QStringLiteral("Minute"));
    if (entry.label.isEmpty() || arguments.isEmpty() || !hasHour || !hasMinute)
        return entry;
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
        return entry;
    entry.wellFormed = true;
    // Every word is looked at before it goes in: one that cannot stand in a
    // crontab line refuses the whole entry, never a changed or shortened one.
    auto check = [&entry](const QString& word, const QString& setting) {
        if (entry.problem.isEmpty())
            entry.problem = wordProblem(word, setting);
        return entry.problem.isEmpty();
    };
    // The agent's own environment; an agent of an earlier version keeps none
    // and runs with the present session's.
    QSettings::SettingsMap environment;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.key().startsWith(kEnvironment))
            environment.insert(it.key(), it.value());
    }
    if (environment.isEmpty())
        environment = sessionEnvironment();
    // The environment goes on the command itself, through env: a variable
    // line in the table would change the user's own entries below it too.
    entry.words << QStringLiteral("/usr/bin/env");
    for (const QString& name : environmentNames()) {
        const QString value = environment.value(kEnvironment + name).toString();
        if (!value.isEmpty() && check(value, name)) {
            entry.words << shellWord(name + QLatin1Char('=') + value);
            entry.parts.append({partName(name), value});
        }
    }
    const QString program = arguments.first().toString();
    const QString argument = arguments.value(1).toString();
    const QString task = argument == QLatin1String("VantorLauncherFileFolder") ? QStringLiteral("files and folders")
                                                                                : QStringLiteral("traces");
    // The calendar is the user's, in the zone the run's clock reads (TZ).
    const QTimeZone zone = userZone(environment.value(kEnvironment + QStringLiteral("TZ")).toString());
    QList<int> minutes;
    const int step = firingStep(zone, LaunchAgentCron::daemonZone(), minute.toInt(), &minutes);
    QStringList minuteField;
    for (int m : minutes)
        minuteField << QString::number(m);
    entry.times = minuteField.join(QLatin1Char(',')) + QStringLiteral(" * * * *");
    QString dayCheck;
    if (weekday != QLatin1String("*"))
        dayCheck = QStringLiteral("&&[ $(date -d@$n +%u) = %1 ]").arg(weekday == QLatin1String("0") ? 7 : weekday.toInt());
    else if (day != QLatin1String("*"))
        dayCheck = QStringLiteral("&&[ $(date -d@$n +%-d) = %1 ]").arg(day);
    // The log is the shell's first word: only a program that is gone writes
    // to it from here. The program writes its own lines, and makes the data
    // folder first when it is gone, so nothing of the line depends on it.
    const QString log = DataFolder::pathIn(environment.value(kEnvironment + QStringLiteral("HOME")).toString(),
                                           environment.value(kEnvironment + QStringLiteral("XDG_DATA_HOME")).toString()) +
                        QStringLiteral("/Scheduler.log");
    entry.words << QStringLiteral("/bin/sh -c")
                << shellWord(timeCheck(hour.toInt(), minute.toInt(), dayCheck, step * 60) +
                             missingProgramScript(task));
    if (check(log, QStringLiteral("XDG_DATA_HOME"))) {
        entry.words << shellWord(log);
        entry.parts.append({QCoreApplication::translate("LaunchAgentCron", "the log file"), log});
    }
    for (const QVariant& each : arguments) {
        if (check(each.toString(), QStringLiteral("ProgramArguments")))
            entry.words << shellWord(each.toString());
    }
    entry.parts.append({QCoreApplication::translate("LaunchAgentCron", "the program's path"), program});
    return entry;
}

// Why crontab refused an entry as too long, and what to do: its longest
// parts, each with its length.
QString tooLong(const Entry& entry)
{
    QList<QPair<QString, QString>> parts = entry.parts;
    std::stable_sort(parts.begin(), parts.end(),
                     [](const auto& a, const auto& b) { return a.second.size() > b.second.size(); });
    QStringList named;
    for (const auto& part : parts) {
        if (named.size() == 3 || part.second.size() < 60)
            break;
        named << QCoreApplication::translate("LaunchAgentCron", "%1 %2 (%3 characters)")
                     .arg(part.first, FileNames::shown(part.second), QString::number(part.second.size()));
    }
    const int length = int(QFile::encodeName(entry.words.join(QLatin1Char(' '))).size());
    if (named.isEmpty())
        return QCoreApplication::translate("LaunchAgentCron",
                                           "the task's command is %1 characters long, longer than cron takes.")
            .arg(length);
    return QCoreApplication::translate(
               "LaunchAgentCron",
               "the task's command is %1 characters long, longer than cron takes. Its longest parts: %2. Use "
               "shorter folder names there (or move the program or the data folder to a shorter path) and "
               "schedule the task again.")
        .arg(QString::number(length), named.join(QStringLiteral("; ")));
}
} // namespace

namespace LaunchAgentCron {

QDateTime dueOn(const QDate& date, const QTime& at, const QTimeZone& zone)
{
    const qint64 wall = QDateTime(date, at, Qt::UTC).toSecsSinceEpoch();
    const int before = zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(wall - 86400, Qt::UTC));
    const int after = zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(wall + 86400, Qt::UTC));
    qint64 due = -1;
    for (int offset : {before, after}) {
        const qint64 candidate = wall - offset;
        if (zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(candidate, Qt::UTC)) == offset &&
            (due < 0 || candidate < due))
            due = candidate;
    }
    // Neither offset reads that time: the clock jumped over it.
    if (due < 0)
        due = wall - before;
    return QDateTime::fromSecsSinceEpoch(due, zone);
}

QDateTime lastDue(const QSettings::SettingsMap& agent, const QDateTime& now)
{
    const QString group = QStringLiteral("StartCalendarInterval/");
    bool hourOk = false, minuteOk = false;
    const QTime at(agent.value(group + QStringLiteral("Hour")).toInt(&hourOk),
                   agent.value(group + QStringLiteral("Minute")).toInt(&minuteOk));
    if (!hourOk || !minuteOk || !at.isValid())
        return QDateTime();
    QTimeZone zone = userZone(agent.value(kEnvironment + QStringLiteral("TZ")).toString());
    if (!zone.isValid())
        zone = daemonZone();
    const QVariant weekday = agent.value(group + QStringLiteral("Weekday"));
    const QVariant day = agent.value(group + QStringLiteral("Day"));
    const QDate today = now.toTimeZone(zone).date();
    for (QDate date = today; date >= today.addDays(-62); date = date.addDays(-1)) {
        if (weekday.isValid() && date.dayOfWeek() != (weekday.toInt() == 0 ? 7 : weekday.toInt()))
            continue;
        if (day.isValid() && date.day() != day.toInt())
            continue;
        const QDateTime due = dueOn(date, at, zone);
        if (due <= now)
            return due;
    }
    return QDateTime();
}

QString logPath()
{
    return DataFolder::path() + QStringLiteral("/Scheduler.log");
}

int openLog()
{
    if (!DataFolder::make().isEmpty())
        return -1;
    return ::open(QFile::encodeName(logPath()).constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC,
                  0600);
}

QTimeZone daemonZone()
{
    char target[4096];
    const ssize_t length = ::readlink(QFile::encodeName(Root::path(QStringLiteral("/etc/localtime"))).constData(),
                                      target, sizeof target - 1);
    const QByteArray link(target, length > 0 ? int(length) : 0);
    const int at = link.indexOf("zoneinfo/");
    if (at >= 0) {
        const QTimeZone zone(link.mid(at + 9));
        if (zone.isValid())
            return zone;
    }
    QFile named(Root::path(QStringLiteral("/etc/timezone")));
    if (named.open(QIODevice::ReadOnly)) {
        const QTimeZone zone(named.read(256).trimmed());
        if (zone.isValid())
            return zone;
    }
    return QTimeZone::utc();
}

QString shellWord(const QString& text)
{
    QString word = text;
    word.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    word.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    word.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    return QLatin1Char('\'') + word + QLatin1Char('\'');
}

QStringList environmentNames()
{
    return {QStringLiteral("DISPLAY"),       QStringLiteral("XAUTHORITY"),  QStringLiteral("HOME"),
            QStringLiteral("XDG_DATA_HOME"), QStringLiteral("VANTOR_ROOT"), QStringLiteral("TZ")};
}

QSettings::SettingsMap sessionEnvironment()
{
    QSettings::SettingsMap environment;
    for (const QString& name : environmentNames()) {
        // The home folder as the program itself takes it; the root as every fixed path does.
        const QString value = name == QLatin1String("HOME")          ? QDir::homePath()
                              : name == QLatin1String("VANTOR_ROOT") ? Root::prefix()
                                                                     : qEnvironmentVariable(name.toLatin1());
        if (!value.isEmpty())
            environment.insert(kEnvironment + name, value);
    }
    return environment;
}

QString entryText(const QString& plistPath, QString* why)
{
    QSettings::SettingsMap map;
    if (!readAgent(plistPath, &map))
        return QString();
    return entryText(map, why);
}

QString entryText(const QSettings::SettingsMap& map, QString* why)
{
    return makeEntry(map).text(why);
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
    const Entry made = makeEntry(map);
    if (verb == QLatin1String("load")) {
        QString problem;
        // In the bytes of the file system's names: a folder name that is not
        // valid UTF-8 goes into the line as the bytes it is on disk, so the
        // entry starts that very program.
        entry = QFile::encodeName(made.text(&problem));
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
    return writeTable(changed, message, entry.isEmpty() ? QString() : tooLong(made)) ? 0 : 1;
}

} // namespace LaunchAgentCron
