#pragma once

#include <cstddef>
#include <string>

namespace conversion {

// The memory a text is converted in, in place: its bytes, and room for them
// to grow where a character comes out longer than it went in.
class TextRoom {
public:
    virtual char* bytes() = 0;
    // Inserts count zero bytes at `at`, the rest moving up; the bytes may
    // move. Throws std::bad_alloc.
    virtual void insert(std::size_t at, std::size_t count) = 0;

protected:
    ~TextRoom() = default;
};

// A std::string, which grows as it needs.
class StringRoom final : public TextRoom {
public:
    explicit StringRoom(std::string& text) : text_(text) {}
    char* bytes() override { return text_.data(); }
    void insert(std::size_t at, std::size_t count) override { text_.insert(at, count, '\0'); }

private:
    std::string& text_;
};

// The size bytes at the start of memory of a fixed capacity.
class BufferRoom final : public TextRoom {
public:
    BufferRoom(char* bytes, std::size_t size, std::size_t capacity) : bytes_(bytes), size_(size), capacity_(capacity) {}
    char* bytes() override { return bytes_; }
    void insert(std::size_t at, std::size_t count) override;

private:
    char* bytes_;
    std::size_t size_;
    std::size_t capacity_;
};

} // namespace conversion
