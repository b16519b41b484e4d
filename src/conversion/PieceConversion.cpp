#include "PieceConversion.h"

#include "ByteConversion.h"
#include "CodePageText.h"
#include "UnicodeConversion.h"
#include "Unwritable.h"
#include "Utf8CharacterConversion.h"

#include <string>

namespace conversion {

namespace {

ConversionFault invalidAt(TextEncoding encoding, std::string_view bytes)
{
    return {ConversionFault::Kind::InvalidInput, firstInvalid(encoding, bytes), 0};
}

} // namespace

bool isCodePage(TextEncoding encoding)
{
    return encoding == TextEncoding::Gbk || encoding == TextEncoding::Big5 || encoding == TextEncoding::Big5Hkscs;
}

ConversionFault convertPiece(const PieceSettings& s, std::string_view bytes, HeapBytes& out)
{
    // Where characters may be lost, they go through the characters and are checked.
    const bool mayLose = mayLoseCharacters(s.direction, s.from, s.to);
    const bool onTables = s.usage == nls::Usage::Modern && !mayLose;
    const ByteConversion onBytes = onTables ? byteConversion(s.direction, s.from, s.to) : nullptr;
    const CodePageScan scan = onBytes != nullptr ? scanCodePage(s.from, bytes) : CodePageScan{};
    if (scan.invalid > 0 && !s.replacesInvalid)
        return {ConversionFault::Kind::InvalidInput, scan.firstInvalid, 0};
    // Only the characters keep GB18030's four-byte sequences, and read invalid bytes as U+FFFD.
    if (onBytes != nullptr && !scan.fourByte && scan.invalid == 0) {
        out.append(onBytes(std::string(bytes)));
        return {};
    }
    if (onTables && s.from == TextEncoding::Utf8 && s.to == TextEncoding::Utf8) {
        // Each byte gives at most three: an ill-formed one becomes U+FFFD.
        char* written = out.reserveMore(3 * bytes.size());
        std::size_t invalid = 0;
        const std::size_t length = Utf8CharacterConversion(s.direction, bytes, written).run(invalid);
        if (invalid > 0 && !s.replacesInvalid)
            return invalidAt(s.from, bytes);
        out.grow(length);
        return {};
    }
    // Kept by the thread, so that piece after piece neither allocates nor
    // faults in fresh memory.
    thread_local std::u32string text;
    thread_local std::u32string converted;
    thread_local std::string encoded;
    text.clear();
    const std::size_t invalid = decodeText(s.from, bytes, text);
    if (invalid > 0 && !s.replacesInvalid)
        return invalidAt(s.from, bytes);
    if (converted.size() < text.size())
        converted.resize(text.size());
    if (mayLose) {
        const Unwritable unwritable
            = convertFindingUnwritable(s.direction, s.to, text.data(), text.size(), converted.data(), s.usage);
        if (unwritable.count > 0 && !s.replacesLacking)
            return {ConversionFault::Kind::Lacking, offsetOfCharacter(s.from, bytes, unwritable.first),
                    unwritable.character};
    } else {
        convert(s.direction, text.data(), text.size(), converted.data(), s.usage);
    }
    encoded.clear();
    encodeText(s.to, std::u32string_view(converted.data(), text.size()), encoded);
    out.append(encoded);
    return {};
}

} // namespace conversion
