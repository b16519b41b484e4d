#include "StretchCache.h"

#include <cstdint>

namespace conversion {

namespace {

// Enough for the distinct stretches of a long book; about 300 KB.
constexpr std::size_t kSlotsLog2 = 12;

} // namespace

std::size_t StretchCache::slotOf(const void* direction, std::u32string_view characters)
{
    std::uint64_t hash = reinterpret_cast<std::uintptr_t>(direction);
    for (const char32_t c : characters)
        hash = (hash ^ c) * 0x100000001B3u;
    return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15u) >> (64 - kSlotsLog2));
}

const std::string* StretchCache::find(const void* direction, std::u32string_view characters) const
{
    if (slots_.empty())
        return nullptr;
    const Slot& slot = slots_[slotOf(direction, characters)];
    return slot.direction == direction && slot.characters == characters ? &slot.bytes : nullptr;
}

void StretchCache::store(const void* direction, std::u32string_view characters, std::string_view bytes)
{
    if (slots_.empty())
        slots_.resize(std::size_t{1} << kSlotsLog2);
    Slot& slot = slots_[slotOf(direction, characters)];
    slot.direction = direction;
    slot.characters.assign(characters);
    slot.bytes.assign(bytes);
}

} // namespace conversion
