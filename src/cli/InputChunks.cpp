#include "InputChunks.h"

#include "FileError.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

InputChunks::InputChunks(const std::string& file) : name_(file == "-" ? "standard input" : file)
{
    fd_ = FileDescriptor(file == "-" ? STDIN_FILENO : ::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd_.get() < 0)
        throw InputError(name_, reasonOf(errno));
    struct stat status {};
    if (::fstat(fd_.get(), &status) == 0 && S_ISDIR(status.st_mode))
        throw InputError(name_, reasonOf(EISDIR));
    buffer_.resize(kChunkBytes);
}

std::string_view InputChunks::start()
{
    while (!atEnd_ && filled_ < kDetectionBytes)
        fill();
    return std::string_view(buffer_).substr(0, filled_);
}

void InputChunks::setEncoding(conversion::TextEncoding encoding, std::size_t byteOrderMark)
{
    encoding_ = encoding;
    std::memmove(buffer_.data(), buffer_.data() + byteOrderMark, filled_ - byteOrderMark);
    filled_ -= byteOrderMark;
}

bool InputChunks::next(std::string& chunk)
{
    fill();
    if (filled_ == 0)
        return false;
    const std::size_t cut = atEnd_ ? filled_ : cutPoint();
    chunk.assign(buffer_, 0, cut);
    std::memmove(buffer_.data(), buffer_.data() + cut, filled_ - cut);
    filled_ -= cut;
    return true;
}

// Reads until the buffer is full or the input ends. A pipe or terminal that
// has given a short read and a whole line is not waited on further, so a
// line typed or sent through a pipe comes out at once.
void InputChunks::fill()
{
    while (!atEnd_ && filled_ < buffer_.size()) {
        const ssize_t got = ::read(fd_.get(), buffer_.data() + filled_, buffer_.size() - filled_);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw InputError(name_, reasonOf(errno));
        }
        atEnd_ = got == 0;
        const char* start = buffer_.data() + filled_;
        filled_ += static_cast<std::size_t>(got);
        if (got > 0 && std::memchr(start, '\n', static_cast<std::size_t>(got)) != nullptr)
            return;
    }
}

// After the last line end, else between two characters.
std::size_t InputChunks::utf16CutPoint() const
{
    const bool bigEndian = encoding_ == conversion::TextEncoding::Utf16Be;
    const auto unitBefore = [&](std::size_t end) {
        const auto high = static_cast<unsigned char>(buffer_[end - (bigEndian ? 2 : 1)]);
        const auto low = static_cast<unsigned char>(buffer_[end - (bigEndian ? 1 : 2)]);
        return high << 8 | low;
    };
    const std::size_t end = filled_ & ~std::size_t{1};
    for (std::size_t i = end; i >= 2; i -= 2) {
        if (unitBefore(i) == '\n')
            return i;
    }
    return end >= 2 && unitBefore(end) >= 0xD800 && unitBefore(end) <= 0xDBFF ? end - 2 : end;
}

std::size_t InputChunks::cutPoint() const
{
    if (conversion::unitSize(encoding_) == 2)
        return utf16CutPoint();
    const auto* bytes = reinterpret_cast<const unsigned char*>(buffer_.data());
    // A line end or an ASCII character is never part of a longer character:
    // in GBK and BIG5 no trail byte lies below 0x40, in UTF-8 none below 0x80.
    const unsigned char asciiLimit = encoding_ == conversion::TextEncoding::Utf8 ? 0x80 : 0x40;
    for (std::size_t i = filled_; i > 0; --i) {
        if (bytes[i - 1] == '\n')
            return i;
    }
    for (std::size_t i = filled_; i > 0; --i) {
        if (bytes[i - 1] < asciiLimit)
            return i;
    }
    if (encoding_ == conversion::TextEncoding::Utf8) {
        std::size_t start = filled_ - 1; // the last character's lead byte
        while (start > 0 && filled_ - start < 4 && (bytes[start] & 0xC0) == 0x80)
            --start;
        return start;
    }
    // Lead bytes are 0x81 to 0xFE in both code pages.
    std::size_t end = 0;
    while (true) {
        const std::size_t length = bytes[end] >= 0x81 && bytes[end] <= 0xFE ? 2 : 1;
        if (end + length > filled_)
            return end;
        end += length;
    }
}
