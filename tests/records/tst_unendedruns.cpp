#include "startup/Startup.h"
#include "app/VantorApp.h"
#include "engine/MainWipeThread.h"
#include "reports/reportview.h"
#include "run/EraseRequest.h"
#include "run/RunController.h"
#include "support/LaunchRecorder.h"
#include "support/ModalAnswerer.h"
#include "support/TestRoot.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

namespace {

const char kChildVariable[] = "VANTOR_TEST_ERASING_CHILD";

QString smallFile()
{
    return QDir::homePath() + QStringLiteral("/docs/small.txt");
}

QString bigFile()
{
    return QDir::homePath() + QStringLiteral("/docs/big.bin");
}

APPWIPINGINFO fileItem(const QString& path)
{
    APPWIPINGINFO item;
    item.name = path;
    item.path = path;
    item.type = APPWIPINGINFO::File;
    item.size = QFileInfo(path).size();
    item.algorithmId = 9; // 35 passes: the big file keeps the run busy until it is killed
    item.verification = 2;
    return item;
}

// The folder of many small files the second child erases, as chosen on the files page.
QString manyFolder()
{
    return QDir::homePath() + QStringLiteral("/many");
}

// The child: an ordinary run of the program's own run controller, in the
// parent's temporary root, that the parent kills half-way: a small and a big
// file, or (with "many") a folder of many small files.
int runErasureUntilKilled()
{
    MainWipeThread::s_startPauseMs = 0;
    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
    QDir().mkpath(app->m_dataPath);
    if (app->m_localDb.initDb().type() != QSqlError::NoError)
        return 2;
    app->setCloudConnected(0);
    RunController::Options options;
    options.processType = 2;
    options.page = PageFilesFolders;
    EraseRequest request;
    if (qgetenv(kChildVariable) == "many") {
        // One random pass: thousands of files go by while the parent looks.
        EraseRequestBuilder builder(0, 0);
        if (!builder.addChosenPath(manyFolder()))
            return 5;
        request = builder.finish();
    } else {
        request = EraseRequestBuilder::countBytes({fileItem(smallFile()), fileItem(bigFile())});
    }
    RunController run(std::move(request), options);
    if (!run.start())
        return 3;
    QObject::connect(&run, &RunController::finished, qApp, [] { QCoreApplication::exit(4); });
    return QCoreApplication::exec();
}

// The paths of the item rows of that status.
QSet<QString> rowPaths(const QString& status)
{
    LocalDb::Connection c(QStringLiteral("check"));
    QSqlQuery q(c.db());
    q.prepare(QStringLiteral("SELECT FilePath FROM VantorFileData WHERE FileStatus = ?"));
    q.addBindValue(status);
    q.exec();
    QSet<QString> paths;
    while (q.next())
        paths.insert(q.value(0).toString());
    return paths;
}

QStringList processRows()
{
    LocalDb::Connection c(QStringLiteral("check"));
    QSqlQuery q(c.db());
    q.exec(QStringLiteral("SELECT ProcessID, TotalFiles, SuccesfullErased, FailedToErase, Status, "
                          "ProcessStartTime <= ProcessEndTime FROM ProcessInfo"));
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1|%2|%3|%4|%5|%6")
                    .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                         q.value(3).toString(), q.value(4).toString(), q.value(5).toString());
    return rows;
}

int completedFileRows()
{
    LocalDb::Connection c(QStringLiteral("check"));
    QSqlQuery q(c.db());
    q.exec(QStringLiteral("SELECT COUNT(*) FROM VantorFileData WHERE FileStatus = 'Completed'"));
    return q.next() ? q.value(0).toInt() : -1;
}

} // namespace

class TestUnendedRuns : public QObject
{
    Q_OBJECT

private slots:
    void killedRunIsClosedAtNextStart();
    void everyFileGoneHasItsRowAfterAKill_data();
    void everyFileGoneHasItsRowAfterAKill();

private:
    TestRoot m_root;
};

