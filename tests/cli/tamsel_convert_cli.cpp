// tamsel-convert run as a separate process: the directions in each encoding,
// files and pipes, conversion in place, the errors and their exit codes, and
// a phrase that straddles two chunks, many chunks converted together and
// written in order.
#include "CliRun.h"
#include "ModernSentences.h"
#include "InputChunks.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace {

// Appended after the message of every usage error in reportsErrors, the rows that expect exit code
// 2; the file errors that exit with 1 carry no such hint.
const char* const kUsageHint = "Try 'tamsel-convert --help' for more information.\n";

// Selects how the child's standard output is broken in reportsBrokenOutput: the write end of a
// pipe whose read end is already closed, or /dev/full, where writes fail with ENOSPC.
enum class BrokenOutput { ClosedPipe, FullDisk };

} // namespace

// Registers the enum with Qt's meta-type system, which QTest::addColumn<BrokenOutput> and QFETCH
// need in order to keep it in a data row.
Q_DECLARE_METATYPE(BrokenOutput)

class TamselConvertCli : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function, and again for each data row, so every row
    // starts in a new, empty folder.
    void init();

    void convertsStandardInput_data();
    void convertsStandardInput();
    void reportsLosses_data();
    void reportsLosses();
    void joinsSeveralFilesAndStandardInput();
    void writesToADevice();
    void convertsInPlaceKeepingPermissions();
    void inPlaceFailureLeavesTheOriginal();
    void killedHalfWayLeavesNothing_data();
    void killedHalfWayLeavesNothing();
    void convertsLongNamesInPlace();
    void keepsMessagesOutOfFilesWhenStreamsAreClosed_data();
    void keepsMessagesOutOfFilesWhenStreamsAreClosed();
    void reportsErrors_data();
    void reportsErrors();
    void reportsBrokenOutput_data();
    void reportsBrokenOutput();
    void keepsPhrasesAcrossChunks_data();
    void keepsPhrasesAcrossChunks();
    void printsHelpAndVersion();
    void findsAndKeepsTheEncoding_data();
    void findsAndKeepsTheEncoding();
    void keepsEachFilesEncodingInPlace();
    void refusesWhatItCannotTell_data();
    void refusesWhatItCannotTell();
    void cutsUtf16BetweenCharacters_data();
    void cutsUtf16BetweenCharacters();
    void keepsClassicalUsageInEveryChunk_data();
    void keepsClassicalUsageInEveryChunk();
    void judgesTheUsageOnlyByTheFirstChunk();
    void keepsManyChunksInOrder_data();
    void keepsManyChunksInOrder();
    void answersEachLineOfAPipeAtOnce();

private:
    // Replaced in init for each row. Destroying the previous QTemporaryDir removes that folder and
    // everything the last row left in it, so files such as out.txt or a converted a.txt cannot
    // leak into the next row.
    std::unique_ptr<QTemporaryDir> folder_;
    // Absolute path of a file inside the current row's folder. The program itself runs with that
    // folder as its working directory, so the arguments name the same files by their bare names.
    QString path(const QString& name) const { return folder_->filePath(name); }
};

void TamselConvertCli::init()
{
    // Created here rather than once per class, because several tests check that the folder holds
    // exactly the expected files afterwards.
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

void TamselConvertCli::convertsStandardInput_data()
{
    // Each row gives the command-line arguments, the bytes fed to standard input and the exact
    // bytes standard output must hold.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    // With no arguments at all the direction is s2t and the encoding is detected. The emoji lies
    // outside the Basic Multilingual Plane and must pass through unchanged.
    QTest::newRow("s2t by default, emoji kept") << QStringList{} << u8("头发😀\n") << u8("頭髮😀\n");
    QTest::newRow("s2t UTF-8") << QStringList{"-d", "s2t"} << u8(kSimplified) << u8(kTraditional);
    QTest::newRow("s2t GBK") << QStringList{"-d", "s2t", "-f", "gbk", "-t", "gbk"} << gbk(kSimplified)
                             << gbk(kTraditional);
    // Only the Chinese characters change; every CR LF pair comes out as it went in.
    QTest::newRow("s2t CR LF kept") << QStringList{} << u8("头发\r\n发展\r\n") << u8("頭髮\r\n發展\r\n");
    QTest::newRow("t2s UTF-8, emoji kept") << QStringList{"-d", "t2s"} << u8("頭髮😀\n") << u8("头发😀\n");
    QTest::newRow("t2s BIG5 to UTF-8") << QStringList{"--direction=t2s", "--from=big5", "--to=utf-8"}
                                       << big5(kTraditional) << u8(kSimplified);
    QTest::newRow("b2s BIG5 to GBK") << QStringList{"-d", "b2s", "-f", "big5", "-t", "gbk"} << big5(kTraditional)
                                     << gbk(kSimplified);
    QTest::newRow("s2b GBK to BIG5") << QStringList{"-d", "s2b", "-f", "gbk", "-t", "big5"} << gbk(kSimplified)
                                     << big5(kTraditional);
    QTest::newRow("s2b UTF-8 to BIG5") << QStringList{"-d", "s2b", "-t", "BIG5"} << u8(kSimplified)
                                       << big5(kTraditional);
    // The input and output are both BIG5, so '‧' keeps a form to be written in even on the way
    // through s2b.
    QTest::newRow("s2b BIG5 to BIG5 keeps what GBK lacks") << QStringList{"-d", "s2b", "-f", "big5", "-t", "big5"}
                                                           << big5("‧頭髮\n") << big5("‧頭髮\n");
    QTest::newRow("b2s BIG5 to UTF-8 keeps what GBK lacks") << QStringList{"-d", "b2s", "-f", "big5", "-t", "utf-8"}
                                                            << big5("‧頭髮\n") << u8("‧头发\n");
    // Input with no final line end comes out with none; nothing is added.
    QTest::newRow("no line end at the end") << QStringList{} << u8("头发") << u8("頭髮");
    QTest::newRow("s2t verse in classical usage") << QStringList{} << u8(kVerse) << u8(kVerseTraditional);
    QTest::newRow("s2t GBK verse in classical usage") << QStringList{"-f", "gbk", "-t", "gbk"} << gbk(kVerse)
                                                      << gbk(kVerseTraditional);
    QTest::newRow("s2b verse in classical usage") << QStringList{"-d", "s2b"} << u8(kVerse) << big5(kVerseTraditional);
    // kVerse without -u is converted in classical usage (the row two above). Forcing modern usage
    // here turns 舒卷 into 舒捲 and 余 into 餘.
    QTest::newRow("verse in modern usage as asked") << QStringList{"--usage=modern"} << u8(kVerse)
                                                    << u8("歲寒弗改憐高柏，舒捲無機愛白雲。伊餘本好道，執善長慮失。\n");
    // Four characters are too few to judge: modern, unless classical is asked for.
    QTest::newRow("classical usage as asked") << QStringList{"-u", "classical"} << u8("舒卷白云\n") << u8("舒卷白雲\n");
    // With -u auto the program judges by itself, and four characters are too few, so the output
    // equals the modern form of the row above, not the classical one.
    QTest::newRow("too short to judge") << QStringList{"-u", "auto"} << u8("舒卷白云\n") << u8("舒捲白雲\n");
    // Empty input must give empty output, no message and exit code 0.
    QTest::newRow("empty") << QStringList{} << QByteArray() << QByteArray();
    // Each shared modern sentence becomes its own row, named by the sentence, with a line end
    // added to both its input and its expected output.
    for (const testtext::ModernSentence& s : testtext::kModernSentences)
        QTest::newRow(s.name) << QStringList{} << u8(s.simplified) + '\n' << u8(s.traditional) + '\n';
}

// Every row must succeed silently: empty standard error, output equal byte for byte, and exit code
// 0.
void TamselConvertCli::convertsStandardInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    const Result result = run(folder_->path(), arguments, input);
    QCOMPARE(result.err, QString());
    QCOMPARE(result.out, expected);
    QCOMPARE(result.exitCode, 0);
}

