#pragma once

#include "engine/WipeTypes.h"

#include <QDate>
#include <QList>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTime>

// The files a scheduled erasure task consists of, without any window: the
// saved item lists, the saved password, the agent property lists and their
// loading. The scheduler page decides when; this says how.
namespace SchedulerTask {

enum Kind { Traces = 0, Files = 1 };
// The frequency by the position of its item in the page's combo boxes.
enum Frequency { Daily = 0, Weekly = 1, Monthly = 2 };

QString agentPath(Kind kind); // root-prefixed file in /Library/LaunchAgents
QString agentLabel(Kind kind);
QString launcherArgument(Kind kind);
QString passwordFilePath(); // root-prefixed
// The program the agent starts: the folder of the running executable plus "/VantorFileEraser".
QString programPath();

// The agent's dictionary; nested keys as "StartCalendarInterval/Hour". The
// calendar values are plain integers; Weekday is today's, 1 Monday .. 7
// Sunday, Day today's day of the month. An unknown frequency gives an empty map.
QSettings::SettingsMap agentMap(Kind kind, int frequency, const QTime& time, const QDate& today,
                                const QString& program);
// Writes the agent file of the kind, replacing it in one step; false on any failure.
bool writeAgent(Kind kind, int frequency, const QTime& time, const QDate& today);

// Unloads and loads both agents, the traces agent first, as the task creation
// always did. True when the kind's own agent was loaded; the other kind's
// agent may be missing, which is not a failure of this task.
bool reloadAgents(Kind kind);

// An item list: "TotalFiles" and "SchedulerFilePath"<n>. Written to a
// temporary file and renamed over the old list, so a run never reads half of one.
bool writeList(const QString& path, const QStringList& entries);
QStringList readList(const QString& path);

// The saved password: the text as UTF-8, no line end, owner-only, replaced in one step.
bool writePassword(const QString& password);
// What the page shows: the last line of the file, trimmed; null when the file cannot be read.
QString readPassword();

// The job items of a scheduled run from its saved list, duplicates (same
// path, exact comparison) dropped. A traces entry for the contents of a Trash
// folder names the folder itself; other wildcard entries are expanded to what
// they match now. A folder becomes a folder item, anything else a file item:
// an entry that is gone meanwhile is then counted as failed by the run, and
// never mistaken for a free-space item.
QList<APPWIPINGINFO> scheduledItems(const QStringList& entries, bool traces, int algorithm, int verification);

// Writes data to path through a temporary file in the same folder that is
// created owner-only and renamed over the target; never follows a link.
bool writeFileAtomically(const QString& path, const QByteArray& data, int mode);

} // namespace SchedulerTask
