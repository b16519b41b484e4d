#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

// Bytes and characters written as hex, for test tables and readable failures.
// Bytes: "81 30" or "8130". Characters: code points separated by spaces.
std::string bytesFromHex(QStringView hex);
std::u32string charsFromHex(QStringView hex);
QString hexOfBytes(std::string_view bytes);
QString hexOfChars(std::u32string_view chars);
