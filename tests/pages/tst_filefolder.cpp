#include "app/VantorApp.h"
#include "pages/FileFolder.h"
#include "pages/FileSearchTask.h"
#include "pages/Search_erase.h"
#include "platform/FileNames.h"
#include "platform/Root.h"
#include "run/EraseRequest.h"
#include "support/TestRoot.h"
#include "theme/Theme.h"

#include "DialogScript.h"

#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTranslator>
#include <QLabel>
#include <QtTest>

#include <unistd.h>

namespace {

QTableWidget* tableOf(FileFolder& page)
{
    return page.findChild<QTableWidget*>(QStringLiteral("tableWidget_FilesFolders"));
}

QStringList rowTexts(FileFolder& page, int row)
{
    QStringList cells;
    for (int c = 0; c < 5; ++c)
        cells << tableOf(page)->item(row, c)->text();
    return cells;
}

bool drop(FileFolder& page, QMimeData* mime)
{
    return page.addDroppedItems(mime);
}

// The items the erase request makes of the rows the page hands over.
QList<APPWIPINGINFO> requestItems(const QList<SelectedPathInfo>& rows)
{
    EraseRequestBuilder builder(0, 0);
    for (const SelectedPathInfo& row : rows)
        builder.addChosenPath(row.path);
    return builder.finish().items.toList();
}

} // namespace

class TestFileFolder : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void protectedPaths_data();
    void protectedPaths();
    void folderRowCountsHiddenAndLinks();
    void handOver();
    void handOverWithNothingChecked();
    void dropStopsAtSystemPath();
    void addDialogTakesEverySelectedItem();
    void dropKeepsExactFileNames_data();
    void dropKeepsExactFileNames();
    void dropIgnoresPlainText();
    void textDropTakesLinesExactly_data();
    void textDropTakesLinesExactly();
    void searchTerms_data();
    void searchTerms();
    void searchThroughPage();
    void searchCancelled();
    void searchDialogChecks();
    void searchButtonLooksDisabled_data();
    void searchButtonLooksDisabled();
    void addItemsOnlyUnderAList_data();
    void addItemsOnlyUnderAList();
    void pageFollowsTheLook();
    void searchDialogMadeAfterLanguageChange();

private:
    QString home() const { return m_root.home(); }
    TestRoot m_root;
    QString m_folder;
    QString m_outside;
};

void TestFileFolder::initTestCase()
{
    QVERIFY(m_root.isValid());
    VantorApp::GetInstance()->setDefaultPaths();
    m_folder = home() + QStringLiteral("/Docs");
    m_outside = m_root.base() + QStringLiteral("/outside.txt");
    QVERIFY(TestRoot::writeFile(m_folder + "/a.txt", QByteArray(1000, 'a')));
    QVERIFY(TestRoot::writeFile(m_folder + "/sub/b.dat", QByteArray(500, 'b')));
    QVERIFY(TestRoot::writeFile(m_folder + "/.hidden", QByteArray(20, 'h')));
    QVERIFY(QDir().mkpath(m_folder + "/empty"));
    QVERIFY(TestRoot::writeFile(m_outside, QByteArray(7000, 'o')));
    QVERIFY(QFile::link(m_outside, m_folder + "/link"));
    QVERIFY(QFile::link(m_root.path("/etc"), home() + "/etclink"));
    QVERIFY(TestRoot::writeFile(m_root.path("/etc/x.conf"), "c"));
}

void TestFileFolder::init()
{
    VantorApp* app = VantorApp::GetInstance();
    app->m_addedPathList.clear();
    app->m_fileRowCounter = 1;
    app->setLanguageType(LangEnglish);
}

