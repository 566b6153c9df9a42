#pragma once

#include <QString>

// Requests to the file system of a mounted volume that an unused-space
// erasure makes once its fill has taken every block a file can get. Both
// need the superuser and a file system that offers them; without either
// they do nothing and say so.

// Writes every piece of file-system bookkeeping still waiting in the journal
// to its home place and clears the journal (ext4). Blocks that the fill's own
// files took for their bookkeeping would otherwise keep what they held
// before, since their new content only ever reached the journal.
bool checkpointJournal(const QString& pathOnVolume);
// The same for the volume of the open file or folder `fd`; zero: the journal's
// blocks are cleared as well, where the volume allows it.
bool checkpointJournal(int fd, bool zero);

// Tells the device that every block still free is unused (FITRIM). A file
// system keeps some free blocks back that no file is ever given (ext4's
// reserved clusters); on a device that honours the request (SSDs, virtual
// and loop disks) their old content is gone too.
bool discardFreeSpace(const QString& pathOnVolume);

// The blocks a file system keeps back from every file, even the superuser's
// (ext4's reserved clusters, XFS's reserve pool), still hold whatever they
// held before. For the length of a fill the reserve is set to nothing, so the
// fill reaches those blocks too; afterwards it is put back. lowerReserve
// gives a short record of what it changed (empty when it changed nothing),
// which the caller keeps on the volume until restoreReserve has run, so that
// a run that crashed can still put it back. Both need the superuser.
QByteArray lowerReserve(const QString& pathOnVolume);
bool restoreReserve(const QString& pathOnVolume, const QByteArray& record);

// The bytes still free on the volume, counted the way its file system gives
// space to files, and at the end of a fill the bytes the fill did not reach:
// on XFS the free blocks of every allocation group (its reserve pool included,
// which the free count of statvfs leaves out), on btrfs what a file can still
// get (its free figure counts room kept for the file system's own trees), on
// others the free blocks. -1 when the volume cannot be asked.
qint64 unwrittenFreeBytes(const QString& pathOnVolume);

// True for a file system that keeps the data of small files, and every name,
// inside its own trees, whose free room no data fill reaches (btrfs).
bool keepsSmallFilesInTrees(const QString& pathOnVolume);

// True for a file system whose log, a fixed ring on the volume, keeps what
// recent changes wrote, names of deleted files among them (XFS).
bool keepsChangesInLogRing(const QString& pathOnVolume);
// Where that log writes next: the round and the 512-byte unit within it.
// False when it cannot be read.
bool journalHead(const QString& pathOnVolume, qint64* round, qint64* unit);

// A place in that log: the round and the 512-byte unit within it.
struct LogPlace
{
    qint64 round = 0;
    qint64 unit = 0;
    bool operator<(const LogPlace& other) const
    {
        return round != other.round ? round < other.round : unit < other.unit;
    }
};
// The XFS log of the volume on `device`: where it writes next (tail false),
// or the oldest change it holds that is not yet written to its home place
// (tail true; once every change is home, the last place written). False
// when it cannot be read.
bool logPlace(quint64 device, bool tail, LogPlace* place);
// How long XFS lets logged changes wait before it writes them all to their
// home places, in milliseconds.
int logWritebackIntervalMs();

// True for a file system that keeps part of its free space for the
// administrator, which a fill with his rights reaches (ext4, XFS).
bool hasAdministratorShare(const QString& pathOnVolume);

// True for a file system that keeps the content of small files, and every
// name, inside the records of its file table (NTFS: a deleted file's record
// keeps both until the record is given to a new file), whose free records no
// data fill reaches.
bool keepsSmallFilesInFileTable(const QString& pathOnVolume);

// How many free records of that file table still hold what a deleted file
// left there (a name or content), read through the file system's own view of
// its table. -1 when the table cannot be read.
qint64 fileTableRecordsLeft(const QString& pathOnVolume);
// The size of one record of that table, or 0 when it cannot be read.
int fileTableRecordSize(const QString& pathOnVolume);

// True for a file system whose folders keep the names of files deleted from
// them in their unused entries (NTFS, exFAT, FAT), where no fill of the free
// space reaches them.
bool keepsDeletedNamesInFolders(const QString& pathOnVolume);

// The room inside an inode of the XFS volume of the open file `fd` for the
// file's data and its extended attributes, in bytes; 0 when it cannot be read.
int inodeLiteralBytes(int fd);
