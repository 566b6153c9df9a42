#pragma once

#include "engine/WipeTypes.h"
#include "run/EraseRequest.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>

// The files a scheduled erasure task consists of, without any window: the
// saved item lists, the agent property lists and their loading. The scheduler page decides when; this says how.
class SystemPathCheck;

namespace SchedulerTask {

enum Kind { Traces = 0, Files = 1 };
// The frequency by the position of its item in the page's combo boxes.
enum Frequency { Daily = 0, Weekly = 1, Monthly = 2 };

// The agent file in the user's configuration folder ("LaunchAgents/<label>.plist").
QString agentPath(Kind kind);
QString agentLabel(Kind kind);
QString launcherArgument(Kind kind);
QString passwordFilePath(); // ".Launcher/.VantorFileEraser" in the data folder, left by earlier versions
// The program the agent starts: the folder of the running executable plus "/VantorFileEraser".
QString programPath();

// The agent's dictionary; nested keys as "StartCalendarInterval/Hour". The
// calendar values are plain integers; Weekday is today's, 1 Monday .. 7
// Sunday, Day today's day of the month. An unknown frequency gives an empty map.
QSettings::SettingsMap agentMap(Kind kind, int frequency, const QTime& time, const QDate& today,
                                const QString& program);
// Sets the task of the kind from what the user chose: the frequency, and the
// time on today's date in the user's own zone (TZ), which the agent and the
// crontab entry hold in the cron daemon's zone, so the task runs at the
// moment chosen. A files task's list (entries, when given) goes with it. The
// new list, agent and crontab entry replace the old ones only once crontab
// has taken the new entry: on any refusal the task that was set stays exactly
// as it was (list, agent, entry), and why says what stood in the way and what
// to do. The other kind's task is never touched. The administrator may not
// schedule a program that another user can change (see programRefusal).
bool setTask(Kind kind, int frequency, const QTime& time, const QDate& today, const QStringList* entries = nullptr,
             QString* why = nullptr, const QString& program = programPath());

// Why the administrator may not schedule the program: his tasks run as root,
// so the program and every folder above it must be root's and writable by
// root alone (a sticky folder of root's, such as /tmp, lets nobody replace
// what root put in it). Empty when it may, and always for any other user.
// Everything a task of root's runs or loads counts: the program, the outer
// bundle's launcher, and whatever else that bundle holds (modules,
// translations), each with the folders above it and, for a link, where it
// leads.
// What is looked at: all of it, or only what Qt reads and loads from the
// program's own folder as its application object is made (a qt.conf and
// the plug-in folders there), with the program and the folders above it.
enum class RootReach { Everything, WhatQtLoads };
QString programRefusal(const QString& program, RootReach reach = RootReach::Everything);
// The same check for a start of the program as root: why it does not start,
// for the user; empty when it may, and always for any other user.
QString rootStartRefusal(const QString& program, RootReach reach = RootReach::Everything);
// Begins the look at all of it for `program` on a thread of its own, for a
// start as root that has other work to do meanwhile; the first refusal asked
// about all of the same program takes its answer, any later one looks again.
void beginRootCheck(const QString& program);

// A start of the program from another place than the one its tasks name,
// while nothing is left at that place (the program was moved): the tasks
// are the program's, so their agents and crontab entries are moved to it,
// everything else of them kept. Returns what to tell the user: which tasks
// were moved, or why one could not be; empty when there was nothing to do.
QString followMovedProgram(const QString& program = programPath());

// A start of the task of the kind by its crontab line: its time has come
// and is accounted for (the run itself tells how it ended).
void noteStarted(Kind kind, const QDateTime& now = QDateTime::currentDateTimeUtc());
// The tasks whose time came (since they were set, last started or were last
// told of) without the line starting them: the computer was off or asleep,
// cron was not running. Returns what to tell the user, a paragraph a task,
// empty when none was missed; each missed time is told once, and also
// written to Scheduler.log. A time less than graceSecs ago may still be
// starting and is left for the next look.
QString missedTasks(const QDateTime& now = QDateTime::currentDateTimeUtc(), int graceSecs = 600);

// An item list: "TotalFiles" and "SchedulerFilePath"<n>. Written to a
// temporary file and renamed over the old list, so a run never reads half of
// one. A list its run could not read (past SchedulerList::kMaxBytes, or a
// name no property list can carry) is not written: why says so, for the user.
bool writeList(const QString& path, const QStringList& entries, QString* why = nullptr);
// The entries of a list. A list that is missing, or is there but cannot be
// read (damaged, refused by the reader, past the bound) gives none and
// problem says why, for the user.
QStringList readList(const QString& path, QString* problem = nullptr);

// A task runs from the user's own crontab, as the user: it needs no password
// and none is kept. Earlier versions saved one in plain text; this overwrites
// and removes that file (and its emptied folder). True when none is left.
bool removeSavedPassword();

// The job items of a scheduled run from its saved list, repeats dropped by
// the request builder's rule. An entry that is no full path (empty, relative,
// "~...") is a failed item of its own, shown as written, never resolved
// against any folder. A traces entry for the contents of a Trash
// folder names the folder itself; other wildcard entries are expanded to what
// they match now. Each path is then taken as the file system knows it (its
// folder's links and ".." resolved) and checked as a choice on the files page
// is: one that is or lies in a protected folder, belongs to another user or
// lies in a folder another user may change is refused, and stays in the list
// as a failed item carrying the reason. The rest go through the request
// builder, which notes what each path leads to now: an entry of a files task
// as a row of the files page (a folder walked into its items), a traces entry
// as the traces page gives it (a folder whole). An entry of a files task that
// is gone meanwhile becomes a file item that fails, never a free-space item; a
// traces entry that is not there is left out, as the traces page leaves it. A
// refusal given here (the list's own) refuses every entry. A long list takes
// a while: meanwhile is called every few entries, so a window can keep drawing.
EraseRequest scheduledRequest(const QStringList& entries, bool traces, int algorithm, int verification,
                              const QString& refusal, const std::function<void()>& meanwhile = {});
// The request of a task's saved list; a list that is not the running user's
// own, or that others may change, is not run: all its entries are refused. A
// list that cannot be read (or names no entry while refused) is one failed
// item, the list itself, carrying the reason: the run is recorded "Failed"
// and erases nothing. The reason also goes to the program's output, which a
// scheduled run writes to Scheduler.log.
// entries: how many entries the list holds (a folder is one), 0 when it
// cannot be read.
EraseRequest scheduledRun(const QString& listPath, bool traces, int algorithm, int verification,
                          const std::function<void()>& meanwhile = {}, int* entries = nullptr);
// The eraser type every record of a scheduled run carries.
const int kScheduledEraserType = 2;

// A scheduled start that cannot run its task (its hand-off failed): the run
// is recorded as the task's would be, every entry of its saved list failed
// with why, so the user finds in the records what became of the task. Returns
// once the run is recorded and the cloud has answered, or settleWaitMs has
// passed, with the run's process id and its item count; no id when another
// run of this process holds the records.
QString recordRefusedRun(bool traces, const QString& why, int* items = nullptr, int settleWaitMs = 60 * 1000);
JobList scheduledItems(const QStringList& entries, bool traces, int algorithm, int verification);
// The line of Scheduler.log that says how a scheduled run ended ("Completed",
// "Failed (...)", ...), its counts and where its report is.
void logRunEnd(const QString& processId, const QString& how, int erased, int failed, int total, int rowsLost = 0);

// Why a path (canonical) may not be erased by a scheduled run; empty when it
// may. The protected folders are resolved once for the whole list.
QString entryRefusal(const QString& canonicalPath, const SystemPathCheck& protectedFolders);
// Why a list file may not be run; empty when it may (or is not there).
QString listRefusal(const QString& listPath);

// Writes data to path through a temporary file in the same folder that is
// created owner-only and renamed over the target; never follows a link.
// False on any failure, and then why names the file and the system's reason.
bool writeFileAtomically(const QString& path, const QByteArray& data, int mode, QString* why = nullptr);

} // namespace SchedulerTask
