#pragma once

#include "traces/TraceCatalog.h"

// Web browsers, their profiles and their traces.
class internetactivity : public TraceCatalog
{
public:
    bool SetInternetAppAttributes(const QString& name, const QVector<PATHINFO>& candidates, int parentId,
                                  int id, const QString& iconPath)
    {
        return SetTestedAppAttributes(name, candidates, parentId, id, iconPath);
    }
    bool SetUninstallIntAppAttributes(const QString& name, const QVector<PATHINFO>& paths, int parentId,
                                      int id, const QString& iconPath, bool installed)
    {
        return SetUntestedAppAttributes(name, paths, parentId, id, iconPath, installed);
    }
    bool SetIAContentAttributes(const QString& name, const QVector<PATHINFO>& paths, int parentId, int id,
                                const QString& iconPath)
    {
        return SetContentAttributes(name, paths, parentId, id, iconPath);
    }
};

inline internetactivity m_internetactivity;
