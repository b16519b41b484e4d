#pragma once

#include "CodePageOracle.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// The script mapping in one direction, as plain containers: the slow, readable
// form that the compiled tables are generated from and tested against.
namespace dictgen {

struct DirectionModel {
    // Every form a character can take in the target script, the default first.
    // A character without an entry has no counterpart and stays as it is.
    std::unordered_map<char32_t, std::vector<char32_t>> forms;
    // Phrases and their target forms, character for character. A phrase only
    // picks among its characters' forms; it also guides the segmentation.
    std::unordered_map<std::u32string, std::u32string> phrases;
    std::size_t longestPhrase = 1;
    // The form a character takes next to a given neighbour when no phrase
    // covers it, learnt from the phrases (see learnContext). Keyed by
    // pairKey(neighbour before, character) and pairKey(character, neighbour after).
    std::unordered_map<std::uint64_t, char32_t> formAfter;
    std::unordered_map<std::uint64_t, char32_t> formBefore;
    // What each segment costs the segmentation, which takes the cheapest:
    // common words are cheap. Every phrase has a cost here, and so do the
    // lexicon's common words, which give their characters' default forms.
    std::unordered_map<std::u32string, std::uint8_t> wordCosts;
    std::unordered_map<char32_t, std::uint8_t> charCosts;

    char32_t defaultForm(char32_t c) const;
    std::uint8_t charCost(char32_t c) const;
    bool ambiguous(char32_t c) const;
    // The form of c standing alone between before and after (0 for none):
    // what its neighbours call for when they agree, else its default.
    char32_t contextForm(char32_t before, char32_t c, char32_t after) const;
};

constexpr std::uint64_t pairKey(char32_t a, char32_t b) { return std::uint64_t{a} << 32 | b; }

// Fills formAfter and formBefore from the phrases: a neighbour calls for a
// form when several phrases, and nearly all phrases, that have the character
// beside that neighbour give it that form, not the default. Modern usage
// learns from nothing else: verse's neighbours (一箇, 並) are not modern
// text's, and a digit or a space is no neighbour verse knows.
void learnContext(DirectionModel& model);

inline constexpr std::uint8_t kUnknownCharCost = 255;
// A phrase the lexicon does not know costs less than its characters would
// cost one by one, but more than a common word beside it.
constexpr std::uint8_t phraseCost(std::size_t length) { return static_cast<std::uint8_t>(std::min<std::size_t>(40 + 30 * length, 250)); }

struct ScriptModel {
    DirectionModel toTraditional;
    DirectionModel toSimplified;
};

// Builds both directions, in modern usage, from OpenCC's dictionary text
// files in openccDir and the costs of ICU's Chinese word dictionary.
ScriptModel buildScriptModel(const std::string& openccDir, const CodePageOracle& pages);

} // namespace dictgen
