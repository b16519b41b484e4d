#include "PieceConversion.h"

#include "ByteConversion.h"
#include "CodePageText.h"
#include "LackingCharacter.h"
#include "UnicodeConversion.h"
#include "Utf8CharacterConversion.h"

#include <algorithm>
#include <string>

namespace conversion {

namespace {

// True where a character may be written as '?' for lack of it: the
// directions through BIG5, and output in BIG5.
bool mayLack(const PieceSettings& s)
{
    return s.direction == Direction::Big5ToSimplified || s.direction == Direction::SimplifiedToBig5
        || s.to == TextEncoding::Big5 || s.to == TextEncoding::Big5Hkscs;
}

template <typename Text>
std::size_t questionMarks(const Text& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '?'));
}

// Question marks written beyond those read (and those standing for invalid
// input) are characters lost; only then does the slow search for the first run.
ConversionFault lackingUnlessReplaced(const PieceSettings& s, std::string_view bytes, std::size_t written,
                                      std::size_t read)
{
    if (written <= read)
        return {};
    return firstLacking(s, bytes);
}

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
    const bool checksLacking = !s.replacesLacking && mayLack(s);
    const ByteConversion onBytes = s.usage == nls::Usage::Modern ? byteConversion(s.direction, s.from, s.to) : nullptr;
    const CodePageScan scan = onBytes != nullptr ? scanCodePage(s.from, bytes) : CodePageScan{};
    // Only the characters keep GB18030's four-byte sequences.
    if (onBytes != nullptr && !scan.fourByte) {
        if (scan.invalid > 0 && !s.replacesInvalid)
            return {ConversionFault::Kind::InvalidInput, scan.firstInvalid, 0};
        const std::string converted = onBytes(std::string(bytes));
        if (checksLacking) {
            if (ConversionFault f = lackingUnlessReplaced(s, bytes, questionMarks(converted), questionMarks(bytes) + scan.invalid))
                return f;
        }
        out.append(converted);
        return {};
    }
    if (s.usage == nls::Usage::Modern && s.from == TextEncoding::Utf8 && s.to == TextEncoding::Utf8) {
        // Each byte gives at most three: an ill-formed one becomes U+FFFD.
        char* written = out.reserveMore(3 * bytes.size());
        std::size_t invalid = 0;
        const std::size_t length = Utf8CharacterConversion(s.direction, bytes, written).run(invalid);
        if (invalid > 0 && !s.replacesInvalid)
            return invalidAt(s.from, bytes);
        if (checksLacking) {
            if (ConversionFault f = lackingUnlessReplaced(s, bytes, questionMarks(std::string_view(written, length)), questionMarks(bytes)))
                return f;
        }
        out.grow(length);
        return {};
    }
    std::u32string text;
    const std::size_t invalid = decodeText(s.from, bytes, text);
    if (invalid > 0 && !s.replacesInvalid)
        return invalidAt(s.from, bytes);
    std::u32string converted(text.size(), U'\0');
    convert(s.direction, text.data(), text.size(), converted.data(), s.usage);
    std::string encoded;
    encodeText(s.to, converted, encoded);
    if (checksLacking) {
        // Code pages write invalid input as '?' too; UTF-16's bytes hold 0x3F in other characters.
        const bool inCodePage = isCodePage(s.to);
        const std::size_t written = inCodePage ? questionMarks(encoded) : questionMarks(converted);
        if (ConversionFault f = lackingUnlessReplaced(s, bytes, written, questionMarks(text) + (inCodePage ? invalid : 0)))
            return f;
    }
    out.append(encoded);
    return {};
}

} // namespace conversion
