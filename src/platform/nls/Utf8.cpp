#include "nls/Utf8.h"

namespace nls::utf8 {

std::size_t decodeInto(std::string_view bytes, char32_t* out, std::size_t& invalid)
{
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    char32_t* next = out;
    std::size_t i = 0;
    while (i < size) {
        if (in[i] < 0x80 && i + 8 <= size && areEightAsciiBytes(in + i)) {
            for (std::size_t k = 0; k < 8; ++k)
                next[k] = in[i + k];
            next += 8;
            i += 8;
            continue;
        }
        const DecodedCharacter decoded = decodeAt(in, size, i);
        *next++ = decoded.character;
        invalid += !decoded.valid;
        i += decoded.length;
    }
    return static_cast<std::size_t>(next - out);
}

std::size_t decode(std::string_view bytes, std::u32string& out)
{
    const std::size_t start = out.size();
    out.resize(start + bytes.size()); // never more characters than bytes
    std::size_t invalid = 0;
    out.resize(start + decodeInto(bytes, out.data() + start, invalid));
    return invalid;
}

std::size_t encodeInto(std::u32string_view text, char* out)
{
    char* next = out;
    for (char32_t c : text)
        next += encodeAt(c, next);
    return static_cast<std::size_t>(next - out);
}

void encode(std::u32string_view text, std::string& out)
{
    const std::size_t start = out.size();
    out.resize(start + 4 * text.size()); // never more than four bytes a character
    out.resize(start + encodeInto(text, out.data() + start));
}

} // namespace nls::utf8
