#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// One of our benchmarks and the one it is measured against.
struct Comparison {
    std::string ours;
    std::string reference;
};

// The usual console output, followed by a table of each comparison: both
// throughputs and the ratio of characters per second, taken from the median
// when the benchmarks run repeatedly.
class ConversionSummaryReporter : public benchmark::ConsoleReporter {
public:
    ConversionSummaryReporter(OutputOptions options, std::vector<Comparison> comparisons);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Rates {
        double bytesPerSecond;
        double charsPerSecond;
    };

    std::vector<Comparison> comparisons_;
    std::map<std::string, Rates> rates_;
};