void TestFileFolder::protectedPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("refused");
    const QString h = home();
    QTest::newRow("root") << "/" << true;
    QTest::newRow("system folder") << "/usr/bin" << true;
    // Protected folders are whole path components: a longer name is another folder.
    QTest::newRow("prefix of a longer name") << "/usrdata/x" << false;
    QTest::newRow("mail under a short prefix") << "/private/var/mail/x" << false;
    QTest::newRow("Linux system folder") << "/var/lib/dpkg/status" << true;
    QTest::newRow("system case") << "/system/x" << false;
    QTest::newRow("System") << "/System/Library" << true;
    QTest::newRow("home itself") << h << true;
    QTest::newRow("home with slash") << h + "/" << true;
    QTest::newRow("parent of home") << h + "/.." << true;
    QTest::newRow("dot-dot back into home") << h + "/Docs/../" << true;
    // Up to the root from wherever the test's home lies, however deep.
    const QString toRoot = QStringLiteral("/..").repeated(QDir::cleanPath(h + "/Docs").count(QLatin1Char('/')));
    QTest::newRow("dot-dot out to etc") << h + "/Docs" + toRoot + "/etc/passwd" << true;
    QTest::newRow("user folder") << h + "/Docs" << false;
    QTest::newRow("user file") << h + "/Docs/a.txt" << false;
    QTest::newRow("data folder") << VantorApp::dataFolder() << true;
    QTest::newRow("inside data folder") << VantorApp::dataFolder() + "/vxf_setting.plist" << true;
    QTest::newRow("root-prefixed system folder") << m_root.path("/etc/x.conf") << true;
    QTest::newRow("link into a system folder") << h + "/etclink" << true;
    QTest::newRow("empty") << "" << false;
}

void TestFileFolder::protectedPaths()
{
    QFETCH(QString, path);
    QFETCH(bool, refused);
    QCOMPARE(FileFolder::CheckSystemDirectoryPath(path), refused);
}

void TestFileFolder::folderRowCountsHiddenAndLinks()
{
    FileFolder page;
    page.ProcessFileFolderPath(m_folder + "/sub/../");
    page.ProcessFileFolderPath(m_folder + "/a.txt");
    page.ProcessFileFolderPath(m_folder + "/missing");
    // sub and empty are folders; a.txt, b.dat, .hidden and the link are files; the link's target is not
    // counted.
    QCOMPARE(rowTexts(page, 0), QStringList({"1.", m_folder, "2", "4", "1.5 KB"}));
    QCOMPARE(rowTexts(page, 1), QStringList({"2.", m_folder + "/a.txt", "0", "1", "1 KB"}));
    QCOMPARE(rowTexts(page, 2), QStringList({"3.", m_folder + "/missing", "0", "0", "0 Bytes"}));
    QCOMPARE(VantorApp::GetInstance()->m_fileSizeTotal, qint64(2520));
    QVERIFY(tableOf(page)->isVisibleTo(&page));

    // A file with a second name in the folder holds its bytes once.
    const QString linked = home() + "/Linked";
    QVERIFY(TestRoot::writeFile(linked + "/a.txt", QByteArray(1000, 'a')));
    QVERIFY(TestRoot::writeFile(linked + "/b.txt", QByteArray(500, 'b')));
    QVERIFY(QDir().mkpath(linked + "/sub"));
    QCOMPARE(::link(QFile::encodeName(linked + "/a.txt").constData(),
                    QFile::encodeName(linked + "/sub/again").constData()),
             0);
    page.ProcessFileFolderPath(linked);
    QCOMPARE(rowTexts(page, 3), QStringList({"4.", linked, "1", "3", "1.5 KB"}));
}

void TestFileFolder::handOver()
{
    FileFolder page;
    page.ProcessFileFolderPath(m_folder);
    page.ProcessFileFolderPath(m_outside);
    // The same file again and a file of the folder: each path is handed over once.
    page.ProcessFileFolderPath(m_outside);
    page.ProcessFileFolderPath(m_folder + "/a.txt");
    QCOMPARE(page.getSelectedPathInfo().size(), 4);
    QList<APPWIPINGINFO> records = requestItems(page.getSelectedPathInfo());
    QMap<QString, APPWIPINGINFO> byPath;
    for (const APPWIPINGINFO& r : records)
        byPath.insert(r.path, r);
    QCOMPARE(records.size(), 8);
    QCOMPARE(byPath.size(), 8);
    // The sub-folder comes after its file, so it is empty when its turn comes;
    // the chosen folder itself follows, to take what the listing could not name.
    QCOMPARE(records.at(records.size() - 3).path, m_folder + "/sub");
    QCOMPARE(records.at(records.size() - 3).type, int(APPWIPINGINFO::Folder));
    QCOMPARE(records.at(records.size() - 2).path, m_folder);
    QCOMPARE(records.at(records.size() - 2).type, int(APPWIPINGINFO::Folder));
    QVERIFY(byPath.contains(m_folder + "/.hidden"));
    QCOMPARE(byPath.value(m_folder + "/empty").type, int(APPWIPINGINFO::Folder));
    QCOMPARE(byPath.value(m_folder + "/link").type, int(APPWIPINGINFO::File));
    QCOMPARE(byPath.value(m_folder + "/link").size, qint64(0));
    QCOMPARE(byPath.value(m_folder + "/sub/b.dat").size, qint64(500));
    QCOMPARE(page.chosenPaths(), QStringList({m_folder, m_outside, m_outside, m_folder + "/a.txt"}));

    // Unchecked rows drop out, and the folder list is rebuilt, not added to.
    for (int row : {0, 2, 3})
        tableOf(page)->item(row, 0)->setCheckState(Qt::Unchecked);
    const QList<SelectedPathInfo> rows = page.getSelectedPathInfo();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().path, m_outside);
    QVERIFY(rows.first().isFile);
    records = requestItems(rows);
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().path, m_outside);
    QCOMPARE(page.chosenPaths(), QStringList({m_outside}));
}

