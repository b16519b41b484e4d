#pragma once

#include "Direction.h"
#include "EncodingName.h"
#include "Usage.h"

#include <optional>
#include <string>
#include <vector>

struct ConversionOptions {
    conversion::Direction direction = conversion::Direction::SimplifiedToTraditional;
    std::optional<NamedEncoding> from; // none: found from each input
    std::optional<NamedEncoding> to;   // none: each input's own, with one exception (see FileEncodings.h)
    std::optional<conversion::Usage> usage;   // none: judged from each input
    std::optional<std::string> output;
    bool writesSubstitutes = false; // "-t ENC//TRANSLIT": a best fit or '?' for what the output lacks
    bool inPlace = false;
    bool verbose = false;
    std::vector<std::string> files; // none: standard input
};

enum class Request { Convert, Help, Version, BadUsage };

struct CommandLine {
    Request request = Request::Convert;
    ConversionOptions options;
    std::string usageError; // with Request::BadUsage
};

CommandLine parseCommandLine(int argc, char* argv[]);
