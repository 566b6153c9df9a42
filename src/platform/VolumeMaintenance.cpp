#include "platform/VolumeMaintenance.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// The ext4 request that flushes and checkpoints the journal (Linux 5.13 and later).
constexpr unsigned long kExt4CheckpointRequest = _IOW('f', 43, quint32);
constexpr quint32 kCheckpointZeroJournal = 0x2;

int openVolume(const QString& path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

bool checkpointJournal(const QString& pathOnVolume)
{
    const int fd = openVolume(pathOnVolume);
    if (fd < 0)
        return false;
    quint32 flags = kCheckpointZeroJournal;
    int rc = ::ioctl(fd, kExt4CheckpointRequest, &flags);
    if (rc != 0 && (errno == EINVAL || errno == EOPNOTSUPP)) {
        flags = 0; // a journal device that cannot be zeroed is still checkpointed
        rc = ::ioctl(fd, kExt4CheckpointRequest, &flags);
    }
    ::close(fd);
    return rc == 0;
}

bool discardFreeSpace(const QString& pathOnVolume)
{
    const int fd = openVolume(pathOnVolume);
    if (fd < 0)
        return false;
    struct fstrim_range range = {};
    range.start = 0;
    range.len = ULLONG_MAX;
    range.minlen = 0;
    const int rc = ::ioctl(fd, FITRIM, &range);
    ::close(fd);
    return rc == 0;
}
