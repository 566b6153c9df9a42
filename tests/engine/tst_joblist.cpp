#include "engine/JobList.h"
#include "engine/WipeNote.h"

#include <QtTest>

Q_DECLARE_METATYPE(APPWIPINGINFO)

// The job list keeps items in a packed form: every item must come back
// exactly as it was stored, whatever its kind, path, status and notes, and
// a copy must not change with the list it was taken from.
class TestJobList : public QObject
{
    Q_OBJECT

private:
    static QStringList fields(const APPWIPINGINFO& item)
    {
        auto text = [](const QString& s) { return s.isNull() ? QStringLiteral("<null>") : QLatin1Char('"') + s + '"'; };
        return {QStringLiteral("name ") + text(item.name),
                QStringLiteral("type %1").arg(item.type),
                QStringLiteral("algorithm %1").arg(item.algorithmId),
                QStringLiteral("verification %1").arg(item.verification),
                QStringLiteral("bytesWritten %1").arg(item.bytesWritten),
                QStringLiteral("category ") + text(item.category),
                QStringLiteral("path ") + text(item.path),
                QStringLiteral("size %1").arg(item.size),
                QStringLiteral("totalSize %1").arg(item.totalSize),
                QStringLiteral("count %1").arg(item.count),
                QStringLiteral("status ") + text(item.status),
                QStringLiteral("device %1").arg(item.device),
                QStringLiteral("inode %1").arg(item.inode),
                QStringLiteral("note %1").arg(item.note),
                QStringLiteral("noteSubject ") + text(item.noteSubject),
                QStringLiteral("noteBytes %1").arg(item.noteBytes),
                QStringLiteral("volumeNote %1").arg(item.volumeNote),
                QStringLiteral("volumeNoteSubject ") + text(item.volumeNoteSubject)};
    }

    static APPWIPINGINFO file(const QString& path, qint64 size = 4096)
    {
        APPWIPINGINFO item;
        item.type = APPWIPINGINFO::File;
        item.path = path;
        item.size = size;
        item.algorithmId = 6;
        item.verification = 1;
        item.device = 2049;
        item.inode = 0xFFFFFFFFFFFFFFF0ULL;
        return item;
    }

    // A list of every kind: files side by side in one folder and in others,
    // names with bytes that are no UTF-8 and characters outside the first
    // plane, a folder, a trace, a volume with its figures, and paths of odd
    // shapes (no folder part, the root, a trailing or doubled slash, empty).
    static QList<APPWIPINGINFO> mixed()
    {
        QList<APPWIPINGINFO> items;
        items << file(QStringLiteral("/home/u/docs/a.txt"), 3000) << file(QStringLiteral("/home/u/docs/b.txt"), 0)
              << file(QStringLiteral("/home/u/other/a.txt"), 7)
              << file(QString::fromUtf8("/home/u/d\xc3\xa9j\xc3\xa0/\xf0\x9f\x98\x80 name\ttab"))
              << file(QStringLiteral("/home/u/docs/") + QChar(0xDC80) + QChar(0xDCFF) + QStringLiteral("raw"));
        APPWIPINGINFO folder = file(QStringLiteral("/home/u/docs"), 0);
        folder.type = APPWIPINGINFO::Folder;
        items << folder;
        APPWIPINGINFO trace;
        trace.type = APPWIPINGINFO::PlistTrace;
        trace.name = QStringLiteral("/home/u/Library/Preferences/x.plist");
        trace.algorithmId = 6;
        trace.verification = 1;
        items << trace;
        APPWIPINGINFO volume = file(QStringLiteral("/media/u/USB STICK"), 123456789012LL);
        volume.type = APPWIPINGINFO::UnusedSpace;
        volume.category = QStringLiteral("USB/usb (usb)");
        volume.totalSize = 256000000000LL;
        volume.count = 1;
        items << volume;
        items << file(QStringLiteral("relative-name")) << file(QStringLiteral("/at-root"))
              << file(QStringLiteral("/home/u/docs/trailing/")) << file(QStringLiteral("/home//u/./docs/a.txt"))
              << file(QString()) << file(QStringLiteral("/home/u/docs/a.txt"));
        APPWIPINGINFO otherMethod = file(QStringLiteral("/home/u/docs/c.txt"));
        otherMethod.algorithmId = 3;
        otherMethod.verification = 2;
        items << otherMethod;
        return items;
    }

private slots:
    void storedItemsComeBackAsTheyWere()
    {
        const QList<APPWIPINGINFO> items = mixed();
        const JobList list(items);
        QCOMPARE(list.size(), items.size());
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(fields(list.at(i)), fields(items.at(i)));
            QCOMPARE(list.type(i), items.at(i).type);
            QCOMPARE(list.path(i), items.at(i).path);
            QCOMPARE(list.itemSize(i), items.at(i).size);
        }
        int n = 0;
        for (const APPWIPINGINFO& item : list)
            QCOMPARE(fields(item), fields(items.at(n++)));
        QCOMPARE(n, items.size());

