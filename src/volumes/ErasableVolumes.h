#pragma once

#include "platform/DiskTool.h"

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
    // What tells one file system from another: the block device it lives on
    // (one device holds one mounted file system, whatever is mounted from
    // it), else its device numbers; empty when not known.
    QString fileSystemKey;
    // The folder of the file system this mount shows ("/" for the whole of it).
    QString fileSystemRoot;
};

// The mounted volumes whose unused space may be erased. The free-space page
// lists them and a run checks its volume is still there before it starts.
namespace ErasableVolumes {

// Whether a volume may have its unused space erased: mounted, writable,
// backed by a device, and neither a virtual nor a network file system.
bool isErasable(const VolumeFacts& volume);
// The erasable volume mounted at a path (canonical compare), if it still is.
bool findErasableVolume(const QString& mountPoint, VolumeFacts* found = nullptr);
// The mounted volumes that may be erasable as the system lists them (no
// virtual, network or device-less mount: those are never asked anything),
// without what tells their file systems apart (fileSystemKey and
// fileSystemRoot stay empty): enough to know where each is mounted and
// whether it is erasable.
QList<VolumeFacts> listedVolumes();
// The same, each volume with the file system it shows, which folding bind
// mounts into one card needs (from the same reading of the mount table).
QList<VolumeFacts> mountedVolumes();
// Gives each volume the file system it shows, from mountinfo lines (the last
// line for a mount point is the mount that is seen there).
void describeFileSystems(QList<VolumeFacts>& volumes, const QList<DiskTool::MountEntry>& mounts);
// The erasable volumes, each file system once: a bind mount or another mount
// of a file system already listed folds into the card of its main mount
// point (one that shows the whole file system, the first mounted among them).
// Its unused space is the same wherever it is mounted.
QList<VolumeFacts> oneCardPerFileSystem(const QList<VolumeFacts>& volumes);
// The path a volume is known by: its canonical form where it exists.
QString canonicalMountPoint(const QString& path);

using Source = std::function<QList<VolumeFacts>()>;
// Replaces where the volumes come from (nullptr restores the system's list).
void setVolumeSource(Source source);

} // namespace ErasableVolumes
