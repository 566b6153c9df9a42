/*
 * Turns the note codes kept on an erased item into text, and turns recorded text back into notes.
 * The English sources serve as translation keys, as the wording of records and, split at their
 * placeholders, as the regular expressions that read those records again. wipeNoteText gives an
 * item's notes in the interface language, while wipeNoteRecordText gives them in English with C
 * locale numbers. recordNoteText takes such a record apart, finds the note behind each piece and
 * puts the recorded values into its translation. Writing and reading must therefore agree on
 * placeholders, number format, the blank between notes and the advice several notes share.
 */
#include "engine/WipeNote.h"

#include "engine/JobList.h"
#include "engine/WipeIo.h"
#include "engine/WipeTypes.h"
#include "platform/FileNames.h"
#include "platform/EntryRoad.h"
#include "platform/UserTempFolder.h"
#include "traces/SharedTraces.h"

#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QRegularExpression>
#include <QVector>

#include <cerrno>
#include <cstring>

namespace {

// The note's text as written in the source, or nullptr for NoteNone.
const char* noteSource(int note)
{
    // The literals are only marked for translation here and come back in English. Each is also the
    // pattern notePatterns reads records with, so a text recorded under an older wording no longer
    // matches and is then shown as it was recorded. Placeholders must be %1 to %3, each used once
    // and in rising order, because the reader numbers its groups by their place in the English
    // text.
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
    case NoteRejected:
        return QT_TRANSLATE_NOOP("WipeNote", "Not erased: %1.");
    case NoteRefused:
        return QT_TRANSLATE_NOOP("WipeNote", "Not erased: %1: %2.");
    case NoteUnknownMethod:
        return QT_TRANSLATE_NOOP("WipeNote", "Not erased: the erasure method chosen for %1 is unknown; nothing was written.");
    case NoteIncomplete:
        return QT_TRANSLATE_NOOP("WipeNote", "Not erased: %1 could not be erased completely.");
    case NoteUnconfirmed:
        return QT_TRANSLATE_NOOP("WipeNote", "Overwritten, but the file system of %1 (a network or user-space file "
                  "system) does not show whether the overwrite reached the stored data.");
    case NoteVolumeGone:
        return QT_TRANSLATE_NOOP("WipeNote", "Not erased: the volume %1 is no longer mounted; nothing was written "
                  "in its place.");
    case NoteNoWriteAccess:
        return QT_TRANSLATE_NOOP("WipeNote", "Not erased: no permission to write on %1. Erase its unused space "
                  "with administrator rights.");
    case NoteTableLeft:
        return QT_TRANSLATE_NOOP("WipeNote", "%1 records of the file table of %2, which may still hold small "
                  "deleted files and their names, could not be overwritten.");
    case NoteTableUnchecked:
        return QT_TRANSLATE_NOOP("WipeNote", "The file table of %1, which may still hold small deleted files "
                  "and their names, could not be read to check that it was overwritten.");
    case NoteFolderNames:
        return QT_TRANSLATE_NOOP("WipeNote", "The folders on %1 may still list names of files deleted before "
                  "in their unused entries, which no unused-space erasure reaches. Erasing such a folder, "
                  "then the unused space again, removes them.");
    case NoteSharedBlocks:
        return QT_TRANSLATE_NOOP("WipeNote", "Overwritten, but another file or a snapshot on %1 shares these blocks and keeps the "
                  "data. Nothing erased here reaches it: erase the other copies too, or delete the snapshot and "
                  "then erase the unused space of that volume.");
    case NoteJournalData:
        return QT_TRANSLATE_NOOP("WipeNote", "Overwritten, but the journal of %1 keeps copies of the contents of files "
                  "(data=journal). Erase the unused space of that volume to finish.");
    case NoteLowerLayer:
        return QT_TRANSLATE_NOOP("WipeNote", "Overwritten in the overlay only: the original stays in its lower layer, "
                  "at %1, and the overlay keeps its name to hide it. Nothing erased through the overlay reaches "
                  "either: erase the original itself where it lies.");
    case NoteLowerLayerHidden:
        return QT_TRANSLATE_NOOP("WipeNote", "Overwritten in the overlay %1 only: the original may stay in a lower "
                  "layer that the program cannot see.");
    case NoteNamesKept:
        return QT_TRANSLATE_NOOP("WipeNote", "Names of the files and folders erased on %1 may still be readable in "
                  "what its file system keeps (its journal or log, or the entries of its folders). Erase the unused "
                  "space of that volume to finish.");
    case NoteNamesInInodes:
        return QT_TRANSLATE_NOOP("WipeNote", "Names of the files and folders erased on %1 may still be readable in "
                  "its log, which an erasure of its unused space clears, and in the listings its small folders "
                  "keep inside their inodes, which no erasure of this program reaches.");
    case NoteNotReached:
        return QT_TRANSLATE_NOOP("WipeNote", "Not erased: the process was stopped before it reached %1, which was "
                  "left as it was.");
    case NoteMountedHere:
        return QT_TRANSLATE_NOOP("WipeNote", "Not erased: another file system or folder is mounted at %1; what it "
                  "shows lives elsewhere and was left as it was.");
    case NoteFileMountedHere:
        return QT_TRANSLATE_NOOP("WipeNote", "Not erased: another file is mounted at %1; what it shows lives "
                  "elsewhere and was left as it was.");
    case NoteOtherUsersEntry:
        return QT_TRANSLATE_NOOP("WipeNote", "Not erased: %1 belongs to another user and was left as it was.");
    case NoteOtherUsersSticky:
        return QT_TRANSLATE_NOOP("WipeNote", "Not erased: %1 belongs to another user, and the sticky bit of its "
                  "folder lets only its owner remove it; it was left as it was.");
    case NoteMountPointStays:
        return QT_TRANSLATE_NOOP("WipeNote", "Its contents were erased; the folder %1 stays, as the mount point "
                  "of what is mounted there.");
    case NoteSpecialFile:
        return QT_TRANSLATE_NOOP("WipeNote", "%1 holds no data of its own: only its name was removed.");
    case NoteNameKept:
        return QT_TRANSLATE_NOOP("WipeNote", "Overwritten, but its name could not be removed: %1 does not allow changes.");
    case NoteEndedWhileErasing:
        return QT_TRANSLATE_NOOP("WipeNote", "The program ended while erasing %1; it may be partly overwritten.");
    case NoteInlineJournal:
        return QT_TRANSLATE_NOOP("WipeNote", "Overwritten, but the file system of %1 kept the contents of this small "
                  "file inside its inode, and its journal keeps copies of them. Erase the unused space of that "
                  "volume with administrator rights to finish.");
    case NoteInodesLeft:
        return QT_TRANSLATE_NOOP("WipeNote", "%1 free inodes of %2, which may still hold small deleted files and "
                  "their attributes, could not be overwritten: the volume had no room left for the files that "
                  "take them.");
    case NoteFillRandom:
        return QT_TRANSLATE_NOOP("WipeNote", "The file system of %1 compresses what is written, so the passes of "
                  "the chosen method would never fill its unused space: it was filled with random data, which "
                  "does not compress.");
    case NoteFillCompressed:
        return QT_TRANSLATE_NOOP("WipeNote", "Not erased: the file system of %1 compresses what is written, so the "
                  "chosen method never filled its unused space. Erase it again with a method whose last pass "
                  "writes random data.");
    case NoteFillNeverFull:
        return QT_TRANSLATE_NOOP("WipeNote", "Not erased: %1 took more data than it holds without running full "
                  "(its file system compresses or deduplicates what is written), so its unused space could not "
                  "be overwritten.");
    case NoteAttributeCopies:
        return QT_TRANSLATE_NOOP("WipeNote", "Overwritten, but the file system of %1 may keep the extended attributes "
                  "of the file (such as the address it was downloaded from) where they lay, now unused space. "
                  "Erase the unused space of that volume to finish.");
    case NoteAttributesStay:
        return QT_TRANSLATE_NOOP("WipeNote", "Overwritten, but the file system of %1 may keep the extended attributes "
                  "of the file (such as the address it was downloaded from) where they lay, in the freed inode or "
                  "blocks it keeps for itself, which no erasure of this program reaches.");
    case NoteAttributesKept:
        return QT_TRANSLATE_NOOP("WipeNote", "Overwritten, but these extended attributes could not be erased and may "
                  "still be read on its volume: %1.");
    case NoteLeftAfterError:
        return QT_TRANSLATE_NOOP("WipeNote", "Not erased: %1: %2. It was left in place, partly overwritten. Erase it again.");
    case NoteNameNotOverwritten:
        return QT_TRANSLATE_NOOP("WipeNote", "Overwritten and removed, but the name of %1 could not be overwritten first: %2.");
    case NoteLeftUnderName:
        return QT_TRANSLATE_NOOP("WipeNote", "Not erased: it could not be removed, nor get its own name back, and "
                  "stays at %1: %2.");
    case NoteFillFilesLeft:
        return QT_TRANSLATE_NOOP("WipeNote", "Not erased: %1 fill files could not be removed from %2, and the volume "
                  "has %3 free until they are. Remove that folder.");
    case NoteNotKeptAhead:
        return QT_TRANSLATE_NOOP("WipeNote", "Not erased: the run could not note %1 in its records folder before "
                  "erasing it: %2. It was left as it was.");
    case NoteTooDeep:
        return QT_TRANSLATE_NOOP("WipeNote", "Not erased: %1 lies too deep for the open-file limit: the program had "
                  "%2 files open and may have at most %3 open at once. Raise that limit and erase it again.");
    case NoteReserveLowered:
        return QT_TRANSLATE_NOOP("WipeNote", "The space the file system of %1 keeps back was lowered for the erasure "
                  "and could not be put back. The next erasure of its unused space puts it back.");
    case NoteEndedBeforeReached:
        return QT_TRANSLATE_NOOP("WipeNote", "Not erased: the program ended before it reached this item.");
    case NoteNotChecked:
        return QT_TRANSLATE_NOOP("WipeNote", "The program ended while erasing it, and at the next start %1 was not "
                  "there, so it could not be checked: it may be partly overwritten.");
    case NoteTakenAwayPartly:
        return QT_TRANSLATE_NOOP("WipeNote", "Not erased: the program ended while erasing it, and %1 was then moved "
                  "or removed by someone else. It may be partly overwritten, and its data may survive where it "
                  "went. Erase it there again.");
    case NoteEmptiedNotRemoved:
        return QT_TRANSLATE_NOOP("WipeNote", "Not erased: %1 was overwritten and emptied, but its name could not be "
                  "removed: %2.");
    case NoteFolderPartly:
        return QT_TRANSLATE_NOOP("WipeNote", "Not erased: the process was stopped before it reached the folder %1 "
                  "itself; %2 of the items in it were erased and %3 were left.");
    case NoteAttributeValuesStay:
        return QT_TRANSLATE_NOOP("WipeNote", "Overwritten, but earlier values of these extended attributes may "
                  "still be read where the file system of its volume keeps copies of what it changed (its journal "
                  "or log, the unused part of the file's inode, or a data cluster): %1. Erase the unused space of "
                  "that volume to finish.");
    case NoteContentErased:
        return QT_TRANSLATE_NOOP("WipeNote", "Only what belongs to \"%1\" was erased inside this file; the rest of "
                  "it was kept.");
    case NoteNoRecordRoom:
        return QT_TRANSLATE_NOOP("WipeNote", "Not erased: it was found during the erasure, and the data folder had "
                  "no room to record it before it would be touched.");
    default:
        return nullptr;
    }
}

