// libFuzzer target for the text encodings, their detection and the Unicode
// route. Any bytes decode in every encoding; bytes found plain GBK read as
// code page 936 alone, with no invalid byte; what UTF-8, UTF-16 and GB18030
// decode to comes back from their encoders unchanged; a cut point, and a
// character's offset, lie between characters, so decoding the two pieces
// gives the whole, and where no phrase joins the characters on either side,
// the two pieces converted apart give the whole converted at once; and the
// Unicode route gives what its plain reference gives, on characters and on
// UTF-8 bytes alike.
#include "EncodingDetection.h"
#include "PlainGbk.h"
#include "ScriptRuns.h"
#include "TextCut.h"
#include "TextEncoding.h"
#include "UnicodeConversion.h"
#include "Utf8Conversion.h"
#include "nls/CodePage.h"
#include "nls/Utf8.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using conversion::TextEncoding;

void check(bool ok)
{
    if (!ok)
        std::abort();
}

std::u32string decoded(TextEncoding encoding, std::string_view bytes)
{
    std::u32string text;
    conversion::decodeText(encoding, bytes, text);
    return text;
}

std::u32string byScriptRuns(conversion::Direction direction, std::u32string text)
{
    std::u32string out(text.size(), U'\0');
    conversion::convertByScriptRuns(direction, text.data(), text.size(), out.data());
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const conversion::DetectedEncoding found = conversion::detectEncoding(input, true);
    check(found.byteOrderMark <= size);
    // Plain GBK reads as code page 936 alone, without an invalid byte.
    if (conversion::isPlainGbk(input)) {
        std::u32string codePage;
        nls::decode(nls::CodePage::Gbk, input, codePage);
        check(decoded(TextEncoding::Gbk, input) == codePage);
        check(codePage.find(U'\uFFFD') == std::u32string::npos);
    }

    for (const TextEncoding encoding :
         {TextEncoding::Utf8, TextEncoding::Gbk, TextEncoding::Big5, TextEncoding::Big5Hkscs, TextEncoding::Gb18030,
          TextEncoding::Utf16Le, TextEncoding::Utf16Be}) {
        const std::u32string text = decoded(encoding, input);
        const std::size_t cut = conversion::cutPoint(encoding, input);
        check(cut <= size);
        const std::u32string first = decoded(encoding, input.substr(0, cut));
        const std::u32string rest = decoded(encoding, input.substr(cut));
        check(first + rest == text);
        // Only where every neighbour may be joined is a cut made between two that are.
        const bool apart = first.empty() || rest.empty() || !conversion::mayBeJoined(first.back(), rest.front());

        // A character's offset starts the bytes of the characters after it.
        const std::size_t middle = text.size() / 2;
        check(decoded(encoding, input.substr(0, conversion::offsetOfCharacter(encoding, input, middle))).size()
              == middle);

        const bool lossless = encoding != TextEncoding::Gbk && encoding != TextEncoding::Big5
            && encoding != TextEncoding::Big5Hkscs;
        std::string bytes;
        conversion::encodeText(encoding, text, bytes);
        check(!lossless || decoded(encoding, bytes) == text);

        for (int d = 0; d < 4; ++d) {
            const auto direction = static_cast<conversion::Direction>(d);
            std::u32string converted = text;
            conversion::convert(direction, converted);
            check(converted == byScriptRuns(direction, text));
            std::u32string firstConverted = first;
            std::u32string restConverted = rest;
            conversion::convert(direction, firstConverted);
            conversion::convert(direction, restConverted);
            check(!apart || firstConverted + restConverted == converted);
            if (encoding != TextEncoding::Utf8)
                continue;
            std::size_t invalid = 0;
            conversion::Utf8Conversion utf8(direction);
            const std::string_view result = utf8.convert(input, invalid);
            std::string expected;
            nls::utf8::encode(converted, expected);
            check(result == expected);
            std::u32string ignored;
            check(invalid == nls::utf8::decode(input, ignored));
        }
    }
    return 0;
}
