#pragma once

#include "nls/ScriptMap.h"

// The usage traditional forms are chosen in, as the conversions take it:
// the front ends name it here, not in the script-mapping engine below.
namespace conversion {

using Usage = nls::Usage;

} // namespace conversion
