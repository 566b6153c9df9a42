/*
 * Holds the tables of nine applications and desktop components, with the files in which they keep
 * recent items and caches, and turns them into the records of one branch. The tables are joined by
 * number: an application's id is the parentId of its categories, and a category's id stands at the
 * front of its file entries. MacApplicationList walks the macOS or the Linux application table and
 * calls AddCategoriesFor for each application that is found. That method takes the categories from
 * one table shared by both platforms and the entries from the platform's own, so an id must mean
 * the same in both sets.
 */
#include "traces/MacApplication.h"

#include <QCoreApplication>

namespace {

// Must be the same text as the first argument of the QT_TRANSLATE_NOOP macros below. Those only
// mark a string for lupdate, which needs a literal there, and the lookup happens later. With
// another spelling here no translation would be found and the English text would be shown.
constexpr const char* kContext = "macapplication";
constexpr auto Fixed = InstallStepKind::FixedPath;
constexpr auto Key = InstallStepKind::ListKey;
constexpr auto Home = EntryBase::Home;
constexpr auto Path = EntryKind::Path;
constexpr auto Second = EntryKind::Second;
constexpr auto Both = EntryKind::Both;
constexpr auto Files = EntryKind::Files;
// In the Linux table such a step has a third value, the name of the program in that package, so
// one row can stand for several desktops. In row 303000 nautilus goes with Files, dolphin with
// Dolphin and thunar with Thunar.
constexpr auto Package = InstallStepKind::DebianPackage;
// The Linux entries start from Config, Cache or Data, never from Home. Their paths begin with a
// slash, so Data with "/rhythmbox/rhythmdb.xml" means that file below the data folder.
constexpr auto Config = EntryBase::Config;
constexpr auto Cache = EntryBase::Cache;
constexpr auto Data = EntryBase::Data;

} // namespace

// The shared-file-list folder that holds the recent-item lists.
#define LS "/Library/Application Support/com.apple.sharedfilelist/com.apple.LSSharedFileList."

// Apple Menu and Finder are looked for by /System, a folder every macOS has. The other rows name
// both /Applications and /System/Applications, because macOS moved its bundled programs from the
// first to the second. Row 304000 covers iTunes and its successor Music under one id, and its
// categories list the files of both.
const MacApplicationDef kMacApplications[] = {
    {301000,
     QT_TRANSLATE_NOOP("macapplication", "Apple Menu"),
     ":/images/images/Applications/apple_menu.png",
     {{Fixed, "/System"}}},
    {302000,
     QT_TRANSLATE_NOOP("macapplication", "Disk Utility"),
     ":/images/images/Applications/diskutility.png",
     {{Fixed, "/Applications/Utilities/Disk Utility.app"},
      {Fixed, "/System/Applications/Utilities/Disk Utility.app"},
      {Key, "Disk Utility"}}},
    {303000,
     QT_TRANSLATE_NOOP("macapplication", "Finder"),
     ":/images/images/Applications/finder.png",
     {{Fixed, "/System"}}},
    {304000,
     QT_TRANSLATE_NOOP("macapplication", "iTunes"),
     ":/images/images/Applications/itunes.png",
     {{Fixed, "/Applications/iTunes.app"},
      {Fixed, "/System/Applications/iTunes.app"},
      {Key, "iTunes.app"},
      {Fixed, "/Applications/Music.app"},
      {Fixed, "/System/Applications/Music.app"},
      {Key, "Music.app"}}},
    {305000,
     QT_TRANSLATE_NOOP("macapplication", "Quick Time Player"),
     ":/images/images/Applications/quicktime.png",
     {{Fixed, "/Applications/QuickTime Player.app"},
      {Fixed, "/System/Applications/QuickTime Player.app"},
      {Key, "QuickTime Player"}}},
    {306000,
     QT_TRANSLATE_NOOP("macapplication", "Preview"),
     ":/images/images/Applications/preview.png",
     {{Fixed, "/Applications/Preview.app"}, {Fixed, "/System/Applications/Preview.app"}, {Key, "Preview"}}},
    {307000,
     QT_TRANSLATE_NOOP("macapplication", "Calculator"),
     ":/images/images/Applications/calculator.png",
     {{Fixed, "/Applications/Calculator.app"},
      {Fixed, "/System/Applications/Calculator.app"},
      {Key, "Calculator"}}},
    {308000,
     QT_TRANSLATE_NOOP("macapplication", "Apple Notes"),
     ":/images/images/Applications/notes.png",
     {{Fixed, "/Applications/Notes.app"}, {Fixed, "/System/Applications/Notes.app"}, {Key, "Notes"}}},
    {310000,
     QT_TRANSLATE_NOOP("macapplication", "Photos"),
     ":/images/images/Applications/iphotos.png",
     {{Fixed, "/Applications/Photos.app"}, {Fixed, "/System/Applications/Photos.app"}, {Key, "Photos"}}},
};
// Worked out here because the header declares the table without a length, and sizeof does not
// compile on such a declaration. A new row is counted by itself, but a new application needs a row
// with the same id in the Linux table too.
const std::size_t kMacApplicationCount = sizeof kMacApplications / sizeof kMacApplications[0];

