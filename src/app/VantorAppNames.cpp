/*
 * Turns the numbers of an erasure run into the fixed texts of its records and signs the run.
 * OnCreateDigitalSignature has the identifier string built from the run's values and the name
 * lookups, hashes it, and hands the result to the RecordsWriter. Since the hash covers the exact
 * text, a change to any name, label or field order changes the signatures made afterwards. The
 * verification rules and the password encoding stand apart from that path.
 */
#include "app/VantorApp.h"

#include "records/RecordsWriter.h"
#include "platform/Logging.h"

#include <QCryptographicHash>
#include <QDebug>

namespace {

// Display names of the erasure algorithms, by id. They are data: reports, the
// digital identifier and the cloud records carry them as they stand.
const char* const kAlgorithmNames[] = {
    "NIST 800-88 Clear",                                           // 0
    "British HMG IS5 (3 passes)",                                  // 1
    "B.Schneier's algorithm (7 passes)",                           // 2
    "Canadian RCMP TSSIT OPS-II(4 passes)",                        // 3
    "German Standard, VSITR (7 passes)",                           // 4
    "North Atlantic Treaty Organization-NATO Standard (7 passes)", // 5
    "Pseudo-random",                                               // 6
    "Pseudo-random & Zeroes (2 passes)",                           // 7
    "Pfitzner algorithm (33 passes)",                              // 8
    "Peter Gutmann (35 passes)",                                   // 9
    "Random Random Zero (6 passes)",                               // 10
    "Russian Standard - GOST-R-50739-95 (2 passes)",               // 11
    "US Department of Defense, DoD 5220.22-M (3 passes)",          // 12
    "US Department of Defense, DoD 5220.22-M (ECE)(7 passes)",     // 13
    "US Department of Defense, DoD 5200.28-STD (7 passes)",        // 14
    "US Army AR 380-19 (3 passes)",                                // 15
    "US Air Force, AFSSI 5020 (3 passes)",                         // 16
    "Zeroes",                                                      // 17
    "",                                                            // 18
    "",                                                            // 19
    "",                                                            // 20
    "",                                                            // 21
    "NIST 800-88 Purge",                                           // 22
};

// A count enters the identifier as one character: its low eight bits.
QChar countChar(int count)
{
    // A count of 65 becomes "A", and 300 becomes character 44, a comma, because 300 - 256 = 44.
    // Small counts give control characters.
    return QChar(static_cast<ushort>(static_cast<unsigned>(count) & 0xFFu));
}

} // namespace

QString VantorApp::OnGetAlgorithm(int id) const
{
    qCDebug(lcVantor) << "Algorithm id" << id;
    // The limit follows the size of the table, so a name added at the end is reachable at once.
    // Position is the id: entries must not be moved or removed. Ids 18 to 21 give an empty text,
    // as do ids outside the table.
    const int count = static_cast<int>(sizeof kAlgorithmNames / sizeof kAlgorithmNames[0]);
    if (id < 0 || id >= count)
        return QString();
    return QString::fromLatin1(kAlgorithmNames[id]);
}

QString VantorApp::OnGetVerification(int mode) const
{
    switch (mode) {
    case 0:
        return QStringLiteral("No Verification");
    case 1:
        return QStringLiteral("Random Verification");
    case 2:
        return QStringLiteral("Total Verification");
    default:
        return QString();
    }
}

// For these algorithms the stored verification mode is ignored, and effectiveVerification answers
// 2, total verification.
bool VantorApp::hasFixedVerification(int algorithmId)
{
    return algorithmId == 0 || algorithmId == 1 || algorithmId == 12 || algorithmId == 16;
}

int VantorApp::effectiveVerification(int algorithmId, int storedMode)
{
    if (hasFixedVerification(algorithmId))
        return 2;
    // Clamps a stored value to the modes that have names: -1 becomes 0 and 5 becomes 2. Algorithm
    // 3 with stored mode 0 keeps 0, while algorithm 1 with the same mode gets 2.
    return qBound(0, storedMode, 2);
}

