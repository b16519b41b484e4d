/*
 * Converts between BIG5-HKSCS bytes and characters with the generated tables. sequenceAt reads one
 * character from the front of the bytes, through the single-byte table and, for a lead byte, the
 * pair table. decode, sequenceLength and isInvalidAt all build on it. Encoding finds a character's
 * pair by binary search in the list sorted by character, and leaves any other character to the
 * Big5 code page.
 */
#include "nls/Big5Hkscs.h"

#include "nls/Big5HkscsTables.h"
#include "nls/CodePage.h"

#include <algorithm>

namespace nls::big5hkscs {

namespace {

using detail::kHkscsLeadByte;

constexpr char32_t kReplacementCharacter = 0xFFFD;

// The character of the sequence at the start of the bytes, and its length.
struct Sequence {
    char32_t character;
    std::size_t length;
};

// Needs non-empty bytes. A lead byte at the end, or one whose second byte cannot follow it, gives
// U+FFFD of length 1, so the second byte is read again. A pair the table marks U+FFFD is one
// invalid sequence of length 2.
Sequence sequenceAt(std::string_view bytes)
{
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    if (in[0] < 0x80)
        return {in[0], 1};
    const char32_t single = detail::hkscsByteChars[in[0] - 0x80];
    if (single != kHkscsLeadByte)
        return {single, 1};
    if (bytes.size() < 2)
        return {kReplacementCharacter, 1};
    const char32_t pair = detail::hkscsPairChars[(in[0] - 0x80u) << 8 | in[1]];
    return pair == kHkscsLeadByte ? Sequence{kReplacementCharacter, 1} : Sequence{pair, 2};
}

// Binary search over the list sorted by character; null where no pair writes the character.
const detail::HkscsPair* pairOf(char32_t c)
{
    const detail::HkscsPair* const end = detail::hkscsCharPairs + detail::hkscsCharPairCount;
    const detail::HkscsPair* const pair = std::lower_bound(
        detail::hkscsCharPairs, end, c, [](const detail::HkscsPair& p, char32_t x) { return p.character < x; });
    return pair != end && pair->character == c ? pair : nullptr;
}

} // namespace

std::size_t decode(std::string_view bytes, std::u32string& out)
{
    std::size_t invalid = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const Sequence s = sequenceAt(bytes.substr(i));
        out.push_back(s.character);
        invalid += s.character == kReplacementCharacter;
        i += s.length;
    }
    return invalid;
}

void encode(std::u32string_view text, std::string& out)
{
    for (const char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        if (const detail::HkscsPair* const pair = pairOf(c)) {
            out.push_back(static_cast<char>(pair->bytes >> 8));
            out.push_back(static_cast<char>(pair->bytes & 0xFF));
        } else {
            nls::encode(CodePage::Big5, std::u32string_view(&c, 1), out);
        }
    }
}

bool holds(char32_t c)
{
    return c < 0x80 || pairOf(c) != nullptr || nls::holds(CodePage::Big5, c);
}

std::size_t sequenceLength(std::string_view bytes)
{
    return bytes.empty() ? 0 : sequenceAt(bytes).length;
}

bool isInvalidAt(std::string_view bytes)
{
    return !bytes.empty() && sequenceAt(bytes).character == kReplacementCharacter;
}

} // namespace nls::big5hkscs
