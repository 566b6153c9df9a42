// Makes chosen system calls fail for chosen files, for the tests of what the
// program does when the system fails under it. Linked into a test (its calls
// then come here before the C library) or preloaded into the real program
// (LD_PRELOAD), it passes every call through until a rule matches.
//
// Rules come from the environment variable VANTOR_FAULTS at the first call,
// or from vantor_faults_set(); several are separated by ';':
//
//     call:match:action[:skip[:times]]
//
// call    write, sync, read (pread: a read at a place), readseq (read: a read
//         at the descriptor's own offset), open, rename, unlink, truncate,
//         fallocate (also posix_fallocate), fstat; fstatat (a look at an
//         entry by its folder and name, by the entry's path);
//         fsync and syncfs (sync covers fsync and fdatasync, not syncfs);
//         statvfs (a volume asked for its size, by path); list (a folder's
//         listing read on, getdents64: with a skip of 1 a listing ends with
//         the error after its first part)
// match   a part of the path of the file (for a call on a descriptor, the
//         path the descriptor has now); empty matches every file
// action  an errno name (EIO, ENOSPC, EDQUOT, EFBIG, EBUSY, EACCES, EXDEV,
//         EMFILE, EINTR, EROFS, EPERM, ENOENT); "short" (a write or read
//         moves half of what was asked); "drop" (a write says it wrote
//         everything and writes nothing: the medium never gets it); "stop"
//         (the whole process stops, SIGSTOP, before the call goes through as
//         asked: a test that started the program acts while it stands at
//         that point, by order, and SIGCONT or SIGKILL ends the stop)
// skip    matching calls that pass before the rule acts (default 0)
// times   how many calls it acts on (default: every one after the skip)
//
// vantor_faults_hits() tells how many calls the rules acted on.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/types.h>
#include <unistd.h>

enum Call { CallWrite, CallSync, CallRead, CallOpen, CallRename, CallUnlink, CallTruncate, CallFallocate, CallFstat, CallFsync, CallSyncfs, CallStatvfs, CallFstatat, CallReadSeq, CallList, CallCount };
enum { ActError, ActShort, ActDrop, ActStop };

struct Rule
{
    int call;
    char match[256];
    int action;
    int error;
    long skip;
    long times; // -1: for ever
};

#define MAX_RULES 16
static struct Rule g_rules[MAX_RULES];
static int g_ruleCount = 0;
static int g_loaded = 0;
static long g_hits = 0;
static pthread_mutex_t g_lock = PTHREAD_MUTEX_INITIALIZER;

static const char* const kCallNames[CallCount] = {"write", "sync", "read", "open", "rename", "unlink", "truncate", "fallocate", "fstat", "fsync", "syncfs", "statvfs", "fstatat", "readseq", "list"};

static int errorByName(const char* name)
{
    static const struct
    {
        const char* name;
        int value;
    } errors[] = {{"EIO", EIO},       {"ENOSPC", ENOSPC}, {"EDQUOT", EDQUOT}, {"EFBIG", EFBIG},
                  {"EBUSY", EBUSY},   {"EACCES", EACCES}, {"EXDEV", EXDEV},   {"EMFILE", EMFILE},
                  {"EINTR", EINTR},   {"EROFS", EROFS},   {"EPERM", EPERM},   {"ENOENT", ENOENT},
                  {"EAGAIN", EAGAIN}, {"ENOMEM", ENOMEM}};
    for (size_t i = 0; i < sizeof errors / sizeof errors[0]; ++i) {
        if (strcmp(errors[i].name, name) == 0)
            return errors[i].value;
    }
    return EIO;
}

