/*
 * Prepares the heap, takes one block from it and asks the kernel, through mincore, whether the
 * pages of that block are in memory before the test has written to it.
 */
#include "platform/StartHeap.h"

#include <QtTest>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

// The heap made ready at start: what the thread takes from it next is in
// memory already instead of being faulted in page by page.
class TestStartHeap : public QObject
{
    Q_OBJECT

private slots:
    void nextBlocksAreReady()
    {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        QSKIP("not possible here: a sanitizer's allocator serves no block from what another freed just before");
#endif
        StartHeap::prepare(2 * 1024 * 1024);
        QVERIFY(StartHeap::ready());
        const std::size_t size = 1024 * 1024;
        void* block = std::malloc(size);
        QVERIFY(block);
        const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
        const auto start = reinterpret_cast<std::uintptr_t>(block);
        // mincore wants a page-aligned start, which malloc does not promise, so the range shrinks
        // to the whole pages inside the block: with 4096-byte pages, a start of 8208 gives 12288.
        const std::uintptr_t from = (start + page - 1) / page * page;
        const std::uintptr_t to = (start + size) / page * page;
        std::vector<unsigned char> resident((to - from) / page);
        QCOMPARE(::mincore(reinterpret_cast<void*>(from), to - from, resident.data()), 0);
        int missing = 0;
        for (unsigned char r : resident)
            missing += (r & 1) ? 0 : 1;
        // Freed before the comparison, since QCOMPARE returns from the method when it fails.
        std::free(block);
        QCOMPARE(missing, 0);
    }
};

QTEST_GUILESS_MAIN(TestStartHeap)
#include "tst_startheap.moc"
