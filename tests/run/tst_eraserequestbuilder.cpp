#include "run/EraseRequest.h"
#include "support/TestRoot.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>

// The request builder on real files, without any window: what each kind of
// selection becomes, the sizes it keeps and the bytes of the whole request.
class TestEraseRequestBuilder : public QObject
{
    Q_OBJECT

private:
    TestRoot m_root;
    QString m_base;

    // "<type letter> <path below the base> <size>", the same shape the table uses.
    QStringList describe(const QList<APPWIPINGINFO>& items) const
    {
        static const char letters[] = {'F', 'D', 'P', 'V'};
        QStringList out;
        for (const APPWIPINGINFO& item : items) {
            const QString where = item.type == APPWIPINGINFO::PlistTrace ? item.name : item.path;
            out << QStringLiteral("%1 %2 %3")
                       .arg(QLatin1Char(letters[item.type]))
                       .arg(QString(where).remove(m_base + QLatin1Char('/')))
                       .arg(item.size);
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        m_base = m_root.home();
        QVERIFY(TestRoot::writeFile(m_base + "/docs/a.txt", QByteArray(3000, 'a')));
        QVERIFY(TestRoot::writeFile(m_base + "/docs/.hidden", QByteArray(100, 'h')));
        QVERIFY(TestRoot::writeFile(m_base + "/docs/sub/b.dat", QByteArray(5000, 'b')));
        QVERIFY(TestRoot::writeFile(m_base + "/outside.txt", QByteArray(7000, 'o')));
        QVERIFY(QDir().mkpath(m_base + "/docs/empty"));
        QVERIFY(QFile::link(m_base + "/outside.txt", m_base + "/docs/link"));
        QCOMPARE(::mkfifo(QFile::encodeName(m_base + "/docs/fifo").constData(), 0600), 0);
    }

    // Each row is one selection: "files" entries are "path:size" as the files page
    // gives them, "traces" entries are "pattern|property list" nodes of the catalog,
    // "volume" entries are "mount point:free bytes".
    void selection_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<qint64>("totalBytes");
        QTest::addColumn<QStringList>("scheduled");

        // The files page lists every file below a checked folder, then the folders;
        // a folder adds only its bytes that are not items of their own (.hidden here).
        QTest::newRow("files page")
            << "files"
            << QStringList{"docs/a.txt:3000", "docs//a.txt:3000", "docs/sub/b.dat:5000", "docs/link:0",
                           "docs/fifo:0",     "docs/gone:0",      "docs/empty:0",        "docs/sub:0",
                           "docs:0"}
            << QStringList{"F docs/a.txt 3000", "F docs/sub/b.dat 5000", "F docs/link 0", "F docs/fifo 0",
                           "D docs/empty 0", "D docs/sub 0", "D docs 0"}
            << qint64(8100) << QStringList();
        // A pattern for a folder's contents makes each entry below it an item and
        // leaves the folder; a link is erased as itself and what it points to is
        // never counted; a trace that is not there is no item (the schedule keeps
        // it: it may be there next time).
        QTest::newRow("traces")
            << "traces"
            << QStringList{"docs/sub/*|", "docs/*.TXT|", "|docs/prefs.plist", "docs/link|", "docs/fifo|",
                           "docs/gone|", "docs/sub/*|"}
            << QStringList{"F docs/sub/b.dat 5000", "F docs/a.txt 3000", "P docs/prefs.plist 0", "F docs/link 0"}
            << qint64(8000)
            << QStringList{"docs/sub/*", "docs/*.TXT", "docs/prefs.plist", "docs/link", "docs/fifo",
                           "docs/gone", "docs/sub/*"};
        QTest::newRow("free space") << "volume" << QStringList{"/mnt/usb:123456", "/mnt/usb:123456"}
                                    << QStringList{"V /mnt/usb 123456"} << qint64(123456) << QStringList();
        QTest::newRow("nothing that can be erased")
            << "files" << QStringList{"docs/gone:10"} << QStringList() << qint64(0) << QStringList();
    }