// With -f, invalid bytes are read as U+FFFD, and a message always says how
// many there were and where the first was; -v tells of none too. So does a
// message how many characters were written as '?' for lack of them.
void TamselConvertCli::reportsLosses_data()
{
    // Same columns as convertsStandardInput, plus the exact standard-error text each row must
    // produce.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("message");

    // Every message names its source; all these rows read standard input.
    const QString prefix = "tamsel-convert: standard input: ";
    QTest::newRow("UTF-8 as U+FFFD") << QStringList{"-f", "utf-8"} << u8("a\xff头\n") << u8("a\xef\xbf\xbd頭\n")
                                     << prefix + "1 invalid UTF-8 byte sequence, read as U+FFFD; the first at byte offset 1\n";
    QTest::newRow("UTF-8 into GBK as ?") << QStringList{"-f", "utf-8", "-t", "gbk"} << u8("头\xff头\n")
                                         << gbk("頭?頭\n")
                                         << prefix + "1 invalid UTF-8 byte sequence, read as U+FFFD; the first at byte offset 3\n";
    // The usage judgement is reported only under -v, which is why only the verbose rows below
    // include it.
    const QString judged = prefix + "converted in modern usage, as its first 8192 characters read\n";
    // The literal is split in two so that 'c' is not read as another hex digit of the \xb8 escape.
    // The expected output shows two U+FFFD replacements, and the message puts the first at offset
    // 2, just after "ab".
    QTest::newRow("UTF-8, verbose") << QStringList{"-v", "-f", "utf-8"} << u8("ab\xe4\xb8" "c\xff\n")
                                    << u8("ab\uFFFDc\uFFFD\n")
                                    << judged + prefix + "2 invalid UTF-8 byte sequences, read as U+FFFD; the first at byte offset 2\n";
    QTest::newRow("GBK as bytes") << QStringList{"-f", "gbk"} << gbk("中") + "a\x81\n" << gbk("中a?\n")
                                  << prefix + "1 invalid GBK byte sequence, read as U+FFFD; the first at byte offset 3\n";
    QTest::newRow("GBK 0xFF, as characters") << QStringList{"-f", "gbk", "-t", "utf-8"} << QByteArray("\xd6\xd0\xff\n")
                                             << u8("中\uFFFD\n")
                                             << prefix + "1 invalid GBK byte sequence, read as U+FFFD; the first at byte offset 2\n";
    QTest::newRow("GBK 0xFF, as bytes") << QStringList{"-f", "gbk"} << QByteArray("\xd6\xd0\xff\n")
                                        << QByteArray("\xd6\xd0?\n")
                                        << prefix + "1 invalid GBK byte sequence, read as U+FFFD; the first at byte offset 2\n";
    QTest::newRow("BIG5 as characters") << QStringList{"-f", "big5", "-t", "utf-8"} << big5("中") + "\xa4 \n"
                                        << u8("中\uFFFD \n")
                                        << prefix + "1 invalid BIG5 byte sequence, read as U+FFFD; the first at byte offset 2\n";
    // Builds the message for characters the output lacks. A count starting with "1 " takes "it",
    // any other takes "them"; for example lacks("5 characters", 2) ends "as BIG5 lacks them; the
    // first at byte offset 2".
    const auto lacks = [&](const char* count, int offset) {
        return prefix + count + " written as a close substitute or '?', as BIG5 lacks "
            + (QByteArray(count).startsWith("1 ") ? "it" : "them") + "; the first at byte offset "
            + QString::number(offset) + "\n";
    };
    // The value "//TRANSLIT" is attached to -t, and the expected output stays UTF-8. The emoji
    // becomes '?' on the way through BIG5, while the literal '?' in the input is kept and not
    // counted, so the count is 1; offset 6 is the end of the two three-byte characters.
    QTest::newRow("b2s UTF-8 through BIG5, emoji lost") << QStringList{"-d", "b2s", "-t//TRANSLIT"} << u8("頭髮😀?\n")
                                                        << u8("头发??\n") << lacks("1 character", 6);
    QTest::newRow("s2b UTF-8 into BIG5, emoji lost") << QStringList{"-d", "s2b", "-t", "big5//translit"}
                                                     << u8("头发😀\n") << big5("頭髮?\n") << lacks("1 character", 6);
    // Even with UTF-8 named as the output, s2b passes the text through BIG5, so the emoji is lost
    // and reported.
    QTest::newRow("s2b UTF-8 to UTF-8 as told, emoji lost") << QStringList{"-d", "s2b", "-t", "utf-8//TRANSLIT"}
                                                            << u8("头发😀\n") << u8("頭髮?\n") << lacks("1 character", 6);
    // The '?' here is in the input itself, so nothing is lost. No //TRANSLIT is given and no
    // message is expected.
    QTest::newRow("s2b GBK, none lost") << QStringList{"-d", "s2b", "-f", "gbk"} << gbk("头发?\n")
                                        << big5("頭髮?\n") << QString();
    // The emoji comes first in the input, so its offset is 0.
    QTest::newRow("s2t UTF-8 into BIG5, emoji lost") << QStringList{"-t", "big5//TRANSLIT"} << u8("😀的头发?\n")
                                                     << big5("?的頭髮?\n") << lacks("1 character", 0);
    // 们, 头, 发 (twice) and 长 are simplified characters, which BIG5 lacks.
    QTest::newRow("t2s GBK to BIG5") << QStringList{"-dt2s", "-fgbk", "-tbig5//TRANSLIT"} << gbk(kTraditional)
                                     << big5(kSimplified) << lacks("5 characters", 2);
    // "-" names standard input explicitly. Without -f the encoding is detected, so -v first
    // reports what it found; with no invalid bytes it still reports a count of 0.
    QTest::newRow("none, verbose") << QStringList{"--verbose", "-"} << u8(kSimplified) << u8(kTraditional)
                                   << prefix + "found UTF-8 (valid UTF-8)\n" + judged + prefix
                                          + "0 invalid UTF-8 byte sequences, read as U+FFFD\n";
    // Under -v the full verse is reported as judged classical from its start.
    QTest::newRow("verse, verbose") << QStringList{"-v", "-f", "utf-8"} << u8(kVerse) << u8(kVerseTraditional)
                                    << prefix + "converted in classical usage, as its first 8192 characters read\n"
                                           + prefix + "0 invalid UTF-8 byte sequences, read as U+FFFD\n";
    // An explicit -u replaces the judgement, and the message gives -u as its reason.
    QTest::newRow("usage asked for, verbose") << QStringList{"-v", "-f", "utf-8", "-u", "modern", "-d", "s2b"}
                                              << u8("头发\n") << big5("頭髮\n")
                                              << prefix + "converted in modern usage, as -u asks\n" + prefix
                                                     + "0 invalid UTF-8 byte sequences, read as U+FFFD\n";
    // Towards simplified no usage is judged, so -v reports only the invalid-byte count.
    QTest::newRow("no usage towards simplified, verbose") << QStringList{"-v", "-f", "utf-8", "-d", "t2s"}
                                                          << u8("頭髮\n") << u8("头发\n")
                                                          << prefix + "0 invalid UTF-8 byte sequences, read as U+FFFD\n";
}

