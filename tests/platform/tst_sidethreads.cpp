#include "platform/SideThreads.h"

#include <QtTest>

#include <sched.h>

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
        QTest::addColumn<int>("cores"); // the cores the side thread may use first
        QTest::addColumn<bool>("leaves");
        QTest::newRow("three cores") << 3 << true;
        QTest::newRow("two cores") << 2 << false;
        QTest::newRow("one core") << 1 << false;
    }

    void leavesTheStartersCore()
    {
        QFETCH(int, cores);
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
            SideThreads::leaveCore(starter);
            after = allowedCores();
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
    }
};

QTEST_GUILESS_MAIN(TestSideThreads)
#include "tst_sidethreads.moc"
