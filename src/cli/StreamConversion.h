#pragma once

#include "Direction.h"

#include <cstddef>

class InputChunks;
class OutputStream;
class ProgressBar;
struct FileEncodings;

// Converts the whole input into the output a chunk at a time, in the
// direction and encodings given. Returns how many invalid byte sequences the
// input held; where counting them takes a decoding of its own (code-page
// bytes converted as bytes), only when asked to. Throws InputError,
// OutputError, std::bad_alloc.
std::size_t convertStream(conversion::Direction direction, const FileEncodings& encodings, bool countInvalid,
                          InputChunks& input, OutputStream& output, ProgressBar& progress);
