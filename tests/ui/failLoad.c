/* A test-only interposer, preloaded into the start-up test application. Its settings come
 * from the test harness through the environment:
 *   UI_TEST_FAIL_DLOPEN        comma-separated name parts; dlopen of a matching name fails
 *   UI_TEST_HIDE_FONT_FOLDERS  when set, opening anything whose path holds "fonts" fails
 *                              (folder listings go through opendir or openat)
 */
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>

static int matchesList(const char* name, const char* list) {
    if (!name || !list) return 0;
    char part[256];
    while (*list) {
        const char* comma = strchr(list, ',');
        size_t len = comma ? (size_t)(comma - list) : strlen(list);
        if (len > 0 && len < sizeof part) {
            memcpy(part, list, len);
            part[len] = '\0';
            if (strstr(name, part)) return 1;
        }
        if (!comma) break;
        list = comma + 1;
    }
    return 0;
}

void* dlopen(const char* file, int mode) {
    static void* (*realDlopen)(const char*, int);
    if (!realDlopen) realDlopen = (void* (*)(const char*, int))dlsym(RTLD_NEXT, "dlopen");
    if (matchesList(file, getenv("UI_TEST_FAIL_DLOPEN"))) return NULL;
    return realDlopen(file, mode);
}

static int hiddenFontPath(const char* path);

DIR* opendir(const char* name) {
    static DIR* (*realOpendir)(const char*);
    if (!realOpendir) realOpendir = (DIR * (*)(const char*)) dlsym(RTLD_NEXT, "opendir");
    if (hiddenFontPath(name)) {
        errno = ENOENT;
        return NULL;
    }
    return realOpendir(name);
}

static int hiddenFontPath(const char* path) {
    return getenv("UI_TEST_HIDE_FONT_FOLDERS") && path && strstr(path, "fonts");
}

int openat(int dirfd, const char* path, int flags, ...) {
    static int (*realOpenat)(int, const char*, int, ...);
    if (!realOpenat) realOpenat = (int (*)(int, const char*, int, ...))dlsym(RTLD_NEXT, "openat");
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    if (hiddenFontPath(path)) {
        errno = ENOENT;
        return -1;
    }
    return realOpenat(dirfd, path, flags, mode);
}
