// The Erase Now request of the working window: from the shown page's selection
// to the job list, the confirmation and the progress window.
#include "shell/TracesMain.h"

void TracesMain::OnclickedRegister() {}
bool TracesMain::AddAppWipingInfo(APPWIPINGINFO&) { return true; }
qint64 TracesMain::dirSize(const QString&) { return 0; }
QString TracesMain::getItemFullPath(QTreeWidgetItem*) { return QString(); }
QString TracesMain::GetMountPoint(const QString&) { return QString(); }
