#include "CommandLine.h"

#include "DirectionName.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

enum class Option { Direction, From, To, Usage, Output, InPlace, Verbose, Help, Version };

struct OptionName {
    std::string_view longName;
    char shortName; // 0: long form only
    bool takesValue;
    Option option;
};

constexpr OptionName kOptionNames[] = {
    {"direction", 'd', true, Option::Direction},
    {"from", 'f', true, Option::From},
    {"to", 't', true, Option::To},
    {"usage", 'u', true, Option::Usage},
    {"output", 'o', true, Option::Output},
    {"in-place", 'i', false, Option::InPlace},
    {"verbose", 'v', false, Option::Verbose},
    {"help", 0, false, Option::Help},
    {"version", 0, false, Option::Version},
};

// The option a long name stands for: its full name, or a prefix of only one.
struct LongMatch {
    const OptionName* name = nullptr;
    bool ambiguous = false;
};

LongMatch findLong(std::string_view name)
{
    LongMatch match;
    for (const OptionName& candidate : kOptionNames) {
        if (candidate.longName == name)
            return {&candidate, false};
        if (!name.empty() && candidate.longName.starts_with(name)) {
            match.ambiguous = match.name != nullptr;
            match.name = &candidate;
        }
    }
    return match;
}

const OptionName* findShort(char name)
{
    const auto* found = std::ranges::find(kOptionNames, name, &OptionName::shortName);
    return name != 0 && found != std::end(kOptionNames) ? found : nullptr;
}

// iconv's suffix for writing what the output encoding lacks as something
// close; alone, it keeps the output encoding chosen for each input.
constexpr std::string_view kTranslit = "//TRANSLIT";

bool endsWithTranslit(std::string_view value)
{
    return value.size() >= kTranslit.size()
        && std::ranges::equal(value.substr(value.size() - kTranslit.size()), kTranslit,
                              [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; });
}

class Parser {
public:
    explicit Parser(std::vector<std::string_view> arguments) : arguments_(std::move(arguments)) {}

    CommandLine parse();

private:
    // Each returns an error, or nothing when the argument was taken.
    std::string takeLong(std::string_view argument);
    std::string takeShorts(std::string_view argument);
    std::string take(const OptionName& name, std::string_view value);

    std::vector<std::string_view> arguments_;
    std::size_t next_ = 0;
    CommandLine result_;
};

CommandLine Parser::parse()
{
    bool onlyFiles = false;
    while (next_ < arguments_.size() && result_.request == Request::Convert) {
        const std::string_view argument = arguments_[next_++];
        std::string error;
        if (onlyFiles || argument == "-" || !argument.starts_with('-'))
            result_.options.files.emplace_back(argument);
        else if (argument == "--")
            onlyFiles = true;
        else if (argument.starts_with("--"))
            error = takeLong(argument);
        else
            error = takeShorts(argument);
        if (!error.empty())
            return {Request::BadUsage, {}, error};
    }
    const ConversionOptions& options = result_.options;
    if (result_.request != Request::Convert)
        return result_;
    if (options.inPlace && options.output)
        return {Request::BadUsage, {}, "--in-place and --output cannot be used together"};
    if (options.inPlace && options.files.empty())
        return {Request::BadUsage, {}, "--in-place needs at least one FILE"};
    if (options.inPlace && std::ranges::find(options.files, "-") != options.files.end())
        return {Request::BadUsage, {}, "--in-place cannot convert standard input"};
    return result_;
}

std::string Parser::takeLong(std::string_view argument)
{
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(2, equals == std::string_view::npos ? equals : equals - 2);
    const std::string shown = "'--" + std::string(name) + "'";
    const LongMatch match = findLong(name);
    if (match.ambiguous)
        return "option " + shown + " is ambiguous";
    if (match.name == nullptr)
        return "unrecognized option " + shown;
    if (!match.name->takesValue) {
        if (equals != std::string_view::npos)
            return "option '--" + std::string(match.name->longName) + "' doesn't allow an argument";
        return take(*match.name, {});
    }
    if (equals != std::string_view::npos)
        return take(*match.name, argument.substr(equals + 1));
    if (next_ == arguments_.size())
        return "option '--" + std::string(match.name->longName) + "' requires an argument";
    return take(*match.name, arguments_[next_++]);
}

std::string Parser::takeShorts(std::string_view argument)
{
    for (std::size_t i = 1; i < argument.size(); ++i) {
        const OptionName* name = findShort(argument[i]);
        if (name == nullptr)
            return std::string("invalid option -- '") + argument[i] + "'";
        if (!name->takesValue) {
            if (std::string error = take(*name, {}); !error.empty())
                return error;
            continue;
        }
        if (i + 1 < argument.size())
            return take(*name, argument.substr(i + 1));
        if (next_ == arguments_.size())
            return std::string("option requires an argument -- '") + argument[i] + "'";
        return take(*name, arguments_[next_++]);
    }
    return {};
}

std::string Parser::take(const OptionName& name, std::string_view value)
{
    ConversionOptions& options = result_.options;
    switch (name.option) {
    case Option::Direction:
        if (const auto direction = directionNamed(value)) {
            options.direction = *direction;
            return {};
        }
        return "invalid direction '" + std::string(value) + "' (s2t, t2s, b2s or s2b)";
    case Option::From:
        if (value == "auto") {
            options.from.reset();
            return {};
        }
        [[fallthrough]];
    case Option::To:
        if (name.option == Option::To && endsWithTranslit(value)) {
            options.writesSubstitutes = true;
            value.remove_suffix(kTranslit.size());
            if (value.empty())
                return {};
        }
        if (const auto encoding = encodingNamed(value)) {
            (name.option == Option::From ? options.from : options.to) = *encoding;
            return {};
        }
        return "invalid encoding '" + std::string(value) + "' (" + (name.option == Option::From ? "auto, " : "")
            + "utf-8, gbk, big5, big5-hkscs, gb18030, utf-16, utf-16le or utf-16be)";
    case Option::Usage:
        if (value == "auto")
            options.usage.reset();
        else if (value == "modern")
            options.usage = conversion::Usage::Modern;
        else if (value == "classical")
            options.usage = conversion::Usage::Classical;
        else
            return "invalid usage '" + std::string(value) + "' (auto, modern or classical)";
        return {};
    case Option::Output:
        options.output = std::string(value);
        return {};
    case Option::InPlace:
        options.inPlace = true;
        return {};
    case Option::Verbose:
        options.verbose = true;
        return {};
    case Option::Help:
        result_.request = Request::Help;
        return {};
    case Option::Version:
        result_.request = Request::Version;
        return {};
    }
    return {};
}

} // namespace

CommandLine parseCommandLine(int argc, char* argv[])
{
    return Parser({argv + std::min(argc, 1), argv + argc}).parse();
}
