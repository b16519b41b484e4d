#!/usr/bin/env bash
# Writes korean.txt and japanese.txt (UTF-8, a message a line) into the given
# folder from the translations of the Debian packages installed here, for
# tamsel-detection-accuracy to cut Korean and Japanese samples from.
#
#   tools/detectionaccuracy/korean-japanese.sh FOLDER
set -euo pipefail
out=${1:?usage: korean-japanese.sh FOLDER}
mkdir -p "$out"
for pair in ko:korean ja:japanese; do
  python3 - "/usr/share/locale/${pair%%:*}/LC_MESSAGES" "$out/${pair##*:}.txt" <<'PY'
import gettext, pathlib, sys
lines = []
for catalog in sorted(pathlib.Path(sys.argv[1]).glob("*.mo")):
    try:
        with open(catalog, "rb") as f:
            messages = gettext.GNUTranslations(f)._catalog
    except (OSError, UnicodeDecodeError):
        continue
    lines += [m.replace("\n", " ") for k, m in messages.items() if k and isinstance(m, str) and m]
pathlib.Path(sys.argv[2]).write_text("\n".join(lines) + "\n", encoding="utf-8")
PY
done
wc -c "$out"/korean.txt "$out"/japanese.txt
