// Time and memory of a big run's report.
//
//   bench_report [pdf|xml] [ROWS]
//
// Makes, in a temporary root, a records database holding one run of ROWS
// (100,000) file rows with paths of some 60 characters, then writes that
// run's report once, as PDF (the default) or XML, through the same call the
// save dialog's writer makes, and prints the time it took, the file's size
// and the process's peak memory (VmHWM) before and after. Run it with
// QT_QPA_PLATFORM=offscreen; one report per process, so the peak is the
// report's own.
#include "app/VantorApp.h"
#include "records/LocalDb.h"
#include "reports/ReportsaveDialog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

double peakMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).simplified().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

bool makeRun(const QString& id, int rows)
{
    LocalDb db;
    if (db.initDb().type() != QSqlError::NoError)
        return false;
    if (!db.OnInsertIntoProcessInfo(id, rows, rows, 0, QStringLiteral("2026-03-04 10:00:00"),
                                    QStringLiteral("2026-03-04 11:00:00"), 2, 1, QStringLiteral("Completed"), 0) ||
        !db.OnInsertIntoVantorUserData(id, 1, 2, 0, {}, QStringLiteral("someone"), QStringLiteral("6.0.0.0"),
                                       QStringLiteral("aa:bb:cc:dd:ee:ff"), {}, QStringLiteral("Debian GNU/Linux"),
                                       QStringLiteral("12"), QStringLiteral("host-1"), QStringLiteral("SIG123"),
                                       QStringLiteral("Ann"), QStringLiteral("Bob"), {}, QStringLiteral("IT"),
                                       QStringLiteral("IT"), QStringLiteral("Maker"), {}, {}))
        return false;
    bool ok = true;
    {
        QSqlDatabase sql = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        sql.setDatabaseName(LocalDb::databasePath());
        ok = sql.open() && sql.transaction();
        QSqlQuery q(sql);
        ok = ok && q.prepare(QStringLiteral("INSERT INTO VantorFileData (FileName, FilePath, FileStatus, "
                                            "FileSize, ProcessID) VALUES (?, ?, 'Completed', '12.5', ?)"));
        for (int i = 0; ok && i < rows; ++i) {
            const QString name = QStringLiteral("document %1.odt").arg(i);
            q.addBindValue(name);
            q.addBindValue(QStringLiteral("/home/someone/Documents/project %1/drafts/").arg(i / 100) + name);
            q.addBindValue(id);
            ok = q.exec();
        }
        ok = ok && sql.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir scratch;
    qputenv("VANTOR_ROOT", QFile::encodeName(scratch.path() + QStringLiteral("/root")));
    qputenv("HOME", QFile::encodeName(scratch.path() + QStringLiteral("/home")));
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const bool xml = args.value(0) == QLatin1String("xml");
    const int rows = args.size() > 1 ? args.at(1).toInt() : 100000;
    QDir().mkpath(scratch.path() + QStringLiteral("/home"));
    VantorApp::GetInstance()->setDefaultPaths();
    QDir().mkpath(VantorApp::GetInstance()->m_dataPath);
    const QString id = QStringLiteral("Local1");
    if (!makeRun(id, rows)) {
        std::fprintf(stderr, "the run could not be stored\n");
        return 1;
    }
    const QString out = scratch.path() + QStringLiteral("/out");
    QDir().mkpath(out);
    const double before = peakMb();
    QElapsedTimer clock;
    clock.start();
    QString path;
    const bool written = xml ? ReportsaveDialog::OnCreateReportsinXML(id, out, &path)
                             : ReportsaveDialog::OnCreateReportsinPdf(id, out, &path);
    const double seconds = clock.nsecsElapsed() / 1e9;
    if (!written) {
        std::fprintf(stderr, "the report was not written\n");
        return 1;
    }
    std::printf("%s report of %d rows: %.2f s, %.1f MB file; peak memory %.1f MB before, %.1f MB after\n",
                xml ? "XML" : "PDF", rows, seconds, QFileInfo(path).size() / 1e6, before, peakMb());
    return 0;
}
