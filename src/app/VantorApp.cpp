/*
 * Makes the one application object, hands the layers below it two small adapters, and keeps its
 * paths, language flags, lists and translators. The adapters hold a reference and read the
 * application's fields at the time of each call, so a changed home folder, disk list, language or
 * cloud account shows without handing anything over again. The language travels as six flags,
 * which setLanguageType() writes and languageType() turns back into one number; that number picks
 * the locale and the row of catalogues to load. setCataloguesFrom() and setDefaultPaths() must run
 * before anything that relies on the catalogues or paths.
 */
#include "app/VantorApp.h"

#include "cloud/VantorCloudService.h"
#include "platform/DataFolder.h"
#include "platform/LocalClock.h"
#include "platform/Root.h"
#include "traces/ChatApplication.h"
#include "traces/MacApplication.h"
#include "traces/OtherApplication.h"
#include "traces/SystemTraces.h"

#include <QDateTime>
#include <QDir>

VantorApp* VantorApp::m_instance = nullptr;

namespace {

// What the trace catalog reads of the application, read when it builds.
class AppCatalogHost : public CatalogHost
{
public:
    explicit AppCatalogHost(VantorApp& app) : m_app(app) {}
    QString homePath() const override { return m_app.m_homePath; }
    QStringList mountPoints() const override
    {
        // Flattened in list order: two disks with two and one volumes give three entries. The
        // disks themselves add none.
        QStringList points;
        for (const DISKINFO& disk : m_app.m_diskList) {
            for (const PARTITIONINFO& volume : disk.volumes)
                points << volume.mountPoint;
        }
        return points;
    }
    int languageType() const override { return m_app.languageType(); }
    QString translate(int languageType, const char* context, const char* source,
                      const char* comment) const override
    {
        // The names are kept in every language, also ones the interface has not used yet.
        m_app.loadCatalogues(languageType, false);
        return m_app.m_appTranslators[languageType].translate(context, source, comment);
    }

private:
    VantorApp& m_app;
};

// How the upload of stored records reaches the cloud: the account logged in now.
class AppCloudLink : public LocalDb::CloudLink
{
public:
    explicit AppCloudLink(const VantorApp& app) : m_app(app) {}
    // Exactly 1 counts as logged in; any other value of the flag does not.
    bool loggedIn() const override { return m_app.cloudConnected() == 1; }
    QString userId() const override { return m_app.m_activeCloudUser; }
    QString scrambledPassword() const override { return m_app.encryptPassToXOR(m_app.m_activeCloudPassword); }
    CloudReply post(const QString& operation, const QString& json) const override
    {
        VantorCloudService service;
        // The JSON passes through EncryptData first; the operation name is handed over as it is.
        return service.post(operation, service.EncryptData(json));
    }

private:
    const VantorApp& m_app;
};

} // namespace

VantorApp* VantorApp::GetInstance()
{
    // Thread-safe first construction: the start-up thread or a test may be the first caller.
    static VantorApp* const instance = [] {
        // The adapters are registered inside this constructor, while m_instance is still null and
        // the static is still being initialised. Nothing the constructor calls may therefore call
        // GetInstance(), which would re-enter that initialisation.
        m_instance = new VantorApp;
        return m_instance;
    }();
    return instance;
}

VantorApp::VantorApp() : QObject(nullptr)
{
    // The layers below read the application through these; like the
    // application they live as long as the program, past every static.
    SetCatalogHost(new AppCatalogHost(*this));
    LocalDb::setCloudLink(new AppCloudLink(*this));
}

VantorApp::~VantorApp() = default;

void VantorApp::setCloudConnected(int connected)
{
    // The exchange returns the old value in one atomic step, so of two threads setting the same
    // new value only one emits. Going from 0 to 1 emits; setting 1 again does not.
    if (m_cloudConnected.exchange(connected) != connected)
        emit cloudConnectedChanged(connected);
}

QString VantorApp::dataFolder()
{
    return DataFolder::path();
}

void VantorApp::setDefaultPaths()
{
    // Must come first, as the paths below are built from it.
    m_dataPath = dataFolder();
    m_settingsPath = m_dataPath + QStringLiteral("/vxf_setting.plist");
    m_infoFilePath = m_dataPath + QStringLiteral("/VXFInfo.txt");
    m_taskPath = m_dataPath + QStringLiteral("/VXFTASK");
    m_logPath = m_dataPath;
    m_fileSchedulerPath = m_dataPath + QStringLiteral("/vxf_scheduler.plist");
    m_tracesSchedulerPath = m_dataPath + QStringLiteral("/vxf_tracesscheduler.plist");
    m_localReportPath = m_dataPath + QStringLiteral("/LocalReport");
    QString home = QDir::homePath();
    // The size test keeps a home of "/" from becoming empty; "/home/u//" is cut to "/home/u".
    while (home.size() > 1 && home.endsWith(QLatin1Char('/')))
        home.chop(1);
    m_homePath = home;
}

