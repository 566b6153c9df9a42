#include "platform/RunLock.h"
#include "records/LocalDb.h"
#include "records/RecordsJournal.h"
#include "scheduler/SchedulerTask.h"
#include "startup/Startup.h"
#include "support/RootProcesses.h"
#include "support/TestRoot.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <csignal>

// The built program, in a scheduled run, told to end by a signal in the
// middle of its work: it stops as its Stop button stops it and then ends. What
// is gone from the disk is exactly what its rows say was erased, the run is
// recorded "Aborted", and neither its journal nor its run lock is left behind.
class TestSignalStop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void signalStopsTheRun_data();
    void signalStopsTheRun();

private:
    TestRoot m_root;
};

namespace {

const QString kProgram = QStringLiteral(VANTOR_INNER_MACOS_DIR) + QStringLiteral("/VantorFileEraser");
const int kFiles = 3000;

struct Records
{
    QStringList processes;    // "Status|EraserType"
    QSet<QString> erased;     // paths of the "Completed" file rows
    QSet<QString> notErased;  // paths of the other file rows
};

Records readRecords()
{
    Records records;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("signal-read"));
        db.setDatabaseName(LocalDb::databasePath());
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("SELECT Status, EraserType FROM ProcessInfo"));
            while (q.next())
                records.processes << q.value(0).toString() + QLatin1Char('|') + q.value(1).toString();
            q.exec(QStringLiteral("SELECT FilePath, FileStatus FROM VantorFileData"));
            while (q.next())
                (q.value(1).toString() == QLatin1String("Completed") ? records.erased : records.notErased)
                    << q.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("signal-read"));
    return records;
}

int filesLeft(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden).size();
}

} // namespace

void TestSignalStop::initTestCase()
{
    QVERIFY(m_root.isValid());
    if (!QFileInfo(kProgram).isExecutable())
        QSKIP("not built: the program");
}

void TestSignalStop::signalStopsTheRun_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TestSignalStop::signalStopsTheRun()
{
    QFETCH(int, signalNumber);
    QDir(m_root.data()).removeRecursively();
    const QString docs = m_root.home() + QStringLiteral("/Docs");
    QDir(docs).removeRecursively();
    QSet<QString> files;
    for (int i = 0; i < kFiles; ++i) {
        const QString path = docs + QStringLiteral("/f%1.dat").arg(i, 5, 10, QLatin1Char('0'));
        QVERIFY(TestRoot::writeFile(path, QByteArray(4096, char('a' + i % 26))));
        files << path;
    }
    QVERIFY(QDir().mkpath(m_root.data()));
    QVERIFY(SchedulerTask::writeList(m_root.data(QStringLiteral("/vxf_scheduler.plist")), {docs}));
    // As the hand-off of a scheduled start leaves them for the privileged start.
    QVERIFY(QDir().mkpath(m_root.path(QStringLiteral("/var/tmp"))));
    Startup::writeHandOffRecords(true);

    QProcess program;
    // The start the hand-off opened, which inherits its mark.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VANTOR_HANDED_OFF"), QStringLiteral("VantorLauncherFileFolder"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(kProgram, {QString::fromLatin1(Startup::privilegedMarker())});
    QVERIFY(program.waitForStarted(TimeBounds::kHangMs));
    const auto reap = qScopeGuard([&program] {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(TimeBounds::kHangMs);
        }
    });
    // Mid-run: a good part erased, most of it still to come.
    // Should the program not get on, the failure says where each of its threads waits.
    QTRY_VERIFY2_WITH_TIMEOUT(filesLeft(docs) <= kFiles - 100,
                              qPrintable(whereProcessesOfRootWait(m_root.root())), TimeBounds::kHangMs);
    QVERIFY2(program.state() == QProcess::Running, "the run ended before the signal");
    QCOMPARE(::kill(pid_t(program.processId()), signalNumber), 0);
    QVERIFY2(program.waitForFinished(TimeBounds::kHangMs),
             qPrintable(whereProcessesOfRootWait(m_root.root())));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 128 + signalNumber);

    const Records records = readRecords();
    QCOMPARE(records.processes, QStringList{QStringLiteral("Aborted|2")});
    QSet<QString> gone;
    for (const QString& file : qAsConst(files)) {
        if (!QFileInfo::exists(file))
            gone << file;
    }
    QVERIFY2(gone.size() >= 100 && gone.size() < kFiles, qPrintable(QString::number(gone.size())));
    // Every file that is gone has its row, and every row that says erased names a file that is gone.
    QCOMPARE(records.erased.size(), gone.size());
    QCOMPARE(records.erased, gone);
    // What the stop left (the file in progress) is recorded as not erased and is still there.
    for (const QString& path : records.notErased)
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    QVERIFY(!QFileInfo::exists(RecordsJournal::path()));
    QVERIFY(!RunLock::busy());
}

QTEST_GUILESS_MAIN(TestSignalStop)
#include "tst_signalstop.moc"
