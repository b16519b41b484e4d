#include "nls/ScriptMap.h"

#include "nls/ClassicalForms.h"
#include "nls/ScriptTable.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace nls {

namespace {

using detail::ClassicalTable;
using detail::ScriptTable;

// A stretch of phrase-linked characters longer than this is segmented in
// pieces; real text never comes near it, and it bounds the working memory.
constexpr std::size_t kMaxRun = 1 << 16;
// A piece cut short ends at the last word of its segmentation that ends
// this far before the cut, so no word is cut in two: the words near the cut
// may be other ones than the text after it would call for, those further
// back hardly ever.
constexpr std::size_t kSettledBefore = 256;

bool isAmbiguous(const ScriptTable& t, char32_t c)
{
    return (t.ambiguous[c >> 6] >> (c & 63)) & 1;
}

bool mayBeInPhrase(const ScriptTable& t, char32_t a, char32_t b)
{
    return detail::pairBits(t, a, b) & detail::kInPhrase;
}

// Unless a phrase that gives c another form may cover it, c takes its
// default form whatever the segmentation around it.
bool mayTakeOtherForm(const ScriptTable& t, std::u32string_view text, std::size_t i)
{
    return (i > 0 && (detail::pairBits(t, text[i - 1], text[i]) & detail::kOverride))
        || (i + 1 < text.size() && (detail::pairBits(t, text[i], text[i + 1]) & detail::kOverride));
}

char32_t astralForm(const ScriptTable& t, char32_t c)
{
    const std::uint32_t* end = t.astralKeys + t.astralCount;
    const std::uint32_t* it = std::lower_bound(t.astralKeys, end, static_cast<std::uint32_t>(c));
    return it != end && *it == c ? t.astralForms[it - t.astralKeys] : c;
}

// Most nodes have a handful of children, where a scan beats a search; the
// second characters of common first characters run into the hundreds.
std::uint32_t child(const ScriptTable& t, std::uint32_t node, char32_t label)
{
    const std::uint32_t first = t.nodeEdges[node];
    const std::uint32_t last = t.nodeEdges[node + 1];
    if (last - first > 8) {
        const std::uint16_t* it = std::lower_bound(t.edgeLabels + first, t.edgeLabels + last, label);
        return it != t.edgeLabels + last && *it == label ? t.edgeTargets[it - t.edgeLabels] : 0;
    }
    for (std::uint32_t e = first; e < last; ++e)
        if (t.edgeLabels[e] == label)
            return t.edgeTargets[e];
    return 0;
}

char32_t lookUp(const std::uint32_t* keys, const std::uint16_t* forms, std::size_t count, char32_t a, char32_t b)
{
    const std::uint32_t key = static_cast<std::uint32_t>(a) << 16 | static_cast<std::uint32_t>(b);
    const std::uint32_t* it = std::lower_bound(keys, keys + count, key);
    return it != keys + count && *it == key ? forms[it - keys] : 0;
}

// The form of a character no phrase covers: what its neighbours call for
// when they agree, else its default. Neighbours outside the run never call
// for anything, since a pair that does lies inside some phrase.
char32_t formBetween(const ScriptTable& t, std::u32string_view run, std::size_t s)
{
    const char32_t c = run[s];
    if (!isAmbiguous(t, c))
        return t.defaults[c];
    const char32_t fromBefore = s > 0 ? lookUp(t.afterKeys, t.afterForms, t.afterCount, run[s - 1], c) : 0;
    const char32_t fromAfter = s + 1 < run.size() ? lookUp(t.beforeKeys, t.beforeForms, t.beforeCount, c, run[s + 1]) : 0;
    if (fromBefore != 0 && fromAfter != 0 && fromBefore != fromAfter)
        return t.defaults[c];
    return fromBefore != 0 ? fromBefore : fromAfter != 0 ? fromAfter : t.defaults[c];
}

// The neighbours of text[i] that weighing reads.
char32_t beforeOf(std::u32string_view text, std::size_t i, const Neighbours& around)
{
    return i > 0 ? text[i - 1] : around.before;
}

char32_t afterOf(std::u32string_view text, std::size_t i, const Neighbours& around)
{
    return i + 1 < text.size() ? text[i + 1] : around.after;
}

char32_t classicalForm(const ClassicalTable& k, std::u32string_view text, std::size_t i, const Neighbours& around,
                       char32_t modernForm, bool fromPhrase)
{
    const char32_t before = beforeOf(text, i, around);
    return detail::chosen(detail::weigh(k, before, text[i], afterOf(text, i, around), modernForm), fromPhrase);
}

// The form of the character run[s] = text[start + s] that no phrase covers,
// alone or in a common word.
char32_t formOutsidePhrases(const ScriptTable& t, const ClassicalTable* classical, std::u32string_view text,
                            const Neighbours& around, std::size_t start, std::u32string_view run, std::size_t s,
                            bool alone)
{
    const char32_t modernForm = alone ? formBetween(t, run, s) : t.defaults[run[s]];
    if (classical != nullptr && detail::isWeighed(*classical, run[s]))
        return classicalForm(*classical, text, start + s, around, modernForm, false);
    return modernForm;
}

// The root has an edge for every first character of a word; its buckets
// leave a handful to scan.
std::uint32_t rootChild(const ScriptTable& t, char32_t label)
{
    for (std::uint32_t e = t.rootBuckets[label >> 4], end = t.rootBuckets[(label >> 4) + 1]; e < end; ++e)
        if (t.edgeLabels[e] == label)
            return t.edgeTargets[e];
    return 0;
}

struct Step {
    std::uint32_t cost;
    std::uint32_t segments;
    std::uint32_t length;
    std::uint32_t node; // the trie node of the word ending here, or 0 for a single character
};

// Segments text[start, end), a run of BMP characters all of whose
// neighbours may share a word, into out[0, end - start): lowest cost, then
// fewest segments, then the longest last word. No word crosses the run's
// ends, so the run segments as the whole text would there. Returns where the
// run's conversion is settled, from start: its end, or for a run cut short,
// the end of its last word that ends kSettledBefore before its end.
std::size_t segmentRun(const ScriptTable& t, const ClassicalTable* classical, std::u32string_view text,
                       const Neighbours& around, std::size_t start, std::size_t end, char32_t* out, bool cutShort)
{
    const std::u32string_view run = text.substr(start, end - start);
    thread_local std::vector<Step> best;
    const std::size_t m = run.size();
    best.assign(m + 1, Step{std::numeric_limits<std::uint32_t>::max(), 0, 0, 0});
    best[0].cost = 0;
    for (std::size_t s = 0; s < m; ++s) {
        const Step from = best[s];
        auto relax = [&](std::size_t length, std::uint32_t cost, std::uint32_t node) {
            Step& b = best[s + length];
            const Step candidate{from.cost + cost, from.segments + 1, static_cast<std::uint32_t>(length), node};
            if (candidate.cost < b.cost || (candidate.cost == b.cost && candidate.segments < b.segments)
                || (candidate.cost == b.cost && candidate.segments == b.segments && candidate.length > b.length))
                b = candidate;
        };
        relax(1, t.charCosts[run[s]], 0);
        std::uint32_t node = rootChild(t, run[s]);
        for (std::size_t length = 2; node != 0 && s + length <= m; ++length) {
            node = child(t, node, run[s + length - 1]);
            if (node != 0 && t.nodeCost[node] != 0)
                relax(length, t.nodeCost[node], node);
        }
    }
    std::size_t settled = cutShort ? 0 : m;
    for (std::size_t e = m; e > 0;) {
        const Step& b = best[e];
        const std::size_t s = e - b.length;
        if (settled == 0 && e + kSettledBefore <= m)
            settled = e;
        if (b.node != 0 && t.nodePhrase[b.node] != 0) {
            std::copy_n(t.phraseForms + (t.nodePhrase[b.node] - 1), b.length, out + s);
            if (classical != nullptr)
                for (std::size_t i = s; i < e; ++i)
                    if (detail::isWeighed(*classical, run[i]))
                        out[i] = classicalForm(*classical, text, start + i, around, out[i], true);
        }
        else if (b.node != 0)
            for (std::size_t i = s; i < e; ++i)
                out[i] = formOutsidePhrases(t, classical, text, around, start, run, i, false);
        else
            out[s] = formOutsidePhrases(t, classical, text, around, start, run, s, true);
        e = s;
    }
    return settled == 0 ? m : settled;
}

} // namespace

