#pragma once

#include "engine/WipeIo.h"
#include "platform/VolumeMaintenance.h"

#include <QByteArrayList>
#include <QString>
#include <QVector>

#include <atomic>
#include <deque>
#include <functional>
#include <vector>

class WipeAhead;

// The erasure of a file's extended attributes on XFS. XFS writes a changed
// attribute beside the old one and frees the old place as it was, so the
// attributes are removed and their room covered instead; and the erased file
// is kept open until the file system has written that cover to its home
// place, since an inode freed earlier would keep the old values there.
class XfsAttributeCover
{
public:
    explicit XfsAttributeCover(WipeRandom& rng) : m_rng(rng) {}
    // Closes the files still held.
    ~XfsAttributeCover();
    XfsAttributeCover(const XfsAttributeCover&) = delete;
    XfsAttributeCover& operator=(const XfsAttributeCover&) = delete;

    // Removes the attributes (names) of the open file: in a block of
    // attributes XFS clears their place (a keeper holds the block), and in
    // the inode attributes of random name and value then take all the room
    // attributes may have there. False when that could not be done for all
    // of them, or a value lay in blocks of its own (XFS frees those as they
    // were, and keeps them back from every file); the names that could not
    // be removed are added to kept.
    bool cover(int fd, const std::vector<const char*>& names, QByteArrayList& kept);

    // Keeps the erased file open, so its inode and its attributes stay
    // taken, until the file system has written the cover to its home place
    // (release); freed earlier, the home place would keep the old values.
    // dirFd: the file's folder, whose time is touched so that the log shows
    // when all before it is home; volume: where the file lay; item: the
    // run's item it belongs to (-1: none); ahead: the items kept ahead, which
    // keep a mark for it until it is home. False (the file closed) when the
    // place of the change in the log could not be noted: then the cover may
    // never be written home.
    bool hold(int fd, int dirFd, quint64 device, const QString& volume, int item, WipeAhead* ahead);
    bool isEmpty() const { return m_held.empty(); }
    // So many files are held that the run should wait for them.
    bool isFull() const;

    // A held file whose cover could not be seen written home.
    struct NotHome
    {
        int item = -1;
        QString volume;
    };
    // Closes the held files whose cover the file system has written home.
    // waitForAll: first waits until it has for all of them (XFS writes home
    // within its write-back interval, the wait ends early at a stop), and
    // closes them all, giving back those it could not see home. waiting is
    // told the volume when the wait begins, and an empty text when it ended.
    QVector<NotHome> release(bool waitForAll, WipeAhead* ahead, const std::atomic<bool>& stop,
                             const std::function<void(const QString& volume)>& waiting);

private:
    struct HeldFile
    {
        int fd = -1;
        quint64 device = 0;
        LogPlace logged; // the log's head once everything the file changed was in it
        int item = -1;
        QString volume;
        qint64 aheadMark = -1; // its mark in the items kept ahead, cleared once it is home
    };
    void releaseHome(WipeAhead* ahead);

    WipeRandom& m_rng;
    std::deque<HeldFile> m_held; // in the order they were held
};
