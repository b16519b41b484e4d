#include "TextConversion.h"

#include "CodePageCharacters.h"

namespace {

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
    const CodePageCharacters& gbk = codePageCharacters(nls::CodePage::Gbk);
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (gbk.holds(text[i]))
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

void convertText(Direction direction, std::u32string_view text, std::u32string& out)
{
    const ByteConversion conversion = byteConversion(direction);
    if (conversion.passesUnheldCharacters())
        convertGbkRuns(conversion, text, out);
    else
        convertBytes(conversion, text, out);
}
