#pragma once

#include "CharacterTable.h"
#include "nls/ClassicalForms.h"

#include <cstddef>
#include <string>

namespace conversion {

// Converts characters by the direction's character table into memory of
// their own, one for one. Where a character with several forms may stand in
// a phrase that picks another form, the stretch of characters around it that
// phrases could join goes through the script change instead; the result is
// that of changing the script on each run of characters GBK holds, which the
// tests hold it to. In classical usage the weighed characters leave the loop
// to be weighed by their neighbours.
class CharacterConversion {
public:
    CharacterConversion(Direction direction, const char32_t* text, std::size_t count, char32_t* out,
                        nls::Usage usage = nls::Usage::Modern);

    void run();

private:
    template <bool kWeighs>
    void runLoop();
    const detail::CharacterEntry& entryOf(char32_t c) const { return table_.entries[c]; }
    // Each converts what starts at i and returns where to go on.
    std::size_t oneCharacter(std::size_t i);
    std::size_t weighed(std::size_t i, const detail::CharacterEntry& e);
    std::size_t stretch(std::size_t i);
    // The character at i as a weighed character's neighbour; none outside the text.
    char32_t neighbourAt(std::size_t i) const;

    const detail::CharacterTable& table_;
    const char32_t* text_;
    std::size_t count_;
    char32_t* out_;
    // The character before the one at hand, and where the characters start
    // that a phrase could join to it: after the last place where none can.
    const detail::CharacterEntry* previous_;
    std::size_t joinedSince_ = 0;
    std::u32string& characters_;
    nls::RecentChoices* choices_; // where the table weighs characters
};

} // namespace conversion
