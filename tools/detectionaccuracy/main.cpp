// tamsel-detection-accuracy SIMPLIFIED.txt TRADITIONAL.txt [KOREAN.txt JAPANESE.txt]
//
// Cuts samples of 64 bytes to 64 KB from the corpus (UTF-8 prose, as
// bench/make-corpus.sh writes it), in GBK and UTF-8 from the simplified
// text, in BIG5 and UTF-16 from the traditional text, and prints how often
// detectEncoding finds the encoding, refuses, or is wrong, and how often
// ICU's charset detector is right on the same samples. Korean and Japanese
// text (UTF-8, as tools/detectionaccuracy/korean-japanese.sh writes it) is
// cut the same way into EUC-KR and UHC, EUC-JP and Shift-JIS, encoded by
// ICU, and counted as found Chinese (wrong), refused as what it is, refused
// otherwise, or read as UTF-8 where a sample is ASCII (untranslated text).
#include "EncodingDetection.h"
#include "TextEncoding.h"

#include <unicode/ucnv.h>
#include <unicode/ucsdet.h>
#include <unicode/utf16.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using conversion::TextEncoding;

std::u32string readCharacters(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    std::u32string text;
    conversion::decodeText(TextEncoding::Utf8, bytes.str(), text);
    return text;
}

// The encoded characters from a random place, as many as fit in size bytes;
// UTF-16 as Windows saves it, with its byte-order mark.
std::string sample(const std::u32string& text, TextEncoding encoding, std::size_t size, std::mt19937& random)
{
    std::string bytes(conversion::byteOrderMark(encoding == TextEncoding::Utf16Le ? encoding : TextEncoding::Gbk));
    std::size_t at = random() % (text.size() - size);
    std::string next;
    while (true) {
        next.clear();
        conversion::encodeText(encoding, std::u32string_view(text).substr(at++, 1), next);
        if (bytes.size() + next.size() > size)
            return bytes;
        bytes += next;
    }
}

// ICU names GBK by its superset.
bool icuFinds(UCharsetDetector* detector, const std::string& bytes, TextEncoding encoding)
{
    UErrorCode status = U_ZERO_ERROR;
    ucsdet_setText(detector, bytes.data(), static_cast<int32_t>(bytes.size()), &status);
    const UCharsetMatch* match = ucsdet_detect(detector, &status);
    if (U_FAILURE(status) || match == nullptr)
        return false;
    const std::string name = ucsdet_getName(match, &status);
    switch (encoding) {
    case TextEncoding::Gbk:
    case TextEncoding::Gb18030:
        return name == "GB18030";
    case TextEncoding::Big5:
    case TextEncoding::Big5Hkscs:
        return name == "Big5";
    case TextEncoding::Utf8:
        return name == "UTF-8";
    case TextEncoding::Utf16Le:
        return name == "UTF-16LE";
    case TextEncoding::Utf16Be:
        return name == "UTF-16BE";
    }
    return false;
}

// The characters from a random place in an encoding ICU has, as many as
// fit in size bytes; those it lacks are left out, as iconv -c does.
std::string foreignSample(const std::u32string& text, UConverter* converter, std::size_t size, std::mt19937& random)
{
    std::string bytes;
    std::size_t at = random() % (text.size() - size);
    char next[8];
    while (true) {
        const auto character = static_cast<UChar32>(text[at++]);
        UChar units[2];
        int32_t length = 0;
        U16_APPEND_UNSAFE(units, length, character);
        UErrorCode status = U_ZERO_ERROR;
        ucnv_reset(converter);
        const int32_t written = ucnv_fromUChars(converter, next, sizeof next, units, length, &status);
        if (U_FAILURE(status))
            continue;
        if (bytes.size() + static_cast<std::size_t>(written) > size)
            return bytes;
        bytes.append(next, static_cast<std::size_t>(written));
    }
}

