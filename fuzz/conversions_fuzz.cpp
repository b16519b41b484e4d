// libFuzzer target for the four conversions, and the two towards traditional
// script in classical usage. Any bytes must give text that is valid in the
// target code page; text that is valid GBK keeps its number of characters
// through the GBK directions; cut into pieces on threads, the text must
// convert as on one thread.
#include "CH_Functions.h"
#include "ClassicalFastTables.h"
#include "FastPath.h"
#include "nls/CodePage.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::u32string decode(nls::CodePage page, const std::string& bytes)
{
    std::u32string text;
    nls::decode(page, bytes, text);
    return text;
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}

void checkValidIn(nls::CodePage page, const std::string& out)
{
    const std::u32string text = decode(page, out);
    check(text.find(U'\uFFFD') == std::u32string::npos);
    std::string again;
    nls::encode(page, text, again);
    check(again == out);
}

// Threads cost the sanitizers much: one input in eight, by its first byte,
// which also picks how many pieces.
void checkPiecesAgree(const std::string& input)
{
    if (input.empty() || static_cast<unsigned char>(input[0]) % 8 != 0)
        return;
    const struct {
        const conversion::Route& route;
        const conversion::detail::FastTable& table;
    } directions[] = {
        {conversion::kSimplifiedToTraditional, conversion::detail::kSimplifiedToTraditionalTable},
        {conversion::kTraditionalToSimplified, conversion::detail::kTraditionalToSimplifiedTable},
        {conversion::kBig5ToSimplified, conversion::detail::kBig5ToSimplifiedTable},
        {conversion::kSimplifiedToBig5, conversion::detail::kSimplifiedToBig5Table},
        {conversion::kSimplifiedToTraditional,
         conversion::detail::classicalFastTable(conversion::Direction::SimplifiedToTraditional)},
        {conversion::kSimplifiedToBig5, conversion::detail::classicalFastTable(conversion::Direction::SimplifiedToBig5)},
    };
    const std::size_t pieces = 2 + static_cast<unsigned char>(input[0]) / 8 % 3;
    for (const auto& d : directions)
        check(conversion::convertInPieces(d.route, d.table, input, pieces) == conversion::convertFast(d.route, d.table, input, 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::u32string asGbk = decode(nls::CodePage::Gbk, input);
    const bool validGbk = asGbk.find(U'\uFFFD') == std::u32string::npos;

    for (auto convert : {CH_Functions::SimplifiedToTraditional, CH_Functions::TraditionalToSimplified,
                         CH_Functions::SimplifiedToTraditionalClassical}) {
        const std::string out = convert(input);
        checkValidIn(nls::CodePage::Gbk, out);
        if (validGbk)
            check(decode(nls::CodePage::Gbk, out).size() == asGbk.size());
    }
    checkValidIn(nls::CodePage::Gbk, CH_Functions::Big5ToSimplified(input));
    checkValidIn(nls::CodePage::Big5, CH_Functions::SimplifiedToBig5(input));
    checkValidIn(nls::CodePage::Big5, CH_Functions::SimplifiedToBig5Classical(input));
    checkPiecesAgree(input);
    return 0;
}
