#include "CliRun.h"

#include "nls/CodePage.h"
#include "nls/Gb18030.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

Result run(const QString& folder, const QStringList& arguments, const QByteArray& input,
           const std::function<void()>& setUp)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    if (setUp)
        process.setChildProcessModifier(setUp);
    process.start(QStringLiteral(TAMSEL_CONVERT), arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        return {-1, {}, QStringLiteral("did not finish")};
    const bool killed = process.exitStatus() != QProcess::NormalExit;
    return {killed ? -1 : process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError()), killed};
}

QByteArray encoded(nls::CodePage page, const char* utf8)
{
    const QList<uint> characters = QString::fromUtf8(utf8).toUcs4();
    const std::u32string text(characters.begin(), characters.end());
    std::string bytes;
    nls::encode(page, text, bytes);
    return QByteArray::fromStdString(bytes);
}

QByteArray gbk(const char* utf8) { return encoded(nls::CodePage::Gbk, utf8); }
QByteArray big5(const char* utf8) { return encoded(nls::CodePage::Big5, utf8); }
QByteArray u8(const char* utf8) { return QByteArray(utf8); }

QByteArray gb18030(const char* utf8)
{
    const QList<uint> characters = QString::fromUtf8(utf8).toUcs4();
    std::string bytes;
    nls::gb18030::encode(std::u32string(characters.begin(), characters.end()), bytes);
    return QByteArray::fromStdString(bytes);
}

QByteArray utf16(const char* utf8, QSysInfo::Endian order)
{
    QByteArray bytes;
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
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}
