#pragma once

#include "CommandLine.h"

#include <cstddef>

class InputChunks;
class OutputStream;
class ProgressBar;

// Converts the whole input into the output a chunk at a time, in the
// direction and encodings the options give. Returns how many invalid byte
// sequences the input held. Throws InputError, OutputError, std::bad_alloc.
std::size_t convertStream(const ConversionOptions& options, InputChunks& input, OutputStream& output,
                          ProgressBar& progress);
