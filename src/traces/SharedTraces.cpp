/*
 * Converts between sets of file parts and the one-line text that names them with their file, and
 * between the parts' English labels and the interface language. One table drives both directions,
 * and its row order, not the caller's, decides the order of names and labels in what is built.
 * Parsing is all or nothing: a text either passes every check or yields no result.
 */
#include "traces/SharedTraces.h"

#include "traces/TraceCatalog.h"

#include <QCoreApplication>

namespace SharedTraces {

namespace {

const QLatin1String kPrefix("part:");

// One row per part. The name is the stored spelling and must hold neither "+" nor ":", which
// parseEntry takes as separators.
struct PartDef
{
    Part part;
    const char* name;
    Kind kind;
    LabelDef label; // the catalogue's own words for the entry
};

// Rows may share an English label, as the two "History" rows do. They then need the same
// translations, because localLabels takes the first row that matches.
const PartDef kParts[] = {
    {Part::PlacesHistory,
     "places-history",
     Kind::Database,
     {"History", "Historique", "履歴", "Verlauf", "Historial", "Cronologia", "Geschiedenis"}},
    {Part::PlacesBookmarks,
     "places-bookmarks",
     Kind::Database,
     {"Bookmarks", "Marque-pages", "ブックマーク", "Lesezeichen", "Marcadores", "Segnalibri", "Bladwijzers"}},
    {Part::PlacesDownloads,
     "places-downloads",
     Kind::Database,
     {"Download List", "Liste des téléchargements", "ダウンロードリスト", "Download-Liste",
      "Lista de descargas", "Elenco download", "Downloadlijst"}},
    {Part::ChromeHistory,
     "chrome-history",
     Kind::Database,
     {"History", "Historique", "履歴", "Verlauf", "Historial", "Cronologia", "Geschiedenis"}},
    {Part::ChromeDownloads,
     "chrome-downloads",
     Kind::Database,
     {"Download List", "Liste des téléchargements", "ダウンロードリスト", "Download-Liste",
      "Lista de descargas", "Elenco download", "Downloadlijst"}},
    {Part::ChromeTopSites,
     "chrome-top-sites",
     Kind::Database,
     {"Top Sites", "Sites Principaux", "トップサイト", "Top-Webseiten", "Sitios Principales",
      "Siti Principali", "Topwebsites"}},
    {Part::VlcRecent,
     "vlc-recent",
     Kind::Settings,
     {"Recent File", "Fichier récent", "最近のファイル", "Zuletzt verwendete Datei", "Fichero reciente",
      "File recente", "Recent bestand"}},
};

const PartDef* defOf(Part part)
{
    for (const PartDef& def : kParts) {
        if (def.part == part)
            return &def;
    }
    // Part::None has no row and ends here.
    return nullptr;
}

// The part written under that name (task lists keep these names: never changed).
Part partNamed(const QString& name)
{
    for (const PartDef& def : kParts) {
        if (name == QLatin1String(def.name))
            return def.part;
    }
    return Part::None;
}

} // namespace

Kind kindOf(Part part)
{
    const PartDef* def = defOf(part);
    // A part without a row also counts as Database, so this answer does not prove that the part is
    // known.
    return def ? def->kind : Kind::Database;
}

QString entryText(Part part, const QString& file)
{
    return joinedEntry({part}, file);
}

QString joinedEntry(const QList<Part>& parts, const QString& file)
{
    QStringList names;
    // Walking the table instead of the argument sorts the names and drops repeats: bookmarks then
    // history for "/a" gives "part:places-history+places-bookmarks:/a". An empty list gives
    // "part::/a", which parseEntry refuses.
    for (const PartDef& def : kParts) {
        if (parts.contains(def.part))
            names << QLatin1String(def.name);
    }
    return kPrefix + names.join(QLatin1Char('+')) + QLatin1Char(':') + file;
}

bool isPartEntry(const QString& text)
{
    return parseEntry(text, nullptr, nullptr);
}

bool parseEntry(const QString& text, QString* file, QList<Part>* parts)
{
    if (!text.startsWith(kPrefix))
        return false;
    // The first colon after the prefix ends the names, so later ones belong to the path:
    // "part:vlc-recent:/a:b" names the file "/a:b".
    const int colon = text.indexOf(QLatin1Char(':'), kPrefix.size());
    if (colon < 0 || colon + 1 >= text.size() || text.at(colon + 1) != QLatin1Char('/'))
        return false;
    QList<Part> found;
    for (const QString& name : text.mid(kPrefix.size(), colon - kPrefix.size()).split(QLatin1Char('+'))) {
        const Part part = partNamed(name);
        // One unknown name makes the whole entry unknown: erasing less than
        // it says would be reported as done.
        if (part == Part::None)
            return false;
        if (!found.contains(part))
            found << part;
    }
    // The parts of one entry are of one file, so of one kind.
    for (Part part : qAsConst(found)) {
        // "places-history+vlc-recent" fails here, being a database part and a settings part. The
        // list has at least one part by now, since split gives at least one piece and an empty
        // name is unknown.
        if (kindOf(part) != kindOf(found.first()))
            return false;
    }
    // The results are set only after the last check, so a refused text leaves the caller's
    // variables as they were. Either pointer may be null.
    if (file)
        *file = text.mid(colon + 1);
    if (parts)
        *parts = found;
    return true;
}

QString recordLabels(const QList<Part>& parts)
{
    QStringList labels;
    for (const PartDef& def : kParts) {
        const QString label = QString::fromUtf8(def.label.en);
        // Parts with the same label are named once: the history parts of both browsers together
        // give just "History".
        if (parts.contains(def.part) && !labels.contains(label))
            labels << label;
    }
    return labels.join(QStringLiteral(", "));
}

QString localLabels(const QString& recorded)
{
    QStringList labels;
    // The split relies on no label containing a comma and a space. Each piece is looked up by
    // itself, so an unknown one stays as recorded while its neighbours are translated.
    for (const QString& english : recorded.split(QStringLiteral(", "))) {
        QString local = english;
        for (const PartDef& def : kParts) {
            if (english == QString::fromUtf8(def.label.en)) {
                local = ChooseLabel(def.label);
                break;
            }
        }
        labels << local;
    }
    return labels.join(QStringLiteral(", "));
}

QString siteDataNote()
{
    return QCoreApplication::translate(
        "SharedTraces", "With the cookies go the data the sites stored beside them (Local Storage, Service "
                        "Worker, File System): they cannot be erased apart from each other.");
}

QString tiedNote(const QString& otherLabel)
{
    // The label goes in after translation, so the lookup uses the fixed text and a translation can
    // place %1 where its grammar needs it.
    return QCoreApplication::translate("SharedTraces",
                                       "Shares one file with \"%1\": the two are ticked and erased together.")
        .arg(otherLabel);
}

} // namespace SharedTraces
