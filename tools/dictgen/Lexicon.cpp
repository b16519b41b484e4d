#include "Lexicon.h"

#include <unicode/ucharstrie.h>
#include <unicode/udata.h>
#include <unicode/unistr.h>

#include <memory>
#include <stdexcept>

namespace dictgen {

namespace {

bool isHan(char32_t c)
{
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF);
}

} // namespace

Lexicon readIcuLexicon()
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UDataMemory, decltype(&udata_close)> data(
        udata_open(U_ICUDATA_NAME U_TREE_SEPARATOR_STRING "brkitr", "dict", "cjdict", &status), udata_close);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("ICU has no Chinese word dictionary: ") + u_errorName(status));
    // The dictionary's header: offset of the trie, ..., trie type (UChars with values).
    const auto* indexes = static_cast<const std::int32_t*>(udata_getMemory(data.get()));
    constexpr std::int32_t kUCharsTrieWithValues = 1 | 8;
    if (indexes[4] != kUCharsTrieWithValues)
        throw std::runtime_error("ICU's Chinese word dictionary has an unknown form");
    const auto* trie = reinterpret_cast<const char16_t*>(reinterpret_cast<const char*>(indexes) + indexes[0]);

    Lexicon lexicon;
    icu::UCharsTrie::Iterator it(trie, 0, status);
    while (it.next(status)) {
        const icu::UnicodeString& word = it.getString();
        std::u32string text;
        bool han = true;
        for (std::int32_t i = 0; i < word.length() && han; i = word.moveIndex32(i, 1)) {
            const char32_t c = static_cast<char32_t>(word.char32At(i));
            han = isHan(c);
            text.push_back(c);
        }
        if (han && !text.empty())
            lexicon.costs.emplace(std::move(text), it.getValue());
    }
    if (U_FAILURE(status) || lexicon.costs.empty())
        throw std::runtime_error("cannot read ICU's Chinese word dictionary");
    return lexicon;
}

} // namespace dictgen
