/*
 * Runs real utilities through SystemCmd, OnIterateBuffer and CommandRunner::run and checks the
 * exit status, the captured text, the time limit and the descriptors left open. SystemCmd gives
 * the status; OnIterateBuffer gives the output as text, which comes back empty when the command
 * fails. Both go through the installed runner, so recordingFake can swap in a fake with
 * setInstance and has to bring the real one back for the cases after it.
 */
#include "platform/CommandRunner.h"
#include "support/RecordingCommandRunner.h"
#include "support/TestRoot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

namespace {

// QDir::System is needed to count descriptors on pipes, sockets and devices, which are neither
// plain files nor folders. Any descriptor the listing opens for itself is in each count alike, so
// only the difference of two counts means something.
int openDescriptorCount()
{
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
        .size();
}

} // namespace

class TestCommandRunner : public QObject
{
    Q_OBJECT

private:
    TestRoot m_root;

private slots:
    void statusAndCapture_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("prints") << "printf 'hello\\nworld\\n'" << 0 << "hello\nworld\n";
        QTest::newRow("silent success") << "true" << 0 << "";
        // A status other than 0 discards the text: "something" was printed, yet the capture is
        // empty.
        QTest::newRow("fails after printing") << "echo something; exit 3" << 3 << "";
        QTest::newRow("grep without match") << "echo abc | grep xyz" << 1 << "";
        QTest::newRow("stderr is not captured") << "echo out; echo err >&2" << 0 << "out\n";
        // printf writes five bytes, a, b, zero, c and d; the text ends before the zero, so two
        // characters remain.
        QTest::newRow("zero byte ends the text") << "printf 'ab\\0cd'" << 0 << "ab";
        // The six octal bytes form two characters of three bytes each. The doubled backslashes
        // leave the decoding to the shell's printf.
        QTest::newRow("utf-8") << "printf '\\346\\227\\245\\346\\234\\254'" << 0 << QString::fromUtf8("日本");
    }

    // Each script runs twice, once for its status and once for its text. The appended redirection
    // binds to the last command of the script and does not change the exit status.
    void statusAndCapture()
    {
        QFETCH(QString, script);
        QFETCH(int, status);
        QFETCH(QString, text);
        // The script is fixed test text; the runner itself never builds shell lines.
        QCOMPARE(SystemCmd(QStringLiteral("sh"), {QStringLiteral("-c"), script + " >/dev/null 2>&1"}), status);
        QCOMPARE(OnIterateBuffer(QStringLiteral("sh"), {QStringLiteral("-c"), script}), text);
    }

    // A program that cannot be started gives -1, which no exit status from 0 to 255 can be
    // mistaken for.
    void missingProgram()
    {
        const CommandRunner::Result r =
            CommandRunner::instance()->run(QStringLiteral("/nonexistent/program"), {});
        QCOMPARE(r.status, -1);
        QVERIFY(OnIterateBuffer(QStringLiteral("no-such-program-here")).isEmpty());
    }

    void captureIsCappedAndLargeOutputDoesNotHang()
    {
        QElapsedTimer t;
        t.start();
        // 4 MiB of output: far more than a pipe holds.
        const CommandRunner::Result r = CommandRunner::instance()->run(
            QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("head -c 4194304 /dev/zero | tr '\\0' x")},
            60000);
        QCOMPARE(r.status, 0);
        QVERIFY(!r.timedOut);
        // The runner has to go on reading after the limit is reached. If it stopped, tr would
        // block on a full pipe until the 60000 ms ran out; if it closed the pipe, the status would
        // not be 0.
        QCOMPARE(r.output.size(), CommandRunner::kCaptureLimit);
        QVERIFY(r.output.count('x') == CommandRunner::kCaptureLimit);
        QVERIFY(t.elapsed() < 60000);
    }

    void timeoutKillsTheChild()
    {
        QElapsedTimer t;
        t.start();
        const CommandRunner::Result r = CommandRunner::instance()->run(
            QStringLiteral("sleep"), {QString::number(TimeBounds::kNeverMs / 1000)}, 300);
        // A program that never started also has status -1, so timedOut is what tells the two
        // apart.
        QVERIFY(r.timedOut);
        QCOMPARE(r.status, -1);
        QVERIFY(t.elapsed() < TimeBounds::kHangMs);
    }

    void descriptorsDoNotLeak()
    {
        const int before = openDescriptorCount();
        // A leak of one descriptor in just one of the two calls would raise the final count by
        // 300.
        for (int i = 0; i < 300; ++i) {
            QCOMPARE(OnIterateBuffer(QStringLiteral("echo"), {QStringLiteral("x")}), QStringLiteral("x\n"));
            QCOMPARE(SystemCmd(QStringLiteral("false")), 1);
        }
        QCOMPARE(openDescriptorCount(), before);
    }

    void ownStdoutIsUntouched()
    {
        // The runner never redirects descriptor 1 of this process: a capture
        // leaves it pointing where it pointed before.
        const QString before = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/1"));
        OnIterateBuffer(QStringLiteral("echo"), {QStringLiteral("captured")});
        QCOMPARE(QFile::symLinkTarget(QStringLiteral("/proc/self/fd/1")), before);
    }

    void hostileArgumentArrivesIntact_data()
    {
        QTest::addColumn<QString>("arg");
        QTest::newRow("quotes") << QStringLiteral("it's \"quoted\"");
        QTest::newRow("dollar and backtick") << QStringLiteral("$(touch pwned) `touch pwned` $HOME");
        QTest::newRow("spaces and newline") << QStringLiteral("a b\nc\td");
        QTest::newRow("japanese") << QStringLiteral("日本語のファイル.txt");
        QTest::newRow("glob and semicolon") << QStringLiteral("*; rm -rf x; ?");
        QTest::newRow("leading dash") << QStringLiteral("-n");
    }

    void hostileArgumentArrivesIntact()
    {
        QFETCH(QString, arg);
        const QString marker = m_root.base() + QStringLiteral("/pwned");
        // "touch pwned" names a relative file, so a shell that evaluated the argument would create
        // it here, exactly where marker looks.
        QDir::setCurrent(m_root.base());
        // printf '%s' prints its argument byte for byte.
        const QString text = OnIterateBuffer(QStringLiteral("printf"), {QStringLiteral("%s"), arg});
        QCOMPARE(text, arg);
        QVERIFY(!QFile::exists(marker));

        // A file with that name as one argument.
        const QString path = m_root.base() + QStringLiteral("/") + QString(arg).replace('/', '_');
        QVERIFY(TestRoot::writeFile(path, "content"));
        QCOMPARE(OnIterateBuffer(QStringLiteral("cat"), {QStringLiteral("--"), path}), QStringLiteral("content"));
        QFile::remove(path);
    }

    void recordingFake()
    {
        RecordingCommandRunner fake;
        fake.setAnswer(QStringLiteral("diskutil"), 0, "listing");
        fake.setAnswer(QStringLiteral("shutdown"), 1);
        // The fake is a local object, so it must be uninstalled before this function ends. "other"
        // has no answer set and gets the default status 0.
        CommandRunner::setInstance(&fake);
        QCOMPARE(OnIterateBuffer(QStringLiteral("diskutil"), {QStringLiteral("list")}), QStringLiteral("listing"));
        QCOMPARE(SystemCmd(QStringLiteral("shutdown"), {QStringLiteral("-r"), QStringLiteral("now")}), 1);
        QCOMPARE(SystemCmd(QStringLiteral("other")), 0);
        CommandRunner::setInstance(nullptr);

        const auto calls = fake.calls();
        QCOMPARE(calls.size(), 3);
        QCOMPARE(calls.at(1).program, QStringLiteral("shutdown"));
        QCOMPARE(calls.at(1).args, (QStringList{QStringLiteral("-r"), QStringLiteral("now")}));
        // The real runner is back.
        QCOMPARE(OnIterateBuffer(QStringLiteral("echo"), {QStringLiteral("real")}), QStringLiteral("real\n"));
    }

    void concurrentCapturesStayApart()
    {
        QVector<QString> results(8);
        QList<QThread*> threads;
        for (int i = 0; i < 8; ++i) {
            // Thread i writes only results[i], and the vector has its full size beforehand, so no
            // lock is needed. Thread 3 expects "3\n" twenty times and stores the first text that
            // differs.
            threads << QThread::create([&results, i] {
                for (int k = 0; k < 20; ++k) {
                    const QString t = OnIterateBuffer(QStringLiteral("echo"), {QString::number(i)});
                    if (t != QString::number(i) + QLatin1Char('\n')) {
                        results[i] = t;
                        return;
                    }
                }
                results[i] = QStringLiteral("ok");
            });
            threads.last()->start();
        }
        for (QThread* t : threads) {
            // A QThread must have finished before it is deleted, and the results may be read only
            // after the last thread has ended.
            QVERIFY(t->wait(60000));
            delete t;
        }
        for (const QString& r : results)
            QCOMPARE(r, QStringLiteral("ok"));
    }
};

QTEST_GUILESS_MAIN(TestCommandRunner)
#include "tst_commandrunner.moc"
