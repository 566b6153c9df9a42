/*
 * Finds the browsers present on this computer and records, category by category, which files and
 * folders hold their cookies, history, cache and other traces. InetrnetApplicationList walks the
 * browser table of the current platform and, for a browser that is detected, calls that browser's
 * own list method. Opera, Safari and iCab map fixed path tables straight to categories, while
 * Chrome and Firefox first collect their profiles in m_profileList and then build a set of
 * categories for each one. The results gather in m_recordList, linked by numeric ids: browser,
 * then profile if there is one, then category. The profile list and the match list are scratch
 * space shared by these methods, so they are emptied before the next browser is handled.
 */
#include "traces/InternetActivity.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

// Short names for the table rows. The kind decides how buildProfileCategories looks a row up:
// Files and Folders go through FindFileFolder as a search, the other kinds go to AppendPath
// together with their kind.
constexpr auto Fixed = InstallStepKind::FixedPath;
constexpr auto Key = InstallStepKind::ListKey;
constexpr auto Home = EntryBase::Home;
constexpr auto Path = EntryKind::Path;
constexpr auto Second = EntryKind::Second;
constexpr auto Files = EntryKind::Files;
constexpr auto Folders = EntryKind::Folders;
constexpr auto Containing = EntryKind::FilesContaining;
using Part = SharedTraces::Part;

// Labels shared by several browsers.
constexpr LabelDef kCookies = {"Cookies", "Cookies", "クッキー", "Cookies", "Cookies", "Cookie", nullptr};
// The texts of a label stand in a fixed order: English, French, Japanese, German, Spanish,
// Italian, Dutch. A new label has to keep to it, because nothing but the position tells the
// languages apart.
constexpr LabelDef kSession = {"Session", "Session", "セッション", "Sitzung", "Sesión", "Sessione", "Sessie"};
constexpr LabelDef kFormValues = {"Form Values",     "Valeurs du formulaire", "フォームの値",
                                  "Formularwerte",   "Valores del formulario", "Valori del modulo",
                                  "Formulierwaarden"};
constexpr LabelDef kInternetCache = {"Internet Cache", "Cache Internet",    "インターネットキャッシュ",
                                     "Internet-Cache", "Caché de Internet", "Cache Internet",
                                     "Internet-cache"};
constexpr LabelDef kHistory = {"History",  "Historique", "履歴",     "Verlauf",
                               "Historial", "Cronologia", "Geschiedenis"};
constexpr LabelDef kPageIcon = {"Page Icon",       "Icône de page",      "ページアイコン", "Seiten-Symbol",
                                "Icono de página", "Icona della pagina", "Pagina-icoon"};
constexpr LabelDef kTopSites = {"Top Sites",          "Sites Principaux", "トップサイト", "Top-Webseiten",
                                "Sitios Principales", "Siti Principali",  "Topwebsites"};
constexpr LabelDef kSavedLogin = {"Saved login & Password",
                                  "Connexion & mot de passe enregistrés",
                                  "保存されたログインとパスワード",
                                  "Gespeicherte Anmeldung & Passwort",
                                  "Inicio de sesión y contraseña guardados",
                                  "Accesso e password salvati",
                                  "Opgeslagen inloggen & wachtwoord"};
constexpr LabelDef kBookmarks = {"Bookmarks",  "Marque-pages", "ブックマーク", "Lesezeichen",
                                 "Marcadores", "Segnalibri",   "Bladwijzers"};
constexpr LabelDef kDownloadList = {"Download List",  "Liste des téléchargements", "ダウンロードリスト",
                                    "Download-Liste", "Lista de descargas",      "Elenco download",
                                    "Downloadlijst"};
constexpr LabelDef kPageHistory = {"Page History",      "Historique de la page", "ページ履歴",
                                   "Seitenverlauf",     "Historial de página",   "Cronologia della pagina",
                                   "Paginageschiedenis"};

// ---- browsers ----

struct BrowserDef
{
    // The same number is written again as a constant in the browser's list method, such as kChrome
    // or the 3000 in AddListForOpera, and the path tables count up from it. Changing it here alone
    // would cut the categories off from their browser.
    int id;
    const char* name; // English source text in the "QApplication" context
    const char* icon;
    // Unused places at the end of the array are zero-initialised, so a row may give fewer steps
    // than the maximum, or none at all.
    InstallStep steps[kMaxInstallSteps];
    // Called on the catalog object once the browser has been detected. It takes no arguments, so
    // what it needs to know about sandboxes is passed through m_flatpak and m_snap.
    bool (internetactivity::*addList)();
    // The name of the browser's Flatpak, and below it that of its Snap. Null means the browser has
    // none; the macOS rows leave both out and get null from these defaults.
    const char* flatpak = nullptr;
    const char* snap = nullptr;
};

// The order of the rows is the order in which browsers are tested and recorded. QT_TRANSLATE_NOOP
// leaves the text as it is and merely marks it for the translation tools, so name still holds the
// English source text at run time.
const BrowserDef kBrowsers[] = {
    {1000,
     QT_TRANSLATE_NOOP("QApplication", "Google Chrome"),
     ":/images/images/Applications/chrome.png",
     {{Fixed, "/Applications/Google Chrome.app"}, {Key, "Google Chrome"}},
     &internetactivity::AddListForGoogleChrome},
    {2000,
     QT_TRANSLATE_NOOP("QApplication", "Mozilla Firefox"),
     ":/images/images/Applications/mozila.png",
     {{Fixed, "/Applications/Firefox.app"}, {Key, "Firefox"}},
     &internetactivity::AddListForMozillaFirefox},
    {3000,
     QT_TRANSLATE_NOOP("QApplication", "Opera"),
     ":/images/images/Applications/opera.png",
     {{Fixed, "/Applications/Opera.app"}, {Key, "Opera"}},
     &internetactivity::AddListForOpera},
    {4000,
     QT_TRANSLATE_NOOP("QApplication", "Safari"),
     ":/images/images/Applications/safari.png",
     {{Fixed, "/Applications/Safari.app"}, {Key, "Safari"}},
     &internetactivity::AddListForSafari},
    {7000,
     QT_TRANSLATE_NOOP("QApplication", "iCab"),
     ":/images/images/Applications/iCab.png",
     {{Fixed, "/Applications/iCab.app"}, {Key, "iCab"}},
     &internetactivity::AddListForiCab},
};

