#pragma once

#include "CharacterTable.h"
#include "nls/ClassicalForms.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace conversion {

// Converts UTF-8 text by the direction's character table in one pass, from
// bytes to bytes: the same result as decoding it, converting the characters
// (CharacterConversion) and encoding them again, which the tests hold it to.
// Each ill-formed sequence is read as U+FFFD.
class Utf8CharacterConversion {
public:
    // out has room for three bytes a byte of text, and one more.
    Utf8CharacterConversion(Direction direction, std::string_view text, char* out,
                            nls::Usage usage = nls::Usage::Modern);

    // Converts the text; returns the length of the result and adds to
    // invalid how many ill-formed sequences it held.
    std::size_t run(std::size_t& invalid);

private:
    template <bool kWeighs>
    std::size_t runLoop(std::size_t& invalid);
    const detail::CharacterEntry& entryOf(char32_t c) const { return table_.entries[c]; }
    // The entry of the character that starts at i, which is one the loop
    // converted by its entry.
    const detail::CharacterEntry& entryAt(std::size_t i) const;
    std::size_t characterBefore(std::size_t i) const;
    // The characters before the one at i and at i, as a weighed character's neighbours.
    char32_t neighbourBefore(std::size_t i) const;
    char32_t neighbourAt(std::size_t i) const;
    void write(char32_t c);
    // Each converts what starts at i and returns where to go on.
    std::size_t oneCharacter(std::size_t i);
    std::size_t weighed(std::size_t i, std::size_t length, const detail::CharacterEntry& e);
    std::size_t stretch(std::size_t i, std::size_t length);

    const detail::CharacterTable& table_;
    const unsigned char* text_;
    std::size_t size_;
    char* out_;
    std::size_t written_ = 0;
    std::size_t invalid_ = 0;
    // The character before the one at hand, and where the characters start
    // that a phrase could join to it: after the last place where none can.
    const detail::CharacterEntry* previous_;
    std::size_t joinedSince_ = 0;
    std::u32string& characters_;
    std::u32string& forms_;
    nls::RecentChoices* choices_; // where the table weighs characters
};

} // namespace conversion
