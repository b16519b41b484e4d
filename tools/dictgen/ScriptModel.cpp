#include "ScriptModel.h"

#include "Lexicon.h"
#include "OpenccSource.h"
#include "ReferenceMapper.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <set>
#include <vector>

namespace dictgen {

char32_t DirectionModel::defaultForm(char32_t c) const
{
    const auto it = forms.find(c);
    return it == forms.end() ? c : it->second.front();
}

bool DirectionModel::ambiguous(char32_t c) const
{
    const auto it = forms.find(c);
    return it != forms.end() && it->second.size() > 1;
}

std::uint8_t DirectionModel::charCost(char32_t c) const
{
    const auto it = charCosts.find(c);
    return it == charCosts.end() ? kUnknownCharCost : it->second;
}

char32_t DirectionModel::contextForm(char32_t before, char32_t c, char32_t after) const
{
    const auto a = formAfter.find(pairKey(before, c));
    const auto b = formBefore.find(pairKey(c, after));
    const char32_t fromBefore = a == formAfter.end() ? 0 : a->second;
    const char32_t fromAfter = b == formBefore.end() ? 0 : b->second;
    if (fromBefore != 0 && fromAfter != 0 && fromBefore != fromAfter)
        return defaultForm(c);
    return fromBefore != 0 ? fromBefore : fromAfter != 0 ? fromAfter : defaultForm(c);
}

void learnContext(DirectionModel& model)
{
    // Chosen by the cross-validation of tamsel-accuracy and a look at what
    // changes in running text: fewer votes start to misread function words.
    constexpr int kMinVotes = 4;
    constexpr double kShare = 0.8;
    std::unordered_map<std::uint64_t, std::unordered_map<char32_t, int>> after, before;
    for (const auto& [key, value] : model.phrases) {
        for (std::size_t i = 0; i < key.size(); ++i) {
            if (!model.ambiguous(key[i]))
                continue;
            if (i > 0)
                ++after[pairKey(key[i - 1], key[i])][value[i]];
            if (i + 1 < key.size())
                ++before[pairKey(key[i], key[i + 1])][value[i]];
        }
    }
    auto decide = [&](const auto& votes, auto& into, char32_t c, std::uint64_t pair) {
        int total = 0;
        std::pair<char32_t, int> best{0, 0};
        for (const auto& [form, n] : votes) {
            total += n;
            if (n > best.second || (n == best.second && form < best.first))
                best = {form, n};
        }
        if (best.first != model.defaultForm(c) && best.second >= kMinVotes && best.second >= kShare * total)
            into[pair] = best.first;
    };
    model.formAfter.clear();
    model.formBefore.clear();
    for (const auto& [pair, votes] : after)
        decide(votes, model.formAfter, static_cast<char32_t>(pair & 0xFFFFFFFF), pair);
    for (const auto& [pair, votes] : before)
        decide(votes, model.formBefore, static_cast<char32_t>(pair >> 32), pair);
}

namespace {

using CharMap = std::unordered_map<char32_t, std::vector<char32_t>>;

CharMap toCharMap(const std::vector<DictEntry>& entries)
{
    CharMap map;
    for (const auto& e : entries) {
        if (e.key.size() != 1)
            continue;
        auto& forms = map[e.key[0]];
        for (const auto& v : e.values)
            if (v.size() == 1 && std::find(forms.begin(), forms.end(), v[0]) == forms.end())
                forms.push_back(v[0]);
    }
    return map;
}

std::u32string mapChars(const CharMap& map, std::u32string text)
{
    for (auto& c : text)
        if (const auto it = map.find(c); it != map.end())
            c = it->second.front();
    return text;
}

// Phrases worth keeping: same length on both sides, CJK only (a byte below
// 0x80 never belongs to a phrase, so text can be cut there), BMP only.
bool usablePhrase(const std::u32string& key, const std::u32string& value)
{
    if (key.size() < 2 || key.size() != value.size())
        return false;
    for (std::size_t i = 0; i < key.size(); ++i)
        if (key[i] < 0x80 || key[i] > 0xFFFF || value[i] < 0x80 || value[i] > 0xFFFF)
            return false;
    return true;
}

class DirectionBuilder {
public:
    DirectionBuilder(const CodePageOracle& pages, bool preferBig5)
        : pages_(pages)
        , preferBig5_(preferBig5)
    {
    }

