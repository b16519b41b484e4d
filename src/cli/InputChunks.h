#pragma once

#include "FileDescriptor.h"
#include "TextEncoding.h"

#include <cstddef>
#include <string>

// Reads a file or stream in pieces of about kChunkBytes, each cut after its
// last line end, so a conversion that matches phrases never sees a line cut
// in two. A line longer than a chunk is cut after an ASCII character, where
// the conversions themselves may cut, or failing that between two characters.
class InputChunks {
public:
    static constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

    // Opens the file, or takes standard input for "-". Throws InputError.
    InputChunks(const std::string& file, conversion::TextEncoding encoding);

    // The name messages give the input.
    const std::string& name() const { return name_; }
    int fd() const { return fd_.get(); }

    // Replaces chunk with the next piece; false at the end of the input.
    // Throws InputError.
    bool next(std::string& chunk);

private:
    void fill();
    std::size_t cutPoint() const;

    FileDescriptor fd_;
    std::string name_;
    conversion::TextEncoding encoding_;
    std::string buffer_; // read but not yet handed out: bytes [0, filled_)
    std::size_t filled_ = 0;
    bool atEnd_ = false;
};
