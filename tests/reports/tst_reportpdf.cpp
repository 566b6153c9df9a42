/*
 * Makes erasure reports from seeded database records and reads the finished PDF back with pdfinfo,
 * pdftotext and pdftoppm, so the checks bear on what a reader gets. A typical test prepares
 * records or settings, calls pdfOf and puts the file through pages, text, words or render.
 * Records, settings and the interface language are shared by the whole process: tests that alter
 * seeded rows seed them again, those that switch the language go back to English, and init empties
 * the header and picture settings first. Near the end one test drives the save dialog and its
 * writer thread, and another carries out a real erase run.
 */
#include "ReportFixture.h"

#include "engine/MainWipeThread.h"
#include "platform/FileNames.h"
#include "reports/QPdfPlaceholder.h"
#include "reports/ReportData.h"
#include "reports/ReportsaveDialog.h"
#include "reports/ReportWriter.h"
#include "run/EraseRequest.h"
#include "run/RunController.h"
#include "startup/Startup.h"
#include "engine/WipeNote.h"
#include "engine/WipeTypes.h"
#include "support/DbRows.h"
#include "support/ModalAnswerer.h"
#include "support/TestRoot.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <unistd.h>

// The PDF report: its pages, values, page numbers and pictures, checked in
// the written file with the poppler tools.
class TestReportPdf : public QObject
{
    Q_OBJECT

private:
    TestRoot m_root;
    // Seeded once in initTestCase. Many tests open a second LocalDb for their own rows, but the
    // static LocalDb::databasePath() names one database for the process, so what they seed is what
    // pdfOf reports on, and they have to put the default rows back.
    LocalDb m_db;
    // Takes the PDFs of pdfOf, the rendered page and the pictures the tests draw. It lives as long
    // as the test object, so a path returned by one call stays readable through the rest of the
    // test.
    QTemporaryDir m_out;

    // Writes the report of one run and returns the path that OnCreateReportsinPdf hands back. A
    // refused or failed report gives an empty string, which is how missingUserDataGivesEmptyFields
    // tells an unknown run from one with gaps in its data.
    QString pdfOf(const QString& id)
    {
        QString path;
        if (!ReportsaveDialog::OnCreateReportsinPdf(id, m_out.path(), &path))
            return QString();
        return path;
    }

    // Reads the count from the "Pages:" line of pdfinfo. Without such a line the capture is empty
    // and toInt gives 0, so a missing or unreadable file shows up as a wrong page count in the
    // caller's comparison.
    static int pages(const QString& pdf)
    {
        const QString info = QString::fromUtf8(ReportFixture::run(QStringLiteral("pdfinfo"), {pdf}));
        const QRegularExpression re(QStringLiteral("Pages:\\s+(\\d+)"));
        return re.match(info).captured(1).toInt();
    }

