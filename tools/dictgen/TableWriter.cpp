#include "TableWriter.h"

#include "../../src/platform/nls/ScriptTable.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace dictgen {

namespace {

struct CompiledDirection {
    std::vector<std::uint16_t> defaults = std::vector<std::uint16_t>(0x10000);
    std::vector<std::uint64_t> ambiguous = std::vector<std::uint64_t>(0x10000 / 64);
    std::vector<std::uint64_t> inPhrases = std::vector<std::uint64_t>(0x10000 / 64);
    std::vector<std::uint8_t> charCosts = std::vector<std::uint8_t>(0x10000);
    std::vector<std::uint8_t> nodeCost;
    std::vector<std::uint32_t> rootBuckets;
    std::vector<std::uint32_t> astralKeys, astralForms;
    std::vector<std::uint64_t> pairBits = std::vector<std::uint64_t>(nls::detail::kPairFilterSlots / 32);
    std::vector<std::uint32_t> nodeEdges, nodePhrase, edgeTargets;
    std::vector<std::uint16_t> edgeLabels, phraseForms;
    std::vector<std::uint32_t> afterKeys, beforeKeys;
    std::vector<std::uint16_t> afterForms, beforeForms;
};

// Sorted 32-bit keys for the runtime's binary search; every pair is BMP.
void compileContext(const std::unordered_map<std::uint64_t, char32_t>& forms, std::vector<std::uint32_t>& keys,
                    std::vector<std::uint16_t>& values)
{
    std::map<std::uint32_t, char32_t> sorted;
    for (const auto& [pair, form] : forms)
        sorted[static_cast<std::uint32_t>((pair >> 32) << 16 | (pair & 0xFFFF))] = form;
    for (const auto& [key, form] : sorted) {
        keys.push_back(key);
        values.push_back(static_cast<std::uint16_t>(form));
    }
}

void setPair(std::vector<std::uint64_t>& pairBits, char32_t a, char32_t b, unsigned bits)
{
    const auto slot = nls::detail::pairSlot(a, b);
    pairBits[slot / 32] |= std::uint64_t{bits} << (slot % 32 * 2);
}

CompiledDirection compile(const DirectionModel& model)
{
    CompiledDirection d;
    for (char32_t c = 0; c < 0x10000; ++c)
        d.defaults[c] = static_cast<std::uint16_t>(c);
    std::map<char32_t, char32_t> astral;
    for (const auto& [c, forms] : model.forms) {
        if (c >= 0x10000) {
            astral[c] = forms.front();
            continue;
        }
        d.defaults[c] = static_cast<std::uint16_t>(forms.front());
        if (forms.size() > 1)
            d.ambiguous[c / 64] |= std::uint64_t{1} << (c % 64);
    }
    for (const auto& [c, form] : astral) {
        d.astralKeys.push_back(c);
        d.astralForms.push_back(form);
    }

    for (char32_t c = 0; c < 0x10000; ++c)
        d.charCosts[c] = model.charCost(c);

    // Build the trie with ordered children, then lay it out flat.
    std::vector<std::map<char32_t, std::uint32_t>> children(1);
    std::vector<std::uint32_t> phraseOf(1, 0);
    std::vector<std::uint8_t> costOf(1, 0);
    std::vector<std::pair<std::u32string, std::uint8_t>> words(model.wordCosts.begin(), model.wordCosts.end());
    std::sort(words.begin(), words.end());
    for (const auto& [key, cost] : words) {
        const auto phrase = model.phrases.find(key);
        std::u32string value = key;
        if (phrase != model.phrases.end())
            value = phrase->second;
        else
            for (auto& c : value)
                c = model.defaultForm(c);
        std::uint32_t node = 0;
        for (std::size_t i = 0; i < key.size(); ++i) {
            d.inPhrases[key[i] / 64] |= std::uint64_t{1} << (key[i] % 64);
            using nls::detail::kInPhrase;
            using nls::detail::kOverride;
            if (i > 0)
                setPair(d.pairBits, key[i - 1], key[i], kInPhrase);
            if (value[i] != model.defaultForm(key[i])) {
                if (i > 0)
                    setPair(d.pairBits, key[i - 1], key[i], kOverride);
                if (i + 1 < key.size())
                    setPair(d.pairBits, key[i], key[i + 1], kOverride);
            }
            auto [it, added] = children[node].emplace(key[i], static_cast<std::uint32_t>(children.size()));
            if (added) {
                children.emplace_back();
                phraseOf.push_back(0);
                costOf.push_back(0);
            }
            node = it->second;
        }
        costOf[node] = cost;
        if (phrase == model.phrases.end())
            continue;
        phraseOf[node] = static_cast<std::uint32_t>(d.phraseForms.size() + 1);
        for (char32_t c : value)
            d.phraseForms.push_back(static_cast<std::uint16_t>(c));
    }
    for (std::size_t node = 0; node < children.size(); ++node) {
        d.nodeEdges.push_back(static_cast<std::uint32_t>(d.edgeLabels.size()));
        d.nodePhrase.push_back(phraseOf[node]);
        d.nodeCost.push_back(costOf[node]);
        for (const auto& [label, target] : children[node]) {
            d.edgeLabels.push_back(static_cast<std::uint16_t>(label));
            d.edgeTargets.push_back(target);
        }
    }
    d.nodeEdges.push_back(static_cast<std::uint32_t>(d.edgeLabels.size()));

    // The root's edges are its first ones, sorted by label.
    for (std::size_t bucket = 0, e = 0; bucket <= nls::detail::kRootBuckets; ++bucket) {
        while (e < d.nodeEdges[1] && d.edgeLabels[e] >> 4 < bucket)
            ++e;
        d.rootBuckets.push_back(static_cast<std::uint32_t>(e));
    }

    compileContext(model.formAfter, d.afterKeys, d.afterForms);
    compileContext(model.formBefore, d.beforeKeys, d.beforeForms);
    // A pair learnt from running text lies in no phrase: it joins its two
    // characters all the same, so that the mapping sees both.
    for (const auto* context : {&model.formAfter, &model.formBefore}) {
        for (const auto& [pair, form] : *context) {
            const auto a = static_cast<char32_t>(pair >> 32);
            const auto b = static_cast<char32_t>(pair & 0xFFFFFFFF);
            setPair(d.pairBits, a, b, nls::detail::kInPhrase | nls::detail::kOverride);
            for (char32_t c : {a, b})
                d.inPhrases[c / 64] |= std::uint64_t{1} << (c % 64);
        }
    }
    return d;
}

template <typename T>
std::string printable(T value)
{
    if constexpr (std::is_signed_v<T>)
        return std::to_string(static_cast<long long>(value));
    else
        return std::to_string(static_cast<unsigned long long>(value)) + 'u';
}

template <typename T>
void writeArray(std::ostream& out, const char* type, const std::string& name, const std::vector<T>& values)
{
    out << "const " << type << ' ' << name << '[' << std::max<std::size_t>(values.size(), 1) << "] = {";
    for (std::size_t i = 0; i < values.size(); ++i)
        out << (i % 16 == 0 ? "\n" : "") << printable(values[i]) << ',';
    out << (values.empty() ? "0};\n" : "\n};\n");
}

void writeDirection(std::ostream& out, const std::string& name, const DirectionModel& model)
{
    const CompiledDirection d = compile(model);
    const std::string p = "k" + name;
    writeArray(out, "std::uint16_t", p + "Defaults", d.defaults);
    writeArray(out, "std::uint64_t", p + "Ambiguous", d.ambiguous);
    writeArray(out, "std::uint64_t", p + "InPhrases", d.inPhrases);
    writeArray(out, "std::uint8_t", p + "CharCosts", d.charCosts);
    writeArray(out, "std::uint32_t", p + "AstralKeys", d.astralKeys);
    writeArray(out, "std::uint32_t", p + "AstralForms", d.astralForms);
    writeArray(out, "std::uint64_t", p + "PairBits", d.pairBits);
    writeArray(out, "std::uint32_t", p + "NodeEdges", d.nodeEdges);
    writeArray(out, "std::uint32_t", p + "RootBuckets", d.rootBuckets);
    writeArray(out, "std::uint8_t", p + "NodeCost", d.nodeCost);
    writeArray(out, "std::uint32_t", p + "NodePhrase", d.nodePhrase);
    writeArray(out, "std::uint16_t", p + "EdgeLabels", d.edgeLabels);
    writeArray(out, "std::uint32_t", p + "EdgeTargets", d.edgeTargets);
    writeArray(out, "std::uint16_t", p + "PhraseForms", d.phraseForms);
    writeArray(out, "std::uint32_t", p + "AfterKeys", d.afterKeys);
    writeArray(out, "std::uint16_t", p + "AfterForms", d.afterForms);
    writeArray(out, "std::uint32_t", p + "BeforeKeys", d.beforeKeys);
    writeArray(out, "std::uint16_t", p + "BeforeForms", d.beforeForms);
    out << "} // namespace\n\nconst ScriptTable k" << name << " = {" << p << "Defaults, " << p << "Ambiguous, " << p << "InPhrases, " << p << "CharCosts, "
        << p << "AstralKeys, " << p << "AstralForms, " << d.astralKeys.size() << ", " << p << "PairBits, "
        << p << "NodeEdges, " << p << "RootBuckets, " << p << "NodeCost, " << p << "NodePhrase, " << p << "EdgeLabels, " << p << "EdgeTargets, " << p
        << "PhraseForms, " << p << "AfterKeys, " << p << "AfterForms, " << d.afterKeys.size() << ", " << p
        << "BeforeKeys, " << p << "BeforeForms, " << d.beforeKeys.size() << "};\n\nnamespace {\n";
}

// The runtime reads BMP pairs only; no key is 0, the empty slot.
void writeShifts(std::ostream& out, const std::string& name, const std::map<std::uint64_t, std::vector<int>>& shifts,
                 std::vector<std::int16_t>& all)
{
    using nls::detail::kShiftSlots;
    if (shifts.size() > kShiftSlots * 3 / 4)
        throw std::runtime_error("too many pairs for the hash table of shifts");
    std::vector<std::uint64_t> slots(kShiftSlots);
    std::vector<std::uint64_t> known(nls::detail::kKnownPairWords);
    for (const auto& [pair, weights] : shifts) {
        const auto a = static_cast<char32_t>(pair >> 32);
        const auto b = static_cast<char32_t>(pair & 0xFFFFFFFF);
        if (a > 0xFFFF || b > 0xFFFF)
            continue;
        const auto key = static_cast<std::uint32_t>(a << 16 | b);
        const std::uint32_t bit = nls::detail::knownPairBit(key);
        known[bit / 64] |= std::uint64_t{1} << (bit % 64);
        std::uint32_t slot = nls::detail::shiftSlot(key);
        while (slots[slot] != 0)
            slot = (slot + 1) % kShiftSlots;
        if (weights.size() == 2) {
            const auto half = [](int weight) { return std::uint64_t{static_cast<std::uint16_t>(weight)}; };
            slots[slot] = std::uint64_t{key} << 32 | half(weights[1]) << 16 | half(weights[0]);
            continue;
        }
        slots[slot] = std::uint64_t{key} << 32 | all.size();
        all.insert(all.end(), weights.begin(), weights.end());
    }
    writeArray(out, "std::uint64_t", "kClassical" + name + "Slots", slots);
    writeArray(out, "std::uint64_t", "kClassical" + name + "Known", known);
}

void writeClassical(std::ostream& out, const ClassicalModel& classical, const DirectionModel& toTraditional)
{
    auto bmpWeights = [](const std::map<char32_t, int>& weights) {
        std::vector<std::int8_t> table(0x10000);
        for (const auto& [c, weight] : weights)
            if (c <= 0xFFFF)
                table[c] = static_cast<std::int8_t>(weight);
        return table;
    };
    std::vector<std::uint64_t> weighed(0x10000 / 64);
    std::vector<std::uint16_t> forms;
    std::vector<std::uint32_t> charFirst;
    std::vector<std::int16_t> priors, shifts;
    std::vector<std::int8_t> startingForms;
    for (const auto& [c, f] : classical.forms) {
        if (f.size() > nls::detail::kMostClassicalForms)
            throw std::runtime_error("too many forms to weigh");
        weighed[c / 64] |= std::uint64_t{1} << (c % 64);
        charFirst.push_back(static_cast<std::uint32_t>(forms.size()));
        const auto starting = classical.startingForms.find(c);
        startingForms.push_back(static_cast<std::int8_t>(starting != classical.startingForms.end() ? starting->second : -1));
        for (std::size_t k = 0; k < f.size(); ++k) {
            forms.push_back(static_cast<std::uint16_t>(f[k]));
            priors.push_back(static_cast<std::int16_t>(classical.priors.at(c)[k]));
        }
    }
    charFirst.push_back(static_cast<std::uint32_t>(forms.size()));
    std::vector<std::uint16_t> weighedBefore;
    for (std::size_t word = 0, count = 0; word < weighed.size(); ++word) {
        weighedBefore.push_back(static_cast<std::uint16_t>(count));
        count += static_cast<std::size_t>(std::popcount(weighed[word]));
    }
    std::vector<std::uint64_t> phrasePairs(nls::detail::kPhrasePairWords);
    for (const auto& [key, value] : toTraditional.phrases)
        for (std::size_t i = 1; i < key.size(); ++i)
            if (key[i - 1] <= 0xFFFF && key[i] <= 0xFFFF
                && (classical.forms.count(key[i - 1]) != 0 || classical.forms.count(key[i]) != 0)) {
                const std::uint32_t bit = nls::detail::phrasePairBit(key[i - 1], key[i]);
                phrasePairs[bit / 64] |= std::uint64_t{1} << (bit % 64);
            }
    writeArray(out, "std::int8_t", "kClassicalReading", bmpWeights(classical.readingWeights));
    writeArray(out, "std::int8_t", "kClassicalProseReading", bmpWeights(classical.proseReadingWeights));
    writeArray(out, "std::uint64_t", "kClassicalWeighed", weighed);
    writeArray(out, "std::uint16_t", "kClassicalWeighedBefore", weighedBefore);
    writeArray(out, "std::uint64_t", "kClassicalPhrasePairs", phrasePairs);
    writeArray(out, "std::uint32_t", "kClassicalCharFirst", charFirst);
    writeArray(out, "std::uint16_t", "kClassicalForms", forms);
    writeArray(out, "std::int16_t", "kClassicalPriors", priors);
    writeArray(out, "std::int8_t", "kClassicalStartingForms", startingForms);
    writeShifts(out, "After", classical.after, shifts);
    writeShifts(out, "Before", classical.before, shifts);
    writeArray(out, "std::int16_t", "kClassicalShifts", shifts);
    out << "} // namespace\n\nconst ClassicalTable kClassical = {kClassicalReading, kClassicalProseReading, kClassicalWeighed, kClassicalWeighedBefore, "
           "kClassicalPhrasePairs, kClassicalCharFirst, kClassicalForms, kClassicalPriors, kClassicalStartingForms, kClassicalAfterSlots, "
           "kClassicalBeforeSlots, kClassicalShifts, kClassicalAfterKnown, kClassicalBeforeKnown};\n\nnamespace {\n";
}

} // namespace

void writeScriptTables(std::ostream& out, const ScriptModel& model, const ClassicalModel& classical)
{
    out << "// Generated by tamsel-dictgen from OpenCC's dictionary text and pair counts of running text. Do not edit.\n"
           "#include \"nls/ScriptTable.h\"\n\nnamespace nls::detail {\nnamespace {\n";
    writeDirection(out, "ToTraditional", model.toTraditional);
    writeDirection(out, "ToSimplified", model.toSimplified);
    writeClassical(out, classical, model.toTraditional);
    out << "} // namespace\n} // namespace nls::detail\n";
}

} // namespace dictgen
