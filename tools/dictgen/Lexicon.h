#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

// Chinese words and how common they are, from the word-break dictionary that
// ICU ships for Chinese and Japanese: what the segmentation weighs phrases by.
namespace dictgen {

struct Lexicon {
    // ICU's cost of each word of Han characters; lower is more common.
    std::unordered_map<std::u32string, int> costs;
};

// Throws std::runtime_error when ICU's data has no such dictionary.
Lexicon readIcuLexicon();

} // namespace dictgen
