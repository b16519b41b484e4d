/*
 * Reads and writes text in the seven encodings. UTF-16 is handled here, UTF-8, GB18030 and
 * BIG5-HKSCS by the nls decoders, and GBK and BIG5 by the code-page functions of CodePageText.h.
 * decodeText, firstInvalid and offsetOfCharacter each switch on the encoding. Each UTF-16 helper
 * applies the same surrogate tests, so the offset firstInvalid returns is where decodeText writes
 * its first U+FFFD. textEncodingNamed and nameOf map between names and the enumeration, and
 * holdsCharacter tells which characters encodeText writes as themselves.
 */
#include "TextEncoding.h"

#include "CodePageText.h"

#include "nls/Big5Hkscs.h"
#include "nls/CodePage.h"
#include "nls/Gb18030.h"
#include "nls/Utf8.h"

#include <algorithm>
#include <cctype>

namespace conversion {

namespace {

// Only the first argument is lowercased, so b must already be lowercase, as every name in kNames
// is; names of unequal length compare false.
bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == y; });
}

// Reads the 16-bit unit at byte i, where i + 1 must lie within the bytes; little-endian puts the
// low byte first, so bytes 3D D8 read as 0xD83D.
char32_t unitAt(std::string_view bytes, std::size_t i, bool bigEndian)
{
    const auto high = static_cast<unsigned char>(bytes[i + (bigEndian ? 0 : 1)]);
    const auto low = static_cast<unsigned char>(bytes[i + (bigEndian ? 1 : 0)]);
    return char32_t{high} << 8 | low;
}

// A lone surrogate, and an odd byte at the end, are each one U+FFFD.
std::size_t decodeUtf16(std::string_view bytes, bool bigEndian, std::u32string& out)
{
    std::size_t invalid = 0;
    std::size_t i = 0;
    for (; i + 2 <= bytes.size(); i += 2) {
        const char32_t unit = unitAt(bytes, i, bigEndian);
        if (unit < 0xD800 || unit > 0xDFFF) {
            out.push_back(unit);
            continue;
        }
        // Only a high surrogate with a whole unit after it can pair; a lone low surrogate, or a
        // high one at the end, leaves next at 0, which fails the test below.
        const char32_t next = unit <= 0xDBFF && i + 4 <= bytes.size() ? unitAt(bytes, i + 2, bigEndian) : 0;
        if (next >= 0xDC00 && next <= 0xDFFF) {
            // For D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and the extra step of 2
            // consumes the low unit.
            out.push_back(0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
            i += 2;
            continue;
        }
        out.push_back(U'\uFFFD');
        ++invalid;
    }
    // The loop stops with one byte left when the size is odd.
    if (i < bytes.size()) {
        out.push_back(U'\uFFFD');
        ++invalid;
    }
    return invalid;
}

// Applies decodeUtf16's tests without decoding and returns the offset of the unit that would
// become U+FFFD.
std::size_t firstInvalidUtf16(std::string_view bytes, bool bigEndian)
{
    std::size_t i = 0;
    for (; i + 2 <= bytes.size(); i += 2) {
        const char32_t unit = unitAt(bytes, i, bigEndian);
        if (unit < 0xD800 || unit > 0xDFFF)
            continue;
        const char32_t next = unit <= 0xDBFF && i + 4 <= bytes.size() ? unitAt(bytes, i + 2, bigEndian) : 0;
        if (next < 0xDC00 || next > 0xDFFF)
            return i;
        i += 2;
    }
    // A trailing odd byte is invalid at its own offset.
    return i < bytes.size() ? i : std::string::npos;
}

// Walks whole characters as decodeAt measures them, so the offset returned starts a sequence that
// decodeText reads as U+FFFD.
std::size_t firstInvalidUtf8(std::string_view bytes)
{
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t i = 0; i < bytes.size();) {
        const nls::utf8::DecodedCharacter decoded = nls::utf8::decodeAt(in, bytes.size(), i);
        if (!decoded.valid)
            return i;
        i += decoded.length;
    }
    return std::string::npos;
}

