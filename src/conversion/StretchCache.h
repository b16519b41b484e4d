#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace conversion {

// The bytes that stretches of characters converted to (code-page bytes, or
// the UTF-16 units of their forms), by the stretch's characters and the
// direction's table: most stretches in prose repeat an earlier
// one, and this spares them the segmentation. Two-way: a stretch pushes
// out the one of its set used less lately; longer stretches than a slot
// holds are not kept. About 1 MB, taken at the first store. One per thread.
class StretchCache {
public:
    // What the stretch converted to in that direction, if it is here; valid
    // until the next call.
    std::optional<std::string_view> find(const void* direction, std::u32string_view characters);
    void store(const void* direction, std::u32string_view characters, std::string_view bytes);

    // The calling thread's, which all its conversions share.
    static StretchCache& thisThread();

    // The key of the direction's stretches that are kept with their
    // neighbours as first and last characters (where classical usage reads
    // beyond the stretch): one past the table's first byte, where no other
    // table starts.
    static const void* withNeighbours(const void* direction) { return static_cast<const char*>(direction) + 1; }
    // A neighbour as such a key holds it: a neighbour that is not there as
    // U+FFFF, which is never one.
    static char32_t keyOf(char32_t neighbour) { return neighbour > 0xFFFF ? 0xFFFF : neighbour; }

private:
    static constexpr std::size_t kMaxCharacters = 13;

    // One cache line.
    struct Slot {
        const void* direction = nullptr;
        std::uint8_t count = 0;
        std::uint8_t size = 0;
        char16_t characters[kMaxCharacters] = {};
        char bytes[2 * kMaxCharacters] = {};

        bool holds(const void* direction, std::u32string_view stretch) const;
    };

    // The first slot of the stretch's set.
    static std::size_t setOf(const void* direction, std::u32string_view characters);

    std::vector<Slot> slots_;
};

} // namespace conversion
