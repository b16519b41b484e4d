"""The Python module tamsel. Expected text is fixed here or made by Python's
own codecs, never by tamsel."""

import random
import re
import threading
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import pytest

import tamsel

# Simplified and traditional text whose every character has one form each way.
PAIRS = [
    ("头发的发展", "頭髮的發展"),
    ("说明了一个中心", "說明了一個中心"),
    ("我们的国家和人民都在这里生活。", "我們的國家和人民都在這裡生活。"),
]
SIMPLIFIED = "".join(s for s, _ in PAIRS)
TRADITIONAL = "".join(t for _, t in PAIRS)

# tamsel's names and Python's codecs for them; BIG5 holds only traditional text.
ENCODINGS = {
    "utf-8": "utf-8",
    "gbk": "gbk",
    "gb18030": "gb18030",
    "utf-16le": "utf-16-le",
    "utf-16be": "utf-16-be",
    "big5": "big5",
    "big5-hkscs": "big5hkscs",
}


@pytest.mark.parametrize("simplified, traditional", PAIRS)
def test_text_both_ways(simplified, traditional):
    assert tamsel.convert(simplified) == traditional
    assert tamsel.convert(traditional, "t2s") == simplified
    assert tamsel.convert(simplified, direction="s2b") == traditional
    assert tamsel.convert(traditional, "b2s") == simplified


@pytest.mark.parametrize("encoding", ENCODINGS)
@pytest.mark.parametrize(
    "direction, source, result",
    [("s2t", SIMPLIFIED, TRADITIONAL), ("t2s", TRADITIONAL, SIMPLIFIED), ("b2s", TRADITIONAL, SIMPLIFIED),
     ("s2b", SIMPLIFIED, TRADITIONAL)],
)
def test_bytes_in_every_encoding(encoding, direction, source, result):
    codec = ENCODINGS[encoding]
    if codec.startswith("big5") and source == SIMPLIFIED:
        source = TRADITIONAL  # BIG5 cannot hold simplified text: read it as the same in traditional
        result = {"s2t": TRADITIONAL, "s2b": TRADITIONAL}[direction]
    out_encoding = "gbk" if codec.startswith("big5") and direction in ("t2s", "b2s") else encoding
    converted = tamsel.convert_bytes(source.encode(codec), direction, encoding, out_encoding)
    assert converted == result.encode(ENCODINGS[out_encoding])
    # And back, where the way back gives the source again.
    back = {"s2t": "t2s", "t2s": "s2t", "b2s": "s2b", "s2b": "b2s"}[direction]
    if source != result:
        returned = tamsel.convert_bytes(converted, back, out_encoding, out_encoding)
        assert returned == source.encode(ENCODINGS[out_encoding])


@pytest.mark.parametrize(
    "data, direction, expected",
    [
        (SIMPLIFIED.encode("gbk"), "s2t", TRADITIONAL.encode("gbk")),
        (SIMPLIFIED.encode("gbk"), "s2b", TRADITIONAL.encode("big5")),
        (TRADITIONAL.encode("big5"), "t2s", SIMPLIFIED.encode("gbk")),
        (SIMPLIFIED.encode("utf-8-sig"), "s2t", TRADITIONAL.encode("utf-8-sig")),
        (SIMPLIFIED.encode("utf-16"), "s2t", TRADITIONAL.encode("utf-16")),
        (b"plain ASCII\n", "t2s", b"plain ASCII\n"),
    ],
)
def test_encodings_found_as_the_command_line_finds_them(data, direction, expected):
    assert tamsel.convert_bytes(data, direction) == expected


def test_detection():
    assert tamsel.detect(SIMPLIFIED.encode("gbk"))[:2] == ("gbk", 0)
    assert tamsel.detect(TRADITIONAL.encode("big5"))[:2] == ("big5", 0)
    assert tamsel.detect(TRADITIONAL.encode("utf-16-le").join([b"\xff\xfe", b""]))[:2] == ("utf-16le", 2)
    with pytest.raises(tamsel.UndetectedEncodingError, match="binary data"):
        tamsel.detect(bytes(range(1, 32)))
    with pytest.raises(tamsel.UndetectedEncodingError):
        tamsel.convert_bytes(bytes(range(1, 32)))


