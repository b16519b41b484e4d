#include "StretchForms.h"

#include "StretchCache.h"
#include "nls/CodePageCharacters.h"

#include <cstring>
#include <string>

namespace conversion {

// The cache keeps the forms as UTF-16 units, two bytes each: a stretch's
// characters are GBK's, and so are their forms and BIG5's fits for them.
void formsOfStretch(const detail::CharacterTable& table, std::u32string_view characters, char32_t* forms)
{
    StretchCache& cache = StretchCache::thisThread();
    if (const auto cached = cache.find(&table, characters)) {
        for (std::size_t k = 0; k < characters.size(); ++k) {
            char16_t unit;
            std::memcpy(&unit, cached->data() + 2 * k, 2);
            forms[k] = unit;
        }
        return;
    }
    nls::mapScript(table.target, characters, forms);
    thread_local std::string units;
    units.resize(2 * characters.size());
    const nls::CodePageCharacters& big5 = nls::codePageCharacters(nls::CodePage::Big5);
    for (std::size_t k = 0; k < characters.size(); ++k) {
        if (table.writesBig5)
            forms[k] = big5.throughPage(forms[k]);
        const auto unit = static_cast<char16_t>(forms[k]);
        std::memcpy(units.data() + 2 * k, &unit, 2);
    }
    cache.store(&table, characters, units);
}

} // namespace conversion