// Losses are reported, not treated as failures: each row still exits with 0.
void TamselConvertCli::reportsLosses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    QFETCH(QString, message);
    const Result result = run(folder_->path(), arguments, input);
    QCOMPARE(result.err, message);
    QCOMPARE(result.out, expected);
    QCOMPARE(result.exitCode, 0);
}

// Standard input, named "-", is read at its place among the files, and all three are written into
// one -o file.
void TamselConvertCli::joinsSeveralFilesAndStandardInput()
{
    writeFile(path("a.txt"), u8("头发\n"));
    writeFile(path("b.txt"), u8("发展"));
    const Result result = run(folder_->path(), {"a.txt", "-", "b.txt", "-o", "out.txt"}, u8("汉字\n"));
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, QByteArray());
    // The output follows the order of the arguments: a.txt, then standard input, then b.txt, whose
    // missing final line end stays missing. Standard output stays empty because -o is given.
    QCOMPARE(readFile(path("out.txt")), u8("頭髮\n漢字\n發展"));
}

// A file named by -o is emptied first, but a device has nothing to empty.
void TamselConvertCli::writesToADevice()
{
    // Only success is checked; the expected output cannot be read back from /dev/null.
    const Result result = run(folder_->path(), {"-o", "/dev/null"}, u8(kSimplified));
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
}

void TamselConvertCli::convertsInPlaceKeepingPermissions()
{
    // Two in-place runs, one per file, in different encodings and directions.
    writeFile(path("a.txt"), u8(kTraditional));
    writeFile(path("b.txt"), big5(kTraditional));
    // Leaves owner read/write and group read only, so the test can see whether the converted file
    // keeps exactly these bits.
    QVERIFY(QFile::setPermissions(path("b.txt"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));

    // --in-place is the long form and -i the short one below; both must rewrite the named file and
    // print nothing to standard output.
    QCOMPARE(run(folder_->path(), {"-d", "t2s", "--in-place", "a.txt"}).exitCode, 0);
    const Result big5Run = run(folder_->path(), {"-d", "b2s", "-f", "big5", "-t", "gbk", "-i", "b.txt"});
    QCOMPARE(big5Run.err, QString());
    QCOMPARE(big5Run.exitCode, 0);

    QCOMPARE(readFile(path("a.txt")), u8(kSimplified));
    QCOMPARE(readFile(path("b.txt")), gbk(kSimplified));
    // QFile::permissions also reports the current user's access, so as owner ReadUser and
    // WriteUser match the owner bits. The group bit must survive the rewrite, and no other bit may
    // appear.
    QCOMPARE(QFile::permissions(path("b.txt")),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
    // QDir::Hidden is included so that a leftover temporary file with a dotted name would show up
    // and fail the comparison.
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"a.txt", "b.txt"}));
}

// The file-size limit stops the write of the temporary file half-way.
void TamselConvertCli::inPlaceFailureLeavesTheOriginal()
{
    QByteArray original;
    // 256 KiB of text, four times the 64 KiB limit set below, so the write must fail well before
    // the end.
    while (original.size() < 256 * 1024)
        original += kSimplified;
    writeFile(path("long.txt"), original);
    // Runs in the child before the program starts, so the limit applies to the program;
    // RLIMIT_FSIZE stays in force across exec.
    const auto smallFileLimit = [] {
        const rlimit limit{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    const Result result = run(folder_->path(), {"--in-place", "long.txt"}, {}, smallFileLimit);
    // The message is the strerror text for EFBIG, followed by the program's note that the file was
    // left unchanged; exit code 1.
    QCOMPARE(result.err, "tamsel-convert: long.txt: File too large (left unchanged)\n");
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(readFile(path("long.txt")), original);
    // The original keeps its bytes and no partly written temporary file remains.
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"long.txt"});
}

void TamselConvertCli::killedHalfWayLeavesNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Conversion in place writes into a temporary file beside big.txt.
    QTest::newRow("in place") << QStringList{"--in-place", "big.txt"};
    // Here out.txt already exists, and its "precious" content must outlive the killed run.
    QTest::newRow("-o over a file") << QStringList{"big.txt", "-o", "out.txt"};
}

