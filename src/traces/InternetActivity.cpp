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

constexpr auto Fixed = InstallStepKind::FixedPath;
constexpr auto Key = InstallStepKind::ListKey;
constexpr auto Home = EntryBase::Home;
constexpr auto Path = EntryKind::Path;
constexpr auto Second = EntryKind::Second;
constexpr auto Files = EntryKind::Files;
constexpr auto Folders = EntryKind::Folders;
constexpr auto Containing = EntryKind::FilesContaining;

// Labels shared by several browsers.
constexpr LabelDef kCookies = {"Cookies", "Cookies", "クッキー", "Cookies", "Cookies", "Cookie", nullptr};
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
    int id;
    const char* name; // English source text in the "QApplication" context
    const char* icon;
    InstallStep steps[kMaxInstallSteps];
    bool (internetactivity::*addList)();
};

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

// ---- browsers with profiles: patterns relative to a profile's folders ----

// One pattern of a profile category: the profile's data folder or its cache folder, then the literal.
struct ProfileEntry
{
    int category; // 1-based number of the category within the profile
    bool inCache;
    EntryKind kind;
    const char* literal;
};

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

const LabelDef kFirefoxLabels[] = {
    kCookies, kDownloadList, kInternetCache, kHistory, kFormValues, kBookmarks, kSession, kSavedLogin,
};

const ProfileEntry kFirefoxEntries[] = {
    {1, false, Files, "/cookies.sqlite*"}, {2, false, Files, "/downloads*"},
    {2, false, Files, "/places.sqlite*"},  {3, true, Folders, "/Cache*"},
    {4, false, Files, "/places.sqlite*"},  {5, false, Files, "/formhistory*"},
    {6, false, Files, "/places.sqlite*"},  {6, false, Path, "/bookmarkbackups/*"},
    {7, false, Files, "/session*"},        {7, false, Path, "/sessionstore-backups/*"},
    {8, false, Path, "/signons.sqlite"},   {8, false, Path, "/logins.json"},
    {8, false, Files, "/logins*"},
};

// ---- browsers without profiles: patterns under the home folder, by category id ----

#define OA "/Library/Application Support/com.operasoftware.Opera"
#define OP "/Library/Preferences/Opera Preferences"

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

template <typename T, std::size_t N> constexpr int countOf(const T (&)[N])
{
    return int(N);
}

// The categories of a browser without profiles: ids appId + 1 onward, in label order.
void buildFixedCategories(internetactivity& catalog, int appId, const LabelDef* labels, int count,
                          const EntryDef* entries, std::size_t entryCount)
{
    for (int c = 1; c <= count; ++c) {
        catalog.AssembleCategory(entries, entryCount, appId + c);
        catalog.AddLabelledCategory(labels[c - 1], appId, appId + c);
    }
    catalog.m_matchList.clear();
}

// The categories of one profile from its data and cache folders. Without a
// home folder both are empty and the categories stay without paths.
void buildProfileCategories(internetactivity& catalog, const APPUSERPROFILE& profile, const LabelDef* labels,
                            int count, const ProfileEntry* entries, int entryCount, const QString& dataFolder,
                            const QString& cacheFolder)
{
    for (int c = 1; c <= count; ++c) {
        catalog.m_pathList.clear();
        for (int i = 0; i < entryCount && !dataFolder.isEmpty(); ++i) {
            const ProfileEntry& e = entries[i];
            if (e.category != c)
                continue;
            const QString full = (e.inCache ? cacheFolder : dataFolder) + QLatin1String(e.literal);
            if (e.kind == Files || e.kind == Folders)
                catalog.FindFileFolder(full, e.kind == Folders);
            else
                catalog.AppendPath(full, e.kind);
        }
        catalog.AddLabelledCategory(labels[c - 1], profile.id, profile.id + c);
    }
}

// True when a profile with this id and its categories stay inside the browser's id block.
bool profileIdFits(int browserId, int profileId, int categoryCount)
{
    return profileId + categoryCount < browserId + kBrowserIdBlock;
}

// True when path lies inside home, also after following any link on the way.
bool insideHome(const QString& path, const QString& home)
{
    const QString clean = QDir::cleanPath(path);
    if (!clean.startsWith(home + QLatin1Char('/')))
        return false;
    const QString real = QFileInfo(clean).canonicalFilePath();
    if (real.isEmpty())
        return true; // not there (yet): nothing to follow
    const QString realHome = QFileInfo(home).canonicalFilePath();
    return realHome.isEmpty() || real.startsWith(realHome + QLatin1Char('/'));
}

// The profile folders Chrome lists in its "Local State" file, or nothing
// (ok false) when the file is missing or not the expected document.
QStringList chromeLocalStateProfiles(const QString& localStatePath, bool* ok)
{
    constexpr qint64 kMaxLocalState = 16 * 1024 * 1024;
    *ok = false;
    QFile file(localStatePath);
    if (file.size() > kMaxLocalState || !file.open(QIODevice::ReadOnly))
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(file.read(kMaxLocalState));
    const QJsonObject cache =
        doc.object().value(QLatin1String("profile")).toObject().value(QLatin1String("info_cache")).toObject();
    if (cache.isEmpty())
        return {};
    *ok = true;
    return cache.keys();
}

} // namespace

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
    return SetUninstallIntAppAttributes(name, QVector<PATHINFO>(), parentId, id,
                                        QStringLiteral(":/images/images/Applications/profile_users.png"),
                                        true);
}

