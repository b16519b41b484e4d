// Preloaded into tamsel-convert by the tests to give it what a file system
// or another process may: TAMSEL_FAULT_NO_TMPFILE makes every O_TMPFILE open
// fail as on a file system without unnamed files; TAMSEL_FAULT_SWAP=NAME:BY
// renames BY over NAME just before NAME is first opened, as another user
// swapping a file for a symbolic link between a check and the open would.
// Defined here as plain functions, so not as glibc's headers may wrap them.
#undef _FORTIFY_SOURCE
#undef _FILE_OFFSET_BITS
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using Open = int (*)(const char*, int, ...);

bool refusesUnnamed(int flags)
{
    return (flags & O_TMPFILE) == O_TMPFILE && std::getenv("TAMSEL_FAULT_NO_TMPFILE") != nullptr;
}

void swapBeforeFirstOpen(const char* path)
{
    static bool swapped = false;
    const char* const swap = std::getenv("TAMSEL_FAULT_SWAP");
    const char* const colon = swap != nullptr ? std::strchr(swap, ':') : nullptr;
    if (swapped || colon == nullptr || std::string(swap, colon) != path)
        return;
    swapped = true;
    if (std::rename(colon + 1, path) != 0)
        std::_Exit(98);
}

int openFaulty(const char* symbol, const char* path, int flags, mode_t mode)
{
    if (refusesUnnamed(flags)) {
        errno = EOPNOTSUPP;
        return -1;
    }
    swapBeforeFirstOpen(path);
    return reinterpret_cast<Open>(dlsym(RTLD_NEXT, symbol))(path, flags, mode);
}

mode_t modeOf(int flags, va_list arguments)
{
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
}

} // namespace

extern "C" int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openFaulty("open", path, flags, mode);
}

extern "C" int open64(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openFaulty("open64", path, flags, mode);
}
