// Start-up time and memory: from starting the program to its home screen's
// first drawn picture, against a bare Qt Widgets window built beside this
// bench (bench_bare_window) on the same machine.
//
//   bench_startup [--platform NAME] [ROUNDS] [EXECUTABLE]
//
// NAME is the Qt platform both are started on: "offscreen" (the default) or
// "xcb" for the display in DISPLAY (e.g. under xvfb-run). Each round starts
// the bare window and then the program, each as a whole process; the order is
// kept, so both meet the same state of the machine. Before the rounds each
// runs once unmeasured: the program's first start creates its data folder and
// records database, which later starts do not.
//
// The program is started the way the outer bundle does (with the
// privileged-start marker) in a temporary root where the agreement is
// already accepted, and with VANTOR_QUIT_AT_HOME set: it writes "home screen
// shown (peak N kB)" once the home screen's first paint is done and quits; the
// bare window writes the same line. The time is taken from just before the
// process is started to that line; the peak is the process's VmHWM then.
// The whole process time (to its exit) is printed as well.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

struct Sample
{
    double shownMs = 0;
    double exitMs = 0;
    double peakMb = 0;
};

bool runOnce(const QString& program, const QStringList& arguments, const QProcessEnvironment& env,
             Sample* sample)
{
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
    process.start(program, arguments);
    const bool finished = process.waitForFinished(60000);
    const qint64 exitAt = clock.nsecsElapsed();
    err += process.readAllStandardError();
    static const QRegularExpression peak(QStringLiteral("home screen shown \\(peak (\\d+) kB\\)"));
    const QRegularExpressionMatch m = peak.match(QString::fromLocal8Bit(err));
    if (!finished || shownAt < 0 || !m.hasMatch()) {
        std::fprintf(stderr, "%s: no home screen (exit %d)\n%s\n", qPrintable(program), process.exitCode(),
                     err.constData());
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
        return false;
    }
    sample->shownMs = shownAt / 1e6;
    sample->exitMs = exitAt / 1e6;
    sample->peakMb = m.captured(1).toDouble() / 1024.0;
    return true;
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

struct Series
{
    QVector<double> shown, exit, peak;
    void add(const Sample& s)
    {
        shown << s.shownMs;
        exit << s.exitMs;
        peak << s.peakMb;
    }
    void print(const char* name) const
    {
        std::printf("%-8s to home screen: median %7.1f ms (min %7.1f, max %7.1f); whole process median %7.1f ms; "
                    "peak memory median %5.1f MB\n",
                    name, median(shown), *std::min_element(shown.begin(), shown.end()),
                    *std::max_element(shown.begin(), shown.end()), median(exit), median(peak));
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    QString platform = QStringLiteral("offscreen");
    if (args.size() >= 2 && args.first() == QLatin1String("--platform")) {
        platform = args.at(1);
        args = args.mid(2);
    }
    const int rounds = !args.isEmpty() ? std::max(1, args.at(0).toInt()) : 10;
    const QString binDir = QCoreApplication::applicationDirPath();
    const QString program = args.size() > 1
                                ? args.at(1)
                                : binDir + QStringLiteral("/../bundle/KestrelFileEraser.app/Contents/Resources/"
                                                          "VantorFileEraser.app/Contents/MacOS/VantorFileEraser");
    const QString bare = binDir + QStringLiteral("/bench_bare_window");
    for (const QString& path : {program, bare}) {
        if (!QFile::exists(path)) {
            std::fprintf(stderr, "no program at %s\n", qPrintable(path));
            return 1;
        }
    }

    QTemporaryDir scratch;
    const QString root = scratch.path() + QStringLiteral("/root");
    const QString home = scratch.path() + QStringLiteral("/home");
    const QString tmp = scratch.path() + QStringLiteral("/tmp");
    // The consent lies in the user's own temporary folder, which only its
    // owner may enter.
    const QString userTemp = root + QStringLiteral("/var/tmp/VantorFileEraser-%1").arg(::geteuid());
    QDir().mkpath(userTemp + QStringLiteral("/VantorFile"));
    QFile::setPermissions(userTemp, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir().mkpath(home);
    QDir().mkpath(tmp);
    QFile agreement(userTemp + QStringLiteral("/VantorFile/VXLicense.plist"));
    if (!agreement.open(QIODevice::WriteOnly))
        return 1;
    agreement.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                    "\t<key>VXF_AgreeMent</key>\n\t<true/>\n</dict>\n</plist>\n");
    agreement.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VANTOR_ROOT"), root);
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("TMPDIR"), tmp);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false"));
    env.insert(QStringLiteral("VANTOR_QUIT_AT_HOME"), QStringLiteral("1"));
    // The program draws without OpenGL on X; the bare window does the same, or
    // its loading of the GL stack (tens of milliseconds and megabytes) would
    // flatter the program.
    if (!env.contains(QStringLiteral("QT_XCB_GL_INTEGRATION")))
        env.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    const QStringList programArgs{QStringLiteral("***ElevatedStartToken***")};

    Sample sample;
    if (!runOnce(bare, {}, env, &sample) || !runOnce(program, programArgs, env, &sample))
        return 1;
    std::printf("first start of the program (creates its data): %.1f ms, peak %.1f MB\n", sample.shownMs,
                sample.peakMb);

    Series bareSeries, programSeries;
    for (int round = 0; round < rounds; ++round) {
        Sample b, p;
        if (!runOnce(bare, {}, env, &b) || !runOnce(program, programArgs, env, &p))
            return 1;
        bareSeries.add(b);
        programSeries.add(p);
        std::printf("round %2d: bare %7.1f ms %5.1f MB   program %7.1f ms %5.1f MB\n", round + 1, b.shownMs,
                    b.peakMb, p.shownMs, p.peakMb);
    }
    std::printf("platform %s, %d rounds\n", qPrintable(platform), rounds);
    bareSeries.print("bare");
    programSeries.print("program");
    std::printf("ratio of medians to home screen: %.2fx (whole process %.2fx); peak memory %+.1f MB\n",
                median(programSeries.shown) / median(bareSeries.shown),
                median(programSeries.exit) / median(bareSeries.exit),
                median(programSeries.peak) - median(bareSeries.peak));
    return 0;
}