constexpr auto Package = InstallStepKind::DebianPackage;
constexpr auto Flatpak = InstallStepKind::Flatpak;
constexpr auto Snap = InstallStepKind::Snap;
constexpr auto Config = EntryBase::Config;
constexpr auto Cache = EntryBase::Cache;

// The browsers on Linux: Debian's packages, the makers' own packages (which
// install below /opt), Flatpak and Snap. Safari and iCab exist for macOS only.
const BrowserDef kBrowsersLinux[] = {
    {1000,
     QT_TRANSLATE_NOOP("QApplication", "Google Chrome"),
     ":/images/images/Applications/chrome.png",
     {{Package, "google-chrome-stable"},
      {Package, "google-chrome-beta"},
      {Package, "google-chrome-unstable"},
      {Fixed, "/opt/google/chrome/chrome"},
      {Flatpak, "com.google.Chrome"}},
     &internetactivity::AddListForGoogleChrome,
     "com.google.Chrome",
     nullptr},
    {2000,
     QT_TRANSLATE_NOOP("QApplication", "Mozilla Firefox"),
     ":/images/images/Applications/mozila.png",
     {{Package, "firefox-esr"},
      {Package, "firefox"},
      {Fixed, "/opt/firefox/firefox"},
      {Flatpak, "org.mozilla.firefox"},
      {Snap, "firefox"}},
     &internetactivity::AddListForMozillaFirefox,
     "org.mozilla.firefox",
     "firefox"},
    {3000,
     QT_TRANSLATE_NOOP("QApplication", "Opera"),
     ":/images/images/Applications/opera.png",
     {{Package, "opera-stable"}, {Package, "opera"}, {Flatpak, "com.opera.Opera"}, {Snap, "opera"}},
     &internetactivity::AddListForOpera,
     "com.opera.Opera",
     "opera"},
    {4000,
     QT_TRANSLATE_NOOP("QApplication", "Safari"),
     ":/images/images/Applications/safari.png",
     {},
     &internetactivity::AddListForSafari},
    {7000,
     QT_TRANSLATE_NOOP("QApplication", "iCab"),
     ":/images/images/Applications/iCab.png",
     {},
     &internetactivity::AddListForiCab},
};

// ---- browsers with profiles: patterns relative to a profile's folders ----

// One pattern of a profile category: the profile's data folder or its cache folder, then the literal.
struct ProfileEntry
{
    // Picks the label by position and forms the record id: category 6 of a Chrome profile uses
    // kChromeLabels[5], History, and gets the id profile.id + 6. A number above the count of
    // labels is not reached by the loop in buildProfileCategories, so such a row would be ignored
    // without any message.
    int category; // 1-based number of the category within the profile
    bool inCache;
    // Has no effect when part is set, because buildProfileCategories tests part first.
    EntryKind kind;
    // Starts with a slash, since it is appended to the folder as it stands. Without the slash the
    // last folder name and the pattern would run together.
    const char* literal;
    // A file several categories share: only this part of it (see SharedTraces).
    SharedTraces::Part part = SharedTraces::Part::None;
};

// The position in this list is the category number used by both Chrome tables. Inserting or moving
// a label means renumbering the rows of both, and a longer list also leaves room for fewer
// profiles, because profileIdFits counts the categories.
const LabelDef kChromeLabels[] = {
    kCookies,
    kSession,
    {"Tabs", "Onglets", "タブ", "Registerkarten", "Pestañas", "Schede", "Tabbladen"},
    {"Form Values", "Valeurs du formulaire", "フォームの値", "Formularwerte", "Valores del formulario",
     "Valori del modulo", "Formulierwaarden"},
    kInternetCache,
    kHistory,
    kPageIcon,
    kTopSites,
    kSavedLogin,
    kBookmarks,
    kDownloadList,
};

// For the Default profile with the home folder /Users/a, the row {5, true, Folders, "/Cache*"}
// becomes a search for folders matching /Users/a/Library/Caches/Google/Chrome/Default/Cache*,
// while {1, false, Files, "/Cookies*"} looks below Library/Application
// Support/Google/Chrome/Default. The pattern "/History*" stands under categories 6, 8 and 11, so
// these three name the same files here.
const ProfileEntry kChromeEntries[] = {
    {1, false, Files, "/Cookies*"},
    {1, false, Path, "/Local Storage/*"},
    {1, false, Path, "/Service Worker/*"},
    {1, false, Path, "/File System/*"},
    {1, false, Files, "/Origin Bound Certs*"},
    {2, false, Files, "/Session*"},
    {2, false, Path, "/Session Storage/*"},
    {2, false, Files, "/Sessions/Session*"},
    {3, false, Files, "/Tabs*"},
    {3, false, Files, "/Sessions/Tabs*"},
    {4, false, Files, "/Web Data*"},
    {5, false, Path, "/GPUCache/*"},
    {5, true, Folders, "/Cache*"},
    {6, false, Files, "/History*"},
    {6, false, Path, "/Visited Links"},
    {6, false, Files, "/Shortcuts*"},
    {7, false, Files, "/Favicons*"},
    {8, false, Files, "/Top Sites*"},
    {8, false, Files, "/History*"},
    {9, false, Files, "/Login Data*"},
    {10, false, Files, "/Bookmarks*"},
    {11, false, Path, "/Download Service/*"},
    {11, false, Path, "/shared_proto_db/*"},
    {11, false, Files, "/DownloadMetadata*"},
    {11, false, Files, "/History*"},
};

