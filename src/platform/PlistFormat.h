#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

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

    // What lies at a path, looked at without blocking and without following
    // a link: nothing, an empty file, a document read() accepts, a regular
    // file it refuses, or something that is no regular file (a FIFO, a
    // folder, a device, a link). error gets the system's reason when the path
    // could not be opened for another reason.
    // A valid file's values go to `values` when given: the same map a
    // QSettings of this format reads from it.
    enum class FileState { Missing, Empty, Valid, Damaged, NotRegular };
    static FileState checkFile(const QString& path, QString* error = nullptr,
                               QSettings::SettingsMap* values = nullptr);

    // Writes a flat key map as a plist document.
    static bool write(QIODevice& device, const QSettings::SettingsMap& map);
    // Lays out a document's head as plist tools write it and opens its
    // <plist> element; the caller writes the root value and ends the document.
    static void beginDocument(QXmlStreamWriter& xml);

    // Convenience for the many "read one key as a number from text or number" places.
    static int toInt(const QVariant& value);
    static bool toFlag(const QVariant& value);
};
