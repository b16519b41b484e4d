#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Counts of adjacent character pairs in running traditional text:
// "<two characters><TAB><count>" lines, '#' comments.
namespace dictgen {

using CorpusPairs = std::vector<std::pair<std::u32string, std::uint32_t>>;

// Throws std::runtime_error when the file cannot be read or a line is malformed.
CorpusPairs readCorpusPairs(const std::string& path);

// The same for counts of single characters: "<character><TAB><count>" lines.
CorpusPairs readCorpusCharacters(const std::string& path);

} // namespace dictgen
