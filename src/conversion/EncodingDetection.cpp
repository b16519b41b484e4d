#include "EncodingDetection.h"

#include "KoreanJapaneseText.h"
#include "Utf8Plausibility.h"

#include "nls/Big5Hkscs.h"
#include "nls/CodePage.h"
#include "nls/Utf8.h"

#include <algorithm>
#include <vector>

namespace conversion {

namespace {

using nls::CodePage;

// A double-byte sequence as it reads in a code page.
enum class Reading : unsigned char { Invalid, Rare, Common };

bool isCommonCharacter(char32_t c)
{
    return (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF5E) || (c >= 0x2018 && c <= 0x201D) || c == 0x2026
        || c == 0x2014 || c == 0x00B7 || (c >= 0x2500 && c <= 0x257F);
}

// The byte pairs of a code page by how Chinese text uses them: the frequent
// Han characters (GB2312's first level, and BIG5's frequent characters, in
// either code page), common punctuation, and the rest.
class PairReadings {
public:
    explicit PairReadings(CodePage page) : readings_(0x80 * 0x100, Reading::Invalid)
    {
        std::vector<bool> frequent(0x10000);
        markRange(CodePage::Gbk, 0xB0, 0xD7, 0xA1, 0xFE, frequent);
        markRange(CodePage::Big5, 0xA4, 0xC5, 0x40, 0xFE, frequent);
        markRange(CodePage::Big5, 0xC6, 0xC6, 0x40, 0x7E, frequent);
        std::u32string decoded;
        for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
            for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
                const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                decoded.clear();
                nls::decode(page, std::string_view(pair, 2), decoded);
                const char32_t c = decoded[0];
                const bool valid = decoded.size() == 1 && c != 0xFFFD && !(c >= 0xE000 && c <= 0xF8FF);
                readings_[(lead - 0x80) << 8 | trail] = !valid                              ? Reading::Invalid
                    : frequent[c] || isCommonCharacter(c) ? Reading::Common
                                                                                             : Reading::Rare;
            }
        }
    }

    Reading of(unsigned char lead, unsigned char trail) const { return readings_[(lead - 0x80u) << 8 | trail]; }

private:
    static void markRange(CodePage page, unsigned firstLead, unsigned lastLead, unsigned firstTrail,
                          unsigned lastTrail, std::vector<bool>& marks)
    {
        std::string bytes;
        for (unsigned lead = firstLead; lead <= lastLead; ++lead)
            for (unsigned trail = firstTrail; trail <= lastTrail; ++trail)
                bytes += {static_cast<char>(lead), static_cast<char>(trail)};
        std::u32string characters;
        nls::decode(page, bytes, characters);
        for (const char32_t c : characters)
            if (c >= 0x3400 && c < 0x10000)
                marks[c] = true;
    }

    std::vector<Reading> readings_;
};

struct Score {
    std::size_t common = 0;
    std::size_t onlyHere = 0; // common pairs the other code page does not read as common
    std::size_t fourByte = 0; // GB18030's four-byte sequences, read as GBK
    std::size_t sequences = 0; // double-byte sequences and invalid bytes
    double share() const { return sequences == 0 ? 0 : static_cast<double>(common) / static_cast<double>(sequences); }
};

// Lead, digit, lead, digit: no BIG5 or GBK text holds a digit after a lead byte.
bool isFourByteSequence(std::string_view bytes)
{
    const auto lead = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]) >= 0x81 && bytes[i] != '\xFF'; };
    const auto digit = [&](std::size_t i) { return bytes[i] >= '0' && bytes[i] <= '9'; };
    return bytes.size() >= 4 && lead(0) && digit(1) && lead(2) && digit(3);
}

const PairReadings& readingsOf(CodePage page)
{
    static const PairReadings gbk(CodePage::Gbk);
    static const PairReadings big5(CodePage::Big5);
    return page == CodePage::Gbk ? gbk : big5;
}

