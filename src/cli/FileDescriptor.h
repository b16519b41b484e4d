#pragma once

#include <unistd.h>

#include <utility>

// Owns an open file descriptor and closes it, unless it is one of the three
// standard streams.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~FileDescriptor()
    {
        if (fd_ > STDERR_FILENO)
            ::close(fd_);
    }

    int get() const { return fd_; }
    // Closes now and reports what close reports: on some file systems the
    // last write error only shows there.
    int close() { return fd_ > STDERR_FILENO ? ::close(std::exchange(fd_, -1)) : 0; }

private:
    int fd_ = -1;
};
