#pragma once

#include <string_view>

// Our stand-in for the script change of the national-language services:
// simplified <-> traditional Chinese, one character for one character.
namespace nls {

enum class Script { Simplified, Traditional };

// Writes text.size() characters to out: each character of text that has a
// counterpart in the target script becomes that counterpart, chosen among
// its candidate forms by the phrases around it; every other character stays
// as it is. out must not overlap text.
//
// The text is segmented into dictionary phrases and single characters with as
// few segments as possible, ties going to the longest last word. Only where a
// phrase could give a character another form than its default is the text
// segmented at all; elsewhere a character takes its default form, which is
// what the segmentation would give it too.
void mapScript(Script target, std::u32string_view text, char32_t* out);

} // namespace nls
