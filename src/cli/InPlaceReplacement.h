#pragma once

#include "OutputStream.h"

#include <string>
#include <sys/stat.h>

// The new content of a file converted in place: written to a temporary file
// beside it (mode 0600 until done), which takes the file's name only once it
// is complete and on disk. Until then the file itself is never touched.
// Where the file system allows, the temporary file has no name until it is
// complete, so even a killed process leaves nothing behind; otherwise it is
// a hidden named file, removed on failure and on SIGINT, SIGTERM or SIGHUP.
class InPlaceReplacement {
public:
    // The file must be a regular file, not a symbolic link: the conversion
    // replaces the name, and would otherwise turn a link into a copy.
    // Throws InputError when it is none, OutputError when the temporary file
    // cannot be made.
    explicit InPlaceReplacement(const std::string& file);
    ~InPlaceReplacement();
    InPlaceReplacement(const InPlaceReplacement&) = delete;
    InPlaceReplacement& operator=(const InPlaceReplacement&) = delete;

    OutputStream& output() { return output_; }

    // Gives the temporary file the original's owner and permissions, forces
    // it to disk and renames it over the original. Throws OutputError.
    void commit();

private:
    std::string file_;
    struct stat original_ {};
    std::string temporary_; // empty while the temporary file has no name
    OutputStream output_;
    bool committed_ = false;
};
