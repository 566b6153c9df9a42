#include "platform/UserTempFolder.h"

#include "platform/FileModes.h"
#include "platform/Root.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace UserTempFolder {

const char* const kUnusable = QT_TRANSLATE_NOOP("WipeNote", "the folder %1 could not be used (%2)");
const char* const kOtherUsers =
    QT_TRANSLATE_NOOP("WipeNote", "the name %1, where this user's own folder must be, is taken by the user %2. Ask "
                                  "the administrator to remove what stands there");

namespace {

QString userName(uid_t uid)
{
    const passwd* user = ::getpwuid(uid);
    return user ? QString::fromLocal8Bit(user->pw_name) : QString::number(uid);
}

} // namespace

QString path()
{
    return Root::path(QStringLiteral("/var/tmp/VantorFileEraser-%1").arg(::geteuid()));
}

QString make()
{
    return make(path());
}

QString make(const QString& folder)
{
    const QByteArray native = QFile::encodeName(folder);
    auto failed = [&folder](int error) {
        return QString::fromUtf8(kUnusable).arg(folder, QString::fromLocal8Bit(std::strerror(error)));
    };
    // The shared temporary folder is there on every system; an installation
    // under another root may still lack it.
    const QString shared = QFileInfo(folder).absolutePath();
    if (!QFileInfo(shared).isDir() && !FileModes::makePath(shared))
        return failed(errno ? errno : ENOTDIR);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return failed(errno);
    // Whatever holds the name now is looked at through one descriptor: a link
    // (ELOOP) or a file (ENOTDIR) planted there is refused, not followed.
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // Planted by someone else: the user hears whose it is and who can take it away.
        struct stat planted;
        if (::lstat(native.constData(), &planted) == 0 && planted.st_uid != ::geteuid())
            return QString::fromUtf8(kOtherUsers).arg(folder, userName(planted.st_uid));
        return failed(error);
    }
    struct stat st;
    QString why;
    if (::fstat(fd, &st) != 0) {
        why = failed(errno);
    } else if (st.st_uid != ::geteuid()) {
        // Made by someone else before us: whatever lies in it may be theirs.
        why = QString::fromUtf8(kOtherUsers).arg(folder, userName(st.st_uid));
    } else if ((st.st_mode & 07777) != 0700 && ::fchmod(fd, 0700) != 0) {
        why = failed(errno);
    }
    ::close(fd);
    return why;
}

} // namespace UserTempFolder
