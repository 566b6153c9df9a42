#include "engine/JobList.h"

#include <QHash>
#include <QStringView>
#include <QVector>

#include <cstring>
#include <utility>
#include <vector>

namespace {

// The stored status texts as codes; any other text is kept aside as it is.
enum StatusCode : quint8 { StatusNone = 0, StatusCompleted, StatusAborted, StatusFailed };

enum RecordFlag : quint8 {
    HasExtra = 1,      // every field beyond the record is kept aside, status and note included
    NoteAboutPath = 2, // the note speaks of the item's own path
    EmptyPath = 4,     // the path is empty, not null
};

const QString& completedText()
{
    static const QString text = QStringLiteral("Completed");
    return text;
}

const QString& abortedText()
{
    static const QString text = QStringLiteral("Aborted");
    return text;
}

const QString& failedText()
{
    static const QString text = QStringLiteral("Failed");
    return text;
}

// The code of a status text, or -1 for a text that has none.
int statusCode(const QString& status)
{
    if (status.isEmpty())
        return StatusNone;
    if (status == completedText())
        return StatusCompleted;
    if (status == abortedText())
        return StatusAborted;
    if (status == failedText())
        return StatusFailed;
    return -1;
}

QString statusText(quint8 code)
{
    switch (code) {
    case StatusCompleted:
        return completedText();
    case StatusAborted:
        return abortedText();
    case StatusFailed:
        return failedText();
    default:
        return QString();
    }
}

// One item: 40 bytes whatever its path.
struct Record
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint32 folder = -1; // in the folder table; -1: the path has no folder part
    quint32 nameAt = 0; // where the name starts in the name text
    quint32 nameLength = 0;
    quint8 type = 0;
    quint8 status = StatusNone;
    quint8 note = 0;
    quint8 flags = 0;
};

// A folder of the folder table: the one above it (-1: none) and its last name.
struct Folder
{
    qint32 parent = -1;
    quint32 nameAt = 0; // where its last name starts in the folder name text
    quint32 nameLength = 0;
    quint32 length = 0; // of its whole text
};

// What an item holds beyond its record, for the few that hold more.
struct Extra
{
    QString name;
    int type = 0;
    int algorithmId = 0;
    int verification = 0;
    qint64 bytesWritten = 0;
    QString category;
    qint64 totalSize = 0;
    int count = 0;
    QString status;
    int note = 0;
    QString noteSubject;
    qint64 noteBytes = 0;
    qint64 noteFigure = 0;
    int volumeNote = 0;
    QString volumeNoteSubject;
    QVector<WipeItemNote> moreNotes;
};

} // namespace

class JobList::Data : public QSharedData
{
public:
    QVector<Record> records;
    QString names;            // every item's name, one after the other
    // The folder part of the paths, each once, as a tree: a folder is the
    // one above it, a slash and its last name. A chain of nested folders
    // then takes room for its names, not for each folder's whole path again.
    QVector<Folder> folders;
    QString folderNames; // the last names of the folders, one after the other
    // The folders by the hash of their whole text; a hash shared by several
    // is told apart by comparing the text.
    QMultiHash<uint, int> folderIndex;
    int lastFolder = -1;      // items come folder by folder: the last one is asked first
    QHash<int, Extra> extras;
    // The method and verification of the items; an item with others keeps them aside.
    bool methodSet = false;
    int algorithmId = 0;
    int verification = 0;

    QStringView nameOf(const Record& r) const { return QStringView(names).mid(int(r.nameAt), int(r.nameLength)); }

    QStringView lastNameOf(const Folder& f) const
    {
        return QStringView(folderNames).mid(int(f.nameAt), int(f.nameLength));
    }

    // Writes the folder's whole text so that it ends right before `end`.
    void writeFolder(int folder, QChar* end) const
    {
        for (;;) {
            const Folder& f = folders.at(folder);
            const QStringView last = lastNameOf(f);
            end -= last.size();
            std::memcpy(end, last.data(), size_t(last.size()) * sizeof(QChar));
            if (f.parent < 0)
                return;
            *--end = QLatin1Char('/');
            folder = f.parent;
        }
    }

