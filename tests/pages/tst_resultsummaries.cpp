/*
 * Checks what the erasure page shows once a run has ended, for files and folders, unused space and
 * traces. Each test fills one shared run record with items built by hand, passes it to an update
 * call of a fresh page, then finds the summary's table and labels by object name and compares
 * their text. Nothing is erased here: the paths are plain strings, so sizes, statuses and notes
 * are whatever the test wrote. Expected texts are English with decimal units, which holds because
 * language and locale are set before each test.
 */
#include "app/VantorApp.h"
#include "engine/WipeNote.h"
#include "pages/ResultSummaries.h"
#include "platform/FileNames.h"
#include "support/TestRoot.h"

#include <QLabel>
#include <QTableView>
#include <QtTest>

#include <cerrno>

namespace {

// The path doubles as the name, so a test that needs them to differ changes the item afterwards.
// Fields not set here keep their defaults; with those, the file summary counts the item as one
// file, not as a folder.
APPWIPINGINFO item(const QString& path, qint64 size, const QString& status, qint64 total = 0)
{
    APPWIPINGINFO i;
    i.path = path;
    i.name = path;
    i.size = size;
    i.status = status;
    i.totalSize = total;
    return i;
}

// Reads what the table would display, top to bottom, through the model rather than the view, so
// the widget need not be shown. A cell without a value comes back as an empty string, as for the
// file count of a folder. The table is looked up by object name and used unchecked, so renaming it
// in the form crashes the tests instead of failing a comparison.
QStringList column(QWidget* summary, int c)
{
    auto* table = summary->findChild<QTableView*>(QStringLiteral("tableWidget_ProcessCompleted"));
    QStringList cells;
    for (int r = 0; r < table->model()->rowCount(); ++r)
        cells << table->model()->index(r, c).data().toString();
    return cells;
}

// The search goes through all descendants of the summary. The same object name can play another
// part in another summary: "label" is the heading for traces but the sign in the other two.
QString labelText(QWidget* summary, const char* name)
{
    return summary->findChild<QLabel*>(QLatin1String(name))->text();
}

} // namespace

// Qt Test runs the private slots in the order declared, calls init() before each test function and
// each data row, and takes the rows from the slot of the same name ending in _data. All tests
// share this one object, so anything kept in a member has to be reset in init().
class TestResultSummaries : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void filesAndFolders();
    void traces();
    void freeSpace();
    void emptyRun();
    void headingByStatus_data();
    void headingByStatus();
    void sizeCounterAtConstruction();
    void reasonsUnderTheTable();
    void namesShownAsThemselves();
    void itemsNotReachedInOneLine_data();
    void itemsNotReachedInOneLine();

private:
    TestRoot m_root;
    RunSummary m_run;
};

void TestResultSummaries::init()
{
    VantorApp* app = VantorApp::GetInstance();
    app->setLanguageType(LangEnglish);
    // Sizes and counts follow the interface language, as the program sets them at start.
    QLocale::setDefault(VantorApp::localeOf(LangEnglish));
    // Without this, items and the aborted flag of the previous test or data row would carry over,
    // and emptyRun() would not start empty.
    m_run = RunSummary();
}

void TestResultSummaries::filesAndFolders()
{
    APPWIPINGINFO folder = item("/h/e", 0, "Completed");
    folder.type = APPWIPINGINFO::Folder;
    // The second status has stray spaces and a small first letter; it must still count as
    // completed and be shown as "Completed".
    m_run.items = {item("/h/a", 1500, "Completed"), item("/h/b", 500, "  completed "),
                   item("/h/c", 1000, "Aborted"), item("/h/d", 7, "Failed"), folder};
    // The flag outranks the statuses in the heading: the list also holds a failed item, yet
    // "Process Aborted" is expected.
    m_run.aborted = true;
    EraseFileFolder page;
    page.updateFileFolderErasureSummary(m_run);
    QWidget* s = page.fileFolderSummary();
    QCOMPARE(column(s, 0), QStringList({"1.", "2.", "3.", "4.", "5."}));
    // Units step by 1000, not 1024, and zeros after the point are dropped: 1500 gives "1.5 KB" and
    // 1000 gives "1 KB".
    QCOMPARE(column(s, 2), QStringList({"1.5 KB", "500 Bytes", "1 KB", "7 Bytes", "0 Bytes"}));
    // A folder is not counted as a file.
    QCOMPARE(column(s, 3), QStringList({"1", "1", "1", "1", ""}));
    QCOMPARE(column(s, 4), QStringList({"Completed", "Completed", "Aborted", "Failed", "Completed"}));
    // Only what was erased is counted, and a stopped run says so.
    QCOMPARE(labelText(s, "label_2Process"), QStringLiteral("2 KB erased"));
    QCOMPARE(labelText(s, "label_ProcessCompleted"), QStringLiteral("Process Aborted"));
}

