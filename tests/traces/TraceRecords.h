#pragma once

#include "traces/TraceTypes.h"

#include <QStringList>
#include <QVector>

// The record with the id in a catalog's list, or nullptr when it has none.
template <typename Catalog> const APPLICATIONINFO* record(const Catalog& catalog, int id)
{
    for (const APPLICATIONINFO& r : catalog.m_recordList) {
        if (r.id == id)
            return &r;
    }
    return nullptr;
}

// The first path slot of every entry, in order.
inline QStringList paths(const QVector<PATHINFO>& list)
{
    QStringList out;
    for (const PATHINFO& p : list)
        out << p.path;
    return out;
}
