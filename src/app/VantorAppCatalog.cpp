/*
 * Fills the lists that describe what can be erased: a flat m_appList of all records, a separate
 * list for each traces category, and the category tree. GetVXFInfo does this in order: home
 * folder, volumes, then the five families, with each heading added before the records that hang
 * under it. Records are linked by number, a parentId being the id of the heading above.
 * catalogEntries flattens the patterns of these records, or builds the families itself while
 * m_appList is still empty.
 */
#include "app/VantorApp.h"

#include "platform/CommandRunner.h"
#include "platform/Root.h"
#include "traces/ChatApplication.h"
#include "traces/InternetActivity.h"
#include "traces/MacApplication.h"
#include "traces/OtherApplication.h"
#include "traces/SystemTraces.h"
#include "volumes/GetVolumes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

namespace {

// The catalog's five families, each built under the id of its top node: the
// desktop, chat and other applications, the browsers and the system. The
// traces page and a scheduled run's catalog are built alike.
void buildFamilies(macapplication& desktop, chatapplication& chat, otherapplication& other,
                   internetactivity& browsers, systemtraces& system)
{
    // These numbers must match the ids GetVXFInfo gives its headings. 20, 30 and 40 are headings
    // under category 4, while 5 and 3 are categories themselves, so browser and system records
    // have no heading in between.
    desktop.MacApplicationList(20);
    chat.ChatApplicationList(30);
    other.OtherApplicationList(40);
    browsers.InetrnetApplicationList(5);
    system.SystemTracesList(3);
}

// The top nodes of the traces trees. Their labels are chosen by language
// (French tested first) and then offered to the installed translator. Each is
// a whole word or phrase of its language: the tree has room for it.
constexpr LabelDef kApplicationTraces = {QT_TRANSLATE_NOOP("QObject", "Application Traces"),
                                         "Traces d'applications",
                                         "アプリケーションの痕跡",
                                         "Anwendungsspuren",
                                         "Rastros de aplicaciones",
                                         "Tracce applicazioni",
                                         "Toepassingssporen"};
// Stands for node 20 when OnMacOSTables() is true; otherwise kDesktopApplication labels the same
// node.
constexpr LabelDef kMacApplication = {QT_TRANSLATE_NOOP("QObject", "Mac Application"),
                                      "Application Mac",
                                      "Macアプリケーション",
                                      "Mac-Anwendung",
                                      "Aplicación Mac",
                                      "Applicazione Mac",
                                      "Mac-applicatie"};
// The same branch on Linux holds the desktop's own programs.
constexpr LabelDef kDesktopApplication = {QT_TRANSLATE_NOOP("QObject", "Desktop Application"),
                                          "Application du bureau",
                                          "デスクトップアプリケーション",
                                          "Desktop-Anwendung",
                                          "Aplicación de escritorio",
                                          "Applicazione desktop",
                                          "Desktop-applicatie"};
constexpr LabelDef kChatApplication = {QT_TRANSLATE_NOOP("QObject", "Chat Application"),
                                       "Application de chat",
                                       "チャットアプリケーション",
                                       "Chat-Anwendung",
                                       "Aplicación de chat",
                                       "Applicazione di chat",
                                       "Chatapplicatie"};
constexpr LabelDef kOtherApplication = {QT_TRANSLATE_NOOP("QObject", "Other Application"),
                                        "Autre application",
                                        "他のアプリケーション",
                                        "Andere Anwendung",
                                        "Otra aplicación",
                                        "Altra applicazione",
                                        "Andere applicatie"};
constexpr LabelDef kBrowsingActivity = {QT_TRANSLATE_NOOP("QObject", "Browsing Activity"),
                                        "Activité de navigation",
                                        "閲覧履歴",
                                        "Browseraktivität",
                                        "Actividad de navegación",
                                        "Attività di navigazione",
                                        "Browseractiviteit"};
constexpr LabelDef kSystemTraces = {QT_TRANSLATE_NOOP("QObject", "System Traces"),
                                    "Traces du système",
                                    "システムの痕跡",
                                    "Systemspuren",
                                    "Rastros del sistema",
                                    "Tracce di sistema",
                                    "Systeemsporen"};

QString topLabel(const LabelDef& label)
{
    // The chosen label serves as the source text of the lookup. translate() returns its source
    // text when no translator knows it, so a label already in the right language comes through
    // unchanged.
    const QByteArray text = ChooseLabel(label, "fjdsin").toUtf8();
    return QCoreApplication::translate("QObject", text.constData());
}

} // namespace

