#include "platform/Launcher.h"

#include "platform/CommandRunner.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMutex>
#include <QStandardPaths>

namespace {

QMutex g_mutex;
Launcher::Handler g_handler;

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
    return QDesktopServices::openUrl(url);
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

bool Launcher::openBundle(const QString& bundlePath, const QStringList& args)
{
    const QFileInfo bundle(bundlePath);
    QString name = bundle.fileName();
    if (name.endsWith(QLatin1String(".app")))
        name.chop(4);
    const QString exe = QDir(bundle.absoluteFilePath()).filePath(QStringLiteral("Contents/MacOS/") + name);
    {
        QMutexLocker lock(&g_mutex);
        if (g_handler) {
            QUrl url = QUrl::fromLocalFile(exe);
            return g_handler(url);
        }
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
