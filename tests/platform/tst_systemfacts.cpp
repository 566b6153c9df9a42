#include "platform/SystemFacts.h"
#include "support/TestRoot.h"

#include <QDir>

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

    void installedApplications()
    {
        TestRoot root;
        for (const char* folder : {"/Applications/Zeta.app/Contents/Helpers/Helper.app", "/Applications/Alpha.app",
                                   "/Applications/Utilities/Disk Utility.app", "/Applications/a/b/c/TooDeep.app",
                                   "/System/Applications/Notes.app"})
            QVERIFY(QDir().mkpath(root.path(QLatin1String(folder))));
        QVERIFY(TestRoot::writeFile(root.path(QStringLiteral("/Applications/File.app")), "x"));
        QVERIFY(QDir().mkpath(root.home() + QStringLiteral("/Applications/Preview.app")));
        QVERIFY(QFile::link(root.path(QStringLiteral("/System/Applications/Notes.app")),
                            root.path(QStringLiteral("/Applications/Linked.app"))));
        QVERIFY(QFile::link(root.path(QStringLiteral("/Applications")),
                            root.path(QStringLiteral("/Applications/Utilities/Loop"))));

        const QStringList expected{root.path(QStringLiteral("/Applications/Alpha.app")),
                                   root.path(QStringLiteral("/Applications/Linked.app")),
                                   root.path(QStringLiteral("/Applications/Utilities/Disk Utility.app")),
                                   root.path(QStringLiteral("/Applications/Zeta.app")),
                                   root.path(QStringLiteral("/System/Applications/Notes.app")),
                                   root.home() + QStringLiteral("/Applications/Preview.app")};
        QCOMPARE(SystemFacts::installedApplications(), expected);
        const QString report = SystemFacts::installedApplicationsReport();
        QCOMPARE(report.count(QLatin1Char('\n')), expected.size());
        QVERIFY(report.startsWith(QStringLiteral("      Location: ") + expected.first() + QLatin1Char('\n')));
    }
};

QTEST_GUILESS_MAIN(TestSystemFacts)
#include "tst_systemfacts.moc"
