#pragma once

#include "CorpusPairs.h"
#include "Lexicon.h"
#include "ScriptModel.h"

// The evidence learnContext weighs beside the phrases, towards traditional.
namespace dictgen {

// Counts, for each ambiguous character of toTraditional beside a neighbour,
// how often running traditional text (pairs, keyed by their simplified
// reading through toSimplified's defaults) writes each of its forms there;
// beside the lexicon's commonest characters it counts nothing.
void addCorpusEvidence(DirectionModel& toTraditional, const DirectionModel& toSimplified, const CorpusPairs& pairs,
                       const Lexicon& lexicon);

// Counts the same from the lexicon's words that are written in traditional
// script: modern usage, which the corpus must not overrule.
void addModernEvidence(DirectionModel& toTraditional, const DirectionModel& toSimplified, const Lexicon& lexicon);

// Drops the two-character phrases of toTraditional that give a character a
// form running text almost never writes beside the other, where it often
// writes the default, and that the lexicon does not know as a word (a place
// name's rare form, 澂江, read into verse). Returns how many it dropped.
std::size_t dropContradictedPhrases(DirectionModel& toTraditional, const Lexicon& lexicon);

} // namespace dictgen