// Why the system refused, in the user's words for the errors erasing meets;
// nullptr for an error without words of its own.
const char* refusalSource(int error)
{
    switch (error) {
    case EPERM:
        return QT_TRANSLATE_NOOP("WipeNote", "the system does not allow changing it (it may be marked immutable or append-only)");
    case EACCES:
        return QT_TRANSLATE_NOOP("WipeNote", "no permission to change it (it or its folder is read-only)");
    case EROFS:
        return QT_TRANSLATE_NOOP("WipeNote", "its volume is read-only");
    case ENOENT:
        return QT_TRANSLATE_NOOP("WipeNote", "it no longer exists");
    // Two errors can share one text, as here and with EMFILE and ENFILE. kWordedErrors needs only
    // one of each pair, since a record is read back by its words and not by its number.
    case EBUSY:
    case ETXTBSY:
        return QT_TRANSLATE_NOOP("WipeNote", "it is in use");
    case ENOSPC:
        return QT_TRANSLATE_NOOP("WipeNote", "its volume is full");
    case EIO:
        return QT_TRANSLATE_NOOP("WipeNote", "the device reported an input/output error");
    case EDQUOT:
        return QT_TRANSLATE_NOOP("WipeNote", "its volume is full (this user's disk quota is used up)");
    case EFBIG:
        return QT_TRANSLATE_NOOP("WipeNote", "the file size limit set for this program was reached");
    case EINTR:
        return QT_TRANSLATE_NOOP("WipeNote", "the system kept interrupting the call");
    case EAGAIN:
        return QT_TRANSLATE_NOOP("WipeNote", "the system kept asking to try again later");
    case EXDEV:
        return QT_TRANSLATE_NOOP("WipeNote", "the system refused to move the name");
    case EMFILE:
    case ENFILE:
        return QT_TRANSLATE_NOOP("WipeNote", "too many files are open");
    case ENOMEM:
        return QT_TRANSLATE_NOOP("WipeNote", "there is not enough memory");
    default:
        return nullptr;
    }
}

