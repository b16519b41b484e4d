"""Reading the Song poems of the npm package chinese-poetry."""
import glob
import json
import os

# One file in ten (by its number) is never trained on: it is the held-out
# classical text that tools/poetrycounts/heldout.py writes.
HELD_OUT_EVERY = 10
HELD_OUT_REMAINDER = 7


def file_number(path):
    return int(os.path.basename(path).split(".")[2])


def is_training(path):
    return (file_number(path) // 1000) % HELD_OUT_EVERY != HELD_OUT_REMAINDER


def is_held_out(path):
    return not is_training(path)


def lines(poetry_dir, keep):
    """The lines of the poems in the files keep accepts, in file order."""
    paths = glob.glob(os.path.join(poetry_dir, "dist", "quantangshi", "poet.song.*.json"))
    for path in sorted(filter(keep, paths), key=file_number):
        with open(path, encoding="utf-8") as f:
            for poem in json.load(f):
                yield from poem.get("paragraphs", [])
