/*
 * Asks the kernel for the type number of the file system under a descriptor or a path, and answers
 * 0 when the call fails.
 */
#include "platform/FileSystemType.h"

#include <QFile>

#include <sys/vfs.h>

namespace FileSystemType {

unsigned long of(int fd)
{
    struct statfs fs;
    return ::fstatfs(fd, &fs) == 0 ? static_cast<unsigned long>(fs.f_type) : 0;
}

unsigned long of(const QString& path)
{
    struct statfs fs;
    return ::statfs(QFile::encodeName(path).constData(), &fs) == 0 ? static_cast<unsigned long>(fs.f_type)
                                                                   : 0;
}

} // namespace FileSystemType
