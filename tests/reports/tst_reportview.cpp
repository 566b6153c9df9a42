#include "ReportFixture.h"

#include "startup/Startup.h"
#include "cloud/VantorCloudService.h"
#include "reports/Preview.h"
#include "reports/ReportSettings.h"
#include "reports/ReportsaveDialog.h"
#include "reports/reportview.h"
#include "engine/MainWipeThread.h"
#include "run/CloudPoster.h"
#include "run/RunController.h"
#include "support/CloudLimits.h"
#include "support/DbRows.h"
#include "support/LaunchRecorder.h"
#include "support/LoopbackHttpServer.h"
#include "support/ModalAnswerer.h"
#include "support/TestRoot.h"
#include "support/TimeBounds.h"
#include "widgets/BusyWork.h"

#include "theme/Theme.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QScopeGuard>
#include <QSemaphore>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableWidget>
#include <QLabel>
#include <QtTest>

#include <unistd.h>

// The report list page, its upload and the save and settings dialogs, on a
// real records file and a real HTTP server.
class TestReportView : public QObject
{
    Q_OBJECT

private:
    TestRoot m_root;
    LoopbackHttpServer m_server;
    LocalDb m_db;
    const QByteArray m_base = "/api/VantorFileIn/";
    const QString kFailed = QStringLiteral(
        "Failed to sync erasure report. Connect the app to Vantor cloud account and sync again.");

    static QStringList column(const reportview& page, int c)
    {
        QStringList texts;
        for (int row = 0; row < page.tableWidget_Report->rowCount(); ++row)
            texts << page.tableWidget_Report->item(row, c)->text();
        return texts;
    }

    static int rowOf(const reportview& page, const QString& id)
    {
        return column(page, reportview::ColId).indexOf(id);
    }

