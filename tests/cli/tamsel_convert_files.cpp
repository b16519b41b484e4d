// tamsel-convert's file handling against what the caller and other
// processes may do: a closed standard output, signals sent or ignored, a
// name swapped for a symbolic link, -o naming standard output or a link,
// files whose conversion changes nothing or that are named twice, inputs
// joined into one output, and a replacement owned by another user.
#include "CliRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <csignal>

namespace {

// Fixed bytes, as iconv and Python's codecs write kTraditional and
// kSimplified.
const QByteArray kBig5Traditional = QByteArray::fromHex("a7daadccaabac059be76abdcaaf8a141b56fae69abdca7d6a1430a");
const QByteArray kGbkTraditional = QByteArray::fromHex("ced28283b5c4ee5ef38cbadce94ca3acb06cd5b9badcbfeca1a30a");
const QByteArray kGbkSimplified = QByteArray::fromHex("ced2c3c7b5c4cdb7b7a2badcb3a4a3acb7a2d5b9badcbfeca1a30a");
const QByteArray kUtf16Traditional = QByteArray::fromHex("fffe1162115084762d98ee9a885f77950cff7c76555c885feb5f02300a00");

const QString kClosedOutput = "tamsel-convert: standard output: Bad file descriptor\n";

QByteArray repeated(const QByteArray& line, qsizetype bytes)
{
    QByteArray text;
    while (text.size() < bytes)
        text += line;
    return text;
}

struct stat statusOf(const QString& path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        status.st_ino = 0;
    return status;
}

// Starts the program with the faults of FileSystemFaults.cpp named in
// faults (VARIABLE=VALUE).
void startWithFaults(QProcess& process, const QString& folder, const QStringList& arguments,
                     const QStringList& faults)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", TAMSEL_FILE_FAULTS);
    // A program built with AddressSanitizer takes a library loaded before
    // its runtime as a fault of its own.
    const QString sanitizer = environment.value("ASAN_OPTIONS");
    environment.insert("ASAN_OPTIONS", sanitizer + (sanitizer.isEmpty() ? "" : ":") + "verify_asan_link_order=0");
    for (const QString& fault : faults)
        environment.insert(fault.section('=', 0, 0), fault.section('=', 1));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(TAMSEL_CONVERT), arguments);
}

enum class Output { Closed, ReaderGone };

} // namespace

Q_DECLARE_METATYPE(Output)

class TamselConvertFiles : public QObject {
    Q_OBJECT

private slots:
    void init();

    void failsOnAClosedStandardOutput_data();
    void failsOnAClosedStandardOutput();
    void interruptedConversion_data();
    void interruptedConversion();
    void refusesALinkSwappedInBeforeTheRead();
    void writesThroughToStandardOutput_data();
    void writesThroughToStandardOutput();
    void keepsALinkNamedByOutput();
    void leavesAFileAloneWhenNothingChanges_data();
    void leavesAFileAloneWhenNothingChanges();
    void convertsAFileNamedTwiceOnce_data();
    void convertsAFileNamedTwiceOnce();
    void joinsInputsOfOneEncoding_data();
    void joinsInputsOfOneEncoding();
    void writesNothingOfARefusedInput();
    void dropsSetUserIdWithTheOwner();

private:
    std::unique_ptr<QTemporaryDir> folder_;
    QString path(const QString& name) const { return folder_->filePath(name); }
};

void TamselConvertFiles::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

void TamselConvertFiles::failsOnAClosedStandardOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Output>("output");
    QTest::addColumn<QString>("message");
    QTest::newRow("conversion, closed") << QStringList{"a.txt"} << Output::Closed << kClosedOutput;
    QTest::newRow("-o /dev/stdout, closed") << QStringList{"-o", "/dev/stdout", "a.txt"} << Output::Closed
                                            << kClosedOutput;
    QTest::newRow("--help, closed") << QStringList{"--help"} << Output::Closed << kClosedOutput;
    QTest::newRow("--version, closed") << QStringList{"--version"} << Output::Closed << kClosedOutput;
    // A reader that has gone ends the program quietly, by SIGPIPE, as it
    // ends a conversion.
    QTest::newRow("--help, reader gone") << QStringList{"--help"} << Output::ReaderGone << QString();
    QTest::newRow("--version, reader gone") << QStringList{"--version"} << Output::ReaderGone << QString();
}

