// What tamsel-convert writes in each encoding, and what it refuses to
// write or read: expected bytes are fixed here, not made by the encoders
// under test.
#include "CliRun.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TamselConvertEncodings : public QObject {
    Q_OBJECT

private slots:
    void init();
    void writesEveryCharacterGbkHas_data();
    void writesEveryCharacterGbkHas();
    void refusesWhatTheOutputLacks_data();
    void refusesWhatTheOutputLacks();
    void refusesWhatItCannotRead_data();
    void refusesWhatItCannotRead();

private:
    std::unique_ptr<QTemporaryDir> folder_;
    QString path(const QString& name) const { return folder_->filePath(name); }
};

void TamselConvertEncodings::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

void TamselConvertEncodings::writesEveryCharacterGbkHas_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    // ǹ ḿ ⺁ 䁖 are two bytes in GB18030, in pairs where code page 936 has
    // characters for private use; 𠮷 is four, é is code page 936's own.
    QTest::newRow("t2s into GBK") << QStringList{"-d", "t2s", "-f", "utf-8", "-t", "gbk"}
                                  << QByteArray("測試ǹḿ⺁䁖𠮷é\n")
                                  << QByteArray::fromHex("b2e2cad4a8bfa8bcfe50fe6f9534b235a8a60a");
    QTest::newRow("s2t into GBK") << QStringList{"-f", "utf-8", "-t", "gbk"} << QByteArray("测试ǹḿ⺁䁖𠮷é\n")
                                  << QByteArray::fromHex("9c79d487a8bfa8bcfe50fe6f9534b235a8a60a");
    // 測試㑳㘚𧉧: the last three are HKSCS's own.
    QTest::newRow("HKSCS to simplified GBK") << QStringList{"-d", "t2s", "-f", "big5-hkscs"}
                                             << QByteArray::fromHex("b4fab8d59bdf8bb187450a")
                                             << QByteArray::fromHex("b2e2cad4fe55fe5b9735a1330a");
}

// GBK output is GB18030 throughout: nothing becomes '?' and nothing is said.
void TamselConvertEncodings::writesEveryCharacterGbkHas()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    const Result result = run(folder_->path(), arguments, input);
    QCOMPARE(result.err, QString());
    QCOMPARE(result.out.toHex(), expected.toHex());
    QCOMPARE(result.exitCode, 0);
}

void TamselConvertEncodings::refusesWhatTheOutputLacks_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("reason");
    const QString translit = "; give -t %1//TRANSLIT to write a close substitute or '?' for such characters";
    QTest::newRow("s2b, an emoji") << QStringList{"-d", "s2b"} << QByteArray("头发\n😀\n")
                                   << "BIG5 lacks '😀' (U+1F600) at byte offset 7" + translit.arg("BIG5");
    QTest::newRow("s2b into UTF-8, a character BIG5 lacks")
        << QStringList{"-d", "s2b", "-t", "utf-8"} << QByteArray("头发䶮\n")
        << "BIG5 lacks '䶮' (U+4DAE) at byte offset 6" + translit.arg("UTF-8");
    QTest::newRow("b2s from UTF-8, through BIG5") << QStringList{"-d", "b2s"} << QByteArray("頭髮é\n")
                                                  << "BIG5 lacks 'é' (U+00E9) at byte offset 6" + translit.arg("UTF-8");
    QTest::newRow("t2s into BIG5, simplified characters")
        << QStringList{"-d", "t2s", "-t", "big5"} << QByteArray("中文頭髮\n")
        << "BIG5 lacks '头' (U+5934) at byte offset 6" + translit.arg("BIG5");
    QTest::newRow("s2t into BIG5, a best fit") << QStringList{"-t", "big5"} << QByteArray("头发ä\n")
                                               << "BIG5 lacks 'ä' (U+00E4) at byte offset 6" + translit.arg("BIG5");
    QTest::newRow("s2t from GBK into BIG5-HKSCS")
        << QStringList{"-f", "gbk", "-t", "big5-hkscs"} << QByteArray::fromHex("d6d0a1e80a")
        << "BIG5-HKSCS lacks '¤' (U+00A4) at byte offset 2" + translit.arg("BIG5-HKSCS");
}

