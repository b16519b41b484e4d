#pragma once

#include <string_view>

namespace conversion {

// True when the bytes are ASCII and pairs only, every one of which code page
// 936 holds: no invalid byte, no lead byte cut off at the end, no GB18030
// four-byte sequence and neither 0x80 nor 0xFF. False does not say there is
// something wrong, only that the bytes need walking to tell. Looks at 64
// bytes at a time, so checking text costs next to nothing.
bool isPlainGbk(std::string_view bytes);

} // namespace conversion
