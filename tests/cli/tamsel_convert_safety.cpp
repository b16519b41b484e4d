// tamsel-convert never destroys a file: no encoding guessed from a start
// that later bytes prove wrong, no character lost after the part the
// encoding was found from, a file named by -o replaced only when complete,
// phrases kept in lines of any length.
#include "CliRun.h"
#include "InputChunks.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

namespace {

// How the input reaches the program and where the result is looked at.
enum class Route { Pipe, FileToOutput, InPlace };

// Lines of plain ASCII, as a log or a header has them, at least this long.
QByteArray asciiLines(qsizetype bytes)
{
    QByteArray lines;
    while (lines.size() < bytes)
        lines += "ascii log line\n";
    return lines;
}

// Whole lines of the text, in an encoding, at least this long.
QByteArray repeated(const QByteArray& line, qsizetype bytes)
{
    QByteArray text;
    while (text.size() < bytes)
        text += line;
    return text;
}

} // namespace

Q_DECLARE_METATYPE(Route)

class TamselConvertSafety : public QObject {
    Q_OBJECT

private slots:
    void init();
    void keepsEveryCharacter_data();
    void keepsEveryCharacter();
    void replacesOutputOnlyWhenComplete_data();
    void replacesOutputOnlyWhenComplete();

private:
    std::unique_ptr<QTemporaryDir> folder_;
    QString path(const QString& name) const { return folder_->filePath(name); }
};

void TamselConvertSafety::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

void TamselConvertSafety::keepsEveryCharacter_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected"); // the output, or the file after an in-place conversion
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    const QByteArray gbkLine = gbk("这是简体中文，头发\n");
    const QByteArray gbkConverted = gbk("這是簡體中文，頭髮\n");
    const QByteArray pipeAscii = asciiLines(70 * 1000);
    QTest::newRow("ASCII start of 70 KB through a pipe, then GBK")
        << Route::Pipe << QStringList{} << pipeAscii + gbkLine << pipeAscii + gbkConverted << 0 << QString();
    const QByteArray fileAscii = asciiLines(1100 * 1000);
    QTest::newRow("ASCII start of 1.1 MB in a file, then GBK, in place")
        << Route::InPlace << QStringList{} << fileAscii + gbkLine << fileAscii + gbkConverted << 0 << QString();
    QTest::newRow("ASCII start of 1.1 MB, then BIG5, to UTF-16 with a mark")
        << Route::FileToOutput << QStringList{"-d", "t2s", "-t", "utf-16"} << fileAscii + big5(kTraditional)
        << "\xFF\xFE" + utf16le(fileAscii.constData()) + utf16le(kSimplified) << 0 << QString();

    const QByteArray gbkText = repeated(gbkLine, 3 * 1000 * 1000);
    QTest::newRow("four-byte characters after 3 MB of GBK, in place")
        << Route::InPlace << QStringList{} << gbkText + gb18030("表情😀©头发\n")
        << repeated(gbkConverted, gbkText.size()) + gb18030("表情😀©頭髮\n") << 0 << QString();

    const QByteArray utf8Text = repeated(u8(kSimplified), 3 * 1000 * 1000);
    const QString contradicted = QStringLiteral("not valid UTF-8 at byte offset %1, though its start read as UTF-8; "
                                                "give its encoding with -f\n")
                                     .arg(utf8Text.size());
    QTest::newRow("UTF-8 contradicted after 3 MB, in place")
        << Route::InPlace << QStringList{} << utf8Text + "\xFF\n" << utf8Text + "\xFF\n" << 1
        << "tamsel-convert: in.txt: " + contradicted;
    // What went out before the chunk that holds the invalid byte stays out.
    QTest::newRow("UTF-8 contradicted after 3 MB, through a pipe")
        << Route::Pipe << QStringList{} << utf8Text + "\xFF\n" << repeated(u8(kTraditional), utf8Text.size()) << 1
        << "tamsel-convert: standard input: " + contradicted;

    // Lines without ASCII: cut after a comma, which no phrase holds, or where
    // every two neighbours may be joined, between words of the segmentation.
    for (const char* phrase : {"头发，", "头发"}) {
        const QByteArray line = repeated(u8(phrase), 6 * 1000 * 1000);
        QTest::newRow(qPrintable(QStringLiteral("6 MB line of %1").arg(QString::fromUtf8(phrase))))
            << Route::FileToOutput << QStringList{} << line << QByteArray(line).replace(u8("头发"), u8("頭髮")) << 0
            << QString();
    }

    // 佢哋嘅咗啲 are in HKSCS, not in BIG5; GBK keeps them in GB18030's four bytes.
    const char* const hongKong = "我們的頭髮很長，發展很快。佢哋嘅頭髮咗啲。\n";
    const QByteArray hkscs = QByteArray::fromHex("a7daadccaabac059be76abdcaaf8a141b56fae69abdca7d6a143ca5c925d9defc059"
                                                 "be769df79df8a1430a");
    QTest::newRow("HKSCS found, converted in place")
        << Route::InPlace << QStringList{"-d", "t2s", "-t", "utf-8"} << hkscs
        << u8("我们的头发很长，发展很快。佢哋嘅头发咗啲。\n") << 0 << QString();
    QTest::newRow("HKSCS to GBK") << Route::Pipe << QStringList{"-d", "t2s"} << hkscs
                                  << gb18030("我们的头发很长，发展很快。佢哋嘅头发咗啲。\n") << 0 << QString();
    QTest::newRow("UTF-8 to HKSCS") << Route::Pipe << QStringList{"-t", "big5-hkscs"} << u8(hongKong) << hkscs << 0
                                    << QString();

    QTest::newRow("s2b writes BIG5") << Route::Pipe << QStringList{"-d", "s2b"} << gbk(kSimplified)
                                     << big5(kTraditional) << 0 << QString();
}

