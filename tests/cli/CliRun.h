#pragma once

#include "nls/CodePage.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QSysInfo>

#include <functional>

// Running tamsel-convert as users run it, and the text the tests give it.

struct Result {
    int exitCode; // -1 when the program did not exit
    QByteArray out;
    QString err;
    bool killedBySignal = false;
};

// Runs the program in the folder with the arguments and the bytes on its
// standard input. setUp runs in the child before the program starts.
Result run(const QString& folder, const QStringList& arguments, const QByteArray& input = {},
           const std::function<void()>& setUp = {});

// The text, given in UTF-8, in each encoding (UTF-16 without a mark).
QByteArray encoded(nls::CodePage page, const char* utf8);
QByteArray gbk(const char* utf8);
QByteArray big5(const char* utf8);
QByteArray u8(const char* utf8);
QByteArray gb18030(const char* utf8);
QByteArray utf16(const char* utf8, QSysInfo::Endian order);
QByteArray utf16le(const char* utf8);
QByteArray utf16be(const char* utf8);

inline const QByteArray kUtf8Mark("\xEF\xBB\xBF");
inline const QByteArray kLittleEndianMark("\xFF\xFE");
inline const QByteArray kBigEndianMark("\xFE\xFF");

void writeFile(const QString& path, const QByteArray& bytes);
// The file's bytes, or "(unreadable)".
QByteArray readFile(const QString& path);

inline const char* const kSimplified = "我们的头发很长，发展很快。\n";
inline const char* const kTraditional = "我們的頭髮很長，發展很快。\n";
// Verse, whose forms classical usage chooses (舒卷, 余 "I") and modern
// usage would not.
inline const char* const kVerse = "岁寒弗改怜高柏，舒卷无机爱白云。伊余本好道，执善长虑失。\n";
inline const char* const kVerseTraditional = "歲寒弗改憐高柏，舒卷無機愛白雲。伊余本好道，執善長慮失。\n";
