#pragma once

#include "ConversionChain.h"
#include "FastTable.h"
#include "TextRoom.h"
#include "nls/ScriptTable.h"

#include <cstddef>
#include <string>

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
    InPlaceConversion(const Route& route, const detail::FastTable& table, TextRoom& text, std::size_t begin,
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
    // entry), and the character before.
    struct State {
        std::size_t read;
        std::size_t written;
        std::size_t windowLength;
        const detail::FastEntry* previous;
    };

    const detail::FastEntry& entryAt(std::size_t i) const;
    const detail::FastEntry& windowEntry(std::size_t k) const;
    bool joined(char32_t a, char32_t b) const;
    void oneCharacter(State& s);
    void lastByte(State& s);
    // Where in the window the stretch that ends at the read position starts,
    // and (in out) where its result starts.
    std::size_t stretchStart(const State& s, std::size_t& out) const;
    void convertStretch(State& s);
    void makeWindowRoom(State& s);
    std::size_t makeRoom(std::size_t at, std::size_t shortfall);

    const Route& route_;
    const detail::FastTable& table_;
    const nls::detail::ScriptTable& script_;
    TextRoom& text_;
    unsigned char* bytes_;
    std::size_t begin_;
    std::size_t end_;
    std::string& window_;
    std::u32string& characters_;
    std::u32string& forms_;
    std::string& converted_;
    StretchCache& cache_;
};

} // namespace conversion
