#pragma once

namespace conversion {

// The four conversions, in the order of the window's direction list.
enum class Direction { SimplifiedToTraditional, TraditionalToSimplified, Big5ToSimplified, SimplifiedToBig5 };

} // namespace conversion
