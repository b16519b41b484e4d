// The script change alone, on the corpus's characters: the step between
// decoding and encoding in every conversion.
#include "ConversionBench.h"

#include "ConversionThroughput.h"
#include "nls/ScriptMap.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace {

void mapScript(benchmark::State& state, nls::Script target, const Prose& prose)
{
    std::u32string mapped(prose.text.size(), U'\0');
    for (auto _ : state) {
        nls::mapScript(target, prose.text, mapped.data());
        benchmark::DoNotOptimize(mapped.data());
    }
    reportThroughput(state, prose.text.size() * sizeof(char32_t), prose.text.size());
}

} // namespace

void registerScriptMapBenchmarks(const ConversionCorpus& corpus)
{
    benchmark::RegisterBenchmark("MapScript/to_traditional", mapScript, nls::Script::Traditional, std::cref(corpus.simplified))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MapScript/to_simplified", mapScript, nls::Script::Simplified, std::cref(corpus.traditional))
        ->Unit(benchmark::kMillisecond);
}