void VantorApp::OnFillListItem(const QString& item)
{
    // The first item stays at the front and each later one goes right behind it, so adding A, B, C
    // gives A, C, B.
    if (m_addedItems.isEmpty())
        m_addedItems.insert(0, item);
    else
        m_addedItems.insert(1, item);
}

QString VantorApp::OnChangeDateTime()
{
    return LocalClock::text(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

bool VantorApp::CreateLogFile(const QString& line)
{
    // Per-item log lines are built by the callers but kept nowhere.
    Q_UNUSED(line);
    return false;
}

bool VantorApp::FreeDiskInfo()
{
    m_diskList.clear();
    return true;
}

bool VantorApp::FreeApplicationInfo(QVector<APPLICATIONINFO>& list)
{
    list.clear();
    return true;
}

void VantorApp::FreeErasureSummaryList()
{
    m_selectedFilesFolders.clear();
    m_selectedTraces.clear();
    m_selectedVolumes.clear();
}

// Empties the lists but leaves paths, settings and cloud state alone; m_categoryList and
// m_addedItems also keep their content.
bool VantorApp::FreeMemory()
{
    FreeDiskInfo();
    FreeApplicationInfo(m_applicationTracesList);
    FreeApplicationInfo(m_internetTracesList);
    FreeApplicationInfo(m_systemTracesList);
    FreeApplicationInfo(m_appList);
    m_macapplication.FreeMacApplicationList();
    m_chatapplication.FreeChatApplicationList();
    m_otherapplication.FreeOtherApplicationList();
    m_systemtraces.FreeSystemApplicationList();
    FreeErasureSummaryList();
    return true;
}

int VantorApp::languageType() const
{
    // The first flag set wins in this order, and with none set the answer is English.
    if (m_bGerman)
        return LangGerman;
    if (m_bFrench)
        return LangFrench;
    if (m_bItalian)
        return LangItalian;
    if (m_bSpanish)
        return LangSpanish;
    if (m_bJapanese)
        return LangJapanese;
    if (m_bDutch)
        return LangDutch;
    return LangEnglish;
}

QLocale VantorApp::localeOf(int languageType)
{
    switch (languageType) {
    case LangGerman:
        return QLocale(QLocale::German, QLocale::Germany);
    case LangFrench:
        return QLocale(QLocale::French, QLocale::France);
    case LangItalian:
        return QLocale(QLocale::Italian, QLocale::Italy);
    case LangSpanish:
        return QLocale(QLocale::Spanish, QLocale::Spain);
    case LangJapanese:
        return QLocale(QLocale::Japanese, QLocale::Japan);
    case LangDutch:
        return QLocale(QLocale::Dutch, QLocale::Netherlands);
    default:
        // Also taken for any number outside the list, so the caller always gets a usable locale.
        return QLocale(QLocale::English, QLocale::UnitedStates);
    }
}

void VantorApp::loadCatalogues(int languageType, bool qtToo)
{
    if (languageType < 0 || languageType >= LanguageCount)
        return;
    // Folder and catalogue names per language; English has no catalogue of Qt's.
    static const struct
    {
        const char* folder;
        const char* own;
        const char* qt;
    } catalogues[LanguageCount] = {
        {"EN", "LANG_EN", nullptr}, {"DE", "LANG_DE", "qt_de"}, {"FR", "LANG_FR", "qt_fr"},
        {"IT", "LANG_IT", "qt_it"}, {"ES", "LANG_ES", "qt_es"}, {"JA", "LANG_JA", "qt_ja"},
        {"DU", "LANG_DU", "qt_du"},
    };
    const QString& resourcesPath = m_cataloguesFrom;
    // Rows are picked by number, so their order must follow the LanguageType values.
    const auto& c = catalogues[languageType];
    const QString folder = resourcesPath + QStringLiteral("/Translation/") + QLatin1String(c.folder);
    // Remembers the folder, not the outcome: a catalogue is read once per Resources folder, and
    // one that failed to load is not tried again until that folder changes.
    if (m_ownCatalogueFrom[languageType] != resourcesPath) {
        m_appTranslators[languageType].load(QLatin1String(c.own), folder);
        m_ownCatalogueFrom[languageType] = resourcesPath;
    }
    if (qtToo && c.qt && m_qtCatalogueFrom[languageType] != resourcesPath) {
        m_qtTranslators[languageType].load(QLatin1String(c.qt), folder);
        m_qtCatalogueFrom[languageType] = resourcesPath;
    }
}

void VantorApp::setLanguageType(int type)
{
    // Each flag is assigned, not just the matching one, so the previous language is cleared. After
    // LangFrench only m_bFrench is true; LangEnglish leaves all six false.
    m_bGerman = type == LangGerman;
    m_bFrench = type == LangFrench;
    m_bItalian = type == LangItalian;
    m_bSpanish = type == LangSpanish;
    m_bJapanese = type == LangJapanese;
    m_bDutch = type == LangDutch;
}
