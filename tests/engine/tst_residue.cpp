#include "app/VantorApp.h"
#include "engine/MainWipeThread.h"
#include "engine/WipeNote.h"
#include "engine/WipeTypes.h"
#include "platform/FileNames.h"
#include "platform/CommandRunner.h"
#include "records/LocalDb.h"
#include "reports/ReportsaveDialog.h"
#include "support/RecordingCommandRunner.h"
#include "support/ScratchMounts.h"
#include "support/TestRoot.h"
#include "support/TimeBounds.h"
#include "support/WorkerRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <grp.h>
#include <initializer_list>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>

// What is left on the medium after an erasure, on small images of the file
// systems users have, erased as a normal user and as the superuser: every
// marker written is gone from the raw image, or the item that should have
// taken it says why it could not. And the checks compare what the medium
// holds, not what the cache remembers.
namespace {

const uid_t kNobody = 65534;

// The test acting as an ordinary user (nobody) in all but its real ids: none
// of the superuser's rights, and a way back, taken at the latest when this goes.
class ActingUser
{
public:
    ActingUser() : m_groupCount(::getgroups(64, m_groups)) {}
    ~ActingUser() { becomeRoot(); }
    bool becomeNobody()
    {
        return ::setgroups(0, nullptr) == 0 && ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
    }
    void becomeRoot()
    {
        ::seteuid(0);
        ::setegid(0);
        ::setgroups(size_t(std::max(0, m_groupCount)), m_groups);
    }

private:
    gid_t m_groups[64];
    int m_groupCount;
};

// XFS writes what it logged to its home places every 30 seconds; for the
// length of a test that waits for it, every second. The setting is the
// machine's: what it was is put back.
class ShortWriteBack
{
public:
    ShortWriteBack()
    {
        QFile file(QString::fromLatin1(kFile));
        if (::geteuid() == 0 && file.open(QIODevice::ReadOnly))
            m_saved = file.readAll().trimmed();
        if (!m_saved.isEmpty() && !write("100"))
            m_saved.clear();
    }
    ~ShortWriteBack()
    {
        if (!m_saved.isEmpty())
            write(m_saved);
    }

private:
    static constexpr const char* kFile = "/proc/sys/fs/xfs/xfssyncd_centisecs";
    static bool write(const QByteArray& value)
    {
        QFile file(QString::fromLatin1(kFile));
        return file.open(QIODevice::WriteOnly) && file.write(value) == value.size();
    }
    QByteArray m_saved;
};

QByteArray marker(const char* kind)
{
    return QByteArray("MRK-") + kind + '-' +
           QByteArray::number(QRandomGenerator::global()->generate64(), 36).toUpper() + "-END";
}

QByteArray repeated(const QByteArray& mark, int bytes)
{
    QByteArray content;
    while (content.size() < bytes)
        content += mark;
    return content;
}

bool writeAt(const QString& path, const QByteArray& data, qint64 offset, int extraFlags = 0)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | extraFlags, 0644);
    if (fd < 0)
        return false;
    const bool ok =
        ::pwrite(fd, data.constData(), size_t(data.size()), offset) == data.size() && ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool clean(const APPWIPINGINFO& item)
{
    return item.status == QLatin1String("Completed") && item.note == NoteNone;
}

// Where byte `offset` of the open file lies on its device, or -1.
qint64 physicalOffset(int fd, qint64 offset)
{
    alignas(fiemap) unsigned char request[sizeof(fiemap) + sizeof(fiemap_extent)] = {};
    auto* map = reinterpret_cast<fiemap*>(request);
    map->fm_start = quint64(offset);
    map->fm_length = 1;
    map->fm_flags = FIEMAP_FLAG_SYNC;
    map->fm_extent_count = 1;
    if (::ioctl(fd, FS_IOC_FIEMAP, map) != 0 || map->fm_mapped_extents != 1)
        return -1;
    const fiemap_extent& extent = map->fm_extents[0];
    if (extent.fe_flags & (FIEMAP_EXTENT_UNKNOWN | FIEMAP_EXTENT_ENCODED | FIEMAP_EXTENT_DATA_INLINE))
        return -1;
    return qint64(extent.fe_physical + (quint64(offset) - extent.fe_logical));
}

// Flips one byte of the image behind the loop device, past every cache of
// the file system mounted from it.
bool flipByteOnMedium(const QString& image, qint64 at)
{
    if (at < 0)
        return false;
    const QByteArray path = QFile::encodeName(image);
    int fd = ::open(path.constData(), O_RDWR | O_DIRECT);
    if (fd < 0 && errno == EINVAL)
        fd = ::open(path.constData(), O_RDWR);
    void* block = nullptr;
    if (fd < 0 || ::posix_memalign(&block, 4096, 4096) != 0) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    const qint64 start = at / 4096 * 4096;
    auto* bytes = static_cast<unsigned char*>(block);
    bool ok = ::pread(fd, bytes, 4096, start) == 4096;
    bytes[at - start] ^= 0x01;
    ok = ok && ::pwrite(fd, bytes, 4096, start) == 4096 && ::fsync(fd) == 0;
    std::free(block);
    ::close(fd);
    return ok;
}

// A file system in an image on a loop device, mounted in the test's own
// folder; unmounted and detached when it goes, whatever the test did.
struct LoopVolume
{
    QString image;
    QString mnt;
    QString device;
    bool mounted = false;
    bool detachesItself = false; // the kernel detaches it once it is unmounted
    QStringList mountArgs;       // type and options, to mount it again

    bool unmount()
    {
        if (mounted)
            mounted = !runTool(QStringLiteral("umount"), {mnt});
        return !mounted;
    }
    ~LoopVolume()
    {
        // A device that detached itself may already be someone else's.
        if (unmount() && !detachesItself)
            detachLoop(device);
    }
};

// What a program of the machine prints for these arguments; *ran says whether
// it could be run at all (the recovery tools are not everywhere).
QByteArray toolOutput(const QString& program, const QStringList& args, bool* ran)
{
    QProcess p;
    p.start(program, args);
    *ran = p.waitForStarted(TimeBounds::kHangMs) && p.waitForFinished(120000) &&
           p.exitStatus() == QProcess::NormalExit;
    return *ran ? p.readAllStandardOutput() : QByteArray();
}

// A name as NTFS keeps it in its records and folder listings.
QByteArray utf16(const QByteArray& latin1)
{
    QByteArray wide;
    for (const char c : latin1)
        wide += QByteArray(1, c) + '\0';
    return wide;
}

// An item as the worker left it: the status its erasure gave, and its note.
APPWIPINGINFO outcomeOf(const MainWipeThread& worker, bool ok)
{
    APPWIPINGINFO item;
    item.status = ok ? QStringLiteral("Completed") : QStringLiteral("Failed");
    item.note = worker.note();
    item.noteSubject = worker.noteSubject();
    item.noteBytes = worker.noteBytes();
    item.moreNotes = worker.moreNotes();
    return item;
}

// The image's bytes with the file system's journal or log blanked: what a
// file erasure must leave clean by itself (what the log keeps is the volume
// note's to say). Empty when the log cannot be found.
QByteArray outsideTheLog(const QString& fs, const QString& image)
{
    QFile raw(image);
    if (!raw.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray medium = raw.readAll();
    bool ran = false;
    if (fs == QLatin1String("ext4")) {
        const QByteArray header = toolOutput(QStringLiteral("dumpe2fs"), {QStringLiteral("-h"), image}, &ran);
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Block size:\\s+(\\d+)")).match(QString::fromLatin1(header));
        const QByteArray blocks =
            toolOutput(QStringLiteral("debugfs"), {QStringLiteral("-R"), QStringLiteral("blocks <8>"), image}, &ran);
        const qint64 blockSize = size.captured(1).toLongLong();
        const QList<QByteArray> numbers = blocks.simplified().split(' ');
        if (blockSize <= 0 || numbers.size() < 2)
            return QByteArray();
        for (const QByteArray& n : numbers)
            medium.replace(int(n.toLongLong() * blockSize), int(blockSize), QByteArray(int(blockSize), '\0'));
        return medium;
    }
    if (fs == QLatin1String("xfs")) {
        QStringList args{QStringLiteral("-r")};
        for (const char* field : {"logstart", "logblocks", "blocksize", "agblocks", "agblklog"})
            args << QStringLiteral("-c") << QStringLiteral("sb 0") << QStringLiteral("-c")
                 << QStringLiteral("print %1").arg(QLatin1String(field));
        const QString text = QString::fromLatin1(toolOutput(QStringLiteral("xfs_db"), args << image, &ran));
        QHash<QString, qint64> sb;
        QRegularExpressionMatchIterator it =
            QRegularExpression(QStringLiteral("(\\w+) = (\\d+)")).globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            sb.insert(m.captured(1), m.captured(2).toLongLong());
        }
        const qint64 start = sb.value(QStringLiteral("logstart"));
        const qint64 agblklog = sb.value(QStringLiteral("agblklog"));
        const qint64 block = (start >> agblklog) * sb.value(QStringLiteral("agblocks")) +
                             (start & ((qint64(1) << agblklog) - 1));
        const qint64 bytes = sb.value(QStringLiteral("logblocks")) * sb.value(QStringLiteral("blocksize"));
        if (start <= 0 || bytes <= 0)
            return QByteArray();
        medium.replace(int(block * sb.value(QStringLiteral("blocksize"))), int(bytes), QByteArray(int(bytes), '\0'));
        return medium;
    }
    // btrfs keeps no log of that kind; its earlier tree blocks are the
    // copy-on-write note's to say: what counts is what its trees hold now.
    return toolOutput(QStringLiteral("btrfs"), {QStringLiteral("inspect-internal"), QStringLiteral("dump-tree"), image},
                      &ran);
}

} // namespace

