/*
 * One seeded set of wipe records, along with inputs built by hand, is turned into XML reports, PDF
 * files and HTML previews, and the results are compared with exact text or read back by outside
 * tools. Tests that go through ReportsaveDialog and Preview read the seeded database and write
 * files; the others call ReportData directly with a ReportInput they fill themselves. The records
 * are seeded once and shared, so tests must leave them unchanged. Language, default locale and
 * umask belong to the whole process, and a test that changes one has to see it restored before the
 * next test runs.
 */
#include "ReportFixture.h"

#include "cloud/VantorCloudService.h"
#include "engine/WipeNote.h"
#include "engine/WipeTypes.h"
#include "startup/Startup.h"
#include "platform/FileNames.h"
#include "reports/Preview.h"
#include "reports/ReportData.h"
#include "reports/ReportsaveDialog.h"
#include "support/Contrast.h"
#include "support/LaunchRecorder.h"
#include "support/TestRoot.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

#include <cerrno>
#include <cmath>
#include <sys/stat.h>

// Report data: the XML document, the HTML preview, report file names and the
// cloud id of an upload reply.
class TestReportData : public QObject
{
    Q_OBJECT

private:
    // Declared first and therefore constructed first, so the database object and the seeding work
    // under the test's root.
    TestRoot m_root;
    LocalDb m_db;
    QTemporaryDir m_out;
    // Copied when the test object is constructed, before useLanguage() can change the default;
    // cleanup() returns to it.
    const QLocale m_locale; // the default locale the tests start with

    // Saves the report as the dialog does and reads the file back, so the writing is covered along
    // with the text. An empty result means the save failed.
    QString xmlOf(const QString& id)
    {
        QString path;
        if (!ReportsaveDialog::OnCreateReportsinXML(id, m_out.path(), &path))
            return QString();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }

