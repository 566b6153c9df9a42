#include "records/RecordsWriter.h"

#include "engine/WipeNote.h"
#include "platform/LibrarySymbols.h"
#include "records/LocalDb.h"
#include "records/RecordsJournal.h"
#include "records/RecordsSetUp.h"

#include <QDebug>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <mutex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

int RecordsWriter::s_flushDelayMs = 250;

namespace {

QPair<QString, QVariant> at(const QVariant& value)
{
    return {QString(), value};
}

// The rows of a run go straight to SQLite's own statement calls, on the
// handle of the writer's Qt connection: a run of a hundred thousand files
// writes as many rows, and Qt's binding of each value (and SQLite's own
// conversion of every UTF-16 text) cost several times the insert itself.
// The library is the one the Qt driver loaded; when it cannot be reached, or
// a row binds by name or a value of another kind, the row goes through Qt.
struct sqlite3;
struct sqlite3_stmt;

class SqliteCalls
{
public:
    static const SqliteCalls* get()
    {
        static SqliteCalls calls;
        static std::once_flag once;
        std::call_once(once, [] { calls.load(); });
        return calls.m_loaded ? &calls : nullptr;
    }

    int (*prepare)(sqlite3*, const char*, int, sqlite3_stmt**, const char**) = nullptr;
    int (*bindText)(sqlite3_stmt*, int, const char*, int, void (*)(void*)) = nullptr;
    int (*bindText16)(sqlite3_stmt*, int, const void*, int, void (*)(void*)) = nullptr;
    int (*bindInt64)(sqlite3_stmt*, int, qint64) = nullptr;
    int (*bindNull)(sqlite3_stmt*, int) = nullptr;
    int (*parameterCount)(sqlite3_stmt*) = nullptr;
    int (*step)(sqlite3_stmt*) = nullptr;
    int (*reset)(sqlite3_stmt*) = nullptr;
    int (*finalize)(sqlite3_stmt*) = nullptr;
    int (*changes)(sqlite3*) = nullptr;
    const char* (*errmsg)(sqlite3*) = nullptr;

private:
    // The path of Qt's SQLite driver as loaded in this process.
    static QByteArray driverPath()
    {
        QByteArray found;
        dl_iterate_phdr(
            [](struct dl_phdr_info* info, size_t, void* data) {
                const QByteArray name(info->dlpi_name);
                if (!name.endsWith("/libqsqlite.so"))
                    return 0;
                *static_cast<QByteArray*>(data) = name;
                return 1;
            },
            &found);
        return found;
    }

    void load()
    {
        // The calls are looked up from the driver, so they are those of the
        // library it was linked to; a driver with SQLite built in keeps them
        // to itself, and its rows go through Qt.
        const QByteArray driver = driverPath();
        void* library = driver.isEmpty() ? nullptr : ::dlopen(driver.constData(), RTLD_NOW | RTLD_NOLOAD);
        if (!library)
            return;
        using LibrarySymbols::resolve;
        m_loaded = resolve(library, "sqlite3_prepare_v2", &prepare) &&
                   resolve(library, "sqlite3_bind_text", &bindText) &&
                   resolve(library, "sqlite3_bind_text16", &bindText16) &&
                   resolve(library, "sqlite3_bind_int64", &bindInt64) &&
                   resolve(library, "sqlite3_bind_null", &bindNull) &&
                   resolve(library, "sqlite3_bind_parameter_count", &parameterCount) &&
                   resolve(library, "sqlite3_step", &step) && resolve(library, "sqlite3_reset", &reset) &&
                   resolve(library, "sqlite3_finalize", &finalize) &&
                   resolve(library, "sqlite3_changes", &changes) && resolve(library, "sqlite3_errmsg", &errmsg);
    }

