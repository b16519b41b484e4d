"""Tamsel: Chinese text between Simplified and Traditional script, GBK and BIG5.

    >>> import tamsel
    >>> tamsel.convert("头发的发展")
    '頭髮的發展'
    >>> tamsel.convert("頭髮", "t2s")
    '头发'
    >>> tamsel.convert_bytes("头发".encode("gbk"), "s2b")
    b'\\xc0Y\\xbev'

Directions: 's2t' (simplified to traditional), 't2s' (traditional to
simplified), 'b2s' and 's2b' (the same through BIG5: before the script change
and after it). Usage, for s2t and s2b: 'auto' (classical when the text's first
32 KB read as classical verse or prose), 'modern', 'classical'. Encodings:
'utf-8', 'gbk', 'big5', 'big5-hkscs', 'gb18030', 'utf-16' (read by its
byte-order mark, big-endian without one; written little-endian with one),
'utf-16le', 'utf-16be'.

Failures raise tamsel.Error (a ValueError) or MemoryError: InvalidInputError
for a byte sequence invalid in the input encoding, UnwritableCharacterError
for a character that BIG5 on the way (b2s, s2b) or the output encoding lacks,
UndetectedEncodingError when the encoding cannot be told. Each has offset, in
bytes, or in characters for str, and character, the character that could not
be written. errors='replace' reads invalid sequences as U+FFFD and writes a
lacking character as its best fit or '?'; errors='replace-unwritable' does the
latter only, as tamsel-convert does unless given the input's encoding.

tamsel.dask converts a folder of files on a Dask cluster.

Every function may be called from many threads at once; inputs of 64 KB and
more are converted without the GIL.
"""

from typing import List, Optional, Union

from ._tamsel import (
    Error,
    InvalidInputError,
    UndetectedEncodingError,
    UnwritableCharacterError,
    _Converter,
    convert,
    detect,
    library_version,
    output_encoding,
)
from ._tamsel import convert_bytes as _convert_bytes

__all__ = [
    "Converter",
    "Error",
    "InvalidInputError",
    "UndetectedEncodingError",
    "UnwritableCharacterError",
    "convert",
    "convert_bytes",
    "detect",
    "library_version",
    "output_encoding",
]

Bytes = Union[bytes, bytearray, memoryview]

# The byte-order marks a detected input may start with, by encoding.
_MARKS = {"utf-8": b"\xef\xbb\xbf", "utf-16le": b"\xff\xfe", "utf-16be": b"\xfe\xff"}


def convert_bytes(
    data: Bytes,
    direction: str = "s2t",
    from_encoding: Optional[str] = None,
    to_encoding: Optional[str] = None,
    usage: str = "auto",
    errors: str = "strict",
) -> bytes:
    """Convert bytes in from_encoding into bytes in to_encoding.

    Without from_encoding the encoding is found, or refused, as
    tamsel-convert finds it (tamsel.detect with the direction), and a
    byte-order mark is kept when the output is in the same encoding; without to_encoding the output is in
    output_encoding(direction, from_encoding).
    """
    mark = b""
    if from_encoding is None:
        from_encoding, mark_length, _ = detect(data, direction)
        data = memoryview(data)[mark_length:]
        mark = _MARKS.get(from_encoding, b"") if mark_length else b""
    if to_encoding is None:
        to_encoding = output_encoding(direction, from_encoding)
    converted = _convert_bytes(data, direction, from_encoding, to_encoding, usage, errors)
    if mark and to_encoding == from_encoding:
        return mark + converted
    return converted


class Converter:
    """Convert a text that arrives in pieces.

    feed() gives what of the text so far converts the same whatever follows
    (pieces are cut where no phrase joins the two sides; at most about 1 MB
    is held back, and with usage 'auto' s2t and s2b hold back the first
    32 KB, which the usage is judged from), finish() gives the rest and
    starts over for a new text. Joined, the outputs are the conversion of
    the whole text.

    Without from_encoding it takes and gives str; with it, bytes, written in
    to_encoding, else in output_encoding(direction, from_encoding). Error
    offsets count from the text's start: bytes, or characters for str.
    """

    def __init__(
        self,
        direction: str = "s2t",
        usage: str = "auto",
        from_encoding: Optional[str] = None,
        to_encoding: Optional[str] = None,
        errors: str = "strict",
    ) -> None:
        if from_encoding is None and to_encoding is not None:
            raise ValueError("to_encoding needs from_encoding")
        self._text = from_encoding is None
        source = "utf-8" if from_encoding is None else from_encoding
        target = to_encoding or (source if self._text else output_encoding(direction, source))
        self._converter = _Converter(direction, usage, source, target, errors)
        # For str, what was fed since the text's start, to count an error's
        # offset in characters: the characters before _held, and the UTF-8
        # the converter may still hold back (the command line's chunk of
        # 1 MB and what its usage is judged from).
        self._start()

    def _start(self) -> None:
        self._characters = 0  # before _held
        self._dropped_bytes = 0
        self._held: List[bytes] = []
        self._held_bytes = 0

    def feed(self, piece: Union[str, Bytes]) -> Union[str, bytes]:
        """The conversion of what of the text so far converts the same whatever follows."""
        if not self._text:
            return self._converter.feed(piece)
        if not isinstance(piece, str):
            raise TypeError("this Converter takes str; give from_encoding for bytes")
        data = piece.encode("utf-8")
        self._hold(data)
        try:
            return self._converter.feed(data).decode("utf-8")
        except Error as error:
            raise self._in_characters(error) from None

    def finish(self) -> Union[str, bytes]:
        """The rest of the conversion; the converter then starts on a new text."""
        if not self._text:
            return self._converter.finish()
        try:
            converted = self._converter.finish().decode("utf-8")
        except Error as error:
            raise self._in_characters(error) from None
        self._start()
        return converted

    _HELD_BACK = (1 << 20) + (64 << 10)

    def _hold(self, data: bytes) -> None:
        self._held.append(data)
        self._held_bytes += len(data)
        while self._held_bytes - len(self._held[0]) >= self._HELD_BACK:
            dropped = self._held.pop(0)
            self._held_bytes -= len(dropped)
            self._dropped_bytes += len(dropped)
            self._characters += len(dropped.decode("utf-8"))

    def _in_characters(self, error: Error) -> Error:
        held = b"".join(self._held)[: error.offset - self._dropped_bytes]
        error.offset = self._characters + len(held.decode("utf-8"))
        return error
