#include "ReportFixture.h"

#include "cloud/VantorCloudService.h"
#include "platform/FileNames.h"
#include "reports/Preview.h"
#include "reports/ReportData.h"
#include "reports/ReportsaveDialog.h"
#include "support/LaunchRecorder.h"
#include "support/TestRoot.h"

#include <QRegularExpression>
#include <QtTest>

// Report data: the XML document, the HTML preview, report file names and the
// cloud id of an upload reply.
class TestReportData : public QObject
{
    Q_OBJECT

private:
    TestRoot m_root;
    LocalDb m_db;
    QTemporaryDir m_out;

    QString xmlOf(const QString& id)
    {
        QString path;
        if (!ReportsaveDialog::OnCreateReportsinXML(id, m_out.path(), &path))
            return QString();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }

    static bool xmllintAccepts(const QByteArray& document)
    {
        QTemporaryFile file;
        if (!file.open())
            return false;
        file.write(document);
        file.flush();
        int status = -1;
        ReportFixture::run(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file.fileName()}, &status);
        return status == 0;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QVERIFY(ReportFixture::seed(m_db));
    }

    void init() { ReportFixture::setSetting(QStringLiteral("ReportHeader"), QString()); }

    void xmlFilesReportByteForByte()
    {
        const VantorApp* app = VantorApp::GetInstance();
        const QString people = QString::fromUtf8("R&amp;D &lt;Lab&gt; &quot;A&quot; &apos;B&apos; 日本語");
        QString expected = QStringLiteral(
            "<Vantor_File_Report><Component name = \"Process Status :\" type = "
            "\"string\">Completed</Component>"
            "<Component name = \"Process Mode :\" type = \"string\"> Standard </Component>"
            "<Component name = \"Report Information\" >"
            "<Component name = \"Report ID :\" type = \"string\">Local1</Component>"
            "<Component name = \"Report Date :\" type = \"string\">2026-03-01 23:00:00</Component>"
            "<Component name = \"Digital Identifier :\" type = \"string\">SIG123</Component>"
            "<Component name = \"Software Version :\" type = \"string\">6.0.0.0</Component></Component>"
            "<Component name = \"Erasure Summary\" >"
            "<Component name =\" Erase File and Folders:\" type =\" string\">3</Component>"
            "<Component name = \"Successful:\" type =\"string\">2</Component>"
            "<Component name = \"Failed:\" type =\"string\">1</Component></Component>"
            "<Component name = \"Hardware/Software Information\" >"
            "<Component name = \"OS:\" type =\"string\">Debian GNU/Linux</Component>"
            "<Component name = \"OS Version:\" type =\"string\">12</Component>"
            "<Component name = \"Computer Name:\" type =\"string\">host-1</Component>"
            "<Component name = \"Mac Address:\" type =\"string\">aa:bb:cc:dd:ee:ff</Component>"
            "<Component name = \"Manufacturer:\" type =\"string\">Tuxedo Computers</Component></Component>"
            "<Component name = \"Process Summary\" >"
            "<Component name = \"Start Time:\" type =\"string\">2026-03-01 23:59:59</Component>"
            "<Component name = \"End Time:\" type =\"string\">2026-03-01 23:00:00</Component>"
            "<Component name = \"Method:\" type =\"string\">METHOD</Component>"
            "<Component name = \"Verification:\" type =\"string\">Total Verification</Component></Component>"
            "<Component name = \"Erasure_Validator_Details\" >"
            "<Component name = \"Erased By:\" type =\"string\">P</Component>"
            "<Component name = \"Department:\" type =\"string\">P</Component>"
            "<Component name = \"Validated By:\" type =\"string\">P</Component>"
            "<Component name = \"Department:\" type =\"string\">P</Component></Component>"
            "<Component name = \"Eraser_Detailed_Summary\" >");
        for (int k = 0; k < 3; ++k)
            expected +=
                QStringLiteral("<Component name = \"File%1\" >"
                               "<Component name = \"File Name:\" type =\"string\">f&amp;%1.txt</Component>"
                               "<Component name = \"File Path:\" type =\"string\">/data/a&amp;b &lt;%1&gt;/"
                               "f%1.txt</Component>"
                               "<Component name = \"File Size:\" type =\"string\">4KB</Component>"
                               "<Component name = \"File Status:\" type =\"string\">%2</Component>"
                               "</Component>")
                    .arg(k)
                    .arg(k == 1 ? QStringLiteral("Failed") : QStringLiteral("Completed"));
        expected += QStringLiteral("</Component></Vantor_File_Report>");
        expected.replace(QStringLiteral(">P<"), QLatin1Char('>') + people + QLatin1Char('<'));
        expected.replace(QStringLiteral("METHOD"), ReportData::xmlText(app->OnGetAlgorithm(1)));

        // The report is dated by the end of the run, as the PDF and the preview are.
        QCOMPARE(xmlOf(QStringLiteral("Local1")), expected);
    }

    void xmlOtherKinds_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("free space: volume blocks from 0")
            << "Local3"
            << QStringList{"<Component name = \"Erase Free Space:\" type =\"string\">3</Component>",
                           "<Component name = \"Volume 0\" ><Component name = \"Volume Lable:\" type "
                           "=\"string\">"
                           "Data</Component><Component name = \"Total Free Space:\" type =\"string\">3000"
                           "</Component><Component name = \"Erased Free Space:\" type "
                           "=\"string\">1000</Component>"
                           "<Component name = \"ERased Status:\" type "
                           "=\"string\">Completed</Component></Component>"}
            << QStringList{"File0"};
        QTest::newRow("scheduled")
            << "123456"
            << QStringList{"<Component name = \"Process Mode :\" type = \"string\"> Scheduled </Component>",
                           "<Component name =\" Erased by Scheduler:\" type =\" string\">3</Component>"}
            << QStringList{};
        QTest::newRow("traces, empty status kept empty")
            << "Local2"
            << QStringList{"<Component name = \"Process Status :\" type = \"string\"></Component>",
                           "<Component name = \"Process Mode :\" type = \"string\"> Right Click </Component>"}
            << QStringList{"Completed"};
        QTest::newRow("volume without user data")
            << "Local5"
            << QStringList{"<Component name = \"Erase Volume:\" type =\"string\">3</Component>",
                           "<Component name = \"Hardware/Software Information\" ></Component>",
                           "<Component name = \"Eraser_Detailed_Summary\" ></Component></Vantor_File_Report>"}
            << QStringList{"Digital Identifier", "Manufacturer:", "Method:", "Erased By:"};
    }

    void xmlOtherKinds()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, pieces);
        QFETCH(QStringList, absent);
        const QString written = xmlOf(id);
        QVERIFY(!written.isEmpty());
        for (const QString& piece : pieces)
            QVERIFY2(written.contains(piece), qPrintable(piece));
        for (const QString& piece : absent)
            QVERIFY2(!written.contains(piece), qPrintable(piece));
        QVERIFY(xmllintAccepts(written.toUtf8()));
    }

    void xmlWellFormedWithHostileValues_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("root");
        QTest::newRow("empty") << QString() << "Vantor_File_Report";
        QTest::newRow("blanks") << "Quarterly Wipe Log"
                                << "Quarterly_Wipe_Log";
        QTest::newRow("markup and quotes") << "A&B <x> \"q\""
                                           << "A_B__x___q_";
        QTest::newRow("leading digit") << "2026 Log"
                                       << "_2026_Log";
        QTest::newRow("Japanese") << QString::fromUtf8("消去 レポート") << QString::fromUtf8("消去_レポート");
        QTest::newRow("slash and control") << QString::fromUtf8("a/b\x01") << "a_b_";
    }

    void xmlWellFormedWithHostileValues()
    {
        QFETCH(QString, header);
        QFETCH(QString, root);
        QCOMPARE(ReportData::xmlRootName(header), root);
        ReportInput input;
        const QString nasty = ReportFixture::hostile() + QString::fromUtf8(" ]]> \x01\x1f &amp;");
        for (QString* v : {&input.process.Status, &input.process.ProcessID, &input.process.TotalFiles,
                           &input.process.ProcessStartTime, &input.user.OSName, &input.user.ErasurePerson,
                           &input.user.DepartmentAddress})
            *v = nasty;
        input.process.ProcessType = QStringLiteral("2");
        input.hasUser = true;
        input.methodName = QStringLiteral("Pseudo-random & Zeroes (2 passes)");
        input.files = {{nasty, nasty, nasty, nasty, nasty}};
        const QString xml = ReportData::xmlReport(input, header, QStringLiteral("2026-03-05 10:00:00"));
        QVERIFY(xml.startsWith(QLatin1Char('<') + root + QLatin1Char('>')));
        QVERIFY(xml.endsWith(QStringLiteral("</") + root + QLatin1Char('>')));
        // Nothing is rewritten: "&" stays an ampersand, escaped.
        QVERIFY(xml.contains(QStringLiteral("Pseudo-random &amp; Zeroes (2 passes)")));
        QVERIFY(xml.contains(QStringLiteral("&amp;amp;")));
        QVERIFY(xmllintAccepts(xml.toUtf8()));
    }

    // A name is shown as it is: a byte that is not UTF-8 as "\xFF", a
    // direction control as its code, never obeyed; the records are not touched.
    void namesShownAsThemselves()
    {
        FileNames::useExactNames();
        QString bad;
        QVERIFY(FileNames::decode(QByteArray("/data/bad\xff.txt"), &bad));
        const QString rlo = QString::fromUtf8("/data/rlo\u202etxt.exe");
        ReportInput input;
        input.process.ProcessType = QStringLiteral("2");
        input.files = {{QFileInfo(bad).fileName(), bad, QStringLiteral("Completed"), QStringLiteral("1"), {}},
                       {QString::fromUtf8("rlo\u202etxt.exe"), rlo, QStringLiteral("Failed"), QStringLiteral("1"),
                        QStringLiteral("Not erased: ") + rlo + QStringLiteral(": it is in use.")}};
        const QString xml = ReportData::xmlReport(input, QString(), QStringLiteral("2026-03-05 10:00:00"));
        const QString html = ReportData::htmlPreview(input, QStringLiteral("Report"), {}, QString(), m_out.path());
        for (const QString& document : {xml, html}) {
            QVERIFY2(!document.contains(QChar(0x202E)), qPrintable(document));
            QVERIFY(!document.contains(bad) && !document.contains(QFileInfo(bad).fileName()));
        }
        QVERIFY2(xml.contains(QStringLiteral(">bad\\xFF.txt<")), qPrintable(xml));
        QVERIFY(xml.contains(QStringLiteral(">/data/bad\\xFF.txt<")));
        QVERIFY(xml.contains(QStringLiteral(">/data/rlo&lt;U+202E&gt;txt.exe<")));
        QVERIFY(xml.contains(QStringLiteral(">Not erased: /data/rlo&lt;U+202E&gt;txt.exe: it is in use.<")));
        QVERIFY(xmllintAccepts(xml.toUtf8()));
        QVERIFY2(html.contains(QStringLiteral("Not erased: /data/rlo&lt;U+202E&gt;txt.exe: it is in use.")),
                 qPrintable(html));

        input.process.ProcessType = QStringLiteral("1");
        input.files.clear();
        input.spaces = {DeletedDataInfo{{}, QString::fromUtf8("USB\u2067 (/media/usb)"), QStringLiteral("3000"),
                                        QStringLiteral("1000"), QStringLiteral("Completed"), 0}};
        QVERIFY(ReportData::xmlReport(input, QString(), QString()).contains(QStringLiteral(">USB&lt;U+2067&gt; (/media/usb)<")));
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("traces") << "Local12"
                                << "0"
                                << "Local12 Erase Traces Tuesday, December 08, 2026 at 06_35_41 AM";
        QTest::newRow("volume has no type text") << "Local3"
                                                 << "3"
                                                 << "Local3 Tuesday, December 08, 2026 at 06_35_41 AM";
        QTest::newRow("separators in the id")
            << "../a\\b\nc"
            << "1"
            << ".._a_b_c Erase FreeSpace Tuesday, December 08, 2026 at 06_35_41 AM";
    }

    void fileNames()
    {
        QFETCH(QString, id);
        QFETCH(QString, type);
        QFETCH(QString, name);
        ProcessDataInfo p;
        p.ProcessID = id;
        p.ProcessType = type;
        const QDateTime at(QDate(2026, 12, 8), QTime(6, 35, 41));
        QCOMPARE(ReportData::fileBaseName(p, at, QLocale(QLocale::English, QLocale::UnitedStates)), name);
    }

    void existingReportNeverReplaced()
    {
        QTemporaryDir dir;
        QVERIFY(TestRoot::writeFile(dir.filePath("r.xml"), "old"));
        const QString second = ReportData::freePath(dir.path(), QStringLiteral("r"), QStringLiteral("xml"));
        QCOMPARE(QFileInfo(second).fileName(), QStringLiteral("r (2).xml"));
        QVERIFY(ReportData::writeNewFile(second, "new"));
        QCOMPARE(TestRoot::readFile(dir.filePath("r.xml")), QByteArray("old"));
        QCOMPARE(QFileInfo(ReportData::freePath(dir.path(), QStringLiteral("r"), QStringLiteral("xml")))
                     .fileName(),
                 QStringLiteral("r (3).xml"));
    }

    void previewEscapesEveryValue()
    {
        LaunchRecorder launches;
        QVERIFY(Preview().OnCreateHTMLPreview(QStringLiteral("Local1")));
        QCOMPARE(launches.opened().size(), 1);
        QCOMPARE(launches.opened().first().toLocalFile(), Preview::previewPath());
        const QByteArray page = TestRoot::readFile(Preview::previewPath());
        QVERIFY(page.contains("<meta charset=\"utf-8\">"));
        // Parsed back, the values are text with their characters intact and
        // no tag came from a value.
        QByteArray parsed;
        const int status =
            runPython(QStringLiteral("import sys, html.parser\n"
                                     "class P(html.parser.HTMLParser):\n"
                                     "    def __init__(s):\n"
                                     "        super().__init__(); s.text=[]; s.tags=set()\n"
                                     "    def handle_starttag(s, t, a): s.tags.add(t)\n"
                                     "    def handle_data(s, d): s.text.append(d)\n"
                                     "p=P(); p.feed(open(sys.argv[1], encoding='utf-8').read())\n"
                                     "sys.stdout.write('\\n'.join(p.text)); sys.stdout.write('\\nTAGS ' + ' "
                                     "'.join(sorted(p.tags)))\n"),
                      {Preview::previewPath()}, &parsed);
        QCOMPARE(status, 0);
        const QString text = QString::fromUtf8(parsed);
        QVERIFY(text.contains(QStringLiteral("\n") + ReportFixture::hostile() + QStringLiteral("\n")));
        QVERIFY(text.contains(QStringLiteral("\nLocal1\n")));
        QVERIFY(!text.section(QStringLiteral("TAGS "), 1)
                     .split(QLatin1Char(' '))
                     .contains(QStringLiteral("lab")));
    }

    void previewNotWrittenOpensNothing()
    {
        LaunchRecorder launches;
        QFile::remove(Preview::previewPath());
        // An unknown report writes nothing.
        QVERIFY(!Preview().OnCreateHTMLPreview(QStringLiteral("Local999")));
        // A path that cannot take the file: nothing is opened, not even what is there.
        QVERIFY(QDir().mkpath(Preview::previewPath()));
        QString error;
        QVERIFY(!Preview().OnCreateHTMLPreview(QStringLiteral("Local1"), QString(), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(launches.opened().isEmpty());
        QVERIFY(QDir().rmdir(Preview::previewPath()));
    }

    void cloudIdFromReply_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("id");
        QTest::newRow("id to the end") << "Success|A123"
                                       << "123";
        QTest::newRow("id to the next bar") << "Success|A4567|extra"
                                            << "4567";
        QTest::newRow("empty id") << "Success|A|x"
                                  << "";
        QTest::newRow("not a number") << "Success|A12'; DROP|"
                                      << "";
        QTest::newRow("too short") << "Success|A"
                                   << "";
        QTest::newRow("failure reply") << "Failed|A123"
                                       << "";
        QTest::newRow("too large") << "Success|A99999999999"
                                   << "";
    }

    void cloudIdFromReply()
    {
        QFETCH(QString, reply);
        QFETCH(QString, id);
        QCOMPARE(VantorCloudService::processIdFromInitialReply(reply), id);
    }
};

QTEST_MAIN(TestReportData)
#include "tst_reportdata.moc"
