/*
 * Looks up the sysfs file for ext4's reserved clusters on the volume a path lies on, sets it to 0
 * and later writes the old value back; a separate call asks ext4 to checkpoint its journal. The
 * constructor goes from path to mount to device name to sysfs file, and leaves m_tunable empty
 * when it finds no ext4 device. release() saves the old text before it writes, and restore(),
 * which the destructor also runs, acts only after a release() that worked.
 */
#include "platform/Ext4Volume.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// mountinfo escapes blanks and a few other bytes as \ooo.
QString unescapeMountField(const QString& field)
{
    QByteArray out;
    const QByteArray in = field.toUtf8();
    for (int i = 0; i < in.size(); ++i) {
        // Three characters must follow the backslash, and if they are no octal number it is kept
        // as it stands. In "a\040b" the 040 gives 32, a blank, and the loop goes on at "b".
        if (in.at(i) == '\\' && i + 3 < in.size()) {
            bool ok = false;
            const int value = in.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(static_cast<char>(value));
                i += 3;
                continue;
            }
        }
        out.append(in.at(i));
    }
    return QString::fromUtf8(out);
}

QByteArray readSmallFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeSmallFile(const QString& path, const QByteArray& data)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, data.constData(), size_t(data.size())) == data.size();
    ::close(fd);
    return ok;
}

} // namespace

QString ReservedPool::ext4DeviceName(const QString& path, const QString& mountInfoText)
{
    // The mount that holds the path is the one with the longest mount point
    // that is the path itself or one of its parents.
    QString best;
    QString bestSource;
    QString bestType;
    const QStringList lines = mountInfoText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList f = line.split(QLatin1Char(' '));
        // The number of optional fields before the lone "-" varies, so type and source are counted
        // from it. In "36 35 98:0 / /mnt rw shared:1 - ext4 /dev/loop0 rw" it is field 7, the type
        // 8 and the source 9.
        const int dash = f.indexOf(QStringLiteral("-"));
        if (f.size() < 5 || dash < 0 || dash + 2 >= f.size())
            continue;
        const QString mountPoint = unescapeMountField(f.at(4));
        // The added slash keeps a mount at /mnt from claiming /mnt2/x.
        const bool holds = path == mountPoint || mountPoint == QLatin1String("/") ||
                           path.startsWith(mountPoint + QLatin1Char('/'));
        // With equal mount points the later line wins, since a later mount covers the earlier one.
        if (holds && mountPoint.size() >= best.size()) {
            best = mountPoint;
            bestType = f.at(dash + 1);
            bestSource = unescapeMountField(f.at(dash + 2));
        }
    }
    if (bestType != QLatin1String("ext4") || !bestSource.startsWith(QLatin1String("/dev/")))
        return QString();
    // /dev/mapper/x and other aliases are links to the kernel's own name.
    const QString canonical = QFileInfo(bestSource).canonicalFilePath();
    return QFileInfo(canonical.isEmpty() ? bestSource : canonical).fileName();
}

ReservedPool::ReservedPool(const QString& pathOnVolume)
{
    const QString canonical = QFileInfo(pathOnVolume).canonicalFilePath();
    const QString device =
        ext4DeviceName(canonical, QString::fromUtf8(readSmallFile(QStringLiteral("/proc/self/mountinfo"))));
    if (!device.isEmpty())
        m_tunable = QStringLiteral("/sys/fs/ext4/%1/reserved_clusters").arg(device);
}

ReservedPool::~ReservedPool()
{
    restore();
}

bool ReservedPool::release()
{
    // A second call while the pool is lent out must stop here, or m_saved would be overwritten
    // with the 0 written by the first.
    if (m_released || m_tunable.isEmpty() || ::geteuid() != 0)
        return false;
    m_saved = readSmallFile(m_tunable).trimmed();
    if (m_saved.isEmpty() || m_saved == "0")
        return false;
    m_released = writeSmallFile(m_tunable, "0");
    return m_released;
}

void ReservedPool::restore()
{
    if (!m_released)
        return;
    writeSmallFile(m_tunable, m_saved);
    m_released = false;
}

namespace {
// The ext4 request that flushes and checkpoints the journal (Linux 5.13 and later).
constexpr unsigned long kExt4CheckpointRequest = _IOW('f', 43, quint32);
constexpr quint32 kCheckpointZeroJournal = 0x2;
} // namespace

bool checkpointJournal(const QString& pathOnVolume)
{
    const int fd = ::open(QFile::encodeName(pathOnVolume).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    quint32 flags = kCheckpointZeroJournal;
    int rc = ::ioctl(fd, kExt4CheckpointRequest, &flags);
    // Only these two errors suggest that the flag was refused, so only they earn a second try
    // without it; a missing right, for one, fails at once.
    if (rc != 0 && (errno == EINVAL || errno == EOPNOTSUPP)) {
        flags = 0; // a journal device that cannot be zeroed is still checkpointed
        rc = ::ioctl(fd, kExt4CheckpointRequest, &flags);
    }
    ::close(fd);
    return rc == 0;
}
