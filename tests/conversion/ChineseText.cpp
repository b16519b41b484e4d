#include "ChineseText.h"

#include <QList>

namespace testtext {

std::u32string utf32(const QString& text)
{
    const QList<uint> codePoints = text.toUcs4();
    return std::u32string(codePoints.begin(), codePoints.end());
}

QString qstring(std::u32string_view text)
{
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

std::string bytes(nls::CodePage page, const QString& text)
{
    std::string out;
    nls::encode(page, utf32(text), out);
    return out;
}

QString text(nls::CodePage page, const std::string& bytes)
{
    std::u32string out;
    nls::decode(page, bytes, out);
    return qstring(out);
}

} // namespace testtext
