"""Converting a folder of files on a Dask cluster.

    from distributed import Client
    import tamsel.dask

    with Client("scheduler:8786") as client:   # or Client() for a local cluster
        tamsel.dask.convert_folder("corpus", "corpus-tw", "s2t", client=client)

Each file is one task: a worker reads it whole, converts it as
tamsel-convert does (the encoding found from its start unless given, written
in the same encoding unless told otherwise, byte-order mark kept) and writes
it under the same relative path in the target folder, through a temporary
file renamed into place. The folders must be reachable by every worker under
the same paths (one machine, or a shared file system).
"""

import os
from pathlib import Path
from typing import List, Optional

import tamsel


def convert_file(
    source: str,
    target: str,
    direction: str = "s2t",
    from_encoding: Optional[str] = None,
    to_encoding: Optional[str] = None,
    usage: str = "auto",
) -> str:
    """Convert one file as tamsel-convert does and return the target's path.

    As with tamsel-convert, characters that BIG5 or the output encoding lack
    become their best fit or '?'; invalid input raises
    tamsel.InvalidInputError unless from_encoding is given, which reads it
    as U+FFFD.
    """
    data = Path(source).read_bytes()
    errors = "replace" if from_encoding else "replace-unwritable"
    converted = tamsel.convert_bytes(data, direction, from_encoding, to_encoding, usage, errors)
    Path(target).parent.mkdir(parents=True, exist_ok=True)
    partial = f"{target}.{os.getpid()}.partial"
    with open(partial, "wb") as out:
        out.write(converted)
        out.flush()
        os.fsync(out.fileno())
    os.replace(partial, target)
    return target


def convert_folder(source: str, target: str, direction: str = "s2t", client: Optional[object] = None,
                   **options: Optional[str]) -> List[str]:
    """Convert every file under source into target on the Dask cluster.

    options are convert_file's: from_encoding, to_encoding, usage. client
    is a distributed.Client, by default the one of the current context
    (distributed.get_client()). Returns the converted files' paths; the
    first file that fails raises its error once all have run.
    """
    from distributed import get_client, wait

    client = client or get_client()
    root = Path(source)
    files = sorted(p for p in root.rglob("*") if p.is_file())
    futures = [
        client.submit(convert_file, str(f), str(Path(target) / f.relative_to(root)), direction, pure=False, **options)
        for f in files
    ]
    wait(futures)
    return client.gather(futures)