    static QString text(const QString& pdf, int page)
    {
        // The same number for -f and -l limits the output to one page, and the last "-" sends it
        // to standard output. With -layout the columns keep their places on a line, so a label and
        // its value, or the parts of one table row, come out together.
        return QString::fromUtf8(
            ReportFixture::run(QStringLiteral("pdftotext"),
                               {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                QString::number(page), QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    }

    // Page n at 72 dpi, one pixel per page unit.
    QImage render(const QString& pdf, int page)
    {
        // The prefix is fixed, so each call replaces the picture of the one before; the QImage has
        // loaded its pixels by then and does not depend on the file. With -singlefile pdftoppm
        // adds no page number, which is why the name is simply the prefix and ".png".
        const QString prefix = m_out.filePath(QStringLiteral("page"));
        ReportFixture::run(QStringLiteral("pdftoppm"),
                           {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
                            QString::number(page), QStringLiteral("-l"), QString::number(page),
                            QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, prefix});
        return QImage(prefix + QStringLiteral(".png"));
    }

    // The share of pixels in a rectangle that are close to a colour.
    static double share(const QImage& image, const QRect& rect, QColor colour)
    {
        int hits = 0;
        int all = 0;
        // QRect::right() and bottom() name the last pixel inside, hence the <= in both loops.
        // QRect(480, 5, 110, 20) covers x 480 to 589 and y 5 to 24, which is 2200 pixels.
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                ++all;
                // Each channel may differ by up to 39, which lets smoothed edges and colour
                // conversion pass. For red (255, 0, 0) that means a red of at least 216 with green
                // and blue below 40, so a pale red does not count.
                if (qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40 &&
                    qAbs(c.blue() - colour.blue()) < 40)
                    ++hits;
            }
        }
        return all ? double(hits) / all : 0;
    }

    // One word as pdftotext -bbox reports it. The box is in page units with y growing downwards
    // from the top edge, so bottom() is the larger y and can be compared directly with the paper's
    // height.
    struct Word
    {
        QRectF box;
        QString text;
    };

    // The words of every page where pdftotext finds them, and the paper's size.
    static QVector<QVector<Word>> words(const QString& pdf, QSizeF* paper)
    {
        const QString html = QString::fromUtf8(ReportFixture::run(
            QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
        const QRegularExpression pageRe(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
        // The text group stops at the first "<", which works because pdftotext writes its output
        // as HTML and escapes that sign. The captured text keeps the escapes, so a name with "&"
        // appears here as "&amp;", unlike in the output of text().
        const QRegularExpression wordRe(
            QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                           "xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
        QVector<QVector<Word>> pages;
        // The output has one element a line: a page line opens a new list and the word lines after
        // it go into that list, so index 0 is page 1. The paper size is overwritten at each page
        // and ends as that of the last one; without any page it is left untouched and the result
        // is empty.
        for (const QString& line : html.split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch page = pageRe.match(line);
            if (page.hasMatch()) {
                *paper = QSizeF(page.captured(1).toDouble(), page.captured(2).toDouble());
                pages.append(QVector<Word>());
                continue;
            }
            const QRegularExpressionMatch word = wordRe.match(line);
            if (word.hasMatch() && !pages.isEmpty())
                pages.last().append(
                    {QRectF(QPointF(word.captured(1).toDouble(), word.captured(2).toDouble()),
                            QPointF(word.captured(3).toDouble(), word.captured(4).toDouble())),
                     word.captured(5)});
        }
        return pages;
    }

    // Words of a page that run into one another or off the paper.
    static QStringList crowded(const QVector<Word>& list, const QSizeF& paper)
    {
        QStringList found;
        for (int i = 0; i < list.size(); ++i) {
            const Word& w = list.at(i);
            // Five units are kept free at the left, right and bottom edges. The top edge is not
            // looked at here; textsStayInsideTheirBoxes checks it in its own loop.
            if (w.box.left() < 5 || w.box.right() > paper.width() - 5 || w.box.bottom() > paper.height() - 5)
                found << QStringLiteral("\"%1\" off the paper").arg(w.text);
            for (int j = i + 1; j < list.size(); ++j) {
                // Both boxes are shrunk by half a unit on each side, so neighbours that touch or
                // overlap by a hair are not reported. Boxes from 0 to 10 and from 9.5 to 20 become
                // 0.5 to 9.5 and 10 to 19.5 and stay apart; they have to overlap by more than one
                // unit both across and down to count.
                if (w.box.adjusted(0.5, 0.5, -0.5, -0.5).intersects(list.at(j).box.adjusted(0.5, 0.5, -0.5, -0.5)))
                    found << QStringLiteral("\"%1\" meets \"%2\"").arg(w.text, list.at(j).text);
            }
        }
        return found;
    }

    // Sets a column of the records by hand, as damaged or hostile records hold it.
    static bool updateRecords(const QString& statement, const QVariantList& values = {})
    {
        // Runs one statement over a connection of its own, binding the values to the "?" marks in
        // order. The inner block matters: the query and the QSqlDatabase must be gone before
        // removeDatabase, or Qt warns that the connection is still in use. The result says whether
        // the statement ran, and an UPDATE that matches no row is a success too.
        bool ok = false;
        {
            QSqlDatabase sql = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("update"));
            sql.setDatabaseName(LocalDb::databasePath());
            if (sql.open()) {
                QSqlQuery query(sql);
                query.prepare(statement);
                for (const QVariant& value : values)
                    query.addBindValue(value);
                ok = query.exec();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("update"));
        return ok;
    }

    // A PNG file of only its head: the size it claims, and the start of its
    // pixels, too few for any of them.
    static QByteArray pngHeader(quint32 width, quint32 height)
    {
        // The CRC-32 that PNG asks for, worked out bit by bit without a table. The PNG reader
        // checks it, so a wrong sum would have the file rejected as damaged before its size came
        // into play. For the type "IEND" without data it gives AE 42 60 82, the usual last four
        // bytes of a PNG file.
        auto crc = [](const QByteArray& bytes) {
            quint32 c = 0xFFFFFFFFu;
            for (char byte : bytes) {
                c ^= quint8(byte);
                for (int k = 0; k < 8; ++k)
                    c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            return c ^ 0xFFFFFFFFu;
        };
        // Four bytes, highest first, as PNG stores its numbers. 20000 is 0x4E20 and becomes 00 00
        // 4E 20; each char() conversion keeps just the low eight bits of the shifted value.
        auto be = [](quint32 v) {
            return QByteArray(1, char(v >> 24)) + char(v >> 16) + char(v >> 8) + char(v);
        };
        // The length counts the data alone, while the checksum covers the type and the data. An
        // empty chunk therefore has length 0 but still a checksum over its four type letters.
        auto chunk = [&](const QByteArray& type, const QByteArray& data) {
            return be(quint32(data.size())) + type + data + be(crc(type + data));
        };
        // The length 5 has to be given, because the literal holds zero bytes and a QByteArray
        // built from the bare pointer would end at the first of them. Width, height and these five
        // bytes make the 13 that an IHDR chunk must have.
        const QByteArray ihdr = be(width) + be(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
        return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", QByteArray("\x78\x9c", 2)) +
               chunk("IEND", QByteArray());
    }

    // Installed translators add up in Qt, so the old ones are removed first. The language is set
    // before loading because loadTranslators is given just the app and a folder. The switch holds
    // for the whole process, so callers go back to English before any check that could leave the
    // test early.
    static void useLanguage(int language)
    {
        VantorApp* app = VantorApp::GetInstance();
        Startup::removeTranslators(app);
        app->setLanguageType(language);
        Startup::loadTranslators(app, QStringLiteral(VANTOR_INNER_RESOURCES_DIR));
    }

    static QString solidImage(const QString& path, QColor colour, QSize size)
    {
        // The pixels have no transparency, so the colour reaches the page unmixed with what lies
        // under it. QImage::save picks the file format from the suffix of the path, and the path
        // is returned so that a caller can make the picture and name it in one expression.
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        image.save(path);
        return path;
    }

private slots:
    void initTestCase()
    {
        // When a check fails in initTestCase, Qt Test runs none of the test functions. Nothing
        // below therefore has to ask again whether the root folder and the first records are
        // there.
        QVERIFY(m_root.isValid());
        QVERIFY(ReportFixture::seed(m_db));
    }

    void init()
    {
        // Qt Test calls init before each test function and each of its data rows. Without it, the
        // coloured pictures of picturesAndFallbacks or the long title of longNamesKeepToTheirPlace
        // would still be set when a later report is made.
        for (const char* key : {"ReportHeader", "WatermarkPath", "TopLogoPath", "TechnicianSignaturePath",
                                "ValidatorSignaturePath"})
            ReportFixture::setSetting(QLatin1String(key), QString());
    }

    void firstPageValues()
    {
        ReportFixture::setSetting(QStringLiteral("ReportHeader"), QStringLiteral("Quarterly Wipe Log"));
        const QString pdf = pdfOf(QStringLiteral("Local1"));
        QVERIFY(!pdf.isEmpty());
        // The name begins with the run's identifier and the kind of erasure, then a space. What
        // follows that space is left open here, so the check does not depend on when the test
        // runs.
        QVERIFY(QFileInfo(pdf).fileName().startsWith(QStringLiteral("Local1 Erase File Folders ")));
        QCOMPARE(pages(pdf), 2);
        const QString one = text(pdf, 1);
        // The loop reports a missing value together with the whole text of the page, so a failure
        // shows at once whether the value is absent or was merely printed in another form.
        for (const QString& value :
             {QStringLiteral("Quarterly Wipe Log"), QStringLiteral("Completed"), QStringLiteral("Standard"),
              QStringLiteral("Local1"), QStringLiteral("SIG123"), QStringLiteral("Debian GNU/Linux"),
              QStringLiteral("host-1"), QStringLiteral("Tuxedo Computers"),
              QStringLiteral("Total Verification"), QStringLiteral("Erase File & Folders:"),
              ReportFixture::hostile(), QStringLiteral("Data Erasure Technician"), QStringLiteral("Page 1")})
            QVERIFY2(one.contains(value), qPrintable(value + QLatin1Char('\n') + one));
        const QString two = text(pdf, 2);
        QVERIFY(two.contains(QStringLiteral("Detailed Erasure Report")));
        QVERIFY(two.contains(QStringLiteral("/data/a&b <1>/f1.txt")));
        QVERIFY(two.contains(QStringLiteral("Page 2")));
    }

    void missingUserDataGivesEmptyFields()
    {
        // Two kinds of gap are told apart: a run without user data still gets both its pages, with
        // those fields left empty, while an identifier that belongs to no run gives no file at
        // all.
        const QString pdf = pdfOf(QStringLiteral("Local5"));
        QVERIFY(!pdf.isEmpty());
        QCOMPARE(pages(pdf), 2);
        const QString one = text(pdf, 1);
        QVERIFY(one.contains(QStringLiteral("Local5")));
        QVERIFY(!one.contains(QStringLiteral("Debian GNU/Linux")));
        QVERIFY(pdfOf(QStringLiteral("Local999")).isEmpty());
    }

    void fileRowsBreakPages_data()
    {
        // The expected count is one first page plus the rows divided by 26, rounded up. 27 rows
        // need two detail pages, so 3 in all; 303 rows fill eleven pages with 286 and put 17 on a
        // twelfth, so 13 in all.
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pageCount");
        // 26 rows a detail page.
        QTest::newRow("page 2 full") << 26 << 2;
        QTest::newRow("one more") << 27 << 3;
        QTest::newRow("page 3 full") << 52 << 3;
        QTest::newRow("one more again") << 53 << 4;
        QTest::newRow("303 rows") << 303 << 13;
    }

    void fileRowsBreakPages()
    {
        QFETCH(int, rows);
        QFETCH(int, pageCount);
        LocalDb db;
        QVERIFY(ReportFixture::seed(db, rows));
        const QString pdf = pdfOf(QStringLiteral("Local1"));
        QCOMPARE(pages(pdf), pageCount);
        // The detail pages are joined so that a row may stand on any of them; this test asks
        // whether rows get lost at a page break, and notesKeepTheRowsOfAPage asks which page each
        // belongs to.
        QString all;
        for (int page = 2; page <= pageCount; ++page) {
            const QString t = text(pdf, page);
            QVERIFY2(t.contains(QStringLiteral("Page %1").arg(page)), qPrintable(t));
            // Every detail page starts with the page head.
            QVERIFY2(t.contains(QStringLiteral("Detailed Erasure Report")), qPrintable(t));
            all += t;
        }
        // arg() fills both places of %1, so row 7 is looked up as "/data/a&b <7>/f7.txt". The
        // brackets and the suffix close the number on both sides, so row 1 is not taken as found
        // because row 10 is there.
        for (int i = 0; i < rows; ++i)
            QVERIFY2(all.contains(QStringLiteral("/data/a&b <%1>/f%1.txt").arg(i)),
                     qPrintable(QString::number(i)));
        // Puts the default rows back, since later tests count the pages of Local1 and expect its
        // usual two.
        QVERIFY(ReportFixture::seed(db));
    }

    void notesKeepTheRowsOfAPage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("noted"); // the first rows that carry a note
        QTest::addColumn<int>("noteWords");
        QTest::addColumn<int>("pageCount");
        // 303 rows need 13 pages without notes as well, so a note that pushed even one row to the
        // next page could be seen in the row checks, page by page.
        QTest::newRow("first row noted, French") << int(LangFrench) << 303 << 1 << 40 << 13;
        // 60 rows fill two detail pages and put 8 on a third, which makes 4 with the first page.
        // The 150 words "note0" to "note149" with their spaces come to 1089 characters for each
        // row, far more than a table row has room for.
        QTest::newRow("every row noted at length") << int(LangEnglish) << 60 << 60 << 150 << 4;
    }

    // A page from the second holds 26 rows whatever notes they carry, and
    // nothing on it runs into anything else.
    void notesKeepTheRowsOfAPage()
    {
        QFETCH(int, language);
        QFETCH(int, rows);
        QFETCH(int, noted);
        QFETCH(int, noteWords);
        QFETCH(int, pageCount);
        LocalDb db;
        QVERIFY(ReportFixture::seed(db, rows));
        // This list hides the static function of the same name for the rest of the method, which
        // is why the call further down is written this->words.
        QStringList words;
        for (int i = 0; i < noteWords; ++i)
            words << QStringLiteral("note%1").arg(i);
        // The noted rows are chosen by SQLite's rowid, so a value of 1 reaches no further than the
        // first row of the table and 60 takes in those numbered up to 60.
        QVERIFY(updateRecords(QStringLiteral("UPDATE VantorFileData SET Error = ? WHERE rowid <= ?"),
                              {words.join(QLatin1Char(' ')), noted}));
        useLanguage(language);
        const QString pdf = pdfOf(QStringLiteral("Local1"));
        useLanguage(LangEnglish);
        if (qEnvironmentVariableIsSet("VANTOR_GRAB"))
            QFile::copy(pdf, qEnvironmentVariable("VANTOR_GRAB") + QStringLiteral("/notes-%1.pdf").arg(rows));
        QCOMPARE(pages(pdf), pageCount);
        QSizeF paper;
        const QVector<QVector<Word>> placed = this->words(pdf, &paper);
        for (int page = 2; page <= pageCount; ++page) {
            const QString t = text(pdf, page);
            // Rows count from 0 and the detail pages start at page 2, so page 3 begins with row 26
            // and ends with row 51. On the last page qMin stops at the final row: with 60 rows,
            // page 4 holds rows 52 to 59.
            const int first = (page - 2) * 26;
            for (int i = first; i < qMin(rows, first + 26); ++i)
                QVERIFY2(t.contains(QStringLiteral("<%1>/f%1.txt").arg(i)), qPrintable(QStringLiteral("page %1 lacks row %2").arg(page).arg(i)));
            // The first row of the next page must not be here already. Together with the loop
            // above this fixes the break at exactly 26 rows, where a check of the page count alone
            // would let rows slip between pages.
            QVERIFY2(!t.contains(QStringLiteral("<%1>/f%1.txt").arg(first + 26)), qPrintable(QString::number(page)));
            // crowded compares each word with all that follow it, so its cost grows with the
            // square of the words on a page; pages 2 and 3 are put through it. The list counts
            // from 0, hence page - 1.
            if (page <= 3) {
                const QStringList found = crowded(placed.at(page - 1), paper);
                QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
            }
        }
        // A note is shown, whole where the page has room for it.
        QVERIFY(text(pdf, 2).contains(QStringLiteral("note0")));
        // The last word proves that the note was not cut: with a single noted row, all of "note0"
        // to "note39" has to fit. With a long note on each row just the first word is asked for.
        if (noted == 1)
            QVERIFY(text(pdf, 2).contains(words.last()));
        QVERIFY(ReportFixture::seed(db));
    }

    // Names and the title are the user's own texts: however long, they stay
    // in their place on the first page, and a direction control in them is
    // shown as in a file's name, never obeyed.
    void longNamesKeepToTheirPlace()
    {
        // The first part has 12 characters, counting the control and the space, and the second
        // repeats 16 characters twelve times, so the name is 204 long and passes the check for
        // more than 200. The control sits near the front, so it stays visible even where the end
        // of the name is cut.
        const QString name = QString::fromUtf8("Ann\u202Etxt.exe ") + QStringLiteral("Maria-Magdalena ").repeated(12);
        QVERIFY(name.size() > 200);
        QVERIFY(updateRecords(QStringLiteral("UPDATE VantorUserData SET ErasurePerson = ?, ValidatorPerson = ?, "
                                             "DepartmentName = ?, DepartmentAddress = ? WHERE ProcessId = 'Local1'"),
                              {name, name, name, name}));
        ReportFixture::setSetting(QStringLiteral("ReportHeader"), name);
        const QString pdf = pdfOf(QStringLiteral("Local1"));
        // The records go back to their defaults before the first check, because a failed check
        // returns from the method. The PDF is already written and no longer depends on them.
        QVERIFY(ReportFixture::seed(m_db));
        if (qEnvironmentVariableIsSet("VANTOR_GRAB"))
            QFile::copy(pdf, qEnvironmentVariable("VANTOR_GRAB") + QStringLiteral("/names.pdf"));
        QSizeF paper;
        const QVector<QVector<Word>> placed = words(pdf, &paper);
        const QStringList found = crowded(placed.at(0), paper);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        const QString one = text(pdf, 1);
        // Five is the number of places the name was put: four columns of the user data and the
        // report title. A lower count means that one of them lost the start of the name or printed
        // it without spelling out the control.
        QVERIFY2(one.count(QStringLiteral("Ann<U+202E>txt.exe")) == 5, qPrintable(one));
        QVERIFY(!one.contains(QChar(0x202E)));
        // What follows the names is still there, where it was.
        for (const QString& label : {QStringLiteral("Validated By:"), QStringLiteral("I hearby state")})
            QVERIFY2(one.contains(label), qPrintable(label));
    }

    void tracesRunListsItsItems()
    {
        // The rows are added to the seeded run Local2, and the seeding at the end takes them out
        // again. Their size goes in as the text "0.003" and has to come out as "3 Bytes", not as a
        // fraction rounded down to nothing.
        LocalDb db;
        for (const char* path :
             {"/home/u/.cache/thumbnails/a.png", "/home/u/.local/share/recently-used.xbel"})
            QVERIFY(db.OnInsertIntoVantorFileData(
                QStringLiteral("Local2"), QFileInfo(QLatin1String(path)).fileName(), QLatin1String(path),
                QStringLiteral("Completed"), {}, {}, QStringLiteral("0.003"), {}));
        const QString two = text(pdfOf(QStringLiteral("Local2")), 2);
        QVERIFY2(two.contains(QStringLiteral("/home/u/.cache/thumbnails/a.png")), qPrintable(two));
        QVERIFY(two.contains(QStringLiteral("/home/u/.local/share/recently-used.xbel")));
        // A three-byte file shows its bytes.
        QVERIFY2(two.contains(QStringLiteral("3 Bytes")), qPrintable(two));
        QVERIFY(ReportFixture::seed(db));
    }

    // The PDF prints a name as it is: a byte that is not UTF-8 as "\xFF"
    // (no font has a letter for it, so it would vanish) and a direction
    // control as its code, never obeyed. The records keep the true names.
    void namesShownAsThemselves()
    {
        // Exact names are switched on before decode is called, because the path to be stored comes
        // from a byte, 0xFF, that can never occur in UTF-8. The second path holds the
        // right-to-left override, valid UTF-8 that would turn round the text after it.
        FileNames::useExactNames();
        QString bad;
        QVERIFY(FileNames::decode(QByteArray("/data/bad\xff.txt"), &bad));
        const QString rlo = QString::fromUtf8("/data/rlo\u202etxt.exe");
        LocalDb db;
        for (const QString& path : {bad, rlo})
            QVERIFY(db.OnInsertIntoVantorFileData(QStringLiteral("Local2"), QFileInfo(path).fileName(), path,
                                                  QStringLiteral("Completed"), {}, {}, QStringLiteral("1"), {}));
        const QString pdf = pdfOf(QStringLiteral("Local2"));
        if (qEnvironmentVariableIsSet("VANTOR_GRAB"))
            QFile::copy(pdf, qEnvironmentVariable("VANTOR_GRAB") + "/names.pdf");
        const QString two = text(pdf, 2);
        // The doubled backslash in the source is a single one in the report, so the page has to
        // show the four characters \xFF where the file name has one byte.
        QVERIFY2(two.contains(QStringLiteral("/data/bad\\xFF.txt")), qPrintable(two));
        QVERIFY(two.contains(QStringLiteral("/data/rlo<U+202E>txt.exe")));
        // These are the two ways it could go wrong: "bad.txt" would mean that the byte vanished,
        // and "rloexe.txt" that the control was obeyed, since "txt.exe" turned round reads
        // "exe.txt".
        QVERIFY(!two.contains(QStringLiteral("bad.txt")) && !two.contains(QStringLiteral("rloexe.txt")));
        // Reads the rows back and compares them with the paths as they went in, in the same order.
        // The spelled-out forms belong to the page alone; if they reached the database, the record
        // would no longer name the real file.
        db.OnSelectFromFileDataInfo(QStringLiteral("Local2"));
        QStringList stored;
        for (const FileDataInfo& row : db.m_fileDataInfo)
            stored << row.FilePath;
        QCOMPARE(stored, (QStringList{bad, rlo}));
        QVERIFY(ReportFixture::seed(db));
    }

    void failureReasonInTheInterfaceLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("German") << int(LangGerman);
        QTest::newRow("Japanese") << int(LangJapanese);
        QTest::newRow("French") << int(LangFrench);
        QTest::newRow("Spanish") << int(LangSpanish);
    }

    // The reason a file was not erased prints in the interface language, as
    // the summary says it, although the record keeps it in English.
    void failureReasonInTheInterfaceLanguage()
    {
        QFETCH(int, language);
        // Describes a file refused with EACCES, the error number travelling in noteBytes. The same
        // item gives both the text stored in the record and, later, the text expected on the page.
        APPWIPINGINFO item;
        item.path = item.noteSubject = QStringLiteral("/data/locked.txt");
        item.note = NoteRefused;
        item.noteBytes = EACCES;
        LocalDb db;
        QVERIFY(db.OnInsertIntoVantorFileData(QStringLiteral("Local1"), QStringLiteral("locked.txt"), item.path,
                                              QStringLiteral("Failed"), {}, {}, QStringLiteral("4"),
                                              wipeNoteRecordText(item)));
        // The language has to be switched before wipeNoteText is called, because the expected
        // reason is worded in the language in force at that moment; the report that follows is
        // made under the same one.
        useLanguage(language);
        const QString reason = wipeNoteText(item);
        const QString pdf = pdfOf(QStringLiteral("Local1"));
        if (qEnvironmentVariableIsSet("VANTOR_GRAB"))
            QFile::copy(pdf, qEnvironmentVariable("VANTOR_GRAB") + QStringLiteral("/reason-%1.pdf").arg(language));
        const QString two = text(pdf, 2);
        useLanguage(LangEnglish);
        QVERIFY(ReportFixture::seed(db));
        // Lines break where the paper ends: compared without white space.
        auto bare = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("[\\s\\x{00A0}\\x{202F}]"))); };
        // Makes sure there is a translation at all. If the wording were the same in both
        // languages, the next check would pass on a report that simply copied the English record.
        QVERIFY2(reason != wipeNoteRecordText(item), qPrintable(reason));
        QVERIFY2(bare(two).contains(bare(reason)), qPrintable(reason + QLatin1Char('\n') + two));
        QVERIFY(!two.contains(QStringLiteral("Not erased")));
    }

    void volumeRowsBreakPages()
    {
        LocalDb db;
        // The size differs from row to row, 5000 for Vol0 up to 5029 for Vol29. The lookup below
        // can therefore tell a line with its own figure from one that carries a neighbour's.
        for (int i = 0; i < 30; ++i)
            QVERIFY(db.OnInsertIntoBitVantorDeletedData(QStringLiteral("Local3"), {},
                                                        QStringLiteral("Vol%1").arg(i), 5000 + i, 10,
                                                        QStringLiteral("Completed"), {}, {}));
        const QString pdf = pdfOf(QStringLiteral("Local3"));
        // Volume rows break like file rows: 26 of the 30 go on page 2 and the other 4 on page 3.
        QCOMPARE(pages(pdf), 3);
        const QString all = text(pdf, 2) + text(pdf, 3);
        for (int i = 0; i < 30; ++i)
            QVERIFY(all.contains(QStringLiteral("Vol%1, Total Free Space: %2 bytes").arg(i).arg(5000 + i)));
        QVERIFY(ReportFixture::seed(db));
    }

    void textsStayInsideTheirBoxes_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("texts"); // a label, the status, the second page's number
        QTest::newRow("English, page 2 full")
            << int(LangEnglish) << 23 << QStringList{"Report Date:", "Completed", "Page 2"};
        QTest::newRow("English, one row more")
            << int(LangEnglish) << 24 << QStringList{"Report Date:", "Completed", "Page 2"};
        QTest::newRow("German") << int(LangGerman) << 23
                                << QStringList{"Berichtsdatum:", "Abgeschlossen", "Seite 2"};
        QTest::newRow("French") << int(LangFrench) << 23
                                << QStringList{QString::fromUtf8("Date du rapport :"),
                                               QString::fromUtf8("Terminé"), "Page 2"};
        QTest::newRow("Italian") << int(LangItalian) << 23
                                 << QStringList{"Data del rapporto:", "Completato", "Pagina 2"};
        QTest::newRow("Spanish") << int(LangSpanish) << 23
                                 << QStringList{"Fecha del informe:", "Completado", QString::fromUtf8("Página 2")};
        QTest::newRow("Dutch") << int(LangDutch) << 23 << QStringList{"Rapportdatum:", "Voltooid", "Pagina 2"};
        // Japanese puts the number before the word for page. Looking for the whole phrase, and not
        // for a number after a label, is what lets one check serve all the languages here.
        QTest::newRow("Japanese") << int(LangJapanese) << 23
                                  << QStringList{QString::fromUtf8("レポート日付:"),
                                                 QString::fromUtf8("完了"), QString::fromUtf8("2 ページ")};
    }

    // No text runs into another or off the paper: a 32-character identifier
    // beside "Software Version", the last row of a full page above its page
    // number, the status column at the right edge.
    void textsStayInsideTheirBoxes()
    {
        QFETCH(int, language);
        QFETCH(int, rows);
        QFETCH(QStringList, texts);
        LocalDb db;
        QVERIFY(ReportFixture::seed(db, rows));
        const QString identifier = QStringLiteral("9F86D081884C7D659A2FEAA0C55AD015");
        {
            QSqlDatabase sql = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("boxes"));
            sql.setDatabaseName(LocalDb::databasePath());
            QVERIFY(sql.open());
            // Both updates share this query. The path they set has 194 characters: 6 for "/data/",
            // 180 times "x" and 8 for "/end.txt". The long middle part offers no space or slash to
            // break at, so the table has to break or shorten it by itself to keep it in its
            // column.
            QSqlQuery update(sql);
            QVERIFY(update.exec(QStringLiteral("UPDATE VantorUserData SET DigitalSignature = '%1' "
                                               "WHERE ProcessID = 'Local1'")
                                    .arg(identifier)));
            // A path far longer than its column.
            QVERIFY(update.exec(QStringLiteral("UPDATE VantorFileData SET FilePath = '/data/%1/end.txt' "
                                               "WHERE FileName = 'f&0.txt'")
                                    .arg(QString(30, QLatin1Char('x')).repeated(6))));
            sql.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("boxes"));
        useLanguage(language);
        const QString pdf = pdfOf(QStringLiteral("Local1"));
        useLanguage(LangEnglish);
        QVERIFY(!pdf.isEmpty());
        // For a look by eye: VANTOR_GRAB names a folder for a copy of each report.
        const QString grabs = qEnvironmentVariable("VANTOR_GRAB");
        if (!grabs.isEmpty())
            QFile::copy(pdf, grabs + QLatin1Char('/') + QLatin1String(QTest::currentDataTag()) + ".pdf");
        // The report speaks the interface language, the date line included.
        const QString one = text(pdf, 1);
        // The month's name is taken from the locale of the tested language. It catches a report
        // whose labels are translated while the date still follows the language of the machine.
        const QString month = VantorApp::localeOf(language).monthName(QDate::currentDate().month());
        for (const QString& t : {texts.at(0), texts.at(1), month})
            QVERIFY2(one.contains(t), qPrintable(t + QLatin1Char('\n') + one));
        QVERIFY(text(pdf, 2).contains(texts.at(2)));

        QSizeF paper;
        const QVector<QVector<Word>> pages = words(pdf, &paper);
        QVERIFY(pages.size() >= 2);
        QString identifierShown;
        for (int page = 0; page < pages.size(); ++page) {
            const QVector<Word>& list = pages.at(page);
            for (int i = 0; i < list.size(); ++i) {
                const Word& w = list.at(i);
                const QString where = QStringLiteral("page %1: \"%2\" at %3,%4-%5,%6")
                                          .arg(page + 1)
                                          .arg(w.text)
                                          .arg(w.box.left())
                                          .arg(w.box.top())
                                          .arg(w.box.right())
                                          .arg(w.box.bottom());
                QVERIFY2(w.box.left() >= 5 && w.box.right() <= paper.width() - 5 && w.box.top() >= 0 &&
                             w.box.bottom() <= paper.height() - 5,
                         qPrintable(where));
                // Collects the pieces of the identifier in the order pdftotext gives them, so one
                // broken into "9F86D081884C7D65" and "9A2FEAA0C55AD015" joins up again. The
                // minimum of four characters keeps out short numbers elsewhere on the page that
                // happen to occur in it; a piece shorter than that would be missing from the
                // comparison below.
                if (page == 0 && w.text.size() >= 4 && identifier.contains(w.text))
                    identifierShown += w.text;
                for (int j = i + 1; j < list.size(); ++j) {
                    const QRectF a = w.box.adjusted(0.5, 0.5, -0.5, -0.5);
                    const QRectF b = list.at(j).box.adjusted(0.5, 0.5, -0.5, -0.5);
                    QVERIFY2(!a.intersects(b), qPrintable(where + QStringLiteral(" meets \"") +
                                                          list.at(j).text + QStringLiteral("\"")));
                }
            }
        }
        // The identifier is all there, whether on one line or broken.
        QCOMPARE(identifierShown, identifier);
        QVERIFY(ReportFixture::seed(db));
    }

