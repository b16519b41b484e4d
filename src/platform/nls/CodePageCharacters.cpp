#include "nls/CodePageCharacters.h"

#include <string>

namespace nls {

CodePageCharacters::CodePageCharacters(CodePage page) : characters_(kPlaneSize)
{
    std::string bytes;
    std::u32string back;
    for (char32_t c = 0; c < kPlaneSize; ++c) {
        bytes.clear();
        back.clear();
        encode(page, std::u32string_view(&c, 1), bytes);
        decode(page, bytes, back);
        characters_[c] = {back.size() == 1 ? static_cast<char16_t>(back[0]) : u'?', nls::holds(page, c)};
    }
}

const CodePageCharacters& codePageCharacters(CodePage page)
{
    if (page == CodePage::Big5) {
        static const CodePageCharacters big5(CodePage::Big5);
        return big5;
    }
    static const CodePageCharacters gbk(CodePage::Gbk);
    return gbk;
}

} // namespace nls
