#include "UnicodeConversion.h"

#include "CharacterConversion.h"
#include "ScriptRuns.h"

#include <algorithm>

namespace conversion {

void convert(Direction direction, const char32_t* characters, std::size_t count, char32_t* out, nls::Usage usage)
{
    if (usage == nls::Usage::Classical
        && (direction == Direction::SimplifiedToTraditional || direction == Direction::SimplifiedToBig5)) {
        // The script runs work on their input.
        thread_local std::u32string copy;
        copy.assign(characters, count);
        convertByScriptRuns(direction, copy.data(), count, out, usage);
        return;
    }
    CharacterConversion(direction, characters, count, out).run();
}

void convert(Direction direction, std::u32string& text, nls::Usage usage)
{
    // Only grows, so a thread converting piece after piece allocates once.
    thread_local std::u32string converted;
    if (converted.size() < text.size())
        converted.resize(text.size());
    convert(direction, text.data(), text.size(), converted.data(), usage);
    std::copy_n(converted.data(), text.size(), text.data());
}

} // namespace conversion