// Chrome on Linux keeps its profiles alike; newer versions moved the cookies
// into the profile's "Network" folder, and its disk cache lies in the cache
// folder (~/.cache/google-chrome/<profile>/Cache). History, Top Sites and
// Download List each take their own part of the one History database (and
// its journal), never the whole file.
const ProfileEntry kChromeEntriesLinux[] = {
    {1, false, Files, "/Cookies*"},          {1, false, Files, "/Network/Cookies*"},
    {1, false, Path, "/Local Storage/*"},    {1, false, Path, "/Service Worker/*"},
    {1, false, Path, "/File System/*"},      {1, false, Files, "/Origin Bound Certs*"},
    {2, false, Files, "/Session*"},          {2, false, Path, "/Session Storage/*"},
    {2, false, Files, "/Sessions/Session*"}, {3, false, Files, "/Tabs*"},
    {3, false, Files, "/Sessions/Tabs*"},    {4, false, Files, "/Web Data*"},
    {5, false, Path, "/GPUCache/*"},         {5, true, Folders, "/Cache*"},
    {5, true, Folders, "/Code Cache*"},
    {6, false, Path, "/History", Part::ChromeHistory},
    {6, false, Path, "/History Provider Cache"},
    {6, false, Path, "/Visited Links"},      {6, false, Files, "/Shortcuts*"},
    {7, false, Files, "/Favicons*"},         {8, false, Files, "/Top Sites*"},
    {8, false, Path, "/History", Part::ChromeTopSites},
    {9, false, Files, "/Login Data*"},
    {10, false, Files, "/Bookmarks*"},       {11, false, Path, "/Download Service/*"},
    {11, false, Path, "/shared_proto_db/*"}, {11, false, Files, "/DownloadMetadata*"},
    {11, false, Path, "/History", Part::ChromeDownloads},
};

// Shared by the macOS and Linux tables below. The numbering differs from Chrome's: 2 is the
// download list here and 4 the history, so rows can't be copied from one browser's table to the
// other's.
const LabelDef kFirefoxLabels[] = {
    kCookies, kDownloadList, kInternetCache, kHistory, kFormValues, kBookmarks, kSession, kSavedLogin,
};

// Downloads, history and bookmarks (2, 4 and 6) all name places.sqlite*, because Firefox keeps the
// three in one database. The star also takes in the files SQLite puts beside it, such as
// places.sqlite-wal.
const ProfileEntry kFirefoxEntries[] = {
    {1, false, Files, "/cookies.sqlite*"}, {2, false, Files, "/downloads*"},
    {2, false, Files, "/places.sqlite*"},  {3, true, Folders, "/Cache*"},
    {4, false, Files, "/places.sqlite*"},  {5, false, Files, "/formhistory*"},
    {6, false, Files, "/places.sqlite*"},  {6, false, Path, "/bookmarkbackups/*"},
    {7, false, Files, "/session*"},        {7, false, Path, "/sessionstore-backups/*"},
    {8, false, Path, "/signons.sqlite"},   {8, false, Path, "/logins.json"},
    {8, false, Files, "/logins*"},
};

// The same on Linux; current versions keep the sites' icons apart from the
// history, in favicons.sqlite. History, bookmarks and downloads live in one
// database, places.sqlite: each category erases its own part of it.
const ProfileEntry kFirefoxEntriesLinux[] = {
    {1, false, Files, "/cookies.sqlite*"},
    {2, false, Files, "/downloads*"},
    {2, false, Path, "/places.sqlite", Part::PlacesDownloads},
    {3, true, Folders, "/Cache*"},
    {4, false, Path, "/places.sqlite", Part::PlacesHistory},
    {4, false, Files, "/favicons.sqlite*"},
    {5, false, Files, "/formhistory*"},
    {6, false, Path, "/places.sqlite", Part::PlacesBookmarks},
    {6, false, Path, "/bookmarkbackups/*"},
    {7, false, Files, "/session*"},
    {7, false, Path, "/sessionstore-backups/*"},
    {8, false, Path, "/signons.sqlite"},
    {8, false, Path, "/logins.json"},
    {8, false, Files, "/logins*"},
};

// ---- browsers without profiles: patterns under the home folder, by category id ----

#define OA "/Library/Application Support/com.operasoftware.Opera"
// The compiler joins neighbouring string literals, so OP "/wand.dat" is the single text
// "/Library/Preferences/Opera Preferences/wand.dat". This works with a macro but not with a
// constant, and the names are undefined again right after the table.
#define OP "/Library/Preferences/Opera Preferences"

// Both Opera tables use these labels. The first stands for id 3001 and the last, the eleventh, for
// 3011, so the order here and the ids in the rows have to change together.
const LabelDef kOperaLabels[] = {
    kCookies,
    kDownloadList,
    kInternetCache,
    kPageHistory,
    kBookmarks,
    {"Login Data", "Données de connexion", "ログインデータ", "Anmeldedaten", "Datos de inicio de sesión",
     "Dati di accesso", "Inloggegevens"},
    {"Typed History", "Historique des saisies", "入力履歴", "Eingabeverlauf", "Historial de escritura",
     "Cronologia delle digitazioni", "Invoergeschiedenis"},
    {"Icons & Thumbnails", "Icônes et vignettes", "アイコンとサムネイル", "Symbole und Miniaturansichten",
     "Iconos y miniaturas", "Icone e miniature", "Pictogrammen & miniaturen"},
    {"Blocked Content", "Contenu bloqué", "ブロックされたコンテンツ", "Blockierter Inhalt",
     "Contenido bloqueado", "Contenuto bloccato", "Geblokkeerde inhoud"},
    kSession,
    {"Stash", "Réserve", "スタッシュ", "Zwischenlager", "Reserva", "Riserva", "Voorraad"},
};

