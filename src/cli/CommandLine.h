#pragma once

#include "Direction.h"
#include "TextEncoding.h"

#include <optional>
#include <string>
#include <vector>

struct ConversionOptions {
    conversion::Direction direction = conversion::Direction::SimplifiedToTraditional;
    conversion::TextEncoding from = conversion::TextEncoding::Utf8;
    conversion::TextEncoding to = conversion::TextEncoding::Utf8;
    std::optional<std::string> output;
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
