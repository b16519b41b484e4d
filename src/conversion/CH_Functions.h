#pragma once

#include <string>

// The four conversions between Chinese scripts and code pages. Each takes a
// byte string and returns a new one; none keeps state or reports an error for
// any input (only std::bad_alloc can leave them). Zero bytes pass through.
namespace CH_Functions {

// GBK (code page 936) simplified -> GBK traditional.
std::string SimplifiedToTraditional(std::string text);
// GBK traditional (either standard form) -> GBK simplified.
std::string TraditionalToSimplified(std::string text);
// BIG5 (code page 950) -> GBK simplified.
std::string Big5ToSimplified(std::string text);
// GBK simplified -> BIG5 traditional.
std::string SimplifiedToBig5(std::string text);

// The two directions towards traditional script in classical usage: forms
// are chosen as classical verse writes them (nls::Usage).
std::string SimplifiedToTraditionalClassical(std::string text);
std::string SimplifiedToBig5Classical(std::string text);

} // namespace CH_Functions
