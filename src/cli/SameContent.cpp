#include "SameContent.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace {

// Reads what pread gives up to the buffer's size, through interruptions;
// -1 on an error.
ssize_t readAt(int fd, char* buffer, std::size_t size, off_t offset)
{
    std::size_t got = 0;
    while (got < size) {
        const ssize_t read = ::pread(fd, buffer + got, size - got, offset + static_cast<off_t>(got));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return -1;
        if (read == 0)
            break;
        got += static_cast<std::size_t>(read);
    }
    return static_cast<ssize_t>(got);
}

} // namespace

bool sameContent(int fd, int otherFd)
{
    struct stat one {};
    struct stat other {};
    if (::fstat(fd, &one) != 0 || ::fstat(otherFd, &other) != 0 || one.st_size != other.st_size)
        return false;
    constexpr std::size_t kBlock = std::size_t{64} << 10;
    std::array<char, kBlock> oneBlock;
    std::array<char, kBlock> otherBlock;
    for (off_t offset = 0; offset < one.st_size; offset += static_cast<off_t>(kBlock)) {
        const ssize_t got = readAt(fd, oneBlock.data(), kBlock, offset);
        if (got <= 0 || readAt(otherFd, otherBlock.data(), kBlock, offset) != got
            || std::memcmp(oneBlock.data(), otherBlock.data(), static_cast<std::size_t>(got)) != 0)
            return false;
    }
    // A file that grew meanwhile is not the same.
    return readAt(fd, oneBlock.data(), 1, one.st_size) == 0 && readAt(otherFd, otherBlock.data(), 1, other.st_size) == 0;
}
