#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "platform/EntryRoad.h"

struct APPWIPINGINFO;
class JobList;

// What the worker tells about an item beyond its stored status: the reason a
// file was refused or left, or what is still to do for a volume. The records
// keep the three status words, and a file's note beside its status; the
// notes travel with the job list to the summary and the closing message.
enum WipeNote {
    NoteNone = 0,
    NotePathChanged,    // the path no longer leads to what was listed: nothing touched
    NoteOtherNames,     // the file has names outside the selection: nothing touched
    NoteCopyOnWrite,    // overwritten, but the file system keeps earlier copies
    NoteLeftPartly,     // stopped: the file was left in place, partly overwritten
    NoteKeptGrowing,    // the file kept growing while it was erased: left in place
    NoteNotEmpty,       // the folder still holds entries
    NoteReservedByUser, // the part the file system keeps for the administrator was not reached
    NoteUncovered,      // free space the fill could not reach for another reason
    NoteRefused,        // the system refused a step; noteBytes holds the error number
    NoteUnknownMethod,  // the item's erasure method is not one the program has: nothing written
    NoteIncomplete,     // any other failure: the item could not be erased completely
    NoteRejected,       // refused before the run, the reason in noteSubject: nothing touched
    NoteJournalKept,    // the file system's log, which may hold old names, could not be written over
    NoteUnconfirmed,    // overwritten, but the file system does not show where the data lies

    // Unused space: what the fill of a volume could not reach or do.
    NoteNoWriteAccess,  // the volume's root folder may not be written by this user: nothing written
    NoteTableLeft,      // free records of the file table still hold deleted files; noteBytes holds how many
    NoteTableUnchecked, // the file table could not be read to see whether the fill reached it
    NoteFolderNames,    // the folders' own listings may still hold names of files deleted earlier
    // What an overwrite in place cannot reach, seen before the first pass,
    // and the names a run may leave on a volume.
    NoteSharedBlocks,     // another file or a snapshot shares the blocks and keeps the data
    NoteJournalData,      // the journal keeps copies of the contents (ext4 data=journal)
    NoteLowerLayer,       // overwritten in an overlay: the original stays below, at noteSubject
    NoteLowerLayerHidden, // the same, with a lower layer the program cannot see
    NoteNamesKept,        // a volume note: names erased on it may still be readable there
    NoteNotReached,       // the run was stopped before it reached the item: nothing touched
    // Where the chosen folders meet other mounts and entries without data.
    NoteMountedHere,      // something else is mounted at the folder noteSubject: nothing touched
    NoteMountPointStays,  // a chosen mount point: its contents erased, the folder stays
    NoteSpecialFile,      // a pipe, socket or device node: only its name was removed
    NoteNameKept,         // overwritten, but its folder (noteSubject) kept the name
    NoteEndedWhileErasing, // the program ended (killed, power lost) while the item was being erased
    NoteAttributesKept,   // overwritten, but extended attributes (named in noteSubject) stay
    NoteInlineJournal,    // overwritten, but the contents lay in the inode, which the journal copies
    NoteInodesLeft,       // free inodes the fill could not take; noteBytes holds how many
    NoteFillRandom,       // the volume compresses: the fill wrote random data instead of the method's passes
    NoteFillCompressed,   // the volume compresses and the method's last pass does not: never ran full
    NoteFillNeverFull,    // the volume took more than it holds without running full, random data too
    NoteAttributeCopies,  // overwritten, but the old places of its extended attributes keep them
    NoteAttributesStay,   // the same, where no unused-space erasure reaches them (XFS)
    NoteNamesInInodes,    // a volume note (XFS): names stay in its log, and in small folders' listings
                          // inside their inodes, which no erasure reaches
    // What a start finds of a run the program did not live to end.
    NoteEndedBeforeReached, // the program ended before the run reached the item: nothing touched
    NoteNotChecked,       // its folder or volume (noteSubject) was not there to see what became of it
    NoteNoRecordRoom,     // found during the run, no room to keep it for the records first: nothing touched
    NoteFileMountedHere,  // another file is mounted over the name noteSubject: nothing touched
    NoteOtherUsersEntry,  // the entry belongs to another user: nothing touched
    NoteOtherUsersSticky, // the same, in a folder whose sticky bit keeps it its owner's
    // What a failing system left; noteBytes holds the failure (failureCode).
    NoteLeftAfterError,   // a step failed after some passes landed: the file stays, partly overwritten
    NoteNameNotOverwritten, // overwritten and removed, but every rename of its name was refused
    NoteLeftUnderName,    // not removed, and its own name could not be given back: noteSubject is where it is
    NoteFillFilesLeft,    // fill files that could not be removed: noteBytes how many, noteFigure the free bytes left
    NoteReserveLowered,   // the file system's reserve, lowered for the fill, could not be put back
    NoteNotKeptAhead,     // not touched: the run could not keep it on the medium before its erasure
    NoteTooDeep,          // could not be opened for want of descriptors: noteBytes the open-file limit,
                          // noteFigure how many files the program had open then
    NoteTakenAwayPartly,  // the program ended while erasing it, and someone moved or removed it
                          // (noteSubject: the highest of it and its folders that went) partly overwritten
    NoteEmptiedNotRemoved, // overwritten and emptied, but its name could not be removed; noteBytes the failure
    NoteFolderPartly,     // a folder a stop came before, after noteBytes of its items were erased and
                          // noteFigure left
    NoteAttributeValuesStay, // overwritten, but earlier values of the attributes named in noteSubject
                          // may stay where the file system keeps copies (journal or log, inode, data cluster)
    NoteVolumeGone,       // the volume noteSubject was unmounted or replaced: nothing more written anywhere
    NoteContentErased,    // only the parts named in noteSubject were erased inside the file; the rest was kept
};

