#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QIODevice;
class QXmlStreamWriter;

// A QSettings format that reads and writes real XML property lists
// (<plist version="1.0"><dict>...), so every settings and task file stays
// readable by any plist tool. Nested dictionaries appear as "group/key" keys;
// arrays as QVariantList; integers, reals, strings, booleans, data and dates
// keep their plist types.
class PlistFormat
{
public:
    // The registered format; registration happens once, on first use, from any thread.
    static QSettings::Format format();

    // The most a document may hold: nesting of dictionaries and arrays, and
    // bytes. Settings and task files are a few KiB; a document past either
    // limit is refused as damaged.
    static constexpr int kMaxDepth = 64;
    static constexpr qint64 kMaxBytes = 4 * 1024 * 1024;

    // Parses a plist document into a flat key map. Returns false on malformed
    // XML, on a document past the limits, and on one that declares entities
    // or refers to any but the five predefined ones: such a document is
    // damaged, never read with a value shortened or expanded.
    static bool read(QIODevice& device, QSettings::SettingsMap& map);

    // The same reading, key by key: the top dictionary's keys are handed to
    // `take` one at a time, each with its whole value, as the device is read
    // piece by piece, so a document of many keys (a task list of a hundred
    // thousand entries) is never held whole. At most maxBytes are read.
    // Whitespace alone is an empty document. Unread: the device refused a
    // read (its errorString() says why), which says nothing of the document.
    enum class Reading { Read, TooLarge, Damaged, Unread };
    using Take = std::function<void(const QString& key, QVariant&& value)>;
    static Reading readEach(QIODevice& device, qint64 maxBytes, const Take& take);

    // What lies at a path, looked at without blocking and without following
    // a link: nothing, an empty file, a document read() accepts, a regular
    // file it refuses, or something that is no regular file (a FIFO, a
    // folder, a device, a link), or a file that could not be opened or read
    // (an input/output error, no permission: tried again a few times first),
    // which says nothing of its contents. error gets the system's reason
    // when the path could not be opened or read.
    // A valid file's values go to `values` when given: the same map a
    // QSettings of this format reads from it.
    enum class FileState { Missing, Empty, Valid, Damaged, NotRegular, Unreadable };
    static FileState checkFile(const QString& path, QString* error = nullptr,
                               QSettings::SettingsMap* values = nullptr);

    // Writes a flat key map as a plist document; false when the device
    // refused a byte or a text cannot be written (see carriable()).
    static bool write(QIODevice& device, const QSettings::SettingsMap& map);

    // Writes a document to a device as it goes, one key of the top
    // dictionary at a time, in the order given.
    class Writer
    {
    public:
        // Writes the document's head, as plist tools lay it out, and opens
        // the top dictionary.
        explicit Writer(QIODevice* device);
        ~Writer();
        Writer(const Writer&) = delete;
        Writer& operator=(const Writer&) = delete;
        void add(const QString& key, const QVariant& value);
        // Ends the document; false when the device refused a byte or a text
        // could not be written.
        bool finish();

    private:
        std::unique_ptr<QXmlStreamWriter> m_xml;
        bool m_ok = true;
    };

    // Whether XML can carry a text at all: no control character but tab,
    // line end and carriage return, no lone surrogate, no U+FFFE or U+FFFF.
    // A carriage return is written as a character reference, so it reads
    // back as itself.
    static bool carriable(const QString& text);

    // Convenience for the many "read one key as a number from text or number" places.
    static int toInt(const QVariant& value);
    static bool toFlag(const QVariant& value);
};
