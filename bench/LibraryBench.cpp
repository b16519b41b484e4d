// libtamsel's C API against the core it wraps, on the same prose in UTF-8:
// a whole corpus file (100 MB with `bench/make-corpus.sh DIR 100`) on one
// thread, and many calls on 10-character strings, whose cost is mostly the
// call's own. The core runs with its buffer kept from run to run; so does
// tamsel_convert_bytes_into, while tamsel_convert allocates each result, and
// the first writes to fresh memory show (on huge pages, a fault each 2 MB
// and the kernel's clearing of the memory).
//
//   library_bench CORPUS_DIR [benchmark options]
#include "Utf8Conversion.h"

#include <tamsel/tamsel.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct Sample {
    const char* name;
    tamsel_direction direction;
    conversion::Direction core;
    std::string text;
    std::vector<std::string> shortStrings;
};

// The first characters of each of the text's lines that have ten, as
// UTF-8, up to count of them.
std::vector<std::string> tenCharacterStrings(const std::string& text, std::size_t count)
{
    std::vector<std::string> strings;
    std::istringstream lines(text);
    for (std::string line; strings.size() < count && std::getline(lines, line);) {
        std::size_t end = 0;
        for (int characters = 0; characters < 10 && end < line.size(); ++characters) {
            do
                ++end;
            while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80);
        }
        if (end < line.size())
            strings.push_back(line.substr(0, end));
    }
    return strings;
}

void reportBytes(benchmark::State& state, std::size_t bytes)
{
    state.counters["MB/s"] = benchmark::Counter(static_cast<double>(bytes) * static_cast<double>(state.iterations()) / 1e6,
                                                benchmark::Counter::kIsRate);
}

void coreWhole(benchmark::State& state, const Sample& sample)
{
    conversion::Utf8Conversion conversion(sample.core);
    std::size_t invalid = 0;
    conversion.convert(sample.text, invalid);
    for (auto _ : state)
        benchmark::DoNotOptimize(conversion.convert(sample.text, invalid).data());
    reportBytes(state, sample.text.size());
}

bool convertedWhole(const Sample& sample)
{
    char* out = nullptr;
    std::size_t length = 0;
    const bool converted = tamsel_convert(sample.direction, TAMSEL_USAGE_MODERN, 0, sample.text.data(),
                                          sample.text.size(), &out, &length, nullptr)
        == TAMSEL_OK;
    benchmark::DoNotOptimize(out);
    tamsel_free(out);
    return converted;
}

// Each result in fresh memory from malloc. Once untimed first, as the core
// converts once before it is timed: a run of a single call would otherwise
// time the process's first use of that much memory, which a virtual
// machine's host makes far dearer than any later call's.
void apiWhole(benchmark::State& state, const Sample& sample)
{
    convertedWhole(sample);
    for (auto _ : state) {
        if (!convertedWhole(sample))
            state.SkipWithError("conversion failed");
    }
    reportBytes(state, sample.text.size());
}

// Into one buffer kept from run to run, as the core's benchmark keeps its own.
void apiWholeInto(benchmark::State& state, const Sample& sample)
{
    std::string buffer(tamsel_output_bound(sample.text.size()), '\0');
    for (auto _ : state) {
        std::size_t length = 0;
        if (tamsel_convert_bytes_into(sample.direction, TAMSEL_USAGE_MODERN, TAMSEL_UTF8, TAMSEL_UTF8, 0,
                                      sample.text.data(), sample.text.size(), buffer.data(), buffer.size(), &length,
                                      nullptr)
            != TAMSEL_OK)
            state.SkipWithError("conversion failed");
        benchmark::DoNotOptimize(buffer.data());
    }
    reportBytes(state, sample.text.size());
}

void coreShort(benchmark::State& state, const Sample& sample)
{
    conversion::Utf8Conversion conversion(sample.core);
    std::size_t invalid = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(conversion.convert(sample.shortStrings[i], invalid).data());
        i = i + 1 == sample.shortStrings.size() ? 0 : i + 1;
    }
}

// As the Python module calls it: the usage is judged, as by default.
void apiShort(benchmark::State& state, const Sample& sample)
{
    std::size_t i = 0;
    for (auto _ : state) {
        char* out = nullptr;
        std::size_t length = 0;
        const std::string& text = sample.shortStrings[i];
        tamsel_convert(sample.direction, TAMSEL_USAGE_AUTO, 0, text.data(), text.size(), &out, &length, nullptr);
        benchmark::DoNotOptimize(out);
        tamsel_free(out);
        i = i + 1 == sample.shortStrings.size() ? 0 : i + 1;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: library_bench CORPUS_DIR [benchmark options]\n");
        return 2;
    }
    static std::vector<Sample> samples;
    samples.push_back({"s2t", TAMSEL_S2T, conversion::Direction::SimplifiedToTraditional,
                       readFile(std::string(argv[1]) + "/simplified.txt"), {}});
    samples.push_back({"t2s", TAMSEL_T2S, conversion::Direction::TraditionalToSimplified,
                       readFile(std::string(argv[1]) + "/traditional.txt"), {}});
    for (Sample& sample : samples) {
        if (sample.text.empty()) {
            std::fprintf(stderr, "no corpus in %s (bench/make-corpus.sh %s 100)\n", argv[1], argv[1]);
            return 1;
        }
        sample.shortStrings = tenCharacterStrings(sample.text, 1000);
        const std::string name = sample.name;
        benchmark::RegisterBenchmark(("Core/" + name + "_whole").c_str(), coreWhole, std::cref(sample))
            ->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark(("CApi/" + name + "_whole").c_str(), apiWhole, std::cref(sample))
            ->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark(("CApi/" + name + "_whole_into_buffer").c_str(), apiWholeInto, std::cref(sample))
            ->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark(("Core/" + name + "_10_characters").c_str(), coreShort, std::cref(sample));
        benchmark::RegisterBenchmark(("CApi/" + name + "_10_characters").c_str(), apiShort, std::cref(sample));
    }
    argc -= 1;
    argv[1] = argv[0];
    benchmark::Initialize(&argc, argv + 1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
