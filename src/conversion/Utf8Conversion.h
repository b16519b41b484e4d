#pragma once

#include "Direction.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace conversion {

// The conversions on UTF-8 text: the same result as decoding it, converting
// the characters (UnicodeConversion.h) and encoding them again. Its buffers
// are kept from one piece of text to the next.
class Utf8Conversion {
public:
    explicit Utf8Conversion(Direction direction) : direction_(direction) {}

    // The converted text, valid until the next call. Adds to invalid how many
    // ill-formed sequences the text held (each read as U+FFFD). Throws
    // std::bad_alloc.
    std::string_view convert(std::string_view text, std::size_t& invalid);

private:
    Direction direction_;
    // It only ever grows, so its memory is neither allocated nor cleared
    // again for each piece of text.
    std::string result_;
};

} // namespace conversion
