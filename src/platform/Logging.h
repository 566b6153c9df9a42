#pragma once

#include <QLoggingCategory>
#include <QString>

// What the program says about its own workings is for its developers: it is
// written only when asked for, with QT_LOGGING_RULES="vantor.debug=true", and
// never to the terminal or to the scheduled runs' log otherwise.
Q_DECLARE_LOGGING_CATEGORY(lcVantor)

// What a scheduled run did: its start, its waits, its end and where its
// report is. These lines are the content of Scheduler.log (cron appends the
// run's standard error there); QT_LOGGING_RULES="vantor.schedule.info=false"
// silences them.
Q_DECLARE_LOGGING_CATEGORY(lcSchedule)

namespace Logging {

// The local time a log line starts with, and its zone: "yyyy-MM-dd hh:mm:ss UTC+01:00".
QString timestamp();

// One message as it goes to standard error: the local time, a severity word
// for warnings and worse, and the text on one line.
QString formatLine(QtMsgType type, const QString& message);

// Whether a message is the toolkit's account of a race it loses with the
// window manager and that harms nothing: asked where a closing window's frame
// lies, it finds that the window manager has already taken the frame down.
// Such lines are not written.
bool isHarmlessToolkitNote(const char* category, const QString& message);

// From here on every message of the process is written as formatLine() says,
// so a log several runs append to reads as one line per event.
void useTimestamps();

// One event of a scheduled run (lcSchedule, info).
void event(const QString& text);

} // namespace Logging
