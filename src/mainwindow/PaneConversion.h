#pragma once

#include <QString>
#include <QStringView>

// The four directions, in the order of the window's direction list.
enum class ConversionDirection {
    SimplifiedToTraditional,
    TraditionalToSimplified,
    Big5ToSimplified,
    SimplifiedToBig5,
};

// Runs a source pane's text (lines joined by LF) through the direction's
// conversion and gives back the text the result pane shows. The conversions
// work on code page 936 bytes, so in the two GBK directions every character
// that code page lacks (emoji, CJK Extension B and later, many accented
// letters) is passed through unchanged around them instead of turning into
// '?'. The BIG5 directions take the bytes as they are: there the pane shows
// BIG5 bytes as if they were GBK.
// Throws std::bad_alloc when memory runs out.
QString convertPaneText(ConversionDirection direction, QStringView sourceText);
