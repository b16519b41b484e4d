/*
 * Runs CharacterConversion over char32_t text; the in-place overload converts into a thread-local
 * buffer and copies back, because the pointer form forbids overlap.
 */
#include "UnicodeConversion.h"

#include "CharacterConversion.h"

#include <algorithm>

namespace conversion {

void convert(Direction direction, const char32_t* characters, std::size_t count, char32_t* out, nls::Usage usage)
{
    CharacterConversion(direction, characters, count, out, usage).run();
}

void convert(Direction direction, std::u32string& text, nls::Usage usage)
{
    // Only grows, so a thread converting piece after piece allocates once.
    thread_local std::u32string converted;
    // Resized only upward; a shorter text uses its prefix.
    if (converted.size() < text.size())
        converted.resize(text.size());
    convert(direction, text.data(), text.size(), converted.data(), usage);
    std::copy_n(converted.data(), text.size(), text.data());
}

} // namespace conversion
