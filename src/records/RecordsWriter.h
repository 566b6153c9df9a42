#pragma once

#include "engine/WipeTypes.h"
#include "records/LocalDbStatement.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

#include <memory>

// The statements of every row kind the program stores, in one place.
namespace RecordRows {

// The process row; TotalFiles is at least erased + failed.
RecordRow processStart(const QString& processId, int totalFiles, int erased, int failed,
                       const QString& startTime, const QString& endTime, int processType, int eraserType,
                       const QString& status, int sendData);
// The final counts and status of a process; an empty status is stored as "Completed".
RecordRow processEnd(const QString& processId, int totalFiles, int erased, int failed, const QString& endTime,
                     const QString& status, int sendData);
RecordRow sendData(const QString& processId, int sendData);
RecordRow fileItem(const QString& processId, const QString& fileName, const QString& filePath,
                   const QString& fileStatus, const QString& startTime, const QString& endTime,
                   const QString& fileSize, const QString& error);
RecordRow volumeItem(const QString& processId, const QString& driveLetter, const QString& driveLabel,
                     qint64 totalUnusedSpace, qint64 erasedUnusedSpace, const QString& status,
                     const QString& startTime, const QString& endTime);
RecordRow userInfo(const QString& userId, const QString& password);
RecordRow userSignature(const QString& digitalSignature, const QString& processId,
                        const QString& digitalSignatureBase64);
RecordRow userData(const QString& processId, int wipingAlgorithm, int verification, int productId,
                   const QString& emailId, const QString& userId, const QString& softwareVersion,
                   const QString& macAddress, const QString& domainProfile, const QString& osName,
                   const QString& osVersion, const QString& computerName, const QString& digitalSignature,
                   const QString& erasurePerson, const QString& validatorPerson,
                   const QString& erasureProcess, const QString& departmentName,
                   const QString& departmentAddress, const QString& manufacturer, const QString& computerType,
                   const QString& digitalSignatureBase64);

// The row of one erased item as the worker reported it: a file or folder row,
// or a free-space row; none for a property-list trace.
bool itemRow(const QString& processId, const WipeItemOutcome& outcome, RecordRow* row);
// The end of a run as the worker counted it. Not marked as sent: that waits
// until the cloud has answered every document of the run.
RecordRow runEnd(const QString& processId, const WipeRunResult& result);

} // namespace RecordRows

// Writes the rows of a run on the thread that made it, through one connection
// kept open for the writer's whole life. Rows added with add() are written
// together in one transaction a moment later (or at once when many wait), so a
// run of many small files costs neither a connection nor a disk flush per file,
// and a crash leaves whole rows or none. A batch the database cannot take
// (locked past the wait, read-only, full, damaged) goes whole into the records
// journal, in order, and so does every row while the journal holds rows.
class RecordsWriter : public QObject
{
    Q_OBJECT
public:
    explicit RecordsWriter(QObject* parent = nullptr);
    // Writes what still waits, then closes the connection.
    ~RecordsWriter() override;

    void add(const RecordRow& row);
    // add() and flush(): for a row the next step relies on.
    bool write(const RecordRow& row);
    // Writes every waiting row in one transaction. True when all went into the
    // database; false when they were kept in the journal (or lost). A row the
    // database refuses for itself (a broken constraint) is logged and dropped
    // without holding back the others.
    bool flush();

    int pendingRows() const { return m_rows.size(); }
    // How many connections were made (one, unless the database could not be
    // opened at first and a later batch tried again).
    int connectionsOpened() const { return m_opened; }

    // How long an added row may wait, and how many may wait, before a flush.
    static int s_flushDelayMs;
    static constexpr int kBatchRows = 500;

private:
    bool openConnection();
    void keepInJournal(const QVector<RecordRow>& rows);

    QVector<RecordRow> m_rows;
    QTimer m_timer;
    std::unique_ptr<LocalDb::Connection> m_connection; // opened at the first write
    int m_opened = 0;
};
