/*
 * Gathers what a run needs for its records and turns it into local rows and cloud documents.
 * takeUserFacts() copies the people and the cloud user from the settings into a RunFacts, and the
 * later steps read those from there, so they have to come after it. insertInitialRows() queues the
 * opening rows and flushes them before the worker starts; workerDocuments() gives the worker its
 * own document maker; signRun() closes the run. The VantorApp singleton is the shared state: the
 * refresh functions and numberLocally() write to it, and the computer's details are read from it.
 */
#include "run/RunRecords.h"

#include "app/VantorApp.h"
#include "engine/MainWipeThread.h"
#include "engine/WipeNote.h"
#include "platform/PlistFormat.h"
#include "records/LocalDb.h"
#include "records/RecordsWriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSettings>

#include "cloud/VantorCloudService.h"

namespace {

// Stored in the local user-data row, product name included; the number alone is not what that row
// holds.
const char* const kRowVersion = "Vantor File Eraser 6.0.0.0";

// The people named on reports, as the report settings store them.
void refreshPeople()
{
    VantorApp* app = VantorApp::GetInstance();
    // Opened anew on each call, so the copies in VantorApp follow what the settings hold at that
    // moment.
    QSettings s(app->m_settingsPath, PlistFormat::format());
    // The keys are names in a file, the same in every interface language.
    auto read = [&s](const char* key) { return s.value(QLatin1String(key)).toString(); };
    // A key that is absent reads as an empty string, so a name removed from the settings also
    // clears the copy held here.
    app->m_erasurePersonNameCopy = read("ErasurePersonName");
    app->m_validatorPersonNameCopy = read("ValidatorPersonName");
    app->m_erasurePersonDepartmentCopy = read("ErasurePersonDepartment");
    app->m_validatorPersonDepartmentCopy = read("ValidatorPersonDepartment");
}

// Makes the documents for the worker from values copied out of the run at construction. It keeps
// no pointer to the RunFacts, so the run's facts may change or go away while the worker still
// holds this object.
class WorkerDocuments : public WipeDocuments
{
public:
    // The process id becomes a number here. toInt() gives 0 for text that is not a number, so an
    // id from numberLocally() such as "Local17" would file the documents under 0.
    explicit WorkerDocuments(const RunFacts& run)
        : m_user(RunRecords::cloudUser(run)), m_processId(run.processId.toInt()),
          m_processType(run.erasureKind), m_eraserType(run.processMode), m_startTime(run.processStartTime)
    {
    }

    QString liveDocument(const WipeItemOutcome& done) const override
    {
        // The note is derived from the item at this moment, so the item's status and note must be
        // settled before the call.
        return CloudDocuments::fileDocument(m_user, done.fileName, done.item.path, done.item.status,
                                            done.startTime, done.endTime, done.sizeText, m_processId,
                                            wipeNoteRecordText(done.item));
    }

    QString deletedDocument(const WipeItemOutcome& done) const override
    {
        return CloudDocuments::deletedDocument(m_user, done.item.path, done.item.size, done.erasedBytes,
                                               done.item.status, done.startTime, done.endTime, m_processId);
    }

    QString finalDocument(const WipeRunResult& result) const override
    {
        // The start time is the one kept from the run, while the counts, the end time and the
        // status come from the worker's result.
        return CloudDocuments::finalDocument(m_user, m_processId, result.total, result.completed,
                                             result.failed, m_startTime, result.processEndTime, m_processType,
                                             result.status, m_eraserType);
    }

private:
    // All members are const: nothing the object files its documents under can change between the
    // first item and the final document.
    const CloudDocuments::CloudUser m_user;
    const int m_processId;
    const int m_processType;
    const int m_eraserType;
    const QString m_startTime;
};

} // namespace

