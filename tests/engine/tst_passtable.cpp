/*
 * Runs the wipe engine's pass table and read-back checks on small real files, each filled with
 * 0x5A beforehand. A test lets makeFile prepare a WipeContext and open its descriptor, hands that
 * context to WipeNow or Verification, then compares the pass log, the return value and the bytes
 * read back through the same descriptor. The log and hooks hang on the context, so they must be
 * set before the call they are to observe. Tables of expected values drive most tests, and each
 * test closes its own descriptor.
 */
#include "engine/WipeIo.h"
#include "support/TestRoot.h"

#include <QSet>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

// The pass table, the I/O under it and the read-back check, on real files.
class TestPassTable : public QObject
{
    Q_OBJECT

private:
    TestRoot m_root;
    static constexpr qint64 kBlock = 4096;
    // 40000 is nine blocks of 4096 (36864 bytes) plus a tail of 3136, so a wipe that handled whole
    // blocks only would leave 0x5A at the end.
    static constexpr qint64 kFileSize = 40000; // several blocks, the last one short

    // A file of kFileSize bytes of 0x5A, opened for the context.
    int makeFile(const QString& name, WipeContext& ctx)
    {
        const QString path = m_root.base() + QLatin1Char('/') + name;
        if (!TestRoot::writeFile(path, QByteArray(kFileSize, '\x5A')))
            return -1;
        ctx.setBlockSize(kBlock);
        // Larger than kFileSize, so the whole file fits into a single chunk.
        ctx.chunkSize = 65536;
        if (!ctx.allocate())
            return -1;
        // A failed open leaves -1 here, which the callers' >= 0 check turns into a test failure.
        ctx.fd = OnOpenDisk(QFile::encodeName(path).constData());
        return ctx.fd;
    }

    // Gives an empty array when the read fails; comparing it with kFileSize bytes then fails
    // instead of passing unnoticed.
    static QByteArray contentOf(int fd)
    {
        QByteArray data(kFileSize, '\0');
        if (!readFully(fd, reinterpret_cast<unsigned char*>(data.data()), kFileSize, 0))
            return QByteArray();
        return data;
    }

private slots:
    void sequenceAndLastPassOnDisk_data()
    {
        // In a sequence, V and VF are checks and the other tokens are write passes. Two hex digits
        // name a constant byte, R is random, R' is random with the top bit set, and P or Q carries
        // a modulus. T tokens appear only in the middle of a sequence, so the disk check below
        // needs no case for them.
        QTest::addColumn<int>("algorithm");
        QTest::addColumn<QString>("sequence");
        const QString seq12 = QStringLiteral("00 V FF V R VF");
        QTest::newRow("0") << 0 << "R VF";
        QTest::newRow("1") << 1 << "R VF";
        QTest::newRow("2") << 2 << "01 00 P43 P43 P43 P43 P43";
        QTest::newRow("3") << 3 << "00 01 00 01";
        QTest::newRow("4") << 4 << "00 01 00 01 00 01 P43";
        QTest::newRow("5") << 5 << "00 FF 00 FF 00 FF R'";
        QTest::newRow("6") << 6 << "R";
        QTest::newRow("7") << 7 << "R 00";
        QStringList eight;
        // Gives 33 tokens, Q42 to Q74, none of them a check, so passWriteCount must return 33.
        for (int m = 42; m <= 74; ++m)
            eight << QStringLiteral("Q%1").arg(m);
        QTest::newRow("8") << 8 << eight.join(QLatin1Char(' '));
        QTest::newRow("9")
            << 9
            << "P43 P44 P45 P46 55 AA T924924 T492492 T249249 00 11 22 33 44 55 66 77 88 99 AA BB CC "
               "DD EE FF T924924 T492492 T249249 T6DB6DB TB6DB6D TDB6DB6 P43 P44 P45 P46";
        QTest::newRow("10") << 10 << "R R 00 R R 00";
        QTest::newRow("11") << 11 << "00 P43";
        QTest::newRow("12") << 12 << seq12;
        QTest::newRow("13") << 13 << seq12 + QStringLiteral(" R ") + seq12;
        QTest::newRow("14") << 14 << "56 AA 56 AA 56 AA R";
        QTest::newRow("15") << 15 << "21 DE R' VF";
        QTest::newRow("16") << 16 << "00 FF R' VF";
        QTest::newRow("17") << 17 << "C";
        QTest::newRow("18") << 18 << "21 DE R' VF";
        for (int id : {19, 20, 23, 24})
            QTest::newRow(qPrintable(QString::number(id))) << id << seq12;
    }