void TestFileFolder::handOverWithNothingChecked()
{
    FileFolder page;
    page.ProcessFileFolderPath(m_outside);
    tableOf(page)->item(0, 0)->setCheckState(Qt::Unchecked);
    DialogScript answers;
    answers.answer(0);
    QVERIFY(page.getSelectedPathInfo().isEmpty());
    QCOMPARE(answers.texts().size(), 1);
    QVERIFY(answers.lastText().contains(QStringLiteral("Select files/ folders to erase.")));
    QVERIFY(page.chosenPaths().isEmpty());
}

void TestFileFolder::dropStopsAtSystemPath()
{
    FileFolder page;
    auto* mime = new QMimeData;
    mime->setText(QUrl::fromLocalFile(m_folder + "/a.txt").toString() + "\n" +
                  QStringLiteral("/etc/passwd\n") + m_outside + "\n");
    DialogScript answers;
    answers.answer(0);
    QVERIFY(!drop(page, mime));
    QCOMPARE(tableOf(page)->rowCount(), 1);
    QCOMPARE(tableOf(page)->item(0, 1)->text(), m_folder + "/a.txt");
    QVERIFY(answers.lastText().contains(QStringLiteral("System files will not be added")));
    delete mime;
}

void TestFileFolder::addDialogTakesEverySelectedItem()
{
    // Several files chosen at once are all added; a protected one among them
    // is refused with one message and does not stop the others.
    FileFolder page;
    DialogScript answers;
    answers.answer(0);
    page.addChosenPaths({m_folder + "/a.txt", QStringLiteral("/etc/passwd"), m_folder + "/sub/b.dat"});
    QCOMPARE(tableOf(page)->rowCount(), 2);
    QCOMPARE(tableOf(page)->item(0, 1)->text(), m_folder + "/a.txt");
    QCOMPARE(tableOf(page)->item(1, 1)->text(), m_folder + "/sub/b.dat");
    QCOMPARE(answers.texts().size(), 1);
    // A long path is shortened in the middle on screen; its tool tip holds all of it.
    QCOMPARE(tableOf(page)->textElideMode(), Qt::ElideMiddle);
    QCOMPARE(tableOf(page)->item(1, 1)->toolTip(), m_folder + "/sub/b.dat");
}

void TestFileFolder::dropKeepsExactFileNames_data()
{
    QTest::addColumn<QByteArray>("dropped");   // the dropped item's name, as bytes
    QTest::addColumn<QByteArray>("lookAlike"); // a sibling with a name that looks the same
    QTest::addColumn<bool>("exactNames");      // the process carries every name exactly
    QTest::addColumn<QStringList>("row");      // folders, files and size of the added row; none: refused
    // "notes " and "notes" are two files: dropping the first must never name the second.
    QTest::newRow("trailing space") << QByteArray("notes ") << QByteArray("notes") << false
                                    << QStringList{"0", "1", "1 KB"};
    // Without exact names "top\xff" reads as "top" + U+FFFD, the other folder: it is refused, said once.
    QTest::newRow("not UTF-8, names not carried exactly")
        << QByteArray("top\xff") << QByteArray("top\xef\xbf\xbd") << false << QStringList{};
    // With them the folder is added under its own bytes, counted with every entry in it.
    QTest::newRow("not UTF-8") << QByteArray("top\xff") << QByteArray("top\xef\xbf\xbd") << true
                               << QStringList{"1", "3", "3.5 KB"};
}

