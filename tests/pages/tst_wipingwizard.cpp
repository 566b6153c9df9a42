#include "app/VantorApp.h"
#include "cloud/VantorCloudService.h"
#include "engine/MainWipeThread.h"
#include "engine/WipeFs.h"
#include "engine/WipeNote.h"
#include "pages/ErasureSummary.h"
#include "pages/FileFolder.h"
#include "pages/ResultSummaries.h"
#include "pages/WipingWizard.h"
#include "platform/CommandRunner.h"
#include "platform/FileNames.h"
#include "platform/PlistFormat.h"
#include "records/RecordsJournal.h"
#include "run/CloudPoster.h"
#include "run/EraseRequest.h"
#include "run/RunController.h"
#include "run/RunRecords.h"
#include "run/WipeWorkerLink.h"
#include "shell/connecttocloud.h"
#include "support/CloudLimits.h"
#include "support/IdleWorker.h"
#include "support/LoopbackHttpServer.h"
#include "support/RecordingCommandRunner.h"
#include "support/TimeBounds.h"
#include "support/ScratchMounts.h"
#include "support/TestRoot.h"
#include "theme/Theme.h"

#include "DialogScript.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSemaphore>
#include <QSqlQuery>
#include <QTableView>
#include <QWindow>
#include <QtTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <memory>

class TestWipingWizard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void filesRunToSummary();
    void undecodableNameInChosenFolder_data();
    void undecodableNameInChosenFolder();
    void cancelAtConfirmation();
    void stopThenYes();
    void failedItemMakesFailedRun();
    void lostRecordIsTold();
    void completionWhileQuestionOpen();
    void stopQuestionHoldsTheRun_data();
    void stopQuestionHoldsTheRun();
    void secondRunRefused();
    void loginDuringRunChangesNothing();
    void cloudReplies_data();
    void cloudReplies();
    void slowCloudKeepsWindowResponsive();
    void unsentRecordsAreTold();
    void stopWhileCloudSlow();
    void unansweredFirstPost();
    void tracesRestartThroughRunner();
    void volumeGoneBeforeStart();
    void unusedSpaceNoteClosesAsItsKind();
    void lockedRecordsAreToldOnce();
    void titleAndProgressLine_data();
    void titleAndProgressLine();
    void firstItemShownBeforeAnyReport();
    void windowKind();
    void statusLinesOnTheField_data();
    void statusLinesOnTheField();
    void pathLineAsALabelDrawsIt_data();
    void pathLineAsALabelDrawsIt();
    void pathLineRedrawnWhereItChanged_data();
    void pathLineRedrawnWhereItChanged();

private:
    // Builds the job list from the files page as the erase request does.
    void queueFromPage(FileFolder& page);
    // The request of the job list m_items.
    EraseRequest queued() const { return EraseRequestBuilder::countBytes(m_items); }
    // One file of 100 bytes, with a worker that never starts on it.
    void queueOneIdleFile(const QString& path = QString())
    {
        APPWIPINGINFO item;
        item.type = APPWIPINGINFO::File;
        item.path = path;
        item.size = 100;
        m_items = {item};
        WipeWorkerLink::setFactory([](QObject* parent) { return new IdleWorker(parent); });
    }
    // Runs a progress window to its end, answering the result message.
    WipingWizard* runToEnd(DialogScript& answers, int timeoutMs = 20000);
    int processRows();

    TestRoot m_root;
    LoopbackHttpServer m_server;
    QString m_docs;
    QString m_outside;
    QList<APPWIPINGINFO> m_items; // the job list the next progress window runs
};

namespace {

QStringList paths(const QList<LoopbackHttpServer::Request>& requests)
{
    QStringList result;
    for (const auto& r : requests)
        result << QString::fromLatin1(r.path).section(QLatin1Char('/'), -1);
    return result;
}

APPWIPINGINFO fileItem(const QString& path, int type = APPWIPINGINFO::File)
{
    APPWIPINGINFO item;
    item.name = path;
    item.path = path;
    item.type = type;
    item.size = QFileInfo(path).size();
    return item;
}

} // namespace

void TestWipingWizard::initTestCase()
{
    QVERIFY(m_root.isValid());
    QVERIFY(m_server.isListening());
    qputenv("VANTOR_CLOUD_API", m_server.url("/api/").toUtf8());
    CloudLimits::generous();
    MainWipeThread::s_startPauseMs = 0;
    MainWipeThread::s_livePauseMs = 0;
    MainWipeThread::s_deletedPauseMs = 0;
    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
    QVERIFY(QDir().mkpath(app->m_dataPath));
    QCOMPARE(app->m_localDb.initDb().type(), QSqlError::NoError);
    app->m_processMode = 1;
}

void TestWipingWizard::init()
{
    VantorApp* app = VantorApp::GetInstance();
    app->setCloudConnected(0);
    m_items.clear();
    app->ErasureKind = 2;
    app->CurrentProcess = PageFilesFolders;
    m_server.release();
    m_server.setMode(LoopbackHttpServer::Normal);
    m_server.setDelay(0);
    m_server.clearRequests();
    m_docs = m_root.home() + "/Docs";
    m_outside = m_root.base() + "/outside.txt";
    QDir(m_docs).removeRecursively();
    QVERIFY(TestRoot::writeFile(m_docs + "/a.txt", QByteArray(3000, 'a')));
    QVERIFY(TestRoot::writeFile(m_docs + "/.hidden", QByteArray(100, 'h')));
    QVERIFY(TestRoot::writeFile(m_docs + "/sub/b.dat", QByteArray(5000, 'b')));
    QVERIFY(QDir().mkpath(m_docs + "/empty"));
    QVERIFY(TestRoot::writeFile(m_outside, "outside"));
    QFile::remove(m_docs + "/link");
    QVERIFY(QFile::link(m_outside, m_docs + "/link"));
    QVERIFY(TestRoot::writeFile(m_root.home() + "/keep.txt", "keep"));
}

void TestWipingWizard::queueFromPage(FileFolder& page)
{
    EraseRequestBuilder builder(0, 0);
    for (const SelectedPathInfo& r : page.getSelectedPathInfo())
        builder.addChosenPath(r.path);
    m_items = builder.finish().items.toList();
}

WipingWizard* TestWipingWizard::runToEnd(DialogScript& answers, int timeoutMs)
{
    auto* wizard = new WipingWizard(queued());
    QSignalSpy finished(wizard, &WipingWizard::finished);
    wizard->show();
    if (!finished.wait(timeoutMs) && finished.isEmpty())
        qWarning() << "run did not end; dialogs answered:" << answers.texts();
    return wizard;
}

