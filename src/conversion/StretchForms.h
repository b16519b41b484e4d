#pragma once

#include "CharacterTable.h"

#include <string_view>

namespace conversion {

// How a stretch converts, and what the stretch cache keeps it by: where the
// table weighs a character of the stretch, it converts in classical usage;
// where it weighs the first or last, which read the neighbours around the
// stretch, the key holds them, as weighing reads them, as its first and last
// characters, under StretchCache::withNeighbours of the table. Valid until the thread's next call.
struct StretchKey {
    nls::Usage usage;
    const void* direction;
    std::u32string_view characters;
};
StretchKey stretchKey(const void* table, bool tableWeighs, std::u32string_view characters, const nls::Neighbours& around);

// Writes at forms what the direction's script change gives a stretch of
// characters that phrases may join (passed through BIG5 after it where the
// direction writes BIG5), from the calling thread's stretch cache where the
// stretch is there. A stretch's characters are the characters its entries
// say the script change reads.
void formsOfStretch(const detail::CharacterTable& table, std::u32string_view characters, char32_t* forms,
                    const nls::Neighbours& around = {});

} // namespace conversion
