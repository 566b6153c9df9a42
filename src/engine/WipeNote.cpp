#include "engine/WipeNote.h"

#include "engine/WipeTypes.h"

#include <QCoreApplication>
#include <QList>
#include <QLocale>

namespace {

// The note's text as written in the source, or nullptr for NoteNone.
const char* noteSource(int note)
{
    switch (note) {
    case NotePathChanged:
        return QT_TRANSLATE_NOOP("WipeNote", "Not erased: the path changed after it was chosen (a folder on it was replaced or moved).");
    case NoteOtherNames:
        return QT_TRANSLATE_NOOP("WipeNote", "Not erased: %1 has other names (hard links) outside the selection, which would lose their "
                  "content too.");
    case NoteCopyOnWrite:
        return QT_TRANSLATE_NOOP("WipeNote", "Overwritten, but the file system of %1 keeps earlier copies of the data in its unused space. "
                  "Erase the unused space of that volume to finish.");
    case NoteLeftPartly:
        return QT_TRANSLATE_NOOP("WipeNote", "Stopped: %1 was left in place, partly overwritten. Erase it again.");
    case NoteKeptGrowing:
        return QT_TRANSLATE_NOOP("WipeNote", "Not erased: %1 kept growing while it was erased and was left in place.");
    case NoteNotEmpty:
        return QT_TRANSLATE_NOOP("WipeNote", "Not erased: the folder %1 still holds entries.");
    case NoteReservedByUser:
        return QT_TRANSLATE_NOOP("WipeNote", "%1 of free space that the file system keeps for the administrator could not be overwritten. "
                  "Erase the unused space again with administrator rights.");
    case NoteUncovered:
        return QT_TRANSLATE_NOOP("WipeNote", "%1 of free space that the file system keeps back could not be overwritten.");
    case NoteJournalKept:
        return QT_TRANSLATE_NOOP("WipeNote", "The log of the file system of %1, which may still hold names of "
                  "deleted files, could not be written over.");
    case NoteRefused:
        return QT_TRANSLATE_NOOP("WipeNote", "Not erased: %1.");
    case NoteUnconfirmed:
        return QT_TRANSLATE_NOOP("WipeNote", "Overwritten, but the file system of %1 (a network or user-space file "
                  "system) does not show whether the overwrite reached the stored data.");
    default:
        return nullptr;
    }
}

QString noteText(const APPWIPINGINFO& item, const QString& text, const QLocale& locale)
{
    if (item.note == NoteReservedByUser || item.note == NoteUncovered)
        return text.arg(locale.formattedDataSize(item.noteBytes, 1, QLocale::DataSizeSIFormat));
    return text.contains(QLatin1String("%1")) ? text.arg(item.noteSubject) : text;
}

} // namespace

QString wipeNoteText(const APPWIPINGINFO& item)
{
    const char* source = noteSource(item.note);
    return source ? noteText(item, QCoreApplication::translate("WipeNote", source), QLocale()) : QString();
}

QString wipeNoteRecordText(const APPWIPINGINFO& item)
{
    const char* source = noteSource(item.note);
    return source ? noteText(item, QString::fromUtf8(source), QLocale::c()) : QString();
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

QString completedWithNotesText(const QList<APPWIPINGINFO>& items)
{
    QStringList notes;
    for (const APPWIPINGINFO& item : items) {
        const QString text = item.status == QLatin1String("Completed") ? wipeNoteText(item) : QString();
        if (!text.isEmpty() && !notes.contains(text))
            notes << text;
    }
    return notes.join(QLatin1Char('\n'));
}
