#include "app/VantorApp.h"
#include "engine/MainWipeThread.h"
#include "engine/WipeNote.h"
#include "records/ErasingList.h"
#include "records/LocalDb.h"
#include "records/RecordsJournal.h"
#include "records/UnendedRuns.h"
#include "run/EraseRequest.h"
#include "run/RunController.h"
#include "support/DbRows.h"
#include "support/ScratchMounts.h"
#include "support/TestRoot.h"

#include <QDir>
#include <QSet>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/mount.h>
#include <unistd.h>

// Items are kept in the data folder before they are erased: a start after a
// run that ended without a word records them, and a data folder without room
// for a run's records keeps the run from erasing anything.
class TestErasingList : public QObject
{
    Q_OBJECT

private:
    TestRoot m_root;

    static QSet<QString> rowPaths(const QString& processId, const QString& status)
    {
        QSet<QString> paths;
        for (const QStringList& row :
             dbRows(QStringLiteral(
                        "SELECT FilePath FROM VantorFileData WHERE ProcessID = '%1' AND FileStatus = '%2'")
                        .arg(processId, status)))
            paths.insert(row.value(0));
        return paths;
    }

    // The data folder, emptied of every record and list of an earlier case;
    // empty when it cannot be made again.
    static QString emptyDataFolder()
    {
        const QString data = VantorApp::GetInstance()->m_dataPath;
        QDir(data).removeRecursively();
        return QDir().mkpath(data) ? data : QString();
    }

    // Begins the run's list as a run does (the method given, one check), with
    // its first `count` items kept ahead.
    static bool beginKept(ErasingList& list, const QString& id, const JobList& items, int count, int method = 2)
    {
        QString why;
        if (!list.begin(id, "2026-01-02 10:00:00", method, 1, items, &why)) {
            qWarning().noquote() << why;
            return false;
        }
        return list.keep(items, 0, count);
    }

    static QStringList listsLeft()
    {
        const QFileInfo base(LocalDb::databasePath());
        return QDir(base.absolutePath())
            .entryList({base.fileName() + QStringLiteral(".erasing-*")}, QDir::Files);
    }

