#include "app/VantorApp.h"
#include "pages/FileFolder.h"
#include "pages/Search_erase.h"
#include "reports/ReportSettings.h"
#include "support/TestRoot.h"
#include "widgets/DialogFolder.h"

#include <QApplication>
#include <QFileDialog>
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

    // Cancels the next file dialog and returns the folder it opened in.
    static QString openedIn(const std::function<void()>& open)
    {
        QString folder;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                folder = dialog->directory().absolutePath();
                dialog->reject();
            }
        });
        poll.start();
        open();
        return folder;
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
};

QTEST_MAIN(TestDialogFolder)
#include "tst_dialogfolder.moc"
