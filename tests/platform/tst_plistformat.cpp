#include "platform/PlistFormat.h"
#include "support/TestRoot.h"

#include <QBuffer>
#include <QSettings>
#include <QtTest>

class TestPlistFormat : public QObject
{
    Q_OBJECT

private:
    TestRoot m_root;

private slots:
    void roundTripAndReadableByPlistTools()
    {
        const QString path = m_root.base() + QStringLiteral("/t.plist");
        {
            QSettings s(path, PlistFormat::format());
            s.setValue(QStringLiteral("Text"), QString::fromUtf8("a <b> & \"c\" 日本"));
            s.setValue(QStringLiteral("Number"), 42);
            s.setValue(QStringLiteral("Flag"), true);
            s.setValue(QStringLiteral("List"), QStringList{QStringLiteral("x"), QStringLiteral("y")});
            s.setValue(QStringLiteral("Group/Inner"), 7);
            s.sync();
            QCOMPARE(s.status(), QSettings::NoError);
        }
        QByteArray out;
        const int rc = runPython(
            QStringLiteral("import plistlib,sys,json; d=plistlib.load(open(sys.argv[1],'rb')); "
                           "print(json.dumps(d, sort_keys=True, ensure_ascii=True))"),
            {path}, &out);
        QCOMPARE(rc, 0);
        QCOMPARE(out.trimmed(),
                 QByteArray("{\"Flag\": true, \"Group\": {\"Inner\": 7}, \"List\": [\"x\", \"y\"], \"Number\": 42, "
                            "\"Text\": \"a <b> & \\\"c\\\" \\u65e5\\u672c\"}"));

        QSettings s(path, PlistFormat::format());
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
        QCOMPARE(s.value(QStringLiteral("StartCalendarInterval/Hour")).toInt(), 3);
        QCOMPARE(s.value(QStringLiteral("Ratio")).toDouble(), 1.5);
    }

    void malformedInput_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("ok");
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("not xml") << QByteArray("garbage") << false;
        QTest::newRow("truncated") << QByteArray("<plist version=\"1.0\"><dict><key>A</key><string>x") << false;
        QTest::newRow("value without key") << QByteArray("<plist><dict><string>x</string></dict></plist>")
                                           << false;
        QTest::newRow("empty dict") << QByteArray("<plist version=\"1.0\"><dict/></plist>") << true;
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

    void numberForms_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("flag");
        QTest::newRow("text 1") << QVariant(QStringLiteral("1")) << 1 << true;
        QTest::newRow("text 0") << QVariant(QStringLiteral("0")) << 0 << false;
        QTest::newRow("integer") << QVariant(qlonglong(5)) << 5 << true;
        QTest::newRow("bool") << QVariant(true) << 1 << true;
        QTest::newRow("text true") << QVariant(QStringLiteral("true")) << 0 << true;
        QTest::newRow("garbage") << QVariant(QStringLiteral("abc")) << 0 << false;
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
