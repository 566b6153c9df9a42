#include "engine/FreeInodeFill.h"

#include "engine/WipeFs.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// The rounds the fill may take: each ends when no file can be made any more,
// and the next gives the listings more room first.
constexpr int kRounds = 16;
// The files are spread over folders of a few thousand each, whose listings
// stay small.
constexpr quint64 kFilesPerFolder = 4096;
// What the progress counts for each inode written: its usual size.
constexpr qint64 kInodeBytes = 256;
constexpr quint64 kFilesPerReport = 256;

} // namespace

FreeInodeFill::Result FreeInodeFill::run(const std::function<qint64()>& moreRoom,
                                         const std::function<void(qint64)>& counted)
{
    // ext4 clears the whole of an inode on the medium when it gives it to a
    // new file, inline contents and attributes included, so an empty file per
    // free inode is enough; each is made by one call, none is flushed on its
    // own, and a single flush of the volume follows.
    Result result;
    // A full volume may have no block left for the folder: the fill gives one back.
    bool made = ::mkdir(m_folder.constData(), 0700) == 0;
    if (!made && errno == ENOSPC && moreRoom() > 0)
        made = ::mkdir(m_folder.constData(), 0700) == 0;
    const int dir = made ? openFolderAt(AT_FDCWD, m_folder.constData()) : -1;
    if (dir < 0) {
        result.left = -1;
        return result;
    }
    quint64 files = 0;
    quint64 number = 0;
    int sub = -1;
    struct statvfs vfs;
    for (int round = 0; round < kRounds && !m_stop.load(); ++round) {
        while (!m_stop.load()) {
            if (sub < 0 || number % kFilesPerFolder == 0) {
                if (sub >= 0)
                    ::close(sub);
                const QByteArray name = "d" + QByteArray::number(number / kFilesPerFolder);
                sub = ::mkdirat(dir, name.constData(), 0700) == 0 || errno == EEXIST
                          ? openFolderAt(dir, name.constData())
                          : -1;
                if (sub < 0)
                    break;
            }
            char name[24];
            std::snprintf(name, sizeof name, "%llu", static_cast<unsigned long long>(number));
            if (::mknodat(sub, name, S_IFREG | 0600, 0) != 0) {
                if (errno != EEXIST)
                    break; // no free inode, or no room in the listing
                ++number;
                continue;
            }
            ++number;
            ++files;
            if (files % kFilesPerReport == 0) {
                result.written += qint64(kFilesPerReport) * kInodeBytes;
                counted(qint64(kFilesPerReport) * kInodeBytes);
            }
        }
        if (::fstatvfs(dir, &vfs) != 0) {
            result.left = -1;
            break;
        }
        result.left = qint64(vfs.f_ffree);
        // Out of inodes is the end; out of room for the listings is met by
        // giving back some of the fill.
        if (result.left == 0 || moreRoom() == 0)
            break;
    }
    if (sub >= 0)
        ::close(sub);
    // The new inodes are written over only once the volume is flushed.
    if (::syncfs(dir) != 0)
        result.flushError = errno;
    ::close(dir);
    // The files stay until the work folder goes: the blocks their folders
    // took would count as free space the fill never wrote.
    return result;
}
