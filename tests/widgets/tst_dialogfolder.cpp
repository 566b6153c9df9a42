#include "app/VantorApp.h"
#include "pages/FileFolder.h"
#include "pages/Search_erase.h"
#include "reports/ReportSettings.h"
#include "support/TestRoot.h"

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

    // Answers the next file dialog: notes the folder it opened in, then picks
    // the file (cancels when it is empty).
    static QString answerNextDialog(const std::function<void()>& open, const QString& pick = QString())
    {
        QString openedIn;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !openedIn.isEmpty())
                return;
            openedIn = dialog->directory().absolutePath();
            if (pick.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->setDirectory(QFileInfo(pick).absolutePath());
            dialog->selectFile(QFileInfo(pick).fileName());
            static_cast<QDialog*>(dialog)->accept(); // as its Open button does
        });
        poll.start();
        open();
        return openedIn;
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
        // Nothing used yet, or the last folder is gone: the home folder.
        QCOMPARE(answerNextDialog(open), home);

        const QString used = home + QStringLiteral("/picked %1").arg(dialog);
        QVERIFY(TestRoot::writeFile(used + QStringLiteral("/shot.png"), QByteArray("x")));
        QCOMPARE(answerNextDialog(open, used + QStringLiteral("/shot.png")), home);
        // A cancelled dialog does not change where the next one opens.
        QCOMPARE(answerNextDialog(open), used);
        QCOMPARE(answerNextDialog(open), used);
        QVERIFY(QDir(used).removeRecursively());
    }
};

QTEST_MAIN(TestDialogFolder)
#include "tst_dialogfolder.moc"
