#include "platform/AccessList.h"

#include <cerrno>

namespace AccessList {

namespace {

// The kernel's form: a four-byte version (2), then entries of a tag and the
// rights (two bytes each) and an id (four), all little-endian.
constexpr int kHeader = 4;
constexpr int kEntry = 8;
constexpr quint32 kVersion = 2;
constexpr quint32 kNamedUser = 0x02, kNamedGroup = 0x08, kMask = 0x10, kWrite = 02;

quint32 number(const QByteArray& list, int at, int bytes)
{
    quint32 value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | quint8(list.at(at + i));
    return value;
}

// The writers the list names, as the attribute holds it; false when it is
// in no known form.
bool parse(const QByteArray& list, QList<Writer>* out)
{
    out->clear();
    if (list.size() < kHeader || (list.size() - kHeader) % kEntry != 0 || number(list, 0, 4) != kVersion)
        return false;
    const int entries = (list.size() - kHeader) / kEntry;
    bool maskWrites = true;
    for (int i = 0; i < entries; ++i) {
        const int at = kHeader + kEntry * i;
        if (number(list, at, 2) == kMask)
            maskWrites = number(list, at + 2, 2) & kWrite;
    }
    for (int i = 0; maskWrites && i < entries; ++i) {
        const int at = kHeader + kEntry * i;
        const quint32 tag = number(list, at, 2);
        if ((tag == kNamedUser || tag == kNamedGroup) && (number(list, at + 2, 2) & kWrite))
            out->append({tag == kNamedGroup, number(list, at + 4, 4)});
    }
    return true;
}

} // namespace

Found writers(const std::function<ssize_t(char*, size_t)>& get, QList<Writer>* out, int* error)
{
    out->clear();
    // Asked for its size, then read; a list that grew in between is asked again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const ssize_t needed = get(nullptr, 0);
        if (needed < 0 && (errno == ENODATA || errno == ENOTSUP))
            return Found::None;
        if (needed < 0)
            break;
        QByteArray list(int(needed), '\0');
        const ssize_t got = get(list.data(), size_t(list.size()));
        if (got < 0 && errno == ERANGE)
            continue;
        if (got < 0 && (errno == ENODATA || errno == ENOTSUP))
            return Found::None;
        if (got < 0)
            break;
        list.truncate(int(got));
        if (parse(list, out))
            return Found::List;
        errno = EINVAL;
        break;
    }
    if (error)
        *error = errno;
    return Found::Unreadable;
}

} // namespace AccessList
