#pragma once

#include "records/LocalDbStatement.h"

#include <QSqlError>
#include <QString>

// Rows of an erasure that the records database could not take (it could not
// be opened, stayed locked past its wait, is read-only, full or damaged) are
// not dropped: they are appended to a journal file beside the database, and
// the next start writes them into it. While the journal holds rows, later rows
// go there too, so they reach the database in the order they were made.
class RecordsJournal
{
public:
    // "<database>.unwritten" (not "-journal": that name is SQLite's own).
    static QString path();

    // Whether a failed statement failed because the database could not be
    // reached, rather than because of the statement itself.
    static bool isUnavailable(const QSqlError& error);
    // Whether the journal holds rows that are not in the database yet.
    static bool isPending();

    // Appends one statement with its values. False when it could not be kept
    // either; the row is then lost and counted as such.
    static bool keep(const char* operation, const QString& sql, const SqlBinds& binds);

    // Writes the journal's rows into the database in one transaction and
    // removes the journal. True when there was nothing to write or all of it
    // went in; false (journal kept) while the database is still unavailable.
    static bool replay(int* written = nullptr);

    // The highest number of a local run ("Local<number>") whose row waits in
    // the journal; 0 when none does.
    static qint64 highestLocalNumber();

    // Rows kept and rows lost by this process so far; a window takes a mark
    // when a run starts and asks for the notice at its end.
    struct Mark
    {
        int kept = 0;
        int lost = 0;
    };
    static Mark mark();
    // The message for the user about the rows of a run since the mark: where
    // they wait, or that they are lost. Empty when every row was written.
    static QString noticeSince(const Mark& since);
};
