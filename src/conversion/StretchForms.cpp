#include "StretchForms.h"

#include "StretchCache.h"
#include "nls/ClassicalForms.h"
#include "nls/CodePageCharacters.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace conversion {

StretchKey stretchKey(const void* table, bool tableWeighs, std::u32string_view characters, const nls::Neighbours& around)
{
    const auto weighed = [](char32_t c) { return nls::isWeighed(c); };
    if (!tableWeighs || characters.empty() || !std::any_of(characters.begin(), characters.end(), weighed))
        return {nls::Usage::Modern, table, characters};
    if (!weighed(characters.front()) && !weighed(characters.back()))
        return {nls::Usage::Classical, table, characters};
    // Kept by the neighbours as weighing reads them, so that prose's many
    // neighbours verse does not know share one key.
    thread_local std::u32string withNeighbours;
    withNeighbours.assign(1, StretchCache::keyOf(nls::weighedNeighbourBefore(around.before, characters.front())));
    withNeighbours.append(characters);
    withNeighbours.push_back(StretchCache::keyOf(nls::weighedNeighbourAfter(characters.back(), around.after)));
    return {nls::Usage::Classical, StretchCache::withNeighbours(table), withNeighbours};
}

// The cache keeps the forms as UTF-16 units, two bytes each: a stretch's
// characters are GBK's, and so are their forms and BIG5's fits for them.
void formsOfStretch(const detail::CharacterTable& table, std::u32string_view characters, char32_t* forms,
                    const nls::Neighbours& around)
{
    const StretchKey key = stretchKey(&table, table.weighs, characters, around);
    StretchCache& cache = StretchCache::thisThread();
    if (const auto cached = cache.find(key.direction, key.characters)) {
        for (std::size_t k = 0; k < characters.size(); ++k) {
            char16_t unit;
            std::memcpy(&unit, cached->data() + 2 * k, 2);
            forms[k] = unit;
        }
        return;
    }
    nls::mapScript(table.target, characters, forms, key.usage, around);
    thread_local std::string units;
    units.resize(2 * characters.size());
    const nls::CodePageCharacters& big5 = nls::codePageCharacters(nls::CodePage::Big5);
    for (std::size_t k = 0; k < characters.size(); ++k) {
        if (table.writesBig5)
            forms[k] = big5.throughPage(forms[k]);
        const auto unit = static_cast<char16_t>(forms[k]);
        std::memcpy(units.data() + 2 * k, &unit, 2);
    }
    cache.store(key.direction, key.characters, units);
}

} // namespace conversion
