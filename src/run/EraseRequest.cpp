#include "run/EraseRequest.h"

#include "app/VantorApp.h"
#include "engine/WipeNote.h"
#include "platform/EntryRoad.h"
#include "platform/FolderWalk.h"
#include "platform/SystemFacts.h"
#include "traces/TraceCatalog.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
#include <vector>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using FolderWalk::isEmptyFolder;
using FolderWalk::isRealFolder;

// What a path is on disk, without following a link.
enum class Nature { Missing, RegularFile, RealFolder, Link, Other };

Nature natureOf(const struct stat& st)
{
    if (S_ISREG(st.st_mode))
        return Nature::RegularFile;
    if (S_ISDIR(st.st_mode))
        return Nature::RealFolder;
    if (S_ISLNK(st.st_mode))
        return Nature::Link;
    return Nature::Other; // FIFO, socket, device
}

Nature natureOf(const QString& path, struct stat* seen = nullptr)
{
    struct stat own;
    struct stat& st = seen ? *seen : own;
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return Nature::Missing;
    return natureOf(st);
}

// Property-list traces carry their target in the name and no path; every
// other item is known by its path.
bool isNamedItem(const APPWIPINGINFO& item)
{
    return item.type == APPWIPINGINFO::PlistTrace;
}

// The path as QDir::cleanPath gives it. A path a folder walk made is clean
// already, and is then kept as it is: the key shares its text instead of
// holding a second copy of every path.
QString cleanKey(const QString& path)
{
    const int n = path.size();
    const QChar* c = path.constData();
    // A relative path, and one ending in a slash, go the long way.
    bool clean = n > 0 && c[0] == QLatin1Char('/') && (n == 1 || c[n - 1] != QLatin1Char('/'));
    for (int i = 0; clean && i < n; ++i) {
        if (c[i] != QLatin1Char('/'))
            continue;
        // What follows this slash: another slash, or a "." or ".." segment, needs cleaning.
        const int rest = n - i - 1;
        const QChar* r = c + i + 1;
        if (rest > 0 && r[0] == QLatin1Char('/'))
            clean = false;
        else if (rest > 0 && r[0] == QLatin1Char('.'))
            clean = !(rest == 1 || r[1] == QLatin1Char('/') ||
                      (r[1] == QLatin1Char('.') && (rest == 2 || r[2] == QLatin1Char('/'))));
    }
    return clean ? path : QDir::cleanPath(path);
}

QString itemKey(const APPWIPINGINFO& item)
{
    return cleanKey(isNamedItem(item) ? item.name : item.path);
}

quint64 keyHash(const QString& key, bool named)
{
    const std::u16string_view text(reinterpret_cast<const char16_t*>(key.utf16()), size_t(key.size()));
    const quint64 hash = std::hash<std::u16string_view>{}(text);
    return named ? ~hash : hash;
}

// Where a clean path lies against the paths a request spares: at or below
// one of them, on the way to one (a folder holding it), or clear of them.
enum class Spared { Clear, At, Holds };

Spared sparedRelation(const QString& path, const QStringList& spared)
{
    Spared relation = Spared::Clear;
    const int length = path.size();
    for (const QString& kept : spared) {
        const int keptLength = kept.size();
        if (length >= keptLength && (length == keptLength || path.at(keptLength) == QLatin1Char('/')) &&
            path.startsWith(kept))
            return Spared::At;
        if (keptLength > length && kept.at(length) == QLatin1Char('/') && kept.startsWith(path))
            relation = Spared::Holds;
    }
    return relation;
}

} // namespace

EraseRequestBuilder::EraseRequestBuilder(int algorithm, int verification)
    : m_algorithm(algorithm)
    , m_verification(VantorApp::effectiveVerification(algorithm, verification))
    , m_user(::geteuid())
{
}

EraseRequestBuilder::Contents EraseRequestBuilder::contentsOf(const QString& path)
{
    Contents contents;
    FolderWalk::CountedFiles counted;
    const Nature nature = natureOf(path);
    if (nature != Nature::RealFolder) {
        // A file or link alone; what a link points to is never touched.
        if (nature != Nature::Missing) {
            contents.files = 1;
            contents.bytes = FolderWalk::entryBytes(path, counted);
        }
        return contents;
    }
    contents.complete = FolderWalk::below(path, [&](const FolderWalk::Entry& entry) {
        // What is mounted below is not erased, so it is not counted; nor is
        // what belongs to another user.
        if (entry.hold != EntryRoad::Hold::None)
            return;
        if (entry.isRealFolder()) {
            ++contents.folders;
        } else {
            ++contents.files;
            contents.bytes += FolderWalk::entryBytes(entry, counted);
        }
    });
    return contents;
}

