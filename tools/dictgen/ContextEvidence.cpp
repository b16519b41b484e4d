#include "ContextEvidence.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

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

bool isHan(char32_t c)
{
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(static_cast<UChar32>(c), &status) == USCRIPT_HAN;
}

} // namespace

void addCorpusEvidence(DirectionModel& toTraditional, const DirectionModel& toSimplified, const CorpusPairs& pairs,
                       const Lexicon& lexicon)
{
    // The commonest characters (是 有 在 年 人) stand beside anything: they
    // tell little about their neighbour's sense, and in modern text they would
    // send the most pairs down the slow path.
    constexpr int kCommonestCost = 65;
    auto common = [&](char32_t c) {
        const auto it = lexicon.costs.find(std::u32string(1, toSimplified.defaultForm(c)));
        return it != lexicon.costs.end() && it->second < kCommonestCost;
    };
    Evidence ignored;
    // Punctuation beside a character speaks of classical usage only.
    for (const auto& [pair, n] : pairs)
        if (isHan(pair[0]) && isHan(pair[1]))
            count(toTraditional, toSimplified, common(pair[0]) ? ignored : toTraditional.corpusAfter,
                  common(pair[1]) ? ignored : toTraditional.corpusBefore, pair[0], pair[1], static_cast<int>(n));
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

std::size_t dropContradictedPhrases(DirectionModel& toTraditional, const Lexicon& lexicon)
{
    constexpr int kMinDefaultVotes = 20;
    constexpr int kShareAgainst = 20; // the phrase's form at most one vote in this many
    // A form that many phrases call for is a usage of its own (菸, 複), not a name's.
    constexpr int kMostPhrasesOfRareForm = 8;
    auto contradicted = [&](const Evidence& corpus, std::uint64_t pair, char32_t c, char32_t form) {
        const auto votes = corpus.find(pair);
        if (form == toTraditional.defaultForm(c) || votes == corpus.end())
            return false;
        const auto count = [](const Votes& v, char32_t f) {
            const auto it = v.find(f);
            return it == v.end() ? 0 : it->second;
        };
        const int forDefault = count(votes->second, toTraditional.defaultForm(c));
        return forDefault >= kMinDefaultVotes && count(votes->second, form) * kShareAgainst <= forDefault;
    };
    // How many phrases give each character each form other than its default.
    std::unordered_map<std::uint64_t, int> phrasesWithForm;
    for (const auto& [key, value] : toTraditional.phrases)
        for (std::size_t i = 0; i < key.size(); ++i)
            if (value[i] != toTraditional.defaultForm(key[i]))
                ++phrasesWithForm[pairKey(key[i], value[i])];
    auto rareForm = [&](char32_t c, char32_t form) {
        return form != toTraditional.defaultForm(c) && phrasesWithForm[pairKey(c, form)] <= kMostPhrasesOfRareForm;
    };
    std::vector<std::u32string> dropped;
    for (const auto& [key, value] : toTraditional.phrases) {
        if (key.size() != 2 || lexicon.costs.count(value) || !(rareForm(key[0], value[0]) || rareForm(key[1], value[1])))
            continue;
        const std::uint64_t pair = pairKey(key[0], key[1]);
        if (contradicted(toTraditional.corpusBefore, pair, key[0], value[0])
            || contradicted(toTraditional.corpusAfter, pair, key[1], value[1]))
            dropped.push_back(key);
    }
    for (const auto& key : dropped)
        toTraditional.phrases.erase(key);
    return dropped.size();
}

} // namespace dictgen
