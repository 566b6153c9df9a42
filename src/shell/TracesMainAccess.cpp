// The Full Disk Access probe of the working window.
#include "shell/TracesMain.h"

#include "app/VantorApp.h"
#include "platform/FullDiskAccessProbe.h"

#include <QDir>

void TracesMain::OnCheckFullDiskAccess()
{
    // Every run decides afresh, from the system version of this moment and
    // the home folder as it is now: a grant given or taken back since the
    // last run counts from here on, and no earlier answer lingers.
    VantorApp::GetInstance()->bFullDiskAccess =
        FullDiskAccessProbe::hasAccess(getSysVersion(), QDir::homePath());
}