void TestFileFolder::dropKeepsExactFileNames()
{
    QFETCH(QByteArray, dropped);
    QFETCH(QByteArray, lookAlike);
    QFETCH(bool, exactNames);
    QFETCH(QStringList, row);
    if (exactNames)
        FileNames::useExactNames();
    const QByteArray base = QFile::encodeName(home()) + "/exact-" + QTest::currentDataTag() + '/';
    const QByteArray path = base + dropped;
    if (dropped.startsWith("top")) {
        QVERIFY(TestRoot::writeBytesFile(path + "/a.txt", 1000));
        QVERIFY(TestRoot::writeBytesFile(path + "/in\xfe", 2000));
        QVERIFY(TestRoot::writeBytesFile(path + "/sub\xfd/b", 500));
        QVERIFY(TestRoot::writeBytesFile(base + lookAlike + "/keep", 10));
    } else {
        QVERIFY(TestRoot::writeBytesFile(path, 1000));
        QVERIFY(TestRoot::writeBytesFile(base + lookAlike, 10));
    }
    FileFolder page;
    QMimeData mime;
    // As a file manager sends it: the name's bytes, percent-encoded.
    mime.setData(QStringLiteral("text/uri-list"), "file://" + path.toPercentEncoding("/") + "\r\n");
    DialogScript answers;
    answers.answer(0);
    QVERIFY(drop(page, &mime));
    if (row.isEmpty()) {
        QCOMPARE(tableOf(page)->rowCount(), 0);
        QVERIFY(answers.lastText().contains(QStringLiteral("their names cannot be read exactly")));
        return;
    }
    QCOMPARE(tableOf(page)->rowCount(), 1);
    QCOMPARE(QFile::encodeName(tableOf(page)->item(0, 1)->text()), path);
    QCOMPARE(rowTexts(page, 0).mid(2), row);
    QVERIFY(answers.texts().isEmpty());
}

void TestFileFolder::dropIgnoresPlainText()
{
    FileFolder page;
    auto* mime = new QMimeData;
    mime->setText(QStringLiteral("hello world\nDocs/a.txt\n") + QUrl::fromLocalFile(m_outside).toString());
    QVERIFY(drop(page, mime));
    QCOMPARE(tableOf(page)->rowCount(), 1);
    QCOMPARE(tableOf(page)->item(0, 1)->text(), m_outside);
    delete mime;
}

void TestFileFolder::textDropTakesLinesExactly_data()
{
    QTest::addColumn<QStringList>("names");     // the files named in the text, one a line
    QTest::addColumn<QString>("lineEnd");       // what ends each line
    QTest::addColumn<QStringList>("lookAlikes"); // siblings whose names look the same
    QTest::addColumn<QStringList>("rows");      // the names of the rows added, in order
    QTest::newRow("trailing space and tab, as an editor gives them")
        << QStringList{"sp ace ", "trail\t", " lead"} << "\n" << QStringList{"sp ace", "trail", "lead"}
        << QStringList{"sp ace ", "trail\t", " lead"};
    QTest::newRow("as a terminal on another system gives them")
        << QStringList{"sp ace ", "trail\t"} << "\r\n" << QStringList{"sp ace", "trail"}
        << QStringList{"sp ace ", "trail\t"};
    // Text cannot carry a name with a line end inside: neither piece is taken.
    QTest::newRow("line end inside a name")
        << QStringList{"new\nline", "plain"} << "\n" << QStringList{"new", "line"} << QStringList{"plain"};
}

void TestFileFolder::textDropTakesLinesExactly()
{
    QFETCH(QStringList, names);
    QFETCH(QString, lineEnd);
    QFETCH(QStringList, lookAlikes);
    QFETCH(QStringList, rows);
    const QString base = home() + QStringLiteral("/text-drop/") + QTest::currentDataTag() + QLatin1Char('/');
    for (const QString& name : names + lookAlikes)
        QVERIFY(TestRoot::writeFile(base + name, QByteArray(100, 'x')));
    QString text;
    for (const QString& name : names)
        text += base + name + lineEnd;
    FileFolder page;
    auto* mime = new QMimeData;
    mime->setText(text);
    DialogScript answers;
    answers.answer(0);
    QVERIFY(drop(page, mime));
    delete mime;
    QStringList added;
    for (int r = 0; r < tableOf(page)->rowCount(); ++r)
        added << tableOf(page)->item(r, 1)->text().mid(base.size());
    QCOMPARE(added, rows);
    QCOMPARE(answers.texts().isEmpty(), rows.size() == names.size());
}

