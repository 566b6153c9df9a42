#pragma once

#include "engine/WipeTypes.h"
#include "records/JsonCreate.h"
#include "records/LocalDb.h"
#include "traces/TraceTypes.h"
#include "volumes/VolumeTypes.h"

#include <QList>
#include <QMap>
#include <QVariant>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QVector>

#include <atomic>
#include <functional>

class RecordsWriter;

// The digital identifier of a run, its signature (the MD5 value of the
// identifier, which reports print) and the identifier in Base64.
struct DigitalSignature
{
    QString identifier;
    QString signature;
    QString base64;
};

// Pages of the working window.
enum CurrentProcessPage { PageFilesFolders = 0, PageUnusedSpace = 1, PageTraces = 2, PageScheduler = 3,
                          PageReports = 4, PageSummary = 5 };

// The one process-wide object: paths, settings values, language and theme flags,
// whether an erasure is running, the volume and catalog lists,
// the cloud state, the translators and the record store. It holds what the
// windows and start-up share; what a run is (items, ids, times, counts, its
// identifier, whether it was stopped) belongs to its run controller and is
// read there, never copied here. Windows and the
// start-up thread share it; the run flags read across threads are atomic. The
// layers below it (engine, records, traces, cloud) never reach it: they are
// handed values, and the catalog and the upload of stored records read what
// they need through the small interfaces it gives them when it is made.
class VantorApp : public QObject
{
    Q_OBJECT
public:
    static VantorApp* GetInstance();
    ~VantorApp() override;

    // ---- owned objects (built first) ----
    LocalDb m_localDb;
    JsonCreate m_jsonCreate;
    QTranslator m_appTranslators[LanguageCount]; // the program's own catalogue per language
    QTranslator m_qtTranslators[LanguageCount];  // Qt's catalogue per language (none for English)
    // Reads a language's catalogue (and with qtToo Qt's, which is several
    // files) from the "Translation" folder below the Resources folder set
    // here the first time it is needed: a start reads its interface
    // language's, the names of the traces every language's own, a switch the
    // new language's Qt's.
    void setCataloguesFrom(const QString& resourcesPath) { m_cataloguesFrom = resourcesPath; }
    void loadCatalogues(int languageType, bool qtToo);

    // ---- paths and fixed texts ----
    QString m_infoFilePath;        // data folder + "/VXFInfo.txt"
    QString m_homePath;            // the user's home folder, no trailing "/"
    QString m_userName;
    QString m_settingsPath;        // data folder + "/vxf_setting.plist"
    QString m_logPath;             // data folder, then "VXF_LogPath"
    QString m_bundleResourcesPath; // the bundle's Resources folder (absolute)
    QString m_taskPath;            // data folder + "/VXFTASK"
    QString m_supportLink;
    QString m_agreementPath;       // the Resources folder, built as text
    QString m_dataPath;            // the user's data folder (DataFolder::path)
    QString m_localReportPath;     // data folder + "/LocalReport"
    QString m_fileSchedulerPath;   // data folder + "/vxf_scheduler.plist"
    QString m_tracesSchedulerPath; // data folder + "/vxf_tracesscheduler.plist"

    // ---- settings values and language flags ----
    int m_algorithmId = 0;       // "VXF_Algorithm"
    int m_verification = 0;      // "VXF_Verification": 0 none, 1 random, 2 total
    bool m_bDarkTheme = false;   // "VXF_Theme"
    int m_themeState = 0;        // "VXF_State": 0 light, 1 dark
    int m_languageIndex = 0;     // "VXF_Language" (settings window numbering)
    int m_updateSchedule = 0;    // "VXF_UpdateSchedule"
    bool m_bCheckUpdate = false; // "VXF_CheckUpdate"
    int m_cloudDummyId = 1;      // "CloudDummyID"
    int m_themeIndex = 0;        // "ThemeIndex": 0 light, 1 dark
    bool m_bStartupComplete = false;
    bool m_bGerman = false;
    bool m_bFrench = false;
    bool m_bItalian = false;
    bool m_bSpanish = false;
    bool m_bJapanese = false;
    bool m_bDutch = false;
    int m_exitCounter = 0;

