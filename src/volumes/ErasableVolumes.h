#pragma once

#include <QList>
#include <QString>

#include <functional>

// One mounted volume as the unused-space erasure sees it.
struct VolumeFacts
{
    QString mountPoint; // canonical; the volume's identity on this system
    QString device;
    QString name;
    QString fileSystem;
    qint64 totalBytes = 0;
    qint64 freeBytes = 0;
    bool valid = true;
    bool ready = true;
    bool readOnly = false;
};

// The mounted volumes whose unused space may be erased. The free-space page
// lists them and a run checks its volume is still there before it starts.
namespace ErasableVolumes {

// Whether a volume may have its unused space erased: mounted, writable,
// backed by a device, and neither a virtual nor a network file system.
bool isErasable(const VolumeFacts& volume);
// The erasable volume mounted at a path (canonical compare), if it still is.
bool findErasableVolume(const QString& mountPoint, VolumeFacts* found = nullptr);
QList<VolumeFacts> mountedVolumes();
// The path a volume is known by: its canonical form where it exists.
QString canonicalMountPoint(const QString& path);

using Source = std::function<QList<VolumeFacts>()>;
// Replaces where the volumes come from (nullptr restores the system's list).
void setVolumeSource(Source source);

} // namespace ErasableVolumes