        // The same list made as a folder walk makes it: what a walk can meet
        // goes in without a whole item, and comes back the same.
        JobList listed;
        for (const APPWIPINGINFO& item : items) {
            if (item.type == APPWIPINGINFO::File || item.type == APPWIPINGINFO::Folder)
                listed.appendListed(item.type, item.path, item.size, item.device, item.inode, item.algorithmId,
                                    item.verification);
            else
                listed.append(item);
        }
        QCOMPARE(listed.size(), items.size());
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(fields(listed.at(i)), fields(items.at(i)));

        // A path's folder by its number and its name by its length: the same
        // number for the same folder text and for no other, in either list.
        for (const JobList* made : {&list, static_cast<const JobList*>(&listed)}) {
            for (int i = 0; i < items.size(); ++i) {
                const QString path = made->path(i);
                const int slash = int(path.lastIndexOf(QLatin1Char('/')));
                QCOMPARE(made->folderNumber(i) >= 0, slash >= 0);
                QCOMPARE(path.right(made->nameLength(i)), path.mid(slash + 1));
                for (int j = 0; j < items.size(); ++j) {
                    const QString other = made->path(j);
                    const int otherSlash = int(other.lastIndexOf(QLatin1Char('/')));
                    if (slash >= 0 && otherSlash >= 0)
                        QVERIFY2((made->folderNumber(i) == made->folderNumber(j)) ==
                                     (path.left(slash) == other.left(otherSlash)),
                                 qPrintable(path + QStringLiteral(" | ") + other));
                }
            }
        }
    }

    // What a run stores into its items: each change comes back, and only on its own item.
    void results_data()
    {
        QTest::addColumn<APPWIPINGINFO>("result");

        APPWIPINGINFO completed = file(QStringLiteral("/home/u/docs/a.txt"), 3000);
        completed.status = QStringLiteral("Completed");
        QTest::newRow("completed") << completed;

        APPWIPINGINFO notReached = completed;
        notReached.status = QStringLiteral("Aborted");
        notReached.note = NoteNotReached;
        notReached.noteSubject = notReached.path;
        QTest::newRow("not reached: the note speaks of the item") << notReached;

        APPWIPINGINFO refused = completed;
        refused.status = QStringLiteral("Failed");
        refused.note = NoteRefused;
        refused.noteSubject = QStringLiteral("/home/u/docs");
        refused.noteBytes = 13;
        QTest::newRow("refused: the note speaks of another path") << refused;

        APPWIPINGINFO namesKept = completed;
        namesKept.note = NoteCopyOnWrite;
        namesKept.noteSubject = QStringLiteral("/home/u/docs/a.txt ");
        namesKept.volumeNote = NoteNamesKept;
        namesKept.volumeNoteSubject = QStringLiteral("/home");
        QTest::newRow("note and volume note") << namesKept;

        APPWIPINGINFO otherStatus = completed;
        otherStatus.status = QStringLiteral("Skipped");
        QTest::newRow("a status of another text") << otherStatus;

        APPWIPINGINFO moved = completed;
        moved.path = QStringLiteral("/mnt/elsewhere/a.txt");
        moved.status = QStringLiteral("Failed");
        moved.note = NoteIncomplete;
        moved.noteSubject = moved.path;
        QTest::newRow("the path changed") << moved;

        APPWIPINGINFO written = completed;
        written.bytesWritten = 5000000;
        written.status.clear();
        QTest::newRow("bytes written, no status yet") << written;

        APPWIPINGINFO cleared;
        cleared.path = QStringLiteral("/home/u/docs/a.txt");
        QTest::newRow("everything cleared") << cleared;
    }

    void results()
    {
        QFETCH(APPWIPINGINFO, result);
        const QList<APPWIPINGINFO> items = mixed();
        JobList list(items);
        const JobList before = list;
        const int at = 1;
        list.replace(at, result);
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(fields(list.at(i)), fields(i == at ? result : items.at(i)));
            QCOMPARE(list.status(i), i == at ? result.status : items.at(i).status);
            QCOMPARE(list.completed(i), list.status(i) == QLatin1String("Completed"));
            QCOMPARE(fields(before.at(i)), fields(items.at(i)));
        }
        // And back: nothing of the result stays behind.
        list.replace(at, items.at(at));
        QCOMPARE(fields(list.at(at)), fields(items.at(at)));
    }
};

QTEST_GUILESS_MAIN(TestJobList)
#include "tst_joblist.moc"
