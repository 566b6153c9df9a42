// Linked with every object of the core library and nothing of Qt Gui or
// Widgets: if any core file calls into a window, a widget or the GUI
// application, this program does not link and the build stops. Running it
// also shows the core works without a display: it counts an empty request
// and reports the layers it was built from.
#include "run/EraseRequest.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const EraseRequest request = EraseRequestBuilder(0, 0).finish();
    QTextStream(stdout) << "core library linked without widgets; empty request of " << request.totalBytes
                        << " bytes\n";
    return request.items.isEmpty() ? 0 : 1;
}
