#!/usr/bin/env python3
"""Counts the characters and character pairs of classical Chinese that
tamsel-dictgen learns classical usage from: how often it writes each
character, and the context of characters with several traditional forms,
the quotation marks beside them included (云： says), and the start of a
sentence before them, written as a full stop (。余 "I").

usage: extract.py CHINESE_POETRY_DIR OPENCC_DIR PAIRS.txt CHARACTERS.txt PROSE_CHARACTERS.txt

CHINESE_POETRY_DIR is the npm package chinese-poetry (MIT). Read are the Song
poems dist/quantangshi/poet.song.N.json, of those only the files
songpoetry.is_training keeps (the rest is held out to measure on), and the
classical prose classicalprose.lines gives. PROSE_CHARACTERS.txt counts the
characters of the prose alone, by which prose is told from modern text.
"""
import collections
import sys

import classicalprose
import songpoetry

# Pairs seen fewer times are too weak to ever decide a form, and would
# only swell the tree.
MIN_COUNT = 3

# Marks around quoted speech and titles: a character beside them is read as
# a word of saying (云：) or naming. The marks that end clauses are left out:
# verse puts rhymes before them, which says no more than the rhyme's own
# neighbour. Any other character that is not Han parts neighbours.
PUNCTUATION = set("：「」『』“”‘’《》（）")

# A sentence starts a paragraph or follows one of these; its start is
# counted as a full stop before its first character.
SENTENCE_ENDS = set("。？！；")
SENTENCE_START = "。"

# The package's prose writes 餘 for the pronoun 余 too, as a converter would:
# there its 餘 tells the two apart no more than 余 does, so it is not counted.
UNRELIABLE_IN_PROSE = set("餘")


def read_dictionary(path):
    entries = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or "\t" not in line:
                continue
            key, values = line.rstrip("\n").split("\t")
            entries[key] = values.split(" ")
    return entries


def forms_of_interest(opencc_dir):
    """The traditional characters that are one of several forms of a
    simplified one, in Taiwan's standard forms as the project writes them."""
    taiwan = read_dictionary(opencc_dir + "/TWVariants.txt")
    interest = set()
    for key, values in read_dictionary(opencc_dir + "/STCharacters.txt").items():
        if len(key) == 1 and len(values) > 1:
            interest.update(taiwan.get(v, [v])[0] for v in values)
    return interest, {k: v[0] for k, v in taiwan.items() if len(k) == 1 and len(v[0]) == 1}


def is_han(c):
    return "\u3400" <= c <= "\u9fff" or "\uf900" <= c <= "\ufaff"


def count_lines(lines, interest, taiwan, pairs, characters, unreliable=frozenset()):
    for line in lines:
        line = "".join(taiwan.get(c, c) for c in line)
        characters.update(c for c in line if is_han(c) and c not in unreliable)
        for i, c in enumerate(line):
            if c in interest and c not in unreliable and (i == 0 or line[i - 1] in SENTENCE_ENDS):
                pairs[SENTENCE_START + c] += 1
        for a, b in zip(line, line[1:]):
            if a in unreliable or b in unreliable:
                continue
            if (a in interest and (is_han(b) or b in PUNCTUATION)) or \
               (b in interest and (is_han(a) or a in PUNCTUATION)):
                pairs[a + b] += 1


def main():
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    poetry_dir, opencc_dir, pairs_output, characters_output, prose_output = sys.argv[1:]
    interest, taiwan = forms_of_interest(opencc_dir)
    pairs = collections.Counter()
    characters = collections.Counter()
    count_lines(songpoetry.lines(poetry_dir, songpoetry.is_training), interest, taiwan, pairs, characters)
    prose = collections.Counter()
    count_lines(classicalprose.lines(poetry_dir), interest, taiwan, pairs, prose, UNRELIABLE_IN_PROSE)
    characters.update(prose)
    write_counts(pairs_output, "Character pairs of Song-dynasty poetry and classical prose", pairs)
    write_counts(characters_output, "Characters of Song-dynasty poetry and classical prose", characters)
    write_counts(prose_output, "Characters of classical prose", prose)


def write_counts(path, what, counts):
    with open(path, "w", encoding="utf-8") as out:
        out.write(f"# {what} (npm chinese-poetry, MIT; see README.md)\n"
                  "# and how often each occurs, made by tools/poetrycounts/extract.py.\n")
        for text, count in sorted(counts.items()):
            if count >= MIN_COUNT:
                out.write(f"{text}\t{count}\n")


if __name__ == "__main__":
    main()
