#pragma once

#include "Direction.h"
#include "FastTable.h"
#include "nls/ScriptMap.h"

#include <cstdint>
#include <vector>

// What one direction of the conversions on Unicode text does to each
// character of the BMP on its own: the fast table's entries, found by
// character rather than by code-page bytes. Not part of the public interface.
namespace conversion::detail {

// Eight bytes, so that the entries of the characters prose uses stay in the
// processor's cache.
struct CharacterEntry {
    char16_t character;      // what the script change reads
    char16_t form;           // the character's default conversion
    std::uint16_t followers; // as in FastEntry, an index into the table's followerSets
    std::uint8_t flags;      // FastFlag's kAmbiguous, kIsolated and kWeighed, or kApart alone
    std::uint8_t signature;  // as in FastEntry
};

// The script change never reads the character beside another (GBK lacks
// it), so it stands apart from both neighbours. Its signature is
// kOneByteSignature: the loop always leaves for the careful path there.
inline constexpr std::uint8_t kApart = 16;

struct CharacterTable {
    nls::Script target;
    const nls::detail::ScriptTable& script;
    bool readsBig5;  // the text passes through BIG5 before the script change
    bool writesBig5; // and after it
    const std::uint64_t* overridePairs; // the fast table's
    const std::uint64_t* followerSets;  // the fast table's
    std::vector<CharacterEntry> entries; // by character, for the BMP
    // Classical usage's: the entries of the weighed characters whose
    // weighing may give another form than the default are marked kWeighed.
    bool weighs = false;
};

// The direction's table in the usage, made from the fast tables at first
// use. Only the directions towards traditional script tell the usages apart.
const CharacterTable& characterTable(Direction direction, nls::Usage usage = nls::Usage::Modern);

// Stands before the first character and after every place where no phrase
// joins the characters on either side: no pair with it is ever looked at.
inline constexpr CharacterEntry kNothingBefore{0, 0, 0, kIsolated, 0};

// Towards traditional script, classical usage weighs some characters' forms.
inline bool weighsForms(Direction direction, nls::Usage usage)
{
    return usage == nls::Usage::Classical
        && (direction == Direction::SimplifiedToTraditional || direction == Direction::SimplifiedToBig5);
}

// True when the script change reads the character among its neighbours.
inline bool joinable(const CharacterTable& table, char32_t c)
{
    return c >= 0x80 && c <= 0xFFFF && !(table.entries[c].flags & kApart);
}

// The character as a neighbour of a weighed one: the script change reads
// every character GBK holds, ASCII too, in one run.
inline char32_t asNeighbour(const CharacterTable& table, char32_t c)
{
    return c < 0x80 ? c : joinable(table, c) ? char32_t{table.entries[c].character} : nls::kNoNeighbour;
}

// The script change's form as the direction writes it: through BIG5 where it writes BIG5.
char32_t writtenForm(const CharacterTable& table, char32_t form);

// What a character the script change reads on its own becomes.
inline char32_t formApart(const CharacterTable& table, char32_t c)
{
    if (c <= 0xFFFF)
        return table.entries[c].form;
    return table.readsBig5 || table.writesBig5 ? U'?' : c;
}

} // namespace conversion::detail