    // Whether the folder's whole text is `text`, compared from its end.
    bool folderIs(int folder, QStringView text) const
    {
        if (int(folders.at(folder).length) != text.size())
            return false;
        for (;;) {
            const Folder& f = folders.at(folder);
            const QStringView last = lastNameOf(f);
            if (f.parent < 0)
                return text == last;
            if (!text.endsWith(last) || text.size() <= last.size() ||
                text.at(text.size() - last.size() - 1) != QLatin1Char('/'))
                return false;
            text = text.left(text.size() - last.size() - 1);
            folder = f.parent;
        }
    }

    QString pathOf(const Record& r) const
    {
        const QStringView name = nameOf(r);
        if (r.folder < 0)
            return name.isEmpty() && !(r.flags & EmptyPath) ? QString() : name.toString();
        const int folderLength = int(folders.at(r.folder).length);
        // Made in one piece: every item of a run is read once this way.
        QString path(folderLength + 1 + int(name.size()), Qt::Uninitialized);
        QChar* out = path.data();
        writeFolder(r.folder, out + folderLength);
        out[folderLength] = QLatin1Char('/');
        std::memcpy(out + folderLength + 1, name.data(), size_t(name.size()) * sizeof(QChar));
        return path;
    }

    bool pathIs(const Record& r, const QString& path) const
    {
        const QStringView name = nameOf(r);
        if (r.folder < 0)
            return name == QStringView(path) && (!path.isEmpty() || path.isNull() != bool(r.flags & EmptyPath));
        const int folderLength = int(folders.at(r.folder).length);
        return path.size() == folderLength + 1 + name.size() && path.at(folderLength) == QLatin1Char('/') &&
               QStringView(path).mid(folderLength + 1) == name &&
               folderIs(r.folder, QStringView(path).left(folderLength));
    }

    int findFolder(QStringView text, uint hash) const
    {
        for (auto it = folderIndex.constFind(hash); it != folderIndex.constEnd() && it.key() == hash; ++it) {
            if (folderIs(it.value(), text))
                return it.value();
        }
        return -1;
    }

    int folderOf(QStringView folder)
    {
        if (lastFolder >= 0 && folderIs(lastFolder, folder))
            return lastFolder;
        // The folder, or the nearest one above it that is known; those
        // between are added from the top down. No recursion: a chain may be
        // deeper than any call stack.
        std::vector<std::pair<QStringView, uint>> missing;
        QStringView text = folder;
        int above = -1;
        for (;;) {
            const uint hash = qHash(text);
            above = findFolder(text, hash);
            if (above >= 0)
                break;
            missing.emplace_back(text, hash);
            const int slash = int(text.lastIndexOf(QLatin1Char('/')));
            if (slash < 0)
                break;
            text = text.left(slash);
        }
        for (auto it = missing.crbegin(); it != missing.crend(); ++it) {
            const QStringView whole = it->first;
            const int slash = above < 0 ? -1 : int(folders.at(above).length);
            Folder f;
            f.parent = above;
            f.nameAt = quint32(folderNames.size());
            f.nameLength = quint32(whole.size() - slash - 1);
            f.length = quint32(whole.size());
            folderNames.append(whole.data() + slash + 1, int(f.nameLength));
            folders.append(f);
            above = int(folders.size()) - 1;
            folderIndex.insert(it->second, above);
        }
        lastFolder = above;
        return lastFolder;
    }

    // The first item of an empty list gives the method every plain item shares.
    void takeMethod(int algorithm, int verify)
    {
        if (records.isEmpty() && !methodSet) {
            methodSet = true;
            algorithmId = algorithm;
            verification = verify;
        }
    }

    void setPath(Record& r, const QString& path)
    {
        const int slash = int(path.lastIndexOf(QLatin1Char('/')));
        r.folder = slash < 0 ? -1 : folderOf(QStringView(path).left(slash));
        r.flags = path.isEmpty() && !path.isNull() ? EmptyPath : 0;
        r.nameAt = quint32(names.size());
        r.nameLength = quint32(path.size() - slash - 1);
        names.append(path.constData() + slash + 1, int(r.nameLength));
    }

