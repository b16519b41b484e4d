#pragma once

#include <string>
#include <utility>
#include <vector>

// One OpenCC dictionary text file: "key<TAB>value value ..." lines, '#' comments.
namespace dictgen {

struct DictEntry {
    std::u32string key;
    std::vector<std::u32string> values; // the first is the preferred one
};

// Throws std::runtime_error when the file cannot be read.
std::vector<DictEntry> readOpenccDictionary(const std::string& path);

} // namespace dictgen