void TamselConvertFiles::failsOnAClosedStandardOutput()
{
    QFETCH(QStringList, arguments);
    QFETCH(Output, output);
    QFETCH(QString, message);
    writeFile(path("a.txt"), u8(kSimplified));
    int pipeEnds[2];
    QCOMPARE(pipe2(pipeEnds, O_CLOEXEC), 0);
    ::close(pipeEnds[0]);
    const int writeEnd = pipeEnds[1];
    const Result result = run(folder_->path(), arguments, {}, [output, writeEnd] {
        std::signal(SIGPIPE, SIG_IGN);
        if (output == Output::Closed)
            ::close(STDOUT_FILENO);
        else
            ::dup2(writeEnd, STDOUT_FILENO);
    });
    ::close(writeEnd);
    QCOMPARE(result.err, message);
    QCOMPARE(result.killedBySignal, output == Output::ReaderGone);
    QCOMPARE(result.exitCode, output == Output::ReaderGone ? -1 : 1);
}

void TamselConvertFiles::interruptedConversion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("ignored");
    for (const auto& [name, signal] : {std::pair{"SIGINT", SIGINT}, {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}}) {
        QTest::addRow("in place, %s", name) << QStringList{"-i", "big.txt"} << signal << false;
        QTest::addRow("-o over a file, %s", name) << QStringList{"big.txt", "-o", "out.txt"} << signal << false;
        QTest::addRow("in place, %s ignored by the caller", name) << QStringList{"-i", "big.txt"} << signal << true;
    }
}

// On a file system without unnamed temporary files, a signal removes the
// named one it leaves; a signal the caller ignores (nohup) leaves the
// conversion to finish.
void TamselConvertFiles::interruptedConversion()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, signal);
    QFETCH(bool, ignored);
    const QByteArray original = repeated(u8(kSimplified), 32 * 1024 * 1024);
    writeFile(path("big.txt"), original);
    writeFile(path("out.txt"), "precious\n");
    const QStringList files{"big.txt", "out.txt"};
    QProcess process;
    if (ignored)
        process.setChildProcessModifier([signal] { std::signal(signal, SIG_IGN); });
    startWithFaults(process, folder_->path(), arguments, {"TAMSEL_FAULT_NO_TMPFILE=1"});
    QVERIFY(process.waitForStarted());
    QDir folder(folder_->path());
    // Interrupted once it writes the temporary file, by when it has set up
    // what it does on a signal.
    const auto writing = [&] {
        const QFileInfoList temporaries = folder.entryInfoList({".tamsel-*"}, QDir::Files | QDir::Hidden);
        return !temporaries.isEmpty() && temporaries.first().size() > 0;
    };
    // waitForFinished lets the process's state follow its end.
    while (!writing() && process.state() == QProcess::Running && !process.waitForFinished(1)) {
    }
    if (process.state() != QProcess::Running)
        QSKIP("the conversion ended before it could be interrupted");
    ::kill(static_cast<pid_t>(process.processId()), signal);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), files);
    QCOMPARE(readFile(path("out.txt")), QByteArray("precious\n"));
    if (ignored) {
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(readFile(path("big.txt")) == repeated(u8(kTraditional), original.size()));
    } else {
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        QVERIFY(readFile(path("big.txt")) == original);
    }
}

// Another user swaps the file for a link to a file only root may read,
// between any check by name and the open: the content behind the link
// must not be renamed in as a file of its own.
void TamselConvertFiles::refusesALinkSwappedInBeforeTheRead()
{
    writeFile(path("in.txt"), u8(kSimplified));
    writeFile(path("secret.txt"), u8("机密的头发\n"));
    QVERIFY(QFile::link(path("secret.txt"), path("swap.lnk")));
    QProcess process;
    startWithFaults(process, folder_->path(), {"-i", "in.txt"}, {"TAMSEL_FAULT_SWAP=in.txt:swap.lnk"});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.readAllStandardError(),
             QByteArray("tamsel-convert: in.txt: not converted in place: it is a symbolic link\n"));
    QCOMPARE(process.exitCode(), 1);
    QVERIFY(QFileInfo(path("in.txt")).isSymLink());
    QCOMPARE(readFile(path("secret.txt")), u8("机密的头发\n"));
}

void TamselConvertFiles::writesThroughToStandardOutput_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("stream");
    QTest::newRow("/dev/stdout") << "/dev/stdout" << int(STDOUT_FILENO);
    QTest::newRow("/proc/self/fd/1") << "/proc/self/fd/1" << int(STDOUT_FILENO);
    QTest::newRow("the same file by its name") << "log.txt" << int(STDOUT_FILENO);
    QTest::newRow("/dev/stderr") << "/dev/stderr" << int(STDERR_FILENO);
}