def test_b2s_refuses_text_found_as_gbk():
    gbk = SIMPLIFIED.encode("gbk")
    reason = "found as GBK, but b2s converts BIG5 text; t2s converts traditional text in GBK"
    with pytest.raises(tamsel.Error, match=re.escape(reason)):
        tamsel.detect(gbk, "b2s")
    with pytest.raises(tamsel.Error, match=re.escape(reason)):
        tamsel.convert_bytes(gbk, "b2s")
    assert tamsel.detect(gbk, "t2s")[:2] == ("gbk", 0)
    assert tamsel.convert_bytes(TRADITIONAL.encode("big5"), "b2s") == SIMPLIFIED.encode("gbk")


@pytest.mark.parametrize(
    "call, error, offset, character, replaced",
    [
        (lambda e: tamsel.convert("ab😀头", "s2b", errors=e), tamsel.UnwritableCharacterError, 2, "😀", "ab?頭"),
        (lambda e: tamsel.convert("頭髮😀", "b2s", errors=e), tamsel.UnwritableCharacterError, 2, "😀", "头发?"),
        (lambda e: tamsel.convert_bytes("头😀".encode(), "s2b", "utf-8", "utf-8", errors=e),
         tamsel.UnwritableCharacterError, 3, "😀", "頭?".encode()),
        (lambda e: tamsel.convert_bytes(b"ab\xffcd", "s2t", "utf-8", "utf-8", errors=e),
         tamsel.InvalidInputError, 2, None, "ab\ufffdcd".encode()),
        (lambda e: tamsel.convert_bytes("头发".encode("gbk") + b"\x81", "s2t", "gbk", "utf-8", errors=e),
         tamsel.InvalidInputError, 4, None, "頭髮\ufffd".encode()),
        (lambda e: tamsel.convert_bytes(b"\x00a\xdc\x00", "t2s", "utf-16be", "utf-8", errors=e),
         tamsel.InvalidInputError, 2, None, "a\ufffd".encode()),
    ],
)
def test_errors_with_offsets(call, error, offset, character, replaced):
    with pytest.raises(error) as raised:
        call("strict")
    assert isinstance(raised.value, tamsel.Error) and isinstance(raised.value, ValueError)
    assert raised.value.offset == offset
    assert raised.value.character == character
    assert call("replace") == replaced


def test_bad_arguments():
    for bad in [lambda: tamsel.convert("a", "s2tw"), lambda: tamsel.convert("a", usage="old"),
                lambda: tamsel.convert("a", errors="ignore"), lambda: tamsel.convert_bytes(b"a", "s2t", "latin-1")]:
        with pytest.raises(ValueError):
            bad()
    with pytest.raises(TypeError):
        tamsel.convert(b"bytes")
    with pytest.raises(TypeError):
        tamsel.convert("a", "s2t", "auto", "strict", "more")
    with pytest.raises(UnicodeEncodeError):
        tamsel.convert("\ud800")


def test_usage():
    assert tamsel.convert("两个", usage="modern") == "兩個"
    assert tamsel.convert("两个", usage="classical") == "兩箇"
    assert tamsel.convert("孔子云：学而时习之") == "孔子云：學而時習之"
    assert tamsel.convert("孔子云：", usage="modern") == "孔子雲："


@pytest.mark.parametrize(
    "text, expected",
    [("plain ASCII ", "plain ASCII "), ("café ", "café "), ("Ωμέγα ", "Ωμέγα "), ("头发😀", "頭髮😀")],
)
def test_large_results_in_each_kind_of_str(text, expected):
    # Made apart from short results, in the smallest kind that holds them.
    count = (9 << 20) // len(text.encode()) + 1
    converted = tamsel.convert(text * count)
    assert converted == expected * count
    assert converted.isascii() == text.isascii()