    bool m_loaded = false;
};

constexpr int kSqliteOk = 0;
constexpr int kSqliteRow = 100;
constexpr int kSqliteDone = 101;

// The statement of a file or folder row; its values are the eight FileTexts.
constexpr char kFileRowSql[] = "INSERT INTO VantorFileData (ProcessId, FileName, FilePath, FileStatus, "
                               "FileStartTime, FileEndTime, FileSize, Error) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?)";

// File rows go in groups of these many rows a statement where a batch has
// them, the largest first: SQLite's work for each statement run (its cursor,
// its end, its values' checks) is then shared by the group. A full batch is
// all large groups; what a timer's flush leaves over goes in the smaller ones.
constexpr int kFileGroups[] = {50, 10};
constexpr int kFileGroup = kFileGroups[0];

// The file statement for that many rows.
std::string fileRowsSql(int rows)
{
    std::string sql = kFileRowSql;
    for (int r = 1; r < rows; ++r)
        sql += ", (?, ?, ?, ?, ?, ?, ?, ?)";
    return sql;
}

// A failed statement as Qt's driver reports it.
QSqlError stepError(const SqliteCalls* calls, sqlite3* db, int rc)
{
    return QSqlError(QStringLiteral("Unable to fetch row"), QString::fromUtf8(calls->errmsg(db)),
                     QSqlError::ConnectionError, QString::number(rc));
}

// The text as UTF-8 into out, which has room for three bytes a character;
// its length, or -1 for a text with a surrogate, which is left to SQLite's
// own conversion, as Qt's driver leaves every text.
int utf8Of(const QString& text, char* out)
{
    const QChar* in = text.constData();
    const QChar* const end = in + text.size();
    char* o = out;
    while (in != end) {
        // Names and paths are mostly ASCII: four characters at a time while they are.
        while (end - in >= 4) {
            quint64 four;
            std::memcpy(&four, in, sizeof four);
            if (four & Q_UINT64_C(0xff80ff80ff80ff80))
                break;
            for (int k = 0; k < 4; ++k)
                o[k] = char(in[k].unicode());
            o += 4;
            in += 4;
        }
        if (in == end)
            break;
        const char16_t c = in->unicode();
        if (c < 0x80) {
            *o++ = char(c);
        } else if (c < 0x800) {
            *o++ = char(0xc0 | (c >> 6));
            *o++ = char(0x80 | (c & 0x3f));
        } else if (in->isSurrogate()) {
            return -1;
        } else {
            *o++ = char(0xe0 | (c >> 12));
            *o++ = char(0x80 | ((c >> 6) & 0x3f));
            *o++ = char(0x80 | (c & 0x3f));
        }
        ++in;
    }
    return int(o - out);
}

// The rows' statements on the connection's handle, each prepared once while
// the connection lasts.
class DirectRows
{
public:
    explicit DirectRows(const QSqlDatabase& db)
    {
        m_calls = SqliteCalls::get();
        const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
        if (m_calls && handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
            m_db = *static_cast<sqlite3* const*>(handle.constData());
    }

    ~DirectRows()
    {
        for (const Prepared& p : m_prepared) {
            if (p.statement)
                m_calls->finalize(p.statement);
        }
        for (const FileStatement& f : m_files) {
            if (f.statement)
                m_calls->finalize(f.statement);
        }
    }

    // Whether file rows go this way, one at a time (rows 1) or in a group
    // (one of kFileGroups): their statement is prepared, once for the connection.
    bool fileRowsReady(int rows)
    {
        FileStatement& f = fileStatement(rows);
        if (!f.tried && m_db) {
            f.tried = true;
            const std::string sql = fileRowsSql(rows);
            sqlite3_stmt* statement = nullptr;
            f.values.resize(size_t(rows) * std::tuple_size<RecordsWriter::FileTexts>::value);
            if (m_calls->prepare(m_db, sql.c_str(), int(sql.size()) + 1, &statement, nullptr) == kSqliteOk &&
                statement && m_calls->parameterCount(statement) == int(f.values.size())) {
                f.statement = statement;
            } else if (statement) {
                m_calls->finalize(statement);
            }
        }
        return f.statement;
    }

    // Writes file rows, one or a group of one of kFileGroups, in one statement;
    // SQLite's result code. A value equal to the one bound in its place
    // before (the process id, a status, the times that change once a second,
    // a missing note) stays bound: SQLite keeps a statement's values from one
    // step to the next.
    int runFiles(const RecordsWriter::FileTexts* const* rows, int count)
    {
        FileStatement& f = fileStatement(count);
        int rc = kSqliteOk;
        size_t place = 0;
        for (int r = 0; r < count && rc == kSqliteOk; ++r) {
            for (const QString& text : *rows[r]) {
                Bound& bound = f.values[place++];
                // A name and a path differ from row to row: they are bound
                // without a look at what was bound before, and not kept.
                const size_t value = (place - 1) % std::tuple_size<RecordsWriter::FileTexts>::value;
                if ((value == 1 || value == 2) && !text.isEmpty()) {
                    bound.set = false;
                    if (bound.utf8.size() < size_t(text.size()) * 3)
                        bound.utf8.resize(size_t(text.size()) * 3);
                    const int length = utf8Of(text, &bound.utf8[0]);
                    if (length >= 0) {
                        rc = m_calls->bindText(f.statement, int(place), bound.utf8.data(), length, nullptr);
                        if (rc != kSqliteOk)
                            break;
                        continue;
                    }
                }
                if (bound.set && bound.text.size() == text.size() && bound.text.isNull() == text.isNull() &&
                    (bound.text.constData() == text.constData() ||
                     std::memcmp(bound.text.constData(), text.constData(), size_t(text.size()) * sizeof(QChar)) == 0))
                    continue;
                // What SQLite reads is held here until the value is bound again.
                bound.text = text;
                bound.set = true;
                const int column = int(place);
                if (text.isNull()) {
                    rc = m_calls->bindNull(f.statement, column);
                } else {
                    if (bound.utf8.size() < size_t(text.size()) * 3)
                        bound.utf8.resize(size_t(text.size()) * 3);
                    const int length = utf8Of(text, &bound.utf8[0]);
                    rc = length >= 0
                             ? m_calls->bindText(f.statement, column, bound.utf8.data(), length, nullptr)
                             : m_calls->bindText16(f.statement, column, text.utf16(), text.size() * 2, nullptr);
                }
                if (rc != kSqliteOk)
                    break;
            }
        }
        if (rc == kSqliteOk) {
            rc = m_calls->step(f.statement);
            if (rc == kSqliteRow || rc == kSqliteDone)
                rc = kSqliteOk;
        }
        m_calls->reset(f.statement);
        if (rc != kSqliteOk) {
            // After a failure nothing is taken as bound.
            for (Bound& bound : f.values)
                bound.set = false;
        }
        return rc;
    }

    QSqlError error(int rc) const { return stepError(m_calls, m_db, rc); }

    DirectRows(const DirectRows&) = delete;
    DirectRows& operator=(const DirectRows&) = delete;

    // A statement SQLite refused (its database busy, say) is tried again in
    // the next batch.
    void newBatch()
    {
        m_prepared.erase(std::remove_if(m_prepared.begin(), m_prepared.end(),
                                        [](const Prepared& p) { return !p.statement; }),
                         m_prepared.end());
        for (FileStatement& f : m_files)
            f.tried = f.statement != nullptr;
    }

    // The row's statement, prepared once, when the row goes this
    // way: every value bound by position, of a kind bound here as Qt's driver
    // binds it, and as many as the statement has. Null sends it through Qt.
    sqlite3_stmt* statementFor(const RecordRow& row)
    {
        if (!m_db)
            return nullptr;
        for (const auto& bind : row.binds) {
            if (!bind.first.isEmpty())
                return nullptr;
            const int type = bind.second.userType();
            if (type != QMetaType::QString && type != QMetaType::Int && type != QMetaType::LongLong &&
                !bind.second.isNull())
                return nullptr;
        }
        for (const Prepared& p : qAsConst(m_prepared)) {
            if (p.sql == row.sql)
                return p.statement;
        }
        const QByteArray sql = row.sql.toUtf8();
        sqlite3_stmt* statement = nullptr;
        if (m_calls->prepare(m_db, sql.constData(), sql.size() + 1, &statement, nullptr) != kSqliteOk ||
            !statement || m_calls->parameterCount(statement) != row.binds.size()) {
            if (statement)
                m_calls->finalize(statement);
            statement = nullptr;
        }
        // A statement SQLite refuses is not tried again in this batch.
        m_prepared.append({row.sql, statement});
        return statement;
    }

    // As runPrepared(): the values bound and the row written; false with the
    // error, logged as Qt's driver words it.
    bool run(sqlite3_stmt* statement, const RecordRow& row, int* changed, QSqlError* error)
    {
        *changed = 0;
        // The texts of the row are put as UTF-8 into one buffer kept for the
        // batch, then bound; a text with UTF-16 surrogates is handed over as
        // it is, for SQLite to convert as it converts every text of Qt's driver.
        m_utf8.clear();
        m_spans.clear();
        for (const auto& bind : row.binds) {
            const QVariant& value = bind.second;
            const int start = int(m_utf8.size());
            const bool converted = !value.isNull() && value.userType() == QMetaType::QString &&
                                   appendUtf8(*static_cast<const QString*>(value.constData()));
            m_spans.push_back(converted ? std::make_pair(start, int(m_utf8.size()) - start) : std::make_pair(-1, 0));
        }
        int rc = kSqliteOk;
        for (int i = 0; i < row.binds.size() && rc == kSqliteOk; ++i) {
            const QVariant& value = row.binds.at(i).second;
            if (value.isNull()) {
                rc = m_calls->bindNull(statement, i + 1);
            } else if (value.userType() == QMetaType::QString) {
                const QString* text = static_cast<const QString*>(value.constData());
                const std::pair<int, int> span = m_spans.at(size_t(i));
                if (span.first >= 0) {
                    rc = m_calls->bindText(statement, i + 1, m_utf8.data() + span.first, span.second, nullptr);
                } else {
                    rc = m_calls->bindText16(statement, i + 1, text->utf16(), text->size() * 2, nullptr);
                }
            } else {
                rc = m_calls->bindInt64(statement, i + 1, value.toLongLong());
            }
        }
        if (rc == kSqliteOk) {
            rc = m_calls->step(statement);
            if (rc == kSqliteRow || rc == kSqliteDone)
                rc = kSqliteOk;
        }
        if (rc == kSqliteOk)
            *changed = m_calls->changes(m_db);
        else
            *error = stepError(m_calls, m_db, rc);
        m_calls->reset(statement);
        if (rc == kSqliteOk)
            return true;
        qWarning().noquote() << "LocalDb:" << row.operation << "failed:" << error->text();
        return false;
    }

private:
    struct Prepared
    {
        QString sql;
        sqlite3_stmt* statement = nullptr;
    };

    // A value of the file statement as it was bound last.
    struct Bound
    {
        bool set = false;
        QString text;
        std::string utf8;
    };

    // Appends the text as UTF-8; false (nothing appended) for a text with a surrogate.
    bool appendUtf8(const QString& text)
    {
        const size_t start = m_utf8.size();
        for (const QChar qc : text) {
            const char16_t c = qc.unicode();
            if (c < 0x80) {
                m_utf8.push_back(char(c));
            } else if (c < 0x800) {
                m_utf8.push_back(char(0xc0 | (c >> 6)));
                m_utf8.push_back(char(0x80 | (c & 0x3f)));
            } else if (qc.isSurrogate()) {
                m_utf8.resize(start);
                return false;
            } else {
                m_utf8.push_back(char(0xe0 | (c >> 12)));
                m_utf8.push_back(char(0x80 | ((c >> 6) & 0x3f)));
                m_utf8.push_back(char(0x80 | (c & 0x3f)));
            }
        }
        return true;
    }

    const SqliteCalls* m_calls = nullptr;
    sqlite3* m_db = nullptr;
    std::string m_utf8;
    std::vector<std::pair<int, int>> m_spans; // where each value's text lies in m_utf8, or -1
    QVector<Prepared> m_prepared;
    // The file statement for one row and for each size of group.
    struct FileStatement
    {
        sqlite3_stmt* statement = nullptr;
        bool tried = false;
        std::vector<Bound> values; // in the order of the statement's values
    };
    FileStatement m_files[1 + std::size(kFileGroups)];

    FileStatement& fileStatement(int rows)
    {
        for (size_t g = 0; g < std::size(kFileGroups); ++g) {
            if (rows == kFileGroups[g])
                return m_files[1 + g];
        }
        return m_files[0];
    }
};

} // namespace

namespace RecordRows {

RecordRow processStart(const QString& processId, int totalFiles, int erased, int failed,
                       const QString& startTime, const QString& endTime, int processType, int eraserType,
                       const QString& status, int sendData)
{
    // The total can never be below what was counted; 64-bit so large counts do not overflow.
    const qlonglong total = qMax<qlonglong>(totalFiles, qlonglong(erased) + qlonglong(failed));
    return {"OnInsertIntoProcessInfo",
            QStringLiteral("INSERT INTO ProcessInfo (ProcessID, TotalFiles, SuccesfullErased, "
                           "FailedToErase, ProcessStartTime, ProcessEndTime, ProcessType, EraserType, "
                           "Status, SendData) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {at(sqlText(processId)), at(total), at(erased), at(failed), at(sqlText(startTime)),
             at(sqlText(endTime)), at(processType), at(eraserType), at(sqlText(status)), at(sendData)}};
}

RecordRow processEnd(const QString& processId, int totalFiles, int erased, int failed, const QString& endTime,
                     const QString& status, int sendData)
{
    const QString stored = status.isEmpty() ? QStringLiteral("Completed") : status;
    return {"OnUpdateProcessInfo",
            QStringLiteral(
                "UPDATE ProcessInfo SET TotalFiles = :TotalFiles, SuccesfullErased = :SuccesfullErased, "
                "FailedToErase = :FailedToErase, ProcessEndTime = :ProcessEndTime, Status = :Status, "
                "SendData = :SendData WHERE ProcessID = :ProcessID"),
            {named(":TotalFiles", totalFiles), named(":SuccesfullErased", erased),
             named(":FailedToErase", failed), named(":ProcessEndTime", sqlText(endTime)),
             named(":Status", stored), named(":SendData", sendData), named(":ProcessID", sqlText(processId))},
            true};
}

RecordRow processCounts(const QString& processId, int totalFiles, int erased, int failed)
{
    return {"OnUpdateProcessInfo",
            QStringLiteral("UPDATE ProcessInfo SET TotalFiles = :TotalFiles, SuccesfullErased = :SuccesfullErased, "
                           "FailedToErase = :FailedToErase WHERE ProcessID = :ProcessID"),
            {named(":TotalFiles", totalFiles), named(":SuccesfullErased", erased),
             named(":FailedToErase", failed), named(":ProcessID", sqlText(processId))},
            true};
}

RecordRow sendData(const QString& processId, int sendData)
{
    return {"OnUpdateSendData",
            QStringLiteral("UPDATE ProcessInfo SET SendData = :SendData WHERE ProcessID = :ProcessID"),
            {named(":SendData", sendData), named(":ProcessID", sqlText(processId))},
            true};
}

RecordRow fileItem(const QString& processId, const QString& fileName, const QString& filePath,
                   const QString& fileStatus, const QString& startTime, const QString& endTime,
                   const QString& fileSize, const QString& error)
{
    return {"OnInsertIntoVantorFileData", QString::fromLatin1(kFileRowSql),
            {at(sqlText(processId)), at(sqlText(fileName)), at(sqlText(filePath)), at(sqlText(fileStatus)),
             at(sqlText(startTime)), at(sqlText(endTime)), at(sqlText(fileSize)), at(sqlText(error))}};
}

RecordRow volumeItem(const QString& processId, const QString& driveLetter, const QString& driveLabel,
                     qint64 totalUnusedSpace, qint64 erasedUnusedSpace, const QString& status,
                     const QString& startTime, const QString& endTime)
{
    return {"OnInsertIntoBitVantorDeletedData",
            QStringLiteral("INSERT INTO VantorDeletedData (ProcessId, DriveLetter, DriveLabel, "
                           "TotalUnusedSpace, ErasedUnusedSpace, Status, FileStartTime, FileEndTime) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {at(sqlText(processId)), at(sqlText(driveLetter)), at(sqlText(driveLabel)),
             at(QVariant::fromValue<qlonglong>(totalUnusedSpace)),
             at(QVariant::fromValue<qlonglong>(erasedUnusedSpace)), at(sqlText(status)),
             at(sqlText(startTime)), at(sqlText(endTime))}};
}

RecordRow userInfo(const QString& userId, const QString& password)
{
    return {"OnInsertIntoUserInfoData",
            QStringLiteral("INSERT INTO UserInfoData (UserID, Password) VALUES (?, ?)"),
            {at(sqlText(userId)), at(sqlText(password))}};
}

RecordRow userSignature(const QString& digitalSignature, const QString& processId,
                        const QString& digitalSignatureBase64)
{
    return {"OnUpdateVantorUserData",
            QStringLiteral("UPDATE VantorUserData SET DigitalSignature = :DigitalSignature, "
                           "DigitalSignatureBase64 = :DigitalSignatureBase64 "
                           "WHERE ProcessID = :ProcessID"),
            {named(":DigitalSignature", sqlText(digitalSignature)),
             named(":DigitalSignatureBase64", sqlText(digitalSignatureBase64)),
             named(":ProcessID", sqlText(processId))}};
}

RecordRow userData(const QString& processId, int wipingAlgorithm, int verification, int productId,
                   const QString& emailId, const QString& userId, const QString& softwareVersion,
                   const QString& macAddress, const QString& domainProfile, const QString& osName,
                   const QString& osVersion, const QString& computerName, const QString& digitalSignature,
                   const QString& erasurePerson, const QString& validatorPerson,
                   const QString& erasureProcess, const QString& departmentName,
                   const QString& departmentAddress, const QString& manufacturer, const QString& computerType,
                   const QString& digitalSignatureBase64)
{
    return {"OnInsertIntoVantorUserData",
            QStringLiteral(
                "INSERT INTO VantorUserData (ProcessId, WipingAlgorithm, Verification, ProductID, EmailId, "
                "UserID, SoftwareVersion, MacAddress, DomainProfile, OSName, OSVersion, ComputerName, "
                "DigitalSignature, ErasurePerson, ValidatorPerson, ErasureProcess, DepartmentName, "
                "DepartmentAddress, Manufacturer, Computertype, DigitalSignatureBase64) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {at(sqlText(processId)),
             at(wipingAlgorithm),
             at(verification),
             at(productId),
             at(sqlText(emailId)),
             at(sqlText(userId)),
             at(sqlText(softwareVersion)),
             at(sqlText(macAddress)),
             at(sqlText(domainProfile)),
             at(sqlText(osName)),
             at(sqlText(osVersion)),
             at(sqlText(computerName)),
             at(sqlText(digitalSignature)),
             at(sqlText(erasurePerson)),
             at(sqlText(validatorPerson)),
             at(sqlText(erasureProcess)),
             at(sqlText(departmentName)),
             at(sqlText(departmentAddress)),
             at(sqlText(manufacturer)),
             at(sqlText(computerType)),
             at(sqlText(digitalSignatureBase64))}};
}

bool itemRow(const QString& processId, const WipeItemOutcome& outcome, RecordRow* row)
{
    const APPWIPINGINFO& item = outcome.item;
    switch (item.type) {
    case APPWIPINGINFO::File:
    case APPWIPINGINFO::Folder:
        // A file's note (what the overwrite could not reach, why it was
        // left) stands beside its status in the record and its reports.
        *row = fileItem(processId, outcome.fileName, item.path, item.status, outcome.startTime,
                        outcome.endTime, outcome.sizeText, wipeNoteRecordText(item));
        return true;
    case APPWIPINGINFO::UnusedSpace:
        // The volume's path names it twice: there is no drive letter here.
        *row = volumeItem(processId, item.path, item.path, item.size, outcome.erasedBytes, item.status,
                          outcome.startTime, outcome.endTime);
        return true;
    default:
        return false;
    }
}

RecordRow itemRevision(const QString& processId, const WipeItemOutcome& outcome)
{
    const APPWIPINGINFO& item = outcome.item;
    const QString note = wipeNoteRecordText(item);
    return {
        "OnUpdateVantorFileData",
        QStringLiteral("UPDATE VantorFileData SET FileName = ?, FileStatus = ?, FileEndTime = ?, Error = ? "
                       "WHERE ProcessID = ? AND FilePath = ?"),
        {at(sqlText(outcome.fileName)), at(sqlText(item.status)), at(sqlText(outcome.endTime)),
         at(note.isEmpty() ? QVariant(QVariant::String) : QVariant(note)), at(sqlText(processId)),
         at(sqlText(item.path))}};
}

RecordRow runEnd(const QString& processId, const WipeRunResult& result)
{
    return processEnd(processId, result.total, result.completed, result.failed, result.processEndTime,
                      result.status, 0);
}

} // namespace RecordRows

class RecordsWriter::Direct : public DirectRows
{
public:
    using DirectRows::DirectRows;
};

RecordsWriter::RecordsWriter(QObject* parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RecordsWriter::flush);
}

