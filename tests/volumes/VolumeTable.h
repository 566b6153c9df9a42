#pragma once

#include "volumes/GetVolumes.h"

#include <QString>

// The disk and container lists of a parser as a plain table, one line a
// record, so a whole scan can be compared with an expected table at once.
inline QString volumeTable(const GetVolumes& gv, bool withSizes = true)
{
    auto size = [withSizes](qint64 v) { return withSizes ? QString::number(v) : QStringLiteral("N"); };
    QString out;
    for (const DISKINFO& d : gv.m_diskList) {
        out += QStringLiteral("disk %1 | %2 | %3 | %4 | %5 | %6\n")
                   .arg(d.bsdName, d.deviceNode, d.mediaName, d.protocol, size(d.size),
                        d.usable ? QStringLiteral("usable") : QStringLiteral("not usable"));
        for (const PARTITIONINFO& p : d.volumes) {
            out += QStringLiteral("  volume %1 | %2 | %3 | %4 | %5 | %6\n")
                       .arg(p.deviceNode, p.volumeName, p.fileSystem, p.mountPoint, size(p.totalBytes),
                            size(p.freeBytes));
        }
    }
    for (const CONTAINERINFO& c : gv.m_apfsContainerList)
        out += QStringLiteral("apfs %1 | %2 volumes\n").arg(c.name).arg(c.volumes.size());
    for (const CONTAINERINFO& c : gv.m_coreStorageList)
        out += QStringLiteral("corestorage %1 | %2 volumes\n").arg(c.name).arg(c.volumes.size());
    return out;
}
