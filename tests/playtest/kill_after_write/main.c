// Loaded before a game, kills it the moment its Nth change to the files of one folder is done: each rename, link or
// unlink there is one step of its saving, and a kill between two steps leaves exactly what a crash could.
//   VOSSEL_KILL_IN=FOLDER VOSSEL_KILL_AFTER=N LD_PRELOAD=this.so vossel-playtest ...
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static atomic_int changes;

/// Whether the path, relative to the folder `at`, lies in the watched folder.
static int IsWatched(int at, const char* path) {
    const char* folder = getenv("VOSSEL_KILL_IN");
    if (!folder || !path) return 0;
    char full[PATH_MAX * 2];
    if (path[0] != '/' && at != AT_FDCWD) {
        char link[64];
        char base[PATH_MAX];
        snprintf(link, sizeof link, "/proc/self/fd/%d", at);
        const ssize_t length = readlink(link, base, sizeof base - 1);
        if (length < 0) return 0;
        base[length] = 0;
        snprintf(full, sizeof full, "%s/%s", base, path);
        path = full;
    }
    return strncmp(path, folder, strlen(folder)) == 0;
}

static int Done(int result, int isWatched) {
    const char* after = getenv("VOSSEL_KILL_AFTER");
    if (result == 0 && isWatched && after && atomic_fetch_add(&changes, 1) + 1 == atoi(after)) kill(getpid(), SIGKILL);
    return result;
}

#define NEXT(name, type) ((type)dlsym(RTLD_NEXT, name))

int rename(const char* from, const char* to) {
    return Done(NEXT("rename", int (*)(const char*, const char*))(from, to), IsWatched(AT_FDCWD, to));
}

int renameat(int fromAt, const char* from, int toAt, const char* to) {
    return Done(NEXT("renameat", int (*)(int, const char*, int, const char*))(fromAt, from, toAt, to),
                IsWatched(toAt, to));
}

int renameat2(int fromAt, const char* from, int toAt, const char* to, unsigned int flags) {
    return Done(
        NEXT("renameat2", int (*)(int, const char*, int, const char*, unsigned int))(fromAt, from, toAt, to, flags),
        IsWatched(toAt, to));
}

int linkat(int fromAt, const char* from, int toAt, const char* to, int flags) {
    return Done(NEXT("linkat", int (*)(int, const char*, int, const char*, int))(fromAt, from, toAt, to, flags),
                IsWatched(toAt, to));
}

int unlink(const char* path) {
    return Done(NEXT("unlink", int (*)(const char*))(path), IsWatched(AT_FDCWD, path));
}

int unlinkat(int at, const char* path, int flags) {
    return Done(NEXT("unlinkat", int (*)(int, const char*, int))(at, path, flags), IsWatched(at, path));
}