    // Checks well-formedness with an outside parser instead of the program's own code.
    static bool xmllintAccepts(const QByteArray& document)
    {
        QTemporaryFile file;
        if (!file.open())
            return false;
        file.write(document);
        // The tool is another process and sees just what has reached the file, so buffered text
        // has to be written out first.
        file.flush();
        // Stays -1 when the tool cannot be started or does not finish, so a missing xmllint counts
        // as a rejection and not as a pass.
        int status = -1;
        ReportFixture::run(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file.fileName()}, &status);
        return status == 0;
    }

    // Order matters: the old translators are removed before the new language is set and loaded.
    // One left installed would go on answering for texts the new language has no translation for,
    // for example after switching back to English.
    static void useLanguage(int language)
    {
        VantorApp* app = VantorApp::GetInstance();
        Startup::removeTranslators(app);
        app->setLanguageType(language);
        Startup::loadTranslators(app, QStringLiteral(VANTOR_INNER_RESOURCES_DIR));
        QLocale::setDefault(VantorApp::localeOf(language));
    }

    // The summary's notes as a display shows them, each on its own line.
    static QString shownLines(const QString& notes)
    {
        // Split first, so that shown() works on single lines and the breaks between notes are kept
        // apart from characters inside a name.
        QStringList lines = notes.split(QLatin1Char('\n'));
        for (QString& line : lines)
            line = FileNames::shown(line);
        return lines.join(QLatin1Char('\n'));
    }

    // Contrast of a text colour on white, as the accessibility guidelines define it.
    static double contrastOnWhite(const QColor& c)
    {
        return Contrast::ratio(c, Qt::white);
    }

    // The colour the preview's style gives a class.
    static QColor classColour(const QString& html, const QString& cls)
    {
        // Expects the rule written exactly as ".name{color:#rrggbb;}". Without a match the
        // captured text is empty and the colour invalid, which the caller checks before it uses
        // the contrast.
        const QRegularExpression rule(QLatin1Char('.') + cls + QStringLiteral("\\{color:(#[0-9a-fA-F]{6});\\}"));
        return QColor(rule.match(html).captured(1));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        // Seeds the five shared records, with three file rows for "Local1" of which the second has
        // failed.
        QVERIFY(ReportFixture::seed(m_db));
    }

    // The header setting names the XML root element. Emptying it gives the default
    // "Vantor_File_Report", which several tests below expect.
    void init() { ReportFixture::setSetting(QStringLiteral("ReportHeader"), QString()); }
    // Runs after a test even when a check has ended it early, so a changed default locale does not
    // reach the next one.
    void cleanup() { QLocale::setDefault(m_locale); }

    // Compares the whole document, so the uneven spaces around "=" and inside the quotes are part
    // of the format, and tidying them in the writer would fail here.
    void xmlFilesReportByteForByte()
    {
        const VantorApp* app = VantorApp::GetInstance();
        // The seeded person is R&D <Lab> "A" 'B' 日本語. The ampersand becomes "and" before the
        // markup is escaped; the other way round, the ampersands of "&lt;" and "&quot;" would be
        // replaced too.
        const QString people = QString::fromUtf8("RandD &lt;Lab&gt; &quot;A&quot; &apos;B&apos; 日本語");
        // The seeded end time, 23:00:00, lies before the start time, 23:59:59, so a report dated
        // by the start would be noticed. P and METHOD are markers filled in further down.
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
        // Rebuilds the seeded rows: for k = 1 the stored name "f&1.txt" is expected as
        // "fand1.txt", the size "4" as "4KB" and the status as "Failed". The first arg() fills
        // each %1 in the block, the second the remaining %2.
        for (int k = 0; k < 3; ++k)
            expected +=
                QStringLiteral("<Component name = \"File%1\" >"
                               "<Component name = \"File Name:\" type =\"string\">fand%1.txt</Component>"
                               "<Component name = \"File Path:\" type =\"string\">/data/aandb &lt;%1&gt;/"
                               "f%1.txt</Component>"
                               "<Component name = \"File Size:\" type =\"string\">4KB</Component>"
                               "<Component name = \"File Status:\" type =\"string\">%2</Component>"
                               "</Component>")
                    .arg(k)
                    .arg(k == 1 ? QStringLiteral("Failed") : QStringLiteral("Completed"));
        expected += QStringLiteral("</Component></Vantor_File_Report>");
        // The brackets are part of the search text, so just the four marker values are replaced
        // and not a letter P elsewhere.
        expected.replace(QStringLiteral(">P<"), QLatin1Char('>') + people + QLatin1Char('<'));
        // The seeded user row has algorithm 1. Its name is taken from the application, then
        // treated like the other names: "and" for the ampersand first, escaping after that.
        expected.replace(QStringLiteral("METHOD"),
                         ReportData::xmlText(app->OnGetAlgorithm(1).replace(QLatin1Char('&'), QLatin1String("and"))));

        // The report is dated by the end of the run, as the PDF and the preview are.
        QCOMPARE(xmlOf(QStringLiteral("Local1")), expected);
    }

    // Covers the seeded records the byte-for-byte test leaves out. Their eraser values 0, 1 and 2
    // appear as the modes Right Click, Standard and Scheduled.
    void xmlOtherKinds_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QStringList>("absent");
        // The 3 in the summary is the process's own total and not the number of volumes, since a
        // single volume row was stored. "Lable" and "ERased" are spelled as the report writes them
        // and are compared literally.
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
        // A run without a status must not be reported as completed, so the element stays empty and
        // the word may not appear anywhere in the document.
        QTest::newRow("traces, empty status kept empty")
            << "Local2"
            << QStringList{"<Component name = \"Process Status :\" type = \"string\"></Component>",
                           "<Component name = \"Process Mode :\" type = \"string\"> Right Click </Component>"}
            << QStringList{"Completed"};
        // Without a user-data row the hardware section is still written, but empty, and the fields
        // that would come from that row are left out along with their labels.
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
        // Needed before the loops: an empty document would pass the checks for absent pieces.
        QVERIFY(!written.isEmpty());
        for (const QString& piece : pieces)
            QVERIFY2(written.contains(piece), qPrintable(piece));
        for (const QString& piece : absent)
            QVERIFY2(!written.contains(piece), qPrintable(piece));
        QVERIFY(xmllintAccepts(written.toUtf8()));
    }

    // Shows how a free header text becomes an element name. Characters an XML name cannot hold
    // turn into one underscore each, a leading digit gets an underscore in front, and an empty
    // header falls back to the default name.
    void xmlWellFormedWithHostileValues_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("root");
        QTest::newRow("empty") << QString() << "Vantor_File_Report";
        QTest::newRow("blanks") << "Quarterly Wipe Log"
                                << "Quarterly_Wipe_Log";
        // Replaced one for one: the blank and "<" before x give two underscores, and the ">",
        // blank and quote after it give three.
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
        // Adds "]]>", which XML does not allow as plain text, two control characters that XML 1.0
        // forbids even as character references, and an entity that is already written out.
        const QString nasty = ReportFixture::hostile() + QString::fromUtf8(" ]]> \x01\x1f &amp;");
        for (QString* v : {&input.process.Status, &input.process.ProcessID, &input.process.TotalFiles,
                           &input.process.ProcessStartTime, &input.user.OSName, &input.user.ErasurePerson,
                           &input.user.DepartmentAddress})
            *v = nasty;
        input.process.ProcessType = QStringLiteral("2");
        // Stands for a user-data row being there; the report of "Local5" shows what is left out
        // without one.
        input.hasUser = true;
        input.methodName = QStringLiteral("Pseudo-random & Zeroes (2 passes)");
        // The five fields are name, path, status, size and note, so a hostile value reaches each
        // part of a file block.
        input.files = {{nasty, nasty, nasty, nasty, nasty}};
        const QString xml = ReportData::xmlReport(input, header, QStringLiteral("2026-03-05 10:00:00"));
        QVERIFY(xml.startsWith(QLatin1Char('<') + root + QLatin1Char('>')));
        QVERIFY(xml.endsWith(QStringLiteral("</") + root + QLatin1Char('>')));
        // Names, paths, the method and the people say "and"; every other value
        // keeps its ampersand, escaped.
        QVERIFY(xml.contains(QStringLiteral("Pseudo-random and Zeroes (2 passes)")));
        // The expected text is made with xmlText() itself, so these checks settle which values get
        // "and" and which keep the ampersand. Whether the escaping holds up is left to xmllint at
        // the end.
        QVERIFY(xml.contains(QStringLiteral("<Component name = \"Process Status :\" type = \"string\">") +
                             ReportData::xmlText(nasty) + QStringLiteral("</Component>")));
        QVERIFY(xml.contains(QStringLiteral("<Component name = \"Erased By:\" type =\"string\">") +
                             ReportData::xmlText(QString(nasty).replace(QLatin1Char('&'), QLatin1String("and"))) +
                             QStringLiteral("</Component>")));
        QVERIFY(xmllintAccepts(xml.toUtf8()));
    }

    // A name is shown as it is: a byte that is not UTF-8 as "\xFF", a
    // direction control as its code, never obeyed; the records are not touched.
    void namesShownAsThemselves()
    {
        FileNames::useExactNames();
        QString bad;
        // The byte 0xFF does not occur in valid UTF-8, yet decode() has to give a string for the
        // name. That inner form must not reach a document; readers get "\xFF" spelled out.
        QVERIFY(FileNames::decode(QByteArray("/data/bad\xff.txt"), &bad));
        // U+202E turns the direction of the text after it, so a display that obeyed it would show
        // this .exe file as "rloexe.txt".
        const QString rlo = QString::fromUtf8("/data/rlo\u202etxt.exe");
        ReportInput input;
        input.process.ProcessType = QStringLiteral("2");
        input.files = {{QFileInfo(bad).fileName(), bad, QStringLiteral("Completed"), QStringLiteral("1"), {}},
                       {QString::fromUtf8("rlo\u202etxt.exe"), rlo, QStringLiteral("Failed"), QStringLiteral("1"),
                        QStringLiteral("Not erased: ") + rlo + QStringLiteral(": it is in use.")}};
        const QString xml = ReportData::xmlReport(input, QString(), QStringLiteral("2026-03-05 10:00:00"));
        const QString html = ReportData::htmlPreview(input, QStringLiteral("Report"), {}, QString(), m_out.path());
        // Both documents are searched for the raw forms first; the checks after the loop then look
        // for the readable ones.
        for (const QString& document : {xml, html}) {
            QVERIFY2(!document.contains(QChar(0x202E)), qPrintable(document));
            QVERIFY(!document.contains(bad) && !document.contains(QFileInfo(bad).fileName()));
        }
        QVERIFY2(xml.contains(QStringLiteral(">bad\\xFF.txt<")), qPrintable(xml));
        QVERIFY(xml.contains(QStringLiteral(">/data/bad\\xFF.txt<")));
        // The code is shown as <U+202E>, and its angle brackets are then escaped like other text
        // in the document.
        QVERIFY(xml.contains(QStringLiteral(">/data/rlo&lt;U+202E&gt;txt.exe<")));
        QVERIFY(xml.contains(QStringLiteral(">Not erased: /data/rlo&lt;U+202E&gt;txt.exe: it is in use.<")));
        QVERIFY(xmllintAccepts(xml.toUtf8()));
        QVERIFY2(html.contains(QStringLiteral("Not erased: /data/rlo&lt;U+202E&gt;txt.exe: it is in use.")),
                 qPrintable(html));

        // Reuses the input as a free-space report, because a volume label comes from the spaces
        // list and takes a different path than file names. U+2067 is another direction control.
        input.process.ProcessType = QStringLiteral("1");
        input.files.clear();
        input.spaces = {DeletedDataInfo{{}, QString::fromUtf8("USB\u2067 (/media/usb)"), QStringLiteral("3000"),
                                        QStringLiteral("1000"), QStringLiteral("Completed"), 0}};
        QVERIFY(ReportData::xmlReport(input, QString(), QString()).contains(QStringLiteral(">USB&lt;U+2067&gt; (/media/usb)<")));
    }

    // A name is made of the id, the type's text and the moment of saving. Colons in the time
    // become underscores, and a type without a text leaves no double blank.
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
        // The slash, the backslash and the line break each become an underscore, so the id cannot
        // lead the file into another folder: "../a\b" and "c" on a second line give ".._a_b_c".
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
        // A fixed moment and a fixed locale keep the expected name independent of the machine and
        // the day the test runs.
        const QDateTime at(QDate(2026, 12, 8), QTime(6, 35, 41));
        QCOMPARE(ReportData::fileBaseName(p, at, QLocale(QLocale::English, QLocale::UnitedStates)), name);
    }

    void secondSaveReplacesTheFirst_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("there");
        QTest::newRow("xml over a report") << "xml"
                                           << "report";
        QTest::newRow("pdf over a report") << "pdf"
                                           << "report";
        QTest::newRow("xml beside a folder") << "xml"
                                             << "folder";
        QTest::newRow("pdf beside a link") << "pdf"
                                           << "link";
    }

    // A report saved again under the name of one already there replaces it,
    // whole; a folder or a link under that name is left as it is.
    void secondSaveReplacesTheFirst()
    {
        QFETCH(QString, extension);
        QFETCH(QString, there);
        QTemporaryDir dir;
        QTemporaryDir outside;
        // Lies outside the report folder, so a save that wrote through the link would change its
        // content.
        const QString target = outside.filePath(QStringLiteral("kept"));
        QVERIFY(TestRoot::writeFile(target, "kept"));
        ProcessDataInfo process;
        process.ProcessID = QStringLiteral("Local1");
        process.ProcessType = QStringLiteral("2");
        // The name holds the second of saving: every name the save may take is there already.
        const QDateTime now = QDateTime::currentDateTime();
        QStringList taken;
        // Five consecutive seconds are occupied, because the save reads the clock itself and may
        // run in a later second than this line. The names use the system locale, which has to
        // match what the save uses.
        for (int s = 0; s < 5; ++s) {
            const QString path = dir.filePath(
                ReportData::fileBaseName(process, now.addSecs(s), QLocale::system()) + QLatin1Char('.') + extension);
            taken << path;
            if (there == QLatin1String("report"))
                QVERIFY(TestRoot::writeFile(path, "old"));
            else if (there == QLatin1String("folder"))
                QVERIFY(QDir().mkpath(path));
            else
                QVERIFY(QFile::link(target, path));
        }
        QString path;
        QVERIFY(extension == QLatin1String("xml")
                    ? ReportsaveDialog::OnCreateReportsinXML(QStringLiteral("Local1"), dir.path(), &path)
                    : ReportsaveDialog::OnCreateReportsinPdf(QStringLiteral("Local1"), dir.path(), &path));
        const QByteArray written = TestRoot::readFile(path);
        // "old" would match neither beginning, so the new content is really there. The XML
        // beginning relies on init() having emptied the header setting.
        QVERIFY(written.startsWith(extension == QLatin1String("xml") ? "<Vantor_File_Report>" : "%PDF"));
        // Over reports the save takes one of the five names and the folder keeps 5 entries. Beside
        // folders or links it adds a file marked " (2)", which makes 6, and the link's target
        // keeps its text.
        if (there == QLatin1String("report")) {
            QVERIFY2(taken.contains(path), qPrintable(path));
        } else {
            QVERIFY2(!taken.contains(path) && path.contains(QStringLiteral(" (2).")), qPrintable(path));
            QCOMPARE(TestRoot::readFile(target), QByteArray("kept"));
        }
        // Nothing else is left in the folder: no temporary file, no second copy.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot).size(),
                 there == QLatin1String("report") ? 5 : 6);
    }

    // The masks are octal: 022 leaves a new file 0644 and 077 leaves it 0600.
    void savedReportTakesTheUmask_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("mask");
        for (const char* extension : {"xml", "pdf"}) {
            QTest::addRow("%s, umask 022", extension) << QString::fromLatin1(extension) << 022;
            QTest::addRow("%s, umask 077", extension) << QString::fromLatin1(extension) << 077;
        }
    }

    // A report saved where the user chose is any file of the user's: its modes
    // are what the user's umask allows. The preview names the erased files
    // and is the user's alone, whatever the umask.
    void savedReportTakesTheUmask()
    {
        QFETCH(QString, extension);
        QFETCH(int, mask);
        QTemporaryDir dir;
        const mode_t before = ::umask(mode_t(mask));
        // The umask belongs to the whole process and a failed check returns at once, so the guard
        // puts the old one back on every way out.
        const auto restore = qScopeGuard([before] { ::umask(before); });
        QString path;
        QVERIFY(extension == QLatin1String("xml")
                    ? ReportsaveDialog::OnCreateReportsinXML(QStringLiteral("Local1"), dir.path(), &path)
                    : ReportsaveDialog::OnCreateReportsinPdf(QStringLiteral("Local1"), dir.path(), &path));
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0666 & ~mode_t(mask));
        // Has to be there before the preview is made, because a successful preview is also opened.
        LaunchRecorder launches;
        QVERIFY(Preview().OnCreateHTMLPreview(QStringLiteral("Local1")));
        QCOMPARE(::stat(QFile::encodeName(Preview::previewPath()).constData(), &st), 0);
        // With umask 022 a file created the ordinary way would be 0644, so that row shows that the
        // preview limits its own mode.
        QCOMPARE(st.st_mode & 0777, mode_t(0600));
    }

    // Reads the page as a browser would instead of searching for escaped text: a value must come
    // back whole and must not have turned into markup.
    void previewEscapesEveryValue()
    {
        LaunchRecorder launches;
        QVERIFY(Preview().OnCreateHTMLPreview(QStringLiteral("Local1")));
        QCOMPARE(launches.opened().size(), 1);
        QCOMPARE(launches.opened().first().toLocalFile(), Preview::previewPath());
        const QByteArray page = TestRoot::readFile(Preview::previewPath());
        QVERIFY(page.contains("<meta charset=\"utf-8\">"));
        QVERIFY(page.contains("<b>Process Mode : </b>"));
        // Parsed back, the values are text with their characters intact and
        // no tag came from a value.
        QByteArray parsed;
        // The script prints the text pieces one to a line and then a line starting with "TAGS "
        // that lists the element names found. The parser decodes entities, so properly escaped
        // values come out in their original form.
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
        // The line breaks on both sides require the name to be one unbroken piece of text; a raw
        // "<Lab>" would have split it.
        QVERIFY(text.contains(QStringLiteral("\n") + ReportFixture::hostile() + QStringLiteral("\n")));
        QVERIFY(text.contains(QStringLiteral("\nLocal1\n")));
        // The parser reports tag names in lower case, hence "lab".
        QVERIFY(!text.section(QStringLiteral("TAGS "), 1)
                     .split(QLatin1Char(' '))
                     .contains(QStringLiteral("lab")));
    }

    void previewNotWrittenOpensNothing()
    {
        LaunchRecorder launches;
        // Earlier tests leave a preview here, and the folder made below needs the same path.
        QFile::remove(Preview::previewPath());
        // An unknown report writes nothing.
        QVERIFY(!Preview().OnCreateHTMLPreview(QStringLiteral("Local999")));
        // A path that cannot take the file: nothing is opened, not even what is there.
        QVERIFY(QDir().mkpath(Preview::previewPath()));
        QString error;
        QVERIFY(!Preview().OnCreateHTMLPreview(QStringLiteral("Local1"), QString(), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(launches.opened().isEmpty());
        // Frees the path for later previews. rmdir() removes empty folders only, so this also
        // shows that nothing was written inside.
        QVERIFY(QDir().rmdir(Preview::previewPath()));
    }

    // An empty status stands for a run that never ended and is coloured like a failure.
    void previewStatusColour_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("colourClass");
        QTest::newRow("completed") << "Completed" << "green-text";
        QTest::newRow("failed") << "Failed" << "red-text";
        QTest::newRow("aborted") << "Aborted" << "red-text";
        QTest::newRow("never ended") << "" << "red-text";
    }

    // The preview colours the run's status as the PDF does (green only for a
    // completed run), and its colours and the notes' stay readable on white.
    void previewStatusColour()
    {
        QFETCH(QString, status);
        QFETCH(QString, colourClass);
        ReportInput input;
        input.process.Status = status;
        input.process.ProcessType = QStringLiteral("2");
        input.files = {{QStringLiteral("a"), QStringLiteral("/data/a"), QStringLiteral("Failed"),
                        QStringLiteral("1"), QStringLiteral("Not erased: /data/a: it is in use.")}};
        const QString html = ReportData::htmlPreview(input, QStringLiteral("Report"), {}, QString(), m_out.path());
        // The lazy match takes the first cell of this form after the label, and since "." does not
        // match a line break, both must be on the same line of the page. The captured class is the
        // one that carries the colour.
        const QRegularExpression cell(QStringLiteral("Process Status:.*?</td><td class=\"width-4 heading ([a-z-]+)\">"));
        const QRegularExpressionMatch m = cell.match(html);
        QVERIFY2(m.hasMatch(), qPrintable(html));
        QCOMPARE(m.captured(1), colourClass);
        // Checks the notes' class along with the status class. 4.5 to 1 is the contrast WCAG level
        // AA asks of normal text; black on white reaches 21 to 1.
        for (const QString& cls : {colourClass, QStringLiteral("orange-text")}) {
            const QColor colour = classColour(html, cls);
            QVERIFY2(colour.isValid() && contrastOnWhite(colour) >= 4.5, qPrintable(cls + QLatin1Char(' ') + colour.name()));
        }
        QVERIFY(html.contains(QStringLiteral("class=\"sub-heading orange-text\">Not erased: /data/a: it is in use.")));
    }

    void notesInTheInterfaceLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("note");
        QTest::addColumn<QString>("subject");
        // The meaning depends on the kind of note: a refusal carries the system's error number,
        // NoteUncovered a size and NoteTableLeft a count. Numbers are worth covering because
        // German writes 12.345 where English writes 12,345.
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("volumeNote");
        const QString hostile = QStringLiteral("/data/R&D <x> \"q\" 日本.txt");
        QTest::newRow("German refusal") << int(LangGerman) << int(NoteRefused) << hostile << qint64(EACCES) << 0;
        QTest::newRow("Japanese refusal") << int(LangJapanese) << int(NoteRefused) << hostile << qint64(EACCES) << 0;
        QTest::newRow("German refusal without words of its own")
            << int(LangGerman) << int(NoteRefused) << hostile << qint64(ENOTDIR) << 0;
        QTest::newRow("German note and volume note")
            << int(LangGerman) << int(NotePathChanged) << hostile << qint64(0) << int(NoteNamesKept);
        QTest::newRow("Japanese note and volume note")
            << int(LangJapanese) << int(NoteIncomplete) << hostile << qint64(0) << int(NoteNamesKept);
        // The report has to find the path inside a stored sentence, and here the path holds pieces
        // of such a sentence, so splitting at the first matching words would cut it in the wrong
        // place.
        QTest::newRow("subject holding the note's own words")
            << int(LangGerman) << int(NoteIncomplete)
            << QStringLiteral("/data/Not erased: a could not be erased completely.txt") << qint64(0) << 0;
        QTest::newRow("German size") << int(LangGerman) << int(NoteUncovered) << QString() << qint64(1500000) << 0;
        QTest::newRow("German count and volume")
            << int(LangGerman) << int(NoteTableLeft) << QStringLiteral("/mnt/usb") << qint64(12345) << 0;
        QTest::newRow("German copies kept and volume note")
            << int(LangGerman) << int(NoteCopyOnWrite) << QStringLiteral("/mnt/btrfs") << qint64(0)
            << int(NoteNamesKept);
        QTest::newRow("Japanese stopped") << int(LangJapanese) << int(NoteLeftPartly) << hostile << qint64(0) << 0;
        QTest::newRow("German not reached") << int(LangGerman) << int(NoteNotReached) << hostile << qint64(0) << 0;
    }

    // A stored note (English, as the records keep it) reads in the reports as
    // the summary says it in the interface language; the XML keeps its keys.
    void notesInTheInterfaceLanguage()
    {
        QFETCH(int, language);
        QFETCH(int, note);
        QFETCH(QString, subject);
        QFETCH(qint64, bytes);
        QFETCH(int, volumeNote);
        APPWIPINGINFO item;
        item.path = subject;
        item.note = note;
        item.noteSubject = subject;
        item.noteBytes = bytes;
        item.volumeNote = volumeNote;
        item.volumeNoteSubject = QStringLiteral("/media/usb");
        // Made before the language changes, as the stored form is the English one.
        const QString recorded = wipeNoteRecordText(item);
        useLanguage(language);
        const QString summary = shownLines(wipeNoteText(item));
        const QString shown = ReportData::noteText(recorded);
        ReportInput input;
        input.process.ProcessType = QStringLiteral("2");
        input.files = {{QStringLiteral("a"), subject, QStringLiteral("Failed"), QStringLiteral("1"), recorded}};
        const QString html = ReportData::htmlPreview(input, QStringLiteral("Report"), {}, QString(), m_out.path());
        const QString xml = ReportData::xmlReport(input, QString(), QString());
        // Back to English before the first check, because a failing check returns at once and
        // would leave the other language on for later tests.
        useLanguage(LangEnglish);
        const QString englishSummary = shownLines(wipeNoteText(item));
        const QString english = ReportData::noteText(recorded);
        // Guards against an empty success: if no translation were loaded, both routes would give
        // the same English text and the comparison below would still pass.
        QVERIFY2(summary != FileNames::shown(recorded), qPrintable(summary));
        QCOMPARE(shown, summary);
        // Escaping comes before the line breaks are turned into tags; in the other order the
        // "<br>" itself would be escaped.
        QVERIFY2(html.contains(summary.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"))),
                 qPrintable(html));
        // In the XML a note stays on one line, with a blank between its parts. Unlike the file
        // name and path, it keeps the ampersand of "R&D", escaped.
        QVERIFY(xml.contains(QStringLiteral("<Component name = \"File Note:\" type =\"string\">") +
                             ReportData::xmlText(QString(summary).replace(QLatin1Char('\n'), QLatin1Char(' '))) +
                             QStringLiteral("</Component>")));
        QVERIFY(xmllintAccepts(xml.toUtf8()));
        // In English too the report says what the summary says.
        QCOMPARE(english, englishSummary);
    }

    // A text that is no note of this program (an older record) is shown as stored.
    void foreignNoteAsStored()
    {
        // German is chosen so that an attempt to translate the text would show; the language goes
        // back before the check for the same reason as above.
        useLanguage(LangGerman);
        const QString older = QStringLiteral("Error: could not open file (13)");
        const QString shown = ReportData::noteText(older);
        useLanguage(LangEnglish);
        QCOMPARE(shown, older);
    }
};

// One test object runs through all the functions, so the records seeded in initTestCase() and the
// output folder last until the end.
QTEST_MAIN(TestReportData)
#include "tst_reportdata.moc"