APPWIPINGINFO EraseRequestBuilder::makeItem(int type, const QString& path, qint64 size) const
{
    APPWIPINGINFO item;
    item.type = type;
    item.path = path;
    item.size = size;
    item.algorithmId = m_algorithm;
    item.verification = m_verification;
    return item;
}

int EraseRequestBuilder::KeyTable::find(quint64 hash) const
{
    if (m_slots.empty())
        return -1;
    const size_t mask = m_slots.size() - 1;
    for (size_t at = size_t(hash) & mask;; at = (at + 1) & mask) {
        const Slot& slot = m_slots[at];
        if (slot.item < 0)
            return -1;
        if (slot.hash == hash)
            return slot.item;
    }
}

void EraseRequestBuilder::KeyTable::grow(size_t size)
{
    std::vector<Slot> old(size);
    old.swap(m_slots);
    m_used = 0;
    for (const Slot& slot : old) {
        if (slot.item >= 0)
            insert(slot.hash, slot.item);
    }
}

void EraseRequestBuilder::KeyTable::reserve(size_t items)
{
    size_t size = std::max<size_t>(64, m_slots.size());
    while (size < items * 2)
        size *= 2;
    if (size > m_slots.size())
        grow(size);
}

void EraseRequestBuilder::KeyTable::insert(quint64 hash, int item)
{
    // Kept at most half full, so a look-up ends soon at a free slot.
    if (size_t(m_used + 1) * 2 > m_slots.size())
        grow(std::max<size_t>(64, m_slots.size() * 2));
    const size_t mask = m_slots.size() - 1;
    size_t at = size_t(hash) & mask;
    while (m_slots[at].item >= 0)
        at = (at + 1) & mask;
    m_slots[at] = Slot{hash, item};
    ++m_used;
}

bool EraseRequestBuilder::hasKey(const QString& key, bool named) const
{
    const int first = m_keys.find(keyHash(key, named));
    if (first < 0)
        return false;
    const APPWIPINGINFO taken = m_request.items.at(first);
    if (isNamedItem(taken) == named && itemKey(taken) == key)
        return true;
    return m_otherKeys.contains(named ? QLatin1Char('n') + key : QLatin1Char('p') + key);
}

bool EraseRequestBuilder::takeKey(const QString& key, bool named)
{
    const quint64 hash = keyHash(key, named);
    const int first = m_keys.find(hash);
    if (first < 0) {
        m_keys.insert(hash, int(m_request.items.size()));
        return true;
    }
    const APPWIPINGINFO taken = m_request.items.at(first);
    if (isNamedItem(taken) == named && itemKey(taken) == key)
        return false;
    const QString whole = named ? QLatin1Char('n') + key : QLatin1Char('p') + key;
    if (m_otherKeys.contains(whole))
        return false;
    m_otherKeys.insert(whole);
    return true;
}

bool EraseRequestBuilder::append(const APPWIPINGINFO& item, bool cleanPath)
{
    const QString key = cleanPath ? item.path : itemKey(item);
    if (!takeKey(key, isNamedItem(item))) {
        // A file taken for some of its parts is erased whole once another
        // entry names it whole.
        const int at = isNamedItem(item) ? -1 : m_keys.find(keyHash(key, false));
        if (at >= 0 && item.type == APPWIPINGINFO::File && !SharedTraces::isPartEntry(item.name)) {
            APPWIPINGINFO taken = m_request.items.at(at);
            if (taken.type == APPWIPINGINFO::File && SharedTraces::isPartEntry(taken.name) &&
                itemKey(taken) == key) {
                taken.name.clear();
                m_request.items.replace(at, taken);
            }
        }
        return false;
    }
    m_request.items.append(item);
    return true;
}

bool EraseRequestBuilder::refusedOnTheWay(const QString& path, EntryRoad::Scope scope)
{
    const EntryRoad::Reached road = EntryRoad::reach(path, scope);
    if (road.reached())
        ::close(road.folderFd);
    if (road.refusal.isEmpty())
        return false;
    addRefused(path, road.refusal);
    return true;
}

