#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

// The processes started for a test's root: every process but this one whose
// environment sets VANTOR_ROOT to it (a launcher, the start it hands off to,
// what cron starts), so a test can wait for them or end them.
inline QList<qint64> processesOfRoot(const QString& root)
{
    QList<qint64> pids;
    const QByteArray mark = "VANTOR_ROOT=" + QFile::encodeName(root);
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number || pid == QCoreApplication::applicationPid())
            continue;
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(mark))
            pids << pid;
    }
    return pids;
}

// A process's state letter as the kernel shows it (R, S, D, T, Z ...), or
// 0 when there is no such process any more.
inline char processState(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    const int close = text.lastIndexOf(')');
    return close >= 0 && close + 2 < text.size() ? text.at(close + 2) : 0;
}

// Whether a process has ended as far as its files go: gone, or a zombie.
// A killed process gives up its memory (and with it the environment that
// processesOfRoot reads) before it closes its files, so a lock it held may
// still be held for a moment after processesOfRoot no longer lists it.
inline bool processEnded(qint64 pid)
{
    const char state = processState(pid);
    return state == 0 || state == 'Z' || state == 'X';
}

// What each of the root's processes is doing, thread by thread (the kernel's
// wait channel, system call and, for root, the top of its stack): printed by
// a test whose wait for them fails.
inline QString whereProcessesOfRootWait(const QString& root)
{
    QString text;
    auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).trimmed() : QString();
    };
    for (qint64 pid : processesOfRoot(root)) {
        text += QStringLiteral("process %1: %2\n")
                    .arg(pid)
                    .arg(read(QStringLiteral("/proc/%1/cmdline").arg(pid))
                             .replace(QLatin1Char('\0'), QLatin1Char(' ')));
        const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
        for (const QString& tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString task = tasks + QLatin1Char('/') + tid;
            // The kernel's stack, readable by root only, names the wait a wait channel leaves out.
            const QStringList stack = read(task + QStringLiteral("/stack")).split(QLatin1Char('\n'));
            text += QStringLiteral("  thread %1 %2: wchan %3, syscall %4%5\n")
                        .arg(tid, read(task + QStringLiteral("/comm")), read(task + QStringLiteral("/wchan")),
                             read(task + QStringLiteral("/syscall")),
                             stack.first().isEmpty()
                                 ? QString()
                                 : QStringLiteral(", in ") + stack.mid(0, 4).join(QLatin1String(" < ")));
        }
    }
    return text;
}
