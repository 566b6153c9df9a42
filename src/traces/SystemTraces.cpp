#include "traces/SystemTraces.h"

#include "app/VantorApp.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

namespace {

constexpr const char* kContext = "systemtraces";
constexpr auto Home = EntryBase::Home;
constexpr auto System = EntryBase::System;
constexpr auto Path = EntryKind::Path;
constexpr auto Files = EntryKind::Files;

} // namespace

// In build order; the ids are fixed and not in ascending order.
const CategoryDef kSystemCategories[] = {
    {0, kTrashCategoryId, QT_TRANSLATE_NOOP3("systemtraces", "Trash", "")},
    {0, 602000, QT_TRANSLATE_NOOP3("systemtraces", "Cups Logs", "")},
    {0, 606000, QT_TRANSLATE_NOOP3("systemtraces", "Install Logs", "")},
    {0, 607000, QT_TRANSLATE_NOOP3("systemtraces", "Mail Logs", "")},
    {0, 608000, QT_TRANSLATE_NOOP3("systemtraces", "PPP Logs", "")},
    {0, 612000, QT_TRANSLATE_NOOP3("systemtraces", "All System Caches", "")},
    {0, 613000, QT_TRANSLATE_NOOP3("systemtraces", "Web Sharing Logs", "")},
    {0, 638000, QT_TRANSLATE_NOOP3("systemtraces", "Diagnostic Messages (Syslogs)", "")},
    {0, 619000, QT_TRANSLATE_NOOP3("systemtraces", "FSCK Logs", "")},
    {0, 624000, QT_TRANSLATE_NOOP3("systemtraces", "Bash History", "")},
    {0, 625000, QT_TRANSLATE_NOOP3("systemtraces", "Disk Utility Logs", "")},
    {0, 642000, QT_TRANSLATE_NOOP3("systemtraces", "Saved Application State", "")},
    {0, 626000, QT_TRANSLATE_NOOP3("systemtraces", "Diagnostic Reports", "")},
    {0, 627000, QT_TRANSLATE_NOOP3("systemtraces", "Apple System Logs", "")},
    {0, 629000, QT_TRANSLATE_NOOP3("systemtraces", "Google Drive Logs", "")},
    {0, 630000, QT_TRANSLATE_NOOP3("systemtraces", "Flash Player Install Manager Logs", "")},
    {0, 631000, QT_TRANSLATE_NOOP3("systemtraces", "Sync Service Logs", "")},
    {0, 633000, QT_TRANSLATE_NOOP3("systemtraces", "LKDC Setup Logs", "")},
    {0, 647000, QT_TRANSLATE_NOOP3("systemtraces", "iOS Simulator Logs", "")},
};
const std::size_t kSystemCategoryCount = sizeof kSystemCategories / sizeof kSystemCategories[0];

// Machine-wide paths and per-user paths side by side: "/Library/..." without
// a home folder in front is the computer's own Library folder.
const EntryDef kSystemEntries[] = {
    {602000, System, Path, "/private/var/log/cups/*"},
    {606000, System, Files, "/private/var/log/install.log*"},
    {607000, System, Files, "/private/var/log/mail.log*"},
    {608000, System, Path, "/private/var/log/ppp.log"},
    {608000, System, Path, "/private/var/log/ppp/*"},
    {612000, System, Path, "/System/Library/Caches/*"},
    {612000, System, Path, "/Library/Caches/*"},
    {613000, System, Path, "/private/var/log/apache2/*"},
    {638000, System, Path, "/private/var/log/DiagnosticMessages/*"},
    {619000, System, Path, "/private/var/log/fsck_hfs.log"},
    {619000, System, Path, "/private/var/log/fsck_apfs.log"},
    {619000, Home, Path, "/Library/Logs/fsck_hfs.log"},
    {624000, Home, Path, "/.bash_history"},
    {625000, Home, Path, "/Library/Logs/DiskUtility.log"},
    {642000, Home, Path, "/Library/Saved Application State/*"},
    {626000, System, Path, "/Library/Logs/DiagnosticReports/*"},
    {626000, Home, Path, "/Library/Logs/DiagnosticReports/*"},
    {627000, System, Path, "/private/var/log/asl/*"},
    {629000, Home, Path, "/Library/Application Support/Google/Drive/user_default/sync_log.log"},
    {630000, Home, Path, "/Library/Logs/FlashPlayerInstallManager.log"},
    {631000, Home, Path, "/Library/Logs/Sync/syncservices.log"},
    {633000, System, Path, "/Library/Logs/LKDC-setup.log"},
    {647000, Home, Path, "/Library/Logs/iOS Simulator/*"},
};
const std::size_t kSystemEntryCount = sizeof kSystemEntries / sizeof kSystemEntries[0];

bool systemtraces::AddPathForTrash()
{
    m_pathList.clear();
    const QString home = HomePath();
    const QString userTrash = home.isEmpty() ? QString() : home + QStringLiteral("/.Trash/*");
    // The volume mounted at "/" keeps its trash per user; every other volume
    // keeps one ".Trashes" folder at its mount point. The user's own trash is
    // listed once: where the root volume stands, or last when it is not in
    // the disk list. A volume without a mount point is not mounted and has no trash.
    bool userTrashListed = false;
    for (const DISKINFO& disk : qAsConst(VantorApp::GetInstance()->m_diskList)) {
        for (const PARTITIONINFO& volume : disk.volumes) {
            if (volume.mountPoint.isEmpty())
                continue;
            const QString mountPoint = QDir::cleanPath(volume.mountPoint);
            qDebug() << mountPoint;
            if (mountPoint != QLatin1String("/")) {
                AppendPath(mountPoint + QStringLiteral("/.Trashes/*"));
            } else if (!userTrashListed && !userTrash.isEmpty()) {
                AppendPath(userTrash);
                userTrashListed = true;
            }
        }
    }
    if (!userTrashListed && !userTrash.isEmpty())
        AppendPath(userTrash);
    return true;
}

bool systemtraces::SystemTracesList(int parentId)
{
    for (std::size_t i = 0; i < kSystemCategoryCount; ++i) {
        const CategoryDef& category = kSystemCategories[i];
        if (category.id == kTrashCategoryId)
            AddPathForTrash();
        else
            AssembleCategory(kSystemEntries, kSystemEntryCount, category.id);
        AddCategoryRecord(kContext, category, parentId);
    }
    return true;
}
