/*
 * Builds the program's windows one at a time and compares each title with the expected text, first
 * as constructed and again after a language change event. Qt Test calls title() once for each row
 * of title_data(), and the row's name picks the window to build. The windows are never shown, so
 * the title has to be in place once construction ends. The rows share the VantorApp singleton that
 * initTestCase() prepares beforehand.
 */
#include "app/VantorApp.h"
#include "shell/connecttocloud.h"
#include "pages/ErasureSummary.h"
#include "reports/ReportSettings.h"
#include "reports/ReportsaveDialog.h"
#include "reports/reportview.h"
#include "scheduler/ScheduleErasingDialog.h"
#include "settings/Setting.h"
#include "shell/AboutWizard.h"
#include "widgets/AnimationWindow.h"
#include "shell/FullDiskAccess.h"
#include "shell/LicenseAgreement.h"
#include "widgets/MessageBox.h"
#include "widgets/RestartDialog.h"
#include "shell/SplashScreenDlg.h"
#include "shell/TracesMain.h"
#include "shell/VantorMain.h"
#include "support/TestRoot.h"
#include "updates/QDownloadApp.h"
#include "updates/QMajorUpdate.h"
#include "updates/QMinorUpdate.h"
#include "updates/UpdateWizard.h"

#include <QEvent>
#include <QtTest>

#include <memory>

// The desktop shows a window's title in the task bar and the window switcher:
// every window of the program must carry the program's name there (the
// report settings window its own), never a
// placeholder of the form designer ("Form", "Dialog", "MainWindow"), in any
// language.
class TestWindowTitles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failed check leaves initTestCase() at once, and Qt Test then skips the title rows, so
        // no window is built without a valid root.
        QVERIFY(m_root.isValid());
        VantorApp* app = VantorApp::GetInstance();
        app->setDefaultPaths();
        app->m_bStartupComplete = true;
        app->bFullDiskAccess = true;
    }

    void title_data()
    {
        // The column name must match the variable QFETCH reads in title(). A new row also needs a
        // branch of its own there: a name without one, as "cloud" is, ends in the last else and
        // builds connecttocloud.
        QTest::addColumn<QString>("window");
        for (const char* name :
             {"home", "working", "about", "busy", "access", "agreement", "message", "restart", "splash",
              "confirmation", "cloud", "report page", "report save", "report settings", "settings",
              "major update", "minor update", "download", "update wizard", "scheduled run"})
            QTest::newRow(name) << name;
    }

    // Windows made with new belong to owned and are deleted on return, even when a comparison
    // fails and leaves early. TracesMain comes from GetInstance(), so it goes into w alone and
    // owned stays empty.
    void title()
    {
        QFETCH(QString, window);
        std::unique_ptr<QWidget> owned;
        QWidget* w = nullptr;
        if (window == "home")
            owned.reset(new VantorMain);
        else if (window == "working")
            w = TracesMain::GetInstance();
        else if (window == "about")
            owned.reset(new AboutWizard);
        else if (window == "busy")
            owned.reset(new AnimationWindow(true));
        else if (window == "access")
            owned.reset(new FullDiskAccess);
        else if (window == "agreement")
            owned.reset(new LicenseAgreement);
        else if (window == "message")
            owned.reset(new MessageBox("Exit", "Text", MessageIcon::Information, ButtonRole::Ok));
        else if (window == "restart")
            owned.reset(new RestartDialog("Erasure Complete"));
        else if (window == "splash")
            owned.reset(new SplashScreenDlg);
        else if (window == "confirmation")
            owned.reset(new ErasureSummary);
        else if (window == "report page")
            owned.reset(new reportview);
        else if (window == "report save")
            owned.reset(new ReportsaveDialog);
        else if (window == "report settings")
            owned.reset(new ReportSettings);
        else if (window == "settings")
            owned.reset(new Setting);
        else if (window == "major update")
            owned.reset(new QMajorUpdate(nullptr));
        else if (window == "minor update")
            owned.reset(new QMinorUpdate(nullptr));
        else if (window == "download")
            owned.reset(new QDownloadApp(nullptr));
        else if (window == "update wizard")
            owned.reset(new UpdateWizard(nullptr));
        else if (window == "scheduled run")
            owned.reset(new ScheduleErasingDialog(ScheduledKind::FilesFolders));
        else
            owned.reset(new connecttocloud);
        // For "working" w is already set; for the other rows it is still null and borrows the
        // pointer owned keeps.
        if (!w)
            w = owned.get();
        // The report settings window is named by what it does.
        const QString expected = window == "report settings" ? QStringLiteral("Customize Report")
                                                             : QStringLiteral("Vantor File Eraser");
        QCOMPARE(w->windowTitle(), expected);
        // A language change translates the window again; its title stays.
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers the event before it returns, so the next comparison already sees
        // what the window's handler did; a posted event would still be waiting.
        QCoreApplication::sendEvent(w, &change);
        QCOMPARE(w->windowTitle(), expected);
        // Nothing in owned deletes the singleton, so it is destroyed by hand.
        if (window == "working")
            TracesMain::DestroyInstance();
    }

private:
    TestRoot m_root;
};

// Widgets need a QApplication, which this macro creates before it runs the test object.
QTEST_MAIN(TestWindowTitles)
#include "tst_windowtitles.moc"