bool EraseRequestBuilder::addFileSelection(const QString& path, qint64 size)
{
    if (refusedOnTheWay(path, EntryRoad::Scope::Chosen))
        return true;
    return addReachedSelection(path, size);
}

bool EraseRequestBuilder::addReachedSelection(const QString& path, qint64 size)
{
    struct stat seen;
    EntryRoad::Hold hold = EntryRoad::Hold::None;
    if (!EntryRoad::mayChangeAt(path, &seen, &hold))
        return false;
    // A chosen folder where something else is mounted is erased for what
    // it shows; a file mounted over the chosen name shows what lives elsewhere.
    if (hold == EntryRoad::Hold::Mounted && natureOf(seen) == Nature::RealFolder)
        hold = EntryRoad::Hold::None;
    return addEntry(path, seen, size, false, holdNote(hold, false));
}

void EraseRequestBuilder::addLeftEntry(const QString& path, const struct stat& seen, int note, bool cleanPath)
{
    if (!takeKey(cleanPath ? path : cleanKey(path), false))
        return;
    APPWIPINGINFO item = makeItem(S_ISDIR(seen.st_mode) ? APPWIPINGINFO::Folder : APPWIPINGINFO::File, path, 0);
    item.device = quint64(seen.st_dev);
    item.inode = quint64(seen.st_ino);
    item.note = note;
    item.noteSubject = path;
    m_request.items.append(item);
}



bool EraseRequestBuilder::addEntry(const QString& path, const struct stat& seen, qint64 size, bool cleanPath,
                                   int leftNote)
{
    if (natureOf(seen) != Nature::Missing && leftNote != NoteNone) {
        addLeftEntry(path, seen, leftNote, cleanPath);
        return true;
    }
    int type = APPWIPINGINFO::File;
    qint64 itemSize = 0;
    switch (natureOf(seen)) {
    case Nature::RegularFile:
        // Another name of the file chosen earlier brings no bytes of its own.
        itemSize = FolderWalk::countedBefore(seen, m_counted) ? 0 : size;
        break;
    case Nature::RealFolder:
        type = APPWIPINGINFO::Folder;
        itemSize = size;
        break;
    case Nature::Link:
        break;
    case Nature::Other: {
        // A pipe, socket or device node holds no data of its own: only its
        // name goes, and it has its row like any other entry. The note tells
        // the worker never to open it.
        if (!takeKey(cleanPath ? path : cleanKey(path), false))
            return true;
        APPWIPINGINFO item = makeItem(APPWIPINGINFO::File, path, 0);
        item.device = quint64(seen.st_dev);
        item.inode = quint64(seen.st_ino);
        item.note = NoteSpecialFile;
        item.noteSubject = path;
        m_request.items.append(item);
        return true;
    }
    case Nature::Missing:
        return false;
    }
    // Made straight into the list: a walk adds its entries by the hundred thousand.
    if (takeKey(cleanPath ? path : cleanKey(path), false)) {
        // The worker erases the item only while its path still leads to this entry.
        m_request.items.appendListed(type, path, itemSize, quint64(seen.st_dev), quint64(seen.st_ino), m_algorithm,
                                     m_verification);
    }
    return true;
}

bool EraseRequestBuilder::addChosenPath(const QString& chosenPath)
{
    // "link/" and "link/." name the link itself, never what it points to.
    const QString path = FolderWalk::entryItself(chosenPath);
    // What a link or folder of someone else on the way leads to is never
    // taken: the entry gets its row saying which and why.
    if (refusedOnTheWay(path, EntryRoad::Scope::Chosen))
        return true;
    m_request.folders << path;
    const QFileInfo chosen(path);
    if (!isRealFolder(chosen) || isEmptyFolder(path))
        return addReachedSelection(path, chosen.isFile() && !chosen.isSymLink() ? chosen.size() : 0);
    return addWalked(path, false);
}

