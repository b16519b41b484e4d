// tamsel-convert: the four conversions for files and pipes.
#include "CommandLine.h"
#include "FileEncodings.h"
#include "FileError.h"
#include "FileReplacement.h"
#include "HelpText.h"
#include "HeldOutput.h"
#include "InputChunks.h"
#include "JoinedEncoding.h"
#include "OutputStream.h"
#include "ProgressBar.h"
#include "RegularFile.h"
#include "StandardStreams.h"
#include "StreamConversion.h"
#include "Unwritable.h"
#include "UsageJudgement.h"

#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <new>

namespace {

void report(const std::string& message)
{
    std::fprintf(stderr, "tamsel-convert: %s\n", message.c_str());
}

void reportEncoding(const ConversionOptions& options, const std::string& name, const FileEncodings& encodings)
{
    if (options.verbose && !encodings.found.empty())
        report(name + ": found " + conversion::nameOf(encodings.from) + " (" + encodings.found + ")");
    if (options.verbose && encodings.from == conversion::TextEncoding::Gbk)
        report(name + ": GBK read with GB18030's four-byte sequences, and byte 0x80 as the euro sign, as code page "
                      "936 has it");
}

// The usage chooses among traditional forms, so it is told where the
// direction writes them.
void reportUsage(const ConversionOptions& options, const std::string& name, conversion::Usage usage)
{
    if (!options.verbose || !conversion::dependsOnUsage(options.direction))
        return;
    report(name + ": converted in " + (usage == conversion::Usage::Classical ? "classical" : "modern") + " usage, "
           + (options.usage ? "as -u asks" : "as its first 8192 characters read"));
}

// Invalid sequences read as U+FFFD are always told; none only when verbose.
void reportInvalid(const ConversionOptions& options, const std::string& name, const FileEncodings& encodings,
                   const conversion::InvalidBytes& invalid)
{
    if (!options.verbose && invalid.count == 0)
        return;
    std::string message = name + ": " + std::to_string(invalid.count) + " invalid "
        + conversion::nameOf(encodings.from) + " byte sequence" + (invalid.count == 1 ? "" : "s") + ", read as U+FFFD";
    if (invalid.count > 0)
        message += "; the first at byte offset " + std::to_string(invalid.first);
    report(message);
}

// Characters written as a substitute, as asked, are always told.
void reportLacking(const ConversionOptions& options, const std::string& name, const FileEncodings& encodings,
                   const conversion::LackingCharacters& lacking)
{
    if (lacking.count == 0)
        return;
    const std::size_t count = lacking.count;
    report(name + ": " + std::to_string(count) + " character" + (count == 1 ? "" : "s")
           + " written as a close substitute or '?', as "
           + conversion::lackingEncodingName(options.direction, encodings.to) + " lacks " + (count == 1 ? "it" : "them")
           + "; the first at byte offset " + std::to_string(lacking.first));
}

// ASCII the input starts with, passed before its encoding is found, in the
// output's encoding where it is given: the same bytes in every other.
std::string asciiFor(const ConversionOptions& options, std::string_view ascii)
{
    if (!options.to || conversion::unitSize(options.to->encoding) == 1)
        return std::string(ascii);
    const std::u32string characters(ascii.begin(), ascii.end());
    std::string encoded;
    conversion::encodeText(options.to->encoding, characters, encoded);
    return encoded;
}

// Finds the input's encodings and converts it. Where joined is given, the
// input is refused unless it is written in the encoding of those before it.
// The ASCII the input starts with is held until its encoding is found, so a
// refused input writes nothing.
void convertFile(const ConversionOptions& options, InputChunks& input, OutputStream& output, ProgressBar& progress,
                 JoinedEncoding* joined)
{
    HeldOutput lead(output);
    const auto passAscii = [&](std::string_view ascii) {
        if (lead.isEmpty() && options.to && options.to->byteOrderMark)
            lead.write(conversion::byteOrderMark(options.to->encoding));
        lead.write(asciiFor(options, ascii));
        progress.advance(ascii.size());
    };
    FileEncodings encodings = fileEncodings(options, input, passAscii);
    if (joined != nullptr) {
        const bool plainAscii = conversion::unitSize(encodings.to) == 1 && !encodings.writesByteOrderMark
            && input.isAllAscii();
        joined->accept(input.name(), encodings.to, plainAscii);
    }
    encodings.writesByteOrderMark = encodings.writesByteOrderMark && lead.isEmpty();
    lead.release();
    reportEncoding(options, input.name(), encodings);
    const StreamResult result = convertStream(options.direction, options.usage, encodings,
                                              {options.from.has_value(), options.writesSubstitutes}, input, output,
                                              progress);
    progress.clear();
    reportUsage(options, input.name(), result.usage);
    reportInvalid(options, input.name(), encodings, result.losses.invalid);
    reportLacking(options, input.name(), encodings, result.losses.lacking);
}

// The bytes the files hold, for the progress bar; 0 when one is not a
// regular file and its size is unknown.
std::uint64_t totalSize(const std::vector<std::string>& files)
{
    std::uint64_t total = 0;
    for (const std::string& file : files) {
        struct stat status {};
        const int found = file == "-" ? ::fstat(STDIN_FILENO, &status) : ::stat(file.c_str(), &status);
        if (found == 0 && !S_ISREG(status.st_mode))
            return 0;
        total += found == 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
    }
    return total;
}

// Converts every file into the output, going on after a file that fails.
int convertEach(const ConversionOptions& options, const std::vector<std::string>& files, OutputStream& output,
                bool stopAtFailure)
{
    ProgressBar progress(::isatty(STDERR_FILENO) && !::isatty(output.fd()), totalSize(files));
    JoinedEncoding joined;
    int status = 0;
    for (const std::string& file : files) {
        try {
            InputChunks input(file);
            convertFile(options, input, output, progress, &joined);
        } catch (const InputError& error) {
            progress.clear();
            report(error.what());
            status = 1;
            if (stopAtFailure)
                break;
        }
    }
    return status;
}

bool refuseOutputAsInput(const std::vector<std::string>& files, const std::function<bool(const std::string&)>& isOutput)
{
    for (const std::string& file : files) {
        if (isOutput(file)) {
            report((file == "-" ? "standard input" : file) + ": input file is output file");
            return true;
        }
    }
    return false;
}

// A regular file named by -o is replaced only when every input converted,
// so a failure leaves it as it was.
int convertToReplacedFile(const ConversionOptions& options, const std::vector<std::string>& files,
                          FileReplacement& replacement)
{
    if (refuseOutputAsInput(files, [&](const std::string& file) { return replacement.replaces(file); }))
        return 1;
    try {
        const int status = convertEach(options, files, replacement.output(), true);
        if (status == 0)
            replacement.commit();
        return status;
    } catch (const OutputError& error) {
        report(std::string(error.what()) + " (left unchanged)");
        return 1;
    }
}

int convertToOutput(const ConversionOptions& options)
{
    const std::vector<std::string> files = options.files.empty() ? std::vector<std::string>{"-"} : options.files;
    std::optional<OutputStream> standard
        = options.output ? OutputStream::standardStreamNamed(*options.output) : OutputStream();
    if (!standard) {
        if (std::optional<FileReplacement> replacement = FileReplacement::ofOutput(*options.output))
            return convertToReplacedFile(options, files, *replacement);
    }
    OutputStream output = standard ? std::move(*standard) : OutputStream(*options.output);
    if (refuseOutputAsInput(files, [&](const std::string& file) { return output.isSameFileAs(file); }))
        return 1;
    const int status = convertEach(options, files, output, false);
    output.close();
    return status;
}

// Converts the file where it is, unless its conversion is the same bytes.
// Returns the file's identity afterwards.
FileIdentity convertOneInPlace(const ConversionOptions& options, RegularFile file, const std::string& name,
                               ProgressBar& progress)
{
    FileReplacement replacement(name, file.status);
    InputChunks input(std::move(file.fd), name);
    convertFile(options, input, replacement.output(), progress, nullptr);
    if (replacement.holdsTheSameAs(input.fd())) {
        if (options.verbose)
            report(name + ": its conversion is the same bytes: left as it was");
        return identityOf(file.status);
    }
    return replacement.commit();
}

int convertInPlace(const ConversionOptions& options)
{
    ProgressBar progress(::isatty(STDERR_FILENO), totalSize(options.files));
    // A file named twice is converted once: b2s on text already simplified
    // would lose characters. Another link to it still names the original,
    // converted on its own.
    std::set<FileIdentity> seen;
    int status = 0;
    for (const std::string& file : options.files) {
        try {
            RegularFile opened = openRegularFile(file);
            if (seen.contains(identityOf(opened.status))) {
                if (options.verbose)
                    report(file + ": named before: converted once");
                continue;
            }
            seen.insert(convertOneInPlace(options, std::move(opened), file, progress));
        } catch (const InputError& error) {
            progress.clear();
            report(error.what());
            status = 1;
        } catch (const OutputError& error) {
            progress.clear();
            report(std::string(error.what()) + " (left unchanged)");
            status = 1;
        }
    }
    return status;
}

// A reader that has gone ends the program the way it ends cat: by the
// signal, with no message.
[[noreturn]] void endLikeABrokenPipe()
{
    std::signal(SIGPIPE, SIG_DFL);
    std::raise(SIGPIPE);
    std::_Exit(1);
}

// Help and version text fail as the conversions do: quietly for a reader
// that has gone, else with a message.
int printToStandardOutput(const char* text)
{
    try {
        OutputStream().write(text);
        return 0;
    } catch (const OutputError& error) {
        if (error.isBrokenPipe())
            endLikeABrokenPipe();
        report(error.what());
        return 1;
    }
}

} // namespace

int main(int argc, char* argv[])
{
    openClosedStandardStreams();
    // A reader that has gone, or the file-size limit, shows as a write error
    // (EPIPE, EFBIG), so that a temporary file is removed before the end.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // Every chunk allocates and frees blocks of a few megabytes. Kept in the
    // heap they are reused; mapped and unmapped each time, the kernel would
    // clear fresh pages for each chunk (a tenth of the time).
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);

    const CommandLine commandLine = parseCommandLine(argc, argv);
    switch (commandLine.request) {
    case Request::Help:
        return printToStandardOutput(kHelpText);
    case Request::Version:
        return printToStandardOutput(kVersionText);
    case Request::BadUsage:
        report(commandLine.usageError);
        std::fputs(kUsageHint, stderr);
        return 2;
    case Request::Convert:
        break;
    }
    try {
        return commandLine.options.inPlace ? convertInPlace(commandLine.options) : convertToOutput(commandLine.options);
    } catch (const OutputError& error) {
        if (error.isBrokenPipe())
            endLikeABrokenPipe();
        report(error.what());
        return 1;
    } catch (const std::bad_alloc&) {
        report("out of memory");
        return 1;
    }
}