// The errors that have words of their own, for reading records back.
constexpr int kWordedErrors[] = {EPERM, EACCES, EROFS, ENOENT, EBUSY, ENOSPC, EIO, EDQUOT,
                                 EFBIG, EINTR,  EAGAIN, EXDEV, EMFILE, ENOMEM};

// The step a failure happened in, said after its reason; nullptr for none.
const char* stepSource(int step)
{
    // WipeStepCompare has no words here: with error 0 failureText gives kReadBackDiffered for it,
    // which already says what happened. localReason walks the same step numbers and has to allow
    // for the nullptr.
    switch (step) {
    case WipeStepWrite:
        return QT_TRANSLATE_NOOP("WipeNote", "while writing");
    case WipeStepFlush:
        return QT_TRANSLATE_NOOP("WipeNote", "while flushing it to the device");
    case WipeStepRead:
        return QT_TRANSLATE_NOOP("WipeNote", "while reading it back");
    case WipeStepOpen:
        return QT_TRANSLATE_NOOP("WipeNote", "while opening it");
    case WipeStepStat:
        return QT_TRANSLATE_NOOP("WipeNote", "while checking its size");
    case WipeStepRename:
        return QT_TRANSLATE_NOOP("WipeNote", "while renaming it");
    case WipeStepRemove:
        return QT_TRANSLATE_NOOP("WipeNote", "while removing it");
    case WipeStepTruncate:
        return QT_TRANSLATE_NOOP("WipeNote", "while emptying it");
    default:
        return nullptr;
    }
}

// Shared by failureText, which records it, and localReason, which recognizes it by comparing the
// whole text.
const char* const kReadBackDiffered =
    QT_TRANSLATE_NOOP("WipeNote", "what was read back differed from what was written (the device did not keep it)");

// With translated false the English source is given unchanged, which is the form kept in records.
QString words(const char* source, bool translated)
{
    return translated ? QCoreApplication::translate("WipeNote", source) : QString::fromUtf8(source);
}

