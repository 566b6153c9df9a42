#pragma once

#include "reports/ReportsaveDialog.h"

#include <QObject>
#include <QStringList>

#include <atomic>

class QThread;

// Writes the reports of several stored runs into one folder, one file each,
// on a thread of its own: the window stays answering while a run of any size
// is written, and hears how far it is.
class ReportWriter : public QObject
{
    Q_OBJECT

public:
    enum class Format { Pdf, Xml };

    // The report settings are read here, on the window's thread.
    ReportWriter(Format format, const QStringList& reportIds, const QString& folder, QObject* parent = nullptr);
    // A writing under way is stopped and waited for.
    ~ReportWriter() override;

    void start();
    // Asks the writing to stop: the report under way is dropped (an earlier
    // file of its name stays as it was); the reports already written stay.
    void stop();
    bool running() const;
    bool stopped() const { return m_stop; }

    // Once finished: the paths written and the ids of the reports that could not be.
    QStringList written() const { return m_written; }
    QStringList failed() const { return m_failed; }
    // Why pictures of the report settings were left out, one message each.
    QStringList refusedImages() const { return m_look.refused; }

signals:
    // Emitted on the writing thread: report (from 0) of reports, rows written
    // of its rows.
    void progress(int report, int reports, qint64 rowsDone, qint64 rows);
    // On the window's thread, once the thread has ended.
    void finished();

private:
    const Format m_format;
    const QStringList m_ids;
    const QString m_folder;
    const ReportsaveDialog::ReportLook m_look;
    QThread* m_thread = nullptr;
    std::atomic<bool> m_stop{false};
    QStringList m_written;
    QStringList m_failed;
};
