#pragma once

#include "traces/TraceCatalog.h"

// Other applications (media players, plug-ins) and their traces.
class otherapplication : public TraceCatalog
{
public:
    // Appends the application records, each installed one followed by its
    // categories; parentId goes into the application records. Always true.
    bool OtherApplicationList(int parentId);
    // The categories of one installed application. Always true.
    bool AddListForVLC();
    bool AddListForAdobeFlashPlayer();
    bool AddListForMPlayer();

    bool SetOtherAppAttributes(const QString& name, const QVector<PATHINFO>& candidates, int parentId, int id,
                               const QString& iconPath)
    {
        return SetTestedAppAttributes(name, candidates, parentId, id, iconPath);
    }
    bool SetUninstallOtherAppAttributes(const QString& name, const QVector<PATHINFO>& paths, int parentId,
                                        int id, const QString& iconPath)
    {
        return SetUntestedAppAttributes(name, paths, parentId, id, iconPath, false);
    }
    bool SetOtherAppContentAttributes(const QString& name, const QVector<PATHINFO>& paths, int parentId,
                                      int id, const QString& iconPath)
    {
        return SetContentAttributes(name, paths, parentId, id, iconPath);
    }
    bool FreeOtherApplicationList() { return FreeRecordList(); }
};

inline otherapplication m_otherapplication;