    // ---- cloud state ----
    QString m_activeCloudUser;
    QString m_activeCloudPassword;
    QString m_cloudUrl;        // "CloudURL"
    QString m_cloudUserId;     // "CloudUserId"
    QString m_cloudPassword;   // "CloudPassword"
    QString m_cloudUrlCopy;
    // 1: the next run posts to the cloud.
    int cloudConnected() const { return m_cloudConnected.load(); }
    // Sets the flag and, when it changes, tells the windows that show it. The
    // only way the flag changes, so no window misses a change.
    void setCloudConnected(int connected);
    QString m_apiBaseUrl;

    // ---- report texts: as loaded, and the copies the records and writers use ----
    QString m_erasurePersonName, m_erasurePersonDepartment, m_validatorPersonDepartment, m_validatorPersonName,
        m_validatorSignaturePath, m_reportHeader, m_technicianSignaturePath, m_topLogoPath, m_watermarkPath;
    QString m_erasurePersonNameCopy, m_erasurePersonDepartmentCopy, m_validatorPersonDepartmentCopy,
        m_validatorPersonNameCopy, m_validatorSignaturePathCopy, m_reportHeaderCopy, m_technicianSignaturePathCopy,
        m_topLogoPathCopy, m_watermarkPathCopy;

    // ---- system facts ----
    QString m_manufacturer;
    QString m_osName;
    QString m_osVersion;
    QString m_macAddress;
    QString m_computerName;
    QString m_computerType; // nothing fills it; records carry it empty

    // ---- what the windows choose for the next erasure, and whether one runs ----
    bool m_bLauncherMode = false;
    std::atomic<bool> m_bErasureRunning{false};
    // Files and folders is the first page a working window shows, so help asked
    // for before any page (the home screen right after start) opens its page.
    int ErasureKind = 2;   // 0 traces, 1 free space, 2 files and folders, 4 scheduler, 5 reports, 11, 12 help
    int m_processMode = 0; // 1 standard, 0 right click
    int CurrentProcess = PageFilesFolders;
    QString m_nextProcessNumber; // decimal text of the next local process number
    int m_schedulerFileCount = 0; // running count of entries of a saved task list
    int m_fileRowCounter = 1;     // next row of a file table
    qint64 m_fileSizeTotal = 0;
    bool bFullDiskAccess = false;

    // ---- lists ----
    QVector<DISKINFO> m_diskList;
    QVector<APPLICATIONINFO> m_appList;
    QVector<CATEGORYINFO> m_categoryList;
    QVector<APPLICATIONINFO> m_applicationTracesList;
    QVector<APPLICATIONINFO> m_internetTracesList;
    QVector<APPLICATIONINFO> m_systemTracesList;
    // Catalog list operations. The record overload puts a copy onto the trace
    // list of parentId 3, 5 or 4 first, then the record onto m_appList.
    bool FillVXFAppListInit(const QString& name, bool installed, int parentId, int id, const QString& icon,
                            const QStringList& names = QStringList());
    bool FillVXFAppListInit(const QVector<APPLICATIONINFO>& list);
    void FillApplicationTracesList(const QVector<APPLICATIONINFO>& list);
    void FillInternetTracesList(const QVector<APPLICATIONINFO>& list);
    void FillSystemTracesList(const QVector<APPLICATIONINFO>& list);
    // Copies the disks in (FillDiskInfo); then, with category 7, one node per
    // mounted volume of m_diskList, ids from firstId, onto m_appList and m_categoryList.
    void OnSetDrives(int category, int firstId);
    // Appends a copy of the volume parser's disk list to m_diskList.
    void FillDiskInfo();
    // Builds the whole trace catalog once, at start-up: the start stamp, the
    // home folder, the top nodes in the interface language, the volume nodes
    // and the five families, in that order. Always true.
    bool GetVXFInfo();
    // Every entry of the trace catalog, as the catalog words it: that of the
    // catalog built for the traces page, or, in a process that built none (a
    // scheduled run), of one built now as the page's is, and kept nowhere.
    QVector<PATHINFO> catalogEntries();
    QStringList m_selectedFilesFolders; // erase-request lists
    QStringList m_selectedVolumes;
    QStringList m_selectedTraces;
    QStringList m_reportIdsToSave;
    QStringList m_addedItems;
    QStringList m_addedPathList;

