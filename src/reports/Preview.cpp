/*
 * Turns a stored process into one HTML page on disk and hands it to the desktop to open. The
 * records come first, then the people and the header from the settings, then the page, the file
 * and the launch; a failed load or write ends the run before anything is opened.
 */
#include "reports/Preview.h"

#include "app/VantorApp.h"
#include "platform/FileModes.h"
#include "platform/Launcher.h"
#include "platform/PlistFormat.h"
#include "reports/ReportData.h"

#include <QFile>
#include <QSettings>

#include <cstring>

QString Preview::previewPath()
{
    const QString& data = VantorApp::GetInstance()->m_dataPath;
    return (data.isEmpty() ? VantorApp::dataFolder() : data) + QStringLiteral("/ReportPreview.html");
}

bool Preview::OnCreateHTMLPreview(const QString& reportId, const QString&, QString* error)
{
    VantorApp* app = VantorApp::GetInstance();
    ReportInput input;
    LocalDb db;
    if (!ReportData::loadForPreview(db, reportId, &input)) {
        if (error)
            *error = QStringLiteral("no stored process %1").arg(reportId);
        return false;
    }

    ReportData::PreviewPeople people;
    {
        QSettings s(app->m_settingsPath, PlistFormat::format());
        people.validatedDepartment = s.value(QStringLiteral("ValidatorPersonDepartment")).toString();
        people.validatedBy = s.value(QStringLiteral("ValidatorPersonName")).toString();
        people.erasedBy = s.value(QStringLiteral("ErasurePersonName")).toString();
        people.erasedDepartment = s.value(QStringLiteral("ErasurePersonDepartment")).toString();
        // This also refreshes the header kept in the application object, which the title below is
        // made from.
        app->m_reportHeaderCopy = s.value(QStringLiteral("ReportHeader")).toString();
    }
    // The names stored with the process are the ones it was erased under.
    if (input.hasUser) {
        // The four go over together, so a name stored empty stays empty and is not filled from the
        // settings.
        people.erasedBy = input.user.ErasurePerson;
        people.erasedDepartment = input.user.DepartmentName;
        people.validatedBy = input.user.ValidatorPerson;
        people.validatedDepartment = input.user.DepartmentAddress;
    }
    const QString page =
        ReportData::htmlPreview(input, ReportData::reportTitle(app->m_reportHeaderCopy), people,
                                ReportData::reportDate(input.process), app->m_dataPath);

    const QString path = previewPath();
    // The page names the erased files: it is the user's alone from its first byte.
    const QByteArray bytes = page.toUtf8();
    // Receives the system error number of a failed write, which strerror turns into words.
    int reason = 0;
    if (!FileModes::writeWhole(
            path, 0600, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); }, &reason)) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(reason));
        return false;
    }
    // Emptied before the launch, so a false from the launcher comes back without a reason.
    if (error)
        error->clear();
    return Launcher::openFile(path);
}