Score scoreIn(CodePage page, std::string_view text, bool complete)
{
    const PairReadings& readings = readingsOf(page);
    const PairReadings& other = readingsOf(page == CodePage::Gbk ? CodePage::Big5 : CodePage::Gbk);
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    Score score;
    for (std::size_t i = 0; i < text.size();) {
        if (in[i] < 0x80) {
            ++i;
            continue;
        }
        ++score.sequences;
        if (i + 1 == text.size()) {
            score.sequences -= !complete;
            break;
        }
        if (page == CodePage::Gbk && isFourByteSequence(text.substr(i))) {
            ++score.common;
            ++score.fourByte;
            i += 4;
            continue;
        }
        const Reading reading = in[i] == 0x80 || in[i] == 0xFF ? Reading::Invalid : readings.of(in[i], in[i + 1]);
        score.common += reading == Reading::Common;
        score.onlyHere += reading == Reading::Common && other.of(in[i], in[i + 1]) != Reading::Common;
        i += reading == Reading::Invalid ? 1 : 2;
    }
    return score;
}

// Control characters other than white space, escape and end of file do not
// occur in text.
bool looksBinary(std::string_view bytes)
{
    std::size_t controls = 0;
    for (const char b : bytes) {
        const auto c = static_cast<unsigned char>(b);
        if (c == 0)
            return true;
        controls += c < 0x20 && c != '\t' && c != '\n' && c != '\v' && c != '\f' && c != '\r' && c != 0x1A && c != 0x1B;
    }
    return controls * 100 > bytes.size();
}

bool isValidUtf8(std::string_view bytes, bool complete)
{
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t i = 0; i < bytes.size();) {
        const nls::utf8::DecodedCharacter decoded = nls::utf8::decodeAt(in, bytes.size(), i);
        if (!decoded.valid)
            return !complete && i + decoded.length == bytes.size() && bytes.size() - i < 4;
        i += decoded.length;
    }
    return true;
}

// Fewer double-byte sequences than this do not tell GBK from BIG5.
constexpr std::size_t kMinSequences = 6;
// The winner must read as common characters this often, and this much more
// often than the other.
constexpr double kMinShare = 0.6;
constexpr double kMinLead = 0.1;
// Where both read as common characters about as often (box drawing, which
// BIG5 reads as frequent Han characters), the pairs only one of them reads
// so decide: at least this many, and this many times the other's.
constexpr std::size_t kMinOnlyHere = 4;
constexpr std::size_t kOnlyHereRatio = 4;
// Double-byte text with this many characters outside ASCII is never valid UTF-8.
constexpr std::ptrdiff_t kCertainUtf8Characters = 16;

// Whether BIG5 text holds a pair that code page 950 reads as a character
// for private use, or none, and HKSCS as a character of its own.
bool holdsHkscs(std::string_view text)
{
    const PairReadings& big5 = readingsOf(CodePage::Big5);
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t i = 0; i + 1 < text.size(); i += in[i] < 0x81 || in[i] == 0xFF ? 1 : 2) {
        if (in[i] < 0x81 || in[i] == 0xFF || big5.of(in[i], in[i + 1]) != Reading::Invalid)
            continue;
        std::u32string character;
        nls::big5hkscs::decode(text.substr(i, 2), character);
        const char32_t c = character[0];
        if (character.size() == 1 && c != 0xFFFD && !(c >= 0xE000 && c <= 0xF8FF))
            return true;
    }
    return false;
}

// GBK or BIG5, whichever reads as common Chinese characters, when it does so
// clearly; GBK with GB18030's four-byte sequences is GB18030, BIG5 with
// HKSCS's characters BIG5-HKSCS.
DetectedEncoding codePageReading(std::string_view start, bool complete)
{
    const Score gbk = scoreIn(CodePage::Gbk, start, complete);
    const Score big5 = scoreIn(CodePage::Big5, start, complete);
    if (std::max(gbk.sequences, big5.sequences) < kMinSequences)
        return {std::nullopt, 0, "too little text"};
    const bool gbkWins = gbk.share() - big5.share() >= kMinLead
        || (big5.share() - gbk.share() < kMinLead && gbk.onlyHere >= big5.onlyHere);
    const Score& winner = gbkWins ? gbk : big5;
    const Score& loser = gbkWins ? big5 : gbk;
    const bool leads = winner.share() - loser.share() >= kMinLead
        || (winner.onlyHere >= kMinOnlyHere && winner.onlyHere >= kOnlyHereRatio * loser.onlyHere);
    if (winner.share() < kMinShare || !leads)
        return {std::nullopt, 0, "no known encoding"};
    const TextEncoding found = !gbkWins ? (holdsHkscs(start) ? TextEncoding::Big5Hkscs : TextEncoding::Big5)
        : gbk.fourByte > 0              ? TextEncoding::Gb18030
                                        : TextEncoding::Gbk;
    return {found, 0, "common Chinese characters"};
}

