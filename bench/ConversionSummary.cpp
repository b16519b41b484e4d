#include "ConversionSummary.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <utility>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string row(const char* format, auto... values)
{
    char line[256];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

} // namespace

ConversionSummaryReporter::ConversionSummaryReporter(OutputOptions options, std::vector<Comparison> comparisons)
    : ConsoleReporter(options)
    , comparisons_(std::move(comparisons))
{
}

void ConversionSummaryReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Iteration || run.error_occurred)
            continue;
        Rates& rates = rates_[run.run_name.str()];
        rates.bytesPerSecond.push_back(run.counters.at("bytes_per_second").value);
        rates.charsPerSecond.push_back(run.counters.at("chars").value);
    }
}

void ConversionSummaryReporter::Finalize()
{
    std::ostream& out = GetOutputStream();
    out << "\nMB = 10^6 bytes of the input in its own encoding; ratio = ours / reference in characters per second\n"
        << row("%-40s %9s %9s   %-40s %9s %9s %7s\n", "ours", "MB/s", "Mchars/s", "reference", "MB/s", "Mchars/s", "ratio");
    for (const Comparison& comparison : comparisons_) {
        const auto ours = rates_.find(comparison.ours);
        const auto reference = rates_.find(comparison.reference);
        if (ours == rates_.end() || reference == rates_.end())
            continue;
        const double oursChars = median(ours->second.charsPerSecond);
        const double referenceChars = median(reference->second.charsPerSecond);
        out << row("%-40s %9.1f %9.2f   %-40s %9.1f %9.2f %7.1f\n", comparison.ours.c_str(),
                   median(ours->second.bytesPerSecond) / 1e6, oursChars / 1e6, comparison.reference.c_str(),
                   median(reference->second.bytesPerSecond) / 1e6, referenceChars / 1e6, oursChars / referenceChars);
    }
    ConsoleReporter::Finalize();
}