// A conversion stopped by SIGKILL half-way leaves the file converted in
// place, or named by -o, as it was and no temporary file beside it.
void TamselConvertCli::killedHalfWayLeavesNothing()
{
    QFETCH(QStringList, arguments);
    QByteArray original;
    // 32 MiB of input, so the program is likely still writing when the test catches it.
    while (original.size() < 32 * 1024 * 1024)
        original += kSimplified;
    writeFile(path("big.txt"), original);
    // Only the -o row writes to out.txt, but both rows check it.
    writeFile(path("out.txt"), "precious\n");
    const QStringList files{"big.txt", "out.txt"};
    QProcess process;
    process.setWorkingDirectory(folder_->path());
    // QProcess is used directly instead of run(), because the test must act on the process while
    // it is still running.
    process.start(QStringLiteral(TAMSEL_CONVERT), arguments);
    QVERIFY(process.waitForStarted());
    // Stopped once it writes its output, so what it leaves can be seen.
    const QString descriptors = QStringLiteral("/proc/%1/fd").arg(process.processId());
    // True once the process holds some file in the test folder other than big.txt open, meaning it
    // has begun its output. Unnamed temporary files are matched too, since their link targets
    // still begin with the folder path.
    const auto writing = [&] {
        for (const QFileInfo& fd : QDir(descriptors).entryInfoList(QDir::Files | QDir::System)) {
            const QString target = fd.symLinkTarget();
            // big.txt is excluded because both rows read it; only an open output counts.
            if (target.startsWith(folder_->path()) && !target.endsWith("/big.txt"))
                return true;
        }
        return false;
    };
    // Polls for up to a minute until output is being written or the process has ended.
    QTRY_VERIFY_WITH_TIMEOUT(writing() || process.state() != QProcess::Running, 60000);
    // Checked again: once the process has exited its /proc entry is gone and writing() returns
    // false, and the row is then skipped, not failed.
    if (!writing())
        QSKIP("the conversion ended before it could be stopped");
    ::kill(static_cast<pid_t>(process.processId()), SIGSTOP);
    // Taken while the process is frozen mid-write: no new file name may be visible in the folder,
    // even though output is in progress.
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden), files);
    // QProcess::kill sends SIGKILL, which the program cannot catch, so no cleanup code of its own
    // can run.
    process.kill();
    QVERIFY(process.waitForFinished());
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden), files);
    // After the kill both files must still hold their original bytes, and the listing above must
    // show no temporary file left behind.
    QVERIFY(readFile(path("big.txt")) == original);
    QCOMPARE(readFile(path("out.txt")), QByteArray("precious\n"));
}

// The temporary file's name does not grow with the file's.
void TamselConvertCli::convertsLongNamesInPlace()
{
    // 251 + 4 gives 255 characters, the longest file name many Linux file systems accept. A
    // temporary name made by adding to it would fail with ENAMETOOLONG.
    const QString name = QString(251, 'a') + ".txt";
    writeFile(path(name), u8(kSimplified));
    const Result result = run(folder_->path(), {"-i", name});
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(readFile(path(name)), u8(kTraditional));
    // Conversion succeeds and only the one long-named file remains.
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

void TamselConvertCli::keepsMessagesOutOfFilesWhenStreamsAreClosed_data()
{
    // The descriptor closed in the child before the program starts: 0 or 2.
    QTest::addColumn<int>("closed");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    // With standard error closed, a file opened for output could receive descriptor 2. The error
    // about missing.txt must then not land in a.txt, and exit code 1 comes from missing.txt alone.
    QTest::newRow("no standard error, in place") << int(STDERR_FILENO) << QStringList{"-i", "a.txt", "missing.txt"}
                                                 << 1 << "a.txt" << u8(kTraditional);
    // -v makes messages that would otherwise go to standard error; out.txt must hold only the
    // converted text.
    QTest::newRow("no standard error, -o") << int(STDERR_FILENO) << QStringList{"-v", "-o", "out.txt", "a.txt"} << 0
                                           << "out.txt" << u8(kTraditional);
    // With standard input closed, descriptor 0 is free for a file to take. The "-" argument must
    // not mix out.txt's content back into the input; out.txt holds only a.txt converted, with exit
    // code 0.
    QTest::newRow("no standard input, -o") << int(STDIN_FILENO) << QStringList{"-o", "out.txt", "a.txt", "-"} << 0
                                           << "out.txt" << u8(kTraditional);
}

void TamselConvertCli::keepsMessagesOutOfFilesWhenStreamsAreClosed()
{
    QFETCH(int, closed);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    writeFile(path("a.txt"), u8(kSimplified));
    // The lambda runs in the child, so only the program loses the descriptor, never the test.
    const Result result = run(folder_->path(), arguments, {}, [closed] { ::close(closed); });
    QCOMPARE(result.exitCode, exitCode);
    // The exact comparison catches any stray message bytes written into the file.
    QCOMPARE(readFile(path(file)), content);
}

void TamselConvertCli::reportsErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("output");

    // Converted once, so it can be concatenated to each usage message.
    const QString usage = kUsageHint;
    // An error on one file does not stop the others: good.txt is still converted to standard
    // output, and the exit code is 1.
    QTest::newRow("missing file, the others converted")
        << QStringList{"missing.txt", "good.txt"} << 1
        << "tamsel-convert: missing.txt: No such file or directory\n" << u8("頭髮\n");
    QTest::newRow("directory") << QStringList{"folder"} << 1 << "tamsel-convert: folder: Is a directory\n"
                               << QByteArray();
    QTest::newRow("unreadable file") << QStringList{"secret.txt"} << 1
                                     << "tamsel-convert: secret.txt: Permission denied\n" << QByteArray();
    // Reading and writing the same file would destroy it; the check at the end confirms good.txt
    // survived.
    QTest::newRow("output is an input") << QStringList{"good.txt", "-o", "good.txt"} << 1
                                        << "tamsel-convert: good.txt: input file is output file\n" << QByteArray();
    // The link points at good.txt, and good.txt must stay unconverted.
    QTest::newRow("in place on a symbolic link")
        << QStringList{"-i", "link.txt"} << 1
        << "tamsel-convert: link.txt: not converted in place: it is a symbolic link\n" << QByteArray();
    QTest::newRow("unknown long option") << QStringList{"--bogus"} << 2
                                         << "tamsel-convert: unrecognized option '--bogus'\n" + usage << QByteArray();
    QTest::newRow("unknown short option") << QStringList{"-x"} << 2 << "tamsel-convert: invalid option -- 'x'\n" + usage
                                          << QByteArray();
    // "--ver" is a prefix of more than one long option, so it cannot be expanded.
    QTest::newRow("ambiguous option") << QStringList{"--ver"} << 2
                                      << "tamsel-convert: option '--ver' is ambiguous\n" + usage << QByteArray();
    QTest::newRow("missing value") << QStringList{"-d"} << 2
                                   << "tamsel-convert: option requires an argument -- 'd'\n" + usage << QByteArray();
    // --in-place takes no value, so "=yes" is a usage error even with a file given.
    QTest::newRow("value not allowed") << QStringList{"--in-place=yes", "good.txt"} << 2
                                       << "tamsel-convert: option '--in-place' doesn't allow an argument\n" + usage
                                       << QByteArray();
    QTest::newRow("unknown direction") << QStringList{"-d", "x2y"} << 2
                                       << "tamsel-convert: invalid direction 'x2y' (s2t, t2s, b2s or s2b)\n" + usage
                                       << QByteArray();
    // The message lists every encoding name the program accepts.
    QTest::newRow("unknown encoding") << QStringList{"--to=latin1"} << 2
                                      << "tamsel-convert: invalid encoding 'latin1' (utf-8, gbk, big5, big5-hkscs, gb18030, utf-16, "
                                         "utf-16le or utf-16be)\n" + usage
                                      << QByteArray();
    QTest::newRow("unknown usage") << QStringList{"-u", "archaic"} << 2
                                   << "tamsel-convert: invalid usage 'archaic' (auto, modern or classical)\n" + usage
                                   << QByteArray();
    // The two options are refused together even before any file is looked at.
    QTest::newRow("in place and output") << QStringList{"-i", "-o", "x.txt", "good.txt"} << 2
                                         << "tamsel-convert: --in-place and --output cannot be used together\n" + usage
                                         << QByteArray();
    QTest::newRow("in place without a file") << QStringList{"--in-place"} << 2
                                             << "tamsel-convert: --in-place needs at least one FILE\n" + usage
                                             << QByteArray();
    // Conversion in place needs a file to rewrite, so "-" is refused.
    QTest::newRow("in place on standard input") << QStringList{"-i", "-"} << 2
                                                << "tamsel-convert: --in-place cannot convert standard input\n" + usage
                                                << QByteArray();
}

