#pragma once

#include <QString>
#include <QStringList>

// A saved task list of the scheduler: "TotalFiles" (the number of entries)
// and "SchedulerFilePath"<n> (n from 0) in a property list.
namespace SchedulerList {

// Replaces the list in one step: the old list stays whole until the new one is
// complete on disk, and no entry of a longer old list survives. False when the
// file could not be written; the old list is then kept as it was.
bool write(const QString& path, const QStringList& entries);

} // namespace SchedulerList

#include "traces/TraceTypes.h"

#include <QVector>

namespace SchedulerList {

// The path patterns a scheduled traces erasure takes for the catalog node `id`
// and every node below it, breadth first: for each node, in the order of
// `categoryList`, the patterns of its entry in `appList` (same id and parent
// id), each path and then its second string where not empty.
QStringList patternsOf(int id, const QVector<APPLICATIONINFO>& categoryList,
                       const QVector<APPLICATIONINFO>& appList);

} // namespace SchedulerList
