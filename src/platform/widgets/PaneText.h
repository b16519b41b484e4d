#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

// Pane text as the conversions see it: the pane's characters with lines joined
// by CR LF, as code page 936 bytes.
namespace PaneText {

// Text from a pane (lines joined by LF) as code page 936 bytes, each LF
// preceded by CR. A character the code page lacks becomes its best fit or '?'.
std::string encode(QStringView paneText);

// Code page 936 bytes as a pane shows them, each CR LF back to LF. Bytes the
// code page does not define become U+FFFD.
QString decode(std::string_view bytes);

} // namespace PaneText
