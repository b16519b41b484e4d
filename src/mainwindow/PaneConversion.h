#pragma once

#include "Direction.h"

#include <QString>
#include <QStringView>

// The four directions, in the order of the window's direction list.
using ConversionDirection = conversion::Direction;

// Runs a source pane's text (lines joined by LF) through the direction's
// conversion and gives back the text the result pane shows. In the two GBK
// directions the conversion works on the characters, and every character
// code page 936 lacks (emoji, CJK Extension B and later, many accented
// letters) passes through unchanged. The BIG5 directions take the pane's
// code page 936 bytes as they are: there the pane shows BIG5 bytes as if
// they were GBK. Text that reads as classical Chinese converts towards
// traditional script in classical usage (nls::readsClassical).
// Throws std::bad_alloc when memory runs out.
QString convertPaneText(ConversionDirection direction, QStringView sourceText);
