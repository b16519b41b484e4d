#include "TextConversion.h"

#include "CH_Functions.h"
#include "nls/CodePage.h"

namespace {

using nls::CodePage;

struct ByteConversion {
    std::string (*convert)(std::string);
    CodePage from;
    CodePage to;
};

ByteConversion byteConversion(Direction direction)
{
    switch (direction) {
    case Direction::SimplifiedToTraditional:
        return {CH_Functions::SimplifiedToTraditional, CodePage::Gbk, CodePage::Gbk};
    case Direction::TraditionalToSimplified:
        return {CH_Functions::TraditionalToSimplified, CodePage::Gbk, CodePage::Gbk};
    case Direction::Big5ToSimplified:
        return {CH_Functions::Big5ToSimplified, CodePage::Big5, CodePage::Gbk};
    case Direction::SimplifiedToBig5:
        return {CH_Functions::SimplifiedToBig5, CodePage::Gbk, CodePage::Big5};
    }
    return {};
}

void convertBytes(const ByteConversion& conversion, std::u32string_view text, std::u32string& out)
{
    std::string bytes;
    nls::encode(conversion.from, text, bytes);
    nls::decode(conversion.to, conversion.convert(std::move(bytes)), out);
}

// Converts the maximal runs of characters GBK holds and keeps every other
// character as it is.
void convertGbkRuns(const ByteConversion& conversion, std::u32string_view text, std::u32string& out)
{
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (nls::holds(CodePage::Gbk, text[i]))
            continue;
        if (runStart < i)
            convertBytes(conversion, text.substr(runStart, i - runStart), out);
        out.push_back(text[i]);
        runStart = i + 1;
    }
    if (runStart < text.size())
        convertBytes(conversion, text.substr(runStart), out);
}

} // namespace

std::optional<Direction> directionNamed(std::string_view name)
{
    if (name == "s2t")
        return Direction::SimplifiedToTraditional;
    if (name == "t2s")
        return Direction::TraditionalToSimplified;
    if (name == "b2s")
        return Direction::Big5ToSimplified;
    if (name == "s2b")
        return Direction::SimplifiedToBig5;
    return std::nullopt;
}

void convertText(Direction direction, std::u32string_view text, std::u32string& out)
{
    const ByteConversion conversion = byteConversion(direction);
    if (conversion.from == CodePage::Gbk && conversion.to == CodePage::Gbk)
        convertGbkRuns(conversion, text, out);
    else
        convertBytes(conversion, text, out);
}
