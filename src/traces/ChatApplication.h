#pragma once

#include "traces/TraceCatalog.h"

// Chat programs and their conversation traces.
class chatapplication : public TraceCatalog
{
public:
    // Appends the application records, each installed one followed by its
    // categories; parentId goes into the application records. Always true.
    bool ChatApplicationList(int parentId);
    // The categories of one installed application. Always true.
    bool AddListForiChat();
    bool AddListForSkype();
    bool AddListForAdium();
    bool AddListForICQ();

    bool SetChatAppAttributes(const QString& name, const QVector<PATHINFO>& candidates, int parentId, int id,
                              const QString& iconPath)
    {
        return SetTestedAppAttributes(name, candidates, parentId, id, iconPath);
    }
    bool SetUninstallChatAppAttributes(const QString& name, const QVector<PATHINFO>& paths, int parentId,
                                       int id, const QString& iconPath, bool installed)
    {
        return SetUntestedAppAttributes(name, paths, parentId, id, iconPath, installed);
    }
    bool SetChatAppContentAttributes(const QString& name, const QVector<PATHINFO>& paths, int parentId,
                                     int id, const QString& iconPath)
    {
        return SetContentAttributes(name, paths, parentId, id, iconPath);
    }
    bool FreeChatApplicationList() { return FreeRecordList(); }
};

inline chatapplication m_chatapplication;
