#include "nls/ClassicalText.h"

#include "nls/ScriptTable.h"

#include <cstddef>

namespace nls {

namespace {

// Enough to judge a text by, and a bound on the time a long text costs.
constexpr std::size_t kMostCharacters = 4096;
// Below this, single words and names decide, and they read either way.
constexpr std::size_t kFewestCharacters = 8;
// The mean weight, in sixteenths of a nat, a text must pass: half a nat.
// Verse scores about one nat a character, nineteen couplets in twenty pass;
// modern prose scores below zero. Modern text that passes is mostly lists
// of transliterated names, whose forms hardly differ in classical usage.
constexpr long kLeastMeanWeight = 8;

bool isHan(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }

} // namespace

bool readsClassical(std::u32string_view text)
{
    long sum = 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size() && count < kMostCharacters; ++i) {
        if (!isHan(text[i]))
            continue;
        sum += detail::kClassical.readingWeights[text[i]];
        ++count;
    }
    return count >= kFewestCharacters && sum > kLeastMeanWeight * static_cast<long>(count);
}

} // namespace nls