void TestResultSummaries::traces()
{
    // An item with a name but no path gets no row in the traces table, yet its size counts towards
    // the total.
    APPWIPINGINFO plist = item(QString(), 4096, "Completed");
    plist.name = QStringLiteral("/h/Library/Preferences/x.plist");
    m_run.items = {item("/h/cache", 1536, "Completed"), plist, item("/h/hist", 2048, "Failed")};
    EraseFileFolder page;
    page.updateTracesErasureSummary(m_run);
    QWidget* s = page.tracesSummary();
    QCOMPARE(column(s, 0), QStringList({"1.", "2."}));
    QCOMPARE(column(s, 1), QStringList({"/h/cache", "/h/hist"}));
    QCOMPARE(column(s, 2).first(), QStringLiteral("1.54 KB"));
    QCOMPARE(column(s, 4), QStringList({"Completed", "Failed"}));
    // 1536 + 4096 = 5632 bytes, shown as 5.63 KB. The unlisted plist is included and the failed
    // 2048 bytes are not.
    QCOMPARE(labelText(s, "label_2Process"), QStringLiteral("5.63 KB erased"));
    QCOMPARE(labelText(s, "label"), QStringLiteral("Process Failed"));
    // The page is never shown, so isVisible() would be false for every child. isVisibleTo() asks
    // whether the widget would appear if the page did, which tells the chosen summary from the
    // others.
    QVERIFY(!page.fileFolderSummary()->isVisibleTo(&page));
}

void TestResultSummaries::freeSpace()
{
    // The cast comes before the shift because 3 << 30 does not fit in a 32-bit int. The result,
    // 3221225472 bytes, is shown as 3.22 GB.
    m_run.items = {item("/media/usb", 1536, "Aborted", qint64(3) << 30)};
    m_run.aborted = true;
    EraseFileFolder page;
    page.updateFreeSpaceErasureSummary(m_run);
    QWidget* s = page.freeSpaceSummary();
    QCOMPARE(column(s, 1), QStringList({"/media/usb"}));
    QCOMPARE(column(s, 2), QStringList({"1.54 KB"}));
    QCOMPARE(column(s, 3), QStringList({"3.22 GB"}));
    QCOMPARE(column(s, 4), QStringList({"Aborted"}));
    QCOMPARE(labelText(s, "label_ProcessCompleted"), QStringLiteral("Process Aborted"));
}

