#pragma once

#include <filesystem>
#include <string>

// Chinese prose in the forms the benchmarks read: the UTF-8 of the corpus
// files that bench/make-corpus.sh writes, its characters, and its code-page
// bytes, encoded once here so that no benchmark pays for it.
struct Prose {
    std::string utf8;
    std::u32string text;
};

struct ConversionCorpus {
    Prose simplified;
    Prose traditional;
    std::string simplifiedGbk;
    std::string traditionalGbk;
    std::string traditionalBig5;
};

// Reads simplified.txt and traditional.txt (UTF-8) from the folder; throws
// std::runtime_error when either cannot be read.
ConversionCorpus loadConversionCorpus(const std::filesystem::path& folder);
