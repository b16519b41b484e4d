#include "CH_Functions.h"

#include "nls/CodePage.h"
#include "nls/ScriptMap.h"

#include <algorithm>
#include <string_view>

namespace CH_Functions {

namespace {

using nls::CodePage;
using nls::Script;

// Text is converted in chunks of about this many bytes, so the working
// buffers stay small and in cache whatever the size of the text.
constexpr std::size_t kChunkBytes = 1 << 16;

// Where the next chunk may end: after a byte that is never part of a
// double-byte character, and so never inside a phrase either.
std::size_t chunkEnd(std::string_view text, std::size_t begin)
{
    std::size_t end = std::min(text.size(), begin + kChunkBytes);
    while (end < text.size() && !nls::isCharBoundaryByte(static_cast<unsigned char>(text[end - 1])))
        ++end;
    return end;
}

// Gives each character the form it has after a trip through code page 936:
// the script change reads and writes GBK, so a character GBK lacks reaches it
// (and leaves it) as GBK's best fit or '?'.
void throughGbk(std::u32string& text)
{
    std::string bytes;
    std::u32string back;
    for (char32_t& c : text) {
        if (nls::holds(CodePage::Gbk, c))
            continue;
        bytes.clear();
        back.clear();
        nls::encode(CodePage::Gbk, std::u32string_view(&c, 1), bytes);
        nls::decode(CodePage::Gbk, bytes, back);
        c = back.size() == 1 ? back[0] : U'?';
    }
}

// The chain every conversion follows: decode, pass through GBK, change the
// script, pass through GBK again when the result leaves in another code page,
// encode.
std::string convert(std::string_view text, CodePage from, Script script, CodePage to)
{
    std::string out;
    out.reserve(text.size());
    std::u32string decoded;
    std::u32string mapped;
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = chunkEnd(text, begin);
        decoded.clear();
        nls::decode(from, text.substr(begin, end - begin), decoded);
        if (from != CodePage::Gbk)
            throughGbk(decoded);
        mapped.resize(decoded.size());
        nls::mapScript(script, decoded, mapped.data());
        if (to != CodePage::Gbk)
            throughGbk(mapped);
        nls::encode(to, mapped, out);
        begin = end;
    }
    return out;
}

} // namespace

std::string SimplifiedToTraditional(std::string text)
{
    return convert(text, CodePage::Gbk, Script::Traditional, CodePage::Gbk);
}

std::string TraditionalToSimplified(std::string text)
{
    return convert(text, CodePage::Gbk, Script::Simplified, CodePage::Gbk);
}

std::string Big5ToSimplified(std::string text)
{
    return convert(text, CodePage::Big5, Script::Simplified, CodePage::Gbk);
}

std::string SimplifiedToBig5(std::string text)
{
    return convert(text, CodePage::Gbk, Script::Traditional, CodePage::Big5);
}

} // namespace CH_Functions
