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
