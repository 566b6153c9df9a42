#pragma once

#include <QDebug>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <fcntl.h>
#include <linux/loop.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

// Runs one of the machine's tools (mkfs, mount, umount ...) with an argument
// list; true when it ran and succeeded. Its output is logged when it did not.
inline bool runTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted(TimeBounds::kHangMs) || !p.waitForFinished(120000))
        return false;
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        qWarning() << program << args << p.readAll();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Moves the test into a mount namespace of its own, so whatever it mounts is
// gone with it, even when the test is killed half-way. Empty when done, else
// why it could not be.
inline QString enterOwnMountNamespace()
{
    if (::geteuid() != 0)
        return QStringLiteral("needs root: loop devices and private mount namespaces");
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("not possible here: no private mount namespace");
    return QString();
}

// Attaches an image to a free loop device that ignores discard requests, as
// many disks do: whatever a file system frees keeps its bytes in the image
// until something overwrites them. The device's name, empty when the machine
// has no loop device for it; *why says when discard could not be switched off.
inline QString attachWithoutDiscard(const QString& image, QString* why)
{
    QProcess p;
    p.start(QStringLiteral("losetup"), {QStringLiteral("--find"), QStringLiteral("--show"), image});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    const QString device = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    QFile limit(
        QStringLiteral("/sys/block/%1/queue/discard_max_bytes").arg(device.section(QLatin1Char('/'), -1)));
    if (!limit.open(QIODevice::WriteOnly) || limit.write("0") != 1 || !limit.flush())
        *why = QStringLiteral("discard stays on for %1").arg(device);
    return device;
}

// Lets the kernel detach the loop device by itself once nothing uses it any
// more: after the file system mounted from it is unmounted, also when the
// test dies and its mount namespace goes with it. Set once it is mounted.
inline bool detachWhenUnused(const QString& device)
{
    const int fd = ::open(QFile::encodeName(device).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    loop_info64 info = {};
    bool ok = ::ioctl(fd, LOOP_GET_STATUS64, &info) == 0;
    info.lo_flags |= LO_FLAGS_AUTOCLEAR;
    ok = ok && ::ioctl(fd, LOOP_SET_STATUS64, &info) == 0;
    ::close(fd);
    return ok;
}

inline void detachLoop(const QString& device)
{
    if (!device.isEmpty())
        runTool(QStringLiteral("losetup"), {QStringLiteral("-d"), device});
}
