#include "CodePageText.h"

#include "PlainGbk.h"

#include "nls/CodePage.h"
#include "nls/CodePageTables.h"
#include "nls/Gb18030.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace conversion {

namespace {

using nls::detail::CodePageTables;

const CodePageTables& tablesOf(TextEncoding encoding)
{
    return encoding == TextEncoding::Big5 ? nls::detail::big5Tables : nls::detail::gbkTables;
}

bool isDigit(unsigned char b) { return b >= '0' && b <= '9'; }

bool areEightAsciiBytes(const unsigned char* bytes)
{
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return (word & 0x8080808080808080u) == 0;
}

// A lead byte and a digit start a four-byte sequence in GB18030, and no pair
// in code page 936, whose trail bytes start at 0x40.
bool startsFourBytes(const unsigned char* in, std::size_t i, std::size_t size)
{
    return i + 4 <= size && isDigit(in[i + 1]) && nls::gb18030::sequenceLength(std::string_view(
                                                      reinterpret_cast<const char*>(in + i), 4)) == 4;
}

// How one sequence of the walk reads.
struct Sequence {
    std::size_t length;
    bool valid;
    bool fourByte;
};

Sequence sequenceAt(const CodePageTables& tables, bool gbk, const unsigned char* in, std::size_t i, std::size_t size)
{
    const unsigned char b = in[i];
    // Both code pages give 0xFF a character for private use; no text holds it.
    if (b == 0xFF)
        return {1, false, false};
    const char16_t single = tables.byteChars[b];
    if (single != nls::detail::kLeadByte)
        return {1, single != 0xFFFD, false};
    if (gbk && startsFourBytes(in, i, size)) {
        std::u32string character;
        return {4, nls::gb18030::decode(std::string_view(reinterpret_cast<const char*>(in + i), 4), character) == 0,
                true};
    }
    if (i + 1 == size)
        return {1, false, false};
    const char16_t pair = tables.pairChars[nls::detail::pairIndex(b, in[i + 1])];
    if (pair == nls::detail::kLeadAlone)
        return {1, false, false};
    return {2, pair != 0xFFFD, false};
}

// Neither code page holds U+FFFD, so each one decoded stands for invalid bytes.
std::size_t decodeRun(nls::CodePage page, std::string_view bytes, std::u32string& out)
{
    const std::size_t start = out.size();
    nls::decode(page, bytes, out);
    return static_cast<std::size_t>(std::count(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), U'\uFFFD'));
}

// A character that only GB18030 gives to GBK text: in four bytes, or in the
// two-byte pairs where code page 936 has characters for private use. U+FFFD
// stands for invalid input, which the code page writes as '?'.
bool needsGb18030(char32_t c)
{
    const bool isCharacter = c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
    return c >= 0x80 && c != 0xFFFD && isCharacter && !nls::holds(nls::CodePage::Gbk, c);
}

// The byte pairs that decode to a character of the code page, a bit each.
class HeldPairs {
public:
    explicit HeldPairs(TextEncoding encoding)
    {
        const CodePageTables& tables = tablesOf(encoding);
        for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
            for (unsigned trail = 0; trail <= 0xFF; ++trail) {
                const char16_t c = tables.pairChars[nls::detail::pairIndex(static_cast<unsigned char>(lead),
                                                                           static_cast<unsigned char>(trail))];
                if (c != nls::detail::kLeadAlone && c != 0xFFFD)
                    bits_[index(lead, trail) >> 6] |= std::uint64_t{1} << (index(lead, trail) & 63);
            }
        }
    }

    bool holds(unsigned char lead, unsigned char trail) const
    {
        return (bits_[index(lead, trail) >> 6] >> (index(lead, trail) & 63)) & 1;
    }

private:
    static unsigned index(unsigned lead, unsigned trail) { return (lead - 0x80) << 8 | trail; }

    std::uint64_t bits_[0x80 * 0x100 / 64] = {};
};

const HeldPairs& heldPairs(TextEncoding encoding)
{
    static const HeldPairs gbk(TextEncoding::Gbk);
    static const HeldPairs big5(TextEncoding::Big5);
    return encoding == TextEncoding::Big5 ? big5 : gbk;
}

} // namespace

CodePageScan scanCodePage(TextEncoding encoding, std::string_view bytes)
{
    const CodePageTables& tables = tablesOf(encoding);
    const bool gbk = encoding != TextEncoding::Big5;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    CodePageScan scan;
    if (gbk && isPlainGbk(bytes))
        return scan;
    // Most text is ASCII and pairs the code page holds, which this loop
    // passes by; all else goes to the walk that decoding does.
    for (std::size_t i = 0; i < size;) {
        const unsigned char b = in[i];
        if (b < 0x80) {
            i = i + 8 <= size && areEightAsciiBytes(in + i) ? i + 8 : i + 1;
            continue;
        }
        if (i + 1 < size && b != 0x80 && b != 0xFF && heldPairs(encoding).holds(b, in[i + 1])) {
            i += 2;
            continue;
        }
        const Sequence s = sequenceAt(tables, gbk, in, i, size);
        if (!s.valid) {
            scan.firstInvalid = std::min(scan.firstInvalid, i);
            ++scan.invalid;
        }
        scan.fourByte = scan.fourByte || s.fourByte;
        i += s.length;
    }
    return scan;
}

std::size_t decodeCodePage(TextEncoding encoding, std::string_view bytes, std::u32string& out)
{
    // Runs without four-byte sequences and 0xFF go to the code page whole.
    const nls::CodePage page = encoding == TextEncoding::Big5 ? nls::CodePage::Big5 : nls::CodePage::Gbk;
    const CodePageTables& tables = tablesOf(encoding);
    const bool gbk = page == nls::CodePage::Gbk;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t invalid = 0;
    std::size_t run = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const Sequence s = in[i] < 0x80 ? Sequence{1, true, false} : sequenceAt(tables, gbk, in, i, bytes.size());
        if (s.fourByte || in[i] == 0xFF) {
            invalid += decodeRun(page, bytes.substr(run, i - run), out);
            if (s.fourByte) {
                invalid += nls::gb18030::decode(bytes.substr(i, 4), out);
            } else {
                out.push_back(U'\uFFFD');
                ++invalid;
            }
            run = i + s.length;
        }
        i += s.length;
    }
    return invalid + decodeRun(page, bytes.substr(run), out);
}

std::size_t codePageSequenceLength(TextEncoding encoding, std::string_view bytes, std::size_t i)
{
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    return in[i] < 0x80 ? 1
                        : sequenceAt(tablesOf(encoding), encoding != TextEncoding::Big5, in, i, bytes.size()).length;
}

void encodeGbk(std::u32string_view text, std::string& out)
{
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!needsGb18030(text[i]))
            continue;
        nls::encode(nls::CodePage::Gbk, text.substr(run, i - run), out);
        nls::gb18030::encode(text.substr(i, 1), out);
        run = i + 1;
    }
    nls::encode(nls::CodePage::Gbk, text.substr(run), out);
}

} // namespace conversion
