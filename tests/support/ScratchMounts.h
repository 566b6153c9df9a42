#pragma once

#include <QDebug>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <sched.h>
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
        return QStringLiteral("mounting a file system needs the superuser");
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("no private mount namespace here");
    return QString();
}
