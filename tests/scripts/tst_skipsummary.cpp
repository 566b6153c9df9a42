/*
 * Feeds small hand-written logs to the skip-summary shell script and compares its exit code and
 * whole standard output with the expected text. Each data row pairs one log with one summary, and
 * the single test function writes the log to a temporary folder and starts bash on it.
 */
#include "support/TestRoot.h"

#include <QProcess>
#include <QtTest>

// test.sh ends with the cases that skipped, counted by the kind of their
// reason; the counts come from QtTest's lines in ctest's log, where a data
// tag can hold brackets and spaces and other output stands between them.
class TestSkipSummary : public QObject
{
    Q_OBJECT

private slots:
    void groupsByKind_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QByteArray>("summary");

        QTest::newRow("none") << QByteArray("PASS   : tst_a::f()\nTotals: 1 passed, 0 failed, 0 skipped\n")
                              << QByteArray("Skipped: none.\n");
        // The tag itself holds brackets, a space and a colon, so neither the first closing bracket
        // nor the first colon ends the test's name.
        QTest::newRow("data tag with brackets")
            << QByteArray("SKIP   : tst_a::f(ext4 (user) a: b) needs root: loop devices\n"
                          "   Loc: [/src/tst_a.cpp(12)]\n")
            << QByteArray("Skipped: 1 test case, by reason:\n"
                          "     1 needs root: loop devices (1)\n");
        // Five lines give four skips: the QDEBUG line only quotes one. Root counts 2 + 1 = 3 and
        // so precedes cron with 1.
        QTest::newRow("largest group and detail first")
            << QByteArray("SKIP   : tst_a::f(x) not installed: cron\n"
                          "SKIP   : tst_b::g() needs root: other users\n"
                          "QDEBUG : tst_b::g() SKIP   : tst_b::g() needs root: not a skip line\n"
                          "SKIP   : tst_b::h(1) needs root: loop devices\n"
                          "SKIP   : tst_b::h(2) needs root: loop devices\n")
            << QByteArray("Skipped: 4 test cases, by reason:\n"
                          "     3 needs root: loop devices (2); other users (1)\n"
                          "     1 not installed: cron (1)\n");
        // No colon in the reason means no kind, so the whole text becomes the detail under
        // "other".
        QTest::newRow("reason without a kind")
            << QByteArray("SKIP   : tst_c::initTestCase() the disk is full\n")
            << QByteArray("Skipped: 1 test case, by reason:\n"
                          "     1 other: the disk is full (1)\n");
    }

    void groupsByKind()
    {
        QFETCH(QByteArray, log);
        QFETCH(QByteArray, summary);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString logPath = dir.filePath(QStringLiteral("LastTest.log"));
        QVERIFY(TestRoot::writeFile(logPath, log));
        QProcess script;
        script.start(QStringLiteral("bash"),
                     {QStringLiteral(VANTOR_FIXTURES_DIR "/../../scripts/skip-summary.sh"), logPath});
        // Fails when bash can't start or runs past the limit, before the exit code is read.
        QVERIFY(script.waitForFinished(TimeBounds::kHangMs));
        QCOMPARE(script.exitCode(), 0);
        QCOMPARE(script.readAllStandardOutput(), summary);
    }
};

QTEST_GUILESS_MAIN(TestSkipSummary)
#include "tst_skipsummary.moc"
