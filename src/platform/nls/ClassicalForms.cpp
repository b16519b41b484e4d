#include "nls/ClassicalForms.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace nls::detail {

namespace {

bool inWeighedPhrasePair(const ClassicalTable& k, char32_t a, char32_t b)
{
    const std::uint32_t bit = phrasePairBit(a, b);
    return a <= 0xFFFF && b <= 0xFFFF && ((k.phrasePairs[bit >> 6] >> (bit & 63)) & 1);
}

// Bits set, without the call std::popcount becomes where the processor's
// instruction is not assumed.
std::size_t bitsSet(std::uint64_t x)
{
    x -= (x >> 1) & 0x5555555555555555u;
    x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<std::size_t>((x * 0x0101010101010101u) >> 56);
}

// Where the weighed character c's forms and priors start in forms and priors.
std::size_t weighedIndex(const ClassicalTable& k, char32_t c)
{
    const std::uint64_t below = k.weighed[c >> 6] & ((std::uint64_t{1} << (c & 63)) - 1);
    return k.weighedBefore[c >> 6] + bitsSet(below);
}

// The neighbour before, as verse's counts write it: the start of a
// sentence, or of the text, as kSentenceStart.
char32_t readBefore(char32_t before)
{
    return before == kNoNeighbour ? kSentenceStart : neighbourBefore(before);
}

// False where the shift table surely does not hold the pair.
bool mayBeKnown(const std::uint64_t* known, char32_t a, char32_t b)
{
    const std::uint32_t bit = knownPairBit(static_cast<std::uint32_t>(a) << 16 | static_cast<std::uint32_t>(b));
    return (known[bit >> 6] >> (bit & 63)) & 1;
}

// Writes to shifts how the pair shifts the weights of its character's
// forms; false where verse's counts do not know it.
bool shiftsOf(const ClassicalTable& k, const std::uint64_t* slots, const std::uint64_t* known, char32_t a, char32_t b,
              std::uint32_t forms, std::int16_t* shifts)
{
    if (!mayBeKnown(known, a, b))
        return false;
    const std::uint32_t key = static_cast<std::uint32_t>(a) << 16 | static_cast<std::uint32_t>(b);
    for (std::uint32_t slot = shiftSlot(key);; slot = (slot + 1) % kShiftSlots) {
        const std::uint64_t entry = slots[slot];
        if (entry == 0)
            return false;
        if (entry >> 32 != key)
            continue;
        if (forms == 2) {
            shifts[0] = static_cast<std::int16_t>(entry & 0xFFFF);
            shifts[1] = static_cast<std::int16_t>(entry >> 16 & 0xFFFF);
        } else {
            std::copy_n(k.shifts + static_cast<std::uint32_t>(entry), forms, shifts);
        }
        return true;
    }
}

void addShifts(const std::int16_t* shifts, int* score, std::uint32_t forms)
{
    for (std::uint32_t f = 0; f < forms; ++f)
        score[f] += shifts[f];
}

// Where a weighed character's forms and priors are, and which of them is
// its default form, or -1 where none is.
struct WeighedForms {
    std::size_t index;
    std::uint32_t first;
    std::uint32_t count;
    int defaultForm;
};

WeighedForms weighedForms(const ClassicalTable& k, char32_t c)
{
    const std::size_t index = weighedIndex(k, c);
    const std::uint32_t first = k.charFirst[index];
    const std::uint32_t count = k.charFirst[index + 1] - first;
    const std::uint16_t* found = std::find(k.forms + first, k.forms + first + count, kToTraditional.defaults[c]);
    return {index, first, count, found == k.forms + first + count ? -1 : static_cast<int>(found - (k.forms + first))};
}

// For each weighed character, by its index, and each of its forms: the most
// that a neighbour on one side, or none, adds to the form's weight against
// the default form's.
using MostGains = std::vector<std::array<int, kMostClassicalForms>>;

void addMostGains(const ClassicalTable& k, const std::uint64_t* slots, bool characterFirst, MostGains& most)
{
    for (std::size_t slot = 0; slot < kShiftSlots; ++slot) {
        if (slots[slot] == 0)
            continue;
        const auto key = static_cast<std::uint32_t>(slots[slot] >> 32);
        const char32_t c = characterFirst ? key >> 16 : key & 0xFFFF;
        if (!isWeighed(k, c))
            continue;
        const WeighedForms forms = weighedForms(k, c);
        std::int16_t shifts[kMostClassicalForms];
        if (forms.defaultForm < 0
            || !shiftsOf(k, slots, characterFirst ? k.beforeKnown : k.afterKnown, key >> 16, key & 0xFFFF, forms.count,
                         shifts))
            continue;
        for (std::uint32_t f = 0; f < forms.count; ++f)
            most[forms.index][f] = std::max(most[forms.index][f], shifts[f] - shifts[forms.defaultForm]);
    }
}

// Set for the weighed characters whose default form outweighs every other
// form, or ties with it and comes first, beside any neighbours: their
// weighing gives the default wherever no phrase covers them. Not so for one
// with a form that starts sentences, which weighs without the priors there.
std::vector<bool> defaultsAlwaysWin()
{
    const ClassicalTable& k = kClassical;
    const std::size_t count = k.weighedBefore[0x10000 / 64 - 1] + bitsSet(k.weighed[0x10000 / 64 - 1]);
    MostGains mostBefore(count);
    MostGains mostAfter(count);
    addMostGains(k, k.afterSlots, false, mostBefore);
    addMostGains(k, k.beforeSlots, true, mostAfter);
    std::vector<bool> wins(0x10000);
    for (char32_t c = 0; c < 0x10000; ++c) {
        if (!isWeighed(k, c))
            continue;
        const WeighedForms forms = weighedForms(k, c);
        if (forms.defaultForm < 0 || k.startingForms[forms.index] >= 0)
            continue;
        const auto d = static_cast<std::uint32_t>(forms.defaultForm);
        bool always = true;
        for (std::uint32_t f = 0; f < forms.count && always; ++f) {
            const int gain = k.priors[forms.first + f] - k.priors[forms.first + d] + mostBefore[forms.index][f]
                + mostAfter[forms.index][f];
            always = f == d || gain < 0 || (gain == 0 && d < f);
        }
        wins[c] = always;
    }
    return wins;
}

} // namespace