// The code-page reading, unless the text reads as Korean or Japanese.
DetectedEncoding doubleByteReading(std::string_view start, bool complete)
{
    if (const char* other = koreanOrJapanese(start))
        return {std::nullopt, 0, other, std::string_view(other) != "too little text"};
    return codePageReading(start, complete);
}

// Whether the code page reads every double-byte sequence as a common
// character and two or more of them stand together: a word, as a few
// letters of UTF-8 between ASCII (ϵͳ for GBK's 系统) read too.
bool readsAsCommonWords(CodePage page, std::string_view text)
{
    const PairReadings& readings = readingsOf(page);
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t run = 0;
    bool word = false;
    for (std::size_t i = 0; i < text.size();) {
        if (in[i] < 0x80) {
            run = 0;
            ++i;
            continue;
        }
        if (i + 1 == text.size() || in[i] == 0x80 || in[i] == 0xFF || readings.of(in[i], in[i + 1]) != Reading::Common)
            return false;
        word = word || ++run >= 2;
        i += 2;
    }
    return word;
}

// UTF-16 without a mark, in the order in which nearly every unit is a
// character of Chinese text: ASCII, CJK punctuation, Han, full-width forms.
std::optional<TextEncoding> readsAsUtf16(std::string_view bytes)
{
    constexpr std::size_t kMinUnits = 4;
    const auto plausible = [](char32_t u) {
        return (u >= 0x20 && u < 0x7F) || u == '\t' || u == '\n' || u == '\r' || (u >= 0x3000 && u <= 0x303F)
            || (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF);
    };
    std::optional<TextEncoding> found;
    for (const TextEncoding order : {TextEncoding::Utf16Le, TextEncoding::Utf16Be}) {
        const bool bigEndian = order == TextEncoding::Utf16Be;
        const std::size_t units = bytes.size() / 2;
        std::size_t good = 0;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            const auto high = static_cast<unsigned char>(bytes[i + (bigEndian ? 0 : 1)]);
            const auto low = static_cast<unsigned char>(bytes[i + (bigEndian ? 1 : 0)]);
            good += plausible(char32_t{high} << 8 | low);
        }
        if (units >= kMinUnits && good * 10 >= units * 9) {
            if (found)
                return std::nullopt;
            found = order;
        }
    }
    return found;
}

DetectedEncoding withHint(DetectedEncoding detected, std::string_view start)
{
    if (!detected.encoding && !detected.notChinese)
        detected.likely = readsAsUtf16(start);
    return detected;
}

DetectedEncoding detectWithoutHint(std::string_view start, bool complete)
{
    for (const TextEncoding marked : {TextEncoding::Utf8, TextEncoding::Utf16Le, TextEncoding::Utf16Be}) {
        const std::string_view mark = byteOrderMark(marked);
        if (start.starts_with(mark))
            return {marked, mark.size(), "byte-order mark"};
    }
    if (looksBinary(start))
        return {std::nullopt, 0, "binary data"};
    if (!isValidUtf8(start, complete))
        return doubleByteReading(start, complete);
    // Double-byte text is valid UTF-8 by chance only in a few characters;
    // then each reading is judged, and one that reads as text as well as the
    // other is no answer.
    const auto leads = std::ranges::count_if(start, [](char b) { return static_cast<unsigned char>(b) >= 0xC0; });
    if (leads == 0 || leads >= kCertainUtf8Characters)
        return {TextEncoding::Utf8, 0, "valid UTF-8"};
    if (!readsAsText(start))
        return doubleByteReading(start, complete);
    if (codePageReading(start, complete).encoding || readsAsCommonWords(CodePage::Gbk, start)
        || readsAsCommonWords(CodePage::Big5, start))
        return {std::nullopt, 0, "reads as UTF-8 and as a code page"};
    return {TextEncoding::Utf8, 0, "valid UTF-8"};
}

} // namespace

DetectedEncoding detectEncoding(std::string_view start, bool complete)
{
    return withHint(detectWithoutHint(start, complete), start);
}

DetectedEncoding utf16ByItsMark(std::string_view start)
{
    for (const TextEncoding order : {TextEncoding::Utf16Le, TextEncoding::Utf16Be}) {
        if (start.starts_with(byteOrderMark(order)))
            return {order, byteOrderMark(order).size(), "byte-order mark"};
    }
    return {TextEncoding::Utf16Be, 0, ""};
}

} // namespace conversion