    // Sets a character's forms from raw candidates: forms the output code
    // page cannot carry are dropped and, towards traditional, forms BIG5
    // holds come first and push out those it lacks.
    void setForms(char32_t c, const std::vector<char32_t>& candidates)
    {
        std::vector<char32_t> kept;
        for (char32_t f : candidates)
            if (pages_.gbk(f) && std::find(kept.begin(), kept.end(), f) == kept.end())
                kept.push_back(f);
        if (preferBig5_ && std::any_of(kept.begin(), kept.end(), [&](char32_t f) { return pages_.big5(f); }))
            std::erase_if(kept, [&](char32_t f) { return !pages_.big5(f); });
        if (kept.empty() || (kept.size() == 1 && kept[0] == c))
            return;
        model_.forms[c] = std::move(kept);
    }

    // Adds a phrase unless one with that key is there already. With
    // mayAddForms (curated data in this direction), a form the phrase asks for
    // becomes one of the character's forms when it is acceptable; any other
    // form the phrase asks for falls back to the character's default.
    void addPhrase(const std::u32string& key, std::u32string value, bool mayAddForms)
    {
        if (!usablePhrase(key, value) || model_.phrases.count(key))
            return;
        for (std::size_t i = 0; i < key.size(); ++i)
            if (!(isForm(key[i], value[i]) || (mayAddForms && acceptForm(key[i], value[i]))))
                value[i] = model_.defaultForm(key[i]);
        model_.longestPhrase = std::max(model_.longestPhrase, key.size());
        model_.phrases.emplace(key, std::move(value));
    }

    DirectionModel take() { return std::move(model_); }
    const DirectionModel& model() const { return model_; }

private:
    bool isForm(char32_t c, char32_t form) const
    {
        const auto it = model_.forms.find(c);
        if (it == model_.forms.end())
            return form == c;
        return std::find(it->second.begin(), it->second.end(), form) != it->second.end();
    }

    bool acceptForm(char32_t c, char32_t form)
    {
        const auto it = model_.forms.find(c);
        if (it == model_.forms.end()) {
            if (form == c)
                return true;
            if (!acceptable(c, form, pages_.big5(c)))
                return false;
            model_.forms[c] = {c, form};
            return true;
        }
        auto& forms = it->second;
        if (std::find(forms.begin(), forms.end(), form) != forms.end())
            return true;
        const bool big5Default = pages_.big5(forms.front());
        if (!acceptable(c, form, big5Default))
            return false;
        forms.push_back(form);
        return true;
    }

    bool acceptable(char32_t, char32_t form, bool big5Required) const
    {
        return pages_.gbk(form) && (!preferBig5_ || !big5Required || pages_.big5(form));
    }

