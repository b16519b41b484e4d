#include "FileReplacement.h"

#include "FileError.h"
#include "SameContent.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <span>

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

// A signal the caller ignores (nohup, a background job's SIGINT) stays
// ignored: it must not end the conversion.
void removePendingTemporaryOnInterrupt()
{
    static const bool installed = [] {
        for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
            struct sigaction inherited {};
            if (::sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN)
                continue;
            struct sigaction removing {};
            removing.sa_handler = removePendingTemporary;
            sigemptyset(&removing.sa_mask);
            ::sigaction(signal, &removing, nullptr);
        }
        return true;
    }();
    (void)installed;
}

void setPendingTemporary(const std::string& path)
{
    removePendingTemporaryOnInterrupt();
    std::memcpy(pendingTemporary, path.c_str(), path.size() + 1);
    hasPendingTemporary.store(true);
}

std::string directoryOf(const std::string& file)
{
    const std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
}

// "dir/.tamsel-XXXXXX" for "dir/name": hidden, in the same directory, so the
// rename stays within one file system, and as short whatever the name's length.
std::string temporaryTemplate(const std::string& file)
{
    return directoryOf(file) + "/.tamsel-XXXXXX";
}

OutputError temporaryError(const std::string& file, int error)
{
    return OutputError(file, "cannot create a temporary file beside it: " + reasonOf(error));
}

// A file without a name in the file's directory where the file system offers
// one (path stays empty), else a named one.
FileDescriptor createTemporary(const std::string& file, std::string& path)
{
    const int unnamed = ::open(directoryOf(file).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (unnamed >= 0)
        return FileDescriptor(unnamed);
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        throw temporaryError(file, errno);
    path = temporaryTemplate(file);
    if (path.size() >= sizeof pendingTemporary)
        throw temporaryError(file, ENAMETOOLONG);
    const int fd = ::mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0)
        throw temporaryError(file, errno);
    setPendingTemporary(path);
    return FileDescriptor(fd);
}

// A hidden name beside the file that nothing else is likely to hold.
std::string freshTemporaryName(const std::string& file)
{
    static std::random_device random;
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string path = temporaryTemplate(file);
    for (char& c : std::span(path).last(6))
        c = kLetters[random() % (sizeof kLetters - 1)];
    return path;
}

// Gives the unnamed file a hidden name beside the file, just before the
// rename.
std::string linkUnnamed(const std::string& file, int fd)
{
    const std::string descriptor = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string path = freshTemporaryName(file);
        if (::linkat(AT_FDCWD, descriptor.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            setPendingTemporary(path);
            return path;
        }
        if (errno != EEXIST)
            throw OutputError(file, errno);
    }
    throw OutputError(file, EEXIST);
}

// What a file created by open with mode 0666 would get.
struct stat newFileStatus()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat status {};
    status.st_mode = S_IFREG | (0666 & ~mask);
    return status;
}

// The file a symbolic link names, so that the link itself stays.
std::string resolvedPath(const std::string& file)
{
    char* const resolved = ::realpath(file.c_str(), nullptr);
    if (resolved == nullptr)
        throw OutputError(file, errno);
    std::string path(resolved);
    std::free(resolved);
    return path;
}

} // namespace

FileReplacement::FileReplacement(const std::string& file, const struct stat& original)
    : FileReplacement(file, original, true)
{
}

FileReplacement::FileReplacement(const std::string& file, const struct stat& original, bool existed)
    : file_(file), original_(original), existed_(existed), output_(createTemporary(file, temporary_), file)
{
}

std::optional<FileReplacement> FileReplacement::ofOutput(const std::string& file)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        // A dangling symbolic link is written through, as open would.
        struct stat link {};
        if (errno != ENOENT || ::lstat(file.c_str(), &link) == 0)
            return std::nullopt;
        return FileReplacement(file, newFileStatus(), false);
    }
    if (!S_ISREG(status.st_mode))
        return std::nullopt;
    struct stat link {};
    const bool isLink = ::lstat(file.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
    return FileReplacement(isLink ? resolvedPath(file) : file, status, true);
}

FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : file_(std::move(other.file_))
    , original_(other.original_)
    , existed_(other.existed_)
    , temporary_(std::move(other.temporary_))
    , output_(std::move(other.output_))
    , committed_(other.committed_)
{
    other.committed_ = true;
}

FileReplacement::~FileReplacement()
{
    if (committed_ || temporary_.empty())
        return;
    ::unlink(temporary_.c_str());
    hasPendingTemporary.store(false);
}

bool FileReplacement::replaces(const std::string& input) const
{
    struct stat in {};
    const int found = input == "-" ? ::fstat(STDIN_FILENO, &in) : ::stat(input.c_str(), &in);
    return existed_ && found == 0 && in.st_dev == original_.st_dev && in.st_ino == original_.st_ino;
}

bool FileReplacement::holdsTheSameAs(int fd) const
{
    return sameContent(output_.fd(), fd);
}

FileIdentity FileReplacement::commit()
{
    mode_t mode = original_.st_mode & 07777;
    // Only root can give the file back to another owner; a copy owned by
    // someone else must not keep set-user-ID or set-group-ID.
    if (existed_ && ::fchown(output_.fd(), original_.st_uid, original_.st_gid) != 0)
        mode &= ~static_cast<mode_t>(S_ISUID | S_ISGID);
    if (::fchmod(output_.fd(), mode) != 0)
        throw OutputError(file_, errno);
    output_.sync();
    struct stat written {};
    if (::fstat(output_.fd(), &written) != 0)
        throw OutputError(file_, errno);
    if (temporary_.empty())
        temporary_ = linkUnnamed(file_, output_.fd());
    output_.close();
    if (::rename(temporary_.c_str(), file_.c_str()) != 0)
        throw OutputError(file_, errno);
    committed_ = true;
    hasPendingTemporary.store(false);
    // The rename itself reaches the disk with the directory.
    const FileDescriptor directory(::open(directoryOf(file_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0)
        ::fsync(directory.get());
    return identityOf(written);
}
