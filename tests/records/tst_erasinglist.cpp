#include "app/VantorApp.h"
#include "engine/MainWipeThread.h"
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

    // What the next start makes of items kept ahead: a row for each one
    // without one, by whether its entry is still there.
    void itemsKeptAheadGetTheirRows()
    {
        LocalDb db;
        QCOMPARE(db.initDb().type(), QSqlError::NoError);
        const QString docs = m_root.home() + QStringLiteral("/kept");
        const QString gone = docs + QStringLiteral("/gone\\tab\t.txt");
        const QString there = docs + QStringLiteral("/there\n.txt");
        const QString recorded = docs + QStringLiteral("/recorded.txt");
        QVERIFY(TestRoot::writeFile(there, "x"));
        JobList items;
        for (const QString& path : {recorded, gone, there}) {
            APPWIPINGINFO item;
            item.type = APPWIPINGINFO::File;
            item.path = path;
            item.size = 1500;
            items.append(item);
        }
        const QString id = QStringLiteral("Local42");
        QVERIFY(db.OnInsertIntoProcessInfo(id, 0, 0, 0, "2026-01-02 10:00:00", "", 2, 1, QString(), 0));
        QVERIFY(db.OnInsertIntoVantorFileData(id, "recorded.txt", recorded, "Failed", "s", "e", "1", "why"));
        {
            ErasingList list;
            QString why;
            QVERIFY2(list.begin(id, "2026-01-02 10:00:00", 2, 1, items, &why), qPrintable(why));
            QVERIFY(list.keep(items, 0, 2));
            QVERIFY(list.keep(items, 2, 3));
            // Ended without a word: the list stays.
        }
        QCOMPARE(listsLeft().size(), 1);
        QStringList closed = UnendedRuns::closeAll();
        QCOMPARE(closed, QStringList{id});
        QCOMPARE(listsLeft(), QStringList());
        QCOMPARE(rowPaths(id, "Completed"), QSet<QString>{gone});
        QCOMPARE(rowPaths(id, "Aborted"), QSet<QString>{there});
        QCOMPARE(rowPaths(id, "Failed"), QSet<QString>{recorded});
        QCOMPARE(
            dbRows(QStringLiteral("SELECT FileName, Error FROM VantorFileData WHERE FileStatus = 'Aborted'")),
            (QList<QStringList>{{"there\n.txt", "The program ended while erasing there\n.txt; it may be "
                                                "partly overwritten."}}));
        QCOMPARE(dbRows(QStringLiteral("SELECT TotalFiles, SuccesfullErased, Status FROM ProcessInfo")),
                 (QList<QStringList>{{"3", "1", "Aborted"}}));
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
        const QString data = app->m_dataPath;
        QDir(data).removeRecursively();
        QVERIFY(QDir().mkpath(data));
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

        EraseRequestBuilder builder(0, 0);
        QVERIFY(builder.addChosenPath(docs));
        RunController::Options options;
        options.processType = 2;
        options.page = PageFilesFolders;
        const RecordsJournal::Mark mark = RecordsJournal::mark();
        RunController run(builder.finish(), options);
        QSignalSpy finished(&run, &RunController::finished);
        QVERIFY(run.start());
        QVERIFY(finished.wait(120000));
        QVERIFY(run.outcome() != RunController::Outcome::Completed);
        const QString id = run.processId();
        int left = 0;
        for (const QString& f : qAsConst(files))
            left += QFileInfo::exists(f) ? 1 : 0;
        if (refused) {
            QCOMPARE(run.outcome(), RunController::Outcome::NothingErased);
            QVERIFY2(run.refusal().contains(QStringLiteral("no room")), qPrintable(run.refusal()));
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
