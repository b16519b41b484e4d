#pragma once

#include "CodePageOracle.h"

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

    char32_t defaultForm(char32_t c) const;
    bool ambiguous(char32_t c) const;
};

struct ScriptModel {
    DirectionModel toTraditional;
    DirectionModel toSimplified;
};

// Builds both directions from OpenCC's dictionary text files in openccDir.
ScriptModel buildScriptModel(const std::string& openccDir, const CodePageOracle& pages);

} // namespace dictgen
