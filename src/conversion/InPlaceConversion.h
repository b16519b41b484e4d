#pragma once

#include "ConversionChain.h"
#include "FastTable.h"
#include "TextRoom.h"
#include "nls/ClassicalForms.h"
#include "nls/ScriptTable.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace conversion {

class StretchCache;

// Converts the bytes [begin, end) of a text by the fast table, writing the
// result over them from begin on: no character's result runs ahead of the
// input left to read, except a growing byte's, for which the text's tail is
// moved to make room (once, but for a stretch that holds such a byte). What
// a stretch reads again of the characters already written over is kept in a
// small window of its own.
class InPlaceConversion {
public:
    // around: the characters just before begin and at end, where the range
    // is a piece of a longer text, which classical usage's weighing reads.
    InPlaceConversion(const Route& route, const detail::FastTable& table, TextRoom& text, std::size_t begin,
                      std::size_t end, const nls::Neighbours& around = {});

    // The characters around the range [begin, end) of the text, read before
    // any piece of it is converted.
    static nls::Neighbours neighboursOf(const detail::FastTable& table, std::string_view text, std::size_t begin,
                                        std::size_t end);

    // Converts the range; returns the end of its result, which starts at
    // begin. Only a conversion of the whole text may have characters that grow.
    std::size_t run();

    // How many characters in the range, from `at` on, come out a byte
    // longer than they went in.
    std::size_t growthFrom(std::size_t at) const;

private:
    // Where the loop stands: the next byte to read and to write, the
    // characters since the last place where no phrase can join the ones on
    // either side (in the window: the two bytes that found each one's
    // entry), and the character before. Where classical usage weighs
    // characters, also the character before the window's first.
    struct State {
        std::size_t read;
        std::size_t written;
        std::size_t windowLength;
        const detail::FastEntry* previous;
        char32_t beforeWindow;
    };

    template <bool kWeighs>
    std::size_t runLoop();
    const detail::FastEntry& entryAt(std::size_t i) const;
    const detail::FastEntry& windowEntry(std::size_t k) const;
    // The character that starts at i, as a weighed character's neighbour.
    char32_t neighbourAt(std::size_t i) const;
    bool joined(char32_t a, char32_t b) const;
    void oneCharacter(State& s);
    // The bytes classical usage writes for the weighed character at the read
    // position, as many as its entry's; null where it goes with its stretch.
    const char* weighedForm(const State& s, const detail::FastEntry& e);
    void lastByte(State& s);
    // Where in the window the stretch that ends at the read position starts,
    // and (in out) where its result starts.
    std::size_t stretchStart(const State& s, std::size_t& out) const;
    // With joinsPrevious, the stretch around the pair that ends at the read
    // position; without, the one that starts there.
    void convertStretch(State& s, bool joinsPrevious = true);
    std::string_view stretchBytes(const nls::Neighbours& around);
    void makeWindowRoom(State& s);
    std::size_t makeRoom(std::size_t at, std::size_t shortfall);

    const Route& route_;
    const detail::FastTable& table_;
    const nls::detail::ScriptTable& script_;
    TextRoom& text_;
    unsigned char* bytes_;
    std::size_t begin_;
    std::size_t end_;
    nls::Neighbours around_;
    std::string& window_;
    std::u32string& characters_;
    std::u32string& forms_;
    std::string& converted_;
    StretchCache& cache_;
    nls::RecentChoices* choices_; // where the table weighs characters
};

} // namespace conversion
