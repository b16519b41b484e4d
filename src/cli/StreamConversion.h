#pragma once

#include "ChunkTurns.h"
#include "Direction.h"

#include "Usage.h"

#include <cstddef>
#include <optional>

class InputChunks;
class OutputStream;
class ProgressBar;
struct FileEncodings;

// What a stream's conversion lets pass.
struct StreamRules {
    bool readsInvalid = false;      // invalid byte sequences are read as U+FFFD
    bool writesSubstitutes = false; // characters that cannot be written become a best fit or '?'
};

// What the input lost, and the usage it was converted in.
struct StreamResult {
    conversion::Losses losses;
    conversion::Usage usage;
};

// Converts the whole input into the output a chunk at a time, in the
// direction, usage and encodings given, and returns what the input lost.
// Without a usage, the input's first chunk decides it. Unless the rules
// let them pass, invalid byte sequences, which prove wrong the encoding
// found from the input's start, and characters that cannot be written end
// the conversion with an InputError that gives where the first is, before
// the chunk holding it is written. Throws InputError, OutputError,
// std::bad_alloc.
StreamResult convertStream(conversion::Direction direction, std::optional<conversion::Usage> usage,
                           const FileEncodings& encodings, const StreamRules& rules, InputChunks& input,
                           OutputStream& output, ProgressBar& progress);
