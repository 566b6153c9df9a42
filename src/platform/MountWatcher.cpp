#include "platform/MountWatcher.h"

#include "platform/DiskTool.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

MountWatcher::MountWatcher(const QString& mountInfoPath, int pollMs, int settleMs, QObject* parent)
    : QObject(parent), m_path(mountInfoPath), m_pollTimer(new QTimer(this)), m_settleTimer(new QTimer(this))
{
    m_pollTimer->setInterval(pollMs);
    m_settleTimer->setInterval(settleMs);
    m_settleTimer->setSingleShot(true);
    connect(m_pollTimer, &QTimer::timeout, this, &MountWatcher::poll);
    connect(m_settleTimer, &QTimer::timeout, this, &MountWatcher::settle);
}

void MountWatcher::start()
{
    if (m_pollTimer->isActive())
        return;
    m_seen = m_reported = readTable();
    m_diskNames = disksOf(m_seen);
    m_pollTimer->start();
}

QByteArray MountWatcher::readTable() const
{
    // The mount table is a generated file of no fixed size: read it to the end.
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

QHash<QString, QString> MountWatcher::disksOf(const QByteArray& table)
{
    QHash<QString, QString> disks;
    const DiskTool tool(m_path);
    for (const DiskTool::MountEntry& e : DiskTool::parseMountInfo(table)) {
        if (!e.source.startsWith(QLatin1String("/dev/")) || disks.contains(e.source))
            continue;
        // A disk that has just gone is no longer known to the system: the
        // name it had while it was there is the one to report.
        QString name = m_diskNames.value(e.source);
        if (name.isEmpty())
            name = tool.wholeDiskOf(e);
        if (name.isEmpty())
            name = QFileInfo(e.source).fileName();
        disks.insert(e.source, name);
    }
    return disks;
}

void MountWatcher::poll()
{
    const QByteArray now = readTable();
    if (now == m_seen)
        return;
    m_seen = now;
    m_settleTimer->start(); // every further change starts the wait anew
}

void MountWatcher::settle()
{
    if (m_seen == m_reported)
        return; // changed and changed back: nothing to tell
    const QHash<QString, QString> before = m_diskNames;
    const QHash<QString, QString> now = disksOf(m_seen);
    m_reported = m_seen;
    m_diskNames = now;

    QSet<QString> present;
    for (const QString& name : now)
        present.insert(name);
    QStringList vanished;
    for (const QString& name : before) {
        if (!present.contains(name) && !vanished.contains(name))
            vanished.append(name);
    }
    vanished.sort();
    emit mountsChanged(vanished);
}