bool isWeighed(const ClassicalTable& k, char32_t c)
{
    return c <= 0xFFFF && ((k.weighed[c >> 6] >> (c & 63)) & 1);
}

bool mayBeInWeighedPhrase(const ClassicalTable& k, char32_t before, char32_t c, char32_t after)
{
    return inWeighedPhrasePair(k, before, c) || inWeighedPhrasePair(k, c, after);
}

// Before the text's first character, the start of a sentence.
Weighing weigh(const ClassicalTable& k, char32_t before, char32_t c, char32_t after, char32_t modernForm)
{
    const std::size_t index = weighedIndex(k, c);
    const std::uint32_t first = k.charFirst[index];
    const std::uint32_t forms = k.charFirst[index + 1] - first;
    int score[kMostClassicalForms];
    std::copy_n(k.priors + first, forms, score);
    const char32_t read = readBefore(before);
    Weighing w{modernForm, modernForm};
    std::int16_t shifts[kMostClassicalForms];
    if (read <= 0xFFFF && shiftsOf(k, k.afterSlots, k.afterKnown, read, c, forms, shifts)) {
        addShifts(shifts, score, forms);
        w.known = true;
    }
    std::int16_t next[kMostClassicalForms];
    if (after <= 0xFFFF && shiftsOf(k, k.beforeSlots, k.beforeKnown, c, after, forms, next)) {
        addShifts(next, score, forms);
        w.known = true;
        const int starting = k.startingForms[index];
        const std::int16_t* priors = k.priors + first;
        const auto likeliest = static_cast<std::size_t>(std::max_element(priors, priors + forms) - priors);
        if (read == kSentenceStart && starting >= 0 && next[starting] > next[likeliest])
            for (std::uint32_t f = 0; f < forms; ++f)
                score[f] -= priors[f];
    }
    const std::uint32_t best = static_cast<std::uint32_t>(std::max_element(score, score + forms) - score);
    for (std::uint32_t f = 0; f < forms; ++f)
        if (k.forms[first + f] == modernForm) {
            w.best = k.forms[first + best];
            w.margin = score[best] - score[f];
        }
    return w;
}

char32_t chosen(const Weighing& w, bool fromPhrase)
{
    const int overrule = fromPhrase ? kOverrulePhrase : w.known ? 0 : kTie;
    return w.margin >= overrule ? w.best : w.modernForm;
}

} // namespace nls::detail

namespace nls {

bool isWeighed(char32_t c)
{
    return detail::isWeighed(detail::kClassical, c);
}

// Unless a pair gives it another form, every segmentation leaves the
// character its default: the segmentation only tells whether a phrase covers
// it, which matters only where verse's odds fall between those a phrase needs
// and those a lone character does.
ClassicalChoice classicalChoice(char32_t before, char32_t c, char32_t after)
{
    const detail::ClassicalTable& k = detail::kClassical;
    const char32_t modernForm = detail::kToTraditional.defaults[c];
    const detail::Weighing w = detail::weigh(k, before, c, after, modernForm);
    const char32_t alone = detail::chosen(w, false);
    return {alone, detail::chosen(w, true) != alone && detail::mayBeInWeighedPhrase(k, before, c, after),
            alone == modernForm};
}

bool weighingKeepsDefault(char32_t c)
{
    static const std::vector<bool> wins = detail::defaultsAlwaysWin();
    return c <= 0xFFFF && wins[c];
}

char32_t weighedNeighbourBefore(char32_t before, char32_t c)
{
    const char32_t read = detail::readBefore(before);
    if (read == detail::kSentenceStart)
        return kNoNeighbour;
    return read <= 0xFFFF && detail::mayBeKnown(detail::kClassical.afterKnown, read, c) ? read : U'\uFFFE';
}

char32_t weighedNeighbourAfter(char32_t c, char32_t after)
{
    return after <= 0xFFFF && detail::mayBeKnown(detail::kClassical.beforeKnown, c, after) ? after : U'\uFFFE';
}

RecentChoices& RecentChoices::thisThread()
{
    thread_local const std::unique_ptr<RecentChoices> choices = std::make_unique<RecentChoices>();
    return *choices;
}

ClassicalChoice RecentChoices::remember(Slot& slot, std::uint64_t key, char32_t before, char32_t c, char32_t after)
{
    slot = {key, classicalChoice(before, c, after)};
    return slot.choice;
}

} // namespace nls
