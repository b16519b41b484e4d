#!/usr/bin/env python3
"""Writes the held-out traditional text that nothing in the project is
trained on, one sentence a line, for evaluate.py.

usage: heldout.py CHINESE_POETRY_DIR CLDR_ANNOTATIONS_DIR... OUTPUT_DIR

OUTPUT_DIR/classical.txt: the lines of the held-out Song poems (see
songpoetry.HELD_OUT_REMAINDER). OUTPUT_DIR/prose.txt: the paragraphs of the
held-out pieces of 古文观止 (see classicalprose.HELD_OUT_EVERY), to judge
the usage by and to compare conversions on; evaluate.py does not score them,
since the package's traditional prose is a converter's (餘 for the pronoun
余, 鹹 for 咸 "all"). OUTPUT_DIR/modern.txt: the Taiwan keywords
and spoken names of the npm packages cldr-annotations-full and
cldr-annotations-derived-full (Unicode licence), zh-Hant.
"""
import json
import os
import sys

import classicalprose
import songpoetry


def han_count(text):
    return sum(1 for c in text if "\u3400" <= c <= "\u9fff")


def modern_sentences(cldr_dirs):
    seen = set()
    for d in cldr_dirs:
        for kind in ("annotations", "annotationsDerived"):
            path = os.path.join(d, kind, "zh-Hant", "annotations.json")
            if not os.path.exists(path):
                continue
            with open(path, encoding="utf-8") as f:
                entries = json.load(f)[kind]["annotations"]
            for entry in entries.values():
                for text in entry.get("default", []) + entry.get("tts", []):
                    # One character alone has no context to be judged by.
                    if han_count(text) >= 2 and text not in seen:
                        seen.add(text)
                        yield text


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    poetry_dir, cldr_dirs, out_dir = sys.argv[1], sys.argv[2:-1], sys.argv[-1]
    os.makedirs(out_dir, exist_ok=True)
    with open(os.path.join(out_dir, "classical.txt"), "w", encoding="utf-8") as out:
        for line in songpoetry.lines(poetry_dir, songpoetry.is_held_out):
            if "\n" not in line and han_count(line) >= 2:
                out.write(line + "\n")
    with open(os.path.join(out_dir, "prose.txt"), "w", encoding="utf-8") as out:
        for piece in classicalprose.held_out_pieces(poetry_dir):
            out.writelines(paragraph + "\n" for paragraph in piece if "\n" not in paragraph)
    with open(os.path.join(out_dir, "modern.txt"), "w", encoding="utf-8") as out:
        for text in modern_sentences(cldr_dirs):
            out.write(text + "\n")


if __name__ == "__main__":
    main()