    void labelsKeepTheirSize_data()
    {
        QTest::addColumn<int>("language");
        const struct
        {
            const char* name;
            int language;
        } languages[] = {{"EN", LangEnglish}, {"DE", LangGerman}, {"FR", LangFrench}, {"IT", LangItalian},
                         {"ES", LangSpanish}, {"JA", LangJapanese}, {"DU", LangDutch}};
        for (const auto& l : languages)
            QTest::newRow(l.name) << l.language;
    }

    // The labels of the first page are set in the size of their row in every
    // language, each whole before its value: a long translation moves the
    // values of its column instead of being drawn smaller than its neighbours.
    void labelsKeepTheirSize()
    {
        QFETCH(int, language);
        ReportInput input;
        // Loaded before the language is switched, because a failed check returns from the method
        // and would otherwise leave the later tests in the wrong language.
        QVERIFY(ReportData::load(m_db, QStringLiteral("Local1"), &input));
        useLanguage(language);
        const struct
        {
            const char* source;
            int size;
        } labels[] = {{"Process Status:", 12},   {"Process Mode:", 12},  {"Report ID:", 10},
                      {"Digital Identifier:", 10}, {"Report Date:", 10},   {"Software Version:", 10},
                      {"Erase File & Folders:", 10}, {"Successful:", 10},   {"Failed:", 10},
                      {"OS:", 10},                {"Computer Name:", 10}, {"OS Version:", 10},
                      {"Mac Address:", 10},       {"Manufacturer:", 10},  {"Start Time:", 10},
                      {"End Time:", 10},          {"Method:", 10},        {"Verification:", 10},
                      {"Erased By:", 10},         {"Validated By:", 10},  {"Department:", 10}};
        // An A4 Plus page at 72 dots an inch, as the report is written.
        const std::vector<QPdfPlaceholder> items = ReportsaveDialog::GeneratePdfPlaceholders(
            QRect(0, 0, 644, 1008), input, QStringLiteral("Report"),
            QDateTime(QDate(2026, 9, 30), QTime(23, 59, 59))); // the longest month name in most languages
        // Findings are gathered here instead of checked on the spot. That way one run names all
        // the labels that are out of place, and the language is back to English before the check
        // at the end can return.
        QStringList wrong;
        for (const auto& label : labels) {
            // The source text and the context must be the ones the report itself uses, as the
            // translation is the key for finding the item. A label whose wording differs by one
            // character counts as not on the page.
            const QString text = QCoreApplication::translate("ReportsaveDialog", label.source);
            size_t i = 0;
            while (i < items.size() && items[i].text != text)
                ++i;
            // Covers two cases at once: the search ran to the end, so i equals the size, or the
            // label is the last item and has no value after it. In both, items[i + 1] below would
            // lie outside the vector.
            if (i + 1 >= items.size()) {
                wrong << text + QStringLiteral(": not on the page");
                continue;
            }
            const QPdfPlaceholder& item = items[i];
            // The label is measured in the font it is drawn in: same family, the item's own
            // boldness and no shaping. The pixel size is the one expected from the table and not
            // the item's, so a label that was made smaller to fit cannot pass as fitting.
            QFont font(QString::fromLatin1(QPdfPlaceholder::kFontFamily));
            font.setPixelSize(label.size);
            font.setBold(item.bold);
            font.setStyleStrategy(QFont::PreferNoShaping);
            const int width = QFontMetrics(font).horizontalAdvance(text);
            // Three things must hold: the label has its expected size, its text fits its own box,
            // and the box ends before the value begins. QRect::right() is the last pixel inside,
            // so a value starting at 120 needs a label box whose right edge is 119 or less.
            if (item.pointSize != label.size || width > item.rect.width() ||
                item.rect.right() >= items[i + 1].rect.left())
                wrong << QStringLiteral("%1: size %2, %3 wide in %4 before a value at %5")
                             .arg(text)
                             .arg(item.pointSize)
                             .arg(width)
                             .arg(item.rect.width())
                             .arg(items[i + 1].rect.left());
            // Its value is set like every other value, whatever the label's length.
            const QPdfPlaceholder& value = items[i + 1];
            // A value is always set in size 10. Beside a label of size 10 it starts at the same
            // height, and beside one of size 12 it starts 3 lower: for a label at 100, the value
            // must be at 103.
            if (value.pointSize != 10 || value.rect.top() != item.rect.top() + (label.size == 10 ? 0 : 3))
                wrong << QStringLiteral("%1 %2: size %3 at %4").arg(text, value.text).arg(value.pointSize).arg(
                             value.rect.top());
        }
        // The date line under the declaration, whatever its month is called,
        // in the size of its neighbours, its date and time on one line.
        const QString date = QCoreApplication::translate("ReportsaveDialog", "Date:").trimmed();
        for (const QPdfPlaceholder& item : items) {
            // Other texts may begin with the same word, as a label for the report date can in some
            // languages. The height of 790 picks out the date line under the declaration.
            if (!item.text.startsWith(date) || item.rect.top() != 790)
                continue;
            QFont font(QString::fromLatin1(QPdfPlaceholder::kFontFamily));
            font.setPixelSize(10);
            font.setStyleStrategy(QFont::PreferNoShaping);
            // The item may hold the label on one line and the date after a line break, so the last
            // line is the one measured. It must contain the time as well, which shows that date
            // and time were not split, and it has to leave 2 units of its box free.
            const QString when = item.text.split(QLatin1Char('\n')).last();
            if (item.pointSize != 10 || QFontMetrics(font).horizontalAdvance(when) > item.rect.width() - 2 ||
                !when.contains(QStringLiteral("23:59:59")))
                wrong << item.text + QStringLiteral(": size %1 in %2").arg(item.pointSize).arg(item.rect.width());
        }
        useLanguage(LangEnglish);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    void picturesAndFallbacks()
    {
        // Solid pictures make each one easy to find on the rendered pages.
        const QString red = solidImage(m_out.filePath("red.png"), Qt::red, {250, 300});
        const QString blue = solidImage(m_out.filePath("blue.png"), Qt::blue, {350, 78});
        const QString green = solidImage(m_out.filePath("green.png"), QColor(0, 200, 0), {120, 40});
        ReportFixture::setSetting(QStringLiteral("WatermarkPath"), red);
        ReportFixture::setSetting(QStringLiteral("TopLogoPath"), blue);
        ReportFixture::setSetting(QStringLiteral("TechnicianSignaturePath"), green);
        ReportFixture::setSetting(QStringLiteral("ValidatorSignaturePath"), green);
        const QString pdf = pdfOf(QStringLiteral("Local1"));
        const QImage one = render(pdf, 1);
        QCOMPARE(one.width(), 595); // A4Plus, 210 x 330 mm, at 72 per inch
        // 330 mm at 72 dots an inch is 935.4, which may be rounded either way, so a difference of
        // one pixel is allowed.
        QVERIFY(qAbs(one.height() - 935) <= 1);
        // Half is enough for the watermark because the page's own text can cover part of it. The
        // other pictures have their place to themselves and must fill nine tenths of the
        // rectangle.
        QVERIFY(share(one, QRect(200, 300, 150, 150), Qt::red) > 0.5);          // watermark
        QVERIFY(share(one, QRect(480, 5, 110, 20), Qt::blue) > 0.9);            // top logo, top right, whole
        QVERIFY(share(one, QRect(200, 750, 100, 30), QColor(0, 200, 0)) > 0.9); // technician
        QVERIFY(share(one, QRect(363, 750, 100, 30), QColor(0, 200, 0)) > 0.9); // validator
        // The colours of the built-in logo are not assumed: less than 95 percent white means that
        // something is drawn there. The same measure turned round, more than 99 percent white,
        // shows on the third page that the place is empty.
        QVERIFY(share(one, QRect(0, 0, 175, 39), Qt::white) < 0.95);            // product logo, top left
        const QImage two = render(pdf, 2);
        QVERIFY(share(two, QRect(5, 5, 165, 30), Qt::blue) > 0.9); // top logo moves to the left
        QVERIFY(share(two, QRect(480, 5, 110, 28), Qt::white) < 0.95); // product logo, top right
        QVERIFY(share(two, QRect(200, 300, 150, 150), Qt::red) > 0.5);

        // From the third page on the watermark is the only picture.
        LocalDb db;
        // 30 rows put 26 on page 2 and 4 on page 3, the fewest pages on which the rule for the
        // third page can be seen.
        QVERIFY(ReportFixture::seed(db, 30));
        const QString long_ = pdfOf(QStringLiteral("Local1"));
        QCOMPARE(pages(long_), 3);
        const QImage three = render(long_, 3);
        QVERIFY(share(three, QRect(200, 300, 150, 150), Qt::red) > 0.5);
        QVERIFY(share(three, QRect(5, 5, 165, 30), Qt::blue) < 0.01);
        QVERIFY(share(three, QRect(0, 0, 175, 39), Qt::white) > 0.99);
        QVERIFY(share(three, QRect(474, 0, 121, 38), Qt::white) > 0.99);
        QVERIFY(ReportFixture::seed(db));

        // A folder and a damaged file are not pictures: the built-in ones stand in.
        QVERIFY(TestRoot::writeFile(m_out.filePath("broken.png"), "not a png"));
        ReportFixture::setSetting(QStringLiteral("WatermarkPath"), m_out.path());
        ReportFixture::setSetting(QStringLiteral("TopLogoPath"), m_out.filePath("broken.png"));
        ReportFixture::setSetting(QStringLiteral("TechnicianSignaturePath"), m_out.filePath("broken.png"));
        const QImage fallback = render(pdfOf(QStringLiteral("Local1")), 1);
        QVERIFY(share(fallback, QRect(200, 300, 150, 150), Qt::red) < 0.01);
        QVERIFY(share(fallback, QRect(165, 250, 250, 300), Qt::white) < 0.99); // built-in watermark drawn
        QVERIFY(share(fallback, QRect(480, 5, 110, 28), Qt::blue) < 0.01);
        QVERIFY(share(fallback, QRect(474, 0, 121, 37), Qt::white) < 0.95); // built-in logo drawn
        // Just the technician's place is looked at, since the validator's setting still names the
        // green picture, which is valid and goes on being drawn.
        QVERIFY(share(fallback, QRect(200, 750, 100, 30), QColor(0, 200, 0)) < 0.01);
    }

    void picturesBounded_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("headerOnly"); // a file of only the header that claims the size
        QTest::addColumn<QSize>("most");      // empty: refused
        // A file of only the header is used because the real picture would need 1.6 GB at four
        // bytes a pixel. It also shows that the refusal rests on the claimed size, as there are no
        // pixels to decode.
        QTest::newRow("watermark of 20000 x 20000") << "WatermarkPath" << QSize(20000, 20000) << true << QSize();
        QTest::newRow("logo wider than 8000") << "TopLogoPath" << QSize(8001, 60) << false << QSize();
        // The proportions are kept within the bound: 3000 x 2400 in 550 x 600 is limited by its
        // width and becomes 550 x 440. The signature below, 4000 x 1000 in 240 x 80, becomes 240 x
        // 60 in the same way.
        QTest::newRow("watermark read small") << "WatermarkPath" << QSize(3000, 2400) << false << QSize(550, 600);
        QTest::newRow("signature read small")
            << "TechnicianSignaturePath" << QSize(4000, 1000) << false << QSize(240, 80);
        // A picture smaller than its place is not enlarged when read, so the expected bound is its
        // own size.
        QTest::newRow("small logo as it is") << "TopLogoPath" << QSize(120, 30) << false << QSize(120, 30);
    }

