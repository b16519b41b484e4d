#pragma once

#include "ConversionCorpus.h"

// Each registers its benchmarks on the corpus, which must outlive the run.
void registerConversionBenchmarks(const ConversionCorpus& corpus);
void registerCodePageBenchmarks(const ConversionCorpus& corpus);
void registerScriptMapBenchmarks(const ConversionCorpus& corpus);