std::size_t lastSettledWordEnd(Script target, std::u32string_view text)
{
    const ScriptTable& t = target == Script::Traditional ? detail::kToTraditional : detail::kToSimplified;
    std::size_t start = text.size();
    while (start > 0 && text.size() - start < kMaxRun && text[start - 1] <= 0xFFFF
           && (start == text.size() || mayBeInPhrase(t, text[start - 1], text[start])))
        --start;
    thread_local std::u32string forms;
    forms.resize(text.size() - start);
    const std::size_t settled = segmentRun(t, nullptr, text, {}, start, text.size(), forms.data(), true);
    return settled == text.size() - start ? 0 : start + settled;
}

void mapScript(Script target, std::u32string_view text, char32_t* out, Usage usage, Neighbours around)
{
    const ScriptTable& t = target == Script::Traditional ? detail::kToTraditional : detail::kToSimplified;
    const ClassicalTable* classical
        = target == Script::Traditional && usage == Usage::Classical ? &detail::kClassical : nullptr;
    const std::size_t n = text.size();
    // Where the last run cut short settled: what lies before stays as it is.
    std::size_t floor = 0;
    for (std::size_t i = 0; i < n;) {
        const char32_t c = text[i];
        if (c > 0xFFFF) {
            out[i++] = astralForm(t, c);
            continue;
        }
        out[i] = t.defaults[c];
        if (!(isAmbiguous(t, c) && mayTakeOtherForm(t, text, i))) {
            if (classical == nullptr || !detail::isWeighed(*classical, c)) {
                ++i;
                continue;
            }
            const ClassicalChoice choice
                = classicalChoice(beforeOf(text, i, around), c, afterOf(text, i, around));
            if (!choice.needsSegmentation) {
                out[i] = choice.form;
                ++i;
                continue;
            }
        }
        std::size_t lo = i;
        while (lo > floor && i - lo < kMaxRun / 2 && mayBeInPhrase(t, text[lo - 1], text[lo]))
            --lo;
        std::size_t hi = i + 1;
        while (hi < n && hi - lo < kMaxRun && mayBeInPhrase(t, text[hi - 1], text[hi]))
            ++hi;
        const bool cutShort = hi < n && mayBeInPhrase(t, text[hi - 1], text[hi]);
        i = lo + segmentRun(t, classical, text, around, lo, hi, out + lo, cutShort);
        floor = cutShort ? i : floor;
    }
}

} // namespace nls
