#include "app/VantorApp.h"
#include "engine/MainWipeThread.h"
#include "engine/WipeNote.h"
#include "pages/ErasureSummary.h"
#include "pages/FileSearchTask.h"
#include "platform/FileNames.h"
#include "run/EraseRequest.h"
#include "scheduler/SchedulerTask.h"
#include "support/TestRoot.h"
#include "support/TimeBounds.h"
#include "support/ScratchMounts.h"
#include "support/WorkerRecords.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSqlQuery>
#include <QtTest>

#include <cstring>
#include <fcntl.h>

#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

// What the erasure of chosen paths reaches and what each entry's row says:
// other mounts below a chosen folder, pipes, sockets and device nodes, as the
// files page and a scheduled files task build the run, on real files.
class TestChosenEntries : public QObject
{
    Q_OBJECT

private:
    // Other users go through it: in a short folder of its own, whatever the
    // checkout's folders let them reach.
    TestRoot m_root{TestRoot::Short};
    QString m_noMounts; // why mounts cannot be made here, empty when they can
    QStringList m_mounted;
    int m_processNumber = 0;
    int m_specials = 0;

    QString newProcess() { return beginWorkerProcess(QStringLiteral("Chosen%1").arg(++m_processNumber)); }

    // "path|name|status|note" of every row of the process, in order.
    static QStringList fileRows(const QString& id)
    {
        return workerFileRows(id, QStringLiteral("FilePath, FileName, FileStatus, Error"));
    }

    // The chosen paths erased as the window's Erase Now erases them, the rows
    // written as the run controller writes them; the request made for it.
    EraseRequest erase(const QStringList& chosen, QString* processId)
    {
        EraseRequestBuilder builder(6, 0);
        for (const QString& path : chosen)
            builder.addChosenPath(path);
        return run(builder.finish(), processId);
    }

    // A saved files task erased as its scheduled run erases it.
    EraseRequest eraseScheduled(const QStringList& entries, QString* processId)
    {
        const QString list = m_root.base() + QStringLiteral("/task%1.plist").arg(m_processNumber + 1);
        if (!SchedulerTask::writeList(list, entries))
            qFatal("the task list could not be written");
        return run(SchedulerTask::scheduledRun(list, false, 6, 0), processId);
    }

    EraseRequest run(const EraseRequest& request, QString* processId)
    {
        *processId = newProcess();
        MainWipeThread worker;
        WipeRunContext run;
        run.folders = request.folders;
        worker.setRunContext(run);
        worker.setItems(request.items);
        worker.context().setBlockSize(4096);
        worker.setChunkSize(65536);
        worker.start();
        if (!worker.wait(TimeBounds::kHangMs))
            qFatal("the run did not end");
        writeWorkerRecords(worker, *processId);
        return request;
    }

    bool bind(const QString& from, const QString& to, bool recursive)
    {
        const bool ok = ::mount(QFile::encodeName(from).constData(), QFile::encodeName(to).constData(), nullptr,
                                MS_BIND | (recursive ? MS_REC : 0), nullptr) == 0;
        if (ok)
            m_mounted.prepend(to);
        return ok;
    }

