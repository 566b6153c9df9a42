#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTimeZone>

// The stand-in for launchd on this system. "launchctl load <plist>" reads the
// agent's label, program arguments and calendar interval and puts an entry
// for it into the user's own crontab, through the crontab program (its
// arguments as a list, the new table on its standard input); "launchctl
// unload <plist>" takes that entry out again. The entry sits between two
// marker lines naming the label, so only our lines are ever replaced or
// removed and every other line of the user's table stays as it was, byte for
// byte. The command runner hands "launchctl" calls here, so callers (and the
// recording fake of the tests) see the same commands as on the original system.
namespace LaunchAgentCron {

// Handles one launchctl call; returns its exit status (0 on success). On a
// failure, message (when given) says why, in words for the user.
int run(const QStringList& args, QByteArray* message = nullptr);

// The variables a task's run needs from the session that schedules it, in
// the order the entry names them: the display and its authority file, so the
// run reaches the user's desktop; the home and data folders, so it finds the
// user's data; the installation root; the time zone, so the run's times are
// the user's. An agent keeps them under "EnvironmentVariables" (as launchd
// reads that key), so its entry is the same whenever and from wherever it is
// loaded.
QStringList environmentNames();
// Those of the present session that are set, as "EnvironmentVariables/<name>" keys.
QSettings::SettingsMap sessionEnvironment();

// The lines of the crontab entry for an agent property list, marker lines
// included; empty when the list is not a well-formed agent (no label, no
// program, no calendar interval). The agent's calendar is the user's local
// time in the zone its environment keeps (TZ); cron reads its times on the
// daemon's clock, so the line fires every hour (or more often) at the minutes
// that time can fall on, and its own look at the clock starts the program
// only when the task is due (see dueOn). The command carries the agent's
// environment (the present session's for an agent that keeps none) and does
// not need the data folder to exist: the program makes it and writes its own
// lines to Scheduler.log there. Before the program starts, the command looks
// that it is still there: when it is not, it writes a timed line to the log
// that names the task and says what to do. A word that a crontab line cannot
// hold (a line break or another control character in a folder name or a
// setting) gives no entry at all, and why (when given) says which folder or
// setting it is.
QString entryText(const QString& plistPath, QString* why = nullptr);
QString entryText(const QSettings::SettingsMap& agent, QString* why = nullptr);

// The user's table with the entry of label taken out (when newEntry is
// empty) or put in its place, every other line unchanged.
QByteArray replaceEntry(const QByteArray& table, const QString& label, const QByteArray& newEntry);

// The zone the cron daemon reads the tables' times in: the system's
// (/etc/localtime, else /etc/timezone, else UTC), whatever zone (TZ) the
// session that schedules a task uses.
QTimeZone daemonZone();

// The moment a task set for the local time at on date is due in zone: that
// time; when the spring change skips it, as much later as the clock jumped (the
// first firing of the line after it); when the autumn change repeats it, the
// first of the two.
QDateTime dueOn(const QDate& date, const QTime& at, const QTimeZone& zone);
// The last moment at or before now at which the agent's task was due, in the
// zone of its environment; invalid when it was not due in the last two months.
QDateTime lastDue(const QSettings::SettingsMap& agent, const QDateTime& now);

// The log the scheduled runs write to: "Scheduler.log" in the data folder.
QString logPath();
// That log opened for appending (owner only when it is made, never through
// a link), the data folder made first when it is gone; -1 when it cannot be.
int openLog();

// A word for a /bin/sh command line as cron hands it to the shell:
// single-quoted, so nothing in a path (blanks, quotes, "$", backticks) is ever
// read by the shell. Before that, cron turns a bare "%" into a line end and
// reads "\%" as "%" and "\\" as "\": so every backslash is doubled first and
// then every "%" escaped, and the shell gets the text as it was.
QString shellWord(const QString& text);

} // namespace LaunchAgentCron