class TestResidue : public QObject
{
    Q_OBJECT

private:
    // Other users go through it: in a short folder of its own, whatever the
    // checkout's folders let them reach.
    TestRoot m_root{TestRoot::Short};
    RecordingCommandRunner m_runner;
    QString m_noNamespace;
    int m_case = 0;

    // A new file system in an image on a loop device that ignores discard,
    // mounted; empty when it is mounted, else why that cannot be done here
    // (also when the test runs outside a mount namespace of its own).
    QString makeVolume(const QString& fs, qint64 megabytes, LoopVolume& v, const QString& options = QString(),
                       const QStringList& features = QStringList())
    {
        if (!m_noNamespace.isEmpty())
            return m_noNamespace;
        const QString base = m_root.base() + QStringLiteral("/case%1").arg(++m_case);
        v.image = base + QStringLiteral("/volume.img");
        v.mnt = base + QStringLiteral("/mnt");
        QFile f(v.image);
        if (!QDir().mkpath(v.mnt) || !f.open(QIODevice::WriteOnly) || !f.resize(megabytes * 1024 * 1024))
            return QStringLiteral("not possible here: cannot make an image in %1").arg(base);
        f.close();
        QFile::setPermissions(base, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                        QFileDevice::ExeOther);
        QString discardStaysOn;
        v.device = attachWithoutDiscard(v.image, &discardStaysOn);
        if (v.device.isEmpty())
            return QStringLiteral("not possible here: no loop device");
        if (!discardStaysOn.isEmpty())
            qWarning() << discardStaysOn << "- freed blocks may vanish from the image by themselves";
        const bool ext4 = fs == QLatin1String("ext4");
        const bool exfat = fs == QLatin1String("exfat");
        if (!runTool(QStringLiteral("mkfs.") + fs,
                     exfat ? QStringList{v.device}
                           : QStringList{ext4 ? QStringLiteral("-F") : QStringLiteral("-f"), QStringLiteral("-q")} +
                                 features + QStringList{v.device}))
            return QStringLiteral("not installed: mkfs.%1 (or it fails here)").arg(fs);
        // NTFS and exFAT through their FUSE drivers: file systems that keep
        // to themselves where the bytes they are given go.
        QStringList type = fs == QLatin1String("ntfs")
                               ? QStringList{QStringLiteral("-t"), QStringLiteral("ntfs-3g")}
                           : exfat ? QStringList{QStringLiteral("-t"), QStringLiteral("exfat-fuse")}
                                   : QStringList();
        if (!options.isEmpty())
            type << QStringLiteral("-o") << options;
        v.mountArgs = type;
        if (!runTool(QStringLiteral("mount"), type + QStringList{v.device, v.mnt}))
            return QStringLiteral("not possible here: cannot mount %1").arg(fs);
        v.mounted = true;
        // Even a test that dies leaves no loop device behind.
        v.detachesItself = detachWhenUnused(v.device);
        return QString();
    }

    // Mounts a volume that was unmounted (and so detached) again, as before.
    // A loop device let go of elsewhere at that moment (mounts come and go
    // beside the suite) once left the device found for the image without a
    // file system to mount: it is let go of and the image attached afresh.
    bool mountAgain(LoopVolume& v)
    {
        for (int attempt = 0;; ++attempt) {
            QString discardStaysOn;
            v.device = attachWithoutDiscard(v.image, &discardStaysOn);
            if (v.device.isEmpty())
                return false;
            if (runTool(QStringLiteral("mount"), v.mountArgs + QStringList{v.device, v.mnt}))
                break;
            detachLoop(v.device);
            if (attempt == 2)
                return false;
        }
        v.mounted = true;
        v.detachesItself = detachWhenUnused(v.device);
        return true;
    }

