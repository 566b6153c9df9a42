#include "app/VantorApp.h"
#include "engine/MainWipeThread.h"
#include "engine/WipeFs.h"
#include "engine/WipeNote.h"
#include "platform/CommandRunner.h"
#include "platform/FileNames.h"
#include "platform/FolderWalk.h"
#include "run/EraseRequest.h"
#include "run/RunRecords.h"
#include "support/RecordingCommandRunner.h"
#include "support/ScopedSetting.h"
#include "support/ScratchMounts.h"
#include "support/TestRoot.h"
#include "support/WorkerRecords.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <algorithm>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <unistd.h>

// The worker on real files in a temporary root: items, outcomes, records, stop.
class TestWipeWorker : public QObject
{
    Q_OBJECT

private:
    TestRoot m_root;
    RecordingCommandRunner m_runner;
    QStringList m_immutable;
    int m_processNumber = 0;

    QString dir(const QString& name)
    {
        const QString path = m_root.base() + QLatin1Char('/') + name;
        QDir().mkpath(path);
        return path;
    }

    static bool writeBytes(const QByteArray& nativePath, const QByteArray& data)
    {
        const int fd = ::open(nativePath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return false;
        const bool ok = ::write(fd, data.constData(), size_t(data.size())) == data.size();
        ::close(fd);
        return ok;
    }

    static bool exists(const QByteArray& nativePath)
    {
        struct stat st;
        return ::lstat(nativePath.constData(), &st) == 0;
    }

    // A small worker: 4 KiB blocks, 64 KiB chunks, no pauses.
    static void tune(MainWipeThread& worker)
    {
        worker.context().setBlockSize(4096);
        worker.setChunkSize(65536);
    }

    // Runs the small worker over `items` to its end; false when it did not end in time.
    static bool runToEnd(MainWipeThread& worker, const JobList& items)
    {
        worker.setItems(items);
        tune(worker);
        worker.start();
        return worker.wait(20000);
    }

    // A file no one can open for writing, not even the superuser.
    bool makeUnwritable(const QString& path)
    {
        if (::geteuid() != 0)
            return QFile::setPermissions(path, QFileDevice::ReadOwner);
        if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) != 0)
            return false;
        m_immutable << path;
        return true;
    }

    QString newProcess() { return beginWorkerProcess(QStringLiteral("Local%1").arg(++m_processNumber)); }

    static QVariantList processRow(const QString& id)
    {
        LocalDb::Connection c(QStringLiteral("test"));
        QSqlQuery q(c.db());
        q.prepare(QStringLiteral("SELECT TotalFiles, SuccesfullErased, FailedToErase, Status, SendData "
                                 "FROM ProcessInfo WHERE ProcessID = ?"));
        q.addBindValue(id);
        if (!q.exec() || !q.next())
            return {};
        return {q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toString(),
                q.value(4).toInt()};
    }

    static QStringList fileRows(const QString& id)
    {
        return workerFileRows(id, QStringLiteral("FileName, FileStatus"));
    }

    // A stop asked as soon as the worker tells of its first bytes done.
    static void stopAtFirstBytes(MainWipeThread& worker)
    {
        connect(
            &worker, &MainWipeThread::WipingStatus, &worker,
            [&worker](qint64 done, const QString&) {
                if (done > 0)
                    worker.requestStop();
            },
            Qt::DirectConnection);
    }

    // Where the run keeps its items ahead, as a recorder: at each done mark
    // it notes the entry's path and what lay under its name at that moment.
    class MarksSeen : public WipeAhead
    {
    public:
        QStringList paths; // by mark: the listed items, then the entries found
        QHash<QString, QByteArray> atDone; // the content (a folder: "folder") under the name when marked done
        qint64 last = -1;
        bool keep(const JobList& items, int from, int to) override
        {
            for (int i = from; i < to; ++i)
                listed.insert(i, items.path(i));
            return true;
        }
        bool keepFound(const QString& path, bool, qint64) override
        {
            last = 1000 + paths.size();
            paths << path;
            return true;
        }
        void reached(int index) override
        {
            last = index;
            if (!listed.contains(index))
                last = -1;
        }
        qint64 reachedMark() const override { return last; }
        void done(qint64 mark) override
        {
            const QString path = mark >= 1000 ? paths.value(int(mark - 1000)) : listed.value(int(mark));
            QFile file(path);
            atDone.insert(path, QFileInfo(path).isDir() ? QByteArray("folder")
                                : file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("gone"));
        }
        qint64 holdMark() override { return -1; }
        void releaseMark(qint64) override {}
        qint64 failure() const override { return 0; }

    private:
        QHash<int, QString> listed;
    };

    static APPWIPINGINFO item(int type, const QString& path, int algorithm = 6, int verification = 0)
    {
        APPWIPINGINFO i;
        i.type = type;
        i.path = path;
        i.name = path;
        i.algorithmId = algorithm;
        i.verification = verification;
        return i;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        // Names are carried as the program carries them: every byte exactly.
        FileNames::useExactNames();
        CommandRunner::setInstance(&m_runner);
        MainWipeThread::s_startPauseMs = 0;
        MainWipeThread::s_livePauseMs = 0;
        MainWipeThread::s_deletedPauseMs = 0;
        QCOMPARE(VantorApp::GetInstance()->m_localDb.initDb().type(), QSqlError::NoError);
    }

    void cleanupTestCase()
    {
        for (const QString& path : m_immutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-ia"), path});
        CommandRunner::setInstance(nullptr);
    }

    void fileItemPerAlgorithm_data()
    {
        QTest::addColumn<int>("algorithm");
        QTest::addColumn<bool>("erased");
        for (int id = 0; id <= 25; ++id)
            QTest::newRow(qPrintable(QString::number(id))) << id << (id != 21 && id != 22 && id != 25);
    }

    void fileItemPerAlgorithm()
    {
        QFETCH(int, algorithm);
        QFETCH(bool, erased);
        MainWipeThread worker;
        tune(worker);
        const QString path = dir(QStringLiteral("algo")) + QStringLiteral("/f%1").arg(algorithm);
        const QByteArray original(150000, 'x');
        QVERIFY(TestRoot::writeFile(path, original));
        QCOMPARE(worker.OnFileWipeNow(path, algorithm, 2), erased);
        QCOMPARE(QFile::exists(path), !erased);
        if (!erased)
            QCOMPARE(TestRoot::readFile(path), original); // a failing id never touches the file
        QCOMPARE(worker.bytesDone(), erased ? qint64(original.size()) : 0);
    }

    // 64 chunks of 64 KiB: how many of them each mode reads back.
    void scheduleReadsBack_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("algorithm");
        QTest::addColumn<int>("compares");
        QTest::newRow("random: first, every 32nd, last") << 1 << 6 << 3;
        QTest::newRow("total: every 3rd and last") << 2 << 6 << 22;
        QTest::newRow("none: first percent milestones and last") << 0 << 6 << 3;
        QTest::newRow("none, self-checking algorithm: own checks plus first and last") << 0 << 0 << 66;
        QTest::newRow("unknown mode: no check") << 7 << 6 << 0;
    }

    void scheduleReadsBack()
    {
        QFETCH(int, mode);
        QFETCH(int, algorithm);
        MainWipeThread worker;
        tune(worker);
        const QString path =
            dir(QStringLiteral("sched")) + QStringLiteral("/f%1_%2").arg(mode).arg(algorithm);
        QVERIFY(TestRoot::writeFile(path, QByteArray(64 * 65536, 'x')));
        QVERIFY(worker.OnFileWipeNow(path, algorithm, mode));
        QTEST(worker.context().compareCount, "compares");
    }

    void readBackMismatchFailsTheFile()
    {
        MainWipeThread worker;
        tune(worker);
        worker.context().readBackHook = [](qint64, unsigned char* data, qint64) { data[0] ^= 0x40; };
        const QString path = dir(QStringLiteral("mismatch")) + QStringLiteral("/f");
        QVERIFY(TestRoot::writeFile(path, QByteArray(1000, 'x')));
        QVERIFY(!worker.OnFileWipeNow(path, 0, 0));
        QCOMPARE(worker.bytesDone(), qint64(0)); // the chunk was not counted
    }

    void hostileNames_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("quote") << QByteArray("it's \"here\"");
        QTest::newRow("dollar") << QByteArray("$HOME $(touch pwned)");
        QTest::newRow("backtick") << QByteArray("`touch pwned`");
        QTest::newRow("space") << QByteArray("two words ");
        QTest::newRow("newline") << QByteArray("line\nbreak");
        QTest::newRow("non-UTF-8") << QByteArray("bad\xff\xfe name");
        QTest::newRow("Japanese") << QString::fromUtf8("消去テスト.txt").toUtf8();
    }

    // Each hostile name is erased as a file item (where a text can hold it)
    // and inside a chosen folder; a twin of the same name elsewhere stays.
    void hostileNames()
    {
        QFETCH(QByteArray, name);
        const QByteArray base =
            QFile::encodeName(dir(QStringLiteral("hostile/%1").arg(QTest::currentDataTag())));
        // Qt cannot clean names that are not valid UTF-8 away; this test does.
        const auto cleanup = qScopeGuard([base] { removeTreeAt(AT_FDCWD, base.constData()); });
        const bool textSafe = QFile::encodeName(QFile::decodeName(name)) == name;
        const QByteArray chosen = base + "/chosen " + (textSafe ? name : QByteArray("plain"));
        const QByteArray twin = base + "/twin/" + name;
        QVERIFY(::mkdir(chosen.constData(), 0755) == 0);
        QVERIFY(::mkdir((base + "/twin").constData(), 0755) == 0);
        QVERIFY(writeBytes(chosen + "/" + name, QByteArray(5000, 'a')));
        QVERIFY(::mkdir((chosen + "/" + name + ".d").constData(), 0755) == 0);
        QVERIFY(writeBytes(chosen + "/" + name + ".d/" + name, QByteArray(70000, 'b')));
        QVERIFY(writeBytes(twin, "twin"));

        MainWipeThread worker;
        tune(worker);
        QVERIFY(worker.OnDirWipeNow(QFile::decodeName(chosen), 6, 1));
        QVERIFY(!exists(chosen));
        QVERIFY(exists(twin));
        QCOMPARE(worker.bytesDone(), qint64(75000));

        const QString single = QFile::decodeName(base + "/" + name);
        if (textSafe) {
            QVERIFY(writeBytes(base + "/" + name, QByteArray(3000, 'c')));
            QVERIFY(worker.OnFileWipeNow(single, 3, 0));
            QVERIFY(!exists(base + "/" + name));
            QVERIFY(exists(twin));
        }
        QVERIFY(!QFile::exists(QDir::currentPath() + QStringLiteral("/pwned")));
        QVERIFY(!QFile::exists(m_root.base() + QStringLiteral("/pwned")));
    }

    // A run goes through the files of a folder by their own names, whatever
    // bytes they are, from one open folder; a folder whose name only starts
    // like the open one's is a folder of its own, and a file named like one
    // of the run's in another folder stays.
    void filesOfOneFolderInARun()
    {
        const QByteArray base = QFile::encodeName(dir(QStringLiteral("run-one-folder")));
        const auto cleanup = qScopeGuard([base] { removeTreeAt(AT_FDCWD, base.constData()); });
        const QList<QByteArray> names{"c/plain", "c/bad\xff\xfe name", "c/\xe6\x97\xa5\xe6\x9c\xac",
                                      "c2/plain", "c/last"};
        QVERIFY(::mkdir((base + "/c").constData(), 0755) == 0);
        QVERIFY(::mkdir((base + "/c2").constData(), 0755) == 0);
        QVERIFY(::mkdir((base + "/other").constData(), 0755) == 0);
        QVERIFY(writeBytes(base + "/other/plain", "twin"));
        JobList items;
        qint64 total = 0;
        for (const QByteArray& name : names) {
            const QByteArray path = base + '/' + name;
            QVERIFY(writeBytes(path, QByteArray(1000 + int(total), 'x')));
            total += 1000 + total;
            APPWIPINGINFO job = item(APPWIPINGINFO::File, QFile::decodeName(path));
            struct stat st;
            QCOMPARE(::lstat(path.constData(), &st), 0);
            job.device = st.st_dev;
            job.inode = st.st_ino;
            items.append(job);
        }
        WipeRunContext run;
        run.folders = QStringList{QFile::decodeName(base + "/c"), QFile::decodeName(base + "/c2")};
        MainWipeThread worker;
        worker.setRunContext(run);
        QVERIFY(runToEnd(worker, items));
        for (int i = 0; i < names.size(); ++i) {
            QVERIFY2(worker.items().at(i).status == QStringLiteral("Completed"), names.at(i).constData());
            QVERIFY(!exists(base + '/' + names.at(i)));
        }
        QCOMPARE(worker.bytesDone(), total);
        QVERIFY(exists(base + "/other/plain"));
    }

    // Links inside a chosen folder are removed; what they point to stays,
    // and a link back up the tree does not make the walk go round.
    void linksAreRemovedNotFollowed()
    {
        const QString outside = dir(QStringLiteral("links/outside"));
        const QString chosen = dir(QStringLiteral("links/chosen"));
        QVERIFY(TestRoot::writeFile(outside + QStringLiteral("/secret"), "keep me"));
        QVERIFY(TestRoot::writeFile(chosen + QStringLiteral("/sub/own"), "erase me"));
        QVERIFY(QFile::link(outside + QStringLiteral("/secret"), chosen + QStringLiteral("/to-file")));
        QVERIFY(QFile::link(outside, chosen + QStringLiteral("/to-folder")));
        QVERIFY(QFile::link(chosen, chosen + QStringLiteral("/sub/loop")));
        QVERIFY(QFile::link(chosen + QStringLiteral("/nowhere"), chosen + QStringLiteral("/dangling")));
        QCOMPARE(FolderWalk::folderBytes(chosen), qint64(8));

        MainWipeThread worker;
        tune(worker);
        QVERIFY(worker.OnDirWipeNow(chosen, 6, 0));
        QVERIFY(!QFileInfo::exists(chosen));
        QCOMPARE(TestRoot::readFile(outside + QStringLiteral("/secret")), QByteArray("keep me"));

        // A link chosen as a file item goes by itself too.
        QVERIFY(QFile::link(outside + QStringLiteral("/secret"), outside + QStringLiteral("/alias")));
        QVERIFY(worker.OnFileWipeNow(outside + QStringLiteral("/alias"), 6, 0));
        QVERIFY(!QFileInfo(outside + QStringLiteral("/alias")).isSymLink());
        QCOMPARE(TestRoot::readFile(outside + QStringLiteral("/secret")), QByteArray("keep me"));
    }

    void folderSize()
    {
        const QString d = dir(QStringLiteral("size"));
        QVERIFY(TestRoot::writeFile(d + QStringLiteral("/ten"), "0123456789"));
        QVERIFY(TestRoot::writeFile(d + QStringLiteral("/sub/.hidden"), "12345"));
        QCOMPARE(FolderWalk::folderBytes(d), qint64(15));
        QCOMPARE(FolderWalk::folderBytes(d + QStringLiteral("/ten")), qint64(0));
        QCOMPARE(FolderWalk::folderBytes(d + QStringLiteral("/missing")), qint64(0));
        // A file of two names holds its bytes once; a link to the folder holds none.
        QCOMPARE(::link(QFile::encodeName(d + QStringLiteral("/ten")).constData(),
                        QFile::encodeName(d + QStringLiteral("/sub/again")).constData()),
                 0);
        QCOMPARE(FolderWalk::folderBytes(d), qint64(15));
        const QString link = m_root.base() + QStringLiteral("/size-link");
        QVERIFY(QFile::link(d, link));
        QCOMPARE(FolderWalk::folderBytes(link), qint64(0));
        // Also when its name ends in a slash, which would lead a look-up through it.
        QCOMPARE(FolderWalk::folderBytes(link + QStringLiteral("/")), qint64(0));
        QCOMPARE(FolderWalk::folderBytes(link + QStringLiteral("/.")), qint64(0));
    }

    // A folder of tens of thousands of entries is looked up in parts while
    // the walk goes through it: every entry is still visited once, with what
    // lstat says of it. Chains of folders below it take the walk deep enough
    // to let go of the big folder's descriptor and open it again meanwhile.
    void bigFolderSeenWhole()
    {
        const QString d = dir(QStringLiteral("big"));
        const QByteArray base = QFile::encodeName(d) + "/flat/";
        QCOMPARE(::mkdir(base.constData(), 0700), 0);
        const int count = 40000;
        const int chain = 20;
        int chains = 0;
        for (int i = 0; i < count; ++i) {
            const QByteArray name = base + QByteArray::number(i);
            if (i % 1000 == 7) {
                QCOMPARE(::symlink("nowhere", name.constData()), 0);
            } else if (i % 997 == 3) {
                QByteArray folder = name;
                for (int level = 0; level < chain; ++level, folder += "/c")
                    QCOMPARE(::mkdir(folder.constData(), 0700), 0);
                ++chains;
            } else {
                const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
                QVERIFY(fd >= 0);
                QCOMPARE(::ftruncate(fd, i % 4096), 0);
                ::close(fd);
            }
        }
        QHash<QString, int> visits;
        QStringList wrong;
        FolderWalk::below(d, [&](const FolderWalk::Entry& entry) {
            ++visits[entry.path];
            struct stat st;
            if (::lstat(QFile::encodeName(entry.path).constData(), &st) != 0 || st.st_ino != entry.st.st_ino ||
                st.st_mode != entry.st.st_mode || st.st_size != entry.st.st_size)
                wrong << entry.path;
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 5).join(QLatin1String(", "))));
        QCOMPARE(visits.size(), 1 + count + chains * (chain - 1));
        for (auto it = visits.cbegin(); it != visits.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(it.key()));
    }

    // A file the user chose is overwritten whatever its name; only a
    // property-list trace item is deleted without overwriting. No program is
    // run for either: no daemon here caches property lists.
    void chosenPlistIsOverwritten()
    {
        const QString d = dir(QStringLiteral("plist"));
        QVERIFY(TestRoot::writeFile(d + QStringLiteral("/a.plist"), "<plist/>"));
        QVERIFY(TestRoot::writeFile(d + QStringLiteral("/c.plist/inner"), "inner"));
        QVERIFY(TestRoot::writeFile(d + QStringLiteral("/trace.plist"), "<plist/>"));
        MainWipeThread worker;
        tune(worker);
        m_runner.clear();
        QVERIFY(worker.OnFileWipeNow(d + QStringLiteral("/a.plist"), 6, 0));
        QVERIFY(worker.OnFileWipeNow(d + QStringLiteral("/c.plist/inner"), 6, 0));
        QVERIFY(m_runner.calls().isEmpty());
        QCOMPARE(worker.bytesDone(), qint64(13));
        QVERIFY(!QFile::exists(d + QStringLiteral("/a.plist")));
        QVERIFY(QFileInfo(d + QStringLiteral("/c.plist")).isDir());

        QVERIFY(worker.OnWipePlist(d + QStringLiteral("/trace.plist")));
        QCOMPARE(worker.bytesDone(), qint64(13));
        QVERIFY(!QFileInfo::exists(d + QStringLiteral("/trace.plist")));
        QVERIFY(!worker.OnWipePlist(d + QStringLiteral("/gone.plist")));
        QVERIFY(m_runner.calls().isEmpty());
    }

    // Between the listing and the erasure a folder on an item's path is
    // replaced by a link to another folder holding a file of the same name:
    // the item fails and says why, and the other file is not touched.
    // Every item that ends "Failed" says why, in words naming what was refused.
    void failuresSayWhy_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("note");
        QTest::addColumn<QString>("words");
        const bool root = ::geteuid() == 0;
        const QString locked =
            root ? QStringLiteral("does not allow changing it") : QStringLiteral("no permission");
        QTest::newRow("unwritable file") << "file" << int(NoteRefused) << locked;
        QTest::newRow("unwritable file in a chosen folder") << "folder" << int(NoteRefused) << locked;
        QTest::newRow("unknown erasure method") << "method" << int(NoteUnknownMethod) << "method";
        QTest::newRow("missing file") << "missing" << int(NoteRefused) << "no longer exists";
        // Overwritten and emptied, but the folder keeps the name: what was done is said.
        QTest::newRow("folder that only takes new names")
            << "append-only" << int(NoteNameKept) << "its name could not be removed";
        QTest::newRow("folder that takes no change")
            << "immutable-folder" << int(NoteNameKept) << "does not allow changes";
    }

    void failuresSayWhy()
    {
        QFETCH(QString, kind);
        QFETCH(int, note);
        QFETCH(QString, words);
        const QString base = dir(QStringLiteral("refused/%1").arg(QTest::currentDataTag()));
        const QString file = base + QStringLiteral("/in/f.txt");
        QVERIFY(TestRoot::writeFile(file, "keep me"));
        if (kind == QLatin1String("file") || kind == QLatin1String("folder"))
            QVERIFY(makeUnwritable(file));
        if (kind == QLatin1String("append-only") || kind == QLatin1String("immutable-folder")) {
            if (::geteuid() != 0)
                QSKIP("needs root: folder attributes (chattr)");
            const QString flag = kind == QLatin1String("append-only") ? QStringLiteral("+a") : QStringLiteral("+i");
            QCOMPARE(QProcess::execute(QStringLiteral("chattr"), {flag, base + "/in"}), 0);
            m_immutable << base + QStringLiteral("/in");
        }
        if (kind == QLatin1String("missing"))
            QVERIFY(QFile::remove(file));
        APPWIPINGINFO job = kind == QLatin1String("folder") ? item(APPWIPINGINFO::Folder, base + "/in")
                                                            : item(APPWIPINGINFO::File, file);
        if (kind == QLatin1String("method"))
            job.algorithmId = 1215752191; // what 99999999999 becomes in an int
        newProcess();
        MainWipeThread worker;
        QVERIFY(runToEnd(worker, {job}));
        const APPWIPINGINFO& done = worker.items().at(0);
        QCOMPARE(done.status, QStringLiteral("Failed"));
        QCOMPARE(done.note, note);
        const QString text = wipeNoteText(done);
        QVERIFY2(text.contains(words) && text.contains(file.left(file.lastIndexOf('/'))), qPrintable(text));
        if (note == NoteNameKept) {
            QCOMPARE(text, QStringLiteral("Overwritten, but its name could not be removed: %1 does not allow changes.")
                               .arg(base + QStringLiteral("/in")));
            QCOMPARE(TestRoot::readFile(file), QByteArray());
        } else if (kind != QLatin1String("missing")) {
            QCOMPARE(TestRoot::readFile(file), QByteArray("keep me"));
        }
    }

    void pathChangedAfterListing_data()
    {
        QTest::addColumn<QString>("chosen");   // what the user chose, below the case folder
        QTest::addColumn<QString>("item");     // the item the listing made of it
        QTest::addColumn<bool>("folderItem");
        QTest::addColumn<QString>("replaced"); // the folder that becomes a link
        QTest::newRow("sub-folder of a chosen folder") << "c" << "c/sub/f" << false << "c/sub";
        QTest::newRow("the chosen folder itself") << "c" << "c/sub/f" << false << "c";
        QTest::newRow("folder of a chosen file") << "c/sub/f" << "c/sub/f" << false << "c/sub";
        QTest::newRow("folder item below a chosen folder") << "c" << "c/sub" << true << "c/sub";
    }

    void pathChangedAfterListing()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, item);
        QFETCH(bool, folderItem);
        QFETCH(QString, replaced);
        const QString base = dir(QStringLiteral("swap/%1").arg(QTest::currentDataTag()));
        QVERIFY(TestRoot::writeFile(base + QStringLiteral("/c/sub/f"), "chosen"));
        const QString other = base + QStringLiteral("/other");
        QVERIFY(TestRoot::writeFile(other + QStringLiteral("/sub/f"), "keep me"));
        QVERIFY(TestRoot::writeFile(other + QStringLiteral("/f"), "keep me"));

        APPWIPINGINFO job = this->item(folderItem ? APPWIPINGINFO::Folder : APPWIPINGINFO::File,
                                       base + QLatin1Char('/') + item);
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(job.path).constData(), &st), 0);
        job.device = st.st_dev;
        job.inode = st.st_ino;

        // The swap, as it could happen while the confirmation is open.
        const QString swapped = base + QLatin1Char('/') + replaced;
        QVERIFY(QDir().rename(swapped, swapped + QStringLiteral(".moved")));
        QVERIFY(QFile::link(replaced == QLatin1String("c") ? other : other + QStringLiteral("/sub"), swapped));
        if (replaced == QLatin1String("c/sub") && folderItem)
            QVERIFY(QFile::remove(swapped) && QFile::link(other, swapped));

        newProcess();
        WipeRunContext run;
        run.folders = QStringList{base + QLatin1Char('/') + chosen};
        MainWipeThread worker;
        worker.setRunContext(run);
        QVERIFY(runToEnd(worker, {job}));
        QCOMPARE(worker.items().at(0).status, QStringLiteral("Failed"));
        QCOMPARE(worker.items().at(0).note, int(NotePathChanged));
        QCOMPARE(TestRoot::readFile(other + QStringLiteral("/sub/f")), QByteArray("keep me"));
        QCOMPARE(TestRoot::readFile(other + QStringLiteral("/f")), QByteArray("keep me"));
        QCOMPARE(worker.bytesDone(), qint64(0));
    }

    // The volume a listed item lies on is unmounted (lazily: it lives on,
    // out of reach) before the run comes to it: the item is not said to be
    // gone, its volume is, named where it was mounted.
    void volumeUnmountedUnderTheItem_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("file") << int(APPWIPINGINFO::File);
        QTest::newRow("folder") << int(APPWIPINGINFO::Folder);
    }

    void volumeUnmountedUnderTheItem()
    {
        QFETCH(int, type);
        const QString why = enterOwnMountNamespace();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        const QString volume = dir(QStringLiteral("unmounted/%1").arg(QTest::currentDataTag()));
        const QByteArray native = QFile::encodeName(volume);
        QCOMPARE(::mount("tmpfs", native.constData(), "tmpfs", 0, "size=4m"), 0);
        const QString path = volume + (type == APPWIPINGINFO::File ? QStringLiteral("/docs/f.txt") : QStringLiteral("/docs"));
        QVERIFY(TestRoot::writeFile(volume + QStringLiteral("/docs/f.txt"), "contents"));
        APPWIPINGINFO job = item(type, path);
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
        job.device = st.st_dev;
        job.inode = st.st_ino;
        // Held open, the file system lives on after the lazy unmount.
        const int held = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(held >= 0);
        const auto close = qScopeGuard([held] { ::close(held); });
        QCOMPARE(::umount2(native.constData(), MNT_DETACH), 0);

        newProcess();
        MainWipeThread worker;
        QVERIFY(runToEnd(worker, {job}));
        const APPWIPINGINFO done = worker.items().at(0);
        QCOMPARE(done.status, QStringLiteral("Failed"));
        QVERIFY2(done.note == NoteVolumeGone, qPrintable(wipeNoteText(done)));
        QCOMPARE(done.noteSubject, volume);
        QCOMPARE(QFile(QStringLiteral("/proc/self/fd/%1/docs/f.txt").arg(held)).size(), qint64(8));
    }

    // The listed file item itself, put aside for something else between the
    // listing and the erasure: only what the listing saw is erased, and
    // nothing else is written, followed or waited on.
    void fileSwappedAfterListing_data()
    {
        QTest::addColumn<QString>("listed"); // file, or link: what the listing saw
        QTest::addColumn<QString>("now");    // what the name leads to at the erasure
        QTest::addColumn<bool>("erased");
        QTest::newRow("the same file") << "file" << "same" << true;
        QTest::newRow("the same link") << "link" << "same" << true;
        QTest::newRow("a link to another file") << "file" << "link" << false;
        QTest::newRow("a pipe") << "file" << "pipe" << false;
        QTest::newRow("another file") << "file" << "file" << false;
        QTest::newRow("a folder") << "file" << "folder" << false;
        QTest::newRow("a file where a link was") << "link" << "file" << false;
    }

    void fileSwappedAfterListing()
    {
        QFETCH(QString, listed);
        QFETCH(QString, now);
        QFETCH(bool, erased);
        const QString base = dir(QStringLiteral("swap-file/%1").arg(QTest::currentDataTag()));
        const QString other = base + QStringLiteral("/other");
        QVERIFY(TestRoot::writeFile(other, "keep me"));
        const QString path = base + QStringLiteral("/f");
        const QByteArray native = QFile::encodeName(path);
        if (listed == QLatin1String("link"))
            QVERIFY(QFile::link(other, path));
        else
            QVERIFY(TestRoot::writeFile(path, "chosen"));
        APPWIPINGINFO job = item(APPWIPINGINFO::File, path);
        struct stat st;
        QCOMPARE(::lstat(native.constData(), &st), 0);
        job.device = st.st_dev;
        job.inode = st.st_ino;

        if (now != QLatin1String("same")) {
            QVERIFY(QFile::rename(path, path + QStringLiteral(".moved")));
            if (now == QLatin1String("link"))
                QVERIFY(QFile::link(other, path));
            else if (now == QLatin1String("pipe"))
                QCOMPARE(::mkfifo(native.constData(), 0600), 0);
            else if (now == QLatin1String("file"))
                QVERIFY(TestRoot::writeFile(path, "keep me too"));
            else
                QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
        }

        newProcess();
        WipeRunContext run;
        run.folders = QStringList{base};
        MainWipeThread worker;
        worker.setRunContext(run);
        QVERIFY(runToEnd(worker, {job}));
        const APPWIPINGINFO done = worker.items().at(0);
        QCOMPARE(done.status, erased ? QStringLiteral("Completed") : QStringLiteral("Failed"));
        QCOMPARE(done.note, erased ? int(NoteNone) : int(NotePathChanged));
        QCOMPARE(TestRoot::readFile(other), QByteArray("keep me"));
        QCOMPARE(exists(native), !erased);
        if (!erased) {
            struct stat left;
            QCOMPARE(::lstat(native.constData(), &left), 0);
            QVERIFY(S_ISLNK(left.st_mode) == (now == QLatin1String("link")));
            QVERIFY(S_ISFIFO(left.st_mode) == (now == QLatin1String("pipe")));
            QVERIFY(S_ISDIR(left.st_mode) == (now == QLatin1String("folder")));
            if (now == QLatin1String("file"))
                QCOMPARE(TestRoot::readFile(path), QByteArray("keep me too"));
            if (listed == QLatin1String("file"))
                QCOMPARE(TestRoot::readFile(path + QStringLiteral(".moved")), QByteArray("chosen"));
        }
        QCOMPARE(worker.bytesDone(), qint64(listed == QLatin1String("file") && erased ? 6 : 0));
    }

    // An entry put in place of a listed file inside a chosen folder, before
    // the run or while its walk is at another file, is never opened nor
    // followed; what the walk removes has a row of its own.
    void entriesPlantedDuringTheRun_data()
    {
        QTest::addColumn<QString>("kind"); // link, pipe or device
        QTest::addColumn<bool>("duringWalk");
        for (const char* kind : {"link", "pipe", "device"}) {
            QTest::addRow("%s before the run", kind) << QString::fromLatin1(kind) << false;
            QTest::addRow("%s while the walk erases another file", kind) << QString::fromLatin1(kind) << true;
        }
    }

    void entriesPlantedDuringTheRun()
    {
        QFETCH(QString, kind);
        QFETCH(bool, duringWalk);
        if (kind == QLatin1String("device") && ::geteuid() != 0)
            QSKIP("only the administrator makes device nodes");
        const QString base = dir(QStringLiteral("planted/%1").arg(QTest::currentDataTag()));
        const QString chosen = base + QStringLiteral("/chosen");
        const QString outside = base + QStringLiteral("/outside.txt");
        QVERIFY(TestRoot::writeFile(outside, "keep me"));
        QVERIFY(TestRoot::writeFile(chosen + QStringLiteral("/a"), QByteArray(8192, 'a')));
        QVERIFY(TestRoot::writeFile(chosen + QStringLiteral("/b"), QByteArray(8192, 'b')));
        struct stat a, top;
        QCOMPARE(::lstat(QFile::encodeName(chosen + QStringLiteral("/a")).constData(), &a), 0);
        QCOMPARE(::lstat(QFile::encodeName(chosen).constData(), &top), 0);

        // Any open of the planted entry (or, for a link, of what it points
        // to) is seen.
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        const auto closeWatch = qScopeGuard([watch] { ::close(watch); });
        QString plantedAt;
        // The file is moved out of the folder, not removed: the entry put in
        // its place gets a number of its own.
        const auto plant = [&](const QString& path) {
            const QByteArray native = QFile::encodeName(path);
            if (!QFile::rename(path, base + QStringLiteral("/moved-") + QFileInfo(path).fileName()))
                return false;
            plantedAt = path;
            if (kind == QLatin1String("link"))
                return QFile::link(outside, path) &&
                       ::inotify_add_watch(watch, QFile::encodeName(outside).constData(), IN_OPEN) >= 0;
            const bool made = kind == QLatin1String("pipe") ? ::mkfifo(native.constData(), 0600) == 0
                                                             : ::mknod(native.constData(), S_IFCHR | 0600,
                                                                       makedev(1, 5)) == 0;
            return made && ::inotify_add_watch(watch, native.constData(), IN_OPEN) >= 0;
        };

        newProcess();
        WipeRunContext run;
        run.folders = QStringList{chosen};
        MainWipeThread worker;
        tune(worker);
        if (duringWalk) {
            // The folder alone is listed: its walk lists a and b, and while it
            // overwrites one of them the other is replaced.
            APPWIPINGINFO folder = item(APPWIPINGINFO::Folder, chosen);
            folder.device = top.st_dev;
            folder.inode = top.st_ino;
            worker.setItems({folder});
            worker.context().holdPoint = [&] {
                struct stat atWork;
                if (!plantedAt.isEmpty() || worker.context().fd < 0 || ::fstat(worker.context().fd, &atWork) != 0)
                    return;
                if (!plant(chosen + (atWork.st_ino == a.st_ino ? QStringLiteral("/b") : QStringLiteral("/a"))))
                    plantedAt = QStringLiteral("not planted");
            };
        } else {
            EraseRequestBuilder builder(6, 0);
            QVERIFY(builder.addChosenPath(chosen));
            const EraseRequest request = builder.finish();
            QCOMPARE(request.items.size(), 3);
            worker.setItems(request.items);
            QVERIFY(plant(chosen + QStringLiteral("/b")));
        }
        worker.setRunContext(run);
        worker.start();
        QVERIFY(worker.wait(20000));
        QVERIFY(plantedAt.startsWith(chosen));

        // Nothing opened it (a watch ends with its entry removed: that is no open).
        alignas(struct inotify_event) char events[4096];
        const ssize_t got = ::read(watch, events, sizeof events);
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const struct inotify_event*>(events + at);
            QCOMPARE(event->mask & IN_OPEN, 0u);
            at += ssize_t(sizeof *event + event->len);
        }
        QCOMPARE(TestRoot::readFile(outside), QByteArray("keep me"));
        const QList<WipeItemOutcome> outcomes = worker.outcomes();
        QStringList rows;
        for (const WipeItemOutcome& outcome : outcomes)
            rows << QFileInfo(outcome.item.path).fileName() + QLatin1Char('|') + outcome.item.status;
        const QString planted = QFileInfo(plantedAt).fileName();
        const QString erased = planted == QLatin1String("a") ? QStringLiteral("b") : QStringLiteral("a");
        if (duringWalk) {
            // Not what the walk listed: it stays, and the folder says why.
            QVERIFY(exists(QFile::encodeName(plantedAt)));
            QVERIFY(rows.contains(erased + QStringLiteral("|Completed")));
            QVERIFY(!rows.join(QLatin1Char(',')).contains(planted + QLatin1Char('|')));
            const APPWIPINGINFO folder = worker.items().at(0);
            QCOMPARE(folder.status, QStringLiteral("Failed"));
            QCOMPARE(folder.note, int(NotePathChanged));
            QCOMPARE(folder.noteSubject, plantedAt);
        } else {
            // The listed file's row says its path changed; the entry the
            // folder's walk found there and removed has its own.
            QVERIFY(!exists(QFile::encodeName(plantedAt)));
            QVERIFY(!QFileInfo::exists(chosen));
            QCOMPARE(rows.count(QStringLiteral("b|Failed")), 1);
            QCOMPARE(rows.count(QStringLiteral("b|Completed")), 1);
            const auto found = std::find_if(outcomes.cbegin(), outcomes.cend(), [](const WipeItemOutcome& o) {
                return o.index < 0 && o.item.path.endsWith(QLatin1String("/b"));
            });
            QVERIFY(found != outcomes.cend());
            QCOMPARE(found->item.note, kind == QLatin1String("link") ? int(NoteNone) : int(NoteSpecialFile));
        }
    }

    // A file with more names than the selection holds is left whole; names
    // that are all chosen are erased. One name chosen by two roads (through
    // the link "via" to "in") is still one name.
    void hardLinks_data()
    {
        QTest::addColumn<QStringList>("chosen"); // items: f = file item, d = folder item
        QTest::addColumn<bool>("erased");
        QTest::newRow("other name outside the selection") << QStringList{"f:in/a"} << false;
        QTest::newRow("other name outside the chosen folder") << QStringList{"d:in"} << false;
        QTest::newRow("both names chosen as files") << QStringList{"f:in/a", "f:out/b"} << true;
        QTest::newRow("both names inside the chosen folder") << QStringList{"d:in", "f:out/b"} << true;
        QTest::newRow("one name chosen by two roads") << QStringList{"f:in/a", "f:via/a"} << false;
        QTest::newRow("one name in the chosen folder and by another road")
            << QStringList{"d:in", "f:via/a"} << false;
    }

    void hardLinks()
    {
        QFETCH(QStringList, chosen);
        QFETCH(bool, erased);
        const QString base = dir(QStringLiteral("links-hard/%1").arg(QTest::currentDataTag()));
        QVERIFY(TestRoot::writeFile(base + QStringLiteral("/in/a"), "shared content"));
        QVERIFY(QDir().mkpath(base + QStringLiteral("/out")));
        QCOMPARE(::link(QFile::encodeName(base + QStringLiteral("/in/a")).constData(),
                        QFile::encodeName(base + QStringLiteral("/out/b")).constData()),
                 0);
        QVERIFY(QFile::link(QStringLiteral("in"), base + QStringLiteral("/via")));
        newProcess();
        QList<APPWIPINGINFO> items;
        for (const QString& c : chosen)
            items << item(c.startsWith(QLatin1Char('d')) ? APPWIPINGINFO::Folder : APPWIPINGINFO::File,
                          base + QLatin1Char('/') + c.mid(2));
        MainWipeThread worker;
        QVERIFY(runToEnd(worker, items));
        QCOMPARE(worker.items().at(0).status, erased ? QStringLiteral("Completed") : QStringLiteral("Failed"));
        QCOMPARE(worker.items().at(0).note, erased ? int(NoteNone) : int(NoteOtherNames));
        QCOMPARE(QFile::exists(base + QStringLiteral("/out/b")), !erased);
        if (!erased) {
            QCOMPARE(TestRoot::readFile(base + QStringLiteral("/out/b")), QByteArray("shared content"));
            QCOMPARE(TestRoot::readFile(base + QStringLiteral("/in/a")), QByteArray("shared content"));
            QVERIFY(wipeNoteText(worker.items().at(0)).contains(base + QStringLiteral("/in/a")));
        }
    }

    // Data added while the passes run is overwritten as well; a file that
    // never stops growing is left in place and fails.
    void fileGrowingDuringErasure_data()
    {
        QTest::addColumn<int>("appends"); // blocks written before the writer stops
        QTest::addColumn<bool>("erased");
        QTest::newRow("grows once") << 1 << true;
        QTest::newRow("keeps growing") << 1000000 << false;
    }

    void fileGrowingDuringErasure()
    {
        QFETCH(int, appends);
        QFETCH(bool, erased);
        const QString path = dir(QStringLiteral("growing")) + QLatin1Char('/') + QTest::currentDataTag();
        QVERIFY(TestRoot::writeFile(path, QByteArray(3 * 65536, 'o')));
        const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND);
        QVERIFY(writer >= 0);
        const auto closeWriter = qScopeGuard([writer] { ::close(writer); });
        MainWipeThread worker;
        tune(worker);
        int left = appends;
        const QByteArray added(10000, 'g');
        worker.context().onBlockWritten = nullptr;
        worker.context().readBackHook = nullptr;
        connect(
            &worker, &MainWipeThread::WipingStatus, &worker,
            [&](qint64, const QString&) {
                if (left-- > 0)
                    QCOMPARE(::write(writer, added.constData(), size_t(added.size())), ssize_t(added.size()));
            },
            Qt::DirectConnection);
        const ScopedSetting<int> interval(MainWipeThread::s_progressIntervalMs, 0);
        worker.clearNote();
        QCOMPARE(worker.OnFileWipeNow(path, 6, 0), erased);
        QCOMPARE(QFile::exists(path), !erased);
        if (erased) {
            QCOMPARE(worker.bytesDone(), qint64(3 * 65536 + added.size()));
        } else {
            QCOMPARE(worker.note(), int(NoteKeptGrowing));
            QVERIFY(!TestRoot::readFile(path).startsWith("ooo"));
        }
    }

    // A whole run: outcomes per item, rows, the process row, documents, signals.
    void runRecordsEveryOutcome()
    {
        const QString d = dir(QStringLiteral("run"));
        const QString locked = d + QStringLiteral("/locked");
        const QString plain = d + QStringLiteral("/plain.bin");
        const QString folder = d + QStringLiteral("/folder");
        const QString trace = d + QStringLiteral("/trace.plist");
        QVERIFY(TestRoot::writeFile(locked, QByteArray(2000, 'l')));
        QVERIFY(TestRoot::writeFile(plain, QByteArray(2500000, 'p')));
        QVERIFY(TestRoot::writeFile(folder + QStringLiteral("/x/y"), QByteArray(1500, 'f')));
        QVERIFY(TestRoot::writeFile(trace, "<plist/>"));
        if (!makeUnwritable(locked))
            QSKIP("not possible here: cannot make a file unwritable on this file system");

        const QString id = newProcess();
        RunFacts facts;
        facts.processId = id;
        facts.erasureKind = 2;
        WipeRunContext run;
        run.documents = RunRecords::workerDocuments(facts);
        MainWipeThread worker;
        worker.setRunContext(run);
        worker.setItems({item(APPWIPINGINFO::File, locked), item(APPWIPINGINFO::File, plain),
                         item(APPWIPINGINFO::PlistTrace, trace), item(APPWIPINGINFO::Folder, folder)});
        tune(worker);
        QSignalSpy starts(&worker, &MainWipeThread::WipingStart);
        QSignalSpy status(&worker, &MainWipeThread::WipingStatus);
        QSignalSpy complete(&worker, &MainWipeThread::WipingComplete);
        QSignalSpy live(&worker, &MainWipeThread::OnSendLiveData);
        QSignalSpy final(&worker, &MainWipeThread::OnSendFinalData);
        worker.start();
        QVERIFY(worker.wait(60000));
        QVERIFY(writeWorkerRecords(worker, id));

        QCOMPARE(complete.size(), 1);
        // The first item shows at once; the others as fast as the updates go.
        QCOMPARE(starts.first().at(0).toString(), locked);
        QCOMPARE(worker.items().at(0).status, QStringLiteral("Failed"));
        QCOMPARE(worker.items().at(1).status, QStringLiteral("Completed"));
        QCOMPARE(worker.items().at(3).status, QStringLiteral("Completed"));
        QVERIFY(QFile::exists(locked));
        QVERIFY(!QFile::exists(plain) && !QFileInfo::exists(folder) && !QFile::exists(trace));
        QCOMPARE(worker.bytesDone(), qint64(2501500));
        QCOMPARE(status.last().at(0).toLongLong(), qint64(2501500));

        QCOMPARE(fileRows(id),
                 (QStringList{locked + QStringLiteral("|Failed"), QStringLiteral("plain.bin|Completed"),
                              QStringLiteral("folder|Completed")}));
        // Not marked as sent by the worker: that waits for the cloud's answers (the run controller).
        QCOMPARE(processRow(id), (QVariantList{3, 2, 1, QStringLiteral("Failed"), 0}));

        QCOMPARE(live.size(), 3);
        const QJsonObject first = QJsonDocument::fromJson(live.at(0).at(0).toString().toUtf8()).object();
        const QJsonObject file = first.value(QStringLiteral("EraseFileData")).toArray().at(0).toObject();
        QCOMPARE(file.value(QStringLiteral("Status")).toString(), QStringLiteral("2"));
        QCOMPARE(file.value(QStringLiteral("FileSize")).toString(), QStringLiteral("2"));
        QCOMPARE(first.value(QStringLiteral("UserInfoData")).toArray().size(), 1);
        const QJsonObject second = QJsonDocument::fromJson(live.at(1).at(0).toString().toUtf8()).object();
        QCOMPARE(second.value(QStringLiteral("EraseFileData"))
                     .toArray()
                     .at(0)
                     .toObject()
                     .value("FileSize")
                     .toString(),
                 QStringLiteral("2500"));
        QCOMPARE(final.size(), 1);
        const QJsonObject process = QJsonDocument::fromJson(final.at(0).at(0).toString().toUtf8())
                                        .object()
                                        .value(QStringLiteral("ProcessInfo"))
                                        .toArray()
                                        .at(0)
                                        .toObject();
        QCOMPARE(process.value(QStringLiteral("Status")).toString(), QStringLiteral("1"));
        QCOMPARE(process.value(QStringLiteral("TotalFiles")).toInt(), 3);
    }

    // A file's done mark is written once every pass is over and before its
    // name goes, for a listed file, an entry the walk found and the folder:
    // a start after a kill can tell an erasure the run finished.
    void doneMarkedBeforeTheNameGoes()
    {
        const QString chosen = dir(QStringLiteral("done-marks/chosen"));
        const QString listed = chosen + QStringLiteral("/listed.bin");
        const QString found = chosen + QStringLiteral("/sub/found.bin");
        QVERIFY(TestRoot::writeFile(listed, QByteArray(5000, 'L')));
        QVERIFY(TestRoot::writeFile(found, QByteArray(3000, 'F')));
        JobList items;
        for (const QString& path : {listed, chosen}) {
            APPWIPINGINFO job = item(path == chosen ? APPWIPINGINFO::Folder : APPWIPINGINFO::File, path, 7);
            struct stat st;
            QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
            job.device = st.st_dev;
            job.inode = st.st_ino;
            items.append(job);
        }
        const auto marks = std::make_shared<MarksSeen>();
        WipeRunContext run;
        run.folders = QStringList{chosen};
        run.ahead = marks;
        MainWipeThread worker;
        worker.setRunContext(run);
        QVERIFY(runToEnd(worker, items));
        QCOMPARE(worker.items().at(0).status, QStringLiteral("Completed"));
        QCOMPARE(worker.items().at(1).status, QStringLiteral("Completed"));
        QVERIFY(!QFileInfo::exists(chosen));
        // Each under its name, its contents overwritten (the last pass writes zeros).
        QCOMPARE(marks->atDone.value(listed), QByteArray(5000, '\0'));
        QCOMPARE(marks->atDone.value(found), QByteArray(3000, '\0'));
        QCOMPARE(marks->atDone.value(chosen + QStringLiteral("/sub")), QByteArray("folder"));
        QCOMPARE(marks->atDone.value(chosen), QByteArray("folder"));
    }

    // Stop in the middle of a large file, between two chunks or inside the
    // one chunk of a many-pass algorithm: the file is Aborted within one I/O
    // block, the run ends and says so.
    void stopInTheMiddleOfAFile_data()
    {
        QTest::addColumn<qint64>("chunk");
        QTest::addColumn<int>("algorithm");
        QTest::newRow("between chunks") << qint64(65536) << 3;
        QTest::newRow("inside a chunk of 35 passes") << qint64(16 * 1024 * 1024) << 9;
    }

    void stopInTheMiddleOfAFile()
    {
        QFETCH(qint64, chunk);
        QFETCH(int, algorithm);
        const QString big = dir(QStringLiteral("stop")) + QStringLiteral("/big");
        const QString next = dir(QStringLiteral("stop")) + QStringLiteral("/next");
        QVERIFY(TestRoot::writeFile(big, QByteArray(16 * 1024 * 1024, 'b')));
        QVERIFY(TestRoot::writeFile(next, "untouched"));
        const QString id = newProcess();
        MainWipeThread worker;
        worker.setItems({item(APPWIPINGINFO::File, big, algorithm), item(APPWIPINGINFO::File, next, algorithm)});
        worker.context().setBlockSize(4096);
        worker.setChunkSize(chunk);
        QStringList passes;
        worker.context().passLog = &passes;
        const ScopedSetting<int> interval(MainWipeThread::s_progressIntervalMs, 0);
        stopAtFirstBytes(worker);
        QSignalSpy complete(&worker, &MainWipeThread::WipingComplete);
        worker.start();
        QVERIFY(worker.wait(60000));
        QVERIFY(writeWorkerRecords(worker, id));
        QCOMPARE(complete.size(), 1);
        QVERIFY(worker.isFinished());
        QCOMPARE(worker.items().at(0).status, QStringLiteral("Aborted"));
        // The item the stop came before is counted and recorded as not erased.
        QCOMPARE(worker.items().at(1).status, QStringLiteral("Aborted"));
        QCOMPARE(worker.items().at(1).note, int(NoteNotReached));
        QVERIFY(worker.bytesDone() < 16 * 1024 * 1024);
        QVERIFY2(passes.size() <= 2, qPrintable(passes.join(QLatin1Char(' '))));
        QCOMPARE(TestRoot::readFile(next), QByteArray("untouched"));
        QCOMPARE(processRow(id), (QVariantList{2, 0, 2, QStringLiteral("Aborted"), 0}));
        QCOMPARE(fileRows(id), (QStringList{QStringLiteral("big|Aborted"), QStringLiteral("next|Aborted")}));
        // The stopped file stays under its name, partly overwritten, and is named as such.
        QCOMPARE(QFileInfo(big).size(), qint64(16 * 1024 * 1024));
        QVERIFY(TestRoot::readFile(big) != QByteArray(16 * 1024 * 1024, 'b'));
        QCOMPARE(worker.items().at(0).note, int(NoteLeftPartly));
        QVERIFY(partlyOverwrittenText(worker.items()).contains(big));
    }

    // A stop before a chosen folder whose files the run erased already: the
    // folder's row says how many of its items went and how many stay, never
    // that it was left as it was.
    void stopBeforeAFolderWhoseFilesWentSaysHowMany()
    {
        const QString folder = dir(QStringLiteral("stop-folder/chosen"));
        const QString small = folder + QStringLiteral("/small.txt");
        const QString big = folder + QStringLiteral("/big.bin");
        QVERIFY(TestRoot::writeFile(small, "small"));
        QVERIFY(TestRoot::writeFile(big, QByteArray(8 * 1024 * 1024, 'b')));
        MainWipeThread worker;
        worker.setItems({item(APPWIPINGINFO::File, small), item(APPWIPINGINFO::File, big),
                         item(APPWIPINGINFO::Folder, folder)});
        tune(worker);
        const ScopedSetting<int> interval(MainWipeThread::s_progressIntervalMs, 0);
        stopAtFirstBytes(worker);
        worker.start();
        QVERIFY(worker.wait(60000));
        QCOMPARE(worker.items().at(0).status, QStringLiteral("Completed"));
        const APPWIPINGINFO chosen = worker.items().at(2);
        QCOMPARE(chosen.status, QStringLiteral("Aborted"));
        QCOMPARE(chosen.note, int(NoteFolderPartly));
        const QString text = wipeNoteRecordText(chosen);
        QVERIFY2(text.contains(QLatin1String("1 of the items in it were erased and 1 were left")) &&
                     !text.contains(QLatin1String("left as it was")),
                 qPrintable(text));
        QCOMPARE(recordNoteText(text), wipeNoteText(chosen));
        QVERIFY(QFileInfo::exists(big));
    }

    // One large file: the progress moves block by block through its pass and
    // through the read-back of the whole file, never sitting at its start or
    // at its end while the disk works.
    void progressMovesInsideALargeFile()
    {
        // Real data, no holes (a hole is not written), one chunk: a read-back
        // left out of the progress would show the end before the check begins.
        const qint64 size = MainWipeThread::kDefaultChunkSize;
        const QString big = dir(QStringLiteral("large")) + QStringLiteral("/one.bin");
        {
            QFile f(big);
            QVERIFY(f.open(QIODevice::WriteOnly));
            const QByteArray block(4 * 1024 * 1024, 'L');
            for (qint64 done = 0; done < size; done += block.size())
                QCOMPARE(f.write(block), qint64(block.size()));
        }
        MainWipeThread worker;
        // The method whose verification is a read-back of the whole file.
        worker.setItems({item(APPWIPINGINFO::File, big, 0, 2)});
        const ScopedSetting<int> interval(MainWipeThread::s_progressIntervalMs, 0);
        QList<qint64> values;
        connect(
            &worker, &MainWipeThread::WipingStatus, &worker,
            [&values](qint64 done, const QString&) { values << done; }, Qt::DirectConnection);
        int readBackStart = -1; // how many values came before the first read-back
        worker.context().beforeReadBack = [&](qint64, qint64) {
            if (readBackStart < 0)
                readBackStart = values.size();
        };
        worker.start();
        QVERIFY(worker.wait(120000));
        QCOMPARE(worker.items().at(0).status, QStringLiteral("Completed"));
        QVERIFY(readBackStart > 0);
        QCOMPARE(values.last(), size);
        int risesWriting = 0;
        int risesReading = 0;
        for (int i = 1; i < values.size(); ++i) {
            QVERIFY2(values.at(i) >= values.at(i - 1), "the progress ran backwards");
            if (values.at(i) > values.at(i - 1) && values.at(i) < size)
                ++(i < readBackStart ? risesWriting : risesReading);
        }
        QVERIFY2(values.at(readBackStart - 1) < size, "the end was shown before the read-back");
        QVERIFY2(risesWriting >= 5, qPrintable(QString::number(risesWriting)));
        QVERIFY2(risesReading >= 5, qPrintable(QString::number(risesReading)));
    }

    // Many small files, then a large one: the figure follows the bytes. It
    // rises with every report, shows the bytes of the small files gone by
    // while they go by (each takes longer than the updates are apart), and
    // reaches the whole only when the last item has ended.
    void mixedRunProgressFollowsTheBytes_data()
    {
        QTest::addColumn<int>("interval");
        QTest::newRow("every block reported") << 0;
        QTest::newRow("updates apart, items slower than that") << 5;
    }

    void mixedRunProgressFollowsTheBytes()
    {
        QFETCH(int, interval);
        const QString d = dir(QStringLiteral("mixed"));
        QList<APPWIPINGINFO> items;
        QList<qint64> doneAfter; // the bytes done once each item has ended
        qint64 total = 0;
        for (int i = 0; i < 40; ++i) {
            const QString path = d + QStringLiteral("/small%1").arg(i);
            QVERIFY(TestRoot::writeFile(path, QByteArray(1000 + i, 's')));
            items << item(APPWIPINGINFO::File, path, 6, 2);
            doneAfter << (total += 1000 + i);
        }
        const QString big = d + QStringLiteral("/big");
        QVERIFY(TestRoot::writeFile(big, QByteArray(2 * 1024 * 1024, 'b')));
        items << item(APPWIPINGINFO::File, big, 6, 2);
        doneAfter << (total += 2 * 1024 * 1024);
        MainWipeThread worker;
        worker.setItems(items);
        tune(worker);
        const ScopedSetting<int> pace(MainWipeThread::s_progressIntervalMs, interval);
        // What the worker said, in order: a byte count, or (negative) the end of item -1-n.
        QList<qint64> said;
        connect(
            &worker, &MainWipeThread::WipingStatus, &worker, [&said](qint64 done, const QString&) { said << done; },
            Qt::DirectConnection);
        connect(
            &worker, &MainWipeThread::ItemFinished, &worker,
            [&said, interval](const WipeItemOutcome& outcome) {
                said << -1 - outcome.index;
                QThread::msleep(2 * interval); // each item takes longer than the updates are apart
            },
            Qt::DirectConnection);
        worker.start();
        QVERIFY(worker.wait(60000));
        QCOMPARE(worker.items().last().status, QStringLiteral("Completed"));

        qint64 shown = 0;
        int ended = -1;
        QList<qint64> shownAtEnd; // what had been shown when each item ended
        for (const qint64 event : said) {
            if (event < 0) {
                ended = int(-1 - event);
                shownAtEnd << shown;
                continue;
            }
            // Only the run's closing report may say the whole again.
            QVERIFY2(event > shown || (event == total && ended == items.size() - 1),
                     qPrintable(QStringLiteral("%1 after %2").arg(event).arg(shown)));
            QVERIFY2(event < total || ended == items.size() - 1,
                     qPrintable(QStringLiteral("the whole shown before the last item ended, at %1").arg(ended)));
            shown = event;
        }
        QCOMPARE(shown, total);
        QCOMPARE(shownAtEnd.size(), items.size());
        // By the time an item ends, what was shown counts every item before it.
        for (int i = 1; i < items.size(); ++i)
            QVERIFY2(shownAtEnd.at(i) >= doneAfter.at(i - 1),
                     qPrintable(QStringLiteral("item %1 ended with %2 shown of %3")
                                    .arg(i)
                                    .arg(shownAtEnd.at(i))
                                    .arg(doneAfter.at(i - 1))));
    }

    // Items that go by faster than the window's updates are not each sent to
    // it: the first is shown, then only the end of the run, with every byte
    // and the last item. Each item still gets its own outcome and record.
    void burstOfSmallFilesCoalesced()
    {
        const QString d = dir(QStringLiteral("burst"));
        QList<APPWIPINGINFO> items;
        for (int i = 0; i < 200; ++i) {
            const QString path = d + QStringLiteral("/f%1").arg(i);
            QVERIFY(TestRoot::writeFile(path, QByteArray(100, 'b')));
            items << item(APPWIPINGINFO::File, path);
        }
        const QString id = newProcess();
        MainWipeThread worker;
        worker.setItems(items);
        tune(worker);
        const ScopedSetting<int> interval(MainWipeThread::s_progressIntervalMs, 600000); // longer than the run can take
        QSignalSpy starts(&worker, &MainWipeThread::WipingStart);
        QSignalSpy status(&worker, &MainWipeThread::WipingStatus);
        QSignalSpy finished(&worker, &MainWipeThread::ItemFinished);
        worker.start();
        QVERIFY(worker.wait(60000));
        QVERIFY(writeWorkerRecords(worker, id));

        QCOMPARE(starts.size(), 1);
        QCOMPARE(starts.first().at(0).toString(), items.first().path);
        QCOMPARE(status.size(), 1);
        QCOMPARE(status.last().at(0).toLongLong(), qint64(200 * 100));
        QCOMPARE(status.last().at(1).toString(), items.last().path);
        QCOMPARE(finished.size(), items.size());
        QCOMPARE(processRow(id), (QVariantList{200, 200, 0, QStringLiteral("Completed"), 0}));
        QVERIFY(QDir(d).isEmpty());
    }

    // An outcome gathered just before a long item is not held until that item
    // ends: it goes to the owner (who writes its row) while the long one is
    // still being overwritten, so no row waits longer than one batch.
    void gatheredOutcomesLeaveDuringALongItem()
    {
        const QString d = dir(QStringLiteral("held"));
        const QString first = d + QStringLiteral("/first"), second = d + QStringLiteral("/second");
        const QString big = d + QStringLiteral("/big");
        QVERIFY(TestRoot::writeFile(first, "1"));
        QVERIFY(TestRoot::writeFile(second, "2"));
        QVERIFY(TestRoot::writeFile(big, QByteArray(4 * 1024 * 1024, 'b')));
        MainWipeThread worker;
        // The long one is checked chunk by chunk: its first check waits longer
        // than one batch interval, whatever the machine, with chunks still to come.
        worker.setItems({item(APPWIPINGINFO::File, first), item(APPWIPINGINFO::File, second),
                         item(APPWIPINGINFO::File, big, 6, 2)});
        tune(worker);
        const ScopedSetting<int> interval(MainWipeThread::s_progressIntervalMs, 50);
        // The batches as the owner receives them, by item index.
        QList<QList<int>> batches;
        connect(
            &worker, &MainWipeThread::ItemsFinished, &worker,
            [&batches](const WipeOutcomeBatch& outcomes) {
                QList<int> batch;
                for (const WipeItemOutcome& outcome : outcomes)
                    batch << outcome.index;
                batches << batch;
            },
            Qt::DirectConnection);
        bool slowed = false;
        worker.context().beforeReadBack = [&slowed](qint64, qint64) {
            if (!slowed) {
                slowed = true;
                QThread::msleep(3 * 50);
            }
        };
        worker.start();
        QVERIFY(worker.wait(60000));
        QVERIFY(slowed);
        QCOMPARE(batches, (QList<QList<int>>{{0}, {1}, {2}}));
    }

    void emptyRunCompletes()
    {
        const QString id = newProcess();
        MainWipeThread worker;
        QSignalSpy starts(&worker, &MainWipeThread::WipingStart);
        QSignalSpy complete(&worker, &MainWipeThread::WipingComplete);
        worker.start();
        QVERIFY(worker.wait(TimeBounds::kHangMs));
        QVERIFY(writeWorkerRecords(worker, id));
        QCOMPARE(starts.size(), 0);
        QCOMPARE(complete.size(), 1);
        QCOMPARE(processRow(id), (QVariantList{0, 0, 0, QStringLiteral("Completed"), 0}));
    }

    // Every note of a row is said once; advice several end with is given
    // once, at the end; the record's text reads back to the same notes.
    void notesSayEachThingOnce_data()
    {
        QTest::addColumn<int>("note");
        QTest::addColumn<QList<int>>("moreNotes");
        QTest::addColumn<int>("volumeNote");
        QTest::newRow("copy-on-write and names") << int(NoteCopyOnWrite) << QList<int>() << int(NoteNamesKept);
        QTest::newRow("journal copies and names") << int(NoteJournalData) << QList<int>() << int(NoteNamesKept);
        QTest::newRow("copy-on-write alone") << int(NoteCopyOnWrite) << QList<int>() << int(NoteNone);
        QTest::newRow("names alone") << int(NoteNone) << QList<int>() << int(NoteNamesKept);
        QTest::newRow("copy-on-write and an attribute kept")
            << int(NoteCopyOnWrite) << QList<int>{NoteAttributesKept} << int(NoteNone);
        QTest::newRow("copy-on-write, an attribute kept and names")
            << int(NoteCopyOnWrite) << QList<int>{NoteAttributesKept} << int(NoteNamesKept);
        QTest::newRow("name kept, copy-on-write, attribute copies")
            << int(NoteNameKept) << QList<int>{NoteCopyOnWrite, NoteAttributeCopies} << int(NoteNone);
        QTest::newRow("copy-on-write and names in inodes")
            << int(NoteCopyOnWrite) << QList<int>() << int(NoteNamesInInodes);
    }

    void notesSayEachThingOnce()
    {
        QFETCH(int, note);
        QFETCH(QList<int>, moreNotes);
        QFETCH(int, volumeNote);
        APPWIPINGINFO row = item(APPWIPINGINFO::File, QStringLiteral("/mnt/vol/a.txt"));
        row.status = QStringLiteral("Completed");
        row.note = note;
        row.noteSubject = QStringLiteral("/mnt/vol");
        for (const int more : moreNotes)
            row.moreNotes.append(
                WipeItemNote{more, more == NoteAttributesKept ? QStringLiteral("/mnt/vol/a.txt: security.test")
                                                              : QStringLiteral("/mnt/vol"),
                             0, 0});
        row.volumeNote = volumeNote;
        row.volumeNoteSubject = QStringLiteral("/mnt/vol");
        const QString advice = QStringLiteral("Erase the unused space of that volume to finish.");
        const QString shown = wipeNoteText(row);
        const QString recorded = wipeNoteRecordText(row);
        // Each reason is there, once.
        for (const int one : QList<int>{note, volumeNote} + moreNotes) {
            if (one == NoteNone)
                continue;
            APPWIPINGINFO alone = row;
            alone.moreNotes.clear();
            alone.note = one;
            alone.noteSubject = one == NoteAttributesKept ? row.moreNotes.constFirst().subject : row.noteSubject;
            alone.volumeNote = NoteNone;
            const QString words = wipeNoteRecordText(alone).remove(advice).trimmed();
            QCOMPARE(recorded.count(words), 1);
        }
        // Advice several of them give stands once, at the end.
        QCOMPARE(shown.count(advice), 1);
        QVERIFY(shown.endsWith(advice));
        QCOMPARE(recorded.count(advice), 1);
        QVERIFY(recorded.endsWith(advice));
        QCOMPARE(recordNoteText(recorded), shown);
    }

    // The file systems that never overwrite in place are known by the
    // magic number statfs gives, those the machine cannot mount included.
    void reachByType_data()
    {
        QTest::addColumn<quint32>("magic");
        QTest::addColumn<int>("reach");
        QTest::newRow("f2fs") << quint32(0xF2F52010) << int(OverwriteReach::EarlierCopies);
        QTest::newRow("nilfs2") << quint32(0x3434) << int(OverwriteReach::EarlierCopies);
        QTest::newRow("btrfs") << quint32(0x9123683E) << int(OverwriteReach::EarlierCopies);
        QTest::newRow("fuse") << quint32(0x65735546) << int(OverwriteReach::Unknown);
        QTest::newRow("ext4") << quint32(0xEF53) << int(OverwriteReach::InPlace);
        QTest::newRow("xfs") << quint32(0x58465342) << int(OverwriteReach::InPlace);
    }

    void reachByType()
    {
        QFETCH(quint32, magic);
        QFETCH(int, reach);
        QCOMPARE(int(reachByFileSystemType(magic)), reach);
    }

    void sizeTexts_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "0.000";
        QTest::newRow("3") << qint64(3) << "0.003";
        QTest::newRow("500") << qint64(500) << "0.500";
        QTest::newRow("999") << qint64(999) << "0.999";
        QTest::newRow("1000") << qint64(1000) << "1";
        QTest::newRow("1999") << qint64(1999) << "1";
        QTest::newRow("2500000") << qint64(2500000) << "2500";
    }

    void sizeTexts()
    {
        QFETCH(qint64, bytes);
        QTEST(MainWipeThread::sizeText(bytes), "text");
    }
};

QTEST_GUILESS_MAIN(TestWipeWorker)
#include "tst_wipeworker.moc"
