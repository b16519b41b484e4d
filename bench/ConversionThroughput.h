#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

// Bytes per second of the input in its own encoding, and characters per
// second, which compares UTF-8 with GBK and BIG5 fairly.
inline void reportThroughput(benchmark::State& state, std::size_t inputBytes, std::size_t characters)
{
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(inputBytes));
    state.counters["chars"] = benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(characters),
                                                 benchmark::Counter::kIsRate);
}