// Why an item was not erased, or what is left to do, is told under the
// table and marked on its row; rows without a reason stay as they were.
void TestResultSummaries::reasonsUnderTheTable()
{
    APPWIPINGINFO linked = item("/h/linked", 10, "Failed");
    linked.note = NoteOtherNames;
    linked.noteSubject = linked.path;
    APPWIPINGINFO cow = item("/btr/file", 20, "Completed");
    cow.note = NoteCopyOnWrite;
    cow.noteSubject = QStringLiteral("/btr");
    APPWIPINGINFO stopped = item("/h/big", 30, "Aborted");
    stopped.note = NoteLeftPartly;
    stopped.noteSubject = stopped.path;
    // What may stay of the names on a volume rides on one row of it.
    APPWIPINGINFO named = item("/ext/first", 40, "Completed");
    // The volume note has its own fields beside the item's note. This item has only the volume
    // note, and that is enough to mark its row and add a line under the table.
    named.volumeNote = NoteNamesKept;
    named.volumeNoteSubject = QStringLiteral("/ext");
    m_run.items = {item("/h/plain", 5, "Completed"), linked, cow, stopped, named};
    EraseFileFolder page;
    page.updateFileFolderErasureSummary(m_run);
    QWidget* s = page.fileFolderSummary();
    QCOMPARE(column(s, 4), QStringList({"Completed", "Failed *", "Completed *", "Aborted *", "Completed *"}));
    const QAbstractItemModel* rows = s->findChild<QTableView*>("tableWidget_ProcessCompleted")->model();
    // Model rows count from 0 while the notes use the printed numbers from 1, so row 1 here is the
    // item of note "2.".
    QVERIFY(rows->index(1, 1).data(Qt::ToolTipRole).toString().contains("/h/linked has other names"));
    QVERIFY(rows->index(0, 1).data(Qt::ToolTipRole).isNull());
    const QString notes = labelText(s, "label_Notes");
    QVERIFY(s->findChild<QLabel*>("label_Notes")->isVisibleTo(s));
    QVERIFY(notes.contains("2. Not erased: /h/linked has other names"));
    QVERIFY(notes.contains("3. Overwritten, but the file system of /btr keeps earlier copies"));
    QVERIFY(notes.contains("4. Stopped: /h/big was left in place, partly overwritten"));
    QVERIFY(notes.contains("5. Names of the files and folders erased on /ext may still be readable"));
    // Setting VANTOR_GRAB to an existing folder saves a picture of the summary there for viewing
    // by eye. The result of the test does not depend on it.
    if (qEnvironmentVariableIsSet("VANTOR_GRAB"))
        s->grab().save(qEnvironmentVariable("VANTOR_GRAB") + "/files.png");

    APPWIPINGINFO volume = item("/media/usb", 1536, "Failed", qint64(3) << 30);
    volume.note = NoteReservedByUser;
    volume.noteBytes = 5000000;
    m_run.items = {volume};
    page.updateFreeSpaceErasureSummary(m_run);
    // The note text keeps one decimal, so 5000000 bytes read "5.0 MB", whereas the table would
    // drop the zero.
    QVERIFY(labelText(page.freeSpaceSummary(), "label_Notes").contains("5.0 MB of free space"));
    if (qEnvironmentVariableIsSet("VANTOR_GRAB"))
        page.freeSpaceSummary()->grab().save(qEnvironmentVariable("VANTOR_GRAB") + "/space.png");

    // The same page is updated again with an item that has no note, so the label filled by the
    // first update has to be hidden. The pointer s is still the one fetched earlier, which relies
    // on the page keeping its summary widget between updates.
    m_run.items = {item("/h/plain", 5, "Completed")};
    page.updateFileFolderErasureSummary(m_run);
    QVERIFY(!s->findChild<QLabel*>("label_Notes")->isVisibleTo(s));
}

// The summary shows each name as it is, in its row and in the notes: a byte
// that is not UTF-8 as "\xFF", a direction control as its code, never obeyed.
// The record's text of a note keeps the true name.
void TestResultSummaries::namesShownAsThemselves()
{
    FileNames::useExactNames();
    QString bad;
    // The byte 0xFF never occurs in valid UTF-8, so this name has no ordinary text form. The point
    // after it also ends the hex escape in the literal.
    QVERIFY(FileNames::decode(QByteArray("/h/bad\xff.txt"), &bad));
    const QString rlo = QString::fromUtf8("/h/rlo\u202etxt.exe");
    APPWIPINGINFO refused = item(rlo, 10, "Failed");
    refused.note = NoteOtherNames;
    refused.noteSubject = rlo;
    m_run.items = {item(bad, 5, "Completed"), refused};
    EraseFileFolder page;
    page.updateFileFolderErasureSummary(m_run);
    QWidget* s = page.fileFolderSummary();
    // The first expected name holds a literal backslash followed by "xFF", four visible characters
    // in place of the one byte.
    QCOMPARE(column(s, 1), QStringList({"/h/bad\\xFF.txt", "/h/rlo<U+202E>txt.exe"}));
    QVERIFY2(labelText(s, "label_Notes").contains("2. Not erased: /h/rlo<U+202E>txt.exe has other names"),
             qPrintable(labelText(s, "label_Notes")));
    QVERIFY(wipeNoteRecordText(refused).contains(rlo));
    if (qEnvironmentVariableIsSet("VANTOR_GRAB"))
        s->grab().save(qEnvironmentVariable("VANTOR_GRAB") + "/names.png");
}

