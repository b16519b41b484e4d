#include "RegularFile.h"

#include "FileError.h"

#include <fcntl.h>

#include <cerrno>

namespace {

const char* const kSymbolicLink = "not converted in place: it is a symbolic link";
const char* const kNotRegular = "not converted in place: it is not a regular file";

void checkRegular(const std::string& file, const struct stat& status)
{
    if (S_ISDIR(status.st_mode))
        throw InputError(file, reasonOf(EISDIR));
    if (S_ISLNK(status.st_mode))
        throw InputError(file, kSymbolicLink);
    if (!S_ISREG(status.st_mode))
        throw InputError(file, kNotRegular);
}

} // namespace

RegularFile openRegularFile(const std::string& file)
{
    // Looked at by name first so that a device is not even opened; what
    // counts is the check on the descriptor.
    struct stat named {};
    if (::lstat(file.c_str(), &named) != 0)
        throw InputError(file, reasonOf(errno));
    checkRegular(file, named);
    // O_NONBLOCK: a pipe put in the file's place must not hold the open up.
    RegularFile opened{FileDescriptor(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)),
                       {}};
    if (opened.fd.get() < 0)
        throw InputError(file, errno == ELOOP ? kSymbolicLink : reasonOf(errno));
    if (::fstat(opened.fd.get(), &opened.status) != 0)
        throw InputError(file, reasonOf(errno));
    checkRegular(file, opened.status);
    if (::fcntl(opened.fd.get(), F_SETFL, O_RDONLY) != 0)
        throw InputError(file, reasonOf(errno));
    return opened;
}
