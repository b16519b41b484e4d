#!/bin/sh
# The library exports exactly the functions its header declares, each at the
# version tamsel.map gives it, and nothing else.
#   exported-symbols.sh LIBRARY HEADER
set -eu
library=$1 header=$2
declared=$(sed -n 's/^TAMSEL_API [^(]*[ *]\(tamsel_[a-z_]*\)(.*/\1@@TAMSEL_1/p' "$header" | sort)
exported=$(nm -D --defined-only "$library" | awk '$2 != "A" { print $3 }' | sort)
if [ -z "$declared" ] || [ "$declared" != "$exported" ]; then
  echo "declared in the header:"; echo "$declared"
  echo "exported:"; echo "$exported"
  exit 1
fi