void TamselConvertCli::reportsErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(QByteArray, output);
    // Every row starts from the same fixture: a readable file, a write-only file, a folder and a
    // symbolic link.
    writeFile(path("good.txt"), u8("头发\n"));
    writeFile(path("secret.txt"), u8("头发\n"));
    // Owner write only, so opening secret.txt for reading fails for a normal user.
    QVERIFY(QFile::setPermissions(path("secret.txt"), QFile::WriteOwner));
    QVERIFY(QDir(folder_->path()).mkdir("folder"));
    QVERIFY(QFile::link(path("good.txt"), path("link.txt")));

    // Root reads any file: there the program starts without the capabilities
    // that pass over file permissions, and stays root otherwise, so that it
    // still reaches a build folder that only root may enter.
    const bool asPlainRoot = geteuid() == 0 && QByteArray(QTest::currentDataTag()) == "unreadable file";
    const Result result = run(folder_->path(), arguments, {}, [asPlainRoot] {
        // Dropping both capabilities from the bounding set before exec leaves the program as root
        // but unable to read past file permissions. If either drop fails the child exits with 99,
        // which shows up as a wrong exit code and not as a misleading permission result.
        if (asPlainRoot && (prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) != 0 ||
                            prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0) != 0))
            std::_Exit(99);
    });
    QCOMPARE(result.err, message);
    QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(result.out, output);
    // Whatever the row, good.txt must keep its content; this matters most for "output is an
    // input", where -o names it.
    QCOMPARE(readFile(path("good.txt")), u8("头发\n"));
}

void TamselConvertCli::reportsBrokenOutput_data()
{
    // The broken kind, the input size in MiB, and the exact standard-error text expected.
    QTest::addColumn<BrokenOutput>("broken");
    QTest::addColumn<int>("megabytes");
    QTest::addColumn<QString>("message");
    // A reader that has gone ends the program as it ends cat: by SIGPIPE,
    // without a message. A full disk stops the threads converting a larger
    // input too, which would otherwise wait for their turn to write forever.
    QTest::newRow("closed pipe") << BrokenOutput::ClosedPipe << 0 << QString();
    // 8 MiB is large enough for the helper threads to be converting while output fails.
    QTest::newRow("closed pipe, threads running") << BrokenOutput::ClosedPipe << 8 << QString();
    QTest::newRow("full disk") << BrokenOutput::FullDisk << 0
                               << "tamsel-convert: standard output: No space left on device\n";
    QTest::newRow("full disk, threads running") << BrokenOutput::FullDisk << 8
                                                << "tamsel-convert: standard output: No space left on device\n";
}

void TamselConvertCli::reportsBrokenOutput()
{
    QFETCH(BrokenOutput, broken);
    QFETCH(int, megabytes);
    QFETCH(QString, message);
    // Doubling each round: from one line, the input grows past the requested size in a number of
    // rounds logarithmic in it; with 0 MiB the loop does not run.
    QByteArray input = u8(kSimplified);
    while (input.size() < megabytes * 1024 * 1024)
        input += input;
    writeFile(path("input.txt"), input);
    int pipeEnds[2];
    // O_CLOEXEC keeps both ends out of the program; only the copy dup2 places on descriptor 1
    // survives exec, since dup2 clears that flag on the new descriptor.
    QCOMPARE(pipe2(pipeEnds, O_CLOEXEC), 0);
    ::close(pipeEnds[0]); // nobody reads
    // The read end is already closed, so any write to this end fails with EPIPE and raises
    // SIGPIPE.
    const int writeEnd = pipeEnds[1];
    // The child's signal dispositions are the test's: SIGPIPE ignored here
    // must not keep the program from ending by it.
    const auto brokenOutput = [broken, writeEnd] {
        // An ignored signal stays ignored across exec, so the program only dies of SIGPIPE if it
        // restores the default action itself.
        std::signal(SIGPIPE, SIG_IGN);
        // Writes to /dev/full fail with ENOSPC.
        const int target = broken == BrokenOutput::ClosedPipe ? writeEnd : ::open("/dev/full", O_WRONLY);
        // Replaces the child's standard output just before the program starts.
        dup2(target, STDOUT_FILENO);
    };
    // The input comes from a file, so standard input plays no part.
    const Result result = run(folder_->path(), {"input.txt"}, {}, brokenOutput);
    ::close(writeEnd);
    QCOMPARE(result.err, message);
    // A closed pipe must end the program by signal, and a full disk must not.
    QCOMPARE(result.killedBySignal, broken == BrokenOutput::ClosedPipe);
    // Result reports -1 when the program did not exit; a full disk gives an ordinary failure exit
    // of 1.
    QCOMPARE(result.exitCode, broken == BrokenOutput::ClosedPipe ? -1 : 1);
}

