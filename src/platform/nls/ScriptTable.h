#pragma once

#include <cstddef>
#include <cstdint>

// One direction of the script mapping, as the dictionary generator compiles it.
namespace nls::detail {

struct ScriptTable {
    const std::uint16_t* defaults;    // [0x10000]: each BMP character's default form
    const std::uint64_t* ambiguous;   // [0x10000 / 64]: set where a character has several forms
    const std::uint64_t* inPhrases;   // [0x10000 / 64]: set where a character occurs in some word of the trie
    const std::uint8_t* charCosts;    // [0x10000]: what a character alone costs the segmentation
    const std::uint32_t* astralKeys;  // sorted supplementary characters that have a counterpart
    const std::uint32_t* astralForms; // their forms
    std::size_t astralCount;
    // [kPairFilterSlots / 32]: two bits for each hashed pair of adjacent
    // characters. kInPhrase: the pair occurs inside a phrase. kOverride: a
    // phrase gives one of the two a form other than its default.
    const std::uint64_t* pairBits;
    // Trie of the words the segmentation knows: phrases, and common words
    // whose forms are their characters' defaults; node 0 is the root. Edges
    // of node k are [nodeEdges[k], nodeEdges[k + 1]), sorted by label. nodeCost[k] is what
    // the word ending at node k costs the segmentation, or 0 for no word.
    // nodePhrase[k] is 1 + the offset of a phrase's form in phraseForms, or 0.
    const std::uint32_t* nodeEdges;
    // [kRootBuckets + 1]: the root's edges whose labels share label >> 4 are
    // [rootBuckets[label >> 4], rootBuckets[(label >> 4) + 1]).
    const std::uint32_t* rootBuckets;
    const std::uint8_t* nodeCost;
    const std::uint32_t* nodePhrase;
    const std::uint16_t* edgeLabels;
    const std::uint32_t* edgeTargets;
    const std::uint16_t* phraseForms;
    // The form a character standing alone takes beside a neighbour: sorted
    // keys neighbour << 16 | character (after) and character << 16 | neighbour (before).
    const std::uint32_t* afterKeys;
    const std::uint16_t* afterForms;
    std::size_t afterCount;
    const std::uint32_t* beforeKeys;
    const std::uint16_t* beforeForms;
    std::size_t beforeCount;
};

inline constexpr std::size_t kRootBuckets = 0x10000 >> 4;
inline constexpr unsigned kPairFilterLog2 = 21;
inline constexpr std::size_t kPairFilterSlots = std::size_t{1} << kPairFilterLog2;
inline constexpr unsigned kInPhrase = 1;
inline constexpr unsigned kOverride = 2;

// A pair that is not in a phrase may share a slot with one that is; that
// only costs time.
constexpr std::uint32_t pairSlot(char32_t a, char32_t b)
{
    return ((static_cast<std::uint32_t>(a) << 16 | static_cast<std::uint32_t>(b)) * 0x9E3779B1u)
        >> (32 - kPairFilterLog2);
}

// The kInPhrase and kOverride bits of two BMP characters.
constexpr unsigned pairBitsBmp(const ScriptTable& t, char32_t a, char32_t b)
{
    const std::uint32_t slot = pairSlot(a, b);
    return (t.pairBits[slot >> 5] >> ((slot & 31) * 2)) & 3;
}

constexpr unsigned pairBits(const ScriptTable& t, char32_t a, char32_t b)
{
    return a <= 0xFFFF && b <= 0xFFFF ? pairBitsBmp(t, a, b) : 0;
}

// Classical usage towards traditional script. Weights are log-odds in
// sixteenths of a nat.
struct ClassicalTable {
    const std::int8_t* readingWeights; // [0x10000]: how much likelier verse writes a simplified character than modern text
    const std::int8_t* proseWeights;   // [0x10000]: the same for classical prose
    const std::uint64_t* weighed;      // [0x10000 / 64]: set where verse tells which of a character's forms to write
    const std::uint16_t* weighedBefore; // [0x10000 / 64]: how many weighed characters come before each 64 of weighed
    // [kPhrasePairWords]: a bit for each hashed pair of adjacent characters
    // in a phrase, one of the two weighed. Where neither pair around a
    // weighed character has it, no phrase covers the character, and unless
    // a pair gives it another form, its modern form is its default whatever
    // the segmentation: it needs none.
    const std::uint64_t* phrasePairs;
    // The forms of the k-th weighed character, counted in character order,
    // and their prior weights are [charFirst[k], charFirst[k + 1]) of forms
    // and priors.
    const std::uint32_t* charFirst;
    const std::uint16_t* forms;
    const std::int16_t* priors;
    // The k-th weighed character's form, by its index among its forms, that
    // starts sentences as a word of its own though another is likelier
    // overall (the pronoun 余), or -1: at a sentence's start, where the next
    // character favours it over that other form, the priors do not count.
    const std::int8_t* startingForms;
    // How a neighbour shifts the weights of a character's forms, in hash
    // tables of kShiftSlots slots (shiftSlot): keys neighbour << 16 |
    // character (after) and character << 16 | neighbour (before), each slot
    // key << 32 | where the key's shifts start in shifts, one for each form,
    // or 0 for none. A character of two forms, as most are, has its two
    // shifts in the slot itself instead, the second in the high half, so
    // that weighing it reads one slot.
    const std::uint64_t* afterSlots;
    const std::uint64_t* beforeSlots;
    const std::int16_t* shifts;
    // [kKnownPairWords]: a bit for each hashed key of afterSlots and of
    // beforeSlots, small enough for the processor's cache: most neighbours
    // of prose are none verse knows, and the bit spares their search.
    const std::uint64_t* afterKnown;
    const std::uint64_t* beforeKnown;
};

inline constexpr std::size_t kMostClassicalForms = 8;
inline constexpr unsigned kShiftSlotsLog2 = 16;
inline constexpr std::size_t kShiftSlots = std::size_t{1} << kShiftSlotsLog2;

// Where a key's search starts; it goes on to the next slot until the key or
// an empty slot.
constexpr std::uint32_t shiftSlot(std::uint32_t key)
{
    return (key * 0x9E3779B1u) >> (32 - kShiftSlotsLog2);
}
inline constexpr unsigned kKnownPairsLog2 = 19;
inline constexpr std::size_t kKnownPairWords = (std::size_t{1} << kKnownPairsLog2) / 64;

constexpr std::uint32_t knownPairBit(std::uint32_t key)
{
    return (key * 0x27D4EB2Fu) >> (32 - kKnownPairsLog2);
}
inline constexpr unsigned kPhrasePairsLog2 = 20;
inline constexpr std::size_t kPhrasePairWords = (std::size_t{1} << kPhrasePairsLog2) / 64;

constexpr std::uint32_t phrasePairBit(char32_t a, char32_t b)
{
    return ((static_cast<std::uint32_t>(a) << 16 | static_cast<std::uint32_t>(b)) * 0x2545F491u) >> (32 - kPhrasePairsLog2);
}
// In classical usage a phrase's form yields to one verse writes with at
// least these odds to it, in sixteenths of a nat: modern phrases (至於,
// 飢寒) read otherwise in verse.
inline constexpr int kOverrulePhrase = 16;
// Where verse knows neither neighbour of a character no phrase covers and
// writes its forms about as often (odds under 1.2 to one), the form modern
// usage gives stands: verse writes 薑 a little more often than 姜, which in
// 武姜 is a name. On Song poems left out of the counts classical usage
// converts as many lines right as without it.
inline constexpr int kTie = 3;

// Verse's counts write the start of a sentence, or of the text, as a full
// stop before its first character (。余, "I" more often than a sentence's
// start elsewhere is); the marks that end sentences and line ends all stand for it.
inline constexpr char32_t kSentenceStart = U'\u3002';
constexpr char32_t neighbourBefore(char32_t c)
{
    return c == U'\uFF1F' || c == U'\uFF01' || c == U'\uFF1B' || c == U'?' || c == U'!' || c == U';' || c == U'\n'
            || c == U'\r'
        ? kSentenceStart
        : c;
}

extern const ClassicalTable kClassical;
extern const ScriptTable kToTraditional;
extern const ScriptTable kToSimplified;

} // namespace nls::detail