    void sequenceAndLastPassOnDisk()
    {
        QFETCH(int, algorithm);
        QFETCH(QString, sequence);
        WipeContext ctx;
        QStringList log;
        ctx.passLog = &log;
        QVERIFY(makeFile(QStringLiteral("seq%1").arg(algorithm), ctx) >= 0);
        qint64 length = kFileSize;
        QVERIFY(WipeNow(ctx, 0, length, algorithm));
        QCOMPARE(length, kFileSize);
        QCOMPARE(log.join(QLatin1Char(' ')), sequence);
        const QStringList tokens = sequence.split(QLatin1Char(' '));
        // Checks do not count as writes: "00 V FF V R VF" has six tokens, two V and one VF, which
        // leaves 3.
        QCOMPARE(passWriteCount(algorithm), int(tokens.size() - tokens.count("V") - tokens.count("VF")));

        // What is on the disk is what the last write pass said.
        QString lastPass;
        // A sequence may end in a check, so the last token is not enough: "00 FF R' VF" must yield
        // R'.
        for (const QString& t : tokens) {
            if (t != QLatin1String("V") && t != QLatin1String("VF"))
                lastPass = t;
        }
        const QByteArray disk = contentOf(ctx.fd);
        QCOMPARE(disk.size(), int(kFileSize));
        const auto byte = [&](int i) { return static_cast<unsigned char>(disk.at(i)); };
        if (lastPass == QLatin1String("R") || lastPass == QLatin1String("R'")) {
            QSet<unsigned char> seen;
            for (int i = 0; i < disk.size(); ++i)
                seen.insert(byte(i));
            const bool high = lastPass == QLatin1String("R'");
            // Over 40000 random bytes each of 256 values is expected about 156 times, so 250
            // distinct ones leave ample slack. R' can produce only 128 values, hence the lower
            // bound of 120.
            QVERIFY2(seen.size() >= (high ? 120 : 250), "random pass must not be one repeated byte");
            for (int i = 0; high && i < disk.size(); ++i)
                QVERIFY(byte(i) >= 0x80);
        } else if (lastPass.startsWith(QLatin1Char('P')) || lastPass.startsWith(QLatin1Char('Q'))) {
            // For P43 this is 43, so the first byte must lie from '0' (0x30) to 0x5A. Offset 0
            // leaves the character unchanged by the XOR below.
            const int modulus = lastPass.mid(1).toInt();
            const unsigned char c = byte(0);
            QVERIFY(c >= '0' && c < '0' + modulus);
            // Every byte is one character XORed with the low eight bits of its file offset. With
            // 0x41 at offset 0, offset 1 holds 0x40 and offset 256 holds 0x41 again. Offsets
            // restarting at a block that is not a multiple of 256 would show here.
            for (int i = 0; i < disk.size(); ++i)
                QCOMPARE(int(byte(i) ^ (i & 0xFF)), int(c));
        } else if (lastPass == QLatin1String("C")) {
            QCOMPARE(disk, QByteArray(kFileSize, '\0')); // nothing else used the buffer
        } else {
            QCOMPARE(disk, QByteArray(kFileSize, static_cast<char>(lastPass.toUInt(nullptr, 16))));
        }
        ::close(ctx.fd);
    }

    void idsWithoutPassesTouchNothing_data()
    {
        QTest::addColumn<int>("algorithm");
        // Id 21 is among those verifyFlags expects to be flagged, so a verify flag does not imply
        // a pass sequence.
        for (int id : {21, 22, 25, -1})
            QTest::newRow(qPrintable(QString::number(id))) << id;
    }

    void idsWithoutPassesTouchNothing()
    {
        QFETCH(int, algorithm);
        WipeContext ctx;
        QStringList log;
        ctx.passLog = &log;
        QVERIFY(makeFile(QStringLiteral("none%1").arg(algorithm), ctx) >= 0);
        qint64 length = kFileSize;
        QVERIFY(!WipeNow(ctx, 0, length, algorithm));
        QVERIFY(!hasPassSequence(algorithm));
        QVERIFY(log.isEmpty());
        QCOMPARE(contentOf(ctx.fd), QByteArray(kFileSize, '\x5A'));
        ::close(ctx.fd);
    }

    void randomPassesDifferEachTime()
    {
        WipeContext ctx;
        QVERIFY(makeFile(QStringLiteral("twice"), ctx) >= 0);
        qint64 length = kFileSize;
        // Algorithm 6 is a single random pass. A generator restarted from the same seed would
        // write the same bytes twice and fail the comparison.
        QVERIFY(WipeNow(ctx, 0, length, 6));
        const QByteArray first = contentOf(ctx.fd);
        QVERIFY(WipeNow(ctx, 0, length, 6));
        QVERIFY(contentOf(ctx.fd) != first);
        ::close(ctx.fd);
    }

    void verifyFlags()
    {
        QList<int> flagged;
        for (int id = -1; id <= 25; ++id) {
            if (hasVerifyFlag(id))
                flagged << id;
        }
        QCOMPARE(flagged, (QList<int>{0, 1, 12, 15, 16, 18, 19, 20, 21, 23, 24}));
    }

