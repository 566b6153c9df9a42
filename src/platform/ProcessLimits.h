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

} // namespace ProcessLimits
