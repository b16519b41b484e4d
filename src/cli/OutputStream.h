#pragma once

#include "FileDescriptor.h"

#include <string>
#include <string_view>
#include <sys/stat.h>

// Where converted text goes: standard output, a file named by -o, or the
// temporary file of a conversion in place. Writes go straight to the file
// descriptor, a chunk at a time.
class OutputStream {
public:
    // Standard output.
    OutputStream();
    // Opens the file for writing, creating it if need be, but does not empty
    // it yet (see truncate). Throws OutputError.
    explicit OutputStream(const std::string& file);
    // Takes an open descriptor; messages give the output the name.
    OutputStream(FileDescriptor fd, std::string name);

    const std::string& name() const { return name_; }
    int fd() const { return fd_.get(); }

    // True when the output is a regular file that the input names too ("-":
    // standard input).
    bool isSameFileAs(const std::string& input) const;

    // Empties a regular file opened by name. Throws OutputError.
    void truncate();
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