static void parse(const char* text)
{
    g_ruleCount = 0;
    g_hits = 0;
    if (!text)
        return;
    char buffer[4096];
    snprintf(buffer, sizeof buffer, "%s", text);
    char* saveRule = NULL;
    for (char* rule = strtok_r(buffer, ";", &saveRule); rule && g_ruleCount < MAX_RULES;
         rule = strtok_r(NULL, ";", &saveRule)) {
        char* fields[5] = {NULL, NULL, NULL, NULL, NULL};
        int n = 0;
        char* p = rule;
        while (n < 5) {
            fields[n++] = p;
            char* colon = strchr(p, ':');
            if (!colon)
                break;
            *colon = '\0';
            p = colon + 1;
        }
        if (n < 3)
            continue;
        struct Rule* r = &g_rules[g_ruleCount];
        r->call = -1;
        for (int c = 0; c < CallCount; ++c) {
            if (strcmp(fields[0], kCallNames[c]) == 0)
                r->call = c;
        }
        if (r->call < 0)
            continue;
        snprintf(r->match, sizeof r->match, "%s", fields[1]);
        r->action = strcmp(fields[2], "short") == 0  ? ActShort
                    : strcmp(fields[2], "drop") == 0 ? ActDrop
                    : strcmp(fields[2], "stop") == 0 ? ActStop
                                                     : ActError;
        r->error = r->action == ActError ? errorByName(fields[2]) : 0;
        r->skip = n > 3 ? atol(fields[3]) : 0;
        r->times = n > 4 ? atol(fields[4]) : -1;
        ++g_ruleCount;
    }
}

void vantor_faults_set(const char* rules)
{
    pthread_mutex_lock(&g_lock);
    parse(rules);
    g_loaded = 1;
    pthread_mutex_unlock(&g_lock);
}

long vantor_faults_hits(void)
{
    pthread_mutex_lock(&g_lock);
    const long hits = g_hits;
    pthread_mutex_unlock(&g_lock);
    return hits;
}

static void loadOnce(void)
{
    if (!g_loaded) {
        parse(getenv("VANTOR_FAULTS"));
        g_loaded = 1;
    }
}

static void fdPath(int fd, char* out, size_t size)
{
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, out, size - 1);
    out[n > 0 ? n : 0] = '\0';
}

static void atPath(int dirFd, const char* name, char* out, size_t size)
{
    if (!name) {
        out[0] = '\0';
        return;
    }
    if (name[0] == '/' || dirFd == AT_FDCWD) {
        snprintf(out, size, "%s", name);
        return;
    }
    char dir[2048];
    fdPath(dirFd, dir, sizeof dir);
    snprintf(out, size, "%s/%s", dir, name);
}

// The rule that acts on this call now, or NULL. path is made only when a
// rule for the call exists: without rules a call costs a look at a counter.
static const struct Rule* ruleFor(int call, int fd, int dirFd, const char* name)
{
    pthread_mutex_lock(&g_lock);
    loadOnce();
    int wanted = 0;
    for (int i = 0; i < g_ruleCount; ++i)
        wanted = wanted || g_rules[i].call == call;
    pthread_mutex_unlock(&g_lock);
    if (!wanted)
        return NULL;
    char path[4096];
    if (name)
        atPath(dirFd, name, path, sizeof path);
    else
        fdPath(fd, path, sizeof path);
    const struct Rule* found = NULL;
    pthread_mutex_lock(&g_lock);
    for (int i = 0; i < g_ruleCount && !found; ++i) {
        struct Rule* r = &g_rules[i];
        if (r->call != call || (r->match[0] && !strstr(path, r->match)))
            continue;
        if (r->skip > 0) {
            --r->skip;
            continue;
        }
        if (r->times == 0)
            continue;
        if (r->times > 0)
            --r->times;
        ++g_hits;
        found = r;
    }
    pthread_mutex_unlock(&g_lock);
    // A stop is no fault: the call goes through once the process goes on.
    if (found && found->action == ActStop) {
        raise(SIGSTOP);
        return NULL;
    }
    return found;
}

