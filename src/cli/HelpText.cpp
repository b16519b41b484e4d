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
  -f, --from=ENC        read the input as ENC: auto (the default), utf-8, gbk,
                        big5, big5-hkscs, gb18030, utf-16, utf-16le or
                        utf-16be
  -t, --to=ENC          write the output as ENC (not auto); by default each
                        input's own encoding; ENC//TRANSLIT, or //TRANSLIT
                        alone, writes what the output lacks as a close
                        substitute or '?' instead of stopping
  -u, --usage=USE       choose traditional forms in USE: auto (the default:
                        classical for classical text), modern or
                        classical
  -o, --output=OUT      write to the file OUT instead of standard output; a
                        regular file is replaced only once every input is
                        converted, complete and on disk; standard output
                        or error (/dev/stdout, or the file it is) is written
                        to, appending where it appends
  -i, --in-place        replace each FILE with its conversion, keeping its
                        permissions; a file is replaced only once its
                        conversion is complete and on disk, and not at all
                        when the conversion is its own bytes; a symbolic
                        link is refused, and a file named twice converted
                        once
  -v, --verbose         report the encoding found for each input, how GBK is
                        read, the usage s2t and s2b chose and why, and that
                        it held no invalid byte sequences
      --help            display this help and exit
      --version         output version information and exit

With -f auto, plain ASCII decides nothing, being the same in every encoding
read here: it passes through, and the encoding is found from the 64 KB that
follow the first other byte (all of the input when shorter): a byte-order
mark (UTF-8, UTF-16LE, UTF-16BE), else valid UTF-8 that reads as text, else
GBK or BIG5 by the characters the text reads as (GB18030 when GBK text holds
its four-byte sequences, BIG5-HKSCS when BIG5 text holds characters HKSCS
adds). An input whose encoding cannot be told (binary data, too little text,
a few bytes that read as UTF-8 and as GBK or BIG5 alike) is refused and left
alone: give its encoding with -f. Korean (EUC-KR, UHC) and Japanese (EUC-JP,
Shift-JIS) text is refused as what it is. Any bytes invalid in the encoding
found, further on or among the first, stop the conversion: the message gives
their byte offset, a file converted in place or named by -o stays exactly as
it was, and the exit status is 1. On a terminal or a slow pipe, auto waits
for those 64 KB or the end of the input; give -f to convert line by line.
With -f, invalid bytes are read as U+FFFD (written as '?' in GBK and BIG5),
and a message says how many there were and where the first was.

GBK is read and written as the part of GB18030 it is: four-byte sequences
are read wherever they stand, and a character code page 936 lacks is
written as GB18030 writes it, so no character is lost; byte 0x80, which
GB18030 lacks, is the euro sign, as in code page 936, and 0xFF is invalid.

Without -t each input is written in its own encoding, byte-order mark
included, so --in-place keeps it; but s2b writes BIG5, and text read as BIG5
or BIG5-HKSCS and converted to simplified (t2s, b2s) is written as GBK, since
BIG5 cannot hold simplified characters. b2s refuses GBK text, found or
given: t2s converts it. utf-16 reads the byte order from the
mark (big-endian without one) and writes little-endian with a mark;
utf-16le and utf-16be have none.

s2t and t2s convert the characters GBK holds; every other character (emoji,
rare characters, HKSCS's) passes through unchanged. b2s takes the text
through BIG5 on the way in and s2b on the way out, so there a character
BIG5 lacks cannot be written, whatever the output encoding; nor can one
that BIG5 or BIG5-HKSCS output lacks (UTF-8, UTF-16, GB18030 and GBK hold
every character). Such a character stops the conversion as invalid bytes
do, unless -t ENC//TRANSLIT asks for a close substitute or '?': then a
message says how many characters were written so.

With -u auto, s2t and s2b read the start of each input (its first 8192
characters, or what a pipe has given so far) to tell classical Chinese
(verse, most prose) from modern; text of a few characters reads as modern,
so give -u classical for it. Classical text is converted in classical
usage: where no phrase settles a character's form, or verse writes another
form beside its neighbours with odds of at least e to one, it takes the
form verse writes there (余 "I", 一箇, 舒卷). Classical usage converts
several times more slowly.

Input is converted a piece at a time, cut at line ends, in a longer line
after ASCII, between two characters that no phrase joins, or else after a
word, so phrases are never split and files of any size take little memory.
The plain ASCII an input starts with is held until its encoding is found,
so a refused input writes nothing; only more than 32 MB of it is written
out as it is read. Inputs written to one output must be written in one
encoding (GB18030 goes with GBK, BIG5-HKSCS with BIG5, plain ASCII with any
but UTF-16): an input that differs from the first is refused, unless -t
gives the encoding.

A progress bar shows on standard error when it is a terminal, the output is
not, and the work takes more than a second. A reader that closes the pipe
ends the program quietly, as it ends cat; a standard output left closed is
an error. SIGINT, SIGTERM and SIGHUP that the caller ignores stay ignored.

Exit status: 0 if every file was converted, 1 if a file could not be read,
written, or its encoding told or kept to, 2 for a bad option.

Examples:
  tamsel-convert notes.txt > notes-tw.txt
  tamsel-convert -d b2s old.txt -o new.txt
  tamsel-convert -d t2s --in-place *.txt
  tamsel-convert -d s2t -f gbk -t utf-8 < old.txt
)";

const char* const kVersionText = "tamsel-convert (Tamsel) " TAMSEL_VERSION "\n";

const char* const kUsageHint = "Try 'tamsel-convert --help' for more information.\n";
