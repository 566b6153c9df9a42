#pragma once

#include "traces/SharedTraces.h"

#include <QList>
#include <QString>
#include <QStringList>

// Erases parts of a file that several traces share (see SharedTraces) while
// keeping the rest: the kept content is built in a new file beside the old
// one and put in its place in one step, with the old file's owner and mode.
// The old file, its journals and the work copy are never changed in place:
// they are handed back for the run to overwrite and remove as it does every
// erased file, so none of the erased content stays readable in them.
//
// A database: a copy of it (its log folded in) loses the part's rows, then
// a fresh compact copy of that is made, so no freed page keeps old rows; the
// new database passes SQLite's integrity check and has the old one's schema.
// A database another program holds locked (a browser that is open) is left
// as it was. A settings file loses the part's group, every other line stays.
namespace ContentErase {

struct Result
{
    bool erased = false;      // the file now holds everything but the parts
    QString refusal;          // why not, as a record keeps it (refusalText)
    bool pathChanged = false; // the file was replaced or moved meanwhile
    // Files that hold what was erased: to be overwritten and removed, also
    // when the erasure failed after they were made.
    QStringList leftovers;
};

// device and inode: the file the request listed (0: not known). As root, the
// work is done with the file owner's rights, so a name planted in the user's
// folder leads nowhere the user could not write himself.
Result erase(const QString& file, const QList<SharedTraces::Part>& parts, quint64 device = 0,
             quint64 inode = 0);

// The settings text without the groups of the parts (lines as they were).
QByteArray withoutGroups(const QByteArray& text, const QStringList& groups);

} // namespace ContentErase
