#pragma once

#include "records/LocalDb.h"

#include <QPair>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVector>

// Values of one statement: a pair with an empty name is bound by position,
// one with a name (":Status") by that name. Nothing is ever pasted into the
// statement text, so quotes and other characters in names and paths are stored
// as they are.
using SqlBinds = QVector<QPair<QString, QVariant>>;

// Prepares, binds and executes one statement on the query; logs a failure with
// the operation's name and the database's error text. With rowsAffected it
// reports how many rows the statement changed; error gets the failure.
bool runStatement(QSqlQuery& query, const char* operation, const QString& sql, const SqlBinds& binds,
                  int* rowsAffected = nullptr, QSqlError* error = nullptr);
// Binds and runs a statement that query already holds prepared: rows of the
// same statement in a row are prepared once.
bool runPrepared(QSqlQuery& query, const char* operation, const SqlBinds& binds, int* rowsAffected = nullptr,
                 QSqlError* error = nullptr);

// Whether the operation's connection is open; logs the failure when it is not.
bool connectionReady(const LocalDb::Connection& connection, const char* operation);

// One statement on a connection of its own under the given literal.
bool runOwnStatement(const QString& literal, const char* operation, const QString& sql, const SqlBinds& binds,
                     int* rowsAffected = nullptr, QSqlError* error = nullptr);

// One row statement of the records: what LocalDb's writers and the records
// writer run, and what the records journal keeps when the database cannot
// take it. RecordRows (RecordsWriter.h) makes one for every row kind.
struct RecordRow
{
    const char* operation = "";
    QString sql;
    SqlBinds binds;
    bool mustChangeRow = false; // an UPDATE that finds no row has lost its values
};

// A row of an erasure: as runOwnStatement, but a row the database cannot take
// now is kept in the records journal for the next start (and false returned).
bool runRecordStatement(const QString& literal, const RecordRow& row, int* rowsAffected = nullptr);

// A value bound by name (":Status").
inline QPair<QString, QVariant> named(const char* name, const QVariant& value)
{
    return {QString::fromLatin1(name), value};
}

// A bound value for a text: a null text is stored as SQL NULL, an empty one as ''.
inline QVariant sqlText(const QString& text)
{
    return text.isNull() ? QVariant(QVariant::String) : QVariant(text);
}
