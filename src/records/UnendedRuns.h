#pragma once

#include <QStringList>

// Runs whose process row never got its end: the program was killed, or the
// machine went down, while they erased. Left alone they would stay in the
// report list for ever with no status and no counts.
namespace UnendedRuns {

// First gives a row to each item the run that was going on kept ahead of
// its erasure and has none (ErasingList::recover). Then closes every such
// run as "Aborted": its counts come from the item rows it
// left, its end time is the end of its last item (its start when it has
// none). Nothing is touched while some run holds the run lock (one may be
// going on in another process), nor while rows wait in the records journal
// (the end of a run may be among them). Returns the ids closed.
QStringList closeAll();

} // namespace UnendedRuns