namespace RunRecords {

QString numberLocally()
{
    VantorApp* app = VantorApp::GetInstance();
    // When the read succeeds, the number left in m_nextProcessNumber is used as it stands.
    // Otherwise it becomes milliseconds since 1970, for example 1700000000000, giving the id
    // "Local1700000000000".
    if (!app->m_localDb.OngetFromProcessInfo(app->m_nextProcessNumber)) {
        // The stored numbers cannot be read (the records database is locked or
        // cannot be opened), so the last number known could be taken already:
        // rows filed under it would change an earlier erasure's record. A number
        // from the clock lies above every counted one, and the count goes on after it.
        app->m_nextProcessNumber = QString::number(QDateTime::currentMSecsSinceEpoch());
    }
    app->setCloudConnected(0);
    // Counted up in memory even when the settings cannot be written below, so the next call in
    // this process still gets a higher value.
    app->m_cloudDummyId += 1;
    // Never written into a settings file that could not be read: that write
    // would put the one key in place of everything the file holds.
    if (app->checkSettingsFile()) {
        QSettings s(app->m_settingsPath, PlistFormat::format());
        // The status is asked after opening and before setValue(), so a file that fails to parse
        // at this point is left alone too.
        if (s.status() == QSettings::NoError)
            s.setValue(QStringLiteral("CloudDummyID"), QString::number(app->m_cloudDummyId));
    }
    // The prefix is added to the returned id alone; m_nextProcessNumber stays a bare number.
    return QStringLiteral("Local") + app->m_nextProcessNumber;
}

void refreshCloudUser()
{
    VantorApp* app = VantorApp::GetInstance();
    QSettings s(app->m_settingsPath, PlistFormat::format());
    // The password is kept as the settings hold it; scrambling happens where a CloudUser or a
    // run's facts are filled.
    app->m_activeCloudUser = s.value(QStringLiteral("CloudUserId")).toString();
    app->m_activeCloudPassword = s.value(QStringLiteral("CloudPassword")).toString();
}

CloudReply postToCloud(const QString& operation, const QString& json)
{
    VantorCloudService service;
    // The same service object encrypts and posts, and it lives just for this call, so the reply is
    // returned by value.
    return service.post(operation, service.EncryptData(json));
}

CloudDocuments::CloudUser cloudUser()
{
    VantorApp* app = VantorApp::GetInstance();
    // Reads the copies in VantorApp, which are as old as the last refreshCloudUser(). For a run in
    // progress use the overload taking RunFacts, which a later log-in does not affect.
    return {app->m_activeCloudUser, app->encryptPassToXOR(app->m_activeCloudPassword)};
}

CloudDocuments::CloudUser cloudUser(const RunFacts& run)
{
    return {run.cloudUserId, run.cloudPasswordScrambled};
}

void takeUserFacts(RunFacts* run)
{
    VantorApp* app = VantorApp::GetInstance();
    // Both refreshes must come before the copying below, or the run would take over the values of
    // an earlier read. The pointer is not checked, so run must not be null.
    refreshPeople();
    refreshCloudUser();
    run->cloudUserId = app->m_activeCloudUser;
    run->cloudPasswordScrambled = app->encryptPassToXOR(app->m_activeCloudPassword);
    run->erasurePerson = app->m_erasurePersonNameCopy;
    run->validatorPerson = app->m_validatorPersonNameCopy;
    run->erasureDepartment = app->m_erasurePersonDepartmentCopy;
    run->validatorDepartment = app->m_validatorPersonDepartmentCopy;
}

CloudDocuments::InitialFacts initialFacts(const RunFacts& run)
{
    const VantorApp* app = VantorApp::GetInstance();
    CloudDocuments::InitialFacts f;
    f.processStartTime = run.processStartTime;
    // The run has no end yet, so its start time stands in for the end, as it does in the process
    // row of insertInitialRows().
    f.processEndTime = run.processStartTime;
    f.processType = run.erasureKind;
    f.eraserType = run.processMode;
    f.algorithm = run.algorithmId;
    f.verification = run.verification;
    // The computer's details are not part of RunFacts: they are read from VantorApp when this is
    // called.
    f.macAddress = app->m_macAddress;
    f.osName = app->m_osName;
    f.osVersion = app->m_osVersion;
    f.computerName = app->m_computerName;
    f.manufacturer = app->m_manufacturer;
    f.computerType = app->m_computerType;
    f.erasurePerson = run.erasurePerson;
    f.validatorPerson = run.validatorPerson;
    f.erasureDepartment = run.erasureDepartment;
    f.validatorDepartment = run.validatorDepartment;
    return f;
}

std::shared_ptr<const WipeDocuments> workerDocuments(const RunFacts& run)
{
    return std::make_shared<const WorkerDocuments>(run);
}

void insertInitialRows(RecordsWriter& writer, const RunFacts& run)
{
    const VantorApp* app = VantorApp::GetInstance();
    // run.total must already be set here, although RunFacts lists it among the values settled at
    // the end. Completed and failed start at 0.
    writer.add(RecordRows::processStart(run.processId, run.total, 0, 0, run.processStartTime, run.processStartTime,
                                        run.erasureKind, run.processMode, QString(), 0));
    writer.add(RecordRows::userData(
        run.processId, run.algorithmId, run.verification, 0, QString(), run.cloudUserId,
        QString::fromLatin1(kRowVersion), app->m_macAddress, QString(), app->m_osName, app->m_osVersion,
        app->m_computerName, QString(), run.erasurePerson, run.validatorPerson, QString(),
        run.erasureDepartment, run.validatorDepartment, app->m_manufacturer, app->m_computerType, QString()));
    // Takes the password in its scrambled form, the same text the run's cloud documents carry.
    writer.add(RecordRows::userInfo(run.cloudUserId, run.cloudPasswordScrambled));
    // The worker starts after this: its rows must find the process row there.
    writer.flush();
}

void signRun(RunFacts* run, RecordsWriter& writer)
{
    // Everything passed here goes into the signature, so the status, the three counts and the end
    // time must be final before the call; a later change to them would no longer match what was
    // signed.
    const DigitalSignature made = VantorApp::GetInstance()->OnCreateDigitalSignature(
        run->status, run->processMode, run->processId, run->erasureKind, run->total, run->completed,
        run->failed, run->processStartTime, run->processEndTime, run->algorithmId, run->verification, writer);
    run->digitalIdentifier = made.identifier;
    run->digitalSignature = made.signature;
    run->digitalSignatureBase64 = made.base64;
}

} // namespace RunRecords
