#pragma once

#include "engine/WipeTypes.h"

#include <QString>

// The items of the run in progress, written to the data folder before they
// are erased, a batch at a time, each batch on the medium (fdatasync) before
// its first item is touched. The file's room for every item of the run is
// taken when the run starts, so a full data folder refuses a run before any
// byte of it is overwritten, never halfway. A run that ends as it should,
// with every row stored, removes the file; a run that ended without a word
// (killed, the power gone) or could not store its rows leaves it, and the
// next start gives each item written ahead that has no row one: "Completed"
// when its entry is gone, "Aborted" (it may be partly overwritten) when it
// is still there.
class ErasingList : public WipeAhead
{
public:
    ErasingList();
    ~ErasingList() override;
    ErasingList(const ErasingList&) = delete;
    ErasingList& operator=(const ErasingList&) = delete;

    // "<database>.erasing-<process id>", beside the records database.
    static QString path(const QString& processId);

    // Makes the file for the run and takes the room all its items need.
    // False, with the reason in *why (in English, as records keep it), when
    // it cannot: then the run must not start.
    bool begin(const QString& processId, const QString& startTime, int erasureKind, int processMode,
               const JobList& items, QString* why);
    bool keep(const JobList& items, int from, int to) override;
    // The run is over. rowsStored: every row of the run is in the database
    // or its journal; the file then goes. Otherwise it stays for the next start.
    void end(bool rowsStored);

    // At a start, with the run lock held and the journal empty: the rows of
    // the items a run left written ahead without a row, written through the
    // records writer; the file goes once they are stored. The number of rows
    // made, -1 when they could not be stored (the file stays).
    static int recover();

private:
    static int recoverFile(const QString& path);

    QString m_path;
    int m_fd = -1;
    QString m_time;   // the stamp of the last batch
};
