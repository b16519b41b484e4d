#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string_view>

#include <sys/mman.h>

namespace conversion {

// Bytes in memory from malloc, which a C caller frees with free(): a
// conversion writes straight into it, and it changes hands without a copy.
// Always one byte beyond its size, a zero, so the bytes read as a C string.
class HeapBytes {
public:
    HeapBytes() = default;
    // Writes into the caller's memory instead, which never grows: a caller
    // that converts text after text keeps one buffer, and pays for fresh
    // memory once. Throws std::length_error when more is asked for.
    HeapBytes(char* data, std::size_t capacity) : data_(data), capacity_(capacity), borrowed_(true) {}
    HeapBytes(const HeapBytes&) = delete;
    HeapBytes& operator=(const HeapBytes&) = delete;
    ~HeapBytes()
    {
        if (!borrowed_)
            std::free(data_);
    }

    std::size_t size() const { return size_; }
    std::string_view view() const { return {data_, size_}; }

    // Room for more bytes after the size; returns where they go. Throws
    // std::bad_alloc.
    char* reserveMore(std::size_t more)
    {
        if (capacity_ - size_ < more + 1) {
            if (borrowed_)
                throw std::length_error("no room for the conversion");
            // Slack only when growing, so that one conversion takes no more than its worst case.
            const std::size_t capacity = size_ + more + 1 + size_ / 2;
            void* grown = capacity < kHugePagesFrom ? std::realloc(data_, capacity) : onHugePages(capacity);
            if (grown == nullptr)
                throw std::bad_alloc();
            data_ = static_cast<char*>(grown);
            capacity_ = capacity;
        }
        return data_ + size_;
    }

    // Counts as written the given number of bytes that reserveMore made room for.
    void grow(std::size_t written)
    {
        size_ += written;
        data_[size_] = '\0';
    }

    void truncate(std::size_t size)
    {
        if (size < size_) {
            size_ = size;
            data_[size_] = '\0';
        }
    }

    void append(std::string_view bytes)
    {
        std::memcpy(reserveMore(bytes.size()), bytes.data(), bytes.size());
        grow(bytes.size());
    }

    // The bytes, for the caller to free, zero-terminated even when empty.
    // Not for borrowed memory.
    // Throws std::bad_alloc.
    char* release()
    {
        reserveMore(0);
        data_[size_] = '\0';
        // A conversion reserves for its worst case, up to three times what it writes.
        if (capacity_ > 2 * (size_ + 1)) {
            if (void* shrunk = std::realloc(data_, size_ + 1))
                data_ = static_cast<char*>(shrunk);
        }
        char* released = data_;
        data_ = nullptr;
        size_ = capacity_ = 0;
        return released;
    }

private:
    // A large result is written to fresh memory, whose first writes fault a
    // page at a time: on a virtual machine that can cost more than the
    // conversion. Huge pages take a fault each 2 MB; it is only advice.
    static constexpr std::size_t kHugePage = std::size_t{2} << 20;
    static constexpr std::size_t kHugePagesFrom = 4 * kHugePage;

    // The bytes moved to memory that starts on a huge page, or nullptr: from
    // malloc, a block starts past its header, and its first huge page would
    // fault 4 KB at a time.
    void* onHugePages(std::size_t capacity)
    {
        void* memory = nullptr;
        if (::posix_memalign(&memory, kHugePage, capacity) != 0)
            return nullptr;
        ::madvise(memory, capacity, MADV_HUGEPAGE);
        if (size_ > 0)
            std::memcpy(memory, data_, size_);
        std::free(data_);
        return memory;
    }

    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    bool borrowed_ = false;
};

} // namespace conversion