int TestWipingWizard::processRows()
{
    LocalDb& db = VantorApp::GetInstance()->m_localDb;
    db.OnSelectAllDataForAll(QString(), QString(), 0);
    return db.m_processDataInfo.size();
}

void TestWipingWizard::filesRunToSummary()
{
    VantorApp* app = VantorApp::GetInstance();
    const int rowsBefore = processRows();
    FileFolder page;
    page.ProcessFileFolderPath(m_docs);
    queueFromPage(page);
    QCOMPARE(m_items.size(), 7); // a.txt, .hidden, sub/b.dat, empty, link, then sub and Docs

    DialogScript answers;
    {
        ErasureSummary confirm;
        QTimer::singleShot(0, &confirm, [&confirm] {
            QTest::mouseClick(confirm.findChild<QPushButton*>("next_btn"), Qt::LeftButton);
        });
        QCOMPARE(confirm.exec(), 1);
    }
    EraseFileFolder summaryPage;
    answers.answer(0);
    WipingWizard* wizard = new WipingWizard(queued());
    QSignalSpy finished(wizard, &WipingWizard::finished);
    connect(wizard, &WipingWizard::processCompleted, &summaryPage,
            [&summaryPage, wizard] { summaryPage.updateFileFolderErasureSummary(wizard->summary()); });
    // Each byte once: the sub-folder's file is an item of its own.
    QCOMPARE(wizard->totalBytes(), qint64(8100));
    wizard->show();
    QVERIFY(finished.wait(20000));
    QVERIFY(wizard->findChild<QLabel*>("ErasingLabel")->text().endsWith("[ 100% ]"));
    // The volume's file system may add a note (names in its journal): completed either way.
    QVERIFY(answers.lastText().contains("Erasure process for selected files & folders completed"));

    // Everything chosen is gone, hidden entries included; the link went, its target and unchosen files stay.
    QVERIFY(!QFileInfo::exists(m_docs));
    QVERIFY(QFileInfo::exists(m_outside));
    QVERIFY(QFileInfo::exists(m_root.home() + "/keep.txt"));
    QVERIFY(!WipingWizard::runActive());
    QVERIFY(!app->m_bErasureRunning);

    auto* table = summaryPage.fileFolderSummary()->findChild<QTableView*>("tableWidget_ProcessCompleted");
    QCOMPARE(table->model()->rowCount(), 7);
    // A row may carry the volume's note (names its file system keeps), marked with a star.
    for (int r = 0; r < 7; ++r)
        QVERIFY(table->model()->index(r, 4).data().toString().startsWith(QStringLiteral("Completed")));
    QCOMPARE(summaryPage.fileFolderSummary()->findChild<QLabel*>("label_2Process")->text(),
             QStringLiteral("8.1 KB erased"));

    // The records agree with the summary: one process, numbered locally, with its files.
    QCOMPARE(processRows(), rowsBefore + 1);
    QVERIFY(wizard->run()->processId().startsWith("Local"));
    LocalDb& db = app->m_localDb;
    QVERIFY(db.OnSelectFromProcessInfo(wizard->run()->processId()));
    QCOMPARE(db.m_processDataInfo.size(), 1);
    QCOMPARE(db.m_processDataInfo.first().Status, QStringLiteral("Completed"));
    QCOMPARE(db.m_processDataInfo.first().SendData, QStringLiteral("0"));
    QVERIFY(db.OnSelectFromFileDataInfo(wizard->run()->processId()));
    QCOMPARE(db.m_fileDataInfo.size(), 7);
    QVERIFY(db.OnSelectFromUserDataInfo(wizard->run()->processId()));
    QCOMPARE(db.m_userDataInfo.size(), 1);
    QVERIFY(!db.m_userDataInfo.first().DigitalSignature.isEmpty());
    QVERIFY(wizard->run()->facts().digitalIdentifier.contains("Completed"));
    QCOMPARE(m_server.requests().size(), 0); // not logged in: no request at all
    delete wizard;
}

void TestWipingWizard::undecodableNameInChosenFolder_data()
{
    QTest::addColumn<bool>("locked");
    QTest::newRow("erasable") << false;
    QTest::newRow("cannot be emptied") << true;
}

// A name that is not valid UTF-8 directly inside a chosen folder: the page
// cannot name it, the chosen folder's own item erases it by its bytes; a
// folder that cannot be emptied fails and says why.
void TestWipingWizard::undecodableNameInChosenFolder()
{
    QFETCH(bool, locked);
    const QString folder = m_root.base() + QStringLiteral("/undecodable-%1").arg(locked);
    QVERIFY(TestRoot::writeFile(folder + "/plain.txt", "plain"));
    const QByteArray odd = QFile::encodeName(folder) + "/bad\xff\xfe";
    {
        const int fd = ::open(odd.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "secret", 6), ssize_t(6));
        ::close(fd);
    }
    // Immutable: not even the superuser can remove it (chattr cannot take this name).
    const auto setImmutable = [odd](bool on) {
        const int fd = ::open(odd.constData(), O_RDONLY | O_NONBLOCK);
        int flags = 0;
        bool ok = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        if (fd >= 0)
            ::close(fd);
        return ok;
    };
    if (locked && !setImmutable(true))
        QSKIP(::geteuid() != 0 ? "needs root: files that cannot be removed (immutable)"
                               : "not possible here: cannot make a file immutable on this file system");
    // Qt cannot remove a name it cannot decode; the test's own folder goes here.
    const auto cleanup = qScopeGuard([&] {
        if (locked)
            setImmutable(false);
        removeTreeAt(AT_FDCWD, QFile::encodeName(folder).constData());
    });

    FileFolder page;
    page.ProcessFileFolderPath(folder);
    // As the erase request does: only what exists under its name becomes an item.
    queueFromPage(page);
    MainWipeThread worker;
    worker.setItems(m_items);
    worker.start();
    QVERIFY(worker.wait(20000));

    struct stat st;
    QCOMPARE(::lstat(odd.constData(), &st) == 0, locked);
    QCOMPARE(worker.items().last().path, folder);
    QCOMPARE(worker.items().last().status, locked ? QStringLiteral("Failed") : QStringLiteral("Completed"));
    // The folder's note names the entry that kept it and why.
    QCOMPARE(worker.items().last().note, locked ? int(NoteRefused) : int(NoteNone));
    QCOMPARE(worker.items().last().noteBytes, locked ? failureCode(EPERM, WipeStepOpen) : qint64(0));
    QCOMPARE(QFileInfo::exists(folder), locked);
}

