#include "ConversionChain.h"

#include <algorithm>

namespace conversion {

namespace {

using nls::CodePage;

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
void throughGbk(std::u32string& text, std::size_t from)
{
    std::string bytes;
    std::u32string back;
    for (std::size_t i = from; i < text.size(); ++i) {
        char32_t& c = text[i];
        if (nls::holds(CodePage::Gbk, c))
            continue;
        bytes.clear();
        back.clear();
        nls::encode(CodePage::Gbk, std::u32string_view(&c, 1), bytes);
        nls::decode(CodePage::Gbk, bytes, back);
        c = back.size() == 1 ? back[0] : U'?';
    }
}

} // namespace

void decodeForScript(const Route& route, std::string_view bytes, std::u32string& out)
{
    const std::size_t start = out.size();
    nls::decode(route.from, bytes, out);
    if (route.from != CodePage::Gbk)
        throughGbk(out, start);
}

std::string convertByChain(const Route& route, std::string_view text, nls::Usage usage)
{
    std::string out;
    out.reserve(text.size());
    std::u32string decoded;
    std::u32string mapped;
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = chunkEnd(text, begin);
        decoded.clear();
        decodeForScript(route, text.substr(begin, end - begin), decoded);
        mapped.resize(decoded.size());
        nls::mapScript(route.script, decoded, mapped.data(), usage);
        if (route.to != CodePage::Gbk)
            throughGbk(mapped, 0);
        nls::encode(route.to, mapped, out);
        begin = end;
    }
    return out;
}

} // namespace conversion
