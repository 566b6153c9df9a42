// Erases one folder through the real working window, the way a user does:
// the files page with the folder added, Erase Now, the confirmation, the
// progress window and the summary page. Every question on the way is answered
// as a user would (go ahead, then OK). Prints the seconds from Erase Now to the
// summary page and to the start of the run (the confirmation answered), the
// CPU seconds of the process over each, and the resident memory with the
// list shown, at the start of the run, at the end and at its peak.
//
//   bench_window FOLDER [ALGORITHM VERIFICATION [START_PAUSE_MS]]
//
// Run it with VANTOR_ROOT and HOME set to a scratch folder, and
// QT_QPA_PLATFORM=offscreen (or on a display to watch it). The erasure is
// id 6 with verification 0, as bench/run.sh runs bench_wipe, unless given.
// The worker's pause before the first item is left out (0) unless given: it
// is a fixed wait, not a cost of the files.
#include "app/VantorApp.h"
#include "engine/MainWipeThread.h"
#include "pages/FileFolder.h"
#include "pages/WipingWizard.h"
#include "run/RunController.h"
#include "shell/TracesMain.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QSqlError>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

double cpuSeconds()
{
    struct rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long residentKib()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

long peakKib()
{
    struct rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_window FOLDER [ALGORITHM VERIFICATION [START_PAUSE_MS]]\n");
        return 2;
    }
    const QString folder = QDir(args.at(1)).absolutePath();
    MainWipeThread::s_startPauseMs = args.size() > 4 ? args.at(4).toInt() : 0;

    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
    // As bench_wipe is run by bench/run.sh unless told otherwise: one pass (id 6), no extra check.
    app->m_algorithmId = args.size() > 2 ? args.at(2).toInt() : 6;
    app->m_verification = args.size() > 3 ? args.at(3).toInt() : 0;
    QDir().mkpath(app->m_dataPath);
    if (app->m_localDb.initDb().type() != QSqlError::NoError) {
        std::fprintf(stderr, "bench_window: the records database cannot be opened\n");
        return 1;
    }
    app->bFullDiskAccess = true;

    TracesMain* window = TracesMain::GetInstance();
    window->show();
    window->OnClickedFilesFolders();
    window->fileFolderPage()->addChosenPath(folder);
    QApplication::processEvents();
    const long listedKib = residentKib();

    // The user's answers: go ahead at the confirmation, OK at the end. The
    // question a Stop asks is left to whoever pressed Stop (on a display);
    // the moment it was answered is noted, to see how soon the run ends.
    QElapsedTimer clock;
    double stopAnsweredAt = -1;
    QTimer answerer;
    answerer.setInterval(20);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        const auto* title = dialog ? dialog->findChild<QLabel*>(QStringLiteral("label")) : nullptr;
        const bool stopQuestion = title && title->text() == WipingWizard::tr("Stop Process");
        if (stopQuestion)
            stopAnsweredAt = -2; // asked; answered once it is gone
        else if (stopAnsweredAt == -2)
            stopAnsweredAt = clock.nsecsElapsed() / 1e9;
        if (dialog && dialog->isVisible() && !stopQuestion)
            dialog->done(dialog->objectName() == QLatin1String("ErasureSummary") ? 1 : 0);
    });
    answerer.start();

    const double cpu0 = cpuSeconds();
    clock.start();
    double summarySeconds = -1;
    double summaryCpu = 0;
    QObject::connect(window, &TracesMain::destroyed, &application, &QApplication::quit);
    window->OnBtnClickedEraseNow();
    // Erase Now returns once the confirmation is answered and the run has started.
    const double startSeconds = clock.nsecsElapsed() / 1e9;
    const double startCpu = cpuSeconds() - cpu0;
    const long startKib = residentKib();
    QPointer<WipingWizard> wizard = WipingWizard::activeRun();
    if (!wizard) {
        std::fprintf(stderr, "bench_window: the erasure did not start\n");
        return 1;
    }
    int completed = 0;
    QObject::connect(wizard, &WipingWizard::processCompleted, [&] {
        summarySeconds = clock.nsecsElapsed() / 1e9;
        summaryCpu = cpuSeconds() - cpu0;
        if (const RunController* run = wizard->run())
            completed = run->facts().completed;
    });
    // BENCH_WINDOW_HOLD_MS keeps the summary on screen that long, to be looked at.
    const int hold = qEnvironmentVariableIntValue("BENCH_WINDOW_HOLD_MS");
    QObject::connect(wizard, &WipingWizard::finished, &application,
                     [hold] { QTimer::singleShot(hold, qApp, &QApplication::quit); });
    application.exec();

    if (stopAnsweredAt >= 0)
        std::printf("stop_answered_to_summary_seconds=%.2f\n", summarySeconds - stopAnsweredAt);
    std::printf("seconds=%.2f cpu_seconds=%.2f start_seconds=%.2f start_cpu_seconds=%.2f listed_rss_kib=%ld "
                "started_rss_kib=%ld end_rss_kib=%ld peak_rss_kib=%ld completed=%d\n",
                summarySeconds, summaryCpu, startSeconds, startCpu, listedKib, startKib, residentKib(),
                peakKib(), completed);
    return summarySeconds >= 0 ? 0 : 1;
}
