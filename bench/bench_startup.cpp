// Start-up time: from starting the program to its home screen being shown.
//
//   bench_startup [RUNS] [EXECUTABLE]
//
// Each run starts the inner executable the way the outer bundle does (with
// the privileged-start marker), offscreen, in a temporary root where the
// agreement is already accepted, and with VANTOR_QUIT_AT_HOME set: the program
// writes "home screen shown" when the home screen's first show arrives and
// quits. The time is taken from just before the process is started to that
// line. The first run also creates the data folder and the records database.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int runs = args.size() > 1 ? std::max(1, args.at(1).toInt()) : 10;
    const QString program = args.size() > 2
                                ? args.at(2)
                                : QCoreApplication::applicationDirPath() +
                                      QStringLiteral("/../bundle/KestrelFileEraser.app/Contents/Resources/"
                                                     "VantorFileEraser.app/Contents/MacOS/VantorFileEraser");
    if (!QFile::exists(program)) {
        std::fprintf(stderr, "no program at %s\n", qPrintable(program));
        return 1;
    }

    QTemporaryDir scratch;
    const QString root = scratch.path() + QStringLiteral("/root");
    const QString home = scratch.path() + QStringLiteral("/home");
    const QString tmp = scratch.path() + QStringLiteral("/tmp");
    QDir().mkpath(root + QStringLiteral("/var/tmp/VantorFile"));
    QDir().mkpath(home);
    QDir().mkpath(tmp);
    QFile agreement(root + QStringLiteral("/var/tmp/VantorFile/VXLicense.plist"));
    if (!agreement.open(QIODevice::WriteOnly))
        return 1;
    agreement.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                    "\t<key>VXF_AgreeMent</key>\n\t<true/>\n</dict>\n</plist>\n");
    agreement.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VANTOR_ROOT"), root);
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("TMPDIR"), tmp);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false"));
    env.insert(QStringLiteral("VANTOR_QUIT_AT_HOME"), QStringLiteral("1"));

    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        QProcess process;
        process.setProcessEnvironment(env);
        QElapsedTimer clock;
        qint64 shownAt = -1;
        QByteArray err;
        QObject::connect(&process, &QProcess::readyReadStandardError, [&] {
            err += process.readAllStandardError();
            if (shownAt < 0 && err.contains("home screen shown"))
                shownAt = clock.nsecsElapsed();
        });
        clock.start();
        process.start(program, {QStringLiteral("***ElevatedStartToken***")});
        if (!process.waitForFinished(30000) || shownAt < 0) {
            std::fprintf(stderr, "run %d: no home screen (exit %d)\n%s\n", run + 1, process.exitCode(),
                         err.constData());
            return 1;
        }
        times << shownAt / 1e6;
        std::printf("run %2d: %7.1f ms%s\n", run + 1, times.last(), run == 0 ? "  (first start)" : "");
    }
    QList<double> later = times.mid(1);
    if (later.isEmpty())
        later = times;
    std::sort(later.begin(), later.end());
    std::printf(
        "start to home screen: first %.1f ms; later starts median %.1f ms, min %.1f ms, max %.1f ms\n",
        times.first(), later.at(later.size() / 2), later.first(), later.last());
    return 0;
}
