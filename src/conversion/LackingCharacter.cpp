/*
 * Finds the first character that a conversion would lose. It decodes the bytes, converts them one
 * character for one, and reports the first character whose result is a question mark, or that the
 * target code page writes as one. Question marks and replaced invalid sequences in the input are
 * skipped.
 */
#include "LackingCharacter.h"

#include "UnicodeConversion.h"

#include <string>

namespace conversion {

namespace {

bool writtenAsQuestionMark(TextEncoding encoding, char32_t character)
{
    std::string written;
    encodeText(encoding, std::u32string_view(&character, 1), written);
    // A single question mark is taken as the encoding's mark for a character it lacks.
    return written == "?";
}

} // namespace

ConversionFault firstLacking(const PieceSettings& settings, std::string_view bytes)
{
    std::u32string text;
    decodeText(settings.from, bytes, text);
    std::u32string converted(text.size(), U'\0');
    convert(settings.direction, text.data(), text.size(), converted.data(), settings.usage);
    // The conversion writes a character for each it reads.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An invalid sequence, once replaced, is no character lost.
        if (text[i] == U'?' || (text[i] == U'\uFFFD' && settings.replacesInvalid))
            continue;
        if (converted[i] == U'?' || (isCodePage(settings.to) && writtenAsQuestionMark(settings.to, converted[i]))) {
            std::string before;
            // The fault's offset is the byte length of the characters before it, encoded again in
            // the source encoding.
            encodeText(settings.from, std::u32string_view(text).substr(0, i), before);
            return {ConversionFault::Kind::Lacking, before.size(), text[i]};
        }
    }
    return {};
}

} // namespace conversion
