#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

// How a chosen entry is reached: from "/" down, one folder at a time, each
// opened from the one above by its descriptor and never through a link by
// accident. The folders above an entry decide where a path leads, so whoever
// may change one of them may send the erasure elsewhere; this is the one
// place that says which of them are trusted. The request, the folder walk
// and the worker all reach their entries through it.
//
// A link met above the entry is followed only when the link and the folder
// holding it belong to this user or the administrator and nobody else may
// change that folder (so "/home -> /data/home", or a user's own
// "~/Documents -> /mnt/disk/Documents", keep working). Any other link leaves
// the entry unreached, with the reason naming the link and its folder. The
// entry's own name is never followed: a link chosen is the link itself.
namespace EntryRoad {

// The reasons a road is refused, in English as records keep them (the
// words' catalogue context is the notes'): the link; the folder holding it
// and the link; the path of the entry.
extern const char* const kLinkOfOthers;
extern const char* const kLinkInOthersFolder;
extern const char* const kLinkOutOfOwn;

enum class Scope {
    // Any folder the rule above lets the road pass.
    Chosen,
    // As Chosen, and a link held in one of the user's own folders may lead
    // only to folders of the user's own: a trace's folder is never followed
    // out of the home into what else the user may write.
    OwnFolders,
};

struct Reached
{
    // The folder that holds the entry, opened; the caller's to close. -1
    // when the road could not be gone to its end.
    int folderFd = -1;
    // The entry's own name in that folder ("." for "/" itself).
    QByteArray name;
    // Why the entry was not reached because of a link or folder on its
    // road, in English (one of the reasons above with its values); empty
    // when reached, or when the road simply ends (errno below).
    QString refusal;
    // The system's error where the road ends without a refusal (a folder
    // on the way is gone, or cannot be opened).
    int error = 0;
    // A folder on the road that another user may change (the first one).
    QString othersFolder;

    bool reached() const { return folderFd >= 0; }
};

// Reaches the entry `path` (an absolute path; a relative one is taken from
// the current folder), as said above.
Reached reach(const QString& path, Scope scope = Scope::Chosen);
// The same for a path given as the bytes of its name.
Reached reach(const QByteArray& path, Scope scope = Scope::Chosen);

// Opens the folder `path` itself (never a link there) by the same road; -1
// with errno set (ELOOP for a link or a folder not to be trusted) and,
// when given, *refusal saying why.
int openFolder(const QString& path, Scope scope = Scope::Chosen, QString* refusal = nullptr);
int openFolder(const QByteArray& path, Scope scope = Scope::Chosen, QString* refusal = nullptr);

// What keeps this run's hands off an entry it met in a folder, or None.
enum class Hold {
    None,
    // Something else is mounted at it (a folder, or a file mounted over a
    // name): what it shows lives elsewhere.
    Mounted,
    // It belongs to another user.
    OthersEntry,
    // The same, in a folder whose sticky bit keeps it its owner's.
    OthersEntrySticky,
};

// The one rule for whether an entry may be entered (a folder), written or
// removed by this run, used by the request, the walk and the worker alike:
// it lies on the mount of the folder that holds it (mount ids as
// FolderWalk::mountIdOf gives them; an id that cannot be told, 0, counts as
// another mount), and it is this user's, or this user is the administrator.
// folderMode: the holding folder's, for its sticky bit.
Hold mayChange(const struct stat& entry, quint64 entryMount, quint64 folderMount, mode_t folderMode);
// The same for an entry opened (entryFd) or only looked at (entryFd < 0: its
// mount is then not asked) in the open folder folderFd. Without `entry`
// only its mount is asked: a folder on the road to an entry, whose owner
// the road's own rule judges.
Hold mayChange(int folderFd, int entryFd, const struct stat* entry);
// The same for an entry named by its path, the folders above reached by the
// one road (a link on the way refused counts as no hold here: the road says
// so itself). *st gets what lstat says of it; false when it is not there.
bool mayChangeAt(const QString& path, struct stat* st, Hold* hold);

// Whether the entry belongs to this user or the administrator.
bool ownedByUserOrRoot(const struct stat& st);
// Whether a user other than this one (or the administrator) may change what
// lies in the folder: it is someone else's, or open for writing to others
// (by its mode, or by an entry of its access list) without the sticky bit
// that keeps their hands off our entries. The folder is open (folderFd, a
// handle of O_PATH too) or named by its path (never followed if a link);
// st is what fstat or lstat says of it.
bool othersMayChange(int folderFd, const struct stat& st);
bool othersMayChange(const QString& folder, const struct stat& st);

} // namespace EntryRoad
