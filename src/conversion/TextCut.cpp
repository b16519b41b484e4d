#include "TextCut.h"

#include "nls/CodePage.h"
#include "nls/Gb18030.h"
#include "nls/Utf8.h"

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

// How many bytes the character at the start of bytes takes, as the decoder
// reads it, or 0 when the bytes may end before it does.
std::size_t characterLength(TextEncoding encoding, std::string_view bytes)
{
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    if (in[0] < 0x80)
        return 1;
    switch (encoding) {
    case TextEncoding::Utf8: {
        const std::size_t needed = in[0] >= 0xF0 ? 4 : in[0] >= 0xE0 ? 3 : 2;
        return bytes.size() < needed ? 0 : nls::utf8::decodeAt(in, bytes.size(), 0).length;
    }
    case TextEncoding::Gb18030:
        // Four bytes cut short would look like a lead byte on its own.
        if (bytes.size() < 2 || (bytes.size() < 4 && bytes[1] >= '0' && bytes[1] <= '9'))
            return 0;
        return nls::gb18030::sequenceLength(bytes);
    default: {
        if (bytes.size() < 2)
            return 0;
        std::u32string pair;
        nls::decode(encoding == TextEncoding::Big5 ? nls::CodePage::Big5 : nls::CodePage::Gbk, bytes.substr(0, 2),
                    pair);
        return pair.size() == 1 ? 2 : 1;
    }
    }
}

// The end of the last character the bytes hold whole, walking from the start.
std::size_t lastCharacterEnd(TextEncoding encoding, std::string_view bytes)
{
    std::size_t end = 0;
    while (end < bytes.size()) {
        const std::size_t length = characterLength(encoding, bytes.substr(end));
        if (length == 0)
            break;
        end += length;
    }
    return end;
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