    // The bytes of every file below a folder, by path.
    static QMap<QString, QByteArray> contents(const QString& folder)
    {
        QMap<QString, QByteArray> files;
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(path, TestRoot::readFile(path));
        }
        return files;
    }

    // Gives the user write access to the folder by an entry of its access
    // list (ACL); the folder's group and everyone else may only read it. The
    // list is written as the kernel keeps it, in the folder's extended attribute.
    static bool letUserWrite(const QString& folder, uid_t user)
    {
        return QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                 QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                 QFileDevice::ExeOther) &&
               TestRoot::setAccessList(folder, 0x02, user, 7, 7);
    }

    static QString mountedText(const QString& path)
    {
        return QStringLiteral("Not erased: another file system or folder is mounted at %1; what it shows lives "
                              "elsewhere and was left as it was.")
            .arg(path);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        FileNames::useExactNames();
        MainWipeThread::s_startPauseMs = 0;
        MainWipeThread::s_livePauseMs = 0;
        MainWipeThread::s_deletedPauseMs = 0;
        QCOMPARE(VantorApp::GetInstance()->m_localDb.initDb().type(), QSqlError::NoError);
        m_noMounts = enterOwnMountNamespace();
    }

    void cleanup()
    {
        for (const QString& point : qAsConst(m_mounted))
            ::umount2(QFile::encodeName(point).constData(), MNT_DETACH);
        m_mounted.clear();
    }

    // Something mounted below a chosen folder: another folder bound there, a
    // file system of its own, the folder above the chosen one bound inside
    // it. Nothing it shows is erased or counted; its row says why, and the
    // confirmation says it is left.
    void mountBelowChosenFolder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("bind mount of an outside folder") << "bind";
        QTest::newRow("file system of its own") << "loop";
        QTest::newRow("the folder above, bound recursively") << "parent";
    }

    void mountBelowChosenFolder()
    {
        QFETCH(QString, kind);
        if (!m_noMounts.isEmpty())
            QSKIP(qPrintable(m_noMounts));
        const QString base = m_root.base() + QStringLiteral("/mounts/") + kind;
        const QString chosen = base + QStringLiteral("/chosen");
        const QString point = chosen + QStringLiteral("/deeper/shown");
        QVERIFY(TestRoot::writeFile(chosen + QStringLiteral("/own.txt"), QByteArray(3000, 'a')));
        QVERIFY(TestRoot::writeFile(chosen + QStringLiteral("/deeper/own.bin"), QByteArray(5000, 'b')));
        QVERIFY(TestRoot::writeFile(base + QStringLiteral("/outside/kept.txt"), QByteArray(7000, 'k')));
        QVERIFY(TestRoot::writeFile(base + QStringLiteral("/outside/sub/kept.dat"), QByteArray(9000, 'd')));
        QVERIFY(TestRoot::writeFile(base + QStringLiteral("/beside.txt"), "not chosen"));
        // A file of the chosen folder with a second name outside it, which a
        // mount would show inside: its content belongs to the outside too.
        const QString linked = chosen + QStringLiteral("/linked.txt");
        QVERIFY(TestRoot::writeFile(base + QStringLiteral("/outside/linked.txt"), QByteArray(600, 'l')));
        QCOMPARE(::link(QFile::encodeName(base + QStringLiteral("/outside/linked.txt")).constData(),
                        QFile::encodeName(linked).constData()),
                 0);
        QVERIFY(QDir().mkpath(point));
        if (kind == QLatin1String("bind")) {
            QVERIFY(bind(base + QStringLiteral("/outside"), point, false));
        } else if (kind == QLatin1String("parent")) {
            QVERIFY(bind(base, point, true));
        } else {
            const QString image = base + QStringLiteral("/fs.img");
            QFile file(image);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(16 << 20));
            file.close();
            QVERIFY(runTool(QStringLiteral("mkfs.ext4"), {QStringLiteral("-q"), QStringLiteral("-F"), image}));
            if (!runTool(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"), image, point}))
                QSKIP("not possible here: no loop device for an ext4 image");
            m_mounted.prepend(point);
            QVERIFY(TestRoot::writeFile(point + QStringLiteral("/lives/elsewhere.txt"), QByteArray(4000, 'e')));
        }
        // What the mount shows, read through it (bound from above, it shows
        // the chosen folder too, whose own files go), and what lies outside.
        const QString shown = kind == QLatin1String("parent") ? point + QStringLiteral("/outside") : point;
        const QMap<QString, QByteArray> shownBefore = contents(shown);
        QVERIFY(!shownBefore.isEmpty());
        const QMap<QString, QByteArray> outsideBefore = contents(base + QStringLiteral("/outside"));

        // The files page counts only what will be erased.
        const EraseRequestBuilder::Contents counted = EraseRequestBuilder::contentsOf(chosen);
        QCOMPARE(counted.files, qint64(3));
        QCOMPARE(counted.folders, qint64(1));
        QCOMPARE(counted.bytes, qint64(8600));

        QString id;
        const EraseRequest request = erase({chosen}, &id);
        QCOMPARE(request.totalBytes, qint64(8600));
        QCOMPARE(EraseRequestBuilder::mountPointsLeft(request.items), QStringList{point});
        {
            // How many, and where: a long path loses its middle on its line, never in the tip.
            ErasureSummary confirmation(request);
            const QLabel* names = confirmation.findChild<QLabel*>(QStringLiteral("label_Volumes"));
            QVERIFY(names && !names->isHidden());
            QVERIFY2(names->text().startsWith(QStringLiteral("Mount points left untouched: 1\n")),
                     qPrintable(names->text()));
            QVERIFY2(names->toolTip().contains(point), qPrintable(names->toolTip()));
            // Under the question, not over it.
            const QLabel* question = confirmation.findChild<QLabel*>(QStringLiteral("label_3"));
            QVERIFY(question && names->y() >= question->y() + question->fontMetrics().height());
        }

        QCOMPARE(contents(shown), shownBefore);
        QCOMPARE(contents(base + QStringLiteral("/outside")), outsideBefore);
        QCOMPARE(TestRoot::readFile(base + QStringLiteral("/beside.txt")), QByteArray("not chosen"));
        QVERIFY(!QFileInfo::exists(chosen + QStringLiteral("/own.txt")));
        QVERIFY(!QFileInfo::exists(chosen + QStringLiteral("/deeper/own.bin")));

        const QStringList rows = fileRows(id);
        QVERIFY2(rows.contains(point + QStringLiteral("|") + point + QStringLiteral("|Failed|") + mountedText(point)),
                 qPrintable(rows.join('\n')));
        // Only what was chosen has a row: nothing from what the mount shows.
        for (const QString& row : rows)
            QVERIFY2(!row.startsWith(point + QLatin1Char('/')), qPrintable(row));
        // The folders that hold the mount point stay, and say so.
        const QString deeper = chosen + QStringLiteral("/deeper");
        QCOMPARE(rows.at(rows.size() - 2),
                 QStringLiteral("%1|%1|Failed|Not erased: the folder %1 still holds entries.").arg(deeper));
        QVERIFY(rows.last().startsWith(QStringLiteral("%1|%1|Failed|Not erased: ").arg(chosen)));
        QCOMPARE(TestRoot::readFile(linked), QByteArray(600, 'l'));
        QVERIFY2(rows.contains(QStringLiteral("%1|%1|Failed|Not erased: %1 has other names (hard links) outside the "
                                              "selection, which would lose their content too.")
                                   .arg(linked)),
                 qPrintable(rows.join('\n')));
    }

    // A chosen folder that is itself a mount point: what it shows was chosen
    // and is erased; the folder stays, and its row says why. The folder that
    // holds it may be chosen too, before it or after it: the mount point is
    // still the one chosen, with one row.
    void chosenMountPoint_data()
    {
        QTest::addColumn<QStringList>("chosen"); // below the test's folder, in the order chosen
        QTest::newRow("alone") << QStringList{QStringLiteral("outer/point")};
        QTest::newRow("after the folder that holds it")
            << QStringList{QStringLiteral("outer"), QStringLiteral("outer/point")};
        QTest::newRow("before the folder that holds it")
            << QStringList{QStringLiteral("outer/point"), QStringLiteral("outer")};
    }

    void chosenMountPoint()
    {
        QFETCH(QStringList, chosen);
        if (!m_noMounts.isEmpty())
            QSKIP(qPrintable(m_noMounts));
        const QString base = m_root.base() + QStringLiteral("/mounts/chosen-point/") + QTest::currentDataTag();
        const QString point = base + QStringLiteral("/outer/point");
        QVERIFY(TestRoot::writeFile(base + QStringLiteral("/shown/a.txt"), QByteArray(2000, 'a')));
        QVERIFY(TestRoot::writeFile(base + QStringLiteral("/shown/sub/b.txt"), QByteArray(1000, 'b')));
        QVERIFY(TestRoot::writeFile(base + QStringLiteral("/outer/own.txt"), QByteArray(500, 'o')));
        QVERIFY(QDir().mkpath(point));
        QVERIFY(bind(base + QStringLiteral("/shown"), point, false));

        for (QString& path : chosen)
            path = base + QLatin1Char('/') + path;
        QString id;
        const EraseRequest request = erase(chosen, &id);
        QVERIFY(EraseRequestBuilder::mountPointsLeft(request.items).isEmpty());
        QVERIFY(QDir(point).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        QVERIFY(QFileInfo(point).isDir());
        const QStringList rows = fileRows(id);
        QStringList pointRows;
        for (const QString& row : rows) {
            if (row.startsWith(point + QLatin1Char('|')))
                pointRows << row;
        }
        QCOMPARE(pointRows, QStringList{QStringLiteral("%1|point|Completed|Its contents were erased; the folder %1 "
                                                       "stays, as the mount point of what is mounted there.")
                                            .arg(point)});
        QCOMPARE(QFileInfo::exists(base + QStringLiteral("/outer/own.txt")), chosen.size() == 1);
    }

    // A file mounted over a file shows what lives elsewhere: met in a chosen
    // folder or chosen itself, mounted before the choice or after it, it is
    // never written, cut or removed, and its row says why.
    void fileMountedOverFile_data()
    {
        QTest::addColumn<bool>("tmpfs");      // the outside file lies on a tmpfs, else beside the chosen folder
        QTest::addColumn<bool>("chooseFile"); // the file is chosen itself, else the folder two levels above it
        QTest::addColumn<bool>("afterChoice"); // mounted once the run's list was made
        QTest::newRow("in a chosen folder") << false << false << false;
        QTest::newRow("in a chosen folder, from a tmpfs") << true << false << false;
        QTest::newRow("chosen itself") << false << true << false;
        QTest::newRow("in a chosen folder, mounted after the choice") << false << false << true;
        QTest::newRow("chosen itself, mounted after the choice") << true << true << true;
    }

    void fileMountedOverFile()
    {
        QFETCH(bool, tmpfs);
        QFETCH(bool, chooseFile);
        QFETCH(bool, afterChoice);
        if (!m_noMounts.isEmpty())
            QSKIP(qPrintable(m_noMounts));
        const QString base = m_root.base() + QStringLiteral("/file-mounts/") + QTest::currentDataTag();
        const QString chosen = base + QStringLiteral("/chosen");
        const QString inside = chosen + QStringLiteral("/sub/inside.txt");
        QVERIFY(TestRoot::writeFile(inside, QByteArray(3000, 'i')));
        QVERIFY(TestRoot::writeFile(chosen + QStringLiteral("/own.txt"), QByteArray(1000, 'o')));
        const QString outside = base + QStringLiteral("/outside");
        QVERIFY(QDir().mkpath(outside));
        if (tmpfs) {
            QCOMPARE(::mount("tmpfs", QFile::encodeName(outside).constData(), "tmpfs", 0, "size=1m"), 0);
            m_mounted.prepend(outside);
        }
        const QString secret = outside + QStringLiteral("/secret.txt");
        QVERIFY(TestRoot::writeFile(secret, QByteArray(20000, 's')));
        if (!afterChoice)
            QVERIFY(bind(secret, inside, false));

        EraseRequestBuilder builder(6, 0);
        builder.addChosenPath(chooseFile ? inside : chosen);
        const EraseRequest request = builder.finish();
        if (!afterChoice) {
            QCOMPARE(EraseRequestBuilder::mountPointsLeft(request.items), QStringList{inside});
            const EraseRequestBuilder::Contents counted = EraseRequestBuilder::contentsOf(chosen);
            QCOMPARE(counted.bytes, qint64(1000));
            QCOMPARE(request.totalBytes, chooseFile ? qint64(0) : qint64(1000));
        } else {
            QVERIFY(bind(secret, inside, false));
        }
        QString id;
        run(request, &id);

        QCOMPARE(TestRoot::readFile(secret), QByteArray(20000, 's'));
        QCOMPARE(TestRoot::readFile(inside), QByteArray(20000, 's'));
        QCOMPARE(QFileInfo::exists(chosen + QStringLiteral("/own.txt")), chooseFile);
        const QString note = QStringLiteral("|Failed|Not erased: another file is mounted at %1; what it shows lives "
                                            "elsewhere and was left as it was.")
                                 .arg(inside);
        const QStringList rows = fileRows(id);
        int found = 0;
        for (const QString& row : rows)
            found += row.startsWith(inside + QLatin1Char('|')) && row.endsWith(note) ? 1 : 0;
        QVERIFY2(found == 1, qPrintable(rows.join(QLatin1Char('\n'))));
    }

    // A folder the walk meets after a file mounted over a name is an
    // ordinary folder: erased with what it holds, not left as a mount point.
    // On a tmpfs the walk meets names in the order they were made (one way or
    // the other), so one of the two folders comes after the mounted file.
    void foldersBesideMountedFile()
    {
        if (!m_noMounts.isEmpty())
            QSKIP(qPrintable(m_noMounts));
        const QString base = m_root.base() + QStringLiteral("/beside-mounted-file");
        QVERIFY(QDir().mkpath(base));
        QCOMPARE(::mount("tmpfs", QFile::encodeName(base).constData(), "tmpfs", 0, "size=1m"), 0);
        m_mounted.prepend(base);
        const QString chosen = base + QStringLiteral("/chosen");
        const QString over = chosen + QStringLiteral("/over.txt");
        QVERIFY(TestRoot::writeFile(chosen + QStringLiteral("/before/a.txt"), QByteArray(100, 'a')));
        QVERIFY(TestRoot::writeFile(over, QByteArray(100, 'o')));
        QVERIFY(TestRoot::writeFile(chosen + QStringLiteral("/after/b.txt"), QByteArray(100, 'b')));
        const QString secret = base + QStringLiteral("/secret.txt");
        QVERIFY(TestRoot::writeFile(secret, QByteArray(2000, 's')));
        QVERIFY(bind(secret, over, false));

        QString id;
        const EraseRequest request = erase({chosen}, &id);
        QCOMPARE(EraseRequestBuilder::mountPointsLeft(request.items), QStringList{over});
        QCOMPARE(TestRoot::readFile(secret), QByteArray(2000, 's'));
        QVERIFY(!QFileInfo::exists(chosen + QStringLiteral("/before")));
        QVERIFY(!QFileInfo::exists(chosen + QStringLiteral("/after")));
        const QStringList rows = fileRows(id);
        for (const QString& folder : {QStringLiteral("before"), QStringLiteral("after")}) {
            QVERIFY2(rows.contains(QStringLiteral("%1/%2|%2|Completed|").arg(chosen, folder)),
                     qPrintable(rows.join(QLatin1Char('\n'))));
        }
    }

    // The search of the files page offers only what an erasure of its
    // location reaches: nothing of a folder mounted below it. A file mounted
    // over a name is offered, and its erasure leaves it and says why.
    void searchStaysOnItsMount()
    {
        if (!m_noMounts.isEmpty())
            QSKIP(qPrintable(m_noMounts));
        const QString base = m_root.base() + QStringLiteral("/search");
        const QString location = base + QStringLiteral("/location");
        const QString over = location + QStringLiteral("/over.txt");
        QVERIFY(TestRoot::writeFile(location + QStringLiteral("/own.txt"), QByteArray(500, 'o')));
        QVERIFY(TestRoot::writeFile(over, QByteArray(4096, 'v')));
        QVERIFY(TestRoot::writeFile(base + QStringLiteral("/elsewhere/inner.txt"), QByteArray(800, 'e')));
        QVERIFY(TestRoot::writeFile(base + QStringLiteral("/secret.txt"), QByteArray(4000, 's')));
        QVERIFY(QDir().mkpath(location + QStringLiteral("/mounted")));
        QVERIFY(bind(base + QStringLiteral("/elsewhere"), location + QStringLiteral("/mounted"), false));
        QVERIFY(bind(base + QStringLiteral("/secret.txt"), over, false));

        QStringList found = FileSearchTask::search(location, {QStringLiteral("txt")});
        found.sort();
        QCOMPARE(found, QStringList({over, location + QStringLiteral("/own.txt")}));
        QString id;
        const EraseRequest request = erase(found, &id);
        QCOMPARE(EraseRequestBuilder::mountPointsLeft(request.items), QStringList{over});
        QCOMPARE(TestRoot::readFile(base + QStringLiteral("/secret.txt")), QByteArray(4000, 's'));
        QCOMPARE(TestRoot::readFile(base + QStringLiteral("/elsewhere/inner.txt")), QByteArray(800, 'e'));
        QVERIFY(!QFileInfo::exists(location + QStringLiteral("/own.txt")));
        const QStringList rows = fileRows(id);
        QVERIFY2(rows.contains(QStringLiteral("%1|%1|Failed|Not erased: another file is mounted at %1; what it "
                                              "shows lives elsewhere and was left as it was.")
                                   .arg(over)),
                 qPrintable(rows.join(QLatin1Char('\n'))));
    }

    // A file chosen on its own, on a file system mounted below another chosen
    // folder: left, and its row names the mount point on its way.
    void chosenFileBelowMountInChosenFolder()
    {
        if (!m_noMounts.isEmpty())
            QSKIP(qPrintable(m_noMounts));
        const QString base = m_root.base() + QStringLiteral("/file-below-mount");
        const QString chosen = base + QStringLiteral("/chosen");
        const QString point = chosen + QStringLiteral("/point");
        QVERIFY(TestRoot::writeFile(base + QStringLiteral("/elsewhere/kept.txt"), QByteArray(900, 'k')));
        QVERIFY(TestRoot::writeFile(chosen + QStringLiteral("/own.txt"), QByteArray(100, 'o')));
        QVERIFY(QDir().mkpath(point));
        QVERIFY(bind(base + QStringLiteral("/elsewhere"), point, false));
        QString id;
        erase({chosen, point + QStringLiteral("/kept.txt")}, &id);
        QCOMPARE(TestRoot::readFile(base + QStringLiteral("/elsewhere/kept.txt")), QByteArray(900, 'k'));
        const QStringList rows = fileRows(id);
        const QString kept = point + QStringLiteral("/kept.txt");
        QStringList keptRows;
        for (const QString& row : rows) {
            if (row.startsWith(kept + QLatin1Char('|')))
                keptRows << row;
        }
        QCOMPARE(keptRows, QStringList{QStringLiteral("%1|%1|Failed|%2").arg(kept, mountedText(point))});
    }

    // An ordinary user's choice of a folder others may write to: what
    // belongs to another user is left (the files page does not count it),
    // and the confirmation says how many such entries there are.
    void othersEntriesCounted()
    {
        if (::geteuid() != 0)
            QSKIP("needs root: files of two users");
        const uint user = 61001;
        const uint other = 61002;
        const QString shared = m_root.base() + QStringLiteral("/others/shared");
        QVERIFY(TestRoot::writeFile(shared + QStringLiteral("/mine.txt"), QByteArray(700, 'm')));
        QVERIFY(TestRoot::writeFile(shared + QStringLiteral("/theirs.txt"), QByteArray(900, 't')));
        QVERIFY(TestRoot::writeFile(shared + QStringLiteral("/theirs-open/inside.txt"), QByteArray(300, 'i')));
        for (const QString& path : {m_root.base(), m_root.base() + QStringLiteral("/others")})
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0755), 0);
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        QCOMPARE(::chmod(QFile::encodeName(shared + QStringLiteral("/theirs-open")).constData(), 0777), 0);
        QCOMPARE(::chown(QFile::encodeName(shared + QStringLiteral("/mine.txt")).constData(), user, user), 0);
        for (const QString& name : {QStringLiteral("theirs.txt"), QStringLiteral("theirs-open"),
                                    QStringLiteral("theirs-open/inside.txt")})
            QCOMPARE(::chown(QFile::encodeName(shared + QLatin1Char('/') + name).constData(), other, other), 0);

        QCOMPARE(::setegid(user), 0);
        QCOMPARE(::seteuid(user), 0);
        EraseRequestBuilder builder(6, 0);
        builder.addChosenPath(shared);
        const EraseRequest request = builder.finish();
        const EraseRequestBuilder::Contents counted = EraseRequestBuilder::contentsOf(shared);
        QCOMPARE(::seteuid(0), 0);
        QCOMPARE(::setegid(0), 0);
        QCOMPARE(counted.files, qint64(1));
        QCOMPARE(counted.bytes, qint64(700));
        // Theirs, their folder, what it holds, and the administrator's shared folder itself.
        QCOMPARE(EraseRequestBuilder::othersEntriesLeft(request.items), 4);
        ErasureSummary confirmation(request);
        const QLabel* left = confirmation.findChild<QLabel*>(QStringLiteral("label_Volumes"));
        QVERIFY(left && !left->isHidden());
        QCOMPARE(left->text(), QStringLiteral("Entries of other users left untouched: 4"));
    }

    // A files task names what the user chose: every character of a name
    // stands for itself, and only the chosen entries go.
    void scheduledNamesAreNotPatterns()
    {
        const QString base = m_root.base() + QStringLiteral("/names");
        const QStringList chosen{QStringLiteral("docs/report*.txt"), QStringLiteral("docs/photo[1].jpg"),
                                 QStringLiteral("docs/what?.txt"),   QStringLiteral("docs/a\\b"),
                                 QStringLiteral("docs/{x,y}"),       QStringLiteral("docs/[!p]*"),
                                 QStringLiteral("[old]/inside.txt")};
        const QStringList others{QStringLiteral("docs/report-2023.txt"), QStringLiteral("docs/report-secret.txt"),
                                 QStringLiteral("docs/photo1.jpg"),      QStringLiteral("docs/whatX.txt"),
                                 QStringLiteral("docs/ab"),              QStringLiteral("docs/x"),
                                 QStringLiteral("docs/y"),               QStringLiteral("docs/{x,y}.bak"),
                                 QStringLiteral("o/keep.txt"),           QStringLiteral("l/keep.txt"),
                                 QStringLiteral("d/keep.txt")};
        int n = 0;
        for (const QString& name : chosen + others) {
            ++n;
            QVERIFY(TestRoot::writeFile(base + QLatin1Char('/') + name, QByteArray(1000 + n, char('a' + n))));
        }
        const QMap<QString, QByteArray> before = contents(base);
        QStringList entries;
        for (const QString& name : chosen)
            entries << base + QLatin1Char('/') + (name.startsWith(QLatin1Char('[')) ? QStringLiteral("[old]") : name);

        QString id;
        eraseScheduled(entries, &id);
        QMap<QString, QByteArray> expected = before;
        for (const QString& name : chosen)
            expected.remove(base + QLatin1Char('/') + name);
        QCOMPARE(contents(base), expected);
        QVERIFY(!QFileInfo::exists(base + QStringLiteral("/[old]")));
        QStringList completed;
        for (const QString& row : fileRows(id)) {
            QVERIFY2(row.section(QLatin1Char('|'), 2, 2) == QLatin1String("Completed"), qPrintable(row));
            completed << row.section(QLatin1Char('|'), 0, 0).mid(base.size() + 1);
        }
        QStringList wanted = chosen;
        wanted << QStringLiteral("[old]");
        completed.sort();
        wanted.sort();
        QCOMPARE(completed, wanted);
    }

    // A link on the way to an entry leads the erasure only where its owner
    // and the folder holding it are trusted: one another user owns, or one
    // in a folder another user may change, leaves the entry where it points
    // untouched with a row naming the link; the administrator's own link in
    // the administrator's own folder is followed. The same for the files
    // page (dropped or typed paths become its rows), a files task, a trace
    // of the traces page and a traces task, at either level above the entry.
    void linkAboveEntry_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("depth");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<bool>("erased");
        for (const char* route : {"files page", "files task", "traces page", "traces task"}) {
            for (int depth : {0, 1}) {
                const QByteArray at = QByteArray(route) + (depth ? ", two folders up" : ", the entry's folder");
                QTest::newRow(at + ", another user's link") << route << depth << "others" << false;
                QTest::newRow(at + ", in a folder others may change") << route << depth << "open" << false;
                QTest::newRow(at + ", in a folder its access list lets another user change")
                    << route << depth << "listed" << false;
                QTest::newRow(at + ", own link in own folder") << route << depth << "own" << true;
            }
        }
    }

    void linkAboveEntry()
    {
        QFETCH(QString, route);
        QFETCH(int, depth);
        QFETCH(QString, holder);
        QFETCH(bool, erased);
        if (::geteuid() != 0)
            QSKIP("needs root: a link of another user");
        static int made = 0;
        const QString base = m_root.base() + QStringLiteral("/above/") + QString::number(++made);
        const QString secret = base + QStringLiteral("/secret");
        const QString inside = depth ? QStringLiteral("/sub/a.log") : QStringLiteral("/a.log");
        QVERIFY(TestRoot::writeFile(secret + inside, QByteArray(2000, 's')));
        const QString pub = base + QStringLiteral("/pub");
        QVERIFY(QDir().mkpath(pub));
        for (const QString& folder : {m_root.base(), m_root.base() + QStringLiteral("/above"), base})
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
        QCOMPARE(::chmod(QFile::encodeName(secret).constData(), 0700), 0);
        QCOMPARE(::chmod(QFile::encodeName(pub).constData(),
                         holder == QLatin1String("others") ? 01777 : holder == QLatin1String("open") ? 0777 : 0755),
                 0);
        if (holder == QLatin1String("listed"))
            QVERIFY(letUserWrite(pub, 61003));
        const QString link = pub + QStringLiteral("/cache");
        QVERIFY(QFile::link(secret, link));
        if (holder == QLatin1String("others"))
            QCOMPARE(::lchown(QFile::encodeName(link).constData(), 61003, 61003), 0);
        const QString entry = link + inside;

        QString id;
        if (route == QLatin1String("files page")) {
            erase({entry}, &id);
        } else if (route == QLatin1String("traces page")) {
            EraseRequestBuilder builder(6, 0);
            PATHINFO node;
            node.path = entry;
            builder.addTracePath(node, m_root.base());
            run(builder.finish(), &id);
        } else {
            const QString list = base + QStringLiteral("/task.plist");
            QVERIFY(SchedulerTask::writeList(list, {entry}));
            run(SchedulerTask::scheduledRun(list, route == QLatin1String("traces task"), 6, 0), &id);
        }
        QCOMPARE(QFileInfo::exists(secret + inside), !erased);
        const QStringList rows = fileRows(id);
        QCOMPARE(rows.size(), 1);
        const QString row = rows.first();
        QVERIFY2(row.section(QLatin1Char('|'), 2, 2) == QLatin1String(erased ? "Completed" : "Failed"), qPrintable(row));
        if (!erased) {
            QVERIFY2(row.section(QLatin1Char('|'), 3).contains(link + QLatin1Char(' ')), qPrintable(row));
            QVERIFY2(row.section(QLatin1Char('|'), 3).contains(QLatin1String("was not followed")), qPrintable(row));
        }
    }

    // A chosen folder whose road was changed before its turn: a folder of
    // the run's own was renamed and a link of the same name put in its place,
    // leading to a folder of the same name elsewhere. Neither the item nor
    // the end of the run removes that other folder.
    void folderSwappedBeforeRemoval()
    {
        const QString base = m_root.base() + QStringLiteral("/swapped");
        const QString chosen = base + QStringLiteral("/p/q");
        QVERIFY(TestRoot::writeFile(chosen + QStringLiteral("/file.txt"), QByteArray(1200, 'q')));
        QVERIFY(QDir().mkpath(base + QStringLiteral("/decoy/q")));
        EraseRequestBuilder builder(6, 0);
        builder.addChosenPath(chosen);
        const EraseRequest request = builder.finish();
        QVERIFY(QDir().rename(base + QStringLiteral("/p"), base + QStringLiteral("/moved")));
        QVERIFY(QFile::link(base + QStringLiteral("/decoy"), base + QStringLiteral("/p")));

        QString id;
        run(request, &id);
        QVERIFY(QFileInfo(base + QStringLiteral("/decoy/q")).isDir());
        QVERIFY(QFileInfo::exists(base + QStringLiteral("/moved/q/file.txt")));
        for (const QString& row : fileRows(id))
            QVERIFY2(row.section(QLatin1Char('|'), 2, 2) == QLatin1String("Failed"), qPrintable(row));
    }

    // A link chosen with a final "/" or "/." is the link itself: it goes,
    // and the folder it points to stays whole.
    void linkWithFinalSlash_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("slash") << "/";
        QTest::newRow("slash and dot") << "/.";
        QTest::newRow("two slashes") << "//";
        QTest::newRow("dot, then slash") << "/./";
    }

    void linkWithFinalSlash()
    {
        QFETCH(QString, ending);
        const QString base = m_root.base() + QStringLiteral("/final-slash/") + QTest::currentDataTag();
        const QString target = base + QStringLiteral("/target");
        QVERIFY(TestRoot::writeFile(target + QStringLiteral("/keep.txt"), QByteArray(1500, 'k')));
        QVERIFY(TestRoot::writeFile(target + QStringLiteral("/sub/deep.txt"), QByteArray(700, 'd')));
        QVERIFY(QDir().mkpath(base + QStringLiteral("/sel")));
        const QString link = base + QStringLiteral("/sel/link");
        QVERIFY(QFile::link(target, link));
        const QMap<QString, QByteArray> before = contents(target);

        QString id;
        const EraseRequest request = erase({link + ending}, &id);
        QCOMPARE(request.totalBytes, qint64(0));
        QVERIFY(!QFileInfo(link).isSymLink() && !QFileInfo::exists(link));
        QCOMPARE(contents(target), before);
        const QStringList rows = fileRows(id);
        QCOMPARE(rows.size(), 1);
        QVERIFY2(rows.first().startsWith(link + QStringLiteral("|link|Completed|")), qPrintable(rows.first()));
    }

    // A pipe, a socket or a device node holds no data: chosen directly or met
    // in a chosen folder, it is never opened, its name goes, and its row says
    // so the same way.
    void specialFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("inFolder");
        const QStringList kinds{QStringLiteral("pipe"), QStringLiteral("socket"), QStringLiteral("character node"),
                                QStringLiteral("block node")};
        for (const QString& kind : kinds) {
            QTest::newRow(qPrintable(kind + QStringLiteral(", chosen"))) << kind << false;
            QTest::newRow(qPrintable(kind + QStringLiteral(", in a chosen folder"))) << kind << true;
        }
    }

    void specialFiles()
    {
        QFETCH(QString, kind);
        QFETCH(bool, inFolder);
        if (kind.endsWith(QLatin1String(" node")) && ::geteuid() != 0)
            QSKIP("needs root: device nodes");
        const QString folder = m_root.base() + QStringLiteral("/s%1").arg(++m_specials);
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/node");
        const QByteArray native = QFile::encodeName(path);
        if (kind == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        } else if (kind == QLatin1String("socket")) {
            // A socket's address has room for about a hundred bytes, less
            // than the folder's path may take: it is bound through the
            // descriptor of its folder, whatever that path is.
            const int at = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            QVERIFY(at >= 0);
            const QByteArray shortPath = "/proc/self/fd/" + QByteArray::number(at) + "/node";
            const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address = {};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path, shortPath.constData(), size_t(shortPath.size()));
            const int bound = ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
            ::close(s);
            ::close(at);
            QCOMPARE(bound, 0);
        } else {
            // Numbers no device of this machine answers to: nothing is there to reach.
            const mode_t type = kind == QLatin1String("block node") ? S_IFBLK : S_IFCHR;
            QCOMPARE(::mknod(native.constData(), type | 0600, makedev(250, 250)), 0);
        }
        QString id;
        erase({inFolder ? folder : path}, &id);
        QVERIFY(!QFileInfo::exists(path) && !QFileInfo(path).isSymLink());
        const QStringList rows = fileRows(id);
        // The note, then what the volume may keep of the names removed on it.
        QVERIFY2(rows.first().startsWith(path + QStringLiteral("|node|Completed|") + path +
                                         QStringLiteral(" holds no data of its own: only its name was removed.")),
                 qPrintable(rows.join('\n')));
        QCOMPARE(rows.size(), inFolder ? 2 : 1);
        if (inFolder)
            QVERIFY(!QFileInfo::exists(folder));
    }
};

QTEST_MAIN(TestChosenEntries)
#include "tst_chosenentries.moc"
