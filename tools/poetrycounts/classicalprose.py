"""Reading the classical prose of the npm package chinese-poetry: the Four
Books and the primers and anthologies in traditional script. The poetry
collections among them (Tang poems) are left out, and so is one piece in
five of the anthology 古文观止, to judge the recognition of classical prose on."""
import json
import os

# Traditional-script prose only.
PROSE_FILES = (
    "sishuwujing/daxue.json",
    "sishuwujing/zhongyong.json",
    "sishuwujing/mengzi.json",
    "mengxue/guwenguanzhi.json",
    "mengxue/wenzimengqiu.json",
    "mengxue/youxueqionglin.json",
    "mengxue/zengguangxianwen.json",
    "mengxue/shenglvqimeng.json",
    "mengxue/zhuzijiaxun.json",
    "mengxue/dizigui.json",
    "mengxue/qianziwen.json",
    "mengxue/sanzijing-traditional.json",
)


def _paragraphs(node):
    """Every string of every "paragraphs" list, however deep the file nests it."""
    if isinstance(node, dict):
        for key, value in node.items():
            if key == "paragraphs" and isinstance(value, list):
                yield from (p for p in value if isinstance(p, str))
            else:
                yield from _paragraphs(value)
    elif isinstance(node, list):
        for item in node:
            yield from _paragraphs(item)


HELD_OUT_FILE = "mengxue/guwenguanzhi.json"
HELD_OUT_EVERY = 5
HELD_OUT_REMAINDER = 2


def _pieces(node):
    """The anthology's pieces, the nodes that hold paragraphs, in order."""
    if isinstance(node, dict):
        if isinstance(node.get("paragraphs"), list):
            yield node
        else:
            for value in node.values():
                yield from _pieces(value)
    elif isinstance(node, list):
        for item in node:
            yield from _pieces(item)


def _is_held_out(index):
    return index % HELD_OUT_EVERY == HELD_OUT_REMAINDER


def _load(poetry_dir, name):
    with open(os.path.join(poetry_dir, "dist", name), encoding="utf-8") as f:
        return json.load(f)


def lines(poetry_dir):
    """The paragraphs trained on."""
    for name in PROSE_FILES:
        data = _load(poetry_dir, name)
        if name == HELD_OUT_FILE:
            for i, piece in enumerate(_pieces(data)):
                if not _is_held_out(i):
                    yield from _paragraphs(piece)
        else:
            yield from _paragraphs(data)


def held_out_pieces(poetry_dir):
    """The pieces never trained on, each as the list of its paragraphs."""
    pieces = _pieces(_load(poetry_dir, HELD_OUT_FILE))
    return [list(_paragraphs(p)) for i, p in enumerate(pieces) if _is_held_out(i)]
