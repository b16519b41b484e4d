#pragma once

#include "CommandLine.h"

#include <functional>
#include <functional>
#include <string>
#include <string_view>
#include <string_view>

class InputChunks;

// The encodings one input is read and written in.
struct FileEncodings {
    conversion::TextEncoding from;
    conversion::TextEncoding to;
    bool writesByteOrderMark;
    std::string found; // how the input's encoding was found; empty when given
};

// The input's encoding as given, or found from its start; the output's as
// given, else the input's, byte-order mark included, except that s2b
// writes BIG5, and text read as BIG5 and converted to simplified is written
// as GBK, since BIG5 cannot hold simplified characters. Leaves the input at
// its first character. Plain ASCII at the input's start decides nothing:
// where more of it comes than a chunk holds before other bytes, it goes to
// passAscii, a line at a time, before the encoding is found. Throws
// InputError when the encoding cannot be told.
FileEncodings fileEncodings(const ConversionOptions& options, InputChunks& input,
                            const std::function<void(std::string_view)>& passAscii);
