#pragma once

#include "platform/CommandRunner.h"

#include <QList>
#include <QMutex>

// A runner for tests: records every call and answers from a script instead of
// running anything. Unscripted programs answer status 0 with no output.
class RecordingCommandRunner : public CommandRunner
{
public:
    struct Call
    {
        QString program;
        QStringList args;
        bool detached = false;
        QByteArray input; // what runWithInput gave the program
    };

    Result run(const QString& program, const QStringList& args, int timeoutMs = 0) override;
    Result runWithInput(const QString& program, const QStringList& args, const QByteArray& input,
                        int timeoutMs = 0) override;
    bool startDetached(const QString& program, const QStringList& args) override;

    // Answer for the next calls of program (the last answer given stays in force).
    void setAnswer(const QString& program, int status, const QByteArray& output = QByteArray());

    QList<Call> calls() const;
    void clear();

private:
    struct Answer
    {
        QString program;
        Result result;
    };
    mutable QMutex m_mutex;
    QList<Call> m_calls;
    QList<Answer> m_answers;
};
