#include "app/VantorApp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    VantorApp* vapp = VantorApp::GetInstance();
    vapp->setDefaultPaths();
    vapp->m_applicationPath = QCoreApplication::applicationDirPath();
    vapp->UpdateSettings();
    return 0;
}
