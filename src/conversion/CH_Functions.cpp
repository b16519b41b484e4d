#include "CH_Functions.h"
// Placeholder until the conversion chain lands.
namespace CH_Functions {
std::string SimplifiedToTraditional(std::string text) { return text; }
std::string TraditionalToSimplified(std::string text) { return text; }
std::string Big5ToSimplified(std::string text) { return text; }
std::string SimplifiedToBig5(std::string text) { return text; }
}
