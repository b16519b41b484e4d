#include "TextCut.h"

#include "nls/CodePage.h"
#include "nls/Gb18030.h"

namespace conversion {

namespace {

std::size_t utf16CutPoint(std::string_view bytes, bool bigEndian)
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
    return end >= 2 && unitBefore(end) >= 0xD800 && unitBefore(end) <= 0xDBFF ? end - 2 : end;
}

bool isCharBoundaryByte(TextEncoding encoding, unsigned char b)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return b < 0x80;
    case TextEncoding::Gb18030:
        return nls::gb18030::isCharBoundaryByte(b);
    default:
        return nls::isCharBoundaryByte(b);
    }
}

// The end of the last whole character, walking from the start.
std::size_t lastCharacterEnd(TextEncoding encoding, std::string_view bytes)
{
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    if (encoding == TextEncoding::Utf8) {
        std::size_t start = bytes.size() - 1; // the last character's lead byte
        while (start > 0 && bytes.size() - start < 4 && (in[start] & 0xC0) == 0x80)
            --start;
        return start;
    }
    std::size_t end = 0;
    while (true) {
        // Lead bytes are 0x81 to 0xFE in both code pages and in GB18030.
        const std::size_t length = encoding == TextEncoding::Gb18030 ? nls::gb18030::sequenceLength(bytes.substr(end))
            : in[end] >= 0x81 && in[end] <= 0xFE                    ? 2
                                                                    : 1;
        // GB18030 cannot tell a cut four-byte sequence from an invalid byte.
        const std::size_t room = encoding == TextEncoding::Gb18030 && length == 1 && in[end] >= 0x81 ? 4 : length;
        if (end + room > bytes.size())
            return end;
        end += length;
    }
}

} // namespace

std::size_t cutPoint(TextEncoding encoding, std::string_view bytes)
{
    if (bytes.empty())
        return 0;
    if (unitSize(encoding) == 2)
        return utf16CutPoint(bytes, encoding == TextEncoding::Utf16Be);
    for (std::size_t i = bytes.size(); i > 0; --i) {
        if (bytes[i - 1] == '\n')
            return i;
    }
    for (std::size_t i = bytes.size(); i > 0; --i) {
        if (isCharBoundaryByte(encoding, static_cast<unsigned char>(bytes[i - 1])))
            return i;
    }
    return lastCharacterEnd(encoding, bytes);
}

} // namespace conversion
