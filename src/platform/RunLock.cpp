/*
 * Holds an flock() through the descriptor in m_fd and counts this process's holders in s_heldHere;
 * tryAcquire() and release() change both together.
 */
#include "platform/RunLock.h"

#include "platform/DataFolder.h"
#include "platform/FileModes.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// How many RunLocks of this process hold the mark; flock() itself cannot say
// whether the holder is this process or another one.
std::atomic<int> s_heldHere{0};

} // namespace

RunLock::~RunLock()
{
    release();
}

QString RunLock::lockPath()
{
    return DataFolder::path() + QStringLiteral("/.ErasureRunning");
}

bool RunLock::tryAcquire()
{
    if (m_fd >= 0)
        return true;
    const QString path = lockPath();
    FileModes::makePath(QFileInfo(path).absolutePath());
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // The lock belongs to this one open() of the file, so a second RunLock in the same process is
    // refused too.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    ++s_heldHere;
    return true;
}

void RunLock::release()
{
    if (m_fd < 0)
        return;
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
    --s_heldHere;
}

bool RunLock::busy()
{
    // A free mark is taken for a moment, until the probe's destructor releases it.
    RunLock probe;
    return !probe.tryAcquire();
}

bool RunLock::heldHere()
{
    return s_heldHere.load() > 0;
}

bool RunLock::mayClearLeftovers(RunLock& probe)
{
    // The count is asked first, since a lock held by this process would refuse the probe as well.
    return heldHere() || probe.tryAcquire();
}
