#pragma once

#include "OutputStream.h"

#include <optional>
#include <string>
#include <sys/stat.h>

// The new content of a file, converted in place or named by -o: written to a
// temporary file beside it (mode 0600 until done), which takes the file's
// name only once it is complete and on disk. Until then the file itself is
// never touched. Where the file system allows, the temporary file has no
// name until it is complete, so even a killed process leaves nothing behind;
// otherwise it is a hidden named file, removed on failure and on SIGINT,
// SIGTERM or SIGHUP.
class FileReplacement {
public:
    // The file must be a regular file, not a symbolic link: the conversion
    // replaces the name, and would otherwise turn a link into a copy.
    // Throws InputError when it is none, OutputError when the temporary file
    // cannot be made.
    explicit FileReplacement(const std::string& file);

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

    // Gives the temporary file the original's owner and permissions, forces
    // it to disk and renames it over the original. Throws OutputError.
    void commit();

private:
    FileReplacement(const std::string& file, const struct stat& original, bool existed);

    std::string file_;
    struct stat original_ {};
    bool existed_ = true;
    std::string temporary_; // empty while the temporary file has no name
    OutputStream output_;
    bool committed_ = false;
};