void TestWipingWizard::cancelAtConfirmation()
{
    const int rowsBefore = processRows();
    FileFolder page;
    page.ProcessFileFolderPath(m_docs);
    queueFromPage(page);
    QCOMPARE(page.chosenPaths(), QStringList{m_docs});
    {
        ErasureSummary confirm;
        QTimer::singleShot(0, &confirm, [&confirm] {
            QTest::mouseClick(confirm.findChild<QPushButton*>("pushButton_Cancel_2"), Qt::LeftButton);
        });
        QCOMPARE(confirm.exec(), 0);
    }
    QVERIFY(QFileInfo::exists(m_docs + "/a.txt"));
    QCOMPARE(processRows(), rowsBefore);
}

void TestWipingWizard::stopThenYes()
{
    VantorApp* app = VantorApp::GetInstance();
    // Many files with many passes each give time to stop in the middle of the run.
    m_items.clear();
    for (int i = 0; i < 200; ++i) {
        const QString path = m_docs + QStringLiteral("/many/f%1.bin").arg(i, 3, 10, QLatin1Char('0'));
        QVERIFY(TestRoot::writeFile(path, QByteArray(256 * 1024, 'x')));
        APPWIPINGINFO item = fileItem(path);
        item.algorithmId = 9; // 35 passes
        m_items << item;
    }
    DialogScript answers;
    QWindow* questionOwner = nullptr;
    QString questionFocus;
    answers.act([&questionOwner, &questionFocus](QDialog* question) {
        questionOwner = question->windowHandle()->transientParent();
        if (auto* b = qobject_cast<QPushButton*>(question->focusWidget()))
            questionFocus = b->text();
        question->done(2); // Yes, stop
    });
    answers.answer(0); // the result message
    auto* wizard = new WipingWizard(queued());
    QSignalSpy finished(wizard, &WipingWizard::finished);
    wizard->show();
    auto* stop = wizard->findChild<QPushButton*>("StopButton");
    QTRY_VERIFY_WITH_TIMEOUT(wizard->findChild<QLabel*>("ErasingLabel")->text().contains("%"),
                             TimeBounds::kHangMs);
    QTimer::singleShot(0, stop, [stop] { stop->click(); });
    QVERIFY(finished.wait(30000));
    // The question is kept above the progress window, its focus on the default No.
    QCOMPARE(questionOwner, wizard->windowHandle());
    QCOMPARE(questionFocus, QStringLiteral("No"));
    QVERIFY(!stop->isEnabled());
    QVERIFY(wizard->run()->aborted());
    QCOMPARE(wizard->run()->items().last().status, QStringLiteral("Aborted"));
    QVERIFY(QFileInfo::exists(wizard->run()->items().last().path));
    QVERIFY(answers.texts().last().contains("Process Aborted"));
    QVERIFY(wizard->run()->facts().digitalIdentifier.contains("Aborted"));
    LocalDb& db = app->m_localDb;
    QVERIFY(db.OnSelectFromProcessInfo(wizard->run()->processId()));
    QCOMPARE(db.m_processDataInfo.first().Status, QStringLiteral("Aborted"));
    EraseFileFolder summaryPage;
    summaryPage.updateFileFolderErasureSummary(wizard->summary());
    QCOMPARE(summaryPage.fileFolderSummary()->findChild<QLabel*>("label_ProcessCompleted")->text(),
             QStringLiteral("Process Aborted"));
    delete wizard;
}

void TestWipingWizard::failedItemMakesFailedRun()
{
    VantorApp* app = VantorApp::GetInstance();
    const QString missing = m_docs + "/gone-before-start.txt";
    m_items = {fileItem(m_docs + "/a.txt"), fileItem(missing)};
    m_items[1].size = 500;
    DialogScript answers;
    answers.answer(0);
    const std::unique_ptr<WipingWizard> wizard(runToEnd(answers));
    QCOMPARE(wizard->run()->items().at(1).status, QStringLiteral("Failed"));
    // The end message does not say the run completed.
    QVERIFY2(answers.lastText().contains("could not be erased"), qPrintable(answers.lastText()));
    QVERIFY(!answers.lastText().contains("completed"));
    LocalDb& db = app->m_localDb;
    QVERIFY(db.OnSelectFromProcessInfo(wizard->run()->processId()));
    QCOMPARE(db.m_processDataInfo.first().Status, QStringLiteral("Failed"));
    // The identifier carries the status the process row ended with.
    QVERIFY2(wizard->run()->facts().digitalIdentifier.startsWith("ProcessStatusFailed"),
             qPrintable(wizard->run()->facts().digitalIdentifier));
    // Only the erased file counts as removed.
    EraseFileFolder summaryPage;
    summaryPage.updateFileFolderErasureSummary(wizard->summary());
    QCOMPARE(summaryPage.fileFolderSummary()->findChild<QLabel*>("label_2Process")->text(),
             QStringLiteral("3 KB erased"));
}

// Every item went, but the database refused one of their rows: the end
// message says the records are short, not that items stayed.
void TestWipingWizard::lostRecordIsTold()
{
    {
        LocalDb::Connection c(QStringLiteral("trigger"));
        QVERIFY(QSqlQuery(c.db()).exec(QStringLiteral("CREATE TRIGGER refuseA BEFORE INSERT ON VantorFileData WHEN "
                                                      "NEW.FileName = 'a.txt' BEGIN SELECT RAISE(ABORT, 'no'); END")));
    }
    const auto drop = qScopeGuard([] {
        LocalDb::Connection c(QStringLiteral("trigger"));
        QSqlQuery(c.db()).exec(QStringLiteral("DROP TRIGGER refuseA"));
    });
    m_items = {fileItem(m_docs + "/a.txt")};
    DialogScript answers;
    answers.answer(0);
    const std::unique_ptr<WipingWizard> wizard(runToEnd(answers));
    QCOMPARE(wizard->run()->items().at(0).status, QStringLiteral("Completed"));
    QVERIFY2(answers.lastText().contains("not every record"), qPrintable(answers.lastText()));
    QVERIFY(!answers.lastText().contains("could not be erased"));
}

