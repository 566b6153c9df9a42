#include "platform/ProcessLimits.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>

namespace ProcessLimits {

namespace {

// A signal whose default would end the process is ignored; one the program
// or its caller chose to handle is left as it is.
void ignoreIfDefault(int signalNumber)
{
    struct sigaction now = {};
    if (::sigaction(signalNumber, nullptr, &now) != 0 || now.sa_handler != SIG_DFL)
        return;
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(signalNumber, &ignore, nullptr);
}

constexpr rlim_t kMostOpenFiles = 65536;

} // namespace

void prepare()
{
    ignoreIfDefault(SIGXFSZ);
    ignoreIfDefault(SIGPIPE);
    struct rlimit limit;
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return;
    const rlim_t wanted = std::min<rlim_t>(limit.rlim_max, kMostOpenFiles);
    if (limit.rlim_cur < wanted) {
        limit.rlim_cur = wanted;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

quint64 openFileLimit()
{
    struct rlimit limit;
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 1024;
    return limit.rlim_cur == RLIM_INFINITY ? kMostOpenFiles : quint64(limit.rlim_cur);
}

quint64 openFileCount()
{
    // Every descriptor lies below the limit; asking each costs a moment, and
    // is done only when an open has failed.
    const quint64 limit = openFileLimit();
    quint64 open = 0;
    for (quint64 fd = 0; fd < limit; ++fd)
        open += ::fcntl(int(fd), F_GETFD) != -1 ? 1 : 0;
    return open;
}

bool outOfDescriptors(int error)
{
    return error == EMFILE || error == ENFILE;
}

} // namespace ProcessLimits
