#include "PaneConversion.h"

#include "CH_Functions.h"
#include "TextUsage.h"
#include "Usage.h"
#include "UnicodeConversion.h"
#include "widgets/PaneText.h"

#include <string>

namespace {

// The pane's characters; a lone surrogate is kept as it is.
std::u32string charactersOf(QStringView text)
{
    std::u32string characters;
    characters.reserve(std::size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        characters.push_back(pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode());
        i += pair;
    }
    return characters;
}

QString textOf(std::u32string_view characters)
{
    // At most two UTF-16 units per character; written in place, then cut.
    QString text(qsizetype(characters.size()) * 2, Qt::Uninitialized);
    char16_t* const start = reinterpret_cast<char16_t*>(text.data());
    char16_t* out = start;
    for (const char32_t c : characters) {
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

} // namespace

QString convertPaneText(ConversionDirection direction, QStringView sourceText)
{
    if (direction == ConversionDirection::Big5ToSimplified)
        return PaneText::decode(CH_Functions::Big5ToSimplified(PaneText::encode(sourceText)));
    std::u32string characters = charactersOf(sourceText);
    const conversion::Usage usage = conversion::usageOf(characters);
    if (direction == ConversionDirection::SimplifiedToBig5) {
        const auto toBig5 = usage == conversion::Usage::Classical ? CH_Functions::SimplifiedToBig5Classical
                                                           : CH_Functions::SimplifiedToBig5;
        return PaneText::decode(toBig5(PaneText::encode(sourceText)));
    }
    conversion::convert(direction, characters, usage);
    return textOf(characters);
}