// The two "Caches Files" categories carry different Spanish labels, hence the comments.
const CategoryDef kMacCategories[] = {
    {301000, 301001, QT_TRANSLATE_NOOP3("macapplication", "Recent Items", "")},
    {302000, 302001, QT_TRANSLATE_NOOP3("macapplication", "Recent Disk Image", "")},
    {303000, 303001, QT_TRANSLATE_NOOP3("macapplication", "Recent Folder/Server", "")},
    {304000, 304001, QT_TRANSLATE_NOOP3("macapplication", "Recent Database", "")},
    {304000, 304002, QT_TRANSLATE_NOOP3("macapplication", "Caches", "")},
    {305000, 305001, QT_TRANSLATE_NOOP3("macapplication", "Recent File", "")},
    {306000, 306001, QT_TRANSLATE_NOOP3("macapplication", "Recent Item", "")},
    {307000, 307001, QT_TRANSLATE_NOOP3("macapplication", "Recent Conversions", "")},
    {308000, 308001, QT_TRANSLATE_NOOP3("macapplication", "Caches Files", "Notes")},
    {310000, 310001, QT_TRANSLATE_NOOP3("macapplication", "Recent Used Folder", "")},
    {310000, 310002, QT_TRANSLATE_NOOP3("macapplication", "Caches Files", "Photos")},
    {310000, 310003, QT_TRANSLATE_NOOP3("macapplication", "Cached Thumbnail", "")},
};
// Qt looks up a translation by text and comment together, so changing either one in a row above
// loses its existing translation. The order of rows with the same parent is the order in which
// their records are added.
const std::size_t kMacCategoryCount = sizeof kMacCategories / sizeof kMacCategories[0];