void TestUnendedRuns::killedRunIsClosedAtNextStart()
{
    QVERIFY(m_root.isValid());
    QVERIFY(TestRoot::writeFile(smallFile(), QByteArray(3000, 's')));
    QVERIFY(TestRoot::writeFile(bigFile(), QByteArray(64 * 1024 * 1024, 'b')));
    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
    QVERIFY(QDir().mkpath(app->m_dataPath));
    QCOMPARE(app->m_localDb.initDb().type(), QSqlError::NoError);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForStarted());
    // Killed once the small file is recorded, while the big one is being overwritten.
    QTRY_VERIFY_WITH_TIMEOUT(completedFileRows() == 1 || child.state() == QProcess::NotRunning, 60000);
    QCOMPARE(child.state(), QProcess::Running);
    QCOMPARE(::kill(pid_t(child.processId()), SIGKILL), 0);
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    const QStringList left = processRows();
    QCOMPARE(left.size(), 1);
    const QString id = left.first().section(QLatin1Char('|'), 0, 0);
    QCOMPARE(left.first().section(QLatin1Char('|'), 4, 4), QString()); // the run never ended

    // The next start closes it, honestly.
    {
        LaunchRecorder launches;
        ModalAnswerer answerer;
        QCOMPARE(Startup::start(QStringLiteral("VantorLauncher"), QStringLiteral(VANTOR_INNER_MACOS_DIR)), 0);
        QCOMPARE(answerer.messages(), QStringList());
    }
    // The big file the run was overwriting when it was killed has its row too.
    QCOMPARE(processRows(), QStringList{id + QStringLiteral("|2|1|1|Aborted|1")});
    QCOMPARE(rowPaths(QStringLiteral("Aborted")), QSet<QString>{bigFile()});

    // The report list shows it as such.
    reportview page;
    page.OnSearchReport();
    QCOMPARE(page.tableWidget_Report->rowCount(), 1);
    QCOMPARE(page.tableWidget_Report->item(0, reportview::ColStatus)->text(), QStringLiteral("Aborted"));
    QCOMPARE(page.tableWidget_Report->item(0, reportview::ColTotal)->text(), QStringLiteral("2"));

    // The big file the killed run left is still there for the user to erase again.
    QVERIFY(QFileInfo::exists(bigFile()));
}

void TestUnendedRuns::everyFileGoneHasItsRowAfterAKill_data()
{
    QTest::addColumn<int>("erasedBeforeKill");
    QTest::newRow("at the first file") << 1;
    QTest::newRow("a few hundred in") << 300;
    QTest::newRow("late in the run") << 1500;
}

// Killed at any moment, a run leaves a "Completed" row for every file that
// is gone, and for no file that is still there.
void TestUnendedRuns::everyFileGoneHasItsRowAfterAKill()
{
    QFETCH(int, erasedBeforeKill);
    constexpr int kFiles = 2000;
    QVERIFY(m_root.isValid());
    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
    QDir(app->m_dataPath).removeRecursively();
    QVERIFY(QDir().mkpath(app->m_dataPath));
    QCOMPARE(app->m_localDb.initDb().type(), QSqlError::NoError);
    QDir(manyFolder()).removeRecursively();
    QStringList files;
    for (int i = 0; i < kFiles; ++i) {
        files << manyFolder() + QStringLiteral("/d%1/file %2.txt").arg(i % 7).arg(i);
        QVERIFY(TestRoot::writeFile(files.last(), QByteArray(2000 + i, 'm')));
    }
    const auto remaining = [&] {
        int left = 0;
        for (const QString& f : qAsConst(files))
            left += QFileInfo::exists(f) ? 1 : 0;
        return left;
    };

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kChildVariable), QStringLiteral("many"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(
        remaining() <= kFiles - erasedBeforeKill || child.state() == QProcess::NotRunning, 120000);
    QCOMPARE(child.state(), QProcess::Running);
    QCOMPARE(::kill(pid_t(child.processId()), SIGKILL), 0);
    QVERIFY(child.waitForFinished(30000));
    QVERIFY(remaining() < kFiles && remaining() > 0);

    {
        LaunchRecorder launches;
        ModalAnswerer answerer;
        QCOMPARE(Startup::start(QStringLiteral("VantorLauncher"), QStringLiteral(VANTOR_INNER_MACOS_DIR)), 0);
    }
    QSet<QString> gone;
    for (const QString& f : qAsConst(files)) {
        if (!QFileInfo::exists(f))
            gone.insert(f);
    }
    QCOMPARE(rowPaths(QStringLiteral("Completed")), gone);
    const QStringList left = processRows();
    QCOMPARE(left.size(), 1);
    QCOMPARE(left.first().section(QLatin1Char('|'), 4, 4), QStringLiteral("Aborted"));
}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(kChildVariable))
        return runErasureUntilKilled();
    TestUnendedRuns test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_unendedruns.moc"