#define NEXT(name, type) \
    static type next_##name = NULL; \
    if (!next_##name) \
        next_##name = (type)dlsym(RTLD_NEXT, #name)

static int fail(const struct Rule* r)
{
    errno = r->error;
    return -1;
}

// ---------------------------------------------------------------- writes

typedef ssize_t (*write_t)(int, const void*, size_t);
typedef ssize_t (*pwrite_t)(int, const void*, size_t, off_t);

ssize_t write(int fd, const void* data, size_t len)
{
    NEXT(write, write_t);
    const struct Rule* r = fd > 2 ? ruleFor(CallWrite, fd, 0, NULL) : NULL;
    if (!r)
        return next_write(fd, data, len);
    if (r->action == ActDrop)
        return (ssize_t)len;
    if (r->action == ActShort)
        return next_write(fd, data, len > 1 ? len / 2 : len);
    return fail(r);
}

static ssize_t pwriteFaulty(pwrite_t next, int fd, const void* data, size_t len, off_t offset)
{
    const struct Rule* r = ruleFor(CallWrite, fd, 0, NULL);
    if (!r)
        return next(fd, data, len, offset);
    if (r->action == ActDrop)
        return (ssize_t)len;
    if (r->action == ActShort)
        return next(fd, data, len > 1 ? len / 2 : len, offset);
    return fail(r);
}

ssize_t pwrite(int fd, const void* data, size_t len, off_t offset)
{
    NEXT(pwrite, pwrite_t);
    return pwriteFaulty(next_pwrite, fd, data, len, offset);
}

ssize_t pwrite64(int fd, const void* data, size_t len, off64_t offset)
{
    NEXT(pwrite64, pwrite_t);
    return pwriteFaulty(next_pwrite64, fd, data, len, offset);
}

// ---------------------------------------------------------------- reads

typedef ssize_t (*pread_t)(int, void*, size_t, off_t);

static ssize_t preadFaulty(pread_t next, int fd, void* data, size_t len, off_t offset)
{
    const struct Rule* r = ruleFor(CallRead, fd, 0, NULL);
    if (!r)
        return next(fd, data, len, offset);
    if (r->action == ActShort)
        return next(fd, data, len > 1 ? len / 2 : len, offset);
    if (r->action == ActDrop) {
        const ssize_t n = next(fd, data, len, offset);
        if (n > 0)
            ((unsigned char*)data)[0] ^= 0x5a; // wrong data read back
        return n;
    }
    return fail(r);
}

typedef ssize_t (*read_t)(int, void*, size_t);

ssize_t read(int fd, void* data, size_t len)
{
    NEXT(read, read_t);
    const struct Rule* r = ruleFor(CallReadSeq, fd, 0, NULL);
    if (!r)
        return next_read(fd, data, len);
    if (r->action == ActShort)
        return next_read(fd, data, len > 1 ? len / 2 : len);
    return r->action == ActDrop ? next_read(fd, data, len) : fail(r);
}

ssize_t pread(int fd, void* data, size_t len, off_t offset)
{
    NEXT(pread, pread_t);
    return preadFaulty(next_pread, fd, data, len, offset);
}

ssize_t pread64(int fd, void* data, size_t len, off64_t offset)
{
    NEXT(pread64, pread_t);
    return preadFaulty(next_pread64, fd, data, len, offset);
}

// ---------------------------------------------------------------- flushes

typedef int (*fd_t)(int);

int fsync(int fd)
{
    NEXT(fsync, fd_t);
    const struct Rule* r = ruleFor(CallFsync, fd, 0, NULL);
    if (!r)
        r = ruleFor(CallSync, fd, 0, NULL);
    return r && r->action == ActError ? fail(r) : next_fsync(fd);
}

int fdatasync(int fd)
{
    NEXT(fdatasync, fd_t);
    const struct Rule* r = ruleFor(CallSync, fd, 0, NULL);
    return r && r->action == ActError ? fail(r) : next_fdatasync(fd);
}

int syncfs(int fd)
{
    NEXT(syncfs, fd_t);
    const struct Rule* r = ruleFor(CallSyncfs, fd, 0, NULL);
    return r && r->action == ActError ? fail(r) : next_syncfs(fd);
}

// ---------------------------------------------------------------- opens

typedef int (*openat_t)(int, const char*, int, ...);
typedef int (*open_t)(const char*, int, ...);

static mode_t modeOf(int flags, va_list args)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? (mode_t)va_arg(args, int) : 0;
}

