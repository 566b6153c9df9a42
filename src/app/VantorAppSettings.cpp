#include "app/VantorApp.h"

#include "platform/FileModes.h"
#include "platform/PlistFormat.h"
#include "platform/SystemFacts.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

QString getSysVersion()
{
    return SystemFacts::osVersion();
}

namespace {

QString text(const QSettings& s, const char* key)
{
    return s.value(QLatin1String(key)).toString();
}

int number(const QSettings& s, const char* key)
{
    return PlistFormat::toInt(s.value(QLatin1String(key)));
}

// The five choices every load reads first: method, verification, theme, theme
// state and the settings window's language.
void readErasureChoices(VantorApp& app, const QSettings& s)
{
    app.m_algorithmId = number(s, "VXF_Algorithm");
    app.m_verification = number(s, "VXF_Verification");
    app.m_bDarkTheme = number(s, "VXF_Theme") != 0;
    app.m_themeState = number(s, "VXF_State");
    app.m_languageIndex = number(s, "VXF_Language");
}

QString flagText(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

void VantorApp::UpdateSettings()
{
    {
        QSettings s(m_settingsPath, PlistFormat::format());
        readErasureChoices(*this, s);
        qDebug() << "Settings:" << m_algorithmId << m_verification << m_bDarkTheme << m_themeState
                 << m_languageIndex;
    }
    InitSettings(false);
}

bool VantorApp::InitSettings(bool save)
{
    qDebug() << "Model Name:" << SystemFacts::modelName();

    const bool fileExisted = QFileInfo::exists(m_settingsPath);
    if (!m_settingsPath.isEmpty()) {
        FileModes::makePath(QFileInfo(m_settingsPath).absolutePath());
        // The file holds the cloud password: owner only, from its first byte on.
        FileModes::ensurePrivateFile(m_settingsPath);
    }

    {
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
        qDebug() << "Algorithm" << m_algorithmId << "verification" << m_verification << "language"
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

        if (save) {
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
    qDebug() << "MAC address:" << mac;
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
        m_cloudConnected = 1;

    {
        LocalDb store;
        const QSqlError error = store.initDb();
        if (error.type() != QSqlError::NoError)
            qDebug() << "Records database:" << error.text();
    }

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
