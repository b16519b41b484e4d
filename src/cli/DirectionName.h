#pragma once

#include "Direction.h"

#include <optional>
#include <string_view>

// "s2t", "t2s", "b2s" or "s2b".
std::optional<conversion::Direction> directionNamed(std::string_view name);