int openat(int dirFd, const char* name, int flags, ...)
{
    NEXT(openat, openat_t);
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    const struct Rule* r = ruleFor(CallOpen, -1, dirFd, name);
    return r && r->action == ActError ? fail(r) : next_openat(dirFd, name, flags, mode);
}

int openat64(int dirFd, const char* name, int flags, ...)
{
    NEXT(openat64, openat_t);
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    const struct Rule* r = ruleFor(CallOpen, -1, dirFd, name);
    return r && r->action == ActError ? fail(r) : next_openat64(dirFd, name, flags, mode);
}

int open(const char* name, int flags, ...)
{
    NEXT(open, open_t);
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    const struct Rule* r = ruleFor(CallOpen, -1, AT_FDCWD, name);
    return r && r->action == ActError ? fail(r) : next_open(name, flags, mode);
}

int open64(const char* name, int flags, ...)
{
    NEXT(open64, open_t);
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    const struct Rule* r = ruleFor(CallOpen, -1, AT_FDCWD, name);
    return r && r->action == ActError ? fail(r) : next_open64(name, flags, mode);
}

// ---------------------------------------------------------------- names

typedef int (*renameat_t)(int, const char*, int, const char*);
typedef int (*renameat2_t)(int, const char*, int, const char*, unsigned);
typedef int (*rename_t)(const char*, const char*);
typedef int (*unlinkat_t)(int, const char*, int);
typedef int (*unlink_t)(const char*);

