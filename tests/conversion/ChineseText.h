#pragma once

#include "nls/CodePage.h"

#include <QString>

#include <string>

// Test text is written as UTF-8 literals; the conversions take and give code-page bytes.
namespace testtext {

std::string bytes(nls::CodePage page, const QString& text);
QString text(nls::CodePage page, const std::string& bytes);

inline std::string gbk(const QString& text) { return bytes(nls::CodePage::Gbk, text); }
inline std::string big5(const QString& text) { return bytes(nls::CodePage::Big5, text); }
inline QString fromGbk(const std::string& bytes) { return text(nls::CodePage::Gbk, bytes); }
inline QString fromBig5(const std::string& bytes) { return text(nls::CodePage::Big5, bytes); }

std::u32string utf32(const QString& text);
QString qstring(std::u32string_view text);

} // namespace testtext
