/*
 * Judges classical or modern usage from a text's first kJudgedCharacters characters, decoding only
 * those.
 */
#include "TextUsage.h"

#include "nls/ClassicalText.h"

#include <algorithm>

namespace conversion {

nls::Usage usageOf(std::u32string_view text)
{
    return nls::readsClassical(text.substr(0, kJudgedCharacters)) ? nls::Usage::Classical : nls::Usage::Modern;
}

nls::Usage usageOf(TextEncoding encoding, std::string_view bytes)
{
    // No character takes more than four bytes in any encoding.
    constexpr std::size_t kLongestCharacter = 4;
    // This cuts to at most 32768 bytes, then to the offset of character 8192.
    bytes = bytes.substr(0, std::min(bytes.size(), kJudgedCharacters * kLongestCharacter));
    bytes = bytes.substr(0, offsetOfCharacter(encoding, bytes, kJudgedCharacters));
    std::u32string text;
    decodeText(encoding, bytes, text);
    return usageOf(text);
}

} // namespace conversion
