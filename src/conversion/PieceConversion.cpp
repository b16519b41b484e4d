#include "PieceConversion.h"

#include "ByteConversion.h"
#include "CodePageText.h"
#include "FastPath.h"
#include "UnicodeConversion.h"
#include "Unwritable.h"
#include "Utf8CharacterConversion.h"

#include <cstring>
#include <optional>
#include <string>

namespace conversion {

namespace {

// Buffers a thread keeps between pieces, in characters at most.
constexpr std::size_t kKeptCharacters = std::size_t(1) << 20;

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
    const bool onTables = !mayLose;
    const std::optional<ByteConversion> onBytes
        = onTables ? byteConversion(s.direction, s.from, s.to, s.usage) : std::nullopt;
    const CodePageScan scan = onBytes ? scanCodePage(s.from, bytes) : CodePageScan{};
    // Only the characters keep GB18030's four-byte sequences, and read invalid bytes as U+FFFD.
    if (onBytes && !scan.fourByte && scan.invalid == 0) {
        // Converted in place where the result goes, with room for every character to grow by a byte.
        const std::size_t room = 2 * bytes.size();
        char* text = out.reserveMore(room);
        std::memcpy(text, bytes.data(), bytes.size());
        out.grow(convertFastInPlace(*onBytes->route, *onBytes->table, text, bytes.size(), room));
        return {};
    }
    Losses losses;
    if (onTables && s.from == TextEncoding::Utf8 && s.to == TextEncoding::Utf8) {
        // Each byte gives at most three: an ill-formed one becomes U+FFFD.
        char* written = out.reserveMore(3 * bytes.size());
        std::size_t invalid = 0;
        out.grow(Utf8CharacterConversion(s.direction, bytes, written, s.usage).run(invalid));
        losses.invalid = invalidIn(s.from, bytes, invalid);
        return losses;
    }
    // Kept by the thread, so that piece after piece neither allocates nor
    // faults in fresh memory.
    thread_local std::u32string text;
    thread_local std::u32string converted;
    thread_local std::string encoded;
    text.clear();
    losses.invalid = invalidIn(s.from, bytes, decodeText(s.from, bytes, text));
    if (converted.size() < text.size())
        converted.resize(text.size());
    if (mayLose) {
        const Unwritable unwritable
            = convertFindingUnwritable(s.direction, s.to, text.data(), text.size(), converted.data(), s.usage);
        losses.lacking = {unwritable.count,
                          unwritable.count == 0 ? std::string::npos : offsetOfCharacter(s.from, bytes, unwritable.first),
                          unwritable.character};
    } else {
        convert(s.direction, text.data(), text.size(), converted.data(), s.usage);
    }
    encoded.clear();
    encodeText(s.to, std::u32string_view(converted.data(), text.size()), encoded);
    out.append(encoded);
    // A thread that once converted a whole book keeps no book's worth of buffers.
    if (text.capacity() > kKeptCharacters) {
        text = {};
        converted = {};
        encoded = {};
    }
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
