/*
 * Builds the entries for four chat programs from constant tables joined by number: a program's id
 * is the parent id of its categories, and a category's id opens each of its path rows.
 * ChatApplicationList() hands the program table to AddApplications() with a callback that picks
 * the method for an id. Three of those methods pass the tables on whole with their program's id;
 * the ICQ one walks the categories itself, because some of its folders have to be looked up on
 * disk.
 */
#include "traces/ChatApplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {

constexpr auto Fixed = InstallStepKind::FixedPath;
constexpr auto Key = InstallStepKind::ListKey;
constexpr auto Home = EntryBase::Home;
constexpr auto Path = EntryKind::Path;
constexpr auto Files = EntryKind::Files;

// The ids must agree with the switch in ChatApplicationList() and with the parent ids in
// kChatCategories. Messages has two fixed paths because newer macOS releases keep their own
// programs under /System/Applications. QT_TRANSLATE_NOOP only marks a name for translation; the
// text stored here stays English.
const ApplicationDef kChatApplications[] = {
    {401000,
     QT_TRANSLATE_NOOP("QApplication", "Messages"),
     ":/images/images/Applications/messages.png",
     {{Fixed, "/Applications/Messages.app"},
      {Fixed, "/System/Applications/Messages.app"},
      {Key, "Messages"}}},
    {403000,
     QT_TRANSLATE_NOOP("QApplication", "Skype"),
     ":/images/images/Applications/skype.png",
     {{Fixed, "/Applications/Skype.app"}, {Key, "Skype"}}},
    {406000,
     QT_TRANSLATE_NOOP("QApplication", "Adium"),
     ":/images/images/Applications/adium.png",
     {{Fixed, "/Applications/Adium.app"}, {Key, "Adium"}}},
    {407000,
     QT_TRANSLATE_NOOP("QApplication", "ICQ"),
     ":/images/images/Applications/icq.png",
     {{Fixed, "/Applications/ICQ.app"}, {Key, "ICQ"}}},
};

// The columns run English, French, Japanese, German, Spanish, Italian, Dutch.
constexpr LabelDef kChatHistory = {"Chat History",    "Historique des discussions", "チャット履歴",
                                   "Chatverlauf",     "Historial de chat",          "Cronologia chat",
                                   "Chatgeschiedenis"};
// "Cache" has texts of its own in Japanese, French and German only.
constexpr LabelDef kCache = {"Cache", "Cache", "キャッシュ", "Zwischenspeicher", nullptr, nullptr, nullptr};

// The closing string has one letter for each language besides English that has a text, so it must
// change together with the label: the cookies row has no Dutch text and stops at "jfdsi".
const LabelledCategoryDef kChatCategories[] = {
    {401000, 401001, kChatHistory, "jfdsin"},
    {401000,
     401002,
     {"Recent Items", "Éléments récents", "最近の項目", "Zuletzt verwendete Objekte", "Ítems recientes",
      "Elementi recenti", "Recente items"},
     "jfdsin"},
    {401000, 401003, kCache, "jfd"},
    {403000, 403001, kCache, "jfd"},
    {403000, 403002, {"Cookies", "Cookies", "クッキー", "Cookies", "Cookies", "Cookie", nullptr}, "jfdsi"},
    {403000,
     403003,
     {"Settings", "Paramètres", "設定", "Einstellungen", "Configuración", "Impostazioni", "Instellingen"},
     "jfdsin"},
    {406000, 406001, kChatHistory, "jfdsin"},
    {406000,
     406002,
     {"Contact List Cache", "Cache de la liste de contacts", "コンタクトリストキャッシュ",
      "Kontaktlisten-Cache", "Caché de lista de contactos", "Cache elenco contatti", "Contactlijstcache"},
     "jfdsin"},
    {407000, 407001, kChatHistory, "jfdsin"},
    {407000, 407002, kCache, "jfd"},
};

// Macros, because the compiler joins adjacent string literals into one path, which it cannot do
// with a named pointer.
#define SFL "/Library/Application Support/com.apple.sharedfilelist/com.apple.LSSharedFileList."
#define SKYPE "/Library/Application Support/Microsoft/Skype for Desktop"