void TamselConvertSafety::keepsEveryCharacter()
{
    QFETCH(Route, route);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    if (route != Route::Pipe)
        writeFile(path("in.txt"), input);
    const Result result = route == Route::Pipe ? run(folder_->path(), arguments, input)
        : route == Route::InPlace             ? run(folder_->path(), arguments + QStringList{"-i", "in.txt"})
                                              : run(folder_->path(), arguments + QStringList{"in.txt"});
    QCOMPARE(result.err, message);
    QCOMPARE(result.exitCode, exitCode);
    if (route == Route::InPlace)
        QVERIFY(readFile(path("in.txt")) == expected);
    else if (exitCode == 0)
        QVERIFY(result.out == expected);
    else
        QVERIFY2(!result.out.isEmpty() && expected.startsWith(result.out)
                     && result.out.size() + qsizetype(InputChunks::kChunkBytes) >= expected.size(),
                 "the output before the failing chunk is lost");
}

void TamselConvertSafety::replacesOutputOnlyWhenComplete_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("smallFileLimit");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing input") << QStringList{"missing.txt", "-o", "out.txt"} << false
                                   << "tamsel-convert: missing.txt: No such file or directory\n";
    QTest::newRow("a good input, then a missing one") << QStringList{"good.txt", "missing.txt", "-o", "out.txt"}
                                                      << false
                                                      << "tamsel-convert: missing.txt: No such file or directory\n";
    QTest::newRow("refused input") << QStringList{"-o", "out.txt", "binary.bin"} << false
                                   << "tamsel-convert: binary.bin: cannot tell its encoding (binary data); give it "
                                      "with -f\n";
    QTest::newRow("input contradicting its start") << QStringList{"-o", "out.txt", "contradicted.txt"} << false
                                                   << "tamsel-convert: contradicted.txt: not valid UTF-8 at byte "
                                                      "offset 2000000, though its start read as UTF-8; give its "
                                                      "encoding with -f\n";
    QTest::newRow("write failure") << QStringList{"-o", "out.txt", "large.txt"} << true
                                   << "tamsel-convert: out.txt: File too large (left unchanged)\n";
}

// A file named by -o keeps its content, and nothing is left beside it,
// whatever stops the conversion.
void TamselConvertSafety::replacesOutputOnlyWhenComplete()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, smallFileLimit);
    QFETCH(QString, message);
    const QByteArray precious("precious\n");
    writeFile(path("out.txt"), precious);
    writeFile(path("good.txt"), u8(kSimplified));
    writeFile(path("binary.bin"), QByteArray("\x7F" "ELF\x02\x01\x01\0\0\0\0", 11));
    writeFile(path("contradicted.txt"), repeated(u8("头发 \n"), 2 * 1000 * 1000) + "\xFF\n");
    writeFile(path("large.txt"), repeated(u8(kSimplified), 256 * 1024));
    const QStringList files = QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden);
    const auto limit = [smallFileLimit] {
        const rlimit small{64 * 1024, 64 * 1024};
        if (smallFileLimit)
            setrlimit(RLIMIT_FSIZE, &small);
    };
    const Result result = run(folder_->path(), arguments, {}, limit);
    QCOMPARE(result.err, message);
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(readFile(path("out.txt")), precious);
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden), files);
}

QTEST_GUILESS_MAIN(TamselConvertSafety)
#include "tamsel_convert_safety.moc"
