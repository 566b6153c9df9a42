#pragma once

#include "records/CloudSendLock.h"

#include <QString>

#include <memory>

// The cloud's number for an erasure process, from its answer to the initial
// post ("Success|", one character, then the number). The one decision, for a
// run and for Upload alike, whether a run is filed under that number: only a
// number the service gives (decimal digits, no sign, no leading zero, within
// the 32-bit range its documents carry) that no stored run has and no other
// sender holds. Anything else leaves the run under its local id.
namespace CloudProcessId {

enum class Verdict {
    Accepted,
    NotNumbered, // the service did not take the process ("Success|" and a number missing)
    NotANumber,  // it answered "Success" with something else where the number goes
    InUse,       // a stored run has the number, or another sender holds it
    Unlocked,    // the number's lock could not be made (the data folder cannot be written)
};

struct Claim
{
    Verdict verdict = Verdict::NotNumbered;
    // The number taken; otherwise what the service gave in its place, cut
    // to a length a message can show (empty when it gave nothing).
    QString id;
    // The answer as a message may show it.
    QString answer;
    // Held on the number while the run or the upload files records under it.
    std::shared_ptr<CloudSendLock> lock;
    bool accepted() const { return verdict == Verdict::Accepted; }
};

// Whether the text is a number the service gives.
bool isServiceNumber(const QString& id);
// The text where the number goes in an answer to the initial post, with
// blanks around it removed; empty when the answer is not "Success|" with one.
QString idText(const QString& reply);
// Decides on the answer to the initial post; the number, when taken, is
// locked for the caller.
Claim claim(const QString& reply);
// The same for a number given directly.
Claim claimNumber(const QString& id);
// Whether the records keep anything under the id; true also when they
// cannot be read (a number is taken only when it is known to be free).
bool usedLocally(const QString& id);

} // namespace CloudProcessId
