#include "platform/SideThreads.h"

#include <QtTest>

#include <sched.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

cpu_set_t allowedCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    sched_getaffinity(0, sizeof set, &set);
    return set;
}

} // namespace

// A side thread leaves the core of the thread that started it, so the two do
// not take turns there, but only while it keeps at least two others.
class TestSideThreads : public QObject
{
    Q_OBJECT

private slots:
    void leavesTheStartersCore_data()
    {
        QTest::addColumn<int>("cores"); // the cores the starter may use
        QTest::addColumn<bool>("started"); // work handed to a side thread, or a thread that leaves by itself
        QTest::addColumn<bool>("leaves");
        for (const bool started : {false, true}) {
            const char* how = started ? "side work" : "a thread of its own";
            QTest::addRow("three cores, %s", how) << 3 << started << true;
            QTest::addRow("two cores, %s", how) << 2 << started << false;
            QTest::addRow("one core, %s", how) << 1 << started << false;
        }
    }

    void leavesTheStartersCore()
    {
        QFETCH(int, cores);
        QFETCH(bool, started);
        QFETCH(bool, leaves);
        const cpu_set_t all = allowedCores();
        if (CPU_COUNT(&all) < cores)
            QSKIP("not possible here: the machine has fewer cores than the case needs");
        cpu_set_t first;
        CPU_ZERO(&first);
        int starter = -1;
        for (int core = 0, taken = 0; core < CPU_SETSIZE && taken < cores; ++core) {
            if (CPU_ISSET(core, &all)) {
                CPU_SET(core, &first);
                starter = core;
                ++taken;
            }
        }
        cpu_set_t after;
        std::thread side([&] {
            sched_setaffinity(0, sizeof first, &first);
            if (started) {
                SideThreads::startAwayFrom(starter, [&] { after = allowedCores(); }).get();
            } else {
                SideThreads::leaveCore(starter);
                after = allowedCores();
            }
        });
        side.join();
        QCOMPARE(bool(CPU_ISSET(starter, &after)), !leaves);
        QCOMPARE(CPU_COUNT(&after), leaves ? cores - 1 : cores);
    }

    void startedWorkGivesItsResult()
    {
        // Whatever core the work lands on, it runs once and its result arrives.
        auto answer = SideThreads::start([] { return 42; });
        QCOMPARE(answer.get(), 42);
        auto unknownCore = SideThreads::startAwayFrom(-1, [] { return QStringLiteral("done"); });
        QCOMPARE(unknownCore.get(), QStringLiteral("done"));
        auto shared = SideThreads::start([] { return 7; }).share();
        QCOMPARE(shared.get(), 7);
        QCOMPARE(shared.get(), 7);
    }

    void workNobodyTakesIsWaitedFor()
    {
        // Whoever drops the last handle of the work waits for its thread:
        // what the work uses is not taken down under it.
        std::atomic<bool> done{false};
        {
            auto dropped = SideThreads::start([&done] {
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                done = true;
            });
        }
        QVERIFY(done);
    }
};

QTEST_GUILESS_MAIN(TestSideThreads)
#include "tst_sidethreads.moc"