// " Data" is matched anywhere in a file's name: it stands for "Login Data",
// "Web Data" and their journals.
const EntryDef kOperaEntries[] = {
    {3001, Home, Path, OP "/cookies4.dat"},
    {3001, Home, Files, OA "/Cookies*"},
    {3001, Home, Files, OA "/Origin Bound Certs*"},
    {3001, Home, Path, OA "/Local Storage/*"},
    {3001, Home, Path, OA "/Service Worker/*"},
    {3001, Home, Path, OA "/File System/*"},
    {3001, Home, Path, OA "/Default/Cookies/*"},
    {3001, Home, Path, OA "/Default/Cookies-journal/*"},
    {3001, Home, Path, "/Library/Caches/Opera/cache/*"},

    {3002, Home, Path, OP "/download.dat"},
    {3002, Home, Path, OA "/shared_proto_db/*"},
    {3002, Home, Path, OA "/Default/History"},
    {3002, Home, Path, OA "/Default/shared_proto_db/*"},
    {3002, Home, Files, OA "/History*"},

    {3003, Home, Path, "/Library/Caches/Opera/cache/*"},
    {3003, Home, Path, "/Library/Caches/com.operasoftware.Opera/Default/*"},
    {3003, Home, Folders, "/Library/Caches/com.operasoftware.Opera/Cache*"},

    {3004, Home, Path, OP "/global_history.dat"},
    {3004, Home, Files, OA "/History*"},
    {3004, Home, Files, OA "/Shortcuts*"},
    {3004, Home, Files, OA "/Visited Links*"},
    {3004, Home, Files, OA "/Default/History-journal"},

    {3005, Home, Path, OP "/bookmarks.adr"},
    {3005, Home, Files, OA "/Default/Bookmarks*"},

    {3006, Home, Path, OP "/wand.dat"},
    {3006, Home, Containing, OA "/ Data"},

    {3007, Home, Path, OP "/typed_history.xml"},

    {3008, Home, Files, "/Library/Caches/Opera/icons/*.ico"},
    {3008, Home, Path, "/Library/Caches/Opera/thumbnails/*"},
    {3008, Home, Files, OA "/thumbnails.db*"},
    {3008, Home, Files, OA "/Favicons/*"},
    {3008, Home, Files, OA "/Default/thumbnails.db"},
    {3008, Home, Files, OA "/Default/Favicons"},

    {3009, Home, Path, OP "/urlfilter.ini"},

    {3010, Home, Files, OA "/session*"},
    {3010, Home, Files, OA "/Tabs*"},
    {3010, Home, Files, OA "/Local State*"},
    {3010, Home, Path, OP "/global_history.dat"},
    {3010, Home, Files, OA "/History*"},
    {3010, Home, Files, OA "/Shortcuts*"},
    {3010, Home, Files, OA "/Sessions/session/*"},
    {3010, Home, Files, OA "/Default/session"},
    {3010, Home, Files, OA "/Default/Tabs"},
    {3010, Home, Files, OA "/Default/Local State"},
    {3010, Home, Files, OA "/Default/Sessions/session"},
    {3010, Home, Files, OA "/Visited Links*"},

    {3011, Home, Files, OA "/Default/stash.db"},
};

#undef OA
#undef OP

// Opera for Linux is built like Chrome but keeps its one profile directly in
// its settings folder (~/.config/opera) and its disk cache in ~/.cache/opera.
#define OL "/opera"

// Rows with a part share the database "History" without overlapping: 3002 takes the downloads and
// 3004 the visited pages. No row carries the id 3009, yet buildFixedCategories goes by the labels
// and still adds the record for blocked content.
const EntryDef kOperaEntriesLinux[] = {
    {3001, Config, Files, OL "/Cookies*"},         {3001, Config, Files, OL "/Network/Cookies*"},
    {3001, Config, Path, OL "/Local Storage/*"},   {3001, Config, Path, OL "/Service Worker/*"},
    {3001, Config, Path, OL "/File System/*"},

    {3002, Config, Path, OL "/shared_proto_db/*"},
    {3002, Config, Path, OL "/History", Part::ChromeDownloads},

    {3003, Cache, Folders, OL "/Cache*"},          {3003, Config, Path, OL "/GPUCache/*"},

    {3004, Config, Path, OL "/History", Part::ChromeHistory},
    {3004, Config, Files, OL "/Shortcuts*"},
    {3004, Config, Files, OL "/Visited Links*"},

    {3005, Config, Files, OL "/Bookmarks*"},

    {3006, Config, Containing, OL "/ Data"},

    {3007, Config, Files, OL "/Shortcuts*"},

    {3008, Config, Files, OL "/Favicons*"},        {3008, Config, Files, OL "/Top Sites*"},

    {3010, Config, Files, OL "/Current Session"},  {3010, Config, Files, OL "/Current Tabs"},
    {3010, Config, Files, OL "/Last Session"},     {3010, Config, Files, OL "/Last Tabs"},
    {3010, Config, Path, OL "/Sessions/*"},        {3010, Config, Path, OL "/Session Storage/*"},

    {3011, Config, Files, OL "/stash.db*"},
};

#undef OL

// Ten labels for the ids 4001 to 4010. The seventh, Last Session, belongs to 4007 and is a
// separate text from the kSession label that Chrome, Firefox and Opera use.
const LabelDef kSafariLabels[] = {
    kCookies,
    kDownloadList,
    kInternetCache,
    kHistory,
    kFormValues,
    kPageIcon,
    {"Last Session", "Dernière session", "最後のセッション", "Letzte Sitzung", "Última sesión",
     "Ultima sessione", "Laatste sessie"},
    kBookmarks,
    kTopSites,
    {"Reading List", "Liste de lecture", "読書リスト", "Leseliste", "Lista de lectura", "Lista di lettura",
     "Leeslijst"},
};

// Cookies lists the cookie files only: the keychains next to them hold the
// user's passwords and certificates, which no trace erasure may touch.
const EntryDef kSafariEntries[] = {
    {4001, Home, Second, "/Library/Cookies/Cookies.plist"},
    {4001, Home, Files, "/Library/Cookies/com.apple.safari*"},
    {4001, Home, Files, "/Library/Safari/Databases/___IndexedDB/*"},
    {4001, Home, Files, "/Library/Cookies/Cookies.binarycookies"},

    {4002, Home, Second, "/Library/Safari/Downloads.plist"},

    {4003, Home, Files, "/Library/Caches/com.apple.Safari/Cache.db*"},
    {4003, Home, Path, "/Library/Safari/LocalStorage/*"},
    {4003, Home, Path, "/Library/Caches/com.apple.Safari/com.apple.Safari.SafeBrowsing/*"},
    {4003, Home, Path, "/Library/Caches/com.apple.Safari/fsCachedData/*"},
    {4003, Home, Path, "/Library/Containers/com.apple.Safari/Data/Library/Caches/*"},

    {4004, Home, Files, "/Library/Safari/History*"},
    {4004, Home, Path, "/Library/Safari/History.db"},
    {4004, Home, Path, "/Library/Safari/History.db-lock"},
    {4004, Home, Path, "/Library/Safari/History.db-shm"},
    {4004, Home, Path, "/Library/Safari/History.db-wal"},

    {4005, Home, Path, "/Library/Safari/Form Values"},
    {4005, Home, Files, "/Library/Safari/AutoFillCorrections*"},

    {4006, Home, Path, "/Library/Caches/com.apple.Safari/Webpage Previews/*"},
    {4006, Home, Folders, "/Library/Safari/icon*"},
    {4006, Home, Path, "/Library/Safari/WebpageIcons.db"},

    {4007, Home, Files, "/Library/Safari/History*"},
    {4007, Home, Path, "/Library/Safari/LastSession.plist"},
    {4007, Home, Path, "/Library/Safari/RecentlyClosedTabs.plist"},
    {4007, Home, Path,
     "/Library/Containers/com.apple.Safari/Data/Library/Preferences/com.apple.Safari.plist"},

    {4008, Home, Path, "/Library/Safari/Bookmarks.plist"},
    {4008, Home, Second, "/Library/Safari/Bookmarks.plist"},
    {4008, Home, Second, "/Library/Safari/AutomaticBookmarksBackup.html"},
    {4008, Home, Path, "/Library/Safari/AutomaticBookmarksBackup.html"},

    {4009, Home, Path, "/Library/Safari/TopSites.plist"},
    {4009, Home, Path, "/Library/Caches/com.apple.WebKit.PluginProcess"},
    {4009, Home, Path, "/Library/Preferences/com.apple.Safari.LSSharedFileList.plist"},
    {4009, Home, Path, "/Library/Preferences/com.apple.Safari.RSS.plist"},
    {4009, Home, Path, "/Library/Saved Application State/com.apple.Safari.savedState"},
    {4009, Home, Path, "/Library/Caches/com.apple.Safari/Webpage Previews/*"},

    {4010, Home, Path, "/Library/Safari/ReadingListArchives/*"},
    {4010, Home, Path, "/Library/Safari/Bookmarks.plist"},
};

