#include "OutputStream.h"

#include "FileError.h"
#include "StandardStreams.h"

#include <fcntl.h>

#include <cerrno>

// A closed standard output takes no descriptor, so that writing to it fails
// with EBADF as it would had it not been opened on /dev/null.
OutputStream::OutputStream()
    : fd_(standardOutputWasClosed() ? -1 : STDOUT_FILENO), name_("standard output")
{
}

OutputStream::OutputStream(const std::string& file)
    : fd_(::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666)), name_(file)
{
    if (fd_.get() < 0)
        throw OutputError(name_, errno);
}

OutputStream::OutputStream(FileDescriptor fd, std::string name) : fd_(std::move(fd)), name_(std::move(name)) {}

namespace {

struct StandardStream {
    int fd;
    const char* name;
    const char* links[3];
};

constexpr StandardStream kStandardStreams[] = {
    {STDOUT_FILENO, "standard output", {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}},
    {STDERR_FILENO, "standard error", {"/dev/stderr", "/dev/fd/2", "/proc/self/fd/2"}},
};

bool isStream(const StandardStream& stream, const std::string& file)
{
    for (const char* link : stream.links) {
        if (file == link)
            return true;
    }
    // A closed standard output was opened on /dev/null, which -o /dev/null
    // means no more.
    if (stream.fd == STDOUT_FILENO && standardOutputWasClosed())
        return false;
    struct stat named {};
    struct stat open {};
    return ::stat(file.c_str(), &named) == 0 && ::fstat(stream.fd, &open) == 0 && named.st_dev == open.st_dev
        && named.st_ino == open.st_ino;
}

} // namespace

std::optional<OutputStream> OutputStream::standardStreamNamed(const std::string& file)
{
    for (const StandardStream& stream : kStandardStreams) {
        if (isStream(stream, file))
            return stream.fd == STDOUT_FILENO ? OutputStream() : OutputStream(FileDescriptor(stream.fd), stream.name);
    }
    return std::nullopt;
}

bool OutputStream::isSameFileAs(const std::string& input) const
{
    struct stat output {};
    struct stat in {};
    const int found = input == "-" ? ::fstat(STDIN_FILENO, &in) : ::stat(input.c_str(), &in);
    return found == 0 && ::fstat(fd_.get(), &output) == 0 && S_ISREG(output.st_mode) && output.st_dev == in.st_dev
        && output.st_ino == in.st_ino;
}

void OutputStream::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_.get(), bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throw OutputError(name_, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void OutputStream::sync()
{
    if (::fsync(fd_.get()) != 0)
        throw OutputError(name_, errno);
}

void OutputStream::close()
{
    if (fd_.close() != 0)
        throw OutputError(name_, errno);
}
