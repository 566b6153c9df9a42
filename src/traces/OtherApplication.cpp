/*
 * Describes three media programs, VLC, Flash Player and MPlayer, and builds their records with the
 * traces they leave on macOS or Linux. OtherApplicationList passes the platform's application
 * table to AddApplications together with a callback, which turns an application's id into a call
 * of the matching AddListFor method. Those three methods differ only in the id they pass on; all
 * of them use the shared category table and the entries chosen by otherEntries and
 * otherEntryCount. The ids tie it all together, so the tables, the callback and the methods must
 * agree on them.
 */
#include "traces/OtherApplication.h"

#include <QCoreApplication>

namespace {

constexpr auto Fixed = InstallStepKind::FixedPath;
constexpr auto Key = InstallStepKind::ListKey;
constexpr auto Home = EntryBase::Home;
constexpr auto Path = EntryKind::Path;
constexpr auto Second = EntryKind::Second;
constexpr auto Package = InstallStepKind::DebianPackage;
constexpr auto Flatpak = InstallStepKind::Flatpak;
// In the Linux table the VLC row names its Flatpak id and Snap name twice, once as steps and once
// after them. Both places should be kept the same.
constexpr auto Snap = InstallStepKind::Snap;
constexpr auto Config = EntryBase::Config;

const ApplicationDef kOtherApplications[] = {
    {501000,
     QT_TRANSLATE_NOOP("QApplication", "VLC"),
     ":/images/images/Applications/vlc.png",
     {{Fixed, "/Applications/VLC.app"}, {Key, "VLC"}}},
    {502000,
     QT_TRANSLATE_NOOP("QApplication", "Adobe Flash Player"),
     ":/images/images/Applications/adobe_flash_player.png",
     {{Fixed, "/Applications/Adobe Flash Player Manager.app"},
      {Fixed, "/Applications/Adobe Flash Player Install Manager.app"},
      {Fixed, "/Applications/Utilities/Adobe Flash Player Install Manager.app"},
      {Key, "Adobe Flash Player Manager"},
      {Key, "Adobe Flash Player Install Manager"}}},
    {503000,
     QT_TRANSLATE_NOOP("QApplication", "MPlayer"),
     ":/images/images/Applications/mplayer.png",
     {{Fixed, "/Applications/MPlayer OSX.app"}, {Key, "MPlayer OSX"}}},
};

// Flash Player for Linux was a browser plug-in (Debian's installer package,
// or Adobe's own package); it has no install manager.
const ApplicationDef kOtherApplicationsLinux[] = {
    {501000,
     QT_TRANSLATE_NOOP("QApplication", "VLC"),
     ":/images/images/Applications/vlc.png",
     {{Package, "vlc"}, {Package, "vlc-bin"}, {Flatpak, "org.videolan.VLC"}, {Snap, "vlc"}},
     "org.videolan.VLC",
     "vlc"},
    {502000,
     QT_TRANSLATE_NOOP("QApplication", "Adobe Flash Player"),
     ":/images/images/Applications/adobe_flash_player.png",
     {{Package, "flashplugin-nonfree"},
      {Package, "adobe-flashplugin"},
      {Fixed, "/usr/lib/flashplugin-nonfree/libflashplayer.so"},
      {Fixed, "/usr/lib/adobe-flashplugin/libflashplayer.so"},
      {Fixed, "/usr/lib/mozilla/plugins/libflashplayer.so"}}},
    {503000,
     QT_TRANSLATE_NOOP("QApplication", "MPlayer"),
     ":/images/images/Applications/mplayer.png",
     {{Package, "mplayer"}, {Package, "mplayer-gui"}}},
};

// The labels are found by position: English, French, Japanese, German, Spanish, Italian, Dutch.
// The null in 502001 holds the place of a Dutch label that is not given. These texts do not go
// through Qt's translation files, and the source must be read as UTF-8 for the accents and
// Japanese to survive.
const LabelledCategoryDef kOtherCategories[] = {
    {501000,
     501001,
     {"Recent File", "Fichier récent", "最近のファイル", "Zuletzt verwendete Datei", "Fichero reciente", "File recente",
      "Recent bestand"},
     "jfdisn"},
    {502000, 502001, {"Cookies", "Cookies", "クッキー", "Cookies", "Cookies", "Cookie", nullptr}, "jfdsi"},
    {502000,
     502002,
     {"Internet Cache", "Cache Internet", "インターネットキャッシュ", "Internet-Cache", "Caché de Internet",
      "Cache Internet", "Internet-cache"},
     "jfdsin"},
    {503000,
     503001,
     {"Playlist", "Playlist", "プレイリスト", "Wiedergabeliste", "Lista de reproducción", "Playlist",
      "Afspeellijst"},
     "jfdsin"},
};

// A macro and not a constant, since the compiler joins only adjacent string literals. It ends in a
// dot because the folder's name goes on in the row: SFL "ApplicationRecentDocuments/..." gives
// com.apple.LSSharedFileList.ApplicationRecentDocuments.
#define SFL "/Library/Application Support/com.apple.sharedfilelist/com.apple.LSSharedFileList."
#define FLASH "/Library/Preferences/Macromedia/Flash Player"

// Flash Player keeps its per-site settings under the folder of its maker's
// own domain.
const EntryDef kOtherEntries[] = {
    {501001, Home, Second, "/Library/Preferences/org.videolan.vlc.LSSharedFileList.plist"},
    {501001, Home, Path, SFL "ApplicationRecentDocuments/org.videolan.vlc.sfl2"},
    {501001, Home, Path, SFL "ApplicationRecentDocuments/org.videolan.vlc.sfl"},
    {501001, Home, Path, SFL "ApplicationRecentDocuments/org.videolan.vlc.sfl3"},
    {502001, Home, Path, FLASH "/#SharedObjects/*"},
    {502001, Home, Path, FLASH "/macromedia.com/support/*"},
    {502002, Home, Path, "/Library/Caches/Adobe/Flash Player/*"},
    {503001, Home, Second, "/Library/Preferences/hu.mplayerosx.plist"},
    {503001, Home, Second, "/Library/Preferences/hu.mplayerhq.mplayerosx.plist"},
};

#undef SFL
#undef FLASH

// VLC keeps its recently played media in its interface state file (the
// "RecentsMRL" group, beside the window layout), not in its preferences
// (vlcrc): only that group of the file is erased. MPlayer's own interface keeps its playlist, the addresses it
// opened and its recent folders in three files of its folder.
const EntryDef kOtherEntriesLinux[] = {
    {501001, Config, Path, "/vlc/vlc-qt-interface.conf", SharedTraces::Part::VlcRecent},
    {502001, Home, Path, "/.macromedia/Flash_Player/#SharedObjects/*"},
    {502001, Home, Path, "/.macromedia/Flash_Player/macromedia.com/support/*"},
    {502002, Home, Path, "/.adobe/Flash_Player/AssetCache/*"},
    {503001, Home, Path, "/.mplayer/gui.pl"},
    {503001, Home, Path, "/.mplayer/gui.url"},
    {503001, Home, Path, "/.mplayer/gui.history"},
};

constexpr std::size_t kOtherCategoryCount = sizeof kOtherCategories / sizeof kOtherCategories[0];
constexpr std::size_t kOtherEntryCount = sizeof kOtherEntries / sizeof kOtherEntries[0];
constexpr std::size_t kOtherEntryLinuxCount = sizeof kOtherEntriesLinux / sizeof kOtherEntriesLinux[0];

// Goes with otherEntryCount, and the two must choose alike: the macOS table has 9 rows and the
// Linux one 7, so a mixed pair would read past the end.
const EntryDef* otherEntries()
{
    return OnMacOSTables() ? kOtherEntries : kOtherEntriesLinux;
}

std::size_t otherEntryCount()
{
    return OnMacOSTables() ? kOtherEntryCount : kOtherEntryLinuxCount;
}

} // namespace

