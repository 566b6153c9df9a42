#include "traces/SchedulerList.h"

#include "platform/FileModes.h"
#include "platform/PlistFormat.h"

#include <QBuffer>
#include <QFileInfo>
#include <QQueue>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <utility>
#include <vector>

namespace SchedulerList {

namespace {

const QLatin1String kTotalKey("TotalFiles");
const QLatin1String kEntryKey("SchedulerFilePath");
constexpr qint64 kReadPiece = 64 * 1024;

// Whether XML can carry the text at all (its Char production): no C0 control
// but tab, line end and carriage return, no lone surrogate, no U+FFFE or U+FFFF.
bool carriable(const QString& text)
{
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const ushort c = text.at(i).unicode();
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return false;
        if (c == 0xFFFE || c == 0xFFFF)
            return false;
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= n || !QChar::isLowSurrogate(text.at(i + 1).unicode()))
                return false;
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            return false;
        }
    }
    return true;
}

void writeText(QXmlStreamWriter& xml, const QString& text)
{
    int from = 0;
    for (int cr = text.indexOf(QLatin1Char('\r')); cr >= 0; cr = text.indexOf(QLatin1Char('\r'), from)) {
        xml.writeCharacters(text.mid(from, cr - from));
        xml.writeEntityReference(QStringLiteral("#13"));
        from = cr + 1;
    }
    xml.writeCharacters(text.mid(from));
}

// The number of a "SchedulerFilePath"<n> key, as written (no sign, no leading
// zero); -1 for any other key.
int entryNumber(const QString& key)
{
    if (!key.startsWith(kEntryKey))
        return -1;
    const QStringRef digits = key.midRef(kEntryKey.size());
    if (digits.isEmpty() || (digits.size() > 1 && digits.at(0) == QLatin1Char('0')))
        return -1;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    }
    bool ok = false;
    const int n = digits.toInt(&ok);
    return ok ? n : -1;
}

} // namespace

