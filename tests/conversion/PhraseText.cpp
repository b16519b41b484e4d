#include "PhraseText.h"

namespace testtext {

std::u32string phraseText(std::mt19937& random, const std::vector<std::u32string>& phrases,
                          std::span<const std::u32string> separators, int maxPieces)
{
    std::u32string text;
    const int pieces = 1 + static_cast<int>(random() % maxPieces);
    for (int p = 0; p < pieces; ++p) {
        const std::u32string& phrase = phrases[random() % phrases.size()];
        switch (random() % 4) {
        case 0: text += phrase.substr(random() % phrase.size()); break;
        case 1: text += phrase.substr(0, 1 + random() % phrase.size()); break;
        case 2: text += separators[random() % separators.size()]; break;
        default: text += phrase; break;
        }
    }
    return text;
}

} // namespace testtext
