#pragma once

#include "records/LocalDb.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVector>

#include <functional>

// Everything one report is made of, read from the records in one go. The
// report writers, the preview and the save dialog only format it.
struct ReportInput
{
    ProcessDataInfo process;
    bool hasUser = false;
    UserDataInfo user; // empty fields when the process has no user-data row
    QVector<FileDataInfo> files;
    QVector<DeletedDataInfo> spaces;
    // Set when the rows stay in the records and are read as the report is
    // written (forEachFile, forEachSpace), files and spaces left empty: a run
    // of any size is never held whole. rowCount is then how many there are.
    bool rowsInRecords = false;
    qint64 rowCount = 0;
    // The display names of the user-data row's algorithm and verification ids.
    QString methodName;
    QString verificationName;
};

// The data side of the reports: reading a report's records, the texts of the
// report list, report file names and the XML and HTML documents. No window and
// no painter is involved, so all of it runs on any thread.
namespace ReportData {

// Reads the process row, its user-data row and, by process type, its file or
// free-space rows. False when the process has no row (nothing to report).
bool load(LocalDb& db, const QString& reportId, ReportInput* input);
// As load, but the rows stay in the records (rowsInRecords).
bool loadHead(LocalDb& db, const QString& reportId, ReportInput* input);
// As load, but of the file rows only the first that carries each note: what
// the preview shows of them.
bool loadForPreview(LocalDb& db, const QString& reportId, ReportInput* input);
// Hand the report's file rows, or free-space rows, to row in order, from the
// input or from the records; stop when row returns false. False when the rows
// could not be read, or row stopped.
bool forEachFile(const ReportInput& input, const std::function<bool(const FileDataInfo&)>& row);
bool forEachSpace(const ReportInput& input, const std::function<bool(const DeletedDataInfo&)>& row);
// How many rows the report lists (files or free space, by its type).
qint64 rowCount(const ReportInput& input);

// ---- report list ----
// The list's name of a process type ("Traces", "Free Space", ...); other codes as stored.
QString typeName(const QString& processType);
// The bounds of a search: the first day from 00:00:00, the last day to 23:59:59.
QString searchFrom(const QDate& from);
QString searchTo(const QDate& to);

// ---- report file names ----
// The base name of a report file: the id, the type text and the time of saving
// with day and month names of the locale, made safe to use as one file name.
QString fileBaseName(const ProcessDataInfo& process, const QDateTime& now, const QLocale& locale);
// The text with every "/", "\" and control character replaced by "_".
QString safeFileName(const QString& name);
// folder/base.ext: a report saved again under its name replaces the earlier
// one. Only when that name is taken by something that is not a plain file (a
// folder, a link) is a number added: folder/base (2).ext and so on.
QString reportPath(const QString& folder, const QString& base, const QString& extension);

// ---- shared texts ----
// A label of the reports in the interface language (the PDF's context).
QString text(const char* source);
// The locale of the interface language: month names of the dates the reports print.
QLocale reportLocale();
// The one date a report gives as its "Report Date": the end of the run, or its
// start while it has not ended.
QString reportDate(const ProcessDataInfo& process);
// A stored status ("Completed", "Aborted", "Failed") in the interface language;
// another text as stored.
QString statusText(const QString& stored);
// The mode of the run by its stored eraser type, in the interface language.
QString modeText(const QString& eraserType);
// A verification mode's name as the settings window shows it, in the interface language.
QString verificationText(const QString& name);
// A file's stored note in the interface language, names shown as every display shows them.
QString noteText(const QString& stored);
// "Page n" in the interface language.
QString pageText(int number);
// A file's size from the records (kilobytes of 1000 as decimal text), written
// as every size the program shows; a text that is no number as it is.
QString fileSizeText(const QString& storedKilobytes);

// The header setting, or "Vantor File Report" when it is empty.
QString reportTitle(const QString& header);
// The method text of the PDF report: the algorithm's name without the
// standards bodies' prefixes.
QString shortMethod(const QString& algorithmName);

// ---- XML report ----
// The root element's name made from the header setting: blanks become "_", any
// other character that an XML name cannot hold becomes "_" too.
QString xmlRootName(const QString& header);
// A value escaped for element text; characters XML cannot carry become U+FFFD.
QString xmlText(const QString& value);
// The whole XML document, one line, no declaration (UTF-8).
QString xmlReport(const ReportInput& input, const QString& header, const QString& reportDate);
// The same document in pieces, in order, each with the number of rows
// written so far; stops when out returns false. False when the rows could
// not be read, or out stopped.
bool xmlReportTo(const ReportInput& input, const QString& header, const QString& reportDate,
                 const std::function<bool(const QString& piece, qint64 rowsDone)>& out);

// ---- HTML preview ----
struct PreviewPeople
{
    QString erasedBy, erasedDepartment, validatedBy, validatedDepartment;
};
// The preview page; every value escaped. imagesFolder holds left-logo.png,
// right-logo.png and WaterMark.png.
QString htmlPreview(const ReportInput& input, const QString& title, const PreviewPeople& people,
                    const QString& reportDate, const QString& imagesFolder);

} // namespace ReportData
