#pragma once

#include "records/CloudPosts.h"
#include "records/CloudProcessId.h"

#include <QMutex>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>

// One row of ProcessInfo, every value as text (NULL reads as an empty text).
struct ProcessDataInfo
{
    QString SuccesfullErased;
    QString TotalFiles;
    QString FailedToErase;
    QString ProcessStartTime;
    QString ProcessEndTime;
    QString ProcessID;
    QString ProcessType;
    QString EraserType;
    QString Status;
    QString SendData;
};

// One row of VantorUserData (the columns the reports and the upload use).
struct UserDataInfo
{
    QString SoftwareVersion;
    QString MacAddress;
    QString OSName;
    QString OSVersion;
    QString ComputerName;
    QString DigitalSignature;
    QString ErasurePerson;
    QString ValidatorPerson;
    QString DepartmentAddress;
    QString DepartmentName;
    QString WipingAlgorithm;
    QString Verification;
    QString ProductID;
    QString Manufacturer;
    QString ComputerType;
    QString DigitalSignatureBase64;
};

// One row of VantorFileData; the times are not read back. Error holds the
// item's note, empty for most rows.
struct FileDataInfo
{
    QString FileName;
    QString FilePath;
    QString FileStatus;
    QString FileSize;
    QString Error;
};

// One row of VantorDeletedData; DriveLetter is never read back and stays empty.
struct DeletedDataInfo
{
    QString DriveLetter;
    QString DriveLabel;
    QString TotalUnusedSpace;
    QString ErasedUnusedSpace;
    QString Status;
    int Reserved = 0;
};

// The local store of erasure records: one SQLite file with six tables. Every
// operation opens a connection of its own, named by its literal and a
// process-wide counter, uses it in the calling thread and closes and removes it
// at the end, so no two threads ever share a connection. The rows of an
// erasure run do not come through here but through the run controller's
// RecordsWriter, which keeps one connection for the whole run.
class LocalDb
{
public:
    LocalDb();
    ~LocalDb();
    LocalDb(const LocalDb&) = delete;
    LocalDb& operator=(const LocalDb&) = delete;

    // The layout of the tables this program writes, kept in the file as
    // PRAGMA user_version so a later version can tell what to migrate.
    static constexpr int kSchemaVersion = 1;

    // Path of the records database file (root-prefixed).
    static QString databasePath();
    // Whether SQLite may open the database path: nothing there yet or a
    // regular file. A FIFO, a folder, a device or a link is refused (SQLite
    // would wait forever on a FIFO); why gets the reason.
    static bool databaseFileUsable(QString* why = nullptr);
    // Points a connection at the database by the exact bytes of its path, with
    // the given connect options besides. SQLite reads a plain name as UTF-8,
    // which a folder whose name is not UTF-8 would not survive: as a file URI
    // every byte is written out ("%FF") and SQLite takes it back as it was.
    static void setDatabaseFile(QSqlDatabase& db, const QString& options = QString());

    // Makes sure the data folder, the database file and its six tables exist.
    // Returns NoError on success, a connection error when the driver is missing
    // or the file cannot be opened.
    QSqlError initDb();

    // ---- writers ----
    // Every writer binds its values, logs a failure with the database's own
    // error text and returns whether the statement took effect; callers that
    // must go on whatever happens (the erasure) may ignore the result.