// A failure code (failureCode) in words: the reason, then the step.
QString failureText(qint64 code, bool translated)
{
    // The low 16 bits hold the errno and the bits above them the FailedStep. For example 65564 is
    // 1 * 65536 + 28: step 1 is WipeStepWrite and 28 is ENOSPC, which gives "its volume is full
    // (while writing)".
    const int error = int(code & 0xffff);
    const int step = int(code >> 16);
    // A mismatch on read-back comes without an errno, so it has to be caught before the lookup
    // below, where error 0 would end up as the system's text for no error.
    if (error == 0 && step == WipeStepCompare)
        return words(kReadBackDiffered, translated);
    const char* why = refusalSource(error);
    // An error without words of its own gets the system's text, which can follow the system's
    // locale. localReason does not know such a text and hands it back as recorded.
    const QString reason = why ? words(why, translated) : QString::fromLocal8Bit(std::strerror(error));
    const char* when = stepSource(step);
    // The form " (step)" at the very end is what localReason strips off again, so the two must
    // change together.
    return when ? reason + QStringLiteral(" (") + words(when, translated) + QLatin1Char(')') : reason;
}
// Overload for the program's own reasons, next to the one for errno values. The same rules hold as
// for noteSource: placeholders in rising order, and a changed wording no longer matches older
// records. A new reason also has to be added to kRefusals, or localRefusal cannot recognize its
// text.
const char* refusalSource(Refusal reason)
{
    // There is no default, so a compiler that checks switches can point out a reason without a
    // case.
    switch (reason) {
    case Refusal::ProtectedFolder:
        return QT_TRANSLATE_NOOP("WipeNote", "it is a protected folder or lies in one");
    case Refusal::OtherUsersEntry:
        return QT_TRANSLATE_NOOP("WipeNote", "it belongs to another user");
    case Refusal::FolderOthersMayChange:
        return QT_TRANSLATE_NOOP("WipeNote", "it lies in a folder another user may change");
    case Refusal::ListNotOwn:
        return QT_TRANSLATE_NOOP("WipeNote", "the task list is not the user's own or others may change it");
    case Refusal::ListMissing:
        return QT_TRANSLATE_NOOP("WipeNote", "the task list is missing: it was removed or moved after the task was "
                                             "scheduled. Schedule the task again");
    case Refusal::ListUnreadable:
        return QT_TRANSLATE_NOOP("WipeNote", "the task list could not be read (%1)");
    case Refusal::ListDamaged:
        return QT_TRANSLATE_NOOP("WipeNote", "the task list could not be read: it is damaged or is not a task list");
    case Refusal::ListTooLarge:
        return QT_TRANSLATE_NOOP("WipeNote", "the task list is larger than %1 MB, the most a task list can hold. "
                                             "Schedule the task again with fewer items");
    case Refusal::NotFullPath:
        return QT_TRANSLATE_NOOP("WipeNote", "this entry is not a full path");
    case Refusal::RecordsListUnmade:
        return QT_TRANSLATE_NOOP("WipeNote", "%1 cannot be made: %2");
    case Refusal::RecordsListUnlocked:
        return QT_TRANSLATE_NOOP("WipeNote", "%1 cannot be locked for this erasure");
    case Refusal::NoRoomForRecords:
        return QT_TRANSLATE_NOOP("WipeNote", "there is no room for the records of this erasure in %1 (%2 bytes are "
                                             "needed: %3)");
    case Refusal::HandOffUnwritten:
        return QT_TRANSLATE_NOOP("WipeNote", "the hand-off record %1 could not be written (%2)");
    case Refusal::HandOffGone:
        return QT_TRANSLATE_NOOP("WipeNote", "the hand-off record %1 was not there to be taken (another start of the "
                                             "program took or removed it)");
    case Refusal::ProgramUnstarted:
        return QT_TRANSLATE_NOOP("WipeNote", "the program could not be started from %1");
    case Refusal::ListEmpty:
        return QT_TRANSLATE_NOOP("WipeNote", "the task list is empty: nothing it named is left to erase. Schedule the "
                                             "task again");
    // The texts of these cases are defined with the classes that own them. localRefusal looks them
    // up in the "WipeNote" context like the others, so a translation is found only if it is
    // entered under that context.
    case Refusal::TempFolderUnusable:
        return UserTempFolder::kUnusable;
    case Refusal::TempFolderOthers:
        return UserTempFolder::kOtherUsers;
    case Refusal::LinkOfOthers:
        return EntryRoad::kLinkOfOthers;
    case Refusal::LinkInOthersFolder:
        return EntryRoad::kLinkInOthersFolder;
    case Refusal::LinkOutOfOwn:
        return EntryRoad::kLinkOutOfOwn;
    case Refusal::FileInUse:
        return QT_TRANSLATE_NOOP("WipeNote", "it is in use by another program that is open (it holds the file or "
                                             "writes it back when it quits): close that program and erase it again");
    case Refusal::NotExpectedFile:
        return QT_TRANSLATE_NOOP("WipeNote", "it is not the kind of file whose part was chosen (%1); it was left as "
                                             "it was");
    case Refusal::ContentNotKept:
        return QT_TRANSLATE_NOOP("WipeNote", "the rest of what it holds could not be kept in a new copy (%1); it was "
                                             "left as it was");
    case Refusal::SettingsUnreadable:
        return QT_TRANSLATE_NOOP("WipeNote", "the settings file %1 could not be read (%2), so the erasure method "
                                             "chosen there is not known");
    }
    return "";
}

// The reasons localRefusal tries, in this order; the first whose pattern fits the whole text is
// taken.
const Refusal kRefusals[] = {Refusal::ProtectedFolder,  Refusal::OtherUsersEntry,   Refusal::FolderOthersMayChange,
                             Refusal::ListNotOwn,       Refusal::ListMissing,       Refusal::ListUnreadable,
                             Refusal::ListDamaged,      Refusal::ListTooLarge,      Refusal::NotFullPath,
                             Refusal::RecordsListUnmade, Refusal::RecordsListUnlocked, Refusal::NoRoomForRecords, Refusal::HandOffUnwritten,
                             Refusal::HandOffGone,      Refusal::ProgramUnstarted,  Refusal::ListEmpty,
                             Refusal::TempFolderUnusable, Refusal::TempFolderOthers, Refusal::LinkOfOthers,
                             Refusal::LinkInOthersFolder, Refusal::LinkOutOfOwn, Refusal::FileInUse,
                             Refusal::NotExpectedFile, Refusal::ContentNotKept, Refusal::SettingsUnreadable};

