/*
 * Helpers for the command-line tests. run starts the TAMSEL_CONVERT tool in a folder, writes the
 * input to its stdin and collects its exit code, stdout and stderr. The encoding helpers build
 * expected bytes from UTF-8 literals: through ICU for GBK, BIG5 and GB18030, and by hand for
 * UTF-16. writeFile and readFile move fixtures to and from disk.
 */
#include "CliRun.h"

#include "IcuOracle.h"
#include "nls/CodePage.h"

#include <unicode/ucnv.h>

#include <QFile>
#include <QProcess>
#include <QtTest>

Result run(const QString& folder, const QStringList& arguments, const QByteArray& input,
           const std::function<void()>& setUp)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    // The modifier runs in the child before the tool starts, so setUp affects the tool and not the
    // test process.
    if (setUp)
        process.setChildProcessModifier(setUp);
    process.start(QStringLiteral(TAMSEL_CONVERT), arguments);
    process.write(input);
    process.closeWriteChannel();
    // A run longer than 60 seconds gives exit code -1 with a message instead of output.
    if (!process.waitForFinished(60000))
        return {-1, {}, QStringLiteral("did not finish")};
    // After a crash exitCode() means nothing, so -1 is reported with the killed flag set.
    const bool killed = process.exitStatus() != QProcess::NormalExit;
    return {killed ? -1 : process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError()), killed};
}

// ICU writes the expected bytes, so that a fault of the encoders under test
// does not cancel out.
QByteArray encoded(nls::CodePage page, const char* utf8)
{
    IcuOracle icu(page);
    return QByteArray::fromStdString(icu.encode(QString::fromUtf8(utf8).toStdU16String()));
}

QByteArray gbk(const char* utf8) { return encoded(nls::CodePage::Gbk, utf8); }
QByteArray big5(const char* utf8) { return encoded(nls::CodePage::Big5, utf8); }
QByteArray u8(const char* utf8) { return QByteArray(utf8); }

QByteArray gb18030(const char* utf8)
{
    const std::u16string text = QString::fromUtf8(utf8).toStdU16String();
    UErrorCode error = U_ZERO_ERROR;
    UConverter* converter = ucnv_open("gb18030", &error);
    // Four bytes per UTF-16 unit bounds GB18030's longest sequence: three units get 13 bytes.
    std::string bytes(4 * text.size() + 1, '\0');
    const int32_t length = ucnv_fromUChars(converter, bytes.data(), int32_t(bytes.size()), text.data(),
                                           int32_t(text.size()), &error);
    ucnv_close(converter);
    // A failure gives a readable marker, so the comparison fails with a visible message.
    return U_SUCCESS(error) ? QByteArray(bytes.data(), length) : QByteArray("(no GB18030)");
}

QByteArray utf16(const char* utf8, QSysInfo::Endian order)
{
    QByteArray bytes;
    // Each QChar is one UTF-16 unit, so a character beyond the BMP comes out as its two
    // surrogates; "a" gives 00 61 big-endian and 61 00 little-endian.
    for (const QChar character : QString::fromUtf8(utf8)) {
        const char16_t unit = character.unicode();
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes.append(order == QSysInfo::BigEndian ? high : low).append(order == QSysInfo::BigEndian ? low : high);
    }
    return bytes;
}

QByteArray utf16le(const char* utf8) { return utf16(utf8, QSysInfo::LittleEndian); }
QByteArray utf16be(const char* utf8) { return utf16(utf8, QSysInfo::BigEndian); }

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // On failure, QVERIFY and QCOMPARE return from this helper only, not from the calling test.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A marker stands in for the contents of a file that cannot be opened, so it differs from an
    // empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}
