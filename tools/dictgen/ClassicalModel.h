#pragma once

#include "CorpusPairs.h"
#include "Lexicon.h"
#include "ScriptModel.h"

#include <cstdint>
#include <map>
#include <vector>

// Classical usage towards traditional script: which form verse writes for a
// character with several, judged from the character's neighbours, and how
// classical a simplified text reads. Weights are log-odds in sixteenths of a
// nat, as the compiled tables keep them.
namespace dictgen {

inline constexpr int kWeightScale = 16;

struct ClassicalModel {
    // For each simplified character, how much likelier classical verse is to
    // write it than modern text: positive reads classical.
    std::map<char32_t, int> readingWeights;
    // For each character with several forms that verse writes: its forms
    // (the default first, as toTraditional lists them) and how often verse
    // writes each, as a log-probability.
    std::map<char32_t, std::vector<char32_t>> forms;
    std::map<char32_t, std::vector<int>> priors;
    // How a neighbour shifts those odds, for each form in the same order:
    // keyed by pairKey(neighbour, character) and pairKey(character, neighbour).
    std::map<std::uint64_t, std::vector<int>> after, before;
};

// Learns from the verse's counts of characters and of pairs (both in
// traditional script, read through toSimplified), and the lexicon's costs
// of single characters as modern usage.
ClassicalModel buildClassicalModel(const ScriptModel& model, const CorpusPairs& pairs, const CorpusPairs& characters,
                                   const Lexicon& lexicon);

// The form classical usage gives c between before and after (0 for none;
// nls::detail::kSentenceStart for the start of a sentence or of the text),
// or 0 when verse tells nothing about c. A phrase's form stands unless
// verse writes another there with odds of at least
// nls::detail::kOverrulePhrase to it; the form modern usage gives otherwise
// stands only where verse knows neither neighbour and its odds are below
// nls::detail::kTie.
char32_t classicalForm(const ClassicalModel& classical, char32_t before, char32_t c, char32_t after,
                       char32_t modernForm, bool fromPhrase);

} // namespace dictgen
