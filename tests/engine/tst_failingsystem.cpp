#include "app/VantorApp.h"
#include "engine/MainWipeThread.h"
#include "engine/WipeNote.h"
#include "platform/CommandRunner.h"
#include "platform/FileNames.h"
#include "platform/FolderWalk.h"
#include "platform/ProcessLimits.h"
#include "records/ErasingList.h"
#include "records/RecordsJournal.h"
#include "run/EraseRequest.h"
#include "run/RunController.h"
#include "scheduler/SchedulerTask.h"
#include "support/RecordingCommandRunner.h"
#include "support/RootProcesses.h"
#include "support/TestRoot.h"
#include "support/WorkerRecords.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

// Linked in from the fault library: the calls it is to make fail.
extern "C" void vantor_faults_set(const char* rules);
extern "C" long vantor_faults_hits(void);

namespace {

const QString kProgram = QStringLiteral(VANTOR_INNER_MACOS_DIR) + QStringLiteral("/VantorFileEraser");

// Lets every call through again when it goes.
struct Faults
{
    explicit Faults(const QByteArray& rules) { vantor_faults_set(rules.constData()); }
    ~Faults() { vantor_faults_set(nullptr); }
};

// Descriptors the process holds open now.
int openDescriptors()
{
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
}

// A chain of folders `depth` deep below `top`, each named "d", a file at its
// bottom; made folder by folder from the one above, as no path reaches that deep.
bool makeChain(const QString& top, int depth)
{
    int fd = ::open(QFile::encodeName(top).constData(), O_RDONLY | O_DIRECTORY);
    for (int i = 0; fd >= 0 && i < depth; ++i) {
        const int next = ::mkdirat(fd, "d", 0755) == 0 ? ::openat(fd, "d", O_RDONLY | O_DIRECTORY) : -1;
        ::close(fd);
        fd = next;
    }
    if (fd < 0)
        return false;
    const int file = ::openat(fd, "bottom.txt", O_WRONLY | O_CREAT | O_EXCL, 0644);
    const bool ok = file >= 0 && ::write(file, "bottom", 6) == 6;
    if (file >= 0)
        ::close(file);
    ::close(fd);
    return ok;
}

// A figure of this process's memory from /proc/self/status, in KiB.
qint64 memoryKib(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field))).simplified().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace

// The worker on a system whose calls fail under it: every failure ends with
// its true reason, and nothing it could not erase is removed or hidden.
class TestFailingSystem : public QObject
{
    Q_OBJECT

private:
    TestRoot m_root;
    RecordingCommandRunner m_runner;
    int m_case = 0;

    QString caseDir(const QString& name)
    {
        const QString path = m_root.base() + QStringLiteral("/%1-%2").arg(++m_case).arg(name);
        QDir().mkpath(path);
        return path;
    }

    static APPWIPINGINFO item(int type, const QString& path, int algorithm, int verification)
    {
        APPWIPINGINFO i;
        i.type = type;
        i.path = path;
        i.name = path;
        i.algorithmId = algorithm;
        i.verification = verification;
        return i;
    }

