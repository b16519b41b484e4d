#include "nls/CodePage.h"
// Placeholder until the generated code-page tables land.
namespace nls {
void decode(CodePage, std::string_view bytes, std::u32string& out) { for (unsigned char b : bytes) out.push_back(b < 0x80 ? b : 0xFFFD); }
void encode(CodePage, std::u32string_view text, std::string& out) { for (char32_t c : text) out.push_back(c < 0x80 ? char(c) : '?'); }
bool holds(CodePage, char32_t c) { return c < 0x80; }
}
