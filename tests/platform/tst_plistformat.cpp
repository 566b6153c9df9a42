/*
 * Exercises PlistFormat as a QSettings backend and as a reader, writer and file checker of its
 * own. Some tests go through QSettings on real files and compare with Python's plistlib, while
 * others hand a QBuffer straight to read() and write() to see the bare result. Data rows feed in
 * damaged, oversized and entity-laden documents, which must be refused as a whole. The tests that
 * fill a disk or place special files make a TestRoot of their own.
 */
#include "platform/PlistFormat.h"
#include "traces/SchedulerList.h"
#include "support/TestRoot.h"
#include "support/TimeBounds.h"
#include "support/ScratchMounts.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

class TestPlistFormat : public QObject
{
    Q_OBJECT

    static QByteArray nestedDicts(int depth)
    {
        // Depth counts the dict elements and leaves out the plist element around them:
        // nestedDicts(2) is a dict whose key a holds a dict whose key a holds the string x.
        QByteArray data = "<plist version=\"1.0\">";
        for (int i = 0; i < depth; ++i)
            data += "<dict><key>a</key>";
        data += "<string>x</string>";
        for (int i = 0; i < depth; ++i)
            data += "</dict>";
        return data + "</plist>";
    }

    static QByteArray nestedArrays(int depth)
    {
        // One dict wraps the arrays to give them a key, so nestedArrays(65) has 66 containers open
        // at its deepest point. The innermost array is empty.
        QByteArray data = "<plist version=\"1.0\"><dict><key>a</key>";
        for (int i = 0; i < depth; ++i)
            data += "<array>";
        for (int i = 0; i < depth; ++i)
            data += "</array>";
        return data + "</dict></plist>";
    }

    // A valid document of about `bytes` bytes.
    static QByteArray withText(int bytes)
    {
        // The tags around the text add 71 bytes to the size asked for.
        return "<plist version=\"1.0\"><dict><key>a</key><string>" + QByteArray(bytes, 'x') +
               "</string></dict></plist>";
    }

private:
    // Shared by the tests that write t.plist, py.plist and list.plist; the names differ so that
    // one test does not find another's file.
    TestRoot m_root;

private slots:
    void roundTripAndReadableByPlistTools()
    {
        const QString path = m_root.base() + QStringLiteral("/t.plist");
        {
            // The inner scope ends this QSettings before another program opens the file.
            // setValue() reports no failure itself, so status() is asked after sync() has written.
            QSettings s(path, PlistFormat::format());
            s.setValue(QStringLiteral("Text"), QString::fromUtf8("a <b> & \"c\" 日本"));
            s.setValue(QStringLiteral("Number"), 42);
            s.setValue(QStringLiteral("Flag"), true);
            s.setValue(QStringLiteral("List"), QStringList{QStringLiteral("x"), QStringLiteral("y")});
            // The slash makes a group: plistlib must see a dict Group holding Inner, not a key
            // with a slash in its name.
            s.setValue(QStringLiteral("Group/Inner"), 7);
            s.sync();
            QCOMPARE(s.status(), QSettings::NoError);
        }
        QByteArray out;
        // An independent parser reads the file, so a mistake shared by the format's own reader and
        // writer would still show.
        const int rc = runPython(
            QStringLiteral("import plistlib,sys,json; d=plistlib.load(open(sys.argv[1],'rb')); "
                           "print(json.dumps(d, sort_keys=True, ensure_ascii=True))"),
            {path}, &out);
        QCOMPARE(rc, 0);
        QCOMPARE(out.trimmed(),
                 QByteArray("{\"Flag\": true, \"Group\": {\"Inner\": 7}, \"List\": [\"x\", \"y\"], \"Number\": 42, "
                            "\"Text\": \"a <b> & \\\"c\\\" \\u65e5\\u672c\"}"));

        QSettings s(path, PlistFormat::format());
        // The getters convert, so these lines check values and not stored types; the JSON above is
        // what tells the number 42 from the text "42".
        QCOMPARE(s.value(QStringLiteral("Text")).toString(), QString::fromUtf8("a <b> & \"c\" 日本"));
        QCOMPARE(s.value(QStringLiteral("Number")).toInt(), 42);
        QCOMPARE(s.value(QStringLiteral("Flag")).toBool(), true);
        QCOMPARE(s.value(QStringLiteral("List")).toStringList(), (QStringList{"x", "y"}));
        QCOMPARE(s.value(QStringLiteral("Group/Inner")).toInt(), 7);
    }

