#include "InputChunks.h"

#include "FileError.h"
#include "TextCut.h"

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
    const std::string_view read = std::string_view(buffer_).substr(0, filled_);
    const std::size_t cut = atEnd_ ? filled_ : conversion::cutPoint(encoding_, read);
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
