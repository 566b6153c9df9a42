/*
 * Drives the restart question, both alone and at the end of a traces erasure, and checks the
 * animation window. A modal exec() blocks its caller, so key presses and clicks are queued on a
 * timer, or handed to a DialogScript, before the dialog opens. Restart commands are read back from
 * a recording command runner installed for the run. initTestCase comes first and sets up the
 * application's paths, database and modes for the tests after it.
 */
#include "../pages/DialogScript.h"
#include "app/VantorApp.h"
#include "engine/MainWipeThread.h"
#include "pages/WipingWizard.h"
#include "run/EraseRequest.h"
#include "platform/CommandRunner.h"
#include "widgets/AnimationWindow.h"
#include "widgets/RestartDialog.h"
#include "support/RecordingCommandRunner.h"
#include "support/TestRoot.h"

#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QtTest>

class TestRestartDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void answers_data();
    void answers();
    void returnAnswersLater();
    void longNoteShownWhole();
    void tracesRunRestartsThroughRunner_data();
    void tracesRunRestartsThroughRunner();
    void animationWithAndWithoutText();

private:
    // Supplies the home folder in which the traces test creates its file.
    TestRoot m_root;
};

// A failed check in here makes Qt Test skip the test functions altogether. The pauses are static
// members, so zero holds for the whole test program.
void TestRestartDialog::initTestCase()
{
    QVERIFY(m_root.isValid());
    MainWipeThread::s_startPauseMs = 0;
    MainWipeThread::s_livePauseMs = 0;
    MainWipeThread::s_deletedPauseMs = 0;
    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
    QVERIFY(QDir().mkpath(app->m_dataPath));
    QCOMPARE(app->m_localDb.initDb().type(), QSqlError::NoError);
    app->m_processMode = 1;
    app->setCloudConnected(0);
}

void TestRestartDialog::answers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("Restart Now") << "RS_Btn" << 1;
    QTest::newRow("Restart Later") << "RL_Btn" << 0;
}

void TestRestartDialog::answers()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    const QString message =
        "Process to erase traces completed.\nRestart system to allow changes to take effect.";
    RestartDialog dialog(message);
    bool openAfterEscape = false;
    // The zero timer fires once exec() runs its event loop. Escape normally rejects a QDialog with
    // result 0, the same as "Restart Later", so the result alone could not show that Escape was
    // ignored; the visibility is recorded for that.
    QTimer::singleShot(0, &dialog, [&] {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        openAfterEscape = dialog.isVisible();
        dialog.findChild<QPushButton*>(button)->click();
    });
    // -99 is neither answer, so a timeout shows up as a failed comparison.
    QTimer::singleShot(TimeBounds::kHangMs, &dialog, [&dialog] { dialog.done(-99); }); // never hang
    QCOMPARE(dialog.exec(), result);
    QVERIFY(openAfterEscape);
    // A language change brings back the form's texts, never the caller's message.
    QEvent change(QEvent::LanguageChange);
    VantorApp::GetInstance()->m_bStartupComplete = true;
    // sendEvent delivers the event before it returns, so the texts can be read straight away.
    QCoreApplication::sendEvent(&dialog, &change);
    QCOMPARE(dialog.findChild<QLabel*>("MessageString")->text(), message);
    QCOMPARE(dialog.findChild<QPushButton*>("RS_Btn")->text(), QString("Restart Now"));
}

