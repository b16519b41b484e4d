#include "Utf8Conversion.h"

#include "Utf8CharacterConversion.h"

namespace conversion {

std::string_view Utf8Conversion::convert(std::string_view text, std::size_t& invalid)
{
    // Each byte gives at most three: an ill-formed one becomes U+FFFD.
    if (result_.size() < 3 * text.size() + 1)
        result_.resize(3 * text.size() + 1);
    const std::size_t length = Utf8CharacterConversion(direction_, text, result_.data()).run(invalid);
    return std::string_view(result_).substr(0, length);
}

} // namespace conversion
