#include "app/VantorApp.h"

#include "engine/WipeIo.h"
#include "platform/FileModes.h"
#include "platform/PlistFormat.h"
#include "platform/SystemFacts.h"
#include "records/DamagedRecords.h"
#include "records/RecordsJournal.h"
#include "records/RecordsSetUp.h"
#include "records/UnendedRuns.h"
#include "platform/Logging.h"
#include "platform/FileNames.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

QString getSysVersion()
{
    return SystemFacts::osVersion();
}

namespace {

QString text(const QSettings& s, const char* key)
{
    return s.value(QLatin1String(key)).toString();
}

// From the settings, or from the values their check has read.
template <typename Values>
int number(const Values& s, const char* key)
{
    return PlistFormat::toInt(s.value(QLatin1String(key)));
}

// The five choices every load reads first: method, verification, theme, theme
// state and the settings window's language.
template <typename Values>
void readErasureChoices(VantorApp& app, const Values& s)
{
    app.m_algorithmId = number(s, "VXF_Algorithm");
    app.m_verification = number(s, "VXF_Verification");
    app.choicesKnown();
    app.m_bDarkTheme = number(s, "VXF_Theme") != 0;
    app.m_themeState = number(s, "VXF_State");
    app.m_languageIndex = number(s, "VXF_Language");
}

QString flagText(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

namespace {

// Which file the path names and how it was last written: device, inode, size
// and the times of its last change, in nanoseconds. Empty for no regular file.
QString fileStamp(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return QString();
    return QStringLiteral("%1:%2:%3:%4.%5:%6.%7")
        .arg(st.st_dev)
        .arg(st.st_ino)
        .arg(st.st_size)
        .arg(st.st_mtim.tv_sec)
        .arg(st.st_mtim.tv_nsec)
        .arg(st.st_ctim.tv_sec)
        .arg(st.st_ctim.tv_nsec);
}

} // namespace

bool VantorApp::checkSettingsFile()
{
    if (m_settingsPath.isEmpty())
        return false;
    // The start and every load look at the file several times in a row: a
    // file found sound that has not changed since is not read again.
    const QString stamp = fileStamp(m_settingsPath);
    if (!stamp.isEmpty() && stamp == m_settingsCheckedStamp)
        return true;
    m_settingsCheckedStamp.clear();
    m_checkedSettings.clear();
    QString reason;
    QSettings::SettingsMap values;
    const PlistFormat::FileState state = PlistFormat::checkFile(m_settingsPath, &reason, &values);
    if (state == PlistFormat::FileState::Valid) {
        // Once per version of the file: what it fixes stays fixed there.
        fixValuesOutOfRange(values);
        // A file changed meanwhile (by the fix or by anyone) is looked at again next time.
        if (fileStamp(m_settingsPath) == stamp) {
            m_settingsCheckedStamp = stamp;
            m_checkedSettings.swap(values);
        }
    }
    if (state == PlistFormat::FileState::Missing || state == PlistFormat::FileState::Empty ||
        state == PlistFormat::FileState::Valid)
        return true;
    if (state == PlistFormat::FileState::Unreadable) {
        // Nothing is known of its contents: the file stays as it is, and the
        // program goes on with the settings it has read before, saving none
        // over it. Before it has read any, the defaults stand for nobody's
        // choice: no run erases with them.
        qWarning().noquote() << "Settings:" << m_settingsPath << "could not be read (" + reason +
                                    "); it is left as it is.";
        m_settingsNotice = {SettingsNotice::Unreadable, reason};
        if (m_settingsReadFrom != m_settingsPath)
            m_settingsUnread = reason;
        return false;
    }

    // The damaged file may still hold the cloud account and the report names
    // by hand: it is kept under a new name, and the program goes on from the
    // defaults instead of writing a few keys over it.
    const QString when = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString kept = m_settingsPath + QStringLiteral(".damaged-") + when;
    for (int i = 1; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++i)
        kept = m_settingsPath + QStringLiteral(".damaged-") + when + QLatin1Char('-') + QString::number(i);
    if (::rename(QFile::encodeName(m_settingsPath).constData(), QFile::encodeName(kept).constData()) != 0) {
        qWarning().noquote() << "Settings: cannot move the damaged file" << m_settingsPath
                             << "aside:" << QString::fromLocal8Bit(std::strerror(errno));
        // Said once; every later load goes on without the file in silence.
        if (!m_settingsUnusable)
            m_settingsNotice = {SettingsNotice::NotMoved, QString()};
        m_settingsUnusable = true;
        return false;
    }
    qWarning().noquote() << "Settings: damaged file kept as" << kept << reason;
    if (!m_bundleResourcesPath.isEmpty()) {
        const QString defaults = m_bundleResourcesPath + QStringLiteral("/vxf_setting.plist");
        if (QFile::copy(defaults, m_settingsPath))
            FileModes::ensurePrivateFile(m_settingsPath);
    }
    m_settingsNotice = {state == PlistFormat::FileState::NotRegular ? SettingsNotice::NotRegular
                                                                    : SettingsNotice::Damaged,
                        kept};
    return true;
}

namespace {

struct RangedKey
{
    const char* key;
    int lowest;
    int highest;
    int fallback;
    bool asText; // stored as a string in the shipped file, else as an integer
};

// The numbers the program acts on, with the values that mean something.
const RangedKey kRangedKeys[] = {
    {"VXF_Algorithm", 0, 24, 0, true},
    {"VXF_Verification", 0, 2, 0, true},
    {"VXF_Language", 0, LanguageCount - 1, 0, false},
    {"LanguageType", 0, LanguageCount - 1, 0, false},
    {"VXF_UpdateSchedule", 0, 2, 1, true},
    {"VXF_Theme", 0, 1, 0, true},
};

bool inRange(const RangedKey& ranged, const QVariant& value)
{
    qlonglong number = 0;
    if (value.type() == QVariant::Bool) {
        number = value.toBool() ? 1 : 0;
    } else {
        const QString text = value.toString().trimmed();
        bool ok = false;
        number = text.toLongLong(&ok);
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
            text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
            number = text.size() == 4 ? 1 : 0;
            ok = true;
        }
        if (!ok)
            return false;
    }
    if (number < ranged.lowest || number > ranged.highest)
        return false;
    // An algorithm number is only good when the engine knows its passes.
    return qstrcmp(ranged.key, "VXF_Algorithm") != 0 || hasPassSequence(int(number));
}

} // namespace

const QMap<QString, QVariant>* VantorApp::checkedSettings()
{
    return checkSettingsFile() && !m_settingsCheckedStamp.isEmpty() ? &m_checkedSettings : nullptr;
}

void VantorApp::fixValuesOutOfRange(const QSettings::SettingsMap& values)
{
    // The values the check has just read decide; the file is opened again
    // only to write a fix.
    auto outOfRange = [&values](const RangedKey& ranged) {
        const auto it = values.constFind(QLatin1String(ranged.key));
        return it != values.constEnd() && !inRange(ranged, *it);
    };
    if (std::none_of(std::begin(kRangedKeys), std::end(kRangedKeys), outOfRange))
        return;
    QSettings s(m_settingsPath, PlistFormat::format());
    if (s.status() != QSettings::NoError)
        return;
    QStringList fixed;
    for (const RangedKey& ranged : kRangedKeys) {
        const QString key = QLatin1String(ranged.key);
        if (!s.contains(key) || inRange(ranged, s.value(key)))
            continue;
        qWarning().noquote() << "Settings:" << key << "=" << s.value(key).toString()
                             << "is out of range; the default" << ranged.fallback << "is used.";
        if (ranged.asText)
            s.setValue(key, QString::number(ranged.fallback));
        else
            s.setValue(key, ranged.fallback);
        fixed << key;
    }
    if (fixed.isEmpty())
        return;
    s.sync();
    if (m_settingsNotice.kind == SettingsNotice::None)
        m_settingsNotice = {SettingsNotice::OutOfRange, fixed.join(QStringLiteral("\", \""))};
}

namespace {

// The kept file's name is longer than a line of the message box: a zero-width
// space lets the text wrap before its ".damaged-" part instead of being cut.
QString wrappable(const QString& path)
{
    QString shown = path;
    return shown.replace(QStringLiteral(".damaged-"), QStringLiteral("\u200B.damaged-"));
}

} // namespace

QString VantorApp::takeSettingsNotice()
{
    // Worded only now, in the language the start-up has chosen meanwhile.
    const SettingsNotice notice = m_settingsNotice;
    m_settingsNotice = {};
    switch (notice.kind) {
    case SettingsNotice::None:
        break;
    case SettingsNotice::Damaged:
        return QCoreApplication::translate(
                   "VantorApp",
                   "The settings file could not be read because it is damaged. It was kept as \"%1\"; "
                   "the program starts with its default settings.")
            .arg(wrappable(FileNames::shown(notice.keptAs)));
    case SettingsNotice::NotRegular:
        return QCoreApplication::translate(
                   "VantorApp", "The settings file \"%1\" is not a regular file. It was moved to \"%2\"; "
                                "the program starts with its default settings.")
            .arg(FileNames::shown(m_settingsPath), wrappable(FileNames::shown(notice.keptAs)));
    case SettingsNotice::OutOfRange:
        return QCoreApplication::translate("VantorApp",
                                           "The settings file held a value out of range for \"%1\". The "
                                           "default value is used instead.")
            .arg(notice.keptAs);
    case SettingsNotice::Unreadable:
        return QCoreApplication::translate(
                   "VantorApp", "The settings file \"%1\" could not be read (%2). It was left as it is, and "
                                "no settings are saved over it. Until it can be read, or you choose an erasure "
                                "method in Settings, nothing is erased.")
            .arg(FileNames::shown(m_settingsPath), notice.keptAs);
    case SettingsNotice::NotMoved:
        return QCoreApplication::translate(
                   "VantorApp", "The settings file \"%1\" cannot be read and could not be moved aside. "
                                "The program runs with its default settings and does not save them.")
            .arg(FileNames::shown(m_settingsPath));
    }
    return QString();
}

namespace {

void setUpRecords(bool closeUnendedRuns)
{
    {
        // A database SQLite cannot read is set aside first: the new one then
        // takes the rows the journal kept meanwhile.
        DamagedRecords::setAsideIfDamaged();
        LocalDb store;
        const QSqlError error = store.initDb();
        if (error.type() != QSqlError::NoError)
            qCDebug(lcVantor) << "Records database:" << error.text();
        // Rows an earlier run could not write wait beside the database.
        else if (!RecordsJournal::replay())
            qWarning().noquote() << "Records database: the rows kept in" << RecordsJournal::path()
                                 << "could not be written yet; they are kept for the next start.";
    }
    // A run the program did not live to end is closed honestly before any
    // window lists it (never a live run: that one holds its own lock).
    if (closeUnendedRuns)
        UnendedRuns::closeAll();
}


} // namespace

void VantorApp::DeferRecordsSetUp(bool defer)
{
    m_recordsSetUpDeferred = defer;
}

void VantorApp::BeginRecordsSetUp(std::function<void()> before, std::function<void()> after)
{
    m_recordsSetUpDeferred = false;
    m_recordsSetUpBegun = true;
    RecordsSetUp::begin([before = std::move(before), after = std::move(after)] {
        if (before)
            before();
        setUpRecords(true);
        if (after)
            after();
    });
}

void VantorApp::WaitForRecordsSetUp()
{
    RecordsSetUp::wait();
    m_recordsSetUpBegun = false;
}

void VantorApp::ReadSettingsChoices()
{
    if (checkSettingsFile()) {
        if (!m_settingsCheckedStamp.isEmpty()) {
            readErasureChoices(*this, m_checkedSettings);
        } else {
            QSettings s(m_settingsPath, PlistFormat::format());
            readErasureChoices(*this, s);
        }
        qCDebug(lcVantor) << "Settings:" << m_algorithmId << m_verification << m_bDarkTheme << m_themeState
                 << m_languageIndex;
    }
}

void VantorApp::UpdateSettings()
{
    ReadSettingsChoices();
    InitSettings(false);
}

bool VantorApp::InitSettings(bool save)
{
    qCDebug(lcVantor) << "Model Name:" << SystemFacts::modelName();

    // Nothing is read from or written over a file that is damaged or no file.
    const bool usable = checkSettingsFile() && !m_settingsPath.isEmpty();
    const bool fileExisted = QFileInfo::exists(m_settingsPath);
    if (usable) {
        FileModes::makePath(QFileInfo(m_settingsPath).absolutePath());
        // The file holds the cloud password: owner only, from its first byte on.
        FileModes::ensurePrivateFile(m_settingsPath);
    }

    if (usable) {
        QSettings s(m_settingsPath, PlistFormat::format());

        // Pass 1.
        readErasureChoices(*this, s);
        m_erasurePersonName = text(s, "ErasurePersonName");
        m_erasurePersonDepartment = text(s, "ErasurePersonDepartment");
        m_validatorPersonName = text(s, "ValidatorPersonName");
        m_validatorPersonDepartment = text(s, "ValidatorPersonDepartment");
        m_validatorSignaturePath = text(s, "ValidatorSignaturePath");
        m_technicianSignaturePath = text(s, "TechnicianSignaturePath");
        m_watermarkPath = text(s, "WatermarkPath");
        m_cloudUrl = text(s, "CloudURL");
        m_cloudUserId = text(s, "CloudUserId");
        m_cloudPassword = text(s, "CloudPassword");
        m_topLogoPath = text(s, "TopLogoPath");
        m_reportHeader = text(s, "ReportHeader");
        m_supportLink = text(s, "SupportLink");
        m_logPath = text(s, "VXF_LogPath");
        qCDebug(lcVantor) << "Algorithm" << m_algorithmId << "verification" << m_verification << "language"
                 << m_languageIndex;

        // Copies for the record builders and report writers.
        m_cloudUrlCopy = m_cloudUrl;
        m_activeCloudUser = m_cloudUserId;
        m_activeCloudPassword = m_cloudPassword;
        m_erasurePersonNameCopy = m_erasurePersonName;
        m_erasurePersonDepartmentCopy = m_erasurePersonDepartment;
        m_validatorPersonNameCopy = m_validatorPersonName;
        m_validatorPersonDepartmentCopy = m_validatorPersonDepartment;
        m_validatorSignaturePathCopy = m_validatorSignaturePath;
        m_technicianSignaturePathCopy = m_technicianSignaturePath;
        m_watermarkPathCopy = m_watermarkPath;
        m_topLogoPathCopy = m_topLogoPath;
        m_reportHeaderCopy = m_reportHeader;
        m_osName = SystemFacts::osName();
        m_osVersion = getSysVersion();
        m_manufacturer = SystemFacts::manufacturer();

        auto writeCommon = [&]() {
            s.setValue(QStringLiteral("VXF_Algorithm"), QString::number(m_algorithmId));
            s.setValue(QStringLiteral("VXF_Verification"), QString::number(m_verification));
            s.setValue(QStringLiteral("VXF_Theme"), flagText(m_bDarkTheme));
            s.setValue(QStringLiteral("VXF_State"), QString::number(m_themeState));
            s.setValue(QStringLiteral("VXF_LogPath"), m_logPath);
            s.setValue(QStringLiteral("VXF_CheckUpdate"), flagText(m_bCheckUpdate));
            s.setValue(QStringLiteral("VXF_UpdateSchedule"), QString::number(m_updateSchedule));
            s.setValue(QStringLiteral("SupportLink"), m_supportLink);
            s.setValue(QStringLiteral("ErasurePersonName"), m_erasurePersonNameCopy);
            s.setValue(QStringLiteral("ErasurePersonDepartment"), m_erasurePersonDepartmentCopy);
            s.setValue(QStringLiteral("ValidatorPersonName"), m_validatorPersonNameCopy);
            s.setValue(QStringLiteral("ValidatorPersonDepartment"), m_validatorPersonDepartmentCopy);
            s.setValue(QStringLiteral("ValidatorSignaturePath"), m_validatorSignaturePathCopy);
            s.setValue(QStringLiteral("TechnicianSignaturePath"), m_technicianSignaturePathCopy);
            s.setValue(QStringLiteral("TopLogoPath"), m_topLogoPathCopy);
            s.setValue(QStringLiteral("WatermarkPath"), m_watermarkPathCopy);
            s.setValue(QStringLiteral("ReportHeader"), m_reportHeaderCopy);
            s.setValue(QStringLiteral("MAcAddress"), m_macAddress);
            s.setValue(QStringLiteral("OSName"), m_osName);
            s.setValue(QStringLiteral("Version"), m_osVersion);
            s.setValue(QStringLiteral("SystemManufacturer"), m_manufacturer);
            s.setValue(QStringLiteral("ModelName"), m_computerName);
        };

        // A file the reader refused is never written over (it was damaged
        // after the check above, or is being replaced by another program).
        if (s.status() != QSettings::NoError) {
            qWarning().noquote() << "Settings: the file cannot be read; it is left as it is.";
        } else if (save) {
            writeCommon();
            s.sync();
        } else if (fileExisted && !s.allKeys().isEmpty()) {
            // Pass 2.
            readErasureChoices(*this, s);
            m_logPath = text(s, "VXF_LogPath");
            m_bCheckUpdate = PlistFormat::toFlag(s.value(QStringLiteral("VXF_CheckUpdate")));
            m_updateSchedule = number(s, "VXF_UpdateSchedule");
            m_supportLink = text(s, "SupportLink");
            if (s.contains(QStringLiteral("CloudDummyID")))
                m_cloudDummyId = static_cast<int>(s.value(QStringLiteral("CloudDummyID")).toLongLong());
            m_cloudUserId = text(s, "CloudUserId");
            m_cloudPassword = text(s, "CloudPassword");
            m_cloudUrl = text(s, "CloudURL");
            m_erasurePersonNameCopy = text(s, "ErasurePersonName");
            m_erasurePersonDepartmentCopy = text(s, "ErasurePersonDepartment");
            m_validatorPersonNameCopy = text(s, "ValidatorPersonName");
            m_validatorPersonDepartmentCopy = text(s, "ValidatorPersonDepartment");
            m_validatorSignaturePathCopy = text(s, "ValidatorSignaturePath");
            m_technicianSignaturePathCopy = text(s, "TechnicianSignaturePath");
            m_topLogoPathCopy = text(s, "TopLogoPath");
            m_watermarkPathCopy = text(s, "WatermarkPath");
            m_reportHeaderCopy = text(s, "ReportHeader");
            m_macAddress = text(s, "MAcAddress");
            m_osName = text(s, "OSName");
            m_osVersion = text(s, "Version");
            m_manufacturer = text(s, "SystemManufacturer");
            m_computerName = text(s, "ModelName");
        } else {
            // A missing (or empty) file: create it with every key the loader owns.
            writeCommon();
            s.setValue(QStringLiteral("CloudURL"), m_cloudUrlCopy);
            s.setValue(QStringLiteral("CloudUserId"), m_activeCloudUser);
            s.setValue(QStringLiteral("CloudPassword"), m_activeCloudPassword);
            s.sync();
        }
    }

    // Fresh system facts from the running system: the records describe the
    // computer the erasure ran on, whatever an older or copied file says.
    const QString mac = SystemFacts::macAddress();
    qCDebug(lcVantor) << "MAC address:" << mac;
    m_macAddress = mac;
    m_osName = SystemFacts::osName();
    m_osVersion = getSysVersion();
    m_manufacturer = SystemFacts::manufacturer();
    // The hardware model names the computer's type in the records ("ModelName"
    // in the settings file is the host name, which the records call the computer name).
    m_computerType = SystemFacts::modelName();
    const QString host = SystemFacts::hostName();
    if (!host.isEmpty())
        m_computerName = host;

    if (!m_cloudUserId.isEmpty() && !m_cloudPassword.isEmpty())
        setCloudConnected(1);

    if (m_recordsSetUpBegun)
        WaitForRecordsSetUp();
    else if (!m_recordsSetUpDeferred)
        setUpRecords(false);

    // An empty "VXF_LogPath" means the data folder; it never turns into a
    // folder at the root of the file system.
    const QString logBase = m_logPath.isEmpty() ? m_dataPath : m_logPath;
    if (!logBase.isEmpty()) {
        const QString logFolder = logBase + QStringLiteral("/VXLOGFILE");
        if (!QFileInfo::exists(logFolder))
            FileModes::makeFolder(logFolder);
    }
    if (!m_taskPath.isEmpty() && !QFileInfo::exists(m_taskPath))
        FileModes::makeFolder(m_taskPath);
    return true;
}
