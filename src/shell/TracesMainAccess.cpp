// The Full Disk Access probe of the working window.
#include "shell/TracesMain.h"

void TracesMain::OnCheckFullDiskAccess() {}
