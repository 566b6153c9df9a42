#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

class QIODevice;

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

    // Parses a plist document into a flat key map. Returns false on malformed XML.
    static bool read(QIODevice& device, QSettings::SettingsMap& map);
    // Writes a flat key map as a plist document.
    static bool write(QIODevice& device, const QSettings::SettingsMap& map);

    // Convenience for the many "read one key as a number from text or number" places.
    static int toInt(const QVariant& value);
    static bool toFlag(const QVariant& value);
};