// Decodes each sequence on its own into a scratch string; a nonzero count of replacements marks
// the sequence at i as invalid.
std::size_t firstInvalidGb18030(std::string_view bytes)
{
    std::u32string character;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = nls::gb18030::sequenceLength(bytes.substr(i));
        if (nls::gb18030::decode(bytes.substr(i, length), character) != 0)
            return i;
        i += length;
    }
    return std::string::npos;
}

std::size_t firstInvalidHkscs(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size(); i += nls::big5hkscs::sequenceLength(bytes.substr(i))) {
        if (nls::big5hkscs::isInvalidAt(bytes.substr(i)))
            return i;
    }
    return std::string::npos;
}

// Writes the unit's two bytes in the encoding's order; bits above 16 are dropped, so callers pass
// units below 0x10000.
void appendUnit(std::string& out, char32_t unit, bool bigEndian)
{
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    out.push_back(bigEndian ? high : low);
    out.push_back(bigEndian ? low : high);
}

// A surrogate or a value beyond U+10FFFF, which no decoder here gives, is
// written as U+FFFD.
void encodeUtf16(std::u32string_view text, bool bigEndian, std::string& out)
{
    // Reserves two bytes per character; characters beyond the BMP take four and may grow the
    // string further.
    out.reserve(out.size() + 2 * text.size());
    for (char32_t c : text) {
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            c = U'\uFFFD';
        if (c < 0x10000) {
            appendUnit(out, c, bigEndian);
        } else {
            // U+1F600 leaves 0xF600, so the high unit is 0xD800 + 0x3D = 0xD83D and the low unit
            // is 0xDC00 + 0x200 = 0xDE00.
            appendUnit(out, 0xD800 + ((c - 0x10000) >> 10), bigEndian);
            appendUnit(out, 0xDC00 + ((c - 0x10000) & 0x3FF), bigEndian);
        }
    }
}

} // namespace

std::optional<TextEncoding> textEncodingNamed(std::string_view name)
{
    struct Name {
        std::string_view name;
        TextEncoding encoding;
    };
    // A linear scan over these eleven aliases, ignoring the case of the given name.
    constexpr Name kNames[] = {
        {"utf-8", TextEncoding::Utf8},       {"utf8", TextEncoding::Utf8},        {"gbk", TextEncoding::Gbk},
        {"cp936", TextEncoding::Gbk},        {"big5", TextEncoding::Big5},        {"cp950", TextEncoding::Big5},
        {"big5-hkscs", TextEncoding::Big5Hkscs}, {"big5hkscs", TextEncoding::Big5Hkscs},
        {"gb18030", TextEncoding::Gb18030},  {"utf-16le", TextEncoding::Utf16Le}, {"utf-16be", TextEncoding::Utf16Be},
    };
    for (const Name& known : kNames) {
        if (equalIgnoringCase(name, known.name))
            return known.encoding;
    }
    return std::nullopt;
}

const char* nameOf(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return "UTF-8";
    case TextEncoding::Gbk:
        return "GBK";
    case TextEncoding::Big5:
        return "BIG5";
    case TextEncoding::Big5Hkscs:
        return "BIG5-HKSCS";
    case TextEncoding::Gb18030:
        return "GB18030";
    case TextEncoding::Utf16Le:
        return "UTF-16LE";
    case TextEncoding::Utf16Be:
        return "UTF-16BE";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

std::string_view byteOrderMark(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return "\xEF\xBB\xBF";
    case TextEncoding::Utf16Le:
        return "\xFF\xFE";
    case TextEncoding::Utf16Be:
        return "\xFE\xFF";
    // GBK, BIG5, BIG5-HKSCS and GB18030 get an empty mark.
    default:
        return {};
    }
}

std::size_t unitSize(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf16Le || encoding == TextEncoding::Utf16Be ? 2 : 1;
}

