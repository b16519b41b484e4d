#pragma once

#include "ConversionCorpus.h"
#include "ConversionSummary.h"

#include <vector>

// Each registers its benchmarks on the corpus, which must outlive the run,
// and returns the pairs to compare in the summary.
std::vector<Comparison> registerConversionBenchmarks(const ConversionCorpus& corpus);
std::vector<Comparison> registerCodePageBenchmarks(const ConversionCorpus& corpus);
void registerScriptMapBenchmarks(const ConversionCorpus& corpus);
std::vector<Comparison> registerUsageBenchmarks(const ConversionCorpus& corpus);