    // The entries of the filter list that would be cut when chosen; each is
    // saved as a picture into $VANTOR_GRAB when set.
    static QStringList cutFilterEntries(const reportview& page, const QString& grabName)
    {
        QComboBox* filter = page.comboBox_Report;
        QStyleOptionComboBox option;
        option.initFrom(filter);
        option.subControls = QStyle::SC_All;
        const QStyle* style = filter->style();
        const int room =
            style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, filter).width();
        QStringList cut;
        for (int i = 0; i < filter->count(); ++i) {
            if (qEnvironmentVariableIsSet("VANTOR_GRAB")) {
                filter->setCurrentIndex(i);
                filter->grab().save(qEnvironmentVariable("VANTOR_GRAB") +
                                    QStringLiteral("/filter-%1-%2.png").arg(grabName).arg(i));
            }
            if (filter->fontMetrics().horizontalAdvance(filter->itemText(i)) > room - 2)
                cut << filter->itemText(i);
        }
        return cut;
    }

    static QString stored(const QString& sql)
    {
        LocalDb::Connection c(QStringLiteral("check"));
        QSqlQuery q(c.db());
        return q.exec(sql) && q.next() ? q.value(0).toString() : QStringLiteral("<none>");
    }

    // Clicks the Upload cell of a row and waits for the upload to end.
    static void upload(reportview& page, const QString& id)
    {
        QSignalSpy done(&page, &reportview::uploadFinished);
        page.on_myTableWidgetWindow_cellClicked(rowOf(page, id), reportview::ColUpload);
        if (page.uploading())
            QVERIFY(done.wait(TimeBounds::kHangMs));
    }

    // The cloud numbers the run with the first answer and takes its
    // documents with the second; the app is connected to it.
    void cloudAnswers(const QByteArray& numbered, int documentsStatus = 200,
                      const QByteArray& documents = "Success")
    {
        m_server.setResponse(m_base + "VantorFileInitialData", 200, numbered);
        m_server.setResponse(m_base + "VantorFileLiveData", documentsStatus, documents);
        VantorApp::GetInstance()->setCloudConnected(1);
    }

    // A second Upload of a synced row says so and posts nothing.
    void uploadAgainPostsNothing(reportview& page, ModalAnswerer& answers, const QString& id)
    {
        answers.clear();
        m_server.clearRequests();
        upload(page, id);
        QTRY_COMPARE(answers.messages(),
                     QStringList{"Upload Report|Erasure report already synced with Vantor cloud."});
        QVERIFY(m_server.requests().isEmpty());
    }

    // Adds runs "Many0" ... of 2025, ten minutes apart, in one transaction.
    static bool addRuns(int count)
    {
        bool ok = false;
        {
            QSqlDatabase sql = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("many"));
            sql.setDatabaseName(LocalDb::databasePath());
            ok = sql.open() && sql.transaction();
            QSqlQuery insert(sql);
            ok = ok && insert.prepare(QStringLiteral("INSERT INTO ProcessInfo VALUES (?, '3', '3', '0', ?, ?, 2, 1, "
                                                     "'Completed', 0)"));
            for (int i = 0; ok && i < count; ++i) {
                const QString start = QDateTime(QDate(2025, 1, 1), QTime(0, 0)).addSecs(600 * i).toString(
                    QStringLiteral("yyyy-MM-dd hh:mm:ss"));
                insert.addBindValue(QStringLiteral("Many%1").arg(i));
                insert.addBindValue(start);
                insert.addBindValue(start);
                ok = insert.exec();
            }
            ok = ok && sql.commit();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("many"));
        return ok;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QVERIFY(m_server.isListening());
        qputenv("VANTOR_CLOUD_API", m_server.url(QString::fromLatin1(m_base)).toUtf8());
        CloudLimits::generous();
        // Dates show as the interface language writes them, as the program sets it at start.
        QLocale::setDefault(VantorApp::localeOf(LangEnglish));
    }

    void init()
    {
        QVERIFY(ReportFixture::seed(m_db));
        VantorApp::GetInstance()->setCloudConnected(0);
        m_server.clearRequests();
    }

    void listFiltersAndOrder_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("searchButton");
        QTest::addColumn<QStringList>("ids");
        const QDate first(2026, 3, 1);
        QTest::newRow("search all, one day to 23:59:59")
            << first << first << 0 << true << QStringList{"Local1", "Local5"};
        QTest::newRow("search all, next day from 00:00:00")
            << first.addDays(1) << first.addDays(1) << 0 << true << QStringList{"Local2"};
        QTest::newRow("search files")
            << QDate(2022, 12, 1) << first.addDays(5) << 1 << true << QStringList{"Local1"};
        QTest::newRow("search traces")
            << QDate(2022, 12, 1) << first.addDays(5) << 2 << true << QStringList{"Local2"};
        QTest::newRow("search free space")
            << QDate(2022, 12, 1) << first.addDays(5) << 3 << true << QStringList{"Local3"};
        QTest::newRow("from after to") << first.addDays(1) << first << 0 << true << QStringList{};
        QTest::newRow("refresh all ignores dates")
            << first.addDays(1) << first << 0 << false
            << QStringList{"Local2", "Local1", "Local5", "Local3", "123456"};
        QTest::newRow("refresh files keeps dates")
            << first.addDays(1) << first << 1 << false << QStringList{};
    }

    void listFiltersAndOrder()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(int, kind);
        QFETCH(bool, searchButton);
        QFETCH(QStringList, ids);
        reportview page;
        page.dateEdit_ReportFrom->setDate(from);
        page.dateEdit_ReportTo->setDate(to);
        page.comboBox_Report->setCurrentIndex(kind);
        if (searchButton)
            page.OnSearchReportButton();
        else
            page.OnSearchReport();
        QCOMPARE(column(page, reportview::ColId), ids);
    }

    void rowTexts()
    {
        reportview page;
        page.OnSearchReport();
        QCOMPARE(page.tableWidget_Report->columnCount(), 10);
        QCOMPARE(column(page, reportview::ColType),
                 (QStringList{"Traces", "File & Folders", "3", "Free Space", "Schedule Erasure"}));
        // An interrupted run keeps its empty status, in both listings.
        QCOMPARE(column(page, reportview::ColStatus).first(), QString());
        page.dateEdit_ReportFrom->setDate(QDate(2026, 3, 2));
        page.OnSearchReportButton();
        QCOMPARE(column(page, reportview::ColStatus), QStringList{QString()});
        QCOMPARE(page.tableWidget_Report->item(0, reportview::ColCheck)->checkState(), Qt::Unchecked);
        QVERIFY(!(page.tableWidget_Report->item(0, reportview::ColId)->flags() & Qt::ItemIsEditable));
    }

    // Thousands of runs are read beside the window: it repaints and answers
    // meanwhile, the busy sign shown, and the list then holds them all,
    // latest first.
    void manyRunsReadWhileTheWindowAnswers()
    {
        QVERIFY(addRuns(5000));
        reportview page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QStringList order;
        QSemaphore held;
        BusyWork::beforeWork = [&held] { held.tryAcquire(1, TimeBounds::kHangMs); };
        const auto unhold = qScopeGuard([] { BusyWork::beforeWork = nullptr; });
        QTimer::singleShot(0, &page, [&] {
            const QWidget* modal = QApplication::activeModalWidget();
            order << QStringLiteral("window answered, busy sign %1")
                         .arg(modal && modal->inherits("AnimationWindow") && modal->isVisible() ? "shown" : "missing");
            held.release();
        });
        page.OnSearchReport();
        order << QStringLiteral("%1 rows").arg(page.tableWidget_Report->rowCount());
        QCOMPARE(order, QStringList({QStringLiteral("window answered, busy sign shown"), QStringLiteral("5005 rows")}));
        // After the five runs of 2026, the 5000 of 2025, latest first.
        QCOMPARE(page.tableWidget_Report->item(5, reportview::ColId)->text(), QStringLiteral("Many4999"));
        QCOMPARE(page.tableWidget_Report->item(5004, reportview::ColId)->text(), QStringLiteral("Many0"));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Of many reports saved, the message names the first ten and counts the
    // rest, all in the folder it names.
    void manyReportsSavedToldBriefly()
    {
        QVERIFY(addRuns(30));
        QStringList ids;
        for (int i = 0; i < 30; ++i)
            ids << QStringLiteral("Many%1").arg(i);
        VantorApp::GetInstance()->m_reportIdsToSave = ids;
        ModalAnswerer answers;
        QTemporaryDir out;
        auto* dialog = new ReportsaveDialog(nullptr);
        dialog->comboBox->setCurrentIndex(1);
        dialog->lineEdit->setText(out.path());
        dialog->OnButtonSaveFile();
        QTRY_COMPARE_WITH_TIMEOUT(answers.messages().size(), 1, TimeBounds::kHangMs);
        QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), 30);
        QStringList lines = answers.messages().first().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 12);
        QCOMPARE(lines.takeLast(), QStringLiteral("... and 20 more in the same folder."));
        for (const QString& line : lines.mid(1))
            QVERIFY2(QFileInfo(line).isFile() && QFileInfo(line).absolutePath() == out.path(), qPrintable(line));
    }

    void typedDateDigits_data()
    {
        QTest::addColumn<bool>("to");   // the "To" field, else "From"
        QTest::addColumn<bool>("last"); // clicked in the field's last section, else its first
        QTest::newRow("from, first section") << false << false;
        QTest::newRow("to, last section") << true << true;
    }

    // A date is typed where its field was clicked, as Tab would select it:
    // the section clicked in is already full, and the digits replace it.
    void typedDateDigits()
    {
        QFETCH(bool, to);
        QFETCH(bool, last);
        reportview page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QDateEdit* field = to ? page.dateEdit_ReportTo : page.dateEdit_ReportFrom;
        const QDate start(2026, 12, 28); // every section full
        field->setDate(start);
        auto* text = field->findChild<QLineEdit*>();
        QVERIFY(text);
        const QPoint place(last ? text->width() - 4 : 8, text->height() / 2);
        QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, place);
        QVERIFY(field->hasFocus());
        const QDateTimeEdit::Section section = field->sectionAt(last ? field->sectionCount() - 1 : 0);
        QString typed = "05";
        QDate date = start;
        if (section == QDateTimeEdit::DaySection) {
            date.setDate(2026, 12, 5);
        } else if (section == QDateTimeEdit::MonthSection) {
            date.setDate(2026, 5, 28);
        } else if (section == QDateTimeEdit::YearSection) {
            // As many digits as the language writes a year with.
            typed = QStringLiteral("2024").right(field->sectionText(section).size());
            date.setDate(2024, 12, 28);
        } else {
            QFAIL(qPrintable(field->displayFormat()));
        }
        QTest::keyClicks(field, typed);
        QCOMPARE(field->date(), date);
    }

    void saveNeedsSelection()
    {
        ModalAnswerer answers;
        reportview page;
        page.OnClickedReportSave();
        QTRY_COMPARE(answers.messages(), QStringList{"Save Report|You need to select report to save."});
    }

    void saveTickedReports()
    {
        reportview page;
        page.OnSearchReport();
        for (const char* id : {"Local1", "Local3", "123456"})
            page.tableWidget_Report->item(rowOf(page, QLatin1String(id)), 0)->setCheckState(Qt::Checked);
        page.OnClickedReportSave();
        // The list follows the table, newest first.
        QCOMPARE(VantorApp::GetInstance()->m_reportIdsToSave, (QStringList{"Local1", "Local3", "123456"}));
        ReportsaveDialog* shown = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            shown = shown ? shown : qobject_cast<ReportsaveDialog*>(w);
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(shown->windowModality(), Qt::ApplicationModal);
        delete shown;

        ModalAnswerer answers;
        QTemporaryDir out;
        // Saving closes the dialog, which then deletes itself, as the page's dialogs do.
        auto save = [&out] {
            auto* dialog = new ReportsaveDialog(nullptr);
            dialog->comboBox->setCurrentIndex(1);
            dialog->lineEdit->setText(out.path());
            dialog->OnButtonSaveFile();
        };
        save();
        QTRY_COMPARE(answers.messages().size(), 1);
        // The message names every file written, with its whole path.
        QStringList written;
        for (const QFileInfo& file : QDir(out.path()).entryInfoList(QDir::Files, QDir::Name))
            written << file.absoluteFilePath();
        QCOMPARE(written.size(), 3);
        QStringList named = answers.messages().first().split(QLatin1Char('\n'));
        QCOMPARE(named.takeFirst(), QStringLiteral("Save Complete|Selected report saved successfully."));
        named.sort();
        QCOMPARE(named, written);
        // A second save replaces the reports of the same name (the same
        // second; a save may cross into the next one between two reports) or
        // adds its own; it never numbers a copy.
        save();
        QTRY_COMPARE(answers.messages().size(), 2);
        QStringList again = answers.messages().at(1).split(QLatin1Char('\n'));
        again.removeFirst();
        QCOMPARE(again.size(), 3);
        QStringList after;
        for (const QFileInfo& file : QDir(out.path()).entryInfoList(QDir::Files, QDir::Name))
            after << file.absoluteFilePath();
        int added = 0;
        for (const QString& path : qAsConst(again)) {
            QVERIFY2(after.contains(path), qPrintable(path));
            added += written.contains(path) ? 0 : 1;
        }
        QCOMPARE(after.size(), 3 + added);
        QVERIFY2(after.filter(QStringLiteral(" (2).")).isEmpty(), qPrintable(after.join(QLatin1Char('\n'))));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void saveFailuresNamed_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QString()
                               << "Invalid Location|Select a valid location path to save the report.";
        QTest::newRow("root") << "/"
                              << "Invalid Location|Select a valid location path to save the report.\n/";
        QTest::newRow("unwritable")
            << "LOCKED"
            << "Save Report|These reports could not be saved in the chosen folder: Local1, "
               "Local999\nLOCKED";
        QTest::newRow("missing folder")
            << "MISSING" << "Invalid Location|Select a valid location path to save the report.\nMISSING";
    }

    void saveFailuresNamed()
    {
        QFETCH(QString, folder);
        QFETCH(QString, message);
        QTemporaryDir locked;
        if (folder == QLatin1String("LOCKED")) {
            // Root passes permission bits; nobody can add a file to this folder.
            folder = geteuid() == 0 ? QStringLiteral("/proc/self") : locked.path();
            QFile::setPermissions(locked.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            message.replace(QLatin1String("LOCKED"), folder);
        } else if (folder == QLatin1String("MISSING")) {
            folder = locked.path() + QStringLiteral("/gone");
            message.replace(QLatin1String("MISSING"), folder);
        }
        VantorApp::GetInstance()->m_reportIdsToSave = QStringList{"Local1", "Local999"};
        ModalAnswerer answers;
        ReportsaveDialog dialog;
        answers.leaveOpen(&dialog);
        dialog.show();
        dialog.lineEdit->setText(folder);
        dialog.OnButtonSaveFile();
        QTRY_COMPARE(answers.messages(), QStringList{message});
        QVERIFY(dialog.isVisible()); // another folder can be tried
        QFile::setPermissions(locked.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void startFolder_data()
    {
        QTest::addColumn<QByteArray>("userDirs"); // the desktop's user-dirs.dirs, empty for none
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("expected");
        const QByteArray german = "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
        QTest::newRow("desktop as the desktop names it")
            << german << QStringList{"Schreibtisch", "Dokumente", "Desktop"} << "Schreibtisch";
        QTest::newRow("named desktop missing") << german << QStringList{"Dokumente", "Desktop"} << "Dokumente";
        QTest::newRow("plain desktop") << QByteArray() << QStringList{"Desktop", "Documents"} << "Desktop";
        QTest::newRow("documents only") << QByteArray() << QStringList{"Documents"} << "Documents";
        QTest::newRow("neither") << german << QStringList{} << "";
    }

    // The field starts in a folder that exists, never in a missing ~/Desktop.
    void startFolder()
    {
        QFETCH(QByteArray, userDirs);
        QFETCH(QStringList, existing);
        QFETCH(QString, expected);
        const QString home = m_root.home();
        const QString config = home + QStringLiteral("/.config/user-dirs.dirs");
        QFile::remove(config);
        if (!userDirs.isEmpty())
            QVERIFY(TestRoot::writeFile(config, userDirs));
        for (const char* name : {"Schreibtisch", "Dokumente", "Desktop", "Documents"})
            QDir(home).rmdir(QLatin1String(name));
        for (const QString& name : existing)
            QVERIFY(QDir(home).mkpath(name));
        const QString want = expected.isEmpty() ? home : home + QLatin1Char('/') + expected;
        QCOMPARE(ReportsaveDialog::defaultFolder(), want);
        ReportsaveDialog dialog;
        QCOMPARE(dialog.lineEdit->text(), want);
        QFile::remove(config);
        for (const QString& name : existing)
            QDir(home).rmdir(name);
    }

    // A folder typed into the field is used, and the next save starts there.
    void typedFolderKept()
    {
        const QString folder = m_root.home() + QStringLiteral("/saved reports");
        QVERIFY(QDir().mkpath(folder));
        VantorApp::GetInstance()->m_reportIdsToSave = QStringList{"Local1"};
        ModalAnswerer answers;
        auto* dialog = new ReportsaveDialog(nullptr);
        answers.leaveOpen(dialog);
        dialog->show();
        QVERIFY(!dialog->lineEdit->isReadOnly());
        dialog->lineEdit->clear();
        QTest::keyClicks(dialog->lineEdit, QStringLiteral(" ~/saved reports "));
        dialog->OnButtonSaveFile();
        QTRY_COMPARE(answers.messages().size(), 1);
        const QStringList files = QDir(folder).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QCOMPARE(answers.messages().first(), "Save Complete|Selected report saved successfully.\n" + folder +
                                                 QLatin1Char('/') + files.first());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ReportsaveDialog next;
        QCOMPARE(next.lineEdit->text(), folder);
    }

    void enterSaves_data()
    {
        QTest::addColumn<QString>("focus"); // the object name of the widget with the focus
        QTest::addColumn<int>("key");
        QTest::newRow("Return in the folder field") << "lineEdit" << int(Qt::Key_Return);
        QTest::newRow("Enter on the file type") << "comboBox" << int(Qt::Key_Enter);
        QTest::newRow("Return on Save") << "pushButton_3" << int(Qt::Key_Return);
    }

    // Enter saves, wherever the focus is but on Browse: Save is the default button.
    void enterSaves()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QTemporaryDir out;
        VantorApp::GetInstance()->m_reportIdsToSave = QStringList{"Local1"};
        ModalAnswerer answers;
        auto* dialog = new ReportsaveDialog(nullptr);
        QPointer<ReportsaveDialog> alive(dialog);
        answers.leaveOpen(dialog);
        dialog->show();
        QApplication::setActiveWindow(dialog);
        QVERIFY(dialog->pushButton_3->isDefault());
        dialog->lineEdit->setText(out.path());
        QWidget* target = dialog->findChild<QWidget*>(focus);
        QVERIFY(target);
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QTRY_COMPARE(answers.messages().size(), 1);
        const QStringList files = QDir(out.path()).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QCOMPARE(answers.messages().first(), "Save Complete|Selected report saved successfully.\n" +
                                                 out.path() + QLatin1Char('/') + files.first());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!alive); // saved, the dialog closed
    }

    void columnsFitTheirTexts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("dark");
        const struct
        {
            const char* name;
            int language;
        } languages[] = {{"English", LangEnglish}, {"German", LangGerman},   {"Japanese", LangJapanese},
                         {"French", LangFrench},   {"Spanish", LangSpanish}, {"Italian", LangItalian},
                         {"Dutch", LangDutch}};
        for (bool dark : {false, true}) {
            for (const auto& l : languages)
                QTest::addRow("%s %s", l.name, dark ? "dark" : "light") << l.language << dark;
        }
    }

    // The list's columns are as wide as their texts: nothing is pushed out of
    // view and no heading or cell is cut, in every language and look.
    void columnsFitTheirTexts()
    {
        QFETCH(int, language);
        QFETCH(bool, dark);
        VantorApp* app = VantorApp::GetInstance();
        Startup::removeTranslators(app);
        app->setLanguageType(language);
        Startup::loadTranslators(app, QStringLiteral(VANTOR_INNER_RESOURCES_DIR));
        Theme::apply(dark ? 1 : 0);
        reportview page;
        page.show();
        page.DarkWhitetheme();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTableWidget* table = page.tableWidget_Report;
        QHeaderView* header = table->horizontalHeader();
        QCoreApplication::processEvents();
        QVERIFY(table->rowCount() > 0);
        if (qEnvironmentVariableIsSet("VANTOR_GRAB"))
            page.grab().save(qEnvironmentVariable("VANTOR_GRAB") + QStringLiteral("/list-%1-%2.png")
                                                                        .arg(language)
                                                                        .arg(dark ? "dark" : "light"));
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
        QVERIFY(header->sectionViewportPosition(reportview::ColUpload) + 20 <= table->viewport()->width());
        // The filter list is as wide as its longest entry: no entry is cut
        // when chosen, and the search button still follows it in its row.
        QCOMPARE(cutFilterEntries(page, QStringLiteral("%1-%2").arg(language).arg(dark)), QStringList());
        QVERIFY(page.comboBox_Report->geometry().right() < page.pushButton_Search->x());
        QVERIFY(page.pushButton_Search->geometry().right() <= page.comboBox_Report->parentWidget()->width());
        const QFontMetrics headerFont(header->font());
        const QFontMetrics cellFont(table->font());
        const char* const headings[] = {" ",           "Report ID", "Type",           "Date",    "Total Files",
                                        "Successful", "Failed",    "Process Status", "Preview", "Upload"};
        for (int c = 1; c < reportview::ColumnCount; ++c) {
            // The Preview and Upload headings read the same in every language.
            const QString full = c == reportview::ColPreview || c == reportview::ColUpload
                                     ? QString::fromLatin1(headings[c])
                                     : QCoreApplication::translate("reportview", headings[c]);
            const QTableWidgetItem* head = table->horizontalHeaderItem(c);
            // Every heading is there whole, on at most three lines, each of
            // which fits its section less its padding and divider.
            const QStringList lines = head->text().split(QLatin1Char('\n'));
            QVERIFY2(lines.size() <= 3, qPrintable(full));
            for (const QString& line : lines)
                QVERIFY2(headerFont.horizontalAdvance(line) <= header->sectionSize(c) - 5, qPrintable(full));
            QVERIFY2(header->height() >= lines.size() * headerFont.lineSpacing(), qPrintable(full));
            // Broken at a blank, after a hyphen or between two characters of
            // a script written without blanks: every character is there.
            QCOMPARE(lines.join(QString()).remove(QLatin1Char(' ')), QString(full).remove(QLatin1Char(' ')));
            QVERIFY(head->toolTip().isEmpty());
            // A link keeps its icon and its word, and the view sizes both
            // within the column.
            if (c == reportview::ColPreview || c == reportview::ColUpload)
                QVERIFY2(static_cast<QAbstractItemView*>(table)->sizeHintForColumn(c) <= table->columnWidth(c),
                         qPrintable(full));
            for (int row = 0; row < table->rowCount(); ++row) {
                const QTableWidgetItem* item = table->item(row, c);
                if (c == reportview::ColPreview || c == reportview::ColUpload) {
                    QVERIFY(!item->icon().isNull());
                    QCOMPARE(item->text(), item->data(Qt::AccessibleTextRole).toString());
                    continue;
                }
                // Every text is set whole on at most two lines of its column: none is cut.
                const QRect set = cellFont.boundingRect(QRect(0, 0, table->columnWidth(c) - 6, 10000),
                                                        Qt::TextWordWrap, item->text());
                QVERIFY2(qRound(double(set.height()) / cellFont.lineSpacing()) <= 2 &&
                             set.width() <= table->columnWidth(c) - 6,
                         qPrintable(item->text()));
                QVERIFY(item->toolTip().isEmpty());
            }
        }
        Theme::apply(0);
        Startup::removeTranslators(app);
        app->setLanguageType(LangEnglish);
        Startup::loadTranslators(app, QStringLiteral(VANTOR_INNER_RESOURCES_DIR));
    }

    // A page already open when the language changes takes the new words in
    // its texts and hint lines; its filter entries and column headings keep
    // the language the page was made in, and the rows listed stay as listed,
    // ticks kept, until the next search names them.
    void languageChangeKeepsHeadingsAndFilter()
    {
        VantorApp* app = VantorApp::GetInstance();
        reportview page;
        page.show();
        page.DarkWhitetheme();
        QTableWidget* table = page.tableWidget_Report;
        table->item(0, reportview::ColCheck)->setCheckState(Qt::Checked);
        const QStringList typesBefore = column(page, reportview::ColType);
        Startup::removeTranslators(app);
        app->setLanguageType(LangGerman);
        Startup::loadTranslators(app, QStringLiteral(VANTOR_INNER_RESOURCES_DIR));
        QCoreApplication::processEvents();
        const QString title = page.label_Report->text();
        const QString filter = page.comboBox_Report->itemText(1);
        const QString heading = table->horizontalHeaderItem(reportview::ColId)->text();
        const QStringList types = column(page, reportview::ColType);
        const QString search = page.pushButton_Search->toolTip();
        const Qt::CheckState ticked = table->item(0, reportview::ColCheck)->checkState();
        const QStringList cut = cutFilterEntries(page, QStringLiteral("switched"));
        Startup::removeTranslators(app);
        app->setLanguageType(LangEnglish);
        Startup::loadTranslators(app, QStringLiteral(VANTOR_INNER_RESOURCES_DIR));
        QCOMPARE(title, QStringLiteral("Berichte"));
        QCOMPARE(filter, QStringLiteral("Erase File Folders"));
        QCOMPARE(heading, QStringLiteral("Report ID"));
        QCOMPARE(types, typesBefore);
        QCOMPARE(search, QStringLiteral("Bericht suchen"));
        QCOMPARE(ticked, Qt::Checked);
        QCOMPARE(cut, QStringList());
    }

    void previewOpensTheReport()
    {
        LaunchRecorder launches;
        reportview page;
        page.OnSearchReport();
        page.on_myTableWidgetWindow_cellClicked(rowOf(page, "Local1"), reportview::ColId);
        QVERIFY(launches.opened().isEmpty());
        page.on_myTableWidgetWindow_cellClicked(rowOf(page, "Local1"), reportview::ColPreview);
        QCOMPARE(launches.opened().size(), 1);
        // The preview is that of the report clicked.
        QVERIFY(QString::fromUtf8(TestRoot::readFile(Preview::previewPath())).contains(QStringLiteral("Local1")));

        // With no program for it, the user learns the preview was made and where it is.
        QFile::remove(Preview::previewPath());
        launches.refuse();
        ModalAnswerer answers;
        page.on_myTableWidgetWindow_cellClicked(rowOf(page, "Local1"), reportview::ColPreview);
        QCOMPARE(answers.messages(), QStringList{"Preview Report|The report preview was saved as " +
                                                 Preview::previewPath() + ", but no program could open it."});
        QVERIFY(QFileInfo::exists(Preview::previewPath()));
    }

    void speaksTheInterfaceLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts"); // status, view link, upload link, "Report ID:"
        QTest::newRow("English") << int(LangEnglish)
                                 << QStringList{"Completed", "View", "Upload", "Report ID:"};
        QTest::newRow("German") << int(LangGerman)
                                << QStringList{"Abgeschlossen", "Ansehen", "Hochladen", "Berichts-ID:"};
        QTest::newRow("Japanese") << int(LangJapanese)
                                  << QStringList{QString::fromUtf8("完了"), QString::fromUtf8("表示"),
                                                 QString::fromUtf8("アップロード"),
                                                 QString::fromUtf8("レポート ID:")};
    }

    // The list and the preview speak the interface language; the XML report
    // keeps its element names and stored values in every language, and all
    // three are dated by the end of the run.
    void speaksTheInterfaceLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        VantorApp* app = VantorApp::GetInstance();
        QTemporaryDir out;
        QString englishXml;
        QVERIFY(ReportsaveDialog::OnCreateReportsinXML(QStringLiteral("Local1"), out.path(), &englishXml));
        Startup::removeTranslators(app);
        app->setLanguageType(language);
        Startup::loadTranslators(app, QStringLiteral(VANTOR_INNER_RESOURCES_DIR));

        reportview page;
        page.OnSearchReport();
        const int row = rowOf(page, QStringLiteral("Local1"));
        QCOMPARE(page.tableWidget_Report->item(row, reportview::ColStatus)->text(), texts.at(0));
        // The links' words, also where a cell shows the icon alone.
        QCOMPARE(page.tableWidget_Report->item(row, reportview::ColPreview)->data(Qt::AccessibleTextRole).toString(),
                 texts.at(1));
        QCOMPARE(page.tableWidget_Report->item(row, reportview::ColUpload)->data(Qt::AccessibleTextRole).toString(),
                 texts.at(2));

        LaunchRecorder launches;
        QVERIFY(Preview().OnCreateHTMLPreview(QStringLiteral("Local1")));
        const QString html = QString::fromUtf8(TestRoot::readFile(Preview::previewPath()));
        QVERIFY2(html.contains(texts.at(3)) && html.contains(texts.at(0)), qPrintable(html));
        const QString endOfRun = QStringLiteral("2026-03-01 23:00:00");
        QVERIFY(html.contains(QStringLiteral(">") + endOfRun + QStringLiteral("<")));

        QString xml;
        QVERIFY(ReportsaveDialog::OnCreateReportsinXML(QStringLiteral("Local1"), out.path(), &xml));
        Startup::removeTranslators(app);
        app->setLanguageType(LangEnglish);
        Startup::loadTranslators(app, QStringLiteral(VANTOR_INNER_RESOURCES_DIR));
        QCOMPARE(TestRoot::readFile(xml), TestRoot::readFile(englishXml));
        QVERIFY(TestRoot::readFile(xml).contains(
            "<Component name = \"Report Date :\" type = \"string\">2026-03-01 23:00:00</Component>"));
    }

    void uploadLoggedOutPostsNothing()
    {
        ModalAnswerer answers;
        reportview page;
        page.OnSearchReport();
        upload(page, QStringLiteral("Local1"));
        QTRY_COMPARE(
            answers.messages(),
            QStringList{QStringLiteral("Upload Report|") + kFailed});
        QVERIFY(m_server.requests().isEmpty());
    }

    void uploadSyncsOnceThenSaysSynced()
    {
        cloudAnswers("Success|A4242");
        ModalAnswerer answers;
        reportview page;
        page.OnSearchReport();
        upload(page, QStringLiteral("Local1"));
        QTRY_COMPARE(answers.messages(),
                     QStringList{"Upload Report|Erasure report successfully synced with Vantor cloud."});
        QCOMPARE(page.cloudId(), QStringLiteral("4242"));
        QCOMPARE(stored("SELECT SendData FROM ProcessInfo WHERE ProcessID = '4242'"), QStringLiteral("1"));
        QCOMPARE(stored("SELECT COUNT(*) FROM VantorFileData WHERE ProcessId = 'Local1'"),
                 QStringLiteral("0"));
        // The list was refreshed: the row carries the cloud's id now.
        QVERIFY(rowOf(page, "4242") >= 0);
        QCOMPARE(rowOf(page, "Local1"), -1);

        uploadAgainPostsNothing(page, answers, QStringLiteral("4242"));
    }

    // Posts refused after the cloud numbered the run: the row takes the
    // number, the list says it is not fully sent, and Upload then sends only
    // its documents under that number.
    void numberedButUnsentIsUploadedAgain()
    {
        cloudAnswers("Success|A4243", 500, "Internal Server Error");
        ModalAnswerer answers;
        reportview page;
        page.OnSearchReport();
        upload(page, QStringLiteral("Local1"));
        // The user is logged in: the message says what the cloud answered.
        QTRY_COMPARE(answers.messages(),
                     QStringList{"Upload Report|Failed to sync erasure report: Vantor cloud did not accept it. "
                                 "It answered: Internal Server Error"});
        QCOMPARE(stored("SELECT SendData FROM ProcessInfo WHERE ProcessID = '4243'"), QStringLiteral("0"));
        const int row = rowOf(page, "4243");
        QVERIFY(row >= 0);
        QCOMPARE(page.tableWidget_Report->item(row, reportview::ColUpload)->toolTip(),
                 QStringLiteral("Not fully sent to Vantor cloud: click to upload it."));

        answers.clear();
        m_server.clearRequests();
        m_server.setResponse(m_base + "VantorFileLiveData", 200, "Success");
        m_server.setDefaultResponse(200, "Success");
        upload(page, QStringLiteral("4243"));
        QTRY_COMPARE(answers.messages(),
                     QStringList{"Upload Report|Erasure report successfully synced with Vantor cloud."});
        QCOMPARE(stored("SELECT SendData FROM ProcessInfo WHERE ProcessID = '4243'"), QStringLiteral("1"));
        for (const LoopbackHttpServer::Request& r : m_server.requests())
            QVERIFY(!r.path.endsWith("VantorFileInitialData"));
        QCOMPARE(page.tableWidget_Report->item(rowOf(page, "4243"), reportview::ColUpload)->toolTip(),
                 QStringLiteral("Synced with Vantor cloud."));
        m_server.setDefaultResponse(404, "Not Found");
    }

    // The cloud answers the initial post of a local run with a number Upload
    // cannot take: another stored run's, or a text that is no number it
    // gives. Nothing is filed under it, the run stays local and not sent,
    // and the user is told why.
    void refusedNumberKeepsTheRunLocal_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");
        const QString answered = QStringLiteral("Failed to sync erasure report: Vantor cloud did not give it a "
                                                "number this program can use. It answered: ");
        QTest::newRow("another run's number")
            << QByteArray("Success|A123456")
            << "Failed to sync erasure report: Vantor cloud gave it the number 123456, which an earlier erasure "
               "on this computer already has. The erasure keeps its own number and was not sent.";
        QTest::newRow("no id") << QByteArray("Success|A|") << answered + "Success|A|";
        QTest::newRow("id with SQL") << QByteArray("Success|A1' OR '1'='1|") << answered + "Success|A1' OR '1'='1|";
        QTest::newRow("leading zero") << QByteArray("Success|A007") << answered + "Success|A007";
        QTest::newRow("beyond 32 bits") << QByteArray("Success|A2147483648") << answered + "Success|A2147483648";
        QTest::newRow("failure") << QByteArray("Error|A55")
                                 << "Failed to sync erasure report: Vantor cloud did not accept it. It answered: "
                                    "Error|A55";
    }

    void refusedNumberKeepsTheRunLocal()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        cloudAnswers(reply);
        const QList<QStringList> older = dbRows("SELECT * FROM VantorFileData WHERE ProcessID = '123456'");
        ModalAnswerer answers;
        reportview page;
        page.OnSearchReport();
        upload(page, QStringLiteral("Local1"));
        QTRY_COMPARE(answers.messages(), QStringList{"Upload Report|" + message});
        QCOMPARE(stored("SELECT SendData FROM ProcessInfo WHERE ProcessID = 'Local1'"), QStringLiteral("0"));
        QCOMPARE(stored("SELECT COUNT(*) FROM VantorFileData WHERE ProcessId = 'Local1'"), QStringLiteral("3"));
        QCOMPARE(stored("SELECT COUNT(*) FROM ProcessInfo"), QStringLiteral("5"));
        QCOMPARE(dbRows("SELECT * FROM VantorFileData WHERE ProcessID = '123456'"), older);
        // Only the initial post went out; no rows were filed under a number not taken.
        QCOMPARE(m_server.requests().size(), 1);
        QVERIFY(m_server.requests().first().path.endsWith("VantorFileInitialData"));
    }

    // Upload clicked while the run's own posts wait for the cloud sends
    // nothing and says so; once they are answered the row is synced, so each
    // record reaches the cloud once.
    void uploadWaitsForTheRunsOwnPosts()
    {
        const QString file = m_root.home() + QStringLiteral("/run/a.txt");
        QVERIFY(TestRoot::writeFile(file, QByteArray(1000, 'a')));
        MainWipeThread::s_startPauseMs = 0;
        MainWipeThread::s_livePauseMs = 0;
        QSemaphore gate;
        QAtomicInt runPosts;
        CloudPoster::setPostFunction([&](const QString& operation, const QString&) -> CloudReply {
            if (operation == QLatin1String("VantorFileInitialData"))
                return QStringLiteral("Success|X9100");
            gate.acquire(); // the cloud answers once the test lets it
            runPosts.fetchAndAddOrdered(1);
            return QStringLiteral("Success");
        });
        const auto restore = qScopeGuard([&gate] {
            gate.release(100);
            CloudPoster::waitForIdle(TimeBounds::kHangMs);
            CloudPoster::setPostFunction(nullptr);
        });
        VantorApp::GetInstance()->setCloudConnected(1);
        APPWIPINGINFO item;
        item.name = item.path = file;
        item.type = APPWIPINGINFO::File;
        item.size = 1000;
        RunController::Options options;
        options.page = PageFilesFolders;
        RunController run(JobList({item}), options);
        QSignalSpy finished(&run, &RunController::finished);
        QSignalSpy settled(&run, &RunController::cloudSettledChanged);
        QVERIFY(run.start());
        QVERIFY(finished.wait(TimeBounds::kHangMs));
        QVERIFY(!run.cloudSettled());

        ModalAnswerer answers;
        reportview page;
        page.OnSearchReport();
        QVERIFY(rowOf(page, "9100") >= 0);
        page.on_myTableWidgetWindow_cellClicked(rowOf(page, "9100"), reportview::ColUpload);
        QTRY_COMPARE(answers.messages(),
                     QStringList{"Upload Report|The records of this erasure are still being sent to Vantor "
                                 "cloud. Upload it once they are sent, if the list then offers it."});
        QVERIFY(!page.uploading());

        gate.release(100);
        QVERIFY(settled.wait(TimeBounds::kHangMs));
        QVERIFY(settled.first().first().toBool());
        page.OnSearchReport();
        uploadAgainPostsNothing(page, answers, QStringLiteral("9100"));
    }

    void uploadKeepsTheWindowResponsive()
    {
        m_server.hold();
        const auto release = qScopeGuard([this] { m_server.release(); });
        cloudAnswers("Success|A77");
        ModalAnswerer answers;
        reportview page;
        page.OnSearchReport();
        QSignalSpy done(&page, &reportview::uploadFinished);
        page.on_myTableWidgetWindow_cellClicked(rowOf(page, "Local1"), reportview::ColUpload);
        // The click has returned while the service holds its answer: the posts run aside.
        QVERIFY(m_server.waitForRequests(1));
        QVERIFY(page.uploading());
        QCOMPARE(done.count(), 0);
        m_server.release();
        QVERIFY(done.wait(TimeBounds::kHangMs));
        QCOMPARE(stored("SELECT SendData FROM ProcessInfo WHERE ProcessID = '77'"), QStringLiteral("1"));
    }

    // A picture browsed and Reset are written at once; the values in use
    // follow only at Save.
    void settingsBrowseAndResetWrittenAtOnce()
    {
        VantorApp* app = VantorApp::GetInstance();
        ReportFixture::setSetting(QStringLiteral("TechnicianSignaturePath"), QStringLiteral("/old.png"));
        app->m_technicianSignaturePath = QStringLiteral("/old.png");
        ReportSettings::chooseImage = [](const QString&, const QString&) {
            return QStringLiteral("/new sig.png");
        };
        auto* window = new ReportSettings(nullptr);
        QCOMPARE(window->textEdit_SelectTechnician->text(), QStringLiteral("/old.png"));
        window->textEdit_ErasurePersonName->setText(ReportFixture::hostile());
        window->OnBrowseTechnician();
        QCOMPARE(window->textEdit_SelectTechnician->text(), QStringLiteral("/new sig.png"));
        auto stored = [app](const char* key) {
            return QSettings(app->m_settingsPath, PlistFormat::format()).value(QLatin1String(key)).toString();
        };
        QCOMPARE(stored("TechnicianSignaturePath"), QStringLiteral("/new sig.png"));
        QCOMPARE(stored("ErasurePersonName"), QString()); // typed, not yet saved
        QCOMPARE(app->m_technicianSignaturePath, QStringLiteral("/old.png"));
        ReportFixture::setSetting(QStringLiteral("ReportHeader"), QStringLiteral("Old Header"));
        window->OnBtnClickedReset();
        QCOMPARE(window->textEdit_SelectTechnician->text(), QString());
        QCOMPARE(stored("TechnicianSignaturePath"), QString());
        QCOMPARE(stored("ReportHeader"), QString());
        QCOMPARE(app->m_technicianSignaturePath, QStringLiteral("/old.png"));
        QVERIFY(window->frame_2->isVisibleTo(window));

        window->textEdit_ErasurePersonName->setText(ReportFixture::hostile());
        window->textEdit_HeaderText->setText(QStringLiteral("Wipe Log"));
        window->OnBrowseTechnician();
        window->OnBtnClickedSave();
        QSettings s(app->m_settingsPath, PlistFormat::format());
        // The literal keys, whatever the language.
        QCOMPARE(s.value("ErasurePersonName").toString(), ReportFixture::hostile());
        QCOMPARE(s.value("TechnicianSignaturePath").toString(), QStringLiteral("/new sig.png"));
        QCOMPARE(s.value("ReportHeader").toString(), QStringLiteral("Wipe Log"));
        QCOMPARE(s.value("WatermarkPath").toString(), QString());
        QCOMPARE(app->m_erasurePersonName, ReportFixture::hostile());
        QCOMPARE(app->m_erasurePersonNameCopy, ReportFixture::hostile());
        ReportSettings::chooseImage = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void escapeKeepsSettingsOpen()
    {
        ReportSettings window;
        window.show();
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(window.isVisible());
    }
};

QTEST_MAIN(TestReportView)
#include "tst_reportview.moc"