    // Everything of the item but its path, into its record or aside.
    void setFields(int index, Record& r, const APPWIPINGINFO& item)
    {
        r.device = item.device;
        r.inode = item.inode;
        r.size = item.size;
        const int status = statusCode(item.status);
        const bool noteAboutPath = !item.noteSubject.isEmpty() && pathIs(r, item.noteSubject);
        const bool plain = item.name.isEmpty() && item.type >= 0 && item.type <= 255 &&
                           item.algorithmId == algorithmId && item.verification == verification &&
                           item.bytesWritten == 0 && item.category.isEmpty() && item.totalSize == 0 &&
                           item.count == 0 && status >= 0 && item.note >= 0 && item.note <= 255 &&
                           (item.noteSubject.isEmpty() || noteAboutPath) && item.noteBytes == 0 &&
                           item.noteFigure == 0 && item.volumeNote == 0 && item.volumeNoteSubject.isEmpty() &&
                           item.moreNotes.isEmpty();
        r.flags = (r.flags & EmptyPath) | (noteAboutPath ? NoteAboutPath : 0);
        if (plain) {
            r.type = quint8(item.type);
            r.status = quint8(status);
            r.note = quint8(item.note);
            extras.remove(index);
            return;
        }
        r.flags |= HasExtra;
        r.type = 0;
        r.status = StatusNone;
        r.note = 0;
        Extra& extra = extras[index];
        extra.name = item.name;
        extra.type = item.type;
        extra.algorithmId = item.algorithmId;
        extra.verification = item.verification;
        extra.bytesWritten = item.bytesWritten;
        extra.category = item.category;
        extra.totalSize = item.totalSize;
        extra.count = item.count;
        extra.status = status >= 0 ? QString() : item.status;
        if (status >= 0)
            r.status = quint8(status);
        extra.note = item.note;
        extra.noteSubject = noteAboutPath ? QString() : item.noteSubject;
        extra.noteBytes = item.noteBytes;
        extra.noteFigure = item.noteFigure;
        extra.volumeNote = item.volumeNote;
        extra.volumeNoteSubject = item.volumeNoteSubject;
        extra.moreNotes = item.moreNotes;
    }

    APPWIPINGINFO itemAt(int index) const
    {
        const Record& r = records.at(index);
        APPWIPINGINFO item;
        item.path = pathOf(r);
        item.size = r.size;
        item.device = r.device;
        item.inode = r.inode;
        if (r.flags & NoteAboutPath)
            item.noteSubject = item.path;
        item.status = statusText(r.status);
        if (!(r.flags & HasExtra)) {
            item.type = r.type;
            item.algorithmId = algorithmId;
            item.verification = verification;
            item.note = r.note;
            return item;
        }
        const Extra& extra = extras.find(index).value();
        item.name = extra.name;
        item.type = extra.type;
        item.algorithmId = extra.algorithmId;
        item.verification = extra.verification;
        item.bytesWritten = extra.bytesWritten;
        item.category = extra.category;
        item.totalSize = extra.totalSize;
        item.count = extra.count;
        if (!extra.status.isEmpty())
            item.status = extra.status;
        item.note = extra.note;
        if (!(r.flags & NoteAboutPath))
            item.noteSubject = extra.noteSubject;
        item.noteBytes = extra.noteBytes;
        item.noteFigure = extra.noteFigure;
        item.volumeNote = extra.volumeNote;
        item.volumeNoteSubject = extra.volumeNoteSubject;
        item.moreNotes = extra.moreNotes;
        return item;
    }

    const Extra* extraOf(int index) const
    {
        if (!(records.at(index).flags & HasExtra))
            return nullptr;
        return &extras.find(index).value();
    }
};

JobList::JobList() : d(new Data) {}

JobList::JobList(const QList<APPWIPINGINFO>& items) : JobList()
{
    d->records.reserve(int(items.size()));
    for (const APPWIPINGINFO& item : items)
        append(item);
}

JobList::JobList(std::initializer_list<APPWIPINGINFO> items) : JobList()
{
    for (const APPWIPINGINFO& item : items)
        append(item);
}

JobList::JobList(const JobList& other) = default;
JobList::JobList(JobList&& other) noexcept : d(new Data)
{
    d.swap(other.d);
}
JobList& JobList::operator=(const JobList& other) = default;
JobList& JobList::operator=(JobList&& other) noexcept
{
    d.swap(other.d);
    return *this;
}
JobList::~JobList() = default;

int JobList::size() const
{
    return int(d->records.size());
}

