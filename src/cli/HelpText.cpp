#include "HelpText.h"

const char* const kHelpText = R"(Usage: tamsel-convert [OPTION]... [FILE]...
Convert Chinese text between Simplified and Traditional script, and between
the GBK (code page 936) and BIG5 (code page 950) encodings.
Writes the conversion of each FILE, one after another, to standard output.

With no FILE, or when FILE is -, read standard input.

  -d, --direction=DIR   s2t: simplified to traditional (the default)
                        t2s: traditional to simplified
                        b2s: BIG5 (traditional) to simplified
                        s2b: simplified to BIG5 (traditional)
  -f, --from=ENC        read the input as ENC: utf-8 (the default), gbk or big5
  -t, --to=ENC          write the output as ENC: utf-8 (the default), gbk or big5
  -o, --output=OUT      write to the file OUT instead of standard output
  -i, --in-place        replace each FILE with its conversion, keeping its
                        permissions; a file is replaced only once its
                        conversion is complete and on disk
  -v, --verbose         report how many invalid byte sequences each input held
      --help            display this help and exit
      --version         output version information and exit

s2t and t2s convert the characters GBK holds; every other character (emoji,
rare characters) passes through unchanged. b2s takes the text through BIG5 on
the way in and s2b on the way out, so there a character BIG5 lacks becomes a
close substitute or '?', whatever the output encoding. Writing GBK or BIG5,
a character the encoding lacks becomes a close substitute or '?'; UTF-8 holds
every character. Invalid input bytes are read as U+FFFD (written as '?' in
GBK and BIG5).

Input is converted a piece at a time, cut at line ends, so files of any size
take little memory. A progress bar shows on standard error when it is a
terminal, the output is not, and the work takes more than a second.

Exit status: 0 if every file was converted, 1 if a file could not be read or
written, 2 for a bad option.

Examples:
  tamsel-convert notes.txt > notes-tw.txt
  tamsel-convert -d b2s -f big5 -t gbk old.txt -o new.txt
  tamsel-convert -d t2s --in-place *.txt
)";

const char* const kVersionText = "tamsel-convert (Tamsel) " TAMSEL_VERSION "\n";

const char* const kUsageHint = "Try 'tamsel-convert --help' for more information.\n";
