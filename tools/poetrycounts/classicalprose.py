"""Reading the classical prose of the npm package chinese-poetry: the Four
Books and the primers and anthologies in traditional script. The poetry
collections among them (Tang poems) are left out."""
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


def lines(poetry_dir):
    for name in PROSE_FILES:
        with open(os.path.join(poetry_dir, "dist", name), encoding="utf-8") as f:
            yield from _paragraphs(json.load(f))