void TestResultSummaries::emptyRun()
{
    EraseFileFolder page;
    page.updateFileFolderErasureSummary(m_run);
    page.updateTracesErasureSummary(m_run);
    QCOMPARE(labelText(page.fileFolderSummary(), "label_2Process"), QStringLiteral("0 Bytes erased"));
    QCOMPARE(labelText(page.tracesSummary(), "label_2Process"), QStringLiteral("0 Bytes erased"));
    QVERIFY(column(page.tracesSummary(), 0).isEmpty());
}

void TestResultSummaries::headingByStatus_data()
{
    QTest::addColumn<int>("kind"); // 0 files and folders, 1 unused space, 2 traces
    QTest::addColumn<QStringList>("statuses");
    QTest::addColumn<bool>("aborted");
    QTest::addColumn<QString>("heading");
    const QString done = QStringLiteral("Process Completed");
    const QString failed = QStringLiteral("Process Failed");
    const QString aborted = QStringLiteral("Process Aborted");
    // The same six cases run for each of the three summaries. A stop wins over a failure, one
    // failure is enough to lose "Process Completed", and an empty list counts as completed.
    for (int kind = 0; kind < 3; ++kind) {
        const QByteArray k = QByteArray::number(kind);
        QTest::newRow(k + " all completed") << kind << QStringList{"Completed", " completed "} << false << done;
        QTest::newRow(k + " one failed") << kind << QStringList{"Completed", "Failed"} << false << failed;
        QTest::newRow(k + " all failed") << kind << QStringList{"Failed"} << false << failed;
        QTest::newRow(k + " stopped") << kind << QStringList{"Completed", "Aborted"} << true << aborted;
        QTest::newRow(k + " stopped with a failure") << kind << QStringList{"Failed", "Aborted"} << true << aborted;
        QTest::newRow(k + " nothing listed") << kind << QStringList{} << false << done;
    }
    // An older run stored the status in the interface language.
    QTest::newRow("German word") << 0 << QStringList{"Abgeschlossen"} << false << done;
}

// The heading and its sign say what the statuses say: the green tick and
// "Process Completed" only when every item was erased.
void TestResultSummaries::headingByStatus()
{
    QFETCH(int, kind);
    QFETCH(QStringList, statuses);
    QFETCH(bool, aborted);
    QFETCH(QString, heading);
    // Each item gets a path of its own that is not empty, since the traces table leaves out items
    // without one. The total of 1000 gives the unused space summary a volume size to show.
    for (int i = 0; i < statuses.size(); ++i)
        m_run.items << item(QStringLiteral("/h/%1").arg(i), 100, statuses.at(i), 1000);
    m_run.aborted = aborted;
    EraseFileFolder page;
    QWidget* summary = nullptr;
    const char* title = "label_ProcessCompleted";
    const char* icon = "label";
    if (kind == 0) {
        page.updateFileFolderErasureSummary(m_run);
        summary = page.fileFolderSummary();
    } else if (kind == 1) {
        page.updateFreeSpaceErasureSummary(m_run);
        summary = page.freeSpaceSummary();
    } else {
        page.updateTracesErasureSummary(m_run);
        summary = page.tracesSummary();
        // The traces summary names its labels differently: the heading is "label" and the sign is
        // "label_3".
        title = "label";
        icon = "label_3";
    }
    QCOMPARE(labelText(summary, title), heading);
    auto* sign = summary->findChild<QLabel*>(QLatin1String(icon));
    // Checked both ways: the property must be true under "Process Completed" and false under
    // either of the other headings.
    QCOMPARE(sign->property("completed").toBool(), heading == QStringLiteral("Process Completed"));
    QVERIFY(!sign->pixmap(Qt::ReturnByValue).isNull());
    // A picture wider than its label would be cut off.
    QVERIFY(sign->pixmap(Qt::ReturnByValue).width() <= sign->width());
}

