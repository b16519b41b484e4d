#include "DirectionName.h"

std::optional<conversion::Direction> directionNamed(std::string_view name)
{
    using conversion::Direction;
    if (name == "s2t")
        return Direction::SimplifiedToTraditional;
    if (name == "t2s")
        return Direction::TraditionalToSimplified;
    if (name == "b2s")
        return Direction::Big5ToSimplified;
    if (name == "s2b")
        return Direction::SimplifiedToBig5;
    return std::nullopt;
}
