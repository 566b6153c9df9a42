#pragma once

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>

// A process a test starts that ends with the test however the test ends: a
// failed check, a crash, the watchdog's abort or ctest's kill. Left running,
// it would keep ctest's pipe open (and ctest waiting) long after. The kernel
// kills it when the test's thread that started it goes; a program that
// changes its user or group on the way loses that, which the test's root
// makes up for (TestRoot ends what still runs under it).
class ChildProcess : public QProcess
{
protected:
    void setupChildProcess() override { ::prctl(PR_SET_PDEATHSIG, SIGKILL); }
};