// Adds one heading or volume. The parent, not the record's own id, decides the extra list: node 20
// with parent 4 goes to m_applicationTracesList and m_appList, while category 4 itself has parent
// 0 and goes to m_appList alone.
bool VantorApp::FillVXFAppListInit(const QString& name, bool installed, int parentId, int id,
                                   const QString& icon, const QStringList& names)
{
    APPLICATIONINFO record;
    record.name = name;
    record.names = names;
    record.installed = installed;
    record.parentId = parentId;
    record.id = id;
    record.icon = icon;
    if (parentId == 3)
        m_systemTracesList.append(record);
    else if (parentId == 5)
        m_internetTracesList.append(record);
    else if (parentId == 4)
        m_applicationTracesList.append(record);
    m_appList.append(record);
    return true;
}

// Appends a whole family to m_appList without looking at parentId. The category's own list has to
// be filled by a separate call, which addFamily in GetVXFInfo pairs with this one.
bool VantorApp::FillVXFAppListInit(const QVector<APPLICATIONINFO>& list)
{
    m_appList += list;
    return true;
}

void VantorApp::FillApplicationTracesList(const QVector<APPLICATIONINFO>& list)
{
    m_applicationTracesList += list;
}

void VantorApp::FillInternetTracesList(const QVector<APPLICATIONINFO>& list)
{
    m_internetTracesList += list;
}

void VantorApp::FillSystemTracesList(const QVector<APPLICATIONINFO>& list)
{
    m_systemTracesList += list;
}

// Appends to m_diskList and does not clear it first, so each further call adds the same disks
// again.
void VantorApp::FillDiskInfo()
{
    m_diskList += m_getvolumes.m_diskList;
}

// Copies the disk list for any category, but makes volume records only for category 7. Ids run on
// across disks without restarting: from 705000, a disk with two volumes takes 705000 and 705001,
// and the next disk starts at 705002.
void VantorApp::OnSetDrives(int category, int firstId)
{
    FillDiskInfo();
    if (category != 7)
        return;
    int nextId = firstId;
    for (const DISKINFO& disk : qAsConst(m_diskList)) {
        for (const PARTITIONINFO& volume : disk.volumes) {
            FillVXFAppListInit(volume.volumeName, true, 7, nextId,
                               QStringLiteral(":/images/images/Traces/Drive.png"));
            // The tree of a volume node shows its file system and mount point beside the name.
            CATEGORYINFO node;
            // The tree node repeats the id and parent of the record just added, so both lists name
            // the same volume by the same number. nextId may only advance after both are made.
            node.name = volume.volumeName;
            node.second = volume.fileSystem;
            node.third = volume.mountPoint;
            node.parentId = 7;
            node.id = nextId;
            node.icon = QStringLiteral(":/images/images/Traces/Drive.png");
            m_categoryList.append(node);
            ++nextId;
        }
    }
}

