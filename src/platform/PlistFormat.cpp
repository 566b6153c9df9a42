#include "platform/PlistFormat.h"

#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QIODevice>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

constexpr qint64 kReadPiece = 64 * 1024;

// A value that holds text only, as its element names it.
QVariant scalarValue(const QStringRef& name, const QString& text)
{
    if (name == QLatin1String("true"))
        return true;
    if (name == QLatin1String("false"))
        return false;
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

// A dictionary or array being read; the top dictionary keeps nothing, its
// keys go to the reader's caller as they are whole.
struct Open
{
    bool isDict = true;
    QVariantMap dict;
    QVariantList list;
    QString key;
    bool haveKey = false;
};

// Reads a document token by token, so it may arrive in pieces. Nothing is
// read by recursion: nesting is bounded by kMaxDepth, not by the stack.
class StreamReader
{
public:
    StreamReader(const PlistFormat::Take& take) : m_take(take) {}

    // false when the document is damaged; done() once it ended.
    bool step(QXmlStreamReader& xml)
    {
        switch (xml.tokenType()) {
        case QXmlStreamReader::DTD:
            // A property list names nothing beyond itself: entity declarations
            // (an internal DTD subset) are refused, never expanded or skipped.
            // A reference the reader cannot resolve would otherwise vanish
            // from the text ("/folder/&x;" read as "/folder/"), and declared
            // ones allow a small file to expand into gigabytes.
            return xml.entityDeclarations().isEmpty() && xml.notationDeclarations().isEmpty() &&
                   !xml.text().contains(QLatin1String("<!ENTITY"));
        case QXmlStreamReader::EntityReference:
            return false;
        case QXmlStreamReader::StartElement:
            return start(xml.name());
        case QXmlStreamReader::Characters:
            if (m_collecting)
                m_text += xml.text();
            return true;
        case QXmlStreamReader::EndElement:
            return end();
        case QXmlStreamReader::EndDocument:
            m_done = true;
            return m_open.empty();
        default:
            return true;
        }
    }
    bool done() const { return m_done; }

private:
    bool start(const QStringRef& name)
    {
        ++m_depth;
        if (m_collecting)
            return false; // a key or a plain value holds text only
        if (m_depth == 1)
            return name == QLatin1String("plist");
        if (m_depth == 2) {
            // One top dictionary, the document's only value.
            if (m_topDone || name != QLatin1String("dict"))
                return false;
            m_open.emplace_back();
            return true;
        }
        Open& parent = m_open.back();
        if (name == QLatin1String("key")) {
            if (!parent.isDict)
                return false;
            m_collectingKey = true;
        } else if (parent.isDict && !parent.haveKey) {
            return false; // a value without its key
        } else if (name == QLatin1String("dict") || name == QLatin1String("array")) {
            if (int(m_open.size()) >= PlistFormat::kMaxDepth)
                return false;
            m_open.emplace_back();
            m_open.back().isDict = name == QLatin1String("dict");
            return true;
        }
        m_collecting = true;
        m_valueName = name.toString();
        m_text.clear();
        return true;
    }

    bool end()
    {
        --m_depth;
        if (m_collecting) {
            m_collecting = false;
            Open& parent = m_open.back();
            if (m_collectingKey) {
                m_collectingKey = false;
                parent.key = m_text;
                parent.haveKey = true;
                return true;
            }
            attach(scalarValue(QStringRef(&m_valueName), m_text));
            return true;
        }
        if (m_depth == 0 || m_open.empty())
            return true; // the plist element
        Open closed = std::move(m_open.back());
        m_open.pop_back();
        if (closed.isDict && closed.haveKey)
            return false; // a key without its value
        if (m_open.empty()) {
            m_topDone = true;
            return true;
        }
        attach(closed.isDict ? QVariant(closed.dict) : QVariant(closed.list));
        return true;
    }

    void attach(QVariant&& value)
    {
        Open& parent = m_open.back();
        if (!parent.isDict) {
            parent.list.append(value);
            return;
        }
        parent.haveKey = false;
        if (m_open.size() == 1)
            m_take(parent.key, std::move(value));
        else
            parent.dict.insert(parent.key, value);
    }

    const PlistFormat::Take& m_take;
    std::vector<Open> m_open;
    int m_depth = 0;
    bool m_collecting = false, m_collectingKey = false, m_topDone = false, m_done = false;
    QString m_valueName, m_text;
};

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

// Writes a text, a carriage return as a character reference: written as
// itself, a reader would take it for a line end.
bool writeText(QXmlStreamWriter& xml, const QString& text)
{
    int from = 0;
    for (int cr = text.indexOf(QLatin1Char('\r')); cr >= 0; cr = text.indexOf(QLatin1Char('\r'), from)) {
        xml.writeCharacters(text.mid(from, cr - from));
        xml.writeEntityReference(QStringLiteral("#13"));
        from = cr + 1;
    }
    xml.writeCharacters(from == 0 ? text : text.mid(from));
    return PlistFormat::carriable(text);
}

bool writeTextElement(QXmlStreamWriter& xml, const QString& name, const QString& text)
{
    xml.writeStartElement(name);
    const bool ok = writeText(xml, text);
    xml.writeEndElement();
    return ok;
}

bool writeValue(QXmlStreamWriter& xml, const QVariant& value);

bool writeDict(QXmlStreamWriter& xml, const QVariantMap& dict)
{
    bool ok = true;
    xml.writeStartElement(QStringLiteral("dict"));
    for (auto it = dict.constBegin(); it != dict.constEnd(); ++it) {
        ok = writeTextElement(xml, QStringLiteral("key"), it.key()) && ok;
        ok = writeValue(xml, it.value()) && ok;
    }
    xml.writeEndElement();
    return ok;
}

bool writeValue(QXmlStreamWriter& xml, const QVariant& value)
{
    switch (static_cast<int>(value.type())) {
    case QVariant::Map:
        return writeDict(xml, value.toMap());
    case QVariant::List:
    case QVariant::StringList: {
        bool ok = true;
        xml.writeStartElement(QStringLiteral("array"));
        for (const QVariant& v : value.toList())
            ok = writeValue(xml, v) && ok;
        xml.writeEndElement();
        return ok;
    }
    case QVariant::Bool:
        xml.writeEmptyElement(value.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        return true;
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
    case QVariant::ULongLong:
        xml.writeTextElement(QStringLiteral("integer"), QString::number(value.toLongLong()));
        return true;
    case QVariant::Double:
        xml.writeTextElement(QStringLiteral("real"), QString::number(value.toDouble(), 'g', 17));
        return true;
    case QVariant::ByteArray:
        xml.writeTextElement(QStringLiteral("data"), QString::fromLatin1(value.toByteArray().toBase64()));
        return true;
    case QVariant::DateTime:
        xml.writeTextElement(QStringLiteral("date"),
                             value.toDateTime().toUTC().toString(QStringLiteral("yyyy-MM-ddThh:mm:ssZ")));
        return true;
    default:
        return writeTextElement(xml, QStringLiteral("string"), value.toString());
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

bool readFunc(QIODevice& device, QSettings::SettingsMap& map)
{
    return PlistFormat::read(device, map);
}

bool writeFunc(QIODevice& device, const QSettings::SettingsMap& map)
{
    if (!PlistFormat::write(device, map))
        return false;
    // The settings file keeps what was written in its buffer until it is
    // committed, and a disk that takes only part of it is not told then: a
    // full disk would leave the file cut short. Flushed here, a failure keeps
    // the old file as it was.
    auto* file = qobject_cast<QFileDevice*>(&device);
    if (!file || file->flush())
        return true;
    qWarning().noquote() << "Settings:" << file->fileName() << "could not be written (" + file->errorString() +
                                "); it was left as it was.";
    return false;
}

} // namespace

QSettings::Format PlistFormat::format()
{
    static const QSettings::Format fmt = QSettings::registerFormat(QStringLiteral("plist"), readFunc, writeFunc);
    return fmt;
}

PlistFormat::Reading PlistFormat::readEach(QIODevice& device, qint64 maxBytes, const Take& take)
{
    QXmlStreamReader xml;
    StreamReader reader(take);
    qint64 taken = 0;
    bool blank = true; // only white space so far: an empty document
    for (;;) {
        if (xml.readNext() == QXmlStreamReader::Invalid) {
            if (xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
                return Reading::Damaged;
            // Read in pieces up to one byte past the limit, which tells a
            // document that is too large from one that fits.
            QByteArray piece(int(qMin<qint64>(kReadPiece, maxBytes + 1 - taken)), Qt::Uninitialized);
            const qint64 got = device.read(piece.data(), piece.size());
            if (got < 0)
                return Reading::Unread;
            piece.truncate(int(got));
            if (piece.isEmpty())
                return blank && taken <= maxBytes ? Reading::Read : Reading::Damaged;
            taken += piece.size();
            if (taken > maxBytes)
                return Reading::TooLarge;
            if (blank && !piece.trimmed().isEmpty())
                blank = false;
            xml.addData(piece);
            continue;
        }
        if (!reader.step(xml))
            return Reading::Damaged;
        if (reader.done())
            return Reading::Read;
    }
}

bool PlistFormat::read(QIODevice& device, QSettings::SettingsMap& map)
{
    return readEach(device, kMaxBytes, [&map](const QString& key, QVariant&& value) {
               if (value.type() == QVariant::Map)
                   flatten(key, value.toMap(), map);
               else
                   map.insert(key, value);
           }) == Reading::Read;
}

namespace {

// How often a file that could not be opened or read is tried in all: a
// passing fault of the device is no reason to call the file damaged.
constexpr int kReadAttempts = 3;

} // namespace

PlistFormat::FileState PlistFormat::checkFile(const QString& path, QString* error, QSettings::SettingsMap* values)
{
    int failure = 0;
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        if (attempt > 0)
            ::usleep(20000);
        // Never blocks (a FIFO planted at the path) and never follows a link.
        const int fd =
            ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            failure = errno;
            if (failure == ENOENT)
                return FileState::Missing;
            if (failure == ELOOP)
                return FileState::NotRegular;
            continue;
        }
        struct stat st;
        if (::fstat(fd, &st) != 0) {
            failure = errno;
            ::close(fd);
            continue;
        }
        if (!S_ISREG(st.st_mode)) {
            ::close(fd);
            return FileState::NotRegular;
        }
        // Read whole first: a read the system refuses is told apart from
        // contents that do not parse. One byte past the limit tells a file
        // that is too large.
        QByteArray bytes;
        char piece[65536];
        failure = 0;
        for (;;) {
            const ssize_t n = ::read(fd, piece, sizeof piece);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                failure = errno;
                break;
            }
            if (n == 0 || bytes.size() > kMaxBytes)
                break;
            bytes.append(piece, int(n));
        }
        ::close(fd);
        if (failure != 0)
            continue;
        if (bytes.isEmpty())
            return FileState::Empty;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QSettings::SettingsMap map;
        if (!read(buffer, map))
            return FileState::Damaged;
        if (values)
            values->swap(map);
        return FileState::Valid;
    }
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(failure));
    return FileState::Unreadable;
}

bool PlistFormat::carriable(const QString& text)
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

PlistFormat::Writer::Writer(QIODevice* device) : m_xml(std::make_unique<QXmlStreamWriter>(device))
{
    QXmlStreamWriter& xml = *m_xml;
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(-1); // one tab, as plist tools write
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"));
    xml.writeStartElement(QStringLiteral("plist"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("dict"));
}

PlistFormat::Writer::~Writer() = default;

void PlistFormat::Writer::add(const QString& key, const QVariant& value)
{
    m_ok = writeTextElement(*m_xml, QStringLiteral("key"), key) && m_ok;
    m_ok = writeValue(*m_xml, value) && m_ok;
}

bool PlistFormat::Writer::finish()
{
    m_xml->writeEndElement();
    m_xml->writeEndElement();
    m_xml->writeEndDocument();
    return m_ok && !m_xml->hasError();
}

bool PlistFormat::write(QIODevice& device, const QSettings::SettingsMap& map)
{
    QVariantMap root;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        insertNested(root, it.key().split(QLatin1Char('/'), Qt::SkipEmptyParts), 0, it.value());
    Writer writer(&device);
    for (auto it = root.constBegin(); it != root.constEnd(); ++it)
        writer.add(it.key(), it.value());
    return writer.finish();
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