std::size_t decodeText(TextEncoding encoding, std::string_view bytes, std::u32string& out)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return nls::utf8::decode(bytes, out);
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be:
        return decodeUtf16(bytes, encoding == TextEncoding::Utf16Be, out);
    case TextEncoding::Gb18030:
        return nls::gb18030::decode(bytes, out);
    case TextEncoding::Big5Hkscs:
        return nls::big5hkscs::decode(bytes, out);
    case TextEncoding::Gbk:
    case TextEncoding::Big5:
        break;
    }
    // GBK and BIG5 leave the switch and reach the code-page decoder.
    return decodeCodePage(encoding, bytes, out);
}

std::size_t firstInvalid(TextEncoding encoding, std::string_view bytes)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return firstInvalidUtf8(bytes);
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be:
        return firstInvalidUtf16(bytes, encoding == TextEncoding::Utf16Be);
    case TextEncoding::Gb18030:
        return firstInvalidGb18030(bytes);
    case TextEncoding::Big5Hkscs:
        return firstInvalidHkscs(bytes);
    case TextEncoding::Gbk:
    case TextEncoding::Big5:
        break;
    }
    return scanCodePage(encoding, bytes).firstInvalid;
}

std::size_t offsetOfCharacter(TextEncoding encoding, std::string_view bytes, std::size_t index)
{
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    // Gives the byte length of the character starting at i, by the same rules each decoder uses.
    const auto lengthAt = [&](std::size_t i) -> std::size_t {
        switch (encoding) {
        case TextEncoding::Utf8:
            return nls::utf8::decodeAt(in, bytes.size(), i).length;
        case TextEncoding::Utf16Le:
        case TextEncoding::Utf16Be: {
            const bool bigEndian = encoding == TextEncoding::Utf16Be;
            const char32_t unit = i + 2 <= bytes.size() ? unitAt(bytes, i, bigEndian) : 0;
            const char32_t next = unit >= 0xD800 && unit <= 0xDBFF && i + 4 <= bytes.size()
                ? unitAt(bytes, i + 2, bigEndian)
                : 0;
            // A surrogate pair counts as 4 bytes. Any other unit, a lone surrogate included,
            // counts as 2, or as 1 for a final odd byte, matching decodeUtf16's one U+FFFD for
            // each.
            return next >= 0xDC00 && next <= 0xDFFF ? 4 : std::min<std::size_t>(2, bytes.size() - i);
        }
        case TextEncoding::Gb18030:
            return nls::gb18030::sequenceLength(bytes.substr(i));
        case TextEncoding::Big5Hkscs:
            return nls::big5hkscs::sequenceLength(bytes.substr(i));
        case TextEncoding::Gbk:
        case TextEncoding::Big5:
            break;
        }
        return codePageSequenceLength(encoding, bytes, i);
    };
    std::size_t i = 0;
    // Stops at the end of the bytes when index exceeds their characters; an index of 0 gives 0.
    for (std::size_t character = 0; character < index && i < bytes.size(); ++character)
        i += lengthAt(i);
    // Keeps the offset within the bytes should a final sequence length reach past their end.
    return std::min(i, bytes.size());
}

bool holdsCharacter(TextEncoding encoding, char32_t c)
{
    switch (encoding) {
    case TextEncoding::Big5:
        // ASCII is written as itself; any other character only if the BIG5 code page holds it.
        return c < 0x80 || nls::holds(nls::CodePage::Big5, c);
    case TextEncoding::Big5Hkscs:
        return nls::big5hkscs::holds(c);
    // The UTF encodings and GB18030 write every character, and GBK writes those it lacks as
    // GB18030 does.
    default:
        return true;
    }
}

void encodeText(TextEncoding encoding, std::u32string_view text, std::string& out)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        nls::utf8::encode(text, out);
        return;
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be:
        encodeUtf16(text, encoding == TextEncoding::Utf16Be, out);
        return;
    case TextEncoding::Gb18030:
        nls::gb18030::encode(text, out);
        return;
    case TextEncoding::Big5Hkscs:
        nls::big5hkscs::encode(text, out);
        return;
    case TextEncoding::Gbk:
        encodeGbk(text, out);
        return;
    case TextEncoding::Big5:
        nls::encode(nls::CodePage::Big5, text, out);
        return;
    }
}

} // namespace conversion
