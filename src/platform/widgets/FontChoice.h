#pragma once

#include <QFont>
#include <QString>

// Stands in for the Windows faces the window was designed with: "宋体" becomes a
// Song/Ming CJK serif found through fontconfig, "Tahoma" becomes DejaVu Sans.
namespace FontChoice {

// The installed family that takes the Windows face's place; any other name
// comes back as it is.
QString localFamily(const QString& windowsFace);

// A font given as the Windows form descriptions give it: face and character
// height in pixels (designed at 96 pixels per inch).
QFont windowsFont(const QString& windowsFace, int pixelHeight, bool bold = false);

} // namespace FontChoice
