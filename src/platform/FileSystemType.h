#pragma once

#include <QString>

// The file systems the program tells apart, by the number statfs gives for
// each (f_type). The erasure and the volume requests decide by these what a
// file system keeps where.
namespace FileSystemType {

constexpr unsigned long kExt = 0xEF53UL; // ext2, ext3 and ext4 alike
constexpr unsigned long kXfs = 0x58465342UL;
constexpr unsigned long kBtrfs = 0x9123683EUL;
constexpr unsigned long kF2fs = 0xF2F52010UL;
constexpr unsigned long kNilfs = 0x3434UL;
constexpr unsigned long kNtfs3 = 0x7366746EUL; // the kernel's own NTFS driver
constexpr unsigned long kExfat = 0x2011BAB0UL;
constexpr unsigned long kFat = 0x4D44UL;
constexpr unsigned long kFuse = 0x65735546UL; // any FUSE file system, ntfs-3g among them
constexpr unsigned long kOverlay = 0x794C7630UL;
constexpr unsigned long kTmpfs = 0x01021994UL; // kept in memory alone, as ramfs
constexpr unsigned long kRamfs = 0x858458F6UL;

// The type of the file system that holds the open file or folder; 0 when
// it cannot be told.
unsigned long of(int fd);
// The same for a path, links followed.
unsigned long of(const QString& path);

} // namespace FileSystemType