// -o naming the program's own standard output or error, appending to a log,
// adds to the log instead of replacing it.
void TamselConvertFiles::writesThroughToStandardOutput()
{
    QFETCH(QString, output);
    QFETCH(int, stream);
    writeFile(path("a.txt"), u8(kSimplified));
    writeFile(path("log.txt"), "earlier line\n");
    const ino_t inode = statusOf(path("log.txt")).st_ino;
    const QByteArray log = QFile::encodeName(path("log.txt"));
    const Result result = run(folder_->path(), {"-o", output, "a.txt"}, {}, [log, stream] {
        const int fd = ::open(log.constData(), O_WRONLY | O_APPEND);
        if (fd < 0 || ::dup2(fd, stream) != stream)
            std::_Exit(99);
    });
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(readFile(path("log.txt")), "earlier line\n" + u8(kTraditional));
    QCOMPARE(statusOf(path("log.txt")).st_ino, inode);
}

// -o through a symbolic link replaces the file it names, and the link stays.
void TamselConvertFiles::keepsALinkNamedByOutput()
{
    writeFile(path("a.txt"), u8(kSimplified));
    writeFile(path("real.txt"), "precious\n");
    QVERIFY(QFile::link(path("real.txt"), path("out.lnk")));
    const Result result = run(folder_->path(), {"a.txt", "-o", "out.lnk"});
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(QFileInfo(path("out.lnk")).symLinkTarget(), path("real.txt"));
    QCOMPARE(readFile(path("real.txt")), u8(kTraditional));
}

void TamselConvertFiles::leavesAFileAloneWhenNothingChanges_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("traditional UTF-8, s2t") << QStringList{"-d", "s2t"} << u8(kTraditional);
    QTest::newRow("simplified GBK, t2s") << QStringList{"-d", "t2s"} << kGbkSimplified;
}

// A file whose conversion is its own bytes keeps its inode, times, links,
// mode and extended attributes.
void TamselConvertFiles::leavesAFileAloneWhenNothingChanges()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, text);
    const QByteArray file = QFile::encodeName(path("same.txt"));
    writeFile(path("same.txt"), text);
    QCOMPARE(::link(file, QFile::encodeName(path("other.txt"))), 0);
    QCOMPARE(::chmod(file, 06750), 0);
    const timespec times[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
    QCOMPARE(::utimensat(AT_FDCWD, file, times, 0), 0);
    const bool hasAttribute = ::setxattr(file, "user.origin", "kept", 4, 0) == 0;
    const struct stat before = statusOf(path("same.txt"));

    const Result result = run(folder_->path(), arguments + QStringList{"-v", "-i", "same.txt"});
    QVERIFY2(result.err.endsWith("tamsel-convert: same.txt: its conversion is the same bytes: left as it was\n"),
             qPrintable(result.err));
    QCOMPARE(result.exitCode, 0);
    const struct stat after = statusOf(path("same.txt"));
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_nlink, nlink_t{2});
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    QCOMPARE(after.st_ctim.tv_sec, before.st_ctim.tv_sec);
    QCOMPARE(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);
    QCOMPARE(readFile(path("same.txt")), text);
    char attribute[8] = {};
    if (hasAttribute)
        QCOMPARE(::getxattr(file, "user.origin", attribute, sizeof attribute), ssize_t{4});
}

void TamselConvertFiles::convertsAFileNamedTwiceOnce_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("converted");
    QTest::newRow("the same name") << QStringList{"b.txt", "b.txt"} << QStringList{"b.txt"};
    QTest::newRow("another path") << QStringList{"b.txt", "./b.txt"} << QStringList{"b.txt"};
    // A hard link still names the original bytes once the name beside it is
    // replaced: they are converted on their own.
    QTest::newRow("two links") << QStringList{"b.txt", "link.txt"} << QStringList{"b.txt", "link.txt"};
}

// b2s run twice over a BIG5 file would read its simplified GBK as BIG5.
void TamselConvertFiles::convertsAFileNamedTwiceOnce()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, converted);
    writeFile(path("b.txt"), kBig5Traditional);
    QCOMPARE(::link(QFile::encodeName(path("b.txt")), QFile::encodeName(path("link.txt"))), 0);
    const Result result = run(folder_->path(), QStringList{"-d", "b2s", "-i"} + files);
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    for (const QString& file : converted)
        QCOMPARE(readFile(path(file)), kGbkSimplified);
}

