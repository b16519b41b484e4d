#!/usr/bin/env python3
"""Counts the characters and character pairs of Song-dynasty poetry that
tamsel-dictgen learns classical usage from: how often verse writes each
character, and the context of characters with several traditional forms.

usage: extract.py CHINESE_POETRY_DIR OPENCC_DIR PAIRS.txt CHARACTERS.txt

CHINESE_POETRY_DIR is the npm package chinese-poetry (MIT). Only the Song
poems dist/quantangshi/poet.song.N.json are read, and of those only the files
songpoetry.is_training keeps: the rest is held out to measure on.
"""
import collections
import sys

import songpoetry

# Pairs seen fewer times are too weak to ever decide a form, and would
# only swell the tree.
MIN_COUNT = 3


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


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    poetry_dir, opencc_dir, pairs_output, characters_output = sys.argv[1:]
    interest, taiwan = forms_of_interest(opencc_dir)
    pairs = collections.Counter()
    characters = collections.Counter()
    for line in songpoetry.lines(poetry_dir, songpoetry.is_training):
        for clause in songpoetry.clauses(line):
            clause = "".join(taiwan.get(c, c) for c in clause)
            characters.update(clause)
            for a, b in zip(clause, clause[1:]):
                if a in interest or b in interest:
                    pairs[a + b] += 1
    write_counts(pairs_output, "Character pairs", pairs)
    write_counts(characters_output, "Characters", characters)


def write_counts(path, what, counts):
    with open(path, "w", encoding="utf-8") as out:
        out.write(f"# {what} of Song-dynasty poetry (npm chinese-poetry, MIT; see README.md)\n"
                  "# and how often each occurs, made by tools/poetrycounts/extract.py.\n")
        for text, count in sorted(counts.items()):
            if count >= MIN_COUNT:
                out.write(f"{text}\t{count}\n")


if __name__ == "__main__":
    main()