bool EraseRequestBuilder::addWalked(const QString& path, bool contentsOnly)
{
    const QFileInfo chosen(path);
    struct stat chosenSeen;
    EntryRoad::Hold chosenHold = EntryRoad::Hold::None;
    if (!EntryRoad::mayChangeAt(path, &chosenSeen, &chosenHold) || natureOf(chosenSeen) != Nature::RealFolder)
        return false;
    // A chosen mount point is erased for what it shows.
    if (chosenHold == EntryRoad::Hold::Mounted)
        chosenHold = EntryRoad::Hold::None;
    // Every entry below is taken as the walk met it, through opened folders:
    // one whose path is longer than a look-up by path may be still gets its
    // item, and so its row, instead of going unnamed with the chosen folder.
    // Below a clean path every path the walk makes is clean too: a name
    // holds no slash and is never "." or "..".
    const bool cleanBelow = cleanKey(chosen.absoluteFilePath()) == chosen.absoluteFilePath();
    // The folders to empty, kept until the walk is over: their paths in a
    // job list, which keeps a chain of nested folders in room for its names
    // rather than for every folder's whole path.
    JobList later;
    std::vector<struct stat> laterSeen;
    std::vector<int> laterNote;
    std::vector<int> laterDepth;
    auto keepForLater = [&](const QString& folder, const struct stat& seen, EntryRoad::Hold hold) {
        later.appendListed(APPWIPINGINFO::Folder, folder, 0, 0, 0, 0, 0);
        laterSeen.push_back(seen);
        laterNote.push_back(holdNote(hold, true));
        laterDepth.push_back(int(folder.count(QLatin1Char('/'))));
    };
    // What the traces left out of the request name below the folder is not
    // taken, and a folder on the way to it is no item: erasing it would
    // take all it holds. The folder's other entries are taken as ever.
    const QStringList spared = sparedBelow(chosen.absoluteFilePath());
    FolderWalk::below(path, [this, &keepForLater, &spared, cleanBelow](const FolderWalk::Entry& entry) {
        if (!spared.isEmpty()) {
            const Spared relation = sparedRelation(cleanBelow ? entry.path : cleanKey(entry.path), spared);
            if (relation == Spared::At ||
                (relation == Spared::Holds && entry.isRealFolder() && !entry.mountPoint))
                return;
        }
        // This entry, those after it in its folder, and the chosen folder,
        // which comes last.
        makeRoom(entry.laterInFolder + 2);
        if (entry.mountPoint)
            addMountPoint(entry.path, cleanBelow, entry.isRealFolder() ? NoteMountedHere : NoteFileMountedHere);
        else if (entry.isRealFolder() && !entry.emptyFolder)
            keepForLater(entry.path, entry.st, entry.hold);
        else
            addEntry(entry.path, entry.st, entry.isRegularFile() ? qint64(entry.st.st_size) : 0, cleanBelow,
                     holdNote(entry.hold, entry.isRealFolder()));
    });
    // The chosen folder comes last: its erasure walks what is left by name
    // bytes, so an entry the walk could not name is erased too, and a folder
    // that cannot be emptied fails instead of being skipped. A folder whose
    // contents alone were asked for stays, and so does one that holds what
    // is spared.
    if (!contentsOnly && spared.isEmpty())
        keepForLater(chosen.absoluteFilePath(), chosenSeen, chosenHold);
    std::vector<int> order(laterDepth.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return laterDepth[a] > laterDepth[b]; });
    for (const int at : order) {
        const QString folder = later.path(at);
        addEntry(folder, laterSeen[size_t(at)], 0, false, laterNote[size_t(at)]);
        // Known by the number of its item: a set of every such folder's
        // whole path would grow with depth times path length.
        const QString key = cleanKey(folder);
        const int item = m_keys.find(keyHash(key, false));
        if (item >= 0 && itemKey(m_request.items.at(item)) == key)
            m_listedFolders.insert(item);
    }
    return true;
}

void EraseRequestBuilder::makeRoom(size_t more)
{
    // Made at once for a folder of a million entries, which would otherwise
    // grow the list and the key table again and again, each time copying
    // what they hold; made twice as big each time for many small folders,
    // so that room made folder by folder is not copied for each.
    const size_t wanted = size_t(m_request.items.size()) + more;
    if (wanted <= m_room)
        return;
    m_room = std::min<size_t>(std::max(wanted, m_room * 2), size_t(std::numeric_limits<int>::max()));
    m_request.items.reserve(int(m_room));
    m_keys.reserve(m_room);
}

