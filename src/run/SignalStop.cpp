#include "run/SignalStop.h"

#include "platform/StopSignals.h"
#include "run/RunController.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

namespace {

int g_signal = 0;

// How often the end of a stopped run is looked for. A timer, not the run's
// own signal: the window showing the run may hold a message box of its own
// open at that moment, and the timer still fires inside it.
const int kPollMs = 50;

void endWhenRunIsOver()
{
    RunController* run = RunController::active();
    if (run && !run->isFinished())
        return;
    // Every loop ends, also a message box's, so nothing waits for a click.
    QCoreApplication::exit(128 + g_signal);
}

void onSignal(int signalNumber)
{
    if (g_signal != 0)
        return; // already ending; the run's stop is under way
    g_signal = signalNumber;
    qWarning().noquote() << QStringLiteral("Vantor File Eraser: signal %1 received; %2")
                                .arg(signalNumber)
                                .arg(RunController::active() ? QStringLiteral("stopping the erasure, then ending.")
                                                             : QStringLiteral("ending."));
    if (RunController* run = RunController::active())
        run->requestStop();
    auto* poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, &endWhenRunIsOver);
    poll->start(kPollMs);
    endWhenRunIsOver();
}

} // namespace

namespace SignalStop {

void install()
{
    if (StopSignals* stops = StopSignals::install())
        QObject::connect(stops, &StopSignals::received, stops, &onSignal, Qt::UniqueConnection);
}

int pendingSignal()
{
    return g_signal;
}

} // namespace SignalStop