void JobList::reserve(int items)
{
    d->records.reserve(items);
}

const APPWIPINGINFO JobList::at(int index) const
{
    return d->itemAt(index);
}

int JobList::type(int index) const
{
    const Extra* extra = d->extraOf(index);
    return extra ? extra->type : d->records.at(index).type;
}

QString JobList::path(int index) const
{
    return d->pathOf(d->records.at(index));
}

int JobList::folderNumber(int index) const
{
    return d->records.at(index).folder;
}

int JobList::nameLength(int index) const
{
    return int(d->records.at(index).nameLength);
}

QString JobList::pathName(int index) const
{
    return d->nameOf(d->records.at(index)).toString();
}

int JobList::folderAbove(int folder) const
{
    return d->folders.at(folder).parent;
}

QString JobList::folderName(int folder) const
{
    return d->lastNameOf(d->folders.at(folder)).toString();
}

QString JobList::shownPath(int index) const
{
    const Extra* extra = d->extraOf(index);
    if (extra && extra->type == APPWIPINGINFO::PlistTrace)
        return extra->name;
    return path(index);
}

QString JobList::status(int index) const
{
    const Extra* extra = d->extraOf(index);
    if (extra && !extra->status.isEmpty())
        return extra->status;
    return statusText(d->records.at(index).status);
}

bool JobList::completed(int index) const
{
    // A status of its own text is kept aside only when it has no code, so
    // "Completed" is always the code.
    return d->records.at(index).status == StatusCompleted;
}

qint64 JobList::itemSize(int index) const
{
    return d->records.at(index).size;
}

bool JobList::noted(int index) const
{
    const Extra* extra = d->extraOf(index);
    return extra ? extra->note != 0 || extra->volumeNote != 0 : d->records.at(index).note != 0;
}

bool JobList::bare(int index) const
{
    const Record& r = d->records.at(index);
    return !(r.flags & (HasExtra | NoteAboutPath)) && r.note == 0;
}

void JobList::append(const APPWIPINGINFO& item)
{
    Data& data = *d;
    data.takeMethod(item.algorithmId, item.verification);
    data.records.append(Record());
    const int index = int(data.records.size()) - 1;
    Record& r = data.records[index];
    data.setPath(r, item.path);
    data.setFields(index, r, item);
}

void JobList::appendListed(int type, const QString& path, qint64 size, quint64 device, quint64 inode,
                           int algorithmId, int verification)
{
    Data& data = *d;
    data.takeMethod(algorithmId, verification);
    if (algorithmId != data.algorithmId || verification != data.verification || type < 0 || type > 255) {
        APPWIPINGINFO item;
        item.type = type;
        item.path = path;
        item.size = size;
        item.device = device;
        item.inode = inode;
        item.algorithmId = algorithmId;
        item.verification = verification;
        append(item);
        return;
    }
    data.records.append(Record());
    Record& r = data.records.last();
    data.setPath(r, path);
    r.device = device;
    r.inode = inode;
    r.size = size;
    r.type = quint8(type);
}

void JobList::replace(int index, const APPWIPINGINFO& item)
{
    Data& data = *d;
    Record& r = data.records[index];
    // The path stays where it is unless it changed (a volume named anew).
    if (!data.pathIs(r, item.path))
        data.setPath(r, item.path);
    data.setFields(index, r, item);
}

void JobList::setStatus(int index, const QString& status)
{
    const int code = statusCode(status);
    if (code >= 0 && !(d->records.at(index).flags & HasExtra)) {
        d->records[index].status = quint8(code);
        return;
    }
    APPWIPINGINFO item = at(index);
    item.status = status;
    replace(index, item);
}

void JobList::clear()
{
    d = new Data;
}

void JobList::squeeze()
{
    // A list shared with another copy keeps its room: giving it back would copy the whole list.
    if (d.constData()->ref.loadRelaxed() != 1)
        return;
    d->records.squeeze();
    d->names.squeeze();
    d->folders.squeeze();
    d->folderNames.squeeze();
}

QList<APPWIPINGINFO> JobList::toList() const
{
    QList<APPWIPINGINFO> items;
    items.reserve(size());
    for (int i = 0; i < size(); ++i)
        items.append(at(i));
    return items;
}
