#pragma once

#include "nls/CodePage.h"
#include "nls/ScriptMap.h"

#include <string>
#include <string_view>

// The chain of code-page and script changes behind each conversion, done
// character by character through UTF-32. It is the reference for the table
// fast path, and the path that fast path hands phrase-dependent text to.
namespace conversion {

struct Route {
    nls::CodePage from;
    nls::Script script;
    nls::CodePage to;
};

inline constexpr Route kSimplifiedToTraditional{nls::CodePage::Gbk, nls::Script::Traditional, nls::CodePage::Gbk};
inline constexpr Route kTraditionalToSimplified{nls::CodePage::Gbk, nls::Script::Simplified, nls::CodePage::Gbk};
inline constexpr Route kBig5ToSimplified{nls::CodePage::Big5, nls::Script::Simplified, nls::CodePage::Gbk};
inline constexpr Route kSimplifiedToBig5{nls::CodePage::Gbk, nls::Script::Traditional, nls::CodePage::Big5};

// Appends the characters the script change reads: the decoded text, passed
// through code page 936 when it came in another.
void decodeForScript(const Route& route, std::string_view bytes, std::u32string& out);

// Converts the whole text: decode, pass through GBK, change the script, pass
// through GBK again when the result leaves in another code page, encode.
std::string convertByChain(const Route& route, std::string_view text, nls::Usage usage = nls::Usage::Modern);

} // namespace conversion