void TestRestartDialog::returnAnswersLater()
{
    RestartDialog dialog(QStringLiteral("Restart?"));
    QWidget* focused = nullptr;
    // The focus is read before Return closes the dialog. A result of 0 could also come from a
    // plain rejection, so the focused button is checked as well.
    QTimer::singleShot(0, &dialog, [&] {
        focused = dialog.focusWidget();
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    QTimer::singleShot(TimeBounds::kHangMs, &dialog, [&dialog] { dialog.done(-99); }); // never hang
    // A stray Return never restarts the machine; the focus ring is on the same button.
    QCOMPARE(dialog.exec(), 0);
    QCOMPARE(focused, static_cast<QWidget*>(dialog.findChild<QPushButton*>("RL_Btn")));
}

// The traces run's message with a note of several lines shows all of it.
void TestRestartDialog::longNoteShownWhole()
{
    QString note = QStringLiteral("Process to erase traces completed.\nRestart system to allow changes to take "
                                  "effect.\n\n");
    for (int i = 0; i < 6; ++i)
        note += QStringLiteral("/home/user/.cache/some/trace-%1 was overwritten where the file system may still "
                               "be keeping earlier copies of it. ")
                    .arg(i);
    RestartDialog dialog(note, nullptr);
    // show() returns at once, unlike exec(), and leaves the geometry to be measured.
    dialog.show();
    auto* message = dialog.findChild<QLabel*>("MessageString");
    // heightForWidth is the height the wrapped text needs at the label's actual width; a lower
    // label would cut off the last lines.
    QVERIFY(message->height() >= message->heightForWidth(message->width()));
    // Inside the dialog, above its buttons.
    const QRect inDialog(message->mapTo(&dialog, QPoint(0, 0)), message->size());
    QVERIFY(dialog.rect().contains(inDialog));
    auto* later = dialog.findChild<QPushButton*>("RL_Btn");
    QVERIFY(later->mapTo(&dialog, QPoint(0, 0)).y() >= inDialog.bottom());
}

void TestRestartDialog::tracesRunRestartsThroughRunner_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("restart");
    QTest::newRow("Restart Now") << "RS_Btn" << true;
    QTest::newRow("Restart Later") << "RL_Btn" << false;
}

// The progress window asks with this dialog at the end of a traces erasure;
// only "Restart Now" hands the restart to the command runner.
void TestRestartDialog::tracesRunRestartsThroughRunner()
{
    QFETCH(QString, button);
    QFETCH(bool, restart);
    VantorApp* app = VantorApp::GetInstance();
    RecordingCommandRunner runner;
    CommandRunner::setInstance(&runner);
    app->ErasureKind = 0;
    app->CurrentProcess = PageTraces;
    const QString trace = m_root.home() + "/Library/Caches/trace.log";
    QVERIFY(TestRoot::writeFile(trace, "trace"));
    APPWIPINGINFO item;
    item.name = item.path = trace;
    item.type = APPWIPINGINFO::File;
    // The length of "trace", the content written above.
    item.size = 5;

    QString asked;
    DialogScript answers;
    // Set up before the wizard runs, since the dialog appears while the test is waiting below. The
    // class name is kept because the script accepts any QDialog.
    answers.act([&](QDialog* dialog) {
        asked = dialog->metaObject()->className();
        dialog->findChild<QPushButton*>(button)->click();
    });
    auto* wizard = new WipingWizard(EraseRequestBuilder::countBytes({item}));
    QSignalSpy finished(wizard, &WipingWizard::finished);
    wizard->show();
    // If the signal came before wait() began, wait() would time out after 20 seconds; the spy's
    // own list covers that case.
    QVERIFY(finished.wait(20000) || !finished.isEmpty());
    delete wizard;
    CommandRunner::setInstance(nullptr);

    QCOMPARE(asked, QString("RestartDialog"));
    // The file has to be gone for both answers, as the erasure precedes the question.
    QVERIFY(!QFile::exists(trace));
    QList<RecordingCommandRunner::Call> reboots;
    // The run may record other commands too, so only restarts are counted: one with "-r now" for
    // "Restart Now", none for "Restart Later".
    for (const auto& call : runner.calls()) {
        if (call.program == "shutdown" || call.program == "reboot" || call.program.endsWith("/shutdown"))
            reboots << call;
    }
    QCOMPARE(reboots.size(), restart ? 1 : 0);
    if (restart)
        QCOMPARE(reboots.first().args, QStringList({"-r", "now"}));
}

void TestRestartDialog::animationWithAndWithoutText()
{
    for (bool text : {true, false}) {
        AnimationWindow window(text);
        auto* image = window.findChild<QLabel*>("image_lbl");
        QVERIFY(image->movie());
        QCOMPARE(image->movie()->state(), QMovie::Running);
        // The test does not show the window, so isVisibleTo is used: it tells whether the label
        // would appear once the window does.
        QCOMPARE(window.findChild<QLabel*>("label")->isVisibleTo(&window), text);
    }
}

QTEST_MAIN(TestRestartDialog)
#include "tst_restartdialog.moc"