// The common start of the iCab file names. Its own folder is part of the text, so IP "/iCab 4
// History" lies in the folder iCab below Library/Preferences.
#define IP "/Library/Preferences/iCab"

const LabelDef kICabLabels[] = {
    kCookies,
    kBookmarks,
    {"Download list", "Liste de téléchargement", "ダウンロードリスト", "Downloadliste", "Lista de descargas",
     "Lista di download", "Downloadlijst"},
    kInternetCache,
    kPageHistory,
    {"Auto Save Session", "Session de sauvegarde automatique", "自動保存セッション", "Autosave-Sitzung",
     "Sesión de guardado automático", "Sessione di salvataggio automatico", "Automatische opslagsessie"},
    kTopSites,
};

// Most categories list the files of both iCab 4 and iCab 6, whose names carry the number. The
// cache, 7004, is the exception: its two rows name a folder without a number in it.
const EntryDef kICabEntries[] = {
    {7001, Home, Path, IP "/iCab 4 Cookies"},
    {7001, Home, Path, IP "/iCab 6 Cookies"},
    {7002, Home, Files, IP "/iCab 4 Bookmarks*"},
    {7002, Home, Files, IP "/iCab 6 Bookmarks*"},
    {7003, Home, Path, IP "/iCab 4 Downloads"},
    {7003, Home, Path, IP "/iCab 6 Downloads"},
    {7004, Home, Files, "/Library/Caches/iCab/Cache.db*"},
    {7004, Home, Path, "/Library/Caches/iCab/fsCachedData/*"},
    {7005, Home, Path, IP "/iCab 4 History"},
    {7005, Home, Path, IP "/iCab 6 History"},
    {7006, Home, Path, IP "/iCab 4 AutoSaveSession"},
    {7006, Home, Path, IP "/iCab 6 AutoSaveSession"},
    {7007, Home, Path, IP "/iCab 4 TopTen"},
    {7007, Home, Path, IP "/iCab 6 TopTen"},
};

#undef IP

// Takes the array by reference, so the length comes from its type. Handing it a pointer does not
// compile, which rules out a wrong count when a table is passed on by mistake as a plain pointer.
template <typename T, std::size_t N> constexpr int countOf(const T (&)[N])
{
    return int(N);
}

// The categories of a browser without profiles: ids appId + 1 onward, in label order.
void buildFixedCategories(internetactivity& catalog, int appId, const LabelDef* labels, int count,
                          const EntryDef* entries, std::size_t entryCount)
{
    // Runs over the labels, not over the rows, so a label without any matching row still gets its
    // record. For Safari, c = 4 takes labels[3], History, and the id 4000 + 4 = 4004.
    for (int c = 1; c <= count; ++c) {
        // Has to come before AddLabelledCategory, which is given no paths and so depends on what
        // has been assembled in the catalog up to then.
        catalog.AssembleCategory(entries, entryCount, appId + c);
        catalog.AddLabelledCategory(labels[c - 1], appId, appId + c);
    }
    // Keeps the matches found for this browser from being carried into the next one.
    catalog.m_matchList.clear();
}

// The record of category id in the records built so far, or null.
APPLICATIONINFO* categoryRecord(internetactivity& catalog, int id)
{
    // Looks from the front and returns the first record with the id. The result points into
    // m_recordList itself, so that changes reach the stored record; use it before another record
    // is appended, since growing the list may move its elements.
    for (APPLICATIONINFO& record : catalog.m_recordList) {
        if (record.id == id)
            return &record;
    }
    return nullptr;
}

// Two categories that name one file no part of which is only one's: the
// page ticks them together and says so on each.
void tieCategories(internetactivity& catalog, int first, int second)
{
    // Both records are looked up before either is changed. If one is missing, neither is touched,
    // so a tie can't end up pointing one way only.
    APPLICATIONINFO* a = categoryRecord(catalog, first);
    APPLICATIONINFO* b = categoryRecord(catalog, second);
    if (!a || !b)
        return;
    a->tiedWith = second;
    b->tiedWith = first;
    // The notes are crossed: the first category's note names the second, and the other way round.
    // Tying 3004 and 3007 puts the name of the typed history on the page history.
    a->note = SharedTraces::tiedNote(b->name);
    b->note = SharedTraces::tiedNote(a->name);
}

