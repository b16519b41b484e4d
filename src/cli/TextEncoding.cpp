#include "TextEncoding.h"

#include "Utf8.h"
#include "nls/CodePage.h"

#include <algorithm>
#include <cctype>

namespace {

nls::CodePage codePageOf(TextEncoding encoding)
{
    return encoding == TextEncoding::Big5 ? nls::CodePage::Big5 : nls::CodePage::Gbk;
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == y; });
}

} // namespace

std::optional<TextEncoding> textEncodingNamed(std::string_view name)
{
    struct Name {
        std::string_view name;
        TextEncoding encoding;
    };
    constexpr Name kNames[] = {
        {"utf-8", TextEncoding::Utf8}, {"utf8", TextEncoding::Utf8},  {"gbk", TextEncoding::Gbk},
        {"cp936", TextEncoding::Gbk},  {"big5", TextEncoding::Big5}, {"cp950", TextEncoding::Big5},
    };
    for (const Name& known : kNames) {
        if (equalIgnoringCase(name, known.name))
            return known.encoding;
    }
    return std::nullopt;
}

const char* nameOf(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return "UTF-8";
    case TextEncoding::Gbk:
        return "GBK";
    case TextEncoding::Big5:
        return "BIG5";
    }
    return "";
}

std::size_t decodeText(TextEncoding encoding, std::string_view bytes, std::u32string& out)
{
    if (encoding == TextEncoding::Utf8)
        return utf8::decode(bytes, out);
    // Neither code page holds U+FFFD, so each one decoded stands for invalid bytes.
    const std::size_t start = out.size();
    nls::decode(codePageOf(encoding), bytes, out);
    return static_cast<std::size_t>(std::count(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), U'\uFFFD'));
}

void encodeText(TextEncoding encoding, std::u32string_view text, std::string& out)
{
    if (encoding == TextEncoding::Utf8)
        utf8::encode(text, out);
    else
        nls::encode(codePageOf(encoding), text, out);
}
