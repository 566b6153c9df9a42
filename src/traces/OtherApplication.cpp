#include "traces/OtherApplication.h"

#include <QCoreApplication>

namespace {

constexpr auto Fixed = InstallStepKind::FixedPath;
constexpr auto Key = InstallStepKind::ListKey;
constexpr auto Home = EntryBase::Home;
constexpr auto Path = EntryKind::Path;
constexpr auto Second = EntryKind::Second;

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

constexpr std::size_t kOtherCategoryCount = sizeof kOtherCategories / sizeof kOtherCategories[0];
constexpr std::size_t kOtherEntryCount = sizeof kOtherEntries / sizeof kOtherEntries[0];

} // namespace

bool otherapplication::OtherApplicationList(int parentId)
{
    return AddApplications(kOtherApplications, sizeof kOtherApplications / sizeof kOtherApplications[0],
                           parentId, [this](int id) {
                               switch (id) {
                               case 501000:
                                   AddListForVLC();
                                   break;
                               case 502000:
                                   AddListForAdobeFlashPlayer();
                                   break;
                               default:
                                   AddListForMPlayer();
                                   break;
                               }
                           });
}

bool otherapplication::AddListForVLC()
{
    return AddLabelledCategories(kOtherCategories, kOtherCategoryCount, kOtherEntries, kOtherEntryCount,
                                 501000);
}

bool otherapplication::AddListForAdobeFlashPlayer()
{
    return AddLabelledCategories(kOtherCategories, kOtherCategoryCount, kOtherEntries, kOtherEntryCount,
                                 502000);
}

bool otherapplication::AddListForMPlayer()
{
    return AddLabelledCategories(kOtherCategories, kOtherCategoryCount, kOtherEntries, kOtherEntryCount,
                                 503000);
}