    // Runs one item with small blocks, so a file of a few dozen blocks meets
    // its fault in the middle; the item as the run left it.
    static APPWIPINGINFO runOne(const APPWIPINGINFO& job)
    {
        MainWipeThread worker;
        worker.setItems({job});
        worker.context().setBlockSize(4096);
        worker.setChunkSize(65536);
        worker.start();
        if (!worker.wait(TimeBounds::kHangMs))
            return APPWIPINGINFO();
        return worker.items().at(0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        FileNames::useExactNames();
        CommandRunner::setInstance(&m_runner);
        MainWipeThread::s_startPauseMs = 0;
        MainWipeThread::s_livePauseMs = 0;
        QCOMPARE(VantorApp::GetInstance()->m_localDb.initDb().type(), QSqlError::NoError);
    }

    void cleanupTestCase() { CommandRunner::setInstance(nullptr); }

    // A listing that ends early with an error leaves what the folder holds
    // unknown: the counts say they are not whole, and the erasure fails with
    // the reason instead of removing what it read and calling it done.
    void listingEndsEarly_data()
    {
        QTest::addColumn<QString>("failing"); // the folder whose listing fails ("": none)
        QTest::newRow("none") << QString();
        QTest::newRow("the chosen folder") << QStringLiteral("ltop");
        QTest::newRow("a folder inside") << QStringLiteral("lsub");
    }

    void listingEndsEarly()
    {
        QFETCH(QString, failing);
        const QString top = m_root.base() + QStringLiteral("/listing/%1/ltop").arg(failing.isEmpty() ? QStringLiteral("none") : failing);
        QVERIFY(TestRoot::writeFile(top + QStringLiteral("/f1"), QByteArray(1000, '1')));
        if (failing != QLatin1String("ltop"))
            QVERIFY(TestRoot::writeFile(top + QStringLiteral("/lsub/f2"), QByteArray(1000, '2')));
        // The first part of the listing is read; the next read fails.
        const Faults faults(failing.isEmpty() ? QByteArray() : "list:" + failing.toUtf8() + ":EIO:1");
        const bool whole = failing.isEmpty();

        bool complete = false;
        FolderWalk::folderBytes(top, {}, nullptr, &complete);
        QCOMPARE(complete, whole);
        QCOMPARE(EraseRequestBuilder::contentsOf(top).complete, whole);

        MainWipeThread worker;
        worker.context().setBlockSize(4096);
        worker.setChunkSize(65536);
        QCOMPARE(worker.OnDirWipeNow(top, 6, 0), whole);
        QCOMPARE(QFileInfo::exists(top), !whole);
        if (!whole) {
            QCOMPARE(worker.note(), int(NoteRefused));
            QCOMPARE(worker.noteBytes(), failureCode(EIO, WipeStepRead));
        }
    }

    // A file whose overwrite fails stays where it was, under its name, and
    // its row says why; so does the chosen folder that holds it.
    void overwriteFails_data()
    {
        QTest::addColumn<QByteArray>("rules");
        QTest::addColumn<int>("verification");
        QTest::addColumn<bool>("inFolder");
        QTest::addColumn<int>("note");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("touched");
        const struct
        {
            const char* tag;
            const char* rules;
            int verification;
            int note;
            const char* reason;
            bool touched;
        } cases[] = {
            {"write error halfway", "write:victim:EIO:30", 0, NoteLeftAfterError,
             "the device reported an input/output error (while writing)", true},
            {"writes that never land", "write:victim:drop", 2, NoteLeftAfterError,
             "what was read back differed from what was written", false},
            {"first write refused", "write:victim:EIO", 0, NoteRefused,
             "the device reported an input/output error (while writing)", false},
            {"flush error", "sync:victim:EIO", 0, NoteLeftAfterError,
             "input/output error (while flushing it to the device)", true},
            {"read-back error that stays", "read:victim:EIO", 2, NoteLeftAfterError,
             "input/output error (while reading it back)", true},
            {"file size limit", "write:victim:EFBIG:30", 0, NoteLeftAfterError,
             "the file size limit set for this program was reached (while writing)", true},
            {"disk quota", "write:victim:EDQUOT:30", 0, NoteLeftAfterError,
             "its volume is full (this user's disk quota is used up) (while writing)", true},
            {"endless interruptions", "write:victim:EINTR", 0, NoteRefused,
             "the system kept interrupting the call (while writing)", false},
            {"size unknown after the overwrite", "fstat:victim:EIO:1", 0, NoteLeftAfterError,
             "input/output error (while checking its size)", true},
            {"emptying refused", "truncate:victim:EIO", 0, NoteLeftAfterError,
             "input/output error (while emptying it)", true},
        };
        for (const auto& c : cases) {
            for (const bool folder : {false, true}) {
                QTest::newRow(qPrintable(QStringLiteral("%1%2").arg(QLatin1String(c.tag),
                                                                     folder ? QStringLiteral(", in a folder") : QString())))
                    << QByteArray(c.rules) << c.verification << folder << c.note << QString::fromUtf8(c.reason)
                    << c.touched;
            }
        }
    }

    void overwriteFails()
    {
        QFETCH(QByteArray, rules);
        QFETCH(int, verification);
        QFETCH(bool, inFolder);
        QFETCH(int, note);
        QFETCH(QString, reason);
        QFETCH(bool, touched);
        const QString folder = caseDir(QStringLiteral("chosen"));
        const QString victim = folder + QStringLiteral("/victim.bin");
        const QString other = folder + QStringLiteral("/other.bin");
        const QByteArray content(256 * 1024, 'x');
        QVERIFY(TestRoot::writeFile(victim, content));
        QVERIFY(TestRoot::writeFile(other, content));
        const APPWIPINGINFO job = inFolder ? item(APPWIPINGINFO::Folder, folder, 6, verification)
                                           : item(APPWIPINGINFO::File, victim, 6, verification);
        APPWIPINGINFO done;
        {
            const Faults faults(rules);
            done = runOne(job);
            QVERIFY(vantor_faults_hits() > 0);
        }
        QCOMPARE(done.status, QStringLiteral("Failed"));
        QCOMPARE(done.note, note);
        QCOMPARE(done.noteSubject, victim);
        const QString text = wipeNoteText(done);
        QVERIFY2(text.contains(reason), qPrintable(text));
        QCOMPARE(text.contains(QLatin1String("left in place, partly overwritten")), note == NoteLeftAfterError);
        // The file is still there under its own name, whole in size.
        QCOMPARE(QFileInfo(victim).size(), qint64(content.size()));
        if (!touched)
            QCOMPARE(TestRoot::readFile(victim), content);
        else
            QVERIFY(TestRoot::readFile(victim) != content);
        // The rest of a chosen folder is erased; the folder stays for the file it holds.
        if (inFolder) {
            QVERIFY(!QFileInfo::exists(other));
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("victim.bin")});
        }
        // Read back from its record, the row says the same.
        QCOMPARE(recordNoteText(wipeNoteRecordText(done)), text);
    }

    // Values of extended attributes that may not have reached the medium
    // were not erased: the row names those attributes.
    void attributeValuesNotFlushed()
    {
        const QString victim = caseDir(QStringLiteral("attributes")) + QStringLiteral("/victim.bin");
        QVERIFY(TestRoot::writeFile(victim, QByteArray(10000, 'a')));
        const QByteArray value("https://example.org/from-here");
        if (::setxattr(QFile::encodeName(victim).constData(), "user.origin", value.constData(), size_t(value.size()),
                       0) != 0)
            QSKIP("not possible here: the test root's file system takes no user attributes");
        APPWIPINGINFO done;
        {
            const Faults faults("fsync:victim:EIO");
            done = runOne(item(APPWIPINGINFO::File, victim, 6, 0));
            QVERIFY(vantor_faults_hits() > 0);
        }
        QCOMPARE(done.status, QStringLiteral("Completed"));
        QCOMPARE(done.note, int(NoteAttributesKept));
        QVERIFY2(done.noteSubject.contains(QLatin1String("user.origin")), qPrintable(done.noteSubject));
        QVERIFY(!QFileInfo::exists(victim));
    }

    // Faults the worker rides out: the file is erased as if nothing had happened.
    void passingFaults_data()
    {
        QTest::addColumn<QByteArray>("rules");
        QTest::newRow("short writes") << QByteArray("write:victim:short");
        QTest::newRow("one interrupted write") << QByteArray("write:victim:EINTR:3:1");
    }

    void passingFaults()
    {
        QFETCH(QByteArray, rules);
        const QString victim = caseDir(QStringLiteral("passing")) + QStringLiteral("/victim.bin");
        QVERIFY(TestRoot::writeFile(victim, QByteArray(100 * 1024, 'x')));
        APPWIPINGINFO done;
        {
            const Faults faults(rules);
            done = runOne(item(APPWIPINGINFO::File, victim, 6, 2));
            QVERIFY(vantor_faults_hits() > 0);
        }
        QCOMPARE(done.status, QStringLiteral("Completed"));
        QCOMPARE(done.note, int(NoteNone));
        QVERIFY(!QFileInfo::exists(victim));
    }

    // A name that could not be overwritten, or could not be given back, is said.
    void namesThatStay_data()
    {
        QTest::addColumn<QByteArray>("rules");
        QTest::addColumn<bool>("inFolder");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("note");
        QTest::addColumn<QString>("reason");
        for (const bool folder : {false, true}) {
            const QString where = folder ? QStringLiteral(", in a folder") : QString();
            for (const char* error : {"EACCES", "EXDEV", "EBUSY"})
                QTest::newRow(qPrintable(QStringLiteral("every rename refused, %1%2").arg(QLatin1String(error), where)))
                    << QByteArray("rename:/stuckplace/:") + error << folder << QStringLiteral("Completed")
                    << int(NoteNameNotOverwritten) << QString();
            // "stuck.bin" is renamed five times on its way to one letter; the sixth is the way back.
            QTest::newRow(qPrintable(QStringLiteral("removal and way back refused%1").arg(where)))
                << QByteArray("unlink:/stuckplace/:EBUSY;rename:/stuckplace/:EBUSY:5") << folder
                << QStringLiteral("Failed") << int(NoteLeftUnderName) << QStringLiteral("it is in use (while removing it)");
        }
    }

    void namesThatStay()
    {
        QFETCH(QByteArray, rules);
        QFETCH(bool, inFolder);
        QFETCH(QString, status);
        QFETCH(int, note);
        QFETCH(QString, reason);
        const QString folder = caseDir(QStringLiteral("names")) + QStringLiteral("/stuckplace");
        const QString file = folder + QStringLiteral("/stuck.bin");
        QVERIFY(TestRoot::writeFile(file, QByteArray(10000, 's')));
        APPWIPINGINFO done;
        {
            const Faults faults(rules);
            done = runOne(inFolder ? item(APPWIPINGINFO::Folder, folder, 6, 0) : item(APPWIPINGINFO::File, file, 6, 0));
        }
        QCOMPARE(done.status, status);
        QCOMPARE(done.note, note);
        const QString text = wipeNoteText(done);
        QVERIFY2(text.contains(reason), qPrintable(text));
        QVERIFY(!QFileInfo::exists(file));
        if (note == NoteNameNotOverwritten) {
            QCOMPARE(done.noteSubject, file);
            QVERIFY2(text.contains(QLatin1String("could not be overwritten first")), qPrintable(text));
            QCOMPARE(QFileInfo::exists(folder), !inFolder);
            return;
        }
        // The row names where the file is now, and it is there.
        QCOMPARE(QFileInfo(done.noteSubject).path(), folder);
        QVERIFY(QFileInfo::exists(done.noteSubject));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QFileInfo(done.noteSubject).fileName()});
    }

    // A file overwritten and emptied whose name then could not be looked at
    // or removed: its row says its contents are gone, with the call's error,
    // never that its path changed or that it was not touched.
    void emptiedFileSaysSo_data()
    {
        QTest::addColumn<QByteArray>("rules");
        QTest::addColumn<QString>("reason");
        // The first look at the file comes before the overwrite; the second is the one before its removal.
        QTest::newRow("look before the removal fails")
            << QByteArray("fstatat:victim.bin:EIO:1") << "input/output error (while checking its size)";
        QTest::newRow("removal fails") << QByteArray("unlink:-emptied/:EIO")
                                       << "input/output error (while removing it)";
    }

    void emptiedFileSaysSo()
    {
        QFETCH(QByteArray, rules);
        QFETCH(QString, reason);
        const QString victim = caseDir(QStringLiteral("emptied")) + QStringLiteral("/victim.bin");
        QVERIFY(TestRoot::writeFile(victim, QByteArray(100 * 1024, 'x')));
        APPWIPINGINFO done;
        {
            const Faults faults(rules);
            done = runOne(item(APPWIPINGINFO::File, victim, 6, 0));
            QVERIFY(vantor_faults_hits() > 0);
        }
        QCOMPARE(done.status, QStringLiteral("Failed"));
        QCOMPARE(done.note, int(NoteEmptiedNotRemoved));
        const QString text = wipeNoteText(done);
        QVERIFY2(text.contains(QLatin1String("was overwritten and emptied")) && text.contains(reason),
                 qPrintable(text));
        QCOMPARE(QFileInfo(victim).size(), qint64(0));
        QCOMPARE(recordNoteText(wipeNoteRecordText(done)), text);
    }

    // A settings file the system could not open (a passing input/output
    // error, or one that lasts) is no damaged file: tried again, the values
    // it holds are read; never readable, it stays as it is, the user is
    // told, and no run erases with a method the user never chose.
    void settingsReadErrors_data()
    {
        QTest::addColumn<QByteArray>("rules");
        QTest::addColumn<bool>("read");
        QTest::newRow("one open fails") << QByteArray("open:vxf_setting.plist:EIO:0:1") << true;
        QTest::newRow("every open fails") << QByteArray("open:vxf_setting.plist:EIO") << false;
    }

    void settingsReadErrors()
    {
        QFETCH(QByteArray, rules);
        QFETCH(bool, read);
        VantorApp* app = VantorApp::GetInstance();
        const QString folder = caseDir(QStringLiteral("settings"));
        const QString saved = app->m_settingsPath;
        const auto restore = qScopeGuard([&] { app->m_settingsPath = saved; });
        app->m_settingsPath = folder + QStringLiteral("/vxf_setting.plist");
        const QByteArray file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                "<key>VXF_Algorithm</key><string>7</string>"
                                "<key>CloudUserId</key><string>someone</string></dict></plist>\n";
        QVERIFY(TestRoot::writeFile(app->m_settingsPath, file));
        app->m_algorithmId = 0;
        app->takeSettingsNotice();
        {
            const Faults faults(rules);
            app->UpdateSettings();
            QVERIFY(vantor_faults_hits() > 0);
        }
        QCOMPARE(app->m_algorithmId, read ? 7 : 0);
        const QString notice = app->takeSettingsNotice();
        QVERIFY2(read ? notice.isEmpty() : notice.contains(QLatin1String("could not be read")), qPrintable(notice));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{QStringLiteral("vxf_setting.plist")});
        if (!read)
            QCOMPARE(TestRoot::readFile(app->m_settingsPath), file);

        const QString victim = folder + QStringLiteral("/victim.txt");
        QVERIFY(TestRoot::writeFile(victim, "contents"));
        EraseRequestBuilder builder(app->m_algorithmId, app->m_verification);
        QVERIFY(builder.addChosenPath(victim));
        RunController::Options options;
        options.processType = 2;
        options.page = PageFilesFolders;
        RunController run(builder.finish(), options);
        QSignalSpy finished(&run, &RunController::finished);
        QVERIFY(run.start());
        QVERIFY(finished.wait(60000));
        QCOMPARE(run.outcome(), read ? RunController::Outcome::Completed : RunController::Outcome::NothingErased);
        QCOMPARE(QFileInfo::exists(victim), !read);
        if (!read)
            QVERIFY2(run.refusal().contains(QLatin1String("vxf_setting.plist could not be read")) &&
                         run.refusal().contains(QLatin1String("method")),
                     qPrintable(run.refusal()));
    }

    // A journal the program could not write its first row in is not left
    // behind empty, saying rows wait there that are lost.
    void journalNeverWrittenIsNotLeft()
    {
        QFile::remove(RecordsJournal::path());
        {
            const Faults faults("write:.unwritten:ENOSPC");
            QVERIFY(!RecordsJournal::keep("test", QStringLiteral("UPDATE ProcessInfo SET Status = ? WHERE ProcessID = ?"),
                                          {{QStringLiteral(":status"), QStringLiteral("Aborted")},
                                           {QStringLiteral(":id"), QStringLiteral("Local3")}}));
            QVERIFY(vantor_faults_hits() > 0);
        }
        QVERIFY(!RecordsJournal::isPending());
    }

    // A task list the system fails to read is told as unreadable, with the
    // error, never as an empty list.
    void taskListReadError()
    {
        const QString list = caseDir(QStringLiteral("tasklist")) + QStringLiteral("/vxf_scheduler.plist");
        QVERIFY(SchedulerTask::writeList(list, {QStringLiteral("/a"), QStringLiteral("/b")}));
        QString problem;
        QStringList entries;
        {
            const Faults faults("readseq:vxf_scheduler.plist:EIO");
            entries = SchedulerTask::readList(list, &problem);
            QVERIFY(vantor_faults_hits() > 0);
        }
        QCOMPARE(entries, QStringList());
        QVERIFY2(problem.contains(QLatin1String("could not be read")) &&
                     problem.contains(QString::fromLocal8Bit(std::strerror(EIO))),
                 qPrintable(problem));
        QCOMPARE(SchedulerTask::readList(list, &problem), (QStringList{QStringLiteral("/a"), QStringLiteral("/b")}));
    }

    // A list that cannot be made refuses the run before anything is touched,
    // with the error that stood in the way: want of room only when the
    // volume is full.
    void listAheadRefused_data()
    {
        QTest::addColumn<QByteArray>("rules");
        QTest::addColumn<QString>("reason");
        QTest::newRow("header not written") << QByteArray("write:.erasing-:EIO:0") << QStringLiteral("cannot be made: ");
        QTest::newRow("header not flushed") << QByteArray("sync:.erasing-:EIO:0") << QStringLiteral("cannot be made: ");
        // Then every item of the run, written and flushed before the first is touched.
        QTest::newRow("items not written") << QByteArray("write:.erasing-:EIO:1")
                                           << QStringLiteral("cannot be made: ") + QString::fromLocal8Bit(std::strerror(EIO));
        QTest::newRow("items not flushed") << QByteArray("sync:.erasing-:EIO:1")
                                           << QStringLiteral("cannot be made: ") + QString::fromLocal8Bit(std::strerror(EIO));
        QTest::newRow("items' write interrupted for ever")
            << QByteArray("write:.erasing-:EINTR:1") << QStringLiteral("cannot be made: ") + QString::fromLocal8Bit(std::strerror(EINTR));
        QTest::newRow("no room") << QByteArray("fallocate:.erasing-:ENOSPC:0")
                                 << QStringLiteral("there is no room for the records");
        QTest::newRow("quota used up") << QByteArray("fallocate:.erasing-:EDQUOT:0")
                                       << QStringLiteral("there is no room for the records");
    }

    void listAheadRefused()
    {
        QFETCH(QByteArray, rules);
        QFETCH(QString, reason);
        const QString file = caseDir(QStringLiteral("refused")) + QStringLiteral("/kept.bin");
        QVERIFY(TestRoot::writeFile(file, "kept"));
        const Faults faults(rules);
        ErasingList list;
        QString why;
        QVERIFY(!list.begin(QStringLiteral("refused%1").arg(m_case), QStringLiteral("2026-01-02 10:00:00"), 2, 1,
                            JobList{item(APPWIPINGINFO::File, file, 6, 0)}, &why));
        QVERIFY(vantor_faults_hits() > 0);
        QVERIFY2(why.contains(reason), qPrintable(why));
        QVERIFY2(!why.contains(QLatin1String("no room")) || reason.contains(QLatin1String("no room")), qPrintable(why));
    }

    // Chains of nested folders deeper than any path, under the usual soft
    // limit of open files: walked and erased whole, with a few descriptors.
    void deepChains_data()
    {
        QTest::addColumn<int>("depth");
        QTest::newRow("20,000 folders") << 20000;
    }

    void deepChains()
    {
        QFETCH(int, depth);
        const QString top = caseDir(QStringLiteral("deep")) + QStringLiteral("/chain");
        QVERIFY(QDir().mkpath(top));
        QVERIFY(makeChain(top, depth));
        struct rlimit before;
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &before), 0);
        struct rlimit soft = before;
        soft.rlim_cur = std::min<rlim_t>(1024, before.rlim_max);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &soft), 0);
        const auto restore = qScopeGuard([&] { ::setrlimit(RLIMIT_NOFILE, &before); });
        const int openBefore = openDescriptors();

        int folders = 0;
        int most = 0;
        QString bottom;
        FolderWalk::below(top, [&](const FolderWalk::Entry& entry) {
            folders += entry.isRealFolder() ? 1 : 0;
            if (entry.isRegularFile()) {
                bottom = entry.path;
                most = openDescriptors();
            }
        });
        QCOMPARE(folders, depth);
        QCOMPARE(bottom.size(), top.size() + depth * 2 + 11);
        QVERIFY2(most - openBefore < 100, qPrintable(QString::number(most - openBefore)));

        // A run of the items under `folder`, to its end: the most descriptors open while it went.
        // A chain this deep takes minutes on a busy machine; the time limit set for
        // this test in the build only stops a hang.
        const auto erase = [](MainWipeThread& worker, const JobList& items, const QString& folder) {
            worker.setItems(items);
            worker.setRunContext(WipeRunContext{QStringList{folder}, nullptr, nullptr, nullptr});
            int mostOpen = 0;
            connect(
                &worker, &MainWipeThread::WipingStatus, &worker,
                [&](qint64, const QString&) { mostOpen = std::max(mostOpen, openDescriptors()); },
                Qt::DirectConnection);
            worker.start();
            return worker.wait() ? mostOpen : -1;
        };

        // The worker erases the chain as the user chose it, through the same depth.
        MainWipeThread worker;
        const int mostErasing = erase(worker, {item(APPWIPINGINFO::Folder, top, 6, 0)}, top);
        QVERIFY(mostErasing >= 0);
        const APPWIPINGINFO done = worker.items().at(0);
        QCOMPARE(done.status, QStringLiteral("Completed"));
        QVERIFY2(!QFileInfo::exists(top), qPrintable(wipeNoteText(done)));
        QVERIFY2(mostErasing - openBefore < 100, qPrintable(QString::number(mostErasing - openBefore)));

        // The same chain as a run gets it: listed folder by folder into a
        // request, then erased an item at a time, deepest first. The list,
        // and the folders a run opens for its items, grow with the number of
        // folders, not with their number times their paths' length.
        const QString listed = caseDir(QStringLiteral("deep-listed")) + QStringLiteral("/chain");
        QVERIFY(QDir().mkpath(listed));
        QVERIFY(makeChain(listed, depth));
        QVERIFY(QFile::exists(QStringLiteral("/proc/self/clear_refs")));
        {
            QFile clear(QStringLiteral("/proc/self/clear_refs"));
            QVERIFY(clear.open(QIODevice::WriteOnly) && clear.write("5") == 1); // the peak starts anew
        }
        const qint64 residentBefore = memoryKib("VmRSS:");
        EraseRequestBuilder builder(6, 0);
        QVERIFY(builder.addChosenPath(listed));
        const EraseRequest request = builder.finish();
        QCOMPARE(request.items.size(), depth + 2);
        MainWipeThread run;
        const int mostRunning = erase(run, request.items, listed);
        QVERIFY(mostRunning >= 0);
        const JobList ran = run.items();
        for (int i = 0; i < ran.size(); ++i)
            QVERIFY2(ran.completed(i), qPrintable(wipeNoteText(ran.at(i))));
        QVERIFY(!QFileInfo::exists(listed));
        QVERIFY2(mostRunning - openBefore < 100, qPrintable(QString::number(mostRunning - openBefore)));
        // Every path whole, each kept: 20,000 levels would take 800 MB.
        const qint64 grewKib = memoryKib("VmHWM:") - residentBefore;
        QVERIFY2(grewKib < 256 * 1024, qPrintable(QString::number(grewKib)));
    }

    // A tree deeper than the open files the system allows: the folders it
    // could not open say so, with the limit and what was open, and nothing
    // above them that still holds entries is called erased. The limit is
    // lowered for good, so the case runs in a process of its own.
    void treeBeyondOpenFileLimit()
    {
        if (!qEnvironmentVariableIsSet("VANTOR_LIMITED_CASE")) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("VANTOR_LIMITED_CASE"), QStringLiteral("1"));
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("treeBeyondOpenFileLimit")});
            QVERIFY(child.waitForFinished(TimeBounds::kNeverMs));
            const QByteArray said = child.readAll();
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, said.constData());
            return;
        }
        const QString top = caseDir(QStringLiteral("limited-tree")) + QStringLiteral("/chain");
        QVERIFY(QDir().mkpath(top));
        QVERIFY(makeChain(top, 40));
        // A few descriptors beyond those held now, hard limit too: raising it
        // before the walk, as every run does, gains nothing.
        const rlim_t most = rlim_t(ProcessLimits::openFileCount() + 2);
        struct rlimit limit = {most, most};
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &limit), 0);
        EraseRequestBuilder builder(6, 0);
        QVERIFY(builder.addChosenPath(top));
        MainWipeThread run;
        run.setItems(builder.finish().items);
        run.setRunContext(WipeRunContext{QStringList{top}, nullptr, nullptr, nullptr});
        run.start();
        QVERIFY(run.wait(TimeBounds::kNeverMs));
        const JobList ran = run.items();
        int tooDeep = 0;
        for (int i = 0; i < ran.size(); ++i) {
            const APPWIPINGINFO row = ran.at(i);
            const bool left = QFileInfo::exists(row.path) || QFileInfo(row.path).isSymLink();
            // Whatever is still there is no "Completed"; a folder left says the true reason first.
            QVERIFY2(!(ran.completed(i) && left), qPrintable(row.path));
            if (!left || row.type != APPWIPINGINFO::Folder)
                continue;
            QCOMPARE(row.status, QStringLiteral("Failed"));
            QVERIFY2(row.note == NoteTooDeep, qPrintable(wipeNoteRecordText(row)));
            ++tooDeep;
            // The limit, and every one of them open when the walk needed one more.
            QCOMPARE(row.noteBytes, qint64(most));
            QCOMPARE(row.noteFigure, qint64(most));
            QVERIFY(row.noteSubject.startsWith(top));
            const QString text = wipeNoteRecordText(row);
            QVERIFY2(text.contains(QStringLiteral("too deep for the open-file limit")) &&
                         text.contains(QStringLiteral("had %1 files open and may have at most %1 open at once").arg(most)),
                     qPrintable(text));
            // The record reads back as the window says it.
            QCOMPARE(recordNoteText(text), wipeNoteText(row));
        }
        // The chosen folder among them.
        QVERIFY(QFileInfo::exists(top));
        QVERIFY(tooDeep >= 1);
    }

    // A scheduled run of the real program under a file size limit: the
    // file larger than the limit is kept and failed, the run ends and says so.
    void scheduledRunUnderFileSizeLimit()
    {
        if (!QFileInfo(kProgram).isExecutable())
            QSKIP("not built: the program");
        if (QStandardPaths::findExecutable(QStringLiteral("prlimit")).isEmpty())
            QSKIP("not possible here: no prlimit");
        const QString home = caseDir(QStringLiteral("limited"));
        const QString data = home + QStringLiteral("/.local/share/VantorFileEraser");
        const QString docs = home + QStringLiteral("/Docs");
        const QByteArray big(3 * 1024 * 1024, 'b');
        QVERIFY(TestRoot::writeFile(docs + QStringLiteral("/big.bin"), big));
        QVERIFY(TestRoot::writeFile(docs + QStringLiteral("/small.txt"), "small"));
        QVERIFY(SchedulerTask::writeList(data + QStringLiteral("/vxf_scheduler.plist"),
                                         {docs + QStringLiteral("/big.bin"), docs + QStringLiteral("/small.txt")}));
        QVERIFY(QDir().mkpath(m_root.path(QStringLiteral("/var/tmp"))));
        const QString tmp = home + QStringLiteral("/tmp");
        QVERIFY(QDir().mkpath(tmp));
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/sbin:/usr/bin:/sbin:/bin"));
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("VANTOR_ROOT"), m_root.root());
        env.insert(QStringLiteral("TMPDIR"), tmp);
        QProcess start;
        const auto stop = qScopeGuard([this] {
            for (qint64 pid : processesOfRoot(m_root.root()))
                ::kill(pid_t(pid), SIGKILL);
        });
        start.setProcessEnvironment(env);
        // A scheduled start writes what it and the process it hands the run
        // to say to Scheduler.log in the data folder.
        const QString logFile = data + QStringLiteral("/Scheduler.log");
        // One megabyte: the records and the log fit, the big file does not.
        start.start(QStringLiteral("prlimit"),
                    {QStringLiteral("--fsize=1048576"), QStringLiteral("--"), kProgram,
                     QStringLiteral("VantorLauncherFileFolder")});
        QVERIFY(start.waitForFinished(TimeBounds::kNeverMs));
        QCOMPARE(start.exitStatus(), QProcess::NormalExit);
        QTRY_VERIFY_WITH_TIMEOUT(processesOfRoot(m_root.root()).isEmpty(), 120000);
        // The run ended and said so, with the reason of the file it kept.
        const QByteArray log = TestRoot::readFile(logFile);
        QVERIFY2(log.contains("ended Failed") && log.contains("file size limit"), log.constData());
        QCOMPARE(QFileInfo(docs + QStringLiteral("/big.bin")).size(), qint64(big.size()));
        QVERIFY(!QFileInfo::exists(docs + QStringLiteral("/small.txt")));
        QStringList rows;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("limited"));
            db.setDatabaseName(data + QStringLiteral("/VantorFile"));
            QVERIFY(db.open());
            QSqlQuery q(QStringLiteral("SELECT FileName, FileStatus FROM VantorFileData ORDER BY FileName"), db);
            while (q.next())
                rows << q.value(0).toString() + QLatin1Char('|') + q.value(1).toString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("limited"));
        QCOMPARE(rows.size(), 2);
        QVERIFY2(rows.at(0).endsWith(QLatin1String("big.bin|Failed")), qPrintable(rows.join(',')));
        QCOMPARE(rows.at(1), QStringLiteral("small.txt|Completed"));
    }
};

QTEST_GUILESS_MAIN(TestFailingSystem)
#include "tst_failingsystem.moc"
