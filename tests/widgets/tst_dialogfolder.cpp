#include "app/VantorApp.h"
#include "pages/FileFolder.h"
#include "pages/Search_erase.h"
#include "reports/ReportSettings.h"
#include "reports/ReportsaveDialog.h"
#include "startup/Startup.h"
#include "support/TestRoot.h"
#include "widgets/DialogFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QTreeView>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

// The file dialogs of the program open in the home folder, or in the folder
// the user last worked in since the program started; never in the working
// directory the program was started from.
class TestDialogFolder : public QObject
{
    Q_OBJECT

private:
    TestRoot m_root;

    // Runs open() and hands each file dialog it shows to handle() until handle() has closed it.
    static void whileOpen(const std::function<void()>& open, const std::function<void(QFileDialog*)>& handle)
    {
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                handle(dialog);
        });
        poll.start();
        open();
    }

    // Cancels the next file dialog and returns the folder it opened in.
    static QString openedIn(const std::function<void()>& open)
    {
        QString folder;
        whileOpen(open, [&](QFileDialog* dialog) {
            folder = dialog->directory().absolutePath();
            dialog->reject();
        });
        return folder;
    }

    // What the next file dialog shows, once its list is filled; then it is cancelled.
    struct Shown
    {
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        int folderBox = -1; // -1 none, else whether "Select directory" is ticked
        QStringList filters;
        QStringList cut; // columns after the name narrower than what they show
    };

    static Shown shownBy(const std::function<void()>& open, const QString& listed)
    {
        Shown shown;
        whileOpen(open, [&](QFileDialog* dialog) {
            if (dialog->directory().absolutePath() != QDir(listed).absolutePath())
                dialog->setDirectory(listed);
            auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            if (!view || !view->isVisible() || view->model()->rowCount(view->rootIndex()) < 1)
                return;
            QApplication::processEvents();
            shown.mode = dialog->fileMode();
            if (auto* box = dialog->findChild<QCheckBox*>())
                shown.folderBox = box->isChecked() ? 1 : 0;
            shown.filters = dialog->nameFilters();
            QHeaderView* header = view->header();
            // The name takes the room that is left; size, kind and date are whole.
            for (int c = 1; c < header->count(); ++c) {
                if (header->isSectionHidden(c))
                    continue;
                const int needed =
                    qMax(static_cast<QAbstractItemView*>(view)->sizeHintForColumn(c), header->sectionSizeHint(c));
                if (header->sectionSize(c) < needed)
                    shown.cut << QStringLiteral("%1: %2 < %3").arg(c).arg(header->sectionSize(c)).arg(needed);
            }
            dialog->reject();
        });
        return shown;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        VantorApp::GetInstance()->setDefaultPaths();
        // Started from somewhere else than home, as from a build folder.
        const QString work = m_root.base() + QStringLiteral("/work");
        QVERIFY(QDir().mkpath(work));
        QVERIFY(QDir::setCurrent(work));
    }

    void opensInHomeThenLastFolder_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::newRow("files page, Select File") << 0;
        QTest::newRow("name search, Browse") << 1;
        QTest::newRow("report settings, image") << 2;
    }

    void opensInHomeThenLastFolder()
    {
        QFETCH(int, dialog);
        Search_erase search;
        ReportSettings settings;
        const std::function<void()> open = [&] {
            if (dialog == 0)
                FileFolder::chooseFileOrDirectory();
            else if (dialog == 1)
                search.findChild<QPushButton*>(QStringLiteral("Log_Browse_Btn"))->click();
            else
                settings.openCenteredFileDialog(QStringLiteral("Open Image"), QStringLiteral("Image Files (*.png)"));
        };
        const QString home = QDir(m_root.home()).absolutePath();
        // Nothing used yet: the home folder.
        QCOMPARE(openedIn(open), home);
        // A folder used since (the save dialog's, or any other's): there.
        const QString used = home + QStringLiteral("/used %1").arg(dialog);
        QVERIFY(QDir().mkpath(used));
        DialogFolder::remember(used);
        QCOMPARE(openedIn(open), used);
        // Gone since: the home folder again, never the working directory.
        QVERIFY(QDir(used).removeRecursively());
        QCOMPARE(openedIn(open), home);
    }
    void modeAndColumnsPerCaller_data()
    {
        QTest::addColumn<int>("caller");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("folderBox");
        QTest::addColumn<bool>("allFiles");
        QTest::newRow("files page, Select File") << 0 << int(QFileDialog::ExistingFiles) << 0 << true;
        QTest::newRow("name search, Browse: a folder") << 1 << int(QFileDialog::Directory) << 1 << true;
        QTest::newRow("report settings, image") << 2 << int(QFileDialog::ExistingFiles) << 0 << false;
        QTest::newRow("report save, folder") << 3 << int(QFileDialog::Directory) << -1 << true;
    }

    // Each dialog opens in the mode its caller needs, names its filter in the
    // interface language and shows its columns whole.
    void modeAndColumnsPerCaller()
    {
        QFETCH(int, caller);
        QFETCH(int, mode);
        QFETCH(int, folderBox);
        QFETCH(bool, allFiles);
        VantorApp* app = VantorApp::GetInstance();
        Startup::removeTranslators(app);
        app->setLanguageType(LangJapanese);
        Startup::loadTranslators(app, QStringLiteral(VANTOR_INNER_RESOURCES_DIR));
        // A folder with a file of a size and a folder of a long name.
        const QString listed = m_root.home() + QStringLiteral("/listed");
        QVERIFY(QDir().mkpath(listed + QStringLiteral("/a folder with a rather long name indeed")));
        QVERIFY(TestRoot::writeFile(listed + QStringLiteral("/size.bin"), QByteArray(220, 'x')));
        Search_erase search;
        ReportSettings settings;
        ReportsaveDialog save;
        const Shown shown = shownBy(
            [&] {
                if (caller == 0)
                    FileFolder::chooseFileOrDirectory();
                else if (caller == 1)
                    search.findChild<QPushButton*>(QStringLiteral("Log_Browse_Btn"))->click();
                else if (caller == 2)
                    settings.openCenteredFileDialog(QStringLiteral("Open Image"), QStringLiteral("Image Files (*.png)"));
                else
                    save.OnButtonbrowseclicked();
            },
            listed);
        Startup::removeTranslators(app);
        app->setLanguageType(LangEnglish);
        Startup::loadTranslators(app, QStringLiteral(VANTOR_INNER_RESOURCES_DIR));
        QCOMPARE(int(shown.mode), mode);
        QCOMPARE(shown.folderBox, folderBox);
        if (allFiles) {
            QCOMPARE(shown.filters.size(), 1);
            QVERIFY2(!shown.filters.first().startsWith(QStringLiteral("All files")), qPrintable(shown.filters.first()));
            QVERIFY(shown.filters.first().endsWith(QStringLiteral("(*)")));
        }
        QVERIFY2(shown.cut.isEmpty(), qPrintable(shown.cut.join(QStringLiteral("; "))));
    }

    // The files page erases files or folders: a folder chosen in its list is
    // taken as it is, without ticking "Select directory" first.
    void filesPageTakesAFolder()
    {
        const QString folder = m_root.home() + QStringLiteral("/chosen folder");
        QVERIFY(QDir().mkpath(folder));
        DialogFolder::remember(m_root.home());
        QStringList chosen;
        whileOpen([&] { chosen = FileFolder::chooseFileOrDirectory(); },
                  [&](QFileDialog* dialog) {
                      // Chosen in the list, once the list shows the home folder.
                      // Picked as a click would, once its row is listed: a name typed
                      // before the list has it is not a choice the list made.
                      auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
                      if (!view)
                          return;
                      const QModelIndexList rows = view->model()->match(
                          view->model()->index(0, 0, view->rootIndex()), Qt::DisplayRole,
                          QFileInfo(folder).fileName(), 1, Qt::MatchExactly);
                      if (rows.isEmpty())
                          return;
                      view->selectionModel()->setCurrentIndex(
                          rows.first(), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                      // The button pressed takes the focus from the name field.
                      dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->setFocus();
                      static_cast<QDialog*>(dialog)->accept();
                  });
        QCOMPARE(chosen, QStringList{folder});
    }

    // A folder's path typed into the name field and Enter goes to that
    // folder, as in any file dialog; nothing is added until the button is
    // pressed, which then adds what is chosen.
    void typedFolderGoesThere()
    {
        const QString folder = m_root.home() + QStringLiteral("/typed/Documents");
        QVERIFY(TestRoot::writeFile(folder + QStringLiteral("/inside.txt"), "x"));
        DialogFolder::remember(m_root.home());
        QStringList chosen;
        QString wentTo;
        bool stillOpen = false;
        whileOpen([&] { chosen = FileFolder::chooseFileOrDirectory(); },
                  [&](QFileDialog* dialog) {
                      auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                      if (!edit || !wentTo.isEmpty())
                          return;
                      edit->setFocus();
                      edit->setText(folder + QLatin1Char('/'));
                      QTest::keyClick(edit, Qt::Key_Return);
                      stillOpen = dialog->isVisible();
                      wentTo = dialog->directory().absolutePath();
                      dialog->reject();
                  });
        QVERIFY(stillOpen);
        QCOMPARE(wentTo, folder);
        QVERIFY(chosen.isEmpty());
    }
};

QTEST_MAIN(TestDialogFolder)
#include "tst_dialogfolder.moc"