    void selection()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, items);
        QFETCH(qint64, totalBytes);
        QFETCH(QStringList, scheduled);

        EraseRequestBuilder builder(7, 2);
        const auto full = [this](const QString& relative) {
            return relative.isEmpty() ? relative : m_base + QLatin1Char('/') + relative;
        };
        for (const QString& entry : entries) {
            if (kind == QLatin1String("files")) {
                builder.addFileSelection(full(entry.section(':', 0, 0)), entry.section(':', 1).toLongLong());
            } else if (kind == QLatin1String("traces")) {
                PATHINFO node;
                node.path = full(entry.section('|', 0, 0));
                node.second = full(entry.section('|', 1));
                builder.addTracePath(node, m_base);
            } else {
                builder.addVolume(entry.section(':', 0, 0), entry.section(':', 1).toLongLong(), 1000000,
                                  "USB/usb (usb)", 1);
            }
        }
        const EraseRequest request = builder.finish();
        QCOMPARE(describe(request.items.toList()), items);
        QCOMPARE(request.totalBytes, totalBytes);
        QStringList entriesOut;
        for (const QString& e : request.schedulerEntries)
            entriesOut << QString(e).remove(m_base + QLatin1Char('/'));
        QCOMPARE(entriesOut, scheduled);
        for (const APPWIPINGINFO& item : request.items) {
            QCOMPARE(item.algorithmId, 7);
            QCOMPARE(item.verification, 2);
        }
        // What the selection points at is never touched by building the request.
        QVERIFY(QFileInfo::exists(m_base + "/docs/a.txt"));
        QCOMPARE(QFileInfo(m_base + "/outside.txt").size(), qint64(7000));
    }

    // A chosen folder of many entries: each becomes one item with what lstat
    // says of that very entry (every file has a size of its own, so an entry
    // given another's look-up shows), the folder holding them comes after
    // them, and the bytes are those of the files.
    void largeChosenFolder()
    {
        const QString top = m_base + QStringLiteral("/large");
        QHash<QString, qint64> sizes; // every entry below top, by path: its size as an item
        qint64 bytes = 0;
        for (int i = 0; i < 300; ++i) {
            const QString path = top + QStringLiteral("/f%1").arg(i);
            QVERIFY(TestRoot::writeFile(path, QByteArray(i + 1, 'x')));
            sizes.insert(path, i + 1);
            bytes += i + 1;
        }
        for (int i = 0; i < 120; ++i) {
            const QString path = top + QStringLiteral("/sub/g%1").arg(i);
            QVERIFY(TestRoot::writeFile(path, QByteArray(1000 + i, 'y')));
            sizes.insert(path, 1000 + i);
            bytes += 1000 + i;
        }
        for (int i = 0; i < 40; ++i) {
            const QString path = top + QStringLiteral("/sub/link%1").arg(i);
            QVERIFY(QFile::link(m_base + "/outside.txt", path));
            sizes.insert(path, 0);
        }
        // Names of other kinds and lengths among them: each path is its own.
        for (const QString& name : {QStringLiteral("na\u00efve \u540d\u524d"), QString(200, QLatin1Char('n')),
                                    QStringLiteral("e")}) {
            const QString path = top + QStringLiteral("/sub/") + name;
            QVERIFY(TestRoot::writeFile(path, QByteArray(7, 'z')));
            sizes.insert(path, 7);
            bytes += 7;
        }
        QVERIFY(QDir().mkpath(top + QStringLiteral("/sub/empty")));
        sizes.insert(top + QStringLiteral("/sub/empty"), 0);
        sizes.insert(top + QStringLiteral("/sub"), 0);

        EraseRequestBuilder builder(6, 0);
        QVERIFY(builder.addChosenPath(top));
        const EraseRequest request = builder.finish();
        QCOMPARE(request.items.size(), sizes.size() + 1);
        QCOMPARE(request.items.last().path, top);
        QCOMPARE(request.totalBytes, bytes);
        int subAt = -1;
        for (int i = 0; i + 1 < request.items.size(); ++i) {
            const APPWIPINGINFO item = request.items.at(i);
            QVERIFY2(sizes.contains(item.path), qPrintable(item.path));
            QCOMPARE(item.size, sizes.take(item.path));
            struct stat st;
            QCOMPARE(::lstat(QFile::encodeName(item.path).constData(), &st), 0);
            QCOMPARE(item.inode, quint64(st.st_ino));
            QCOMPARE(item.device, quint64(st.st_dev));
            QCOMPARE(item.type, S_ISDIR(st.st_mode) ? int(APPWIPINGINFO::Folder) : int(APPWIPINGINFO::File));
            if (item.path == top + QStringLiteral("/sub"))
                subAt = i;
            else if (item.path.startsWith(top + QStringLiteral("/sub/")))
                QVERIFY(subAt < 0);
        }
        QVERIFY(sizes.isEmpty());
    }

    // Items made elsewhere (a saved schedule) are counted the same way.
    void countBytesOfGivenItems()
    {
        APPWIPINGINFO file;
        file.type = APPWIPINGINFO::File;
        file.path = m_base + "/docs/a.txt";
        file.size = 3000;
        APPWIPINGINFO folder;
        folder.type = APPWIPINGINFO::Folder;
        folder.path = m_base + "/docs";
        QCOMPARE(EraseRequestBuilder::countBytes({file, folder}).totalBytes, qint64(3000 + 100 + 5000));
    }
};

QTEST_GUILESS_MAIN(TestEraseRequestBuilder)
#include "tst_eraserequestbuilder.moc"
