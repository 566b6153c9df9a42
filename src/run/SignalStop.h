#pragma once

// What SIGTERM, SIGINT and SIGHUP do to the program: a run that goes on is
// stopped as its Stop button stops it (the item in progress is left as a stop
// leaves it, the rows and the journal are written, a fill of unused space is
// removed and the volume's reserve put back, the run is recorded "Aborted"),
// and then the process ends with the status 128 + the signal's number.
// Without a run the process ends at once. Nobody is asked anything on the way.
namespace SignalStop {

// Once, after the application object exists.
void install();

// The signal that is ending the process; 0 while none came.
int pendingSignal();

} // namespace SignalStop
