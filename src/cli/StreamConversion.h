#pragma once

#include "ChunkTurns.h"
#include "Direction.h"

#include "nls/ScriptMap.h"

#include <cstddef>
#include <optional>

class InputChunks;
class OutputStream;
class ProgressBar;
struct FileEncodings;

// Converts the whole input into the output a chunk at a time, in the
// direction, usage and encodings given, and returns what the input lost.
// Without a usage, the input's first chunk decides it. Unless
// readsInvalid, invalid byte sequences end the conversion with an InputError
// that gives where the first is, before the chunk holding it is written:
// they prove wrong the encoding found from the input's start. Throws
// InputError, OutputError, std::bad_alloc.
Losses convertStream(conversion::Direction direction, std::optional<nls::Usage> usage, const FileEncodings& encodings,
                     bool readsInvalid,
                     InputChunks& input, OutputStream& output, ProgressBar& progress);
