#pragma once

#include <QString>
#include <QtGlobal>

// What an unused-space erasure does about a file system that compresses or
// deduplicates what it is given: such a volume never runs full on constant
// patterns, and its free blocks would keep what they held. Its fill writes
// random data, which does not compress; and a fill that wrote all the volume
// holds without running full ends there and is not taken for an erased volume.
class CompressingFill
{
public:
    // The volume's size in all, read once.
    explicit CompressingFill(const QString& volume);

    // The method the fill of the work folder (the open folder workFd, -1
    // when it could not be opened) writes with: random data where the volume
    // compresses and the chosen method's last pass is not random, else the
    // chosen method.
    static int methodFor(int workFd, int algorithm);
    // True once a fill that wrote `written` bytes took all the volume holds
    // without running full: no fill can honestly write more.
    bool tookAll(qint64 written) const { return m_capacity > 0 && written >= m_capacity; }
    // The note the fill earns on the volume (a WipeNote; NoteNone for none):
    // that it never ran full, or that it wrote random data instead of the
    // chosen method.
    static int noteFor(bool neverFull, int fillAlgorithm, int algorithm);

private:
    qint64 m_capacity = 0;
};
