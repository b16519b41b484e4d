#pragma once

#include <cstddef>
#include <cstdint>

// One direction of the script mapping, as the dictionary generator compiles it.
namespace nls::detail {

struct ScriptTable {
    const std::uint16_t* defaults;    // [0x10000]: each BMP character's default form
    const std::uint64_t* ambiguous;   // [0x10000 / 64]: set where a character has several forms
    const std::uint32_t* astralKeys;  // sorted supplementary characters that have a counterpart
    const std::uint32_t* astralForms; // their forms
    std::size_t astralCount;
    const std::uint64_t* pairFilter;  // [kPairFilterBits / 64]: adjacent pairs found inside phrases
    // [kPairFilterBits / 64]: the pairs of a character that some phrase gives a
    // form other than its default with either neighbour inside that phrase.
    const std::uint64_t* overrideFilter;
    // Phrase trie. rootChildren[c] is the node of the one-character prefix c, or 0.
    // Edges of node k are [nodeEdges[k], nodeEdges[k + 1]), sorted by label.
    // nodePhrase[k] is 1 + the offset of the phrase's form in phraseForms, or 0.
    const std::uint32_t* rootChildren; // [0x10000]
    const std::uint32_t* nodeEdges;
    const std::uint32_t* nodePhrase;
    const std::uint16_t* edgeLabels;
    const std::uint32_t* edgeTargets;
    const std::uint16_t* phraseForms;
};

inline constexpr unsigned kPairFilterLog2 = 21;
inline constexpr std::size_t kPairFilterBits = std::size_t{1} << kPairFilterLog2;

// A pair that is not in a phrase may hash to a set bit; that only costs time.
constexpr std::uint32_t pairFilterIndex(char32_t a, char32_t b)
{
    return ((static_cast<std::uint32_t>(a) << 16 | static_cast<std::uint32_t>(b)) * 0x9E3779B1u)
        >> (32 - kPairFilterLog2);
}

extern const ScriptTable kToTraditional;
extern const ScriptTable kToSimplified;

} // namespace nls::detail
