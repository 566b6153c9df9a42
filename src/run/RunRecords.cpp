#include "run/RunRecords.h"

#include "app/VantorApp.h"
#include "platform/PlistFormat.h"
#include "records/RecordsWriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSettings>

#include "cloud/VantorCloudService.h"

namespace {

const char* const kRowVersion = "Vantor File Eraser 6.0.0.0";

QSettings settings()
{
    return QSettings(VantorApp::GetInstance()->m_settingsPath, PlistFormat::format());
}

// The people named on reports, as the report settings store them.
void refreshPeople()
{
    VantorApp* app = VantorApp::GetInstance();
    QSettings s(app->m_settingsPath, PlistFormat::format());
    // The keys are names in a file, the same in every interface language.
    auto read = [&s](const char* key) { return s.value(QLatin1String(key)).toString(); };
    app->m_erasurePersonNameCopy = read("ErasurePersonName");
    app->m_validatorPersonNameCopy = read("ValidatorPersonName");
    app->m_erasurePersonDepartmentCopy = read("ErasurePersonDepartment");
    app->m_validatorPersonDepartmentCopy = read("ValidatorPersonDepartment");
}

} // namespace

namespace RunRecords {

QString cloudIdFromReply(const QString& reply)
{
    const QString text = reply.trimmed();
    const QString prefix = QStringLiteral("Success|");
    if (!text.startsWith(prefix))
        return QString();
    const QString id = text.mid(prefix.size() + 1);
    if (id.isEmpty() || id.contains(QLatin1Char('|')))
        return QString();
    for (const QChar c : id) {
        if (c.isSpace() || !c.isPrint())
            return QString();
    }
    return id;
}

void numberLocally()
{
    VantorApp* app = VantorApp::GetInstance();
    if (!app->m_localDb.OngetFromProcessInfo()) {
        // The stored numbers cannot be read (the records database is locked or
        // cannot be opened), so the last number known could be taken already:
        // rows filed under it would change an earlier erasure's record. A number
        // from the clock lies above every counted one, and the count goes on after it.
        app->m_nextProcessNumber = QString::number(QDateTime::currentMSecsSinceEpoch());
    }
    app->setCloudConnected(0);
    {
        QSettings s(app->m_settingsPath, PlistFormat::format());
        app->m_cloudDummyId += 1;
        s.setValue(QStringLiteral("CloudDummyID"), QString::number(app->m_cloudDummyId));
    }
    app->m_processId = QStringLiteral("Local") + app->m_nextProcessNumber;
}

void refreshCloudUser()
{
    VantorApp* app = VantorApp::GetInstance();
    QSettings s(app->m_settingsPath, PlistFormat::format());
    app->m_activeCloudUser = s.value(QStringLiteral("CloudUserId")).toString();
    app->m_activeCloudPassword = s.value(QStringLiteral("CloudPassword")).toString();
}

QString postToCloud(const QString& operation, const QString& json)
{
    VantorCloudService service;
    return service.POSTDATA(operation, service.EncryptData(json));
}

RunDocuments::CloudUser cloudUser()
{
    VantorApp* app = VantorApp::GetInstance();
    return {app->m_activeCloudUser, app->encryptPassToXOR(app->m_activeCloudPassword)};
}

RunDocuments::InitialFacts initialFacts(int processType, int eraserType)
{
    VantorApp* app = VantorApp::GetInstance();
    refreshPeople();
    RunDocuments::InitialFacts f;
    f.processStartTime = app->m_processStartTime;
    f.processEndTime = app->m_processEndTime;
    f.processType = processType;
    f.eraserType = eraserType;
    f.algorithm = PlistFormat::toInt(settings().value(QStringLiteral("VXF_Algorithm")));
    f.verification = app->m_verification;
    f.macAddress = app->m_macAddress;
    f.osName = app->m_osName;
    f.osVersion = app->m_osVersion;
    f.computerName = app->m_computerName;
    f.manufacturer = app->m_manufacturer;
    f.computerType = app->m_computerType;
    f.erasurePerson = app->m_erasurePersonNameCopy;
    f.validatorPerson = app->m_validatorPersonNameCopy;
    f.erasureDepartment = app->m_erasurePersonDepartmentCopy;
    f.validatorDepartment = app->m_validatorPersonDepartmentCopy;
    return f;
}

void insertInitialRows(RecordsWriter& writer, int processType, int eraserType)
{
    VantorApp* app = VantorApp::GetInstance();
    writer.add(RecordRows::processStart(app->m_processId, 0, 0, 0, app->m_processStartTime,
                                        app->m_processEndTime, processType, eraserType, QString(), 0));
    refreshPeople();
    writer.add(RecordRows::userData(
        app->m_processId, app->m_algorithmId, app->m_verification, 0, QString(), app->m_activeCloudUser,
        QString::fromLatin1(kRowVersion), app->m_macAddress, QString(), app->m_osName, app->m_osVersion,
        app->m_computerName, QString(), app->m_erasurePersonNameCopy, app->m_validatorPersonNameCopy,
        QString(), app->m_erasurePersonDepartmentCopy, app->m_validatorPersonDepartmentCopy,
        app->m_manufacturer, app->m_computerType, QString()));
    writer.add(
        RecordRows::userInfo(app->m_activeCloudUser, app->encryptPassToXOR(app->m_activeCloudPassword)));
    // The worker starts after this: its rows must find the process row there.
    writer.flush();
}

} // namespace RunRecords
