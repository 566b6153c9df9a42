#pragma once

#include "traces/TraceCatalog.h"

// Traces the operating system and a few services leave behind: the trash of
// every volume, logs, caches, the shell history, saved application state.
class systemtraces : public TraceCatalog
{
public:
    // Appends the nineteen category records, with parentId. Always true.
    bool SystemTracesList(int parentId);
    // Fills the working path list with the trash of the user and of every
    // other volume of the application's disk list.
    bool AddPathForTrash();
    // The Linux catalog: the same nineteen categories, those without a Linux
    // counterpart and those whose files only an administrator may remove
    // greyed (not installed, no patterns, the reason in unavailable).
    bool SystemTracesListLinux(int parentId);
    // The freedesktop.org trash of the user and of every other volume.
    bool AddPathForTrashLinux();

    bool SetSysTracesAttributes(const QString& name, const QVector<PATHINFO>& paths, int parentId, int id,
                                const QString& iconPath)
    {
        return SetContentAttributes(name, paths, parentId, id, iconPath);
    }
    bool FreeSystemApplicationList() { return FreeRecordList(); }
};

inline systemtraces m_systemtraces;

constexpr int kTrashCategoryId = 601000;

// The family's tables, in build order (also read by the tests). The trash
// category has no entries: its patterns come from the disk list.
extern const CategoryDef kSystemCategories[];
extern const std::size_t kSystemCategoryCount;
extern const EntryDef kSystemEntries[];
extern const std::size_t kSystemEntryCount;
extern const EntryDef kSystemEntriesLinux[];
extern const std::size_t kSystemEntryLinuxCount;
