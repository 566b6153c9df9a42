#pragma once

#include "engine/WipeTypes.h"

#include <QString>
#include <QSet>
#include <QStringList>

#include <vector>

// The items of the run in progress, written to the data folder before any
// is erased: all of them when the run starts (each folder once, by its last
// name and the folder it lies in, and each item by its folder and name, so a
// chain of nested folders takes room for its names rather than for every
// whole path), on the medium (fdatasync) before the first is touched, so a
// full data folder refuses a run before any byte of it is overwritten, never
// halfway, and whenever the run ends each item it was given is there to get
// its row. Each batch the run comes to adds the time it came to it. An item
// the run finds that was not listed (a file added to a chosen folder
// meanwhile) takes more room before it is touched, or is not erased. Before
// the first write to an item the run marks it as reached (a plain write: it
// outlives the process), and once its last pass (and read-back) is done,
// before its name goes, as done.
//
// A run that ends as it should, with every row stored, removes the file; a
// run that ended without a word (killed, the power gone) or could not store
// its rows leaves it, and the next start gives each item written ahead that
// has no row one: "Completed" when the run was done with it and its entry is
// gone, "Aborted" as partly overwritten and taken away by someone else when
// the run reached it but was not done and it is gone, "Aborted" (it may be
// partly overwritten) when it is still there, "Aborted" as never reached
// when the run did not reach it, and "Aborted" as not
// checked when its folder or volume is not there to look. The run holds a
// lock on its file while it lasts: any start, also beside another instance,
// recovers the files nobody holds and leaves a live run's alone.
class ErasingList : public WipeAhead
{
public:
    ErasingList();
    ~ErasingList() override;
    ErasingList(const ErasingList&) = delete;
    ErasingList& operator=(const ErasingList&) = delete;

    // "<database>.erasing-<run id>", beside the records database.
    static QString path(const QString& processId);

    // Makes the file for the run, locks it for the run's life and takes the
    // room all its items need. False, with the reason in *why (in English,
    // as records keep it), when it cannot: then the run must not start.
    bool begin(const QString& processId, const QString& startTime, int erasureKind, int processMode,
               const JobList& items, QString* why);
    bool keep(const JobList& items, int from, int to) override;
    bool keepFound(const QString& path, bool folder, qint64 size) override;
    void reached(int index) override;
    qint64 reachedMark() const override { return m_lastReached; }
    void done(qint64 mark) override;
    qint64 holdMark() override;
    void releaseMark(qint64 mark) override;
    qint64 failure() const override { return m_failure; }
    // The run is over. rowsStored: every row of the run is in the database
    // or its journal; the file then goes. Otherwise it stays for the next
    // start, with the run's status and end time (when given): it ran to its end.
    void end(bool rowsStored, const QString& status = QString(), const QString& endTime = QString());

    // What a start made of one run's list.
    struct Recovered
    {
        QString processId;
        QString startTime;
        // The rows were stored (in the database or its journal); false: the
        // list was only read, and stays for a start that can store them.
        bool stored = true;
        // The run ran to its end with this status (its rows could not all be
        // stored then); empty: it ended without a word.
        QString endStatus;
        QString endTime;
        int total = 0;       // the items the run was given (0: not known)
        int erased = 0;      // rows made "Completed"
        int partly = 0;      // reached and still there, or not to be checked
        int notReached = 0;  // rows made for items the run never reached
        // The fill folders (each with why) the run left on volumes it was
        // filling that could not be removed: those volumes stay full.
        QStringList fillsLeft;
    };
    // At a start, with the journal empty: the rows of the items runs left
    // written ahead without a row (and the attribute note of the files a run
    // held open when it ended), written through the records writer; each
    // file goes once they are stored. A file a live run holds is left alone.
    // False when rows could not be stored (the files stay): those runs are
    // given all the same, as their lists tell them, not stored. lookOnly
    // (rows wait in the journal, among them maybe those of a listed item):
    // the lists are only read.
    static bool recover(std::vector<Recovered>* runs = nullptr, bool lookOnly = false);
    // The highest number of a local run ("Local<number>") whose list lies in
    // the data folder (going on, or waiting for the next start to give its
    // items their rows); 0 when none does.
    static qint64 highestLocalNumber();
    // Whether the run of that id is going on now, in this or another process.
    static bool isLive(const QString& processId);

private:
    // 1: recovered (or nothing to do), 0: a live run's, -1: rows not stored.
    // lookOnly: counted, nothing stored, the file left.
    static int recoverFile(const QString& path, Recovered* run, bool lookOnly);
    bool writeAt(qint64 offset, char mark);
    // Every item to keep, after the header, on the medium; false (m_failure) when not.
    bool writeItems(const JobList& items);

    QString m_path;
    int m_fd = -1;
    qint64 m_written = 0;   // the bytes written from the start
    qint64 m_reserved = 0;  // the room taken
    // The folders of the run's list written already, by their number there:
    // each folder's line is written once, before the first item in it.
    std::vector<char> m_folderWritten;
    // Where the mark of each item of the run lies (kNoMark: not kept), as
    // an offset of a list that never passes 1 GiB.
    static constexpr quint32 kNoMark = 0xffffffffu;
    std::vector<quint32> m_marks;
    qint64 m_lastReached = -1; // the mark of the item reached last
    qint64 m_lastDone = -1;    // the mark written done last
    // The marks held (holdMark) of items that were done: let go, they are done again.
    QSet<qint64> m_heldDone;
    qint64 m_failure = 0;      // why the last keep that failed did (failureCode)
};
