#pragma once

#include "ChunkTurns.h"
#include "Direction.h"

#include <cstddef>

class InputChunks;
class OutputStream;
class ProgressBar;
struct FileEncodings;

// Converts the whole input into the output a chunk at a time, in the
// direction and encodings given, and returns the input's invalid byte
// sequences. Unless readsInvalid, they end the conversion with an
// InputError that gives where the first is, before the chunk holding it is
// written: the encoding was found from the input's start, which they prove
// wrong. Throws InputError, OutputError, std::bad_alloc.
InvalidBytes convertStream(conversion::Direction direction, const FileEncodings& encodings, bool readsInvalid,
                           InputChunks& input, OutputStream& output, ProgressBar& progress);
