#pragma once

#include "traces/TraceCatalog.h"

// The macOS applications and system components whose recent-item lists and
// caches can be erased (Apple Menu, Finder, iTunes, Preview...).
class macapplication : public TraceCatalog
{
public:
    // Appends the nine application records, each installed one followed by
    // its categories; parentId goes into the application records. Always true.
    bool MacApplicationList(int parentId);
    // Appends the categories of one installed application (by its id).
    bool AddCategoriesFor(int applicationId);

    bool SetMacAppAttributes(const QString& name, const QVector<PATHINFO>& candidates, int parentId, int id,
                             const QString& iconPath)
    {
        return SetTestedAppAttributes(name, candidates, parentId, id, iconPath);
    }
    bool SetUninstallMacAppAttributes(const QString& name, const QVector<PATHINFO>& paths, int parentId,
                                      int id, const QString& iconPath)
    {
        return SetUntestedAppAttributes(name, paths, parentId, id, iconPath, false);
    }
    bool SetMacAppContentAttributes(const QString& name, const QVector<PATHINFO>& paths, int parentId, int id,
                                    const QString& iconPath)
    {
        return SetContentAttributes(name, paths, parentId, id, iconPath);
    }
    bool FreeMacApplicationList() { return FreeRecordList(); }
};

inline macapplication m_macapplication;

// The family's tables, in build order (also read by the tests).
// The names are English source texts in the "macapplication" context.
using MacApplicationDef = ApplicationDef;
extern const MacApplicationDef kMacApplications[];
extern const std::size_t kMacApplicationCount;
extern const CategoryDef kMacCategories[];
extern const std::size_t kMacCategoryCount;
extern const EntryDef kMacEntries[];
extern const std::size_t kMacEntryCount;
// The Linux desktop's counterparts, with the same ids and categories.
extern const MacApplicationDef kMacApplicationsLinux[];
extern const std::size_t kMacApplicationLinuxCount;
extern const EntryDef kMacEntriesLinux[];
extern const std::size_t kMacEntryLinuxCount;
