#pragma once

#include <QString>
#include <QStringList>

// The stand-in for launchd on this system. "launchctl load <plist>" reads the
// agent's label, program arguments and calendar interval and writes a cron
// entry "<root>/etc/cron.d/<label>"; "launchctl unload <plist>" removes that
// entry. The command runner hands "launchctl" calls here, so callers (and the
// recording fake of the tests) see the same commands as on the original system.
namespace LaunchAgentCron {

// Handles one launchctl call; returns its exit status (0 on success).
int run(const QStringList& args);

// The cron entry file of a label, root-prefixed.
QString entryPath(const QString& label);

// The text of the cron entry for an agent property list; empty when the list
// is not a well-formed agent (no label, no program, no calendar interval).
// The display lines carry the session that scheduled the task, so the run
// reaches the user's desktop.
QString entryText(const QString& plistPath, const QString& user, const QString& display,
                  const QString& xauthority);

// A word for a /bin/sh command line: single-quoted, so nothing in a path
// (blanks, quotes, "$", backticks) is ever read by the shell; "%" is escaped
// because cron turns a bare one into a line end.
QString shellWord(const QString& text);

} // namespace LaunchAgentCron