void TestResultSummaries::sizeCounterAtConstruction()
{
    // The counter has to be set before the summary is built, because no update call follows and
    // the label is read straight after construction.
    VantorApp::GetInstance()->m_fileSizeTotal = 2500000;
    EraseFileFolderSummary summary;
    QCOMPARE(labelText(&summary, "label_2Process"), QStringLiteral("2.5 MB erased"));
}

void TestResultSummaries::itemsNotReachedInOneLine_data()
{
    QTest::addColumn<bool>("traces");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("line");
    const QString many = QStringLiteral("3\u20131502. Not erased: the process was stopped before it reached 1,500 items, "
                                        "which were left as they were.");
    // A single item is named instead of counted, and its number stands alone without a range.
    const QString one = QStringLiteral("3. Not erased: the process was stopped before it reached /h/left0, "
                                       "which was left as it was.");
    QTest::newRow("files, many left") << false << 1500 << many;
    QTest::newRow("traces, many left") << true << 1500 << many;
    QTest::newRow("files, one left") << false << 1 << one;
    QTest::newRow("traces, one left") << true << 1 << one;
}

// The items a stop came before share one line under the table, however many
// they are, after the lines of the rows before them; every one keeps its row,
// its mark and its own note in the tooltip.
void TestResultSummaries::itemsNotReachedInOneLine()
{
    QFETCH(bool, traces);
    QFETCH(int, left);
    QFETCH(QString, line);
    APPWIPINGINFO refused = item("/h/busy", 10, "Failed");
    refused.note = NoteRefused;
    refused.noteSubject = refused.path;
    // For this kind of note noteBytes carries the system error number, not a size; EBUSY becomes
    // "it is in use".
    refused.noteBytes = EBUSY;
    m_run.items = {item("/h/done", 5, "Completed"), refused};
    for (int i = 0; i < left; ++i) {
        APPWIPINGINFO unreached = item(QStringLiteral("/h/left%1").arg(i), 7, "Aborted");
        unreached.note = NoteNotReached;
        unreached.noteSubject = unreached.path;
        m_run.items << unreached;
    }
    m_run.aborted = true;
    EraseFileFolder page;
    QWidget* s = nullptr;
    if (traces) {
        page.updateTracesErasureSummary(m_run);
        s = page.tracesSummary();
    } else {
        page.updateFileFolderErasureSummary(m_run);
        s = page.fileFolderSummary();
    }
    // Comparing the whole split text, not just searching it, proves there are exactly two lines
    // even with 1500 items left.
    QCOMPARE(labelText(s, "label_Notes").split('\n'),
             QStringList({"2. Not erased: /h/busy: it is in use.", line}));
    const QStringList statuses = column(s, 4);
    QCOMPARE(statuses.size(), left + 2);
    QCOMPARE(statuses.last(), QStringLiteral("Aborted *"));
    const QAbstractItemModel* rows = s->findChild<QTableView*>("tableWidget_ProcessCompleted")->model();
    const QString last = QStringLiteral("/h/left%1").arg(left - 1);
    // Rows 0 and 1 are the finished and the refused item, so the last unreached one is at left +
    // 1: with 1500 left, row 1501 holds /h/left1499.
    QVERIFY(rows->index(left + 1, 1).data(Qt::ToolTipRole).toString().contains("stopped before it reached " + last));
}

// The generated main() creates the application object that widgets need before any test runs. The
// moc output is included after it because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestResultSummaries)
#include "tst_resultsummaries.moc"
