#include "Utf8Conversion.h"

#include "UnicodeConversion.h"
#include "nls/Utf8.h"

namespace conversion {

std::string_view Utf8Conversion::convert(std::string_view text, std::size_t& invalid)
{
    namespace utf8 = nls::utf8;
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    if (characters_.size() < size) {
        characters_.resize(size);
        converted_.resize(size);
    }
    char32_t* characters = characters_.data();
    std::size_t count = 0;
    for (std::size_t i = 0; i < size;) {
        if (in[i] < 0x80 && i + 8 <= size && utf8::areEightAsciiBytes(in + i)) {
            for (std::size_t k = 0; k < 8; ++k)
                characters[count + k] = in[i + k];
            count += 8;
            i += 8;
            continue;
        }
        const utf8::DecodedCharacter decoded = utf8::decodeAt(in, size, i);
        characters[count++] = decoded.character;
        invalid += !decoded.valid;
        i += decoded.length;
    }

    conversion::convert(direction_, characters, count, converted_.data());

    if (result_.size() < 4 * count)
        result_.resize(4 * count);
    std::size_t length = 0;
    for (std::size_t i = 0; i < count; ++i)
        length += utf8::encodeAt(converted_[i], result_.data() + length);
    return std::string_view(result_).substr(0, length);
}

} // namespace conversion
