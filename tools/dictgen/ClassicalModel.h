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
    // The same for classical prose (proseReadingWeights), when it was counted.
    std::map<char32_t, int> proseReadingWeights;
    // For each character with several forms that verse writes: its forms
    // (the default first, as toTraditional lists them) and how often verse
    // writes each, as a log-probability.
    std::map<char32_t, std::vector<char32_t>> forms;
    std::map<char32_t, std::vector<int>> priors;
    // How a neighbour shifts those odds, for each form in the same order:
    // keyed by pairKey(neighbour, character) and pairKey(character, neighbour).
    std::map<std::uint64_t, std::vector<int>> after, before;
    // The form, by its index, that starts sentences as a word of its own
    // though another is likelier overall (the pronoun 余 against 餘): at a
    // sentence's start, where the next character favours it too, the
    // overall odds, learnt mostly inside sentences, do not count
    // (余自齐安舟行, though verse writes 餘自 more often, but 餘生).
    std::map<char32_t, int> startingForms;
};

// Learns from the verse's counts of characters and of pairs (both in
// traditional script, read through toSimplified), and the lexicon's costs
// of single characters as modern usage.
ClassicalModel buildClassicalModel(const ScriptModel& model, const CorpusPairs& pairs, const CorpusPairs& characters,
                                   const Lexicon& lexicon);

// How much likelier classical prose is to write each simplified character
// than modern text. Prose is a small share of the classical counts, and its
// words of narrative and argument (之 而 曰 公) drown among the verse's: half
// the frequencies are the prose's own, half those of all classical text.
std::map<char32_t, int> proseReadingWeights(const ScriptModel& model, const CorpusPairs& characters,
                                            const CorpusPairs& proseCharacters, const Lexicon& lexicon);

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
