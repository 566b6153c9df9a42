/*
 * Calls and scripted answers sit in two lists behind one mutex, so code under test may run
 * commands from other threads while the test reads copies.
 */
#include "support/RecordingCommandRunner.h"

#include <QMutexLocker>

// Searches the answers from the newest back, so after setAnswer(p, 1) and setAnswer(p, 0) a call
// of p gets 0. The timeout plays no part.
CommandRunner::Result RecordingCommandRunner::run(const QString& program, const QStringList& args, int)
{
    QMutexLocker lock(&m_mutex);
    m_calls.append({program, args, false, QByteArray()});
    for (auto it = m_answers.crbegin(); it != m_answers.crend(); ++it) {
        if (it->program == program)
            return it->result;
    }
    Result ok;
    ok.status = 0;
    return ok;
}

CommandRunner::Result RecordingCommandRunner::runWithInput(const QString& program, const QStringList& args,
                                                           const QByteArray& input, int timeoutMs)
{
    const Result result = run(program, args, timeoutMs);
    // Locked only now, since run() takes the same mutex and a QMutex is not recursive.
    QMutexLocker lock(&m_mutex);
    m_calls.last().input = input;
    return result;
}

bool RecordingCommandRunner::startDetached(const QString& program, const QStringList& args)
{
    QMutexLocker lock(&m_mutex);
    m_calls.append({program, args, true, QByteArray()});
    return true;
}

void RecordingCommandRunner::setAnswer(const QString& program, int status, const QByteArray& output)
{
    QMutexLocker lock(&m_mutex);
    Answer a;
    a.program = program;
    a.result.status = status;
    // Cut to kCaptureLimit, so a scripted answer is never longer than that.
    a.result.output = output.left(kCaptureLimit);
    m_answers.append(a);
}

QList<RecordingCommandRunner::Call> RecordingCommandRunner::calls() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls;
}

void RecordingCommandRunner::clear()
{
    QMutexLocker lock(&m_mutex);
    m_calls.clear();
    m_answers.clear();
}