RecordsWriter::~RecordsWriter()
{
    flush();
    // Its statements go before the connection they were made on.
    m_direct.reset();
}

void RecordsWriter::queue(Pending&& pending)
{
    // A batch has its full room once, not by copying its rows again and again.
    if (m_pending.empty() && m_pending.capacity() < size_t(kBatchRows))
        m_pending.reserve(kBatchRows);
    m_pending.push_back(std::move(pending));
    if (m_pending.size() >= size_t(kBatchRows))
        flush();
    else if (!m_timer.isActive())
        m_timer.start(s_flushDelayMs);
}

void RecordsWriter::add(const RecordRow& row)
{
    queue({std::make_unique<RecordRow>(row), {}});
}

bool RecordsWriter::addItem(const QString& processId, const WipeItemOutcome& outcome)
{
    const APPWIPINGINFO& item = outcome.item;
    if (item.type != APPWIPINGINFO::File && item.type != APPWIPINGINFO::Folder) {
        RecordRow row;
        if (!RecordRows::itemRow(processId, outcome, &row))
            return false;
        add(row);
        return true;
    }
    // Most items have no note: their row stores none (NULL), as itemRow's does.
    const QString note = item.note || item.volumeNote ? wipeNoteRecordText(item) : QString();
    queue({nullptr,
           {processId, outcome.fileName, item.path, item.status, outcome.startTime, outcome.endTime,
            outcome.sizeText, note}});
    return true;
}

