#include "engine/WipeNote.h"

#include "engine/WipeTypes.h"

#include <QCoreApplication>
#include <QList>
#include <QLocale>

#include <cerrno>
#include <cstring>

namespace {

QString bytesText(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

// Why the system refused, in the user's words for the errors erasing meets.
QString refusalText(int error)
{
    switch (error) {
    case EPERM:
        return QCoreApplication::translate("WipeNote", "the system does not allow changing it (it may be marked immutable or append-only)");
    case EACCES:
        return QCoreApplication::translate("WipeNote", "no permission to change it (it or its folder is read-only)");
    case EROFS:
        return QCoreApplication::translate("WipeNote", "its volume is read-only");
    case ENOENT:
        return QCoreApplication::translate("WipeNote", "it no longer exists");
    case EBUSY:
    case ETXTBSY:
        return QCoreApplication::translate("WipeNote", "it is in use");
    case ENOSPC:
        return QCoreApplication::translate("WipeNote", "its volume is full");
    case EIO:
        return QCoreApplication::translate("WipeNote", "the device reported an input/output error");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

} // namespace

QString wipeNoteText(const APPWIPINGINFO& item)
{
    switch (item.note) {
    case NotePathChanged:
        return QCoreApplication::translate("WipeNote", "Not erased: the path changed after it was chosen (a folder on it was replaced or moved).");
    case NoteOtherNames:
        return QCoreApplication::translate("WipeNote", "Not erased: %1 has other names (hard links) outside the selection, which would lose their "
                  "content too.")
            .arg(item.noteSubject);
    case NoteCopyOnWrite:
        return QCoreApplication::translate("WipeNote", "Overwritten, but the file system of %1 keeps earlier copies of the data in its unused space. "
                  "Erase the unused space of that volume to finish.")
            .arg(item.noteSubject);
    case NoteLeftPartly:
        return QCoreApplication::translate("WipeNote", "Stopped: %1 was left in place, partly overwritten. Erase it again.").arg(item.noteSubject);
    case NoteKeptGrowing:
        return QCoreApplication::translate("WipeNote", "Not erased: %1 kept growing while it was erased and was left in place.")
            .arg(item.noteSubject);
    case NoteNotEmpty:
        return QCoreApplication::translate("WipeNote", "Not erased: the folder %1 still holds entries.").arg(item.noteSubject);
    case NoteReservedByUser:
        return QCoreApplication::translate("WipeNote", "%1 of free space that the file system keeps for the administrator could not be overwritten. "
                  "Erase the unused space again with administrator rights.")
            .arg(bytesText(item.noteBytes));
    case NoteUncovered:
        return QCoreApplication::translate("WipeNote", "%1 of free space that the file system keeps back could not be overwritten.")
            .arg(bytesText(item.noteBytes));
    case NoteRefused:
        return QCoreApplication::translate("WipeNote", "Not erased: %1: %2.").arg(item.noteSubject, refusalText(int(item.noteBytes)));
    case NoteUnknownMethod:
        return QCoreApplication::translate("WipeNote", "Not erased: the erasure method chosen for %1 is unknown; nothing was written.")
            .arg(item.noteSubject);
    case NoteIncomplete:
        return QCoreApplication::translate("WipeNote", "Not erased: %1 could not be erased completely.").arg(item.noteSubject);
    default:
        return QString();
    }
}

QString partlyOverwrittenText(const QList<APPWIPINGINFO>& items)
{
    QStringList paths;
    for (const APPWIPINGINFO& item : items) {
        if (item.note == NoteLeftPartly)
            paths << item.noteSubject;
    }
    if (paths.isEmpty())
        return QString();
    return QCoreApplication::translate("WipeNote", "Left in place, partly overwritten; erase again:") + QLatin1Char('\n') +
           paths.join(QLatin1Char('\n'));
}