// Every entry lies in the user's home folder. The Music app's media folder
// ("/Music/Music") is not a recent-database trace but the user's whole music
// library, so "Recent Database" keeps only the library databases.
const EntryDef kMacEntries[] = {
    {301001, Home, Second, "/Library/Preferences/com.apple.recentitems.plist"},
    {301001, Home, Path, LS "RecentApplications.sfl2"},
    {301001, Home, Path, LS "RecentApplications.sfl"},
    {301001, Home, Path, LS "RecentApplications.sfl3"},
    {301001, Home, Path, LS "RecentApplications.sfl4"},
    {301001, Home, Path, LS "RecentDocuments.sfl2"},
    {301001, Home, Path, LS "RecentDocuments.sfl"},
    {301001, Home, Path, LS "RecentDocuments.sfl3"},
    {301001, Home, Path, LS "RecentDocuments.sfl4"},
    {301001, Home, Path, LS "RecentServers.sfl2"},
    {301001, Home, Path, LS "RecentServers.sfl"},
    {301001, Home, Path, LS "RecentServers.sfl3"},

    {302001, Home, Both, "/Library/Preferences/com.apple.DiskUtility.plist"},

    {303001, Home, Second, "/Library/Preferences/com.apple.finder.plist"},
    {303001, Home, Path, LS "FavoriteItems.sfl2"},
    {303001, Home, Path, LS "FavoriteServers.sfl2"},
    {303001, Home, Path, LS "RecentHosts.sfl2"},
    {303001, Home, Path, LS "FavoriteItems.sfl"},
    {303001, Home, Path, LS "FavoriteServers.sfl"},
    {303001, Home, Path, LS "RecentHosts.sfl"},
    {303001, Home, Path, LS "FavoriteVolumes.sfl2"},
    {303001, Home, Path, LS "ProjectsItems.sfl2"},
    {303001, Home, Path, LS "RecentApplications.sfl2"},
    {303001, Home, Path, LS "RecentDocuments.sfl2"},
    {303001, Home, Path, LS "FavoriteItems.sfl3"},
    {303001, Home, Path, LS "FavoriteServers.sfl3"},
    {303001, Home, Path, LS "RecentHosts.sfl3"},
    {303001, Home, Path, LS "FavoriteVolumes.sfl3"},
    {303001, Home, Path, LS "ProjectsItems.sfl3"},
    {303001, Home, Path, LS "FavoriteItems.sfl4"},
    {303001, Home, Path, LS "FavoriteVolumes.sfl4"},
    {303001, Home, Path, LS "ProjectsItems.sfl4"},

    {304001, Home, Both, "/Library/Preferences/com.apple.iApps.plist"},
    {304001, Home, Both, "/Library/Preferences/com.apple.iTunes.plist/recentSearches/*"},
    {304001, Home, Path, "/Music/iTunes/Album Artwork/iTunes Library.itl"},
    {304001, Home, Path, "/Music/iTunes/iTunes Library.itl"},
    {304001, Home, Both, "/Library/Preferences/com.apple.Music.plist"},

    {304002, Home, Path, "/Library/Caches/com.apple.iTunes/*"},
    {304002, Home, Path, "/Library/Caches/com.apple.Music/*"},

    {305001, Home, Second, "/Library/Preferences/com.apple.QuickTimePlayerX.plist"},
    {305001, Home, Second, "/Library/Preferences/com.apple.QuickTimePlayerX.LSSharedFileList.plist"},
    {305001, Home, Second,
     "/Library/Containers/com.apple.QuickTimePlayerX/Data/Library/Preferences/"
     "com.apple.QuickTimePlayerX.plist"},
    {305001, Home, Path, LS "ApplicationRecentDocuments/com.apple.quicktimeplayerx.sfl2"},
    {305001, Home, Path, LS "ApplicationRecentDocuments/com.apple.quicktimeplayerx.sfl"},

    {306001, Home, Second, "/Library/Preferences/com.apple.Preview.bookmarks.plist"},
    {306001, Home, Second, "/Library/Preferences/com.apple.Preview.LSSharedFileList.plist"},
    {306001, Home, Both, LS "ApplicationRecentDocuments/com.apple.preview.sfl2"},
    {306001, Home, Both, LS "ApplicationRecentDocuments/com.apple.preview.sfl"},
    {306001, Home, Both,
     "/Library/Containers/com.apple.Preview/Data/Library/Preferences/com.apple.Preview.plist"},
    {306001, Home, Both,
     "/Library/Containers/com.apple.Preview/Data/Library/Preferences/com.apple.Preview.ViewState.plist"},
    {306001, Home, Both, LS "ApplicationRecentDocuments/com.apple.preview.sfl3"},

    {307001, Home, Both, "/Library/Preferences/com.apple.calculator.plist"},
    {307001, Home, Both,
     "/Library/Containers/com.apple.calculator/Data/Library/Preferences/com.apple.calculator.plist"},
    {307001, Home, Both,
     "/Library/Containers/calculator/Data/Library/Preferences/com.apple.calculator.plist"},

    {308001, Home, Files,
     "/Library/Containers/com.apple.Notes/Data/Library/Caches/com.apple.Notes/Cache.db*"},

    {310001, Home, Second, "/Library/Preferences/com.apple.photos.plist"},
    {310001, Home, Path,
     "/Library/Containers/com.apple.Photos/Data/Library/Preferences/com.apple.Photos.plist"},
    {310001, Home, Path, "/Library/Containers/photos/Data/Library/Preferences/com.apple.Photos.plist"},

    {310002, Home, Files,
     "/Library/Containers/com.apple.Photos/Data/Library/Caches/com.apple.Photos/Cache.db*"},

    {310003, Home, Path,
     "/Library/Containers/com.apple.Photos/Data/Library/Caches/com.apple.Photos/ProjectCache/*"},
};
// RecentApplications.sfl2 and RecentDocuments.sfl2 stand under both 301001 and 303001, so erasing
// one of these categories also takes files listed in the other.
const std::size_t kMacEntryCount = sizeof kMacEntries / sizeof kMacEntries[0];

