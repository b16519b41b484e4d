#include "StretchCache.h"

#include <algorithm>

namespace conversion {

namespace {

// Enough for the stretches that recur in a long book.
constexpr std::size_t kSlotsLog2 = 14;

} // namespace

StretchCache& StretchCache::thisThread()
{
    thread_local StretchCache cache;
    return cache;
}

std::size_t StretchCache::slotOf(const void* direction, std::u32string_view characters)
{
    std::uint64_t hash = reinterpret_cast<std::uintptr_t>(direction);
    for (const char32_t c : characters)
        hash = (hash ^ c) * 0x100000001B3u;
    return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15u) >> (64 - kSlotsLog2));
}

std::optional<std::string_view> StretchCache::find(const void* direction, std::u32string_view characters) const
{
    if (slots_.empty())
        return std::nullopt;
    const Slot& slot = slots_[slotOf(direction, characters)];
    if (slot.direction != direction || slot.count != characters.size()
        || !std::equal(characters.begin(), characters.end(), slot.characters))
        return std::nullopt;
    return std::string_view(slot.bytes, slot.size);
}

// A stretch's characters are characters of the BMP, and each gives at most two bytes.
void StretchCache::store(const void* direction, std::u32string_view characters, std::string_view bytes)
{
    if (characters.size() > kMaxCharacters || bytes.size() > sizeof Slot::bytes)
        return;
    if (slots_.empty())
        slots_.resize(std::size_t{1} << kSlotsLog2);
    Slot& slot = slots_[slotOf(direction, characters)];
    slot.direction = direction;
    slot.count = static_cast<std::uint8_t>(characters.size());
    slot.size = static_cast<std::uint8_t>(bytes.size());
    std::transform(characters.begin(), characters.end(), slot.characters, [](char32_t c) { return static_cast<char16_t>(c); });
    std::copy(bytes.begin(), bytes.end(), slot.bytes);
}

} // namespace conversion
