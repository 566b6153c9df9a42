#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>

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

// The lines of the crontab entry for an agent property list, marker lines
// included; empty when the list is not a well-formed agent (no label, no
// program, no calendar interval). The command carries the display of the
// session that scheduled it, so the run reaches the user's desktop, and the
// home and data folder variables, so the run finds the user's data; its
// output goes to the log beside the data. A word that a crontab line cannot
// hold (a line break or another control character in a folder name or a
// setting) gives no entry at all, and why (when given) says which folder or
// setting it is.
QString entryText(const QString& plistPath, const QString& display, const QString& xauthority,
                  QString* why = nullptr);
QString entryText(const QSettings::SettingsMap& agent, const QString& display, const QString& xauthority,
                  QString* why = nullptr);

// The user's table with the entry of label taken out (when newEntry is
// empty) or put in its place, every other line unchanged.
QByteArray replaceEntry(const QByteArray& table, const QString& label, const QByteArray& newEntry);

// The log the scheduled runs write to: "Scheduler.log" in the data folder.
QString logPath();

// A word for a /bin/sh command line: single-quoted, so nothing in a path
// (blanks, quotes, "$", backticks) is ever read by the shell; "%" is escaped
// because cron turns a bare one into a line end.
QString shellWord(const QString& text);

} // namespace LaunchAgentCron