// Fills one source with the item's values. What noteBytes and noteFigure mean depends on the note:
// a size, a count or a failure code. localNote undoes this for records with a switch of its own,
// so a note given a special form here needs the matching case there.
QString noteText(const APPWIPINGINFO& item, const char* source, bool translated)
{
    const QString text = translated ? QCoreApplication::translate("WipeNote", source) : QString::fromUtf8(source);
    // The record keeps the true name; the window shows it as it is.
    const QString subject = translated ? FileNames::shown(item.noteSubject) : item.noteSubject;
    if (item.note == NoteReservedByUser || item.note == NoteUncovered) {
        // Records use the C locale so that localNumbers can read the figure whatever language was
        // set when it was written: 1500000 bytes become "1.5 MB" in a record and may become "1,5
        // MB" in the window.
        const QLocale locale = translated ? QLocale() : QLocale::c();
        return text.arg(locale.formattedDataSize(item.noteBytes, 1, QLocale::DataSizeSIFormat));
    }
    // For these notes noteBytes is a plain count and fills %1, ahead of the volume.
    if (item.note == NoteTableLeft || item.note == NoteInodesLeft) {
        const QLocale locale = translated ? QLocale() : QLocale::c();
        return text.arg(locale.toString(item.noteBytes), item.noteSubject);
    }
    // noteBytes holds a failure code here, not a size. Both values go in through one arg call, so
    // a path that contains "%2" is not mistaken for a placeholder.
    if (item.note == NoteRefused || item.note == NoteLeftAfterError || item.note == NoteNameNotOverwritten ||
        item.note == NoteLeftUnderName || item.note == NoteNotKeptAhead || item.note == NoteEmptiedNotRemoved)
        return text.arg(subject, failureText(item.noteBytes, translated));
    // noteBytes is the number of items erased and noteFigure the number left.
    if (item.note == NoteFolderPartly) {
        const QLocale locale = translated ? QLocale() : QLocale::c();
        return text.arg(subject, locale.toString(item.noteBytes), locale.toString(item.noteFigure));
    }
    // Here noteBytes is the number of files left and noteFigure a size in bytes.
    if (item.note == NoteFillFilesLeft) {
        const QLocale locale = translated ? QLocale() : QLocale::c();
        return text.arg(locale.toString(item.noteBytes), subject,
                        locale.formattedDataSize(item.noteFigure, 1, QLocale::DataSizeSIFormat));
    }
    // The two figures sit the other way round than in NoteFolderPartly: noteFigure, the files that
    // were open, fills %2 and noteBytes, the limit, fills %3.
    if (item.note == NoteTooDeep) {
        const QLocale locale = translated ? QLocale() : QLocale::c();
        return text.arg(subject, locale.toString(item.noteFigure), locale.toString(item.noteBytes));
    }
    if (item.note == NoteContentErased && translated)
        return text.arg(SharedTraces::localLabels(item.noteSubject));
    // The subject of this note is itself a refusal in English, as refusalText makes it, so it is
    // translated as a sentence before it goes in. A record takes the English text unchanged
    // through the last line.
    if (item.note == NoteRejected && translated)
        return text.arg(FileNames::shown(localRefusal(item.noteSubject)));
    // Some notes, such as NotePathChanged, have no placeholder; calling arg on them would make Qt
    // print a warning about a missing argument.
    return text.contains(QLatin1String("%1")) ? text.arg(subject) : text;
}

} // namespace

namespace {

// The values put in at once: a value holding "%2" stays as it is.
QString withValues(const QString& text, const QStringList& v)
{
    // The case is chosen by the number of values, not of placeholders. A text has at most three,
    // and values after the third are not used.
    switch (v.size()) {
    case 0:
        return text;
    case 1:
        return text.arg(v.at(0));
    case 2:
        return text.arg(v.at(0), v.at(1));
    default:
        return text.arg(v.at(0), v.at(1), v.at(2));
    }
}

} // namespace

// Gives the English form, which localRefusal can later recognize and translate.
QString refusalText(Refusal reason, const QStringList& values)
{
    return withValues(QString::fromUtf8(refusalSource(reason)), values);
}

// Finds the reason whose English text fits the recorded one and fills its translation with the
// values taken from the record. "the program could not be started from /opt/x" yields the single
// value "/opt/x". The values themselves stay as recorded, including a system message among them.
QString localRefusal(const QString& recorded)
{
    // Built on the first call and kept. Only English sources go into the patterns, so they stay
    // valid when the interface language changes; the translation is looked up at each match.
    static const QVector<QPair<Refusal, QRegularExpression>> patterns = [] {
        QVector<QPair<Refusal, QRegularExpression>> list;
        for (Refusal reason : kRefusals) {
            QStringList escaped;
            // The fixed words are escaped because they hold characters with a meaning in a
            // pattern, such as parentheses and full stops. Each placeholder becomes a group in the
            // order it stands, so the first group is %1 only as long as the source keeps that
            // order.
            for (const QString& w : QString::fromUtf8(refusalSource(reason)).split(QRegularExpression(QStringLiteral("%[1-9]"))))
                escaped << QRegularExpression::escape(w);
            // Both anchors are needed: a refusal must account for the whole text, not for a part
            // of a longer one. Dots also match line breaks, since a file name may contain one.
            list.append({reason, QRegularExpression(QLatin1Char('^') + escaped.join(QLatin1String("(.*)")) +
                                                    QLatin1Char('$'),
                                                    QRegularExpression::DotMatchesEverythingOption)});
        }
        return list;
    }();
    for (const auto& p : patterns) {
        const QRegularExpressionMatch m = p.second.match(recorded);
        if (!m.hasMatch())
            continue;
        // The first captured text is the whole match; what remains are the values for %1 onwards.
        QStringList values = m.capturedTexts();
        values.removeFirst();
        return withValues(QCoreApplication::translate("WipeNote", refusalSource(p.first)), values);
    }
    // A text that fits no reason is still shown, in the words it was recorded in.
    return recorded;
}

namespace {

// The advice several notes end with; two notes of one item give it once.
const char* const kSpaceAdvice = QT_TRANSLATE_NOOP("WipeNote", "Erase the unused space of that volume to finish.");

// The advice can be taken off a note only if the note ends with exactly these words. That holds
// for the translations too: a translated note that words its last sentence differently keeps it,
// and the advice may then appear twice.
QString spaceAdvice(bool translated)
{
    return translated ? QCoreApplication::translate("WipeNote", kSpaceAdvice) : QString::fromUtf8(kSpaceAdvice);
}

// The text without the advice at its end, when it ends with it.
QString withoutAdvice(const QString& text, bool translated)
{
    const QString advice = spaceAdvice(translated);
    // The advice itself has no leading blank; trimming removes the one that stood between it and
    // the sentence before.
    return text.endsWith(advice) ? text.left(text.size() - advice.size()).trimmed() : text;
}

// Every note of the item, then its volume note, joined, each text once;
// advice several end with is given once, at the end.
QString notesOf(const APPWIPINGINFO& item, bool translated, QChar between)
{
    QStringList parts;
    // Equal texts are dropped after their values are filled in, so the same note about two
    // different volumes is kept twice.
    const auto add = [&parts](const QString& text) {
        if (!text.isEmpty() && !parts.contains(text))
            parts << text;
    };
    if (const char* source = noteSource(item.note))
        add(noteText(item, source, translated));
    for (const WipeItemNote& more : item.moreNotes) {
        const char* source = noteSource(more.note);
        if (!source)
            continue;
        // A further note has the same kinds of values as the item's first one, so it is put into
        // an empty item to go through noteText like that one.
        APPWIPINGINFO one;
        one.note = more.note;
        one.noteSubject = more.subject;
        one.noteBytes = more.bytes;
        one.noteFigure = more.figure;
        add(noteText(one, source, translated));
    }
    // The volume note takes its single value from a field of its own, so a note used here must
    // contain %1.
    if (const char* source = noteSource(item.volumeNote)) {
        const QString text =
            translated ? QCoreApplication::translate("WipeNote", source) : QString::fromUtf8(source);
        add(text.arg(item.volumeNoteSubject));
    }
    // A single note keeps its advice where it is, and no note at all gives an empty text.
    if (parts.size() < 2)
        return parts.join(between);
    const QString advice = spaceAdvice(translated);
    bool advised = false;
    // The last part is left out: if it ends with the advice, that is where the advice stays. With
    // NoteCopyOnWrite followed by NoteJournalData, the first loses the sentence and the second
    // keeps it.
    for (int i = 0; i + 1 < parts.size(); ++i) {
        if (parts.at(i).endsWith(advice)) {
            parts[i] = withoutAdvice(parts.at(i), translated);
            advised = true;
        }
    }
    // When the last note does not end with the advice, as with NoteCopyOnWrite followed by
    // NoteFolderNames, the advice taken from the earlier one follows as a part of its own.
    // recordNoteText handles this layout separately.
    if (advised && !parts.last().endsWith(advice))
        parts << advice;
    return parts.join(between);
}

} // namespace

