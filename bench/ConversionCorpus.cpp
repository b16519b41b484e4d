#include "ConversionCorpus.h"

#include "nls/CodePage.h"

#include <unicode/unistr.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

std::string readFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string() + " (make it with bench/make-corpus.sh)");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::u32string utf32(const std::string& utf8, const std::filesystem::path& file)
{
    const icu::UnicodeString utf16 = icu::UnicodeString::fromUTF8(utf8);
    std::u32string text(static_cast<std::size_t>(utf16.countChar32()), U'\0');
    UErrorCode status = U_ZERO_ERROR;
    utf16.toUTF32(reinterpret_cast<UChar32*>(text.data()), static_cast<int32_t>(text.size()), status);
    if (U_FAILURE(status))
        throw std::runtime_error(file.string() + ": " + u_errorName(status));
    return text;
}

Prose readProse(const std::filesystem::path& file)
{
    Prose prose{readFile(file), {}};
    prose.text = utf32(prose.utf8, file);
    return prose;
}

std::string encoded(nls::CodePage page, const std::u32string& text)
{
    std::string bytes;
    nls::encode(page, text, bytes);
    return bytes;
}

} // namespace

ConversionCorpus loadConversionCorpus(const std::filesystem::path& folder)
{
    ConversionCorpus corpus{readProse(folder / "simplified.txt"), readProse(folder / "traditional.txt"), {}, {}, {}};
    corpus.simplifiedGbk = encoded(nls::CodePage::Gbk, corpus.simplified.text);
    corpus.traditionalGbk = encoded(nls::CodePage::Gbk, corpus.traditional.text);
    corpus.traditionalBig5 = encoded(nls::CodePage::Big5, corpus.traditional.text);
    return corpus;
}
