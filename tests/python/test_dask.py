"""tamsel.dask on a local cluster of two worker processes, each output byte
compared with tamsel-convert's."""

import os
import subprocess

import pytest

distributed = pytest.importorskip("distributed")

import tamsel.dask  # noqa: E402

SIMPLIFIED = "头发的发展，说明了一个中心。\n我们的国家和人民都在这里生活。\n" * 50
TRADITIONAL = "頭髮的發展，說明了一個中心。\n我們的國家和人民都在這裡生活。\n" * 50


def test_a_folder_on_two_worker_processes(tmp_path):
    source = tmp_path / "in"
    files = {
        "utf8.txt": SIMPLIFIED.encode(),
        "gbk.txt": SIMPLIFIED.encode("gbk"),
        "deeper/big5.txt": TRADITIONAL.encode("big5"),
        "deeper/utf16.txt": SIMPLIFIED.encode("utf-16"),
        "gb18030.txt": (SIMPLIFIED + "😀\n").encode("gb18030"),
        "ascii.txt": b"plain ASCII\n" * 10,
        "large.txt": SIMPLIFIED.encode() * 200,
    }
    for name, data in files.items():
        (source / name).parent.mkdir(parents=True, exist_ok=True)
        (source / name).write_bytes(data)
    target = tmp_path / "out"
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None) as cluster:
        with distributed.Client(cluster) as client:
            written = tamsel.dask.convert_folder(str(source), str(target), "s2t", client=client)
            workers = client.run(os.getpid)
    assert len(set(workers.values())) == 2
    assert sorted(written) == sorted(str(target / name) for name in files)
    for name in files:
        expected = subprocess.run([os.environ["TAMSEL_CONVERT"], "-d", "s2t", str(source / name)],
                                  check=True, capture_output=True).stdout
        assert (target / name).read_bytes() == expected, name
