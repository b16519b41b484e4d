#include "TextCut.h"

#include "CharacterTable.h"

#include "nls/Big5Hkscs.h"
#include "nls/CodePage.h"
#include "nls/Gb18030.h"
#include "nls/ScriptMap.h"
#include "nls/Utf8.h"

#include <vector>

namespace conversion {

namespace {

bool isCharBoundaryByte(TextEncoding encoding, unsigned char b)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return b < 0x80;
    case TextEncoding::Gb18030:
        return nls::gb18030::isCharBoundaryByte(b);
    case TextEncoding::Gbk:
        // Read with GB18030's four-byte sequences, whose second and fourth bytes are digits.
        return nls::isCharBoundaryByte(b) && !(b >= '0' && b <= '9');
    default:
        return nls::isCharBoundaryByte(b);
    }
}

// How many bytes the character at the start of bytes takes, as the decoder
// reads it, or 0 when the bytes may end before it does.
std::size_t characterLength(TextEncoding encoding, std::string_view bytes)
{
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    if (unitSize(encoding) == 2) {
        // A high surrogate makes a character with a low one after it, else is one alone.
        const std::size_t high = encoding == TextEncoding::Utf16Be ? 0 : 1;
        if (bytes.size() < 2)
            return 0;
        if ((in[high] & 0xFC) != 0xD8)
            return 2;
        return bytes.size() < 4 ? 0 : (in[2 + high] & 0xFC) == 0xDC ? 4 : 2;
    }
    if (in[0] < 0x80)
        return 1;
    switch (encoding) {
    case TextEncoding::Utf8: {
        const std::size_t needed = in[0] >= 0xF0 ? 4 : in[0] >= 0xE0 ? 3 : 2;
        return bytes.size() < needed ? 0 : nls::utf8::decodeAt(in, bytes.size(), 0).length;
    }
    case TextEncoding::Gb18030:
    case TextEncoding::Gbk:
        // Four bytes cut short would look like a lead byte on its own.
        if (bytes.size() < 2 || (bytes.size() < 4 && bytes[1] >= '0' && bytes[1] <= '9'))
            return 0;
        return nls::gb18030::sequenceLength(bytes);
    case TextEncoding::Big5Hkscs:
        return bytes.size() < 2 ? 0 : nls::big5hkscs::sequenceLength(bytes);
    default: {
        if (bytes.size() < 2)
            return 0;
        std::u32string pair;
        nls::decode(nls::CodePage::Big5, bytes.substr(0, 2), pair);
        return pair.size() == 1 ? 2 : 1;
    }
    }
}

char32_t characterOf(TextEncoding encoding, std::string_view bytes)
{
    std::u32string character;
    decodeText(encoding, bytes, character);
    return character.empty() ? U'\uFFFD' : character[0];
}

constexpr Direction kDirections[] = {Direction::SimplifiedToTraditional, Direction::TraditionalToSimplified,
                                     Direction::Big5ToSimplified, Direction::SimplifiedToBig5};

// Walking from the start over the characters the bytes hold whole: the last
// place between two that nothing joins; else, where every two neighbours may
// be joined (头发头发…), the end of the last word that the direction's
// script change settles on in them, so no phrase is cut; else the end of the
// last character.
std::size_t characterCut(TextEncoding encoding, std::string_view bytes, std::optional<Direction> direction,
                         bool apartOnly)
{
    std::vector<std::size_t> starts;
    std::u32string characters;
    std::size_t end = 0;
    std::size_t apart = 0;
    while (end < bytes.size()) {
        const std::size_t length = characterLength(encoding, bytes.substr(end));
        if (length == 0)
            break;
        const char32_t character = characterOf(encoding, bytes.substr(end, length));
        if (end > 0 && !mayBeJoined(characters.back(), character))
            apart = end;
        starts.push_back(end);
        characters.push_back(character);
        end += length;
    }
    if (apart > 0 || apartOnly || !direction)
        return apart > 0 || apartOnly ? apart : end;
    const detail::CharacterTable& table = detail::characterTable(*direction);
    for (char32_t& c : characters)
        c = detail::joinable(table, c) ? char32_t{table.entries[c].character} : c;
    const std::size_t word = nls::lastSettledWordEnd(table.target, characters);
    return word > 0 ? starts[word] : end;
}

std::size_t utf16CutPoint(std::string_view bytes, bool bigEndian, std::optional<Direction> direction, bool apartOnly)
{
    const auto unitBefore = [&](std::size_t end) {
        const auto high = static_cast<unsigned char>(bytes[end - (bigEndian ? 2 : 1)]);
        const auto low = static_cast<unsigned char>(bytes[end - (bigEndian ? 1 : 2)]);
        return high << 8 | low;
    };
    const std::size_t end = bytes.size() & ~std::size_t{1};
    for (std::size_t i = end; i >= 2; i -= 2) {
        if (unitBefore(i) == '\n')
            return i;
    }
    for (std::size_t i = end; i >= 2; i -= 2) {
        if (unitBefore(i) < 0x80)
            return i;
    }
    return characterCut(bigEndian ? TextEncoding::Utf16Be : TextEncoding::Utf16Le, bytes, direction, apartOnly);
}

// cutPoint, or with apartOnly cutApart.
std::size_t cutWhere(TextEncoding encoding, std::string_view bytes, std::optional<Direction> direction, bool apartOnly)
{
    if (bytes.empty())
        return 0;
    if (unitSize(encoding) == 2)
        return utf16CutPoint(bytes, encoding == TextEncoding::Utf16Be, direction, apartOnly);
    for (std::size_t i = bytes.size(); i > 0; --i) {
        if (bytes[i - 1] == '\n')
            return i;
    }
    for (std::size_t i = bytes.size(); i > 0; --i) {
        if (isCharBoundaryByte(encoding, static_cast<unsigned char>(bytes[i - 1])))
            return i;
    }
    return characterCut(encoding, bytes, direction, apartOnly);
}

} // namespace

bool mayBeJoined(char32_t before, char32_t after)
{
    for (const Direction direction : kDirections) {
        const detail::CharacterTable& table = detail::characterTable(direction);
        if (detail::joinable(table, before) && detail::joinable(table, after)
            && detail::mayJoin(table.script, table.entries[before].character, table.entries[after].character))
            return true;
    }
    return false;
}

std::size_t cutPoint(TextEncoding encoding, std::string_view bytes, std::optional<Direction> direction)
{
    return cutWhere(encoding, bytes, direction, false);
}

std::size_t cutApart(TextEncoding encoding, std::string_view bytes)
{
    return cutWhere(encoding, bytes, std::nullopt, true);
}

} // namespace conversion
