#include "ReferenceMapper.h"

#include <limits>
#include <vector>

namespace dictgen {

std::u32string referenceMap(const DirectionModel& model, std::u32string_view text)
{
    const std::size_t n = text.size();
    const std::size_t maxLen = model.longestPhrase;
    struct Best {
        std::size_t segments = std::numeric_limits<std::size_t>::max();
        std::size_t lastLen = 0;
        const std::u32string* phrase = nullptr;
    };
    std::vector<Best> best(n + 1);
    best[0].segments = 0;
    for (std::size_t s = 0; s < n; ++s) {
        auto relax = [&](std::size_t len, const std::u32string* phrase) {
            Best& b = best[s + len];
            const std::size_t segments = best[s].segments + 1;
            if (segments < b.segments || (segments == b.segments && len > b.lastLen))
                b = {segments, len, phrase};
        };
        relax(1, nullptr);
        for (std::size_t len = 2; len <= maxLen && s + len <= n; ++len) {
            const auto it = model.phrases.find(std::u32string(text.substr(s, len)));
            if (it != model.phrases.end())
                relax(len, &it->second);
        }
    }
    std::u32string out(text);
    for (std::size_t e = n; e > 0;) {
        const Best& b = best[e];
        const std::size_t s = e - b.lastLen;
        if (b.phrase)
            out.replace(s, b.lastLen, *b.phrase);
        else
            out[s] = model.contextForm(s > 0 ? text[s - 1] : 0, text[s], s + 1 < n ? text[s + 1] : 0);
        e = s;
    }
    return out;
}

} // namespace dictgen