// A step without a text gives an empty string.
QString wipeStepText(int step, const QString& volume)
{
    switch (step) {
    case StepWaitingForVolume:
        return QCoreApplication::translate("WipeNote", "Waiting for %1 to write the erasure to disk...")
            .arg(FileNames::shown(volume));
    case StepClearingEntries:
        return QCoreApplication::translate("WipeNote", "Clearing the freed file entries of %1...")
            .arg(FileNames::shown(volume));
    default:
        return QString();
    }
}

// Maps what holds an entry back to the note that tells of it. Whether the entry is a folder
// matters only for a mount; NoteNone means nothing holds it.
int holdNote(EntryRoad::Hold hold, bool folder)
{
    switch (hold) {
    case EntryRoad::Hold::None:
        break;
    case EntryRoad::Hold::Mounted:
        return folder ? NoteMountedHere : NoteFileMountedHere;
    case EntryRoad::Hold::OthersEntry:
        return NoteOtherUsersEntry;
    case EntryRoad::Hold::OthersEntrySticky:
        return NoteOtherUsersSticky;
    }
    return NoteNone;
}

// Notes listed here go with an erasure that was carried out but has a limit or a remark to report.
// A note that is not listed counts as a failure, so a new note of the harmless kind must be added
// to the list.
bool isFailureNote(int note)
{
    switch (note) {
    case NoteNone:
    case NoteCopyOnWrite:
    case NoteUnconfirmed:
    case NoteSharedBlocks:
    case NoteJournalData:
    case NoteLowerLayer:
    case NoteLowerLayerHidden:
    case NoteNamesKept:
    case NoteNamesInInodes:
    case NoteFolderNames:
    case NoteAttributesKept:
    case NoteAttributeCopies:
    case NoteAttributesStay:
    case NoteAttributeValuesStay:
    case NoteInlineJournal:
    case NoteFillRandom:
    case NoteNameNotOverwritten:
    case NoteContentErased:
        return false;
    default:
        return true;
    }
}

// True for the four notes holdNote can give and for NoteRejected.
bool isLeftUntouched(int note)
{
    return note == NoteRejected || note == NoteMountedHere || note == NoteFileMountedHere ||
           note == NoteOtherUsersEntry || note == NoteOtherUsersSticky;
}

// One note per line, in the interface language, with names in the form FileNames::shown gives them
// where noteText asks for it.
QString wipeNoteText(const APPWIPINGINFO& item)
{
    return notesOf(item, true, QLatin1Char('\n'));
}

// English, with true names and C locale numbers, so the record does not depend on the language in
// use. The single blank between notes is what NotePattern::ending and readNotes look for.
QString wipeNoteRecordText(const APPWIPINGINFO& item)
{
    return notesOf(item, false, QLatin1Char(' '));
}

namespace {

// The range of note numbers notePatterns goes through. A note numbered outside it gets no pattern,
// and recordNoteText would leave its text in English, so a note added at either end must move the
// bound.
const int kFirstNote = NotePathChanged;
const int kLastNote = NoteContentErased;

// One note's English text as a pattern: its %1 and %2 become groups. Built
// once; the reports read it back for every row with a note.
struct NotePattern
{
    int note = NoteNone;
    // How many characters of a text the note's own words account for: of
    // two readings, the one that explains more of the text is the right one
    // ("Not erased: %1." would take any of the longer "Not erased: ..." notes whole).
    int words = 0;
    // Groups 1 to 3 are the values %1 to %3.
    QRegularExpression whole;  // the note alone
    // Group 1 is everything before the last note, so the note's own values start at group 2 here.
    QRegularExpression ending; // the note at the end, after another and a blank
};

// Made on first use and shared by localNote and readNotes. The patterns come from English texts
// only, so a change of the interface language does not affect them.
const QVector<NotePattern>& notePatterns()
{
    static const QVector<NotePattern> patterns = [] {
        QVector<NotePattern> list;
        for (int note = kFirstNote; note <= kLastNote; ++note) {
            const char* source = noteSource(note);
            if (!source)
                continue;
            // The words are matched as they are; only %1 and %2 stand for what varies.
            const QStringList words =
                QString::fromUtf8(source).split(QRegularExpression(QStringLiteral("%[123]")));
            QStringList escaped;
            for (const QString& w : words)
                escaped << QRegularExpression::escape(w);
            // A lazy group ends at the first place where the words after it fit: in "Not erased:
            // /a: it is in use." the values for NoteRefused are "/a" and "it is in use".
            QString pattern = escaped.join(QLatin1String("(.*?)"));
            // A note followed by another that gives the same advice is kept without it.
            const QString advice = QRegularExpression::escape(QLatin1Char(' ') + spaceAdvice(false));
            // The blank is part of the optional piece, so the note fits both with its advice and
            // without it. Escaping goes character by character, which is why the escaped advice
            // can be found at the end of the escaped pattern.
            if (pattern.endsWith(advice))
                pattern = pattern.left(pattern.size() - advice.size()) + QStringLiteral("(?:") + advice +
                          QStringLiteral(")?");
            NotePattern p;
            p.note = note;
            // Counts the source without its placeholders, for example 13 for "Not erased: %1." (12
            // before the value, 1 after). The advice is counted even when the recorded text lacks
            // it, and recordNoteText relies on that when it compares two readings.
            p.words = words.join(QString()).size();
            p.whole = QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$'),
                                         QRegularExpression::DotMatchesEverythingOption);
            // The leading group is greedy, so the note is looked for as near the end of the text
            // as it fits.
            p.ending = QRegularExpression(QStringLiteral("^(.*) ") + pattern + QLatin1Char('$'),
                                          QRegularExpression::DotMatchesEverythingOption);
            list << p;
        }
        return list;
    }();
    return patterns;
}

