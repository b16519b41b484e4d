// The four conversions of the library on the corpus in GBK and BIG5, and
// OpenCC converting the same prose in UTF-8.
#include "ConversionBench.h"

#include "CH_Functions.h"
#include "ConversionThroughput.h"

#include <opencc/SimpleConverter.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Conversion = std::string (*)(std::string);

void runOurs(benchmark::State& state, Conversion convert, const std::string& input, std::size_t characters)
{
    for (auto _ : state) {
        // The conversions take their text by value; the copy is the caller's.
        state.PauseTiming();
        std::string text = input;
        state.ResumeTiming();
        std::string result = convert(std::move(text));
        benchmark::DoNotOptimize(result.data());
    }
    reportThroughput(state, input.size(), characters);
}

// OpenCC gets the text in blocks of whole lines of about 64 KB, as our
// conversions cut theirs; given all 30 MB as one string it ran about 10%
// slower.
void runOpenCC(benchmark::State& state, const std::string& config, const Prose& prose)
{
    constexpr std::size_t kBlockBytes = 1 << 16;
    const opencc::SimpleConverter converter(config);
    const std::string_view text = prose.utf8;
    for (auto _ : state) {
        std::string result;
        result.reserve(text.size());
        for (std::size_t begin = 0; begin < text.size();) {
            const std::size_t newline = text.find('\n', std::min(text.size(), begin + kBlockBytes));
            const std::size_t end = newline == std::string_view::npos ? text.size() : newline + 1;
            result += converter.Convert(text.data() + begin, end - begin);
            begin = end;
        }
        benchmark::DoNotOptimize(result.data());
    }
    reportThroughput(state, prose.utf8.size(), prose.text.size());
}

std::string registerOurs(const std::string& name, Conversion convert, const std::string& input, const Prose& prose)
{
    benchmark::RegisterBenchmark(name.c_str(), runOurs, convert, std::cref(input), prose.text.size())->Unit(benchmark::kMillisecond);
    return name;
}

std::string registerOpenCC(const std::string& name, const std::string& config, const Prose& prose)
{
    benchmark::RegisterBenchmark(name.c_str(), runOpenCC, "/usr/share/opencc/" + config, std::cref(prose))
        ->Unit(benchmark::kMillisecond);
    return name;
}

} // namespace

std::vector<Comparison> registerConversionBenchmarks(const ConversionCorpus& corpus)
{
    using namespace CH_Functions;
    const std::string s2tw = registerOpenCC("SimplifiedToTraditional/opencc_s2tw_utf8", "s2tw.json", corpus.simplified);
    const std::string tw2s = registerOpenCC("TraditionalToSimplified/opencc_tw2s_utf8", "tw2s.json", corpus.traditional);
    return {
        {registerOurs("SimplifiedToTraditional/tamsel_gbk", SimplifiedToTraditional, corpus.simplifiedGbk, corpus.simplified), s2tw},
        {registerOurs("SimplifiedToBig5/tamsel_gbk_to_big5", SimplifiedToBig5, corpus.simplifiedGbk, corpus.simplified), s2tw},
        {registerOurs("TraditionalToSimplified/tamsel_gbk", TraditionalToSimplified, corpus.traditionalGbk, corpus.traditional), tw2s},
        {registerOurs("Big5ToSimplified/tamsel_big5_to_gbk", Big5ToSimplified, corpus.traditionalBig5, corpus.traditional), tw2s},
    };
}
