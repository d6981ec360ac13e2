#!/usr/bin/env bash
# Copies the per-test times of this machine's last run of scripts/test.sh
# (kept in the cache outside the clone) into scripts/test-times.tsv, the
# times a fresh clone balances its shards by. Commit the file afterwards.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
from="$ZORVIK_CACHE/test-times.tsv"
[ -f "$from" ] || { echo "no times yet: run scripts/test.sh first"; exit 1; }
cp "$from" "$ROOT/scripts/test-times.tsv"
echo "scripts/test-times.tsv: $(grep -vc '^#' "$ROOT/scripts/test-times.tsv") tests"
