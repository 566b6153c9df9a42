// Times the start-up build of the trace catalog (VantorApp::GetVXFInfo) on a
// fixture home: Chrome and Firefox with two profiles each and Opera, all with
// data files, plus Safari and the usual chat and media players installed.
// The build runs on the start-up thread while the splash screen shows, so it
// must stay well under 100 ms.
//
//   cmake -S . -B build -DVANTOR_BENCH=ON && cmake --build build --target bench_catalogbuild
//   build/bench/bench_catalogbuild [runs]

#include "app/VantorApp.h"
#include "traces/ChatApplication.h"
#include "traces/InternetActivity.h"
#include "traces/MacApplication.h"
#include "traces/OtherApplication.h"
#include "traces/SystemTraces.h"
#include "volumes/GetVolumes.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

bool writeFile(const QString& path, const QByteArray& data = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

bool makeFixture(const QString& root, const QString& home)
{
    bool ok = true;
    for (const char* bundle :
         {"/Applications/Google Chrome.app", "/Applications/Firefox.app", "/Applications/Opera.app",
          "/Applications/Safari.app", "/Applications/Skype.app", "/Applications/VLC.app",
          "/System/Applications/Messages.app"})
        ok &= QDir().mkpath(root + QLatin1String(bundle));

    const QString chrome = home + QStringLiteral("/Library/Application Support/Google/Chrome");
    ok &= writeFile(chrome + QStringLiteral("/Local State"),
                    R"({"profile":{"info_cache":{"Default":{},"Profile 1":{}}}})");
    for (const char* profile : {"Default", "Profile 1"}) {
        for (const char* f :
             {"Cookies", "Cookies-journal", "History", "History-journal", "Login Data", "Web Data",
              "Favicons", "Top Sites", "Bookmarks", "Sessions/Session_1", "Sessions/Tabs_1"})
            ok &= writeFile(chrome + QLatin1Char('/') + QLatin1String(profile) + QLatin1Char('/') +
                            QLatin1String(f));
        ok &= QDir().mkpath(home + QStringLiteral("/Library/Caches/Google/Chrome/") + QLatin1String(profile) +
                            QStringLiteral("/Cache"));
    }

    const QString firefox = home + QStringLiteral("/Library/Application Support/Firefox");
    ok &= writeFile(firefox + QStringLiteral("/profiles.ini"),
                    "[Profile0]\nName=default\nIsRelative=1\nPath=Profiles/a.default\n\n"
                    "[Profile1]\nName=work\nIsRelative=1\nPath=Profiles/b.work\n");
    for (const char* profile : {"a.default", "b.work"}) {
        const QString dir = firefox + QStringLiteral("/Profiles/") + QLatin1String(profile);
        for (const char* f : {"cookies.sqlite", "cookies.sqlite-wal", "places.sqlite", "formhistory.sqlite",
                              "logins.json", "sessionstore.jsonlz4"})
            ok &= writeFile(dir + QLatin1Char('/') + QLatin1String(f));
        ok &= QDir().mkpath(home + QStringLiteral("/Library/Caches/Firefox/Profiles/") +
                            QLatin1String(profile) + QStringLiteral("/cache2"));
    }

    const QString opera = home + QStringLiteral("/Library/Application Support/com.operasoftware.Opera");
    for (const char* f : {"Cookies", "History", "Login Data", "Web Data", "Shortcuts", "Visited Links",
                          "Local State", "Default/Bookmarks", "Default/stash.db"})
        ok &= writeFile(opera + QLatin1Char('/') + QLatin1String(f));
    return ok;
}

void resetCatalog()
{
    // What the program releases at exit, and the lists it keeps until the end.
    VantorApp::GetInstance()->FreeMemory();
    VantorApp::GetInstance()->m_categoryList.clear();
    m_internetactivity.FreeRecordList();
    m_getvolumes.FreeGetVolumesInfo();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_LOGGING_RULES", "*.debug=false"); // the build logs every trash folder it lists
    QCoreApplication application(argc, argv);
    // The fixture is laid out as macOS keeps it.
    SetCatalogPlatform(TracePlatform::MacOS);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    QTemporaryDir temp;
    if (!temp.isValid())
        return 1;
    const QString root = temp.path() + QStringLiteral("/root");
    const QString home = temp.path() + QStringLiteral("/home");
    qputenv("VANTOR_ROOT", QFile::encodeName(root));
    qputenv("HOME", QFile::encodeName(home));
    if (!makeFixture(root, home)) {
        std::fprintf(stderr, "could not create the fixture in %s\n", qPrintable(temp.path()));
        return 1;
    }

    std::vector<double> ms;
    int records = 0;
    for (int i = 0; i < runs; ++i) {
        resetCatalog();
        QElapsedTimer timer;
        timer.start();
        VantorApp::GetInstance()->GetVXFInfo();
        ms.push_back(timer.nsecsElapsed() / 1e6);
        records = VantorApp::GetInstance()->m_appList.size();
    }
    std::sort(ms.begin(), ms.end());
    std::printf("catalog build: %d runs, %d records; min %.2f ms, median %.2f ms, max %.2f ms\n", runs,
                records, ms.front(), ms[ms.size() / 2], ms.back());
    return 0;
}
