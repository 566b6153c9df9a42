#pragma once

#include <QProcess>
#include <QString>

// An exclusive flock() on a file or folder, held by another process (the
// system's flock tool) until this object goes: what a second copy of the
// program holding that lock looks like from here.
class OtherProcessLock
{
public:
    explicit OtherProcessLock(const QString& path)
    {
        // flock runs cat once it has the lock; cat echoing a line shows it has.
        m_holder.start(QStringLiteral("flock"), {QStringLiteral("-x"), path, QStringLiteral("cat")});
        if (!m_holder.waitForStarted(10000) || m_holder.write("held\n") != 5)
            return;
        while (!m_holder.canReadLine() && m_holder.waitForReadyRead(30000)) {
        }
        m_held = m_holder.readLine() == "held\n";
    }
    ~OtherProcessLock()
    {
        m_holder.closeWriteChannel(); // cat ends, and with it the lock
        if (!m_holder.waitForFinished(30000))
            m_holder.kill();
        m_holder.waitForFinished(30000);
    }
    OtherProcessLock(const OtherProcessLock&) = delete;
    OtherProcessLock& operator=(const OtherProcessLock&) = delete;

    bool held() const { return m_held; }

private:
    QProcess m_holder;
    bool m_held = false;
};