void EraseRequestBuilder::addMountPoint(const QString& path, bool cleanPath, int note)
{
    // Never touched: its row says what is there and that it was left alone.
    // Its key is not taken: the mount point may yet be chosen itself, and
    // then that item is the one kept (see finish()).
    const QString key = cleanPath ? path : cleanKey(path);
    if (hasKey(key, false) || m_mountPoints.contains(key))
        return;
    m_mountPoints.insert(key, m_request.items.size());
    APPWIPINGINFO item = makeItem(APPWIPINGINFO::File, path, 0);
    item.note = note;
    item.noteSubject = path;
    m_request.items.append(item);
}

QStringList EraseRequestBuilder::mountPointsLeft(const JobList& items)
{
    QStringList paths;
    for (int i = 0; i < items.size(); ++i) {
        if (items.noted(i) && items.type(i) == APPWIPINGINFO::File) {
            const APPWIPINGINFO item = items.at(i);
            if (item.note == NoteMountedHere || item.note == NoteFileMountedHere)
                paths << item.path;
        }
    }
    return paths;
}

int EraseRequestBuilder::othersEntriesLeft(const JobList& items)
{
    int count = 0;
    for (int i = 0; i < items.size(); ++i) {
        if (items.noted(i)) {
            const int note = items.at(i).note;
            count += note == NoteOtherUsersEntry || note == NoteOtherUsersSticky ? 1 : 0;
        }
    }
    return count;
}

void EraseRequestBuilder::addRefused(const QString& path, const QString& why, bool asWritten)
{
    APPWIPINGINFO item = makeItem(APPWIPINGINFO::File, path, 0);
    if (!why.isEmpty()) {
        item.note = NoteRejected;
        item.noteSubject = why;
    }
    append(item, asWritten);
}

void EraseRequestBuilder::spareTraces(const QVector<PATHINFO>& catalog, const QStringList& chosen)
{
    const QSet<QString> taken(chosen.cbegin(), chosen.cend());
    for (const PATHINFO& node : catalog) {
        if (!node.path.isEmpty() && !taken.contains(node.path)) {
            // A part of a shared file spares the file: a folder walked for
            // another trace would take it whole.
            QString file;
            if (SharedTraces::parseEntry(node.path, &file, nullptr)) {
                spare(file);
            } else {
                for (const QString& path : TraceCatalog::ExpandPattern(node.path))
                    spare(path.endsWith(QLatin1String("/*")) ? path.left(path.size() - 2) : path);
            }
        }
        if (!node.second.isEmpty() && !taken.contains(node.second))
            spare(node.second);
    }
}

void EraseRequestBuilder::spare(const QString& path)
{
    if (!path.startsWith(QLatin1Char('/')))
        return;
    const QString clean = QDir::cleanPath(path);
    m_spared.insert(clean);
    // A scheduled run walks its traces through the real folders above them
    // (a home folder reached by a link): the same entry named that way.
    const int slash = clean.lastIndexOf(QLatin1Char('/'));
    const QString parent =
        QFileInfo(slash <= 0 ? QStringLiteral("/") : clean.left(slash)).canonicalFilePath();
    if (!parent.isEmpty() && slash > 0)
        m_spared.insert(QDir::cleanPath(parent + clean.mid(slash)));
}

QStringList EraseRequestBuilder::sparedBelow(const QString& folder) const
{
    QStringList below;
    if (m_spared.isEmpty())
        return below;
    const QString key = cleanKey(folder);
    const QString prefix = key.endsWith(QLatin1Char('/')) ? key : key + QLatin1Char('/');
    for (const QString& path : m_spared) {
        // One that is not there now holds nothing to keep, and no folder is kept for it.
        if (path.startsWith(prefix) && natureOf(path) != Nature::Missing)
            below << path;
    }
    return below;
}

void EraseRequestBuilder::addTracePath(const PATHINFO& node, const QString& home)
{
    QString file;
    QList<SharedTraces::Part> parts;
    if (SharedTraces::parseEntry(node.path, &file, &parts)) {
        m_request.schedulerEntries << node.path;
        addTracePart(file, parts);
        return;
    }
    if (!node.path.isEmpty()) {
        // The schedule keeps the pattern as the catalog words it: a
        // scheduled run expands it anew, as this request does now.
        m_request.schedulerEntries << node.path;
        addPreferenceRemovals(node.path, home);
        for (const QString& path : TraceCatalog::ExpandPattern(node.path))
            addTraceEntry(path);
    }
    if (!node.second.isEmpty()) {
        m_request.schedulerEntries << node.second;
        APPWIPINGINFO item = makeItem(APPWIPINGINFO::PlistTrace, QString(), 0);
        item.name = node.second;
        append(item);
    }
}