bool RecordsWriter::write(const RecordRow& row)
{
    m_pending.push_back({std::make_unique<RecordRow>(row), {}});
    return flush();
}

bool RecordsWriter::openConnection()
{
    struct stat st;
    const bool there = ::stat(QFile::encodeName(LocalDb::databasePath()).constData(), &st) == 0;
    if (m_connection && m_connection->isOpen()) {
        // SQLite refuses every write to a file that was renamed or removed
        // under its connection ("read-only"), which would send all later rows
        // of the run to the journal. While another database stands at the
        // path, the rows go there; while none does, that refusal keeps them
        // in the journal (a new empty file would have no tables to take them).
        if (!there || (quint64(st.st_dev) == m_fileDevice && quint64(st.st_ino) == m_fileInode))
            return true;
        qWarning().noquote() << "RecordsWriter: the records database" << LocalDb::databasePath()
                             << "was replaced; the rows go to the new one";
    }
    // A connection that could not be opened is dropped; the next batch tries again.
    m_direct.reset();
    m_connection.reset();
    // The file as it was before the connection opened it: one replaced in
    // between is told apart at the next batch, and opened anew then.
    m_fileDevice = there ? quint64(st.st_dev) : 0;
    m_fileInode = there ? quint64(st.st_ino) : 0;
    m_connection = std::make_unique<LocalDb::Connection>(QStringLiteral("RecordsWriter"));
    ++m_opened;
    return connectionReady(*m_connection, "RecordsWriter");
}

