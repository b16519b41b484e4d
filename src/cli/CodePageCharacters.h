#pragma once

#include "nls/CodePage.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A code page's characters in tables filled once from nls::encode,
// nls::holds and nls::decode, so that text goes between UTF-8 and the code
// page in one pass with the same result as through UTF-32.
class CodePageCharacters {
public:
    explicit CodePageCharacters(nls::CodePage page);

    // True when the code page holds the character itself.
    bool holds(char32_t c) const { return c < kPlaneSize && encoded_[c].held; }

    // Writes what nls::encode writes for the character (its bytes, its best
    // fit or '?') at out, which has room for two bytes; returns the length.
    std::size_t encodeAt(char32_t c, char* out) const
    {
        const Encoded& e = c < kPlaneSize ? encoded_[c] : encoded_['?'];
        out[0] = static_cast<char>(e.bytes[0]);
        out[1] = static_cast<char>(e.bytes[1]);
        return e.length;
    }

    // Writes the UTF-8 form of the code-page bytes, as nls::decode and then
    // UTF-8 would give it, into buffer from position at, growing the buffer
    // if need be but never shrinking it; returns where the form ends.
    std::size_t writeUtf8(std::string_view bytes, std::string& buffer, std::size_t at) const;

private:
    static constexpr char32_t kPlaneSize = 0x10000;

    struct Encoded {
        unsigned char bytes[2];
        unsigned char length;
        bool held;
    };
    // A character as the code page's bytes give it, in UTF-8, in four bytes
    // that are copied at once.
    struct alignas(4) Decoded {
        char utf8[3];
        unsigned char length : 2;
        unsigned char consumed : 2;
    };

    std::vector<Encoded> encoded_;            // by character, for the plane
    std::vector<Decoded> decodedPairs_;       // by first byte 0x80-0xFF and the next byte
    std::array<Decoded, 0x80> decodedLast_{}; // a byte 0x80-0xFF that ends the input
};

// The tables of each code page, filled on first use.
const CodePageCharacters& codePageCharacters(nls::CodePage page);
