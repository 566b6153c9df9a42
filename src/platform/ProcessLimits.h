#pragma once

#include <QtGlobal>

// What the process needs of the system before it walks or writes anything.
namespace ProcessLimits {

// Makes the errors a failing system gives arrive as errors, not as signals
// that end the process: a file size limit (SIGXFSZ; the write then fails
// with EFBIG) and a pipe whose reader went away (SIGPIPE; EPIPE). Raises
// the soft limit of open files to what the system allows (at most 65,536),
// so walks of deep trees and files held open have room. Safe to call again.
void prepare();

// The soft limit of open files as it stands now.
quint64 openFileLimit();

// How many files the process has open now, counted without opening any (a
// process out of descriptors can still tell).
quint64 openFileCount();

// Whether an open failed for want of descriptors: of the process (EMFILE) or
// of the whole system (ENFILE).
bool outOfDescriptors(int error);

} // namespace ProcessLimits
