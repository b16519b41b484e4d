#pragma once

#include "Direction.h"
#include "FileDescriptor.h"
#include "TextEncoding.h"

#include <cstddef>
#include <string>
#include <string_view>

// Reads a file or stream in pieces of about kChunkBytes, each cut after its
// last line end, so a conversion that matches phrases never sees a line cut
// in two. A line longer than a chunk is cut after an ASCII character, where
// the conversions themselves may cut, or failing that between two characters.
class InputChunks {
public:
    static constexpr std::size_t kChunkBytes = std::size_t{1} << 20;
    // What the encoding is found from, counted from the first byte that is
    // not ASCII, when the input is longer.
    static constexpr std::size_t kDetectionBytes = std::size_t{64} << 10;

    // Opens the file, or takes standard input for "-". Throws InputError.
    explicit InputChunks(const std::string& file);
    // Reads the file already open at fd.
    InputChunks(FileDescriptor fd, const std::string& file);

    // The name messages give the input.
    const std::string& name() const { return name_; }
    int fd() const { return fd_.get(); }

    // The input read so far, up to kDetectionBytes from its first byte that
    // is not ASCII, or all of it when shorter, and whether that is all of it.
    // Less when the ASCII before that byte fills a chunk: see takeAsciiLead.
    // Throws InputError.
    std::string_view start();
    bool isAllRead() const { return atEnd_ && detected_ == filled_; }
    // After start: true when the input is plain ASCII to its end.
    bool isAllAscii() { return atEnd_ && firstNonAscii() == filled_; }

    // After start: when the ASCII the input starts with leaves no room for
    // kDetectionBytes after it, replaces lead with that ASCII, up to its last
    // line end, and returns true; start then reads on. ASCII is the same in
    // every encoding found by its bytes, so it decides nothing.
    bool takeAsciiLead(std::string& lead);

    // Drops a byte-order mark of the given length, and cuts the chunks
    // between the encoding's characters from here on, and where the
    // direction's phrases are not cut.
    void setEncoding(conversion::TextEncoding encoding, std::size_t byteOrderMark, conversion::Direction direction);

    // Replaces chunk with the next piece; false at the end of the input.
    // Throws InputError.
    bool next(std::string& chunk);

    // The input's byte offset of what comes next.
    std::size_t offset() const { return offset_; }

private:
    void fill();
    std::size_t firstNonAscii();
    void handOut(std::size_t length);
    void dropped(std::size_t length);

    FileDescriptor fd_;
    std::string name_;
    conversion::TextEncoding encoding_ = conversion::TextEncoding::Utf8;
    conversion::Direction direction_ = conversion::Direction::SimplifiedToTraditional;
    std::string buffer_; // read but not yet handed out: bytes [0, filled_)
    std::size_t filled_ = 0;
    bool atEnd_ = false;
    std::size_t offset_ = 0;
    std::size_t asciiChecked_ = 0; // the start of the buffer known to be ASCII
    std::size_t detected_ = 0;     // the length start gave
};
