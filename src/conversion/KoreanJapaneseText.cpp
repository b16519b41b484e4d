#include "KoreanJapaneseText.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace conversion {

namespace {

// The double-byte sequences of the text, by what they are in each encoding.
struct PairCounts {
    std::size_t pairs = 0;
    std::size_t eucKana = 0;     // EUC-JP's hiragana and katakana rows, and its half-width katakana
    bool eucShaped = true;       // every pair in EUC's rows (both bytes from 0xA1), as EUC-JP writes
    std::size_t shiftJisKana = 0; // Shift-JIS's hiragana and katakana
    std::size_t hangul = 0;      // EUC-KR's rows of Hangul syllables (KS X 1001)
    std::size_t symbols = 0;     // EUC-KR's rows of symbols, Hangul letters, kana and other scripts
    std::size_t endings = 0;     // Korean's most frequent particles and endings
    std::size_t words = 0;       // runs of pairs other than symbols
};

// 다 는 을 를 이 가 의 에 하 니 습 고 로 지 서 한 수 없 있 합 in EUC-KR: a
// third of Korean text, a thousandth of Chinese text in GBK.
bool isKoreanEnding(unsigned char lead, unsigned char trail)
{
    constexpr unsigned kEndings[] = {0xB4D9, 0xB4C2, 0xC0BB, 0xB8A6, 0xC0CC, 0xB0A1, 0xC0C7, 0xBFA1, 0xC7CF, 0xB4CF,
                                     0xBDC0, 0xB0ED, 0xB7CE, 0xC1F6, 0xBCAD, 0xC7D1, 0xBCF6, 0xBEF8, 0xC0D6, 0xC7D5};
    const unsigned pair = unsigned{lead} << 8 | trail;
    return std::ranges::find(kEndings, pair) != std::end(kEndings);
}

PairCounts countPairs(std::string_view text)
{
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    PairCounts c;
    bool inWord = false;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = in[i];
        if (lead < 0x80) {
            inWord = false;
            ++i;
            continue;
        }
        if (i + 1 == text.size())
            break;
        const unsigned char trail = in[i + 1];
        ++c.pairs;
        c.eucKana += (lead == 0xA4 && trail >= 0xA1 && trail <= 0xF3) || (lead == 0xA5 && trail >= 0xA1 && trail <= 0xF6)
            || lead == 0x8E;
        c.eucShaped = c.eucShaped && (lead == 0x8E || lead == 0x8F || (lead >= 0xA1 && trail >= 0xA1));
        c.shiftJisKana += (lead == 0x82 && trail >= 0x9F && trail <= 0xF1) || (lead == 0x83 && trail >= 0x40 && trail <= 0x96);
        const bool hangul = lead >= 0xB0 && lead <= 0xC8 && trail >= 0xA1;
        const bool symbol = lead >= 0xA1 && lead <= 0xAC && trail >= 0xA1;
        c.hangul += hangul;
        c.symbols += symbol;
        c.endings += hangul && isKoreanEnding(lead, trail);
        c.words += !symbol && !inWord;
        inWord = !symbol;
        // EUC-JP's characters of JIS X 0212 take three bytes.
        i += lead == 0x8F ? 3 : 2;
    }
    return c;
}

// Kana are the mark of Japanese: in EUC-JP one is enough among a few
// characters; Shift-JIS's pairs stand for GBK's rarer characters too.
constexpr double kEucKanaShare = 0.05;
constexpr double kShiftJisKanaShare = 0.2;
constexpr std::size_t kShiftJisKana = 2;
// Nearly every character of Korean text, leaving out its symbols; Chinese
// text reads so rarely, and then as words longer than Korean's, spaced
// apart, and without Korean's endings.
constexpr double kHangulShare = 0.9;
constexpr double kKoreanWordLength = 4;
// Fewer syllables than this could be Chinese as well.
constexpr std::size_t kHangulSyllables = 4;

} // namespace

const char* koreanOrJapanese(std::string_view bytes)
{
    const PairCounts c = countPairs(bytes);
    const auto share = [&](std::size_t part, std::size_t of) {
        return of == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(of);
    };
    if (c.eucShaped && c.eucKana > 0 && share(c.eucKana, c.pairs) >= kEucKanaShare)
        return "Japanese text in EUC-JP";
    if (c.shiftJisKana >= kShiftJisKana && share(c.shiftJisKana, c.pairs) >= kShiftJisKanaShare)
        return "Japanese text in Shift-JIS";
    const std::size_t letters = c.pairs - c.symbols;
    const bool readsAsKorean = c.endings > 0 || static_cast<double>(letters) <= kKoreanWordLength * static_cast<double>(c.words);
    if (c.hangul > 0 && share(c.hangul, letters) >= kHangulShare && readsAsKorean)
        return c.hangul >= kHangulSyllables ? "Korean text in EUC-KR or UHC" : "too little text";
    return nullptr;
}

} // namespace conversion
