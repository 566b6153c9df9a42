/*
 * Writes the reports in turn on a worker thread, sorting them into written paths and failed ids.
 * Those lists have no lock, so read them only after finished arrives. Only the atomic stop flag
 * changes from outside meanwhile.
 */
#include "reports/ReportWriter.h"

#include <QThread>

ReportWriter::ReportWriter(Format format, const QStringList& reportIds, const QString& folder, QObject* parent)
    : QObject(parent),
      m_format(format),
      m_ids(reportIds),
      m_folder(folder),
      m_look(ReportsaveDialog::currentLook(format == Format::Pdf))
{
}

ReportWriter::~ReportWriter()
{
    if (m_thread) {
        stop();
        // Keeps finished from being relayed during destruction; the wait matters because the
        // thread uses this object's members.
        m_thread->disconnect(this);
        m_thread->wait();
        delete m_thread;
    }
}

void ReportWriter::start()
{
    // The thread pointer is kept after the run, so a writer serves one save.
    if (m_thread)
        return;
    m_thread = QThread::create([this] {
        const int reports = m_ids.size();
        for (int i = 0; i < reports && !m_stop; ++i) {
            const QString& id = m_ids.at(i);
            emit progress(i, reports, 0, 0);
            auto told = [this, i, reports](qint64 rowsDone, qint64 rows) {
                emit progress(i, reports, rowsDone, rows);
                return !m_stop;
            };
            QString path;
            const bool ok = m_format == Format::Xml ? ReportsaveDialog::writeXml(id, m_folder, m_look, &path, told)
                                                    : ReportsaveDialog::writePdf(id, m_folder, m_look, &path, told);
            // A report cut short by stop lands in neither list; one that completes anyway counts
            // as written.
            if (ok)
                m_written << path;
            else if (!m_stop)
                m_failed << id;
        }
    });
    connect(m_thread, &QThread::finished, this, &ReportWriter::finished);
    m_thread->start();
}

void ReportWriter::stop()
{
    m_stop = true;
}

bool ReportWriter::running() const
{
    return m_thread && !m_thread->isFinished();
}
