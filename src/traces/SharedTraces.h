#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Several catalogue entries may name one file: a browser keeps its history,
// bookmarks and downloads in one database, a player its recent files beside
// its window layout. Such an entry names what it erases inside that file (a
// part), never the file: the rest of the file stays as it was.
//
// A part travels through the catalogue, the request and the traces task list
// as one text: "part:" + the parts' names joined by "+" + ":" + the file's
// full path. Every path of the catalogue begins with "/", so no path is ever
// taken for a part, nor a part for a path.
namespace SharedTraces {

enum class Part {
    None = 0,
    PlacesHistory,   // Firefox places.sqlite: visits, and the pages only they kept
    PlacesBookmarks, // Firefox places.sqlite: bookmarks and keywords, under the fixed roots
    PlacesDownloads, // Firefox places.sqlite: the download visits and their annotations
    ChromeHistory,   // Chrome's (and Opera's) History: visits, addresses, searches, most visited
    ChromeDownloads, // the same database: the downloads and their address chains
    ChromeTopSites,  // the same database: the most visited sites (segments)
    VlcRecent,       // vlc-qt-interface.conf: the [RecentsMRL] group
};

// The text of one part of one file.
QString entryText(Part part, const QString& file);
// Whether the text is a part entry; file and parts are filled when it is one
// with at least one known part and a full path.
bool isPartEntry(const QString& text);
bool parseEntry(const QString& text, QString* file, QList<Part>* parts);
// Several parts of one file in one entry (each once, in Part order).
QString joinedEntry(const QList<Part>& parts, const QString& file);

// The parts' English labels as a record keeps them ("History, Bookmarks"),
// and such a text in the interface language (any other text as it is).
QString recordLabels(const QList<Part>& parts);
QString localLabels(const QString& recorded);

// What a file of parts is: a SQLite database or a settings file of groups.
enum class Kind { Database, Settings };
Kind kindOf(Part part);

// What the page says on a category that takes more than its name says: a
// site's stored data goes with its cookies (the two cannot be told apart
// for one site), and two entries that name one file which cannot be
// divided between them are ticked together. In the interface language.
QString siteDataNote();
QString tiedNote(const QString& otherLabel);

} // namespace SharedTraces