#undef LS

// The same branch on a Linux desktop: each entry is the program GNOME, KDE
// Plasma or Xfce ships for the same task (as Debian packages them), shown
// under that program's name and with a picture of its task (the macOS
// programs' icons are letters of their names); ids and categories stay. Notes has no
// such program: the desktops' note programs keep only the notes themselves.
const MacApplicationDef kMacApplicationsLinux[] = {
    {301000,
     "GNOME",
     ":/images/images/Applications/Linux/desktop.png",
     {{Package, "gnome-shell", "GNOME"},
      {Package, "plasma-workspace", "KDE Plasma"},
      {Package, "xfce4-session", "Xfce"}}},
    {302000,
     QT_TRANSLATE_NOOP("macapplication", "Disks"),
     ":/images/images/Applications/Linux/disks.png",
     {{Package, "gnome-disk-utility", QT_TRANSLATE_NOOP("macapplication", "Disks")},
      {Package, "partitionmanager", "KDE Partition Manager"}}},
    {303000,
     QT_TRANSLATE_NOOP("macapplication", "Files"),
     ":/images/images/Applications/Linux/files.png",
     {{Package, "nautilus", QT_TRANSLATE_NOOP("macapplication", "Files")},
      {Package, "dolphin", "Dolphin"},
      {Package, "thunar", "Thunar"}}},
    {304000,
     "Rhythmbox",
     ":/images/images/Applications/Linux/music.png",
     {{Package, "rhythmbox", "Rhythmbox"}, {Package, "elisa", "Elisa"}}},
    {305000,
     QT_TRANSLATE_NOOP("macapplication", "Videos"),
     ":/images/images/Applications/Linux/videos.png",
     {{Package, "totem", QT_TRANSLATE_NOOP("macapplication", "Videos")},
      {Package, "dragonplayer", "Dragon Player"},
      {Package, "parole", "Parole"}}},
    {306000,
     QT_TRANSLATE_NOOP("macapplication", "Document Viewer"),
     ":/images/images/Applications/Linux/documents.png",
     {{Package, "evince", QT_TRANSLATE_NOOP("macapplication", "Document Viewer")},
      {Package, "okular", "Okular"},
      {Package, "atril", "Atril"}}},
    {307000,
     QT_TRANSLATE_NOOP("macapplication", "Calculator"),
     ":/images/images/Applications/Linux/calculator.png",
     {{Package, "gnome-calculator", QT_TRANSLATE_NOOP("macapplication", "Calculator")},
      {Package, "kcalc", "KCalc"},
      {Package, "galculator", "Galculator"}}},
    {308000,
     QT_TRANSLATE_NOOP("macapplication", "Apple Notes"),
     ":/images/images/Applications/notes.png",
     {}},
    {310000,
     "Shotwell",
     ":/images/images/Applications/Linux/photos.png",
     {{Package, "shotwell", "Shotwell"},
      {Package, "gwenview", "Gwenview"},
      {Package, "ristretto", "Ristretto"}}},
};
// This table has the same nine ids as the macOS one, so the shared categories fit both; 308000
// keeps its place with an empty list of steps. In the other rows the leading name equals the name
// in the first step, and the two should be changed together.
const std::size_t kMacApplicationLinuxCount = sizeof kMacApplicationsLinux / sizeof kMacApplicationsLinux[0];

