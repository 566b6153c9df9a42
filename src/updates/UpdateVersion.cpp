/*
 * Says where the update files lie, reads and removes the downloaded version file, checks the
 * update address and compares version numbers. The local paths are built from versionFolder, so
 * reading and removing agree on the place. compare takes the text of a version file and has parse
 * check both versions before it judges them. Trouble is reported through the return value: an
 * empty line or address, a message, false or Failed.
 */
#include "updates/UpdateVersion.h"

#include "platform/Root.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QUrl>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace UpdateFiles {

QString versionFileName()
{
    return QStringLiteral("VantorFileEraser.txt");
}

QString archiveFileName()
{
    return QStringLiteral("VantorFileEraser.zip");
}

QString bundleName()
{
    return QStringLiteral("VantorFileEraser.app");
}

qint64 largestUpdateBytes = kLargestUpdateBytes;

QString versionFolder()
{
    // Each user's own: /var/tmp outlives reboots, and a folder one user made
    // owner-only would lock every other user out.
    return Root::path(QStringLiteral("/var/tmp/Kestrel-%1").arg(::geteuid()));
}

QString versionTxtPath()
{
    return versionFolder() + QLatin1Char('/') + versionFileName();
}

QString versionTxtPathKestrel()
{
    return versionFolder() + QStringLiteral("/KestrelFileEraser.txt");
}

void removeVersionFiles()
{
    // exists() follows a link and is false when the target is gone; isSymLink() catches that case,
    // and remove() deletes the link itself.
    for (const QString& path : {versionTxtPath(), versionTxtPathKestrel()}) {
        if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
            QFile::remove(path);
    }
}

QString publishedLine()
{
    QFile file(versionTxtPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    return stream.atEnd() ? QString() : stream.readLine();
}

QString notPrepared(const QString& why)
{
    return QCoreApplication::translate("CheckUpdate", "The update could not be prepared: %1.").arg(why);
}

QString addressProblem(const QString& base)
{
    if (base.trimmed().isEmpty())
        return QCoreApplication::translate("UpdateFiles", "No update address is set.");
    // Strict, so malformed text is refused and reported; updateUrl parses tolerantly, which
    // repairs some mistakes.
    const QUrl url(base, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QCoreApplication::translate("UpdateFiles", "The update address %1 is not a valid web address.")
            .arg(base);
    // The file names are put after it: without its final "/" they would name other files.
    if (!base.endsWith(QLatin1Char('/')))
        return QCoreApplication::translate("UpdateFiles", "The update address %1 must end with \"/\".").arg(base);
    return QString();
}

QUrl updateUrl(const QString& base, const QString& fileName)
{
    const QUrl url(base + fileName, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    return url;
}

} // namespace UpdateFiles

namespace UpdateVersion {

// Use parts after a true result: "1.2.x.4" writes the first two numbers and then fails. Nine
// digits give at most 999999999, below the int limit of 2147483647, so toInt cannot overflow.
bool parse(const QString& text, int parts[4])
{
    const QStringList fields = text.trimmed().split(QLatin1Char('.'));
    if (fields.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        const QString& field = fields[i];
        // Digits only: no sign, no blanks inside, and short enough for an int.
        if (field.isEmpty() || field.size() > 9)
            return false;
        for (const QChar c : field) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        parts[i] = field.toInt();
    }
    return true;
}

// An unreadable running version gives Failed as well. A carriage return left at the end of the
// first line does no harm, as parse trims it.
UpdateOutcome compare(const QString& publishedText, const QString& runningVersion)
{
    const QString firstLine = publishedText.section(QLatin1Char('\n'), 0, 0);
    int published[4];
    int running[4];
    if (!parse(firstLine, published) || !parse(runningVersion, running))
        return UpdateOutcome::Failed;
    if (published[0] > running[0])
        return UpdateOutcome::Major;
    if (published[0] < running[0])
        return UpdateOutcome::None;
    for (int i = 1; i < 4; ++i) {
        if (published[i] != running[i])
            return published[i] > running[i] ? UpdateOutcome::Minor : UpdateOutcome::None;
    }
    return UpdateOutcome::None;
}

} // namespace UpdateVersion
