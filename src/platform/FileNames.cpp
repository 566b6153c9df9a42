#include "platform/FileNames.h"

#include <QFile>
#include <QTextCodec>
#include <QUrl>

namespace {

// The characters that stand for single bytes 0x80..0xFF that are not part of
// valid UTF-8: U+F780..U+F7FF, in the private-use area.
constexpr ushort kEscapeBase = 0xF700;

bool isEscape(uint c)
{
    return c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF;
}

// The code point of the valid UTF-8 sequence at data[i], with its length; 0
// length when the bytes there are no valid sequence (overlong forms,
// surrogates and values past U+10FFFF are not valid).
uint decodeOne(const uchar* data, int size, int i, int* length)
{
    const uchar b = data[i];
    int n = 0;
    uint c = 0;
    uint least = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2, c = b & 0x1F, least = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3, c = b & 0x0F, least = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4, c = b & 0x07, least = 0x10000;
    } else {
        *length = 0;
        return 0;
    }
    if (i + n > size) {
        *length = 0;
        return 0;
    }
    for (int k = 1; k < n; ++k) {
        const uchar next = data[i + k];
        if ((next & 0xC0) != 0x80) {
            *length = 0;
            return 0;
        }
        c = (c << 6) | (next & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        *length = 0;
        return 0;
    }
    *length = n;
    return c;
}

class ExactNamesCodec : public QTextCodec
{
public:
    QByteArray name() const override { return QByteArrayLiteral("UTF-8 (exact file names)"); }
    // Not UTF-8's own number: Qt takes that as leave to skip names that are not valid UTF-8.
    int mibEnum() const override { return 32750; }

protected:
    QString convertToUnicode(const char* in, int length, ConverterState*) const override
    {
        // Whole names only: a sequence cut at the end of the input is bytes
        // of their own, so no name is ever held back as incomplete. Every
        // path the program names passes through here: written straight into
        // a buffer of the longest size, never more units than bytes.
        const auto* data = reinterpret_cast<const uchar*>(in);
        QString out(length, Qt::Uninitialized);
        ushort* to = reinterpret_cast<ushort*>(out.data());
        ushort* const start = to;
        for (int i = 0; i < length;) {
            if (data[i] < 0x80) {
                *to++ = data[i++];
                continue;
            }
            int n = 0;
            const uint c = decodeOne(data, length, i, &n);
            if (n == 0 || isEscape(c)) {
                *to++ = ushort(kEscapeBase + data[i++]);
                continue;
            }
            if (QChar::requiresSurrogates(c)) {
                *to++ = QChar::highSurrogate(c);
                *to++ = QChar::lowSurrogate(c);
            } else {
                *to++ = ushort(c);
            }
            i += n;
        }
        out.truncate(int(to - start));
        return out;
    }

    QByteArray convertFromUnicode(const QChar* in, int length, ConverterState* state) const override
    {
        // At most three bytes a unit (a pair of units makes four).
        QByteArray out(length * 3, Qt::Uninitialized);
        char* to = out.data();
        char* const start = to;
        for (int i = 0; i < length; ++i) {
            uint c = in[i].unicode();
            if (isEscape(c)) {
                *to++ = char(c - kEscapeBase);
                continue;
            }
            if (QChar::isHighSurrogate(c) && i + 1 < length && in[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(ushort(c), in[++i].unicode());
            } else if (QChar::isSurrogate(c)) {
                // A lone half of a pair names nothing.
                *to++ = '?';
                if (state)
                    ++state->invalidChars;
                continue;
            }
            if (c < 0x80) {
                *to++ = char(c);
            } else if (c < 0x800) {
                *to++ = char(0xC0 | (c >> 6));
                *to++ = char(0x80 | (c & 0x3F));
            } else if (c < 0x10000) {
                *to++ = char(0xE0 | (c >> 12));
                *to++ = char(0x80 | ((c >> 6) & 0x3F));
                *to++ = char(0x80 | (c & 0x3F));
            } else {
                *to++ = char(0xF0 | (c >> 18));
                *to++ = char(0x80 | ((c >> 12) & 0x3F));
                *to++ = char(0x80 | ((c >> 6) & 0x3F));
                *to++ = char(0x80 | (c & 0x3F));
            }
        }
        out.truncate(int(to - start));
        return out;
    }
};

bool isBidiControl(uint c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// Whether the locale reads names as UTF-8 (exactly or Qt's own way): plain
// ASCII is then its own bytes both ways.
bool asciiIsBytes()
{
    const QTextCodec* codec = QTextCodec::codecForLocale();
    const int mib = codec ? codec->mibEnum() : 0;
    return mib == 106 || mib == 32750;
}

QString hex(uint value, int digits)
{
    return QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

} // namespace

namespace FileNames {

void useExactNames()
{
    static ExactNamesCodec* codec = nullptr; // codecs stay registered for the life of the process
    QTextCodec* current = QTextCodec::codecForLocale();
    if (current == codec || !current || current->mibEnum() != 106)
        return;
    if (!codec)
        codec = new ExactNamesCodec;
    QTextCodec::setCodecForLocale(codec);
}

void encodeInto(QStringView text, QByteArray& out)
{
    const int n = int(text.size());
    const QChar* c = text.data();
    if (asciiIsBytes()) {
        out.resize(n);
        char* o = out.data();
        int i = 0;
        for (; i < n && c[i].unicode() < 0x80; ++i)
            o[i] = char(c[i].unicode());
        if (i == n)
            return;
    }
    out = QFile::encodeName(text.toString());
}

QByteArray encode(QStringView text)
{
    QByteArray out;
    encodeInto(text, out);
    return out;
}

void appendDecoded(QString& out, const char* bytes, int length)
{
    const int start = int(out.size());
    if (asciiIsBytes()) {
        out.resize(start + length);
        QChar* o = out.data() + start;
        int i = 0;
        for (; i < length && uchar(bytes[i]) < 0x80; ++i)
            o[i] = QChar(ushort(uchar(bytes[i])));
        if (i == length)
            return;
        out.truncate(start);
    }
    out.append(QFile::decodeName(QByteArray::fromRawData(bytes, length)));
}

bool decode(const QByteArray& bytes, QString* text)
{
    *text = QFile::decodeName(bytes);
    return QFile::encodeName(*text) == bytes;
}

QString localPath(const QUrl& url)
{
    if (!url.isLocalFile())
        return QString();
    const QString host = url.host();
    if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
        return url.toLocalFile();
    // The path's bytes as the URL carries them: percent escapes undone by
    // byte, not by UTF-8 character.
    const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    QString path;
    return decode(bytes, &path) ? path : QString();
}

QString shown(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar ch : name) {
        const uint c = ch.unicode();
        if (isEscape(c))
            out += QStringLiteral("\\x") + hex(c - kEscapeBase, 2);
        else if (c == '\n')
            out += QStringLiteral("\\n");
        else if (c == '\r')
            out += QStringLiteral("\\r");
        else if (c == '\t')
            out += QStringLiteral("\\t");
        else if (c < 0x20 || c == 0x7F)
            out += QStringLiteral("\\x") + hex(c, 2);
        else if ((c >= 0x80 && c <= 0x9F) || isBidiControl(c))
            out += QStringLiteral("<U+") + hex(c, 4) + QLatin1Char('>');
        else
            out += ch;
    }
    return out;
}

} // namespace FileNames
