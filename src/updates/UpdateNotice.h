#pragma once

// The messages a window shows for the outcome of an update check it started.
namespace UpdateNotice {

// "Application has all latest updates."
void showUpToDate();
// The check could not learn anything (no answer, an error, a bad version file).
void showCheckFailed();

} // namespace UpdateNotice