Document document(const QStringList& entries)
{
    Document doc;
    for (int i = 0; i < entries.size(); ++i) {
        if (!carriable(entries.at(i))) {
            doc.problem = Document::UnwritableName;
            doc.entry = i;
            return doc;
        }
    }
    QBuffer buffer(&doc.bytes);
    buffer.open(QIODevice::WriteOnly);
    // Laid out as every plist of the program, so the file reads the same in
    // any plist tool; entries in their order after their count.
    QXmlStreamWriter xml(&buffer);
    PlistFormat::beginDocument(xml);
    xml.writeStartElement(QStringLiteral("dict"));
    xml.writeTextElement(QStringLiteral("key"), kTotalKey);
    xml.writeTextElement(QStringLiteral("integer"), QString::number(entries.size()));
    for (int i = 0; i < entries.size(); ++i) {
        xml.writeTextElement(QStringLiteral("key"), kEntryKey + QString::number(i));
        xml.writeStartElement(QStringLiteral("string"));
        writeText(xml, entries.at(i));
        xml.writeEndElement();
        // A list past the bound is given up as soon as it is one.
        if (doc.bytes.size() > kMaxBytes)
            break;
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    if (doc.bytes.size() > kMaxBytes || xml.hasError()) {
        doc.bytes.clear();
        doc.problem = Document::TooLarge;
    }
    return doc;
}

bool write(const QString& path, const QStringList& entries)
{
    const Document doc = document(entries);
    if (doc.problem != Document::None)
        return false;
    FileModes::makePath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(doc.bytes) != doc.bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

Reading read(QIODevice& device, QStringList* entries)
{
    entries->clear();
    QXmlStreamReader xml;
    qint64 taken = 0;
    bool blank = true; // only white space so far: an empty list
    // The elements open now: 1 the plist, 2 its dictionary, 3 a key or value
    // in it, deeper ones inside a value that is skipped.
    int depth = 0;
    bool inDict = false, dictDone = false;
    bool keyOpen = false, haveKey = false, collecting = false;
    QString key, text, valueName;
    qint64 total = 0;
    qint64 keys = 0;
    std::vector<std::pair<int, QString>> found;

    for (;;) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::Invalid) {
            if (xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
                return Reading::Damaged;
            const QByteArray piece = device.read(kReadPiece);
            if (piece.isEmpty()) {
                // The end of the file: whole, or nothing but white space.
                if (blank)
                    return Reading::Read;
                return Reading::Damaged;
            }
            taken += piece.size();
            if (taken > kMaxBytes)
                return Reading::TooLarge;
            if (blank && !piece.trimmed().isEmpty())
                blank = false;
            xml.addData(piece);
            continue;
        }
        switch (token) {
        case QXmlStreamReader::DTD:
            // A list names nothing beyond itself (see PlistFormat::read).
            if (!xml.entityDeclarations().isEmpty() || !xml.notationDeclarations().isEmpty() ||
                xml.text().contains(QLatin1String("<!ENTITY")))
                return Reading::Damaged;
            break;
        case QXmlStreamReader::EntityReference:
            return Reading::Damaged;
        case QXmlStreamReader::StartElement: {
            if (++depth > PlistFormat::kMaxDepth)
                return Reading::Damaged;
            const QStringRef name = xml.name();
            if (depth == 1) {
                if (name != QLatin1String("plist"))
                    return Reading::Damaged;
            } else if (depth == 2) {
                if (dictDone || name != QLatin1String("dict"))
                    return Reading::Damaged;
                inDict = true;
            } else if (depth == 3) {
                text.clear();
                if (name == QLatin1String("key")) {
                    keyOpen = true;
                    collecting = true;
                } else {
                    if (!haveKey)
                        return Reading::Damaged;
                    valueName = name.toString();
                    collecting = true;
                }
            } else if (collecting) {
                // A key or a plain value holds text only; a nested dictionary
                // or array is skipped (no list key holds one).
                if (keyOpen || (valueName != QLatin1String("dict") && valueName != QLatin1String("array")))
                    return Reading::Damaged;
                collecting = false;
            }
            break;
        }
        case QXmlStreamReader::Characters:
            if (collecting && depth == 3)
                text += xml.text();
            break;
        case QXmlStreamReader::EndElement:
            if (depth == 3) {
                if (keyOpen) {
                    key = text;
                    keyOpen = false;
                    haveKey = true;
                    ++keys;
                } else {
                    haveKey = false;
                    const bool isTrue = valueName == QLatin1String("true");
                    if (key == kTotalKey) {
                        bool ok = false;
                        const qlonglong n = text.trimmed().toLongLong(&ok);
                        total = isTrue ? 1 : ok ? n : 0;
                    } else {
                        const int number = entryNumber(key);
                        if (number >= 0)
                            found.emplace_back(number, isTrue ? QStringLiteral("true")
                                                       : valueName == QLatin1String("false")
                                                           ? QStringLiteral("false")
                                                           : text);
                    }
                }
                collecting = false;
                text.clear();
            } else if (depth == 2) {
                if (haveKey)
                    return Reading::Damaged;
                inDict = false;
                dictDone = true;
            }
            --depth;
            break;
        case QXmlStreamReader::EndDocument: {
            if (!dictDone && inDict)
                return Reading::Damaged;
            // No more entries than the list holds keys, whatever its count says.
            const int count = int(qBound<qint64>(0, total, keys));
            QStringList list;
            list.reserve(count);
            for (int i = 0; i < count; ++i)
                list.append(QString());
            for (auto& entry : found) {
                if (entry.first < count)
                    list[entry.first] = std::move(entry.second);
            }
            entries->swap(list);
            return Reading::Read;
        }
        default:
            break;
        }
    }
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
        for (const APPLICATIONINFO& node : categoryList) {
            if (node.id == current) {
                for (const APPLICATIONINFO& entry : appList) {
                    if (entry.id != node.id || entry.parentId != node.parentId)
                        continue;
                    for (const PATHINFO& path : entry.paths) {
                        if (!path.path.isEmpty())
                            patterns << path.path;
                        if (!path.second.isEmpty())
                            patterns << path.second;
                    }
                    break;
                }
            }
            if (node.parentId == current && !seen.contains(node.id)) {
                seen.insert(node.id);
                queue.enqueue(node.id);
            }
        }
    }
    return patterns;
}

} // namespace SchedulerList