// The categories of one profile from its data and cache folders. Without a
// home folder both are empty and the categories stay without paths. The
// first category is the cookies, which take the sites' stored data along.
void buildProfileCategories(internetactivity& catalog, const APPUSERPROFILE& profile, const LabelDef* labels,
                            int count, const ProfileEntry* entries, int entryCount, const QString& dataFolder,
                            const QString& cacheFolder, bool cookiesTakeSiteData = false)
{
    // Goes through the whole table once for each category, so the rows of a category need not
    // stand together. The tables are short enough for this to cost little.
    for (int c = 1; c <= count; ++c) {
        // Starts the category with no paths. Without this it would also carry those of the
        // category before it, and erasing the history could then take the cookies along.
        catalog.ClearPathList();
        // The test for an empty data folder is what keeps the patterns from being used on their
        // own: "/Cookies*" with nothing in front would point to the root of the file system. It
        // covers the cache rows as well, even if cacheFolder is not empty.
        for (int i = 0; i < entryCount && !dataFolder.isEmpty(); ++i) {
            const ProfileEntry& e = entries[i];
            if (e.category != c)
                continue;
            // The literals are read as Latin-1, so a pattern with characters beyond that needs
            // another conversion.
            const QString full = (e.inCache ? cacheFolder : dataFolder) + QLatin1String(e.literal);
            // A row with a part is handled here whatever its kind says. {6, false, Path,
            // "/History", Part::ChromeHistory} therefore ends up in AppendPart, and the whole file
            // is not added by AppendPath.
            if (e.part != Part::None)
                catalog.AppendPart(e.part, full);
            else if (e.kind == Files || e.kind == Folders)
                catalog.FindFileFolder(full, e.kind == Folders);
            else
                catalog.AppendPath(full, e.kind);
        }
        // The profile is the parent, so the categories hang below it and not directly below the
        // browser. The record is added even when no path was found.
        catalog.AddLabelledCategory(labels[c - 1], profile.id, profile.id + c);
        // Has to follow AddLabelledCategory, because last() must be the cookie record just added.
        // Chrome passes true; Firefox leaves the default, as its cookie category lists nothing but
        // the cookie database.
        if (c == 1 && cookiesTakeSiteData)
            catalog.m_recordList.last().note = SharedTraces::siteDataNote();
    }
}

// True when a profile with this id and its categories stay inside the browser's id block.
bool profileIdFits(int browserId, int profileId, int categoryCount)
{
    // The highest id in use is that of the last category, profileId + categoryCount. It must stay
    // below the first id after the browser's block; reaching that id already counts as too far, or
    // the records would run into the next block.
    return profileId + categoryCount < browserId + kBrowserIdBlock;
}

// True when path lies inside home, also after following any link on the way.
bool insideHome(const QString& path, const QString& home)
{
    // Resolves ".." and doubled slashes before the comparison. With the home folder /home/a, the
    // path /home/a/.mozilla/firefox/../../../b starts with the right text but cleans to /home/b
    // and is refused.
    const QString clean = QDir::cleanPath(path);
    // The added slash keeps /home/ab from passing as part of /home/a, and it also means that the
    // home folder itself does not count as inside. home is compared as given, so it must be
    // absolute and without a slash at the end.
    if (!clean.startsWith(home + QLatin1Char('/')))
        return false;
    const QString real = QFileInfo(clean).canonicalFilePath();
    if (real.isEmpty())
        return true; // not there (yet): nothing to follow
    // The home folder may be reached through a link itself. If /home/a leads to /data/a, a profile
    // resolves to /data/a/..., which matches the resolved home but not the plain one.
    const QString realHome = QFileInfo(home).canonicalFilePath();
    return realHome.isEmpty() || real.startsWith(realHome + QLatin1Char('/'));
}

// The profile folders Chrome lists in its "Local State" file, or nothing
// (ok false) when the file is missing or not the expected document.
QStringList chromeLocalStateProfiles(const QString& localStatePath, bool* ok)
{
    // 16 MiB, or 16777216 bytes. A larger file is treated like a missing one, which sends the
    // caller to its folder listing.
    constexpr qint64 kMaxLocalState = 16 * 1024 * 1024;
    *ok = false;
    QFile file(localStatePath);
    // For a missing file size() is 0, so the first test lets it through and open() then fails.
    // Testing the size first keeps an oversized file from being read into memory.
    if (file.size() > kMaxLocalState || !file.open(QIODevice::ReadOnly))
        return {};
    // As much as the file holds (read whole, not into a buffer of the limit).
    const QByteArray text = file.readAll();
    // Tests again what was really read, because the file can grow between the first test and the
    // reading.
    if (text.size() > kMaxLocalState)
        return {};
    // Needs no error test of its own. Text that is not JSON gives a null document, and a missing
    // or wrongly typed "profile" or "info_cache" gives an empty object, so every failure arrives
    // at the one isEmpty() test below.
    const QJsonDocument doc = QJsonDocument::fromJson(text);
    const QJsonObject cache =
        doc.object().value(QLatin1String("profile")).toObject().value(QLatin1String("info_cache")).toObject();
    if (cache.isEmpty())
        return {};
    *ok = true;
    // The keys are the folder names, such as "Default" or "Profile 1". They come sorted as text,
    // so "Profile 10" stands before "Profile 2", and the caller gives out ids in that order.
    return cache.keys();
}

} // namespace

// Enters a profile twice: in m_profileList for the later pass that builds its categories, and as a
// record below the browser. dataFolder and cacheFolder are not set here; the caller has to fill
// them in on m_profileList.last() straight after the call, otherwise buildProfileCategories finds
// an empty data folder and adds no paths.
bool internetactivity::CreateProfileList(const QString& name, const QString& folder, int parentId, int id,
                                         bool absolute)
{
    APPUSERPROFILE profile;
    profile.name = name;
    profile.folder = folder;
    profile.parentId = parentId;
    profile.id = id;
    profile.absolute = absolute;
    m_profileList.append(profile);
    // The path list is empty because the profile's record is just a heading; its paths belong to
    // the categories below it.
    return SetUninstallIntAppAttributes(name, QVector<PATHINFO>(), parentId, id,
                                        QStringLiteral(":/images/images/Applications/profile_users.png"),
                                        true);
}

// Chrome and Firefox share the one profile list and walk all of it when they build categories.
// Each therefore ends with this call, or Firefox would build its categories for Chrome's profiles
// too.
bool internetactivity::FreeAppUserProfileList()
{
    m_profileList.clear();
    return true;
}

bool internetactivity::InetrnetApplicationList(int parentId)
{
    // Both tables must have the same number of rows. Arrays of one type can be chosen between and
    // still be walked by the loop; with different lengths they would turn into pointers, and the
    // loop would no longer compile. A browser added to one table therefore needs a row in the
    // other, if need be with empty steps as Safari has on Linux.
    for (const BrowserDef& browser : OnMacOSTables() ? kBrowsers : kBrowsersLinux) {
        if (DetectApplication(browser.name, browser.steps, parentId, browser.id,
                              QLatin1String(browser.icon))) {
            // Has to be set before addList runs, since the list method has no other way to learn
            // the sandbox names of its browser.
            m_flatpak = browser.flatpak;
            m_snap = browser.snap;
            (this->*browser.addList)();
            // Reset so that work done after this browser does not still see its sandbox names.
            m_flatpak = m_snap = nullptr;
        }
    }
    return true;
}