    void readsFilesWrittenByPlistTools()
    {
        const QString path = m_root.base() + QStringLiteral("/py.plist");
        const int rc = runPython(QStringLiteral("import plistlib,sys; plistlib.dump({'Label':'com.example', "
                                                "'OnDemand':False, 'ProgramArguments':['/a b','VantorLauncher'], "
                                                "'StartCalendarInterval':{'Hour':3,'Minute':15}, 'Ratio':1.5}, "
                                                "open(sys.argv[1],'wb'))"),
                                 {path});
        QCOMPARE(rc, 0);
        QSettings s(path, PlistFormat::format());
        QCOMPARE(s.status(), QSettings::NoError);
        QCOMPARE(s.value(QStringLiteral("Label")).toString(), QStringLiteral("com.example"));
        QCOMPARE(s.value(QStringLiteral("OnDemand")).toBool(), false);
        QCOMPARE(s.value(QStringLiteral("ProgramArguments")).toStringList(),
                 (QStringList{"/a b", "VantorLauncher"}));
        // A nested dict is flattened on reading: its keys are joined to the outer one with a
        // slash, the way QSettings names groups.
        QCOMPARE(s.value(QStringLiteral("StartCalendarInterval/Hour")).toInt(), 3);
        QCOMPARE(s.value(QStringLiteral("Ratio")).toDouble(), 1.5);
    }

