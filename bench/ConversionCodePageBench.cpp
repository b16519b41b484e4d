// Our code pages 936 and 950 next to ICU's windows-936-2000 and
// windows-950-2000 converters, both ways, on the corpus. ICU converts to and
// from UTF-16, its own form; ours to and from UTF-32.
#include "ConversionBench.h"

#include "ConversionThroughput.h"
#include "nls/CodePage.h"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct CloseConverter {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using IcuConverter = std::unique_ptr<UConverter, CloseConverter>;

IcuConverter openIcu(const char* name)
{
    UErrorCode status = U_ZERO_ERROR;
    IcuConverter converter(ucnv_open(name, &status));
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("ICU has no converter ") + name);
    return converter;
}

const char* icuName(nls::CodePage page)
{
    return page == nls::CodePage::Gbk ? "windows-936-2000" : "windows-950-2000";
}

void decodeOurs(benchmark::State& state, nls::CodePage page, const std::string& bytes, std::size_t characters)
{
    std::u32string text;
    text.reserve(characters);
    for (auto _ : state) {
        text.clear();
        nls::decode(page, bytes, text);
        benchmark::DoNotOptimize(text.data());
    }
    reportThroughput(state, bytes.size(), characters);
}

void decodeIcu(benchmark::State& state, nls::CodePage page, const std::string& bytes, std::size_t characters)
{
    const IcuConverter converter = openIcu(icuName(page));
    // Neither code page has a character outside the BMP, so one unit per byte is enough.
    std::vector<UChar> text(bytes.size());
    for (auto _ : state) {
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = ucnv_toUChars(converter.get(), text.data(), static_cast<int32_t>(text.size()),
                                             bytes.data(), static_cast<int32_t>(bytes.size()), &status);
        benchmark::DoNotOptimize(length);
        benchmark::DoNotOptimize(text.data());
    }
    reportThroughput(state, bytes.size(), characters);
}

void encodeOurs(benchmark::State& state, nls::CodePage page, const Prose& prose, std::size_t byteCount)
{
    std::string bytes;
    bytes.reserve(byteCount);
    for (auto _ : state) {
        bytes.clear();
        nls::encode(page, prose.text, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    reportThroughput(state, byteCount, prose.text.size());
}

void encodeIcu(benchmark::State& state, nls::CodePage page, const Prose& prose, std::size_t byteCount)
{
    const IcuConverter converter = openIcu(icuName(page));
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(prose.utf8);
    std::vector<char> bytes(2 * static_cast<std::size_t>(text.length()));
    for (auto _ : state) {
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = ucnv_fromUChars(converter.get(), bytes.data(), static_cast<int32_t>(bytes.size()),
                                               text.getBuffer(), text.length(), &status);
        benchmark::DoNotOptimize(length);
        benchmark::DoNotOptimize(bytes.data());
    }
    reportThroughput(state, byteCount, prose.text.size());
}

void registerNamed(const std::string& name, auto run, auto&&... arguments)
{
    benchmark::RegisterBenchmark(name.c_str(), run, arguments...)->Unit(benchmark::kMillisecond);
}

void registerPage(std::vector<Comparison>& comparisons, const std::string& name, nls::CodePage page, const std::string& bytes,
                  const Prose& prose)
{
    const std::size_t characters = prose.text.size();
    const std::string decode = "Decode/" + name;
    const std::string encode = "Encode/" + name;
    registerNamed(decode + "/tamsel", decodeOurs, page, std::cref(bytes), characters);
    registerNamed(decode + "/icu", decodeIcu, page, std::cref(bytes), characters);
    registerNamed(encode + "/tamsel", encodeOurs, page, std::cref(prose), bytes.size());
    registerNamed(encode + "/icu", encodeIcu, page, std::cref(prose), bytes.size());
    comparisons.push_back({decode + "/tamsel", decode + "/icu"});
    comparisons.push_back({encode + "/tamsel", encode + "/icu"});
}

} // namespace

std::vector<Comparison> registerCodePageBenchmarks(const ConversionCorpus& corpus)
{
    std::vector<Comparison> comparisons;
    registerPage(comparisons, "gbk_simplified", nls::CodePage::Gbk, corpus.simplifiedGbk, corpus.simplified);
    registerPage(comparisons, "big5_traditional", nls::CodePage::Big5, corpus.traditionalBig5, corpus.traditional);
    return comparisons;
}