void EraseRequestBuilder::addTracePart(const QString& file, const QList<SharedTraces::Part>& parts)
{
    // A part names what a database or settings file holds: a link or anything
    // else at that name is not it, and a missing file holds nothing.
    struct stat st;
    if (natureOf(file) != Nature::RegularFile || refusedOnTheWay(file, EntryRoad::Scope::OwnFolders) ||
        natureOf(file, &st) != Nature::RegularFile)
        return;
    const QString key = cleanKey(file);
    const int at = m_keys.find(keyHash(key, false));
    if (at >= 0) {
        APPWIPINGINFO taken = m_request.items.at(at);
        QList<SharedTraces::Part> more;
        // Parts of one file ticked in several categories go in one item; a
        // file erased whole takes its parts with it.
        if (itemKey(taken) == key && SharedTraces::parseEntry(taken.name, nullptr, &more)) {
            for (SharedTraces::Part part : parts) {
                if (!more.contains(part))
                    more << part;
            }
            taken.name = SharedTraces::joinedEntry(more, key);
            m_request.items.replace(at, taken);
            return;
        }
    }
    APPWIPINGINFO item = makeItem(APPWIPINGINFO::File, key, qint64(st.st_size));
    item.name = SharedTraces::joinedEntry(parts, key);
    item.device = quint64(st.st_dev);
    item.inode = quint64(st.st_ino);
    append(item, true);
}

// Two applications keep preferences the catalog does not name; they are
// removed with the traces, as property lists, by the worker.
void EraseRequestBuilder::addPreferenceRemovals(const QString& path, const QString& home)
{
    if (!TraceCatalog::IsUsableHome(home))
        return;
    QStringList files;
    if (path.contains(QLatin1String("com.apple.QuickTimePlayerX"))) {
        files << QStringLiteral("/Library/Preferences/com.apple.QuickTimePlayerX.plist")
              << QStringLiteral("/Library/Preferences/com.apple.QuickTimePlayerX.LSSharedFileList.plist");
    }
    if (path.contains(QLatin1String("com.apple.Photos"))) {
        files << QStringLiteral("/Library/Preferences/com.apple.photos.plist")
              << QStringLiteral(
                     "/Library/Containers/com.apple.Photos/Data/Library/Preferences/com.apple.Photos.plist")
              << QStringLiteral("/Library/Containers/com.apple.Photos/Data/Library/Caches/com.apple.Photos")
              << QStringLiteral("/Library/Containers/com.apple.Photos/Data/Library/Caches/com.apple.Photos/"
                                "ProjectCache");
    }
    for (const QString& relative : qAsConst(files)) {
        const QString full = QDir::cleanPath(home) + relative;
        // A plain removal takes files (and links), never a folder with its contents.
        const Nature nature = natureOf(full);
        if (nature == Nature::Missing || nature == Nature::RealFolder)
            continue;
        APPWIPINGINFO item = makeItem(APPWIPINGINFO::PlistTrace, QString(), 0);
        item.name = full;
        append(item);
    }
}

void EraseRequestBuilder::addTraceEntry(const QString& path)
{
    if (path.endsWith(QLatin1String("/*"))) {
        const QString folder = path.left(path.size() - 2);
        if (!folder.isEmpty() && !folder.contains(QLatin1Char('*')))
            addTraceFolder(folder, true);
        return;
    }
    addPlain(path);
}

void EraseRequestBuilder::addTraceFolder(const QString& folder, bool contentsOnly)
{
    const QString key = QDir::cleanPath(folder);
    if (natureOf(folder) != Nature::RealFolder || hasKey(key, false) ||
        (contentsOnly && m_contentsWalked.contains(key)))
        return;
    if (refusedOnTheWay(folder, EntryRoad::Scope::OwnFolders))
        return;
    if (contentsOnly)
        m_contentsWalked.insert(key);
    noteTraceOwner(folder);
    // Opened from the folder by the run, like a folder the user chose.
    m_request.folders << folder;
    if (isEmptyFolder(folder)) {
        if (!contentsOnly)
            addReachedSelection(folder, 0);
        return;
    }
    addWalked(folder, contentsOnly);
}

