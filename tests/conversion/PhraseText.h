#pragma once

#include <random>
#include <span>
#include <string>
#include <vector>

namespace testtext {

// Random text of up to maxPieces pieces: whole phrases, their heads and tails, and
// separators, so that phrases meet and overlap at their edges.
std::u32string phraseText(std::mt19937& random, const std::vector<std::u32string>& phrases,
                          std::span<const std::u32string> separators, int maxPieces = 40);

} // namespace testtext