    // Fills the file system of the folder until only about `free` bytes are left.
    static bool fillLeaving(const QString& folder, qint64 free)
    {
        const QByteArray path = QFile::encodeName(folder + QStringLiteral("/filler"));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'f');
        qint64 written = 0;
        for (;;) {
            const ssize_t n = ::write(fd, block.constData(), size_t(block.size()));
            if (n <= 0)
                break;
            written += n;
        }
        const bool ok = errno == ENOSPC && ::ftruncate(fd, off_t(std::max<qint64>(0, written - free))) == 0;
        ::close(fd);
        return ok;
    }

    // Files f0.txt ... in the folder, made, each an item of the job list
    // (the list stops short at a file that cannot be made).
    static JobList filesIn(const QString& folder, int count)
    {
        JobList items;
        for (int i = 0; i < count; ++i) {
            APPWIPINGINFO item;
            item.type = APPWIPINGINFO::File;
            item.path = folder + QStringLiteral("/f%1.txt").arg(i);
            if (!TestRoot::writeFile(item.path, "x"))
                break;
            items.append(item);
        }
        return items;
    }

    // A run by hand of one chosen folder, as the files page starts it.
    static std::unique_ptr<RunController> folderRun(const QString& folder)
    {
        EraseRequestBuilder builder(0, 0);
        if (!builder.addChosenPath(folder))
            return nullptr;
        RunController::Options options;
        options.processType = 2;
        options.page = PageFilesFolders;
        return std::make_unique<RunController>(builder.finish(), options);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        MainWipeThread::s_startPauseMs = 0;
        VantorApp* app = VantorApp::GetInstance();
        app->setDefaultPaths();
        app->setCloudConnected(0);
        QVERIFY(QDir().mkpath(app->m_dataPath));
    }

    // What the next start makes of an item kept ahead, by how far the run
    // got with it and what became of it since: "Completed" only for one the
    // run was done with whose entry is gone.
    void itemsKeptAheadGetTheirRows_data()
    {
        QTest::addColumn<QString>("mark");       // "", "reached", "done", "held" (done, then held open)
        QTest::addColumn<QString>("afterwards"); // what happened to it after the end
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("note");
        const QString notReached = QStringLiteral("Not erased: the program ended before it reached this item.");
        QTest::newRow("not reached, there") << "" << "there" << "Aborted" << notReached;
        QTest::newRow("not reached, removed by hand") << "" << "removed" << "Aborted" << notReached;
        QTest::newRow("reached, there") << "reached" << "there" << "Aborted"
                                        << "The program ended while erasing f\tile\n.txt; it may be partly "
                                           "overwritten.";
        const QString takenAway = QStringLiteral("was then moved or removed by someone else. It may be partly "
                                                 "overwritten");
        QTest::newRow("reached, gone") << "reached" << "removed" << "Aborted" << takenAway;
        QTest::newRow("reached, moved elsewhere") << "reached" << "moved" << "Aborted" << takenAway;
        QTest::newRow("reached, its folder taken away after the run reached it")
            << "reached" << "folder erased" << "Aborted" << takenAway;
        QTest::newRow("done, there") << "done" << "there" << "Aborted" << "it may be partly overwritten";
        QTest::newRow("done, gone") << "done" << "removed" << "Completed" << "";
        QTest::newRow("reached, its folder moved away")
            << "reached" << "folder gone" << "Aborted" << "so it could not be checked";
        QTest::newRow("done, its folder erased by the run") << "done" << "folder erased" << "Completed" << "";
        QTest::newRow("held open for its volume, gone")
            << "held" << "removed" << "Completed" << "may keep the extended attributes";
        QTest::newRow("held open for its volume, row stored")
            << "held" << "row stored" << "Completed" << "may keep the extended attributes";
    }

    void itemsKeptAheadGetTheirRows()
    {
        QFETCH(QString, mark);
        QFETCH(QString, afterwards);
        QFETCH(QString, status);
        QFETCH(QString, note);
        QVERIFY(!emptyDataFolder().isEmpty());
        LocalDb db;
        QCOMPARE(db.initDb().type(), QSqlError::NoError);
        const QString folder = m_root.home() + QStringLiteral("/kept/%1/sub").arg(QTest::currentDataTag());
        const QString file = folder + QStringLiteral("/f\tile\n.txt");
        const QString recorded = folder + QStringLiteral("/recorded.txt");
        QVERIFY(TestRoot::writeFile(file, "x"));
        QVERIFY(TestRoot::writeFile(recorded, "x"));
        JobList items;
        for (const QString& path : {recorded, file, folder}) {
            APPWIPINGINFO item;
            item.type = path == folder ? APPWIPINGINFO::Folder : APPWIPINGINFO::File;
            item.path = path;
            item.size = 1500;
            items.append(item);
        }
        const QString id = QStringLiteral("Local42");
        QVERIFY(db.OnInsertIntoProcessInfo(id, 0, 0, 0, "2026-01-02 10:00:00", "", 2, 1, QString(), 0));
        QVERIFY(db.OnInsertIntoVantorFileData(id, "recorded.txt", recorded, "Failed", "s", "e", "1", "why"));
        if (afterwards == QLatin1String("row stored"))
            QVERIFY(db.OnInsertIntoVantorFileData(id, "f", file, "Completed", "s", "e", "1", QString()));
        {
            ErasingList list;
            QVERIFY(beginKept(list, id, items, 3));
            list.reached(0);
            if (!mark.isEmpty())
                list.reached(1);
            if (mark == QLatin1String("done") || mark == QLatin1String("held"))
                list.done(list.reachedMark());
            if (mark == QLatin1String("held"))
                QVERIFY(list.holdMark() >= 0);
            if (afterwards == QLatin1String("folder erased")) {
                list.reached(2);
                if (mark == QLatin1String("done"))
                    list.done(list.reachedMark());
            }
            // Ended without a word: the list stays.
        }
        QCOMPARE(listsLeft().size(), 1);
        if (afterwards == QLatin1String("removed"))
            QVERIFY(QFile::remove(file));
        if (afterwards == QLatin1String("moved"))
            QVERIFY(QFile::rename(file, m_root.home() + QStringLiteral("/moved-away.txt")));
        if (afterwards.startsWith(QLatin1String("folder")))
            QVERIFY(QDir(folder).removeRecursively());
        QCOMPARE(UnendedRuns::closeAll(), QStringList{id});
        QCOMPARE(listsLeft(), QStringList());
        const QList<QStringList> rows = dbRows(
            QStringLiteral("SELECT FileStatus, ifnull(Error, '') FROM VantorFileData WHERE FilePath = '%1'").arg(file));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value(0), status);
        QVERIFY2(note.isEmpty() ? rows.first().value(1).isEmpty() : rows.first().value(1).contains(note),
                 qPrintable(rows.first().value(1)));
        QCOMPARE(rowPaths(id, "Failed"), QSet<QString>{recorded});
        // The run counts every item it was given.
        const int completed = (status == QLatin1String("Completed") ? 1 : 0) +
                              (afterwards == QLatin1String("folder erased") && mark == QLatin1String("done") ? 1 : 0);
        QCOMPARE(dbRows(QStringLiteral("SELECT TotalFiles, SuccesfullErased, Status FROM ProcessInfo")),
                 (QList<QStringList>{{"3", QString::number(completed), "Aborted"}}));
    }

    // A run killed while its first batch was erased: every item it was
    // given has a row at the next start, those it never came to "not
    // reached", and the run's totals are its rows.
    void everyItemGivenHasARow()
    {
        QVERIFY(!emptyDataFolder().isEmpty());
        LocalDb db;
        QCOMPARE(db.initDb().type(), QSqlError::NoError);
        const QString folder = m_root.home() + QStringLiteral("/given");
        JobList items = filesIn(folder, 300);
        QCOMPARE(items.size(), 300);
        APPWIPINGINFO chosen;
        chosen.type = APPWIPINGINFO::Folder;
        chosen.path = folder;
        items.append(chosen);
        const QString id = QStringLiteral("Local44");
        QVERIFY(db.OnInsertIntoProcessInfo(id, 301, 0, 0, "2026-01-02 10:00:00", "", 2, 1, QString(), 0));
        {
            ErasingList list;
            QVERIFY(beginKept(list, id, items, 256));
            for (int i = 0; i < 10; ++i) {
                list.reached(i);
                list.done(list.reachedMark());
                QVERIFY(QFile::remove(items.path(i)));
            }
            // Killed: no more batches, no rows.
        }
        QCOMPARE(UnendedRuns::closeAll(), QStringList{id});
        QCOMPARE(rowPaths(id, "Completed").size(), 10);
        QCOMPARE(rowPaths(id, "Aborted").size(), 291);
        QVERIFY(rowPaths(id, "Aborted").contains(folder));
        QCOMPARE(dbRows(QStringLiteral("SELECT count(*) FROM VantorFileData WHERE ProcessID = '%1' AND Error = "
                                       "'Not erased: the program ended before it reached this item.'")
                            .arg(id)),
                 (QList<QStringList>{{"291"}}));
        QCOMPARE(dbRows(QStringLiteral("SELECT TotalFiles, SuccesfullErased, FailedToErase FROM ProcessInfo")),
                 (QList<QStringList>{{"301", "10", "291"}}));
    }

    // An item the request leaves untouched (refused, something mounted
    // there, another user's) is never erased: a kill gives it its row with
    // its own reason, never one that says the run did not reach it.
    void itemsLeftUntouchedKeepTheirReason_data()
    {
        QTest::addColumn<int>("note");
        QTest::newRow("refused") << int(NoteRejected);
        QTest::newRow("folder mounted here") << int(NoteMountedHere);
        QTest::newRow("file mounted over it") << int(NoteFileMountedHere);
        QTest::newRow("another user's") << int(NoteOtherUsersEntry);
        QTest::newRow("another user's, sticky folder") << int(NoteOtherUsersSticky);
    }

    void itemsLeftUntouchedKeepTheirReason()
    {
        QFETCH(int, note);
        const QString data = emptyDataFolder();
        QVERIFY(!data.isEmpty());
        LocalDb db;
        QCOMPARE(db.initDb().type(), QSqlError::NoError);
        const QString folder = m_root.home() + QStringLiteral("/untouched/%1").arg(QTest::currentDataTag());
        const QString left = folder + QStringLiteral("/left.txt");
        const QString erased = folder + QStringLiteral("/erased.txt");
        QVERIFY(TestRoot::writeFile(left, "x"));
        QVERIFY(TestRoot::writeFile(erased, "x"));
        JobList items;
        APPWIPINGINFO item;
        item.type = APPWIPINGINFO::File;
        item.path = left;
        item.note = note;
        item.noteSubject = left;
        items.append(item);
        item.path = erased;
        item.note = NoteNone;
        item.noteSubject.clear();
        items.append(item);
        const QString id = QStringLiteral("Local43");
        QVERIFY(db.OnInsertIntoProcessInfo(id, 0, 0, 0, "2026-01-02 10:00:00", "", 2, 1, QString(), 0));
        {
            ErasingList list;
            QVERIFY(beginKept(list, id, items, 2));
            // Ended without a word before the second item.
        }
        QCOMPARE(UnendedRuns::closeAll(), QStringList{id});
        QCOMPARE(dbRows(QStringLiteral("SELECT FilePath FROM VantorFileData WHERE FileStatus = 'Aborted'")),
                 (QList<QStringList>{{erased}}));
        QCOMPARE(dbRows(QStringLiteral("SELECT FilePath, Error FROM VantorFileData WHERE FileStatus = 'Failed'")),
                 (QList<QStringList>{{left, wipeNoteRecordText(items.at(0))}}));
    }

    // A run going on (in another instance, or this one) holds its list: a
    // start beside it records the runs that ended and leaves this one alone.
    void liveRunIsLeftAlone()
    {
        QVERIFY(!emptyDataFolder().isEmpty());
        LocalDb db;
        QCOMPARE(db.initDb().type(), QSqlError::NoError);
        const QString path = m_root.home() + QStringLiteral("/live/a.txt");
        QVERIFY(TestRoot::writeFile(path, "x"));
        JobList items;
        APPWIPINGINFO item;
        item.type = APPWIPINGINFO::File;
        item.path = path;
        items.append(item);
        QStringList ids{QStringLiteral("Local7"), QStringLiteral("Local8")};
        ErasingList live, ended;
        QString why;
        for (const QString& id : ids)
            QVERIFY(db.OnInsertIntoProcessInfo(id, 0, 0, 0, "2026-01-02 10:00:00", "", 2, 1, QString(), 0));
        QVERIFY2(live.begin(ids[0], "2026-01-02 10:00:00", 2, 1, items, &why), qPrintable(why));
        QVERIFY2(ended.begin(ids[1], "2026-01-02 10:00:00", 2, 1, items, &why), qPrintable(why));
        QVERIFY(live.keep(items, 0, 1));
        QVERIFY(ended.keep(items, 0, 1));
        ended.end(false);
        QCOMPARE(UnendedRuns::closeAll(), QStringList{ids[1]});
        QCOMPARE(listsLeft(), QStringList{QFileInfo(ErasingList::path(ids[0])).fileName()});
        QCOMPARE(dbRows(QStringLiteral("SELECT ProcessID, ifnull(Status, '') FROM ProcessInfo ORDER BY ProcessID")),
                 (QList<QStringList>{{ids[0], ""}, {ids[1], "Aborted"}}));
        QVERIFY(UnendedRuns::takeNotice().contains(ids[1]));
        live.end(true);
        QCOMPARE(listsLeft(), QStringList());
    }

    // A records store without its tables that cannot be written (a 0-byte
    // database on a read-only mount): the rows go to the journal and reach
    // the database once it can take them; where the journal cannot be
    // written either, nothing is erased.
    void storeWithoutTablesLosesNoRow_data()
    {
        QTest::addColumn<bool>("journalWritable");
        QTest::newRow("rows kept in the journal") << true;
        QTest::newRow("no journal either: refused") << false;
    }

    void storeWithoutTablesLosesNoRow()
    {
        QFETCH(bool, journalWritable);
        const QString why = enterOwnMountNamespace();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        VantorApp* app = VantorApp::GetInstance();
        QDir(app->m_dataPath).removeRecursively();
        QVERIFY(QDir().mkpath(app->m_dataPath));
        const QByteArray database = QFile::encodeName(LocalDb::databasePath());
        QVERIFY(TestRoot::writeFile(LocalDb::databasePath(), QByteArray()));
        QCOMPARE(::mount(database.constData(), database.constData(), nullptr, MS_BIND, nullptr), 0);
        auto unmount = qScopeGuard([&] { ::umount2(database.constData(), MNT_DETACH); });
        QCOMPARE(::mount(nullptr, database.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
        if (!journalWritable)
            QVERIFY(QDir().mkpath(RecordsJournal::path()));
        const QString docs = m_root.home() + QStringLiteral("/notables%1").arg(journalWritable);
        QStringList files;
        for (int i = 0; i < 11; ++i) {
            files << docs + QStringLiteral("/f%1.txt").arg(i);
            QVERIFY(TestRoot::writeFile(files.last(), "content"));
        }
        const auto run = folderRun(docs);
        QVERIFY(run);
        QSignalSpy finished(run.get(), &RunController::finished);
        QVERIFY(run->start());
        QVERIFY(finished.wait(120000));
        int left = 0;
        for (const QString& f : qAsConst(files))
            left += QFileInfo::exists(f) ? 1 : 0;
        if (!journalWritable) {
            QCOMPARE(run->outcome(), RunController::Outcome::NothingErased);
            QCOMPARE(left, files.size());
            QCOMPARE(listsLeft(), QStringList());
            return;
        }
        QCOMPARE(left, 0);
        // Numbered as always, not from the clock.
        QCOMPARE(run->processId(), QStringLiteral("Local1"));
        QVERIFY(QFileInfo(RecordsJournal::path()).size() > 0);
        // Writable again: the next start makes the tables and takes the rows.
        unmount.dismiss();
        QCOMPARE(::umount2(database.constData(), MNT_DETACH), 0);
        QVERIFY(app->InitSettings(false));
        QCOMPARE(rowPaths(run->processId(), "Completed"), QSet<QString>(files.begin(), files.end()) << docs);
        QCOMPARE(dbRows(QStringLiteral("SELECT Status FROM ProcessInfo")), (QList<QStringList>{{"Completed"}}));
    }

    // A chain of nested folders is kept by its names, each folder once by
    // the folder it lies in, so the list grows with the entries and not with
    // their depth times the length of their paths; the rows made of it at
    // the next start have the whole paths.
    void chainKeptByItsNames()
    {
        QVERIFY(!emptyDataFolder().isEmpty());
        LocalDb db;
        QCOMPARE(db.initDb().type(), QSqlError::NoError);
        QString folder = m_root.home() + QStringLiteral("/chain");
        QStringList paths;
        for (int level = 0; level < 1500; ++level) {
            folder += QStringLiteral("/d");
            paths.prepend(folder); // the deepest first, as a run erases them
        }
        paths.prepend(folder + QStringLiteral("/f\tile.txt"));
        JobList items;
        qint64 wholePaths = 0;
        for (const QString& path : qAsConst(paths)) {
            APPWIPINGINFO item;
            item.type = path.endsWith(QLatin1String(".txt")) ? APPWIPINGINFO::File : APPWIPINGINFO::Folder;
            item.path = path;
            items.append(item);
            wholePaths += path.size();
        }
        const QString id = QStringLiteral("Local8");
        {
            ErasingList list;
            QVERIFY(beginKept(list, id, items, 700));
            QVERIFY(list.keep(items, 700, items.size()));
            // Ended without a word, before it reached any of them.
        }
        const qint64 listBytes = QFileInfo(ErasingList::path(id)).size();
        QVERIFY2(listBytes * 10 < wholePaths, qPrintable(QString::number(listBytes)));
        QCOMPARE(UnendedRuns::closeAll(), QStringList{id});
        QCOMPARE(listsLeft(), QStringList());
        QCOMPARE(rowPaths(id, "Aborted"), QSet<QString>(paths.cbegin(), paths.cend()));
    }

    // Items whose paths are longer than a look-up by path may be are looked
    // for through their folders: one the run reached that is gone was
    // erased, not "partly overwritten".
    void deepItemsLookedForThroughTheirFolders()
    {
        QVERIFY(!emptyDataFolder().isEmpty());
        LocalDb db;
        QCOMPARE(db.initDb().type(), QSqlError::NoError);
        QString folder = m_root.home() + QStringLiteral("/deep");
        QVERIFY(QDir().mkpath(folder));
        int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
        for (int level = 0; level < 2100 && fd >= 0; ++level) {
            QCOMPARE(::mkdirat(fd, "d", 0700), 0);
            const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY);
            ::close(fd);
            fd = next;
            folder += QStringLiteral("/d");
        }
        QVERIFY(fd >= 0);
        ::close(fd);
        QVERIFY(folder.size() > PATH_MAX);
        const QString gone = folder + QStringLiteral("/gone.txt");
        JobList items;
        for (const QString& path : {gone, folder}) {
            APPWIPINGINFO item;
            item.type = path == folder ? APPWIPINGINFO::Folder : APPWIPINGINFO::File;
            item.path = path;
            items.append(item);
        }
        const QString id = QStringLiteral("Local10");
        {
            ErasingList list;
            QVERIFY(beginKept(list, id, items, items.size()));
            list.reached(0);
            list.done(list.reachedMark());
            list.reached(1);
        }
        QCOMPARE(UnendedRuns::closeAll(), QStringList{id});
        QCOMPARE(rowPaths(id, "Completed"), QSet<QString>{gone});
        QCOMPARE(rowPaths(id, "Aborted"), QSet<QString>{folder});
    }

    // A list an earlier version of the program left, with whole paths, is
    // still read at the next start.
    void listOfEarlierVersionRead()
    {
        QVERIFY(!emptyDataFolder().isEmpty());
        LocalDb db;
        QCOMPARE(db.initDb().type(), QSqlError::NoError);
        const QString folder = m_root.home() + QStringLiteral("/earlier");
        const QString erased = folder + QStringLiteral("/erased.txt");
        const QString untouched = folder + QStringLiteral("/un\ttouched.txt");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(TestRoot::writeFile(untouched, "x"));
        const QString id = QStringLiteral("Local9");
        QVERIFY(TestRoot::writeFile(ErasingList::path(id),
                                    "VantorFile erasing 2\tLocal9\t2026-01-02 10:00:00\t2\t1\t2\n"
                                    "T\t2026-01-02 10:00:01\n"
                                    "FR\t5\t" + erased.toUtf8() + "\n"
                                    "F-\t1\t" + QString(untouched).replace(QLatin1Char('\t'), QLatin1String("\\t")).toUtf8() + "\n"));
        QCOMPARE(UnendedRuns::closeAll(), QStringList{id});
        QCOMPARE(rowPaths(id, "Completed"), QSet<QString>{erased});
        QCOMPARE(rowPaths(id, "Aborted"), QSet<QString>{untouched});
        QVERIFY(QFileInfo::exists(untouched));
    }

    // A volume whose unused space the run was given has its row after a
    // kill, by how far the run got; a fill it left goes, and one its volume
    // (now read-only) keeps is told.
    void volumeKeptAheadGetsItsRow_data()
    {
        QTest::addColumn<QString>("mark");  // "", "reached", "done"
        QTest::addColumn<bool>("readOnly"); // the volume is read-only at the next start
        QTest::addColumn<QString>("status");
        QTest::newRow("not reached") << "" << false << "Aborted";
        QTest::newRow("killed while filling") << "reached" << false << "Aborted";
        QTest::newRow("killed while filling, volume now read-only") << "reached" << true << "Aborted";
        QTest::newRow("filled, its row not stored") << "done" << false << "Completed";
    }

    void volumeKeptAheadGetsItsRow()
    {
        QFETCH(QString, mark);
        QFETCH(bool, readOnly);
        QFETCH(QString, status);
        if (readOnly) {
            const QString why = enterOwnMountNamespace();
            if (!why.isEmpty())
                QSKIP(qPrintable(why));
        }
        QVERIFY(!emptyDataFolder().isEmpty());
        LocalDb db;
        QCOMPARE(db.initDb().type(), QSqlError::NoError);
        const QString volume = m_root.home() + QStringLiteral("/volume%1").arg(QTest::currentDataTag()).remove(' ');
        // The fill of a process that has ended (no process has that number).
        const QString fill = volume + QLatin1Char('/') + MainWipeThread::workFolderName() +
                             QStringLiteral("-%1-2147483000").arg(::geteuid());
        const QString file = volume + QStringLiteral("/kept.txt");
        QVERIFY(TestRoot::writeFile(file, "x"));
        if (mark == QLatin1String("reached"))
            QVERIFY(TestRoot::writeFile(fill + QStringLiteral("/fill0"), QByteArray(4096, 'f')));
        JobList items;
        APPWIPINGINFO item;
        item.type = APPWIPINGINFO::File;
        item.path = file;
        items.append(item);
        item.type = APPWIPINGINFO::UnusedSpace;
        item.path = volume;
        item.size = 5000;
        items.append(item);
        const QString id = QStringLiteral("Local45");
        QVERIFY(db.OnInsertIntoProcessInfo(id, 2, 0, 0, "2026-01-02 10:00:00", "", 4, 1, QString(), 0));
        QVERIFY(db.OnInsertIntoVantorFileData(id, "kept.txt", file, "Failed", "s", "e", "1", "why"));
        {
            ErasingList list;
            QVERIFY(beginKept(list, id, items, 2, 4));
            if (!mark.isEmpty())
                list.reached(1);
            if (mark == QLatin1String("done"))
                list.done(list.reachedMark());
        }
        const QByteArray native = QFile::encodeName(volume);
        if (readOnly) {
            QCOMPARE(::mount(native.constData(), native.constData(), nullptr, MS_BIND, nullptr), 0);
            QCOMPARE(::mount(nullptr, native.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
        }
        auto unmount = qScopeGuard([&] {
            if (readOnly)
                ::umount2(native.constData(), MNT_DETACH);
        });
        UnendedRuns::takeNotice();
        QCOMPARE(UnendedRuns::closeAll(), QStringList{id});
        QCOMPARE(listsLeft(), QStringList());
        QCOMPARE(dbRows(QStringLiteral("SELECT DriveLabel, Status, ErasedUnusedSpace FROM VantorDeletedData")),
                 (QList<QStringList>{{volume, status, status == QLatin1String("Completed") ? "5000" : "0"}}));
        const bool erased = status == QLatin1String("Completed");
        QCOMPARE(dbRows(QStringLiteral("SELECT TotalFiles, SuccesfullErased, FailedToErase, Status FROM ProcessInfo")),
                 (QList<QStringList>{{"2", erased ? "1" : "0", erased ? "1" : "2", "Aborted"}}));
        QCOMPARE(QFileInfo::exists(fill), readOnly);
        const QString notice = UnendedRuns::takeNotice();
        QVERIFY2(notice.contains(id), qPrintable(notice));
        QCOMPARE(notice.contains(QLatin1String("could not be removed: ") + fill), readOnly);
    }

    // However the records store fails at the next start, a killed run is
    // told as its list tells it; its rows follow once the store takes them,
    // and a store that reads but cannot be written keeps them, with the
    // run's end, in its journal.
    void killedRunToldWhateverTheStore_data()
    {
        QTest::addColumn<QString>("store");
        QTest::newRow("database no database") << "folder";
        QTest::newRow("rows waiting in the journal") << "journal";
        QTest::newRow("database read-only") << "read-only";
    }

    void killedRunToldWhateverTheStore()
    {
        QFETCH(QString, store);
        if (store == QLatin1String("read-only")) {
            const QString why = enterOwnMountNamespace();
            if (!why.isEmpty())
                QSKIP(qPrintable(why));
        }
        QVERIFY(!emptyDataFolder().isEmpty());
        LocalDb db;
        QCOMPARE(db.initDb().type(), QSqlError::NoError);
        const QString folder = m_root.home() + QStringLiteral("/told/") + store;
        JobList items = filesIn(folder, 3);
        QCOMPARE(items.size(), 3);
        const QString id = QStringLiteral("Local46");
        QVERIFY(db.OnInsertIntoProcessInfo(id, 3, 0, 0, "2026-01-02 10:00:00", "", 2, 1, QString(), 0));
        {
            ErasingList list;
            QVERIFY(beginKept(list, id, items, 3));
            list.reached(0);
            list.done(list.reachedMark());
            QVERIFY(QFile::remove(items.path(0)));
            list.reached(1);
        }
        const QString database = LocalDb::databasePath();
        const QByteArray native = QFile::encodeName(database);
        const QString aside = database + QStringLiteral(".aside");
        if (store == QLatin1String("folder")) {
            QVERIFY(QFile::rename(database, aside));
            QVERIFY(QDir().mkpath(database));
        } else if (store == QLatin1String("journal")) {
            QVERIFY(RecordsJournal::keep("test", QStringLiteral("UPDATE ProcessInfo SET SendData = 0 WHERE ProcessID = ?"),
                                         {{QString(), QStringLiteral("Local1")}}));
        } else {
            QCOMPARE(::mount(native.constData(), native.constData(), nullptr, MS_BIND, nullptr), 0);
            QCOMPARE(::mount(nullptr, native.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
        }
        UnendedRuns::takeNotice();
        UnendedRuns::closeAll();
        const QString notice = UnendedRuns::takeNotice();
        QVERIFY2(notice.contains(QStringLiteral("Erasure %1, started 2026-01-02 10:00:00: 1 items erased, 1 left "
                                                "partly overwritten (erase them again), 1 not reached.")
                                     .arg(id)),
                 qPrintable(notice));
        // The store takes rows again.
        if (store == QLatin1String("folder")) {
            QVERIFY(QDir(database).removeRecursively());
            QVERIFY(QFile::rename(aside, database));
        } else if (store == QLatin1String("read-only")) {
            QCOMPARE(::umount2(native.constData(), MNT_DETACH), 0);
        }
        QVERIFY(RecordsJournal::replay());
        UnendedRuns::closeAll();
        QCOMPARE(listsLeft(), QStringList());
        QCOMPARE(rowPaths(id, "Completed"), QSet<QString>{items.path(0)});
        QCOMPARE(rowPaths(id, "Aborted"), (QSet<QString>{items.path(1), items.path(2)}));
        QCOMPARE(dbRows(QStringLiteral("SELECT TotalFiles, SuccesfullErased, FailedToErase, Status FROM ProcessInfo "
                                       "WHERE ProcessID = '%1'").arg(id)),
                 (QList<QStringList>{{"3", "1", "2", "Aborted"}}));
        // Told once: the start that recorded the rows in the journal closed the run there.
        const QString later = UnendedRuns::takeNotice();
        QCOMPARE(later.contains(id), store != QLatin1String("read-only"));
    }

    // A run that ran to its end but could not store all its rows then (its
    // records folder full) is closed as it ended, not as one cut short; and
    // a run a start of another version closed before its items had their
    // rows gets the counts of those rows.
    void runsClosedAsTheyEnded_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("told");
        QTest::newRow("ran to its end") << "end" << "Failed" << "ran to its end, but its records could not";
        QTest::newRow("closed before by another version") << "closed" << "Aborted" << "2 items erased";
    }

    void runsClosedAsTheyEnded()
    {
        QFETCH(QString, how);
        QFETCH(QString, status);
        QFETCH(QString, told);
        QVERIFY(!emptyDataFolder().isEmpty());
        LocalDb db;
        QCOMPARE(db.initDb().type(), QSqlError::NoError);
        const QString folder = m_root.home() + QStringLiteral("/ended/") + how;
        JobList items = filesIn(folder, 2);
        QCOMPARE(items.size(), 2);
        const QString id = QStringLiteral("Local47");
        QVERIFY(db.OnInsertIntoProcessInfo(id, 2, 0, 0, "2026-01-02 10:00:00", "", 2, 1,
                                           how == QLatin1String("closed") ? QStringLiteral("Aborted") : QString(), 0));
        {
            ErasingList list;
            QVERIFY(beginKept(list, id, items, 2));
            for (int i = 0; i < 2; ++i) {
                list.reached(i);
                list.done(list.reachedMark());
                QVERIFY(QFile::remove(items.path(i)));
            }
            if (how == QLatin1String("end"))
                list.end(false, QStringLiteral("Failed"), QStringLiteral("2026-01-02 10:05:00"));
        }
        UnendedRuns::takeNotice();
        QCOMPARE(UnendedRuns::closeAll(), QStringList{id});
        QCOMPARE(dbRows(QStringLiteral("SELECT TotalFiles, SuccesfullErased, FailedToErase, Status FROM ProcessInfo")),
                 (QList<QStringList>{{"2", "2", "0", status}}));
        const QString notice = UnendedRuns::takeNotice();
        QVERIFY2(notice.contains(told), qPrintable(notice));
        QCOMPARE(notice.contains(QLatin1String("ended before an erasure was finished")), how != QLatin1String("end"));
        if (how == QLatin1String("end"))
            QCOMPARE(dbRows(QStringLiteral("SELECT ProcessEndTime FROM ProcessInfo")),
                     (QList<QStringList>{{"2026-01-02 10:05:00"}}));
    }

    // Files added to a chosen folder while the run goes on, on a data folder
    // that fills meanwhile: each one the run erases is kept ahead first and
    // has its row at the next start; one it has no room for stays untouched.
    void itemsFoundDuringTheRunHaveRows()
    {
        const QString why = enterOwnMountNamespace();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        VantorApp* app = VantorApp::GetInstance();
        const QString data = emptyDataFolder();
        QVERIFY(!data.isEmpty());
        QCOMPARE(::mount("tmpfs", QFile::encodeName(data).constData(), "tmpfs", 0, "size=2m,mode=0700"), 0);
        const auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(data).constData(), MNT_DETACH); });
        QCOMPARE(app->m_localDb.initDb().type(), QSqlError::NoError);
        const QString docs = m_root.home() + QStringLiteral("/found");
        QStringList files;
        for (int i = 0; i < 300; ++i) {
            files << docs + QStringLiteral("/listed%1.txt").arg(i);
            QVERIFY(TestRoot::writeFile(files.last(), "content"));
        }
        const auto run = folderRun(docs);
        QVERIFY(run);
        QSignalSpy finished(run.get(), &RunController::finished);
        run->hold(true);
        QVERIFY(run->start());
        // The run has its room for the listed items; then the data folder
        // fills, and more files come into the chosen folder.
        QVERIFY(fillLeaving(data, 16 * 1024));
        const QString longName(150, QLatin1Char('n'));
        for (int i = 0; i < 400; ++i) {
            files << docs + QStringLiteral("/added%1-").arg(i) + longName;
            QVERIFY(TestRoot::writeFile(files.last(), "added"));
        }
        run->hold(false);
        QVERIFY(finished.wait(120000));
        const QString id = run->processId();

        QVERIFY(QFile::remove(data + QStringLiteral("/filler")));
        QVERIFY(app->InitSettings(false));
        UnendedRuns::closeAll();
        QSet<QString> gone;
        int addedGone = 0;
        for (const QString& f : qAsConst(files) + QStringList{docs}) {
            if (QFileInfo::exists(f))
                continue;
            gone.insert(f);
            addedGone += f.contains(QLatin1String("/added")) ? 1 : 0;
        }
        QVERIFY(addedGone > 0);
        const QSet<QString> completed = rowPaths(id, "Completed");
        QCOMPARE(QSet<QString>(completed).subtract(gone).values(), QStringList());
        QCOMPARE(QSet<QString>(gone).subtract(completed).values(), QStringList());
    }

    // A data folder with no room for the records of a run: the run does not
    // start, or every item it erases still gets its row.
    void fullDataFolderNeverLosesARow_data()
    {
        // -1: 24 KB free in all; else the room the items take ahead, and that much more.
        QTest::addColumn<qint64>("spare");
        QTest::newRow("no room for the items") << qint64(-1);
        QTest::newRow("room for the items, not for the rows") << qint64(48 * 1024);
    }

    void fullDataFolderNeverLosesARow()
    {
        QFETCH(qint64, spare);
        const bool refused = spare < 0;
        const QString why = enterOwnMountNamespace();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        VantorApp* app = VantorApp::GetInstance();
        const QString data = emptyDataFolder();
        QVERIFY(!data.isEmpty());
        QCOMPARE(::mount("tmpfs", QFile::encodeName(data).constData(), "tmpfs", 0, "size=2m,mode=0700"), 0);
        const auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(data).constData(), MNT_DETACH); });
        QCOMPARE(app->m_localDb.initDb().type(), QSqlError::NoError);

        const QString docs = m_root.home() + QStringLiteral("/full%1").arg(QTest::currentDataTag()[0] == 'n');
        QStringList files;
        // A line of the list ahead: the path and at most 48 bytes around it.
        qint64 ahead = docs.size() + 48 + 4096;
        for (int i = 0; i < 3001; ++i) {
            files << docs + QStringLiteral("/f%1.txt").arg(i, 5, 10, QLatin1Char('0'));
            QVERIFY(TestRoot::writeFile(files.last(), "content"));
            ahead += files.last().size() + 48;
        }
        QVERIFY(fillLeaving(data, refused ? 24 * 1024 : ahead + spare));

        const RecordsJournal::Mark mark = RecordsJournal::mark();
        const auto run = folderRun(docs);
        QVERIFY(run);
        QSignalSpy finished(run.get(), &RunController::finished);
        QVERIFY(run->start());
        QVERIFY(finished.wait(120000));
        QVERIFY(run->outcome() != RunController::Outcome::Completed);
        const QString id = run->processId();
        int left = 0;
        for (const QString& f : qAsConst(files))
            left += QFileInfo::exists(f) ? 1 : 0;
        if (refused) {
            QCOMPARE(run->outcome(), RunController::Outcome::NothingErased);
            QVERIFY2(run->refusal().contains(QStringLiteral("no room")), qPrintable(run->refusal()));
            QCOMPARE(left, files.size());
            QCOMPARE(listsLeft(), QStringList());
            // The run is recorded "Failed" where it could be: here, once there is room again.
            QVERIFY(QFile::remove(data + QStringLiteral("/filler")));
            QVERIFY(app->InitSettings(false));
            QCOMPARE(dbRows(QStringLiteral("SELECT Status FROM ProcessInfo WHERE ProcessID = '%1'").arg(id)),
                     (QList<QStringList>{{"Failed"}}));
            return;
        }
        // Erased, with rows the database could not take: the run says so.
        QVERIFY(left < files.size());
        QVERIFY(!RecordsJournal::noticeSince(mark).isEmpty());
        QCOMPARE(listsLeft().size(), 1);

        // Room again: the next start records every item the run erased.
        QVERIFY(QFile::remove(data + QStringLiteral("/filler")));
        QVERIFY(app->InitSettings(false));
        UnendedRuns::closeAll();
        QCOMPARE(listsLeft(), QStringList());
        // The chosen folder is an item too.
        QSet<QString> gone;
        for (const QString& f : qAsConst(files) + QStringList{docs}) {
            if (!QFileInfo::exists(f))
                gone.insert(f);
        }
        const QSet<QString> completed = rowPaths(id, "Completed");
        QCOMPARE(QSet<QString>(completed).subtract(gone).values(), QStringList());
        QCOMPARE(QSet<QString>(gone).subtract(completed).values(), QStringList());
        const QList<QStringList> status =
            dbRows(QStringLiteral("SELECT Status FROM ProcessInfo WHERE ProcessID = '%1'").arg(id));
        QCOMPARE(status.size(), 1);
        QVERIFY(status.first().first() != QLatin1String("Completed"));
    }
};

QTEST_GUILESS_MAIN(TestErasingList)
#include "tst_erasinglist.moc"
