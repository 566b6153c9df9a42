#include "platform/CommandRunner.h"

#include "platform/LaunchAgentCron.h"

#include <QElapsedTimer>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

std::atomic<CommandRunner*> g_override{nullptr};

CommandRunner& realRunner()
{
    static CommandRunner runner;
    return runner;
}

// posix_spawn wants a NULL-terminated char* array; keep the bytes alive here.
struct ArgVector
{
    std::vector<QByteArray> storage;
    std::vector<char*> argv;

    ArgVector(const QString& program, const QStringList& args)
    {
        storage.push_back(QFile::encodeName(program));
        for (const QString& a : args)
            storage.push_back(QFile::encodeName(a));
        for (QByteArray& b : storage)
            argv.push_back(b.data());
        argv.push_back(nullptr);
    }
};

int waitForChild(pid_t pid, bool killIt)
{
    if (killIt)
        ::kill(pid, SIGKILL);
    int wstatus = 0;
    pid_t r;
    do {
        r = ::waitpid(pid, &wstatus, 0);
    } while (r < 0 && errno == EINTR);
    if (r < 0 || killIt)
        return -1;
    if (WIFEXITED(wstatus))
        return WEXITSTATUS(wstatus);
    return -1;
}

// A child that stops reading its input must not end this process: the signal
// a write into its closed pipe raises is held back on this thread and taken
// away, and the write just fails with EPIPE.
ssize_t writeWithoutSigpipe(int fd, const char* data, size_t size)
{
    sigset_t pipeSignal, previous;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EPIPE) {
        const struct timespec now = {0, 0};
        sigtimedwait(&pipeSignal, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return n;
}

} // namespace

CommandRunner::~CommandRunner() = default;

CommandRunner* CommandRunner::instance()
{
    CommandRunner* r = g_override.load();
    return r ? r : &realRunner();
}

void CommandRunner::setInstance(CommandRunner* runner)
{
    g_override.store(runner);
}

CommandRunner::Result CommandRunner::run(const QString& program, const QStringList& args, int timeoutMs)
{
    // launchd has no counterpart here: its agents become cron entries.
    if (program == QLatin1String("launchctl")) {
        Result result;
        result.status = LaunchAgentCron::run(args, &result.output);
        return result;
    }
    return spawnAndWait(program, args, nullptr, timeoutMs);
}

CommandRunner::Result CommandRunner::runWithInput(const QString& program, const QStringList& args,
                                                  const QByteArray& input, int timeoutMs)
{
    return spawnAndWait(program, args, &input, timeoutMs);
}

CommandRunner::Result CommandRunner::spawnAndWait(const QString& program, const QStringList& args,
                                                  const QByteArray* input, int timeoutMs)
{
    Result result;
    // The child's descriptor 1 (and, with input, 0 and 2) are pipe ends; dup2
    // clears close-on-exec on the copies, and the original ends close on exec.
    int out[2] = {-1, -1}, err[2] = {-1, -1}, in[2] = {-1, -1};
    auto closeAll = [&] {
        for (int* pair : {out, err, in}) {
            for (int i = 0; i < 2; ++i) {
                if (pair[i] >= 0)
                    ::close(pair[i]);
                pair[i] = -1;
            }
        }
    };
    if (::pipe2(out, O_CLOEXEC) != 0 ||
        (input && (::pipe2(err, O_CLOEXEC) != 0 || ::pipe2(in, O_CLOEXEC) != 0))) {
        closeAll();
        return result;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    if (input) {
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    } else {
        // The child never reads our standard input.
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    }

    ArgVector argv(program, args);
    pid_t pid = -1;
    const int spawnErr = ::posix_spawnp(&pid, argv.argv[0], &actions, nullptr, argv.argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    for (int* end : {&out[1], &err[1], &in[0]}) {
        if (*end >= 0)
            ::close(*end);
        *end = -1;
    }
    if (spawnErr != 0) {
        closeAll();
        return result;
    }
    if (in[1] >= 0)
        ::fcntl(in[1], F_SETFL, ::fcntl(in[1], F_GETFL) | O_NONBLOCK);
    int written = 0;
    if (in[1] >= 0 && input->isEmpty()) {
        ::close(in[1]);
        in[1] = -1;
    }

    QElapsedTimer timer;
    timer.start();
    char chunk[16384];
    bool timedOut = false;
    // Keep the first 64 KiB of each; the rest is read and dropped so the child never blocks.
    auto keep = [](QByteArray& into, const char* data, ssize_t n) {
        const int room = kCaptureLimit - into.size();
        if (room > 0)
            into.append(data, static_cast<int>(qMin<ssize_t>(n, room)));
    };
    while (out[0] >= 0 || err[0] >= 0) {
        int waitMs = -1;
        if (timeoutMs > 0) {
            waitMs = timeoutMs - static_cast<int>(timer.elapsed());
            if (waitMs <= 0) {
                timedOut = true;
                break;
            }
        }
        struct pollfd pfd[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {in[1], POLLOUT, 0}};
        const int pr = ::poll(pfd, 3, waitMs);
        if (pr < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (pr == 0)
            continue; // the timeout check above ends the loop
        if (in[1] >= 0 && (pfd[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t n =
                writeWithoutSigpipe(in[1], input->constData() + written, size_t(input->size() - written));
            if (n > 0)
                written += int(n);
            // All of it given, or the child stopped reading: it sees the end of its input.
            if (written >= input->size() || (n < 0 && errno != EINTR && errno != EAGAIN)) {
                ::close(in[1]);
                in[1] = -1;
            }
        }
        for (int which = 0; which < 2; ++which) {
            int& fd = which == 0 ? out[0] : err[0];
            if (fd < 0 || !(pfd[which].revents & (POLLIN | POLLERR | POLLHUP)))
                continue;
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            if (n <= 0) {
                ::close(fd); // every writer has closed: the child is done with it
                fd = -1;
                continue;
            }
            keep(which == 0 ? result.output : result.errors, chunk, n);
        }
    }
    closeAll();
    result.timedOut = timedOut;
    result.status = waitForChild(pid, timedOut);
    return result;
}

bool CommandRunner::startDetached(const QString& program, const QStringList& args)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // A session of its own, so it is not ended with our terminal or process group.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    ArgVector argv(program, args);
    pid_t pid = -1;
    const int err = ::posix_spawnp(&pid, argv.argv[0], &actions, &attr, argv.argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (err != 0)
        return false;
    // Reap it in the background so it never lingers as a zombie of ours.
    std::thread([pid] { waitForChild(pid, false); }).detach();
    return true;
}


int SystemCmd(const QString& program, const QStringList& args)
{
    return CommandRunner::instance()->run(program, args).status;
}

bool OnCreateBuffer(const QString& program, const QStringList& args, QByteArray& buffer)
{
    const CommandRunner::Result r = CommandRunner::instance()->run(program, args);
    if (!r.ok())
        return false;
    buffer = r.output;
    return true;
}

QString OnIterateBuffer(const QString& program, const QStringList& args)
{
    QByteArray buffer;
    if (!OnCreateBuffer(program, args, buffer))
        return QString();
    // Like a C string: the text ends at the first zero byte.
    const int nul = buffer.indexOf('\0');
    if (nul >= 0)
        buffer.truncate(nul);
    return QString::fromUtf8(buffer);
}
