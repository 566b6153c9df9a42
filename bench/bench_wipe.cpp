// Erases one thing the way the worker does and prints how long the erasure
// took inside the process and the peak resident memory of the process.
// bench/run.sh takes only the memory from it: it times the whole process, as
// it times every other program it compares. After the figures it prints the
// item's status and note, as the summary would show them.
//
//   bench_wipe file   PATH   ALGORITHM VERIFICATION
//   bench_wipe folder PATH   ALGORITHM VERIFICATION
//   bench_wipe space  VOLUME ALGORITHM VERIFICATION
#include "engine/MainWipeThread.h"
#include "engine/WipeNote.h"
#include "engine/WipeTypes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>
#include <sys/resource.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: bench_wipe file|folder|space PATH ALGORITHM VERIFICATION\n");
        return 2;
    }
    const QString what = args.at(1);
    const QString path = args.at(2);
    const int algorithm = args.at(3).toInt();
    const int verification = args.at(4).toInt();

    MainWipeThread worker;
    QElapsedTimer timer;
    timer.start();
    bool ok = false;
    if (what == QLatin1String("file"))
        ok = worker.OnFileWipeNow(path, algorithm, verification);
    else if (what == QLatin1String("folder"))
        ok = worker.OnDirWipeNow(path, algorithm, verification);
    else if (what == QLatin1String("space"))
        ok = worker.OnWipeUnusedSpace(path, 0, algorithm, verification);
    const double seconds = timer.nsecsElapsed() / 1e9;

    struct rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("seconds=%.3f bytes=%lld peak_rss_kib=%ld ok=%d\n", seconds,
                static_cast<long long>(worker.bytesDone()), usage.ru_maxrss, ok ? 1 : 0);
    APPWIPINGINFO item;
    item.path = path;
    item.status = ok ? QStringLiteral("Completed") : QStringLiteral("Failed");
    item.note = worker.note();
    item.noteSubject = worker.noteSubject();
    item.noteBytes = worker.noteBytes();
    // As the run does: a failure always says why.
    if (!ok && item.note == NoteNone) {
        item.note = NoteIncomplete;
        item.noteSubject = path;
    }
    std::printf("status=%s\n", qPrintable(item.status));
    const QString note = wipeNoteText(item);
    if (!note.isEmpty())
        std::printf("note=%s\n", note.toLocal8Bit().replace('\n', ' ').constData());
    return ok ? 0 : 1;
}
