#include "Utf8.h"

#include <cstdint>
#include <cstring>

namespace utf8 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool areEightAsciiBytes(const unsigned char* bytes)
{
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return (word & 0x8080808080808080u) == 0;
}

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The range the second byte of a sequence must lie in: narrower than a
// continuation byte after E0, ED, F0 and F4, which rules out overlong forms,
// surrogates and values beyond U+10FFFF.
struct SecondByteRange {
    unsigned char low;
    unsigned char high;
};

SecondByteRange secondByteRange(unsigned char lead)
{
    switch (lead) {
    case 0xE0:
        return {0xA0, 0xBF};
    case 0xED:
        return {0x80, 0x9F};
    case 0xF0:
        return {0x90, 0xBF};
    case 0xF4:
        return {0x80, 0x8F};
    default:
        return {0x80, 0xBF};
    }
}

// Bytes in a sequence that starts with the lead byte; 0 for a byte that
// starts none.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

} // namespace

std::size_t decode(std::string_view bytes, std::u32string& out)
{
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    const std::size_t start = out.size();
    out.resize(start + size); // never more characters than bytes
    char32_t* next = out.data() + start;
    std::size_t invalid = 0;

    std::size_t i = 0;
    while (i < size) {
        const unsigned char lead = in[i];
        if (lead < 0x80) {
            if (i + 8 <= size && areEightAsciiBytes(in + i)) {
                for (std::size_t k = 0; k < 8; ++k)
                    next[k] = in[i + k];
                next += 8;
                i += 8;
            } else {
                *next++ = lead;
                ++i;
            }
            continue;
        }
        const std::size_t length = sequenceLength(lead);
        // How many bytes of the sequence are well formed: a shorter run
        // becomes one U+FFFD and decoding resumes after it.
        std::size_t good = length == 0 ? 0 : 1;
        if (good != 0 && i + 1 < size) {
            const SecondByteRange range = secondByteRange(lead);
            if (in[i + 1] >= range.low && in[i + 1] <= range.high) {
                good = 2;
                while (good < length && i + good < size && isContinuation(in[i + good]))
                    ++good;
            }
        }
        if (good == length && length != 0) {
            char32_t c = lead & (0xFF >> (length + 1));
            for (std::size_t k = 1; k < length; ++k)
                c = c << 6 | (in[i + k] & 0x3F);
            *next++ = c;
            i += length;
        } else {
            *next++ = kReplacement;
            ++invalid;
            i += good == 0 ? 1 : good;
        }
    }
    out.resize(static_cast<std::size_t>(next - out.data()));
    return invalid;
}

void encode(std::u32string_view text, std::string& out)
{
    const std::size_t start = out.size();
    out.resize(start + 4 * text.size()); // never more than four bytes a character
    auto* next = reinterpret_cast<unsigned char*>(out.data() + start);
    for (char32_t c : text) {
        if (c < 0x80) {
            *next++ = static_cast<unsigned char>(c);
            continue;
        }
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            c = kReplacement;
        if (c < 0x800) {
            next[0] = static_cast<unsigned char>(0xC0 | c >> 6);
            next[1] = static_cast<unsigned char>(0x80 | (c & 0x3F));
            next += 2;
        } else if (c < 0x10000) {
            next[0] = static_cast<unsigned char>(0xE0 | c >> 12);
            next[1] = static_cast<unsigned char>(0x80 | (c >> 6 & 0x3F));
            next[2] = static_cast<unsigned char>(0x80 | (c & 0x3F));
            next += 3;
        } else {
            next[0] = static_cast<unsigned char>(0xF0 | c >> 18);
            next[1] = static_cast<unsigned char>(0x80 | (c >> 12 & 0x3F));
            next[2] = static_cast<unsigned char>(0x80 | (c >> 6 & 0x3F));
            next[3] = static_cast<unsigned char>(0x80 | (c & 0x3F));
            next += 4;
        }
    }
    out.resize(static_cast<std::size_t>(next - reinterpret_cast<unsigned char*>(out.data())));
}

} // namespace utf8