// A character the output cannot hold stops the conversion of that input
// before any of its chunk is written, and leaves a file in place as it was.
void TamselConvertEncodings::refusesWhatTheOutputLacks()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, reason);
    const Result piped = run(folder_->path(), arguments, input);
    QCOMPARE(piped.err, "tamsel-convert: standard input: " + reason + "\n");
    QCOMPARE(piped.out, QByteArray());
    QCOMPARE(piped.exitCode, 1);

    writeFile(path("text.txt"), input);
    const Result inPlace = run(folder_->path(), QStringList(arguments) << "-i" << "text.txt");
    QCOMPARE(inPlace.err, "tamsel-convert: text.txt: " + reason + "\n");
    QCOMPARE(inPlace.exitCode, 1);
    QCOMPARE(readFile(path("text.txt")), input);
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"text.txt"});
}

void TamselConvertEncodings::refusesWhatItCannotRead_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    const QString unknown = "cannot tell its encoding (%1); give it with -f";
    // 파일을 찾을 수 없습니다.
    QTest::newRow("Korean in EUC-KR")
        << QStringList{} << QByteArray::fromHex("c6c4c0cfc0bb20c3a3c0bb20bcf620bef8bdc0b4cfb4d92e0a")
        << "reads as Korean text in EUC-KR or UHC, not as Chinese text";
    // ファイルが見つかりません。
    QTest::newRow("Japanese in EUC-JP, to simplified")
        << QStringList{"-d", "t2s"} << QByteArray::fromHex("a5d5a5a1a5a4a5eba4acb8aba4c4a4aba4eaa4dea4bba4f3a1a30a")
        << "reads as Japanese text in EUC-JP, not as Chinese text";
    // [系统] in GBK is [ϵͳ] in UTF-8.
    QTest::newRow("GBK section of an INI file, to BIG5") << QStringList{"-d", "s2b"}
                                                         << QByteArray::fromHex("5bcfb5cdb35d0a6e616d653d780a")
                                                         << unknown.arg("reads as UTF-8 and as a code page");
    // 简体中文的说明文件，这里有东西: simplified text that b2s would lose through BIG5.
    QTest::newRow("b2s on GBK")
        << QStringList{"-d", "b2s"}
        << QByteArray::fromHex("bcf2cce5d6d0cec4b5c4cbb5c3f7cec4bcfea3acd5e2c0efd3d0b6abcef70a")
        << "found as GBK, but -d b2s converts BIG5 text; -d t2s converts traditional text in GBK";
    QTest::newRow("b2s on GBK, as given") << QStringList{"-d", "b2s", "-f", "gbk"} << QByteArray::fromHex("cdb7b7a20a")
                                          << "given as GBK, but -d b2s converts BIG5 text; -d t2s converts "
                                             "traditional text in GBK";
    // 中文文本测试
    QTest::newRow("UTF-16LE without a mark")
        << QStringList{} << QByteArray::fromHex("2d4e876587652c674b6dd58b0a00")
        << "cannot tell its encoding (binary data; it reads as UTF-16LE without a byte-order mark); give it with -f, "
           "as -f utf-16le";
}

// Text that is not Chinese, or that reads as two encodings, or that the
// direction cannot take, is refused: nothing written, the file untouched.
void TamselConvertEncodings::refusesWhatItCannotRead()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    writeFile(path("text.txt"), content);
    const Result toOutput = run(folder_->path(), QStringList(arguments) << "text.txt");
    QCOMPARE(toOutput.err, "tamsel-convert: text.txt: " + reason + "\n");
    QCOMPARE(toOutput.out, QByteArray());
    QCOMPARE(toOutput.exitCode, 1);

    const Result inPlace = run(folder_->path(), QStringList(arguments) << "-i" << "text.txt");
    QCOMPARE(inPlace.err, "tamsel-convert: text.txt: " + reason + "\n");
    QCOMPARE(inPlace.exitCode, 1);
    QCOMPARE(readFile(path("text.txt")), content);
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"text.txt"});
}

QTEST_GUILESS_MAIN(TamselConvertEncodings)
#include "tamsel_convert_encodings.moc"
