#pragma once

// The messages a window shows for the outcome of an update check it started.
class QString;

namespace UpdateNotice {

// "Application has all latest updates."
void showUpToDate();
// The check could not learn anything (no answer, an error, a bad version file,
// an address or a server that is not secure); reason names why in one sentence.
void showCheckFailed(const QString& reason);

} // namespace UpdateNotice
