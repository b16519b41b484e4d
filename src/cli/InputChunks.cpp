#include "InputChunks.h"

#include "FileError.h"
#include "TextCut.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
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

InputChunks::InputChunks(FileDescriptor fd, const std::string& file) : fd_(std::move(fd)), name_(file)
{
    buffer_.resize(kChunkBytes);
}

std::string_view InputChunks::start()
{
    while (!atEnd_ && filled_ < buffer_.size() && filled_ < firstNonAscii() + kDetectionBytes)
        fill();
    // A file gives more than that in one read, which the encoding is not found from.
    detected_ = std::min(filled_, firstNonAscii() + kDetectionBytes);
    return std::string_view(buffer_).substr(0, detected_);
}

std::size_t InputChunks::firstNonAscii()
{
    while (asciiChecked_ < filled_ && static_cast<unsigned char>(buffer_[asciiChecked_]) < 0x80)
        ++asciiChecked_;
    return asciiChecked_;
}

bool InputChunks::takeAsciiLead(std::string& lead)
{
    const std::size_t ascii = firstNonAscii();
    if (atEnd_ || ascii + kDetectionBytes <= filled_)
        return false;
    const std::size_t lineEnd = std::string_view(buffer_).substr(0, ascii).rfind('\n');
    const std::size_t length = lineEnd == std::string_view::npos ? ascii : lineEnd + 1;
    lead.assign(buffer_, 0, length);
    handOut(length);
    return true;
}

void InputChunks::setEncoding(conversion::TextEncoding encoding, std::size_t byteOrderMark,
                              conversion::Direction direction)
{
    encoding_ = encoding;
    direction_ = direction;
    handOut(byteOrderMark);
}

bool InputChunks::next(std::string& chunk)
{
    fill();
    if (filled_ == 0)
        return false;
    const std::string_view read = std::string_view(buffer_).substr(0, filled_);
    const std::size_t cut = atEnd_ ? filled_ : conversion::cutPoint(encoding_, read, direction_);
    // The chunk takes the buffer's memory and gives its own: only what
    // follows the cut is copied, back into the buffer.
    chunk.swap(buffer_);
    buffer_.resize(kChunkBytes);
    std::memcpy(buffer_.data(), chunk.data() + cut, filled_ - cut);
    chunk.resize(cut);
    dropped(cut);
    return true;
}

// Drops the first bytes of the buffer, which have been handed out.
void InputChunks::handOut(std::size_t length)
{
    std::memmove(buffer_.data(), buffer_.data() + length, filled_ - length);
    dropped(length);
}

// Counts the first bytes of the buffer as handed out, once they have left it.
void InputChunks::dropped(std::size_t length)
{
    filled_ -= length;
    offset_ += length;
    asciiChecked_ -= std::min(asciiChecked_, length);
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