    int m_xorKey = 0xA7;

    // ---- small members ----
    void OnFillListItem(const QString& item);
    static QString OnChangeDateTime();
    bool CreateLogFile(const QString& line);
    bool FreeMemory();
    bool FreeDiskInfo();
    bool FreeApplicationInfo(QVector<APPLICATIONINFO>& list);
    void FreeErasureSummaryList();

    // The language of the interface as a "LanguageType" value, from the flags.
    int languageType() const;
    // The locale of an interface language ("LanguageType"): month names, the
    // word for bytes and number formats of what the windows and reports show.
    static QLocale localeOf(int languageType);
    // Sets the six flags from a "LanguageType" value; anything out of range is English.
    void setLanguageType(int type);

    // ---- settings and system facts ----
    void UpdateSettings();
    // The first part of UpdateSettings: the five choices alone, without the
    // load that follows them.
    void ReadSettingsChoices();
    bool InitSettings(bool save);
    // Looks at the settings file before anything reads or writes it. A file
    // the reader refuses (damaged, past the size or nesting limits) or
    // something that is no regular file is moved aside as
    // "<name>.damaged-<time>", never overwritten, and the bundle's default
    // file takes its place. The user is told through takeSettingsNotice().
    // True when the settings file can be used afterwards (also when missing).
    bool checkSettingsFile();
    // The values of the settings file as checkSettingsFile() read them, while
    // the file is the one it found sound and unchanged since; null otherwise.
    // Read at start instead of opening the file again.
    const QMap<QString, QVariant>* checkedSettings();
    // The message about a settings file moved aside, once: empty afterwards.
    QString takeSettingsNotice();
    // Why the erasure method is not known: the settings file could not be
    // read at any look so far (the system's reason), and the user has not
    // chosen one in the settings window meanwhile. Empty once it is known.
    // A run does not erase with a method nobody chose.
    QString settingsUnread() const { return m_settingsUnread; }
    // The method and verification were just read from the settings file, or
    // the user chose them in the settings window.
    void choicesKnown()
    {
        m_settingsUnread.clear();
        m_settingsReadFrom = m_settingsPath;
    }
    // Makes the records database ready on a thread of its own: its tables,
    // the rows the journal kept, then the runs that never ended, closed as
    // aborted; `before` runs first on that thread, `after` last. Whoever
    // opens the records meanwhile waits for it (RecordsSetUp). A start that
    // opens the home screen defers it until the home screen is drawn: the
    // settings load then leaves the records alone instead of making them
    // ready itself.
    void DeferRecordsSetUp(bool defer);
    void BeginRecordsSetUp(std::function<void()> before = {}, std::function<void()> after = {});
    // Waits for a set-up begun and not ended yet.
    void WaitForRecordsSetUp();

