#include "platform/PlistFormat.h"

#include <QDateTime>
#include <QFile>
#include <QIODevice>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kReadPiece = 64 * 1024;

QVariant readValue(QXmlStreamReader& xml, bool& ok, int depth);

// Each dictionary or array one level deeper; past the limit the document is
// refused instead of recursing until the stack runs out.
bool enter(int& depth, bool& ok)
{
    if (++depth > PlistFormat::kMaxDepth)
        ok = false;
    return ok;
}

QVariantMap readDict(QXmlStreamReader& xml, bool& ok, int depth)
{
    QVariantMap dict;
    QString key;
    bool haveKey = false;
    if (!enter(depth, ok))
        return dict;
    while (ok && xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("key")) {
            key = xml.readElementText();
            haveKey = true;
            continue;
        }
        if (!haveKey) {
            ok = false;
            break;
        }
        dict.insert(key, readValue(xml, ok, depth));
        haveKey = false;
    }
    return dict;
}

QVariantList readArray(QXmlStreamReader& xml, bool& ok, int depth)
{
    QVariantList list;
    if (!enter(depth, ok))
        return list;
    while (ok && xml.readNextStartElement())
        list.append(readValue(xml, ok, depth));
    return list;
}

QVariant readValue(QXmlStreamReader& xml, bool& ok, int depth)
{
    const QStringRef name = xml.name();
    if (name == QLatin1String("dict"))
        return readDict(xml, ok, depth);
    if (name == QLatin1String("array"))
        return readArray(xml, ok, depth);
    if (name == QLatin1String("true")) {
        xml.skipCurrentElement();
        return true;
    }
    if (name == QLatin1String("false")) {
        xml.skipCurrentElement();
        return false;
    }
    const QString text = xml.readElementText();
    if (name == QLatin1String("string"))
        return text;
    if (name == QLatin1String("integer")) {
        bool numOk = false;
        const qlonglong v = text.trimmed().toLongLong(&numOk);
        return numOk ? QVariant(v) : QVariant(text);
    }
    if (name == QLatin1String("real"))
        return text.trimmed().toDouble();
    if (name == QLatin1String("data"))
        return QByteArray::fromBase64(text.toLatin1());
    if (name == QLatin1String("date"))
        return QDateTime::fromString(text.trimmed(), Qt::ISODate);
    // Unknown element: keep its text rather than losing it.
    return text;
}

void flatten(const QString& prefix, const QVariantMap& dict, QSettings::SettingsMap& out)
{
    for (auto it = dict.constBegin(); it != dict.constEnd(); ++it) {
        const QString key = prefix.isEmpty() ? it.key() : prefix + QLatin1Char('/') + it.key();
        if (it.value().type() == QVariant::Map)
            flatten(key, it.value().toMap(), out);
        else
            out.insert(key, it.value());
    }
}

void writeValue(QXmlStreamWriter& xml, const QVariant& value);

void writeDict(QXmlStreamWriter& xml, const QVariantMap& dict)
{
    xml.writeStartElement(QStringLiteral("dict"));
    for (auto it = dict.constBegin(); it != dict.constEnd(); ++it) {
        xml.writeTextElement(QStringLiteral("key"), it.key());
        writeValue(xml, it.value());
    }
    xml.writeEndElement();
}

