#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

// A saved task list of the scheduler: "TotalFiles" (the number of entries)
// and "SchedulerFilePath"<n> (n from 0) in a property list.
namespace SchedulerList {

// The most a task list file may hold. The same bound for what is saved and
// what a scheduled run reads: a list the scheduler saved is always one its
// run can read, and a longer one is refused when it is saved, with the
// reason, never taken for a damaged list when it is due. Room for 100,000
// entries of 300 bytes each; the reader holds at most one piece of the file
// besides the entries.
constexpr qint64 kMaxBytes = 32 * 1024 * 1024;

// The property list of a list, or why there can be none.
struct Document
{
    enum Problem { None, TooLarge, UnwritableName, NotWritten };
    QByteArray bytes; // empty unless problem is None
    Problem problem = None;
    int entry = -1; // UnwritableName: the entry a property list cannot carry
};
// A carriage return in a name is written as a character reference, so it
// comes back as itself (a reader turns a plain one into a line end); other
// control characters, which no property list may hold, refuse the list.
Document document(const QStringList& entries);

// Replaces the list in one step, written as document() lays it out straight
// into the new file: the old list stays whole until the new one is complete
// on disk, and no entry of a longer old list survives. False when the list
// cannot be one (see document()) or the file could not be written (problem
// NotWritten, with the system's reason and the path it concerns); the old
// list is then kept as it was.
bool write(const QString& path, const QStringList& entries, Document* problem = nullptr, int* error = nullptr,
           QString* where = nullptr);

enum class Reading { Read, TooLarge, Damaged, Unread }; // Unread: the device refused a read
// The entries of a list document, read from the device piece by piece: never
// more than kMaxBytes of it, and nothing of it kept but the entries. A
// document with entity declarations, entity references or nesting deeper than
// a settings file may have is damaged, as PlistFormat::read has it. An empty
// document holds no entries. There are never more entries than the list
// holds keys, whatever its count says; a counted entry that is not there is
// an empty one.
Reading read(QIODevice& device, QStringList* entries);

} // namespace SchedulerList

#include "traces/TraceTypes.h"

#include <QVector>

namespace SchedulerList {

// The path patterns a scheduled traces erasure takes for the catalog node `id`
// and every node below it, breadth first: for each node, in the order of
// `categoryList`, the patterns of its entry in `appList` (same id and parent
// id), as the catalog words them (wildcards kept: a run expands them anew),
// each path and then its second string where not empty.
QStringList patternsOf(int id, const QVector<APPLICATIONINFO>& categoryList,
                       const QVector<APPLICATIONINFO>& appList);

} // namespace SchedulerList
