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
// throughputs and the ratio of characters per second, from the median of the
// repetitions.
class ConversionSummaryReporter : public benchmark::ConsoleReporter {
public:
    ConversionSummaryReporter(OutputOptions options, std::vector<Comparison> comparisons);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Rates {
        std::vector<double> bytesPerSecond;
        std::vector<double> charsPerSecond;
    };

    std::vector<Comparison> comparisons_;
    std::map<std::string, Rates> rates_;
};
