#pragma once

#include "Direction.h"

#include <cstddef>
#include <string>
#include <string_view>

// Converts UTF-8 text in a direction to UTF-8: the same result as decoding
// it, convertText and encoding it again, in one pass on each side of the
// conversion on code-page bytes. Its buffers are kept from one piece of text
// to the next.
class Utf8Conversion {
public:
    explicit Utf8Conversion(Direction direction);

    // The converted text, valid until the next call. Adds to invalid how many
    // ill-formed sequences the text held. Throws std::bad_alloc.
    std::string_view convert(std::string_view text, std::size_t& invalid);

private:
    std::string_view convertScript(std::string_view text, std::size_t& invalid);

    Direction direction_;
    ByteConversion conversion_;
    std::u32string characters_; // the text's characters, and the script change's result
    std::u32string changed_;
    std::string run_;    // code-page bytes on their way to the conversion
    std::string result_; // the UTF-8 result, at its start
};
