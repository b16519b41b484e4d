#include "ScriptRuns.h"

#include "nls/CodePageCharacters.h"
#include "nls/ScriptMap.h"

#include <string_view>

namespace conversion {

namespace {

using nls::CodePage;

nls::Script targetScript(Direction direction)
{
    return direction == Direction::SimplifiedToTraditional || direction == Direction::SimplifiedToBig5
        ? nls::Script::Traditional
        : nls::Script::Simplified;
}

void throughPage(const nls::CodePageCharacters& page, char32_t* text, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        text[i] = page.throughPage(text[i]);
}

// The script change only ever gives characters GBK holds, so for such a run
// the trip through code page 936 and back around it changes nothing. Every
// other character is kept.
void mapGbkRuns(nls::Script target, std::u32string_view text, char32_t* out, nls::Usage usage)
{
    const nls::CodePageCharacters& gbk = nls::codePageCharacters(CodePage::Gbk);
    std::size_t runStart = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && gbk.holds(text[i]))
            continue;
        nls::mapScript(target, text.substr(runStart, i - runStart), out + runStart, usage);
        if (i < text.size())
            out[i] = text[i];
        runStart = i + 1;
    }
}

} // namespace

void convertByScriptRuns(Direction direction, char32_t* characters, std::size_t count, char32_t* out, nls::Usage usage)
{
    if (direction == Direction::Big5ToSimplified)
        throughPage(nls::codePageCharacters(CodePage::Big5), characters, count);
    mapGbkRuns(targetScript(direction), std::u32string_view(characters, count), out, usage);
    if (direction == Direction::SimplifiedToBig5)
        throughPage(nls::codePageCharacters(CodePage::Big5), out, count);
}

} // namespace conversion
