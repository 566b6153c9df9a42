#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <atomic>
#include <functional>

// The step of an unused-space erasure for a file system with a fixed table
// of inodes (ext2/3/4): such a file system keeps a small file's contents and
// attributes inside its inode, and a freed inode keeps them. Every free inode
// is given to an empty file of the fill's own; the files go, and the inodes
// are free again, when the fill's work folder is removed.
class FreeInodeFill
{
public:
    // folder: the folder its files go into (made here, inside the fill's
    // work folder); stop: the run's stop flag.
    FreeInodeFill(const QByteArray& folder, const std::atomic<bool>& stop) : m_folder(folder), m_stop(stop) {}

    struct Result
    {
        qint64 written = 0; // what the progress counts for the inodes taken
        qint64 left = 0;    // the free inodes it could not take (-1: the step could not start)
        int flushError = 0; // the error of the volume's flush after it, 0 when flushed
    };
    // Takes the free inodes. moreRoom gives the volume back some of the
    // fill's room, for a folder or a listing that needs a block, and says
    // how much (0: nothing left to give); counted is told the bytes the
    // progress counts, as they are written.
    Result run(const std::function<qint64()>& moreRoom, const std::function<void(qint64)>& counted);

private:
    QByteArray m_folder;
    const std::atomic<bool>& m_stop;
};
