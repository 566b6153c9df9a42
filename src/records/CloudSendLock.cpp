#include "records/CloudSendLock.h"

#include "records/LocalDb.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

QString CloudSendLock::path(const QString& processId)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9]{1,64}$"));
    const QString name = plain.match(processId).hasMatch()
                             ? processId
                             : QStringLiteral("x") + QString::fromLatin1(QCryptographicHash::hash(
                                                                              processId.toUtf8(),
                                                                              QCryptographicHash::Sha256)
                                                                              .toHex());
    return LocalDb::databasePath() + QStringLiteral(".sending-") + name;
}

CloudSendLock::CloudSendLock(const QString& processId) : m_path(path(processId))
{
    const QByteArray native = QFile::encodeName(m_path);
    // The holder before removes the file as it lets go: a file opened just
    // before that is locked with no name left, and a new one is made.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            m_error = QStringLiteral("%1: %2").arg(m_path, QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) {
                m_state = State::Busy;
            } else {
                m_error = QStringLiteral("%1: %2").arg(m_path, QString::fromLocal8Bit(std::strerror(error)));
            }
            return;
        }
        struct stat st;
        if (::fstat(fd, &st) == 0 && st.st_nlink > 0) {
            m_fd = fd;
            m_state = State::Held;
            return;
        }
        ::close(fd);
    }
    // Made and removed again five times in a row: others take it as fast as it goes.
    m_state = State::Busy;
}

CloudSendLock::~CloudSendLock()
{
    if (m_fd < 0)
        return;
    // Removed while still held, so nobody locks a file that is going.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
}
