#include "widgets/PaneText.h"

#include "nls/CodePage.h"

namespace PaneText {

std::string encode(QStringView paneText)
{
    std::u32string characters;
    characters.reserve(std::size_t(paneText.size()) + std::size_t(paneText.count(QLatin1Char('\n'))));
    for (qsizetype i = 0; i < paneText.size(); ++i) {
        const QChar unit = paneText[i];
        if (unit == QLatin1Char('\n'))
            characters.push_back(U'\r');
        if (unit.isHighSurrogate() && i + 1 < paneText.size() && paneText[i + 1].isLowSurrogate()) {
            characters.push_back(QChar::surrogateToUcs4(unit, paneText[i + 1]));
            ++i;
        } else {
            characters.push_back(unit.unicode());
        }
    }
    std::string bytes;
    bytes.reserve(characters.size() * 2);
    nls::encode(nls::CodePage::Gbk, characters, bytes);
    return bytes;
}

QString decode(std::string_view bytes)
{
    std::u32string characters;
    characters.reserve(bytes.size());
    nls::decode(nls::CodePage::Gbk, bytes, characters);

    // At most two UTF-16 units per character; written in place, then cut.
    QString text(qsizetype(characters.size()) * 2, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    char16_t* const start = out;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        if (c == U'\r' && i + 1 < characters.size() && characters[i + 1] == U'\n')
            continue;
        if (QChar::requiresSurrogates(c)) {
            *out++ = QChar::highSurrogate(c);
            *out++ = QChar::lowSurrogate(c);
        } else {
            *out++ = char16_t(c);
        }
    }
    text.truncate(out - start);
    return text;
}

} // namespace PaneText

