#include "InPlaceReplacement.h"

#include "FileError.h"

#include <fcntl.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The temporary file an interruption must remove, kept where a signal
// handler may read it.
char pendingTemporary[PATH_MAX];
std::atomic<bool> hasPendingTemporary{false};

extern "C" void removePendingTemporary(int signal)
{
    if (hasPendingTemporary.load())
        ::unlink(pendingTemporary);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void removePendingTemporaryOnInterrupt()
{
    static const bool installed = [] {
        for (int signal : {SIGINT, SIGTERM, SIGHUP})
            std::signal(signal, removePendingTemporary);
        return true;
    }();
    (void)installed;
}

struct stat regularFile(const std::string& file)
{
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0)
        throw InputError(file, reasonOf(errno));
    if (S_ISDIR(status.st_mode))
        throw InputError(file, reasonOf(EISDIR));
    if (S_ISLNK(status.st_mode))
        throw InputError(file, "not converted in place: it is a symbolic link");
    if (!S_ISREG(status.st_mode))
        throw InputError(file, "not converted in place: it is not a regular file");
    return status;
}

// "dir/.name.tamsel-XXXXXX" for "dir/name": hidden, and in the same
// directory, so the rename stays within one file system.
std::string temporaryTemplate(const std::string& file)
{
    const std::size_t slash = file.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    return file.substr(0, nameStart) + "." + file.substr(nameStart) + ".tamsel-XXXXXX";
}

FileDescriptor createTemporary(const std::string& file, std::string& path)
{
    path = temporaryTemplate(file);
    if (path.size() >= sizeof pendingTemporary)
        throw OutputError(file, "cannot create a temporary file beside it: " + reasonOf(ENAMETOOLONG));
    removePendingTemporaryOnInterrupt();
    const int fd = ::mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0)
        throw OutputError(file, "cannot create a temporary file beside it: " + reasonOf(errno));
    std::memcpy(pendingTemporary, path.c_str(), path.size() + 1);
    hasPendingTemporary.store(true);
    return FileDescriptor(fd);
}

std::string directoryOf(const std::string& file)
{
    const std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
}

} // namespace

InPlaceReplacement::InPlaceReplacement(const std::string& file)
    : file_(file), original_(regularFile(file)), output_(createTemporary(file, temporary_), file)
{
}

InPlaceReplacement::~InPlaceReplacement()
{
    if (committed_)
        return;
    ::unlink(temporary_.c_str());
    hasPendingTemporary.store(false);
}

void InPlaceReplacement::commit()
{
    mode_t mode = original_.st_mode & 07777;
    // Only root can give the file back to another owner; a copy owned by
    // someone else must not keep set-user-ID or set-group-ID.
    if (::fchown(output_.fd(), original_.st_uid, original_.st_gid) != 0)
        mode &= ~static_cast<mode_t>(S_ISUID | S_ISGID);
    if (::fchmod(output_.fd(), mode) != 0)
        throw OutputError(file_, reasonOf(errno));
    output_.sync();
    output_.close();
    if (::rename(temporary_.c_str(), file_.c_str()) != 0)
        throw OutputError(file_, reasonOf(errno));
    committed_ = true;
    hasPendingTemporary.store(false);
    // The rename itself reaches the disk with the directory.
    const FileDescriptor directory(::open(directoryOf(file_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0)
        ::fsync(directory.get());
}
