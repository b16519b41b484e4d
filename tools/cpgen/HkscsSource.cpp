#include "HkscsSource.h"

#include "IcuCodePage.h"
#include "nls/Big5HkscsTables.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using nls::detail::HkscsPair;
using nls::detail::kHkscsLeadByte;

// The one code point of decoded text; a pair that gives more is refused,
// since the tables hold one character a sequence.
char32_t onlyCodePoint(const std::u16string& text)
{
    if (text.size() == 1 && (text[0] < 0xD800 || text[0] > 0xDFFF))
        return text[0];
    if (text.size() == 2 && text[0] >= 0xD800 && text[0] <= 0xDBFF && text[1] >= 0xDC00 && text[1] <= 0xDFFF)
        return 0x10000 + ((char32_t(text[0]) - 0xD800) << 10) + (char32_t(text[1]) - 0xDC00);
    throw std::runtime_error("ICU gives BIG5-HKSCS bytes that decode to more than one character");
}

char32_t decodePair(IcuCodePage& icu, unsigned char lead, unsigned char trail)
{
    const IcuCodePage::Decoded decoded = icu.decode(std::string{char(lead), char(trail)});
    if (decoded.invalidLengths.empty())
        return onlyCodePoint(decoded.text);
    return decoded.invalidLengths.front() == 1 ? kHkscsLeadByte : U'\uFFFD';
}

void writeArray(std::ostream& out, const char* declaration, const std::vector<char32_t>& values)
{
    out << declaration << " = {";
    for (std::size_t i = 0; i < values.size(); ++i)
        out << (i % 16 == 0 ? "\n  " : " ") << unsigned(values[i]) << ",";
    out << "\n};\n\n";
}

} // namespace

void writeHkscsTables(std::ostream& out)
{
    IcuCodePage icu("ibm-1375_P100-2008"); // ICU's Big5-HKSCS
    std::vector<char32_t> byteChars(0x80);
    for (unsigned b = 0x80; b <= 0xFF; ++b)
        byteChars[b - 0x80] = icu.isLeadByte(static_cast<unsigned char>(b))
            ? kHkscsLeadByte
            : onlyCodePoint(icu.decode(std::string(1, char(b))).text);
    std::vector<char32_t> pairChars(0x80 * 0x100, kHkscsLeadByte);
    std::vector<HkscsPair> charPairs;
    for (unsigned lead = 0x80; lead <= 0xFF; ++lead) {
        if (!icu.isLeadByte(static_cast<unsigned char>(lead)))
            continue;
        for (unsigned trail = 0; trail <= 0xFF; ++trail) {
            const char32_t c = decodePair(icu, static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
            pairChars[(lead - 0x80) << 8 | trail] = c;
            const std::string bytes = c == kHkscsLeadByte || c == 0xFFFD ? std::string() : icu.encode(c);
            // Only the pair a character is written as: others read as it too.
            if (bytes == std::string{char(lead), char(trail)})
                charPairs.push_back({c, static_cast<std::uint16_t>(lead << 8 | trail)});
        }
    }
    std::ranges::sort(charPairs, {}, &HkscsPair::character);
    out << "namespace nls::detail {\n\n";
    writeArray(out, "const char32_t hkscsByteChars[0x80]", byteChars);
    writeArray(out, "const char32_t hkscsPairChars[0x80 * 0x100]", pairChars);
    out << "const HkscsPair hkscsCharPairs[] = {";
    for (std::size_t i = 0; i < charPairs.size(); ++i)
        out << (i % 8 == 0 ? "\n  " : " ") << "{" << unsigned(charPairs[i].character) << ", " << charPairs[i].bytes
            << "},";
    out << "\n};\n\nconst std::size_t hkscsCharPairCount = " << charPairs.size() << ";\n\n";
    out << "} // namespace nls::detail\n";
}