void TamselConvertFiles::joinsInputsOfOneEncoding_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // the file written, or standard output
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("message");
    QTest::newRow("UTF-8, then GBK, -o") << QStringList{"utf8.txt", "gbk.txt", "-o", "out.txt"} << 1 << "out.txt"
                                         << QByteArray("precious\n")
                                         << "tamsel-convert: gbk.txt: would be written in GBK after UTF-8 "
                                            "(utf8.txt); give one output encoding with -t\n";
    QTest::newRow("GBK, then UTF-16, standard output")
        << QStringList{"gbk.txt", "utf16.txt"} << 1 << QString() << kGbkTraditional
        << "tamsel-convert: utf16.txt: would be written in UTF-16LE after GBK (gbk.txt); give one output "
           "encoding with -t\n";
    QTest::newRow("plain ASCII, then UTF-16") << QStringList{"ascii.txt", "utf16.txt", "-o", "out.txt"} << 1
                                              << "out.txt" << QByteArray("precious\n")
                                              << "tamsel-convert: utf16.txt: would be written in UTF-16LE after "
                                                 "plain ASCII (ascii.txt); give one output encoding with -t\n";
    QTest::newRow("plain ASCII, then GBK") << QStringList{"ascii.txt", "gbk.txt", "-o", "out.txt"} << 0 << "out.txt"
                                           << "plain\n" + kGbkTraditional << QString();
    QTest::newRow("UTF-8, then GBK, -t utf-8") << QStringList{"utf8.txt", "gbk.txt", "-t", "utf-8", "-o", "out.txt"}
                                               << 0 << "out.txt" << u8(kTraditional) + u8(kTraditional) << QString();
}

void TamselConvertFiles::joinsInputsOfOneEncoding()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QByteArray, expected);
    QFETCH(QString, message);
    writeFile(path("utf8.txt"), u8(kSimplified));
    writeFile(path("gbk.txt"), kGbkSimplified);
    writeFile(path("ascii.txt"), "plain\n");
    writeFile(path("utf16.txt"), kUtf16Traditional);
    writeFile(path("out.txt"), "precious\n");
    const Result result = run(folder_->path(), arguments);
    QCOMPARE(result.err, message);
    QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(output.isEmpty() ? result.out : readFile(path(output)), expected);
}

// Through a pipe, the plain ASCII an input starts with is held until its
// encoding is found: refused then, none of it is written.
void TamselConvertFiles::writesNothingOfARefusedInput()
{
    const QByteArray binary = QByteArray::fromHex("80ff0102fe109900").repeated(20);
    const Result result = run(folder_->path(), {}, repeated("ascii log line\n", 10 * 1000 * 1000) + binary);
    QCOMPARE(result.err, "tamsel-convert: standard input: cannot tell its encoding (binary data); give it with -f\n");
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out.size(), 0);
}

// A user who may replace a file of root's in a folder of their own gets a
// copy of their own, which must not keep root's set-user-ID bit.
void TamselConvertFiles::dropsSetUserIdWithTheOwner()
{
    const passwd* const nobody = ::getpwnam("nobody");
    if (nobody == nullptr || ::geteuid() != 0)
        QSKIP("needs root and the user nobody");
    const uid_t user = nobody->pw_uid;
    const gid_t group = nobody->pw_gid;
    QCOMPARE(::chmod(QFile::encodeName(folder_->path()), 0755), 0);
    const QString program = path("tamsel-convert");
    QVERIFY(QFile::copy(TAMSEL_CONVERT, program));
    QVERIFY(QDir(folder_->path()).mkdir("own"));
    const QByteArray own = QFile::encodeName(path("own"));
    QCOMPARE(::chown(own, user, group), 0);
    writeFile(path("own/tool.txt"), u8(kSimplified));
    QCOMPARE(::chmod(QFile::encodeName(path("own/tool.txt")), 04755), 0);

    QProcess process;
    process.setWorkingDirectory(path("own"));
    process.setChildProcessModifier([user, group] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0)
            std::_Exit(99);
    });
    process.start(program, {"-i", "tool.txt"});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(readFile(path("own/tool.txt")), u8(kTraditional));
    const struct stat status = statusOf(path("own/tool.txt"));
    QCOMPARE(status.st_uid, user);
    QCOMPARE(status.st_mode & 07777, mode_t{0755});
}

QTEST_GUILESS_MAIN(TamselConvertFiles)
#include "tamsel_convert_files.moc"