void EraseRequestBuilder::noteTraceOwner(const QString& path)
{
    if (m_user != 0)
        return;
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || st.st_uid == 0 ||
        m_traceOwners.contains(st.st_uid))
        return;
    m_traceOwners.insert(st.st_uid);
    m_request.tracesOf << SystemFacts::accountName(st.st_uid);
}

void EraseRequestBuilder::addPlain(const QString& path)
{
    struct stat st;
    if (natureOf(path) == Nature::Missing || refusedOnTheWay(path, EntryRoad::Scope::OwnFolders))
        return;
    switch (natureOf(path, &st)) {
    case Nature::RegularFile:
        noteTraceOwner(path);
        append(makeItem(APPWIPINGINFO::File, path, FolderWalk::countedBefore(st, m_counted) ? 0 : qint64(st.st_size)));
        break;
    case Nature::RealFolder:
        addTraceFolder(path, false);
        break;
    case Nature::Link:
        noteTraceOwner(path);
        append(makeItem(APPWIPINGINFO::File, path, 0));
        break;
    case Nature::Missing:
    case Nature::Other:
        break;
    }
}

void EraseRequestBuilder::addVolume(const QString& mountPoint, qint64 freeBytes, qint64 volumeBytes,
                                    const QString& label, int count)
{
    APPWIPINGINFO item = makeItem(APPWIPINGINFO::UnusedSpace, mountPoint, freeBytes);
    // The volume confirmed: the fill writes only while this one is mounted there.
    struct stat st;
    if (::stat(QFile::encodeName(mountPoint).constData(), &st) == 0)
        item.device = quint64(st.st_dev);
    item.category = label;
    item.totalSize = volumeBytes;
    item.count = count;
    append(item);
}

EraseRequest EraseRequestBuilder::countBytes(const JobList& items)
{
    EraseRequestBuilder builder(0, 0);
    builder.m_request.items = items;
    return builder.finish();
}

EraseRequest EraseRequestBuilder::finish() const
{
    // The list is complete: the room kept for more items goes before it is shared.
    m_request.items.squeeze();
    EraseRequest request = m_request;
    request.totalBytes = 0;
    // A mount point met below a chosen folder and also chosen itself, before
    // or after that folder, is erased as chosen: it keeps that item alone.
    QSet<int> chosenMountPoints;
    for (auto met = m_mountPoints.cbegin(); met != m_mountPoints.cend(); ++met) {
        if (hasKey(met.key(), false))
            chosenMountPoints.insert(met.value());
    }
    // The number each item had before the mount points chosen were taken out.
    std::vector<int> builtAs;
    if (!chosenMountPoints.isEmpty()) {
        JobList kept;
        for (int i = 0; i < request.items.size(); ++i) {
            if (!chosenMountPoints.contains(i)) {
                kept.append(request.items.at(i));
                builtAs.push_back(i);
            }
        }
        request.items = kept;
    }
    const JobList& items = request.items;
    FolderWalk::CountedFiles counted = m_counted;
    // The file items: made only when a folder must be walked here, which a
    // request of chosen folders never needs.
    QSet<QString> listedFiles;
    bool filesKnown = false;
    auto knowFiles = [&] {
        if (filesKnown)
            return;
        filesKnown = true;
        for (int i = 0; i < items.size(); ++i) {
            if (items.type(i) == APPWIPINGINFO::File)
                listedFiles.insert(items.path(i));
        }
    };
    for (int i = 0; i < items.size(); ++i) {
        const int type = items.type(i);
        if (type == APPWIPINGINFO::File || type == APPWIPINGINFO::UnusedSpace) {
            request.totalBytes += items.itemSize(i);
        } else if (type == APPWIPINGINFO::Folder) {
            // A folder whose every entry the walk made an item of holds no bytes of its own.
            if (m_listedFolders.contains(builtAs.empty() ? i : builtAs[size_t(i)]))
                continue;
            // Any other folder (of the files page, or a request made
            // elsewhere) is walked here, once, its listed files left to their items.
            knowFiles();
            request.totalBytes += FolderWalk::folderBytes(items.path(i), listedFiles, &counted);
        }
    }
    return request;
}
