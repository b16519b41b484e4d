#include "Utf8Plausibility.h"

#include "nls/Utf8.h"

namespace conversion {

namespace {

// The script of a letter written in two bytes, or 0 for a symbol: Latin,
// Greek, Cyrillic, Armenian, Hebrew, Arabic.
unsigned scriptOf(char32_t c)
{
    struct Range {
        char32_t first;
        char32_t last;
        unsigned script;
    };
    constexpr Range kLetters[] = {{0xC0, 0x24F, 1},  {0x370, 0x3FF, 2}, {0x400, 0x52F, 3},
                                  {0x531, 0x58F, 4}, {0x5D0, 0x5F4, 5}, {0x620, 0x6FF, 6}};
    if (c == 0xD7 || c == 0xF7)
        return 0; // × and ÷ among the Latin-1 letters
    for (const Range& range : kLetters) {
        if (c >= range.first && c <= range.last)
            return range.script;
    }
    return 0;
}

// A run of non-ASCII characters, as it is read.
struct Run {
    std::size_t length = 0;
    bool hasLongCharacter = false; // three or four bytes
    unsigned script = 0;           // of its letters, while they share one
    bool mixed = false;            // a symbol, or letters of several scripts
};

bool isPlausible(const Run& run)
{
    return run.length == 1 || run.hasLongCharacter || !run.mixed;
}

} // namespace

bool readsAsText(std::string_view utf8)
{
    const auto* in = reinterpret_cast<const unsigned char*>(utf8.data());
    std::size_t runs = 0;
    std::size_t implausible = 0;
    Run run;
    const auto endRun = [&] {
        if (run.length == 0)
            return;
        ++runs;
        implausible += !isPlausible(run);
        run = Run{};
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const nls::utf8::DecodedCharacter decoded = nls::utf8::decodeAt(in, utf8.size(), i);
        i += decoded.length;
        if (decoded.character < 0x80) {
            endRun();
            continue;
        }
        const unsigned script = scriptOf(decoded.character);
        run.hasLongCharacter = run.hasLongCharacter || decoded.character >= 0x800;
        run.mixed = run.mixed || script == 0 || (run.length > 0 && script != run.script);
        run.script = script;
        ++run.length;
    }
    endRun();
    return implausible * 2 <= runs;
}

} // namespace conversion
