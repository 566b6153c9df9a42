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

        // On disk: listed under its own name, and a dropped URL of it leads back to it.
        const QByteArray folder = QFile::encodeName(m_root.base()) + '/' + QTest::currentDataTag();
        QVERIFY(TestRoot::writeBytesFile(folder + '/' + name, 3));
        QCOMPARE(QDir(QFile::decodeName(folder)).entryList(QDir::Files), QStringList{text});
        const QUrl url = QUrl::fromEncoded("file://" + (folder + '/' + name).toPercentEncoding("/"));
        QCOMPARE(QFile::encodeName(FileNames::localPath(url)), folder + '/' + name);
    }
};

QTEST_GUILESS_MAIN(TestFileNames)
#include "tst_filenames.moc"