void TestFileFolder::searchTerms_data()
{
    QTest::addColumn<QString>("names");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("substring, any case") << "A.T" << QStringList{"Docs/a.txt"};
    QTest::newRow("empty terms dropped") << "b.dat;;" << QStringList{"Docs/sub/b.dat"};
    QTest::newRow("wildcard") << "a*xt" << QStringList{"Docs/a.txt"};
    QTest::newRow("two terms, one file once") << "txt;a.t" << QStringList{"Docs/a.txt"};
    QTest::newRow("term order") << "dat;txt" << QStringList{"Docs/sub/b.dat", "Docs/a.txt"};
    QTest::newRow("no match") << "zzz" << QStringList{};
    QTest::newRow("separators only") << ";;" << QStringList{};
}

void TestFileFolder::searchTerms()
{
    QFETCH(QString, names);
    QFETCH(QStringList, found);
    QStringList expected;
    for (const QString& f : found)
        expected << home() + "/" + f;
    QCOMPARE(FileSearchTask::search(m_folder, FileSearchTask::splitTerms(names)), expected);
}

void TestFileFolder::searchThroughPage()
{
    FileFolder page;
    QSignalSpy done(&page, &FileFolder::searchFinished);
    // The data folder's files and root-prefixed system files are found but never added.
    QVERIFY(TestRoot::writeFile(VantorApp::dataFolder() + "/notes.conf", "x"));
    QVERIFY(TestRoot::writeFile(home() + "/mine.conf", "x"));
    page.ProcessFileSearchErasePath(m_root.base(), QStringLiteral("conf"));
    QVERIFY(page.searchRunning() || done.count() == 1);
    QVERIFY(done.wait(TimeBounds::kHangMs) || done.count() == 1);
    QCOMPARE(tableOf(page)->rowCount(), 1);
    QCOMPARE(tableOf(page)->item(0, 1)->text(), home() + "/mine.conf");
}

void TestFileFolder::searchCancelled()
{
    FileFolder page;
    QSignalSpy done(&page, &FileFolder::searchFinished);
    page.ProcessFileSearchErasePath(m_root.base(), QStringLiteral("a"));
    page.cancelSearch();
    QTest::qWait(100);
    QCOMPARE(done.count(), 0);
    QCOMPARE(tableOf(page)->rowCount(), 0);
    QVERIFY(!page.searchRunning());
}

void TestFileFolder::searchDialogChecks()
{
    Search_erase dialog;
    QSignalSpy request(&dialog, &Search_erase::ProcessFileFolderPathForSearchErase);
    auto* names = dialog.findChild<QLineEdit*>(QStringLiteral("textEdit"));
    DialogScript answers;

    // Too long: one message, the first 64 characters stay.
    answers.answer(0);
    names->setText(QString(70, QLatin1Char('n')));
    QCOMPARE(answers.texts().size(), 1);
    QCOMPARE(names->text(), QString(64, QLatin1Char('n')));

    // A system folder is refused as the location; a user folder is taken.
    answers.answer(0);
    dialog.setChosenLocation(QStringLiteral("/usr/share"));
    QCOMPARE(dialog.location(), QString());
    dialog.setChosenLocation(m_folder);
    QCOMPARE(dialog.location(), m_folder);
    // The user's own home folder is a place to search in, though never erased whole.
    dialog.setChosenLocation(QDir::homePath());
    QCOMPARE(dialog.location(), QDir::homePath());
    QVERIFY(VantorApp::RestrictSystemFolder(QDir::homePath()));
    dialog.setChosenLocation(m_folder);

    // Three "*" in one name are refused; two in each of several names pass.
    QVERIFY(dialog.CheckSeprator(QStringLiteral("a*b*c;;x*y;*z;w*")));
    answers.answer(0);
    QVERIFY(!dialog.CheckSeprator(QStringLiteral("ok;a*b*c*d")));
    QCOMPARE(answers.texts().size(), 3);

    names->setText(QStringLiteral("rep;x"));
    dialog.FileSearchNext();
    QCOMPARE(request.count(), 1);
    QCOMPARE(request.first().at(0).toString(), m_folder);
    QCOMPARE(request.first().at(1).toString(), QStringLiteral("rep;x"));

    // Return in the name field neither searches nor closes.
    dialog.show();
    QTest::keyClick(names, Qt::Key_Return);
    QCOMPARE(request.count(), 1);
    QVERIFY(dialog.isVisible());
}