// No Korean or Japanese sample may be found to be Chinese.
void countForeign(const char* language, const std::u32string& text, const char* const (&encodings)[2],
                  std::mt19937& random)
{
    for (const std::size_t size : {64, 256, 1024, 65536}) {
        for (const char* encoding : encodings) {
            UErrorCode status = U_ZERO_ERROR;
            UConverter* converter = ucnv_open(encoding, &status);
            // A character the encoding lacks fails, and is left out.
            ucnv_setFromUCallBack(converter, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
            const int count = size >= 65536 ? 200 : 2000;
            int asWhatItIs = 0, refused = 0, utf8 = 0;
            for (int i = 0; i < count; ++i) {
                const conversion::DetectedEncoding found
                    = conversion::detectEncoding(foreignSample(text, converter, size, random), true);
                asWhatItIs += found.notChinese;
                refused += !found.encoding && !found.notChinese;
                utf8 += found.encoding == TextEncoding::Utf8;
            }
            ucnv_close(converter);
            const auto percent = [count](int n) { return 100.0 * n / count; };
            std::printf("| %s %s | %zu | %d | %.2f%% | %.2f%% | %.2f%% | %.2f%% |\n", language, encoding, size, count,
                        percent(asWhatItIs), percent(refused), percent(utf8),
                        percent(count - asWhatItIs - refused - utf8));
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3 && argc != 5) {
        std::fputs("usage: tamsel-detection-accuracy SIMPLIFIED.txt TRADITIONAL.txt [KOREAN.txt JAPANESE.txt]\n",
                   stderr);
        return 2;
    }
    const std::u32string simplified = readCharacters(argv[1]);
    const std::u32string traditional = readCharacters(argv[2]);
    struct Source {
        TextEncoding encoding;
        const std::u32string* text;
    };
    const Source sources[] = {{TextEncoding::Gbk, &simplified},
                              {TextEncoding::Big5, &traditional},
                              {TextEncoding::Utf8, &simplified},
                              {TextEncoding::Utf16Le, &traditional}};
    UErrorCode status = U_ZERO_ERROR;
    UCharsetDetector* detector = ucsdet_open(&status);
    std::mt19937 random(14);
    std::printf("| encoding | sample | samples | right | refused | wrong | ICU right |\n|---|---|---|---|---|---|---|\n");
    for (const std::size_t size : {64, 256, 1024, 65536}) {
        for (const Source& source : sources) {
            const int count = size >= 65536 ? 200 : 2000;
            int right = 0, refused = 0, icuRight = 0;
            for (int i = 0; i < count; ++i) {
                const std::string bytes = sample(*source.text, source.encoding, size, random);
                const conversion::DetectedEncoding found = conversion::detectEncoding(bytes, true);
                // GBK is read as the part of GB18030 it is, and its samples
                // hold GB18030's four bytes for what code page 936 lacks.
                right += found.encoding == source.encoding
                    || (source.encoding == TextEncoding::Gbk && found.encoding == TextEncoding::Gb18030);
                refused += !found.encoding;
                icuRight += icuFinds(detector, bytes, source.encoding);
            }
            const auto percent = [count](int n) { return 100.0 * n / count; };
            std::printf("| %s | %zu | %d | %.2f%% | %.2f%% | %.2f%% | %.2f%% |\n", conversion::nameOf(source.encoding),
                        size, count, percent(right), percent(refused), percent(count - right - refused),
                        percent(icuRight));
        }
    }
    ucsdet_close(detector);
    if (argc == 5) {
        std::printf("\n| text | sample | samples | refused as what it is | refused | ASCII, so UTF-8 | found Chinese |\n"
                    "|---|---|---|---|---|---|---|\n");
        countForeign("Korean", readCharacters(argv[3]), {"EUC-KR", "windows-949"}, random);
        countForeign("Japanese", readCharacters(argv[4]), {"EUC-JP", "Shift_JIS"}, random);
    }
    return 0;
}
