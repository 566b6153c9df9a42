#pragma once

#include "app/VantorApp.h"
#include "platform/PlistFormat.h"
#include "records/LocalDb.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QString>
#include <QStringList>

// The records the report tests share: every process type, start times on
// both sides of a midnight, an empty status, local and cloud ids, sent and
// unsent records, one process without a user-data row, and names holding
// "&", "<", quotes and Japanese.
namespace ReportFixture {

inline const QString& hostile()
{
    static const QString text = QString::fromUtf8("R&D <Lab> \"A\" 'B' 日本語");
    return text;
}

inline bool seed(LocalDb& db, int fileRows = 3)
{
    // The program's paths under the test's root, as start-up sets them.
    VantorApp::GetInstance()->setDefaultPaths();
    if (!QDir().mkpath(VantorApp::GetInstance()->m_dataPath))
        return false;
    QFile::remove(LocalDb::databasePath());
    if (db.initDb().type() != QSqlError::NoError)
        return false;
    bool ok = true;
    auto process = [&](const QString& id, const QString& start, int type, int eraser, const QString& status,
                       int sent) {
        ok = ok && db.OnInsertIntoProcessInfo(id, 3, 2, 1, start, start.left(11) + QStringLiteral("23:00:00"),
                                              type, eraser, status, sent);
    };
    auto user = [&](const QString& id, const QString& person) {
        ok = ok && db.OnInsertIntoVantorUserData(
                       id, 1, 2, 0, {}, QStringLiteral("someone"), QStringLiteral("6.0.0.0"),
                       QStringLiteral("aa:bb:cc:dd:ee:ff"), {}, QStringLiteral("Debian GNU/Linux"),
                       QStringLiteral("12"), QStringLiteral("host-1"), QStringLiteral("SIG123"), person,
                       person, {}, person, person, QStringLiteral("Tuxedo Computers"), {}, {});
    };
    process(QStringLiteral("Local1"), QStringLiteral("2026-03-01 23:59:59"), 2, 1,
            QStringLiteral("Completed"), 0);
    user(QStringLiteral("Local1"), hostile());
    for (int i = 0; i < fileRows; ++i)
        ok = ok &&
             db.OnInsertIntoVantorFileData(QStringLiteral("Local1"), QStringLiteral("f&%1.txt").arg(i),
                                           QStringLiteral("/data/a&b <%1>/f%1.txt").arg(i),
                                           i == 1 ? QStringLiteral("Failed") : QStringLiteral("Completed"),
                                           {}, {}, QStringLiteral("4"), {});
    process(QStringLiteral("Local2"), QStringLiteral("2026-03-02 00:00:00"), 0, 0, QString(), 0);
    user(QStringLiteral("Local2"), QStringLiteral("Ann"));
    process(QStringLiteral("Local3"), QStringLiteral("2026-02-15 10:00:00"), 1, 1, QStringLiteral("Aborted"),
            0);
    user(QStringLiteral("Local3"), QStringLiteral("Ann"));
    ok = ok && db.OnInsertIntoBitVantorDeletedData(QStringLiteral("Local3"), {}, QStringLiteral("Data"), 3000,
                                                   1000, QStringLiteral("Completed"), {}, {});
    process(QStringLiteral("123456"), QStringLiteral("2026-01-10 08:00:00"), 4, 2,
            QStringLiteral("Completed"), 1);
    user(QStringLiteral("123456"), QStringLiteral("Ann"));
    // A volume process whose user-data row was never written.
    process(QStringLiteral("Local5"), QStringLiteral("2026-03-01 12:00:00"), 3, 1,
            QStringLiteral("Completed"), 0);
    return ok;
}

// Sets one settings key of the running program.
inline void setSetting(const QString& key, const QVariant& value)
{
    QSettings s(VantorApp::GetInstance()->m_settingsPath, PlistFormat::format());
    s.setValue(key, value);
    s.sync();
}

// Runs a command-line tool; its standard output, or a null array when it failed.
inline QByteArray run(const QString& program, const QStringList& args, int* status = nullptr)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000))
        return QByteArray();
    if (status)
        *status = p.exitCode();
    return p.exitCode() == 0 ? p.readAllStandardOutput() : QByteArray();
}

} // namespace ReportFixture
