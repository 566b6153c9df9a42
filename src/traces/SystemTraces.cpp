#include "traces/SystemTraces.h"
#include "platform/Logging.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace {

constexpr const char* kContext = "systemtraces";
constexpr auto Home = EntryBase::Home;
constexpr auto System = EntryBase::System;
constexpr auto Path = EntryKind::Path;
constexpr auto Files = EntryKind::Files;
constexpr auto Config = EntryBase::Config;
constexpr auto Cache = EntryBase::Cache;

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

// The same categories where a Debian system keeps them. The logs of the
// system folders are the machine's own and usually only its administrator
// may remove them; the catalog offers such a category only to a user who
// may. Categories missing here have no Linux counterpart (see kNoLinuxTraces).
const EntryDef kSystemEntriesLinux[] = {
    {602000, System, Path, "/var/log/cups/*"},
    {606000, System, Files, "/var/log/apt/history.log*"},
    {606000, System, Files, "/var/log/apt/term.log*"},
    {606000, System, Files, "/var/log/dpkg.log*"},
    {606000, System, Path, "/var/log/installer/*"},
    {607000, System, Files, "/var/log/mail.*"},
    {608000, System, Path, "/var/log/ppp.log"},
    {608000, System, Files, "/var/log/ppp-connect-errors*"},
    {608000, System, Path, "/var/log/ppp/*"},
    // The machine-wide caches (/var/cache) belong to the package manager and
    // the services; the caches a user gathers are in the home folder.
    {612000, Cache, Path, "/*"},
    {613000, System, Path, "/var/log/apache2/*"},
    {613000, System, Path, "/var/log/nginx/*"},
    {638000, System, Files, "/var/log/syslog*"},
    {638000, System, Files, "/var/log/messages*"},
    {619000, System, Path, "/var/log/fsck/*"},
    {624000, Home, Path, "/.bash_history"},
    // The sessions the desktops save to bring programs back: KDE Plasma, GNOME, Xfce.
    {642000, Config, Path, "/session/*"},
    {642000, Config, Path, "/gnome-session/saved-session/*"},
    {642000, Cache, Path, "/sessions/*"},
    {626000, System, Path, "/var/crash/*"},
};
const std::size_t kSystemEntryLinuxCount = sizeof kSystemEntriesLinux / sizeof kSystemEntriesLinux[0];

namespace {

// Categories of macOS services that Linux does not have: its disk utility
// keeps no log, the system journal is the journal daemon's open store (not
// files to erase underneath it), and Google Drive, the Flash install manager,
// the sync service, the local Kerberos realm set-up and the iOS simulator
// exist on macOS only.
const int kNoLinuxTraces[] = {625000, 627000, 629000, 630000, 631000, 633000, 647000};

bool hasLinuxTraces(int categoryId)
{
    for (int id : kNoLinuxTraces) {
        if (id == categoryId)
            return false;
    }
    return true;
}

bool hasSystemEntry(int categoryId)
{
    for (std::size_t i = 0; i < kSystemEntryLinuxCount; ++i) {
        if (kSystemEntriesLinux[i].categoryId == categoryId &&
            kSystemEntriesLinux[i].base == EntryBase::System)
            return true;
    }
    return false;
}

// The mount points of the volumes the program found, in its disk list's order.
QStringList volumeMountPoints()
{
    const CatalogHost* host = CatalogHostOf();
    return host ? host->mountPoints() : QStringList();
}

} // namespace

bool systemtraces::AddPathForTrashLinux()
{
    ClearPathList();
    const QString home = HomePath();
    // The freedesktop.org trash: the removed files and, beside them, the
    // records of where they came from, which name them as well.
    if (!home.isEmpty()) {
        const QString trash = home + QStringLiteral("/.local/share/Trash");
        AppendPath(trash + QStringLiteral("/files/*"));
        AppendPath(trash + QStringLiteral("/info/*"));
        AppendPath(trash + QStringLiteral("/directorysizes"));
    }
    // Other volumes keep a trash per user at their top: ".Trash-<uid>", or
    // "<uid>" inside a shared ".Trash" folder. Only folders that are there
    // (and are no links) are listed.
    const QString uid = QString::number(::getuid());
    for (const QString& volume : volumeMountPoints()) {
        if (volume.isEmpty())
            continue;
        const QString mountPoint = QDir::cleanPath(volume);
        if (mountPoint == QLatin1String("/"))
            continue;
        for (const QString& folder :
             {mountPoint + QStringLiteral("/.Trash-") + uid, mountPoint + QStringLiteral("/.Trash/") + uid}) {
            const QFileInfo info(folder);
            if (!info.isDir() || info.isSymLink())
                continue;
            AppendPath(folder + QStringLiteral("/files/*"));
            AppendPath(folder + QStringLiteral("/info/*"));
        }
    }
    return true;
}

bool systemtraces::AddPathForTrash()
{
    ClearPathList();
    const QString home = HomePath();
    const QString userTrash = home.isEmpty() ? QString() : home + QStringLiteral("/.Trash/*");
    // The volume mounted at "/" keeps its trash per user; every other volume
    // keeps one ".Trashes" folder at its mount point. The user's own trash is
    // listed once: where the root volume stands, or last when it is not in
    // the disk list. A volume without a mount point is not mounted and has no trash.
    bool userTrashListed = false;
    for (const QString& volume : volumeMountPoints()) {
        if (volume.isEmpty())
            continue;
        const QString mountPoint = QDir::cleanPath(volume);
        qCDebug(lcVantor) << mountPoint;
        if (mountPoint != QLatin1String("/")) {
            AppendPath(mountPoint + QStringLiteral("/.Trashes/*"));
        } else if (!userTrashListed && !userTrash.isEmpty()) {
            AppendPath(userTrash);
            userTrashListed = true;
        }
    }
    if (!userTrashListed && !userTrash.isEmpty())
        AppendPath(userTrash);
    return true;
}

bool systemtraces::SystemTracesList(int parentId)
{
    if (!OnMacOSTables())
        return SystemTracesListLinux(parentId);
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

bool systemtraces::SystemTracesListLinux(int parentId)
{
    for (std::size_t i = 0; i < kSystemCategoryCount; ++i) {
        const CategoryDef& category = kSystemCategories[i];
        QString unavailable;
        if (category.id == kTrashCategoryId) {
            AddPathForTrashLinux();
        } else if (!hasLinuxTraces(category.id)) {
            ClearPathList();
            unavailable = NoSuchTracesText();
        } else {
            AssembleCategory(kSystemEntriesLinux, kSystemEntryLinuxCount, category.id);
            if (hasSystemEntry(category.id)) {
                for (const PATHINFO& node : qAsConst(m_pathList)) {
                    if (!UserMayRemove(node.path)) {
                        unavailable = AdministratorOnlyText();
                        break;
                    }
                }
            }
        }
        if (!unavailable.isEmpty()) {
            // Offered to nobody: no pattern, so even a ticked parent erases nothing of it.
            ClearPathList();
            AddCategoryRecord(kContext, category, parentId);
            m_recordList.last().installed = false;
            m_recordList.last().unavailable = unavailable;
        } else {
            AddCategoryRecord(kContext, category, parentId);
        }
    }
    return true;
}