void TamselConvertCli::keepsPhrasesAcrossChunks_data()
{
    // filler is repeated before the phrase and after it; lineStart pads the stretch just before
    // the phrase.
    QTest::addColumn<QByteArray>("filler");
    QTest::addColumn<QByteArray>("lineStart");
    // Lines of ASCII, then one of Chinese that runs across the first chunk's
    // end; and one line of Chinese and spaces longer than a chunk.
    QTest::newRow("line across the chunk end") << QByteArray(QByteArray(99, 'a') + "\n") << u8("中");
    // Filler with no line end at all, so the whole text is one line longer than a chunk, broken
    // only by spaces.
    QTest::newRow("line longer than a chunk") << u8("中文 ") << u8("中");
}

// 头发 is 頭髮 as a phrase, but 发 alone is 發: the phrase must not be cut
// even when its first character ends the first chunk exactly.
void TamselConvertCli::keepsPhrasesAcrossChunks()
{
    QFETCH(QByteArray, filler);
    QFETCH(QByteArray, lineStart);
    // Byte size of the first chunk; 头 is three bytes in UTF-8, so placing the phrase at chunkEnd -
    // 3 makes 头 end exactly where the chunk ends.
    const qsizetype chunkEnd = static_cast<qsizetype>(InputChunks::kChunkBytes);
    const QByteArray phrase = u8("头发");
    QByteArray text;
    // Fill until about 3 KiB remain before the phrase's position.
    while (text.size() + filler.size() < chunkEnd - 3 * 1024)
        text += filler;
    // Prepends at most two spaces so that the remaining gap is a multiple of lineStart's 3 bytes.
    // For example, a gap of 3071 needs two spaces to become 3069.
    while ((chunkEnd - 3 - text.size()) % lineStart.size() != 0)
        text.prepend(' ');
    // Whole copies of lineStart then reach chunkEnd - 3 exactly, never overshooting or splitting a
    // character.
    while (text.size() < chunkEnd - 3)
        text += lineStart;
    // One more lineStart and a line end close the phrase's line, and the filler then carries the
    // text past the chunk end.
    text += phrase + lineStart + "\n" + filler;
    // Guards the construction: if the arithmetic above ever drifted, the test would no longer put
    // the phrase across the chunk end.
    QCOMPARE(text.indexOf(phrase), chunkEnd - 3);
    writeFile(path("long.txt"), text);

    const Result result = run(folder_->path(), {"long.txt"});
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    // Only the phrase changes, to 頭髮 as a phrase; everything else comes out as it went in.
    QCOMPARE(result.out, QByteArray(text).replace(phrase, u8("頭髮")));
}

void TamselConvertCli::printsHelpAndVersion()
{
    const Result help = run(folder_->path(), {"--help"});
    // Only the first line of the help is fixed here.
    QVERIFY(help.out.startsWith("Usage: tamsel-convert [OPTION]... [FILE]...\n"));
    QCOMPARE(help.exitCode, 0);
    const Result version = run(folder_->path(), {"--version"});
    // Adjacent string literals are joined by the compiler, so TAMSEL_VERSION must expand to a
    // string literal.
    QCOMPARE(version.out, QByteArray("tamsel-convert (Tamsel) " TAMSEL_VERSION "\n"));
    QCOMPARE(version.exitCode, 0);
}

void TamselConvertCli::findsAndKeepsTheEncoding_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("found");

    // A second sentence, so the rows with a byte-order mark use different text from kSimplified.
    const char* const simplified2 = "简体中文，头发\n";
    const char* const traditional2 = "簡體中文，頭髮\n";
    // The fourth column is the first -v line after the standard-input prefix; empty means no
    // detection message is expected.
    QTest::newRow("GBK s2t") << QStringList{} << gbk(kSimplified) << gbk(kTraditional)
                             << "found GBK (common Chinese characters)";
    // BIG5 input under s2t is already traditional, so it comes out unchanged and still in BIG5.
    QTest::newRow("BIG5 s2t") << QStringList{} << big5(kTraditional) << big5(kTraditional)
                              << "found BIG5 (common Chinese characters)";
    QTest::newRow("BIG5 s2b") << QStringList{"-d", "s2b"} << big5(kTraditional) << big5(kTraditional)
                              << "found BIG5 (common Chinese characters)";
    // Towards simplified, detected BIG5 input is written as GBK unless -t says otherwise (the next
    // rows).
    QTest::newRow("BIG5 t2s, written as GBK") << QStringList{"-d", "t2s"} << big5(kTraditional) << gbk(kSimplified)
                                              << "found BIG5 (common Chinese characters)";
    QTest::newRow("BIG5 b2s, written as GBK") << QStringList{"-d", "b2s"} << big5(kTraditional) << gbk(kSimplified)
                                              << "found BIG5 (common Chinese characters)";
    QTest::newRow("BIG5 t2s to UTF-8 as told") << QStringList{"-d", "t2s", "-t", "utf-8"} << big5(kTraditional)
                                               << u8(kSimplified) << "found BIG5 (common Chinese characters)";
    // The mark is detected and written again at the start of the output.
    QTest::newRow("UTF-8 with its mark") << QStringList{} << kUtf8Mark + u8(simplified2)
                                         << kUtf8Mark + u8(traditional2) << "found UTF-8 (byte-order mark)";
    QTest::newRow("UTF-16LE with its mark") << QStringList{} << kLittleEndianMark + utf16le(simplified2)
                                            << kLittleEndianMark + utf16le(traditional2)
                                            << "found UTF-16LE (byte-order mark)";
    QTest::newRow("UTF-16BE with its mark, emoji") << QStringList{} << kBigEndianMark + utf16be("头发😀\n")
                                                   << kBigEndianMark + utf16be("頭髮😀\n")
                                                   << "found UTF-16BE (byte-order mark)";
    QTest::newRow("UTF-16LE to UTF-8 as told") << QStringList{"-t", "utf-8"} << kLittleEndianMark + utf16le(simplified2)
                                               << u8(traditional2) << "found UTF-16LE (byte-order mark)";
    QTest::newRow("GB18030, what GBK lacks kept") << QStringList{} << gb18030("头发很长，发展很快。😀‧\n")
                                                  << gb18030("頭髮很長，發展很快。😀‧\n")
                                                  << "found GB18030 (common Chinese characters)";
    // Detected UTF-8 may be written as GB18030 when asked, keeping the emoji, '‧' and é.
    QTest::newRow("UTF-8 to GB18030 as told") << QStringList{"-t", "gb18030"} << u8("头发😀‧é\n")
                                              << gb18030("頭髮😀‧é\n") << "found UTF-8 (valid UTF-8)";
    // Plain ASCII is reported as valid UTF-8 and passes through unchanged.
    QTest::newRow("short ASCII") << QStringList{} << u8("ok\n") << u8("ok\n") << "found UTF-8 (valid UTF-8)";
    // -f utf-16 takes the byte order from the mark; -t utf-16be then writes big-endian bytes
    // without a mark.
    QTest::newRow("-f utf-16 by its mark, -t utf-16be") << QStringList{"-f", "utf-16", "-t", "utf-16be"}
                                                        << kLittleEndianMark + utf16le("头发\n") << utf16be("頭髮\n")
                                                        << QString();
    // With no mark, -f utf-16 reads big-endian, and -t utf-16 writes little-endian with a mark.
    QTest::newRow("-f utf-16 without a mark is big-endian, -t utf-16")
        << QStringList{"-f", "UTF-16", "-t", "utf-16"} << utf16be("头发\n") << kLittleEndianMark + utf16le("頭髮\n")
        << QString();
    // An explicit byte order needs no mark and gets none in the output.
    QTest::newRow("-f utf-16le") << QStringList{"-f", "utf-16le"} << utf16le("头发\n") << utf16le("頭髮\n") << QString();
}

