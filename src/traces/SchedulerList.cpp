#include "traces/SchedulerList.h"

#include "platform/FileModes.h"
#include "platform/PlistFormat.h"

#include <QFileInfo>
#include <QQueue>
#include <QSaveFile>
#include <QSet>
#include <QSettings>

namespace SchedulerList {

bool write(const QString& path, const QStringList& entries)
{
    QSettings::SettingsMap map;
    map.insert(QStringLiteral("TotalFiles"), entries.size());
    for (int i = 0; i < entries.size(); ++i)
        map.insert(QStringLiteral("SchedulerFilePath") + QString::number(i), entries.at(i));
    FileModes::makePath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!PlistFormat::write(file, map)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace SchedulerList

namespace SchedulerList {

QStringList patternsOf(int id, const QVector<APPLICATIONINFO>& categoryList,
                       const QVector<APPLICATIONINFO>& appList)
{
    QStringList patterns;
    QQueue<int> queue;
    QSet<int> seen; // a damaged catalog naming a node as its own ancestor must not loop
    queue.enqueue(id);
    seen.insert(id);
    while (!queue.isEmpty()) {
        const int current = queue.dequeue();
        for (const APPLICATIONINFO& node : categoryList) {
            if (node.id == current) {
                for (const APPLICATIONINFO& entry : appList) {
                    if (entry.id != node.id || entry.parentId != node.parentId)
                        continue;
                    for (const PATHINFO& path : entry.paths) {
                        if (!path.path.isEmpty())
                            patterns << path.path;
                        if (!path.second.isEmpty())
                            patterns << path.second;
                    }
                    break;
                }
            }
            if (node.parentId == current && !seen.contains(node.id)) {
                seen.insert(node.id);
                queue.enqueue(node.id);
            }
        }
    }
    return patterns;
}

} // namespace SchedulerList
