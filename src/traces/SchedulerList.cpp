/*
 * Turns a list of path texts into a property list and back, and collects from catalog tables the
 * patterns of a node and its descendants. The in-memory and the on-disk form come out of one
 * routine, so both have the same layout and the same refusals. Reading takes the numbered keys in
 * any order: it gathers them first and puts them in place once the count is known.
 */
#include "traces/SchedulerList.h"

#include "platform/FileModes.h"
#include "platform/PlistFormat.h"

#include <QBuffer>
#include <QFileInfo>
#include <QQueue>
#include <QSet>

#include <utility>
#include <vector>

namespace SchedulerList {

namespace {

const QLatin1String kTotalKey("TotalFiles");
const QLatin1String kEntryKey("SchedulerFilePath");

// The number of a "SchedulerFilePath"<n> key, as written (no sign, no leading
// zero); -1 for any other key.
int entryNumber(const QString& key)
{
    if (!key.startsWith(kEntryKey))
        return -1;
    const QStringRef digits = key.midRef(kEntryKey.size());
    // One spelling per number: "SchedulerFilePath7" gives 7, while "SchedulerFilePath07" and the
    // bare prefix give -1, so two different keys cannot claim one slot.
    if (digits.isEmpty() || (digits.size() > 1 && digits.at(0) == QLatin1Char('0')))
        return -1;
    // toInt alone would also take a sign or surrounding spaces.
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    }
    bool ok = false;
    const int n = digits.toInt(&ok);
    // With only digits left, this fails just for a number too large for int, such as 2147483648;
    // the key is then passed over like a foreign one.
    return ok ? n : -1;
}

// Writes the list's document to the device as it goes: entries in their
// order after their count, laid out as every plist of the program. A list
// past the bound is given up as soon as it is one.
Document::Problem writeDocument(QIODevice& device, const QStringList& entries, int* entry)
{
    // The names are checked before the first byte goes out, so an unwritable one leaves the device
    // untouched.
    for (int i = 0; i < entries.size(); ++i) {
        if (!PlistFormat::carriable(entries.at(i))) {
            *entry = i;
            return Document::UnwritableName;
        }
    }
    // The size is measured from here, so bytes already on the device do not count against the
    // bound.
    const qint64 start = device.pos();
    PlistFormat::Writer writer(&device);
    writer.add(kTotalKey, entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        writer.add(kEntryKey + QString::number(i), entries.at(i));
        if (device.pos() - start > kMaxBytes)
            return Document::TooLarge;
    }
    if (!writer.finish())
        return Document::NotWritten;
    // The end of the document is written after the loop's last check, so the bound is tested
    // again; exactly kMaxBytes still passes.
    return device.pos() - start > kMaxBytes ? Document::TooLarge : Document::None;
}

} // namespace

Document document(const QStringList& entries)
{
    Document doc;
    QBuffer buffer(&doc.bytes);
    buffer.open(QIODevice::WriteOnly);
    doc.problem = writeDocument(buffer, entries, &doc.entry);
    // A list can be refused when part of it is already in the buffer; that part must not get out
    // as a document.
    if (doc.problem != Document::None)
        doc.bytes.clear();
    return doc;
}

bool write(const QString& path, const QStringList& entries, Document* problem, int* error, QString* where)
{
    Document outcome;
    int reason = 0;
    const bool written = FileModes::writeWhole(
        path, 0600,
        [&](QIODevice& file) {
            outcome.problem = writeDocument(file, entries, &outcome.entry);
            return outcome.problem == Document::None;
        },
        &reason, where);
    // The callback found nothing wrong or did not run, so the failure lies with the file and not
    // with the list.
    if (!written && outcome.problem == Document::None)
        outcome.problem = Document::NotWritten;
    if (problem)
        *problem = outcome;
    if (error)
        *error = outcome.problem == Document::NotWritten ? reason : 0;
    return written;
}

Reading read(QIODevice& device, QStringList* entries)
{
    // Emptied before reading, so a failed read leaves no entries of an earlier list behind.
    entries->clear();
    qint64 total = 0;
    qint64 keys = 0;
    std::vector<std::pair<int, QString>> found;
    const PlistFormat::Reading reading =
        PlistFormat::readEach(device, kMaxBytes, [&](const QString& key, QVariant&& value) {
            // TotalFiles is counted too: with a total of 5 and two entries there are 3 keys, so
            // the list gets 3 slots, the last one empty.
            ++keys;
            if (key == kTotalKey) {
                // A boolean would read as the text "true" and convert to 0, hence its own case.
                // Text that is no number gives 0 and so an empty list.
                total = value.type() == QVariant::Bool ? (value.toBool() ? 1 : 0)
                                                        : value.toString().trimmed().toLongLong();
                return;
            }
            const int number = entryNumber(key);
            if (number >= 0)
                found.emplace_back(number, value.toString());
        });
    if (reading == PlistFormat::Reading::TooLarge)
        return Reading::TooLarge;
    if (reading == PlistFormat::Reading::Damaged)
        return Reading::Damaged;
    if (reading == PlistFormat::Reading::Unread)
        return Reading::Unread;
    // No more entries than the list holds keys, whatever its count says.
    const int count = int(qBound<qint64>(0, total, keys));
    QStringList list;
    list.reserve(count);
    for (int i = 0; i < count; ++i)
        list.append(QString());
    // Numbers at or past the count are dropped; if a number was gathered twice, the later value
    // stays.
    for (auto& entry : found) {
        if (entry.first < count)
            list[entry.first] = std::move(entry.second);
    }
    entries->swap(list);
    return Reading::Read;
}

} // namespace SchedulerList

namespace SchedulerList {

QStringList patternsOf(int id, const QVector<APPLICATIONINFO>& categoryList,
                       const QVector<APPLICATIONINFO>& appList)
{
    QStringList patterns;
    QQueue<int> queue;
    QSet<int> seen; // a damaged catalog naming a node as its own ancestor must not loop
    queue.enqueue(id);
    seen.insert(id);
    while (!queue.isEmpty()) {
        const int current = queue.dequeue();
        // A start id without a row of its own adds no patterns, but its children are still
        // followed.
        for (const APPLICATIONINFO& node : categoryList) {
            if (node.id == current) {
                for (const APPLICATIONINFO& entry : appList) {
                    if (entry.id != node.id || entry.parentId != node.parentId)
                        continue;
                    for (const PATHINFO& path : entry.patterns) {
                        if (!path.path.isEmpty())
                            patterns << path.path;
                        if (!path.second.isEmpty())
                            patterns << path.second;
                    }
                    // Only the first entry with this id and parent id counts.
                    break;
                }
            }
            // Children wait in the queue until the nodes before them are done: with 2 and 3 under
            // 1, and 4 under 2, the order is 1, 2, 3, 4.
            if (node.parentId == current && !seen.contains(node.id)) {
                seen.insert(node.id);
                queue.enqueue(node.id);
            }
        }
    }
    return patterns;
}

} // namespace SchedulerList