void TamselConvertCli::findsAndKeepsTheEncoding()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    QFETCH(QString, found);
    const Result result = run(folder_->path(), arguments, input);
    QCOMPARE(result.err, QString());
    QCOMPARE(result.out, expected);
    QCOMPARE(result.exitCode, 0);
    // Repeated with -v to see the detection message; the plain run above must stay silent.
    const Result verbose = run(folder_->path(), arguments + QStringList{"-v"}, input);
    // When -f names the encoding nothing is detected, so no "found" message may appear at all.
    if (found.isEmpty())
        QVERIFY(!verbose.err.contains(": found "));
    else
        QCOMPARE(verbose.err.split('\n').first(), "tamsel-convert: standard input: " + found);
}

void TamselConvertCli::keepsEachFilesEncodingInPlace()
{
    // The same text in five encodings, each with its own mark or character set; gb18030 carries an
    // emoji GBK lacks.
    const QByteArray originals[] = {gbk(kSimplified), big5(kTraditional), kUtf8Mark + u8(kSimplified),
                                    kLittleEndianMark + utf16le(kSimplified), gb18030("头发很长，发展很快。😀\n")};
    const QByteArray converted[] = {gbk(kTraditional), big5(kTraditional), kUtf8Mark + u8(kTraditional),
                                    kLittleEndianMark + utf16le(kTraditional), gb18030("頭髮很長，發展很快。😀\n")};
    QStringList files;
    // Files are named 0.txt, 1.txt and so on, in step with the two arrays.
    for (std::size_t i = 0; i < std::size(originals); ++i) {
        files << QStringLiteral("%1.txt").arg(i);
        writeFile(path(files.last()), originals[i]);
    }
    // All five files are converted in one run, so each file's encoding must be detected on its
    // own, not carried over from the previous file.
    const Result result = run(folder_->path(), QStringList{"-i"} + files);
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    for (std::size_t i = 0; i < std::size(converted); ++i)
        QCOMPARE(readFile(path(files[qsizetype(i)])), converted[i]);
}

void TamselConvertCli::refusesWhatItCannotTell_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    // The length 17 is passed explicitly because the literal contains NUL bytes, and the
    // QByteArray constructor without a length would stop at the first one.
    QTest::newRow("binary") << QByteArray("\x7F" "ELF\x02\x01\x01\0\0\0\0头发", 17) << "binary data";
    // A single character gives detection too little to go on.
    QTest::newRow("one GBK character") << gbk("中\n") << "too little text";
    // Bytes that fit none of the supported encodings.
    QTest::newRow("no known encoding") << QByteArray("\x80\x80\x80\x80\x80\x80\x80\x80")
                                       << "no known encoding";
}

// A file whose encoding cannot be told is neither converted nor touched,
// and the others still are.
void TamselConvertCli::refusesWhatItCannotTell()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    writeFile(path("unknown.txt"), content);
    writeFile(path("good.txt"), u8(kSimplified));
    // Every row gives the same message, differing only in the reason in parentheses.
    const QString message = "tamsel-convert: unknown.txt: cannot tell its encoding (" + reason + "); give it with -f\n";

    // To standard output, the refused file is skipped and good.txt is still converted; exit code 1
    // records the refusal.
    const Result toOutput = run(folder_->path(), {"unknown.txt", "good.txt"});
    QCOMPARE(toOutput.err, message);
    QCOMPARE(toOutput.out, u8(kTraditional));
    QCOMPARE(toOutput.exitCode, 1);

    // In place, unknown.txt keeps its bytes while good.txt is rewritten, and no temporary file
    // remains.
    const Result inPlace = run(folder_->path(), {"-i", "unknown.txt", "good.txt"});
    QCOMPARE(inPlace.err, message);
    QCOMPARE(inPlace.exitCode, 1);
    QCOMPARE(readFile(path("unknown.txt")), content);
    QCOMPARE(readFile(path("good.txt")), u8(kTraditional));
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"good.txt", "unknown.txt"}));
}

void TamselConvertCli::cutsUtf16BetweenCharacters_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("expected");
    // Many short lines, so a cut may fall after a line end.
    QTest::newRow("lines") << u8(kSimplified) << u8(kTraditional);
    // No line end anywhere and only surrogate pairs, so every cut must fall between two four-byte
    // pairs.
    QTest::newRow("one line of pairs of surrogates") << u8("😀𠮷") << u8("😀𠮷");
}

// More than two chunks of UTF-16 in either byte order: cut only after a line
// end or between two characters, never inside a unit or a pair of surrogates.
void TamselConvertCli::cutsUtf16BetweenCharacters()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, expected);
    QByteArray text;
    QByteArray converted;
    // The loop stops once the UTF-8 text reaches one and a half chunks; the UTF-16 file is built
    // from it below.
    while (text.size() < 3 * qsizetype(InputChunks::kChunkBytes) / 2) {
        text += line;
        converted += expected;
    }
    // Both byte orders with their marks, each in its own run over the same long.txt.
    for (const QSysInfo::Endian order : {QSysInfo::LittleEndian, QSysInfo::BigEndian}) {
        const QByteArray mark = order == QSysInfo::LittleEndian ? kLittleEndianMark : kBigEndianMark;
        // The file is rewritten for each order before the run.
        writeFile(path("long.txt"), mark + utf16(text.constData(), order));
        const Result result = run(folder_->path(), {"long.txt"});
        QCOMPARE(result.err, QString());
        QCOMPARE(result.exitCode, 0);
        // A cut inside a unit or a pair would corrupt the characters on both sides of it, so the
        // output must equal the whole converted text in the same order and with the same mark.
        QVERIFY(result.out == mark + utf16(converted.constData(), order));
    }
}

void TamselConvertCli::keepsClassicalUsageInEveryChunk_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::newRow("UTF-8") << "utf-8";
    QTest::newRow("GBK") << "gbk";
}