void TestWipingWizard::completionWhileQuestionOpen()
{
    const QString path = m_docs + "/mid.bin";
    QVERIFY(TestRoot::writeFile(path, QByteArray(4 * 1024 * 1024, 'x')));
    APPWIPINGINFO item = fileItem(path);
    item.algorithmId = 9;
    item.verification = 2; // one read-back, after the last pass
    m_items = {item};
    // The question opens once the run is past its last write: the hold it
    // asks for finds no safe point left, and the run ends while it is open.
    std::atomic<bool> questionOpen{false};
    std::atomic<QPushButton*> stop{nullptr};
    WipeWorkerLink::setFactory([&](QObject* parent) {
        auto* worker = new MainWipeThread(parent);
        worker->context().beforeReadBack = [&](qint64, qint64) {
            while (!stop.load())
                QThread::msleep(5);
            QMetaObject::invokeMethod(stop.load(), "click", Qt::QueuedConnection);
            while (!questionOpen.load())
                QThread::msleep(5);
        };
        return worker;
    });
    const auto restore = qScopeGuard([] { WipeWorkerLink::setFactory(nullptr); });
    DialogScript answers;
    // Keep the question open until the run has ended, then answer Yes: it must change nothing.
    answers.act([path, &questionOpen](QDialog* question) {
        questionOpen.store(true);
        auto* poll = new QTimer(question);
        QObject::connect(poll, &QTimer::timeout, question, [question, poll, path] {
            if (!QFileInfo::exists(path) && !RunController::active()) {
                poll->stop();
                question->done(2);
            }
        });
        poll->setSingleShot(false);
        poll->start(20);
    });
    answers.answer(0);
    auto* wizard = new WipingWizard(queued());
    QSignalSpy finished(wizard, &WipingWizard::finished);
    stop = wizard->findChild<QPushButton*>("StopButton");
    QVERIFY(finished.wait(30000));
    QCOMPARE(answers.texts().size(), 2);
    QVERIFY(!wizard->run()->aborted());
    QCOMPARE(wizard->run()->items().at(0).status, QStringLiteral("Completed"));
    QVERIFY(answers.texts().last().contains("completed"));
    delete wizard;
}

// Closing the window while it runs (Alt+F4, the window manager) is its Stop
// button: the Stop question comes, and while it waits the run holds, so no
// item finishes between the question and the answer. No lets it go on to
// the end.
void TestWipingWizard::stopQuestionHoldsTheRun_data()
{
    QTest::addColumn<bool>("byClosing");
    QTest::newRow("Stop button") << false;
    QTest::newRow("window closed") << true;
}

void TestWipingWizard::stopQuestionHoldsTheRun()
{
    QFETCH(bool, byClosing);
    m_items.clear();
    for (int i = 0; i < 40; ++i) {
        const QString path = m_docs + QStringLiteral("/held/f%1.bin").arg(i, 2, 10, QLatin1Char('0'));
        QVERIFY(TestRoot::writeFile(path, QByteArray(256 * 1024, 'h')));
        APPWIPINGINFO item = fileItem(path);
        item.algorithmId = 7; // two passes
        m_items << item;
    }
    const auto filesLeft = [this] { return QDir(m_docs + "/held").entryList(QDir::Files).size(); };
    auto* wizard = new WipingWizard(queued());
    QSignalSpy finished(wizard, &WipingWizard::finished);
    QSignalSpy done(wizard->run(), &RunController::itemFinished);
    QSignalSpy held(wizard->run(), &RunController::held);
    wizard->show();
    int doneAtHold = -1, doneAfterWait = -1, leftAtHold = -1, leftAfterWait = -1;
    DialogScript answers;
    answers.act([&](QDialog* question) {
        if (held.isEmpty() && !held.wait(TimeBounds::kHangMs))
            return;
        doneAtHold = done.size();
        leftAtHold = filesLeft();
        // Long enough for several of these files to be erased, were the run going on.
        QTest::qWait(400);
        doneAfterWait = done.size();
        leftAfterWait = filesLeft();
        question->done(3); // No
    });
    answers.answer(0); // the result message
    // Asked right after the first item is reported, while the others are
    // still to come: a poll for it could come after a fast run's end.
    bool asked = false, closeRefused = false, visibleAfterClose = false;
    connect(wizard->run(), &RunController::itemFinished, wizard, [&] {
        if (asked)
            return;
        asked = true;
        QTimer::singleShot(0, wizard, [&] {
            if (byClosing) {
                closeRefused = !wizard->close(); // refused: the question comes instead
                visibleAfterClose = wizard->isVisible();
            } else {
                wizard->findChild<QPushButton*>("StopButton")->click();
            }
        });
    });
    QVERIFY(finished.wait(60000));
    QVERIFY(asked);
    if (byClosing) {
        QVERIFY(closeRefused);
        QVERIFY(visibleAfterClose);
    }
    QCOMPARE(answers.texts().size(), 2);
    QVERIFY2(answers.texts().first().contains("Do you want to stop the current process?"),
             qPrintable(answers.texts().first()));
    QVERIFY(doneAtHold >= 0);
    QVERIFY(doneAtHold < m_items.size());
    QCOMPARE(doneAfterWait, doneAtHold);
    QCOMPARE(leftAfterWait, leftAtHold);
    // No: the run went on and erased everything.
    QVERIFY(!wizard->run()->aborted());
    for (const APPWIPINGINFO& item : wizard->run()->items())
        QCOMPARE(item.status, QStringLiteral("Completed"));
    QCOMPARE(filesLeft(), 0);
    delete wizard;
}

void TestWipingWizard::secondRunRefused()
{
    QVERIFY(TestRoot::writeFile(m_docs + "/big.bin", QByteArray(16 * 1024 * 1024, 'x')));
    APPWIPINGINFO big = fileItem(m_docs + "/big.bin");
    big.algorithmId = 5;
    m_items = {big};
    DialogScript answers;
    answers.answer(0);
    auto* first = new WipingWizard(queued());
    QSignalSpy finished(first, &WipingWizard::finished);
    QVERIFY(first->started());
    QVERIFY(WipingWizard::runActive());
    {
        WipingWizard second(queued());
        QVERIFY(!second.started());
    }
    QVERIFY(WipingWizard::runActive());
    QVERIFY(finished.wait(30000));
    QCOMPARE(first->run()->items().at(0).status, QStringLiteral("Completed"));
    delete first;
}

void TestWipingWizard::loginDuringRunChangesNothing()
{
    VantorApp* app = VantorApp::GetInstance();
    m_items = {fileItem(m_docs + "/a.txt"), fileItem(m_docs + "/sub/b.dat")};
    // The worker waits a moment before its first item; the user logs in meanwhile.
    const int pause = MainWipeThread::s_startPauseMs;
    MainWipeThread::s_startPauseMs = 300;
    DialogScript answers;
    answers.answer(0);
    auto* wizard = new WipingWizard(queued());
    QSignalSpy finished(wizard, &WipingWizard::finished);
    QVERIFY(wizard->run()->processId().startsWith("Local"));
    app->setCloudConnected(1);
    QVERIFY(finished.wait(20000));
    MainWipeThread::s_startPauseMs = pause;
    QVERIFY(CloudPoster::instance()->waitForIdle(TimeBounds::kHangMs));
    // The run stays a local one: nothing posted, and its row is not marked as sent.
    QCOMPARE(m_server.requests().size(), 0);
    LocalDb& db = app->m_localDb;
    QVERIFY(db.OnSelectFromProcessInfo(wizard->run()->processId()));
    QCOMPARE(db.m_processDataInfo.first().SendData, QStringLiteral("0"));
    QVERIFY(db.OnSelectFromFileDataInfo(wizard->run()->processId()));
    QCOMPARE(db.m_fileDataInfo.size(), 2);
    delete wizard;
}

