#include "PieceConversion.h"

#include "ByteConversion.h"
#include "CodePageText.h"
#include "UnicodeConversion.h"
#include "Unwritable.h"
#include "Utf8CharacterConversion.h"

#include <string>

namespace conversion {

namespace {

InvalidBytes invalidIn(TextEncoding encoding, std::string_view bytes, std::size_t count)
{
    return {count, count == 0 ? std::string::npos : firstInvalid(encoding, bytes)};
}

} // namespace

bool isCodePage(TextEncoding encoding)
{
    return encoding == TextEncoding::Gbk || encoding == TextEncoding::Big5 || encoding == TextEncoding::Big5Hkscs;
}

Losses convertPiece(const PieceSettings& s, std::string_view bytes, HeapBytes& out)
{
    // Where characters may be lost, they go through the characters and are checked.
    const bool mayLose = mayLoseCharacters(s.direction, s.from, s.to);
    // Classical usage has no table path.
    const bool onTables = s.usage == nls::Usage::Modern && !mayLose;
    const ByteConversion onBytes = onTables ? byteConversion(s.direction, s.from, s.to) : nullptr;
    const CodePageScan scan = onBytes != nullptr ? scanCodePage(s.from, bytes) : CodePageScan{};
    // Only the characters keep GB18030's four-byte sequences, and read invalid bytes as U+FFFD.
    if (onBytes != nullptr && !scan.fourByte && scan.invalid == 0) {
        out.append(onBytes(std::string(bytes)));
        return {};
    }
    Losses losses;
    if (onTables && s.from == TextEncoding::Utf8 && s.to == TextEncoding::Utf8) {
        // Each byte gives at most three: an ill-formed one becomes U+FFFD.
        char* written = out.reserveMore(3 * bytes.size());
        std::size_t invalid = 0;
        out.grow(Utf8CharacterConversion(s.direction, bytes, written).run(invalid));
        losses.invalid = invalidIn(s.from, bytes, invalid);
        return losses;
    }
    std::u32string text;
    losses.invalid = invalidIn(s.from, bytes, decodeText(s.from, bytes, text));
    std::u32string converted(text.size(), U'\0');
    if (mayLose) {
        const Unwritable unwritable
            = convertFindingUnwritable(s.direction, s.to, text.data(), text.size(), converted.data(), s.usage);
        losses.lacking = {unwritable.count,
                          unwritable.count == 0 ? std::string::npos : offsetOfCharacter(s.from, bytes, unwritable.first),
                          unwritable.character};
    } else {
        convert(s.direction, text.data(), text.size(), converted.data(), s.usage);
    }
    std::string encoded;
    encodeText(s.to, converted, encoded);
    out.append(encoded);
    return losses;
}

ConversionFault faultOf(const PieceSettings& settings, const Losses& losses)
{
    if (losses.invalid.count > 0 && !settings.replacesInvalid)
        return {ConversionFault::Kind::InvalidInput, losses.invalid.first, 0};
    if (losses.lacking.count > 0 && !settings.replacesLacking)
        return {ConversionFault::Kind::Lacking, losses.lacking.first, losses.lacking.character};
    return {};
}

} // namespace conversion