namespace {

// One installation's browser folders: its data folder, the folder its caches
// go to, and the sandbox it lives in (empty for the plain folders).
struct BrowserFolders
{
    // Empty when there is no home folder on macOS. AddListForGoogleChrome then lists the default
    // profile without looking for others.
    QString data;
    QString cache;
    QString tag;
};

// A profile's label, with the sandbox named when it is not the plain installation.
QString profileLabel(const QString& name, const QString& tag)
{
    // The name DEFAULT with the tag x gives "DEFAULT (x)", which keeps profiles of the same name
    // apart when a browser is installed in more than one way.
    return tag.isEmpty() ? name : name + QStringLiteral(" (") + tag + QLatin1Char(')');
}

} // namespace

// Works in two passes: first all profiles of all installations are collected and recorded, then
// the categories are built for each. The profile records thus stand together right after the
// browser, ahead of any category.
bool internetactivity::AddListForGoogleChrome()
{
    constexpr int kChrome = 1000;
    const int categoryCount = countOf(kChromeLabels);
    const QString home = HomePath();
    QVector<BrowserFolders> installs;
    if (OnMacOSTables()) {
        // Without a home folder the data folder stays empty on purpose, not "/Library/...". The
        // cache path is built regardless but goes unused, as buildProfileCategories adds nothing
        // for an empty data folder.
        installs.append(
            {home.isEmpty() ? QString() : home + QStringLiteral("/Library/Application Support/Google/Chrome"),
             home + QStringLiteral("/Library/Caches/Google/Chrome"), QString()});
    } else {
        for (const DataRoot& root : DataRoots())
            installs.append({root.config + QStringLiteral("/google-chrome"),
                             root.cache + QStringLiteral("/google-chrome"), root.tag});
    }

    // Counts the profiles of all installations together, so a sandbox's profiles carry on the
    // numbering and no id is given out twice.
    int n = 0;
    // Returns false when the browser's id block has no room for another profile; nothing is
    // recorded then and n stays as it was. The callers stop at that point.
    auto addProfile = [&](const BrowserFolders& install, const QString& name, const QString& folder) {
        // The + 1 keeps the first profile off the browser's own id. The categories take the ids
        // directly above the profile's, so kProfileIdStep has to be greater than their number, 11
        // for Chrome, or they would run into the next profile.
        const int id = kChrome + kProfileIdStep * (n + 1);
        if (!profileIdFits(kChrome, id, categoryCount))
            return false;
        CreateProfileList(profileLabel(name, install.tag), folder, kChrome, id, false);
        // An empty data folder is passed on as empty. Joining it anyway would give "/Default",
        // which is no longer empty and would get past the test in buildProfileCategories.
        m_profileList.last().dataFolder =
            install.data.isEmpty() ? QString() : install.data + QLatin1Char('/') + folder;
        m_profileList.last().cacheFolder = install.cache + QLatin1Char('/') + folder;
        ++n;
        return true;
    };

    for (const BrowserFolders& install : qAsConst(installs)) {
        // The default profile of the plain installation is listed even before
        // Chrome has made it; a sandbox only when Chrome keeps data there.
        if (!install.tag.isEmpty() && !QFileInfo(install.data).isDir())
            continue;
        if (!addProfile(install, QStringLiteral("DEFAULT"), QStringLiteral("Default")))
            break;
        if (install.data.isEmpty())
            continue;
        // The profiles Chrome itself keeps in "Local State"; a folder listing
        // when that file is missing or unreadable.
        bool fromLocalState = false;
        // May contain "Default" as well, which has been added above; the name filter in the loop
        // below drops it.
        QStringList names =
            chromeLocalStateProfiles(install.data + QStringLiteral("/Local State"), &fromLocalState);
        if (!fromLocalState) {
            // Lists the direct subfolders, without going deeper. Links are left out here, in line
            // with the test that names from "Local State" have to pass below.
            QDirIterator it(install.data, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
            while (it.hasNext()) {
                it.next();
                names.append(it.fileName());
            }
        }
        // The name must begin with "profile" in any case, so "Profile 1" is taken, while
        // "Default", "Guest Profile" and "System Profile" are passed over along with Chrome's
        // other folders.
        for (const QString& folder : qAsConst(names)) {
            // A profile is a real folder directly in the data folder; a name
            // that is not a plain folder name never becomes a path.
            if (!folder.startsWith(QLatin1String("profile"), Qt::CaseInsensitive) ||
                folder.contains(QLatin1Char('/')))
                continue;
            // "Local State" can name a folder that no longer exists, so the disk is asked as well.
            // isDir() follows links, which is why a link needs the second test.
            const QFileInfo info(install.data + QLatin1Char('/') + folder);
            if (!info.isDir() || info.isSymLink())
                continue;
            // The label is put in capitals, "PROFILE 1", but the folder keeps its spelling because
            // paths are built from it. The break leaves the inner loop alone; for a further
            // installation the next addProfile fails too, as n has not changed, and that ends the
            // outer loop.
            if (!addProfile(install, folder.toUpper(), folder))
                break;
        }
    }

    // Adds to m_recordList while it reads m_profileList, so the list being walked does not change
    // under the loop.
    for (const APPUSERPROFILE& profile : qAsConst(m_profileList)) {
        if (OnMacOSTables())
            buildProfileCategories(*this, profile, kChromeLabels, categoryCount, kChromeEntries,
                                   countOf(kChromeEntries), profile.dataFolder, profile.cacheFolder, true);
        else
            buildProfileCategories(*this, profile, kChromeLabels, categoryCount, kChromeEntriesLinux,
                                   countOf(kChromeEntriesLinux), profile.dataFolder, profile.cacheFolder, true);
    }
    m_matchList.clear();
    return FreeAppUserProfileList();
}

// Takes its profiles from profiles.ini and, unlike Chrome, lists no default profile when nothing
// is found: without that file or a home folder the browser gets no categories at all.
bool internetactivity::AddListForMozillaFirefox()
{
    constexpr int kFirefox = 2000;
    const int categoryCount = countOf(kFirefoxLabels);
    const QString home = HomePath();
    QVector<BrowserFolders> installs;
    if (OnMacOSTables()) {
        installs.append({home + QStringLiteral("/Library/Application Support/Firefox"),
                         home + QStringLiteral("/Library/Caches/Firefox"), QString()});
    } else {
        // Firefox keeps its profiles in ~/.mozilla/firefox; newer versions
        // start new users in the settings folder instead.
        for (const DataRoot& root : DataRoots()) {
            // Both places are tried for each root and share its cache folder and tag. Where both
            // hold a profiles.ini, the profiles of both are listed.
            for (const QString& data : {root.home + QStringLiteral("/.mozilla/firefox"),
                                        root.config + QStringLiteral("/mozilla/firefox")})
                installs.append({data, root.cache + QStringLiteral("/mozilla/firefox"), root.tag});
        }
    }

    int n = 0;
    for (const BrowserFolders& install : qAsConst(installs)) {
        const QString& data = install.data;
        const QString& caches = install.cache;
        QFile ini(data + QStringLiteral("/profiles.ini"));
        // A missing profiles.ini is the normal case for most of the places tried, so it leads on
        // to the next one and is not treated as an error.
        if (home.isEmpty() || !ini.open(QIODevice::ReadOnly))
            continue;
        QTextStream in(&ini);
        // Without this the text would be read in the system's own encoding, and profile names or
        // paths with accented letters could come out wrong.
        in.setCodec("UTF-8");
        QString name;
        QString line;
        // Reads line by line and pays no heed to section headings. The name is held until a path
        // follows, so "Name=" has to stand before "Path=" within a profile. "Name=work" and then
        // "Path=abc.work" give a profile labelled work in the folder abc.work.
        while (in.readLineInto(&line)) {
            if (line.startsWith(QLatin1String("Name="))) {
                // Both "Name=" and "Path=" are five characters long, which is why the same 5 cuts
                // off either one.
                name = line.mid(5);
                continue;
            }
            if (!line.startsWith(QLatin1String("Path=")))
                continue;
            const QString value = line.mid(5);
            // Worked out from n, which rises when a profile is accepted. One that is skipped below
            // therefore leaves no gap in the ids.
            const int id = kFirefox + kProfileIdStep * (n + 1);
            if (!profileIdFits(kFirefox, id, categoryCount))
                break;
            if (value.isEmpty())
                continue;
            // A relative path lies in the Firefox folder (its cache in the
            // Firefox cache folder); an absolute one is the profile itself.
            // Either way the profile must stay inside the home folder.
            const bool absolute = QDir::isAbsolutePath(value);
            // A relative folder gets a slash in front here, whereas Chrome's folders are stored
            // without one. With Path=abc.work the data folder becomes .../firefox/abc.work and the
            // cache folder the same name below caches.
            const QString folder = absolute ? QDir::cleanPath(value) : QLatin1Char('/') + value;
            const QString base = absolute ? folder : data + folder;
            // An absolute profile uses its own folder as cache folder too, so the "/Cache*"
            // pattern is searched inside the profile.
            const QString cache = absolute ? folder : caches + folder;
            // Data and cache are tested separately, because they lie in different folders and
            // either one may lead out of the home folder through a link.
            if (!insideHome(base, home) || !insideHome(cache, home))
                continue;
            CreateProfileList(profileLabel(name, install.tag), folder, kFirefox, id, absolute);
            // Stores the cleaned form, the same one insideHome compared, so that the paths built
            // from it contain no "..".
            m_profileList.last().dataFolder = QDir::cleanPath(base);
            m_profileList.last().cacheFolder = QDir::cleanPath(cache);
            ++n;
        }
    }

    for (const APPUSERPROFILE& profile : qAsConst(m_profileList)) {
        if (OnMacOSTables())
            buildProfileCategories(*this, profile, kFirefoxLabels, categoryCount, kFirefoxEntries,
                                   countOf(kFirefoxEntries), profile.dataFolder, profile.cacheFolder);
        else
            buildProfileCategories(*this, profile, kFirefoxLabels, categoryCount, kFirefoxEntriesLinux,
                                   countOf(kFirefoxEntriesLinux), profile.dataFolder, profile.cacheFolder);
    }
    m_matchList.clear();
    return FreeAppUserProfileList();
}

// Opera has no profiles here, so its categories hang directly below the browser. The tie at the
// end is for Linux: in the macOS table the typed history has a file of its own, typed_history.xml,
// and shares nothing with the page history.
bool internetactivity::AddListForOpera()
{
    if (OnMacOSTables())
        buildFixedCategories(*this, 3000, kOperaLabels, countOf(kOperaLabels), kOperaEntries,
                             sizeof kOperaEntries / sizeof kOperaEntries[0]);
    else
        buildFixedCategories(*this, 3000, kOperaLabels, countOf(kOperaLabels), kOperaEntriesLinux,
                             sizeof kOperaEntriesLinux / sizeof kOperaEntriesLinux[0]);
    // The record is looked up by id because all eleven categories exist by now and the cookies are
    // no longer the last. The note applies on both platforms, as 3001 includes "Local Storage" and
    // similar site data in either table.
    if (APPLICATIONINFO* cookies = categoryRecord(*this, 3001))
        cookies->note = SharedTraces::siteDataNote();
    // The page history and the typed history both live in "Shortcuts", whose
    // every row is an address typed and the page it led to.
    if (!OnMacOSTables())
        tieCategories(*this, 3004, 3007);
    return true;
}

// One table serves whatever the platform, since Safari has no install steps in the Linux browser
// table. The ids run from 4001 to 4010, in step with the labels.
bool internetactivity::AddListForSafari()
{
    buildFixedCategories(*this, 4000, kSafariLabels, countOf(kSafariLabels), kSafariEntries,
                         sizeof kSafariEntries / sizeof kSafariEntries[0]);
    return true;
}

// Works like Safari, with the ids 7001 to 7007. A new label at the end of kICabLabels would become
// 7008 and needs rows with that id in kICabEntries to have any paths.
bool internetactivity::AddListForiCab()
{
    buildFixedCategories(*this, 7000, kICabLabels, countOf(kICabLabels), kICabEntries,
                         sizeof kICabEntries / sizeof kICabEntries[0]);
    return true;
}
