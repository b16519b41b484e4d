#include "Gb18030Source.h"

#include "IcuCodePage.h"
#include "nls/Gb18030Tables.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

unsigned fourByteIndex(const std::string& bytes)
{
    const auto b = [&](int i) { return static_cast<unsigned char>(bytes[i]); };
    return ((b(0) - 0x81u) * 10 + b(1) - 0x30u) * 1260 + (b(2) - 0x81u) * 10 + b(3) - 0x30u;
}

template <typename T>
void writeArray(std::ostream& out, const char* declaration, const std::vector<T>& values)
{
    out << declaration << " = {";
    for (std::size_t i = 0; i < values.size(); ++i)
        out << (i % 16 == 0 ? "\n  " : " ") << unsigned(values[i]) << ",";
    out << "\n};\n\n";
}

void writeRuns(std::ostream& out, const char* name, const std::vector<nls::detail::Gb18030Run>& runs)
{
    out << "const Gb18030Run " << name << "[] = {";
    for (const nls::detail::Gb18030Run& run : runs)
        out << "\n  {" << unsigned(run.first) << ", " << run.index << ", " << run.count << "},";
    out << "\n};\n\n";
}

} // namespace

void writeGb18030Tables(std::ostream& out)
{
    IcuCodePage gb18030("gb18030");
    std::vector<char16_t> pairChars(0x80 * 0x100, 0xFFFD);
    for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
        for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
            const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            const IcuCodePage::Decoded decoded = gb18030.decode(std::string_view(pair, 2));
            if (decoded.invalidLengths.empty() && decoded.text.size() == 1)
                pairChars[(lead - 0x80) << 8 | trail] = decoded.text[0];
        }
    }
    std::vector<std::uint16_t> charPairs(0x10000, 0);
    std::vector<nls::detail::Gb18030Run> runs;
    for (char32_t c = 0x80; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const std::string bytes = gb18030.encode(static_cast<char16_t>(c));
        const IcuCodePage::Decoded back = gb18030.decode(bytes);
        if (back.text != std::u16string(1, static_cast<char16_t>(c)))
            throw std::runtime_error("gb18030: a character that does not come back");
        if (bytes.size() == 2) {
            charPairs[c] = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[0]) << 8
                                                      | static_cast<unsigned char>(bytes[1]));
            continue;
        }
        if (bytes.size() != 4)
            throw std::runtime_error("gb18030: a character neither two nor four bytes long");
        const auto index = static_cast<std::uint16_t>(fourByteIndex(bytes));
        nls::detail::Gb18030Run* last = runs.empty() ? nullptr : &runs.back();
        if (last != nullptr && c == last->first + last->count && index == last->index + last->count)
            ++last->count;
        else
            runs.push_back({static_cast<char16_t>(c), index, 1});
    }
    std::vector<nls::detail::Gb18030Run> byIndex = runs;
    std::ranges::sort(byIndex, {}, &nls::detail::Gb18030Run::index);
    out << "namespace nls::detail {\n\n";
    writeArray(out, "const char16_t gb18030PairChars[0x80 * 0x100]", pairChars);
    writeArray(out, "const std::uint16_t gb18030CharPairs[0x10000]", charPairs);
    writeRuns(out, "gb18030RunsByCharacter", runs);
    writeRuns(out, "gb18030RunsByIndex", byIndex);
    out << "const std::size_t gb18030RunCount = " << runs.size() << ";\n\n"
        << "} // namespace nls::detail\n";
}
