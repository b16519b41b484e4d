/*
 * Only s2t and s2b choose forms by usage.
 */
#include "UsageJudgement.h"

namespace conversion {

bool dependsOnUsage(Direction direction)
{
    return direction == Direction::SimplifiedToTraditional || direction == Direction::SimplifiedToBig5;
}

} // namespace conversion
