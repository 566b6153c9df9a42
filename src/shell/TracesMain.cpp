#include "shell/TracesMain.h"

#include "app/VantorApp.h"
#include "pages/EraseTraces.h"
#include "pages/EraseUnusedSpace.h"
#include "pages/FileFolder.h"
#include "pages/WipingWizard.h"

#include <QDir>

// CheckCloudConnected is defined by the cloud panel and bSkipTheme by the
// summary pages, the first modules that needed them.
QString userName;
QString userPath;

TracesMain* TracesMain::Instance = nullptr;

TracesMain* TracesMain::GetInstance()
{
    if (!Instance)
        Instance = new TracesMain(nullptr);
    return Instance;
}

TracesMain* TracesMain::existingInstance()
{
    return Instance;
}

void TracesMain::DestroyInstance()
{
    TracesMain* window = Instance;
    Instance = nullptr;
    if (window)
        window->deleteLater();
}

TracesMain::TracesMain(QWidget* parent)
    : QMainWindow(parent)
{
    VantorApp* app = VantorApp::GetInstance();
    app->ErasureKind = 2;
    app->m_processMode = 1;
    app->m_workingWindow = this;
    m_fileFolder = new FileFolder(nullptr);
    m_eraseUnusedSpace = new EraseUnusedSpace(nullptr);
    m_eraseTraces = new EraseTraces(nullptr);
    app->CurrentProcess = PageFilesFolders;
    GetUserName();
}

TracesMain::~TracesMain()
{
    VantorApp* app = VantorApp::GetInstance();
    if (app->m_workingWindow == this)
        app->m_workingWindow = nullptr;
    delete m_fileFolder;
    delete m_eraseUnusedSpace;
    delete m_eraseTraces;
}

void TracesMain::OnClickedFilesFolders() {}
void TracesMain::OnClickedFreeSpace() {}
void TracesMain::OnClickedTraces() {}
void TracesMain::OnClickedScheduler() {}
void TracesMain::OnClickedReports() {}
void TracesMain::OnProcessCompleted() {}
void TracesMain::OnChangeCloudIcon() {}
void TracesMain::OnBtnClickedEraseNow()
{
    OnclickedRegister();
}
void TracesMain::GetDriveRefresh() {}

void TracesMain::GetUserName()
{
    userName = QDir(QDir::homePath()).dirName();
    userPath = userName == QLatin1String("root") ? QStringLiteral("/private/var/") : QStringLiteral("/Users/");
}
