#pragma once

#include "nls/ScriptMap.h"
#include "nls/ScriptTable.h"

#include <cstddef>
#include <cstdint>

// How classical usage chooses among the traditional forms of the characters
// whose forms verse tells apart (the weighed characters): by their
// neighbours, with the odds verse writes each form beside them.
namespace nls {

// True when classical usage weighs the character towards traditional script.
bool isWeighed(char32_t c);

// True when classical usage gives the weighed character its default form
// wherever no phrase covers it, whatever its neighbours: verse's odds for
// the default outweigh every other form beside any neighbour. Inside phrases
// it is weighed as any other.
bool weighingKeepsDefault(char32_t c);

// What classical usage makes of a weighed character whose modern form is its
// default, since no pair around it calls for another: the form, unless that
// hangs on whether a phrase covers the character, which only segmenting its
// stretch tells.
struct ClassicalChoice {
    char32_t form;
    bool needsSegmentation;
    bool isDefault; // the form is the character's default
};
ClassicalChoice classicalChoice(char32_t before, char32_t c, char32_t after);

// The neighbours of the weighed character c as weighing it reads them: every
// start of a sentence alike, and every neighbour verse's counts do not know
// beside c alike, as U+FFFE.
char32_t weighedNeighbourBefore(char32_t before, char32_t c);
char32_t weighedNeighbourAfter(char32_t c, char32_t after);

// The choices a thread made lately, by their three characters: prose
// repeats its commonest weighed characters among the same neighbours
// (一个, 这个, 个人), whose weighing reads tables too large for the
// processor's cache. 64 KB, taken at a thread's first call of thisThread.
class RecentChoices {
public:
    static RecentChoices& thisThread();

    ClassicalChoice find(char32_t before, char32_t c, char32_t after)
    {
        // 21 bits for each neighbour and 16 for the character, never 0.
        const std::uint64_t key = std::uint64_t{before} << 37 | std::uint64_t{after} << 16 | c;
        Slot& slot = slots_[(key * 0x9E3779B97F4A7C15u) >> (64 - kSlotsLog2)];
        return slot.key == key ? slot.choice : remember(slot, key, before, c, after);
    }

private:
    static constexpr unsigned kSlotsLog2 = 12;
    struct Slot {
        std::uint64_t key = 0;
        ClassicalChoice choice{};
    };

    ClassicalChoice remember(Slot& slot, std::uint64_t key, char32_t before, char32_t c, char32_t after);

    Slot slots_[std::size_t{1} << kSlotsLog2];
};

} // namespace nls

namespace nls::detail {

// How verse weighs a character's forms against the one modern usage gives.
struct Weighing {
    char32_t modernForm;
    char32_t best;  // the form verse would most likely write, the first among equals
    int margin = 0; // by how much it outweighs modernForm; 0 where verse has no weight for modernForm
    bool known = false; // whether verse's counts know a neighbour
};

bool isWeighed(const ClassicalTable& k, char32_t c);

// True when a phrase may cover the weighed character c between the two.
bool mayBeInWeighedPhrase(const ClassicalTable& k, char32_t before, char32_t c, char32_t after);

// Weighs the forms of the weighed character c between its neighbours.
Weighing weigh(const ClassicalTable& k, char32_t before, char32_t c, char32_t after, char32_t modernForm);

// A phrase's form stands unless verse writes another there with odds of at
// least kOverrulePhrase to it; the form modern usage gives otherwise stands
// only where verse knows neither neighbour and its forms tie.
char32_t chosen(const Weighing& w, bool fromPhrase);

} // namespace nls::detail
