// Classical usage against modern usage on the same simplified prose, as
// tamsel-convert converts it (s2t, the usage given, so none is judged).
#include "ConversionBench.h"

#include "ConversionThroughput.h"
#include "HeapBytes.h"
#include "TextConversion.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <tuple>

namespace {

void convertInUsage(benchmark::State& state, nls::Usage usage, conversion::TextEncoding encoding,
                    const std::string& bytes, std::size_t characters)
{
    conversion::ConversionRequest request;
    request.direction = conversion::Direction::SimplifiedToTraditional;
    request.usage = usage;
    request.from = encoding;
    request.to = encoding;
    conversion::HeapBytes out;
    for (auto _ : state) {
        out.truncate(0);
        if (conversion::convertText(request, bytes, out)) {
            state.SkipWithError("the prose does not convert");
            break;
        }
        benchmark::DoNotOptimize(out.view().data());
    }
    reportThroughput(state, bytes.size(), characters);
}

} // namespace

std::vector<Comparison> registerUsageBenchmarks(const ConversionCorpus& corpus)
{
    const std::size_t characters = corpus.simplified.text.size();
    std::vector<Comparison> comparisons;
    for (const auto& [name, encoding, bytes] :
         {std::tuple{"utf8", conversion::TextEncoding::Utf8, &corpus.simplified.utf8},
          std::tuple{"gbk", conversion::TextEncoding::Gbk, &corpus.simplifiedGbk}}) {
        const std::string modern = std::string("Usage/s2t_") + name + "_modern";
        const std::string classical = std::string("Usage/s2t_") + name + "_classical";
        benchmark::RegisterBenchmark(modern.c_str(), convertInUsage, nls::Usage::Modern, encoding, std::cref(*bytes), characters)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(classical.c_str(), convertInUsage, nls::Usage::Classical, encoding, std::cref(*bytes),
                                     characters)
            ->Unit(benchmark::kMillisecond);
        comparisons.push_back({classical, modern});
    }
    return comparisons;
}
