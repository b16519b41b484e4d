#include "ReferenceMapper.h"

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
    auto classicalAt = [&](std::size_t i, char32_t phraseForm) -> char32_t {
        return classical == nullptr
            ? 0
            : classicalForm(*classical, i > 0 ? text[i - 1] : 0, text[i], i + 1 < n ? text[i + 1] : 0, phraseForm);
    };
    std::u32string out(text);
    for (std::size_t e = n; e > 0;) {
        const Best& b = best[e];
        const std::size_t s = e - b.lastLen;
        if (b.word) {
            const auto phrase = model.phrases.find(std::u32string(text.substr(s, b.lastLen)));
            for (std::size_t i = s; i < e; ++i) {
                const char32_t phraseForm = phrase != model.phrases.end() ? phrase->second[i - s] : 0;
                const char32_t weighed = classicalAt(i, phraseForm);
                out[i] = weighed != 0 ? weighed : phraseForm != 0 ? phraseForm : model.defaultForm(text[i]);
            }
        } else {
            const char32_t weighed = classicalAt(s, 0);
            out[s] = weighed != 0 ? weighed : model.contextForm(s > 0 ? text[s - 1] : 0, text[s], s + 1 < n ? text[s + 1] : 0);
        }
        e = s;
    }
    return out;
}

} // namespace dictgen
