#include "engine/AttributeErasure.h"

#include "engine/WipeFs.h"
#include "engine/WipeNote.h"
#include "platform/FileSystemType.h"
#include "platform/VolumeMaintenance.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <sys/xattr.h>
#include <unistd.h>

namespace {

// The namespaces of extended attributes that users and programs set; the
// system. ones are the file system's own (access lists, inline data).
bool isSetByUsers(const char* name)
{
    return std::strncmp(name, "user.", 5) == 0 || std::strncmp(name, "trusted.", 8) == 0 ||
           std::strncmp(name, "security.", 9) == 0;
}

} // namespace

QByteArrayList eraseAttributes(int fd, XfsAttributeCover& cover, WipeRandom& rng, int* placeNote, bool* hold,
                               QByteArrayList* valued)
{
    *placeNote = NoteNone;
    *hold = false;
    valued->clear();
    // Most files carry none: one call tells, and nothing more is done.
    char listed[1024];
    QByteArray longer;
    const char* names = listed;
    ssize_t length = ::flistxattr(fd, listed, sizeof listed);
    if (length < 0 && errno == ERANGE) {
        const ssize_t needed = ::flistxattr(fd, nullptr, 0);
        if (needed > 0) {
            longer.resize(int(needed));
            length = ::flistxattr(fd, longer.data(), size_t(needed));
            names = longer.constData();
        }
    }
    QByteArrayList kept;
    if (length <= 0)
        return kept;
    std::vector<const char*> ours;
    for (const char* name = names; name < names + length; name += std::strlen(name) + 1) {
        if (isSetByUsers(name))
            ours.push_back(name);
    }
    if (ours.empty())
        return kept;
    const unsigned long type = FileSystemType::of(fd);
    // A file system kept in memory keeps no copy of an old value; any other
    // may, in its journal or log, in the unused part of an inode or in a
    // freed cluster, short values inside the inode included.
    const bool copiesKept = type != FileSystemType::kTmpfs && type != FileSystemType::kRamfs;
    if (type == FileSystemType::kXfs) {
        for (const char* name : ours)
            *valued << QByteArray(name);
        if (!cover.cover(fd, ours, kept))
            *placeNote = NoteAttributesStay;
        *hold = true;
        return kept;
    }
    QByteArray value;
    for (const char* name : ours) {
        // A value of the same length takes the place of the old one, where
        // the file system keeps it (inside the inode or in its own block).
        const ssize_t size = ::fgetxattr(fd, name, nullptr, 0);
        if (size == 0)
            continue;
        if (copiesKept)
            *valued << QByteArray(name);
        if (size > 0) {
            value.resize(int(size));
            rng.fill(reinterpret_cast<unsigned char*>(value.data()), size);
            if (::fsetxattr(fd, name, value.constData(), size_t(size), XATTR_REPLACE) == 0)
                continue;
        }
        kept << QByteArray(name);
    }
    // The random values reach the medium before the attributes go; those
    // the medium may not have taken may still be read there.
    if (::fsync(fd) != 0) {
        for (const char* name : ours) {
            if (!kept.contains(QByteArray(name)))
                kept << QByteArray(name);
        }
    }
    // ext4 frees a block of attributes without ever writing its new content
    // to its home place, which keeps the old one: the journal is written home
    // first (only the administrator may ask for that), so the values there
    // are random; the names stay in the freed block all the same.
    bool blocks = false;
    if (type == FileSystemType::kExt && holdsAttributeBlocks(fd, &blocks) && blocks) {
        checkpointJournal(fd, false);
        *placeNote = NoteAttributeCopies;
    }
    for (const char* name : ours) {
        if (::fremovexattr(fd, name) != 0 && errno != ENODATA && !kept.contains(QByteArray(name)))
            kept << QByteArray(name);
    }
    return kept;
}

