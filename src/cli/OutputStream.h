#pragma once

#include "FileDescriptor.h"

#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>

// Where converted text goes: standard output, a device or pipe named by -o,
// or the temporary file that replaces a file. Writes go straight to the file
// descriptor, a chunk at a time.
class OutputStream {
public:
    // Standard output; writes fail with EBADF where the caller closed it.
    OutputStream();
    // Opens the file for writing, creating it if need be; a regular file is
    // replaced instead (FileReplacement). Throws OutputError.
    explicit OutputStream(const std::string& file);
    // Takes an open descriptor; messages give the output the name.
    OutputStream(FileDescriptor fd, std::string name);

    // The program's own standard output or error when the file is one of
    // them: by the name of its link (/dev/stdout, /proc/self/fd/1) or as the
    // same file. Written to, it is left in its mode (appending, say) and
    // never replaced.
    static std::optional<OutputStream> standardStreamNamed(const std::string& file);

    const std::string& name() const { return name_; }
    int fd() const { return fd_.get(); }

    // True when the output is a regular file that the input names too ("-":
    // standard input).
    bool isSameFileAs(const std::string& input) const;

    // Throws OutputError, with EPIPE for a reader that has gone.
    void write(std::string_view bytes);
    // Forces the written bytes to the disk. Throws OutputError.
    void sync();
    // Throws OutputError when closing reports a late write error.
    void close();

private:
    FileDescriptor fd_;
    std::string name_;
};