void writeValue(QXmlStreamWriter& xml, const QVariant& value)
{
    switch (static_cast<int>(value.type())) {
    case QVariant::Map:
        writeDict(xml, value.toMap());
        break;
    case QVariant::List:
    case QVariant::StringList: {
        xml.writeStartElement(QStringLiteral("array"));
        for (const QVariant& v : value.toList())
            writeValue(xml, v);
        xml.writeEndElement();
        break;
    }
    case QVariant::Bool:
        xml.writeEmptyElement(value.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        break;
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
    case QVariant::ULongLong:
        xml.writeTextElement(QStringLiteral("integer"), QString::number(value.toLongLong()));
        break;
    case QVariant::Double:
        xml.writeTextElement(QStringLiteral("real"), QString::number(value.toDouble(), 'g', 17));
        break;
    case QVariant::ByteArray:
        xml.writeTextElement(QStringLiteral("data"), QString::fromLatin1(value.toByteArray().toBase64()));
        break;
    case QVariant::DateTime:
        xml.writeTextElement(QStringLiteral("date"),
                             value.toDateTime().toUTC().toString(QStringLiteral("yyyy-MM-ddThh:mm:ssZ")));
        break;
    default:
        xml.writeTextElement(QStringLiteral("string"), value.toString());
        break;
    }
}

// Inserts a flat "a/b/c" key into nested dictionaries.
void insertNested(QVariantMap& root, const QStringList& parts, int index, const QVariant& value)
{
    const QString& part = parts.at(index);
    if (index == parts.size() - 1) {
        root.insert(part, value);
        return;
    }
    QVariantMap child = root.value(part).toMap();
    insertNested(child, parts, index + 1, value);
    root.insert(part, child);
}

// A property list names nothing beyond itself: its text is what it holds.
// Entity declarations (an internal DTD subset) and references to entities
// other than the five XML predefines are refused, never expanded or skipped:
// a reference the reader cannot resolve would otherwise vanish from the text
// ("/folder/&x;" read as "/folder/"), and declared ones allow a small file to
// expand into gigabytes. Character references and the predefined entities
// arrive as plain characters and pass.
bool onlyPlainText(const QByteArray& data)
{
    QXmlStreamReader scan(data);
    scan.setEntityExpansionLimit(0);
    while (!scan.atEnd()) {
        switch (scan.readNext()) {
        case QXmlStreamReader::DTD:
            if (!scan.entityDeclarations().isEmpty() || !scan.notationDeclarations().isEmpty() ||
                scan.text().contains(QLatin1String("<!ENTITY")))
                return false;
            break;
        case QXmlStreamReader::EntityReference:
            return false;
        default:
            break;
        }
    }
    return !scan.hasError();
}

bool readFunc(QIODevice& device, QSettings::SettingsMap& map)
{
    return PlistFormat::read(device, map);
}

bool writeFunc(QIODevice& device, const QSettings::SettingsMap& map)
{
    return PlistFormat::write(device, map);
}

} // namespace

QSettings::Format PlistFormat::format()
{
    static const QSettings::Format fmt = QSettings::registerFormat(QStringLiteral("plist"), readFunc, writeFunc);
    return fmt;
}

bool PlistFormat::read(QIODevice& device, QSettings::SettingsMap& map)
{
    // Read in pieces up to one byte past the limit, which tells a file that is
    // too large from one that fits: asking for the whole limit at once would
    // allocate (and give back) megabytes for a file of a few kilobytes at
    // every read, and the start reads the settings several times.
    QByteArray data;
    while (data.size() <= kMaxBytes) {
        const QByteArray piece = device.read(qMin<qint64>(kReadPiece, kMaxBytes + 1 - data.size()));
        if (piece.isEmpty())
            break;
        data += piece;
    }
    if (data.size() > kMaxBytes)
        return false;
    if (data.trimmed().isEmpty())
        return true; // a new, empty file holds no keys
    if (!onlyPlainText(data))
        return false;
    QXmlStreamReader xml(data);
    bool ok = true;
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("plist"))
        return false;
    if (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("dict"))
            return false;
        const QVariantMap dict = readDict(xml, ok, 0);
        if (ok)
            flatten(QString(), dict, map);
    }
    return ok && !xml.hasError();
}

PlistFormat::FileState PlistFormat::checkFile(const QString& path, QString* error, QSettings::SettingsMap* values)
{
    // Never blocks (a FIFO planted at the path) and never follows a link.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return FileState::Missing;
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return errno == ELOOP ? FileState::NotRegular : FileState::Damaged;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return FileState::NotRegular;
    }
    QFile file;
    FileState state = FileState::Damaged;
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        QSettings::SettingsMap map;
        if (file.size() == 0)
            state = FileState::Empty;
        else if (read(file, map))
            state = FileState::Valid;
        if (values)
            values->swap(map);
    } else {
        ::close(fd);
    }
    return state;
}

void PlistFormat::beginDocument(QXmlStreamWriter& xml)
{
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(-1); // one tab, as plist tools write
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"));
    xml.writeStartElement(QStringLiteral("plist"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
}

bool PlistFormat::write(QIODevice& device, const QSettings::SettingsMap& map)
{
    QVariantMap root;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        insertNested(root, it.key().split(QLatin1Char('/'), Qt::SkipEmptyParts), 0, it.value());

    QXmlStreamWriter xml(&device);
    beginDocument(xml);
    writeDict(xml, root);
    xml.writeEndElement();
    xml.writeEndDocument();
    return !xml.hasError();
}

int PlistFormat::toInt(const QVariant& value)
{
    if (value.type() == QVariant::Bool)
        return value.toBool() ? 1 : 0;
    bool ok = false;
    const qlonglong v = value.toString().trimmed().toLongLong(&ok);
    if (ok)
        return static_cast<int>(v);
    return value.toInt();
}

bool PlistFormat::toFlag(const QVariant& value)
{
    if (value.type() == QVariant::Bool)
        return value.toBool();
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    return toInt(value) != 0;
}
