#pragma once

#include <cstddef>
#include <string_view>

// Our stand-in for the script change of the national-language services:
// simplified <-> traditional Chinese, one character for one character.
namespace nls {

enum class Script { Simplified, Traditional };

// Whose usage chooses among a character's traditional forms where no phrase
// settles it: modern text's, or classical verse's, where 余 is more often
// "I" than "surplus" and 云 "says" beside 子. Towards simplified script both
// are the same.
enum class Usage { Modern, Classical };

// Stands for a neighbour that is not there: before the text's first
// character (a sentence's start), after its last, or beside a character the
// script change passes by.
inline constexpr char32_t kNoNeighbour = 0x110000;

// The characters just outside a stretch of text, which classical usage
// reads beside the stretch's first and last characters.
struct Neighbours {
    char32_t before = kNoNeighbour;
    char32_t after = kNoNeighbour;
};

// Writes text.size() characters to out: each character of text that has a
// counterpart in the target script becomes that counterpart, chosen among
// its candidate forms by the phrases around it; every other character stays
// as it is. out must not overlap text.
//
// The text is segmented into phrases, common words and single characters at
// the lowest cost (common words are cheap), then with the fewest segments,
// then with the longest last word. Only where a phrase, or the neighbours of
// a character no phrase covers, could give a character another form than its
// default is the text segmented at all; elsewhere a character takes its
// default form, which is what the segmentation would give it too.
//
// In classical usage a character whose forms verse tells apart is weighed
// by its neighbours in the text, by how often verse writes each form beside
// them; it is segmented only where a word may cover it, which decides how
// far a phrase's form stands against verse's. The text's own neighbours,
// where it is part of a longer one, are `around`: no phrase may join them to
// it.
void mapScript(Script target, std::u32string_view text, char32_t* out, Usage usage = Usage::Modern,
               Neighbours around = {});

// Where text whose end phrases may join to what follows can be cut without
// cutting a word: the end of the last word of its segmentation that ends well
// before its end, as mapScript cuts a stretch too long to segment at once;
// 0 when there is none.
std::size_t lastSettledWordEnd(Script target, std::u32string_view text);

} // namespace nls