const EntryDef kChatEntries[] = {
    {401001, Home, Path, "/Library/Messages/*"},
    {401002, Home, Path, "/Library/Preferences/com.apple.iChat.LSSharedFileList.plist"},
    {401002, Home, Path, "/Library/Preferences/com.apple.iChat.plist"},
    {401002, Home, Path, SFL "ApplicationRecentDocuments/com.apple.ichat.sfl"},
    {401002, Home, Path, SFL "ApplicationRecentDocuments/com.apple.ichat.sfl2"},
    {401003, Home, Path, "/Library/Caches/com.apple.iChat/*"},
    {401003, Home, Path, "/Library/Containers/com.apple.iChat/Data/Library/Caches/*"},

    {403001, Home, Path, SKYPE "/Cache/*"},
    {403001, Home, Path, SKYPE "/GPUCache/*"},
    {403002, Home, Files, SKYPE "/Cookies*"},
    {403003, Home, Path, SKYPE "/skylib/*"},
    {403003, Home, Path, SKYPE "/Local Storage/*"},

    {406001, Home, Path, "/Library/Application Support/Adium 2.0/Users/Default/Logs/*"},
    {406002, Home, Path, "/Library/Caches/Adium/Default/*"},
    {406002, Home, Path, "/Library/Caches/com.adiumX.adiumX/*"},

    // The archive folders of the ICQ accounts follow the history files (see AddListForICQ).
    {407001, Home, Files, "/Library/Application Support/ICQ/history.sqlite*"},
    {407002, Home, Files, "/Library/Caches/com.icq.macicq/Cache.db*"},
    {407002, Home, Path, "/Library/Caches/com.icq.macicq/ChatImagesCache/*"},
};

#undef SFL
#undef SKYPE

// Counted here, where the array types are known: the methods pass the tables on as bare pointers.
// Added rows are counted automatically.
constexpr std::size_t kChatCategoryCount = sizeof kChatCategories / sizeof kChatCategories[0];
constexpr std::size_t kChatEntryCount = sizeof kChatEntries / sizeof kChatEntries[0];

} // namespace

bool chatapplication::ChatApplicationList(int parentId)
{
    return AddApplications(kChatApplications, sizeof kChatApplications / sizeof kChatApplications[0],
                           parentId, [this](int id) {
                               switch (id) {
                               case 401000:
                                   AddListForiChat();
                                   break;
                               case 403000:
                                   AddListForSkype();
                                   break;
                               case 406000:
                                   AddListForAdium();
                                   break;
                               // Takes 407000 and every id without a case, so a program added to
                               // the table needs its own case above.
                               default:
                                   AddListForICQ();
                                   break;
                               }
                           });
}

bool chatapplication::AddListForiChat()
{
    // The last argument selects the rows: 401000 is the parent id of categories 401001 to 401003.
    return AddLabelledCategories(kChatCategories, kChatCategoryCount, kChatEntries, kChatEntryCount, 401000);
}

bool chatapplication::AddListForSkype()
{
    return AddLabelledCategories(kChatCategories, kChatCategoryCount, kChatEntries, kChatEntryCount, 403000);
}

bool chatapplication::AddListForAdium()
{
    return AddLabelledCategories(kChatCategories, kChatCategoryCount, kChatEntries, kChatEntryCount, 406000);
}

bool chatapplication::AddListForICQ()
{
    const QString home = HomePath();
    for (const LabelledCategoryDef& category : kChatCategories) {
        if (category.parentId != 407000)
            continue;
        // The table's paths come first, then any archive folders, and only then is the category
        // added with its label.
        AssembleCategory(kChatEntries, kChatEntryCount, category.id);
        // With an empty home the bases below would become absolute, and "/Library/Application
        // Support/ICQ" is the folder shared by all users.
        if (category.id == 407001 && !home.isEmpty()) {
            // Each account keeps its conversations in an "archive" folder. Linked
            // folders are not followed: an archive must lie where ICQ keeps it.
            for (const char* base :
                 {"/Library/Containers/com.icq.macicq/Data/Library/Application Support/ICQ",
                  "/Library/Application Support/ICQ"}) {
                // Lists direct subfolders only, as no Subdirectories flag is given; a base that
                // does not exist yields none.
                QDirIterator it(home + QLatin1String(base),
                                QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
                while (it.hasNext()) {
                    const QString archive = it.next() + QStringLiteral("/archive");
                    const QFileInfo info(archive);
                    // isDir() follows links, and the iterator's filter covers only the account
                    // folder, so the archive itself is tested for being a link.
                    if (info.isDir() && !info.isSymLink())
                        AppendPath(archive + QStringLiteral("/*"));
                }
            }
        }
        AddLabelledCategory(category.label, 407000, category.id, category.order);
    }
    // Emptied after the last category, so that no match is carried over into later work on this
    // object.
    m_matchList.clear();
    return true;
}
