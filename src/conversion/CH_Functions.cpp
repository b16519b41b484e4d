#include "CH_Functions.h"

#include "ConversionChain.h"
#include "FastPath.h"

#include <utility>

namespace CH_Functions {

std::string SimplifiedToTraditional(std::string text)
{
    return conversion::convertFast(conversion::kSimplifiedToTraditional,
                                   conversion::detail::kSimplifiedToTraditionalTable, std::move(text));
}

std::string TraditionalToSimplified(std::string text)
{
    return conversion::convertFast(conversion::kTraditionalToSimplified,
                                   conversion::detail::kTraditionalToSimplifiedTable, std::move(text));
}

std::string Big5ToSimplified(std::string text)
{
    return conversion::convertFast(conversion::kBig5ToSimplified, conversion::detail::kBig5ToSimplifiedTable, std::move(text));
}

std::string SimplifiedToBig5(std::string text)
{
    return conversion::convertFast(conversion::kSimplifiedToBig5, conversion::detail::kSimplifiedToBig5Table, std::move(text));
}

std::string SimplifiedToTraditionalClassical(std::string text)
{
    return conversion::convertByChain(conversion::kSimplifiedToTraditional, text, nls::Usage::Classical);
}

std::string SimplifiedToBig5Classical(std::string text)
{
    return conversion::convertByChain(conversion::kSimplifiedToBig5, text, nls::Usage::Classical);
}

} // namespace CH_Functions