    // Files written by earlier versions: read and written again, they come
    // out byte for byte as they were stored.
    void storedFilesWrittenAlike_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("settings") << "settings.plist";
        QTest::newRow("task list") << "task-list.plist";
    }

    void storedFilesWrittenAlike()
    {
        QFETCH(QString, file);
        QByteArray stored = TestRoot::readFile(QStringLiteral(VANTOR_FIXTURES_DIR "/plists/") + file);
        // An empty document also reads as a success, as malformedInput expects, so an empty
        // fixture is ruled out first.
        QVERIFY(!stored.isEmpty());
        QBuffer in(&stored);
        QVERIFY(in.open(QIODevice::ReadOnly));
        // The task list goes through SchedulerList, which yields a plain list of entries instead
        // of a settings map, so this row ends early.
        if (file == QLatin1String("task-list.plist")) {
            QStringList entries;
            QCOMPARE(SchedulerList::read(in, &entries), SchedulerList::Reading::Read);
            QCOMPARE(entries.size(), 6);
            // XML readers turn a raw carriage return into a line feed. The entry survives only if
            // the file carries it as a character reference, and the byte comparison below needs
            // the writer to put it back that way.
            QCOMPARE(entries.at(3), QStringLiteral("cr\rhere"));
            QCOMPARE(SchedulerList::document(entries).bytes, stored);
            return;
        }
        QSettings::SettingsMap map;
        QVERIFY(PlistFormat::read(in, map));
        QCOMPARE(map.value(QStringLiteral("Group/Deeper/Leaf")).toString(), QStringLiteral("leaf"));
        QByteArray written;
        QBuffer out(&written);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // The map has flat keys in sorted order, so the writer must rebuild the nested dicts from
        // names such as Group/Deeper/Leaf, with nothing left of the order in the file.
        QVERIFY(PlistFormat::write(out, map));
        QCOMPARE(written, stored);
    }

    // A text XML cannot carry is refused, never written into a file no
    // reader would take back.
    void uncarriableTextRefused()
    {
        QByteArray written;
        QBuffer out(&written);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QSettings::SettingsMap map;
        // The value holds a control character that XML 1.0 allows neither raw nor as a character
        // reference, so no escaping could save it. Only the return value is checked, not what
        // reached the buffer.
        map.insert(QStringLiteral("Department"), QStringLiteral("a\x01b"));
        QVERIFY(!PlistFormat::write(out, map));
    }

    void malformedInput_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("ok");
        // Zero bytes read as a document without settings. checkFile tells the same case apart as
        // Empty, see fileStates_data.
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("not xml") << QByteArray("garbage") << false;
        // Breaks off inside an open string: a document read only in part is a failure, even though
        // the key before it was complete.
        QTest::newRow("truncated") << QByteArray("<plist version=\"1.0\"><dict><key>A</key><string>x") << false;
        QTest::newRow("value without key") << QByteArray("<plist><dict><string>x</string></dict></plist>")
                                           << false;
        QTest::newRow("empty dict") << QByteArray("<plist version=\"1.0\"><dict/></plist>") << true;
        // Nesting and size are bounded: a planted file must not overflow the
        // stack or fill the memory of every start.
        QTest::newRow("64 dictionaries deep") << nestedDicts(64) << true;
        // The limit lies between the row above and this one: 64 nested dicts pass, one more is
        // refused.
        QTest::newRow("65 dictionaries deep") << nestedDicts(65) << false;
        QTest::newRow("65 arrays deep") << nestedArrays(65) << false;
        QTest::newRow("200000 arrays deep") << nestedArrays(200000) << false;
        // With its 71 bytes of tags this document ends 129 bytes below kMaxBytes. The next row
        // asks for exactly kMaxBytes of text and so ends 71 bytes above it.
        QTest::newRow("just under the size limit") << withText(int(PlistFormat::kMaxBytes) - 200) << true;
        QTest::newRow("past the size limit") << withText(int(PlistFormat::kMaxBytes)) << false;
    }

    void malformedInput()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, ok);
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QSettings::SettingsMap map;
        QCOMPARE(PlistFormat::read(buffer, map), ok);
    }

    // A list entry "/home/u/xxe/&x;" must never be read as the folder above
    // it: only the predefined entities and character references are text,
    // any other reference or declaration makes the whole file unreadable.
    void entities_data()
    {
        QTest::addColumn<QByteArray>("doctype");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("read"); // null: the file is refused
        const QByteArray apple = "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                 "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">";
        // The usual document type names an outside DTD but declares no entity itself, so it is
        // accepted. &#65; is the decimal form of A and &#x42; the hexadecimal form of B.
        QTest::newRow("predefined and character references")
            << apple << QByteArray("/a/&amp;&lt;&gt;&quot;&apos;&#65;&#x42;") << QStringLiteral("/a/&<>\"'AB");
        QTest::newRow("external entity")
            << QByteArray("<!DOCTYPE plist [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>")
            << QByteArray("/a/xxe/&x;") << QString();
        QTest::newRow("undeclared entity") << apple << QByteArray("/a/xxe/&x;") << QString();
        QTest::newRow("internal entity") << QByteArray("<!DOCTYPE plist [<!ENTITY x \"b\">]>")
                                         << QByteArray("/a/&x;") << QString();
        // The value holds no reference at all; the declaration alone is enough to refuse the file.
        QTest::newRow("declared but not used") << QByteArray("<!DOCTYPE plist [<!ENTITY x \"b\">]>")
                                               << QByteArray("/a/b") << QString();
        QTest::newRow("parameter entity") << QByteArray("<!DOCTYPE plist [<!ENTITY % p \"<!ENTITY x 'b'>\"> %p;]>")
                                          << QByteArray("/a/b") << QString();
        QByteArray bomb = "<!DOCTYPE plist [<!ENTITY a0 \"lollollollollollollollollollol\">";
        // Each level refers ten times to the one below: a1 stands for ten copies of a0, a2 for a
        // hundred, and a9 for a thousand million. Expanding it would exhaust memory, so the file
        // must be refused before that.
        for (int i = 1; i < 10; ++i)
            bomb += QStringLiteral("<!ENTITY a%1 \"%2\">")
                        .arg(i)
                        .arg(QStringLiteral("&a%1;").arg(i - 1).repeated(10))
                        .toLatin1();
        bomb += "]>";
        QTest::newRow("expansion bomb") << bomb << QByteArray("&a9;") << QString();
    }

    void entities()
    {
        QFETCH(QByteArray, doctype);
        QFETCH(QByteArray, value);
        QFETCH(QString, read);
        // The value goes in unescaped, so that its references reach the reader just as the row
        // spells them.
        QByteArray data = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + doctype +
                          "\n<plist version=\"1.0\"><dict><key>TotalFiles</key><integer>1</integer>"
                          "<key>SchedulerFilePath0</key><string>" +
                          value + "</string></dict></plist>\n";
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QSettings::SettingsMap map;
        QCOMPARE(PlistFormat::read(buffer, map), !read.isNull());
        if (!read.isNull())
            QCOMPARE(map.value(QStringLiteral("SchedulerFilePath0")).toString(), read);
        // A refused file is damaged as a whole, wherever it lies.
        const QString path = m_root.base() + QStringLiteral("/list.plist");
        // All rows reuse one path, so Truncate keeps the tail of a longer document from an earlier
        // row out of this one.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(data);
        file.close();
        // checkFile has to agree with read() on the same bytes. Both sides are booleans, so for a
        // refused document any state but Valid will do.
        QCOMPARE(PlistFormat::checkFile(path) == PlistFormat::FileState::Valid, !read.isNull());
    }

    // A settings file rewritten on a disk with too little room for it (a
    // value changed during a run on a full data folder) stays as it was: the
    // user's erasure method is never lost to a file cut short.
    void fullDiskKeepsTheFile_data()
    {
        QTest::addColumn<int>("freeKb");
        QTest::newRow("no room") << 0;
        QTest::newRow("room for one block of it") << 4;
        QTest::newRow("room for two blocks of it") << 8;
    }

    void fullDiskKeepsTheFile()
    {
        QFETCH(int, freeKb);
        // Mounting needs a namespace of its own. A non-empty answer is the reason why there is
        // none, and the row is then skipped instead of failing.
        const QString cannot = enterOwnMountNamespace();
        if (!cannot.isEmpty())
            QSKIP(qPrintable(cannot));
        TestRoot root;
        const QString folder = root.path(QStringLiteral("/data"));
        QVERIFY(QDir().mkpath(folder));
        // A tmpfs of 64 KiB is small enough to fill at once, and filling it takes no room from the
        // other file systems.
        QCOMPARE(::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k"), 0);
        // Declared after root, so it runs before root is destroyed, also when a check returns
        // early. MNT_DETACH works even while a file on the mount is still open.
        const auto unmount = qScopeGuard([&folder] { ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH); });
        const QString path = folder + QStringLiteral("/vxf_setting.plist");
        {
            QSettings s(path, PlistFormat::format());
            s.setValue(QStringLiteral("VXF_Algorithm"), QStringLiteral("3"));
            // The long value makes the file larger than one 4 KiB block, so a rewrite in place
            // with one block free would have something to lose.
            s.setValue(QStringLiteral("ReportHeader"), QString(8000, QLatin1Char('h')));
            s.sync();
            QCOMPARE(s.status(), QSettings::NoError);
        }
        const QByteArray before = TestRoot::readFile(path);
        QVERIFY(before.size() > 8000);
        // The rest of the disk is taken, but for freeKb.
        const QByteArray filler = QFile::encodeName(folder + QStringLiteral("/filler"));
        // The filler takes the room that the settings file left. It stays to the end and is one of
        // the two files counted there.
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        QVERIFY(fd >= 0);
        const QByteArray block(1024, 'f');
        qint64 written = 0;
        // Stops at the first write that does not take the whole block. errno is compared right
        // afterwards to tell a full disk from another failure, so no other call may come between.
        while (::write(fd, block.constData(), size_t(block.size())) == block.size())
            written += block.size();
        QCOMPARE(errno, ENOSPC);
        // Cutting the end off the filler gives the room back: for freeKb 4 it becomes 4096 bytes
        // shorter.
        QCOMPARE(::ftruncate(fd, off_t(written - qint64(freeKb) * 1024)), 0);
        ::close(fd);
        struct statvfs vfs;
        QCOMPARE(::statvfs(QFile::encodeName(folder).constData(), &vfs), 0);
        // Proves the setup before the real test: room is counted in whole blocks, so the free
        // space must come out at exactly 0, 4096 or 8192 bytes.
        QCOMPARE(qint64(vfs.f_bavail) * qint64(vfs.f_frsize), qint64(freeKb) * 1024);
        {
            // The key is new and small, but the plist is written as a whole, so saving it needs
            // room for the full text again while the old file has to survive.
            QSettings s(path, PlistFormat::format());
            s.setValue(QStringLiteral("CloudDummyID"), QStringLiteral("7"));
            s.sync();
            QCOMPARE(s.status(), QSettings::AccessError);
        }
        QCOMPARE(TestRoot::readFile(path), before);
        const QSettings s(path, PlistFormat::format());
        QCOMPARE(s.value(QStringLiteral("VXF_Algorithm")).toString(), QStringLiteral("3"));
        // Nothing half written is left beside it.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    // What lies at the settings path, looked at without blocking or following links.
    void fileStates_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("state");
        QTest::newRow("missing") << "missing" << int(PlistFormat::FileState::Missing);
        QTest::newRow("empty") << "empty" << int(PlistFormat::FileState::Empty);
        QTest::newRow("valid") << "valid" << int(PlistFormat::FileState::Valid);
        // The first 60 bytes of nestedDicts(3): 21 for the plist tag, 36 for two levels of 18
        // each, then "<di" of the third. The cut falls inside a tag.
        QTest::newRow("truncated") << "truncated" << int(PlistFormat::FileState::Damaged);
        QTest::newRow("too deep") << "deep" << int(PlistFormat::FileState::Damaged);
        QTest::newRow("FIFO") << "fifo" << int(PlistFormat::FileState::NotRegular);
        QTest::newRow("folder") << "folder" << int(PlistFormat::FileState::NotRegular);
        // The target is valid, so only the link itself can be the reason for NotRegular.
        QTest::newRow("link to a valid file") << "link" << int(PlistFormat::FileState::NotRegular);
    }

    void fileStates()
    {
        QFETCH(QString, kind);
        QFETCH(int, state);
        TestRoot root;
        const QString path = root.path(QStringLiteral("/settings.plist"));
        // Written for every row, though only the link row uses it. Its name differs from path, so
        // the "missing" row, which has no branch below, still finds nothing at path.
        const QString valid = root.path(QStringLiteral("/valid.plist"));
        QVERIFY(TestRoot::writeFile(valid, nestedDicts(2)));
        const QByteArray native = QFile::encodeName(path);
        if (kind == QLatin1String("empty"))
            QVERIFY(TestRoot::writeFile(path, QByteArray()));
        else if (kind == QLatin1String("valid"))
            QVERIFY(TestRoot::writeFile(path, nestedDicts(3)));
        else if (kind == QLatin1String("truncated"))
            QVERIFY(TestRoot::writeFile(path, nestedDicts(3).left(60)));
        else if (kind == QLatin1String("deep"))
            QVERIFY(TestRoot::writeFile(path, nestedDicts(100)));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(valid, path));
        // A plain open of a FIFO for reading waits for a writer, and none ever comes here, so the
        // call is timed.
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(int(PlistFormat::checkFile(path)), state);
        QVERIFY(timer.elapsed() < TimeBounds::kHangMs);
    }

    void numberForms_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("flag");
        // Settings can hold numbers as text, as VXF_Algorithm does above with "3", so text,
        // integer and bool forms all have to convert.
        QTest::newRow("text 1") << QVariant(QStringLiteral("1")) << 1 << true;
        QTest::newRow("text 0") << QVariant(QStringLiteral("0")) << 0 << false;
        QTest::newRow("integer") << QVariant(qlonglong(5)) << 5 << true;
        QTest::newRow("bool") << QVariant(true) << 1 << true;
        // The two conversions part here: the word is not a number, so toInt gives 0, while toFlag
        // takes it as true.
        QTest::newRow("text true") << QVariant(QStringLiteral("true")) << 0 << true;
        QTest::newRow("garbage") << QVariant(QStringLiteral("abc")) << 0 << false;
        // An invalid QVariant is what QSettings returns for an absent key without a default; it
        // has to come out as 0 and false.
        QTest::newRow("missing") << QVariant() << 0 << false;
    }

    void numberForms()
    {
        QFETCH(QVariant, value);
        QFETCH(int, number);
        QFETCH(bool, flag);
        QCOMPARE(PlistFormat::toInt(value), number);
        QCOMPARE(PlistFormat::toFlag(value), flag);
    }
};

QTEST_GUILESS_MAIN(TestPlistFormat)
#include "tst_plistformat.moc"