// Combines each byte with the low eight bits of m_xorKey and writes two characters for it. Empty
// text gives an empty result.
QString VantorApp::encryptPassToXOR(const QString& text) const
{
    QString result;
    if (text.isEmpty())
        return result;
    // Every byte of the UTF-8 form is scrambled, so no part of a non-ASCII
    // password is left out. For ASCII this is one pair per character.
    const QByteArray bytes = text.toUtf8();
    const unsigned key = static_cast<unsigned>(m_xorKey) & 0xFFu;
    result.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const unsigned x = (static_cast<unsigned char>(c) ^ key) & 0xFFu;
        // The byte is read as signed, so values from 128 up turn negative and the pair is not
        // ordinary hexadecimal. 0x5A is 90, with q 5 and r 10, written "5a". 0x80 is -128, with q
        // -8 and r 0, written "(0". The value can be regained as 16 * q + r, so the division must
        // keep truncating toward zero.
        const int s = static_cast<signed char>(static_cast<unsigned char>(x));
        const int q = s / 16; // truncates toward zero
        const int r = s - 16 * q;
        result.append(QChar(static_cast<ushort>(48 + q)));
        result.append(QChar(static_cast<ushort>(r < 10 ? 48 + r : 87 + r)));
    }
    return result;
}

// Joins labels and values in a fixed order with no separators. A process mode or erasure kind
// without a text here adds nothing, and the other fields still follow.
QString VantorApp::OnCreateDigitalIdentifierString(const QString& processStatus, int processMode,
                                                   const QString& reportId, const QString& softwareVersion,
                                                   int erasureKind, int total, int completed, int failed,
                                                   const QString& processStartTime,
                                                   const QString& processEndTime, int algorithm,
                                                   int verification) const
{
    QString mode;
    if (processMode == 0)
        mode = QStringLiteral("Right Click");
    else if (processMode == 1)
        mode = QStringLiteral("Standard");

    QString kind;
    switch (erasureKind) {
    case 0:
        kind = QStringLiteral("Erase Traces");
        break;
    case 1:
        kind = QStringLiteral("Erase Deleted Data");
        break;
    case 2:
        kind = QStringLiteral("Erase File Folder");
        break;
    case 3:
        kind = QStringLiteral("Erase Volume");
        break;
    default:
        break;
    }

    QString id;
    id += QStringLiteral("ProcessStatus") + processStatus;
    id += QStringLiteral("ProcessMode") + mode;
    id += QStringLiteral("ReportID") + reportId;
    id += QStringLiteral("SoftwareVersion") + softwareVersion;
    // Unlike the other fields, the kind and the total have no label. Kind 2 with a total of 65
    // reads "Erase File FolderA".
    id += kind;
    id += countChar(total);
    id += QStringLiteral("Successful") + countChar(completed);
    id += QStringLiteral("Failed") + countChar(failed);
    id += QStringLiteral("ComputerName") + m_computerName;
    id += QStringLiteral("ProcessStartTime") + processStartTime;
    id += QStringLiteral("ProcessEndTime") + processEndTime;
    id += QStringLiteral("Method") + OnGetAlgorithm(algorithm);
    id += QStringLiteral("Verification") + OnGetVerification(verification);
    return id;
}

QString VantorApp::OnGetHashFromText(const QString& text)
{
    // The result is 32 lowercase hexadecimal digits, for empty text too. Hashing the UTF-8 form
    // keeps non-ASCII computer names intact.
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

DigitalSignature VantorApp::OnCreateDigitalSignature(const QString& processStatus, int processMode,
                                                     const QString& processId, int erasureKind, int total,
                                                     int completed, int failed, const QString& processStartTime,
                                                     const QString& processEndTime, int algorithm, int verification,
                                                     RecordsWriter& writer) const
{
    // The method and verification are those the run was made with, not what
    // the settings file says by the time the run ends: the user may have
    // chosen another method meanwhile.
    DigitalSignature made;
    // The process id takes the place of the report id in the identifier.
    made.identifier = OnCreateDigitalIdentifierString(
        processStatus, processMode, processId, QString::fromLatin1(VantorVersionText()), erasureKind, total,
        completed, failed, processStartTime, processEndTime, algorithm, verification);
    // The identifier can hold control characters from the counts; its Base64 form is plain ASCII.
    made.base64 = QString::fromLatin1(made.identifier.toUtf8().toBase64());
    // The signature is the MD5 value of the identifier itself, not of its Base64 form.
    made.signature = OnGetHashFromText(made.identifier);
    // The row takes the signature and the Base64 text, so both must be set before this call. The
    // caller gets the same values back, along with the plain identifier.
    writer.add(RecordRows::userSignature(made.signature, processId, made.base64));
    return made;
}