def test_a_100_mb_string():
    count = (100 << 20) // len(SIMPLIFIED.encode())
    assert tamsel.convert(SIMPLIFIED * count) == TRADITIONAL * count


def sample(size, seed):
    parts = ["头发的发展", "说明了", "一个中心", "合并不", "，", "\n", "a", "两个", "😀", "孔子云：", "学而时习之", "里面"]
    rng = random.Random(seed)
    text = []
    length = 0
    while length < size:
        text.append(rng.choice(parts))
        length += len(text[-1])
    return "".join(text)


def fed_in_pieces(converter, text, rng, largest):
    """The converter's outputs for the text fed in random pieces, joined."""
    out = []
    at = 0
    while at < len(text):
        size = rng.randint(1, largest)
        out.append(converter.feed(text[at : at + size]))
        at += size
    out.append(converter.finish())
    return out[0][:0].join(out)


@pytest.mark.parametrize("seed, largest", [(1, 8), (2, 1000), (3, 300_000)])
def test_streaming_in_random_pieces_equals_the_whole(seed, largest):
    text = sample(400_000 if largest > 1000 else 60_000, seed)
    rng = random.Random(seed)
    assert fed_in_pieces(tamsel.Converter("s2t"), text, rng, largest) == tamsel.convert(text)
    data = text.replace("😀", "").encode("gbk")
    converted = fed_in_pieces(tamsel.Converter("s2b", from_encoding="gbk"), data, rng, largest)
    assert converted == tamsel.convert_bytes(data, "s2b", "gbk", "big5")


def test_streaming_errors_count_from_the_start():
    converter = tamsel.Converter("s2b", usage="modern")
    assert converter.feed("头发\n") == "頭髮\n"
    with pytest.raises(tamsel.UnwritableCharacterError) as raised:
        converter.feed("ab😀")
        converter.finish()
    assert raised.value.offset == 5 and raised.value.character == "😀"
    with pytest.raises(TypeError):
        tamsel.Converter().feed(b"bytes")
    with pytest.raises(ValueError):
        tamsel.Converter(to_encoding="gbk")
    bytes_converter = tamsel.Converter("t2s", from_encoding="big5")
    with pytest.raises(tamsel.InvalidInputError) as raised:
        bytes_converter.feed(TRADITIONAL.encode("big5") + b"\n\xc0")
        bytes_converter.finish()
    assert raised.value.offset == len(TRADITIONAL.encode("big5")) + 1


def test_eight_threads_equal_serial():
    texts = [sample(size, seed) for seed, size in enumerate([10, 100, 5_000, 70_000, 300_000, 1_000_000])]
    jobs = [(t, d) for t in texts for d in ("s2t", "t2s", "b2s", "s2b")] * 4
    serial = [tamsel.convert(t, d, errors="replace") for t, d in jobs]
    with ThreadPoolExecutor(8) as pool:
        parallel = list(pool.map(lambda job: tamsel.convert(job[0], job[1], errors="replace"), jobs))
    assert parallel == serial


def test_converters_on_eight_threads_equal_serial():
    text = sample(200_000, 9)
    expected = tamsel.convert(text)
    results = [None] * 8
    start = threading.Barrier(8)

    def run(i):
        converter = tamsel.Converter()
        start.wait()
        results[i] = "".join(converter.feed(text[j : j + 997 + i]) for j in range(0, len(text), 997 + i))
        results[i] += converter.finish()

    threads = [threading.Thread(target=run, args=(i,)) for i in range(8)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert results == [expected] * 8


def readme_section(title):
    readme = (Path(__file__).parents[2] / "README.md").read_text()
    section = readme.split(f"## {title}\n", 1)[1].split("\n## ", 1)[0]
    return re.findall(r"```python\n(.*?)```", section, re.S)


def test_readme_examples():
    blocks = readme_section("Use from Python")
    assert blocks
    for block in blocks:
        exec(compile(block, "README.md", "exec"), {})
