#include "Utf8Conversion.h"

#include "CodePageCharacters.h"
#include "Utf8.h"
#include "nls/ScriptMap.h"

Utf8Conversion::Utf8Conversion(Direction direction)
    : direction_(direction)
    , conversion_(byteConversion(direction))
{
}

// In the two GBK directions, the script change straight on the characters:
// it only ever gives characters GBK holds, so for a run of such characters
// the trip through code page 936 and back changes nothing, and it is where
// most of the time would go.
std::string_view Utf8Conversion::convertScript(std::string_view text, std::size_t& invalid)
{
    const nls::Script target
        = direction_ == Direction::SimplifiedToTraditional ? nls::Script::Traditional : nls::Script::Simplified;
    const CodePageCharacters& gbk = codePageCharacters(nls::CodePage::Gbk);
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();

    // The buffers only ever grow, so their memory is neither allocated nor
    // cleared again for each piece of text.
    if (characters_.size() < size) {
        characters_.resize(size);
        changed_.resize(size);
    }
    char32_t* characters = characters_.data();
    std::size_t count = 0;
    for (std::size_t i = 0; i < size;) {
        const utf8::DecodedCharacter decoded = utf8::decodeAt(in, size, i);
        characters[count++] = decoded.character;
        invalid += !decoded.valid;
        i += decoded.length;
    }

    const std::u32string_view all(characters, count);
    std::size_t runStart = 0;
    for (std::size_t i = 0; i <= count; ++i) {
        if (i < count && gbk.holds(all[i]))
            continue;
        nls::mapScript(target, all.substr(runStart, i - runStart), changed_.data() + runStart);
        if (i < count)
            changed_[i] = all[i];
        runStart = i + 1;
    }

    if (result_.size() < 4 * count)
        result_.resize(4 * count);
    std::size_t length = 0;
    for (std::size_t i = 0; i < count; ++i)
        length += utf8::encodeAt(changed_[i], result_.data() + length);
    return std::string_view(result_).substr(0, length);
}

std::string_view Utf8Conversion::convert(std::string_view text, std::size_t& invalid)
{
    if (conversion_.passesUnheldCharacters())
        return convertScript(text, invalid);
    const CodePageCharacters& from = codePageCharacters(conversion_.from);
    const CodePageCharacters& to = codePageCharacters(conversion_.to);
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();

    // The code-page bytes of the text up to the next character that passes
    // through. No character takes more bytes there than in UTF-8, and every
    // write may spill one byte.
    if (run_.size() < size + 1)
        run_.resize(size + 1);
    std::size_t runLength = 0;
    std::size_t resultLength = 0;
    const auto convertRun = [&] {
        if (runLength > 0)
            resultLength = to.writeUtf8(conversion_.convert(run_.substr(0, runLength)), result_, resultLength);
        runLength = 0;
    };

    std::size_t i = 0;
    while (i < size) {
        if (in[i] < 0x80 && i + 8 <= size && utf8::areEightAsciiBytes(in + i)) {
            std::memcpy(run_.data() + runLength, in + i, 8);
            runLength += 8;
            i += 8;
            continue;
        }
        const utf8::DecodedCharacter decoded = utf8::decodeAt(in, size, i);
        invalid += !decoded.valid;
        i += decoded.length;
        runLength += from.encodeAt(decoded.character, run_.data() + runLength);
    }
    convertRun();
    return std::string_view(result_).substr(0, resultLength);
}
