#include "engine/CompressingFill.h"

#include "engine/WipeFs.h"
#include "engine/WipeIo.h"
#include "engine/WipeNote.h"

#include <QFile>

#include <sys/statvfs.h>

CompressingFill::CompressingFill(const QString& volume)
{
    struct statvfs vfs;
    if (::statvfs(QFile::encodeName(volume).constData(), &vfs) == 0)
        m_capacity = static_cast<qint64>(vfs.f_blocks) * static_cast<qint64>(vfs.f_frsize);
}

int CompressingFill::methodFor(int workFd, int algorithm)
{
    if (workFd >= 0 && compressesWrites(workFd) && !lastPassIsRandom(algorithm))
        return kOneRandomPass;
    return algorithm;
}

int CompressingFill::noteFor(bool neverFull, int fillAlgorithm, int algorithm)
{
    if (neverFull)
        return lastPassIsRandom(fillAlgorithm) ? NoteFillNeverFull : NoteFillCompressed;
    return fillAlgorithm != algorithm ? NoteFillRandom : NoteNone;
}
