#pragma once

#include <functional>

// The start's making ready of the records (a damaged database set aside, the
// journal's rows written, the runs that never ended closed) runs on a thread
// of its own, so the home screen does not wait for it. Until it has ended,
// whoever opens the records on another thread waits for it: no window lists
// a run before it is closed, and no row is written beside the set-up's own.
namespace RecordsSetUp {

// Runs work on a thread of its own; nothing when a set-up is under way already.
void begin(std::function<void()> work);
// Returns once no set-up is under way; at once on the set-up's own thread.
void wait();
// Loads the database driver (its plug-in and SQLite itself) and runs SQLite
// once on a database in memory, most of what the first opening of the
// records costs, on a thread that has time for it before the set-up begins.
// The records themselves are not opened.
void loadDriver();

} // namespace RecordsSetUp
