#pragma once

#include "nls/CodePage.h"

#include <vector>

namespace nls {

// What a code page does to each character, in a table filled once from
// nls::encode, nls::decode and nls::holds, for text that only passes
// through the code page.
class CodePageCharacters {
public:
    explicit CodePageCharacters(CodePage page);

    // True when the code page holds the character itself.
    bool holds(char32_t c) const { return c < kPlaneSize && characters_[c].held; }

    // The character after a trip through the code page: itself when held,
    // else its best fit or '?'.
    char32_t throughPage(char32_t c) const { return c < kPlaneSize ? characters_[c].back : U'?'; }

private:
    static constexpr char32_t kPlaneSize = 0x10000;

    struct Character {
        char16_t back;
        bool held;
    };
    std::vector<Character> characters_; // by character, for the plane
};

// The tables of each code page, filled on first use.
const CodePageCharacters& codePageCharacters(CodePage page);

} // namespace nls
