#pragma once

#include "engine/WipeTypes.h"
#include "records/LocalDbStatement.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

#include <array>
#include <memory>
#include <vector>

// The statements of every row kind the program stores, in one place.
namespace RecordRows {

// The process row; TotalFiles is at least erased + failed.
RecordRow processStart(const QString& processId, int totalFiles, int erased, int failed,
                       const QString& startTime, const QString& endTime, int processType, int eraserType,
                       const QString& status, int sendData);
// The final counts and status of a process; an empty status is stored as "Completed".
RecordRow processEnd(const QString& processId, int totalFiles, int erased, int failed, const QString& endTime,
                     const QString& status, int sendData);
// The counts of a process alone, its status and times kept.
RecordRow processCounts(const QString& processId, int totalFiles, int erased, int failed);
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
// A file or folder row written before, changed to the outcome given (a
// revised outcome: the item was erased after all, later in the run).
RecordRow itemRevision(const QString& processId, const WipeItemOutcome& outcome);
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
// A database set aside and replaced by a new one while the writer lives (a
// damaged file moved away) gets no more rows: the next batch goes to the
// database now at the path.
class RecordsWriter : public QObject
{
    Q_OBJECT
public:
    explicit RecordsWriter(QObject* parent = nullptr);
    // Writes what still waits, then closes the connection.
    ~RecordsWriter() override;

    void add(const RecordRow& row);
    // The row of one erased item, as RecordRows::itemRow() makes it. A file
    // or folder row, the row a run has most of, waits as its texts alone and
    // goes to SQLite without being made a RecordRow. False when the item
    // has no row (a property-list trace).
    bool addItem(const QString& processId, const WipeItemOutcome& outcome);
    // add() and flush(): for a row the next step relies on.
    bool write(const RecordRow& row);
    // Writes every waiting row in one transaction. True when the database took
    // the batch; false when it was kept in the journal (or lost). A row the
    // database refuses for itself (a broken constraint) does not hold back the
    // others: it is logged and counts as lost, since no later try would take it.
    bool flush();
    // Every row given, then flush(): many rows in one transaction, also on a
    // thread without an event loop.
    bool writeAll(const std::vector<RecordRow>& rows);

    // Rows the database refused, or could not take and the journal could not
    // keep either: lost for good. A run with such rows is not a completed run.
    int rowsLost() const { return m_lost; }

    int pendingRows() const { return int(m_pending.size()); }
    // How many connections were made (one, unless the database could not be
    // opened at first and a later batch tried again).
    int connectionsOpened() const { return m_opened; }

    // How long an added row may wait, and how many may wait, before a flush.
    static int s_flushDelayMs;
    static constexpr int kBatchRows = 500;

    // The texts of a file or folder row in the order of its statement's
    // values: process id, name, path, status, start, end, size, note.
    using FileTexts = std::array<QString, 8>;

private:
    // A waiting row: any row whole, or a file or folder row as its texts.
    struct Pending
    {
        std::unique_ptr<RecordRow> row;
        FileTexts file;
    };

    bool openConnection();
    void queue(Pending&& pending);
    bool writeBatch(const std::vector<Pending>& rows);
    void keepInJournal(const std::vector<Pending>& rows);

    std::vector<Pending> m_pending;
    std::vector<Pending> m_spare; // the last batch's room, for the next one
    QTimer m_timer;
    std::unique_ptr<LocalDb::Connection> m_connection; // opened at the first write
    class Direct;
    std::unique_ptr<Direct> m_direct; // the rows' own statements on the connection's handle
    int m_opened = 0;
    int m_lost = 0;
    // Which file the connection was opened on (device and inode numbers),
    // so a database replaced under it is noticed.
    quint64 m_fileDevice = 0;
    quint64 m_fileInode = 0;
};