    // A picture is read no larger than the page draws it; one whose header
    // claims more than 8000 pixels a side is refused before it is decoded,
    // with a message naming it, and the report is made without it.
    void picturesBounded()
    {
        QFETCH(QString, key);
        QFETCH(QSize, size);
        QFETCH(bool, headerOnly);
        QFETCH(QSize, most);
        const QString path = m_out.filePath(QStringLiteral("picture %1.png").arg(QTest::currentDataTag()));
        if (headerOnly)
            QVERIFY(TestRoot::writeFile(path, pngHeader(quint32(size.width()), quint32(size.height()))));
        else
            solidImage(path, Qt::blue, size);
        ReportFixture::setSetting(key, path);
        const ReportsaveDialog::ReportLook look = ReportsaveDialog::currentLook();
        const QImage& image = key == QLatin1String("WatermarkPath")
                                  ? look.watermark
                                  : key == QLatin1String("TopLogoPath") ? look.topLogoPage2 : look.signatures[0];
        // A default QSize counts as empty, and the data rows use it to mean that the picture must
        // be refused. The message then has to name both the path and the claimed size, so the user
        // can tell which setting is meant.
        if (most.isEmpty()) {
            QCOMPARE(look.refused.size(), 1);
            QVERIFY2(look.refused.first().contains(path) &&
                         look.refused.first().contains(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())),
                     qPrintable(look.refused.first()));
            // The built-in picture stands in.
            QVERIFY(image.isNull() || image.pixelColor(image.width() / 2, image.height() / 2) != QColor(Qt::blue));
        } else {
            QVERIFY2(look.refused.isEmpty(), qPrintable(look.refused.join(QLatin1Char('\n'))));
            QVERIFY2(image.width() <= most.width() && image.height() <= most.height(),
                     qPrintable(QStringLiteral("%1 x %2").arg(image.width()).arg(image.height())));
            // At least one side must reach its bound. Without this, a picture shrunk far more than
            // needed would satisfy the upper limits above and still print blurred.
            QVERIFY(image.width() == most.width() || image.height() == most.height());
            QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::blue));
        }
        // The report is made all the same, no larger than its pictures drawn.
        const QString pdf = pdfOf(QStringLiteral("Local1"));
        QVERIFY(!pdf.isEmpty());
        QVERIFY2(QFileInfo(pdf).size() < 1024 * 1024, qPrintable(QString::number(QFileInfo(pdf).size())));
    }

    void bigRunSavedWhileTheDialogAnswers_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("close");
        QTest::newRow("closed while written: the save stops") << 100000 << true;
        QTest::newRow("left alone: the save goes on") << 2000 << false;
    }

    // A big run's report is written while the dialog answers: it shows how
    // far the save is, and a click on its close button, made while the
    // writer is held in the middle of the rows, is handled at once and stops
    // the save, leaving no file.
    void bigRunSavedWhileTheDialogAnswers()
    {
        QFETCH(int, rows);
        QFETCH(bool, close);
        const QString id = QStringLiteral("Local77");
        QVERIFY(m_db.OnInsertIntoProcessInfo(id, rows, rows, 0, QStringLiteral("2026-03-04 10:00:00"),
                                             QStringLiteral("2026-03-04 11:00:00"), 2, 1,
                                             QStringLiteral("Completed"), 0));
        // Removes the rows of this run however the method ends, a failed check included, since
        // QVERIFY returns at once. The block inside lets go of the query and the connection before
        // removeDatabase. The connection opened below stays registered under its name after its
        // variable is gone, which is how the guard can find it again.
        const auto dropRun = qScopeGuard([id] {
            {
                QSqlDatabase db = QSqlDatabase::database(QStringLiteral("bigRun"));
                QSqlQuery q(db);
                for (const char* table : {"ProcessInfo", "VantorFileData"})
                    q.exec(QStringLiteral("DELETE FROM %1 WHERE ProcessID = '%2'").arg(QLatin1String(table), id));
            }
            QSqlDatabase::removeDatabase(QStringLiteral("bigRun"));
        });
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bigRun"));
            db.setDatabaseName(LocalDb::databasePath());
            QVERIFY(db.open());
            // One transaction for all rows: otherwise SQLite would commit each INSERT by itself,
            // which for 100000 of them takes very long.
            QVERIFY(db.transaction());
            QSqlQuery q(db);
            QVERIFY(q.prepare(QStringLiteral("INSERT INTO VantorFileData (FileName, FilePath, FileStatus, "
                                             "FileSize, ProcessID) VALUES (?, ?, 'Completed', '4', ?)")));
            for (int i = 0; i < rows; ++i) {
                q.addBindValue(QStringLiteral("f%1.txt").arg(i));
                q.addBindValue(QStringLiteral("/data/big/f%1.txt").arg(i));
                q.addBindValue(id);
                QVERIFY(q.exec());
            }
            QVERIFY(db.commit());
        }
        QTemporaryDir out;
        // The dialog takes the reports to save from this list in the app, so it has to be filled
        // before the button is clicked.
        VantorApp::GetInstance()->m_reportIdsToSave = QStringList{id};
        ModalAnswerer answers;
        auto* dialog = new ReportsaveDialog(nullptr);
        // Turns null when the dialog is deleted. The test never deletes it, so waiting for null in
        // both cases shows that the dialog cleans up after itself once the writer is done.
        const QPointer<ReportsaveDialog> alive(dialog);
        answers.leaveOpen(dialog);
        dialog->show();
        dialog->lineEdit->setText(out.path());
        QTest::mouseClick(dialog->pushButton_3, Qt::LeftButton);
        // The writer is a child of the dialog and must exist as soon as the click has been
        // handled. The hook below is attached to it while the save is under way.
        auto* writer = dialog->findChild<ReportWriter*>();
        QVERIFY(writer);
        // The writer waits, in the middle of its rows, until the test lets it go on.
        QSemaphore held;
        // The two semaphores pass the turn between the threads: held tells the test that the
        // writer has stopped, and goOn tells the writer that it may continue. Both start at zero,
        // so each side waits until the other has spoken.
        QSemaphore goOn;
        // The row at which the writer stopped, or -1 while it has not. It is written in the
        // writer's thread and read in the test's, hence atomic.
        std::atomic<qint64> heldAt{-1};
        // With a direct connection the lambda runs in the thread that emits the signal, so
        // acquire() stops the writer in the middle of its work. A queued call would run in the
        // dialog's thread and block the very window the test is about to click.
        connect(
            writer, &ReportWriter::progress, writer,
            [&](int, int, qint64 done, qint64) {
                // Signals before the first row are passed over, so the hold falls among the rows.
                // Once heldAt is set, later signals return here, which means the writer is stopped
                // a single time and one release is enough.
                if (done == 0 || heldAt >= 0)
                    return;
                // Set before held is released, so the test reads the right row as soon as its wait
                // ends.
                heldAt = done;
                held.release();
                goOn.acquire();
            },
            Qt::DirectConnection);
        // Frees the writer if a check below fails and returns; otherwise it would wait on goOn for
        // ever. After a normal release this second one does no harm, as the hook acquires just
        // once. The guard is declared after the semaphores and so runs before they are destroyed.
        const auto letGo = qScopeGuard([&goOn] { goOn.release(); });
        QTRY_VERIFY(held.available() > 0);
        QVERIFY(heldAt < rows);
        // The dialog says how far the save is while the writer holds.
        const QLocale locale;
        // The progress has to reach the dialog through its event loop, so the test keeps trying
        // while events are handled. The numbers are written with the locale's digit grouping, as
        // the dialog writes them.
        QTRY_COMPARE(dialog->label_progress->text(), QStringLiteral("Saving report 1 of 1: %1 of %2 rows")
                                                          .arg(locale.toString(qint64(heldAt)), locale.toString(rows)));
        QVERIFY(dialog->progressBar->isVisible());
        QVERIFY(!dialog->pushButton_3->isEnabled());
        if (close) {
            QTest::mouseClick(dialog->pushButton_close, Qt::LeftButton);
            // The writer is still held at this point, so a window that hides already shows that
            // closing does not wait for the writer. Deletion is expected later, after the release
            // lets the writer see the stop.
            QVERIFY(!dialog->isVisible());
            goOn.release();
            QTRY_VERIFY(alive.isNull());
            // Hidden and system entries are listed too, so a half-written or temporary file under
            // a dotted name would be found as well.
            QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
            QCOMPARE(answers.messages(), QStringList());
            return;
        }
        goOn.release();
        QTRY_COMPARE(answers.messages().size(), 1);
        const QStringList files = QDir(out.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        QCOMPARE(files.size(), 1);
        const QString pdf = out.filePath(files.first());
        QCOMPARE(answers.messages().first(), "Save Complete|Selected report saved successfully.\n" + pdf);
        // Every row is there: the last one on the last page.
        QVERIFY(text(pdf, pages(pdf)).contains(QStringLiteral("/data/big/f%1.txt").arg(rows - 1)));
        QTRY_VERIFY(alive.isNull());
    }

    void unwritableFolderFails()
    {
        // Root writes anywhere it has permission bits against it; a folder of
        // the process file system takes no new file from anybody.
        QTemporaryDir locked;
        QString folder = locked.path();
        if (geteuid() == 0)
            folder = QStringLiteral("/proc/self");
        else
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QVERIFY(!ReportsaveDialog::OnCreateReportsinPdf(QStringLiteral("Local1"), folder));
        QVERIFY(!ReportsaveDialog::OnCreateReportsinXML(QStringLiteral("Local1"), folder));
        // Gives write permission back before QTemporaryDir removes the folder, as entries in a
        // folder without it cannot be deleted by an ordinary user.
        QFile::setPermissions(locked.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // On a fresh data folder the method is one that fixes its verification at
    // total while the stored mode says none: the run does, records, signs
    // and reports the method's verification; the stored key stays the choice.
    void freshDataFolderRunsTheFixedVerification()
    {
        VantorApp* app = VantorApp::GetInstance();
        // With the settings file gone, InitSettings has to fall back on the defaults, which the
        // next check confirms for the method. Settings made by earlier tests are lost with it, so
        // a test placed after this one must not count on them.
        QFile::remove(app->m_settingsPath);
        QVERIFY(app->InitSettings(false));
        QCOMPARE(app->m_algorithmId, 0);
        MainWipeThread::s_startPauseMs = 0;
        const QString file = m_out.filePath(QStringLiteral("fresh.txt"));
        QVERIFY(TestRoot::writeFile(file, QByteArray(3000, 'f')));
        EraseRequestBuilder builder(app->m_algorithmId, app->m_verification);
        builder.addChosenPath(file);
        const EraseRequest request = builder.finish();
        QCOMPARE(request.items.size(), 1);
        // The builder was given the stored mode, yet the item carries 2. The method's own
        // verification therefore has to replace the stored one while the request is built, before
        // the run begins.
        QCOMPARE(request.items.first().verification, 2);
        RunController run(request, RunController::Options());
        // The spy is attached before start(), so even a run that ends very quickly cannot finish
        // unnoticed. The wait below lets events through for up to 20 seconds.
        QSignalSpy finished(&run, &RunController::finished);
        QVERIFY(run.start());
        QVERIFY(finished.wait(20000));
        QCOMPARE(run.outcome(), RunController::Outcome::Completed);
        QCOMPARE(dbRows(QStringLiteral("SELECT Verification FROM VantorUserData WHERE ProcessID = '%1'")
                            .arg(run.processId())),
                 (QList<QStringList>{{"2"}}));
        // The identifier text puts each label directly before its value, so "Verification" and
        // "Total Verification" run together without a space. It is checked apart from the database
        // row, as the two are made separately.
        QVERIFY2(run.facts().digitalIdentifier.endsWith("VerificationTotal Verification"),
                 qPrintable(run.facts().digitalIdentifier));
        const QString page = text(pdfOf(run.processId()), 1);
        QVERIFY2(page.contains("Total Verification"), qPrintable(page));
        QVERIFY(!page.contains("No Verification"));
        // Opens the settings file afresh to see what is stored and not what the app holds in
        // memory. The value must still be "0": the run follows the method, but the user's choice
        // is not overwritten.
        QSettings stored(app->m_settingsPath, PlistFormat::format());
        QCOMPARE(stored.value(QStringLiteral("VXF_Verification")).toString(), QStringLiteral("0"));
    }
};

// Supplies main() and runs the private slots in the order they are declared, apart from the set-up
// functions. The moc output has to be included after the class, because Q_OBJECT stands in a
// source file and not in a header.
QTEST_MAIN(TestReportPdf)
#include "tst_reportpdf.moc"