bool internetactivity::FreeAppUserProfileList()
{
    m_profileList.clear();
    return true;
}

bool internetactivity::InetrnetApplicationList(int parentId)
{
    for (const BrowserDef& browser : kBrowsers) {
        const QString name = QCoreApplication::translate("QApplication", browser.name);
        if (DetectApplication(name, browser.steps, parentId, browser.id, QLatin1String(browser.icon)))
            (this->*browser.addList)();
    }
    return true;
}

bool internetactivity::AddListForGoogleChrome()
{
    constexpr int kChrome = 1000;
    const int categoryCount = countOf(kChromeLabels);
    const QString home = HomePath();
    const QString data =
        home.isEmpty() ? QString() : home + QStringLiteral("/Library/Application Support/Google/Chrome");
    CreateProfileList(QStringLiteral("DEFAULT"), QStringLiteral("Default"), kChrome, kChrome + kProfileIdStep,
                      false);

    if (!data.isEmpty()) {
        // The profiles Chrome itself keeps in "Local State"; a folder listing
        // when that file is missing or unreadable.
        bool fromLocalState = false;
        QStringList names = chromeLocalStateProfiles(data + QStringLiteral("/Local State"), &fromLocalState);
        if (!fromLocalState) {
            QDirIterator it(data, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
            while (it.hasNext()) {
                it.next();
                names.append(it.fileName());
            }
        }
        int n = 1;
        for (const QString& folder : qAsConst(names)) {
            const int id = kChrome + kProfileIdStep * (n + 1);
            if (!profileIdFits(kChrome, id, categoryCount))
                break;
            // A profile is a real folder directly in the data folder; a name
            // that is not a plain folder name never becomes a path.
            if (!folder.startsWith(QLatin1String("profile"), Qt::CaseInsensitive) ||
                folder.contains(QLatin1Char('/')))
                continue;
            const QFileInfo info(data + QLatin1Char('/') + folder);
            if (!info.isDir() || info.isSymLink())
                continue;
            CreateProfileList(folder.toUpper(), folder, kChrome, id, false);
            ++n;
        }
    }

    for (const APPUSERPROFILE& profile : qAsConst(m_profileList)) {
        const QString cache = home + QStringLiteral("/Library/Caches/Google/Chrome/") + profile.folder;
        buildProfileCategories(*this, profile, kChromeLabels, categoryCount, kChromeEntries,
                               countOf(kChromeEntries),
                               data.isEmpty() ? QString() : data + QLatin1Char('/') + profile.folder, cache);
    }
    m_matchList.clear();
    return FreeAppUserProfileList();
}

bool internetactivity::AddListForMozillaFirefox()
{
    constexpr int kFirefox = 2000;
    const int categoryCount = countOf(kFirefoxLabels);
    const QString home = HomePath();
    const QString data = home + QStringLiteral("/Library/Application Support/Firefox");
    const QString caches = home + QStringLiteral("/Library/Caches/Firefox");

    QFile ini(data + QStringLiteral("/profiles.ini"));
    if (!home.isEmpty() && ini.open(QIODevice::ReadOnly)) {
        QTextStream in(&ini);
        in.setCodec("UTF-8");
        QString name;
        int n = 0;
        QString line;
        while (in.readLineInto(&line)) {
            if (line.startsWith(QLatin1String("Name="))) {
                name = line.mid(5);
                continue;
            }
            if (!line.startsWith(QLatin1String("Path=")))
                continue;
            const QString value = line.mid(5);
            const int id = kFirefox + kProfileIdStep * (n + 1);
            if (!profileIdFits(kFirefox, id, categoryCount))
                break;
            if (value.isEmpty())
                continue;
            // A relative path lies in the Firefox folder (its cache in the
            // Firefox cache folder); an absolute one is the profile itself.
            // Either way the profile must stay inside the home folder.
            const bool absolute = QDir::isAbsolutePath(value);
            const QString folder = absolute ? QDir::cleanPath(value) : QLatin1Char('/') + value;
            const QString base = absolute ? folder : data + folder;
            const QString cache = absolute ? folder : caches + folder;
            if (!insideHome(base, home) || !insideHome(cache, home))
                continue;
            CreateProfileList(name, folder, kFirefox, id, absolute);
            ++n;
        }
    }

    for (const APPUSERPROFILE& profile : qAsConst(m_profileList)) {
        const QString base = QDir::cleanPath(profile.absolute ? profile.folder : data + profile.folder);
        const QString cache = QDir::cleanPath(profile.absolute ? profile.folder : caches + profile.folder);
        buildProfileCategories(*this, profile, kFirefoxLabels, categoryCount, kFirefoxEntries,
                               countOf(kFirefoxEntries), base, cache);
    }
    m_matchList.clear();
    return FreeAppUserProfileList();
}

bool internetactivity::AddListForOpera()
{
    buildFixedCategories(*this, 3000, kOperaLabels, countOf(kOperaLabels), kOperaEntries,
                         sizeof kOperaEntries / sizeof kOperaEntries[0]);
    return true;
}

bool internetactivity::AddListForSafari()
{
    buildFixedCategories(*this, 4000, kSafariLabels, countOf(kSafariLabels), kSafariEntries,
                         sizeof kSafariEntries / sizeof kSafariEntries[0]);
    return true;
}

bool internetactivity::AddListForiCab()
{
    buildFixedCategories(*this, 7000, kICabLabels, countOf(kICabLabels), kICabEntries,
                         sizeof kICabEntries / sizeof kICabEntries[0]);
    return true;
}
