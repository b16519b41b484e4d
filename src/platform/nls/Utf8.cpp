#include "nls/Utf8.h"

namespace nls::utf8 {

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
    out.resize(static_cast<std::size_t>(next - out.data()));
    return invalid;
}

void encode(std::u32string_view text, std::string& out)
{
    const std::size_t start = out.size();
    out.resize(start + 4 * text.size()); // never more than four bytes a character
    char* next = out.data() + start;
    for (char32_t c : text)
        next += encodeAt(c, next);
    out.resize(static_cast<std::size_t>(next - out.data()));
}

} // namespace nls::utf8
