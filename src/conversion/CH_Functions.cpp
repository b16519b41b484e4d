/*
 * Wraps convertFast once per conversion, passing the direction's route and fast table and moving
 * the caller's string in. The modern functions use the static tables directly. The two classical
 * ones take the table from classicalFastTable, which copies the modern table and marks its weighed
 * entries.
 */
#include "CH_Functions.h"

#include "ClassicalFastTables.h"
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
    // No classical variant exists for this direction or for Big5ToSimplified, because weighsForms
    // holds only for the two directions towards traditional script.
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
    // classicalFastTable builds its table on the first call, in a function-local static, and every
    // later call reuses that table.
    return conversion::convertFast(conversion::kSimplifiedToTraditional,
                                   conversion::detail::classicalFastTable(conversion::Direction::SimplifiedToTraditional),
                                   std::move(text));
}

std::string SimplifiedToBig5Classical(std::string text)
{
    return conversion::convertFast(conversion::kSimplifiedToBig5,
                                   conversion::detail::classicalFastTable(conversion::Direction::SimplifiedToBig5),
                                   std::move(text));
}

} // namespace CH_Functions