void TestWipingWizard::cloudReplies_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("processId");
    QTest::addColumn<QStringList>("posts");
    const QStringList all = {"VantorFileInitialData", "VantorFileLiveData", "VantorFileLiveData",
                             "VantorFinalData", "UpdateVantorUserData"};
    QTest::newRow("cloud id") << int(LoopbackHttpServer::Normal) << QByteArray("Success|X123") << "123"
                              << all;
    QTest::newRow("success without id") << int(LoopbackHttpServer::Normal) << QByteArray("Success") << "Local"
                                        << QStringList{"VantorFileInitialData"};
    QTest::newRow("garbage") << int(LoopbackHttpServer::Garbage) << QByteArray() << "Local"
                             << QStringList{"VantorFileInitialData"};
    QTest::newRow("refused") << int(LoopbackHttpServer::Close) << QByteArray() << "Local"
                             << QStringList{"VantorFileInitialData"};
    QTest::newRow("id not a number") << int(LoopbackHttpServer::Normal) << QByteArray("Success|Xab12")
                                     << "ab12" << QStringList(all.mid(0, 4));
    // A reply that never ends is cut and counts as no reply: the run goes on locally.
    QTest::newRow("endless reply after an id")
        << int(LoopbackHttpServer::Endless) << QByteArray("Success|X123") << "Local"
        << QStringList{"VantorFileInitialData"};
}

void TestWipingWizard::cloudReplies()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, reply);
    QFETCH(QString, processId);
    QFETCH(QStringList, posts);
    VantorApp* app = VantorApp::GetInstance();
    m_server.setMode(LoopbackHttpServer::Mode(mode));
    m_server.setDefaultResponse(200, "Success");
    m_server.setResponse("/api/VantorFileInitialData", 200, reply);
    app->setCloudConnected(1);
    m_items = {fileItem(m_docs + "/a.txt")};
    DialogScript answers;
    answers.answer(0);
    WipingWizard* wizard = runToEnd(answers);
    QVERIFY(wizard->isComplete());
    QVERIFY(CloudPoster::instance()->waitForIdle(TimeBounds::kHangMs));
    QVERIFY(wizard->run()->processId().startsWith(processId));
    QCOMPARE(paths(m_server.requests()), posts);
    LocalDb& db = app->m_localDb;
    // The row is marked once the last answer has come back to the run.
    QTRY_VERIFY(db.OnSelectFromProcessInfo(wizard->run()->processId()) &&
                db.m_processDataInfo.first().SendData == QString::number(posts.size() > 1 ? 1 : 0));
    QVERIFY(db.OnSelectFromFileDataInfo(wizard->run()->processId()));
    QCOMPARE(db.m_fileDataInfo.size(), 1);
    delete wizard;
}

// The cloud numbers the run, then takes none of its documents: once the
// answers are in, the user is told the run is not wholly sent and how to send it.
void TestWipingWizard::unsentRecordsAreTold()
{
    VantorApp* app = VantorApp::GetInstance();
    m_server.setDefaultResponse(503, "Service Unavailable");
    m_server.setResponse("/api/VantorFileInitialData", 200, "Success|X91124");
    const auto restore = qScopeGuard([this] { m_server.setDefaultResponse(200, "Success"); });
    app->setCloudConnected(1);
    m_items = {fileItem(m_docs + "/a.txt")};
    DialogScript answers;
    answers.answer(0);
    answers.answer(0);
    WipingWizard* wizard = runToEnd(answers);
    QVERIFY(wizard->isComplete());
    QVERIFY(CloudPoster::instance()->waitForIdle(TimeBounds::kHangMs));
    QTRY_VERIFY(answers.lastText().contains(
        "Not every record of erasure run 91124 reached Vantor cloud. Upload it from the Reports page to send "
        "the rest."));
    delete wizard;
}

void TestWipingWizard::slowCloudKeepsWindowResponsive()
{
    VantorApp* app = VantorApp::GetInstance();
    m_server.hold();
    m_server.setDefaultResponse(200, "Success");
    m_server.setResponse("/api/VantorFileInitialData", 200, "Success|X77");
    app->setCloudConnected(1);
    m_items = {fileItem(m_docs + "/a.txt")};
    DialogScript answers;
    answers.answer(0);
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(50);
    auto* wizard = new WipingWizard(queued());
    QSignalSpy finished(wizard, &WipingWizard::finished);
    wizard->show();
    // The constructor has returned and the window goes on while the cloud holds its answer.
    QTRY_COMPARE(m_server.requests().size(), 1);
    QTRY_VERIFY(ticks >= 10);
    QVERIFY(wizard->findChild<QPushButton*>("StopButton")->isEnabled());
    QCOMPARE(m_server.requests().size(), 1);
    m_server.release();
    QVERIFY(finished.wait(40000));
    QCOMPARE(wizard->run()->processId(), QStringLiteral("77"));
    QVERIFY(CloudPoster::instance()->waitForIdle(40000));
    QCOMPARE(paths(m_server.requests()),
             QStringList({"VantorFileInitialData", "VantorFileLiveData", "VantorFileLiveData",
                          "VantorFinalData", "UpdateVantorUserData"}));
    delete wizard;
}

