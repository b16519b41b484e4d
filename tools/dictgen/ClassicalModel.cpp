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
// How often, and with how much better odds than elsewhere (in sixteenths of
// a nat), a form must start sentences to be read as a word of its own there.
constexpr double kLeastStartingCount = 100;
constexpr int kLeastStartingShift = 8;

int toWeight(double logOdds)
{
    return static_cast<int>(std::lround(std::clamp(logOdds, -kMostWeight, kMostWeight) * kWeightScale));
}

std::unordered_map<char32_t, double> simplifiedCounts(const DirectionModel& toSimplified, const CorpusPairs& characters)
{
    std::unordered_map<char32_t, double> counts;
    for (const auto& [text, n] : characters)
        counts[toSimplified.defaultForm(text[0])] += n;
    return counts;
}

// Against the lexicon's frequencies of single characters as modern text's.
std::map<char32_t, int> readingWeightsOf(const std::unordered_map<char32_t, double>& classical, const Lexicon& lexicon)
{
    std::unordered_map<char32_t, double> modern;
    for (const auto& [word, cost] : lexicon.costs)
        if (word.size() == 1)
            modern[word[0]] = std::max(modern[word[0]], std::exp(-cost / kCostPerNat));
    for (const auto& [c, n] : classical)
        modern.try_emplace(c, std::exp(-kUnlistedCost / kCostPerNat));
    double classicalTotal = 0, modernTotal = 0;
    for (const auto& [c, p] : modern) {
        const auto it = classical.find(c);
        classicalTotal += (it != classical.end() ? it->second : 0) + 0.5;
        modernTotal += p;
    }
    std::map<char32_t, int> weights;
    for (const auto& [c, p] : modern) {
        const auto it = classical.find(c);
        const double n = it != classical.end() ? it->second : 0;
        weights[c] = toWeight(std::log((n + 0.5) / classicalTotal) - std::log(p / modernTotal));
    }
    return weights;
}

double total(const std::unordered_map<char32_t, double>& counts)
{
    double sum = 0;
    for (const auto& [c, n] : counts)
        sum += n;
    return sum;
}

} // namespace

ClassicalModel buildClassicalModel(const ScriptModel& model, const CorpusPairs& pairs, const CorpusPairs& characters,
                                   const Lexicon& lexicon)
{
    const DirectionModel& toTraditional = model.toTraditional;
    const DirectionModel& toSimplified = model.toSimplified;
    ClassicalModel classical;
    classical.readingWeights = readingWeightsOf(simplifiedCounts(toSimplified, characters), lexicon);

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
    for (const auto& [key, w] : classical.after) {
        if (key >> 32 != nls::detail::kSentenceStart)
            continue;
        const auto c = static_cast<char32_t>(key & 0xFFFFFFFF);
        const std::vector<int>& prior = classical.priors.at(c);
        const auto starting = static_cast<std::size_t>(std::max_element(w.begin(), w.end()) - w.begin());
        if (starting != static_cast<std::size_t>(std::max_element(prior.begin(), prior.end()) - prior.begin())
            && besideAfter.at(key)[starting] >= kLeastStartingCount && w[starting] >= kLeastStartingShift)
            classical.startingForms[c] = static_cast<int>(starting);
    }
    return classical;
}

std::map<char32_t, int> proseReadingWeights(const ScriptModel& model, const CorpusPairs& characters,
                                            const CorpusPairs& proseCharacters, const Lexicon& lexicon)
{
    std::unordered_map<char32_t, double> mixed = simplifiedCounts(model.toSimplified, characters);
    const std::unordered_map<char32_t, double> prose = simplifiedCounts(model.toSimplified, proseCharacters);
    const double all = total(mixed);
    const double proseTotal = total(prose);
    for (auto& [c, n] : mixed)
        n /= 2;
    for (const auto& [c, n] : prose)
        mixed[c] += n / proseTotal * all / 2;
    return readingWeightsOf(mixed, lexicon);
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
    const auto starting = classical.startingForms.find(c);
    const auto next = after != 0 ? classical.before.find(pairKey(c, after)) : classical.before.end();
    if (next != classical.before.end()) {
        known = true;
        for (std::size_t k = 0; k < score.size(); ++k)
            score[k] += next->second[k];
        if (before == nls::detail::kSentenceStart && starting != classical.startingForms.end()) {
            const std::vector<int>& prior = priors->second;
            const auto likeliest = static_cast<std::size_t>(std::max_element(prior.begin(), prior.end()) - prior.begin());
            if (next->second[static_cast<std::size_t>(starting->second)] > next->second[likeliest])
                for (std::size_t k = 0; k < score.size(); ++k)
                    score[k] -= prior[k];
        }
    }
    const std::vector<char32_t>& forms = classical.forms.at(c);
    const std::size_t best = static_cast<std::size_t>(std::max_element(score.begin(), score.end()) - score.begin());
    const auto modern = std::find(forms.begin(), forms.end(), modernForm);
    if (modern == forms.end())
        return modernForm;
    const int overrule = fromPhrase ? nls::detail::kOverrulePhrase : known ? 0 : nls::detail::kTie;
    return score[best] - score[modern - forms.begin()] >= overrule ? forms[best] : modernForm;
}

} // namespace dictgen
