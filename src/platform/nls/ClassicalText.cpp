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
// Classical prose writes the words modern text writes too (之 而 其 也 in
// set phrases): read as prose, a text must also pass by six nats in all,
// which a short modern line rarely does and a paragraph of prose does.
constexpr long kLeastProseEvidence = 96;

// A list of words averages fewer characters a word than this; a line of
// verse or a clause of classical prose rarely does.
constexpr std::size_t kLongestListedWord = 3;

bool isHan(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }

// What parts the words of a list (杏干、荔枝干 or 径自 径流): classical text
// has no spaces and ends its clauses with punctuation.
bool separatesListedWords(char32_t c)
{
    return c == U'、' || c == U',' || c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == U'\u3000';
}

} // namespace

bool readsClassical(std::u32string_view text)
{
    long sum = 0;
    long proseSum = 0;
    std::size_t count = 0;
    std::size_t words = 0;
    bool listed = true;
    for (std::size_t i = 0; i < text.size() && count < kMostCharacters; ++i) {
        if (!isHan(text[i])) {
            listed = listed && (i == 0 || !isHan(text[i - 1]) || separatesListedWords(text[i]));
            continue;
        }
        words += i == 0 || !isHan(text[i - 1]);
        sum += detail::kClassical.readingWeights[text[i]];
        proseSum += detail::kClassical.proseWeights[text[i]];
        ++count;
    }
    if (listed && count < kLongestListedWord * words)
        return false;
    const long least = kLeastMeanWeight * static_cast<long>(count);
    return count >= kFewestCharacters && (sum > least || proseSum > least + kLeastProseEvidence);
}

} // namespace nls
