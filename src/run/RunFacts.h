#pragma once

#include <QString>

// What one run is, fixed when the user confirms it (or a scheduled run
// starts) and held by its run controller. The process and user-data rows, the
// digital identifier, the cloud documents, the progress window's title and
// closing message are all made from it, so nothing changed elsewhere while the
// run goes on (a help page, a method chosen in the settings, the theme or the
// language) changes what the run does, records or shows. The next run takes
// the new choices.
struct RunFacts
{
    int erasureKind = 2; // 0 traces, 1 free space, 2 files and folders, 4 scheduled
    int processMode = 1; // 1 standard, 0 right click, 2 scheduled
    int page = -1;       // the page the run came from (CurrentProcessPage)
    int algorithmId = 0;
    QString algorithmName;
    int verification = 0; // 0 none, 1 random, 2 total

    // Settled when the run starts.
    QString processId;
    bool cloud = false; // the cloud gave the process id: documents go there
    QString processStartTime;
    QString cloudUserId;
    QString cloudPasswordScrambled;
    QString erasurePerson, validatorPerson, erasureDepartment, validatorDepartment;

    // Settled when the run ends.
    QString processEndTime;
    int total = 0;
    int completed = 0;
    int failed = 0;
    QString status; // the process status as stored: "Completed", "Failed", "Aborted"
    QString digitalIdentifier;
    QString digitalSignature;
    QString digitalSignatureBase64;
};