// A first post the cloud never answers: the window says it contacts the
// cloud meanwhile, the run goes on locally within the post's own limit (also
// when the post itself hangs on), and from then on the panel says what the next
// run does: nothing is posted.
void TestWipingWizard::unansweredFirstPost()
{
    VantorApp* app = VantorApp::GetInstance();
    QSemaphore hangUp;
    QAtomicInt posts;
    CloudPoster::setPostFunction([&](const QString&, const QString&) {
        ++posts;
        hangUp.tryAcquire(1, 30000);
        return QString();
    });
    VantorCloudService::setTimeouts(2000, 2000, 1500);
    const auto restore = qScopeGuard([&] {
        hangUp.release(10);
        CloudPoster::instance()->waitForIdle(30000);
        CloudPoster::setPostFunction(nullptr);
        VantorCloudService::setTimeouts(2000, 2000, 10000);
        app->m_cloudUserId.clear();
        app->m_cloudPassword.clear();
    });
    app->m_cloudUserId = QStringLiteral("me@example.com");
    app->m_cloudPassword = QStringLiteral("pw");
    connecttocloud panel;
    auto* status = panel.findChild<QLabel*>(QStringLiteral("Cloud_Status_textLabel"));
    QCOMPARE(status->text(), QStringLiteral("Connected"));
    QCOMPARE(app->cloudConnected(), 1);

    m_items = {fileItem(m_docs + "/a.txt")};
    DialogScript answers;
    answers.answer(0);
    auto* wizard = new WipingWizard(queued());
    QSignalSpy finished(wizard, &WipingWizard::finished);
    // The first post is held: nothing is erased, and the window says what it waits for.
    QTRY_COMPARE(posts.loadAcquire(), 1);
    QCOMPARE(wizard->findChild<QLabel*>("ErasingLabel")->text(),
             QStringLiteral("Contacting Vantor Cloud..."));
    QVERIFY(QFileInfo::exists(m_docs + "/a.txt"));
    QVERIFY(finished.wait(20000));
    QCOMPARE(posts.loadAcquire(), 1); // the post still hangs: the run did not wait for it
    QVERIFY(wizard->run()->processId().startsWith(QStringLiteral("Local")));
    QVERIFY(!QFileInfo::exists(m_docs + "/a.txt"));
    QCOMPARE(app->cloudConnected(), 0);
    QCOMPARE(status->text(), QStringLiteral("Not Connected"));
    QVERIFY(panel.findChild<QPushButton*>(QStringLiteral("Cloud_Login_btn"))->isVisibleTo(&panel));
    delete wizard;

    // The next run does as the panel says: it posts nothing.
    hangUp.release(10);
    QVERIFY(CloudPoster::instance()->waitForIdle(30000));
    QVERIFY(TestRoot::writeFile(m_docs + "/b.txt", QByteArray(100, 'b')));
    m_items = {fileItem(m_docs + "/b.txt")};
    DialogScript again;
    again.answer(0);
    wizard = runToEnd(again);
    QVERIFY(CloudPoster::instance()->waitForIdle(TimeBounds::kHangMs));
    QCOMPARE(posts.loadAcquire(), 1);
    QVERIFY(wizard->run()->processId().startsWith(QStringLiteral("Local")));
    delete wizard;
}

void TestWipingWizard::stopWhileCloudSlow()
{
    VantorApp* app = VantorApp::GetInstance();
    m_server.hold();
    m_server.setDefaultResponse(200, "Success");
    m_server.setResponse("/api/VantorFileInitialData", 200, "Success|X88");
    app->setCloudConnected(1);
    m_items = {fileItem(m_docs + "/a.txt")};
    DialogScript answers;
    QWindow* questionOwner = nullptr;
    QString questionFocus;
    answers.act([&questionOwner, &questionFocus](QDialog* question) {
        questionOwner = question->windowHandle()->transientParent();
        if (auto* b = qobject_cast<QPushButton*>(question->focusWidget()))
            questionFocus = b->text();
        question->done(2); // Yes, stop
    });
    answers.answer(0); // the result message
    auto* wizard = new WipingWizard(queued());
    QSignalSpy finished(wizard, &WipingWizard::finished);
    // Stopped while the cloud holds its answer to the first post; the answer comes after.
    QTRY_COMPARE(m_server.requests().size(), 1);
    wizard->findChild<QPushButton*>("StopButton")->click();
    m_server.release();
    QVERIFY(finished.wait(20000));
    // Stopped before the worker began: nothing was erased and the records say so.
    QVERIFY(QFileInfo::exists(m_docs + "/a.txt"));
    QCOMPARE(wizard->run()->items().first().status, QStringLiteral("Aborted"));
    QCOMPARE(wizard->run()->processId(), QStringLiteral("88"));
    LocalDb& db = app->m_localDb;
    QVERIFY(db.OnSelectFromProcessInfo(wizard->run()->processId()));
    QCOMPARE(db.m_processDataInfo.first().Status, QStringLiteral("Aborted"));
    // The chosen item is counted, as not erased, and has its row.
    QCOMPARE(db.m_processDataInfo.first().TotalFiles, QStringLiteral("1"));
    QCOMPARE(db.m_processDataInfo.first().FailedToErase, QStringLiteral("1"));
    QVERIFY(db.OnSelectFromFileDataInfo(wizard->run()->processId()));
    QCOMPARE(db.m_fileDataInfo.size(), 1);
    QVERIFY(answers.lastText().contains("Process Aborted"));
    QVERIFY(CloudPoster::instance()->waitForIdle(20000));
    delete wizard;
}

void TestWipingWizard::tracesRestartThroughRunner()
{
    VantorApp* app = VantorApp::GetInstance();
    RecordingCommandRunner runner;
    CommandRunner::setInstance(&runner);
    app->ErasureKind = 0;
    app->CurrentProcess = PageTraces;
    for (bool restart : {false, true}) {
        runner.clear();
        QVERIFY(TestRoot::writeFile(m_docs + "/trace.log", "t"));
        m_items = {fileItem(m_docs + "/trace.log")};
        QString asked;
        WipingWizard::setRestartPrompt([&](const QString& message) {
            asked = message;
            return restart;
        });
        DialogScript answers;
        delete runToEnd(answers);
        QVERIFY(asked.startsWith("Process to erase traces completed."));
        bool rebooted = false;
        for (const auto& call : runner.calls())
            rebooted = rebooted || call.program == "shutdown";
        QCOMPARE(rebooted, restart);
    }
    WipingWizard::setRestartPrompt(nullptr);
    CommandRunner::setInstance(nullptr);
}

void TestWipingWizard::volumeGoneBeforeStart()
{
    VantorApp* app = VantorApp::GetInstance();
    app->ErasureKind = 1;
    app->CurrentProcess = PageUnusedSpace;
    APPWIPINGINFO volume;
    volume.type = APPWIPINGINFO::UnusedSpace;
    volume.path = m_root.base() + "/no-such-volume";
    volume.size = 1000;
    m_items = {volume};
    const int rowsBefore = processRows();
    DialogScript answers;
    answers.answer(0);
    const std::unique_ptr<WipingWizard> wizard(runToEnd(answers));
    QCOMPARE(wizard->run()->items().first().status, QStringLiteral("Failed"));
    QVERIFY(wipeNoteText(wizard->run()->items().first()).contains(QStringLiteral("no longer exists")));
    QVERIFY(answers.lastText().contains("Nothing was erased."));
    QCOMPARE(processRows(), rowsBefore);
}

