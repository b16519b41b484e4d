#pragma once

#include "nls/ScriptTable.h"

#include <cstddef>
#include <cstdint>

// What one direction of conversion does to each character on its own,
// generated at build time by running the conversion chain on every byte and
// byte pair. Not part of the public interface.
namespace conversion::detail {

enum FastFlag : std::uint8_t {
    kTwoBytesOut = 1, // the default conversion is two bytes long, else one
    kOneByteIn = 2,   // the character took one input byte, else two
    kAmbiguous = 4,   // the character has several forms
    kIsolated = 8,    // the character occurs in no phrase, so none joins it to a neighbour
    // Only in classical usage's tables: the character's forms are weighed by
    // its neighbours (nls::isWeighed).
    kWeighed = 32,
};

// Eight bytes, so an entry is found by a shift and the entries prose uses
// stay in the processor's cache.
struct FastEntry {
    char16_t character;    // what the script change reads; U+FFFD for invalid bytes
    std::uint8_t bytes[2]; // the character's default conversion in the target code page
    std::uint8_t flags;    // FastFlag bits
    std::uint8_t signature; // fastSignature, or kOneByteSignature
    // Where the character's followers bits are in the table's followerSets:
    // bit k is set when some character whose signature is k may follow this
    // one in a pair where a phrase, or a neighbour, gives one of the two
    // another form. Most pairs are settled there, without a probe of the
    // script table's large pair filter; only kAlwaysLook for an isolated
    // character. A direction has a few hundred different sets.
    std::uint16_t followers;
};

struct FastTable {
    FastEntry lastByte[0x80];       // a byte from 0x80 with nothing after it, at byte - 0x80
    FastEntry byteThen[0x80 * 256]; // a byte from 0x80, indexed by (byte - 0x80) << 8 | next byte
    // The one byte that on its own becomes two bytes, or 0 when no character
    // comes out longer than it went in: the result is never longer than the
    // text plus the number of these bytes in it.
    std::uint8_t growingByte;
    // [kOverridePairWords]: a bit for each hashed pair of characters that
    // gives one of the two another form (mayChangeForms).
    const std::uint64_t* overridePairs;
    // The entries' sets of followers bits, kAlwaysLook alone first.
    const std::uint64_t* followerSets;
    // Classical usage's table, whose weighed characters are marked kWeighed.
    bool weighs;
};

// The followers bits are full for the commonest characters with several
// forms, so many pairs pass them that no phrase changes; this bitmap, small
// enough to stay in the processor's cache, settles most of those before the
// script table's large pair filter is probed.
inline constexpr unsigned kOverridePairsLog2 = 18;
inline constexpr std::size_t kOverridePairWords = (std::size_t{1} << kOverridePairsLog2) / 64;

constexpr std::uint32_t overridePairBit(char32_t a, char32_t b)
{
    return ((static_cast<std::uint32_t>(a) << 16 | static_cast<std::uint32_t>(b)) * 0x85EBCA6Bu) >> (32 - kOverridePairsLog2);
}

// False when no phrase or neighbour gives a or b another form beside the
// other; true for every pair that does, and for a few that do not.
inline bool mayChangeForms(const std::uint64_t* overridePairs, char32_t a, char32_t b)
{
    const std::uint32_t bit = overridePairBit(a, b);
    return (overridePairs[bit >> 6] >> (bit & 63)) & 1;
}

// The checks below serve the entries found by bytes (FastEntry) and those
// found by character (CharacterEntry) alike.

// True when a phrase may join the two characters.
inline bool mayJoin(const nls::detail::ScriptTable& script, char32_t before, char32_t after)
{
    return nls::detail::pairBitsBmp(script, before, after) & nls::detail::kInPhrase;
}

// True when a character of the signature may follow the entry's in a pair
// that gives one of the two another form.
template <typename Entry>
bool mayFollow(const std::uint64_t* followerSets, const Entry& entry, unsigned signature)
{
    return (followerSets[entry.followers] >> signature) & 1;
}

// True when a phrase may give one of two neighbours, which the followers
// bits did not clear, another form than its default: only such a phrase
// changes anything, and it holds a pair marked kOverride.
template <typename Entry>
bool mayTakeOtherForms(const nls::detail::ScriptTable& script, const std::uint64_t* overridePairs, const Entry& before,
                       const Entry& after)
{
    return ((before.flags | after.flags) & kAmbiguous) && mayChangeForms(overridePairs, before.character, after.character)
        && (nls::detail::pairBitsBmp(script, before.character, after.character) & nls::detail::kOverride);
}

// The signature of a character, as the entries' followers bits use it.
// Ambiguous characters and the others draw from separate ranges: a pair
// matters only when one of its two is ambiguous, so a character with one
// form has no followers bit among the others' signatures at all.
constexpr unsigned fastSignature(char32_t c, bool ambiguous)
{
    const std::uint32_t hash = static_cast<std::uint32_t>(c) * 0x9E3779B1u;
    return ambiguous ? hash >> 27 : 32 + (hash >> 16) % 31;
}

// The signature of a character that took one byte, and the followers bit
// every entry has for it: such a character always leaves the loop for the
// careful path, since its result may be longer than its input.
inline constexpr unsigned kOneByteSignature = 63;
inline constexpr std::uint64_t kAlwaysLook = std::uint64_t{1} << kOneByteSignature;

extern const std::uint64_t kToTraditionalOverridePairs[kOverridePairWords];
extern const std::uint64_t kToSimplifiedOverridePairs[kOverridePairWords];

extern const FastTable kSimplifiedToTraditionalTable;
extern const FastTable kTraditionalToSimplifiedTable;
extern const FastTable kBig5ToSimplifiedTable;
extern const FastTable kSimplifiedToBig5Table;

} // namespace conversion::detail
