#pragma once

#include "nls/ScriptMap.h"
#include "nls/ScriptTable.h"

#include <cstdint>

// How classical usage chooses among the traditional forms of the characters
// whose forms verse tells apart (the weighed characters): by their
// neighbours, with the odds verse writes each form beside them.
namespace nls {

// True when classical usage weighs the character towards traditional script.
bool isWeighed(char32_t c);

// What classical usage makes of a weighed character whose modern form is its
// default, since no pair around it calls for another: the form, unless that
// hangs on whether a phrase covers the character, which only segmenting its
// stretch tells.
struct ClassicalChoice {
    char32_t form;
    bool needsSegmentation;
};
ClassicalChoice classicalChoice(char32_t before, char32_t c, char32_t after);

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
