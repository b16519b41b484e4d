/*
 * Makes room in a fixed buffer by shifting bytes up and zero-filling the gap, within its capacity.
 */
#include "TextRoom.h"

#include <cstring>
#include <new>

namespace conversion {

void BufferRoom::insert(std::size_t at, std::size_t count)
{
    if (capacity_ - size_ < count)
        throw std::bad_alloc();
    std::memmove(bytes_ + at + count, bytes_ + at, size_ - at);
    std::memset(bytes_ + at, 0, count);
    size_ += count;
}

} // namespace conversion
