#include "platform/FullDiskAccessProbe.h"

#include "platform/Root.h"

#include <QAtomicInt>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <cerrno>
#include <dirent.h>

namespace {

// Rows of the privacy database that mean the program holds the permission, as
// the database's own tool prints them (columns joined by "|").
const char* const kGrantedRows[] = {
    "kTCCServiceSystemPolicyAllFiles|com.kestrel.VantorFileEraser.VantorFileEraser|0|1|1",
    "kTCCServiceSystemPolicyAllFiles|com.kestrel.VantorFileEraser|0|1|1",
    "kTCCServiceSystemPolicyAllFiles|com.kestrel.VantorFileEraser.VantorFileEraser|0|2|4",
};

bool isGrantedRow(const QString& row)
{
    for (const char* granted : kGrantedRows) {
        if (row.startsWith(QLatin1String(granted)))
            return true;
    }
    return false;
}

// "10.<minor>..." with a minor number, or -1 when the version is not of that shape.
int tenMinor(const QString& version)
{
    if (!version.startsWith(QLatin1String("10.")))
        return -1;
    const QString minor = version.mid(3).section(QLatin1Char('.'), 0, 0);
    bool ok = false;
    const int n = minor.toInt(&ok);
    return ok ? n : -1;
}

} // namespace

bool FullDiskAccessProbe::hasAccess(const QString& systemVersion, const QString& homePath)
{
    const int minor = tenMinor(systemVersion);
    if (minor == 14 || minor == 15)
        return privacyDatabaseGrants(privacyDatabasePath());
    if (minor >= 0 && minor < 14)
        return true;
    // Later systems and every version this probe does not know (a newer
    // release, another system's numbering, an empty text) take the listing:
    // an unknown version must never lock the user out of erasing for good.
    return listFolder(probeFolder(homePath)) != Listing::Refused;
}

QString FullDiskAccessProbe::probeFolder(const QString& homePath)
{
    return homePath + QStringLiteral("/Library/Mail");
}

FullDiskAccessProbe::Listing FullDiskAccessProbe::listFolder(const QString& path)
{
    // opendir tells a missing folder from a refused one, which an existence
    // test cannot: a folder behind a refused parent looks missing to it.
    DIR* dir = ::opendir(QFile::encodeName(path).constData());
    if (!dir)
        return errno == ENOENT || errno == ENOTDIR ? Listing::Missing : Listing::Refused;
    errno = 0;
    while (::readdir(dir)) {
    }
    const bool readFailed = errno != 0;
    ::closedir(dir);
    return readFailed ? Listing::Refused : Listing::Listed;
}

QString FullDiskAccessProbe::privacyDatabasePath()
{
    return Root::path(QStringLiteral("/Library/Application Support/com.apple.TCC/TCC.db"));
}

bool FullDiskAccessProbe::privacyDatabaseGrants(const QString& path)
{
    static QAtomicInt counter;
    const QString name = QStringLiteral("FullDiskAccessProbe%1").arg(counter.fetchAndAddRelaxed(1));
    bool granted = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // Read-only: a missing database must stay missing, not be created empty.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("select * from access"))) {
                while (!granted && query.next()) {
                    const QSqlRecord record = query.record();
                    QStringList columns;
                    for (int i = 0; i < record.count(); ++i)
                        columns << query.value(i).toString();
                    granted = isGrantedRow(columns.join(QLatin1Char('|')));
                }
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return granted;
}