// Where those programs keep the same kinds of traces. A list a program keeps
// only in the desktop's shared settings database (the GNOME calculator's
// conversions, the disk utility's last image folder) cannot be erased on its
// own; such a category lists what the other desktops keep in files.
const EntryDef kMacEntriesLinux[] = {
    // The desktop's recently used files: GTK programs (GNOME, Xfce) and KDE.
    {301001, Data, Files, "/recently-used.xbel*"},
    {301001, Data, Path, "/RecentDocuments/*"},

    // The servers the file managers remember having connected to. The
    // sidebar's places (GTK's gtk-3.0/bookmarks, KDE's user-places.xbel) are
    // bookmarks the user made, not a record of use: they are never erased.
    {303001, Data, Path, "/gtk-3.0/servers"},

    {304001, Data, Path, "/rhythmbox/rhythmdb.xml"},
    {304001, Data, Files, "/elisa/elisaDatabase.db*"},
    {304002, Cache, Path, "/rhythmbox/*"},

    {305001, Config, Path, "/dragonplayerrc"},

    {306001, Data, Path, "/okular/docdata/*"},

    {307001, Config, Path, "/kcalcrc"},
    {307001, Config, Path, "/galculator/galculator.conf"},

    {310001, Data, Path, "/gwenview/recentfolders/*"},
    {310002, Cache, Path, "/shotwell/*"},
    {310003, Cache, Path, "/thumbnails/*"},
};
// No row above belongs to 302001 or 308001. When a disk program is installed, AddCategoriesFor
// still handles category 302001, but this table has nothing to offer for it.
const std::size_t kMacEntryLinuxCount = sizeof kMacEntriesLinux / sizeof kMacEntriesLinux[0];

// Goes through the whole category table and handles the rows whose parentId is the given id:
// 304000 gives 304001, then 304002. An id without categories adds nothing and the result is still
// true. It makes no check that the application is installed, so it should be called only after a
// successful detection, right after the application's own record.
bool macapplication::AddCategoriesFor(int applicationId)
{
    // One answer picks both the entry table and its length. They must not be mixed: the macOS
    // table has 60 rows and the Linux table 13, so the wrong length would lead past the end of the
    // array.
    const bool mac = OnMacOSTables();
    const EntryDef* entries = mac ? kMacEntries : kMacEntriesLinux;
    const std::size_t entryCount = mac ? kMacEntryCount : kMacEntryLinuxCount;
    // The Finder's preference file is only read and erased here: its owner and
    // mode are the user's and stay so.
    for (std::size_t i = 0; i < kMacCategoryCount; ++i) {
        const CategoryDef& category = kMacCategories[i];
        if (category.parentId != applicationId)
            continue;
        // Has to come before AddCategoryRecord. That call is given the category but no entries, so
        // what is assembled here reaches it only through state kept outside this function.
        AssembleCategory(entries, entryCount, category.id);
        // The parent passed on equals applicationId here, which puts the category below its
        // application and not below the branch.
        AddCategoryRecord(kContext, category, category.parentId);
    }
    // m_macapplication is one object that lives as long as the program, so without this the last
    // category's matches would stay in the member after the build.
    m_matchList.clear();
    return true;
}

// Only the application records get parentId; their categories get the application's id instead.
// Nothing here empties the record list first, so a second call without FreeMacApplicationList in
// between adds to what is already there.
bool macapplication::MacApplicationList(int parentId)
{
    // Chosen once for the whole walk, so that the table and its length belong together.
    // AddCategoriesFor asks the same question again and must get the same answer, or applications
    // of one platform would be given the entries of the other.
    const bool mac = OnMacOSTables();
    const MacApplicationDef* table = mac ? kMacApplications : kMacApplicationsLinux;
    const std::size_t count = mac ? kMacApplicationCount : kMacApplicationLinuxCount;
    for (std::size_t i = 0; i < count; ++i) {
        const MacApplicationDef& app = table[i];
        // Detection runs for each row, but categories follow only when it succeeds. On Linux, row
        // 304000 is tried with rhythmbox and elisa; if it is found, 304001 and 304002 are added
        // before the loop goes on to 305000.
        if (DetectApplication(app.name, app.steps, parentId, app.id, QLatin1String(app.icon), kContext))
            AddCategoriesFor(app.id);
    }
    return true;
}
