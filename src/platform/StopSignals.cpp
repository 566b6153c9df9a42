/*
 * Carries signal numbers from an asynchronous handler to the event loop through a pipe, whose
 * write end is a file-wide descriptor because the handler gets no object.
 */
#include "platform/StopSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int g_writeFd = -1;

extern "C" void onStopSignal(int signalNumber)
{
    // write() may change errno, which the interrupted code may be about to test.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // A full pipe means the program has enough to act on already.
    [[maybe_unused]] const ssize_t written = ::write(g_writeFd, &byte, 1);
    errno = saved;
}

} // namespace

StopSignals::StopSignals(int readFd)
    : QObject(QCoreApplication::instance()), m_readFd(readFd),
      m_notifier(new QSocketNotifier(readFd, QSocketNotifier::Read, this))
{
    connect(m_notifier, &QSocketNotifier::activated, this, &StopSignals::readPending);
}

StopSignals* StopSignals::install()
{
    static StopSignals* instance = nullptr;
    if (instance || !QCoreApplication::instance())
        return instance;
    int fds[2];
    // Non-blocking at both ends: the handler can't stall on a full pipe, and the loop in
    // readPending() ends once the pipe is empty.
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return nullptr;
    // Set before the handlers are hooked, so even an immediate signal finds the pipe.
    g_writeFd = fds[1];
    instance = new StopSignals(fds[0]);
    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signalNumber, &action, nullptr);
    return instance;
}

void StopSignals::readPending()
{
    unsigned char byte = 0;
    while (::read(m_readFd, &byte, 1) == 1)
        emit received(int(byte));
}