void TestFileFolder::searchButtonLooksDisabled_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestFileFolder::searchButtonLooksDisabled()
{
    // A search that cannot start yet must not look like one that can.
    QFETCH(bool, dark);
    Search_erase dialog;
    if (dark)
        dialog.Darktheme();
    else
        dialog.whitetheme();
    auto* search = dialog.findChild<QPushButton*>(QStringLiteral("ok_searchbtn"));
    QVERIFY(search);
    search->setEnabled(true);
    const QImage enabled = search->grab().toImage();
    search->setEnabled(false);
    const QImage disabled = search->grab().toImage();
    const QPoint middle(enabled.width() / 4, enabled.height() / 2);
    QVERIFY(enabled.pixelColor(middle) != disabled.pixelColor(middle));
}

void TestFileFolder::addItemsOnlyUnderAList_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The empty page shows its drop area with its own button; "Add Items" belongs
// under a list, in either look and after the look changes.
void TestFileFolder::addItemsOnlyUnderAList()
{
    QFETCH(bool, dark);
    Theme::apply(dark ? 1 : 0);
    FileFolder page;
    page.show();
    page.render();
    auto* add = page.findChild<QPushButton*>(QStringLiteral("pushButton_AddItems_2"));
    QVERIFY(!add->isVisible());
    Theme::apply(dark ? 0 : 1);
    page.themechange2();
    QVERIFY(!add->isVisible());
    Theme::apply(dark ? 1 : 0);
    page.themechange2();
    QVERIFY(!add->isVisible());
    DialogScript answers;
    page.addChosenPaths({m_folder + "/a.txt"});
    QVERIFY(add->isVisible());
    page.themechange2();
    QVERIFY(add->isVisible());
    Theme::apply(0);
}

void TestFileFolder::pageFollowsTheLook()
{
    // Themed each time it is shown: the look of the moment, whatever it had before.
    FileFolder page;
    page.show();
    for (const bool dark : {false, true, true, false}) {
        Theme::apply(dark ? 1 : 0);
        page.themechange2();
        const Theme::Sheets sheet("FileFolder", dark);
        QCOMPARE(tableOf(page)->styleSheet(), sheet("table"));
        QCOMPARE(page.findChild<QPushButton*>(QStringLiteral("pushButton_AddItems"))->styleSheet(), sheet("button"));
        // Its search dialog too.
        Search_erase* search = page.searchDialog();
        QVERIFY(search);
        QCOMPARE(search->findChild<QWidget*>(QStringLiteral("central_widget"))->styleSheet(),
                 Theme::Sheets("Search_erase", dark)("central"));
    }
}

// The page makes its search dialog when it is first asked for; one made after
// a language change reads and is set as one made before it, which heard of it.
void TestFileFolder::searchDialogMadeAfterLanguageChange()
{
    VantorApp* app = VantorApp::GetInstance();
    const bool startupComplete = app->m_bStartupComplete;
    app->m_bStartupComplete = true;
    FileFolder early;
    Search_erase* before = early.searchDialog();
    FileFolder late;
    QVERIFY(!late.findChild<Search_erase*>());
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("LANG_DE"), QStringLiteral(VANTOR_INNER_RESOURCES_DIR "/Translation/DE")));
    QCoreApplication::installTranslator(&translator);
    app->setLanguageType(LangGerman);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    Search_erase* made = late.searchDialog();

    auto shown = [](QWidget* dialog) {
        QStringList state;
        QList<QWidget*> widgets = dialog->findChildren<QWidget*>();
        widgets.prepend(dialog);
        for (QWidget* w : qAsConst(widgets)) {
            QString text;
            if (auto* label = qobject_cast<QLabel*>(w))
                text = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                text = button->text();
            // Where a window sits on the screen is no part of its look.
            const QPoint at = w->isWindow() ? QPoint() : w->pos();
            state << w->objectName() + " | " + w->styleSheet() + " | " + w->font().toString() + " | " + text +
                         QStringLiteral(" | %1,%2 %3x%4").arg(at.x()).arg(at.y()).arg(w->width()).arg(w->height());
        }
        return state;
    };
    const QStringList heard = shown(before);
    const QStringList after = shown(made);
    QCoreApplication::removeTranslator(&translator);
    app->setLanguageType(LangEnglish);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    app->m_bStartupComplete = startupComplete;
    QCOMPARE(after, heard);
}

QTEST_MAIN(TestFileFolder)
#include "tst_filefolder.moc"