    // One erased file or folder item.
    bool OnInsertIntoVantorFileData(const QString& processId, const QString& fileName, const QString& filePath,
                                    const QString& fileStatus, const QString& startTime, const QString& endTime,
                                    const QString& fileSize, const QString& error);
    // One erased unused space of a volume.
    bool OnInsertIntoBitVantorDeletedData(const QString& processId, const QString& driveLetter,
                                          const QString& driveLabel, qint64 totalUnusedSpace,
                                          qint64 erasedUnusedSpace, const QString& status,
                                          const QString& startTime, const QString& endTime);
    // The process row at the start of a run; TotalFiles is at least erased + failed.
    bool OnInsertIntoProcessInfo(const QString& processId, int totalFiles, int erased, int failed,
                                 const QString& startTime, const QString& endTime, int processType,
                                 int eraserType, const QString& status, int sendData);
    // The final counts and status of a process; an empty status is stored as "Completed".
    // False also when no process row has that id.
    bool OnUpdateProcessInfo(const QString& processId, int totalFiles, int erased, int failed,
                             const QString& endTime, const QString& status, int sendData);
    // Marks whether a process was sent to the cloud whole (SendData 1) or not (0).
    bool OnUpdateSendData(const QString& processId, int sendData);
    // Gives the process row (SendData as given), its file rows, its user-data row and
    // the marks of its posts the cloud's id, and with alsoDeletedData its free-space
    // rows too, all in one transaction: on any failure every row keeps the old id.
    bool OnUpdateFileDataInfo(const QString& oldProcessId, const QString& newProcessId,
                              bool alsoDeletedData = false, int sendData = 1);
    // Gives the free-space rows of a process the cloud's id.
    bool OnUpdateDeletedDataInfo(const QString& oldProcessId, const QString& newProcessId);
    // The cloud user of a process start; the password already scrambled.
    bool OnInsertIntoUserInfoData(const QString& userId, const QString& password);
    // Stores the digital signature and its Base64 form in a process's user-data row.
    bool OnUpdateVantorUserData(const QString& digitalSignature, const QString& processId,
                                const QString& digitalSignatureBase64);
    // The computer, user and report names of a process.
    bool OnInsertIntoVantorUserData(const QString& processId, int wipingAlgorithm, int verification,
                                    int productId, const QString& emailId, const QString& userId,
                                    const QString& softwareVersion, const QString& macAddress,
                                    const QString& domainProfile, const QString& osName,
                                    const QString& osVersion, const QString& computerName,
                                    const QString& digitalSignature, const QString& erasurePerson,
                                    const QString& validatorPerson, const QString& erasureProcess,
                                    const QString& departmentName, const QString& departmentAddress,
                                    const QString& manufacturer, const QString& computerType,
                                    const QString& digitalSignatureBase64);
    // Finds the highest local process number and writes the next one (decimal text)
    // to nextProcessNumber. On failure it keeps its value and false is returned.
    bool OngetFromProcessInfo(QString& nextProcessNumber);
    // The number that follows the highest "Local" number among the stored ids (1
    // for an empty table), or -1 when the table cannot be read or no higher
    // number exists.
    static qint64 nextLocalProcessNumber(QString* lastProcessId = nullptr);

    // ---- readers ----
    // Each empties its list first and fills it with the rows found; false when
    // the statement could not be run (the list then stays empty).
    bool OnSelectFromProcessInfo(const QString& processId);
    bool OnSelectFromUserDataInfo(const QString& processId);
    bool OnSelectFromFileDataInfo(const QString& processId);
    bool OnSelectFromEraseDeletedDataInfo(const QString& processId);
    // Process rows of a kind (0 all, 1 files and folders, 2 traces, 3 free space);
    // kind 0 ignores the dates, kinds 1 to 3 keep start times within from..to.
    bool OnSelectAllDataForAll(const QString& from, const QString& to, int kind);
    // Process rows with a start time within from..to (inclusive), of a kind as above.
    bool OnSelectAllData(const QString& from, const QString& to, int kind);
    // Hand the file rows (or free-space rows) of a process to `row` in stored
    // order, a few hundred at a time, each batch read by a statement of its
    // own: a run of any size is never held whole, and no writer waits for
    // more than one batch. Stop when row returns false. False when a
    // statement could not be run, or row stopped.
    static bool forEachFileRow(const QString& processId, const std::function<bool(const FileDataInfo&)>& row);
    static bool forEachDeletedRow(const QString& processId,
                                  const std::function<bool(const DeletedDataInfo&)>& row);
    // How many file rows, or free-space rows, a process has; -1 when they cannot be counted.
    static qint64 countFileRows(const QString& processId);
    static qint64 countDeletedRows(const QString& processId);
    // One file row for each note the process's files carry, the first that
    // carries it, in stored order: all the notes there are, without the rows.
    static bool selectFileNotes(const QString& processId, QVector<FileDataInfo>* rows);
    static ProcessDataInfo mapToProcessDataInfo(const QSqlRecord& row);
    static UserDataInfo mapToUserDataInfo(const QSqlRecord& row);