// A number the record wrote in the C locale ("1.5 MB") in the interface's.
QString localNumbers(const QString& text)
{
    // Accepts digits, an optional fraction and an optional unit after a blank: "1.5 MB" gives "1",
    // "5" and " MB". Anything else, such as a number with group separators, is returned as it is.
    static const QRegularExpression number(QStringLiteral("^(\\d+)(?:\\.(\\d+))?( .*)?$"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return text;
    const QString fraction = m.captured(2);
    const double value = (m.captured(1) + QLatin1Char('.') + (fraction.isEmpty() ? QStringLiteral("0") : fraction))
                             .toDouble();
    // The number of decimals is kept as recorded, so a count such as "1234" gets none, only the
    // separators of the interface's locale. The unit is passed through unchanged.
    return QLocale().toString(value, 'f', fraction.size()) + m.captured(3);
}

// The English words the record gave for a refusal, in the interface language.
QString localReason(const QString& recorded)
{
    // This text is recorded without a step after it, so it is compared whole before the search for
    // a step.
    if (recorded == QLatin1String(kReadBackDiffered))
        return words(kReadBackDiffered, true);
    QString reason = recorded;
    QString step;
    // Relies on the FailedStep values following one another from write to truncate.
    for (int s = WipeStepWrite; s <= WipeStepTruncate; ++s) {
        const char* when = stepSource(s);
        const QString ending = QStringLiteral(" (") + QLatin1String(when) + QLatin1Char(')');
        // The test of when is needed because the range includes WipeStepCompare, for which
        // stepSource gives nullptr.
        if (when && reason.endsWith(ending)) {
            reason.chop(ending.size());
            step = QStringLiteral(" (") + words(when, true) + QLatin1Char(')');
            break;
        }
    }
    // Only what is left after taking off the step is compared, and it must be equal, not just
    // similar. "its volume is full (while writing)" is split into a reason and a step, and each
    // part is translated by itself.
    for (const int error : kWordedErrors) {
        const char* why = refusalSource(error);
        if (reason == QLatin1String(why))
            return words(why, true) + step;
    }
    // A reason without known words, such as a system message, comes back complete, with its step
    // still in English.
    return recorded;
}

// One note alone in the interface language, with the length of its words;
// empty (and 0) when the text is no note.
QString localNote(const QString& recorded, int* words, int* note = nullptr)
{
    int best = 0;
    QString text;
    if (note)
        *note = NoteNone;
    // Several patterns can fit one text. "Not erased: /a could not be erased completely." fits
    // NoteRejected with 13 characters and NoteIncomplete with 44, so the latter is taken whichever
    // comes first in the list.
    for (const NotePattern& p : notePatterns()) {
        const int length = p.words;
        // Tested before the match, because a pattern that explains no more than the best one so
        // far cannot win and matching it would be wasted work. Of two equal lengths the earlier
        // note stays.
        if (length <= best)
            continue;
        const QRegularExpressionMatch m = p.whole.match(recorded);
        if (!m.hasMatch())
            continue;
        // Inside the loop this name is the translated text and hides the parameter, which gets the
        // length only after the loop.
        const QString words = QCoreApplication::translate("WipeNote", noteSource(p.note));
        best = length;
        if (note)
            *note = p.note;
        // The counterpart of the cases in noteText: it says which groups are numbers, which are
        // failure reasons and which are plain names. Groups follow the placeholders of the English
        // text, so NoteTooDeep needs no swap here although its fields are swapped there.
        switch (p.note) {
        case NoteReservedByUser:
        case NoteUncovered:
            text = words.arg(localNumbers(m.captured(1)));
            break;
        case NoteTableLeft:
        case NoteInodesLeft:
            text = words.arg(localNumbers(m.captured(1)), m.captured(2));
            break;
        case NoteRefused:
        case NoteLeftAfterError:
        case NoteNameNotOverwritten:
        case NoteLeftUnderName:
        case NoteNotKeptAhead:
        case NoteEmptiedNotRemoved:
            text = words.arg(m.captured(1), localReason(m.captured(2)));
            break;
        case NoteFolderPartly:
            text = words.arg(m.captured(1), localNumbers(m.captured(2)), localNumbers(m.captured(3)));
            break;
        case NoteFillFilesLeft:
            text = words.arg(localNumbers(m.captured(1)), m.captured(2), localNumbers(m.captured(3)));
            break;
        case NoteTooDeep:
            text = words.arg(m.captured(1), localNumbers(m.captured(2)), localNumbers(m.captured(3)));
            break;
        case NoteRejected:
            text = words.arg(localRefusal(m.captured(1)));
            break;
        default:
            // A note without placeholders has no group, and its translation is used without
            // calling arg.
            text = m.lastCapturedIndex() >= 1 ? words.arg(m.captured(1)) : words;
            break;
        }
        // The translation always carries the advice its source ends with. When the record left it
        // out because a later note gives it, it is taken off here too, or it would be shown twice.
        if (!recorded.endsWith(spaceAdvice(false)))
            text = withoutAdvice(text, true);
    }
    *words = best;
    return text;
}

} // namespace

namespace {

// A record's note text read as one or more notes, one after the other with
// a blank between.
struct NoteReading
{
    int words = 0;           // how much of the text the notes' own words account for
    QStringList segments;    // each note's English text as recorded
    QVector<int> notes;      // which note each is
};

// Reads the text as a single note first, then tries every way to split one note off the end and
// reads the part before it by calling itself. The reading whose notes explain the most characters
// wins; words stays 0 when nothing fits.
NoteReading readNotes(const QString& recorded, int depth = 0)
{
    NoteReading best;
    int note = NoteNone;
    // "Not erased: a. Not erased: b." shows why a whole match is not the end of it: as one note it
    // fits NoteRefused with 15 characters, while as two NoteRejected notes it explains 26, so the
    // split replaces this first reading.
    localNote(recorded, &best.words, &note);
    if (best.words > 0) {
        best.segments << recorded;
        best.notes << note;
    }
    // An item keeps a few notes at most; a text of many is no record of ours.
    if (depth >= 8)
        return best;
    for (const NotePattern& p : notePatterns()) {
        const QRegularExpressionMatch m = p.ending.match(recorded);
        if (!m.hasMatch())
            continue;
        // Skips the blank between the two notes.
        const QString last = recorded.mid(m.capturedEnd(1) + 1);
        int lastWords = 0;
        int lastNote = NoteNone;
        // The note is looked up afresh, because the pattern that found the split need not be the
        // one that explains this piece best.
        localNote(last, &lastWords, &lastNote);
        if (lastWords == 0)
            continue;
        NoteReading head = readNotes(m.captured(1), depth + 1);
        // A split counts only if the part before can be read as notes too; otherwise unknown words
        // would be dropped or given to the wrong note.
        if (head.words == 0 || head.words + lastWords <= best.words)
            continue;
        head.words += lastWords;
        head.segments << last;
        head.notes << lastNote;
        // The pieces were appended after those of the part before, so segments and notes stay in
        // the order of the text and match index by index.
        best = head;
    }
    return best;
}

} // namespace

// The way back from wipeNoteRecordText: each recorded note is found, translated and put on a line
// of its own.
QString recordNoteText(const QString& recorded)
{
    if (recorded.isEmpty())
        return recorded;
    NoteReading reading = readNotes(recorded);
    // Advice that several notes end with stands once at the end, on its own
    // where the last note does not end with it.
    const QString adviceEnd = QLatin1Char(' ') + spaceAdvice(false);
    bool adviceApart = false;
    if (recorded.endsWith(adviceEnd) && recorded.size() > adviceEnd.size()) {
        // The text is read a second time without its final advice, because advice standing apart
        // belongs to no note's pattern and would spoil the first reading.
        const NoteReading before = readNotes(recorded.left(recorded.size() - adviceEnd.size()));
        // Equal counts also choose this reading: a note that ends with the advice has the same
        // count with and without it. The test below then decides whose advice it was.
        if (before.words > 0 && before.words >= reading.words) {
            reading = before;
            const QString lastSource = QString::fromUtf8(noteSource(reading.notes.last()));
            // If the last note's own source ends with the advice, the sentence goes back to that
            // segment so that localNote keeps it in the translation. Otherwise it belonged to
            // earlier notes and is added as its own line.
            if (lastSource.endsWith(spaceAdvice(false)))
                reading.segments.last() += adviceEnd;
            else
                adviceApart = true;
        }
    }
    // Text that does not read as notes is shown as recorded rather than left out.
    if (reading.words == 0)
        return recorded;
    QStringList parts;
    // Needed only because localNote writes the length through its pointer without testing it.
    int words = 0;
    for (const QString& segment : qAsConst(reading.segments))
        parts << localNote(segment, &words);
    if (adviceApart)
        parts << spaceAdvice(true);
    return parts.join(QLatin1Char('\n'));
}

QString notReachedText(int count)
{
    // Only ever said of several items: one item the stop came before is told
    // by its own note, which names it.
    return QCoreApplication::translate("WipeNote", "Not erased: the process was stopped before it reached %1 items, "
                                                   "which were left as they were.")
        .arg(QLocale().toString(count));
}

// Collects the paths of items whose first note is NoteLeftPartly under one heading; the notes in
// moreNotes are not looked at. Without such an item the result is empty, heading included.
QString partlyOverwrittenText(const JobList& items)
{
    QStringList paths;
    for (int i = 0; i < items.size(); ++i) {
        // Asked before the item is fetched, so entries without a note cost no copy.
        if (!items.noted(i))
            continue;
        const APPWIPINGINFO item = items.at(i);
        if (item.note == NoteLeftPartly)
            paths << FileNames::shown(item.noteSubject);
    }
    if (paths.isEmpty())
        return QString();
    return QCoreApplication::translate("WipeNote", "Left in place, partly overwritten; erase again:") + QLatin1Char('\n') +
           paths.join(QLatin1Char('\n'));
}

// The notes of items that were completed, each distinct text once. An item's text may span several
// lines and is compared as a whole, so a single line can still occur in two different texts.
QString completedWithNotesText(const JobList& items)
{
    QStringList notes;
    for (int i = 0; i < items.size(); ++i) {
        if (!items.noted(i))
            continue;
        const APPWIPINGINFO item = items.at(i);
        // The status is compared with the literal "Completed", not with a translated word; an item
        // with any other status adds nothing.
        const QString text = item.status == QLatin1String("Completed") ? wipeNoteText(item) : QString();
        if (!text.isEmpty() && !notes.contains(text))
            notes << text;
    }
    return notes.join(QLatin1Char('\n'));
}
