#pragma once

#include "CharacterTable.h"

#include <string_view>

namespace conversion {

// Writes at forms what the direction's script change gives a stretch of
// characters that phrases may join (passed through BIG5 after it where the
// direction writes BIG5), from the calling thread's stretch cache where the
// stretch is there. A stretch's characters are the characters its entries
// say the script change reads.
void formsOfStretch(const detail::CharacterTable& table, std::u32string_view characters, char32_t* forms);

} // namespace conversion
