#!/usr/bin/env python3
"""Sentence-exact accuracy of simplified-to-traditional conversion on
held-out traditional text, for tamsel-convert and OpenCC's s2t and s2tw in
the same run.

usage: evaluate.py TAMSEL_CONVERT OPENCC_DIR HELD_OUT_DIR

Each reference file (classical.txt, modern.txt from heldout.py) is made
simplified with OpenCC's t2s (tw2s for the modern Taiwan text), converted
back by each converter, and compared line by line. Two forms of one
simplified character count as one (爲/為, 黃/黄) unless OpenCC's
STCharacters offers both for it, so that a choice was to be made (雲/云).
"""
import subprocess
import sys


def read_characters(path):
    entries = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if "\t" in line and not line.startswith("#"):
                key, values = line.rstrip("\n").split("\t")
                if len(key) == 1:
                    entries[key] = [v for v in values.split(" ") if len(v) == 1]
    return entries


class Variants:
    """Which two traditional characters are variants no converter chooses between."""

    def __init__(self, opencc_dir):
        self.simplified = {k: v[0] for k, v in read_characters(opencc_dir + "/TSCharacters.txt").items() if v}
        taiwan = {k: v[0] for k, v in read_characters(opencc_dir + "/TWVariants.txt").items() if v}
        self.choices = set()
        for forms in read_characters(opencc_dir + "/STCharacters.txt").values():
            forms = {taiwan.get(f, f) for f in forms}
            self.choices.update((a, b) for a in forms for b in forms if a != b)
        self.taiwan = taiwan

    def same(self, a, b):
        a, b = self.taiwan.get(a, a), self.taiwan.get(b, b)
        if a == b:
            return True
        return (self.simplified.get(a, a) == self.simplified.get(b, b)) and (a, b) not in self.choices

    def same_line(self, a, b):
        return len(a) == len(b) and all(self.same(x, y) for x, y in zip(a, b))


def run(command, text):
    return subprocess.run(command, input=text.encode("utf-8"), capture_output=True, check=True).stdout.decode("utf-8")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    tamsel, opencc_dir, held_out = sys.argv[1:]
    variants = Variants(opencc_dir)
    converters = {
        "Tamsel": [tamsel, "-d", "s2t", "-f", "utf-8"],
        "OpenCC s2t": ["opencc", "-c", "s2t.json"],
        "OpenCC s2tw": ["opencc", "-c", "s2tw.json"],
    }
    for name, to_simplified in (("classical", "t2s.json"), ("modern", "tw2s.json")):
        with open(f"{held_out}/{name}.txt", encoding="utf-8") as f:
            reference = f.read()
        # heldout.py leaves modern.txt empty without the CLDR packages.
        if not reference:
            continue
        simplified = run(["opencc", "-c", to_simplified], reference)
        expected = reference.split("\n")
        print(f"{name}: {len(expected) - 1} sentences")
        for converter, command in converters.items():
            got = run(command, simplified).split("\n")
            if len(got) != len(expected):
                sys.exit(f"{converter} gave {len(got)} lines for {len(expected)}")
            right = sum(1 for a, b in zip(got, expected) if variants.same_line(a, b)) - 1  # the empty last line
            print(f"  {converter:12} {100.0 * right / (len(expected) - 1):6.2f}%")


if __name__ == "__main__":
    main()
