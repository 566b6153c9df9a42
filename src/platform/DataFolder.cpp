#include "platform/DataFolder.h"

#include "platform/FileModes.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace {

const char* const kFolderName = "VantorFileEraser";

// A base folder from its variable, or the default below the home folder. A
// relative value is not a valid one and is ignored, as the base-directory
// rules say.
QString baseFolder(const char* variable, const char* fallback)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::cleanPath(QDir::homePath() + QLatin1Char('/') + QLatin1String(fallback));
}

} // namespace

namespace DataFolder {

QString path()
{
    return baseFolder("XDG_DATA_HOME", ".local/share") + QLatin1Char('/') + QLatin1String(kFolderName);
}

QString configPath()
{
    return baseFolder("XDG_CONFIG_HOME", ".config") + QLatin1Char('/') + QLatin1String(kFolderName);
}

QString make()
{
    const QString folder = path();
    const QFileInfo made(folder);
    if (FileModes::makePath(folder) && made.isDir() && made.isWritable())
        return QString();
    // Name the part of the path that stands in the way: the nearest one that is there.
    QString existing = folder;
    while (existing != QLatin1String("/") && !QFileInfo::exists(existing))
        existing = QFileInfo(existing).absolutePath();
    const QFileInfo blocker(existing);
    if (!blocker.isDir())
        return QStringLiteral("%1 is not a folder").arg(existing);
    return QStringLiteral("%1: %2").arg(existing, QString::fromLocal8Bit(std::strerror(EACCES)));
}

} // namespace DataFolder