int renameat(int fromDir, const char* from, int toDir, const char* to)
{
    NEXT(renameat, renameat_t);
    const struct Rule* r = ruleFor(CallRename, -1, fromDir, from);
    return r && r->action == ActError ? fail(r) : next_renameat(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags)
{
    NEXT(renameat2, renameat2_t);
    const struct Rule* r = ruleFor(CallRename, -1, fromDir, from);
    return r && r->action == ActError ? fail(r) : next_renameat2(fromDir, from, toDir, to, flags);
}

int rename(const char* from, const char* to)
{
    NEXT(rename, rename_t);
    const struct Rule* r = ruleFor(CallRename, -1, AT_FDCWD, from);
    return r && r->action == ActError ? fail(r) : next_rename(from, to);
}

int unlinkat(int dirFd, const char* name, int flags)
{
    NEXT(unlinkat, unlinkat_t);
    const struct Rule* r = ruleFor(CallUnlink, -1, dirFd, name);
    return r && r->action == ActError ? fail(r) : next_unlinkat(dirFd, name, flags);
}

int unlink(const char* name)
{
    NEXT(unlink, unlink_t);
    const struct Rule* r = ruleFor(CallUnlink, -1, AT_FDCWD, name);
    return r && r->action == ActError ? fail(r) : next_unlink(name);
}

int rmdir(const char* name)
{
    NEXT(rmdir, unlink_t);
    const struct Rule* r = ruleFor(CallUnlink, -1, AT_FDCWD, name);
    return r && r->action == ActError ? fail(r) : next_rmdir(name);
}

// ---------------------------------------------------------------- sizes

typedef int (*ftruncate_t)(int, off_t);
typedef int (*fallocate_t)(int, int, off_t, off_t);
typedef int (*fstat_t)(int, struct stat*);
typedef int (*fstat64_t)(int, struct stat64*);

int ftruncate(int fd, off_t length)
{
    NEXT(ftruncate, ftruncate_t);
    const struct Rule* r = ruleFor(CallTruncate, fd, 0, NULL);
    return r && r->action == ActError ? fail(r) : next_ftruncate(fd, length);
}

int ftruncate64(int fd, off64_t length)
{
    NEXT(ftruncate64, ftruncate_t);
    const struct Rule* r = ruleFor(CallTruncate, fd, 0, NULL);
    return r && r->action == ActError ? fail(r) : next_ftruncate64(fd, length);
}

int fallocate(int fd, int mode, off_t offset, off_t length)
{
    NEXT(fallocate, fallocate_t);
    const struct Rule* r = ruleFor(CallFallocate, fd, 0, NULL);
    return r && r->action == ActError ? fail(r) : next_fallocate(fd, mode, offset, length);
}

// The room a file takes ahead: the error is its answer, errno is not set.
typedef int (*posix_fallocate_t)(int, off_t, off_t);

int posix_fallocate(int fd, off_t offset, off_t length)
{
    NEXT(posix_fallocate, posix_fallocate_t);
    const struct Rule* r = ruleFor(CallFallocate, fd, 0, NULL);
    return r && r->action == ActError ? r->error : next_posix_fallocate(fd, offset, length);
}

int posix_fallocate64(int fd, off64_t offset, off64_t length)
{
    NEXT(posix_fallocate64, posix_fallocate_t);
    const struct Rule* r = ruleFor(CallFallocate, fd, 0, NULL);
    return r && r->action == ActError ? r->error : next_posix_fallocate64(fd, offset, length);
}

typedef ssize_t (*getdents64_t)(int, void*, size_t);

ssize_t getdents64(int fd, void* buffer, size_t length)
{
    NEXT(getdents64, getdents64_t);
    const struct Rule* r = ruleFor(CallList, fd, 0, NULL);
    return r && r->action == ActError ? fail(r) : next_getdents64(fd, buffer, length);
}

int fstat(int fd, struct stat* st)
{
    NEXT(fstat, fstat_t);
    const struct Rule* r = ruleFor(CallFstat, fd, 0, NULL);
    return r && r->action == ActError ? fail(r) : next_fstat(fd, st);
}

int fstat64(int fd, struct stat64* st)
{
    NEXT(fstat64, fstat64_t);
    const struct Rule* r = ruleFor(CallFstat, fd, 0, NULL);
    return r && r->action == ActError ? fail(r) : next_fstat64(fd, st);
}

typedef int (*fstatat_t)(int, const char*, struct stat*, int);
typedef int (*fstatat64_t)(int, const char*, struct stat64*, int);

int fstatat(int dirFd, const char* name, struct stat* st, int flags)
{
    NEXT(fstatat, fstatat_t);
    const struct Rule* r = ruleFor(CallFstatat, -1, dirFd, name);
    return r && r->action == ActError ? fail(r) : next_fstatat(dirFd, name, st, flags);
}

int fstatat64(int dirFd, const char* name, struct stat64* st, int flags)
{
    NEXT(fstatat64, fstatat64_t);
    const struct Rule* r = ruleFor(CallFstatat, -1, dirFd, name);
    return r && r->action == ActError ? fail(r) : next_fstatat64(dirFd, name, st, flags);
}

// ---------------------------------------------------------------- volumes

typedef int (*statvfs_t)(const char*, struct statvfs*);
typedef int (*statvfs64_t)(const char*, struct statvfs64*);

int statvfs(const char* path, struct statvfs* st)
{
    NEXT(statvfs, statvfs_t);
    const struct Rule* r = ruleFor(CallStatvfs, 0, AT_FDCWD, path);
    return r && r->action == ActError ? fail(r) : next_statvfs(path, st);
}

int statvfs64(const char* path, struct statvfs64* st)
{
    NEXT(statvfs64, statvfs64_t);
    const struct Rule* r = ruleFor(CallStatvfs, 0, AT_FDCWD, path);
    return r && r->action == ActError ? fail(r) : next_statvfs64(path, st);
}
