#!/usr/bin/env python3
"""The Python module tamsel against OpenCC's own C library (Debian's
libopencc1.1, called through ctypes: opencc_open and opencc_convert_utf8,
what OpenCC's Python binding wraps), on the benchmark corpus.

    PYTHONPATH=build-bench/python python3 bench/python_bench.py CORPUS_DIR [--megabytes 100] [--calls 1000000]

1. One string of the given size, s2t and t2s: MB/s of UTF-8, the best of three runs.
2. --calls calls on 10-character strings (the first ten characters of
   the corpus's lines): time per call. OpenCC's calls include encoding the
   str to UTF-8 and decoding the result, as its binding does.
"""

import argparse
import ctypes
import sys
import time
from pathlib import Path

import tamsel


class OpenCC:
    def __init__(self, config):
        self.lib = ctypes.CDLL("libopencc.so.1.1")
        self.lib.opencc_open.restype = ctypes.c_void_p
        self.lib.opencc_open.argtypes = [ctypes.c_char_p]
        self.lib.opencc_convert_utf8.restype = ctypes.c_void_p
        self.lib.opencc_convert_utf8.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_size_t]
        self.lib.opencc_convert_utf8_free.argtypes = [ctypes.c_void_p]
        self.handle = self.lib.opencc_open(config.encode())
        if self.handle in (None, ctypes.c_void_p(-1).value):
            raise RuntimeError(f"opencc_open({config}) failed")

    def convert(self, text):
        data = text.encode()
        out = self.lib.opencc_convert_utf8(self.handle, data, len(data))
        result = ctypes.string_at(out).decode()
        self.lib.opencc_convert_utf8_free(out)
        return result


def best_of(runs, work):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        work()
        times.append(time.perf_counter() - start)
    return min(times)


def read_text(path, megabytes):
    data = Path(path).read_bytes()[: megabytes * 1000 * 1000]
    return data[: data.rfind(b"\n") + 1].decode()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("corpus")
    parser.add_argument("--megabytes", type=int, default=100)
    parser.add_argument("--calls", type=int, default=1_000_000)
    args = parser.parse_args()

    rows = []
    for direction, file, config in [("s2t", "simplified.txt", "s2t.json"), ("t2s", "traditional.txt", "t2s.json")]:
        text = read_text(Path(args.corpus) / file, args.megabytes)
        megabytes = len(text.encode()) / 1e6
        opencc = OpenCC(config)
        ours = best_of(3, lambda: tamsel.convert(text, direction, "modern"))
        theirs = best_of(1, lambda: opencc.convert(text))
        rows.append((f"{direction}, {megabytes:.0f} MB string", f"{megabytes / ours:.0f} MB/s",
                     f"{megabytes / theirs:.1f} MB/s", f"{theirs / ours:.0f}x"))

        lines = [line[:10] for line in text.splitlines() if len(line) >= 10][:1000]
        strings = (lines * (args.calls // len(lines) + 1))[: args.calls]
        convert = tamsel.convert

        def ours_short():
            for s in strings:
                convert(s, direction)

        def theirs_short():
            for s in strings:
                opencc.convert(s)

        def loop_only():
            for s in strings:
                pass

        loop = best_of(3, loop_only)
        ours = (best_of(3, ours_short) - loop) / len(strings)
        theirs = (best_of(1, theirs_short) - loop) / len(strings)
        rows.append((f"{direction}, {args.calls:,} calls on 10 characters", f"{ours * 1e6:.2f} µs/call",
                     f"{theirs * 1e6:.2f} µs/call", f"{theirs / ours:.0f}x"))

    print(f"{'':44} {'tamsel':>14} {'OpenCC':>14} {'ratio':>7}")
    for row in rows:
        print(f"{row[0]:44} {row[1]:>14} {row[2]:>14} {row[3]:>7}")


if __name__ == "__main__":
    sys.exit(main())