    // Unmounts the volume and gives the markers its image still holds, as
    // bytes (names also as the UTF-16 that NTFS and exFAT keep them in) and
    // as sleuthkit lists deleted entries, where it knows the file system.
    QByteArrayList leftOnMedium(LoopVolume& v, const QByteArrayList& markers)
    {
        QByteArrayList left;
        if (!v.unmount())
            return {"(the volume could not be unmounted)"};
        QFile raw(v.image);
        if (!raw.open(QIODevice::ReadOnly))
            return {"(the image cannot be read)"};
        const QByteArray medium = raw.readAll();
        QProcess fls;
        fls.start(QStringLiteral("fls"), {QStringLiteral("-r"), QStringLiteral("-d"), QStringLiteral("-p"), v.image});
        const QByteArray listed = fls.waitForFinished(120000) ? fls.readAllStandardOutput() : QByteArray();
        for (const QByteArray& mark : markers) {
            QByteArray wide;
            for (char c : mark)
                wide.append(c).append('\0');
            if (medium.contains(mark) || medium.contains(wide))
                left << mark;
            else if (listed.contains(mark))
                left << mark + " (fls)";
        }
        return left;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        CommandRunner::setInstance(&m_runner);
        MainWipeThread::s_startPauseMs = 0;
        MainWipeThread::s_progressIntervalMs = 0;
        // Every mount of this test lives in a mount namespace of its own, so
        // nothing is left mounted on the machine whatever happens to the test.
        m_noNamespace = enterOwnMountNamespace();
        MainWipeThread::s_livePauseMs = 0;
        QCOMPARE(VantorApp::GetInstance()->m_localDb.initDb().type(), QSqlError::NoError);
        // The normal user must be able to reach the volumes inside the test's root.
        QFile::setPermissions(m_root.base(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner | QFileDevice::ExeOther);
    }

    void cleanupTestCase() { CommandRunner::setInstance(nullptr); }

    // Rows for ext4 (of the size given), XFS and btrfs, each as the users given.
    static void addVolumeRows(qint64 ext4Megabytes, std::initializer_list<bool> asUser)
    {
        QTest::addColumn<QString>("fs");
        QTest::addColumn<qint64>("megabytes");
        QTest::addColumn<bool>("asUser");
        for (bool user : asUser) {
            const char* who = user ? "normal user" : "superuser";
            for (const auto& [fs, megabytes] : {std::pair{"ext4", ext4Megabytes}, std::pair{"xfs", qint64(300)},
                                                std::pair{"btrfs", qint64(128)}})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(fs), QLatin1String(who))))
                    << QString::fromLatin1(fs) << megabytes << user;
        }
    }

    void markersAreGone_data()
    {
        addVolumeRows(96, {true, false});
    }

    void markersAreGone()
    {
        QFETCH(QString, fs);
        QFETCH(qint64, megabytes);
        QFETCH(bool, asUser);
        LoopVolume volume;
        const QString cannot = makeVolume(fs, megabytes, volume);
        if (!cannot.isEmpty())
            QSKIP(qPrintable(cannot));
        const QString& mnt = volume.mnt;
        QVERIFY(::chown(QFile::encodeName(mnt).constData(), kNobody, kNobody) == 0);

        // Deleted files: their blocks are free, their content still there;
        // their names too, wherever the file system kept them. A short text
        // file may live inside the file system's own bookkeeping.
        const QByteArray deleted = marker("DEL");
        const QByteArray note = marker("NOTE");
        const QByteArray name = marker("NAME");
        QStringList old;
        for (int i = 0; i < 6; ++i)
            old << mnt + QLatin1Char('/') + QString::fromLatin1(name) + QString::number(i);
        old << mnt + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".txt");
        for (int i = 0; i < 6; ++i)
            QVERIFY(writeAt(old.at(i), repeated(deleted, 1024 * 1024), 0));
        QVERIFY(writeAt(old.last(), repeated(note, 312).left(312), 0));
        ::sync();
        for (const QString& f : old)
            QVERIFY(QFile::remove(f));
        // A sparse file whose size is far beyond the volume, with data at its end.
        const QByteArray sparse = marker("SPARSE");
        const QString sparseFile = mnt + QStringLiteral("/sparse");
        QVERIFY(writeAt(sparseFile, repeated(sparse, 256 * 1024), 2 * megabytes * 1024 * 1024));
        // A file that gets more data while it is erased.
        const QByteArray grown = marker("GROWN");
        const QString growingFile = mnt + QStringLiteral("/growing");
        QVERIFY(writeAt(growingFile, QByteArray(512 * 1024, 'g'), 0));
        for (const QString& f : {sparseFile, growingFile})
            QVERIFY(::chown(QFile::encodeName(f).constData(), kNobody, kNobody) == 0);
        ::sync();

        // The erasure, as the user or as the superuser.
        APPWIPINGINFO space;
        space.type = APPWIPINGINFO::UnusedSpace;
        space.path = mnt;
        space.algorithmId = 6;
        space.verification = 1;
        ActingUser user;
        if (asUser)
            QVERIFY(user.becomeNobody());
        MainWipeThread worker;
        worker.setItems({space});
        worker.setChunkSize(16 * 1024 * 1024);
        bool appended = false;
        connect(
            &worker, &MainWipeThread::WipingStatus, &worker,
            [&](qint64, const QString& path) {
                if (path == growingFile && !appended)
                    appended = writeAt(growingFile, repeated(grown, 256 * 1024), 0, O_APPEND);
            },
            Qt::DirectConnection);
        QList<APPWIPINGINFO> files;
        for (const QString& f : {sparseFile, growingFile}) {
            APPWIPINGINFO item;
            item.path = f;
            worker.clearNote();
            item.status =
                worker.OnFileWipeNow(f, 6, 1) ? QStringLiteral("Completed") : QStringLiteral("Failed");
            item.note = worker.note();
            files << item;
        }
        worker.clearNote();
        const bool spaceOk = worker.OnWipeUnusedSpace(mnt, 0, 6, 1);
        space.status = spaceOk ? QStringLiteral("Completed") : QStringLiteral("Failed");
        space.note = worker.note();
        space.noteBytes = worker.noteBytes();
        user.becomeRoot();
        qInfo() << fs << (asUser ? "user" : "root") << "sparse" << files.at(0).status << files.at(0).note
                << "growing" << files.at(1).status << files.at(1).note << "space" << space.status
                << space.note << space.noteBytes;
        QVERIFY(appended);

        QVERIFY(QDir(mnt)
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                    .filter(QStringLiteral("lost+found"))
                    .size() ==
                QDir(mnt)
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                    .size());
        QVERIFY(volume.unmount());
        QFile raw(volume.image);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QByteArray medium = raw.readAll();

        // A sparse file is overwritten where it holds data, never filled.
        QCOMPARE(files.at(0).status, QStringLiteral("Completed"));
        QCOMPARE(files.at(1).status, QStringLiteral("Completed"));
        const bool copyOnWrite = fs == QLatin1String("btrfs");
        QCOMPARE(files.at(0).note, copyOnWrite ? int(NoteCopyOnWrite) : int(NoteNone));
        // The superuser gets the whole free space, reserve included, where
        // the file system gives it to files; XFS keeps a few blocks in every
        // allocation group from any file, which is said with their amount.
        // A normal user is told what was kept from him.
        if (!asUser && fs == QLatin1String("xfs")) {
            QCOMPARE(space.note, int(NoteUncovered));
            QVERIFY(space.noteBytes > 0);
        } else if (!asUser) {
            QVERIFY2(clean(space), qPrintable(wipeNoteText(space)));
        }
        if (asUser && fs != QLatin1String("btrfs"))
            QCOMPARE(space.note, int(NoteReservedByUser));
        const struct
        {
            QByteArray mark;
            bool owned; // the file item that held it claims it erased
        } found[] = {{deleted, false},
                     {note, false},
                     {name, false},
                     {sparse, clean(files.at(0))},
                     {grown, clean(files.at(1))}};
        QByteArrayList left;
        for (const auto& f : found) {
            if (medium.contains(f.mark))
                left << f.mark;
        }
        qInfo() << "left on the medium:" << left;
        for (const auto& f : found) {
            if (!medium.contains(f.mark))
                continue;
            QVERIFY2(space.status == QLatin1String("Failed") && space.note != NoteNone,
                     qPrintable(QStringLiteral("%1 left, unused space says %2")
                                    .arg(QString::fromLatin1(f.mark), space.status)));
            QVERIFY2(
                !f.owned,
                qPrintable(
                    QStringLiteral("%1 left, its file says Completed").arg(QString::fromLatin1(f.mark))));
        }
    }

    // ext4 with inline_data keeps a small file's contents inside its inode,
    // and an inode keeps its attributes there too; a file removed with rm
    // leaves both in its freed inode. The unused-space erasure takes every
    // free inode, so none of it is left; or it fails and says how many it
    // could not reach.
    void freedInodes_data()
    {
        QTest::addColumn<bool>("asUser");
        QTest::newRow("superuser") << false;
        QTest::newRow("normal user") << true;
    }

    void freedInodes()
    {
        QFETCH(bool, asUser);
        LoopVolume volume;
        const QString cannot = makeVolume(QStringLiteral("ext4"), 32, volume, QString(),
                                          {QStringLiteral("-O"), QStringLiteral("inline_data"), QStringLiteral("-I"),
                                           QStringLiteral("512")});
        if (!cannot.isEmpty())
            QSKIP(qPrintable(cannot));
        const QString& mnt = volume.mnt;
        QVERIFY(::chown(QFile::encodeName(mnt).constData(), kNobody, kNobody) == 0);
        const QByteArray tiny = marker("TINY");
        const QByteArray small = marker("INLINE");
        const QByteArray comment = marker("COMMENT");
        QStringList files;
        for (int i = 0; i < 20; ++i) {
            files << mnt + QStringLiteral("/f%1").arg(i);
            QVERIFY(writeAt(files.last(), i % 2 ? tiny : repeated(small, 300).left(300), 0));
            QVERIFY(::setxattr(QFile::encodeName(files.last()).constData(), "user.comment", comment.constData(),
                               size_t(comment.size()), 0) == 0);
        }
        QVERIFY(volume.unmount());
        QVERIFY(mountAgain(volume));
        for (const QString& f : files)
            QVERIFY(QFile::remove(f));
        QVERIFY(volume.unmount());
        QVERIFY(mountAgain(volume));
        const QByteArrayList markers{tiny, small, comment};
        QFile before(volume.image);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray old = before.readAll();
        for (const QByteArray& mark : markers)
            QVERIFY2(old.contains(mark), "the removed files are not on the medium: no test");

        ActingUser user;
        if (asUser)
            QVERIFY(user.becomeNobody());
        MainWipeThread worker;
        worker.setChunkSize(16 * 1024 * 1024);
        const APPWIPINGINFO space = outcomeOf(worker, worker.OnWipeUnusedSpace(mnt, 0, 6, 0));
        user.becomeRoot();
        qInfo() << (asUser ? "user" : "root") << space.status << wipeNoteRecordText(space);
        const QByteArrayList left = leftOnMedium(volume, markers);
        qInfo() << "left:" << left;
        QVERIFY2(left.isEmpty() || (space.status == QLatin1String("Failed") && space.note != NoteNone),
                 qPrintable(QString::fromLatin1(left.join(' '))));
        if (!asUser)
            QVERIFY2(left.isEmpty() || (space.note == NoteInodesLeft && space.noteBytes > 0),
                     qPrintable(wipeNoteRecordText(space)));
    }

    // A file overwritten through FUSE (where the note says the driver
    // decides) whose name was given to another file meanwhile: the item
    // fails, and its note says it was emptied and why its name stayed, not
    // the FUSE note.
    void failedRowKeepsItsReason()
    {
        LoopVolume volume;
        const QString cannot = makeExfatVolume(32, volume);
        if (!cannot.isEmpty())
            QSKIP(qPrintable(cannot));
        const QString path = volume.mnt + QStringLiteral("/report.txt");
        QVERIFY(writeAt(path, QByteArray(4 * 1024 * 1024, 'r'), 0));
        MainWipeThread worker;
        worker.setChunkSize(1024 * 1024);
        bool swapped = false;
        connect(
            &worker, &MainWipeThread::WipingStatus, &worker,
            [&](qint64 done, const QString& shown) {
                if (shown == path && done > 0 && !swapped)
                    swapped = QFile::rename(path, path + QStringLiteral(".moved")) && writeAt(path, "new", 0);
            },
            Qt::DirectConnection);
        const APPWIPINGINFO item = outcomeOf(worker, worker.OnFileWipeNow(path, 6, 0));
        QVERIFY(swapped);
        QCOMPARE(item.status, QStringLiteral("Failed"));
        // Its contents went before the swap was seen: the row says so.
        QCOMPARE(item.note, int(NoteEmptiedNotRemoved));
        QVERIFY(wipeNoteText(item).startsWith(QStringLiteral("Not erased: %1 was overwritten and emptied").arg(path)));
        QCOMPARE(TestRoot::readFile(path), QByteArray("new"));
        QCOMPARE(QFileInfo(path + QStringLiteral(".moved")).size(), qint64(0));
    }

    // btrfs that compresses everything it is given never runs full on a
    // fill of constant patterns: the fill writes random data instead, and
    // the item says so; or it fails with the reason and what to do.
    void fillThatCompresses()
    {
        LoopVolume volume;
        const QString cannot = makeVolume(QStringLiteral("btrfs"), 128, volume, QStringLiteral("compress-force=zstd"));
        if (!cannot.isEmpty())
            QSKIP(qPrintable(cannot));
        const QByteArray deleted = marker("PACKED");
        const QString old = volume.mnt + QStringLiteral("/old");
        QVERIFY(writeAt(old, repeated(deleted, 4 * 1024 * 1024), 0));
        ::sync();
        QVERIFY(QFile::remove(old));
        ::sync();
        MainWipeThread worker;
        worker.setChunkSize(16 * 1024 * 1024);
        // "00 01 00 01": constant patterns only.
        const APPWIPINGINFO space = outcomeOf(worker, worker.OnWipeUnusedSpace(volume.mnt, 0, 3, 0));
        qInfo() << space.status << wipeNoteRecordText(space);
        const QByteArrayList left = leftOnMedium(volume, {deleted});
        if (space.status == QLatin1String("Completed")) {
            QCOMPARE(space.note, int(NoteFillRandom));
            QVERIFY2(left.isEmpty(), left.join(' ').constData());
        } else {
            QVERIFY2(space.note == NoteFillCompressed || space.note == NoteFillNeverFull,
                     qPrintable(wipeNoteText(space)));
        }
    }

    // What programs note in a file's extended attributes (the address it
    // was downloaded from, a comment) goes with the file: short values that
    // lie inside the inode, values that take a block of attributes, and (on
    // XFS) a value too long for such a block, which lies in blocks of its own.
    // Afterwards neither value nor name is left outside the file system's
    // log, or the item says where it may stay.
    void attributesAreGone_data()
    {
        QTest::addColumn<QString>("fs");
        QTest::addColumn<qint64>("megabytes");
        QTest::addColumn<bool>("asUser");
        QTest::addColumn<int>("longBytes");
        for (bool user : {false, true}) {
            const char* who = user ? "normal user" : "superuser";
            for (const auto& [fs, megabytes] :
                 {std::pair{"ext4", qint64(32)}, std::pair{"xfs", qint64(300)}, std::pair{"btrfs", qint64(128)}}) {
                for (const auto& [place, bytes] : {std::pair{"in the inode", 0}, std::pair{"in a block", 600},
                                                   std::pair{"in blocks of its own", 6000}}) {
                    // Only XFS keeps a value that long outside its block of attributes.
                    if (bytes > 600 && QLatin1String(fs) != QLatin1String("xfs"))
                        continue;
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3").arg(QLatin1String(fs), QLatin1String(who),
                                                                              QLatin1String(place))))
                        << QString::fromLatin1(fs) << megabytes << user << bytes;
                }
            }
        }
    }

    void attributesAreGone()
    {
        QFETCH(QString, fs);
        QFETCH(qint64, megabytes);
        QFETCH(bool, asUser);
        QFETCH(int, longBytes);
        const ShortWriteBack quick;
        LoopVolume volume;
        const QString cannot = makeVolume(fs, megabytes, volume);
        if (!cannot.isEmpty())
            QSKIP(qPrintable(cannot));
        const QString path = volume.mnt + QStringLiteral("/download.pdf");
        QVERIFY(writeAt(path, QByteArray(5000, 'c'), 0));
        QVERIFY(::chown(QFile::encodeName(volume.mnt).constData(), kNobody, kNobody) == 0);
        QVERIFY(::chown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0);
        const QByteArray shortValue = marker("SHORT");
        const QByteArray shortName = "user." + marker("SNAME");
        const QByteArray secondValue = marker("SECOND");
        const QByteArray longValue = repeated(marker("LONG"), longBytes).left(longBytes);
        const QByteArray longName = "user." + marker("LNAME");
        QList<std::pair<QByteArray, QByteArray>> attributes{{shortName, shortValue},
                                                            {"user.xdg.origin.url", secondValue}};
        QByteArrayList markers{shortValue, shortName.mid(5), secondValue};
        if (longBytes > 0) {
            attributes.append({longName, longValue});
            markers << longValue.left(30) << longName.mid(5);
        }
        for (const auto& [name, value] : attributes)
            QVERIFY2(::setxattr(QFile::encodeName(path).constData(), name.constData(), value.constData(),
                                size_t(value.size()), 0) == 0,
                     ::strerror(errno));
        // An old file: its attributes lie in their home places, not only in the log.
        QVERIFY(volume.unmount());
        QVERIFY(mountAgain(volume));
        const QByteArray before = outsideTheLog(fs, volume.image);
        QVERIFY(!before.isEmpty());
        for (const QByteArray& mark : markers)
            QVERIFY2(before.contains(mark), mark.constData());

        ActingUser user;
        if (asUser)
            QVERIFY(user.becomeNobody());
        MainWipeThread worker;
        const APPWIPINGINFO item = outcomeOf(worker, worker.OnFileWipeNow(path, 6, 0));
        user.becomeRoot();
        qInfo() << fs << (asUser ? "user" : "root") << item.status << wipeNoteRecordText(item);
        QCOMPARE(item.status, QStringLiteral("Completed"));
        QVERIFY(!QFile::exists(path));
        QVERIFY(volume.unmount());
        const QByteArray after = outsideTheLog(fs, volume.image);
        QVERIFY(!after.isEmpty());
        QByteArrayList left;
        for (const QByteArray& mark : markers) {
            if (after.contains(mark))
                left << mark;
        }
        qInfo() << "left outside the log:" << left;
        // Earlier values may stay in the journal or log, inside the inode
        // (short ones too): the row names the attributes and those places.
        const QString noted = wipeNoteRecordText(item);
        QVERIFY2(noted.contains(QString::fromLatin1(shortName)) && noted.contains(QLatin1String("journal or log")),
                 qPrintable(noted));
        // XFS frees the blocks of a value of their own as they were, and
        // keeps them back from every file: the item says so. Anything else
        // it holds is gone with the file.
        if (fs == QLatin1String("xfs")) {
            QCOMPARE(item.note, longBytes > 600 ? int(NoteAttributesStay) : int(NoteAttributeValuesStay));
            const QByteArrayList stays = longBytes > 600 ? QByteArrayList{longValue.left(30)} : QByteArrayList();
            QVERIFY2(left.isEmpty() || left == stays, left.join(' ').constData());
            return;
        }
        // Where the file system frees the old places of the attributes as they
        // were (an ext4 block of attributes), the item says so; as the
        // administrator the values in an ext4 block are written over first.
        QVERIFY2(left.isEmpty() || item.note == NoteAttributeCopies, qPrintable(QString::fromLatin1(left.join(' '))));
        if (!asUser && fs == QLatin1String("ext4")) {
            QVERIFY(!left.contains(shortValue));
            QVERIFY(!left.contains(secondValue));
            QVERIFY(!left.contains(longValue.left(30)));
        }
        if (left.isEmpty())
            return;
        // What the note advises, done by the administrator, leaves nothing.
        QVERIFY(mountAgain(volume));
        MainWipeThread space;
        space.setChunkSize(16 * 1024 * 1024);
        const bool spaceOk = space.OnWipeUnusedSpace(volume.mnt, 0, 6, 0);
        const APPWIPINGINFO spaceItem = outcomeOf(space, spaceOk);
        qInfo() << "unused space:" << spaceOk << wipeNoteRecordText(spaceItem);
        QVERIFY(volume.unmount());
        const QByteArray cleared = outsideTheLog(fs, volume.image);
        QByteArrayList still;
        for (const QByteArray& mark : markers) {
            if (cleared.contains(mark))
                still << mark;
        }
        qInfo() << "left after the unused-space erasure:" << still;
        QVERIFY2(still.isEmpty() || (!spaceOk && spaceItem.note != NoteNone),
                 qPrintable(QString::fromLatin1(still.join(' '))));
    }

    // In a run, files whose attributes XFS must write home first stay open
    // until it has, and are let go before the run ends: chosen one by one
    // and met in a chosen folder, their attributes are gone from the medium
    // and their items carry no note.
    void attributesGoInARun()
    {
        const ShortWriteBack quick;
        LoopVolume volume;
        const QString cannot = makeVolume(QStringLiteral("xfs"), 300, volume);
        if (!cannot.isEmpty())
            QSKIP(qPrintable(cannot));
        const QString& mnt = volume.mnt;
        QVERIFY(QDir().mkpath(mnt + QStringLiteral("/folder")));
        const QStringList files{mnt + QStringLiteral("/one.pdf"), mnt + QStringLiteral("/two.pdf"),
                                mnt + QStringLiteral("/folder/three.pdf")};
        QByteArrayList markers;
        for (const QString& file : files) {
            QVERIFY(writeAt(file, QByteArray(5000, 'c'), 0));
            markers << marker("URL") << repeated(marker("COMMENT"), 900).left(900);
            const QByteArray native = QFile::encodeName(file);
            QVERIFY(::setxattr(native.constData(), "user.xdg.origin.url", markers.at(markers.size() - 2).constData(),
                               size_t(markers.at(markers.size() - 2).size()), 0) == 0);
            QVERIFY(::setxattr(native.constData(), "user.comment", markers.last().constData(),
                               size_t(markers.last().size()), 0) == 0);
        }
        QVERIFY(volume.unmount());
        QVERIFY(mountAgain(volume));
        QList<APPWIPINGINFO> items;
        for (const QString& path : {files.at(0), files.at(1), mnt + QStringLiteral("/folder")}) {
            APPWIPINGINFO item;
            item.path = path;
            item.type = path.endsWith(QLatin1String("folder")) ? APPWIPINGINFO::Folder : APPWIPINGINFO::File;
            item.algorithmId = 6;
            items << item;
        }
        MainWipeThread worker;
        worker.setItems(JobList(items));
        // While the files wait, the window already has every item's outcome
        // and the run's last progress: the erased files are still open then.
        const auto heldNow = [&] {
            int held = 0;
            for (int fd = 0; fd < 4096; ++fd) {
                char target[PATH_MAX];
                const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
                const ssize_t size = ::readlink(link.constData(), target, sizeof target);
                const QString path = QFile::decodeName(QByteArray(target, int(std::max<ssize_t>(size, 0))));
                held += path.startsWith(mnt) && path.endsWith(QLatin1String("(deleted)"));
            }
            return held;
        };
        // Progress as a window gets it: no more often than its interval,
        // which this short run never reaches, so only what the run forces goes.
        MainWipeThread::s_progressIntervalMs = 60000;
        const auto restoreInterval = qScopeGuard([] { MainWipeThread::s_progressIntervalMs = 0; });
        int reported = 0;
        int heldWhenAllReported = -1;
        int heldWhenEndShown = -1;
        connect(
            &worker, &MainWipeThread::WipingStatus, &worker,
            [&](qint64, const QString& path) {
                if (path == items.last().path)
                    heldWhenEndShown = std::max(heldWhenEndShown, heldNow());
            },
            Qt::DirectConnection);
        connect(
            &worker, &MainWipeThread::ItemsFinished, &worker,
            [&](const QVector<WipeItemOutcome>& outcomes) {
                reported += outcomes.size();
                if (reported >= items.size() && heldWhenAllReported < 0)
                    heldWhenAllReported = heldNow();
            },
            Qt::DirectConnection);
        worker.start();
        QVERIFY(worker.wait(120000));
        QCOMPARE(heldWhenAllReported, int(files.size()));
        QCOMPARE(heldWhenEndShown, int(files.size()));
        // The values are gone from everything but the file system's log,
        // which the files' rows name as where they may still be read.
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(worker.items().at(i).status, QStringLiteral("Completed"));
            const int note = worker.items().at(i).note;
            if (i < 2)
                QCOMPARE(note, int(NoteAttributeValuesStay));
            else
                QVERIFY2(note == NoteNone || note == NoteAttributeValuesStay, qPrintable(QString::number(note)));
        }
        QVERIFY(volume.unmount());
        const QByteArray after = outsideTheLog(QStringLiteral("xfs"), volume.image);
        QVERIFY(!after.isEmpty());
        for (const QByteArray& mark : markers)
            QVERIFY2(!after.contains(mark.left(30)), mark.left(30).constData());
    }

    // A file overwritten where the file system may keep what the overwrite
    // did not reach: its status stays "Completed", and the reason stands in
    // its record and in the report of the run. What may stay of the names
    // is said once for the volume: by the first file's record, not the second's.
    void fileNoteInRecordAndReport_data()
    {
        QTest::addColumn<QString>("fs");
        QTest::addColumn<int>("note");
        QTest::newRow("btrfs: earlier copies") << "btrfs" << int(NoteCopyOnWrite);
        QTest::newRow("ntfs through FUSE: not known") << "ntfs" << int(NoteUnconfirmed);
        QTest::newRow("ext4: names only") << "ext4" << int(NoteNone);
        QTest::newRow("xfs: names, also in small folders' inodes") << "xfs" << int(NoteNone);
    }

    void fileNoteInRecordAndReport()
    {
        QFETCH(QString, fs);
        QFETCH(int, note);
        LoopVolume volume;
        const QString cannot =
            makeVolume(fs, fs == QLatin1String("btrfs") ? 128 : (fs == QLatin1String("xfs") ? 300 : 32), volume);
        if (!cannot.isEmpty())
            QSKIP(qPrintable(cannot));
        const QString& mnt = volume.mnt;
        QVERIFY(writeAt(mnt + QStringLiteral("/secret.txt"), QByteArray(5000, 's'), 0));
        QVERIFY(writeAt(mnt + QStringLiteral("/second.txt"), QByteArray(5000, 's'), 0));

        VantorApp* app = VantorApp::GetInstance();
        const QString id = QStringLiteral("Local%1").arg(m_case);
        {
            LocalDb::Connection c(QStringLiteral("test"));
            QSqlQuery q(c.db());
            q.prepare(QStringLiteral("INSERT INTO ProcessInfo (ProcessID, ProcessType, ProcessStartTime) "
                                     "VALUES (?, '2', ?)"));
            q.addBindValue(id);
            q.addBindValue(VantorApp::OnChangeDateTime());
            QVERIFY(q.exec());
        }
        app->ErasureKind = 2;
        APPWIPINGINFO file;
        file.path = mnt + QStringLiteral("/secret.txt");
        file.type = APPWIPINGINFO::File;
        file.algorithmId = 6;
        APPWIPINGINFO second = file;
        second.path = mnt + QStringLiteral("/second.txt");
        MainWipeThread worker;
        worker.setItems({file, second});
        worker.start();
        QVERIFY(worker.wait(60000));
        QVERIFY(writeWorkerRecords(worker, id));
        const APPWIPINGINFO& done = worker.items().at(0);
        QCOMPARE(done.status, QStringLiteral("Completed"));
        QCOMPARE(done.note, note);
        QCOMPARE(done.volumeNote, int(fs == QLatin1String("xfs") ? NoteNamesInInodes : NoteNamesKept));
        QCOMPARE(done.volumeNoteSubject, mnt);
        QCOMPARE(worker.items().at(1).volumeNote, int(NoteNone));
        QVERIFY(!QFile::exists(file.path));

        LocalDb db;
        QVERIFY(db.OnSelectFromFileDataInfo(id));
        QCOMPARE(db.m_fileDataInfo.size(), 2);
        QCOMPARE(db.m_fileDataInfo.at(0).FileStatus, QStringLiteral("Completed"));
        const QString error = db.m_fileDataInfo.at(0).Error;
        QCOMPARE(error, wipeNoteRecordText(done));
        QVERIFY(error.contains(QStringLiteral("Names of the files and folders erased on ") + mnt));
        QCOMPARE(db.m_fileDataInfo.at(1).Error, wipeNoteRecordText(worker.items().at(1)));
        QVERIFY(!db.m_fileDataInfo.at(1).Error.contains(QLatin1String("Names of the files")));

        QString written;
        QVERIFY(ReportsaveDialog::OnCreateReportsinXML(id, m_root.base(), &written));
        const QByteArray xml = TestRoot::readFile(written);
        QVERIFY(xml.contains("<Component name = \"File Status:\" type =\"string\">Completed</Component>"));
        QVERIFY2(xml.contains(
                     ("<Component name = \"File Note:\" type =\"string\">" + error + "</Component>").toUtf8()),
                 xml.mid(xml.indexOf("File Note:")).left(600).constData());
        QCOMPARE(xml.count("Names of the files and folders erased on"), 1);
        // The PDF puts the note under its file's line, the preview beside the run's status.
        QVERIFY(ReportsaveDialog::OnCreateReportsinPdf(id, m_root.base(), &written));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {written, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        // The note wraps where the line ends, inside its path too, and the
        // text tool joins a word broken at a hyphen.
        const auto unwrapped = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("[\\s-]"))); };
        const QString pdf = unwrapped(QString::fromUtf8(text.readAllStandardOutput()));
        QCOMPARE(pdf.contains(QLatin1String("Overwritten")), note != NoteNone);
        QVERIFY(pdf.contains(unwrapped(error)));
        QCOMPARE(pdf.count(unwrapped(QStringLiteral("Names of the files and folders"))), 1);
        ReportInput input;
        QVERIFY(ReportData::load(db, id, &input));
        const QString preview = ReportData::htmlPreview(input, QString(), {}, QString(), m_root.base());
        QCOMPARE(preview.contains(QLatin1String("Overwritten")), note != NoteNone);
        // The preview says the notes as the summary does, the volume's on a line of its own.
        QVERIFY(preview.contains(
            wipeNoteText(done).toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"))));
    }

    // A file with two reasons of its own (overwritten on a volume that keeps
    // earlier copies, and its name kept by a folder that allows no removal):
    // its row says both, the advice once at the end, and the report reads
    // the record back to the same words.
    void everyReasonReachesTheRecord()
    {
        LoopVolume volume;
        const QString cannot = makeVolume(QStringLiteral("btrfs"), 128, volume);
        if (!cannot.isEmpty())
            QSKIP(qPrintable(cannot));
        const QString folder = volume.mnt + QStringLiteral("/kept");
        const QString path = folder + QStringLiteral("/secret.txt");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeAt(path, QByteArray(5000, 's'), 0));
        QCOMPARE(QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+a"), folder}), 0);
        const auto release = qScopeGuard(
            [&folder] { QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-a"), folder}); });
        APPWIPINGINFO file;
        file.path = path;
        file.type = APPWIPINGINFO::File;
        file.algorithmId = 6;
        MainWipeThread worker;
        worker.setItems({file});
        worker.start();
        QVERIFY(worker.wait(60000));
        const APPWIPINGINFO done = worker.items().at(0);
        const QString record = wipeNoteRecordText(done);
        QVERIFY2(record.contains(QStringLiteral("Overwritten, but its name could not be removed: ") + folder),
                 qPrintable(record));
        QVERIFY2(record.contains(QStringLiteral("keeps earlier copies of the data")), qPrintable(record));
        const QString advice = QStringLiteral("Erase the unused space of that volume to finish.");
        QCOMPARE(record.count(advice), 1);
        QVERIFY(record.endsWith(advice));
        QCOMPARE(recordNoteText(record), wipeNoteText(done));
    }

    // One byte changes on the medium after the chunk was flushed, while the
    // cache still holds what was written: the check must see the change.
    // Two chunks of several I/O blocks; the first chunk's first check meets it.
    void checkReadsTheMedium_data()
    {
        QTest::addColumn<int>("algorithm");
        QTest::addColumn<bool>("erased");
        QTest::addColumn<int>("compares");
        QTest::newRow("flush then compare: the chunk fails") << 6 << false << 2;
        QTest::newRow("read back, rewrite, read again: repaired") << 0 << true << 5;
    }

    void checkReadsTheMedium()
    {
        QFETCH(int, algorithm);
        QFETCH(bool, erased);
        LoopVolume volume;
        const QString cannot = makeVolume(QStringLiteral("ext4"), 32, volume);
        if (!cannot.isEmpty())
            QSKIP(qPrintable(cannot));
        const QString& mnt = volume.mnt;
        const QString path = mnt + QStringLiteral("/file");
        QVERIFY(writeAt(path, QByteArray(3 * 1024 * 1024 / 2, 'x'), 0));

        MainWipeThread worker;
        worker.context().setBlockSize(64 * 1024);
        worker.setChunkSize(1024 * 1024);
        WipeContext& ctx = worker.context();
        bool flipped = false;
        ctx.beforeReadBack = [&](qint64 offset, qint64 length) {
            if (flipped)
                return;
            const qint64 at = offset + length / 2 + 1234;
            // What was written goes back into the cache first, so a check
            // answered from memory would see no change.
            QByteArray cached(int(length), '\0');
            const int other = ::open(QFile::encodeName(path).constData(), O_RDONLY);
            flipped = other >= 0 && ::pread(other, cached.data(), size_t(length), offset) == length &&
                      flipByteOnMedium(volume.image, physicalOffset(ctx.fd, at));
            if (other >= 0)
                ::close(other);
        };
        QCOMPARE(worker.OnFileWipeNow(path, algorithm, 0), erased);
        QVERIFY(flipped);
        QTEST(ctx.compareCount, "compares");
        QCOMPARE(worker.bytesDone(), qint64(erased ? 3 * 1024 * 1024 / 2 : 512 * 1024));
    }

    // ---- unused space: the file table, the root folder, the progress ----

    // An exFAT image through its FUSE driver, on a loop device as makeVolume
    // makes the others; empty when it is mounted, else why it cannot be.
    QString makeExfatVolume(qint64 megabytes, LoopVolume& v)
    {
        if (!m_noNamespace.isEmpty())
            return m_noNamespace;
        const QString base = m_root.base() + QStringLiteral("/case%1").arg(++m_case);
        v.image = base + QStringLiteral("/volume.img");
        v.mnt = base + QStringLiteral("/mnt");
        QFile f(v.image);
        if (!QDir().mkpath(v.mnt) || !f.open(QIODevice::WriteOnly) || !f.resize(megabytes * 1024 * 1024))
            return QStringLiteral("not possible here: cannot make an image in %1").arg(base);
        f.close();
        QString discardStaysOn;
        v.device = attachWithoutDiscard(v.image, &discardStaysOn);
        if (v.device.isEmpty())
            return QStringLiteral("not possible here: no loop device");
        if (!runTool(QStringLiteral("mkfs.exfat"), {v.device}))
            return QStringLiteral("not installed: mkfs.exfat (or it fails here)");
        if (!runTool(QStringLiteral("mount"),
                     {QStringLiteral("-t"), QStringLiteral("exfat-fuse"), v.device, v.mnt}))
            return QStringLiteral("not installed: exfat-fuse (or it cannot mount here)");
        v.mounted = true;
        v.detachesItself = detachWhenUnused(v.device);
        return QString();
    }

    // NTFS keeps a small file, and every name, inside the file's record of
    // its file table, and a deleted file's record keeps both: recovery tools
    // list the names and give back the content. After the unused space is
    // erased neither comes back from there, or the item fails with what was
    // not reached. The names a folder's own listing keeps (NTFS, exFAT) are
    // said in the item's note.
    void deletedSmallFiles_data()
    {
        QTest::addColumn<QString>("fs");
        QTest::addColumn<bool>("asUser");
        QTest::newRow("ntfs, normal user") << "ntfs" << true;
        QTest::newRow("ntfs, superuser") << "ntfs" << false;
        QTest::newRow("exfat, superuser") << "exfat" << false;
    }

    void deletedSmallFiles()
    {
        QFETCH(QString, fs);
        QFETCH(bool, asUser);
        const bool ntfs = fs == QLatin1String("ntfs");
        LoopVolume volume;
        const QString cannot = ntfs ? makeVolume(fs, 32, volume) : makeExfatVolume(32, volume);
        if (!cannot.isEmpty())
            QSKIP(qPrintable(cannot));
        const QString& mnt = volume.mnt;

        // Small files in the root folder and a folder below it, one with a
        // one-letter name and as much content as its record takes.
        const QByteArray content = marker("TABLE");
        const QByteArray name = marker("TNAME");
        QVERIFY(QDir(mnt).mkdir(QStringLiteral("sub")));
        QStringList planted;
        for (int i = 0; i < 60; ++i) {
            const QString folder = i % 2 ? mnt + QStringLiteral("/sub") : mnt;
            planted << folder + QLatin1Char('/') + QString::fromLatin1(name) + QString::number(i);
            QVERIFY(writeAt(planted.last(), repeated(content, 300 + i * 5).left(300 + i * 5), 0));
        }
        planted << mnt + QStringLiteral("/x");
        QVERIFY(writeAt(planted.last(), repeated(content, 660).left(660), 0));
        ::sync();
        for (const QString& f : planted)
            QVERIFY(QFile::remove(f));
        ::sync();
        QFile before(volume.image);
        QVERIFY(before.open(QIODevice::ReadOnly));
        QVERIFY2(before.readAll().contains(content), "the deleted small files are not on the medium: no test");
        bool haveFls = false;
        const QByteArray listedBefore = toolOutput(
            QStringLiteral("fls"), {QStringLiteral("-r"), QStringLiteral("-d"), volume.device}, &haveFls);
        if (haveFls && ntfs)
            QVERIFY2(listedBefore.contains(name), listedBefore.constData());

        APPWIPINGINFO space;
        space.type = APPWIPINGINFO::UnusedSpace;
        space.path = mnt;
        ActingUser user;
        if (asUser)
            QVERIFY(user.becomeNobody());
        MainWipeThread worker;
        worker.setChunkSize(16 * 1024 * 1024);
        const bool ok = worker.OnWipeUnusedSpace(mnt, 0, 6, 1);
        space.status = ok ? QStringLiteral("Completed") : QStringLiteral("Failed");
        space.note = worker.note();
        space.noteSubject = worker.noteSubject();
        space.noteBytes = worker.noteBytes();
        user.becomeRoot();
        qInfo() << fs << (asUser ? "user" : "root") << space.status << wipeNoteText(space);

        QVERIFY(volume.unmount());
        QFile raw(volume.image);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QByteArray medium = raw.readAll();
        const bool tableFailed = space.status == QLatin1String("Failed") &&
                                 (space.note == NoteTableLeft || space.note == NoteTableUnchecked);
        QVERIFY2(!medium.contains(content) || tableFailed, qPrintable(wipeNoteText(space)));
        if (haveFls) {
            const QByteArray listed = toolOutput(
                QStringLiteral("fls"), {QStringLiteral("-r"), QStringLiteral("-d"), volume.image}, &haveFls);
            // The table's records hold no name any more; a folder's entries may.
            QVERIFY2(!(ntfs && listed.contains(name)) || tableFailed, listed.constData());
            if (listed.contains(name))
                QVERIFY2(space.note != NoteNone, "names listed, and the item says nothing");
        }
        // Names the listings keep are never left unsaid.
        if (medium.contains(utf16(name)))
            QVERIFY2(space.note != NoteNone, "names left, and the item says nothing");
        // Here the driver shows its table, so every free record is reached.
        QCOMPARE(space.status, QStringLiteral("Completed"));
        QCOMPARE(space.note, int(NoteFolderNames));
        QVERIFY(wipeNoteText(space).contains(mnt));
    }


    // The bar of an unused-space erasure moves with the bytes written in
    // every step of it, not only while the fill files grow: while the log of
    // XFS goes round before the fill, and while small files fill the trees
    // of btrfs or the file table of NTFS after it. A step is known by the
    // folder it works in.
    void progressMovesInEveryStep_data()
    {
        QTest::addColumn<QString>("fs");
        QTest::addColumn<qint64>("megabytes");
        QTest::addColumn<QString>("step");
        QTest::newRow("xfs: the log") << "xfs" << qint64(300) << "log";
        QTest::newRow("btrfs: the trees") << "btrfs" << qint64(128) << "trees";
        QTest::newRow("ntfs: the file table") << "ntfs" << qint64(32) << "table";
        QTest::newRow("ext4: the free inodes") << "ext4" << qint64(32) << "inodes";
    }

    void progressMovesInEveryStep()
    {
        QFETCH(QString, fs);
        QFETCH(qint64, megabytes);
        QFETCH(QString, step);
        LoopVolume volume;
        const QString cannot = makeVolume(fs, megabytes, volume);
        if (!cannot.isEmpty())
            QSKIP(qPrintable(cannot));
        APPWIPINGINFO space;
        space.type = APPWIPINGINFO::UnusedSpace;
        space.path = volume.mnt;
        struct statvfs vfs;
        QVERIFY(::statvfs(QFile::encodeName(volume.mnt).constData(), &vfs) == 0);
        space.size = qint64(vfs.f_bavail) * qint64(vfs.f_frsize);
        space.algorithmId = 6;
        MainWipeThread worker;
        worker.setChunkSize(16 * 1024 * 1024);
        worker.setItems({space});
        const QString stepFolder =
            volume.mnt + QLatin1Char('/') + MainWipeThread::ownWorkFolderName() + QLatin1Char('/') + step;
        QList<qint64> all;
        QList<qint64> inStep;
        QStringList paths;
        connect(
            &worker, &MainWipeThread::WipingStatus, &worker,
            [&](qint64 done, const QString& path) {
                all << done;
                paths << path;
                if (QFileInfo::exists(stepFolder))
                    inStep << done;
            },
            Qt::DirectConnection);
        worker.start();
        QVERIFY(worker.wait(600000));
        QCOMPARE(worker.items().at(0).status == QLatin1String("Aborted"), false);
        QVERIFY(!all.isEmpty());
        QVERIFY2(std::is_sorted(all.cbegin(), all.cend()), "the bar went back");
        QCOMPARE(QSet<QString>(paths.cbegin(), paths.cend()), QSet<QString>{volume.mnt});
        // Written bytes counted during that step, and more than once.
        QVERIFY2(inStep.size() >= 2 && inStep.first() < inStep.last(),
                 qPrintable(QStringLiteral("%1 progress values while the %2 step ran")
                                .arg(inStep.size())
                                .arg(step)));
        QVERIFY(all.last() >= space.size * 9 / 10);
    }

    // An ordinary user whose volume's root folder is not his to write: the
    // item fails and says why, and nothing is left on the volume.
    void unusedSpaceWithoutWriteAccess()
    {
        const QString root = m_root.base() + QStringLiteral("/closed-volume");
        QVERIFY(QDir().mkpath(root));
        QVERIFY(::chmod(QFile::encodeName(root).constData(), 0555) == 0);
        const auto reopen = qScopeGuard([&] { ::chmod(QFile::encodeName(root).constData(), 0755); });
        const bool superuser = ::geteuid() == 0;
        if (superuser)
            QVERIFY(::seteuid(kNobody) == 0);
        const auto back = qScopeGuard([&] {
            if (superuser)
                ::seteuid(0);
        });
        if (::faccessat(AT_FDCWD, QFile::encodeName(root).constData(), W_OK, AT_EACCESS) == 0)
            QSKIP("needs an ordinary user: the superuser may write on any folder");
        APPWIPINGINFO space;
        space.type = APPWIPINGINFO::UnusedSpace;
        space.path = root;
        space.size = 1024 * 1024;
        space.algorithmId = 6;
        MainWipeThread worker;
        worker.setItems({space});
        worker.start();
        QVERIFY(worker.wait(TimeBounds::kHangMs));
        const APPWIPINGINFO& done = worker.items().at(0);
        QCOMPARE(done.status, QStringLiteral("Failed"));
        QCOMPARE(done.note, int(NoteNoWriteAccess));
        QVERIFY(wipeNoteText(done).contains(QStringLiteral("no permission to write on ") + root));
        QVERIFY(wipeNoteRecordText(done).contains(root));
        QVERIFY(QDir(root)
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                    .isEmpty());
    }

    // ---- names, shared blocks, journals and overlays ----

    // A file and a folder (a small file and an empty folder in it, every
    // name a marker) erased as a run. Whatever of them the medium still
    // holds afterwards, some note of the run says so; and following every
    // note's advice (erase the other copies, delete the snapshot, erase the
    // original in the lower layer, erase the unused space of the volume)
    // leaves nothing, content or name, by the raw bytes and by fls.
    void nothingLeftUnsaid_data()
    {
        QTest::addColumn<QString>("fs");
        QTest::addColumn<qint64>("megabytes");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("setup");
        QTest::newRow("ext4: names") << "ext4" << qint64(32) << QString() << "plain";
        QTest::newRow("xfs: names") << "xfs" << qint64(300) << QString() << "plain";
        QTest::newRow("btrfs: names") << "btrfs" << qint64(128) << QString() << "plain";
        QTest::newRow("ntfs through FUSE: names") << "ntfs" << qint64(32) << QString() << "plain";
        QTest::newRow("exfat through FUSE: names") << "exfat" << qint64(32) << QString() << "plain";
        QTest::newRow("ext4 data=journal") << "ext4" << qint64(32) << "data=journal" << "plain";
        QTest::newRow("ext4 inline_data") << "ext4" << qint64(32) << QString() << "inline";
        QTest::newRow("xfs: reflink copy") << "xfs" << qint64(300) << QString() << "reflink";
        QTest::newRow("btrfs: snapshot") << "btrfs" << qint64(128) << QString() << "snapshot";
        QTest::newRow("overlay, lower layer on ext4") << "ext4" << qint64(32) << QString() << "overlay";
    }

    void nothingLeftUnsaid()
    {
        QFETCH(QString, fs);
        QFETCH(qint64, megabytes);
        QFETCH(QString, options);
        QFETCH(QString, setup);
        LoopVolume volume;
        const QString cannot =
            makeVolume(fs, megabytes, volume, options,
                       setup == QLatin1String("inline")
                           ? QStringList{QStringLiteral("-O"), QStringLiteral("inline_data"), QStringLiteral("-I"),
                                         QStringLiteral("512")}
                           : QStringList());
        if (!cannot.isEmpty())
            QSKIP(qPrintable(cannot));
        const QString mnt = volume.mnt;
        QString top = mnt;
        if (setup == QLatin1String("snapshot")) {
            top = mnt + QStringLiteral("/vol");
            QVERIFY(runTool(QStringLiteral("btrfs"), {QStringLiteral("-q"), QStringLiteral("subvolume"),
                                                      QStringLiteral("create"), top}));
        }
        if (setup == QLatin1String("overlay")) {
            top = mnt + QStringLiteral("/lower");
            for (const char* layer : {"/lower", "/upper", "/work"})
                QVERIFY(QDir().mkpath(mnt + QLatin1String(layer)));
        }

        const QByteArray content = marker("DATA");
        const QByteArray small = marker("SMALL");
        const QByteArray fileName = marker("FNAME");
        const QByteArray folderName = marker("DNAME");
        const QByteArray innerName = marker("INAME");
        const QByteArray emptyName = marker("ENAME");
        // A folder with nothing but a folder in it: no file to overwrite,
        // only names to leave.
        const QByteArray bareName = marker("BNAME");
        const QByteArray nestedName = marker("NNAME");
        const auto below = [](const QString& folder, const QByteArray& name) {
            return folder + QLatin1Char('/') + QString::fromLatin1(name);
        };
        QVERIFY(writeAt(below(top, fileName), repeated(content, 1024 * 1024), 0));
        QVERIFY(QDir().mkpath(below(below(top, folderName), emptyName)));
        QVERIFY(QDir().mkpath(below(below(top, bareName), nestedName)));
        QVERIFY(writeAt(below(below(top, folderName), innerName), repeated(small, 300).left(300), 0));
        ::sync();
        if (setup == QLatin1String("reflink"))
            QVERIFY(runTool(QStringLiteral("cp"), {QStringLiteral("--reflink=always"), below(top, fileName),
                                                   mnt + QStringLiteral("/copy")}));
        if (setup == QLatin1String("snapshot"))
            QVERIFY(runTool(QStringLiteral("btrfs"), {QStringLiteral("-q"), QStringLiteral("subvolume"),
                                                      QStringLiteral("snapshot"), top,
                                                      mnt + QStringLiteral("/snap")}));
        const QString overlay = m_root.base() + QStringLiteral("/case%1/overlay").arg(m_case);
        if (setup == QLatin1String("overlay")) {
            QVERIFY(QDir().mkpath(overlay));
            QVERIFY(runTool(QStringLiteral("mount"),
                            {QStringLiteral("-t"), QStringLiteral("overlay"), QStringLiteral("overlay"),
                             QStringLiteral("-o"),
                             QStringLiteral("lowerdir=%1/lower,upperdir=%1/upper,workdir=%1/work").arg(mnt),
                             overlay}));
            top = overlay;
        }
        ::sync();

        APPWIPINGINFO file;
        file.path = below(top, fileName);
        file.algorithmId = 6;
        APPWIPINGINFO folder = file;
        folder.type = APPWIPINGINFO::Folder;
        folder.path = below(top, folderName);
        MainWipeThread worker;
        APPWIPINGINFO bare = folder;
        bare.path = below(top, bareName);
        worker.setItems({file, folder, bare});
        worker.start();
        QVERIFY(worker.wait(120000));
        const JobList done = worker.items();
        if (setup == QLatin1String("overlay"))
            QVERIFY(runTool(QStringLiteral("umount"), {overlay}));
        int namesNotes = 0;
        for (const APPWIPINGINFO& item : done) {
            qInfo() << item.path << item.status << wipeNoteRecordText(item);
            QCOMPARE(item.status, QStringLiteral("Completed"));
            QVERIFY(!QFile::exists(item.path));
            namesNotes += item.volumeNote == NoteNamesKept || item.volumeNote == NoteNamesInInodes ? 1 : 0;
            // XFS's note says what no erasure reaches; no other says so.
            QVERIFY(item.volumeNote != NoteNamesInInodes || fs == QLatin1String("xfs"));
        }
        // What may stay of the names is said once for the volume, not per item.
        QVERIFY(namesNotes <= 1);

        // Each item's own markers: what it held and what it was called.
        const QList<QByteArrayList> owned{{content, fileName},
                                          {small, folderName, innerName, emptyName},
                                          {bareName, nestedName}};
        QByteArrayList markers;
        for (const QByteArrayList& own : owned)
            markers += own;
        QByteArrayList left = leftOnMedium(volume, markers);
        qInfo() << "left after the erasure:" << left;
        // Whatever of an item is left, the item says so, or for names the
        // note its volume got in this run.
        for (int i = 0; i < owned.size(); ++i) {
            for (const QByteArray& mark : owned.at(i)) {
                const bool isName = mark.contains("NAME-");
                const bool found = std::any_of(left.begin(), left.end(),
                                               [&](const QByteArray& l) { return l.startsWith(mark); });
                QVERIFY2(!found || done.at(i).note != NoteNone || (isName && namesNotes == 1),
                         qPrintable(QString::fromLatin1(mark) + QStringLiteral(" left, and its item says Completed alone")));
            }
        }
        if (left.isEmpty())
            return;

        // What the notes advise, done as a user would.
        QVERIFY(mountAgain(volume));
        bool eraseSpace = false;
        for (const APPWIPINGINFO& item : done) {
            eraseSpace = eraseSpace || item.volumeNote == NoteNamesKept || item.volumeNote == NoteNamesInInodes;
            switch (item.note) {
            case NoteCopyOnWrite:
            case NoteJournalData:
            case NoteInlineJournal:
                eraseSpace = true;
                break;
            case NoteSharedBlocks:
                if (setup == QLatin1String("snapshot") && QFileInfo::exists(mnt + QStringLiteral("/snap")))
                    QVERIFY(runTool(QStringLiteral("btrfs"),
                                    {QStringLiteral("-q"), QStringLiteral("subvolume"), QStringLiteral("delete"),
                                     QStringLiteral("-c"), mnt + QStringLiteral("/snap")}));
                if (setup == QLatin1String("reflink") && QFileInfo::exists(mnt + QStringLiteral("/copy"))) {
                    MainWipeThread other;
                    QVERIFY(other.OnFileWipeNow(mnt + QStringLiteral("/copy"), 6, 0));
                }
                eraseSpace = true;
                break;
            case NoteLowerLayer: {
                QVERIFY(QFile::exists(item.noteSubject));
                APPWIPINGINFO original = item;
                original.type = QFileInfo(item.noteSubject).isDir() ? APPWIPINGINFO::Folder : APPWIPINGINFO::File;
                original.path = item.noteSubject;
                original.note = NoteNone;
                MainWipeThread other;
                other.setItems({original});
                other.start();
                QVERIFY(other.wait(120000));
                QCOMPARE(other.items().at(0).status, QStringLiteral("Completed"));
                eraseSpace = true;
                break;
            }
            default:
                break;
            }
        }
        // An unused-space erasure that cannot reach everything says so
        // itself (XFS keeps a few blocks from every file, as markersAreGone
        // shows); then it, not the file, speaks for what is left.
        bool spaceSaid = false;
        if (eraseSpace) {
            MainWipeThread space;
            space.setChunkSize(16 * 1024 * 1024);
            const bool spaceOk = space.OnWipeUnusedSpace(mnt, 0, 6, 0);
            APPWIPINGINFO item;
            item.note = space.note();
            item.noteSubject = space.noteSubject();
            item.noteBytes = space.noteBytes();
            qInfo() << "unused space:" << spaceOk << wipeNoteRecordText(item);
            QVERIFY(spaceOk || item.note != NoteNone);
            spaceSaid = !spaceOk;
        }
        // The overlay hides what it removed by an entry of the same name in
        // its upper layer, as its note says; nothing else may be left.
        if (setup == QLatin1String("overlay")) {
            QVERIFY(mountAgain(volume));
            for (const QByteArray& name : {fileName, folderName}) {
                struct stat st;
                QVERIFY(::lstat(QFile::encodeName(below(mnt + QStringLiteral("/upper"), name)).constData(), &st) == 0);
                QVERIFY(S_ISCHR(st.st_mode));
            }
            APPWIPINGINFO upper;
            upper.type = APPWIPINGINFO::Folder;
            upper.algorithmId = 6;
            upper.path = mnt + QStringLiteral("/upper");
            MainWipeThread layer;
            layer.setItems({upper});
            layer.start();
            QVERIFY(layer.wait(120000));
            QCOMPARE(layer.items().at(0).status, QStringLiteral("Completed"));
            MainWipeThread space;
            space.setChunkSize(16 * 1024 * 1024);
            QVERIFY(space.OnWipeUnusedSpace(mnt, 0, 6, 0));
        }
        left = leftOnMedium(volume, markers);
        qInfo() << "left after doing what the notes advise:" << left;
        QVERIFY2(left.isEmpty() || spaceSaid, qPrintable(QString::fromLatin1(left.join(' ')) +
                                            QStringLiteral(" left after doing what the notes advise")));
    }
};

QTEST_MAIN(TestResidue)
#include "tst_residue.moc"