    // ---- names, digital identifier and signature ----
    QString OnGetAlgorithm(int id) const;
    QString OnGetVerification(int mode) const;
    // Four methods read back the whole erasure by their own definition: they
    // fix the verification at total (2), whatever mode is stored.
    static bool hasFixedVerification(int algorithmId);
    // The verification a run with this method and stored mode does, and what
    // its records, identifier, reports and the settings window show: the
    // method's fixed one where it has one, else the stored mode. The stored
    // key keeps the mode the user chose.
    static int effectiveVerification(int algorithmId, int storedMode);
    // The same for the method and mode now set.
    int effectiveVerification() const { return effectiveVerification(m_algorithmId, m_verification); }
    QString encryptPassToXOR(const QString& text) const;
    QString OnCreateDigitalIdentifierString(const QString& processStatus, int processMode, const QString& reportId,
                                            const QString& softwareVersion, int erasureKind, int total,
                                            int completed, int failed, const QString& processStartTime,
                                            const QString& processEndTime, int algorithm, int verification) const;
    static QString OnGetHashFromText(const QString& text);
    // The digital identifier of a run from the facts given, its signature and
    // Base64 form; both go into the run's user-data row through the run's
    // records writer. The run keeps the result: nothing of it stays here.
    DigitalSignature OnCreateDigitalSignature(const QString& processStatus, int processMode,
                                              const QString& processId, int erasureKind, int total,
                                              int completed, int failed, const QString& processStartTime,
                                              const QString& processEndTime, int algorithm, int verification,
                                              RecordsWriter& writer) const;

    // ---- help and support links ----
    QString helpKey() const;
    QString supportKey(const QString& base) const; // e.g. "SupportLink" -> "SupportLink_DE"
    bool OnOpenHelp();
    QString supportMailAddress() const; // the address OnSupportMail writes to
    // The address a link key of the settings holds (helpKey(), supportKey(...)), trimmed.
    QString linkAddress(const QString& key) const;
    bool OnSupportMail();
    bool OnSupportView();
    bool OnSubmitEnquiry();
    bool OnKnowledgeBase();
    bool OnMajorUpdate();

    // ---- protected system folders ----
    // True when the path is, or lies in, a protected folder of the system:
    // compared as written, through links and "..", through the other mounts
    // of its file system, and by identity (device and inode) of the path and
    // every folder above it, so a bind mount of a protected folder is one too.
    static bool RestrictSystemFolder(const QString& path);
    // The same for a place to search in: the user's own home folder may be
    // searched (a search lists, and each match is checked on its own), though
    // it is never erased whole.
    static bool RestrictSearchLocation(const QString& path);

    // The user's data folder (DataFolder::path), not root-prefixed.
    static QString dataFolder();
    // Sets the path fields from the data folder, as start-up does.
    void setDefaultPaths();

signals:
    // The cloud state changed: what the windows show follows the flag.
    void cloudConnectedChanged(int connected);

private:
    VantorApp();
    static VantorApp* m_instance;
    std::atomic<int> m_cloudConnected{0};
    bool m_recordsSetUpDeferred = false;
    bool m_recordsSetUpBegun = false;
    struct SettingsNotice
    {
        enum Kind { None, Damaged, NotRegular, NotMoved, OutOfRange, Unreadable } kind = None;
        QString keptAs; // OutOfRange: the keys whose values were replaced; Unreadable: the system's reason
    };
    // Replaces values no part of the program can use (an algorithm that does
    // not exist, a language past the list) by their defaults, in the file.
    void fixValuesOutOfRange(const QMap<QString, QVariant>& values);
    SettingsNotice m_settingsNotice;
    bool m_settingsUnusable = false;
    // The settings file the choices came from (or whose absence left the
    // defaults), once it was read; empty before.
    QString m_settingsReadFrom;
    QString m_settingsUnread;
    // The settings file as it was when it was last found sound (identity, size
    // and times); empty while it has not been.
    QString m_settingsCheckedStamp;
    QMap<QString, QVariant> m_checkedSettings; // what that file holds
    QString m_cataloguesFrom;
    // The Resources folder each language's catalogue and Qt's were read from.
    QString m_ownCatalogueFrom[LanguageCount];
    QString m_qtCatalogueFrom[LanguageCount];
};

// The operating-system version of the running system, e.g. "12"; empty when unknown.
QString getSysVersion();

// The version of the program, as records, reports and the update check know it.
inline const char* VantorVersionText()
{
    return "6.0.0.0";
}
