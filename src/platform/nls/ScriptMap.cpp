#include "nls/ScriptMap.h"
// Placeholder until the generated dictionaries land.
namespace nls {
void mapScript(Script, char32_t*, std::size_t) {}
}
