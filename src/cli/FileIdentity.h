#pragma once

#include <sys/stat.h>

#include <utility>

// What tells a file from every other, whatever names it.
using FileIdentity = std::pair<dev_t, ino_t>;

inline FileIdentity identityOf(const struct stat& status)
{
    return {status.st_dev, status.st_ino};
}
