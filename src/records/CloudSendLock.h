#pragma once

#include <QString>

// One sender for a run's records among every process of the user: an
// exclusive lock on a file of the run beside the records
// ("VantorFile.sending-<id>"). A run holds it from the moment the cloud
// numbered it until its last post was answered; an upload holds it for its
// length. Only the holder reads and writes the run's marks in CloudPosts and
// posts its records, so a record is never sent by two processes at once.
// The lock goes with its process: a crash never leaves a stale one.
class CloudSendLock
{
public:
    enum class State {
        Held,   // this object holds it
        Busy,   // another holder (this process or another) has it
        Failed, // the lock file cannot be made or locked (see error())
    };

    // Takes the lock of the run without waiting.
    explicit CloudSendLock(const QString& processId);
    ~CloudSendLock();
    CloudSendLock(const CloudSendLock&) = delete;
    CloudSendLock& operator=(const CloudSendLock&) = delete;

    State state() const { return m_state; }
    bool held() const { return m_state == State::Held; }
    QString error() const { return m_error; }

    // The lock file of a run. A process id of other characters than letters
    // and digits (a record of an older version) is named by its hash, so no
    // id can lead the name out of the data folder.
    static QString path(const QString& processId);

private:
    QString m_path;
    int m_fd = -1;
    State m_state = State::Failed;
    QString m_error;
};
