/*
 * Converts Unicode text while counting the characters the output cannot hold, and records the
 * first one by index and character. s2b runs as s2t and then maps each result through BIG5; b2s
 * checks its input against BIG5.
 */
#include "Unwritable.h"

#include "UnicodeConversion.h"

#include "nls/CodePageCharacters.h"

namespace conversion {

namespace {

bool isBig5(TextEncoding encoding)
{
    return encoding == TextEncoding::Big5 || encoding == TextEncoding::Big5Hkscs;
}

bool passesThroughBig5(Direction direction)
{
    return direction == Direction::Big5ToSimplified || direction == Direction::SimplifiedToBig5;
}

void note(Unwritable& found, std::size_t index, char32_t c)
{
    // count grows on every call; only the first call records the index and character.
    if (found.count++ == 0) {
        found.first = index;
        found.character = c;
    }
}

} // namespace

bool mayLoseCharacters(Direction direction, TextEncoding from, TextEncoding to)
{
    // BIG5 output, or s2b's trip through BIG5, can always lose characters; b2s loses them only
    // from input not read as BIG5.
    if (isBig5(to) || direction == Direction::SimplifiedToBig5)
        return true;
    return direction == Direction::Big5ToSimplified && from != TextEncoding::Big5;
}

Unwritable convertFindingUnwritable(Direction direction, TextEncoding to, const char32_t* characters,
                                    std::size_t count, char32_t* out, nls::Usage usage)
{
    const nls::CodePageCharacters& big5 = nls::codePageCharacters(nls::CodePage::Big5);
    // ASCII and U+FFFD never count as lacking; U+FFFD stands for invalid input.
    const auto lacksBig5 = [&](char32_t c) { return c >= 0x80 && c != U'\uFFFD' && !big5.holds(c); };
    Unwritable found;
    // s2b is s2t and a trip through BIG5, which loses what it lacks.
    const bool afterBig5 = direction == Direction::SimplifiedToBig5;
    convert(afterBig5 ? Direction::SimplifiedToTraditional : direction, characters, count, out, usage);
    for (std::size_t i = 0; i < count; ++i) {
        if (direction == Direction::Big5ToSimplified && lacksBig5(characters[i])) {
            note(found, i, characters[i]);
            continue;
        }
        if (afterBig5) {
            const char32_t traditional = out[i];
            // The result becomes what BIG5 maps it to, its best fit or '?', and is reported as the
            // traditional form it had before.
            out[i] = big5.throughPage(traditional);
            if (lacksBig5(traditional)) {
                note(found, i, traditional);
                continue;
            }
        }
        // Then the output encoding itself is checked, skipping U+FFFD.
        if (out[i] != U'\uFFFD' && !holdsCharacter(to, out[i]))
            note(found, i, out[i]);
    }
    return found;
}

const char* lackingEncodingName(Direction direction, TextEncoding to)
{
    return passesThroughBig5(direction) ? nameOf(TextEncoding::Big5) : nameOf(to);
}

} // namespace conversion