    // ---- upload of a stored record ----
    // How the upload reaches the cloud: whether an account is logged in, the
    // user its documents are filed under, and the post itself. The
    // application gives its own when it is made; without one nothing is
    // posted, as when no account is logged in.
    class CloudLink
    {
    public:
        virtual ~CloudLink() = default;
        virtual bool loggedIn() const = 0;
        virtual QString userId() const = 0;
        virtual QString scrambledPassword() const = 0;
        // Encrypts and posts one document; what came of it.
        virtual CloudReply post(const QString& operation, const QString& json) const = 0;
    };
    static void setCloudLink(const CloudLink* link);

    // Posts the initial data of a stored process; returns the service's reply,
    // empty when the post failed or no cloud account is logged in.
    QString OnCreateInitialString(const QString& processId);
    // Posts the stored file or free-space rows the cloud has not taken yet
    // under the cloud's id and, when the service accepts them, gives the stored
    // rows that id. Leaves one outcome per process in m_uploadSynced for the
    // window to tell the user (UploadMessages); returns the reply of the last
    // post, empty when nothing was posted.
    QString OnCreateOfflineString(const QString& localId, const QString& cloudId);
    QVector<bool> m_uploadSynced;

    // The whole upload of one stored process as the report list starts it,
    // without a word to the user, so it can run on a thread of its own: nothing
    // is posted while logged out, for a process the cloud took whole
    // (SendData 1), or while another sender (the run's own posts, in this
    // process or another, or another upload) holds the run's CloudSendLock.
    // A local run takes the cloud's number only when CloudProcessId accepts
    // it (SendData 1 once every post was accepted); otherwise nothing but the
    // initial post left and the run stays local. A run the cloud numbered
    // already sends under that number what the cloud has not taken: its
    // rows, its end and its identifier, each built as the run built it. A
    // record that left before without an answer is not sent again (the cloud may have it).
    enum class UploadOutcome {
        Synced,
        Failed,
        NotLoggedIn,
        AlreadySynced,
        BeingSent,  // another sender holds the run, or the run is still erasing: nothing was posted
        IdRefused,  // the cloud's number cannot be taken (see idVerdict): the run stays local
        RecordsLocked, // the records cannot be locked or changed for the upload
    };
    struct UploadResult
    {
        UploadOutcome outcome = UploadOutcome::Failed;
        QString cloudId; // the number taken; with IdRefused, what the cloud gave in its place
        QString reply;   // of the last post, empty when nothing was posted
        CloudReply refusal; // the last post the cloud did not take
        int onItsWay = 0;   // records sent before without an answer, not sent again
        CloudProcessId::Verdict idVerdict = CloudProcessId::Verdict::NotNumbered; // with IdRefused
        QString idAnswer; // with IdRefused: the cloud's answer, as a message may show it
    };
    UploadResult uploadStoredProcess(const QString& processId);

    QVector<ProcessDataInfo> m_processDataInfo;
    QVector<UserDataInfo> m_userDataInfo;
    QVector<FileDataInfo> m_fileDataInfo;
    QVector<DeletedDataInfo> m_deletedDataInfo;

    // The next connection number; every operation takes one.
    static int nextConnectionNumber();

    // How long an operation waits for another connection's write lock before it
    // gives up with "database is locked".
    static void setBusyTimeout(int milliseconds);
    static int busyTimeout();

    // One operation's connection: opened on construction under literal + number,
    // closed and removed from Qt's registry on destruction. Use db() only from
    // the thread that made it.
    class Connection
    {
    public:
        explicit Connection(const QString& literal);
        ~Connection();
        Connection(const Connection&) = delete;
        Connection& operator=(const Connection&) = delete;
        bool isOpen() const;
        QSqlDatabase db() const;
        QString name() const { return m_name; }

    private:
        QString m_name;
    };

private:
public:
    struct PostTally;

private:
    // Whether a process of this kind has rows to send (files, traces, free space, scheduled).
    static bool postsRows(const ProcessDataInfo& process);
    // Posts the rows of the last process of the process list, stored under
    // recordId, that the cloud has not taken, filed under the cloud's number.
    void postStoredRows(const CloudLink& cloud, const QString& recordId, int cloudNumber, PostTally* tally);
    // The upload of a run the cloud numbered whose documents did not all arrive.
    UploadResult uploadNumberedProcess(const QString& processId);

    QMutex m_mutex;
    static std::atomic<int> s_connectionCounter;
    static std::atomic<int> s_busyTimeoutMs;
};
