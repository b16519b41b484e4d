#pragma once

#include "Direction.h"
#include "TextEncoding.h"

namespace conversion {

// The encoding a conversion writes when none is asked for: the input's,
// except that s2b writes BIG5, and text read as BIG5 and converted to
// simplified is written as GBK, since BIG5 cannot hold simplified characters.
TextEncoding defaultOutputEncoding(Direction direction, TextEncoding from);

} // namespace conversion
