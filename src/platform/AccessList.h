#pragma once

#include <QByteArray>
#include <QList>

#include <functional>

#include <sys/types.h>

// An entry's access list (POSIX ACL), as the kernel keeps it in its
// "system.posix_acl_access" attribute. With such a list the permission bits
// show the list's mask where the group's rights were: who else may write to
// the entry is told by the list alone.
namespace AccessList {

// The attribute that holds it.
inline constexpr const char* kAttribute = "system.posix_acl_access";

// A user or group the list names whose rights, after the list's mask,
// include writing.
struct Writer
{
    bool group = false;
    quint32 id = 0;
};

enum class Found {
    None,       // no list, or a file system that keeps none: the mode says it all
    List,       // read and in the kernel's form
    Unreadable, // there is one, but it could not be read or is in no known form
};

// Reads the list through `get`, called as getxattr is (a buffer and its
// size, or nullptr and 0 for the size needed), and gives the writers it
// names. *error gets the system's reason when the list is unreadable.
Found writers(const std::function<ssize_t(char*, size_t)>& get, QList<Writer>* out, int* error = nullptr);

} // namespace AccessList
