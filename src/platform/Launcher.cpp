#include "platform/Launcher.h"

#include "platform/CommandRunner.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMutex>
#include <QStandardPaths>

namespace {

QMutex g_mutex;
Launcher::Handler g_handler;
Launcher::Handler g_desktopOpener;

// The desktop hands links and files to xdg-open, which is started detached
// and cannot say afterwards that nothing took the document. So ask first:
// without xdg-open nothing opens at all, and a mail address or a file whose
// type has no default program would vanish without a trace. Web links are
// left to xdg-open, which falls back to any browser it finds.
bool handlerInstalled(const QUrl& url)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return false;
    QString type;
    if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0)
        type = QStringLiteral("x-scheme-handler/mailto");
    else if (url.isLocalFile())
        type = QMimeDatabase().mimeTypeForFile(url.toLocalFile()).name();
    if (type.isEmpty())
        return true;
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty())
        return true;
    const CommandRunner::Result answer = CommandRunner::instance()->run(
        QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type}, 5000);
    return !answer.ok() || !answer.output.trimmed().isEmpty();
}

bool dispatch(const QUrl& url)
{
    Launcher::Handler handler;
    {
        QMutexLocker lock(&g_mutex);
        handler = g_handler;
    }
    if (handler)
        return handler(url);
    if (!handlerInstalled(url))
        return false;
    Launcher::Handler opener;
    {
        QMutexLocker lock(&g_mutex);
        opener = g_desktopOpener;
    }
    if (!opener) {
        qWarning() << "Launcher: no desktop to open" << url;
        return false;
    }
    return opener(url);
}

} // namespace

bool Launcher::openLink(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        if (url.host().isEmpty())
            return false;
    } else if (scheme != QLatin1String("mailto")) {
        return false;
    }
    return dispatch(url);
}

bool Launcher::openFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    return dispatch(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool Launcher::openFolder(const QString& path)
{
    if (!QFileInfo(path).isDir())
        return false;
    return dispatch(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

QString Launcher::outerBundleOf(const QString& programFolder)
{
    // The folder as the system knows it: the running program's own path, its
    // links resolved, never a name that merely leads there.
    const QString folder = QFileInfo(programFolder).canonicalFilePath();
    if (folder.isEmpty())
        return QString();
    const QStringList parts = folder.split(QLatin1Char('/'));
    const int n = parts.size();
    // "", ..., <outer>.app, Contents, Resources, <inner>.app, Contents, MacOS
    if (n < 7 || parts.at(n - 1) != QLatin1String("MacOS") || parts.at(n - 2) != QLatin1String("Contents") ||
        !parts.at(n - 3).endsWith(QLatin1String(".app")) || parts.at(n - 4) != QLatin1String("Resources") ||
        parts.at(n - 5) != QLatin1String("Contents") || !parts.at(n - 6).endsWith(QLatin1String(".app")))
        return QString();
    return parts.mid(0, n - 5).join(QLatin1Char('/'));
}

QString Launcher::outerLauncherOf(const QString& outerBundle)
{
    return outerBundle + QStringLiteral("/Contents/MacOS/KestrelFileEraser");
}

bool Launcher::openOuterBundle(const QString& outerBundle, const QStringList& args)
{
    if (outerBundle.isEmpty())
        return false;
    const QString exe = outerLauncherOf(outerBundle);
    {
        QMutexLocker lock(&g_mutex);
        if (g_handler)
            return g_handler(QUrl::fromLocalFile(exe));
    }
    if (!QFileInfo(exe).isExecutable())
        return false;
    return CommandRunner::instance()->startDetached(exe, args);
}

void Launcher::setHandler(Handler handler)
{
    QMutexLocker lock(&g_mutex);
    g_handler = std::move(handler);
}

void Launcher::setDesktopOpener(Handler opener)
{
    QMutexLocker lock(&g_mutex);
    g_desktopOpener = std::move(opener);
}
