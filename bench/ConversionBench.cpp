// The four conversions of the library on the corpus in GBK and BIG5, on one
// thread and on all cores, and in UTF-8 on one thread; a plain per-character
// table over the code-page bytes; and OpenCC converting the same prose in
// UTF-8.
#include "ConversionBench.h"

#include "ConversionThroughput.h"
#include "FastPath.h"
#include "PlainTable.h"
#include "Utf8Conversion.h"

#include <opencc/SimpleConverter.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct Direction {
    const char* name;
    conversion::Route route;
    const conversion::detail::FastTable* table;
    conversion::Direction unicode;
};

// Each run converts a fresh copy of the input, since the conversions take
// their text by value and convert in it; making the copy and freeing the
// result are the caller's, and not timed. One conversion before the timing
// fills this thread's stretch cache with the direction's stretches, which
// the other directions' runs push out.
template <typename Convert>
void runOnCopies(benchmark::State& state, const std::string& input, std::size_t characters, Convert convert)
{
    benchmark::DoNotOptimize(convert(input).data());
    for (auto _ : state) {
        state.PauseTiming();
        std::string text = input;
        state.ResumeTiming();
        std::string result = convert(std::move(text));
        benchmark::DoNotOptimize(result.data());
        state.PauseTiming();
        result = std::string();
        state.ResumeTiming();
    }
    reportThroughput(state, input.size(), characters);
}

void runOurs(benchmark::State& state, const Direction& direction, unsigned threads, const std::string& input,
             std::size_t characters)
{
    runOnCopies(state, input, characters, [&](std::string text) {
        return conversion::convertFast(direction.route, *direction.table, std::move(text), threads);
    });
}

// UTF-8 in, UTF-8 out; the converter's buffer is kept from run to run, as
// tamsel-convert keeps it from chunk to chunk, and made before the timing.
void runUtf8(benchmark::State& state, const Direction& direction, const Prose& prose)
{
    conversion::Utf8Conversion conversion(direction.unicode);
    std::size_t invalid = 0;
    conversion.convert(prose.utf8, invalid);
    for (auto _ : state)
        benchmark::DoNotOptimize(conversion.convert(prose.utf8, invalid).data());
    reportThroughput(state, prose.utf8.size(), prose.text.size());
}

void runPlain(benchmark::State& state, const Direction& direction, const std::string& input, std::size_t characters)
{
    const PlainTable table(*direction.table);
    runOnCopies(state, input, characters, [&](std::string text) { return table.convert(std::move(text)); });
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

// Processor time for what runs on one thread, which other work on the
// machine disturbs least; wall-clock time for what runs on several.
void configure(benchmark::internal::Benchmark* benchmark, bool threads = false)
{
    benchmark->Unit(benchmark::kMillisecond);
    if (threads)
        benchmark->UseRealTime();
}

std::string registerOpenCC(const std::string& name, const std::string& config, const Prose& prose)
{
    configure(benchmark::RegisterBenchmark(name.c_str(), runOpenCC, "/usr/share/opencc/" + config, std::cref(prose)));
    return name;
}

// Registers ours on one thread (in processor and in wall-clock time) and on
// all cores, ours on UTF-8, and the plain table, and the comparisons: the
// single thread with the references, all cores with the single thread in
// wall-clock time, UTF-8 with OpenCC and with the code page.
void registerDirection(std::vector<Comparison>& comparisons, const Direction& direction, const std::string& input,
                       const Prose& prose, const std::string& opencc, const std::string& openccTaiwan)
{
    const std::string name = direction.name;
    const std::string single = name + "/tamsel_1_thread";
    const std::string singleWall = name + "/tamsel_1_thread_wall";
    const std::string all = name + "/tamsel_all_cores";
    const std::string plain = name + "/plain_table";
    const std::string utf8 = name + "/tamsel_utf8_1_thread";
    const std::size_t characters = prose.text.size();
    configure(benchmark::RegisterBenchmark(single.c_str(), runOurs, std::cref(direction), 1u, std::cref(input), characters));
    configure(benchmark::RegisterBenchmark(singleWall.c_str(), runOurs, std::cref(direction), 1u, std::cref(input), characters), true);
    configure(benchmark::RegisterBenchmark(all.c_str(), runOurs, std::cref(direction), 0u, std::cref(input), characters), true);
    configure(benchmark::RegisterBenchmark(utf8.c_str(), runUtf8, std::cref(direction), std::cref(prose)));
    configure(benchmark::RegisterBenchmark(plain.c_str(), runPlain, std::cref(direction), std::cref(input), characters));
    comparisons.push_back({single, opencc});
    comparisons.push_back({single, openccTaiwan});
    comparisons.push_back({single, plain});
    comparisons.push_back({utf8, opencc});
    comparisons.push_back({utf8, single});
    // Wall-clock benchmarks' runs carry "/real_time" in their names.
    comparisons.push_back({all + "/real_time", singleWall + "/real_time"});
}

const Direction kDirections[] = {
    {"SimplifiedToTraditional", conversion::kSimplifiedToTraditional, &conversion::detail::kSimplifiedToTraditionalTable,
     conversion::Direction::SimplifiedToTraditional},
    {"SimplifiedToBig5", conversion::kSimplifiedToBig5, &conversion::detail::kSimplifiedToBig5Table,
     conversion::Direction::SimplifiedToBig5},
    {"TraditionalToSimplified", conversion::kTraditionalToSimplified, &conversion::detail::kTraditionalToSimplifiedTable,
     conversion::Direction::TraditionalToSimplified},
    {"Big5ToSimplified", conversion::kBig5ToSimplified, &conversion::detail::kBig5ToSimplifiedTable,
     conversion::Direction::Big5ToSimplified},
};

} // namespace

std::vector<Comparison> registerConversionBenchmarks(const ConversionCorpus& corpus)
{
    const std::string s2t = registerOpenCC("OpenCC/s2t_utf8", "s2t.json", corpus.simplified);
    const std::string s2tw = registerOpenCC("OpenCC/s2tw_utf8", "s2tw.json", corpus.simplified);
    const std::string t2s = registerOpenCC("OpenCC/t2s_utf8", "t2s.json", corpus.traditional);
    const std::string tw2s = registerOpenCC("OpenCC/tw2s_utf8", "tw2s.json", corpus.traditional);
    std::vector<Comparison> comparisons;
    registerDirection(comparisons, kDirections[0], corpus.simplifiedGbk, corpus.simplified, s2t, s2tw);
    registerDirection(comparisons, kDirections[1], corpus.simplifiedGbk, corpus.simplified, s2t, s2tw);
    registerDirection(comparisons, kDirections[2], corpus.traditionalGbk, corpus.traditional, t2s, tw2s);
    registerDirection(comparisons, kDirections[3], corpus.traditionalBig5, corpus.traditional, t2s, tw2s);
    return comparisons;
}
