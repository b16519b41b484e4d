// tamsel-fastgen OUTPUT.cpp
// Runs the conversion chain on every byte and byte pair of each direction and
// writes what it gives as the fast path's per-character tables, so that the
// fast path agrees with the chain by construction.
#include "ConversionChain.h"
#include "FastTable.h"
#include "nls/ScriptTable.h"

#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using conversion::Route;
using conversion::detail::fastSignature;

bool hasBit(const std::uint64_t* bits, char32_t c)
{
    return c < 0x10000 && ((bits[c >> 6] >> (c & 63)) & 1);
}

const nls::detail::ScriptTable& scriptTable(const Route& route)
{
    return route.script == nls::Script::Traditional ? nls::detail::kToTraditional : nls::detail::kToSimplified;
}

// The character the table keeps for the bytes, and how many of them it takes.
struct Decoded {
    char32_t character;
    std::size_t consumed;
};

Decoded decodeFirst(const Route& route, const std::string& bytes)
{
    std::u32string chars;
    conversion::decodeForScript(route, bytes, chars);
    if (chars.empty() || chars[0] > 0xFFFF)
        throw std::runtime_error("bytes decode to no character of the BMP");
    return {chars[0], chars.size() == 1 && bytes.size() == 2 ? 2u : 1u};
}

std::string pairBytes(unsigned b, unsigned next)
{
    return {static_cast<char>(b), static_cast<char>(next)};
}

// Calls mark(a, b) for every pair of neighbours in a phrase where the phrase
// gives one of the two a form other than its default, and for every pair
// whose one character takes another form beside the other: the pairs the
// script table's filter marks kOverride, without the filter's collisions.
template <typename Mark>
void forEachOverridePair(const nls::detail::ScriptTable& t, Mark mark)
{
    struct Visit {
        std::uint32_t node;
        std::u32string key;
    };
    std::vector<Visit> pending{{0, {}}};
    while (!pending.empty()) {
        const Visit visit = std::move(pending.back());
        pending.pop_back();
        if (const std::uint32_t phrase = t.nodePhrase[visit.node]; phrase != 0) {
            const std::u32string& key = visit.key;
            for (std::size_t i = 0; i < key.size(); ++i) {
                if (t.phraseForms[phrase - 1 + i] == t.defaults[key[i]])
                    continue;
                if (i > 0)
                    mark(key[i - 1], key[i]);
                if (i + 1 < key.size())
                    mark(key[i], key[i + 1]);
            }
        }
        for (std::uint32_t e = t.nodeEdges[visit.node]; e < t.nodeEdges[visit.node + 1]; ++e)
            pending.push_back({t.edgeTargets[e], visit.key + char32_t(t.edgeLabels[e])});
    }
    for (std::size_t i = 0; i < t.afterCount; ++i)
        mark(t.afterKeys[i] >> 16, t.afterKeys[i] & 0xFFFF);
    for (std::size_t i = 0; i < t.beforeCount; ++i)
        mark(t.beforeKeys[i] >> 16, t.beforeKeys[i] & 0xFFFF);
}

// For each character, the signatures of the characters that may follow it
// in a pair that gives one of the two another form. The fast path probes
// the pair filter only for these: a pair the filter marks only by a
// collision gives the default forms the fast path writes anyway.
std::vector<std::uint64_t> followerBits(const Route& route)
{
    const auto& script = scriptTable(route);
    std::vector<std::uint64_t> bits(0x10000);
    forEachOverridePair(script, [&](char32_t a, char32_t b) {
        bits[a] |= std::uint64_t{1} << fastSignature(b, hasBit(script.ambiguous, b));
    });
    return bits;
}

// The bitmap of the pairs that give one of the two another form, as
// mayChangeForms reads it.
void writeOverridePairs(std::ostream& out, const char* name, const nls::detail::ScriptTable& script)
{
    using namespace conversion::detail;
    std::vector<std::uint64_t> bits(kOverridePairWords);
    forEachOverridePair(script, [&](char32_t a, char32_t b) {
        const std::uint32_t bit = overridePairBit(a, b);
        bits[bit >> 6] |= std::uint64_t{1} << (bit & 63);
    });
    out << "const std::uint64_t " << name << "[kOverridePairWords] = {";
    for (std::size_t i = 0; i < bits.size(); ++i)
        out << (i % 8 == 0 ? "\n" : "") << bits[i] << "u,";
    out << "};\n";
}

// Writes the entry of the character that bytes start with; returns whether
// it grows: one byte that becomes two.
// The followers bits of each character, and the different sets of them,
// each once, kAlwaysLook alone first, with where each is.
struct Followers {
    std::vector<std::uint64_t> bits; // by character
    std::vector<std::uint64_t> sets;
    std::map<std::uint64_t, unsigned> setIndex;

