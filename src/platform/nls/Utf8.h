#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// UTF-8 to and from UTF-32, never failing.
namespace nls::utf8 {

struct DecodedCharacter {
    char32_t character; // U+FFFD for an ill-formed sequence
    std::size_t length;
    bool valid;
};

// Reads the character that starts at in[i], i < size. Each maximal
// ill-formed subsequence (as Unicode defines it, so counts match other
// decoders) is one U+FFFD.
[[gnu::always_inline]] inline DecodedCharacter decodeAt(const unsigned char* in, std::size_t size, std::size_t i)
{
    const auto continues = [&](std::size_t at) { return at < size && (in[at] & 0xC0) == 0x80; };
    const unsigned char lead = in[i];
    if (lead < 0x80)
        return {lead, 1, true};
    // Most text outside ASCII is three- or two-byte characters.
    if ((lead & 0xF0) == 0xE0 && continues(i + 1) && continues(i + 2)) {
        const char32_t c = (lead & 0x0Fu) << 12 | (in[i + 1] & 0x3Fu) << 6 | (in[i + 2] & 0x3Fu);
        if (c >= 0x800 && (c < 0xD800 || c > 0xDFFF))
            return {c, 3, true};
    }
    if (lead >= 0xC2 && lead <= 0xDF && continues(i + 1))
        return {(lead & 0x1Fu) << 6 | (in[i + 1] & 0x3Fu), 2, true};
    // The rest: four-byte characters and ill-formed sequences. After E0, ED,
    // F0 and F4 the second byte's range is narrower than a continuation
    // byte's, which rules out overlong forms, surrogates and values beyond
    // U+10FFFF.
    const std::size_t length = lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0)
        return {0xFFFD, 1, false};
    const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (i + 1 >= size || in[i + 1] < low || in[i + 1] > high)
        return {0xFFFD, 1, false};
    std::size_t good = 2;
    while (good < length && continues(i + good))
        ++good;
    if (good < length)
        return {0xFFFD, good, false};
    char32_t c = lead & 0x07u;
    for (std::size_t k = 1; k < length; ++k)
        c = c << 6 | (in[i + k] & 0x3Fu);
    return {c, length, true};
}

inline bool areEightAsciiBytes(const unsigned char* bytes)
{
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return (word & 0x8080808080808080u) == 0;
}

// Writes the UTF-8 form of c at out, which has room for four bytes, and
// returns its length. A surrogate or a value beyond U+10FFFF, which no
// decoder here produces, is written as U+FFFD.
[[gnu::always_inline]] inline std::size_t encodeAt(char32_t c, char* out)
{
    auto* next = reinterpret_cast<unsigned char*>(out);
    if (c < 0x80) {
        next[0] = static_cast<unsigned char>(c);
        return 1;
    }
    if (c < 0x800) {
        next[0] = static_cast<unsigned char>(0xC0 | c >> 6);
        next[1] = static_cast<unsigned char>(0x80 | (c & 0x3F));
        return 2;
    }
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        c = 0xFFFD;
    if (c < 0x10000) {
        next[0] = static_cast<unsigned char>(0xE0 | c >> 12);
        next[1] = static_cast<unsigned char>(0x80 | (c >> 6 & 0x3F));
        next[2] = static_cast<unsigned char>(0x80 | (c & 0x3F));
        return 3;
    }
    next[0] = static_cast<unsigned char>(0xF0 | c >> 18);
    next[1] = static_cast<unsigned char>(0x80 | (c >> 12 & 0x3F));
    next[2] = static_cast<unsigned char>(0x80 | (c >> 6 & 0x3F));
    next[3] = static_cast<unsigned char>(0x80 | (c & 0x3F));
    return 4;
}

// Writes the characters of the bytes at out, which has room for one a byte,
// adds to invalid how many ill-formed sequences became U+FFFD, and returns
// how many characters it wrote.
std::size_t decodeInto(std::string_view bytes, char32_t* out, std::size_t& invalid);

// Appends the characters of the bytes to out and returns how many
// ill-formed sequences became U+FFFD.
std::size_t decode(std::string_view bytes, std::u32string& out);

// Writes the UTF-8 form of the text at out, which has room for four bytes a
// character, and returns its length.
std::size_t encodeInto(std::u32string_view text, char* out);

// Appends the UTF-8 form of the text to out.
void encode(std::u32string_view text, std::string& out);

} // namespace nls::utf8
