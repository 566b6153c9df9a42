#include "platform/DisplayProbe.h"

#include <QByteArray>
#include <QFileInfo>
#include <QtGlobal>

#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool connects(const QByteArray& socketPath, bool abstract)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_un address;
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    const int offset = abstract ? 1 : 0;
    if (socketPath.size() + offset >= int(sizeof(address.sun_path))) {
        ::close(fd);
        return false;
    }
    std::memcpy(address.sun_path + offset, socketPath.constData(), size_t(socketPath.size()));
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + socketPath.size());
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0;
    ::close(fd);
    return ok;
}

bool x11Reachable(const QByteArray& display)
{
    const int colon = display.lastIndexOf(':');
    if (colon < 0)
        return false;
    const QByteArray host = display.left(colon);
    if (!host.isEmpty() && host != "unix" && !host.startsWith('/'))
        return true; // a display elsewhere: only the connection itself can tell
    QByteArray number = display.mid(colon + 1);
    const int dot = number.indexOf('.');
    if (dot >= 0)
        number.truncate(dot);
    bool ok = false;
    number.toInt(&ok);
    if (!ok)
        return false;
    const QByteArray socketPath = "/tmp/.X11-unix/X" + number;
    return connects(socketPath, true) || connects(socketPath, false);
}

// A runtime folder Qt takes without a word: a folder (not a link) of the user's, private to them.
bool privateFolder(const QByteArray& path, uid_t uid)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == uid &&
           (st.st_mode & 07777) == 0700;
}

} // namespace

namespace DisplayProbe {

bool displayReachable()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (!wayland.isEmpty()) {
        const QByteArray socketPath =
            wayland.startsWith('/') ? wayland : qgetenv("XDG_RUNTIME_DIR") + '/' + wayland;
        if (QFileInfo(QString::fromLocal8Bit(socketPath)).exists())
            return true;
    }
    const QByteArray display = qgetenv("DISPLAY");
    return !display.isEmpty() && x11Reachable(display);
}

bool useOffscreenWithoutDisplay()
{
    if (displayReachable())
        return false;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}

QByteArray usableTempFolder(const QByteArray& given, uid_t uid)
{
    // Only a full path to a real folder of the user's own (or a shared one
    // that keeps each user's files to their owner, as /tmp does) that the
    // user may write in; anything else would put what the program makes in
    // a folder someone else controls, or, for a folder that is not there,
    // at the file system's root.
    QByteArray temp = given;
    while (temp.size() > 1 && temp.endsWith('/'))
        temp.chop(1);
    struct stat st;
    const bool usable = temp.startsWith('/') && temp != "/" && ::lstat(temp.constData(), &st) == 0 &&
                        S_ISDIR(st.st_mode) &&
                        (st.st_uid == uid || (st.st_uid == 0 && (st.st_mode & S_ISVTX))) &&
                        ::access(temp.constData(), W_OK | X_OK) == 0;
    return usable ? temp : QByteArray("/tmp");
}

void useOwnTempFolder()
{
    const QByteArray given = qgetenv("TMPDIR");
    if (given.isEmpty())
        return; // /tmp, as every temporary file goes by default
    const QByteArray temp = usableTempFolder(given, ::geteuid());
    if (temp != given)
        qputenv("TMPDIR", temp);
}

void useRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const uid_t uid = ::geteuid();
    QByteArray folder = "/run/user/" + QByteArray::number(uid);
    if (!privateFolder(folder, uid)) {
        const QByteArray given = qgetenv("TMPDIR");
        const QByteArray temp = usableTempFolder(given.isEmpty() ? QByteArray("/tmp") : given, uid);
        const struct passwd* account = ::getpwuid(uid);
        folder = temp + "/runtime-" + (account ? QByteArray(account->pw_name) : QByteArray::number(uid));
        if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
            return;
        if (!privateFolder(folder, uid))
            return; // Qt decides, and says why
    }
    qputenv("XDG_RUNTIME_DIR", folder);
}

void drawWithoutOpenGL()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

} // namespace DisplayProbe