// An unused-space run whose volume keeps something no fill reaches (an
// exFAT folder's unused entries) closes with the unused-space text, then the note.
void TestWipingWizard::unusedSpaceNoteClosesAsItsKind()
{
    const QString noNamespace = enterOwnMountNamespace();
    if (!noNamespace.isEmpty())
        QSKIP(qPrintable(noNamespace));
    const QString image = m_root.base() + "/exfat.img";
    const QString mnt = m_root.base() + "/exfat";
    QFile file(image);
    QVERIFY(QDir().mkpath(mnt) && file.open(QIODevice::WriteOnly) && file.resize(32 * 1024 * 1024));
    file.close();
    QString discard;
    const QString device = attachWithoutDiscard(image, &discard);
    if (device.isEmpty())
        QSKIP("not possible here: no loop device");
    if (!runTool("mkfs.exfat", {device}) || !runTool("mount", {"-t", "exfat-fuse", device, mnt})) {
        detachLoop(device);
        QSKIP("not installed: mkfs.exfat or exfat-fuse");
    }
    if (!detachWhenUnused(device))
        qWarning() << device << "stays attached until the end of the test";
    const auto unmount = qScopeGuard([&] {
        runTool("umount", {mnt});
        detachLoop(device);
    });
    VantorApp* app = VantorApp::GetInstance();
    app->ErasureKind = 1;
    app->CurrentProcess = PageUnusedSpace;
    APPWIPINGINFO volume;
    volume.type = APPWIPINGINFO::UnusedSpace;
    volume.path = mnt;
    volume.size = 32 * 1024 * 1024;
    volume.algorithmId = 6;
    m_items = {volume};
    DialogScript answers;
    answers.answer(0);
    const std::unique_ptr<WipingWizard> wizard(runToEnd(answers, 120000));
    const APPWIPINGINFO done = wizard->run()->items().first();
    QCOMPARE(done.status, QStringLiteral("Completed"));
    QCOMPARE(done.note, int(NoteFolderNames));
    QCOMPARE(answers.lastText(), QStringLiteral("Erasure Complete|Erasure process for free space of selected volume "
                                                "completed.\n\n") +
                                     wipeNoteText(done));
}

// The erasure runs while the records database stays locked; the user hears once
// where the run's rows wait, and the next start writes them.
void TestWipingWizard::lockedRecordsAreToldOnce()
{
    VantorApp* app = VantorApp::GetInstance();
    LocalDb::setBusyTimeout(100);
    const auto restore = qScopeGuard([] { LocalDb::setBusyTimeout(3000); });
    m_items = {fileItem(m_docs + "/a.txt"), fileItem(m_docs + "/.hidden")};
    const int rowsBefore = processRows();
    DialogScript answers;
    answers.answer(0);
    answers.answer(0);
    QString processId;
    {
        LocalDb::Connection holder(QStringLiteral("holder"));
        QSqlQuery lock(holder.db());
        QVERIFY(lock.exec("BEGIN EXCLUSIVE"));
        WipingWizard* wizard = runToEnd(answers);
        QVERIFY(wizard->isComplete());
        processId = wizard->run()->processId();
        delete wizard;
        QVERIFY(lock.exec("ROLLBACK"));
    }
    QVERIFY(!QFileInfo::exists(m_docs + "/a.txt"));
    QCOMPARE(answers.texts().size(), 2);
    QVERIFY2(answers.texts().first().startsWith("Erasure Records|") &&
                 answers.texts().first().contains(RecordsJournal::path()),
             qPrintable(answers.texts().first()));
    QVERIFY(answers.texts().last().contains("Erasure process for selected files & folders completed"));

    QVERIFY(RecordsJournal::replay());
    QVERIFY(!RecordsJournal::isPending());
    // A process of its own: the stored numbers could not be read, and no earlier record was reused.
    QCOMPARE(processRows(), rowsBefore + 1);
    LocalDb& db = app->m_localDb;
    QVERIFY(db.OnSelectFromProcessInfo(processId));
    QCOMPARE(db.m_processDataInfo.first().Status, QStringLiteral("Completed"));
    QVERIFY(db.OnSelectFromFileDataInfo(processId));
    QCOMPARE(db.m_fileDataInfo.size(), 2);
}

void TestWipingWizard::titleAndProgressLine_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<qint64>("done");
    QTest::addColumn<QString>("line");
    QTest::newRow("traces") << 0 << "Erasing Traces" << qint64(42) << "Erasing In Progress [ 42% ]";
    QTest::newRow("free space") << 1 << "Erasing Free space" << qint64(0) << "Erasing In Progress [ 0% ]";
    QTest::newRow("files") << 2 << "Erasing File & Folder" << qint64(100) << "Erasing In Progress [ 100% ]";
    QTest::newRow("scheduled") << 4 << "Schedule Erasure" << qint64(99) << "Erasing In Progress [ 99% ]";
    QTest::newRow("other kind, more than the total")
        << 5 << "Data Erasure" << qint64(250) << "Erasing In Progress [ 100% ]";
}

void TestWipingWizard::titleAndProgressLine()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(qint64, done);
    QFETCH(QString, line);
    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
    app->setCloudConnected(0);
    app->ErasureKind = kind;
    queueOneIdleFile();
    {
        WipingWizard wizard(queued());
        QCOMPARE(wizard.totalBytes(), qint64(100));
        QCOMPARE(wizard.findChild<QLabel*>("Application_name_lbl")->text(), title);
        wizard.UpdateWipingStatus(done, QStringLiteral("/h/a.txt"));
        QCOMPARE(wizard.findChild<QLabel*>("ErasingLabel")->text(), line);
        QCOMPARE(wizard.findChild<QLabel*>("WipingLabel")->text(), QStringLiteral("Path: /h/a.txt"));
    }
    WipeWorkerLink::setFactory(nullptr);
    QVERIFY(!WipingWizard::runActive());
}

void TestWipingWizard::firstItemShownBeforeAnyReport()
{
    // A short run may end before the worker reports a byte: from its start
    // the window shows 0 % and the item it erases first, never an empty bar.
    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
    app->setCloudConnected(0);
    app->ErasureKind = 2;
    queueOneIdleFile(QStringLiteral("/h/first.txt"));
    {
        WipingWizard wizard(queued());
        QTRY_COMPARE(wizard.findChild<QLabel*>("ErasingLabel")->text(), QStringLiteral("Erasing In Progress [ 0% ]"));
        QCOMPARE(wizard.findChild<QLabel*>("WipingLabel")->text(), QStringLiteral("Path: /h/first.txt"));
    }
    WipeWorkerLink::setFactory(nullptr);
    QVERIFY(!WipingWizard::runActive());
}

