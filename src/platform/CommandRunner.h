#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

// Runs external programs for the few facts and actions the operating system
// offers only as commands. A program always gets its arguments as a list: no
// shell ever sees a path or any text the user typed. Standard output is read
// through a pipe that the child gets as its own descriptor 1 (the process's
// own descriptors are never redirected), drained while the child runs so a
// chatty program can never block on a full pipe, and capped at 64 KiB.
// Standard error stays the process's own.
class CommandRunner
{
public:
    static constexpr int kCaptureLimit = 0x10000; // 64 KiB of returned text at most

    struct Result
    {
        int status = -1;    // exit code; -1 when the program could not start, was killed or timed out
        QByteArray output;  // at most kCaptureLimit bytes of standard output
        QByteArray errors;  // runWithInput only: at most kCaptureLimit bytes of standard error
        bool timedOut = false;
        bool ok() const { return status == 0; }
    };

    virtual ~CommandRunner();

    // Runs program (looked up in PATH when it has no slash) with args and
    // waits for it. timeoutMs <= 0 waits as long as it takes; otherwise the
    // child is killed when the time is up.
    virtual Result run(const QString& program, const QStringList& args, int timeoutMs = 0);

    // Like run(), with input given to the program on its standard input (a
    // table for a program that reads one) and its standard error kept in
    // Result::errors, so a refusal can be told in the program's own words.
    virtual Result runWithInput(const QString& program, const QStringList& args, const QByteArray& input,
                                int timeoutMs = 0);

    // Starts program detached (it outlives us, its output goes nowhere).
    virtual bool startDetached(const QString& program, const QStringList& args);

    // The runner every part of the program uses; tests install a recording fake.
    static CommandRunner* instance();
    // Replaces the process-wide runner (nullptr restores the real one). The
    // caller keeps ownership of the object it passes.
    static void setInstance(CommandRunner* runner);

private:
    static Result spawnAndWait(const QString& program, const QStringList& args, const QByteArray* input,
                               int timeoutMs);
};

// The runner's three entry points in the shape the rest of the program uses.
// SystemCmd gives the exit status (0 = success); OnIterateBuffer gives the
// captured standard output as UTF-8 text, or an empty text when the program
// ended with a non-zero status or could not run.
int SystemCmd(const QString& program, const QStringList& args = QStringList());
bool OnCreateBuffer(const QString& program, const QStringList& args, QByteArray& buffer);
QString OnIterateBuffer(const QString& program, const QStringList& args = QStringList());
