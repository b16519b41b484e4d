#include "nls/Gb18030.h"

#include "nls/Gb18030Tables.h"

#include <algorithm>

namespace nls::gb18030 {

namespace {

using detail::Gb18030Run;

constexpr char32_t kReplacementCharacter = 0xFFFD;
// What fourByteCharacter gives for an index without a character.
constexpr char32_t kNone = 0xFFFFFFFF;
// The index of the first four-byte code of the supplementary planes,
// 90 30 81 30.
constexpr std::uint32_t kFirstSupplementaryIndex = (0x90 - 0x81) * 12600;

bool isLead(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
bool isDigit(unsigned char b) { return b >= 0x30 && b <= 0x39; }
bool isTrail(unsigned char b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }

std::uint32_t indexOf(const unsigned char* b)
{
    return ((b[0] - 0x81u) * 10 + b[1] - 0x30u) * 1260 + (b[2] - 0x81u) * 10 + b[3] - 0x30u;
}

void appendIndex(std::uint32_t index, std::string& out)
{
    const char bytes[4] = {static_cast<char>(0x81 + index / 12600), static_cast<char>(0x30 + index / 1260 % 10),
                           static_cast<char>(0x81 + index / 10 % 126), static_cast<char>(0x30 + index % 10)};
    out.append(bytes, 4);
}

char32_t fourByteCharacter(std::uint32_t index)
{
    if (index >= kFirstSupplementaryIndex)
        return index - kFirstSupplementaryIndex < 0x100000 ? 0x10000 + (index - kFirstSupplementaryIndex) : kNone;
    const Gb18030Run* end = detail::gb18030RunsByIndex + detail::gb18030RunCount;
    const Gb18030Run* run = std::upper_bound(detail::gb18030RunsByIndex, end, index,
                                             [](std::uint32_t i, const Gb18030Run& r) { return i < r.index; });
    if (run == detail::gb18030RunsByIndex || index - (run - 1)->index >= (run - 1)->count)
        return kNone;
    --run;
    return run->first + (index - run->index);
}

std::uint32_t bmpIndex(char16_t c)
{
    const Gb18030Run* end = detail::gb18030RunsByCharacter + detail::gb18030RunCount;
    const Gb18030Run* run = std::upper_bound(detail::gb18030RunsByCharacter, end, c,
                                             [](char16_t x, const Gb18030Run& r) { return x < r.first; });
    --run; // every character from U+0080 on lies in a run, or has a pair
    return run->index + (c - run->first);
}

} // namespace

std::size_t encodedLength(char32_t c)
{
    if (c < 0x80)
        return 1;
    return c <= 0xFFFF && detail::gb18030CharPairs[c] != 0 ? 2 : 4;
}

std::size_t sequenceLength(std::string_view bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.empty() || b[0] < 0x80)
        return bytes.empty() ? 0 : 1;
    if (!isLead(b[0]) || bytes.size() < 2)
        return 1;
    if (isTrail(b[1]))
        return 2;
    if (!isDigit(b[1]))
        return 1;
    return bytes.size() >= 4 && isLead(b[2]) && isDigit(b[3]) ? 4 : 1;
}

std::size_t decode(std::string_view bytes, std::u32string& out)
{
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t invalid = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = sequenceLength(bytes.substr(i));
        // Every pair has a character; four bytes without one are one invalid
        // sequence, and so is a byte from 0x80 on that starts none.
        const char32_t c = length == 2 ? detail::gb18030PairChars[(in[i] - 0x80u) << 8 | in[i + 1]]
            : length == 4              ? fourByteCharacter(indexOf(in + i))
            : in[i] < 0x80             ? in[i]
                                       : kNone;
        out.push_back(c == kNone ? kReplacementCharacter : c);
        invalid += c == kNone;
        i += length;
    }
    return invalid;
}

void encode(std::u32string_view text, std::string& out)
{
    for (char32_t c : text) {
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            c = kReplacementCharacter;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c >= 0x10000) {
            appendIndex(kFirstSupplementaryIndex + (c - 0x10000), out);
        } else if (const std::uint16_t pair = detail::gb18030CharPairs[c]; pair != 0) {
            out.push_back(static_cast<char>(pair >> 8));
            out.push_back(static_cast<char>(pair & 0xFF));
        } else {
            appendIndex(bmpIndex(static_cast<char16_t>(c)), out);
        }
    }
}

} // namespace nls::gb18030
