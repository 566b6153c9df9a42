#pragma once

#include "records/LocalDb.h"

#include <QList>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

// The rows of a statement on the records database as lists of texts ("<null>"
// for NULL; typeof() columns make the stored types visible), or one row
// holding the error.
inline QList<QStringList> dbRows(const QString& sql)
{
    LocalDb::Connection c(QStringLiteral("check"));
    QSqlQuery q(c.db());
    QList<QStringList> result;
    if (!q.exec(sql))
        return {{QStringLiteral("error: ") + q.lastError().text()}};
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < q.record().count(); ++i)
            row << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
        result << row;
    }
    return result;
}
