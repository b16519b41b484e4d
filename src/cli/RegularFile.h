#pragma once

#include "FileDescriptor.h"

#include <string>
#include <sys/stat.h>

// A file to be replaced by its conversion, open for reading.
struct RegularFile {
    FileDescriptor fd;
    struct stat status;
};

// Opens the file once, without following a symbolic link, and checks what
// was opened: a name swapped for a link or a pipe between a check by name
// and the read cannot hand the conversion another file's content. Throws
// InputError when it is a symbolic link, a directory or not a regular file.
RegularFile openRegularFile(const std::string& file);
