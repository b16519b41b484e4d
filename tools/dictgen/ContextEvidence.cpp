#include "ContextEvidence.h"

#include <algorithm>

namespace dictgen {

namespace {

bool isOneOfForms(const DirectionModel& toTraditional, char32_t simplified, char32_t form)
{
    const auto it = toTraditional.forms.find(simplified);
    return it != toTraditional.forms.end() && it->second.size() > 1
        && std::find(it->second.begin(), it->second.end(), form) != it->second.end();
}

// Adds n votes for each character of the traditional pair a b that is one
// of several forms of its simplified reading, keyed by the pair's
// simplified reading.
void count(DirectionModel& toTraditional, const DirectionModel& toSimplified, Evidence& after, Evidence& before,
           char32_t a, char32_t b, int n)
{
    const char32_t sa = toSimplified.defaultForm(a);
    const char32_t sb = toSimplified.defaultForm(b);
    if (isOneOfForms(toTraditional, sb, b))
        after[pairKey(sa, sb)][b] += n;
    if (isOneOfForms(toTraditional, sa, a))
        before[pairKey(sa, sb)][a] += n;
}

// A word is written in traditional script when simplifying changes it and
// every character of it is a traditional form.
bool isTraditional(const DirectionModel& toTraditional, const DirectionModel& toSimplified, const std::u32string& word)
{
    bool changes = false;
    for (char32_t c : word) {
        const auto it = toTraditional.forms.find(c);
        if (it != toTraditional.forms.end() && std::find(it->second.begin(), it->second.end(), c) == it->second.end())
            return false;
        changes = changes || toSimplified.defaultForm(c) != c;
    }
    return changes;
}

} // namespace

void addCorpusEvidence(DirectionModel& toTraditional, const DirectionModel& toSimplified, const CorpusPairs& pairs)
{
    for (const auto& [pair, n] : pairs)
        count(toTraditional, toSimplified, toTraditional.corpusAfter, toTraditional.corpusBefore, pair[0], pair[1],
              static_cast<int>(n));
}

void addModernEvidence(DirectionModel& toTraditional, const DirectionModel& toSimplified, const Lexicon& lexicon)
{
    for (const auto& [word, cost] : lexicon.costs) {
        if (word.size() < 2 || !isTraditional(toTraditional, toSimplified, word))
            continue;
        for (std::size_t i = 0; i + 1 < word.size(); ++i)
            count(toTraditional, toSimplified, toTraditional.modernAfter, toTraditional.modernBefore, word[i],
                  word[i + 1], 1);
    }
}

} // namespace dictgen
