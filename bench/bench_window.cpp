// The working window with a large folder, against the bare engine, both timed
// and measured as whole processes.
//
//   bench_window [ROUNDS [FILES]]
//   bench_window flat [FILES [BYTES]]
//
// Each round makes two trees of FILES (100000) files of 4 KiB in two levels
// of folders (as bench/run.sh makes them) in a scratch folder and erases them
// side by side, starting at the same moment: one with bench_wipe (the engine
// alone, one pass, no read-back), the other through the real working window
// the way a user does: the files page with the folder added, Erase Now, the
// confirmation, the progress window, the summary page, OK back to the files
// page. Every question on the way is answered at once, as a user would (go
// ahead, then OK). ROUNDS (3) rounds; medians are printed.
//
// Side by side, because a virtual machine's speed drifts with its host's load
// over minutes: run one after the other, the engine's own user CPU for the
// same work moved by a third from round to round, and sets of rounds of the
// same two programs read anywhere from 1.1x to 1.7x. Run together, both see
// the same machine and the same disk at every moment, and each round's ratio
// is a fair one; the median of those ratios is printed beside the medians.
//
// Of each child process the parent takes, through wait4, its user CPU and its
// peak resident memory; the window child itself says how long Erase Now took
// until the first byte of the tree was written (seen by inotify, not by the
// program's own signals, the confirmation's time on screen left out), its
// memory on the files page before the run and back there after it, and how
// many "XCB error" lines it printed. A third child builds the job list of the
// tree once and says how many heap bytes it holds an item.
//
// With "flat" it compares the shapes of a tree instead: FILES (1000000) files
// of BYTES (0) bytes in one folder against the same number spread over
// FILES/1000 folders of 1000, each erased through the window alone (one after
// the other, never side by side), and the bare engine on the one folder.
// For each it prints the peak resident memory, how long the files page took
// to list the folder, how long Erase Now took until the confirmation was on
// screen (each with the longest the window's event loop stood still
// meanwhile), the whole run's time and the rows the records hold at the end. Put
// TMPDIR on a tmpfs for a million files: making them is then a matter of
// seconds.
//
// Run it offscreen (QT_QPA_PLATFORM=offscreen) or on a display, e.g.
// xvfb-run -a -s "-screen 0 1280x800x24" bench_window. The scratch folder is
// made in TMPDIR (or /var/tmp) and removed at the end; VANTOR_ROOT and HOME of
// the children point into it. The worker's pause before the first item is
// left out: it is a fixed wait, not a cost of the files.
#include "app/VantorApp.h"
#include "engine/MainWipeThread.h"
#include "pages/FileFolder.h"
#include "pages/WipingWizard.h"
#include "platform/DisplayProbe.h"
#include "platform/FileNames.h"
#include "records/LocalDb.h"
#include "run/EraseRequest.h"
#include "shell/TracesMain.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <functional>
#include <cstdio>
#include <memory>
#include <string>
#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace {

