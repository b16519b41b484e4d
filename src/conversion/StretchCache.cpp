#include "StretchCache.h"

#include <algorithm>
#include <utility>

namespace conversion {

namespace {

// Enough for the stretches that recur in a long book.
constexpr std::size_t kSlotsLog2 = 14;
// A stretch may sit in either slot of its set, the one used last first:
// two common stretches of one set no longer push each other out.
constexpr std::size_t kWays = 2;
constexpr std::size_t kSetsLog2 = kSlotsLog2 - 1;

} // namespace

StretchCache& StretchCache::thisThread()
{
    thread_local StretchCache cache;
    return cache;
}

std::size_t StretchCache::setOf(const void* direction, std::u32string_view characters)
{
    std::uint64_t hash = reinterpret_cast<std::uintptr_t>(direction);
    for (const char32_t c : characters)
        hash = (hash ^ c) * 0x100000001B3u;
    return kWays * static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15u) >> (64 - kSetsLog2));
}

bool StretchCache::Slot::holds(const void* d, std::u32string_view stretch) const
{
    return direction == d && count == stretch.size() && std::equal(stretch.begin(), stretch.end(), characters);
}

std::optional<std::string_view> StretchCache::find(const void* direction, std::u32string_view characters)
{
    if (slots_.empty())
        return std::nullopt;
    Slot* const set = &slots_[setOf(direction, characters)];
    if (set[0].holds(direction, characters))
        return std::string_view(set[0].bytes, set[0].size);
    if (!set[1].holds(direction, characters))
        return std::nullopt;
    std::swap(set[0], set[1]);
    return std::string_view(set[0].bytes, set[0].size);
}

// A stretch's characters are characters of the BMP, and each gives at most two bytes.
void StretchCache::store(const void* direction, std::u32string_view characters, std::string_view bytes)
{
    if (characters.size() > kMaxCharacters || bytes.size() > sizeof Slot::bytes)
        return;
    if (slots_.empty())
        slots_.resize(std::size_t{1} << kSlotsLog2);
    Slot* const set = &slots_[setOf(direction, characters)];
    set[1] = set[0];
    Slot& slot = set[0];
    slot.direction = direction;
    slot.count = static_cast<std::uint8_t>(characters.size());
    slot.size = static_cast<std::uint8_t>(bytes.size());
    std::transform(characters.begin(), characters.end(), slot.characters, [](char32_t c) { return static_cast<char16_t>(c); });
    std::copy(bytes.begin(), bytes.end(), slot.bytes);
}

} // namespace conversion