// The start of the input decides the usage once, for the chunks that
// helper threads convert too.
void TamselConvertCli::keepsClassicalUsageInEveryChunk()
{
    QFETCH(QString, encoding);
    // u8 and gbk share one signature, so the conditional yields a plain function pointer to call
    // below.
    const auto encode = encoding == "gbk" ? gbk : u8;
    QByteArray input;
    QByteArray expected;
    // At least five chunks of verse, enough for several threads to convert parts of it.
    while (input.size() < qsizetype(InputChunks::kChunkBytes) * 5) {
        input += encode(kVerse);
        expected += encode(kVerseTraditional);
    }
    writeFile(path("verse.txt"), input);
    // The encoding is named, so no detection runs, and chunks other than the first must still use
    // the classical usage judged from the start.
    const Result result = run(folder_->path(), {"-f", encoding, "-t", encoding, "verse.txt"});
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.out == expected);
}

// Verse after more than a chunk of modern prose stays in modern usage, the
// way the window converts a pane that starts so.
void TamselConvertCli::judgesTheUsageOnlyByTheFirstChunk()
{
    // The verse's modern forms: 舒捲 and 餘 where classical usage keeps 舒卷 and 余.
    const char* const verseInModernUsage = "歲寒弗改憐高柏，舒捲無機愛白雲。伊餘本好道，執善長慮失。\n";
    QByteArray input;
    QByteArray expected;
    // One and a half chunks of modern prose come first, so the judgement rests on prose alone.
    while (input.size() < qsizetype(InputChunks::kChunkBytes) * 3 / 2) {
        input += u8(kSimplified);
        expected += u8(kTraditional);
    }
    // Verse then fills up to four chunks; all of it is expected in modern usage.
    while (input.size() < qsizetype(InputChunks::kChunkBytes) * 4) {
        input += u8(kVerse);
        expected += u8(verseInModernUsage);
    }
    writeFile(path("mixed.txt"), input);
    const Result result = run(folder_->path(), {"mixed.txt"});
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.out == expected);
}

// The judgement message under -v for input that reads as modern, shared by every row of
// keepsManyChunksInOrder.
const QString kJudgedModern = "converted in modern usage, as its first 8192 characters read\n";

void TamselConvertCli::keepsManyChunksInOrder_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("invalid");

    // Numbered lines over several batches of chunks and a part of one: a
    // chunk lost, repeated or out of place shows in the numbers.
    const std::function<QByteArray(const char*)> encodings[] = {u8, gbk, utf16le};
    // Used both as row names and as the -f and -t values.
    const QStringList names = {"UTF-8", "GBK", "UTF-16LE"};
    for (std::size_t e = 0; e < std::size(encodings); ++e) {
        // Only the UTF-8 row gets an invalid byte in each line.
        const bool utf8 = e == 0;
        QByteArray input;
        QByteArray expected;
        int lines = 0;
        // Lines are added until the input passes five and a half chunks, and lines ends as their
        // count, which the UTF-8 message uses.
        for (; input.size() < qsizetype(InputChunks::kChunkBytes) * 11 / 2; ++lines) {
            const QByteArray number = QByteArray::number(lines) + ' ';
            // Invalid UTF-8, read as U+FFFD, so that each chunk counts some.
            input += encodings[e](number + (utf8 ? "\xff" : "") + kSimplified);
            // The invalid byte is expected back as U+FFFD, so the lines' numbers show any chunk
            // lost, repeated or moved.
            expected += encodings[e](number + (utf8 ? "\uFFFD" : "") + kTraditional);
        }
        const QString name = names[qsizetype(e)];
        // The first number and its space come before the first invalid byte.
        const QString first = utf8 ? "; the first at byte offset 2" : "";
        // With GBK named, -v first notes how GBK is read, then the file prefix begins the next
        // message.
        const QString gbkNote = e == 1 ? "GBK read with GB18030's four-byte sequences, and byte 0x80 as the euro "
                                         "sign, as code page 936 has it\ntamsel-convert: long.txt: "
                                       : "";
        // arg(int) fills %1 with the count (0 outside UTF-8); arg(name, first) then fills %2 and
        // %3. In the UTF-8 case offset 2 follows "0 ", the first line's number and space.
        QTest::newRow(qPrintable(name)) << QStringList{"-v", "-f", name, "-t", name} << input << expected
                                        << gbkNote + kJudgedModern + "tamsel-convert: long.txt: "
                                               + QStringLiteral("%1 invalid %2 byte sequences, read as U+FFFD%3")
                                                     .arg(utf8 ? lines : 0)
                                                     .arg(name, first);
    }
}

void TamselConvertCli::keepsManyChunksInOrder()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    QFETCH(QString, invalid);
    writeFile(path("long.txt"), input);
    const Result result = run(folder_->path(), arguments + QStringList{"long.txt"});
    // Standard error must be exactly the verbose messages for long.txt, ending with the count line
    // and its line end.
    QCOMPARE(result.err, "tamsel-convert: long.txt: " + invalid + "\n");
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.out == expected);
}

// A line through a pipe comes out before the next goes in, whatever the
// program does with large inputs.
void TamselConvertCli::answersEachLineOfAPipeAtOnce()
{
    QProcess process;
    // Started without a file, so it reads the pipe; the encoding is named so nothing waits on
    // detection.
    process.start(QStringLiteral(TAMSEL_CONVERT), {"-d", "s2t", "-f", "utf-8"});
    QVERIFY(process.waitForStarted());
    QByteArray out;
    // 干什么 becomes 幹什麼 as a whole, so the third line tests a phrase too.
    for (const char* line : {"头发\n", "发展\n", "干什么\n"}) {
        process.write(line);
        QVERIFY(process.waitForBytesWritten());
        // Waits up to 30 seconds at a time for the answer to end with a line end before anything
        // more is written.
        while (!out.endsWith('\n') && process.waitForReadyRead(30000))
            out += process.readAllStandardOutput();
        // Fails naming the line whose answer did not arrive while the pipe stayed open.
        QVERIFY2(out.endsWith('\n'), line);
        // The marker makes out end with '|', so the loop above must read new output for the next
        // line. The final string then shows each answer arrived whole before the next line was
        // written.
        out += '|';
    }
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitCode(), 0);
    // Each answer is exactly one converted line, followed by its marker.
    QCOMPARE(QString::fromUtf8(out), QStringLiteral("頭髮\n|發展\n|幹什麼\n|"));
}

// Supplies main with a QCoreApplication and runs every private slot of the class as a test.
QTEST_GUILESS_MAIN(TamselConvertCli)
#include "tamsel_convert_cli.moc"
