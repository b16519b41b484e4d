#include "ReferenceMapper.h"

#include "../../src/platform/nls/ScriptTable.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace dictgen {

std::u32string referenceMap(const DirectionModel& model, std::u32string_view text, const ClassicalModel* classical)
{
    const std::size_t n = text.size();
    const std::size_t maxLen = model.longestPhrase;
    struct Best {
        std::uint64_t cost = std::numeric_limits<std::uint64_t>::max();
        std::size_t segments = 0;
        std::size_t lastLen = 0;
        bool word = false;
    };
    std::vector<Best> best(n + 1);
    best[0].cost = 0;
    for (std::size_t s = 0; s < n; ++s) {
        auto relax = [&](std::size_t len, std::uint8_t cost, bool word) {
            Best& b = best[s + len];
            const Best candidate{best[s].cost + cost, best[s].segments + 1, len, word};
            if (candidate.cost < b.cost || (candidate.cost == b.cost && candidate.segments < b.segments)
                || (candidate.cost == b.cost && candidate.segments == b.segments && len > b.lastLen))
                b = candidate;
        };
        relax(1, model.charCost(text[s]), false);
        for (std::size_t len = 2; len <= maxLen && s + len <= n; ++len) {
            const auto it = model.wordCosts.find(std::u32string(text.substr(s, len)));
            if (it != model.wordCosts.end())
                relax(len, it->second, true);
        }
    }
    // The form classical usage gives where modern usage gives modernForm.
    auto formAt = [&](std::size_t i, char32_t modernForm, bool fromPhrase) -> char32_t {
        if (classical == nullptr)
            return modernForm;
        const char32_t before = i > 0 ? nls::detail::neighbourBefore(text[i - 1]) : nls::detail::kSentenceStart;
        const char32_t after = i + 1 < n ? text[i + 1] : 0;
        const char32_t weighed = classicalForm(*classical, before, text[i], after, modernForm, fromPhrase);
        return weighed != 0 ? weighed : modernForm;
    };
    std::u32string out(text);
    for (std::size_t e = n; e > 0;) {
        const Best& b = best[e];
        const std::size_t s = e - b.lastLen;
        if (b.word) {
            const auto phrase = model.phrases.find(std::u32string(text.substr(s, b.lastLen)));
            for (std::size_t i = s; i < e; ++i)
                out[i] = phrase != model.phrases.end()
                    ? formAt(i, phrase->second[i - s], true)
                    : formAt(i, model.defaultForm(text[i]), false);
        } else {
            out[s] = formAt(s, model.contextForm(s > 0 ? text[s - 1] : 0, text[s], s + 1 < n ? text[s + 1] : 0), false);
        }
        e = s;
    }
    return out;
}

} // namespace dictgen