    void interval_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("mode0");
        QTest::addColumn<qint64>("mode1");
        QTest::addColumn<qint64>("mode2");
        // This row stands apart from the rest. From 1.5 MiB up, the expected values equal the size
        // in MiB divided by 50, 500 and 5000, rounded down but at least 1: 10 GiB is 10240 MiB,
        // giving 204, 20 and 2.
        QTest::newRow("1 MiB") << qint64(1048576) << qint64(1) << qint64(100) << qint64(10);
        QTest::newRow("1.5 MiB") << qint64(1572864) << qint64(1) << qint64(1) << qint64(1);
        QTest::newRow("1 GiB") << qint64(1073741824) << qint64(20) << qint64(2) << qint64(1);
        QTest::newRow("10 GiB") << qint64(10737418240) << qint64(204) << qint64(20) << qint64(2);
        QTest::newRow("100 GiB") << qint64(107374182400) << qint64(2048) << qint64(204) << qint64(20);
        QTest::newRow("1 TiB") << qint64(1099511627776) << qint64(20971) << qint64(2097) << qint64(209);
    }

    void interval()
    {
        QFETCH(qint64, size);
        const qint64 chunk = 268435456;
        QTEST(verifyInterval(size, chunk, 0), "mode0");
        QTEST(verifyInterval(size, chunk, 1), "mode1");
        QTEST(verifyInterval(size, chunk, 2), "mode2");
    }

    // A check that reads back something else than was written rewrites once,
    // then fails; the roads without recovery fail at once. A range that does
    // not start on a sector is read through the (dropped) cache instead of
    // past it, and checked the same way.
    void verificationCatchesMismatch_data()
    {
        QTest::addColumn<bool>("readBack");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<int>("compares");
        QTest::newRow("read back: compare, rewrite, compare") << true << false << qint64(0) << 2;
        QTest::newRow("flush then confirm: no rewrite") << false << true << qint64(0) << 1;
        QTest::newRow("off the sector grid") << true << false << qint64(1000) << 2;
    }

    void verificationCatchesMismatch()
    {
        QFETCH(bool, readBack);
        QFETCH(bool, confirm);
        QFETCH(qint64, offset);
        WipeContext ctx;
        QVERIFY(makeFile(QStringLiteral("mismatch%1_%2").arg(readBack).arg(offset), ctx) >= 0);
        // The range still ends at the end of the file: offset 1000 leaves 39000 bytes.
        qint64 length = kFileSize - offset;
        QVERIFY(WipeNow(ctx, offset, length, 3));
        // The undisturbed check must pass first, so that the later failure can be put down to the
        // hook alone.
        QVERIFY(Verification(ctx, offset, length, readBack, confirm));
        ctx.compareCount = 0;
        // Flips one bit at file position 12345, in whichever read covers it; a read starting at
        // 12288 has it at index 57. The hook stays in place, so the read after a rewrite is
        // spoiled as well and the second compare fails too.
        ctx.readBackHook = [](qint64 offset, unsigned char* data, qint64 len) {
            if (offset <= 12345 && 12345 < offset + len)
                data[12345 - offset] ^= 0x01;
        };
        QVERIFY(!Verification(ctx, offset, length, readBack, confirm));
        QTEST(ctx.compareCount, "compares");
        ::close(ctx.fd);
    }

    void checksInsideTheSequenceStopIt()
    {
        WipeContext ctx;
        QStringList log;
        ctx.passLog = &log;
        QVERIFY(makeFile(QStringLiteral("midcheck"), ctx) >= 0);
        // Spoils the first byte of every read-back, so the very first check fails. The log must
        // then end with that V, showing that the FF pass was never begun.
        ctx.readBackHook = [](qint64, unsigned char* data, qint64) { data[0] ^= 0xFF; };
        qint64 length = kFileSize;
        QVERIFY(!WipeNow(ctx, 0, length, 12));
        QCOMPARE(log.join(QLatin1Char(' ')), QStringLiteral("00 V"));
        ::close(ctx.fd);
    }

    void openRefusesLinks()
    {
        const QString target = m_root.base() + QStringLiteral("/target");
        const QString link = m_root.base() + QStringLiteral("/link");
        // The target exists, so the -1 for the link cannot come from a dangling name.
        QVERIFY(TestRoot::writeFile(target, "keep"));
        QVERIFY(QFile::link(target, link));
        QCOMPARE(OnOpenDisk(QFile::encodeName(link).constData()), -1);
        QCOMPARE(OnOpenDisk(QFile::encodeName(m_root.base() + "/missing").constData()), -1);
    }
};

QTEST_GUILESS_MAIN(TestPassTable)
#include "tst_passtable.moc"
