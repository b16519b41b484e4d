#pragma once

#include "FileIdentity.h"
#include "OutputStream.h"

#include <optional>
#include <string>
#include <sys/stat.h>

// The new content of a file, converted in place or named by -o: written to a
// temporary file beside it (mode 0600 until done, open for reading too), which takes the file's
// name only once it is complete and on disk. Until then the file itself is
// never touched. Where the file system allows, the temporary file has no
// name until it is complete, so even a killed process leaves nothing behind;
// otherwise it is a hidden named file, removed on failure and on SIGINT,
// SIGTERM or SIGHUP, unless the caller ignores them.
class FileReplacement {
public:
    // The file converted in place, opened by openRegularFile, which gives
    // its status. Throws OutputError when the temporary file cannot be made.
    FileReplacement(const std::string& file, const struct stat& original);

    // The output file named by -o, when it is a regular file (a symbolic link
    // is followed to the file it names) or does not exist yet; none for a
    // device, a pipe or a terminal, which is written directly. A new file
    // gets the permissions a new file would (0666 less the umask). Throws
    // OutputError when the temporary file cannot be made.
    static std::optional<FileReplacement> ofOutput(const std::string& file);

    ~FileReplacement();
    FileReplacement(FileReplacement&& other) noexcept;
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    FileReplacement& operator=(FileReplacement&&) = delete;

    OutputStream& output() { return output_; }

    // True when the input names the file this one replaces.
    bool replaces(const std::string& input) const;

    // True when the new content is byte for byte that of the file open at
    // fd: then the file is best left alone, its inode, times, links and
    // attributes with it.
    bool holdsTheSameAs(int fd) const;

    // Gives the temporary file the original's owner and permissions, forces
    // it to disk and renames it over the original; returns the new file's
    // identity. Throws OutputError.
    FileIdentity commit();

private:
    FileReplacement(const std::string& file, const struct stat& original, bool existed);

    std::string file_;
    struct stat original_ {};
    bool existed_ = true;
    std::string temporary_; // empty while the temporary file has no name
    OutputStream output_;
    bool committed_ = false;
};
