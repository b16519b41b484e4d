#include "PaneConversion.h"

#include "CH_Functions.h"
#include "nls/CodePage.h"
#include "widgets/PaneText.h"

#include <string>

namespace {

using ByteConversion = std::string (*)(std::string);

ByteConversion byteConversion(ConversionDirection direction)
{
    switch (direction) {
    case ConversionDirection::SimplifiedToTraditional:
        return CH_Functions::SimplifiedToTraditional;
    case ConversionDirection::TraditionalToSimplified:
        return CH_Functions::TraditionalToSimplified;
    case ConversionDirection::Big5ToSimplified:
        return CH_Functions::Big5ToSimplified;
    case ConversionDirection::SimplifiedToBig5:
        return CH_Functions::SimplifiedToBig5;
    }
    return nullptr;
}

bool readsAndWritesGbk(ConversionDirection direction)
{
    return direction == ConversionDirection::SimplifiedToTraditional
        || direction == ConversionDirection::TraditionalToSimplified;
}

QString convertBytes(ByteConversion convert, QStringView text)
{
    return PaneText::decode(convert(PaneText::encode(text)));
}

// Converts the maximal runs of characters that code page 936 holds and keeps
// every other character as it is.
QString convertGbkRuns(ByteConversion convert, QStringView text)
{
    QString result;
    qsizetype runStart = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (!nls::holds(nls::CodePage::Gbk, c)) {
            if (runStart < i)
                result.append(convertBytes(convert, text.sliced(runStart, i - runStart)));
            result.append(text.sliced(i, length));
            runStart = i + length;
        }
        i += length;
    }
    if (runStart == 0)
        return convertBytes(convert, text);
    if (runStart < text.size())
        result.append(convertBytes(convert, text.sliced(runStart)));
    return result;
}

} // namespace

QString convertPaneText(ConversionDirection direction, QStringView sourceText)
{
    const ByteConversion convert = byteConversion(direction);
    if (readsAndWritesGbk(direction))
        return convertGbkRuns(convert, sourceText);
    return convertBytes(convert, sourceText);
}
