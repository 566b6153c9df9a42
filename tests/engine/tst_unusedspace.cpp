#include "app/VantorApp.h"
#include "engine/MainWipeThread.h"
#include "engine/WipeNote.h"
#include "platform/CommandRunner.h"
#include "platform/RunLock.h"
#include "run/EraseRequest.h"
#include "support/OtherProcessLock.h"
#include "support/RecordingCommandRunner.h"
#include "support/ScopedSetting.h"
#include "support/ScratchMounts.h"
#include "support/TestRoot.h"
#include "support/WorkerRecords.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

// The ext4 setting of the volume at `path` that holds the clusters it keeps
// back; empty when the volume's device cannot be told.
static QString reserveKnob(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QString();
    const QString device =
        QFileInfo(QStringLiteral("/sys/dev/block/%1:%2").arg(major(st.st_dev)).arg(minor(st.st_dev)))
            .canonicalFilePath();
    return QStringLiteral("/sys/fs/ext4/%1/reserved_clusters").arg(QFileInfo(device).fileName());
}

// Linked in from the fault library: the calls it is to make fail.
extern "C" void vantor_faults_set(const char* rules);
extern "C" long vantor_faults_hits(void);

namespace {

qint64 freeBytes(const QString& path)
{
    struct statvfs v;
    return ::statvfs(QFile::encodeName(path).constData(), &v) == 0 ? qint64(v.f_bavail) * qint64(v.f_frsize)
                                                                   : 0;
}

// A small file system of the test's own, inside its temporary root: an ext4
// image on a loop device where the machine allows it, else a tmpfs; or a
// btrfs image that compresses everything written to it.
class ScratchVolume
{
public:
    enum Kind { None, Ext4, Tmpfs, CompressingBtrfs };

