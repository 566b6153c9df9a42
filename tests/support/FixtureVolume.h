#pragma once

#include "volumes/ErasableVolumes.h"

#include <QString>

// A small ext4 volume of 1000 bytes with 600 free, named "Data": the volume
// the unused-space page lists in tests that need one whose figures stay put.
inline VolumeFacts fixtureVolume(const QString& mountPoint, const QString& device = QStringLiteral("/dev/fixture1"))
{
    VolumeFacts volume;
    volume.mountPoint = mountPoint;
    volume.device = device;
    volume.name = QStringLiteral("Data");
    volume.fileSystem = QStringLiteral("ext4");
    volume.totalBytes = 1000;
    volume.freeBytes = 600;
    return volume;
}
