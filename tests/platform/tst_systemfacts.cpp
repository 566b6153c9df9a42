#include "platform/SystemFacts.h"

#include <QRegularExpression>
#include <QtTest>

#include <unistd.h>

class TestSystemFacts : public QObject
{
    Q_OBJECT

private slots:
    void osReleaseParsing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        const QString debian = QStringLiteral("PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian "
                                              "GNU/Linux\"\nVERSION_ID=\"12\"\nVERSION='12 (bookworm)'\nID=debian\n");
        QTest::newRow("quoted name") << debian << "NAME" << "Debian GNU/Linux";
        QTest::newRow("version id") << debian << "VERSION_ID" << "12";
        QTest::newRow("single quotes") << debian << "VERSION" << "12 (bookworm)";
        QTest::newRow("bare") << debian << "ID" << "debian";
        QTest::newRow("missing") << debian << "BUILD_ID" << "";
        QTest::newRow("empty text") << QString() << "NAME" << "";
    }

    void osReleaseParsing()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QCOMPARE(SystemFacts::osReleaseValue(text, key), value);
    }

    void factsOfThisMachine()
    {
        QVERIFY(!SystemFacts::osName().isEmpty());
        QVERIFY(!SystemFacts::osVersion().isEmpty());
        char host[256] = {0};
        QCOMPARE(::gethostname(host, sizeof host - 1), 0);
        QCOMPARE(SystemFacts::hostName(), QString::fromLocal8Bit(host));
        QVERIFY(!SystemFacts::userName().isEmpty());
        const QString mac = SystemFacts::macAddress();
        if (!mac.isEmpty())
            QVERIFY(QRegularExpression(QStringLiteral("^([0-9a-f]{2}:){5}[0-9a-f]{2}$")).match(mac).hasMatch());
    }
};

QTEST_GUILESS_MAIN(TestSystemFacts)
#include "tst_systemfacts.moc"
