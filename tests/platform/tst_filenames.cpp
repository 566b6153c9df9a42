#include "platform/FileNames.h"
#include "support/TestRoot.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <QtTest>

// Names as bytes: every one comes back as the same bytes, is listed by a
// folder listing as itself, and valid UTF-8 reads as it always did.
class TestFileNames : public QObject
{
    Q_OBJECT

private:
    TestRoot m_root;

private slots:
    void initTestCase() { FileNames::useExactNames(); }

    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("readAs"); // empty: not valid UTF-8, shown with stand-ins
        QTest::newRow("plain") << QByteArray("notes.txt") << QStringLiteral("notes.txt");
        QTest::newRow("accents and Japanese") << QByteArray("caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac")
                                              << QString::fromUtf8("caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac");
        QTest::newRow("outside the basic plane")
            << QByteArray("\xf0\x9f\x98\x80") << QString::fromUtf8("\xf0\x9f\x98\x80");
        QTest::newRow("replacement character itself")
            << QByteArray("top\xef\xbf\xbd") << QString::fromUtf8("top\xef\xbf\xbd");
        QTest::newRow("single stray byte") << QByteArray("top\xff") << QString();
        QTest::newRow("cut sequence at the end") << QByteArray("a\xe6\x97") << QString();
        QTest::newRow("cut sequence inside") << QByteArray("a\xe6\x97z") << QString();
        QTest::newRow("overlong slash") << QByteArray("a\xc0\xafz") << QString();
        QTest::newRow("encoded surrogate") << QByteArray("a\xed\xa0\x80z") << QString();
        QTest::newRow("past the last code point") << QByteArray("a\xf4\x90\x80\x80") << QString();
        // Valid UTF-8 of the stand-in characters themselves: kept apart from stray bytes.
        QTest::newRow("stand-in character as UTF-8") << QByteArray("a\xef\x9f\xbf") << QString();
        // A leading byte order mark is part of the name, not dropped as UTF-8 readers do.
        QTest::newRow("byte order mark")
            << QByteArray("\xef\xbb\xbfname") << QChar(0xFEFF) + QStringLiteral("name");
    }

    void roundTrip()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, readAs);
        QString text;
        QVERIFY(FileNames::decode(name, &text));
        QCOMPARE(QFile::encodeName(text), name);
        if (!readAs.isEmpty())
            QCOMPARE(text, readAs);
        else
            QVERIFY(text != QString::fromUtf8(name)); // never the look-alike UTF-8 makes of it
        // The quick conversions of walks and workers agree with the locale's, byte for byte.
        QCOMPARE(FileNames::encode(text), name);
        QByteArray reused("a longer name that was there before");
        FileNames::encodeInto(text, reused);
        QCOMPARE(reused, name);
        QString path = QStringLiteral("/folder/");
        FileNames::appendDecoded(path, name.constData(), name.size());
        QCOMPARE(path, QStringLiteral("/folder/") + text);

        // On disk: listed under its own name, and a dropped URL of it leads back to it.
        const QByteArray folder = QFile::encodeName(m_root.base()) + '/' + QTest::currentDataTag();
        QVERIFY(TestRoot::writeBytesFile(folder + '/' + name, 3));
        QCOMPARE(QDir(QFile::decodeName(folder)).entryList(QDir::Files), QStringList{text});
        const QUrl url = QUrl::fromEncoded("file://" + (folder + '/' + name).toPercentEncoding("/"));
        QCOMPARE(QFile::encodeName(FileNames::localPath(url)), folder + '/' + name);
    }

    // What a display shows of a name: every byte and character that would be
    // invisible, or would turn the rest of the line around, is written out.
    void shown_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << QByteArray("notes.txt") << QStringLiteral("notes.txt");
        QTest::newRow("Japanese and accents") << QByteArray("caf\xc3\xa9 \xe6\x97\xa5")
                                              << QString::fromUtf8("caf\xc3\xa9 \xe6\x97\xa5");
        QTest::newRow("stray byte") << QByteArray("bad\xff.txt") << QStringLiteral("bad\\xFF.txt");
        QTest::newRow("cut sequence") << QByteArray("a\xe6\x97") << QStringLiteral("a\\xE6\\x97");
        QTest::newRow("stand-in character as UTF-8")
            << QByteArray("a\xef\x9f\xbf") << QStringLiteral("a\\xEF\\x9F\\xBF");
        QTest::newRow("right-to-left override")
            << QByteArray("rlo\xe2\x80\xaetxt.exe") << QStringLiteral("rlo<U+202E>txt.exe");
        QTest::newRow("isolates") << QByteArray("a\xe2\x81\xa6" "b\xe2\x81\xa9" "c")
                                  << QStringLiteral("a<U+2066>b<U+2069>c");
        QTest::newRow("embedding and pop") << QByteArray("\xe2\x80\xaax\xe2\x80\xac")
                                           << QStringLiteral("<U+202A>x<U+202C>");
        QTest::newRow("right-to-left mark") << QByteArray("a\xe2\x80\x8f") << QStringLiteral("a<U+200F>");
        QTest::newRow("line break and tab") << QByteArray("a\nb\tc") << QStringLiteral("a\\nb\\tc");
        QTest::newRow("escape and delete") << QByteArray("a\x1b[2J\x7f") << QStringLiteral("a\\x1B[2J\\x7F");
        QTest::newRow("C1 control") << QByteArray("a\xc2\x85" "b") << QStringLiteral("a<U+0085>b");
        QTest::newRow("Hebrew letters stay") << QByteArray("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d.txt")
                                             << QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d.txt");
    }

    void shown()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, expected);
        QString text;
        QVERIFY(FileNames::decode(name, &text));
        QCOMPARE(FileNames::shown(text), expected);
        // The text itself still names the file: only the display changes.
        QCOMPARE(QFile::encodeName(text), name);
    }
};

QTEST_GUILESS_MAIN(TestFileNames)
#include "tst_filenames.moc"
