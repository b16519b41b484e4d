#pragma once

#include <cstddef>
#include <string_view>

// Our stand-in for the script change of the national-language services:
// simplified <-> traditional Chinese, one character for one character.
namespace nls {

enum class Script { Simplified, Traditional };

// Replaces, in place, each character of text[0, size) that has a counterpart
// in the target script by that counterpart, choosing among several candidate
// forms by the phrases around it. Every other character is left as it is, and
// the number of characters never changes.
void mapScript(Script target, char32_t* text, std::size_t size);

} // namespace nls