bool otherapplication::OtherApplicationList(int parentId)
{
    const bool mac = OnMacOSTables();
    // The lengths are taken from the arrays by name, because the pointer that is passed on no
    // longer knows its length.
    return AddApplications(mac ? kOtherApplications : kOtherApplicationsLinux,
                           mac ? sizeof kOtherApplications / sizeof kOtherApplications[0]
                               : sizeof kOtherApplicationsLinux / sizeof kOtherApplicationsLinux[0],
                           parentId, [this](int id) {
                               switch (id) {
                               case 501000:
                                   AddListForVLC();
                                   break;
                               case 502000:
                                   AddListForAdobeFlashPlayer();
                                   break;
                               // Stands for 503000, the one id left in both tables. An application
                               // added to them needs its own case above, or it would be given
                               // MPlayer's categories.
                               default:
                                   AddListForMPlayer();
                                   break;
                               }
                           });
}

// Adds the single category 501001. It has four entries on macOS and one on Linux, where the extra
// VlcRecent value limits the entry to part of the file.
bool otherapplication::AddListForVLC()
{
    return AddLabelledCategories(kOtherCategories, kOtherCategoryCount, otherEntries(), otherEntryCount(),
                                 501000);
}

// Adds 502001 and then 502002, with two entries and one entry on either platform.
bool otherapplication::AddListForAdobeFlashPlayer()
{
    return AddLabelledCategories(kOtherCategories, kOtherCategoryCount, otherEntries(), otherEntryCount(),
                                 502000);
}

// Adds 503001, which has two preference files on macOS and three files of the .mplayer folder on
// Linux.
bool otherapplication::AddListForMPlayer()
{
    return AddLabelledCategories(kOtherCategories, kOtherCategoryCount, otherEntries(), otherEntryCount(),
                                 503000);
}
