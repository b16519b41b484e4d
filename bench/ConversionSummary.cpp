#include "ConversionSummary.h"

#include <cstdio>
#include <ostream>
#include <utility>

namespace {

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
        // The median comes after the repetitions, and takes their place.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (!run.error_occurred && (run.run_type == Run::RT_Iteration || median))
            rates_[run.run_name.str()] = {run.counters.at("bytes_per_second").value, run.counters.at("chars").value};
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
        const Rates& o = ours->second;
        const Rates& r = reference->second;
        out << row("%-40s %9.1f %9.2f   %-40s %9.1f %9.2f %7.2f\n", comparison.ours.c_str(), o.bytesPerSecond / 1e6,
                   o.charsPerSecond / 1e6, comparison.reference.c_str(), r.bytesPerSecond / 1e6, r.charsPerSecond / 1e6,
                   o.charsPerSecond / r.charsPerSecond);
    }
    ConsoleReporter::Finalize();
}