// The failure of a call as a note keeps it: its errno and the FailedStep it
// failed in. An error number alone (step 0) is a failure code too.
constexpr qint64 failureCode(int error, int step)
{
    return qint64(error) | (qint64(step) << 16);
}

// Why an item was refused before anything of it was touched (the subject
// of NoteRejected). Its record, and the scheduler's log, keep the English
// words; the windows and reports say them in the interface language.
enum class Refusal {
    ProtectedFolder,      // the entry is or lies in a protected folder
    OtherUsersEntry,      // the entry belongs to another user
    FolderOthersMayChange, // the entry lies in a folder another user may change
    ListNotOwn,           // the task list is not the user's own, or others may change it
    ListMissing,          // the task list is gone
    ListUnreadable,       // the task list cannot be opened; %1 the system's reason
    ListDamaged,          // the task list is no task list
    ListTooLarge,         // the task list is larger than %1 MB
    NotFullPath,          // a task entry that is no full path
    RecordsListUnmade,    // the run's list ahead (%1) cannot be made; %2 the system's reason
    RecordsListUnlocked,  // the run's list ahead (%1) cannot be locked for the run
    NoRoomForRecords,     // no room for the run's records in %1; %2 bytes needed; %3 the system's reason
    HandOffUnwritten,     // the hand-off record %1 cannot be written; %2 the system's reason
    HandOffGone,          // the hand-off record %1 was taken by another start
    ProgramUnstarted,     // the program could not be started from %1
    ListEmpty,            // the task list names nothing left to erase
    TempFolderUnusable,   // the user's temporary folder %1 cannot be used; %2 the system's reason
    TempFolderOthers,     // the user's temporary folder's name %1 is taken by the user %2
    LinkOfOthers,         // the link %1 on the way is another user's
    LinkInOthersFolder,   // the folder %1 holding the link %2 on the way may be changed by another user
    LinkOutOfOwn,         // a link on the way to %1 leads out of the user's own folders
    FileInUse,            // another program holds the file (open, locked or writing it back)
    NotExpectedFile,      // the file is not the kind whose part was chosen; %1 what was found
    ContentNotKept,       // the rest of the file could not be kept in a new copy; %1 the reason
    SettingsUnreadable,   // the settings file %1 could not be read (%2): the method chosen there is not known
};
// The reason in English, with its values, as a record keeps it.
QString refusalText(Refusal reason, const QStringList& values = {});
// A reason as refusalText gave it, in the interface language; any other text as it is.
QString localRefusal(const QString& recorded);

// A step of a run's work that is no item of its own, shown instead of the
// item's path while it lasts.
enum WipeStep {
    StepNone = 0,
    StepWaitingForVolume, // the volume (its mount point) is asked to write the erasure to disk
    StepClearingEntries,  // the unused-space erasure gives the volume's freed file entries files of their own
};
// The window's words for the step on the volume.
QString wipeStepText(int step, const QString& volume);

// True for a note that says why an item failed, false for one that says
// what an overwrite that went through could not reach.
bool isFailureNote(int note);
// The note of an entry the run keeps its hands off (EntryRoad::mayChange):
// NoteNone for Hold::None. A folder something else is mounted at and a file
// mounted over a name are told apart.
int holdNote(EntryRoad::Hold hold, bool folder);
// True for a note a request gives an item before the run, which the run then
// leaves untouched: refused by a check, or something mounted there, or
// another user's.
bool isLeftUntouched(int note);

// The note in the language of the interface, the item's volume note after
// it on a line of its own; empty for NoteNone without a volume note.
QString wipeNoteText(const APPWIPINGINFO& item);
// The notes as the item's record keeps them, in English like the stored status.
QString wipeNoteRecordText(const APPWIPINGINFO& item);
// A note as a record keeps it (wipeNoteRecordText), in the language of the
// interface: the reports read the English text back against the same notes
// and say it as the summary does. A text that is no note of ours (a record
// of an older version) stays as stored.
QString recordNoteText(const QString& recorded);

// What a summary says once for several items a stop came before (NoteNotReached),
// instead of the same note once per item; each item's record keeps its own.
QString notReachedText(int count);

// The text the closing message of a stopped run adds: which items were left
// partly overwritten and should be erased again. Empty when there is none.
QString partlyOverwrittenText(const JobList& items);

// What the closing message of a run adds about items that were overwritten
// but whose note says what the overwrite could not reach, each note once.
// Empty when there is none.
QString completedWithNotesText(const JobList& items);
