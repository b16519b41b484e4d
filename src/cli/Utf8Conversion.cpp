#include "Utf8Conversion.h"

#include "CodePageCharacters.h"
#include "Utf8.h"

Utf8Conversion::Utf8Conversion(Direction direction) : conversion_(byteConversion(direction)) {}

std::string_view Utf8Conversion::convert(std::string_view text, std::size_t& invalid)
{
    const CodePageCharacters& from = codePageCharacters(conversion_.from);
    const CodePageCharacters& to = codePageCharacters(conversion_.to);
    const bool passesUnheld = conversion_.passesUnheldCharacters();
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
        if (passesUnheld && !from.holds(decoded.character)) {
            convertRun();
            if (result_.size() < resultLength + 4)
                result_.resize(resultLength + 4);
            resultLength += utf8::encodeAt(decoded.character, result_.data() + resultLength);
            continue;
        }
        runLength += from.encodeAt(decoded.character, run_.data() + runLength);
    }
    convertRun();
    return std::string_view(result_).substr(0, resultLength);
}