double monotonicSeconds()
{
    struct timespec now = {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

long residentKib()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// ------------------------------------------------------------- the tree

// FILES files of BYTES bytes, PER_FOLDER to a folder (d0, d1 ... below TOP),
// or all in TOP itself when PER_FOLDER is FILES or more.
bool makeShape(const QString& top, int files, int bytes, int perFolder)
{
    const std::string data(size_t(std::max(0, bytes)), 'x');
    const QByteArray base = QFile::encodeName(top);
    if (!QDir().mkpath(top))
        return false;
    std::string folder = base.toStdString();
    for (int i = 0; i < files; ++i) {
        if (perFolder < files && i % perFolder == 0) {
            folder = base.toStdString() + "/d" + std::to_string(i / perFolder);
            if (mkdir(folder.c_str(), 0755) != 0)
                return false;
        }
        const std::string name = folder + "/f" + std::to_string(i);
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        const bool written = data.empty() || write(fd, data.data(), data.size()) == ssize_t(data.size());
        close(fd);
        if (!written)
            return false;
    }
    sync();
    return true;
}

bool makeTree(const QString& top, int files)
{
    QByteArray data(4096, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(data.data()), data.size() / 4);
    for (int i = 0; i < files; ++i) {
        const QString folder = QStringLiteral("%1/a%2/b%3").arg(top).arg(i / 1000).arg((i / 100) % 10);
        if (i % 100 == 0 && !QDir().mkpath(folder))
            return false;
        QFile file(QStringLiteral("%1/f%2").arg(folder).arg(i));
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
            return false;
    }
    sync();
    return true;
}

// ------------------------------------------------------------- the children

// Heap bytes in use: small blocks and the large ones malloc maps on their own.
size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The job list of the tree as the request holds it: heap bytes an item.
int listChild(const QString& folder)
{
    const size_t before = heapInUse();
    EraseRequest request;
    {
        EraseRequestBuilder builder(6, 0);
        builder.addChosenPath(folder);
        request = builder.finish();
    }
    const size_t after = heapInUse();
    const double perItem = request.items.isEmpty() ? 0 : double(after - before) / request.items.size();
    std::printf("items=%d list_bytes_per_item=%.0f\n", int(request.items.size()), perItem);
    return 0;
}

// Notes the moment anything below the tree is first written.
class FirstWrite
{
public:
    explicit FirstWrite(const QString& top)
    {
        m_fd = inotify_init1(IN_CLOEXEC);
        if (m_fd < 0)
            return;
        // Plain readdir: the watches are the bench's work, not the window's,
        // and QDirIterator would make a name of every one of the files.
        watchFolders(QFile::encodeName(top));
        m_reader = std::thread([this] {
            struct pollfd wait = {m_fd, POLLIN, 0};
            while (!m_done.load()) {
                if (poll(&wait, 1, 100) > 0) {
                    m_at.store(monotonicSeconds());
                    return;
                }
            }
        });
    }
    ~FirstWrite()
    {
        m_done.store(true);
        if (m_reader.joinable())
            m_reader.join();
        if (m_fd >= 0)
            close(m_fd);
    }
    double at() const { return m_at.load(); }

private:
    void watchFolders(const QByteArray& folder)
    {
        inotify_add_watch(m_fd, folder.constData(), IN_MODIFY);
        DIR* dir = opendir(folder.constData());
        if (!dir)
            return;
        while (const struct dirent* entry = readdir(dir)) {
            if (qstrcmp(entry->d_name, ".") == 0 || qstrcmp(entry->d_name, "..") == 0)
                continue;
            const QByteArray path = folder + '/' + entry->d_name;
            struct stat st = {};
            const bool isFolder = entry->d_type == DT_UNKNOWN ? lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode)
                                                              : entry->d_type == DT_DIR;
            if (isFolder)
                watchFolders(path);
        }
        closedir(dir);
    }

    int m_fd = -1;
    std::thread m_reader;
    std::atomic<double> m_at{-1};
    std::atomic<bool> m_done{false};
};

int windowChild(int argc, char** argv, const QString& folderArg)
{
    // A window that hangs on a question nobody answers ends the round, not the bench.
    alarm(3600);
    // As the program starts.
    FileNames::useExactNames();
    DisplayProbe::drawWithoutOpenGL();
    QApplication application(argc, argv);
    const QString folder = QDir(folderArg).absolutePath();
    MainWipeThread::s_startPauseMs = 0;

    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
    // As bench_wipe runs: one pass (id 6), no extra check.
    app->m_algorithmId = 6;
    app->m_verification = 0;
    QDir().mkpath(app->m_dataPath);
    if (app->m_localDb.initDb().type() != QSqlError::NoError) {
        std::fprintf(stderr, "bench_window: the records database cannot be opened\n");
        return 1;
    }
    app->bFullDiskAccess = true;

    // The user's answers, given the moment a question is on screen (shown and
    // exposed: nobody clicks a window the display has not mapped yet): go ahead
    // at the confirmation, OK at every message after the run. The moment the
    // confirmation shows is noted, to leave its time on screen out.
    double shownAt = -1;
    double answeredAt = -1;
    // The longest the window's event loop went without running, from Erase
    // Now to the confirmation and while the files page listed the folder:
    // a timer that should tick every 10 ms notes its longest gap.
    struct Beat
    {
        double last = 0;
        double longest = 0;
        void start()
        {
            last = monotonicSeconds();
            longest = 0;
        }
        void tick()
        {
            const double now = monotonicSeconds();
            longest = std::max(longest, now - last);
            last = now;
        }
        double end()
        {
            tick();
            return longest;
        }
    } beat;
    QTimer heart;
    heart.setInterval(10);
    QObject::connect(&heart, &QTimer::timeout, [&beat] { beat.tick(); });
    heart.start();
    double confirmationFreeze = -1;
    struct Answerer : QObject
    {
        std::function<void(QDialog*)> shown;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* dialog = qobject_cast<QDialog*>(watched);
            if (dialog && event->type() == QEvent::Show)
                shown(dialog);
            return false;
        }
    } answerer;
    answerer.shown = [&](QDialog* dialog) {
        const bool confirmation = dialog->objectName() == QLatin1String("ErasureSummary");
        if (confirmation && shownAt < 0) {
            shownAt = monotonicSeconds();
            confirmationFreeze = beat.end();
            heart.stop(); // the run itself is not charged with it
        }
        auto* poll = new QTimer(dialog);
        poll->setInterval(1);
        QObject::connect(poll, &QTimer::timeout, dialog, [&answeredAt, dialog, confirmation, poll] {
            if (!dialog->isVisible()) {
                poll->deleteLater();
                return;
            }
            if (!dialog->windowHandle() || !dialog->windowHandle()->isExposed())
                return;
            poll->deleteLater();
            if (confirmation && answeredAt < 0)
                answeredAt = monotonicSeconds();
            dialog->done(confirmation ? 1 : 0);
        });
        poll->start();
    };
    application.installEventFilter(&answerer);

    TracesMain* window = TracesMain::GetInstance();
    window->show();
    window->OnClickedFilesFolders();
    const double listFrom = monotonicSeconds();
    beat.start();
    window->fileFolderPage()->addChosenPath(folder);
    const double listSeconds = monotonicSeconds() - listFrom;
    const double listFreeze = beat.end();
    if (!app->m_addedPathList.contains(folder)) {
        std::fprintf(stderr, "bench_window: the files page did not take %s\n", qPrintable(folder));
        return 1;
    }
    // Let the files page settle by waiting in an event loop: a loop of
    // processEvents() returns at once when nothing is pending and would spin,
    // charging the window with CPU time the program itself never spends.
    {
        QEventLoop settle;
        QTimer::singleShot(300, &settle, &QEventLoop::quit);
        settle.exec();
    }
    const long beforeKib = residentKib();
    const size_t beforeHeap = mallinfo2().uordblks;

    const double clicked = monotonicSeconds();
    beat.start();
    window->OnBtnClickedEraseNow();
    QPointer<WipingWizard> wizard = WipingWizard::activeRun();
    if (!wizard) {
        std::fprintf(stderr, "bench_window: the erasure did not start\n");
        return 1;
    }
    QObject::connect(wizard, &WipingWizard::finished, &application, [&] {
        // Back to the files page, as the user's OK on the summary page does.
        QTimer::singleShot(0, window, [&] {
            window->OnBtnClickedOk();
            QTimer::singleShot(300, &application, &QApplication::quit);
        });
    });
    application.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    const long afterKib = residentKib();
    const size_t afterHeap = mallinfo2().uordblks;
    const bool back = app->CurrentProcess == PageFilesFolders;
    qint64 rows = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_rows"));
        db.setDatabaseName(LocalDb::databasePath());
        if (db.open()) {
            QSqlQuery count(QStringLiteral("SELECT COUNT(*) FROM VantorFileData"), db);
            if (count.next())
                rows = count.value(0).toLongLong();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_rows"));

    // The first write itself is seen by the parent, which watches the tree,
    // so the watching costs the window nothing; the clock is the system's.
    const double onScreen = shownAt >= 0 && answeredAt >= shownAt ? answeredAt - shownAt : 0;
    std::printf("clicked_at_seconds=%.6f confirmation_on_screen_seconds=%.3f before_rss_kib=%ld "
                "after_rss_kib=%ld heap_in_use_before_kib=%zu heap_in_use_after_kib=%zu back_on_files_page=%d "
                "list_seconds=%.3f confirmation_after_seconds=%.3f rows=%lld list_freeze_seconds=%.3f "
                "confirmation_freeze_seconds=%.3f\n",
                clicked, onScreen, beforeKib, afterKib, beforeHeap / 1024, afterHeap / 1024, back ? 1 : 0,
                listSeconds, shownAt >= 0 ? shownAt - clicked : -1.0, static_cast<long long>(rows), listFreeze,
                confirmationFreeze);
    return back ? 0 : 1;
}

// ------------------------------------------------------------- the parent

struct Child
{
    bool ok = false;
    double seconds = 0;
    double userSeconds = 0;
    long peakKib = 0;
    QByteArray out;
    QByteArray err;
};

// A child started and not yet waited for: its output goes to files of its own.
struct Started
{
    pid_t pid = -1;
    double start = 0;
    std::unique_ptr<QTemporaryDir> capture;
};

Started startChild(const QStringList& args, const QProcessEnvironment& env)
{
    Started started;
    started.capture = std::make_unique<QTemporaryDir>();
    const QByteArray outPath = QFile::encodeName(started.capture->filePath(QStringLiteral("out")));
    const QByteArray errPath = QFile::encodeName(started.capture->filePath(QStringLiteral("err")));
    QList<QByteArray> argBytes;
    for (const QString& a : args)
        argBytes << QFile::encodeName(a);
    QList<QByteArray> envBytes;
    for (const QString& e : env.toStringList())
        envBytes << e.toLocal8Bit();
    std::vector<char*> argv, envp;
    for (QByteArray& a : argBytes)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (QByteArray& e : envBytes)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    started.start = monotonicSeconds();
    started.pid = fork();
    if (started.pid == 0) {
        const int out = open(outPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        dup2(err, 2);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    return started;
}

Child finishChild(const Started& started)
{
    Child child;
    int status = 0;
    struct rusage usage = {};
    if (started.pid < 0 || wait4(started.pid, &status, 0, &usage) != started.pid)
        return child;
    child.seconds = monotonicSeconds() - started.start;
    child.userSeconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6;
    child.peakKib = usage.ru_maxrss;
    child.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    QFile out(started.capture->filePath(QStringLiteral("out")));
    if (out.open(QIODevice::ReadOnly))
        child.out = out.readAll();
    QFile err(started.capture->filePath(QStringLiteral("err")));
    if (err.open(QIODevice::ReadOnly))
        child.err = err.readAll();
    return child;
}

Child runChild(const QStringList& args, const QProcessEnvironment& env)
{
    return finishChild(startChild(args, env));
}

double field(const QByteArray& text, const char* name)
{
    const QByteArray key = QByteArray(name) + '=';
    for (const QByteArray& word : text.simplified().split(' ')) {
        if (word.startsWith(key))
            return word.mid(key.size()).toDouble();
    }
    return -1;
}

double median(QVector<double> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

QString engineProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/bench_wipe");
}

// The scratch folder in TMPDIR (or /var/tmp); null, with the reason told,
// when it cannot be made or the engine's program is missing.
std::unique_ptr<QTemporaryDir> scratchFolder(const QString& engine)
{
    const QString tmp = qEnvironmentVariable("TMPDIR", QStringLiteral("/var/tmp"));
    auto scratch = std::make_unique<QTemporaryDir>(tmp + QStringLiteral("/bench_window.XXXXXX"));
    if (!scratch->isValid() || !QFile::exists(engine)) {
        std::fprintf(stderr, "bench_window: no scratch folder in %s, or no %s\n", qPrintable(tmp),
                     qPrintable(engine));
        return nullptr;
    }
    return scratch;
}

// A child's environment: a root and a home of its own in the scratch folder.
QProcessEnvironment childEnvironment(const QTemporaryDir& scratch, const QString& who)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VANTOR_ROOT"), scratch.filePath(who + QStringLiteral("/root")));
    env.insert(QStringLiteral("HOME"), scratch.filePath(who + QStringLiteral("/home")));
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    QDir().mkpath(scratch.filePath(who + QStringLiteral("/root")));
    QDir().mkpath(scratch.filePath(who + QStringLiteral("/home")));
    return env;
}

int parent(const QStringList& args)
{
    const int rounds = args.size() > 1 ? std::max(1, args.at(1).toInt()) : 3;
    const int files = args.size() > 2 ? std::max(1, args.at(2).toInt()) : 100000;
    const QString self = QCoreApplication::applicationFilePath();
    const QString engine = engineProgram();
    const std::unique_ptr<QTemporaryDir> made = scratchFolder(engine);
    if (!made)
        return 1;
    const QTemporaryDir& scratch = *made;
    // Each child has a root and a home of its own, as two users would.
    const QProcessEnvironment engineEnv = childEnvironment(scratch, QStringLiteral("engine"));
    const QProcessEnvironment env = childEnvironment(scratch, QStringLiteral("window"));
    const QString engineTree = scratch.filePath(QStringLiteral("engine/tree"));
    const QString tree = scratch.filePath(QStringLiteral("window/tree"));
    std::printf("bench_window: %d files of 4 KiB, %d rounds side by side, platform %s\n", files, rounds,
                qPrintable(QGuiApplication::platformName()));

    QVector<double> engineUser, enginePeak, engineSeconds, windowUser, windowPeak, windowSeconds, userRatio,
        firstByte, before, after, xcb;
    for (int round = 0; round < rounds; ++round) {
        if (!makeTree(engineTree, files) || !makeTree(tree, files))
            return 1;
        Child e, w;
        double firstSeconds = -1;
        {
            FirstWrite firstWrite(tree);
            const Started engineRun = startChild(
                {engine, QStringLiteral("folder"), engineTree, QStringLiteral("6"), QStringLiteral("0")}, engineEnv);
            const Started windowRun = startChild({self, QStringLiteral("--window"), tree}, env);
            e = finishChild(engineRun);
            w = finishChild(windowRun);
            const double clicked = field(w.out, "clicked_at_seconds");
            if (firstWrite.at() >= 0 && clicked > 0)
                firstSeconds = firstWrite.at() - clicked - field(w.out, "confirmation_on_screen_seconds");
        }
        QDir(engineTree).removeRecursively();
        QDir(tree).removeRecursively();
        if (!e.ok) {
            std::fprintf(stderr, "bench_wipe failed: %s%s\n", e.out.constData(), e.err.constData());
            return 1;
        }
        if (!w.ok || firstSeconds < 0) {
            std::fprintf(stderr, "bench_window --window failed: %s%s\n", w.out.constData(), w.err.constData());
            return 1;
        }
        const int xcbErrors = w.err.count("XCB error");
        const double ratio = e.userSeconds > 0 ? w.userSeconds / e.userSeconds : 0;
        std::printf("round %d: engine %.2f s user %.2f s peak %ld KiB | window %.2f s user %.2f s peak %ld KiB "
                    "| user ratio %.2f | first byte %.3f s files page %.0f -> %.0f KiB, %d XCB errors\n",
                    round + 1, e.seconds, e.userSeconds, e.peakKib, w.seconds, w.userSeconds, w.peakKib, ratio,
                    firstSeconds, field(w.out, "before_rss_kib"), field(w.out, "after_rss_kib"), xcbErrors);
        if (xcbErrors > 0)
            std::fputs(w.err.constData(), stdout);
        std::fflush(stdout);
        engineUser << e.userSeconds;
        enginePeak << e.peakKib;
        engineSeconds << e.seconds;
        windowUser << w.userSeconds;
        windowPeak << w.peakKib;
        windowSeconds << w.seconds;
        userRatio << ratio;
        firstByte << firstSeconds;
        before << field(w.out, "before_rss_kib");
        after << field(w.out, "after_rss_kib");
        xcb << xcbErrors;
    }
    if (!makeTree(tree, files))
        return 1;
    const Child list = runChild({self, QStringLiteral("--list"), tree}, env);
    QDir(tree).removeRecursively();

    const double eu = median(engineUser), wu = median(windowUser);
    const double ep = median(enginePeak) / 1024, wp = median(windowPeak) / 1024;
    std::printf("\nmedians of %d rounds (%d files, %d items in the job list):\n", rounds, files,
                int(field(list.out, "items")));
    std::printf("  wall seconds         engine %.2f  window %.2f\n", median(engineSeconds), median(windowSeconds));
    std::printf("  peak memory MB       engine %.1f  window %.1f  (window - engine %.1f MB)\n", ep, wp, wp - ep);
    std::printf("  user CPU seconds     engine %.2f  window %.2f  (ratio of the medians %.2f)\n", eu, wu,
                eu > 0 ? wu / eu : 0);
    std::printf("  user CPU ratio       %.2f, median of the rounds (lowest %.2f, highest %.2f)\n", median(userRatio),
                *std::min_element(userRatio.begin(), userRatio.end()),
                *std::max_element(userRatio.begin(), userRatio.end()));
    std::printf("  job list             %.0f bytes an item\n", field(list.out, "list_bytes_per_item"));
    std::printf("  Erase Now to first byte written %.3f s\n", median(firstByte));
    std::printf("  files page memory    before the run %.1f MB, after it %.1f MB (%+.1f MB)\n",
                median(before) / 1024, median(after) / 1024, (median(after) - median(before)) / 1024);
    std::printf("  XCB errors           %.0f (most in a round)\n", *std::max_element(xcb.begin(), xcb.end()));
    return 0;
}

// One folder of FILES files against FILES/1000 folders of 1000, through the
// window, and the bare engine on the one folder.
int flatParent(const QStringList& args)
{
    const int files = args.size() > 2 ? std::max(1, args.at(2).toInt()) : 1000000;
    const int bytes = args.size() > 3 ? std::max(0, args.at(3).toInt()) : 0;
    const QString self = QCoreApplication::applicationFilePath();
    const QString engine = engineProgram();
    const std::unique_ptr<QTemporaryDir> made = scratchFolder(engine);
    if (!made)
        return 1;
    const QTemporaryDir& scratch = *made;
    const QString tree = scratch.filePath(QStringLiteral("tree"));
    std::printf("bench_window flat: %d files of %d bytes, platform %s\n", files, bytes,
                qPrintable(QGuiApplication::platformName()));
    std::fflush(stdout);

    struct Case
    {
        const char* name;
        bool window;
        int perFolder;
    };
    const Case cases[] = {{"engine, one folder", false, files},
                          {"window, spread", true, 1000},
                          {"window, one folder", true, files}};
    for (const Case& c : cases) {
        // Each case in a data folder of its own: the records of one are not the next one's.
        const QProcessEnvironment env = childEnvironment(scratch, QStringLiteral("case%1").arg(&c - cases));
        if (!makeShape(tree, files, bytes, c.perFolder)) {
            std::fprintf(stderr, "bench_window: cannot make %d files in %s\n", files, qPrintable(tree));
            return 1;
        }
        const Child run = c.window ? runChild({self, QStringLiteral("--window"), tree}, env)
                                   : runChild({engine, QStringLiteral("folder"), tree, QStringLiteral("6"),
                                               QStringLiteral("0")},
                                              env);
        const bool gone = !QFileInfo::exists(tree);
        QDir(tree).removeRecursively();
        if (!run.ok) {
            std::fprintf(stderr, "%s failed: %s%s\n", c.name, run.out.constData(), run.err.constData());
            return 1;
        }
        if (c.window)
            std::printf("%-20s peak %7.1f MB  list %6.2f s (window still at most %.2f s)  Erase Now to "
                        "confirmation %6.2f s (window still at most %.2f s)  run %7.1f s  rows %.0f  tree gone %d\n",
                        c.name, run.peakKib / 1024.0, field(run.out, "list_seconds"),
                        field(run.out, "list_freeze_seconds"), field(run.out, "confirmation_after_seconds"),
                        field(run.out, "confirmation_freeze_seconds"), run.seconds, field(run.out, "rows"),
                        gone ? 1 : 0);
        else
            std::printf("%-20s peak %7.1f MB  run %7.1f s  tree gone %d\n", c.name, run.peakKib / 1024.0,
                        run.seconds, gone ? 1 : 0);
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--window") == 0)
        return windowChild(argc, argv, QFile::decodeName(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], "--list") == 0) {
        QCoreApplication application(argc, argv);
        return listChild(QFile::decodeName(argv[2]));
    }
    QApplication application(argc, argv);
    if (argc >= 2 && qstrcmp(argv[1], "flat") == 0)
        return flatParent(application.arguments());
    return parent(application.arguments());
}
