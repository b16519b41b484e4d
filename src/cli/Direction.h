#pragma once

#include "nls/CodePage.h"

#include <optional>
#include <string>
#include <string_view>

enum class Direction { SimplifiedToTraditional, TraditionalToSimplified, Big5ToSimplified, SimplifiedToBig5 };

// "s2t", "t2s", "b2s" or "s2b".
std::optional<Direction> directionNamed(std::string_view name);

// The conversion on code-page bytes behind a direction, and the code pages
// it reads and writes.
struct ByteConversion {
    std::string (*convert)(std::string);
    nls::CodePage from;
    nls::CodePage to;

    // In the two GBK directions a character GBK lacks passes through
    // unchanged, as in the window, instead of becoming '?'.
    bool passesUnheldCharacters() const { return from == nls::CodePage::Gbk && to == nls::CodePage::Gbk; }
};

ByteConversion byteConversion(Direction direction);
