/*
 * Gathers the stored records of one process into a ReportInput and turns that into report text: an
 * XML document, the HTML preview, and the words, dates and file names that go with them. A load
 * function must fill the input first, and the choice matters: load copies the detail rows into
 * memory, loadHead leaves them in the records with their count, and loadForPreview fetches no more
 * than the notes of files. forEachFile, forEachSpace and rowCount hide that difference by looking
 * at rowsInRecords. The process type, a digit kept as text, decides which detail rows exist.
 * Stored values stay raw in the input and are escaped where they enter the markup.
 */
#include "reports/ReportData.h"

#include "app/VantorApp.h"
#include "engine/MainWipeThread.h"
#include "engine/WipeNote.h"
#include "widgets/PageFormat.h"
#include "platform/FileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace ReportData {

namespace {

const char kDefaultTitle[] = "Vantor File Report";

// Compares exactly, so " 2" or "02" does not match "2".
bool isOneOf(const QString& text, std::initializer_list<const char*> values)
{
    for (const char* v : values) {
        if (text == QLatin1String(v))
            return true;
    }
    return false;
}

// Characters an XML 1.0 document can hold at all.
bool xmlAllowed(uint c)
{
    // Tab, line feed and carriage return are the control characters below 0x20 that pass. The gap
    // from 0xD800 to 0xDFFF leaves out surrogates, and 0xFFFE and 0xFFFF are left out too.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Characters that may begin an XML name. The gaps are meant: 0xD7 and 0xF7 are the multiplication
// and division signs, and 0x37E is the Greek question mark.
bool nameStartChar(uint c)
{
    return c == ':' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) ||
           (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) ||
           (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
           (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

// Characters allowed from the second place on: digits, "-" and "." are good inside a name but
// cannot begin one.
bool nameChar(uint c)
{
    return nameStartChar(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// Double quotes are escaped as well, so the result can stand inside a double-quoted attribute such
// as the src of an image.
QString html(const QString& value)
{
    return value.toHtmlEscaped();
}

// Types whose details are file rows. Type "1" has volume rows instead, and any other type, "3"
// among them, has no detail rows here.
bool listsFiles(const QString& type)
{
    return isOneOf(type, {"0", "2", "4"});
}

// The process and user-data rows alone.
bool loadProcess(LocalDb& db, const QString& reportId, ReportInput* input)
{
    *input = ReportInput();
    // The select leaves its result in a member of db, so it has to be read before the same select
    // runs again.
    db.OnSelectFromProcessInfo(reportId);
    if (db.m_processDataInfo.isEmpty())
        return false;
    input->process = db.m_processDataInfo.first();
    db.OnSelectFromUserDataInfo(reportId);
    // A process without a user row is still a valid report: hasUser is false, and the method and
    // verification names stay empty.
    input->hasUser = !db.m_userDataInfo.isEmpty();
    if (input->hasUser) {
        input->user = db.m_userDataInfo.first();
        const VantorApp* app = VantorApp::GetInstance();
        // The records keep the method and the verification as numbers in text form. toInt gives 0
        // for text that is no number, so such a record gets the name that belongs to 0.
        input->methodName = app->OnGetAlgorithm(input->user.WipingAlgorithm.toInt());
        input->verificationName = app->OnGetVerification(input->user.Verification.toInt());
    }
    return true;
}

} // namespace

// Loads what stands above the detail rows and counts those rows without reading them. Meant for
// runs of any size: forEachFile and forEachSpace then fetch the rows from the records while the
// report is written.
bool loadHead(LocalDb& db, const QString& reportId, ReportInput* input)
{
    if (!loadProcess(db, reportId, input))
        return false;
    // From here on the files and spaces lists are not looked at, so they may stay empty.
    input->rowsInRecords = true;
    const QString& type = input->process.ProcessType;
    input->rowCount = listsFiles(type)                ? LocalDb::countFileRows(reportId)
                      : type == QLatin1String("1") ? LocalDb::countDeletedRows(reportId)
                                                   : 0;
    return true;
}

// Loads the process with its detail rows copied into memory. The input can then be walked
// repeatedly without the database, at the price of holding each row.
bool load(LocalDb& db, const QString& reportId, ReportInput* input)
{
    if (!loadProcess(db, reportId, input))
        return false;
    const QString& type = input->process.ProcessType;
    if (listsFiles(type)) {
        db.OnSelectFromFileDataInfo(reportId);
        input->files = db.m_fileDataInfo;
    } else if (type == QLatin1String("1")) {
        db.OnSelectFromEraseDeletedDataInfo(reportId);
        input->spaces = db.m_deletedDataInfo;
    }
    return true;
}

// Loads what htmlPreview needs. It reads nothing but the Error text of the files, so other fields
// of these entries must not be relied on. A free space run gets no volume entries.
bool loadForPreview(LocalDb& db, const QString& reportId, ReportInput* input)
{
    if (!loadProcess(db, reportId, input))
        return false;
    if (listsFiles(input->process.ProcessType))
        LocalDb::selectFileNotes(reportId, &input->files);
    return true;
}

namespace {

// Walks rows in order and stops at the first one for which the callback returns false, which is
// also the result. An empty list gives true.
template <typename Info>
bool eachOf(const QVector<Info>& rows, const std::function<bool(const Info&)>& row)
{
    return std::all_of(rows.cbegin(), rows.cend(), row);
}

} // namespace

// Hands each file row to the callback, from the records or from memory, as the input was loaded.
// The callback returns false to stop, and callers take a false result as a report that could not
// be finished.
bool forEachFile(const ReportInput& input, const std::function<bool(const FileDataInfo&)>& row)
{
    return input.rowsInRecords ? LocalDb::forEachFileRow(input.process.ProcessID, row) : eachOf(input.files, row);
}

// The same contract as forEachFile, for the volume rows of a free space run.
bool forEachSpace(const ReportInput& input, const std::function<bool(const DeletedDataInfo&)>& row)
{
    return input.rowsInRecords ? LocalDb::forEachDeletedRow(input.process.ProcessID, row)
                               : eachOf(input.spaces, row);
}

// After loadHead this is the number counted then, not a new count. Otherwise it is the size of the
// list that belongs to the type, and 0 for types without details.
qint64 rowCount(const ReportInput& input)
{
    if (input.rowsInRecords)
        return input.rowCount;
    return listsFiles(input.process.ProcessType) ? input.files.size()
           : input.process.ProcessType == QLatin1String("1") ? input.spaces.size()
                                                              : 0;
}

QString typeName(const QString& processType)
{
    if (processType == QLatin1String("0"))
        return QCoreApplication::translate("reportview", "Traces");
    if (processType == QLatin1String("1"))
        return QCoreApplication::translate("reportview", "Free Space");
    if (processType == QLatin1String("2"))
        return QCoreApplication::translate("reportview", "File & Folders");
    if (processType == QLatin1String("4"))
        return QCoreApplication::translate("reportview", "Schedule Erasure");
    // A type with no name here, "3" for example, is shown as it is stored.
    return processType;
}

// Lower bound of a date search, the first second of the day: 5 March 2024 gives "2024-03-05
// 00:00:00". An invalid date gives an empty text.
QString searchFrom(const QDate& from)
{
    return QDateTime(from, QTime(0, 0)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Upper bound of a date search. Midnight is written first and its time then swapped for the last
// second, so 5 March 2024 gives "2024-03-05 23:59:59" and runs of that day are inside the range.
QString searchTo(const QDate& to)
{
    return QDateTime(to, QTime(0, 0))
        .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
        .replace(QLatin1String("00:00:00"), QLatin1String("23:59:59"));
}

// Builds the name from the process id, the kind of run and the moment of saving. With id "17",
// type "1" and an English locale: "17 Erase FreeSpace Monday, March 04, 2024 at 03_05_09 PM". A
// type not listed adds no words.
QString fileBaseName(const ProcessDataInfo& process, const QDateTime& now, const QLocale& locale)
{
    QString name = process.ProcessID;
    const QString& type = process.ProcessType;
    if (type == QLatin1String("0"))
        name += QStringLiteral(" Erase Traces");
    else if (type == QLatin1String("1"))
        name += QStringLiteral(" Erase FreeSpace");
    else if (type == QLatin1String("2"))
        name += QStringLiteral(" Erase File Folders");
    else if (type == QLatin1String("4"))
        name += QStringLiteral(" Erase Scheduler");
    // Single quotes mark literal text in a Qt date format: without them the letters of "at" could
    // be read as format codes. With AP present, hh counts in twelve hours.
    name += locale.toString(now, QStringLiteral(" dddd,' 'MMMM' 'dd,' 'yyyy 'at' hh_mm_ss' 'AP"));
    // Cleaned last, so the id and the day and month names of the locale are covered too.
    return safeFileName(name);
}

// Replaces path separators and control characters one for one, so the name keeps its length: "A/B"
// becomes "A_B". Without this a slash in the name would point into another folder.
QString safeFileName(const QString& name)
{
    QString safe;
    safe.reserve(name.size());
    for (const QChar c : name) {
        const ushort u = c.unicode();
        if (u == '/' || u == '\\' || u < 0x20 || u == 0x7F)
            safe += QLatin1Char('_');
        else
            safe += c;
    }
    // "." and ".." name folders, not files.
    if (safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe.replace(QLatin1Char('.'), QLatin1Char('_'));
    // An empty name comes back empty.
    return safe;
}

// Picks the path to write to but creates nothing. With a folder in the way at "R.xml" it tries "R
// (2).xml", then "R (3).xml", and stops at the first name that is free or held by a plain file.
QString reportPath(const QString& folder, const QString& base, const QString& extension)
{
    const QDir dir(folder);
    QString path = dir.filePath(base + QLatin1Char('.') + extension);
    // A report of the same name is replaced; anything else under that name (a
    // folder, a link that would carry the write elsewhere) is left alone.
    auto replaceable = [](const QString& candidate) {
        const QFileInfo info(candidate);
        // The link test has to be there beside exists(), which follows links: a link to a missing
        // target counts as not existing and would otherwise pass as a free name.
        return !info.isSymLink() && (!info.exists() || info.isFile());
    };
    for (int n = 2; !replaceable(path); ++n)
        path = dir.filePath(base + QStringLiteral(" (%1).").arg(n) + extension);
    return path;
}

// Looks up a label in the translations shared by the reports, and gives the source back when there
// is none. QT_TRANSLATE_NOOP around an argument returns it unchanged and merely marks it for the
// translation tools.
QString text(const char* source)
{
    return QCoreApplication::translate("ReportsaveDialog", source);
}

QLocale reportLocale()
{
    return VantorApp::localeOf(VantorApp::GetInstance()->languageType());
}

// A run without an end is dated by its start.
QString reportDate(const ProcessDataInfo& process)
{
    return process.ProcessEndTime.isEmpty() ? process.ProcessStartTime : process.ProcessEndTime;
}

// For display. The XML report writes the stored word instead, and htmlPreview compares the stored
// word before it asks for this text, so its colours do not depend on the language.
QString statusText(const QString& stored)
{
    return MainWipeThread::outcomeDisplayText(stored);
}

QString modeText(const QString& eraserType)
{
    if (eraserType == QLatin1String("0"))
        return text(QT_TRANSLATE_NOOP("ReportsaveDialog", "Right Click"));
    if (eraserType == QLatin1String("1"))
        return text(QT_TRANSLATE_NOOP("ReportsaveDialog", "Standard"));
    if (eraserType == QLatin1String("2"))
        return text(QT_TRANSLATE_NOOP("ReportsaveDialog", "Scheduled"));
    // An unknown mode gives an empty text, and htmlPreview then leaves out the cell.
    return QString();
}

// The name itself is the translation key, so it must be passed in untranslated. A name without a
// translation is returned as it is.
QString verificationText(const QString& name)
{
    return QCoreApplication::translate("Setting", name.toUtf8().constData());
}

// Splitting comes before FileNames::shown so that the breaks between notes survive it. Callers
// replace those breaks with what suits their format: a blank in the XML, a br tag in the preview.
QString noteText(const QString& stored)
{
    // Each note on a line of its own; a line break inside a name is shown as "\n".
    QStringList lines = recordNoteText(stored).split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = FileNames::shown(line);
    return lines.join(QLatin1Char('\n'));
}

QString pageText(int number)
{
    return text(QT_TRANSLATE_NOOP("ReportsaveDialog", "Page %1")).arg(number);
}

// The stored number counts units of 1000 bytes: "1.5" becomes 1500 bytes before it is formatted.
// Text that is no number, a negative value or one too large is returned as stored.
QString fileSizeText(const QString& storedKilobytes)
{
    bool ok = false;
    const double kilobytes = storedKilobytes.toDouble(&ok);
    // Written as every other size the program shows.
    if (ok && kilobytes >= 0 && kilobytes < 9e15)
        return PageFormat::formatDecimalSize(qRound64(kilobytes * 1000));
    return storedKilobytes;
}

// The untranslated default title stands in for an empty header.
QString reportTitle(const QString& header)
{
    return header.isEmpty() ? QString::fromLatin1(kDefaultTitle) : header;
}

// Shortens a method name by cutting out known issuer texts: "Russian Standard - GOST" becomes
// "GOST". Each one is removed wherever it occurs, with exact case, and a name containing none of
// them is returned untouched, blanks included.
QString shortMethod(const QString& algorithmName)
{
    QString text = algorithmName;
    for (const char* prefix : {"US Department of Defense,", "Russian Standard - ",
                               "North Atlantic Treaty Organization-", "OPS-II"}) {
        if (text.contains(QLatin1String(prefix))) {
            text.remove(QLatin1String(prefix));
            text = text.trimmed();
        }
    }
    return text;
}

// Makes a valid XML element name from the free header text. Characters that do not fit become "_",
// so "R&D report" gives "R_D_report". The result is never empty, and xmlReportTo uses the same
// string for the opening and the closing tag.
QString xmlRootName(const QString& header)
{
    if (header.isEmpty())
        return QStringLiteral("Vantor_File_Report");
    QString name;
    // Whole code points are needed because characters above 0xFFFF take two QChars, which the
    // range checks could not judge one by one.
    const QVector<uint> points = header.toUcs4();
    for (int i = 0; i < points.size(); ++i) {
        const uint c = points.at(i);
        const bool ok = i == 0 ? nameStartChar(c) : nameChar(c);
        if (ok)
            name += QString::fromUcs4(&c, 1);
        else if (i == 0 && nameChar(c) && c != ' ')
            name += QLatin1Char('_') + QString::fromUcs4(&c, 1); // "2024 Log" -> "_2024_Log"
        else
            name += QLatin1Char('_');
    }
    return name;
}

// Escapes a value for use as XML content or inside a quoted attribute: "a<b" becomes "a&lt;b". It
// must be applied once, since a second pass would escape the ampersands of the first.
QString xmlText(const QString& value)
{
    QString out;
    out.reserve(value.size());
    const QVector<uint> points = value.toUcs4();
    for (uint c : points) {
        switch (c) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&apos;");
            break;
        default:
            // XML 1.0 cannot hold such characters even as numeric references, so a replacement
            // sign marks the place and the document stays readable for parsers.
            if (xmlAllowed(c))
                out += QString::fromUcs4(&c, 1);
            else
                out += QChar(0xFFFD);
        }
    }
    return out;
}

// Joins the pieces of xmlReportTo into one string, so the whole report sits in memory. For large
// runs call xmlReportTo with a sink that writes each piece away.
QString xmlReport(const ReportInput& input, const QString& header, const QString& reportDate)
{
    QString whole;
    xmlReportTo(input, header, reportDate, [&whole](const QString& piece, qint64) {
        whole += piece;
        return true;
    });
    return whole;
}

// Writes the report as pieces that make a document only when joined in order. Each call of out
// gets the next text and the number of rows finished so far, and may return false to stop. The
// result is false when out stops it or the rows could not be walked to the end; what was handed
// out by then lacks its closing tags and must not be kept as a report.
bool xmlReportTo(const ReportInput& input, const QString& header, const QString& reportDate,
                 const std::function<bool(const QString& piece, qint64 rowsDone)>& out)
{
    const ProcessDataInfo& p = input.process;
    const UserDataInfo& u = input.user;
    const QString root = xmlRootName(header);
    const QString end = QStringLiteral("</Component>");
    QString x;
    // The opening tag goes in as it is and has to be literal markup; the value alone is escaped.
    auto piece = [&x, &end](const char* open, const QString& value) {
        x += QLatin1String(open) + xmlText(value) + end;
    };
    // Names, paths, the method and the people carry "and" for "&", as
    // readers of these reports expect; the rest stays escaped.
    auto spelledPiece = [&piece](const char* open, QString value) {
        // The swap has to come before the escaping: "R&D" is written as "RandD", whereas swapping
        // afterwards would turn "&amp;" into "andamp;".
        piece(open, value.replace(QLatin1Char('&'), QLatin1String("and")));
    };

    x += QLatin1Char('<') + root + QLatin1Char('>');
    // The stored status word, not its translation, so the document reads the same in each language
    // of the program.
    piece("<Component name = \"Process Status :\" type = \"string\">", p.Status);
    if (p.EraserType == QLatin1String("0"))
        x +=
            QLatin1String("<Component name = \"Process Mode :\" type = \"string\"> Right Click </Component>");
    else if (p.EraserType == QLatin1String("1"))
        x += QLatin1String("<Component name = \"Process Mode :\" type = \"string\"> Standard </Component>");
    else if (p.EraserType == QLatin1String("2"))
        x += QLatin1String("<Component name = \"Process Mode :\" type = \"string\"> Scheduled </Component>");

    // A group opened by hand like this one is closed by the bare end added after its entries. The
    // two must stay paired or the nesting of the document breaks.
    x += QLatin1String("<Component name = \"Report Information\" >");
    piece("<Component name = \"Report ID :\" type = \"string\">", p.ProcessID);
    piece("<Component name = \"Report Date :\" type = \"string\">", reportDate);
    // Without a user row these entries are missing, not empty, while their group is still written.
    if (input.hasUser) {
        piece("<Component name = \"Digital Identifier :\" type = \"string\">", u.DigitalSignature);
        piece("<Component name = \"Software Version :\" type = \"string\">", u.SoftwareVersion);
    }
    x += end;

    x += QLatin1String("<Component name = \"Erasure Summary\" >");
    // The attribute names below, with their blanks and spelling, are part of the output. A program
    // that looks entries up by name would no longer find one that was changed here.
    const QString& type = p.ProcessType;
    if (type == QLatin1String("0"))
        piece("<Component name = \"Erase Traces:\" type =\"string\">", p.TotalFiles);
    else if (type == QLatin1String("1"))
        piece("<Component name = \"Erase Free Space:\" type =\"string\">", p.TotalFiles);
    else if (type == QLatin1String("2"))
        piece("<Component name =\" Erase File and Folders:\" type =\" string\">", p.TotalFiles);
    else if (type == QLatin1String("4"))
        piece("<Component name =\" Erased by Scheduler:\" type =\" string\">", p.TotalFiles);
    else if (type == QLatin1String("3"))
        piece("<Component name = \"Erase Volume:\" type =\"string\">", p.TotalFiles);
    piece("<Component name = \"Successful:\" type =\"string\">", p.SuccesfullErased);
    piece("<Component name = \"Failed:\" type =\"string\">", p.FailedToErase);
    x += end;

    x += QLatin1String("<Component name = \"Hardware/Software Information\" >");
    if (input.hasUser) {
        piece("<Component name = \"OS:\" type =\"string\">", u.OSName);
        piece("<Component name = \"OS Version:\" type =\"string\">", u.OSVersion);
        piece("<Component name = \"Computer Name:\" type =\"string\">", u.ComputerName);
        piece("<Component name = \"Mac Address:\" type =\"string\">", u.MacAddress);
        // The maker of the machine the erasure ran on, as recorded with it.
        piece("<Component name = \"Manufacturer:\" type =\"string\">", u.Manufacturer);
    }
    x += end;

    x += QLatin1String("<Component name = \"Process Summary\" >");
    piece("<Component name = \"Start Time:\" type =\"string\">", p.ProcessStartTime);
    piece("<Component name = \"End Time:\" type =\"string\">", p.ProcessEndTime);
    if (input.hasUser) {
        spelledPiece("<Component name = \"Method:\" type =\"string\">", input.methodName);
        piece("<Component name = \"Verification:\" type =\"string\">", input.verificationName);
    }
    x += end;

    x += QLatin1String("<Component name = \"Erasure_Validator_Details\" >");
    if (input.hasUser) {
        // Two entries below share the name "Department:" and differ by position alone: the first
        // belongs to the person who erased, the second to the one who validated. Their order must
        // be kept.
        spelledPiece("<Component name = \"Erased By:\" type =\"string\">", u.ErasurePerson);
        spelledPiece("<Component name = \"Department:\" type =\"string\">", u.DepartmentName);
        spelledPiece("<Component name = \"Validated By:\" type =\"string\">", u.ValidatorPerson);
        spelledPiece("<Component name = \"Department:\" type =\"string\">", u.DepartmentAddress);
    }
    x += end;

    x += QLatin1String("<Component name = \"Eraser_Detailed_Summary\" >");
    // The rows go out a few hundred at a time: a run of any size is never
    // held whole as text.
    qint64 k = 0;
    // Closes a row and passes the buffer on after each 256 rows. A run of 600 rows calls out with
    // 256, with 512 and, from the last line of the function, with 600. The first piece also
    // carries the sections above.
    auto rowDone = [&x, &k, &out] {
        ++k;
        if (k % 256 != 0)
            return true;
        const bool go = out(x, k);
        x.clear();
        return go;
    };
    bool read = true;
    if (listsFiles(type)) {
        read = forEachFile(input, [&](const FileDataInfo& f) {
            // k goes up in rowDone, after the row is built, so numbering starts at "File0". The
            // volumes below are numbered the same way.
            x += QStringLiteral("<Component name = \"File%1\" >").arg(k);
            spelledPiece("<Component name = \"File Name:\" type =\"string\">", FileNames::shown(f.FileName));
            spelledPiece("<Component name = \"File Path:\" type =\"string\">", FileNames::shown(f.FilePath));
            // The stored figure with its unit added, not the rounded form fileSizeText gives.
            piece("<Component name = \"File Size:\" type =\"string\">", f.FileSize + QStringLiteral("KB"));
            piece("<Component name = \"File Status:\" type =\"string\">", f.FileStatus);
            if (!f.Error.isEmpty())
                // One line, as the record keeps it.
                piece("<Component name = \"File Note:\" type =\"string\">",
                      noteText(f.Error).replace(QLatin1Char('\n'), QLatin1Char(' ')));
            x += end;
            // A false from out travels through here to the walk over the rows and ends it.
            return rowDone();
        });
    } else if (type == QLatin1String("1")) {
        read = forEachSpace(input, [&](const DeletedDataInfo& s) {
            x += QStringLiteral("<Component name = \"Volume %1\" >").arg(k);
            piece("<Component name = \"Volume Lable:\" type =\"string\">", FileNames::shown(s.DriveLabel));
            piece("<Component name = \"Total Free Space:\" type =\"string\">", s.TotalUnusedSpace);
            piece("<Component name = \"Erased Free Space:\" type =\"string\">", s.ErasedUnusedSpace);
            piece("<Component name = \"ERased Status:\" type =\"string\">", s.Status);
            x += end;
            return rowDone();
        });
    }
    // Checked before the closing tags are added, so a report cut short is never finished off as if
    // it were whole.
    if (!read)
        return false;
    x += end;
    x += QLatin1String("</") + root + QLatin1Char('>');
    // This call is always made once the rows are through. It brings the remainder, which after
    // exactly 512 rows is just the closing tags, and for a run with fewer than 256 rows the entire
    // document.
    return out(x, k);
}

// Builds the preview as one string and touches neither the disk nor the database. The people come
// apart from the input because the caller decides whether the stored names or those of the
// settings apply. The detail rows are not listed; input.files serves for its notes alone.
QString htmlPreview(const ReportInput& input, const QString& title, const PreviewPeople& people,
                    const QString& reportDate, const QString& imagesFolder)
{
    const ProcessDataInfo& p = input.process;
    const UserDataInfo& u = input.user;
    // Made absolute because the page refers to its pictures by path, and escaped once here, so it
    // is inserted below without another call of html().
    const QString images = html(QDir(imagesFolder).absolutePath() + QLatin1Char('/'));
    const QString label = QStringLiteral("<td valign=\"top\" class=\"width-1 sub-heading\">");
    const QString value = QStringLiteral("<td valign=\"top\" class=\"width-4\">");
    QString h;
    // Adds one line of two label and value pairs. Labels are translation keys and values are raw
    // text; both are escaped here, so callers must not escape them first. A null l2 leaves out the
    // second pair.
    auto row = [&](const char* l1, const QString& v1, const char* l2, const QString& v2) {
        h += QStringLiteral("<tr>") + label + html(text(l1)) + QStringLiteral("</td>") + value + html(v1) +
             QStringLiteral("</td>");
        if (l2)
            h +=
                label + html(text(l2)) + QStringLiteral("</td>") + value + html(v2) + QStringLiteral("</td>");
        h += QStringLiteral("</tr>");
    };
    // The headings of the PDF, without the colon the preview does not show.
    auto heading = [&h](const char* source) {
        QString title = text(source).trimmed();
        // Also removes the full-width colon some translations use. "Report Information:" becomes
        // "Report Information".
        while (title.endsWith(QLatin1Char(':')) || title.endsWith(QChar(0xFF1A)))
            title.chop(1);
        h += QStringLiteral("<tr><td colspan=\"5\" class=\"heading\"><b> ") + html(title.trimmed()) +
             QStringLiteral(" </b></td></tr>");
    };

    h += QStringLiteral(
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Untitled Document</title><style>"
        "body{font-size:11px;font-family:'Helvetica', Arial, sans-serif;color:#000;line-height:1.1;}"
        "table{line-height:1;border-collapse:collapse;margin:0 auto;padding:0;}"
        "td{padding-bottom:3px;}"
        ".pb15{padding-bottom:3px;word-wrap:break-word;word-break:break-all;}.pb0{padding-bottom:0px;}"
        ".sub-heading{font-weight:normal;padding-bottom:5px;}"
        ".heading{font-size:12px;color:#000000;font-weight:bold;padding:10px 0 10px;}"
        ".width-1{width:110px;}.width-2{width:155px;}.width-3{width:270px;}.width-4{width:310px;}"
        ".width-5{width:160px;}.width-6{width:200px;}.width-7{width:300px;}.width-8{width:80px;}"
        // The colours keep at least 4.5:1 against the white page.
        ".green-text{color:#07730d;}.red-text{color:#cc0000;}.orange-text{color:#b35900;}"
        ".badge{font-size:50px;font-weight:bold;border:1px solid #ddd;display:inline-block;padding:2px 5px;"
        "margin-top:10px;}"
        "</style></head>");
    h += QStringLiteral("<body style=\"background-image:url('") + images +
         QStringLiteral("WaterMark.png');background-repeat:no-repeat;background-position:center;"
                        "background-size:215px;\">");
    h += QStringLiteral(
        "<table align=\"center\" width=\"800\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" "
        "style=\"border:none;\">");
    h += QStringLiteral("<tr><td colspan=\"2\" align=\"left\"><img src=\"") + images +
         QStringLiteral("left-logo.png\" alt=\"logo\" height=\"48\" width=\"170\"></td><td></td>"
                        "<td colspan=\"2\" align=\"right\"><img src=\"") +
         images + QStringLiteral("right-logo.png\" alt=\"logo\" height=\"48\" width=\"170\"></td></tr>");
    h += QStringLiteral("<tr><td colspan=\"5\" align=\"center\" style=\"border-bottom:1px solid #000000;"
                        "padding-top:0;\"></td></tr>");
    h += QStringLiteral("<tr><td colspan=\"5\" style=\"padding:20px 0 15px;text-align:center;font-size:16px;"
                        "text-transform:capitalize;font-weight:600;color:#000000;\">") +
         html(FileNames::shown(title)) + QStringLiteral("</td></tr>");

    h += QStringLiteral("<tr><td class=\"width-4 heading\"><b>") + html(text("Process Status:")) +
         QStringLiteral(" </b></td>");
    // Green is kept for the exact stored word "Completed"; any other status, an empty one
    // included, is red.
    h += QStringLiteral("<td class=\"width-4 heading ") +
         (p.Status == QLatin1String("Completed") ? QStringLiteral("green-text") : QStringLiteral("red-text")) +
         QStringLiteral("\">") + html(statusText(p.Status)) + QStringLiteral("</td>");
    h += QStringLiteral("<td class=\"width-4 heading\"><b>") + html(text(QT_TRANSLATE_NOOP("ReportsaveDialog", "Process Mode :"))) +
         QStringLiteral(" </b></td>");
    const QString mode = modeText(p.EraserType);
    if (!mode.isEmpty())
        h += QStringLiteral("<td class=\"width-4 heading green-text\"> ") + html(mode) +
             QStringLiteral("</td>");
    h += QStringLiteral("</tr>");
    // The notes of the run's files stand beside its status: what an
    // overwrite could not reach is part of the outcome.
    QStringList notes;
    // Equal notes are shown once, in the order they first occur, so a thousand files with the same
    // note add one entry. The whole text of a file's notes is compared, not its single lines.
    for (const FileDataInfo& f : input.files) {
        const QString note = noteText(f.Error);
        if (!note.isEmpty() && !notes.contains(note))
            notes << note;
    }
    // Escaping comes before the line breaks are turned into tags; the other way round the br tags
    // would appear as text on the page.
    if (!notes.isEmpty())
        h += QStringLiteral("<tr><td colspan=\"4\" class=\"sub-heading orange-text\">") +
             html(notes.join(QLatin1Char('\n'))).replace(QLatin1Char('\n'), QLatin1String("<br>")) +
             QStringLiteral("</td></tr>");

    heading("Report Information:");
    row("Report ID:", p.ProcessID, "Report Date:", reportDate);
    // Unlike the XML, the preview keeps these rows when the process has no user row, with the
    // values left blank.
    row("Digital Identifier:", u.DigitalSignature, "Software Version:", u.SoftwareVersion);
    heading("Erasure Summary:");
    const QString& type = p.ProcessType;
    // Never null, as it is dereferenced below. An unknown type gives an empty label, which is not
    // looked up in the translations, and the total still stands beside it.
    const char* kind = type == QLatin1String("0")   ? "Erase Traces:"
                       : type == QLatin1String("1") ? "Erase Free Space:"
                       : type == QLatin1String("2")
                           ? QT_TRANSLATE_NOOP("ReportsaveDialog", "Erase File Folder:")
                       : type == QLatin1String("3") ? QT_TRANSLATE_NOOP("ReportsaveDialog", "Erase Volume:")
                       : type == QLatin1String("4") ? "Erased by Scheduler:"
                                                    : "";
    h += QStringLiteral("<tr>") + label + html(*kind ? text(kind) : QString()) + QStringLiteral("</td>") +
         value + html(p.TotalFiles) + QStringLiteral("</td></tr>");
    // Put together by hand because row() has no way to colour a value cell.
    h += QStringLiteral("<tr>") + label + html(text("Successful:")) +
         QStringLiteral("</td><td valign=\"top\" class=\"width-4 green-text\">") + html(p.SuccesfullErased) +
         QStringLiteral("</td>") + label + html(text("Failed:")) +
         QStringLiteral("</td><td valign=\"top\" class=\"width-4 red-text\">") + html(p.FailedToErase) +
         QStringLiteral("</td></tr>");
    heading("Hardware/Software Information:");
    row("OS:", u.OSName, "OS Version:", u.OSVersion);
    row("Computer Name:", u.ComputerName, "Mac Address:", u.MacAddress);
    row("Manufacturer:", u.Manufacturer, nullptr, QString());
    heading("Process Summary:");
    row("Start Time:", p.ProcessStartTime, "End Time:", p.ProcessEndTime);
    // The verification is translated for the page, while the method appears under the name the
    // program gave for its number.
    row("Method:", input.methodName, "Verification:", verificationText(input.verificationName));
    heading("Erasure & Validation Details:");
    row("Erased By:", FileNames::shown(people.erasedBy), "Department:", FileNames::shown(people.erasedDepartment));
    row("Validated By:", FileNames::shown(people.validatedBy), "Department:", FileNames::shown(people.validatedDepartment));
    h += QStringLiteral("<tr><td><br></td></tr><tr><td><br></td></tr>");
    // Tells the reader that the page is a summary: the list of erased items is found in the saved
    // report.
    h +=
        QStringLiteral("<tr><td colspan=\"5\" class=\"sub-heading\"><b>") +
        html(text(QT_TRANSLATE_NOOP("ReportsaveDialog", "*To view complete report with Annexure, you need to "
                                                        "save it to your local computer."))) +
        QStringLiteral("</b></td></tr>");
    h += QStringLiteral("<tr></tr><tr><td><br></td></tr><tr><td><br></td></tr></table>");

    // The footer is a table of its own, a little wider than the one above. The line break between
    // its two sentences is plain white space to a browser and shows as a blank.
    h +=
        QStringLiteral(
            "<table align=\"center\" width=\"830\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" "
            "style=\"border:none;\"><tbody>"
            "<tr><td colspan=\"4\" style=\"border-bottom:1px solid #000000;padding-top:0;\"></td></tr>"
            "<tr><td valign=\"center\" style=\"width:106px;\"><img src=\"") +
        images +
        QStringLiteral("right-logo.png\" width=\"106\" height=\"33\"></td>"
                       "<td valign=\"center\" colspan=\"3\" style=\"width:500px;padding:12px;\">") +
        html(text("The information contained in this report is digitally protected and has been generated by "
                  "the Vantor profiling process.") +
             QLatin1Char('\n') +
             text(QT_TRANSLATE_NOOP("ReportsaveDialog",
                                    "Vantor File Eraser is an innovation from Kestrel."))) +
        QStringLiteral(
            "</td><td colspan=\"2\" style=\"width:100px;padding:3px;\"></td></tr></tbody></table>");
    h += QStringLiteral("</body></html>");
    return h;
}

} // namespace ReportData