    const CodePageOracle& pages_;
    bool preferBig5_;
    DirectionModel model_;
};

struct Sources {
    std::vector<DictEntry> stCharacters, stPhrases, tsCharacters, tsPhrases;
    std::vector<DictEntry> twVariants, twVariantsPhrases, twVariantsRevPhrases;
};

Sources readSources(const std::string& dir)
{
    auto read = [&](const char* name) { return readOpenccDictionary(dir + "/" + name + ".txt"); };
    return {read("STCharacters"), read("STPhrases"), read("TSCharacters"), read("TSPhrases"),
            read("TWVariants"), read("TWVariantsPhrases"), read("TWVariantsRevPhrases")};
}

// Taiwan's standard forms (為 著 裡 群 眾 麵 吃) are the ones BIG5 carries.
DirectionModel buildToTraditional(const Sources& src, const CodePageOracle& pages)
{
    const CharMap tw = toCharMap(src.twVariants);
    std::set<std::u32string> keepStandard;
    for (const auto& e : src.twVariantsPhrases)
        keepStandard.insert(e.key);
    auto toTaiwan = [&](const std::u32string& text) {
        return keepStandard.count(text) ? text : mapChars(tw, text);
    };

    // A character that OpenCC's standard keeps as it is may still have a
    // Taiwan form of its own (着 -> 著).
    CharMap standard = toCharMap(src.stCharacters);
    for (const auto& [c, forms] : tw)
        standard.emplace(c, std::vector<char32_t>{c});

    DirectionBuilder b(pages, true);
    for (const auto& [c, forms] : standard) {
        std::vector<char32_t> candidates;
        for (char32_t f : forms)
            candidates.push_back(toTaiwan(std::u32string(1, f))[0]);
        b.setForms(c, candidates);
    }
    for (const auto& e : src.stPhrases)
        b.addPhrase(e.key, toTaiwan(e.values.front()), true);
    for (const auto& e : src.tsPhrases)
        b.addPhrase(e.values.front(), toTaiwan(e.key), false);
    return b.take();
}

// Reads either standard: Taiwan's forms go through their OpenCC standard
// counterpart first, as OpenCC's tw2s does.
DirectionModel buildToSimplified(const Sources& src, const CodePageOracle& pages)
{
    const CharMap ts = toCharMap(src.tsCharacters);
    const CharMap tw = toCharMap(src.twVariants);
    CharMap twReverse;
    for (const auto& [standard, forms] : tw)
        for (char32_t f : forms)
            if (f != standard)
                twReverse[f].push_back(standard);

    auto simplifiedForms = [&](char32_t c) {
        const auto it = ts.find(c);
        return it == ts.end() ? std::vector<char32_t>{c} : it->second;
    };

    DirectionBuilder b(pages, false);
    std::set<char32_t> chars;
    for (const auto& [c, forms] : ts)
        chars.insert(c);
    for (const auto& [c, standards] : twReverse)
        chars.insert(c);
    for (char32_t c : chars) {
        std::vector<char32_t> candidates;
        if (const auto it = twReverse.find(c); it != twReverse.end())
            for (char32_t standard : it->second)
                for (char32_t f : simplifiedForms(standard))
                    candidates.push_back(f);
        for (char32_t f : simplifiedForms(c))
            candidates.push_back(f);
        b.setForms(c, candidates);
    }

    for (const auto& e : src.tsPhrases) {
        b.addPhrase(e.key, e.values.front(), true);
        b.addPhrase(mapChars(tw, e.key), e.values.front(), true);
    }
    for (const auto& e : src.twVariantsRevPhrases)
        b.addPhrase(e.key, mapChars(ts, e.values.front()), true);

    // The simplified-to-traditional phrases read backwards. Where several
    // simplified phrases share one traditional form, the one that simplifies
    // the most characters is the simplified text.
    std::unordered_map<std::u32string, std::u32string> reverse;
    auto changed = [](const std::u32string& a, const std::u32string& b) {
        std::size_t n = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
            n += a[i] != b[i];
        return n;
    };
    for (const auto& e : src.stPhrases) {
        for (const auto& t : e.values) {
            for (const auto& key : {t, mapChars(tw, t)}) {
                auto [it, added] = reverse.emplace(key, e.key);
                if (!added && changed(key, e.key) > changed(key, it->second))
                    it->second = e.key;
            }
        }
    }
    std::vector<std::pair<std::u32string, std::u32string>> ordered(reverse.begin(), reverse.end());
    std::sort(ordered.begin(), ordered.end());
    for (const auto& [key, value] : ordered)
        b.addPhrase(key, value, false);
    return b.take();
}

// The median of how much more ICU's cost of a phrase's output is than that
// of its input, over the phrases that change a form and whose both forms ICU
// knows.
int scriptGap(const DirectionModel& model, const Lexicon& lexicon)
{
    std::vector<int> gaps;
    for (const auto& [key, value] : model.phrases) {
        const auto in = lexicon.costs.find(key);
        const auto out = lexicon.costs.find(value);
        if (key != value && in != lexicon.costs.end() && out != lexicon.costs.end())
            gaps.push_back(out->second - in->second);
    }
    if (gaps.empty())
        return 0;
    std::nth_element(gaps.begin(), gaps.begin() + static_cast<std::ptrdiff_t>(gaps.size() / 2), gaps.end());
    return gaps[gaps.size() / 2];
}

// Costs from the lexicon: of single characters, of phrases, and of the
// common words of the text's own script (inScript) up to kLongestWord
// characters whose forms are their characters' defaults. Longer or rarer
// words would cost table space for little gain.
void addCosts(DirectionModel& model, const Lexicon& lexicon, const std::function<bool(char32_t)>& inScript)
{
    constexpr std::size_t kLongestWord = 3;
    constexpr int kRarestWord = 125;
    auto clamp = [](int cost) { return static_cast<std::uint8_t>(std::clamp(cost, 1, 255)); };
    for (const auto& [word, cost] : lexicon.costs)
        if (word.size() == 1)
            model.charCosts[word[0]] = clamp(cost);
    // ICU lists words of both scripts: where it knows the phrase's output
    // too, that says how common this reading of the input is (合并 reads 合併
    // more often than 并不 reads 並不), so the cost is the mean of both. Its
    // costs count traditional words as rarer, so the output's cost is first
    // brought back by the usual gap between a word's two forms: a common
    // reading (发送 → 發送) must not cost more than a phrase whose output ICU
    // does not know (被发 → 被髮).
    const int gap = scriptGap(model, lexicon);
    for (const auto& [key, value] : model.phrases) {
        const auto in = lexicon.costs.find(key);
        const auto out = lexicon.costs.find(value);
        if (in == lexicon.costs.end())
            model.wordCosts[key] = phraseCost(key.size());
        else if (out == lexicon.costs.end() || key == value)
            model.wordCosts[key] = clamp(in->second);
        else
            model.wordCosts[key] = clamp((in->second + out->second - gap + 1) / 2);
    }
    std::vector<std::pair<std::u32string, std::uint8_t>> words;
    for (const auto& [word, cost] : lexicon.costs) {
        if (word.size() < 2 || word.size() > kLongestWord || cost > kRarestWord || model.phrases.count(word)
            || !std::all_of(word.begin(), word.end(), inScript))
            continue;
        std::u32string defaults = word;
        for (auto& c : defaults)
            c = model.defaultForm(c);
        if (referenceMap(model, word) == defaults)
            words.emplace_back(word, clamp(cost));
    }
    for (const auto& [word, cost] : words)
        model.wordCosts.emplace(word, cost);

    // A phrase standing alone must read as itself: it costs less than any
    // other way to segment its own characters. Shorter phrases first, since
    // longer ones are segmented with them.
    std::vector<const std::u32string*> phrases;
    for (const auto& [key, value] : model.phrases)
        phrases.push_back(&key);
    std::sort(phrases.begin(), phrases.end(), [](const auto* a, const auto* b) {
        return a->size() != b->size() ? a->size() < b->size() : *a < *b;
    });
    for (const std::u32string* key : phrases) {
        const std::size_t n = key->size();
        std::vector<int> cheapest(n + 1, std::numeric_limits<int>::max());
        cheapest[0] = 0;
        for (std::size_t s = 0; s < n; ++s) {
            cheapest[s + 1] = std::min(cheapest[s + 1], cheapest[s] + model.charCost((*key)[s]));
            for (std::size_t len = 2; s + len <= n && len < n; ++len)
                if (const auto it = model.wordCosts.find(key->substr(s, len)); it != model.wordCosts.end())
                    cheapest[s + len] = std::min(cheapest[s + len], cheapest[s] + it->second);
        }
        std::uint8_t& cost = model.wordCosts[*key];
        if (cheapest[n] <= cost)
            cost = clamp(cheapest[n] - 1);
    }
}

} // namespace

ScriptModel buildScriptModel(const std::string& openccDir, const CodePageOracle& pages)
{
    const Sources src = readSources(openccDir);
    ScriptModel model{buildToTraditional(src, pages), buildToSimplified(src, pages)};
    const Lexicon lexicon = readIcuLexicon();
    learnContext(model.toTraditional);
    learnContext(model.toSimplified);
    // Simplified text holds characters that simplifying leaves as they are; traditional text likewise.
    const DirectionModel& simplify = model.toSimplified;
    const DirectionModel& makeTraditional = model.toTraditional;
    addCosts(model.toTraditional, lexicon, [&](char32_t c) { return simplify.defaultForm(c) == c; });
    addCosts(model.toSimplified, lexicon, [&](char32_t c) { return makeTraditional.defaultForm(c) == c; });
    return model;
}

} // namespace dictgen
