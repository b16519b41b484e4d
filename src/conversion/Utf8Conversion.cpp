#include "Utf8Conversion.h"

#include "UnicodeConversion.h"
#include "nls/Utf8.h"

namespace conversion {

std::string_view Utf8Conversion::convert(std::string_view text, std::size_t& invalid)
{
    const std::size_t size = text.size();
    if (characters_.size() < size) {
        characters_.resize(size);
        converted_.resize(size);
    }
    const std::size_t count = nls::utf8::decodeInto(text, characters_.data(), invalid);
    conversion::convert(direction_, characters_.data(), count, converted_.data());

    if (result_.size() < 4 * count)
        result_.resize(4 * count);
    const std::size_t length = nls::utf8::encodeInto(std::u32string_view(converted_.data(), count), result_.data());
    return std::string_view(result_).substr(0, length);
}

} // namespace conversion
