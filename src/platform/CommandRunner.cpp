#include "platform/CommandRunner.h"

#include "platform/LaunchAgentCron.h"

#include <QElapsedTimer>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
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
    Result result;
    // launchd has no counterpart here: its agents become cron entries.
    if (program == QLatin1String("launchctl")) {
        result.status = LaunchAgentCron::run(args);
        return result;
    }
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return result;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's descriptor 1 is the pipe's write end; dup2 clears close-on-exec
    // on the copy, and both original ends are closed on exec.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    // The child never reads our standard input.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    ArgVector argv(program, args);
    pid_t pid = -1;
    const int spawnErr = ::posix_spawnp(&pid, argv.argv[0], &actions, nullptr, argv.argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawnErr != 0) {
        ::close(fds[0]);
        return result;
    }

    QElapsedTimer timer;
    timer.start();
    char chunk[16384];
    bool timedOut = false;
    for (;;) {
        int waitMs = -1;
        if (timeoutMs > 0) {
            waitMs = timeoutMs - static_cast<int>(timer.elapsed());
            if (waitMs <= 0) {
                timedOut = true;
                break;
            }
        }
        struct pollfd pfd = {fds[0], POLLIN, 0};
        const int pr = ::poll(&pfd, 1, waitMs);
        if (pr < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (pr == 0)
            continue; // the timeout check above ends the loop
        const ssize_t n = ::read(fds[0], chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            break;
        }
        if (n == 0)
            break; // every writer has closed: the child is done with its output
        // Keep the first 64 KiB; the rest is read and dropped so the child never blocks.
        const int room = kCaptureLimit - result.output.size();
        if (room > 0)
            result.output.append(chunk, static_cast<int>(qMin<ssize_t>(n, room)));
    }
    ::close(fds[0]);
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