    ScratchVolume(const QString& base, qint64 bytes, bool ext4Only, bool compressing = false)
        : m_image(base + QStringLiteral("/volume.img")), m_mount(base + QStringLiteral("/mnt"))
    {
        QDir().mkpath(m_mount);
        if (::geteuid() != 0) {
            m_why = QStringLiteral("needs root: loop devices and private mount namespaces");
            return;
        }
        QFile image(m_image);
        if (image.open(QIODevice::WriteOnly) && image.resize(bytes)) {
            image.close();
            if (compressing) {
                if (runTool(QStringLiteral("mkfs.btrfs"),
                            {QStringLiteral("-q"), QStringLiteral("-f"), m_image}) &&
                    runTool(
                        QStringLiteral("mount"),
                        {QStringLiteral("-o"), QStringLiteral("loop,compress-force=zstd"), m_image, m_mount}))
                    m_kind = CompressingBtrfs;
                else
                    m_why = QStringLiteral("not possible here: no loop-mounted btrfs image");
                return;
            }
            if (runTool(QStringLiteral("mkfs.ext4"), {QStringLiteral("-q"), QStringLiteral("-F"), m_image}) &&
                runTool(QStringLiteral("mount"),
                        {QStringLiteral("-o"), QStringLiteral("loop"), m_image, m_mount})) {
                m_kind = Ext4;
                return;
            }
        }
        m_why = QStringLiteral("not possible here: no loop-mounted ext4 image");
        if (ext4Only || compressing)
            return;
        if (runTool(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=%1").arg(bytes), QStringLiteral("tmpfs"), m_mount}))
            m_kind = Tmpfs;
        else
            m_why += QStringLiteral(", and no tmpfs either");
    }

    ~ScratchVolume() { unmount(); }

    Kind kind() const { return m_kind; }
    QString why() const { return m_why; }
    QString path() const { return m_mount; }
    bool isMounted() const { return m_mounted && m_kind != None; }

    bool unmount()
    {
        if (m_kind == None || !m_mounted)
            return true;
        for (int i = 0; i < TimeBounds::kHangMs / 100; ++i) {
            if (runTool(QStringLiteral("umount"), {m_mount})) {
                m_mounted = false;
                return true;
            }
            QThread::msleep(100);
        }
        runTool(QStringLiteral("umount"), {QStringLiteral("-l"), m_mount});
        m_mounted = false;
        return false;
    }

    // Unmounted at once, as a drive pulled out is: what is open on it stays
    // reachable, its mount point shows the folder below again.
    bool detach()
    {
        if (m_kind != None && m_mounted && runTool(QStringLiteral("umount"), {QStringLiteral("-l"), m_mount}))
            m_mounted = false;
        return !m_mounted;
    }

    bool remount()
    {
        if (m_kind != Ext4 || m_mounted)
            return false;
        m_mounted = runTool(QStringLiteral("mount"),
                            {QStringLiteral("-o"), QStringLiteral("loop"), m_image, m_mount});
        return m_mounted;
    }

    void flush() const
    {
        const int fd = ::open(QFile::encodeName(m_mount).constData(), O_RDONLY | O_DIRECTORY);
        if (fd >= 0) {
            ::syncfs(fd);
            ::close(fd);
        }
    }

    QByteArray image() const
    {
        QFile f(m_image);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QString m_image;
    QString m_mount;
    Kind m_kind = None;
    bool m_mounted = true;
    QString m_why;
};

} // namespace

// The unused-space erasure on a small real file system, and the promise
// itself: what was erased is found nowhere on the medium afterwards.
class TestUnusedSpace : public QObject
{
    Q_OBJECT

private:
    TestRoot m_root;
    RecordingCommandRunner m_runner;
    int m_case = 0;

    QString caseDir()
    {
        const QString d = m_root.base() + QStringLiteral("/case%1").arg(++m_case);
        QDir().mkpath(d);
        return d;
    }

    static APPWIPINGINFO volumeItem(const QString& path, qint64 size)
    {
        APPWIPINGINFO i;
        i.type = APPWIPINGINFO::UnusedSpace;
        i.path = path;
        i.size = size;
        i.algorithmId = 6;
        i.verification = 0;
        return i;
    }

    static QByteArray marker()
    {
        return QByteArray("MRK-") +
               QByteArray::number(QRandomGenerator::global()->generate64(), 36).toUpper() +
               QByteArray("-END");
    }

    static QStringList leftovers(const QString& volume)
    {
        return QDir(volume)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
            .filter(QStringLiteral("$$"));
    }

    static QVariantList deletedRow(const QString& id)
    {
        LocalDb::Connection c(QStringLiteral("test"));
        QSqlQuery q(c.db());
        q.prepare(QStringLiteral("SELECT DriveLetter, TotalUnusedSpace, ErasedUnusedSpace, Status "
                                 "FROM VantorDeletedData WHERE ProcessID = ?"));
        q.addBindValue(id);
        if (!q.exec() || !q.next())
            return {};
        return {q.value(0).toString(), q.value(1).toLongLong(), q.value(2).toLongLong(),
                q.value(3).toString()};
    }

    // Runs one unused-space item through the worker; stopAfter > 0 presses
    // Stop once that many bytes are done.
    APPWIPINGINFO runVolume(const QString& volume, qint64 stopAfter = 0)
    {
        MainWipeThread worker;
        worker.setItems({volumeItem(volume, freeBytes(volume))});
        worker.context().setBlockSize(64 * 1024);
        worker.setChunkSize(1024 * 1024);
        QStringList paths;
        connect(
            &worker, &MainWipeThread::WipingStatus, &worker,
            [&](qint64 done, const QString& path) {
                paths << path;
                if (stopAfter > 0 && done >= stopAfter)
                    worker.requestStop();
            },
            Qt::DirectConnection);
        QSignalSpy complete(&worker, &MainWipeThread::WipingComplete);
        worker.start();
        worker.wait(120000);
        writeWorkerRecords(worker, QStringLiteral("Space%1").arg(m_case));
        paths.removeDuplicates();
        if (complete.size() != 1 || paths != QStringList{volume})
            return APPWIPINGINFO();
        return worker.items().at(0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        // The scratch volumes are mounted in a mount namespace of the test's own
        // where it can have one, so a test killed half-way leaves nothing mounted
        // on the machine. Without one they are mounted as before and unmounted
        // by their destructors.
        enterOwnMountNamespace();
        CommandRunner::setInstance(&m_runner);
        MainWipeThread::s_startPauseMs = 0;
        MainWipeThread::s_deletedPauseMs = 0;
        QCOMPARE(VantorApp::GetInstance()->m_localDb.initDb().type(), QSqlError::NoError);
    }

    void cleanupTestCase() { CommandRunner::setInstance(nullptr); }

    // With a limit on the size of one file (as FAT32 has), the fill ends a
    // file with a short write at the limit and goes on in new files until
    // the volume is full.
    void fillsTheVolumeAndCleansUp_data()
    {
        QTest::addColumn<qint64>("fileLimit");
        QTest::newRow("one file") << qint64(0);
        QTest::newRow("file size limit") << qint64(3 * 1024 * 1024 + 1234);
    }

    void fillsTheVolumeAndCleansUp()
    {
        QFETCH(qint64, fileLimit);
        ScratchVolume volume(caseDir(), 24 * 1024 * 1024, false);
        if (volume.kind() == ScratchVolume::None)
            QSKIP(qPrintable(volume.why()));
        const qint64 before = freeBytes(volume.path());
        struct rlimit saved;
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto restore = qScopeGuard([saved] {
            ::setrlimit(RLIMIT_FSIZE, &saved);
            ::signal(SIGXFSZ, SIG_DFL);
        });
        if (fileLimit > 0) {
            ::signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails with EFBIG
            struct rlimit limit = saved;
            limit.rlim_cur = rlim_t(fileLimit);
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        }
        const APPWIPINGINFO done = runVolume(volume.path());
        ::setrlimit(RLIMIT_FSIZE, &saved);
        QCOMPARE(done.status, QStringLiteral("Completed"));
        // Everything that was free was written, and then given back.
        QVERIFY2(done.bytesWritten >= before,
                 qPrintable(QStringLiteral("%1 < %2").arg(done.bytesWritten).arg(before)));
        QVERIFY(leftovers(volume.path()).isEmpty());
        QVERIFY(freeBytes(volume.path()) >= before);
        QCOMPARE(deletedRow(QStringLiteral("Space%1").arg(m_case)),
                 (QVariantList{volume.path(), done.size, done.size, QStringLiteral("Completed")}));
    }

    void stopDuringTheFillRemovesEverything()
    {
        ScratchVolume volume(caseDir(), 24 * 1024 * 1024, false);
        if (volume.kind() == ScratchVolume::None)
            QSKIP(qPrintable(volume.why()));
        APPWIPINGINFO done;
        {
            const ScopedSetting<int> interval(MainWipeThread::s_progressIntervalMs, 0);
            done = runVolume(volume.path(), 2 * 1024 * 1024);
        }
        QCOMPARE(done.status, QStringLiteral("Aborted"));
        QVERIFY(done.bytesWritten >= 2 * 1024 * 1024);
        QVERIFY(done.bytesWritten < done.size);
        QVERIFY(leftovers(volume.path()).isEmpty());
        const QVariantList row = deletedRow(QStringLiteral("Space%1").arg(m_case));
        QCOMPARE(row.value(2).toLongLong(), done.bytesWritten);
        QCOMPARE(row.value(3).toString(), QStringLiteral("Aborted"));
    }

    // A hold asked for in the middle of a fill (the Stop question waits) is
    // not taken there, where it would keep the volume full: the fill ends,
    // is removed, and the run holds before its next item.
    void holdWaitsForTheEndOfTheFill()
    {
        ScratchVolume volume(caseDir(), 24 * 1024 * 1024, false);
        if (volume.kind() == ScratchVolume::None)
            QSKIP(qPrintable(volume.why()));
        const qint64 before = freeBytes(volume.path());
        const QString next = m_root.base() + QStringLiteral("/next-%1.txt").arg(m_case);
        QVERIFY(TestRoot::writeFile(next, "next"));
        APPWIPINGINFO file;
        file.type = APPWIPINGINFO::File;
        file.path = next;
        file.name = next;
        file.algorithmId = 6;
        MainWipeThread worker;
        worker.setItems({volumeItem(volume.path(), before), file});
        worker.context().setBlockSize(64 * 1024);
        worker.setChunkSize(1024 * 1024);
        const ScopedSetting<int> interval(MainWipeThread::s_progressIntervalMs, 0);
        connect(
            &worker, &MainWipeThread::WipingStatus, &worker,
            [&worker](qint64 done, const QString&) {
                if (done >= 2 * 1024 * 1024)
                    worker.setHeld(true);
            },
            Qt::DirectConnection);
        int finishedAtHold = -1;
        QStringList leftAtHold;
        qint64 freeAtHold = 0;
        bool nextThereAtHold = false;
        QSignalSpy finished(&worker, &MainWipeThread::ItemFinished);
        connect(
            &worker, &MainWipeThread::Holding, &worker,
            [&] {
                if (finishedAtHold < 0) {
                    finishedAtHold = finished.size();
                    leftAtHold = leftovers(volume.path());
                    freeAtHold = freeBytes(volume.path());
                    nextThereAtHold = QFileInfo::exists(next);
                }
                worker.setHeld(false);
            },
            Qt::DirectConnection);
        worker.start();
        QVERIFY(worker.wait(120000));
        QCOMPARE(finishedAtHold, 1);
        QVERIFY2(leftAtHold.isEmpty(), qPrintable(leftAtHold.join(QLatin1Char(' '))));
        QVERIFY(freeAtHold >= before);
        QVERIFY(nextThereAtHold);
        QCOMPARE(worker.items().at(0).status, QStringLiteral("Completed"));
        QCOMPARE(worker.items().at(1).status, QStringLiteral("Completed"));
    }

    // A volume that compresses what it is given would take zeros without
    // running full: its fill writes random data instead and says so, or,
    // where it still does not run full, ends once a whole volume's worth is
    // written and says why. Nothing is left behind either way.
    void volumeThatNeverFillsEndsAsFailed()
    {
        ScratchVolume volume(caseDir(), 128 * 1024 * 1024, false, true);
        if (volume.kind() != ScratchVolume::CompressingBtrfs)
            QSKIP(qPrintable(volume.why()));
        APPWIPINGINFO item = volumeItem(volume.path(), freeBytes(volume.path()));
        item.algorithmId = 3; // zeros first: they take next to no room
        MainWipeThread worker;
        worker.setItems({item});
        worker.context().setBlockSize(64 * 1024);
        worker.setChunkSize(1024 * 1024);
        QSignalSpy complete(&worker, &MainWipeThread::WipingComplete);
        worker.start();
        QVERIFY(worker.wait(120000));
        QCOMPARE(complete.size(), 1);
        const APPWIPINGINFO done = worker.items().at(0);
        if (done.status == QLatin1String("Completed"))
            QCOMPARE(done.note, int(NoteFillRandom));
        else
            QVERIFY2(done.note == NoteFillCompressed || done.note == NoteFillNeverFull, qPrintable(wipeNoteText(done)));
        QVERIFY(leftovers(volume.path()).isEmpty());
    }

    // The volume confirmed goes away, before the fill's first byte or while
    // it fills: nothing is written on the volume below its mount point, and
    // the item fails saying the volume is gone.
    void volumeGoneUnderTheFill_data()
    {
        QTest::addColumn<qint64>("after");
        QTest::newRow("before the first byte") << qint64(-1);
        QTest::newRow("while it fills") << qint64(2 * 1024 * 1024);
    }

    void volumeGoneUnderTheFill()
    {
        QFETCH(qint64, after);
        ScratchVolume volume(caseDir(), 24 * 1024 * 1024, false);
        if (volume.kind() == ScratchVolume::None)
            QSKIP(qPrintable(volume.why()));
        EraseRequestBuilder builder(6, 0);
        builder.addVolume(volume.path(), freeBytes(volume.path()), 24 * 1024 * 1024, QStringLiteral("Scratch"), 1);
        const EraseRequest request = builder.finish();
        if (after < 0)
            QVERIFY(volume.detach());
        MainWipeThread worker;
        worker.setItems(request.items);
        worker.context().setBlockSize(64 * 1024);
        worker.setChunkSize(1024 * 1024);
        const ScopedSetting<int> interval(MainWipeThread::s_progressIntervalMs, 0);
        connect(
            &worker, &MainWipeThread::WipingStatus, &worker,
            [&](qint64 done, const QString&) {
                if (after >= 0 && done >= after && volume.isMounted())
                    volume.detach();
            },
            Qt::DirectConnection);
        worker.start();
        QVERIFY(worker.wait(120000));
        QVERIFY(!volume.isMounted());
        const APPWIPINGINFO done = worker.items().at(0);
        QCOMPARE(done.status, QStringLiteral("Failed"));
        QVERIFY2(done.note == NoteVolumeGone, qPrintable(wipeNoteText(done)));
        QVERIFY(QDir(volume.path())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                    .isEmpty());
    }

    // Something planted under the work folder's name is never written
    // through or removed; the fill takes the next free name.
    void plantedWorkFolderIsRefused_data()
    {
        QTest::addColumn<bool>("asLink");
        QTest::newRow("link to elsewhere") << true;
        QTest::newRow("plain file") << false;
    }

    void plantedWorkFolderIsRefused()
    {
        QFETCH(bool, asLink);
        const QString volume = caseDir();
        const QString elsewhere = caseDir();
        const QString planted = volume + QLatin1Char('/') + MainWipeThread::ownWorkFolderName();
        if (asLink)
            QVERIFY(QFile::link(elsewhere, planted));
        else
            QVERIFY(TestRoot::writeFile(planted, "mine"));
        MainWipeThread worker;
        QVERIFY(worker.OnMakeandRemoveDir(volume, false));
        QCOMPARE(worker.workFolder(), planted + QStringLiteral("-1"));
        QVERIFY(QFileInfo(worker.workFolder()).isDir());
        QVERIFY(worker.OnMakeandRemoveDir(volume, true));
        QVERIFY(!QFileInfo::exists(worker.workFolder()));
        QVERIFY(QDir(elsewhere).isEmpty());
        QCOMPARE(QFileInfo(planted).isSymLink(), asLink);
        if (!asLink)
            QCOMPARE(TestRoot::readFile(planted), QByteArray("mine"));
    }

    // A work folder left by a run that crashed: removed at start-up and
    // before a new fill, but only when it is a real folder of this user
    // whose fill has ended. A fill names its owner and holds its lock while
    // it works: whoever starts meanwhile, with whatever data folder, leaves
    // it. A folder of the name earlier versions used has no lock: it is left
    // while a run of another process goes on.
    void leftoverWorkIsRemoved_data()
    {
        QTest::addColumn<QString>("planted");   // own, foreign, link (earlier name); ended, working (named)
        QTest::addColumn<bool>("runElsewhere"); // another process holds the run lock
        QTest::addColumn<bool>("removed");
        QTest::newRow("own folder") << "own" << false << true;
        QTest::newRow("own folder, another process's run going on") << "own" << true << false;
        QTest::newRow("another user's folder") << "foreign" << false << false;
        QTest::newRow("link to elsewhere") << "link" << false << false;
        QTest::newRow("fill of a run that ended") << "ended" << false << true;
        QTest::newRow("fill of a run at work") << "working" << true << false;
        QTest::newRow("fill of a run at work, no run mark held") << "working" << false << false;
    }

    void leftoverWorkIsRemoved()
    {
        QFETCH(QString, planted);
        QFETCH(bool, runElsewhere);
        QFETCH(bool, removed);
        const QString volume = caseDir();
        const QString elsewhere = caseDir();
        QVERIFY(TestRoot::writeFile(elsewhere + QStringLiteral("/keep"), "keep"));
        // A named fill's process: one that has ended.
        QString work = volume + QLatin1Char('/') + MainWipeThread::workFolderName();
        if (planted == QLatin1String("ended") || planted == QLatin1String("working")) {
            QProcess ended;
            ended.start(QStringLiteral("true"), QStringList());
            QVERIFY(ended.waitForFinished(TimeBounds::kHangMs));
            work += QStringLiteral("-%1-%2").arg(::geteuid()).arg(ended.processId() > 0 ? ended.processId() : 999999);
        }
        if (planted == QLatin1String("link")) {
            QVERIFY(QFile::link(elsewhere, work));
        } else {
            QVERIFY(TestRoot::writeFile(work + QLatin1Char('/') + MainWipeThread::tempFilePrefix() + "1",
                                        QByteArray(4096, 'f')));
            if (planted == QLatin1String("foreign")) {
                if (::geteuid() != 0)
                    QSKIP("needs root: files and folders of another user");
                QCOMPARE(::chown(QFile::encodeName(work).constData(), 65534, 65534), 0);
            }
        }
        // The fill at work holds its folder's lock, from another process.
        std::unique_ptr<OtherProcessLock> fill;
        if (planted == QLatin1String("working")) {
            fill = std::make_unique<OtherProcessLock>(work);
            QVERIFY(fill->held());
        }
        std::unique_ptr<OtherProcessLock> run;
        if (runElsewhere) {
            run = std::make_unique<OtherProcessLock>(RunLock::lockPath());
            QVERIFY(run->held());
        }
        if (!removed) {
            // Nor does a new fill of this process take it for its own leftover.
            MainWipeThread worker;
            QVERIFY(worker.OnMakeandRemoveDir(volume, false));
            QVERIFY(QFileInfo::exists(work) || QFileInfo(work).isSymLink());
            QVERIFY(worker.OnMakeandRemoveDir(volume, true));
        }
        QCOMPARE(MainWipeThread::removeLeftoverWork({volume, elsewhere}), removed ? 1 : 0);
        QCOMPARE(QFileInfo::exists(work) || QFileInfo(work).isSymLink(), !removed);
        QCOMPARE(TestRoot::readFile(elsewhere + QStringLiteral("/keep")), QByteArray("keep"));
    }

    // A crash left the volume full: the next fill clears it first and covers the volume.
    void newFillClearsLeftoverFirst()
    {
        ScratchVolume volume(caseDir(), 24 * 1024 * 1024, false);
        if (volume.kind() == ScratchVolume::None)
            QSKIP(qPrintable(volume.why()));
        const QString work = volume.path() + QLatin1Char('/') + MainWipeThread::workFolderName();
        QVERIFY(QDir().mkpath(work));
        {
            QFile fill(work + QLatin1Char('/') + MainWipeThread::tempFilePrefix() + "7");
            QVERIFY(fill.open(QIODevice::WriteOnly));
            const QByteArray block(1024 * 1024, 'x');
            while (fill.write(block) == block.size() && fill.flush()) {
            }
        }
        volume.flush();
        QVERIFY(freeBytes(volume.path()) < 1024 * 1024);
        const APPWIPINGINFO done = runVolume(volume.path());
        QCOMPARE(done.status, QStringLiteral("Completed"));
        QVERIFY(done.bytesWritten > 16 * 1024 * 1024);
        QVERIFY(leftovers(volume.path()).isEmpty());
    }

    // The superuser's fill takes ext4's reserved clusters too; the volume
    // gets its reserve back after the fill, and after a crash at the next start.
    void ext4ReserveIsPutBack()
    {
        ScratchVolume volume(caseDir(), 48 * 1024 * 1024, true);
        if (volume.kind() != ScratchVolume::Ext4)
            QSKIP(qPrintable(volume.why()));
        const QString knob = reserveKnob(volume.path());
        QVERIFY(!knob.isEmpty());
        const QByteArray reserve = TestRoot::readFile(knob).trimmed();
        if (reserve.isEmpty() || reserve == "0")
            QSKIP("not possible here: no ext4 reserve to look at");

        const APPWIPINGINFO done = runVolume(volume.path());
        QCOMPARE(done.status, QStringLiteral("Completed"));
        QCOMPARE(TestRoot::readFile(knob).trimmed(), reserve);

        // A run that died with the reserve lowered left its record in the work folder.
        const QString work = volume.path() + QLatin1Char('/') + MainWipeThread::workFolderName();
        QVERIFY(TestRoot::writeFile(work + QStringLiteral("/reserve"), "ext4 " + reserve));
        {
            QFile f(knob);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("0") == 1);
        }
        QCOMPARE(TestRoot::readFile(knob).trimmed(), QByteArray("0"));
        QCOMPARE(MainWipeThread::removeLeftoverWork({volume.path()}), 1);
        QCOMPARE(TestRoot::readFile(knob).trimmed(), reserve);
        QVERIFY(leftovers(volume.path()).isEmpty());
    }

    // A system that fails under the fill: the item fails with the true
    // reason; what the run could not undo (fill files, a lowered reserve) is
    // named in its row, and the next run undoes it.
    void fillFaults_data()
    {
        QTest::addColumn<QByteArray>("rules");
        QTest::addColumn<int>("verification");
        QTest::addColumn<int>("note");
        QTest::addColumn<QString>("words");
        QTest::addColumn<bool>("rootOnly"); // the ext4 reserve is lowered only by the administrator
        QTest::addColumn<qint64>("chunk"); // 0: chunks of a megabyte, so a fault falls mid-fill
        QTest::newRow("write error") << QByteArray("write:$$SWUSTEMP:EIO:40") << 0 << int(NoteRefused)
                                     << "input/output error (while writing)" << false << qint64(0);
        // The chunk is written again after the error and that second write
        // runs into the end of the volume: the error that broke the chunk is
        // still the reason, never the full volume that ends every fill.
        QTest::newRow("one write error in the chunk that reaches the end")
            << QByteArray("write:$$SWUSTEMP:EIO:40:1") << 0 << int(NoteRefused)
            << "input/output error (while writing)" << false << qint64(64 * 1024 * 1024);
        QTest::newRow("flush error") << QByteArray("sync:$$SWUSTEMP:EIO:2") << 0 << int(NoteRefused)
                                     << "input/output error (while flushing it to the device)" << false << qint64(0);
        QTest::newRow("read-back error") << QByteArray("read:$$SWUSTEMP:EIO") << 2 << int(NoteRefused)
                                         << "input/output error (while reading it back)" << false << qint64(0);
        QTest::newRow("writes that never land") << QByteArray("write:$$SWUSTEMP:drop:40") << 2 << int(NoteRefused)
                                                << "what was read back differed" << false << qint64(0);
        QTest::newRow("disk quota") << QByteArray("write:$$SWUSTEMP:EDQUOT:40") << 0 << int(NoteRefused)
                                    << "this user's disk quota is used up" << false << qint64(0);
        QTest::newRow("freed inodes not flushed") << QByteArray("syncfs:/inodes:EIO") << 0 << int(NoteRefused)
                                                  << "input/output error (while flushing it to the device)" << false << qint64(0);
        QTest::newRow("fill files that cannot be removed")
            << QByteArray("unlink:$$RUZA:EROFS") << 0 << int(NoteFillFilesLeft) << "fill files could not be removed"
            << false << qint64(0);
        QTest::newRow("reserve record not kept") << QByteArray("sync:/reserve:EIO") << 0
                                                 << int(NoteRefused)
                                                 << "input/output error (while flushing it to the device)" << true << qint64(0);
        QTest::newRow("reserve not put back") << QByteArray("write:reserved_clusters:EIO:1") << 0
                                              << int(NoteReserveLowered) << "could not be put back" << true << qint64(0);
    }

    void fillFaults()
    {
        QFETCH(QByteArray, rules);
        QFETCH(int, verification);
        QFETCH(int, note);
        QFETCH(QString, words);
        QFETCH(bool, rootOnly);
        QFETCH(qint64, chunk);
        ScratchVolume volume(caseDir(), 24 * 1024 * 1024, true);
        if (volume.kind() != ScratchVolume::Ext4)
            QSKIP(qPrintable(volume.why()));
        const QString knob = reserveKnob(volume.path());
        QVERIFY(!knob.isEmpty());
        const QByteArray reserve = TestRoot::readFile(knob).trimmed();
        if (rootOnly && (reserve.isEmpty() || reserve == "0"))
            QSKIP("not possible here: no ext4 reserve to look at");
        const qint64 freeBefore = freeBytes(volume.path());
        APPWIPINGINFO done;
        {
            vantor_faults_set(rules.constData());
            const auto clear = qScopeGuard([] { vantor_faults_set(nullptr); });
            MainWipeThread worker;
            APPWIPINGINFO job = volumeItem(volume.path(), freeBefore);
            job.verification = verification;
            worker.setItems({job});
            worker.context().setBlockSize(64 * 1024);
            worker.setChunkSize(chunk > 0 ? chunk : 1024 * 1024);
            worker.start();
            QVERIFY(worker.wait(120000));
            QVERIFY(vantor_faults_hits() > 0);
            done = worker.items().at(0);
        }
        QCOMPARE(done.status, QStringLiteral("Failed"));
        QCOMPARE(done.note, note);
        const QString text = wipeNoteText(done);
        QVERIFY2(text.contains(words), qPrintable(text));
        QCOMPARE(recordNoteText(wipeNoteRecordText(done)), text);
        if (note == NoteFillFilesLeft) {
            // Where and how many, and the room the volume has meanwhile.
            QCOMPARE(done.noteSubject, volume.path() + QLatin1Char('/') + MainWipeThread::ownWorkFolderName());
            QVERIFY(done.noteBytes > 0);
            QVERIFY(done.noteFigure < freeBefore / 2);
            QVERIFY(!leftovers(volume.path()).isEmpty());
        } else if (note == NoteReserveLowered) {
            QCOMPARE(TestRoot::readFile(knob).trimmed(), QByteArray("0"));
            // Its record stays, for the next run to put it back.
            QVERIFY(QFileInfo::exists(volume.path() + QLatin1Char('/') + MainWipeThread::ownWorkFolderName() +
                                      QStringLiteral("/reserve")));
        } else {
            QVERIFY(leftovers(volume.path()).isEmpty());
        }
        // The next start is another process: what this one left is the fill
        // of a process that has ended.
        const QString own = volume.path() + QLatin1Char('/') + MainWipeThread::ownWorkFolderName();
        if (QFileInfo::exists(own)) {
            const pid_t child = ::fork();
            if (child == 0)
                ::_exit(0);
            QVERIFY(child > 0);
            QCOMPARE(::waitpid(child, nullptr, 0), child);
            QVERIFY(QDir().rename(own, volume.path() + QLatin1Char('/') + MainWipeThread::workFolderName() +
                                           QStringLiteral("-%1-%2").arg(::geteuid()).arg(child)));
        }
        // The next run (here: the next start) clears what was left and puts the reserve back.
        MainWipeThread::removeLeftoverWork({volume.path()});
        QVERIFY(leftovers(volume.path()).isEmpty());
        if (!reserve.isEmpty())
            QCOMPARE(TestRoot::readFile(knob).trimmed(), reserve);
        QVERIFY(freeBytes(volume.path()) >= freeBefore - 1024 * 1024);
    }

    void erasedFileLeavesNoTraceOnTheMedium()
    {
        ScratchVolume volume(caseDir(), 32 * 1024 * 1024, true);
        if (volume.kind() != ScratchVolume::Ext4)
            QSKIP(qPrintable(volume.why()));
        const QByteArray mark = marker();
        QByteArray content;
        while (content.size() < 300000)
            content += mark;
        const QString file = volume.path() + QStringLiteral("/document.txt");
        QVERIFY(TestRoot::writeFile(file, content));
        volume.flush();

        MainWipeThread worker;
        QVERIFY(worker.OnFileWipeNow(file, 6, 0));
        QVERIFY(!QFile::exists(file));
        QVERIFY(volume.unmount());
        const QByteArray image = volume.image();
        QVERIFY(image.size() > 0);
        QVERIFY(!image.contains(mark));
    }

    void unusedSpaceLeavesNoTraceOfDeletedFiles()
    {
        ScratchVolume volume(caseDir(), 32 * 1024 * 1024, true);
        if (volume.kind() != ScratchVolume::Ext4)
            QSKIP(qPrintable(volume.why()));
        const QByteArray mark = marker();
        QByteArray content;
        while (content.size() < 200000)
            content += mark;
        for (int i = 0; i < 5; ++i)
            QVERIFY(TestRoot::writeFile(volume.path() + QStringLiteral("/old%1").arg(i), content));
        volume.flush();
        for (int i = 0; i < 5; ++i)
            QVERIFY(QFile::remove(volume.path() + QStringLiteral("/old%1").arg(i)));
        volume.flush();
        QVERIFY(volume.unmount());
        QVERIFY2(volume.image().contains(mark), "an ordinary delete leaves the data in the free blocks");

        QVERIFY(volume.remount());
        const APPWIPINGINFO done = runVolume(volume.path());
        QCOMPARE(done.status, QStringLiteral("Completed"));
        QVERIFY(leftovers(volume.path()).isEmpty());
        QVERIFY(volume.unmount());
        QVERIFY(!volume.image().contains(mark));
    }
};

QTEST_GUILESS_MAIN(TestUnusedSpace)
#include "tst_unusedspace.moc"