void TestWipingWizard::windowKind()
{
    // A dialog, so the window manager keeps it with the working window.
    VantorApp::GetInstance()->setCloudConnected(0);
    queueOneIdleFile(QStringLiteral("/h/a.txt"));
    {
        WipingWizard wizard(queued());
        QCOMPARE(wizard.windowType(), Qt::Dialog);
        QVERIFY(wizard.windowFlags() & Qt::FramelessWindowHint);
    }
    WipeWorkerLink::setFactory(nullptr);
    QVERIFY(!WipingWizard::runActive());
}

void TestWipingWizard::statusLinesOnTheField_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestWipingWizard::statusLinesOnTheField()
{
    // The status lines lay the field's colour under their text themselves:
    // beyond the text they are the field, in either look.
    QFETCH(bool, dark);
    Theme::apply(dark ? 1 : 0);
    auto restore = qScopeGuard([] { Theme::apply(0); });
    VantorApp::GetInstance()->setCloudConnected(0);
    queueOneIdleFile(QStringLiteral("/h/a.txt"));
    {
        WipingWizard wizard(queued());
        wizard.UpdateWipingStatus(50, m_items.first().path);
        const QImage shot = wizard.grab().toImage();
        for (const char* name : {"ErasingLabel", "WipingLabel"}) {
            const auto* line = wizard.findChild<QLabel*>(name);
            const QRect at(line->mapTo(&wizard, QPoint(0, 0)), line->size());
            const QRgb field = shot.pixel(at.right() + 3, at.center().y());
            QCOMPARE(shot.pixel(at.right() - 1, at.center().y()), field);
            QCOMPARE(shot.pixel(at.right() - 1, at.top()), field);
        }
    }
    WipeWorkerLink::setFactory(nullptr);
    QVERIFY(!WipingWizard::runActive());
}

void TestWipingWizard::pathLineAsALabelDrawsIt_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("short") << QStringLiteral("/h/a.txt");
    QTest::newRow("breaks after the last slash that fits")
        << QStringLiteral("/home/MMMMMMMMMMMMMMMMMM/WWWWWWWWWWWWWWWWWWWWWWWWWWW.txt");
    QTest::newRow("no slash to break at") << QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    QTest::newRow("ends in a blank") << QStringLiteral("/h/name ");
    QTest::newRow("right to left") << QStringLiteral("/h/\u05E9\u05DC\u05D5\u05DD.txt");
    QTest::newRow("tab in the name") << QStringLiteral("/h/a\tb.txt");
    // A name is shown as written, never as markup.
    QTest::newRow("looks like markup") << QStringLiteral("/h/<b>bold</b>.txt");
    QTest::newRow("ampersand") << QStringLiteral("/h/Tom & Jerry.txt");
}

void TestWipingWizard::pathLineAsALabelDrawsIt()
{
    // The path line is measured and drawn from one layout of its own: it
    // breaks where the font's measure says and looks as a label shows it.
    QFETCH(QString, path);
    VantorApp::GetInstance()->setCloudConnected(0);
    queueOneIdleFile(QStringLiteral("/h/a.txt"));
    {
        WipingWizard wizard(queued());
        wizard.UpdateWipingStatus(50, path);
        auto* line = wizard.findChild<QLabel*>("WipingLabel");
        QString expected = QStringLiteral("Path: ") + FileNames::shown(path);
        const QFontMetrics metrics(line->font());
        if (metrics.horizontalAdvance(expected) > line->width()) {
            const int cut = expected.lastIndexOf(QLatin1Char('/'));
            if (cut > 0 && metrics.horizontalAdvance(expected.left(cut)) <= line->width())
                expected.insert(cut + 1, QLatin1Char('\n'));
        }
        QCOMPARE(line->text(), expected);

        const QImage drawn = wizard.grab().toImage();
        // The same text in a plain label in its place.
        QLabel plain(line->parentWidget());
        plain.setGeometry(line->geometry());
        plain.setFont(line->font());
        plain.setAlignment(line->alignment());
        plain.setTextFormat(Qt::PlainText);
        plain.setStyleSheet(line->styleSheet());
        plain.setText(line->text());
        line->hide();
        plain.show();
        QCOMPARE(wizard.grab().toImage(), drawn);
    }
    WipeWorkerLink::setFactory(nullptr);
    QVERIFY(!WipingWizard::runActive());
}

void TestWipingWizard::pathLineRedrawnWhereItChanged_data()
{
    QTest::addColumn<QStringList>("paths");
    const QString wide = QStringLiteral("/h/MMMMMMMMMMMMMMMMMM/WWWWWWWWWWWWWWWWWWWWWWWWWWW.txt");
    QTest::newRow("same folder, shorter name") << QStringList{"/h/d/f1234567.txt", "/h/d/f1.txt"};
    QTest::newRow("same folder, longer name") << QStringList{"/h/d/f1.txt", "/h/d/f1234567.txt"};
    QTest::newRow("other folder") << QStringList{"/h/d/f1.txt", "/h/e/f/g1.txt"};
    QTest::newRow("one line after two") << QStringList{"/h/d/f1.txt", wide, "/h/d/f2.txt"};
    QTest::newRow("a blank at the end and after") << QStringList{"/h/d/f1 ", "/h/d/f1 2"};
}

void TestWipingWizard::pathLineRedrawnWhereItChanged()
{
    // Only the part of the path line that changed is drawn again: what the
    // window holds is what a whole new drawing of it shows.
    QFETCH(QStringList, paths);
    VantorApp::GetInstance()->setCloudConnected(0);
    queueOneIdleFile(QStringLiteral("/h/a.txt"));
    {
        WipingWizard wizard(queued());
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        const auto* line = wizard.findChild<QLabel*>("WipingLabel");
        const QRect at(line->mapTo(&wizard, QPoint(0, 0)), line->size());
        for (const QString& path : qAsConst(paths)) {
            wizard.UpdateWipingStatus(50, path);
            QCoreApplication::processEvents();
        }
        const QImage held = QGuiApplication::primaryScreen()->grabWindow(wizard.winId()).toImage().copy(at);
        QCOMPARE(held.convertToFormat(QImage::Format_ARGB32),
                 wizard.grab().toImage().copy(at).convertToFormat(QImage::Format_ARGB32));
    }
    WipeWorkerLink::setFactory(nullptr);
    QVERIFY(!WipingWizard::runActive());
}

QTEST_MAIN(TestWipingWizard)
#include "tst_wipingwizard.moc"
