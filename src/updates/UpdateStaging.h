#pragma once

#include <QString>

// Where an update is prepared, and the clearing of what an interrupted one
// left. The archive is downloaded and unpacked in a private folder
// "/var/tmp/Kestrel-update-XXXXXX", and the new bundle is copied beside the
// installed one as ".VantorFileEraser.app.new-<pid>" before it is swapped in
// (".old-<pid>" holds the replaced one for a moment where the file system
// cannot exchange names). A kill leaves them behind, hundreds of MB. While an
// update of this user is under way it holds the user's update lock (shared,
// in the user's own temporary folder); leftovers are removed only by whoever
// takes that lock alone, so an update running in another process of the
// same user never loses its files, and only the user's own are removed.
class UpdateStaging
{
public:
    // Holds the update lock for the life of the object (shared: updates of
    // several windows of one user may run side by side).
    UpdateStaging();
    ~UpdateStaging();
    UpdateStaging(const UpdateStaging&) = delete;
    UpdateStaging& operator=(const UpdateStaging&) = delete;

    // The pattern of a staging folder's path (root-prefixed), for QTemporaryDir.
    static QString folderTemplate();

    // Removes this user's staging folders and the hidden copies beside the
    // bundle at bundlePath, when no update of this user is running. Takes a
    // while for a big leftover: not for the window's thread at start.
    // Returns how many were removed.
    static int removeLeftovers(const QString& bundlePath);

private:
    int m_lock = -1;
};
