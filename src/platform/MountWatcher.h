#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class QTimer;

// Watches the mount table of the process and reports when the set of mounted
// file systems has changed. Plugging in a disk mounts its volumes one after
// the other, so changes that follow each other closely are gathered and
// reported once, after the table has stayed still for a moment.
class MountWatcher : public QObject
{
    Q_OBJECT

public:
    static constexpr int kPollIntervalMs = 1000; // how often the table is read
    static constexpr int kSettleMs = 700;        // how long it must stay still before a report

    explicit MountWatcher(const QString& mountInfoPath, int pollMs = kPollIntervalMs,
                          int settleMs = kSettleMs, QObject* parent = nullptr);

    void start();
    QString mountInfoPath() const { return m_path; }

signals:
    // The table has changed; vanishedDisks names every disk that carried a
    // mounted file system before and carries none now.
    void mountsChanged(const QStringList& vanishedDisks);

private slots:
    void poll();
    void settle();

private:
    QByteArray readTable() const;
    // The disk names of the table's device mounts, by mount source.
    QHash<QString, QString> disksOf(const QByteArray& table);

    QString m_path;
    QTimer* m_pollTimer;
    QTimer* m_settleTimer;
    QByteArray m_seen;                   // the table as last read
    QByteArray m_reported;               // the table as it was at the last report
    QHash<QString, QString> m_diskNames; // mount source -> disk name, remembered while the disk is there
};
