#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace conversion {

// The bytes that stretches of characters converted to, by the stretch's
// characters and the direction: most stretches in prose repeat an earlier
// one, and this spares them the segmentation. Direct-mapped: a stretch
// pushes out the one before it in its slot. One per thread.
class StretchCache {
public:
    // What the stretch converted to in that direction, or nullptr.
    const std::string* find(const void* direction, std::u32string_view characters) const;
    void store(const void* direction, std::u32string_view characters, std::string_view bytes);

private:
    struct Slot {
        const void* direction = nullptr;
        std::u32string characters;
        std::string bytes;
    };

    static std::size_t slotOf(const void* direction, std::u32string_view characters);

    std::vector<Slot> slots_;
};

} // namespace conversion
