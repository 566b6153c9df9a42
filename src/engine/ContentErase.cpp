#include "engine/ContentErase.h"

#include "engine/WipeNote.h"
#include "platform/FileModes.h"
#include "platform/FileNames.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

using SharedTraces::Part;

namespace ContentErase {

namespace {

// A settings file larger than this is no settings file of a player.
constexpr qint64 kMaxSettingsBytes = 16 * 1024 * 1024;

const char* const kCompanions[] = {"-wal", "-shm", "-journal"};

// As root, the files of another user are read and made with his rights
// alone, on this thread only (the file-system ids are per thread).
class OwnersRights
{
public:
    explicit OwnersRights(const struct stat& st)
    {
        if (::geteuid() != 0 || st.st_uid == 0)
            return;
        ::setfsgid(st.st_gid);
        ::setfsuid(st.st_uid);
        m_changed = true;
    }
    ~OwnersRights()
    {
        if (!m_changed)
            return;
        ::setfsuid(0);
        ::setfsgid(0);
    }
    OwnersRights(const OwnersRights&) = delete;
    OwnersRights& operator=(const OwnersRights&) = delete;

private:
    bool m_changed = false;
};

bool lstatOf(const QString& path, struct stat* st)
{
    return ::lstat(FileNames::encode(path).constData(), st) == 0;
}

bool sameEntry(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The file is as it was: nobody wrote to it or replaced it meanwhile.
bool unchanged(const struct stat& before, const QString& path)
{
    struct stat now;
    return lstatOf(path, &now) && sameEntry(before, now) && now.st_size == before.st_size &&
           now.st_mtim.tv_sec == before.st_mtim.tv_sec && now.st_mtim.tv_nsec == before.st_mtim.tv_nsec;
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A new empty file beside `file`, made by this process alone (never through
// a name someone put there), owner-only until it has the old file's mode.
QString newFileBeside(const QString& file, const char* what, int* error)
{
    const QFileInfo info(file);
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = info.path() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.') +
                             QLatin1String(what) + QLatin1Char('-') +
                             QString::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::open(FileNames::encode(name).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return name;
        }
        if (errno != EEXIST) {
            *error = errno;
            return QString();
        }
    }
    *error = EEXIST;
    return QString();
}

// Puts `kept` at `file` and the old file at kept's name, in one step where
// the file system can; else the old file first goes to a name of its own.
// Returns where the old content now is (empty on failure, errno set).
QString swapIn(const QString& kept, const QString& file)
{
    const QByteArray from = FileNames::encode(kept);
    const QByteArray to = FileNames::encode(file);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0)
        return kept;
    if (errno != EINVAL && errno != ENOSYS)
        return QString();
    int error = 0;
    const QString aside = newFileBeside(file, "old", &error);
    if (aside.isEmpty()) {
        errno = error;
        return QString();
    }
    if (::rename(to.constData(), FileNames::encode(aside).constData()) != 0)
        return QString();
    if (::rename(from.constData(), to.constData()) != 0) {
        const int failed = errno;
        // The old file goes back: better all of it than none.
        ::rename(FileNames::encode(aside).constData(), to.constData());
        errno = failed;
        return QString();
    }
    return aside;
}

// Gives the kept file the old one's mode (and group, where allowed).
bool takeModeOf(const QString& kept, const struct stat& old)
{
    const int fd = ::open(FileNames::encode(kept).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fchmod(fd, old.st_mode & 07777) == 0 && ::fsync(fd) == 0;
    // The owner is the old file's already (made with his rights); the group
    // follows where the system lets it.
    if (ok)
        (void)::fchown(fd, uid_t(-1), old.st_gid);
    ::close(fd);
    return ok;
}

// The result with its reason; what was made so far stays to be erased.
Result refused(Result result, Refusal why, const QStringList& values = {})
{
    result.refusal = refusalText(why, values);
    return result;
}

// Puts the kept file in place of `file`, which must be as `settled` saw it,
// with its mode; the old content joins what is to be erased.
Result putInPlace(Result result, const QString& kept, const QString& file, const struct stat& settled)
{
    // Someone wrote to it since it was read: what was read is not all it holds.
    if (!unchanged(settled, file))
        return refused(result, Refusal::FileInUse);
    if (!takeModeOf(kept, settled))
        return refused(result, Refusal::ContentNotKept, {systemReason(errno)});
    const QString old = swapIn(kept, file);
    if (old.isEmpty())
        return refused(result, Refusal::ContentNotKept, {systemReason(errno)});
    if (old != kept) {
        result.leftovers.removeAll(kept);
        result.leftovers << old;
    }
    result.erased = true;
    return result;
}

// ---------------------------------------------------------------- databases

QAtomicInt g_connections;

// One connection of its own name, closed and dropped with this object.
class Connection
{
public:
    explicit Connection(const QString& path)
    {
        m_name = QStringLiteral("vantor-content-%1").arg(g_connections.fetchAndAddRelaxed(1));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        // A database another program holds is refused at once, never waited for.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        m_open = db.open();
        if (!m_open)
            m_error = db.lastError().text();
    }
    ~Connection() { close(); }
    void close()
    {
        if (m_name.isEmpty())
            return;
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
        m_name.clear();
    }
    bool isOpen() const { return m_open; }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }
    // Runs one statement; false (with the reason kept) when it failed.
    bool exec(const QString& sql)
    {
        QSqlQuery query(db());
        if (query.exec(sql))
            return true;
        m_error = query.lastError().text();
        return false;
    }
    QVariantList column(const QString& sql)
    {
        QVariantList values;
        QSqlQuery query(db());
        if (!query.exec(sql)) {
            m_error = query.lastError().text();
            return values;
        }
        while (query.next())
            values << query.value(0);
        return values;
    }
    QString value(const QString& sql) { return column(sql).value(0).toString(); }
    QStringList tables()
    {
        return variantStrings(column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")));
    }
    QStringList columnsOf(const QString& table)
    {
        return variantStrings(column(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table)));
    }
    // What the database is made of, to compare a copy with it.
    QString schema()
    {
        QStringList rows;
        QSqlQuery query(db());
        if (!query.exec(
                QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name")))
            return QString();
        while (query.next())
            rows << query.value(0).toString() + QLatin1Char('|') + query.value(1).toString() +
                        QLatin1Char('|') + query.value(2).toString() + QLatin1Char('|') +
                        query.value(3).toString();
        return rows.join(QLatin1Char('\n')) + QStringLiteral("\nuser_version=") +
               value(QStringLiteral("PRAGMA user_version")) + QStringLiteral("\napplication_id=") +
               value(QStringLiteral("PRAGMA application_id"));
    }
    QString error() const { return m_error; }

private:
    static QStringList variantStrings(const QVariantList& values)
    {
        QStringList list;
        for (const QVariant& v : values)
            list << v.toString();
        return list;
    }

    QString m_name;
    bool m_open = false;
    QString m_error;
};

QString quoted(const QString& path)
{
    QString text = path;
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// The statements that take the parts out of a copy of the database, for the
// tables it has. Every statement names only tables that are there.
class PartStatements
{
public:
    explicit PartStatements(Connection& db) : m_db(db)
    {
        for (const QString& t : db.tables())
            m_tables.insert(t);
    }
    bool has(const QString& table) const { return m_tables.contains(table); }
    bool hasColumn(const QString& table, const QString& column)
    {
        return has(table) && m_db.columnsOf(table).contains(column);
    }
    // Runs sql when every table named is there.
    bool run(const QStringList& needs, const QString& sql)
    {
        for (const QString& t : needs) {
            if (!has(t))
                return true;
        }
        return m_db.exec(sql);
    }

private:
    Connection& m_db;
    QSet<QString> m_tables;
};

// Firefox's places: visits, bookmarks (under the roots every profile keeps)
// and downloads (visits of the download kind and their annotations). A page
// goes when nothing that stays names it; one that stays loses the counts of
// the visits that went.
bool erasePlaces(Connection& db, const QList<Part>& parts)
{
    PartStatements s(db);
    const QString downloadAttributes =
        QStringLiteral("SELECT id FROM moz_anno_attributes WHERE name LIKE 'downloads/%'");
    const QString roots = QStringLiteral("('root________', 'menu________', 'toolbar_____', 'tags________', "
                                         "'unfiled_____', 'mobile______')");
    const bool history = parts.contains(Part::PlacesHistory);
    const bool bookmarks = parts.contains(Part::PlacesBookmarks);
    const bool downloads = parts.contains(Part::PlacesDownloads);
    bool ok = db.exec(QStringLiteral("CREATE TEMP TABLE vantor_touched (id INTEGER PRIMARY KEY)"));
    const QString touch = QStringLiteral("INSERT OR IGNORE INTO temp.vantor_touched ");
    const bool annotated = s.has(QStringLiteral("moz_annos")) && s.has(QStringLiteral("moz_anno_attributes"));
    if (history) {
        ok = ok &&
             s.run({QStringLiteral("moz_historyvisits")},
                   touch + QStringLiteral("SELECT place_id FROM moz_historyvisits WHERE visit_type <> 7"));
        ok = ok && s.run({QStringLiteral("moz_historyvisits")},
                         QStringLiteral("DELETE FROM moz_historyvisits WHERE visit_type <> 7"));
        for (const char* table : {"moz_inputhistory", "moz_places_metadata"}) {
            ok = ok && s.run({QLatin1String(table)},
                             touch + QStringLiteral("SELECT place_id FROM %1").arg(QLatin1String(table)));
            ok = ok &&
                 s.run({QLatin1String(table)}, QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        }
        for (const char* table : {"moz_places_metadata_search_queries", "moz_historyvisits_extra"})
            ok = ok &&
                 s.run({QLatin1String(table)}, QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        // The pages' own annotations (a download's stay with the download list).
        if (annotated) {
            ok = ok &&
                 db.exec(touch +
                         QStringLiteral("SELECT place_id FROM moz_annos WHERE anno_attribute_id NOT IN (") +
                         downloadAttributes + QLatin1Char(')'));
            ok = ok && db.exec(QStringLiteral("DELETE FROM moz_annos WHERE anno_attribute_id NOT IN (") +
                               downloadAttributes + QLatin1Char(')'));
        }
    }
    if (downloads) {
        ok = ok &&
             s.run({QStringLiteral("moz_historyvisits")},
                   touch + QStringLiteral("SELECT place_id FROM moz_historyvisits WHERE visit_type = 7"));
        ok = ok && s.run({QStringLiteral("moz_historyvisits")},
                         QStringLiteral("DELETE FROM moz_historyvisits WHERE visit_type = 7"));
        if (annotated) {
            ok = ok && db.exec(touch +
                               QStringLiteral("SELECT place_id FROM moz_annos WHERE anno_attribute_id IN (") +
                               downloadAttributes + QLatin1Char(')'));
            ok = ok && db.exec(QStringLiteral("DELETE FROM moz_annos WHERE anno_attribute_id IN (") +
                               downloadAttributes + QLatin1Char(')'));
        }
    }
    if (bookmarks) {
        ok = ok &&
             s.run({QStringLiteral("moz_bookmarks")},
                   touch +
                       QStringLiteral("SELECT fk FROM moz_bookmarks WHERE fk IS NOT NULL AND guid NOT IN ") +
                       roots);
        ok = ok && s.run({QStringLiteral("moz_bookmarks")},
                         QStringLiteral("DELETE FROM moz_bookmarks WHERE guid NOT IN ") + roots);
        ok = ok && s.run({QStringLiteral("moz_keywords")},
                         touch + QStringLiteral("SELECT place_id FROM moz_keywords"));
        ok = ok && s.run({QStringLiteral("moz_keywords")}, QStringLiteral("DELETE FROM moz_keywords"));
        ok = ok && s.run({QStringLiteral("moz_items_annos")}, QStringLiteral("DELETE FROM moz_items_annos"));
    }
    // The pages touched that nothing names any more go with what named them.
    QStringList stillNamed;
    if (s.has(QStringLiteral("moz_historyvisits")))
        stillNamed << QStringLiteral("SELECT place_id FROM moz_historyvisits");
    if (s.has(QStringLiteral("moz_bookmarks")))
        stillNamed << QStringLiteral("SELECT fk FROM moz_bookmarks WHERE fk IS NOT NULL");
    if (s.has(QStringLiteral("moz_annos")))
        stillNamed << QStringLiteral("SELECT place_id FROM moz_annos");
    if (s.has(QStringLiteral("moz_keywords")))
        stillNamed << QStringLiteral("SELECT place_id FROM moz_keywords");
    QString orphans = QStringLiteral("DELETE FROM moz_places WHERE id IN temp.vantor_touched");
    if (!stillNamed.isEmpty())
        orphans += QStringLiteral(" AND id NOT IN (") + stillNamed.join(QStringLiteral(" UNION ")) +
                   QLatin1Char(')');
    ok = ok && db.exec(orphans);
    // What stays of a page touched counts only what stays.
    if (s.has(QStringLiteral("moz_historyvisits"))) {
        QStringList sets;
        if (s.hasColumn(QStringLiteral("moz_places"), QStringLiteral("visit_count")))
            sets << QStringLiteral(
                "visit_count = (SELECT COUNT(*) FROM moz_historyvisits v WHERE v.place_id = "
                "moz_places.id)");
        if (s.hasColumn(QStringLiteral("moz_places"), QStringLiteral("last_visit_date")))
            sets << QStringLiteral("last_visit_date = (SELECT MAX(visit_date) FROM moz_historyvisits v WHERE "
                                   "v.place_id = moz_places.id)");
        if (history && s.hasColumn(QStringLiteral("moz_places"), QStringLiteral("typed")))
            sets << QStringLiteral("typed = 0");
        if (s.hasColumn(QStringLiteral("moz_places"), QStringLiteral("frecency")))
            sets << QStringLiteral("frecency = 0");
        if (s.hasColumn(QStringLiteral("moz_places"), QStringLiteral("recalc_frecency")))
            sets << QStringLiteral("recalc_frecency = 1");
        if (!sets.isEmpty())
            ok = ok && db.exec(QStringLiteral("UPDATE moz_places SET ") + sets.join(QStringLiteral(", ")) +
                               QStringLiteral(" WHERE id IN temp.vantor_touched"));
    }
    if (s.hasColumn(QStringLiteral("moz_places"), QStringLiteral("foreign_count")) &&
        s.has(QStringLiteral("moz_bookmarks"))) {
        QString count = QStringLiteral("(SELECT COUNT(*) FROM moz_bookmarks b WHERE b.fk = moz_places.id)");
        if (s.has(QStringLiteral("moz_keywords")))
            count +=
                QStringLiteral(" + (SELECT COUNT(*) FROM moz_keywords k WHERE k.place_id = moz_places.id)");
        ok = ok && db.exec(QStringLiteral("UPDATE moz_places SET foreign_count = ") + count +
                           QStringLiteral(" WHERE id IN temp.vantor_touched"));
    }
    // Rows of other tables that named a page that went.
    for (const char* table : {"moz_annos", "moz_inputhistory", "moz_places_metadata", "moz_places_extra"}) {
        if (s.hasColumn(QLatin1String(table), QStringLiteral("place_id")))
            ok = ok &&
                 db.exec(QStringLiteral("DELETE FROM %1 WHERE place_id NOT IN (SELECT id FROM moz_places)")
                             .arg(QLatin1String(table)));
    }
    if (s.hasColumn(QStringLiteral("moz_places"), QStringLiteral("origin_id")))
        ok = ok &&
             s.run({QStringLiteral("moz_origins")},
                   QStringLiteral("DELETE FROM moz_origins WHERE id NOT IN (SELECT origin_id FROM moz_places "
                                  "WHERE origin_id IS NOT NULL)"));
    ok = ok && db.exec(QStringLiteral("DROP TABLE temp.vantor_touched"));
    return ok;
}

// Chrome's (and Opera's) History: its tables of visits and addresses, of
// downloads, and of the most visited sites, each wholly one part's.
bool eraseChromeHistory(Connection& db, const QList<Part>& parts)
{
    PartStatements s(db);
    QStringList tables;
    if (parts.contains(Part::ChromeHistory))
        tables << QStringLiteral("visits") << QStringLiteral("visit_source") << QStringLiteral("urls")
               << QStringLiteral("keyword_search_terms") << QStringLiteral("content_annotations")
               << QStringLiteral("context_annotations") << QStringLiteral("clusters")
               << QStringLiteral("clusters_and_visits") << QStringLiteral("cluster_keywords")
               << QStringLiteral("cluster_visit_duplicates") << QStringLiteral("visited_links")
               << QStringLiteral("history_sync_metadata")
               << QStringLiteral("typed_url_sync_metadata")
               // The most visited sites are counted from the visits: they say the same.
               << QStringLiteral("segments") << QStringLiteral("segment_usage");
    if (parts.contains(Part::ChromeTopSites))
        tables << QStringLiteral("segments") << QStringLiteral("segment_usage");
    if (parts.contains(Part::ChromeDownloads))
        tables << QStringLiteral("downloads") << QStringLiteral("downloads_url_chains")
               << QStringLiteral("downloads_slices") << QStringLiteral("downloads_reroute_info");
    tables.removeDuplicates();
    bool ok = true;
    for (const QString& table : qAsConst(tables))
        ok = ok && s.run({table}, QStringLiteral("DELETE FROM \"%1\"").arg(table));
    return ok;
}

// The tables that show the file is the database the parts belong to.
bool isExpectedDatabase(Connection& db, const QList<Part>& parts)
{
    const QStringList tables = db.tables();
    if (parts.contains(Part::PlacesHistory) || parts.contains(Part::PlacesBookmarks) ||
        parts.contains(Part::PlacesDownloads))
        return tables.contains(QStringLiteral("moz_places"));
    return tables.contains(QStringLiteral("meta")) &&
           (tables.contains(QStringLiteral("urls")) || tables.contains(QStringLiteral("downloads")));
}

// The journals beside a database file that are there now.
QStringList companionsOf(const QString& file)
{
    QStringList found;
    for (const char* suffix : kCompanions) {
        struct stat st;
        const QString path = file + QLatin1String(suffix);
        if (lstatOf(path, &st) && S_ISREG(st.st_mode))
            found << path;
    }
    return found;
}

Result eraseDatabase(const QString& file, const QList<Part>& parts, const struct stat& before)
{
    Result result;
    const auto refuse = [&result](Refusal why, const QStringList& values = {}) {
        return refused(result, why, values);
    };
    QString schema;
    int error = 0;
    QString work;
    {
        Connection source(file);
        // A browser that is open holds its database locked: it is left to it.
        if (!source.isOpen() || !source.exec(QStringLiteral("BEGIN IMMEDIATE")))
            return source.error().contains(QLatin1String("locked"), Qt::CaseInsensitive) ||
                           source.error().contains(QLatin1String("busy"), Qt::CaseInsensitive)
                       ? refuse(Refusal::FileInUse)
                       : refuse(Refusal::NotExpectedFile, {source.error()});
        source.exec(QStringLiteral("ROLLBACK"));
        if (!isExpectedDatabase(source, parts))
            return refuse(Refusal::NotExpectedFile,
                          {source.error().isEmpty() ? QStringLiteral("no such tables") : source.error()});
        schema = source.schema();
        work = newFileBeside(file, "erasing", &error);
        if (work.isEmpty())
            return refuse(Refusal::ContentNotKept, {systemReason(error)});
        result.leftovers << work;
        // The whole database, its log folded in, into the work copy.
        if (!source.exec(QStringLiteral("VACUUM INTO ") + quoted(work))) {
            const bool busy = source.error().contains(QLatin1String("locked"), Qt::CaseInsensitive);
            return busy ? refuse(Refusal::FileInUse) : refuse(Refusal::ContentNotKept, {source.error()});
        }
    }
    // The file as the source's close left it (its log folded in): from here
    // on, any change to it is someone else's.
    struct stat settled;
    if (!lstatOf(file, &settled) || !sameEntry(settled, before)) {
        result.pathChanged = true;
        return result;
    }
    QString kept;
    {
        Connection copy(work);
        // No journal beside the copy holds its old pages, no temporary file the
        // rows that go: both stay in memory. A deleted row's bytes are cleared.
        const bool ready = copy.isOpen() && copy.exec(QStringLiteral("PRAGMA journal_mode = MEMORY")) &&
                           copy.exec(QStringLiteral("PRAGMA temp_store = MEMORY")) &&
                           copy.exec(QStringLiteral("PRAGMA secure_delete = ON"));
        const bool places = parts.contains(Part::PlacesHistory) || parts.contains(Part::PlacesBookmarks) ||
                            parts.contains(Part::PlacesDownloads);
        const bool cut = ready && copy.exec(QStringLiteral("BEGIN")) &&
                         (places ? erasePlaces(copy, parts) : eraseChromeHistory(copy, parts)) &&
                         copy.exec(QStringLiteral("COMMIT"));
        if (!cut)
            return refuse(Refusal::ContentNotKept, {copy.error()});
        kept = newFileBeside(file, "kept", &error);
        if (kept.isEmpty())
            return refuse(Refusal::ContentNotKept, {systemReason(error)});
        result.leftovers << kept;
        // A fresh compact copy: only the rows that stay, in pages of their own.
        if (!copy.exec(QStringLiteral("VACUUM INTO ") + quoted(kept)))
            return refuse(Refusal::ContentNotKept, {copy.error()});
    }
    {
        Connection check(kept);
        const bool sound = check.isOpen() &&
                           check.value(QStringLiteral("PRAGMA integrity_check")) == QLatin1String("ok") &&
                           check.schema() == schema;
        if (!sound)
            return refuse(Refusal::ContentNotKept,
                          {check.error().isEmpty() ? QStringLiteral("the copy did not pass its check")
                                                   : check.error()});
    }
    for (const QString& made : {work, kept}) {
        for (const QString& journal : companionsOf(made)) {
            if (!result.leftovers.contains(journal))
                result.leftovers << journal;
        }
    }
    // Someone wrote to it, or a log of it, since the source was closed:
    // what was read is not all it holds.
    struct stat log;
    if (!unchanged(settled, file) || (lstatOf(file + QStringLiteral("-wal"), &log) && log.st_size > 0))
        return refuse(Refusal::FileInUse);
    // The journals the old file leaves go aside first, so the new file never
    // meets a log of the old one.
    for (const QString& journal : companionsOf(file)) {
        const QString aside = newFileBeside(journal, "old", &error);
        if (aside.isEmpty() ||
            ::rename(FileNames::encode(journal).constData(), FileNames::encode(aside).constData()) != 0) {
            if (!aside.isEmpty())
                ::unlink(FileNames::encode(aside).constData());
            return refuse(Refusal::ContentNotKept, {systemReason(errno)});
        }
        result.leftovers << aside;
    }
    return putInPlace(result, kept, file, settled);
}

// ---------------------------------------------------------------- settings files

// Whether a program of the file's owner by that name runs now: it writes its
// settings back when it quits, and would bring back what was erased.
bool programRuns(const char* name, uid_t owner)
{
    QDir proc(QStringLiteral("/proc"));
    for (const QString& pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (pid.isEmpty() || !pid.at(0).isDigit())
            continue;
        struct stat st;
        if (::stat(QByteArray("/proc/" + pid.toLatin1()).constData(), &st) != 0 || st.st_uid != owner)
            continue;
        QFile comm(QStringLiteral("/proc/") + pid + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            return true;
    }
    return false;
}

Result eraseSettings(const QString& file, const QList<Part>& parts, const struct stat& before)
{
    Result result;
    const auto refuse = [&result](Refusal why, const QStringList& values = {}) {
        return refused(result, why, values);
    };
    QStringList groups;
    if (parts.contains(Part::VlcRecent)) {
        if (programRuns("vlc", before.st_uid))
            return refuse(Refusal::FileInUse);
        groups << QStringLiteral("RecentsMRL");
    }
    if (before.st_size > kMaxSettingsBytes)
        return refuse(Refusal::NotExpectedFile, {QStringLiteral("too large")});
    const int in = ::open(FileNames::encode(file).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    QFile reader;
    if (in < 0 || !reader.open(in, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (in >= 0)
            ::close(in);
        return refuse(Refusal::ContentNotKept, {systemReason(errno)});
    }
    const QByteArray text = reader.read(kMaxSettingsBytes + 1);
    reader.close();
    const QByteArray rest = withoutGroups(text, groups);
    if (rest == text) {
        // Nothing of the parts is there: the file stays as it is.
        result.erased = true;
        return result;
    }
    int error = 0;
    const QString kept = newFileBeside(file, "kept", &error);
    if (kept.isEmpty())
        return refuse(Refusal::ContentNotKept, {systemReason(error)});
    result.leftovers << kept;
    const int out = ::open(FileNames::encode(kept).constData(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    const bool written = out >= 0 && FileModes::writeAll(out, rest) && ::fsync(out) == 0;
    error = errno;
    if (out >= 0)
        ::close(out);
    if (!written)
        return refuse(Refusal::ContentNotKept, {systemReason(error)});
    return putInPlace(result, kept, file, before);
}

} // namespace

QByteArray withoutGroups(const QByteArray& text, const QStringList& groups)
{
    QByteArray out;
    out.reserve(text.size());
    bool dropping = false;
    int at = 0;
    while (at < text.size()) {
        int end = text.indexOf('\n', at);
        end = end < 0 ? text.size() : end + 1;
        const QByteArray line = text.mid(at, end - at);
        const QByteArray bare = line.trimmed();
        if (bare.startsWith('[') && bare.endsWith(']'))
            dropping = groups.contains(QString::fromUtf8(bare.mid(1, bare.size() - 2)));
        if (!dropping)
            out += line;
        at = end;
    }
    return out;
}

// Work copies and old files an earlier run made beside `file` and could not
// overwrite before it was killed: they hold what that run was erasing, so
// they go with this erasure. Only regular files of the file's owner by the
// names newFileBeside gives are taken.
QStringList earlierLeftovers(const QString& file, uid_t owner)
{
    const QFileInfo info(file);
    const QRegularExpression name(QStringLiteral("^\\.") + QRegularExpression::escape(info.fileName()) +
                                  QStringLiteral("(-wal|-shm|-journal)?\\.(erasing|kept|old)-[0-9a-z]+"
                                                 "(-wal|-shm|-journal)?$"));
    QStringList found;
    const QStringList entries =
        QDir(info.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& entry : entries) {
        struct stat st;
        const QString path = info.path() + QLatin1Char('/') + entry;
        if (name.match(entry).hasMatch() && lstatOf(path, &st) && S_ISREG(st.st_mode) && st.st_uid == owner)
            found << path;
    }
    return found;
}

Result erase(const QString& file, const QList<Part>& parts, quint64 device, quint64 inode)
{
    Result result;
    struct stat before;
    // The part names what a regular file holds: anything else now at that
    // name (a link, a folder) is not what was chosen.
    if (parts.isEmpty() || !lstatOf(file, &before) || !S_ISREG(before.st_mode) ||
        (inode != 0 && (quint64(before.st_dev) != device || quint64(before.st_ino) != inode))) {
        result.pathChanged = true;
        return result;
    }
    // An empty file holds none of any part: there is nothing to erase in it.
    if (before.st_size == 0) {
        result.erased = true;
        return result;
    }
    OwnersRights rights(before);
    const QStringList earlier = earlierLeftovers(file, before.st_uid);
    result = SharedTraces::kindOf(parts.first()) == SharedTraces::Kind::Settings
                 ? eraseSettings(file, parts, before)
                 : eraseDatabase(file, parts, before);
    result.leftovers = earlier + result.leftovers;
    return result;
}

} // namespace ContentErase
