#pragma once

#include <QString>
#include <QStringList>

// Runs whose process row never got its end: the program was killed, or the
// machine went down, while they erased. Left alone they would stay in the
// report list for ever with no status and no counts.
namespace UnendedRuns {

// First gives a row to each item a run that has ended kept ahead of its
// erasure and has none (ErasingList::recover). Then closes every run without
// an end whose process is gone as "Aborted": its counts come from the item
// rows it left and the items it was given, its end time is the end of its
// last item (its start when it has none). A run going on in another process
// (it holds the lock of its list) is left alone, so any start may do this,
// also beside another instance. While rows wait in the records journal (the
// end of a run may be among them) nothing is closed, and a run's list is only
// read and told; rows that go to the journal now (the database takes none)
// take the ends of their runs with them there. A run a start of another
// version closed before its items had their rows gets its counts made again.
// Returns the ids closed.
QStringList closeAll();

// What the user is told once about the runs closed: which, how many of their
// items were erased, left partly overwritten and not reached. Empty when
// none was closed since the last call.
QString takeNotice();

} // namespace UnendedRuns