    explicit Followers(const Route& route) : bits(followerBits(route))
    {
        add(conversion::detail::kAlwaysLook);
        for (std::uint64_t& b : bits)
            add(b |= conversion::detail::kAlwaysLook);
    }

    void add(std::uint64_t set)
    {
        if (setIndex.emplace(set, static_cast<unsigned>(sets.size())).second)
            sets.push_back(set);
    }

    unsigned indexOf(char32_t c, bool isolated) const
    {
        return isolated ? 0 : setIndex.at(bits[c]);
    }
};

bool writeEntry(std::ostream& out, const Route& route, const Followers& followers, const std::string& bytes)
{
    using namespace conversion::detail;
    const Decoded decoded = decodeFirst(route, bytes);
    const std::string converted = conversion::convertByChain(route, bytes.substr(0, decoded.consumed));
    if (converted.empty() || converted.size() > 2)
        throw std::runtime_error("a character converts to more than two bytes");
    const char32_t c = decoded.character;
    const bool isolated = !hasBit(scriptTable(route).inPhrases, c);
    const bool ambiguous = hasBit(scriptTable(route).ambiguous, c);
    const unsigned flags = (converted.size() == 2 ? kTwoBytesOut : 0) | (decoded.consumed == 1 ? kOneByteIn : 0)
        | (ambiguous ? kAmbiguous : 0) | (isolated ? kIsolated : 0);
    const auto byte = [&](std::size_t i) { return i < converted.size() ? unsigned(static_cast<unsigned char>(converted[i])) : 0u; };
    const unsigned signature = decoded.consumed == 1 ? kOneByteSignature : fastSignature(c, ambiguous);
    out << "{" << unsigned(c) << ",{" << byte(0) << "," << byte(1) << "}," << flags << "," << signature << ","
        << followers.indexOf(c, isolated) << "},";
    return converted.size() > decoded.consumed;
}

// The fast path counts one byte value to know how much a text can grow.
void noteGrowingByte(unsigned& growingByte, unsigned byte)
{
    if (growingByte != 0 && growingByte != byte)
        throw std::runtime_error("characters of two lead bytes grow");
    growingByte = byte;
}

void writeTable(std::ostream& out, const std::string& name, const Route& route, const char* overridePairs)
{
    const Followers followers(route);
    if (followers.sets.size() > 0x10000)
        throw std::runtime_error("too many sets of followers bits");
    out << "const std::uint64_t " << name << "FollowerSets[] = {";
    for (std::size_t i = 0; i < followers.sets.size(); ++i)
        out << (i % 8 == 0 ? "\n" : "") << followers.sets[i] << "u,";
    out << "};\n";
    unsigned growingByte = 0;
    out << "const FastTable " << name << " = {\n{";
    for (unsigned b = 0x80; b < 0x100; ++b) {
        const std::string last(1, static_cast<char>(b));
        // The fast path relies on this: no phrase holds a last lone byte.
        if (hasBit(scriptTable(route).inPhrases, decodeFirst(route, last).character))
            throw std::runtime_error("a lone byte decodes to a character phrases hold");
        if (writeEntry(out, route, followers, last))
            noteGrowingByte(growingByte, b);
    }
    out << "},\n{";
    for (unsigned b = 0x80; b < 0x100; ++b) {
        for (unsigned next = 0; next < 0x100; ++next)
            if (writeEntry(out, route, followers, pairBytes(b, next)))
                noteGrowingByte(growingByte, b);
        out << "\n";
    }
    out << "},\n" << growingByte << ", " << overridePairs << ", " << name << "FollowerSets, false};\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: tamsel-fastgen OUTPUT.cpp\n";
        return 2;
    }
    try {
        std::ofstream out(argv[1]);
        out << "// Generated by tamsel-fastgen from the conversion chain. Do not edit.\n"
               "#include \"FastTable.h\"\n\nnamespace conversion::detail {\n";
        writeOverridePairs(out, "kToTraditionalOverridePairs", nls::detail::kToTraditional);
        writeOverridePairs(out, "kToSimplifiedOverridePairs", nls::detail::kToSimplified);
        writeTable(out, "kSimplifiedToTraditionalTable", conversion::kSimplifiedToTraditional, "kToTraditionalOverridePairs");
        writeTable(out, "kTraditionalToSimplifiedTable", conversion::kTraditionalToSimplified, "kToSimplifiedOverridePairs");
        writeTable(out, "kBig5ToSimplifiedTable", conversion::kBig5ToSimplified, "kToSimplifiedOverridePairs");
        writeTable(out, "kSimplifiedToBig5Table", conversion::kSimplifiedToBig5, "kToTraditionalOverridePairs");
        out << "} // namespace conversion::detail\n";
        out.close();
        if (!out) {
            std::cerr << "tamsel-fastgen: cannot write " << argv[1] << '\n';
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "tamsel-fastgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