// Builds the whole catalog and returns true in every case. The lists are appended to, not reset,
// so the order of calls here is also the order of the records.
bool VantorApp::GetVXFInfo()
{
    const QDateTime now = QDateTime::currentDateTime();
    CreateLogFile(QStringLiteral("Vantor File Eraser start ") +
                  now.toString(QStringLiteral("dd/MM/yyyy|hh:mm:ss")));
    CreateLogFile(QString(68, QLatin1Char('-')));

    // Qt answers "/" when HOME is unset or empty; that is no home folder.
    m_homePath = QDir::homePath();
    if (!TraceCatalog::IsUsableHome(m_homePath)) {
        // Without a usable home folder the path stays empty, unless the current user turns out to
        // be root, whose home folder is known.
        m_homePath.clear();
        m_userName = OnIterateBuffer(QStringLiteral("whoami"));
        // Command output normally ends in a line break, so only the first line is compared:
        // "root\n" becomes "root".
        if (m_userName.section(QLatin1Char('\n'), 0, 0) == QLatin1String("root"))
            m_homePath = Root::path(QStringLiteral("/private/var/root"));
    }

    const QString driveIcon = QStringLiteral(":/images/images/Traces/Drive.png");
    FillVXFAppListInit(QCoreApplication::translate("QObject", "Erase Now"), true, 0, 7, driveIcon,
                       TranslatedNames("QObject", "Erase Now"));
    // The volumes must be listed before OnSetDrives, which copies m_getvolumes.m_diskList. Its
    // records hang under the node 7 added just above.
    m_getvolumes.CreateDisklist();
    OnSetDrives(7, 705000);

    // Puts a category in two places under one id: as a record with parent 0 in m_appList, and as a
    // node in m_categoryList. Both carry the label in the current language and the full set of
    // names.
    auto addCategory = [this](const LabelDef& label, int id, const QString& icon) {
        FillVXFAppListInit(topLabel(label), true, 0, id, icon, LabelNames(label));
        CATEGORYINFO node;
        node.name = topLabel(label);
        node.names = LabelNames(label);
        node.id = id;
        m_categoryList.append(node);
    };
    // Sends the same records to m_appList and, through the member pointer, to the list of the
    // category they belong to. The caller must pass the fill method that matches the family.
    auto addFamily = [this](const QVector<APPLICATIONINFO>& records,
                            void (VantorApp::*fillTraces)(const QVector<APPLICATIONINFO>&)) {
        FillVXFAppListInit(records);
        (this->*fillTraces)(records);
    };

    // Has to run before the addFamily calls below, which read the m_recordList of each family.
    buildFamilies(m_macapplication, m_chatapplication, m_otherapplication, m_internetactivity, m_systemtraces);
    addCategory(kApplicationTraces, 4, QStringLiteral(":/images/images/Traces/Application_Traces.png"));
    const LabelDef& desktop = OnMacOSTables() ? kMacApplication : kDesktopApplication;
    // The id stays 20 whichever label is used, so the records built under 20 find their heading on
    // both systems. Parent 4 also puts the heading into m_applicationTracesList, ahead of its
    // records.
    FillVXFAppListInit(topLabel(desktop), true, 4, 20,
                       QStringLiteral(":/images/images/Applications/mac_application.png"),
                       LabelNames(desktop));
    addFamily(m_macapplication.m_recordList, &VantorApp::FillApplicationTracesList);
    FillVXFAppListInit(topLabel(kChatApplication), true, 4, 30,
                       QStringLiteral(":/images/images/Applications/chat_application.png"),
                       LabelNames(kChatApplication));
    addFamily(m_chatapplication.m_recordList, &VantorApp::FillApplicationTracesList);
    FillVXFAppListInit(topLabel(kOtherApplication), true, 4, 40,
                       QStringLiteral(":/images/images/Applications/other_application.png"),
                       LabelNames(kOtherApplication));
    addFamily(m_otherapplication.m_recordList, &VantorApp::FillApplicationTracesList);

    addCategory(kBrowsingActivity, 5, QStringLiteral(":/images/images/Traces/InternetActivity.png"));
    // No heading is added first, because these records were built under id 5, the category itself.
    addFamily(m_internetactivity.m_recordList, &VantorApp::FillInternetTracesList);

    addCategory(kSystemTraces, 3, QStringLiteral(":/images/images/Traces/System_Traces.png"));
    addFamily(m_systemtraces.m_recordList, &VantorApp::FillSystemTracesList);
    return true;
}

// Returns the patterns of all records as one list, in record order and without removing
// duplicates. With an empty m_appList it works on local families and leaves the members untouched,
// so a caller need not have run GetVXFInfo.
QVector<PATHINFO> VantorApp::catalogEntries()
{
    QVector<APPLICATIONINFO> records = m_appList;
    if (records.isEmpty()) {
        macapplication desktop;
        chatapplication chat;
        otherapplication other;
        internetactivity browsers;
        systemtraces system;
        buildFamilies(desktop, chat, other, browsers, system);
        // The families have different types, so the list type is spelled out to convert each
        // pointer to the common base. The order is the one GetVXFInfo uses.
        for (const TraceCatalog* family :
             std::initializer_list<const TraceCatalog*>{&desktop, &chat, &other, &browsers, &system})
            records += family->m_recordList;
    }
    QVector<PATHINFO> entries;
    for (const APPLICATIONINFO& record : qAsConst(records))
        entries += record.patterns;
    return entries;
}
