#include "ClassicalModel.h"

#include "../../src/platform/nls/ScriptTable.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace dictgen {

namespace {

// A neighbour's counts are pulled towards the character's overall odds as
// if it had been seen this many more times: one sighting moves little.
constexpr double kSmoothing = 4.0;
// ICU's cost of a character is about ten times its negative log frequency;
// a character ICU does not list is rarer than any it does.
constexpr double kCostPerNat = 10.0;
constexpr int kUnlistedCost = 150;
constexpr double kMostWeight = 6.0;

int toWeight(double logOdds)
{
    return static_cast<int>(std::lround(std::clamp(logOdds, -kMostWeight, kMostWeight) * kWeightScale));
}

std::map<char32_t, int> readingWeightsOf(const DirectionModel& toSimplified, const CorpusPairs& characters,
                                         const Lexicon& lexicon)
{
    std::unordered_map<char32_t, double> verse, modern;
    for (const auto& [text, n] : characters)
        verse[toSimplified.defaultForm(text[0])] += n;
    for (const auto& [word, cost] : lexicon.costs)
        if (word.size() == 1)
            modern[word[0]] = std::max(modern[word[0]], std::exp(-cost / kCostPerNat));
    for (const auto& [c, n] : verse)
        modern.try_emplace(c, std::exp(-kUnlistedCost / kCostPerNat));
    double verseTotal = 0, modernTotal = 0;
    for (auto& [c, p] : modern) {
        verseTotal += verse[c] + 0.5;
        modernTotal += p;
    }
    std::map<char32_t, int> weights;
    for (const auto& [c, p] : modern)
        weights[c] = toWeight(std::log((verse[c] + 0.5) / verseTotal) - std::log(p / modernTotal));
    return weights;
}

} // namespace

ClassicalModel buildClassicalModel(const ScriptModel& model, const CorpusPairs& pairs, const CorpusPairs& characters,
                                   const Lexicon& lexicon)
{
    const DirectionModel& toTraditional = model.toTraditional;
    const DirectionModel& toSimplified = model.toSimplified;
    ClassicalModel classical;
    classical.readingWeights = readingWeightsOf(toSimplified, characters, lexicon);

    // The mapping reads supplementary characters apart from their neighbours.
    auto formIndex = [&](char32_t simplified, char32_t form) -> int {
        const auto it = toTraditional.forms.find(simplified);
        if (simplified > 0xFFFF || form > 0xFFFF || it == toTraditional.forms.end() || it->second.size() < 2)
            return -1;
        const auto f = std::find(it->second.begin(), it->second.end(), form);
        return f == it->second.end() ? -1 : static_cast<int>(f - it->second.begin());
    };
    std::map<char32_t, std::vector<double>> written;
    for (const auto& [text, n] : characters) {
        const char32_t s = toSimplified.defaultForm(text[0]);
        if (const int k = formIndex(s, text[0]); k >= 0) {
            auto& counts = written[s];
            counts.resize(toTraditional.forms.at(s).size());
            counts[k] += n;
        }
    }
    // Counts of each form beside each neighbour, keyed like after and before.
    std::map<std::uint64_t, std::vector<double>> besideAfter, besideBefore;
    for (const auto& [pair, n] : pairs) {
        const char32_t sa = toSimplified.defaultForm(pair[0]);
        const char32_t sb = toSimplified.defaultForm(pair[1]);
        if (sa > 0xFFFF || sb > 0xFFFF)
            continue;
        if (const int k = formIndex(sb, pair[1]); k >= 0 && written.count(sb)) {
            auto& v = besideAfter[pairKey(sa, sb)];
            v.resize(written[sb].size());
            v[k] += n;
        }
        if (const int k = formIndex(sa, pair[0]); k >= 0 && written.count(sa)) {
            auto& v = besideBefore[pairKey(sa, sb)];
            v.resize(written[sa].size());
            v[k] += n;
        }
    }
    std::map<char32_t, std::vector<double>> shares;
    for (const auto& [s, counts] : written) {
        double total = 0;
        for (double n : counts)
            total += n + 1;
        std::vector<int> priors;
        for (double n : counts) {
            shares[s].push_back((n + 1) / total);
            priors.push_back(toWeight(std::log(shares[s].back())));
        }
        classical.forms[s] = toTraditional.forms.at(s);
        classical.priors[s] = priors;
    }
    auto shifts = [&](const std::map<std::uint64_t, std::vector<double>>& beside, bool characterSecond,
                      std::map<std::uint64_t, std::vector<int>>& out) {
        for (const auto& [key, counts] : beside) {
            const auto c = static_cast<char32_t>(characterSecond ? key & 0xFFFFFFFF : key >> 32);
            const std::vector<double>& share = shares.at(c);
            double total = 0;
            for (double n : counts)
                total += n;
            std::vector<int> w;
            for (std::size_t k = 0; k < counts.size(); ++k)
                w.push_back(toWeight(std::log((counts[k] + kSmoothing * share[k]) / (total + kSmoothing) / share[k])));
            out[key] = w;
        }
    };
    shifts(besideAfter, true, classical.after);
    shifts(besideBefore, false, classical.before);
    return classical;
}

char32_t classicalForm(const ClassicalModel& classical, char32_t before, char32_t c, char32_t after, char32_t modernForm,
                       bool fromPhrase)
{
    const auto priors = classical.priors.find(c);
    if (priors == classical.priors.end())
        return 0;
    std::vector<int> score = priors->second;
    bool known = false;
    auto add = [&](const std::map<std::uint64_t, std::vector<int>>& shifts, std::uint64_t key) {
        if (const auto it = shifts.find(key); it != shifts.end()) {
            known = true;
            for (std::size_t k = 0; k < score.size(); ++k)
                score[k] += it->second[k];
        }
    };
    if (before != 0)
        add(classical.after, pairKey(before, c));
    if (after != 0)
        add(classical.before, pairKey(c, after));
    const std::vector<char32_t>& forms = classical.forms.at(c);
    const std::size_t best = static_cast<std::size_t>(std::max_element(score.begin(), score.end()) - score.begin());
    const auto modern = std::find(forms.begin(), forms.end(), modernForm);
    if (modern == forms.end())
        return modernForm;
    const int overrule = fromPhrase ? nls::detail::kOverrulePhrase : known ? 0 : nls::detail::kTie;
    return score[best] - score[modern - forms.begin()] >= overrule ? forms[best] : modernForm;
}

} // namespace dictgen
