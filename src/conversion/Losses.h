#pragma once

#include <cstddef>
#include <string>

// What a conversion let pass: invalid byte sequences it read as U+FFFD, and
// characters it wrote as a best fit or '?' since the output encoding, or
// BIG5 that b2s and s2b pass through, lacks them (Unwritable.h).
namespace conversion {

struct InvalidBytes {
    std::size_t count = 0;
    std::size_t first = std::string::npos; // the input's byte offset where the first starts
};

struct LackingCharacters {
    std::size_t count = 0;
    std::size_t first = std::string::npos; // the input's byte offset of the first
    char32_t character = 0;                // the first, as it could not be written
};

struct Losses {
    InvalidBytes invalid;
    LackingCharacters lacking;
};

} // namespace conversion
