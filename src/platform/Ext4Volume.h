#pragma once

#include <QString>

// Some file systems hold a pool of free blocks back for their own
// bookkeeping that no file is ever given, not even one of the superuser's
// (ext4's reserved clusters). Whatever deleted data lies in those blocks
// would outlive an unused-space erasure, so the fill lends the pool out for
// its last part and gives it back as soon as its files are gone. Without the
// right to change the pool (not the superuser, or another file system)
// release() does nothing and says so.
class ReservedPool
{
public:
    explicit ReservedPool(const QString& pathOnVolume);
    ~ReservedPool();
    ReservedPool(const ReservedPool&) = delete;
    ReservedPool& operator=(const ReservedPool&) = delete;

    // Sets the pool to nothing; true when it was changed.
    bool release();
    // Puts the pool back to what it was (also done on destruction).
    void restore();

    // The kernel's name of the block device under the ext4 file system that
    // holds path ("loop0", "dm-0"), from mountinfo text; empty when the path
    // is not on ext4.
    static QString ext4DeviceName(const QString& path, const QString& mountInfoText);

private:
    QString m_tunable;
    QByteArray m_saved;
    bool m_released = false;
};

// Writes every piece of file-system bookkeeping still waiting in the journal
// to its home place and clears the journal. Blocks that the fill's own files
// took for their bookkeeping would otherwise keep what they held before,
// since their new content only ever reached the journal. False when the file
// system has no such request or the caller lacks the right.
bool checkpointJournal(const QString& pathOnVolume);