namespace {

RecordRow fileRow(const RecordsWriter::FileTexts& t)
{
    return RecordRows::fileItem(t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7]);
}

} // namespace

void RecordsWriter::keepInJournal(const std::vector<Pending>& rows)
{
    for (const Pending& pending : rows) {
        const RecordRow row = pending.row ? *pending.row : fileRow(pending.file);
        if (!RecordsJournal::keep(row.operation, row.sql, row.binds))
            ++m_lost;
    }
}

bool RecordsWriter::writeAll(const std::vector<RecordRow>& rows)
{
    m_pending.reserve(m_pending.size() + rows.size());
    for (const RecordRow& row : rows)
        m_pending.push_back({std::make_unique<RecordRow>(row), {}});
    return flush();
}

bool RecordsWriter::flush()
{
    m_timer.stop();
    if (m_pending.empty())
        return true;
    std::vector<Pending> rows = std::move(m_pending);
    m_pending = std::move(m_spare);
    m_pending.clear();
    const bool written = writeBatch(rows);
    rows.clear();
    m_spare = std::move(rows);
    return written;
}

bool RecordsWriter::writeBatch(const std::vector<Pending>& rows)
{
    // The start's set-up may be writing the journal's rows home: these follow them.
    RecordsSetUp::wait();
    // While the journal holds rows, the next ones join them there: written
    // now, they would reach the database before the rows they follow.
    if (RecordsJournal::isPending() || !openConnection()) {
        keepInJournal(rows);
        return false;
    }
    QSqlDatabase db = m_connection->db();
    if (!db.transaction()) {
        qWarning().noquote() << "RecordsWriter: cannot start a transaction:" << db.lastError().text();
        keepInJournal(rows);
        return false;
    }
    bool unavailable = false;
    {
        // The statements of the rows are prepared once for the connection.
        if (!m_direct)
            m_direct = std::make_unique<Direct>(db);
        Direct& direct = *m_direct;
        direct.newBatch();
        QSqlQuery query(db);
        QString prepared; // the statement query holds, when the last row went in
        // A row SQLite refuses for itself is lost for good (no later try
        // would take it); the rows after it still go in. False only for a
        // database that takes no rows at all.
        auto refusedRow = [&](const QSqlError& error) {
            if (RecordsJournal::isUnavailable(error))
                return false;
            ++m_lost; // logged where it failed
            return true;
        };
        auto writeRow = [&](const RecordRow& row) {
            QSqlError error;
            int changed = 0;
            bool ok = false;
            if (sqlite3_stmt* statement = direct.statementFor(row)) {
                ok = direct.run(statement, row, &changed, &error);
            } else {
                ok = row.sql == prepared ? runPrepared(query, row.operation, row.binds, &changed, &error)
                                         : runStatement(query, row.operation, row.sql, row.binds, &changed, &error);
                prepared = ok ? row.sql : QString();
            }
            if (ok && row.mustChangeRow && changed == 0)
                qWarning().noquote() << "RecordsWriter:" << row.operation << "found no process row";
            return ok || refusedRow(error);
        };
        // True while the database takes rows.
        auto fileRowsWritten = [&](int rc) {
            if (rc == kSqliteOk)
                return true;
            const QSqlError error = direct.error(rc);
            qWarning().noquote() << "LocalDb: OnInsertIntoVantorFileData failed:" << error.text();
            return refusedRow(error);
        };
        for (size_t i = 0; i < rows.size() && !unavailable;) {
            const Pending& pending = rows[i];
            if (pending.row) {
                unavailable = !writeRow(*pending.row);
                ++i;
                continue;
            }
            if (!direct.fileRowsReady(1)) {
                unavailable = !writeRow(fileRow(pending.file));
                ++i;
                continue;
            }
            size_t files = 0;
            while (files < size_t(kFileGroup) && i + files < rows.size() && !rows[i + files].row)
                ++files;
            // The largest group the rows fill; a group SQLite takes back whole
            // goes in one by one, so one row it refuses does not keep out the others.
            int written = 0;
            for (const int size : kFileGroups) {
                if (files < size_t(size) || !direct.fileRowsReady(size))
                    continue;
                const RecordsWriter::FileTexts* group[kFileGroup];
                for (int r = 0; r < size; ++r)
                    group[r] = &rows[i + size_t(r)].file;
                const int rc = direct.runFiles(group, size);
                if (rc == kSqliteOk)
                    written = size;
                else if (RecordsJournal::isUnavailable(direct.error(rc)))
                    unavailable = !fileRowsWritten(rc);
                break;
            }
            if (unavailable)
                break;
            if (written > 0) {
                i += size_t(written);
                continue;
            }
            const RecordsWriter::FileTexts* one = &pending.file;
            unavailable = !fileRowsWritten(direct.runFiles(&one, 1));
            ++i;
        }
    }
    if (!unavailable && db.commit())
        return true;
    if (!unavailable)
        qWarning().noquote() << "RecordsWriter: cannot commit:" << db.lastError().text();
    db.rollback();
    // Nothing of the batch is in the database now: all of it waits for the next start.
    keepInJournal(rows);
    return false;
}
