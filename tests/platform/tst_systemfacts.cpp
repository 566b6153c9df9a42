/*
 * Checks what SystemFacts reads from the system, mostly against input made up here. The parser
 * gets its text directly, the address choice gets a temporary folder laid out like the kernel's
 * list of network interfaces, and the application search runs over a tree built below a TestRoot.
 * Only the facts of the running machine have no fixed answer, so they are held against the
 * system's own calls or just their form.
 */
#include "platform/SystemFacts.h"
#include "support/TestRoot.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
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
        // PRETTY_NAME, one line earlier, ends in the same letters: the key has to match from the
        // start of its line, or this would give "Debian GNU/Linux 12 (bookworm)". ID and
        // VERSION_ID below are such a pair too.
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

    void macAddressChoice_data()
    {
        // Interfaces as name, type, address, backed by a device.
        QTest::addColumn<QStringList>("interfaces");
        QTest::addColumn<QString>("expected");
        // The order of creation does not count: eth1 is made first, eth0 is chosen.
        QTest::newRow("first by name")
            << QStringList{"eth1 1 02:00:00:00:00:02 dev", "eth0 1 02:00:00:00:00:01 dev"}
            << "02:00:00:00:00:01";
        // docker0 sorts first, but an interface backed by a device wins; the address comes back in
        // lower case.
        QTest::newRow("card before bridge")
            << QStringList{"docker0 1 02:42:ac:11:00:01 -", "enp3s0 1 3C:97:0E:AA:BB:CC dev"}
            << "3c:97:0e:aa:bb:cc";
        // a0 sorts before wlan0 and has a device, so only its all-zero address rules it out.
        QTest::newRow("loopback and zero skipped")
            << QStringList{"lo 772 00:00:00:00:00:00 -", "a0 1 00:00:00:00:00:00 dev",
                           "wlan0 1 aa:bb:cc:dd:ee:ff dev"}
            << "aa:bb:cc:dd:ee:ff";
        // With no device-backed interface to choose, a virtual one still gives its address.
        QTest::newRow("only virtual") << QStringList{"veth9 1 12:34:56:78:9a:bc -"} << "12:34:56:78:9a:bc";
        QTest::newRow("none") << QStringList{"lo 772 00:00:00:00:00:00 -"} << "";
    }

    void macAddressChoice()
    {
        QFETCH(QStringList, interfaces);
        QFETCH(QString, expected);
        QTemporaryDir net;
        QVERIFY(net.isValid());
        for (const QString& line : interfaces) {
            const QStringList f = line.split(QLatin1Char(' '));
            const QString dir = net.path() + QLatin1Char('/') + f.at(0);
            // The value ends in a newline here but not in the expected address, so the reader has
            // to trim it.
            QVERIFY(TestRoot::writeFile(dir + QStringLiteral("/type"), f.at(1).toLatin1() + '\n'));
            QVERIFY(TestRoot::writeFile(dir + QStringLiteral("/address"), f.at(2).toLatin1() + '\n'));
            if (f.at(3) == QLatin1String("dev"))
                QVERIFY(QDir().mkpath(dir + QStringLiteral("/device")));
        }
        QCOMPARE(SystemFacts::macAddressIn(net.path()), expected);
    }

    void factsOfThisMachine()
    {
        QVERIFY(!SystemFacts::osName().isEmpty());
        QVERIFY(!SystemFacts::osVersion().isEmpty());
        // One byte is held back and stays zero, because gethostname need not terminate a name it
        // cuts short.
        char host[256] = {0};
        QCOMPARE(::gethostname(host, sizeof host - 1), 0);
        QCOMPARE(SystemFacts::hostName(), QString::fromLocal8Bit(host));
        QVERIFY(!SystemFacts::userName().isEmpty());
        const QString mac = SystemFacts::macAddress();
        // A machine may have no usable interface, so an empty address passes; any other must be
        // six lower-case pairs.
        if (!mac.isEmpty())
            QVERIFY(QRegularExpression(QStringLiteral("^([0-9a-f]{2}:){5}[0-9a-f]{2}$")).match(mac).hasMatch());
    }

    void installedApplications()
    {
        TestRoot root;
        // Two of these must stay out of the list: Helper.app lies inside another application, and
        // TooDeep.app lies three folders down, while Disk Utility.app, one folder down, is found.
        for (const char* folder : {"/Applications/Zeta.app/Contents/Helpers/Helper.app", "/Applications/Alpha.app",
                                   "/Applications/Utilities/Disk Utility.app", "/Applications/a/b/c/TooDeep.app",
                                   "/System/Applications/Notes.app"})
            QVERIFY(QDir().mkpath(root.path(QLatin1String(folder))));
        // A plain file does not count as an application, whatever its name ends in.
        QVERIFY(TestRoot::writeFile(root.path(QStringLiteral("/Applications/File.app")), "x"));
        QVERIFY(QDir().mkpath(root.home() + QStringLiteral("/Applications/Preview.app")));
        QVERIFY(QFile::link(root.path(QStringLiteral("/System/Applications/Notes.app")),
                            root.path(QStringLiteral("/Applications/Linked.app"))));
        // This link leads back to the folder that holds it; a search following it would list the
        // same applications again below Loop.
        QVERIFY(QFile::link(root.path(QStringLiteral("/Applications")),
                            root.path(QStringLiteral("/Applications/Utilities/Loop"))));

        // The order is part of the check: the system-wide folder, then /System, then the home
        // folder, each sorted by path. Linked.app appears under the link's own path, besides the
        // Notes.app it points to.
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
