#pragma once

#include "volumes/VolumeTypes.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Lists the disks of the machine and, under each, its volumes, from the text
// the disk utility and df print (answered by DiskTool). Volumes of APFS
// containers and CoreStorage groups are filed under the physical disk that
// carries them, not under the synthesized container disk.
//
// The lists keep creation order. A disk's volumes stand as: its own mounted
// volumes in df order, then CoreStorage volumes, then APFS volumes.
class GetVolumes
{
public:
    GetVolumes() = default;

    // Builds the whole disk list; runs the container scans first.
    bool CreateDisklist();
    bool CreateAPFSContainerList();
    bool CreateCoreStorageList();

    bool CreateVolumeInfoList(const QString& deviceNode, const QString& volumeName, const QString& fileSystem,
                              const QString& mountPoint, qint64 totalBytes, qint64 freeBytes, bool flag);
    bool CreateDiskInfolist(const QString& bsdName, const QString& deviceNode, const QString& mediaName,
                            const QString& protocol, qint64 size, bool usable,
                            const QVector<PARTITIONINFO>& volumes);
    bool FreeGetVolumesInfo();

    // The text after the first occurrence of key in line, trimmed; the whole line trimmed without it.
    static QString TrimString(const QString& key, const QString& line);
    // The exact byte count of a size value ("500.3 GB (500277790720 Bytes) ..."); 0 when there is none.
    static qint64 GetDiskInfoSize(const QString& text);
    // The same, telling whether the text held a byte count at all.
    static qint64 GetDiskInfoSize(const QString& text, bool* ok);

    // Heads of the lists, read by the application's copy of the disk list.
    QVector<CONTAINERINFO> m_coreStorageList;
    QVector<CONTAINERINFO> m_apfsContainerList;
    QVector<DISKINFO> m_diskList;
    QVector<PARTITIONINFO> m_volumeList; // the volume list under construction

private:
    // Values of a key table read from one answer of the disk tool.
    struct Values
    {
        QString deviceNode, volumeName, partitionType, sizeText, freeText, personality, mountPoint, wholeDisk;
        QString mediaName, protocol, readOnly, isVirtual;
    };
    static Values readVolumeValues(const QString& text, bool withMountPoint, bool withWholeDisk);
    // Appends a volume made of parsed values, unless they are too broken to
    // stand for a real volume (no device, sizes that do not parse).
    bool appendParsedVolume(const Values& v, const QString& mountPoint);
    static QString homeFolder();
};

// The program's one volume parser, filled at start-up.
extern GetVolumes m_getvolumes;
